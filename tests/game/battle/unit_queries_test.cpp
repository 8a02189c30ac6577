/*
 * Asks the game questions about units and tiles and checks the answers, including those for
 * missing objects, unknown players, a missing map and a game that was shut down. Most queries take
 * an object id and look at the object's type, its tile or its owner; those that find a unit write
 * it to a reference argument and report success by their return value. The tests place a small
 * scene, query it, then change one value such as hit points or move points and query again. A
 * query that cannot be answered gives a neutral result: false, 0, or 100 percent.
 */
#include <gtest/gtest.h>

#include "tests/game/battle/battle_fixture.h"

namespace {

using battle_test::BattleTest;
using battle_test::kArcher;
using battle_test::kBlue;
using battle_test::kCavalryLight;
using battle_test::kCivilian;
using battle_test::kFort;
using battle_test::kPlain;
using battle_test::kRed;
using battle_test::kRuinType;
using battle_test::kShip;
using qv::CXRowCol;
using qv::GOID;

// The result is a whole percentage of the unit's own maximum: 7 of 20 is 35, 1 of 20 is 5.
TEST_F(BattleTest, HealthPointPercentage) {
    const GOID unit = New_Unit(kRed, kHere, kPlain, 7);
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoint_Percentage(unit), 35);
    U(unit).Set_HealthPoints(1);
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoint_Percentage(unit), 5);
    // A maximum of 0 cannot be divided by, so the query answers 100, the same value it gives for
    // an id without an object. A caller therefore cannot tell a missing unit from a healthy one by
    // this number.
    U(unit).m_MaxHealthPoints = 0;
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoint_Percentage(unit), 100) << "no maximum";
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoint_Percentage(200), 100) << "empty slot";
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoint_Percentage(-1), 100);
}

// The two garrison queries follow different rules. Asked about a unit, the owner of the settlement
// is ignored but a ruin does not count. Asked about a settlement, a ruin counts but the unit must
// belong to the settlement's owner. The unit at (2,4) is thus found through its ruin although it
// is no garrison itself, and the blue unit at (2,8) is the reverse.
TEST_F(BattleTest, GarrisonTests) {
    const GOID fort = New_Building(kRed, CXRowCol(2, 2), kFort);
    const GOID ruin = New_Building(kRed, CXRowCol(2, 4), kRuinType);
    const GOID emptyFort = New_Building(kRed, CXRowCol(2, 6), kFort);
    const GOID guest = New_Building(kRed, CXRowCol(2, 8), kFort);
    const GOID inFort = New_Unit(kRed, CXRowCol(2, 2), kPlain);
    const GOID inRuin = New_Unit(kRed, CXRowCol(2, 4), kPlain);
    const GOID stranger = New_Unit(kBlue, CXRowCol(2, 8), kPlain);
    const GOID outside = New_Unit(kRed, kHere, kPlain);
    EXPECT_TRUE(m_pGame->Is_GameUnit_Garrison(inFort));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Garrison(inRuin));
    EXPECT_TRUE(m_pGame->Is_GameUnit_Garrison(stranger)) << "whoever owns the settlement";
    EXPECT_FALSE(m_pGame->Is_GameUnit_Garrison(outside));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Garrison(fort)) << "a settlement is no unit";

    GOID unit = -1;
    EXPECT_TRUE(m_pGame->Has_GameBuilding_Garrison(fort, unit));
    EXPECT_EQ(unit, inFort);
    EXPECT_TRUE(m_pGame->Has_GameBuilding_Garrison(ruin, unit));
    EXPECT_EQ(unit, inRuin);
    // The reset makes the final check meaningful: three failed calls must leave the output
    // argument at -1 rather than overwrite it.
    unit = -1;
    EXPECT_FALSE(m_pGame->Has_GameBuilding_Garrison(emptyFort, unit));
    EXPECT_FALSE(m_pGame->Has_GameBuilding_Garrison(guest, unit)) << "another owner's unit";
    EXPECT_FALSE(m_pGame->Has_GameBuilding_Garrison(inFort, unit)) << "a unit is no settlement";
    EXPECT_EQ(unit, -1);
}

