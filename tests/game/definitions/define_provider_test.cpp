/*
 * Checks that the define provider turns its catalogue into types and per-player lists. One part
 * builds unit and settlement types into a type handler and compares them with their templates, in
 * bulk and for a few entries by hand. A second part fills eight player records for a campaign and
 * scenario and watches what happens to lists left from before. A third part asks for a single unit
 * type, for a garrison or for a computer player's wish. The provider has to be initialized first,
 * and building also needs an initialized handler.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "game/CXAppDefineProvider.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGamePlayer.h"
#include "game/QVScenarioUnitTypes.h"
#include "game/QVUnitTypeCatalogue.h"

namespace {

using qv::CXAppDefineProvider;
using qv::CXGamePlayer;
using qv::CXGameUnitType;
using qv::CXList;
using qv::CXPoint;

// The extra text is printed on failure, since the reported line is in here and would not tell
// which type or layer was wrong.
void Expect_Point(const CXPoint& point, float x, float y, const std::string& what) {
    EXPECT_FLOAT_EQ(point.x, x) << what;
    EXPECT_FLOAT_EQ(point.y, y) << what;
}

// Sets up an empty type handler and a provider, both ready. Tests that need the types call Build
// themselves, so the others can start from empty slots.
class DefineProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_pTypes->Initialize());
        ASSERT_TRUE(m_Provider.Initialize());
    }

    // Fills both kinds of types into the handler. It is called once in a test, as the handler
    // refuses to define a slot twice.
    void Build() {
        m_Provider.Build_UnitTypes(*m_pTypes);
        m_Provider.Build_BuildingTypes(*m_pTypes);
    }

    std::unique_ptr<qv::CXGameObjectTypeHandler> m_pTypes = std::make_unique<qv::CXGameObjectTypeHandler>();
    CXAppDefineProvider m_Provider;
};

TEST_F(DefineProviderTest, InitializeAndShutdownOnceEach) {
    EXPECT_FALSE(m_Provider.Initialize());
    EXPECT_TRUE(m_Provider.Shutdown());
    EXPECT_FALSE(m_Provider.Shutdown());
    EXPECT_FALSE(m_Provider.Is_Ready_To_Use());
}

// Compares the handler with the catalogue slot by slot, so a type missing from one of them is
// found from either side.
TEST_F(DefineProviderTest, HandlerHoldsExactlyTheCataloguesIds) {
    Build();
    int units = 0;
    for (int id = 0; id < qv::CXGameObjectTypeHandler::C_Max_UnitTypes; ++id) {
        const bool defined = m_pTypes->Get_GameUnitType_Pointer_By_ID(id) != nullptr;
        EXPECT_EQ(defined, qv::Is_UnitType_Defined(id)) << "unit type " << id;
        // Counted separately because the loop would also pass if the handler and the catalogue
        // lacked the same type.
        units += defined ? 1 : 0;
    }
    EXPECT_EQ(units, 121);
    // The IDs have gaps: the first group ends at 8, the next one starts at 20, and 215 is in use
    // while 216 is not. Code that walks the IDs has to expect null in between.
    for (int id : {9, 10, 15, 19, 216, 229}) EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(id), nullptr) << id;
    for (int id : {0, 8, 20, 215}) EXPECT_NE(m_pTypes->Get_GameUnitType_Pointer_By_ID(id), nullptr) << id;

    for (int id = 0; id < qv::CXGameObjectTypeHandler::C_Max_BuildingTypes; ++id) {
        // Settlement types have no gaps: 0 to 16 are defined, 17 in all, and the remaining slots
        // up to the limit are empty.
        EXPECT_EQ(m_pTypes->Get_GameBuildingType_Pointer_By_ID(id) != nullptr, id <= 16) << "settlement type " << id;
    }
}

// Every defined id carries its template's figures, its frame names and its fitted offsets.
TEST_F(DefineProviderTest, EveryUnitTypeIsItsTemplateWithItsOwnFramesAndOffsets) {
    Build();
    for (int id = 0; id < qv::CXGameObjectTypeHandler::C_Max_UnitTypes; ++id) {
        const CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(id);
        // Empty slots are passed over here. Which ones may be empty is the matter of the test
        // before this one.
        if (pType == nullptr) continue;
        const std::string at = "id " + std::to_string(id);
        // Dereferenced without a check, as each defined ID is expected to have a template row.
        const qv::SXUnitTemplateRow& row = *qv::Get_UnitType_Template(id);
        EXPECT_EQ(pType->m_ID, id) << at;
        EXPECT_EQ(pType->m_Name, row.pName) << at;
        EXPECT_EQ(pType->m_IsArcher, row.kinds.archer) << at;
        EXPECT_EQ(pType->m_IsPike, row.kinds.pike) << at;
        EXPECT_EQ(pType->m_IsSword, row.kinds.sword) << at;
        EXPECT_EQ(pType->m_IsInfantry, row.kinds.infantry) << at;
        EXPECT_EQ(pType->m_IsCavalry, row.kinds.cavalry) << at;
        EXPECT_EQ(pType->m_WeightClass, row.weightClass) << at;
        EXPECT_EQ(pType->m_MovePoints, row.movePoints) << at;
        EXPECT_FLOAT_EQ(pType->m_Attack, row.attack) << at;
        EXPECT_FLOAT_EQ(pType->m_Defence, row.defence) << at;
        EXPECT_FLOAT_EQ(pType->m_RangedAttack, row.rangedAttack) << at;
        EXPECT_EQ(pType->m_AttackRange, row.attackRange) << at;
        EXPECT_EQ(pType->m_Cost, row.cost) << at;
        // The template has no figure of its own for a full heal: it costs the same as the unit.
        EXPECT_EQ(pType->m_FullHealCost, row.cost) << at;
        EXPECT_EQ(pType->m_TexCell_Main, row.mainCell) << at;
        EXPECT_EQ(pType->m_TexCell_BuildWindow, row.buildCell) << at;
        // False asks for the frame facing left and true for the one facing right. Swapping them
        // would turn the unit around on the map.
        EXPECT_EQ(pType->m_FrameFacingLeft, qv::Build_UnitType_Frame_Name(id, false)) << at;
        EXPECT_EQ(pType->m_FrameFacingRight, qv::Build_UnitType_Frame_Name(id, true)) << at;

        qv::SXUnitPictureOffset offset{};
        ASSERT_TRUE(qv::Get_UnitType_Picture_Offset(id, offset)) << at;
        // Only one of the two layers gets the offset from the picture table. For cavalry this is
        // the figure, for the others it is the ground layer, which holds the shadow of a foot
        // unit.
        const int fitted = pType->m_IsCavalry ? CXGameUnitType::C_Layer_Figure : CXGameUnitType::C_Layer_Ground;
        // The layer indexes are 0 and 1, so subtracting from 1 gives the other one: 1 - 0 = 1 and
        // 1 - 1 = 0.
        const int kept = 1 - fitted;
        const auto& fittedLayer = pType->m_Layers[fitted];
        Expect_Point(fittedLayer.m_OffsetFacingRight, offset.offsetFacingRight.x, offset.offsetFacingRight.y, at);
        Expect_Point(fittedLayer.m_OffsetFacingLeft, offset.offsetFacingLeft.x, offset.offsetFacingLeft.y, at);
        // Fitting moves the picture but must leave the template's texture cell as it is.
        EXPECT_EQ(fittedLayer.m_TexCell, row.layers[fitted].textureCell) << at;
        const auto& keptLayer = pType->m_Layers[kept];
        // The other layer still has its offset straight from the template, so the fitting did not
        // spill over.
        Expect_Point(keptLayer.m_OffsetFacingRight, row.layers[kept].offsetFacingRight.x,
                     row.layers[kept].offsetFacingRight.y, at);
        EXPECT_TRUE(fittedLayer.m_Enabled && keptLayer.m_Enabled) << at;
    }
}

// Writes out one type in full with literal numbers. The bulk test reads its expectations from the
// same catalogue, so a wrong figure there would go unnoticed without this.
TEST_F(DefineProviderTest, MountedMediumArcherOfTheKereitSpelledOut) {
    Build();
    const CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(23);
    ASSERT_NE(pType, nullptr);
    EXPECT_EQ(pType->m_Name, "Mounted Medium Archer");
    // The kind flags are not exclusive: this type is an archer and cavalry at once, with the
    // default infantry flag turned off.
    EXPECT_TRUE(pType->m_IsArcher);
    EXPECT_TRUE(pType->m_IsCavalry);
    EXPECT_FALSE(pType->m_IsInfantry);
    EXPECT_FALSE(pType->m_IsSword || pType->m_IsPike || pType->m_IsCivilian || pType->m_IsAxe || pType->m_IsHealer ||
                 pType->m_IsScout);
    EXPECT_EQ(pType->m_WeightClass, 1);
    EXPECT_EQ(pType->m_MovePoints, 7);
    EXPECT_FLOAT_EQ(pType->m_Attack, 2.0f);
    EXPECT_FLOAT_EQ(pType->m_Defence, 5.0f);
    EXPECT_FLOAT_EQ(pType->m_RangedAttack, 6.0f);
    EXPECT_EQ(pType->m_AttackRange, 2);
    EXPECT_EQ(pType->m_Cost, 50);
    // Equal to the cost, as for the other types. The record's default is also 50, so this line
    // alone would not show that it was set.
    EXPECT_EQ(pType->m_FullHealCost, 50);
    EXPECT_EQ(pType->m_MaxHealthPoints, 20);
    // Differs from the default of 2, so the vision range is set during the build.
    EXPECT_EQ(pType->m_VisionRange, 3);
    EXPECT_EQ(pType->m_TerrainClass, 0);
    EXPECT_FLOAT_EQ(pType->m_ExperienceFactor, 1.0f);
    EXPECT_EQ(pType->m_ScoutMovesPerTurn, 1);
    EXPECT_EQ(pType->m_TexCell_Main, 4);
    EXPECT_EQ(pType->m_TexCell_BuildWindow, 2);
    // Empty, not the dash a fresh record starts with: the build overwrites both texts.
    EXPECT_TRUE(pType->m_Info.Is_Empty());
    EXPECT_TRUE(pType->m_Text3.Is_Empty());
    EXPECT_EQ(pType->m_ColorDecrease, qv::CXColor3B(0, 0, 0));
    // The number in the name is the place within the faction: ID 23 is three after 20, the first
    // ID of its group.
    EXPECT_EQ(pType->m_FrameFacingLeft, "kereit_3_a.png");
    EXPECT_EQ(pType->m_FrameFacingRight, "kereit_3_b.png");
    EXPECT_TRUE(pType->m_Layers[0].m_Enabled);
    EXPECT_EQ(pType->m_Layers[0].m_TexCell, 4);
    Expect_Point(pType->m_Layers[0].m_OffsetFacingRight, 4, -10, "ground right");
    EXPECT_EQ(pType->m_Layers[1].m_TexCell, 4);
    EXPECT_FLOAT_EQ(pType->m_Layers[1].m_Scale, 1.0f);
}

TEST_F(DefineProviderTest, FirstFactionFramesAreCrossedAndItsOffsetsFitted) {
    Build();
    const CXGameUnitType* pSwordsman = m_pTypes->Get_GameUnitType_Pointer_By_ID(0);
    const CXGameUnitType* pSkirmisher = m_pTypes->Get_GameUnitType_Pointer_By_ID(1);
    const CXGameUnitType* pBerserker = m_pTypes->Get_GameUnitType_Pointer_By_ID(8);
    // In the first faction the frame numbers of IDs 0 and 1 are swapped: ID 0 uses pictures 1 and
    // ID 1 uses pictures 0. ID 8 keeps its own number, so the exception does not cover the whole
    // faction.
    EXPECT_EQ(pSwordsman->m_FrameFacingLeft, "tolvadin_1_a.png");
    EXPECT_EQ(pSwordsman->m_FrameFacingRight, "tolvadin_1_b.png");
    EXPECT_EQ(pSkirmisher->m_FrameFacingLeft, "tolvadin_0_a.png");
    EXPECT_EQ(pSkirmisher->m_FrameFacingRight, "tolvadin_0_b.png");
    EXPECT_EQ(pBerserker->m_FrameFacingRight, "tolvadin_8_b.png");

    // A foot type: new shadow offsets at scale 1, the figure as in its template.
    Expect_Point(pSwordsman->m_Layers[0].m_OffsetFacingRight, 5, 4, "id 0 shadow right");
    Expect_Point(pSwordsman->m_Layers[0].m_OffsetFacingLeft, 15, 6, "id 0 shadow left");
    // The fitted shadow comes with its own scale, while fitting a mounted figure changes offsets
    // only.
    EXPECT_FLOAT_EQ(pSwordsman->m_Layers[0].m_Scale, 1.0f);
    Expect_Point(pSwordsman->m_Layers[1].m_OffsetFacingRight, 6, 3, "id 0 figure right");
    // A mounted type: new figure offsets, the mount as in its template.
    Expect_Point(pSkirmisher->m_Layers[1].m_OffsetFacingRight, 5, 16, "id 1 figure right");
    Expect_Point(pSkirmisher->m_Layers[1].m_OffsetFacingLeft, -12, 14, "id 1 figure left");
    Expect_Point(pSkirmisher->m_Layers[0].m_OffsetFacingRight, 4, -10, "id 1 mount right");
    Expect_Point(pBerserker->m_Layers[1].m_OffsetFacingLeft, 1, 12, "id 8 figure left");
}

// Spells out one settlement type in full, then picks single values from the first and the last
// one.
TEST_F(DefineProviderTest, TownSpelledOut) {
    Build();
    const qv::CXGameBuildingType* pTown = m_pTypes->Get_GameBuildingType_Pointer_By_ID(10);
    ASSERT_NE(pTown, nullptr);
    EXPECT_EQ(pTown->m_ID, 10);
    EXPECT_EQ(pTown->m_Name, "Town");
    // Both texts keep the dash of a fresh record, unlike the unit types, whose texts are emptied.
    EXPECT_EQ(pTown->m_Info, "-");
    EXPECT_EQ(pTown->m_Text3, "-");
    EXPECT_EQ(pTown->m_BattleDefenceBonus, 50);
    EXPECT_FALSE(pTown->m_IsRuin);
    EXPECT_FALSE(pTown->m_IsUntinted);
    EXPECT_FLOAT_EQ(pTown->m_GoldIncome, 1.0f);
    EXPECT_EQ(pTown->m_ConquestGold, 25);
    EXPECT_EQ(pTown->m_RazeGold, 29);
    // The three zeros are set by the build, since a fresh record has 20, 8 and 10. They are no
    // sign of a type left undefined.
    EXPECT_EQ(pTown->m_MaxHealthPoints, 0);
    EXPECT_EQ(pTown->m_MovePoints, 0);
    EXPECT_EQ(pTown->m_Cost, 0);
    EXPECT_EQ(pTown->m_VisionRange, 2);
    EXPECT_EQ(pTown->m_TexCell_GoldMark, 6);
    // The three arrays run in step, one entry for each of layers 0 to 2. Layer 1, for example, has
    // cell 12, scale 0.9 and offset (2, 0).
    const int cells[3] = {2, 12, 7};
    const float scales[3] = {1.0f, 0.9f, 1.0f};
    const CXPoint offsets[3] = {CXPoint(4, 38), CXPoint(2, 0), CXPoint(4, -12.2f)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(pTown->m_Layers[i].m_Enabled) << i;
        EXPECT_EQ(pTown->m_Layers[i].m_TexCell, cells[i]) << i;
        EXPECT_FLOAT_EQ(pTown->m_Layers[i].m_Scale, scales[i]) << i;
        Expect_Point(pTown->m_Layers[i].m_Offset, offsets[i].x, offsets[i].y, "layer " + std::to_string(i));
    }
    // A settlement has room for more layers than the town uses, and an unused one stays disabled.
    EXPECT_FALSE(pTown->m_Layers[3].m_Enabled);

    const qv::CXGameBuildingType* pRuin = m_pTypes->Get_GameBuildingType_Pointer_By_ID(0);
    EXPECT_TRUE(pRuin->m_IsRuin);
    EXPECT_FLOAT_EQ(pRuin->m_Layers[0].m_Scale, 0.84f);
    EXPECT_TRUE(m_pTypes->Get_GameBuildingType_Pointer_By_ID(16)->m_IsUntinted);
}

TEST_F(DefineProviderTest, NothingIsBuiltUnlessBothAreReady) {
    // Never initialized, while the handler it writes to is ready, so the empty slots below can
    // only be due to the provider.
    CXAppDefineProvider notReady;
    notReady.Build_UnitTypes(*m_pTypes);
    notReady.Build_BuildingTypes(*m_pTypes);
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(0), nullptr);
    EXPECT_EQ(m_pTypes->Get_GameBuildingType_Pointer_By_ID(0), nullptr);

    // The other way round: the provider is ready and the handler is not.
    auto pClosed = std::make_unique<qv::CXGameObjectTypeHandler>();
    m_Provider.Build_UnitTypes(*pClosed);
    // The handler has to be opened before the lookup, because a closed one answers null whatever
    // it holds. Records survive while it is closed, so null now means that nothing was stored.
    ASSERT_TRUE(pClosed->Initialize());
    EXPECT_EQ(pClosed->Get_GameUnitType_Pointer_By_ID(0), nullptr);
}

// --- the players of a scenario ---

class ScenarioPlayersTest : public DefineProviderTest {
protected:
    // Runs the base set-up for the provider, then prepares the player records. Each list gets its
    // own number that is not used as a type ID, so a test can tell an untouched list from a
    // cleared or refilled one.
    void SetUp() override {
        DefineProviderTest::SetUp();
        for (int p = 0; p < qv::C_Max_Players; ++p) {
            ASSERT_TRUE(m_Players[p].Setup(p, ""));
            // What a previous scenario left behind.
            m_Players[p].Add_UnitType(999);
            m_Players[p].Add_UnitType_CanBuild(998);
            m_Players[p].Add_UnitType_ScnTransition(997);
            m_Players[p].Add_BuildingType(996);
        }
    }

    // Makes both calls for the same scenario. The first handles the unit lists and the second the
    // settlement lists.
    void Init(int campaign, int scenario) {
        m_Provider.Init_UnitTypes_For_GamePlayer_Objects(campaign, scenario, m_Players);
        m_Provider.Init_BuildingTypes_For_GamePlayer_Objects(campaign, scenario, m_Players);
    }

    // Passes when the four lists still hold just their marks. A list that was cleared fails, and
    // so does one with new IDs added behind the mark.
    void Expect_Untouched(int p, const std::string& at) const {
        EXPECT_EQ(m_Players[p].m_UnitTypes, CXList<int>{999}) << at << " player " << p;
        EXPECT_EQ(m_Players[p].m_UnitTypes_CanBuild, CXList<int>{998}) << at << " player " << p;
        EXPECT_EQ(m_Players[p].m_UnitTypes_ScnTransition, CXList<int>{997}) << at << " player " << p;
        EXPECT_EQ(m_Players[p].m_BuildingTypes, CXList<int>{996}) << at << " player " << p;
    }

    std::array<CXGamePlayer, qv::C_Max_Players> m_Players;
};

// The old marks are absent from the expected lists, so filling a list replaces its contents and
// does not add to them.
TEST_F(ScenarioPlayersTest, UniteTheTribes) {
    Init(0, 0);
    EXPECT_EQ(m_Players[0].m_UnitTypes, (CXList<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
    // ID 0 belongs to this player's types but is not among those it can build.
    EXPECT_EQ(m_Players[0].m_UnitTypes_CanBuild, (CXList<int>{1, 2, 4, 3, 5, 6, 8, 7}));
    EXPECT_EQ(m_Players[1].m_UnitTypes, (CXList<int>{20, 21, 22, 23, 24}));
    // Here too the first type, 20, is left out of the build list. A player can therefore own a
    // type that it cannot produce.
    EXPECT_EQ(m_Players[1].m_UnitTypes_CanBuild, (CXList<int>{21, 22, 23, 24}));
    // In this scenario player 5 has the group starting at 60, just as player 1 has the one
    // starting at 20: ten times the player's number plus ten.
    EXPECT_EQ(m_Players[5].m_UnitTypes, (CXList<int>{60, 61, 62, 63, 64}));
    for (int p = 0; p < 6; ++p) {
        // These two lists end up empty for the six players, so their marks were cleared with
        // nothing put in their place.
        EXPECT_TRUE(m_Players[p].m_UnitTypes_ScnTransition.empty()) << p;
        EXPECT_TRUE(m_Players[p].m_BuildingTypes.empty()) << p;
    }
    // The scenario has players 0 to 5. The records after them are not even cleared, so they keep
    // whatever the previous scenario left.
    Expect_Untouched(6, "scenario 0");
    Expect_Untouched(7, "scenario 0");
}

TEST_F(ScenarioPlayersTest, WestwardsMixesSteppeAndSettledFactions) {
    Init(0, 2);
    EXPECT_EQ(m_Players[0].m_UnitTypes_CanBuild, (CXList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m_Players[3].m_UnitTypes, (CXList<int>{140, 141, 142, 143, 144}));
    // Player 3 cannot build its first type, 140, while player 4 can build all six of its types,
    // including the first, 150.
    EXPECT_EQ(m_Players[3].m_UnitTypes_CanBuild, (CXList<int>{141, 142, 143, 144}));
    EXPECT_EQ(m_Players[4].m_UnitTypes, (CXList<int>{150, 151, 152, 153, 154, 155}));
    EXPECT_EQ(m_Players[4].m_UnitTypes_CanBuild, (CXList<int>{150, 151, 152, 153, 154, 155}));
}

TEST_F(ScenarioPlayersTest, ScenariosWithoutContentChangeNothing) {
    // Scenario 0 of campaign 1 is a real entry in the campaign table, yet the provider has no
    // lists for it and leaves the players alone.
    const int cases[][2] = {{0, 4}, {0, 5}, {0, -1}, {1, 0}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // The marks are not renewed between rounds. That works because no case may change them,
        // and a failure can show up again in the rounds after it.
        Init(c[0], c[1]);
        const std::string at = "campaign " + std::to_string(c[0]) + " scenario " + std::to_string(c[1]);
        for (int p = 0; p < qv::C_Max_Players; ++p) Expect_Untouched(p, at);
    }
}

TEST_F(ScenarioPlayersTest, ANotReadyProviderChangesNothing) {
    // Shut down after the player records were set up, so the provider is the only part that is not
    // ready.
    ASSERT_TRUE(m_Provider.Shutdown());
    Init(0, 1);
    for (int p = 0; p < qv::C_Max_Players; ++p) Expect_Untouched(p, "not ready");
}

TEST_F(ScenarioPlayersTest, PlayerRecordsThatAreNotSetUpOnlyLoseTheirLists) {
    // One record in the middle is released. It ends with empty lists and no new IDs, and player 3
    // after it is still filled, so such a record does not stop the rest.
    ASSERT_TRUE(m_Players[2].Release());
    Init(0, 1);
    EXPECT_TRUE(m_Players[2].m_UnitTypes.empty());
    EXPECT_TRUE(m_Players[2].m_UnitTypes_CanBuild.empty());
    EXPECT_EQ(m_Players[3].m_UnitTypes, (CXList<int>{90, 91, 92, 93, 94, 95}));
}

TEST_F(ScenarioPlayersTest, FewerRecordsThanPlayersAreFilledAsFarAsTheyGo) {
    // The span covers players 0 and 1 of the array. The scenario has more players than that, so
    // the fill has to stop at the end of the span and not at its own player count.
    m_Provider.Init_UnitTypes_For_GamePlayer_Objects(0, 3, std::span<CXGamePlayer>(m_Players.data(), 2));
    EXPECT_EQ(m_Players[1].m_UnitTypes, (CXList<int>{170, 171, 172, 173, 174, 175}));
    Expect_Untouched(2, "outside the span");
}

// Runs a table of lookups for the unit type that guards a player's settlements. The refusals cover
// a player too high or negative, and campaigns or scenarios without content.
TEST_F(DefineProviderTest, GarrisonTypes) {
    struct Case {
        int campaign;
        int scenario;
        int player;
        int expected;  // -1: refused
    };
    // The garrison need not be the first type of a group: in scenario 2, player 4 has 150 to 155
    // and gets 152, while player 3 in scenario 0 gets 40.
    const Case cases[] = {{0, 0, 0, 0},  {0, 0, 3, 40},  {0, 1, 5, 112}, {0, 2, 4, 152}, {0, 2, 5, 162}, {0, 3, 1, 172},
                          {0, 3, 6, -1}, {0, 3, -1, -1}, {0, 4, 1, -1},  {1, 0, 1, -1},  {0, -1, 1, -1}};
    for (const Case& c : cases) {
        // A value that is no type ID. If it is still there after a refusal, the call left the out
        // value alone.
        int type = -77;
        const bool found = m_Provider.Get_UnitType_Garrison(c.campaign, c.scenario, c.player, type);
        EXPECT_EQ(found, c.expected >= 0) << c.campaign << "/" << c.scenario << "/" << c.player;
        EXPECT_EQ(type, found ? c.expected : -77) << c.campaign << "/" << c.scenario << "/" << c.player;
    }
}

// Works like the garrison test but also passes a wish that the type has to match. The out value is
// again expected to stay at -77 when nothing is found.
TEST_F(DefineProviderTest, UnitChoiceForComputerPlayersAndItsRefusals) {
    struct Case {
        int campaign;
        int scenario;
        int player;
        qv::SUnitType_Match_For_Player wanted;
        int expected;  // -1: refused
    };
    // Player 1 does have types in scenario 0, namely 20 to 24, so its refusal comes from the wish.
    // Callers have to handle a false result even for a valid player.
    const Case cases[] = {
        {0, 0, 2, {true, false, true, 0}, 31},    {0, 1, 3, {false, false, true, 1}, 93},
        {0, 2, 4, {false, false, false, 2}, 151}, {0, 3, 5, {true, false, true, 1}, -1},
        {0, 0, 1, {false, false, true, 2}, -1},   {0, 1, 0, {false, false, false, 0}, -1},
        {0, 1, 6, {false, false, false, 0}, -1},  {0, 4, 1, {false, false, false, 0}, -1},
        {1, 0, 1, {false, false, false, 0}, -1},
    };
    // The text printed on failure names campaign, scenario and player, but not the wish.
    for (const Case& c : cases) {
        int type = -77;
        const bool found =
            m_Provider.Get_UnitType_Match_For_AI_Player(c.campaign, c.scenario, c.player, type, c.wanted);
        EXPECT_EQ(found, c.expected >= 0) << c.campaign << "/" << c.scenario << "/" << c.player;
        EXPECT_EQ(type, found ? c.expected : -77) << c.campaign << "/" << c.scenario << "/" << c.player;
    }
}

// The same garrison call would have a scenario with content to work on, so the refusal is due to
// the shutdown. An empty wish is enough for the second call, and neither one writes to the out
// value.
TEST_F(DefineProviderTest, ChoicesNeedAReadyProvider) {
    ASSERT_TRUE(m_Provider.Shutdown());
    int type = -77;
    EXPECT_FALSE(m_Provider.Get_UnitType_Garrison(0, 0, 1, type));
    EXPECT_FALSE(m_Provider.Get_UnitType_Match_For_AI_Player(0, 0, 1, type, {}));
    EXPECT_EQ(type, -77);
}

}  // namespace
