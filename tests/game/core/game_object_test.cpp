/*
 * Drives unit and settlement records from set-up through changes of hit points, experience, type
 * and task to release, and compares their fields and the event-log text after each step. The base
 * fixture readies the global game root in a fresh folder before a type handler is filled with two
 * unit types and three settlement types. Objects are built on that handler, and their Setup copies
 * figures out of it by type id. Release sends a removal line through the game root, so the log is
 * compared with its state when the test began.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "game/CXGameBuilding.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "tests/game/core/game_log_fixture.h"

namespace {

using qv::CXaiUnitTask;
using qv::CXGameBuilding;
using qv::CXGameUnit;
using qv::CXRowCol;

constexpr int kLancer = 3;    // 20 hit points, 7 move points, cost 60
constexpr int kWeakling = 4;  // 12 hit points, 4 move points
// Settlement type ids, looked up apart from the unit ids above: 3 is a defined unit type, yet a
// settlement set-up with 3 fails.
constexpr int kRuin = 0;
constexpr int kCamp = 15;
constexpr int kTown = 9;

class GameObjectTest : public qv_test::GameLogTest {
protected:
    // The base set-up comes first because it readies the game root and notes the length of the
    // event log that NewEventLines cuts off.
    void SetUp() override {
        GameLogTest::SetUp();
        ASSERT_TRUE(m_pTypes->Initialize());
        qv::CXGameUnitType lancer;
        lancer.m_MaxHealthPoints = 20;
        lancer.m_MovePoints = 7;
        lancer.m_Cost = 60;
        ASSERT_TRUE(m_pTypes->Define_GameUnitType(kLancer, lancer));
        qv::CXGameUnitType weakling;
        weakling.m_MaxHealthPoints = 12;
        weakling.m_MovePoints = 4;
        ASSERT_TRUE(m_pTypes->Define_GameUnitType(kWeakling, weakling));
        // The one type that sets the ruin flag. Camp and town leave it at its default, and the
        // tests expect that to read as false.
        qv::CXGameBuildingType ruin;
        ruin.m_IsRuin = true;
        ruin.m_MaxHealthPoints = 0;
        ruin.m_MovePoints = 0;
        ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kRuin, ruin));
        qv::CXGameBuildingType camp;
        camp.m_MaxHealthPoints = 0;
        camp.m_MovePoints = 0;
        ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kCamp, camp));
        qv::CXGameBuildingType town;
        town.m_MaxHealthPoints = 30;
        town.m_MovePoints = 2;
        // Set to a non-zero value so that the zero cost of a settlement after Setup can't come
        // from the type.
        town.m_Cost = 99;
        ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kTown, town));
    }

    // Gives a unit with id 12, owner 2 and tile 14/20, values that later tests repeat in their
    // expected results. EXPECT is used because a fatal ASSERT needs a function returning void; a
    // failed set-up is therefore reported but the unit is still handed back.
    std::unique_ptr<CXGameUnit> New_Unit(int type = kLancer) {
        auto pUnit = std::make_unique<CXGameUnit>(*m_pTypes);
        EXPECT_TRUE(pUnit->Setup(12, 2, CXRowCol(14, 20), type));
        return pUnit;
    }

    // Objects go on using the handler they were constructed with, so it has to outlive them. As a
    // fixture member it does, since the objects are locals of the test body.
    std::unique_ptr<qv::CXGameObjectTypeHandler> m_pTypes = std::make_unique<qv::CXGameObjectTypeHandler>();
};

// One figure of the type fills two fields: 20 becomes both the maximum and the current hit points,
// and 7 does the same for move points.
TEST_F(GameObjectTest, UnitSetupTakesTheFiguresOfItsType) {
    CXGameUnit unit(*m_pTypes);
    EXPECT_FALSE(unit.Is_Ready_To_Use());
    ASSERT_TRUE(unit.Setup(12, 2, CXRowCol(14, 20), kLancer));
    EXPECT_TRUE(unit.Is_Ready_To_Use());
    EXPECT_TRUE(unit.Is_Alive());
    EXPECT_EQ(unit.m_ID, 12);
    EXPECT_EQ(unit.m_Owner, 2);
    EXPECT_EQ(unit.m_Tile, CXRowCol(14, 20));
    EXPECT_EQ(unit.m_Kind, qv::E_GAMEOBJECT_KIND___UNIT);
    EXPECT_EQ(unit.m_TypeID, kLancer);
    EXPECT_EQ(unit.m_MaxHealthPoints, 20);
    EXPECT_EQ(unit.m_HealthPoints, 20);
    EXPECT_EQ(unit.m_MaxMovePoints, 7);
    EXPECT_EQ(unit.m_MovePoints, 7);
    EXPECT_EQ(unit.m_MovesThisTurn, 0);
    EXPECT_EQ(unit.m_Cost, 60);
    EXPECT_FALSE(unit.m_FoughtThisTurn);
    EXPECT_EQ(unit.m_Experiance, 0);
    EXPECT_EQ(unit.m_Facing, CXGameUnit::C_Facing_Right);
    EXPECT_FALSE(unit.m_bgInGroup);
    EXPECT_EQ(unit.m_bgID, 0);
    EXPECT_TRUE(unit.m_Visible);
    EXPECT_FALSE(unit.m_IsWalking);
    EXPECT_TRUE(unit.m_TileList.empty());
    // Set-up writes no event line; creation lines are the game handler's.
    EXPECT_EQ(NewEventLines(), "");
}

// A default task has a count of 1 while its other fields are zero. The unit made at the end shows
// that Setup leaves that count alone.
TEST_F(GameObjectTest, TaskRecordsStartAsTheDefaultTask) {
    const CXaiUnitTask task;
    EXPECT_EQ(task.m_Type, qv::E_AI_UNITTASK___NONE);
    EXPECT_EQ(task.m_Count, 1);
    EXPECT_EQ(task.m_TargetID, 0);
    EXPECT_EQ(task.m_Reserved, 0);
    EXPECT_EQ(task.m_TargetRow, 0);
    EXPECT_EQ(task.m_TargetCol, 0);
    const auto pUnit = New_Unit();
    EXPECT_EQ(pUnit->m_aiTask, CXaiUnitTask());
    EXPECT_EQ(pUnit->m_aiTaskPrevious, CXaiUnitTask());
}

// The fields are filled before Setup to show what it resets. In both task records just the leading
// kind goes to 0 and the other five values stay, so {5, 3, 44, 0, 10, 21} becomes {0, 3, 44, 0,
// 10, 21}. The reinforcement flags and the group membership are cleared completely.
TEST_F(GameObjectTest, SetupClearsOnlyTheTaskKinds) {
    CXGameUnit unit(*m_pTypes);
    unit.m_aiTask = {5, 3, 44, 0, 10, 21};
    unit.m_aiTaskPrevious = {4, 2, 8, 0, 1, 2};
    unit.m_aiCallReinforcement = true;
    unit.m_aiUsedAsReinforcement = true;
    unit.m_bgInGroup = true;
    unit.m_bgID = 9;
    ASSERT_TRUE(unit.Setup(1, 1, CXRowCol(1, 1), kLancer));
    EXPECT_EQ(unit.m_aiTask, (CXaiUnitTask{0, 3, 44, 0, 10, 21}));
    EXPECT_EQ(unit.m_aiTaskPrevious, (CXaiUnitTask{0, 2, 8, 0, 1, 2}));
    EXPECT_FALSE(unit.m_aiCallReinforcement);
    EXPECT_FALSE(unit.m_aiUsedAsReinforcement);
    EXPECT_FALSE(unit.m_bgInGroup);
    EXPECT_EQ(unit.m_bgID, 0);
}

// Type 5 is one the fixture does not define and -1 can't be an id at all. A unit whose set-up
// failed stays not ready, which is why its Release is refused too.
TEST_F(GameObjectTest, SetupRefusesAnUndefinedTypeAndASecondCall) {
    CXGameUnit missing(*m_pTypes);
    EXPECT_FALSE(missing.Setup(1, 1, CXRowCol(1, 1), 5));
    EXPECT_FALSE(missing.Is_Ready_To_Use());
    EXPECT_FALSE(missing.Release());
    CXGameUnit outOfRange(*m_pTypes);
    EXPECT_FALSE(outOfRange.Setup(1, 1, CXRowCol(1, 1), -1));

    // The refused second call must not write anything: id, type and the lowered hit points are
    // still those from before it.
    const auto pUnit = New_Unit();
    pUnit->m_HealthPoints = 9;
    EXPECT_FALSE(pUnit->Setup(40, 4, CXRowCol(3, 3), kWeakling));
    EXPECT_EQ(pUnit->m_ID, 12);
    EXPECT_EQ(pUnit->m_TypeID, kLancer);
    EXPECT_EQ(pUnit->m_HealthPoints, 9);
}

// The lancer was defined before the shutdown, so the refusal comes from the state of the handler
// and not from a wrong id.
TEST_F(GameObjectTest, SetupNeedsAReadyTypeHandler) {
    m_pTypes->Shutdown();
    CXGameUnit unit(*m_pTypes);
    EXPECT_FALSE(unit.Setup(1, 1, CXRowCol(1, 1), kLancer));
}

TEST_F(GameObjectTest, HitPointsAreHeldBetweenZeroAndTheMaximum) {
    const auto pUnit = New_Unit();
    struct Case {
        int start;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(CXGameUnit&);
        int expected;
    };
    // The INT_MAX and INT_MIN rows need a sum that can't overflow. 10 + INT_MAX does not fit an
    // int and must end at the maximum of 20, not wrap to a negative number and end at 0. Taking
    // away INT_MIN means adding 2147483648, a value an int can't even hold, and must also give 20.
    // Negative amounts reverse the direction, so Dec by -3 turns 10 into 13.
    const Case cases[] = {
        {10, [](CXGameUnit& u) { u.Set_HealthPoints(-5); }, 0},
        {10, [](CXGameUnit& u) { u.Set_HealthPoints(30); }, 20},
        {10, [](CXGameUnit& u) { u.Set_HealthPoints(7); }, 7},
        {10, [](CXGameUnit& u) { u.Inc_HealthPoints(5); }, 15},
        {18, [](CXGameUnit& u) { u.Inc_HealthPoints(5); }, 20},
        {10, [](CXGameUnit& u) { u.Dec_HealthPoints(25); }, 0},
        {10, [](CXGameUnit& u) { u.Inc_HealthPoints(INT_MAX); }, 20},
        {10, [](CXGameUnit& u) { u.Dec_HealthPoints(INT_MIN); }, 20},
        {10, [](CXGameUnit& u) { u.Inc_HealthPoints(INT_MIN); }, 0},
        {10, [](CXGameUnit& u) { u.Dec_HealthPoints(-3); }, 13},
    };
    for (const Case& c : cases) {
        // The start value goes straight into the byte field, past the setters, so each row begins
        // from a known value whatever the row before it left.
        pUnit->m_HealthPoints = static_cast<std::uint8_t>(c.start);
        c.change(*pUnit);
        EXPECT_EQ(pUnit->m_HealthPoints, c.expected) << "from " << c.start;
    }
    EXPECT_TRUE(pUnit->Is_Ready_To_Use()) << "no hit point change removes the object";
    EXPECT_EQ(NewEventLines(), "") << "hit point events write no line";
}

// Unlike the hit point calls, these report a result, and it is true even when the value had to be
// limited: 2990 + 25 is 3015, stored as 3000.
TEST_F(GameObjectTest, ExperienceIsHeldBetweenZeroAndThreeThousand) {
    const auto pUnit = New_Unit();
    struct Case {
        int start;
        bool (*change)(CXGameUnit&);
        int expected;
    };
    const Case cases[] = {
        {2990, [](CXGameUnit& u) { return u.Inc_Experiance(25); }, 3000},
        {100, [](CXGameUnit& u) { return u.Set_Experiance(-1); }, 0},
        {100, [](CXGameUnit& u) { return u.Set_Experiance(3001); }, 3000},
        {100, [](CXGameUnit& u) { return u.Dec_Experiance(40); }, 60},
        {100, [](CXGameUnit& u) { return u.Dec_Experiance(400); }, 0},
        {100, [](CXGameUnit& u) { return u.Inc_Experiance(INT_MAX); }, 3000},
        {100, [](CXGameUnit& u) { return u.Dec_Experiance(INT_MIN); }, 3000},
    };
    for (const Case& c : cases) {
        pUnit->m_Experiance = c.start;
        EXPECT_TRUE(c.change(*pUnit));
        EXPECT_EQ(pUnit->m_Experiance, c.expected) << "from " << c.start;
    }
    EXPECT_EQ(NewEventLines(), "") << "experience events write no line";
}

// Changing the type replaces the maxima and leaves the current values, even when they now lie
// above the new limits, as 20 of 12 hit points and 6 of 4 move points do here.
TEST_F(GameObjectTest, ChangeTypeTakesTheMaximaAndKeepsTheCurrentValues) {
    const auto pUnit = New_Unit(kLancer);
    pUnit->m_MovePoints = 6;
    ASSERT_TRUE(pUnit->Change_Type(kWeakling));
    EXPECT_EQ(pUnit->m_TypeID, kWeakling);
    EXPECT_EQ(pUnit->m_MaxHealthPoints, 12);
    EXPECT_EQ(pUnit->m_MaxMovePoints, 4);
    EXPECT_EQ(pUnit->m_HealthPoints, 20) << "above the new maximum until the next change";
    EXPECT_EQ(pUnit->m_MovePoints, 6);
    // The new limit takes hold at the next change: 20 - 1 is 19, which is then cut to 12.
    pUnit->Dec_HealthPoints(1);
    EXPECT_EQ(pUnit->m_HealthPoints, 12);

    // Neither id is defined. The old type and its maxima have to survive the refusal.
    EXPECT_FALSE(pUnit->Change_Type(5));
    EXPECT_FALSE(pUnit->Change_Type(230));
    EXPECT_EQ(pUnit->m_TypeID, kWeakling);
    EXPECT_EQ(pUnit->m_MaxHealthPoints, 12);
}

// Set copies the current task into the previous one before it stores the new task. The history is
// one step deep: after the second call the default task is gone and the first one stands in its
// place.
TEST_F(GameObjectTest, SettingATaskKeepsThePreviousOne) {
    const auto pUnit = New_Unit();
    const CXaiUnitTask conquer{qv::E_AI_UNITTASK___CONQUER_GAMEZONE, 1, 44, 0, 10, 21};
    const CXaiUnitTask home{qv::E_AI_UNITTASK___RETURN_HOME, 1, 8, 0, 3, 4};
    pUnit->Set_aiUnitTask(conquer);
    EXPECT_EQ(pUnit->m_aiTask, conquer);
    EXPECT_EQ(pUnit->m_aiTaskPrevious, CXaiUnitTask());
    pUnit->Set_aiUnitTask(home);
    EXPECT_EQ(pUnit->m_aiTask, home);
    EXPECT_EQ(pUnit->m_aiTaskPrevious, conquer);
}

// Clearing first saves the whole task as the previous one and then sets just the kind to none. The
// count of 2, the target 17 and the tile 5/6 remain in the current record, so code that reads them
// must look at the kind first.
TEST_F(GameObjectTest, ClearingATaskKeepsItsTargets) {
    const auto pUnit = New_Unit();
    const CXaiUnitTask rally{qv::E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE, 2, 17, 0, 5, 6};
    pUnit->Set_aiUnitTask(rally);
    pUnit->Clear_aiUnitTask();
    EXPECT_EQ(pUnit->m_aiTask, (CXaiUnitTask{qv::E_AI_UNITTASK___NONE, 2, 17, 0, 5, 6}));
    EXPECT_EQ(pUnit->m_aiTaskPrevious, rally);
}

// The second Release is refused and adds no line. The line names the event kind, 16, and the id,
// 12, and the quoted string repeats both, each followed by a comma.
TEST_F(GameObjectTest, ReleaseWritesTheRemovalLineOnce) {
    const auto pUnit = New_Unit();
    ASSERT_TRUE(pUnit->Release());
    EXPECT_FALSE(pUnit->Is_Ready_To_Use());
    EXPECT_FALSE(pUnit->Is_Alive());
    EXPECT_FALSE(pUnit->Release());
    EXPECT_EQ(NewEventLines(), "______UNIT_REMOVE(16)  id: 12  -  NetString: \"16,12,\"\n\n");
}

// Release leaves the stored values readable, so the hit points still show 20. Calls that return a
// result answer false, while the void ones can be judged by the unchanged fields alone.
TEST_F(GameObjectTest, AReleasedUnitIgnoresEveryChange) {
    const auto pUnit = New_Unit();
    ASSERT_TRUE(pUnit->Release());
    pUnit->Set_HealthPoints(3);
    EXPECT_EQ(pUnit->m_HealthPoints, 20);
    EXPECT_FALSE(pUnit->Set_Experiance(50));
    EXPECT_EQ(pUnit->m_Experiance, 0);
    EXPECT_FALSE(pUnit->Change_Type(kWeakling));
    pUnit->Set_aiUnitTask(CXaiUnitTask{5, 1, 1, 0, 1, 1});
    EXPECT_EQ(pUnit->m_aiTask, CXaiUnitTask());
    EXPECT_TRUE(pUnit->Get_All_Visual_ID_As_List().empty());
}

// The order comes from the slot and not from the time of filling: slot 5 is set first, yet slot 0
// leads the list. Slot 11 is left out because its flag is false, although it holds an id.
TEST_F(GameObjectTest, VisualIdsInSlotOrder) {
    const auto pUnit = New_Unit();
    EXPECT_TRUE(pUnit->Get_All_Visual_ID_As_List().empty());
    pUnit->m_Visuals[5] = {true, 70};
    pUnit->m_Visuals[0] = {true, 3};
    pUnit->m_Visuals[11] = {false, 9};
    EXPECT_EQ(pUnit->Get_All_Visual_ID_As_List(), (qv::CXList<qv::CXID>{3, 70}));
}

TEST_F(GameObjectTest, SettlementSetupTakesTheRuinFlagOfItsType) {
    CXGameBuilding building(*m_pTypes);
    // Junk values placed before Setup, which has to clear both fields.
    building.m_Reserved = 7;
    building.m_Stored = true;
    ASSERT_TRUE(building.Setup(40, 3, CXRowCol(10, 21), kTown));
    EXPECT_EQ(building.m_Kind, qv::E_GAMEOBJECT_KIND___BUILDING);
    EXPECT_EQ(building.m_TypeID, kTown);
    EXPECT_FALSE(building.m_IsRuin);
    EXPECT_EQ(building.m_Reserved, 0);
    EXPECT_FALSE(building.m_Stored);
    EXPECT_EQ(building.m_MaxHealthPoints, 30);
    EXPECT_EQ(building.m_HealthPoints, 30);
    EXPECT_EQ(building.m_MaxMovePoints, 2);
    EXPECT_EQ(building.m_Cost, 0) << "settlements cost nothing whatever their type says";
    EXPECT_EQ(building.m_GameZoneIndex, 0);
    EXPECT_EQ(building.m_ColorDecrease, qv::CXColor3B(0, 0, 0));

    CXGameBuilding ruin(*m_pTypes);
    ASSERT_TRUE(ruin.Setup(41, 3, CXRowCol(10, 22), kRuin));
    EXPECT_TRUE(ruin.m_IsRuin);

    CXGameBuilding missing(*m_pTypes);
    EXPECT_FALSE(missing.Setup(42, 3, CXRowCol(1, 1), kLancer)) << "a unit type id that names no settlement type";
}

// The ruin type has a maximum of 0, so 5 is written directly to the field to show that the change
// keeps current hit points here as well. The ruin flag does follow the new type.
TEST_F(GameObjectTest, ARuinTurnsIntoACamp) {
    CXGameBuilding building(*m_pTypes);
    ASSERT_TRUE(building.Setup(40, 3, CXRowCol(10, 21), kRuin));
    building.m_HealthPoints = 5;
    ASSERT_TRUE(building.Change_Type(kCamp));
    EXPECT_EQ(building.m_TypeID, kCamp);
    EXPECT_FALSE(building.m_IsRuin);
    EXPECT_EQ(building.m_HealthPoints, 5);
    EXPECT_FALSE(building.Change_Type(17));
    EXPECT_EQ(building.m_TypeID, kCamp);
}

// The same form as a unit's removal line, with the settlement's own kind number 12 and its id 40.
TEST_F(GameObjectTest, SettlementReleaseWritesItsRemovalLine) {
    CXGameBuilding building(*m_pTypes);
    ASSERT_TRUE(building.Setup(40, 3, CXRowCol(10, 21), kTown));
    ASSERT_TRUE(building.Release());
    EXPECT_EQ(NewEventLines(), "__BUILDING_REMOVE(12)  id: 40  -  NetString: \"12,40,\"\n\n");
}

// Both helpers stop at the limit instead of wrapping. Kept to its low eight bits, 300 would turn
// into 44 and -1 into 255.
TEST(GameObjectHelpers, ByteAndSumAreHeldToTheirRanges) {
    EXPECT_EQ(qv::game_object::To_Byte(-1), 0);
    EXPECT_EQ(qv::game_object::To_Byte(300), 255);
    EXPECT_EQ(qv::game_object::To_Byte(20), 20);
    EXPECT_EQ(qv::game_object::Saturated_Sum(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(qv::game_object::Saturated_Sum(INT_MIN, -1), INT_MIN);
}

}  // namespace