// The kinds are not exclusive: an archer is also infantry, while cavalry is not. Code that
// branches on the kind has to test for archers before infantry if it treats them differently. An
// id without an object belongs to no kind.
TEST_F(BattleTest, KindTests) {
    const GOID archer = New_Unit(kRed, CXRowCol(1, 1), kArcher);
    const GOID cavalry = New_Unit(kRed, CXRowCol(1, 2), kCavalryLight);
    const GOID civilian = New_Unit(kRed, CXRowCol(1, 3), kCivilian);
    EXPECT_TRUE(m_pGame->Is_GameUnit_Type_Archer(archer));
    EXPECT_TRUE(m_pGame->Is_GameUnit_Type_Infantry(archer));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Type_Cavalry(archer));
    EXPECT_TRUE(m_pGame->Is_GameUnit_Type_Cavalry(cavalry));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Type_Infantry(cavalry));
    EXPECT_TRUE(m_pGame->Is_GameUnit_Type_Civilian(civilian));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Type_Scout(civilian));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Type_Healer(civilian));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Type_Infantry(250));
}

// One table holds the expected answer of four movers and of the placement check for each tile.
// Placement is the strictest, accepting free land alone. The mover of class ANY is the loosest:
// terrain never stops it and it may enter a tile where a unit stands, but a settlement or the
// map's edge still refuses it.
TEST_F(BattleTest, MoveAndPlacementChecks) {
    const CXRowCol swamp(1, 1), occupied(1, 2), settlement(1, 3), free(1, 4);
    Set_Terrain(swamp, false, false, false, false, true);
    New_Unit(kBlue, occupied, kPlain);
    New_Building(kBlue, settlement, kFort);
    const GOID walker = New_Unit(kRed, CXRowCol(8, 8), kPlain);
    const GOID ship = New_Unit(kRed, CXRowCol(8, 9), kShip);
    qv::CXGameUnitType flyer = Unit_Type();
    flyer.m_TerrainClass = qv::E_TERRAIN_CLASS___ANY;
    qv::CXGameUnitType odd = Unit_Type();
    // No movement rule exists for class 7, so this unit is refused on every tile of the table,
    // free land included.
    odd.m_TerrainClass = 7;
    const int flyerType = Define_Extra_UnitType(flyer);
    const int oddType = Define_Extra_UnitType(odd);
    ASSERT_GE(flyerType, 0);
    ASSERT_GE(oddType, 0);
    const GOID any = New_Unit(kRed, CXRowCol(8, 10), flyerType);
    const GOID other = New_Unit(kRed, CXRowCol(8, 11), oddType);
    // Rows count from 0, so row kRows is the first one below the map.
    const CXRowCol offMap(kRows, 1);
    const struct {
        const char* name;
        CXRowCol tile;
        bool walker, ship, any, other, place;
    } cases[] = {
        {"free land", free, true, false, true, false, true},
        {"water", kWater, false, true, true, false, false},
        {"mountain", kMountain, false, false, true, false, false},
        {"swamp", swamp, false, false, true, false, false},
        {"a unit stands there", occupied, false, false, true, false, false},
        {"a settlement stands there", settlement, false, false, false, false, false},
        {"off the map", offMap, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_pGame->Basic_Check_Unit_Move_Allowable(walker, c.tile), c.walker) << c.name;
        EXPECT_EQ(m_pGame->Basic_Check_Unit_Move_Allowable(ship, c.tile), c.ship) << c.name;
        EXPECT_EQ(m_pGame->Basic_Check_Unit_Move_Allowable(any, c.tile), c.any) << c.name;
        EXPECT_EQ(m_pGame->Basic_Check_Unit_Move_Allowable(other, c.tile), c.other) << c.name;
        EXPECT_EQ(m_pGame->Basic_Check_Build_Place_Unit(c.tile), c.place) << c.name;
    }
    const GOID building = m_pGame->Get_GameBuilding_ID_At_Tile(settlement);
    EXPECT_FALSE(m_pGame->Basic_Check_Unit_Move_Allowable(building, free)) << "a settlement does not move";
    // The checks get the map through the application hooks. Without it they must refuse even the
    // free land tile that passed in the table above.
    m_BattleHooks.m_pMap = nullptr;
    EXPECT_FALSE(m_pGame->Basic_Check_Unit_Move_Allowable(walker, free));
    EXPECT_FALSE(m_pGame->Basic_Check_Build_Place_Unit(free));
}

