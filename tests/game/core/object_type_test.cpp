/*
 * Checks the unit and settlement type records and the handler that stores them in numbered slots.
 * The first tests look at plain records: their defaults and how layer data is set. The fixture
 * then initializes a handler on top of the game log fixture, and its tests define types, look them
 * up by ID and update their offsets. A slot takes one definition, lookups give null for undefined
 * slots or while the handler is not ready, and records outlast a shutdown. Much of the game relies
 * on the exact defaults, so a changed default has to be changed here too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "game/CXGameObjectTypeHandler.h"
#include "tests/game/core/game_log_fixture.h"

namespace {

using qv::CXGameBuildingType;
using qv::CXGameObjectTypeHandler;
using qv::CXGameUnitType;
using qv::CXPoint;

// Compares both coordinates with the tolerance of EXPECT_FLOAT_EQ. A failure is reported at these
// lines and not at the calling test.
void Expect_Point(const CXPoint& point, float x, float y) {
    EXPECT_FLOAT_EQ(point.x, x);
    EXPECT_FLOAT_EQ(point.y, y);
}

// Pins the values a unit type has before anything is set. A definition that leaves a field alone
// ends up with these.
TEST(GameObjectTypeRecords, DefaultsOfAFreshUnitType) {
    const CXGameUnitType type;
    EXPECT_FALSE(type.m_Defined);
    EXPECT_EQ(type.m_TerrainClass, 0);
    EXPECT_EQ(type.m_MaxHealthPoints, 20);
    EXPECT_EQ(type.m_MovePoints, 8);
    EXPECT_EQ(type.m_TexCell_Main, 0);
    EXPECT_EQ(type.m_TexCell_BuildWindow, 0);
    EXPECT_EQ(type.m_Name, "-");
    EXPECT_EQ(type.m_Info, "-");
    EXPECT_EQ(type.m_Text3, "-");
    EXPECT_FLOAT_EQ(type.m_Attack, 2.0f);
    EXPECT_FLOAT_EQ(type.m_Defence, 2.0f);
    EXPECT_FLOAT_EQ(type.m_RangedAttack, 0.0f);
    EXPECT_EQ(type.m_AttackRange, 1);
    EXPECT_EQ(type.m_Cost, 10);
    EXPECT_EQ(type.m_VisionRange, 2);
    const bool kinds[] = {type.m_IsCivilian, type.m_IsArcher,  type.m_IsPike,   type.m_IsSword, type.m_IsAxe,
                          type.m_IsInfantry, type.m_IsCavalry, type.m_IsHealer, type.m_IsScout};
    // Runs parallel to the list above: index 5 is m_IsInfantry, the one kind flag that starts as
    // true. A reordered list needs the same change here.
    const bool onlyInfantry[] = {false, false, false, false, false, true, false, false, false};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(kinds[i], onlyInfantry[i]) << "kind flag " << i;
    EXPECT_EQ(type.m_WeightClass, 0);
    EXPECT_EQ(type.m_FullHealCost, 50);
    EXPECT_FLOAT_EQ(type.m_ExperienceFactor, 1.0f);
    EXPECT_EQ(type.m_ScoutMovesPerTurn, 1);
    // Layers start disabled but at scale 1, so enabling one without giving a scale does not shrink
    // its picture to nothing.
    for (const auto& layer : type.m_Layers) {
        EXPECT_FALSE(layer.m_Enabled);
        EXPECT_EQ(layer.m_TexCell, 0);
        EXPECT_FLOAT_EQ(layer.m_Scale, 1.0f);
        Expect_Point(layer.m_OffsetFacingRight, 0, 0);
        Expect_Point(layer.m_OffsetFacingLeft, 0, 0);
    }
    EXPECT_EQ(type.m_ColorDecrease, qv::CXColor3B(0, 0, 0));
    EXPECT_TRUE(type.m_FrameFacingLeft.Is_Empty());
    EXPECT_TRUE(type.m_FrameFacingRight.Is_Empty());
}

// Shares several defaults with the unit type, such as 20 health points and a cost of 10, and adds
// the settlement's own gold and defence figures.
TEST(GameObjectTypeRecords, DefaultsOfAFreshSettlementType) {
    const CXGameBuildingType type;
    EXPECT_EQ(type.m_MaxHealthPoints, 20);
    EXPECT_EQ(type.m_MovePoints, 8);
    EXPECT_EQ(type.m_Name, "-");
    EXPECT_EQ(type.m_Cost, 10);
    EXPECT_EQ(type.m_VisionRange, 2);
    EXPECT_EQ(type.m_BattleDefenceBonus, 1);
    EXPECT_FALSE(type.m_IsRuin);
    EXPECT_FALSE(type.m_IsUntinted);
    EXPECT_FLOAT_EQ(type.m_GoldIncome, 3.0f);
    EXPECT_EQ(type.m_ConquestGold, 2);
    EXPECT_EQ(type.m_RazeGold, 4);
    EXPECT_EQ(type.m_TexCell_GoldMark, 6);
    for (const auto& layer : type.m_Layers) {
        EXPECT_FALSE(layer.m_Enabled);
        EXPECT_FLOAT_EQ(layer.m_Scale, 1.0f);
    }
}

TEST(GameObjectTypeRecords, SetLayerDataEnablesTheLayer) {
    CXGameUnitType type;
    // The first point is the offset facing right, the second the one facing left. Setting the data
    // also enables the layer, with no separate call.
    EXPECT_TRUE(type.Set_UnitType_LTData(1, 14, CXPoint(1, 11), CXPoint(-4, 10), 0.5f));
    EXPECT_TRUE(type.m_Layers[1].m_Enabled);
    EXPECT_EQ(type.m_Layers[1].m_TexCell, 14);
    Expect_Point(type.m_Layers[1].m_OffsetFacingRight, 1, 11);
    Expect_Point(type.m_Layers[1].m_OffsetFacingLeft, -4, 10);
    EXPECT_FLOAT_EQ(type.m_Layers[1].m_Scale, 0.5f);
    // A unit type has two layers, 0 and 1, so 2 and -1 are refused.
    EXPECT_FALSE(type.Set_UnitType_LTData(2, 1, CXPoint(), CXPoint(), 1.0f));
    EXPECT_FALSE(type.Set_UnitType_LTData(-1, 1, CXPoint(), CXPoint(), 1.0f));
}

// Gives each test an initialized handler with nothing defined in it.
class TypeHandlerTest : public qv_test::GameLogTest {
protected:
    void SetUp() override {
        // The base set-up goes first because Initialize writes to the game log, which the base
        // class provides.
        GameLogTest::SetUp();
        ASSERT_TRUE(m_pTypes->Initialize());
    }

    // The name is the mark by which tests tell one record from another after it was copied into a
    // slot.
    static CXGameUnitType Named_Unit(const char* name) {
        CXGameUnitType type;
        type.m_Name = name;
        return type;
    }

    // Google Test builds a new fixture object for each test, so no definition carries over from
    // one test to the next.
    std::unique_ptr<CXGameObjectTypeHandler> m_pTypes = std::make_unique<CXGameObjectTypeHandler>();
};

TEST_F(TypeHandlerTest, InitializeAndShutdownOnceEach) {
    EXPECT_FALSE(m_pTypes->Initialize());
    EXPECT_TRUE(m_pTypes->Shutdown());
    EXPECT_FALSE(m_pTypes->Shutdown());
    // The two success lines follow each other directly and end the log, so the refused second
    // calls wrote nothing between or after them.
    EXPECT_TRUE(qv_test::Ends_With(GameLog(),
                                   "Success - CXGameObjectTypeHandler::Initialize()\n\n"
                                   "Success - CXGameObjectTypeHandler::Shutdown()\n\n"));
}

TEST_F(TypeHandlerTest, SlotsStayUndefinedUntilDefined) {
    // The handler is ready here, so null means that the slot was not defined. 229 and 31 are the
    // last slots of the two kinds.
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(0), nullptr);
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(229), nullptr);
    EXPECT_EQ(m_pTypes->Get_GameBuildingType_Pointer_By_ID(31), nullptr);
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(229, Named_Unit("last")));
    const CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(229);
    ASSERT_NE(pType, nullptr);
    // The record passed in had m_Defined as false. Defining it sets the flag and the ID in the
    // stored record.
    EXPECT_TRUE(pType->m_Defined);
    EXPECT_EQ(pType->m_ID, 229);
    EXPECT_EQ(pType->m_Name, "last");
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(228), nullptr);
}

TEST_F(TypeHandlerTest, IdsOutOfRangeAreRefused) {
    // There are 230 unit slots, 0 to 229, so 230 is the first ID past the end. Each call that
    // takes an ID has to check it before it touches a slot.
    for (int id : {-1, 230, 231, INT_MIN}) {
        EXPECT_FALSE(m_pTypes->Define_GameUnitType(id, CXGameUnitType())) << id;
        EXPECT_FALSE(m_pTypes->Define_GameUnitType_Sprite_Frames(id, "a", "b")) << id;
        EXPECT_FALSE(m_pTypes->Upd_Unit_Human_LTData_Pos(id, CXPoint(), CXPoint())) << id;
        EXPECT_FALSE(m_pTypes->Upd_Unit_InfShadow_LTData_Pos_Scale(id, CXPoint(), CXPoint(), 1.0f)) << id;
        EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(id), nullptr) << id;
    }
    // Settlement types have 32 slots of their own, so the limit differs from that of the units: 31
    // is accepted below.
    for (int id : {-1, 32, 33}) {
        EXPECT_FALSE(m_pTypes->Define_GameBuildingType(id, CXGameBuildingType())) << id;
        EXPECT_EQ(m_pTypes->Get_GameBuildingType_Pointer_By_ID(id), nullptr) << id;
    }
    EXPECT_TRUE(m_pTypes->Define_GameBuildingType(31, CXGameBuildingType()));
    EXPECT_NE(m_pTypes->Get_GameBuildingType_Pointer_By_ID(31), nullptr);
}

// A second definition is refused and not merged. Changing a defined unit type goes through the
// update calls instead.
TEST_F(TypeHandlerTest, DefiningTwiceKeepsTheFirstRecord) {
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(5, Named_Unit("first")));
    EXPECT_FALSE(m_pTypes->Define_GameUnitType(5, Named_Unit("second")));
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(5)->m_Name, "first");

    CXGameBuildingType town;
    town.m_Name = "Town";
    CXGameBuildingType camp;
    camp.m_Name = "Camp";
    ASSERT_TRUE(m_pTypes->Define_GameBuildingType(3, town));
    EXPECT_FALSE(m_pTypes->Define_GameBuildingType(3, camp));
    EXPECT_EQ(m_pTypes->Get_GameBuildingType_Pointer_By_ID(3)->m_Name, "Town");
}

TEST_F(TypeHandlerTest, SlotIdIsTheSlotWhateverTheRecordSays) {
    CXGameUnitType type;
    // The record claims 99 but is stored under 7. The handler overwrites the ID, and slot 99 stays
    // undefined.
    type.m_ID = 99;
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(7, type));
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(7)->m_ID, 7);
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(99), nullptr);
}

TEST_F(TypeHandlerTest, FrameNamesBeforeTheDefinitionAreReplacedAfterItTheyStay) {
    // Frame names are accepted for a slot that is not defined yet, but the definition copies a
    // whole record over them. Frame names therefore have to be set after the type is defined.
    ASSERT_TRUE(m_pTypes->Define_GameUnitType_Sprite_Frames(4, "early_a.png", "early_b.png"));
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(4, CXGameUnitType()));
    EXPECT_TRUE(m_pTypes->Get_GameUnitType_Pointer_By_ID(4)->m_FrameFacingLeft.Is_Empty());
    ASSERT_TRUE(m_pTypes->Define_GameUnitType_Sprite_Frames(4, "late_a.png", "late_b.png"));
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(4)->m_FrameFacingLeft, "late_a.png");
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(4)->m_FrameFacingRight, "late_b.png");
}

TEST_F(TypeHandlerTest, OffsetUpdatesTouchOnlyTheirLayerOfADefinedType) {
    // Unlike frame names, offsets are refused while the type is undefined.
    EXPECT_FALSE(m_pTypes->Upd_Unit_Human_LTData_Pos(2, CXPoint(1, 2), CXPoint(3, 4)));
    CXGameUnitType type;
    type.Set_UnitType_LTData(0, 6, CXPoint(-1, -10), CXPoint(9, -12), 0.8f);
    type.Set_UnitType_LTData(1, 6, CXPoint(1, 13), CXPoint(-5, 10), 0.9f);
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(2, type));

    // Changes layer 1 only and takes no scale, so the texture cell 6 and the scale 0.9 from the
    // definition have to survive.
    ASSERT_TRUE(m_pTypes->Upd_Unit_Human_LTData_Pos(2, CXPoint(1, 11), CXPoint(-4, 9)));
    // Fetched once and read again after the next update: the handler changes the record in place,
    // so the pointer shows the new values.
    const CXGameUnitType* pType = m_pTypes->Get_GameUnitType_Pointer_By_ID(2);
    Expect_Point(pType->m_Layers[1].m_OffsetFacingRight, 1, 11);
    Expect_Point(pType->m_Layers[1].m_OffsetFacingLeft, -4, 9);
    EXPECT_EQ(pType->m_Layers[1].m_TexCell, 6);
    EXPECT_FLOAT_EQ(pType->m_Layers[1].m_Scale, 0.9f);
    Expect_Point(pType->m_Layers[0].m_OffsetFacingRight, -1, -10);

    // Changes layer 0 and also takes a scale, here from 0.8 to 1.0. The texture cell still stays
    // as it was defined.
    ASSERT_TRUE(m_pTypes->Upd_Unit_InfShadow_LTData_Pos_Scale(2, CXPoint(5, 4), CXPoint(15, 6), 1.0f));
    Expect_Point(pType->m_Layers[0].m_OffsetFacingRight, 5, 4);
    Expect_Point(pType->m_Layers[0].m_OffsetFacingLeft, 15, 6);
    EXPECT_FLOAT_EQ(pType->m_Layers[0].m_Scale, 1.0f);
    EXPECT_EQ(pType->m_Layers[0].m_TexCell, 6);
}

// Neither layer was given any data, so both start disabled. The update enables layer 1 as a side
// effect and leaves layer 0 off.
TEST_F(TypeHandlerTest, UpdatingADisabledLayerEnablesIt) {
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(1, CXGameUnitType()));
    ASSERT_TRUE(m_pTypes->Upd_Unit_Human_LTData_Pos(1, CXPoint(1, 1), CXPoint(2, 2)));
    EXPECT_TRUE(m_pTypes->Get_GameUnitType_Pointer_By_ID(1)->m_Layers[1].m_Enabled);
    EXPECT_FALSE(m_pTypes->Get_GameUnitType_Pointer_By_ID(1)->m_Layers[0].m_Enabled);
}

TEST_F(TypeHandlerTest, LookupsAreNullWhileNotReadyButTheRecordsStay) {
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(0, Named_Unit("kept")));
    ASSERT_TRUE(m_pTypes->Define_GameBuildingType(0, CXGameBuildingType()));
    ASSERT_TRUE(m_pTypes->Shutdown());
    // Shutdown hides the records without erasing them, which the lookups after the second
    // Initialize show.
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(0), nullptr);
    EXPECT_EQ(m_pTypes->Get_GameBuildingType_Pointer_By_ID(0), nullptr);
    EXPECT_FALSE(m_pTypes->Define_GameUnitType(1, CXGameUnitType()));
    ASSERT_TRUE(m_pTypes->Initialize());
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(0)->m_Name, "kept");
    // The definition refused during the shutdown was dropped and not kept for later.
    EXPECT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(1), nullptr);

    // A handler that was never initialized refuses in the same way as one that was shut down.
    CXGameObjectTypeHandler fresh;
    EXPECT_FALSE(fresh.Define_GameUnitType(0, CXGameUnitType()));
    EXPECT_EQ(fresh.Get_GameUnitType_Pointer_By_ID(0), nullptr);
}

}  // namespace
