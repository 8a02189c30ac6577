/*
 * Checks the unit and building catalogues against counts, sums and rows written out by hand. A
 * unit id leads to a faction block, the block's shape and the id's position in it select a
 * template, and the template holds the values, so tests walk either the small tables or all the
 * ids expanded from them. Buildings have no such steps: the id is the index of the row. Frame
 * names and picture offsets are found per unit id, and an offset may be borrowed from another id
 * of the same template.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "game/QVUnitTypeCatalogue.h"

namespace {

using namespace qv;

// Goes five ids past each end of the slots, from -5 to 234, so an id outside the range must be
// refused and not counted.
int Count_Defined_UnitTypes() {
    int count = 0;
    for (int id = -5; id < kNumUnitTypeSlots + 5; ++id) {
        count += Is_UnitType_Defined(id) ? 1 : 0;
    }
    return count;
}

TEST(UnitTypeCatalogue, CensusOfIdsBlocksAndTemplates) {
    EXPECT_EQ(kNumUnitTemplates, 14);
    EXPECT_EQ(kNumFactionBlocks, 21);
    // One block of 9 ids, 8 of 5 and 12 of 6 give 9 + 40 + 72 = 121.
    EXPECT_EQ(Count_Defined_UnitTypes(), 121);
    EXPECT_EQ(kNumUnitTypeSlots, 230);

    int perShape[kNumUnitBlockShapes] = {};
    for (const SXFactionBlockRow& block : kFactionBlockTable) {
        ++perShape[block.shape];
        EXPECT_EQ(block.baseId % kUnitTypeBlockSize, 0) << block.pFactionWord;
    }
    EXPECT_EQ(perShape[UNIT_BLOCK_SHAPE_FIRST_FACTION], 1);
    EXPECT_EQ(perShape[UNIT_BLOCK_SHAPE_STEPPE], 8);
    EXPECT_EQ(perShape[UNIT_BLOCK_SHAPE_SETTLED], 12);
    EXPECT_EQ(kUnitBlockShapeTable[UNIT_BLOCK_SHAPE_FIRST_FACTION].numIds, 9);
    EXPECT_EQ(kUnitBlockShapeTable[UNIT_BLOCK_SHAPE_STEPPE].numIds, 5);
    EXPECT_EQ(kUnitBlockShapeTable[UNIT_BLOCK_SHAPE_SETTLED].numIds, 6);
}

TEST(UnitTypeCatalogue, ExpandedIdsAreAscendingUniqueAndAgreeWithLookup) {
    // constexpr makes the compiler run the expansion, so it must stay usable in constant
    // expressions or the test will not build.
    constexpr auto entries = Expand_UnitType_Ids();
    std::set<int> seen;
    int previous = -1;
    for (const SXUnitTypeCatalogueEntry& entry : entries) {
        // previous starts at -1 so that id 0 passes. Strictly rising ids already rule out
        // duplicates.
        EXPECT_GT(entry.id, previous);
        previous = entry.id;
        seen.insert(entry.id);
        SXUnitTypeCatalogueEntry found{};
        // The expanded list and the single lookup must agree on both indexes, or code that walks
        // the ids and code that looks one up would see different types.
        ASSERT_TRUE(Find_UnitType_Catalogue_Entry(entry.id, found)) << entry.id;
        EXPECT_EQ(found.templateIndex, entry.templateIndex) << entry.id;
        EXPECT_EQ(found.blockIndex, entry.blockIndex) << entry.id;
    }
    EXPECT_EQ(seen.size(), 121u);
    EXPECT_EQ(entries.front().id, 0);
    EXPECT_EQ(entries.back().id, 215);
}

TEST(UnitTypeCatalogue, DefinedAndUndefinedIdsAtTheBlockEdges) {
    struct Case {
        int id;
        bool defined;
    };
    // Pairs straddle the block ends: 8 and 9 for the nine-id block, 24 and 25 for a steppe block,
    // 75 and 76 for a settled one. Ids 216 and 229 are inside the slots yet undefined, and 230 is
    // the first past them.
    const Case cases[] = {{-1, false}, {0, true},   {8, true},    {9, false},   {10, false}, {15, false},
                          {19, false}, {20, true},  {24, true},   {25, false},  {29, false}, {69, false},
                          {70, true},  {75, true},  {76, false},  {124, true},  {125, false}, {150, true},
                          {155, true}, {156, false}, {215, true}, {216, false}, {229, false}, {230, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Is_UnitType_Defined(c.id), c.defined) << "id " << c.id;
        EXPECT_EQ(Get_UnitType_Template(c.id) != nullptr, c.defined) << "id " << c.id;
    }
}

TEST(UnitTypeCatalogue, SumsOverTemplatesAndIds) {
    int templateCost = 0;
    for (const SXUnitTemplateRow& row : kUnitTemplateTable) {
        templateCost += row.cost;
        EXPECT_EQ(row.fullHealCost, row.cost) << row.pName;
    }
    EXPECT_EQ(templateCost, 795);

    int idCost = 0;
    // Weights each template by how many ids use it, so a template put at the wrong block position
    // can change this total while 795 stays. Raising the light swordsman's cost by 1 would add 1
    // to the first sum and 21 to this one.
    for (const SXUnitTypeCatalogueEntry& entry : Expand_UnitType_Ids()) {
        idCost += kUnitTemplateTable[entry.templateIndex].cost;
    }
    EXPECT_EQ(idCost, 5858);
}

TEST(UnitTypeCatalogue, SharedTemplateValuesOfEveryRow) {
    for (const SXUnitTemplateRow& row : kUnitTemplateTable) {
        SCOPED_TRACE(row.pName);
        EXPECT_EQ(row.maxHitPoints, 20);
        EXPECT_EQ(row.visionRange, 3);
        EXPECT_EQ(row.terrainClass, 0);
        EXPECT_FLOAT_EQ(row.experienceFactor, 1.0f);
        EXPECT_EQ(row.scoutMoves, 1);
        EXPECT_STREQ(row.pInfoText, "");
        EXPECT_STREQ(row.pThirdText, "");
        EXPECT_EQ(row.colorDecrease.r + row.colorDecrease.g + row.colorDecrease.b, 0);
        for (const SXUnitLayerRow& layer : row.layers) {
            EXPECT_TRUE(layer.enabled);
            EXPECT_FLOAT_EQ(layer.scale, 1.0f);
        }
        // No shipped type sets these kinds.
        EXPECT_FALSE(row.kinds.civilian || row.kinds.axe || row.kinds.healer || row.kinds.scout);
        // Exactly one of the two must be set. The picture offset test reads cavalry alone to tell
        // mounted types from those on foot.
        EXPECT_NE(row.kinds.infantry, row.kinds.cavalry);
        // Three values move together: an archer has a positive ranged attack and range 2, and any
        // other type has no such attack and range 1.
        EXPECT_EQ(row.kinds.archer, row.rangedAttack > 0.0f);
        EXPECT_EQ(row.attackRange, row.kinds.archer ? 2 : 1);
    }
}

TEST(UnitTypeCatalogue, LightSwordsmanSpelledOut) {
    const SXUnitTemplateRow& row = kUnitTemplateTable[UNIT_TEMPLATE_LIGHT_SWORDSMAN];
    EXPECT_STREQ(row.pName, "Light Swordsman");
    EXPECT_TRUE(row.kinds.sword);
    EXPECT_TRUE(row.kinds.infantry);
    EXPECT_FALSE(row.kinds.archer || row.kinds.pike || row.kinds.cavalry);
    EXPECT_EQ(row.weightClass, 0);
    EXPECT_EQ(row.movePoints, 4);
    EXPECT_FLOAT_EQ(row.attack, 4.0f);
    EXPECT_FLOAT_EQ(row.defence, 6.0f);
    EXPECT_FLOAT_EQ(row.rangedAttack, 0.0f);
    EXPECT_EQ(row.attackRange, 1);
    EXPECT_EQ(row.cost, 37);
    EXPECT_EQ(row.mainCell, 0);
    EXPECT_EQ(row.buildCell, 8);
    // In this row layers[0] uses the build cell and layers[1] the main cell; in the lancer's row
    // below only the second match holds.
    EXPECT_EQ(row.layers[0].textureCell, 8);
    EXPECT_FLOAT_EQ(row.layers[0].offsetFacingRight.x, 0.0f);
    EXPECT_FLOAT_EQ(row.layers[0].offsetFacingLeft.y, 0.0f);
    EXPECT_EQ(row.layers[1].textureCell, 0);
    EXPECT_FLOAT_EQ(row.layers[1].offsetFacingRight.x, 6.0f);
    EXPECT_FLOAT_EQ(row.layers[1].offsetFacingRight.y, 3.0f);
    EXPECT_FLOAT_EQ(row.layers[1].offsetFacingLeft.x, -6.0f);
    EXPECT_FLOAT_EQ(row.layers[1].offsetFacingLeft.y, 3.0f);
}

TEST(UnitTypeCatalogue, MountedMediumLancerSpelledOut) {
    const SXUnitTemplateRow& row = kUnitTemplateTable[UNIT_TEMPLATE_MOUNTED_MEDIUM_LANCER];
    EXPECT_STREQ(row.pName, "Mounted Medium Lancer");
    EXPECT_TRUE(row.kinds.cavalry);
    EXPECT_FALSE(row.kinds.sword || row.kinds.archer || row.kinds.infantry);
    EXPECT_EQ(row.weightClass, 1);
    EXPECT_EQ(row.movePoints, 7);
    EXPECT_FLOAT_EQ(row.attack, 7.0f);
    EXPECT_FLOAT_EQ(row.defence, 6.0f);
    EXPECT_EQ(row.cost, 70);
    EXPECT_EQ(row.mainCell, 8);
    EXPECT_EQ(row.buildCell, 4);
    EXPECT_EQ(row.layers[0].textureCell, 0);
    EXPECT_FLOAT_EQ(row.layers[0].offsetFacingRight.y, -13.0f);
    EXPECT_FLOAT_EQ(row.layers[0].offsetFacingLeft.x, 9.0f);
    EXPECT_EQ(row.layers[1].textureCell, 8);
    EXPECT_FLOAT_EQ(row.layers[1].offsetFacingRight.x, 2.0f);
    EXPECT_FLOAT_EQ(row.layers[1].offsetFacingLeft.y, 10.0f);
}

TEST(UnitTypeCatalogue, TemplatesOfTheBlockShapes) {
    struct Case {
        int id;
        int templateIndex;
    };
    // The same position in the same shape means the same template: 24 and 144 are both base + 4 of
    // steppe blocks and so medium cavalry. In settled blocks that template is at base + 5, as with
    // 75.
    const Case cases[] = {
        {0, UNIT_TEMPLATE_LIGHT_SWORDSMAN},     {1, UNIT_TEMPLATE_MOUNTED_SKIRMISHER},
        {8, UNIT_TEMPLATE_BERSERKER_CAVALRY},   {20, UNIT_TEMPLATE_LIGHT_SWORDSMAN},
        {21, UNIT_TEMPLATE_MOUNTED_LIGHT_ARCHER}, {23, UNIT_TEMPLATE_MOUNTED_MEDIUM_ARCHER},
        {24, UNIT_TEMPLATE_MEDIUM_CAVALRY},     {70, UNIT_TEMPLATE_LIGHT_ARCHER},
        {71, UNIT_TEMPLATE_LIGHT_PIKEMAN},      {72, UNIT_TEMPLATE_LIGHT_SWORDSMAN},
        {74, UNIT_TEMPLATE_LIGHT_CAVALRY},      {75, UNIT_TEMPLATE_MEDIUM_CAVALRY},
        {144, UNIT_TEMPLATE_MEDIUM_CAVALRY},    {213, UNIT_TEMPLATE_MEDIUM_PIKEMAN},
    };
    for (const Case& c : cases) {
        const SXUnitTemplateRow* pTemplate = Get_UnitType_Template(c.id);
        ASSERT_NE(pTemplate, nullptr) << c.id;
        EXPECT_STREQ(pTemplate->pName, kUnitTemplateTable[c.templateIndex].pName) << "id " << c.id;
    }

    int perTemplate[kNumUnitTemplates] = {};
    for (const SXUnitTypeCatalogueEntry& entry : Expand_UnitType_Ids()) {
        ++perTemplate[entry.templateIndex];
    }
    // Medium cavalry occurs once in each of the 8 steppe and 12 settled blocks and not in the
    // first block. The light swordsman occurs once in each of the 21 blocks, which lets every
    // faction have one as its garrison.
    EXPECT_EQ(perTemplate[UNIT_TEMPLATE_MEDIUM_CAVALRY], 20);
    EXPECT_EQ(perTemplate[UNIT_TEMPLATE_LIGHT_SWORDSMAN], 21);
    // A template with a single user can only belong to the first faction's block, since the other
    // shapes are repeated 8 and 12 times.
    for (int t : {UNIT_TEMPLATE_MOUNTED_SKIRMISHER, UNIT_TEMPLATE_MOUNTED_MEDIUM_LANCER, UNIT_TEMPLATE_HEAVY_CAVALRY,
                  UNIT_TEMPLATE_MOUNTED_GUARD_LANCER, UNIT_TEMPLATE_BERSERKER_CAVALRY}) {
        EXPECT_EQ(perTemplate[t], 1) << kUnitTemplateTable[t].pName;
    }
}

TEST(UnitTypeCatalogue, FrameNames) {
    struct Case {
        int id;
        const char* left;
        const char* right;
    };
    // The number is the id's position in its block: 34 is 30 + 4 and 165 is 160 + 5. The first
    // block swaps two of them, so id 0 has frame 1 and id 1 has frame 0. Passing false selects the
    // a picture and true the b picture.
    const Case cases[] = {
        {0, "tolvadin_1_a.png", "tolvadin_1_b.png"}, {1, "tolvadin_0_a.png", "tolvadin_0_b.png"},
        {2, "tolvadin_2_a.png", "tolvadin_2_b.png"}, {8, "tolvadin_8_a.png", "tolvadin_8_b.png"},
        {20, "kereit_0_a.png", "kereit_0_b.png"},    {23, "kereit_3_a.png", "kereit_3_b.png"},
        {34, "merkits_4_a.png", "merkits_4_b.png"},  {165, "tocharian_5_a.png", "tocharian_5_b.png"},
        {215, "abbasid_5_a.png", "abbasid_5_b.png"}, {9, "", ""},
        {216, "", ""},                               {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Build_UnitType_Frame_Name(c.id, false), c.left) << "id " << c.id;
        EXPECT_EQ(Build_UnitType_Frame_Name(c.id, true), c.right) << "id " << c.id;
    }
}

// Finds the limits for one layer and facing; both bounds count as inside. With no matching row it
// returns false, so a combination missing from the table fails the check and is not skipped.
bool Inside_Range(E_UNIT_OFFSET_LAYER layer, bool facingRight, SXContentPoint p) {
    for (const SXUnitPictureOffsetRange& range : kUnitPictureOffsetRangeTable) {
        if (range.layer == layer && range.facingRight == facingRight) {
            return p.x >= range.minX && p.x <= range.maxX && p.y >= range.minY && p.y <= range.maxY;
        }
    }
    return false;
}

TEST(UnitTypeCatalogue, PictureOffsetsFollowTheMountAndStayInRange) {
    int fitted = 0;
    for (const SXUnitTypeCatalogueEntry& entry : Expand_UnitType_Ids()) {
        SXUnitPictureOffset offset{};
        ASSERT_TRUE(Get_UnitType_Picture_Offset(entry.id, offset)) << entry.id;
        const bool mounted = kUnitTemplateTable[entry.templateIndex].kinds.cavalry;
        EXPECT_EQ(offset.layer, mounted ? UNIT_OFFSET_LAYER_FIGURE : UNIT_OFFSET_LAYER_SHADOW) << entry.id;
        EXPECT_TRUE(Inside_Range(offset.layer, true, offset.offsetFacingRight)) << entry.id;
        EXPECT_TRUE(Inside_Range(offset.layer, false, offset.offsetFacingLeft)) << entry.id;
        EXPECT_FLOAT_EQ(offset.scale, 1.0f);
        // sourceId names the id whose offset was used. It must share the template, though the
        // faction may differ.
        EXPECT_EQ(Get_UnitType_Template(offset.sourceId), Get_UnitType_Template(entry.id)) << entry.id;
        fitted += offset.fitted ? 1 : 0;
    }
    // A row for an undefined id would leave this count short. The other 121 - 17 = 104 ids borrow
    // their offset.
    EXPECT_EQ(fitted, kNumUnitPictureOffsetRows);
    EXPECT_EQ(kNumUnitPictureOffsetRows, 17);
}

TEST(UnitTypeCatalogue, FittedAndBorrowedOffsets) {
    struct Case {
        int id;
        bool fitted;
        int sourceId;
        SXContentPoint right;
        SXContentPoint left;
    };
    // A fitted id is its own source. Ids 30 and 82 are both light swordsmen but borrow from 20 and
    // 72, in blocks of their own shape, and not from 0. Id 21 goes to the first block for the
    // offset of 2.
    const Case cases[] = {
        {0, true, 0, {5, 4}, {15, 6}},       {1, true, 1, {5, 16}, {-12, 14}},   {8, true, 8, {-3, 11}, {1, 12}},
        {71, true, 71, {7, 6}, {10, 4}},     {75, true, 75, {-3, 16}, {1, 16}},  {21, false, 2, {5, 15}, {-10, 14}},
        {30, false, 20, {7, 6}, {12, 6}},    {124, false, 24, {1, 13}, {-2, 14}}, {82, false, 72, {6, 6}, {11, 6}},
        {215, false, 75, {-3, 16}, {1, 16}},
    };
    for (const Case& c : cases) {
        SXUnitPictureOffset offset{};
        ASSERT_TRUE(Get_UnitType_Picture_Offset(c.id, offset)) << c.id;
        EXPECT_EQ(offset.fitted, c.fitted) << c.id;
        EXPECT_EQ(offset.sourceId, c.sourceId) << c.id;
        EXPECT_FLOAT_EQ(offset.offsetFacingRight.x, c.right.x) << c.id;
        EXPECT_FLOAT_EQ(offset.offsetFacingRight.y, c.right.y) << c.id;
        EXPECT_FLOAT_EQ(offset.offsetFacingLeft.x, c.left.x) << c.id;
        EXPECT_FLOAT_EQ(offset.offsetFacingLeft.y, c.left.y) << c.id;
    }
    SXUnitPictureOffset untouched{};
    // 77 shows that a refusal writes nothing, both for 9, a gap between blocks, and for 230, past
    // the last slot.
    untouched.sourceId = 77;
    EXPECT_FALSE(Get_UnitType_Picture_Offset(9, untouched));
    EXPECT_FALSE(Get_UnitType_Picture_Offset(230, untouched));
    EXPECT_EQ(untouched.sourceId, 77);
}

TEST(BuildingTypeCatalogue, CensusAndSums) {
    EXPECT_EQ(kNumBuildingTypeRows, 17);
    EXPECT_EQ(kNumShippedBuildingTypes, 17);
    EXPECT_EQ(kNumBuildingTypeSlots, 32);
    int bonus = 0;
    int conquest = 0;
    int raze = 0;
    float income = 0.0f;
    int ruins = 0;
    for (int id = 0; id < kNumBuildingTypeRows; ++id) {
        const SXBuildingTypeRow& row = kBuildingTypeTable[id];
        // Row order is part of the data: inserting a row in the middle would move later rows away
        // from the index that equals their id.
        EXPECT_EQ(row.id, id);
        EXPECT_EQ(row.maxHitPoints + row.movePoints + row.cost + row.terrainClass, 0) << id;
        EXPECT_EQ(row.visionRange, 2) << id;
        EXPECT_EQ(row.goldMarkCell, 6) << id;
        EXPECT_STREQ(row.pInfoText, "-");
        EXPECT_STREQ(row.pThirdText, "-");
        EXPECT_TRUE(row.layers[0].enabled) << id;
        bonus += row.battleDefenceBonus;
        conquest += row.conquestGold;
        raze += row.razeGold;
        income += row.goldIncome;
        ruins += row.ruin ? 1 : 0;
    }
    EXPECT_EQ(bonus, 650);
    EXPECT_EQ(conquest, 400);
    EXPECT_EQ(raze, 450);
    EXPECT_FLOAT_EQ(income, 16.0f);
    // Row 0 is tested as a ruin below, so it must be the only one.
    EXPECT_EQ(ruins, 1);
}

TEST(BuildingTypeCatalogue, RowsSpelledOut) {
    const SXBuildingTypeRow* pRuin = Get_BuildingType_Row(0);
    ASSERT_NE(pRuin, nullptr);
    EXPECT_STREQ(pRuin->pName, "Ruin");
    EXPECT_TRUE(pRuin->ruin);
    EXPECT_FALSE(pRuin->untinted);
    EXPECT_EQ(pRuin->layers[0].textureCell, 22);
    EXPECT_FLOAT_EQ(pRuin->layers[0].scale, 0.84f);
    EXPECT_FALSE(pRuin->layers[1].enabled || pRuin->layers[2].enabled || pRuin->layers[3].enabled);

    const SXBuildingTypeRow* pTown = Get_BuildingType_Row(11);
    ASSERT_NE(pTown, nullptr);
    EXPECT_STREQ(pTown->pName, "Town");
    EXPECT_EQ(pTown->battleDefenceBonus, 50);
    EXPECT_FALSE(pTown->ruin || pTown->untinted);
    EXPECT_FLOAT_EQ(pTown->goldIncome, 1.0f);
    EXPECT_EQ(pTown->conquestGold, 25);
    EXPECT_EQ(pTown->razeGold, 29);
    EXPECT_EQ(pTown->layers[0].textureCell, 1);
    EXPECT_FLOAT_EQ(pTown->layers[0].offset.x, 4.0f);
    EXPECT_FLOAT_EQ(pTown->layers[0].offset.y, 38.0f);
    EXPECT_EQ(pTown->layers[1].textureCell, 14);
    EXPECT_FLOAT_EQ(pTown->layers[1].scale, 0.9f);
    EXPECT_EQ(pTown->layers[2].textureCell, 8);
    EXPECT_FLOAT_EQ(pTown->layers[2].offset.y, -12.2f);
    EXPECT_FALSE(pTown->layers[3].enabled);

    const SXBuildingTypeRow* pTents = Get_BuildingType_Row(6);
    ASSERT_NE(pTents, nullptr);
    EXPECT_STREQ(pTents->pName, "Tent Village");
    EXPECT_TRUE(pTents->untinted);
    EXPECT_EQ(pTents->razeGold, 29);
    EXPECT_EQ(pTents->layers[3].textureCell, 29);
    EXPECT_FLOAT_EQ(pTents->layers[3].offset.x, 23.0f);
    EXPECT_FLOAT_EQ(pTents->layers[3].scale, 0.9f);

    EXPECT_STREQ(Get_BuildingType_Row(16)->pName, "Camp");
    EXPECT_EQ(Get_BuildingType_Row(16)->razeGold, 24);
}

TEST(BuildingTypeCatalogue, RefusesIdsOutsideTheCatalogue) {
    // 17 and 31 lie within the 32 slots but have no row, so the limit is the number of rows; 32 is
    // the first id past the slots.
    for (int id : {-1, 17, 31, 32}) {
        EXPECT_EQ(Get_BuildingType_Row(id), nullptr) << id;
    }
}

}  // namespace