// Four red units cover the cases: a civilian, a garrison, one without move points and one in the
// field. The count leaves out the tired one and gives 3; with the last argument true it also skips
// the garrison and gives 2. The blue unit must not add to either number.
TEST_F(BattleTest, UnitsThatCanStillMove) {
    New_Building(kRed, CXRowCol(2, 2), kFort);
    const GOID civilian = New_Unit(kRed, CXRowCol(1, 1), kCivilian);
    const GOID garrison = New_Unit(kRed, CXRowCol(2, 2), kPlain);
    const GOID tired = New_Unit(kRed, CXRowCol(3, 3), kPlain);
    const GOID field = New_Unit(kRed, CXRowCol(4, 4), kPlain);
    New_Unit(kBlue, CXRowCol(5, 7), kPlain);
    U(tired).m_MovePoints = 0;
    EXPECT_EQ(m_pGame->Get_Numof_GameUnit_Movepoints_Over_Zero(kRed, false), 3);
    EXPECT_EQ(m_pGame->Get_Numof_GameUnit_Movepoints_Over_Zero(kRed, true), 2);
    EXPECT_EQ(m_pGame->Get_Numof_GameUnit_Movepoints_Over_Zero(8, false), 0);

    // Despite its name the pick is predictable: the search takes the first unit that can move and
    // is no civilian, here the garrison, which was placed before the field unit. Skipping
    // garrisons moves the choice on to the field unit.
    GOID unit = -1;
    EXPECT_TRUE(m_pGame->Get_Random_GameUnit_Movepoints_Over_Zero(kRed, unit, false));
    EXPECT_EQ(unit, garrison) << "the first that is not civilian";
    EXPECT_TRUE(m_pGame->Get_Random_GameUnit_Movepoints_Over_Zero(kRed, unit, true));
    EXPECT_EQ(unit, field);
    // With the field unit spent and the garrison skipped, only the civilian can still move, so it
    // is returned as the last choice although it was placed first.
    U(field).m_MovePoints = 0;
    EXPECT_TRUE(m_pGame->Get_Random_GameUnit_Movepoints_Over_Zero(kRed, unit, true));
    EXPECT_EQ(unit, civilian) << "a civilian when nothing else is left";
    U(civilian).m_MovePoints = 0;
    // A search without a result must leave the output argument as the caller set it.
    unit = -1;
    EXPECT_FALSE(m_pGame->Get_Random_GameUnit_Movepoints_Over_Zero(kRed, unit, true));
    EXPECT_EQ(unit, -1);
    EXPECT_FALSE(m_pGame->Get_Random_GameUnit_Movepoints_Over_Zero(-1, unit, false));
}

// The ids were valid until Shutdown, so these answers come from the state of the game and not from
// bad arguments. After the shutdown the test uses nothing but calls on the game itself and never
// reaches for the units.
TEST_F(BattleTest, NotReadyAnswersNothing) {
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, kNext, kPlain);
    ASSERT_TRUE(m_pGame->Shutdown());
    EXPECT_EQ(m_pGame->Calculate_Battle_Data(a, kHere, d, kNext, 1).m_Valid, 0);
    const qv::SXBattleDoneData done = m_pGame->Do_Battle(a, d, 1);
    EXPECT_EQ(done.m_AttackerKilled + done.m_DefenderKilled, 0);
    qv::SXBattleExpCalculation exp;
    EXPECT_FALSE(m_pGame->Get_Battle_Exp_Increace(exp));
    EXPECT_FALSE(m_pGame->Set_Facing_Each_other(a, d, true));
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoint_Percentage(a), 100);
    EXPECT_EQ(m_pGame->Get_Numof_GameUnit_Movepoints_Over_Zero(kRed, false), 0);
    EXPECT_FALSE(m_pGame->Basic_Check_Build_Place_Unit(CXRowCol(1, 1)));
}

}  // namespace
