/*
 * Exercises the life of units and settlements in the game handler: placement, creation,
 * activation, moves, map shifts and release. The tests place objects with the fixture's helpers,
 * act through m_pGame, and then compare the object's fields with the tile lookups, the id pool,
 * the vision and the event lines, which have to agree after success and after refusal. The
 * fixture's hooks supply the clock and the map node and record released visuals, so a test steers
 * the handler by changing them. Fresh objects take the lowest free id, so the order of creation in
 * a test fixes the literal ids it checks later; reordering those calls breaks the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/CXGameScriptDataSource.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace {

using gh_test::GameHandlerTest;
using gh_test::kBuildingType;
using gh_test::kMissingBuildingType;
using gh_test::kMissingUnitType;
using gh_test::kUnitType;
using qv::CXGameUnit;
using qv::CXRowCol;
using qv::E_DIPLOMACY_STATUS___ALLIANCE;
using qv::E_DIPLOMACY_STATUS___WAR;
using qv::GOID;
using qv::POID;
using qv_test::Contains;

constexpr std::int32_t kRight = CXGameUnit::C_Facing_Right;
constexpr std::int32_t kLeft = CXGameUnit::C_Facing_Left;

// Adds four players, so owners 0 to 3 are valid in the tests below. The vision test relies on
// player 0 being the human and player 1 a computer player.
class ObjectsTest : public GameHandlerTest {
protected:
    void SetUp() override {
        GameHandlerTest::SetUp();
        Add_Players(4);
    }
};

// ---- Placement ----

TEST_F(ObjectsTest, PlacementTestsByTile) {
    // These two objects are what the occupied rows of the table refer to. They are asserted
    // because a failed creation would leave the tiles free and make those rows report the wrong
    // cause.
    ASSERT_NE(Unit(1, CXRowCol(2, 2)), nullptr);
    ASSERT_NE(Building(1, CXRowCol(3, 3)), nullptr);
    const struct {
        const char* name;
        CXRowCol tile;
        bool unit;
        // The two answers differ where a settlement stands: a unit may enter that tile, but a
        // second settlement may not. A tile with a unit refuses both kinds.
        bool building;
    } cases[] = {
        {"empty land", CXRowCol(1, 1), true, true},
        {"water", kWater, false, false},
        {"a mountain is land", kMountain, true, true},
        {"a unit stands there", CXRowCol(2, 2), false, false},
        {"only a settlement stands there", CXRowCol(3, 3), true, false},
        {"below the map", CXRowCol(kRows, 1), false, false},
        {"right of the map", CXRowCol(1, kCols), false, false},
        {"negative row", CXRowCol(-1, 1), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_pGame->Can_Place_Unit_At_Tile(c.tile), c.unit) << c.name;
        EXPECT_EQ(m_pGame->Can_Place_Building_At_Tile(c.tile), c.building) << c.name;
    }
    // Has to come after the table, whose rows need the map. Tile (1, 1) was accepted in the first
    // row, so the missing map node is what makes the difference here.
    m_Hooks.m_pMap = nullptr;
    EXPECT_FALSE(m_pGame->Can_Place_Unit_At_Tile(CXRowCol(1, 1))) << "no map node, no placement";
}

// Uses a map larger than the area the rules tables cover, so a tile can exist on the map and still
// be refused. The limit is tested apart from the edge of the map.
class LargeMapTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        Build_Map(50, 90);
    }
};

TEST_F(LargeMapTest, TilesBeyondTheRulesTablesAreNeverPlaces) {
    // The last corner inside the tables: rows run to 43 and columns to 81. Of the tiles below,
    // (44, 10) breaks the row limit, (10, 82) the column limit, and (49, 89), the last tile of the
    // 50 by 90 map, breaks both.
    EXPECT_TRUE(m_pGame->Can_Place_Unit_At_Tile(CXRowCol(43, 81)));
    const CXRowCol beyond[] = {{44, 10}, {10, 82}, {49, 89}};
    for (const CXRowCol& tile : beyond) {
        EXPECT_FALSE(m_pGame->Can_Place_Unit_At_Tile(tile)) << tile;
        EXPECT_FALSE(m_pGame->Can_Place_Building_At_Tile(tile)) << tile;
        // Creation has to apply the same limit as the placement tests, for fresh and for stored
        // objects. Ids 100 and 101 are tried on each tile and must still be unused after the loop.
        EXPECT_EQ(Unit(0, tile), nullptr) << tile;
        EXPECT_EQ(Stored_Unit(0, tile, 100), nullptr) << tile;
        EXPECT_EQ(Stored_Building(0, tile, 101), nullptr) << tile;
    }
    EXPECT_FALSE(Object_ID_Used(100));
    EXPECT_FALSE(Object_ID_Used(101));

    // Row 43 is the last usable one, so a single step down crosses the limit. The refused move
    // must leave both the unit's own tile and the tile lookup as they were.
    CXGameUnit* pUnit = Unit(0, CXRowCol(43, 10));
    ASSERT_NE(pUnit, nullptr);
    EXPECT_FALSE(m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, CXRowCol(44, 10), true, true).m_Moved);
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(43, 10));
    EXPECT_TRUE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(43, 10)));
    // A shift to the bottom adds one row, which would put this unit on 43 + 1 = 44. One object
    // that does not fit is enough to refuse the whole shift.
    EXPECT_FALSE(m_pGame->WOED__Move_All_GameObjects(gh_test::kMapNodeID, qv::E_WOED_DIRECTION::BOTTOM))
        << "the map has a row 44, the rules tables do not";
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(43, 10));
}

// ---- Creation ----

TEST_F(ObjectsTest, FreshUnitTakesTheLowestFreeIdAndItsTileCentre) {
    CXGameUnit* pFirst = Unit(2, CXRowCol(4, 7));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_ID, 0);
    EXPECT_EQ(pFirst->m_Owner, 2);
    EXPECT_EQ(pFirst->m_TypeID, kUnitType);
    EXPECT_EQ(pFirst->m_Experiance, 100);
    // The expected position comes from the map itself, so the check does not depend on pixel
    // sizes.
    const qv::CXPoint centre = m_pMap->Get_Tile_Mid_Position_LUP(CXRowCol(4, 7));
    EXPECT_FLOAT_EQ(pFirst->m_MapPosition.x, centre.x);
    EXPECT_FLOAT_EQ(pFirst->m_MapPosition.y, centre.y);
    EXPECT_EQ(m_pGame->Get_GameObject(0), pFirst);
    EXPECT_TRUE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(4, 7)));
    EXPECT_TRUE(Contains(NewEventLines(), "______UNIT_CREATE(15)  id: 0, pid: 2, Row/Col: 4/7"));
    EXPECT_EQ(m_pGame->Get_Numof_Units_Created(), 1);

    // Keeps id 1 occupied while id 0 is released. The next unit could then take 0 or 2, and
    // getting 0 shows that the search starts again from the lowest free id instead of counting on.
    ASSERT_NE(Unit(2, CXRowCol(4, 8)), nullptr);
    ASSERT_TRUE(m_pGame->Release_GameObject(0));
    CXGameUnit* pReused = Unit(2, CXRowCol(4, 9));
    ASSERT_NE(pReused, nullptr);
    EXPECT_EQ(pReused->m_ID, 0) << "released ids are reused";
}

TEST_F(ObjectsTest, StoredObjectsKeepTheirIdsAndSkipTheVisionUpdate) {
    CXGameUnit* pUnit = Stored_Unit(1, CXRowCol(4, 4), 57);
    ASSERT_NE(pUnit, nullptr);
    EXPECT_EQ(pUnit->m_ID, 57);
    EXPECT_TRUE(Object_ID_Used(57));
    // The stored object uses its own id alone; it does not take the next free one as well. That is
    // why the fresh unit further down still gets id 0.
    EXPECT_FALSE(Object_ID_Used(0));
    EXPECT_FALSE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(1, CXRowCol(4, 4)))
        << "vision is recomputed by the application after the whole build";
    // The counterpart to the stored unit: a fresh one updates its owner's vision at once. Without
    // this check, a vision handler that never marked a tile would pass the test above.
    CXGameUnit* pFresh = Unit(1, CXRowCol(4, 5));
    ASSERT_NE(pFresh, nullptr);
    EXPECT_EQ(pFresh->m_ID, 0);
    EXPECT_TRUE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(1, CXRowCol(4, 5)));

    // Ids 310 and -1 lie outside the range of object slots, so they must be refused before they
    // are used as an index.
    EXPECT_EQ(Stored_Unit(1, CXRowCol(6, 9), 310), nullptr);
    EXPECT_EQ(Stored_Unit(1, CXRowCol(6, 9), -1), nullptr);
    // Id 58 is free in both of the next calls, so the refusal comes from the tile: first an
    // occupied one, then water. Afterwards the id must still be free for another object.
    EXPECT_EQ(Stored_Unit(1, CXRowCol(4, 4), 58), nullptr) << "a stored unit also needs a free land tile";
    EXPECT_EQ(Stored_Unit(1, kWater, 58), nullptr);
    EXPECT_FALSE(Object_ID_Used(58));
}

TEST_F(ObjectsTest, ASecondObjectWithAStoredIdIsRefusedAndTheFirstStays) {
    CXGameUnit* pFirst = Stored_Unit(1, CXRowCol(4, 4), 57);
    ASSERT_NE(pFirst, nullptr);
    // Both target tiles are empty, which leaves the taken id as the reason for refusal. Units and
    // settlements share one id range, so a settlement cannot take a unit's id either.
    EXPECT_EQ(Stored_Unit(2, CXRowCol(8, 8), 57), nullptr);
    EXPECT_EQ(Stored_Building(2, CXRowCol(9, 9), 57), nullptr);
    EXPECT_EQ(m_pGame->Get_GameObject(57), pFirst);
    // Clean-up after a refused creation must not free an id it did not reserve. Otherwise a later
    // object could be given 57 while the first still occupies that slot.
    EXPECT_TRUE(Object_ID_Used(57)) << "the id stays with the first object";
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(8, 8)));
    EXPECT_FALSE(m_pGame->Is_GameBuilding_Present_At_Tile(CXRowCol(9, 9)));
}

TEST_F(ObjectsTest, StoredSettlementsMayShareATileWithAUnitButNotASettlement) {
    ASSERT_NE(Unit(1, CXRowCol(4, 4)), nullptr);
    EXPECT_EQ(Building(1, CXRowCol(4, 4)), nullptr) << "a fresh settlement needs an empty tile";
    // The same tile that refused a fresh settlement accepts a stored one. A saved garrison needs
    // this, since its unit may be created before the settlement it stands in.
    ASSERT_NE(Stored_Building(1, CXRowCol(4, 4), 20), nullptr);
    EXPECT_TRUE(m_pGame->Is_GameBuilding_Present_At_Tile(CXRowCol(4, 4)));
    EXPECT_EQ(Stored_Building(2, CXRowCol(4, 4), 21), nullptr) << "two settlements on one tile";
    ASSERT_NE(Stored_Building(2, kWater, 22), nullptr) << "no terrain test for a stored settlement";
    // Rows count from 0, so kRows is the first row past the end of the map.
    EXPECT_EQ(Stored_Building(2, CXRowCol(kRows, 0), 23), nullptr) << "but it must lie on the map";
    EXPECT_FALSE(Object_ID_Used(21));
    EXPECT_FALSE(Object_ID_Used(23));
    // The refused second settlement must not have replaced the first in the tile lookup.
    EXPECT_EQ(m_pGame->Get_GameBuilding_ID_At_Tile(CXRowCol(4, 4)), 20);
}

TEST_F(ObjectsTest, FailedCreationsLeaveNothingBehind) {
    const struct {
        const char* name;
        POID owner;
        int type;
        bool unit;
    } cases[] = {
        {"missing unit type", 1, kMissingUnitType, true},
        {"missing settlement type", 1, kMissingBuildingType, false},
        {"owner 8", 8, kUnitType, true},
        {"owner -1", -1, kBuildingType, false},
    };
    for (const auto& c : cases) {
        const CXRowCol tile(7, 7);
        // Every case uses the same tile and would get the same id, 0. Anything left behind by one
        // failure would therefore show up in the checks that follow or disturb the next case.
        const bool created = c.unit ? Unit(c.owner, tile, c.type) != nullptr : Building(c.owner, tile, c.type) != nullptr;
        EXPECT_FALSE(created) << c.name;
        EXPECT_FALSE(Object_ID_Used(0)) << c.name;
        EXPECT_EQ(m_pGame->Get_GameObject(0), nullptr) << c.name;
        EXPECT_FALSE(m_pGame->Is_GameObject_Present_At_Tile(tile)) << c.name;
    }
    EXPECT_EQ(Stored_Unit(1, CXRowCol(7, 7), 40, kMissingUnitType), nullptr);
    EXPECT_FALSE(Object_ID_Used(40));
    // The statistics count units that were really created, so five failed attempts, three of them
    // for units, leave the counter at 0.
    EXPECT_EQ(m_pGame->Get_Numof_Units_Created(), 0);
}

TEST_F(ObjectsTest, CreationNeedsTheTypeHandler) {
    m_pGame->Set_GameObjectTypeHandler(nullptr);
    EXPECT_EQ(Unit(1, CXRowCol(7, 7)), nullptr);
    // The id must be free again even though the creation failed for want of a type handler rather
    // than a bad argument.
    EXPECT_FALSE(Object_ID_Used(0));
}

// Script data with a single entry, for the settlement with id 1. For other ids it returns false
// and leaves the colour argument untouched, which is how the handler learns that there is no
// entry.
class FakeScriptData : public qv::CXGameScriptDataSource {
public:
    bool Get_Data__GameBuilding_ColorDecreace(GOID building, qv::CXColor3B& color) const override {
        if (building != 1) return false;
        color = qv::CXColor3B(40, 40, 0);
        return true;
    }
};

TEST_F(ObjectsTest, SettlementsTakeTheirScriptColourDecrease) {
    FakeScriptData scriptData;
    // Must be set before the settlements are created, because they take their colour during
    // creation. The first gets id 0, which has no entry, and the second id 1, which has one.
    m_pGame->Set_ScriptDataSource(&scriptData);
    qv::CXGameBuilding* pPlain = Building(1, CXRowCol(2, 2));
    qv::CXGameBuilding* pListed = Building(1, CXRowCol(2, 4));
    ASSERT_TRUE(pPlain && pListed);
    EXPECT_EQ(pPlain->m_ColorDecrease, qv::CXColor3B(0, 0, 0));
    EXPECT_EQ(pListed->m_ColorDecrease, qv::CXColor3B(40, 40, 0));
    EXPECT_TRUE(Contains(NewEventLines(), "__BUILDING_CREATE(11)  id: 1, pid: 1, Row/Col: 2/4"));
    // The handler was given the address of a local object, so it is detached before that object
    // goes out of scope.
    m_pGame->Set_ScriptDataSource(nullptr);
}

TEST_F(ObjectsTest, CarriedUnitsTakeTheListedTilesInOrder) {
    // Player 3 blocks the second tile of the list. Units and tiles are paired by position: 250
    // goes to column 8, 500 meets the blocker on 9, the missing type falls on 10, 999 goes to 11,
    // and the last unit has no tile.
    ASSERT_NE(Unit(3, CXRowCol(5, 9)), nullptr);
    const qv::CXList<qv::SGameUnit_ScnTrans_Data> units = {
        {kUnitType, 250}, {kUnitType, 500}, {kMissingUnitType, 1}, {kUnitType, 999}, {kUnitType, 7}};
    const qv::CXTileList tiles = {CXRowCol(5, 8), CXRowCol(5, 9), CXRowCol(5, 10), CXRowCol(5, 11)};
    ASSERT_TRUE(m_pGame->Create_Chosen_Units_Scenario_Transition(0, units, tiles));
    const CXGameUnit* pFirst = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(5, 8)));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_Owner, 0);
    EXPECT_EQ(pFirst->m_Experiance, 250);
    EXPECT_EQ(pFirst->m_HealthPoints, pFirst->m_MaxHealthPoints);
    EXPECT_NE(m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(5, 9)))->m_Owner, 0)
        << "the taken tile is skipped, its unit dropped";
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(5, 10))) << "the missing type uses up its tile";
    const CXGameUnit* pLast = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(5, 11)));
    ASSERT_NE(pLast, nullptr);
    EXPECT_EQ(pLast->m_Experiance, 999);
    // The three are the blocker and the carried units with 250 and 999 experience. A dropped unit
    // is not moved on to the next free tile.
    EXPECT_EQ(m_pGame->Get_Numof_Units_Created(), 3) << "the fifth unit has no tile left";
}

// ---- Activation ----

TEST_F(ObjectsTest, ActivationStampsTheTimeAndStartsANewCycle) {
    CXGameUnit* pA = Unit(0, CXRowCol(1, 1));
    CXGameUnit* pB = Unit(0, CXRowCol(1, 2));
    qv::CXGameBuilding* pTown = Building(0, CXRowCol(1, 3));
    ASSERT_TRUE(pA && pB && pTown);
    // The handler reads its clock through the hooks, so the test can set the exact time each
    // activation should record.
    m_Hooks.m_Milliseconds = 1234;
    ASSERT_TRUE(m_pGame->Activate_GameObject(pA->m_ID, false));
    EXPECT_EQ(pA->m_ActivationTime, 1234);
    EXPECT_TRUE(m_pGame->Exist_Active_Unit());
    EXPECT_FALSE(m_pGame->Exist_Active_Building());
    EXPECT_EQ(m_pGame->Get_Active_Unit(), pA);
    EXPECT_EQ(m_pGame->Get_Active_Building(), nullptr);
    EXPECT_EQ(pA->m_Facing, kRight) << "no turn without the flag";

    m_Hooks.m_Milliseconds = 2000;
    // This way of activating adds the unit to those already visited in the cycle, whereas
    // Activate_GameObject clears the marks first. Using the plain call here would make the search
    // offer the same units again.
    ASSERT_TRUE(m_pGame->_Activate_GameObject__FindNextUnitAlgorithm(pB->m_ID));
    EXPECT_EQ(m_pGame->Get_Active_GameObject(), pB);
    EXPECT_EQ(pB->m_ActivationTime, 2000);
    EXPECT_TRUE(pA->m_NextUnitVisited) << "the cycle keeps the units already shown";
    EXPECT_TRUE(pB->m_NextUnitVisited);

    ASSERT_TRUE(m_pGame->Activate_GameObject(pTown->m_ID, true));
    EXPECT_FALSE(pA->m_NextUnitVisited) << "a plain activation starts a new cycle";
    EXPECT_FALSE(pB->m_NextUnitVisited);
    // The marks are cleared before the new object is marked, so the town itself counts as visited
    // in the cycle it starts.
    EXPECT_TRUE(pTown->m_NextUnitVisited);
    EXPECT_TRUE(m_pGame->Exist_Active_Building());
    // An object is active, but it is a settlement, so the getter for units returns null.
    EXPECT_EQ(m_pGame->Get_Active_Unit(), nullptr);

    // The activation above cleared this mark, so it is set by hand to give the reset something to
    // clear.
    pA->m_NextUnitVisited = true;
    m_pGame->Reset_Values_Algorithm_Next_GameObject_Not_Done_This_Turn();
    EXPECT_FALSE(pA->m_NextUnitVisited);
    EXPECT_TRUE(m_pGame->Deactivate_GameObject());
    EXPECT_EQ(m_pGame->Get_Active_GameObject(), nullptr);
    EXPECT_FALSE(pTown->m_NextUnitVisited);
    // Id 250 is a valid slot with nothing in it, while 310 is out of range. Neither failure may
    // leave an active object behind.
    EXPECT_FALSE(m_pGame->Activate_GameObject(250, false)) << "an empty slot";
    EXPECT_FALSE(m_pGame->Activate_GameObject(310, false));
    EXPECT_EQ(m_pGame->Get_Active_GameObject(), nullptr);
}

TEST_F(ObjectsTest, ActivationWithTurnAroundFlipsTheFacing) {
    CXGameUnit* pUnit = Unit(0, CXRowCol(1, 1));
    ASSERT_NE(pUnit, nullptr);
    ASSERT_EQ(pUnit->m_Facing, kRight);
    ASSERT_TRUE(m_pGame->Activate_GameObject(pUnit->m_ID, true));
    EXPECT_EQ(pUnit->m_Facing, kLeft);
    ASSERT_TRUE(m_pGame->Activate_GameObject(pUnit->m_ID, true));
    EXPECT_EQ(pUnit->m_Facing, kRight);
    // Forces a value that is not left. The rule is that left becomes right and anything else
    // becomes left, so an odd stored facing ends up valid after one turn.
    pUnit->m_Facing = 3;
    ASSERT_TRUE(m_pGame->Activate_GameObject(pUnit->m_ID, true));
    EXPECT_EQ(pUnit->m_Facing, kLeft) << "any facing other than left turns left";
}

// ---- Movement ----

struct FacingCase {
    const char* name;
    CXRowCol to;
    // For sideways moves the starting value is the opposite of the expected one, so a move that
    // failed to turn the unit would be noticed. For vertical moves the two are equal.
    std::int32_t facingBefore;
    std::int32_t facingAfter;
};

TEST_F(ObjectsTest, MovingSetsTheFacingByColumn) {
    const FacingCase cases[] = {
        {"to the right", CXRowCol(10, 11), kLeft, kRight},
        {"to the left", CXRowCol(10, 9), kRight, kLeft},
        {"straight down keeps it", CXRowCol(11, 10), kLeft, kLeft},
        {"straight up keeps it", CXRowCol(9, 10), kRight, kRight},
    };
    for (const FacingCase& c : cases) {
        // Each case starts with a new unit on (10, 10) and releases it at the end, so the start
        // tile is free again. Column 11 is greater than 10 and gives right, 9 is smaller and gives
        // left, and an equal column leaves the facing alone.
        CXGameUnit* pUnit = Unit(0, CXRowCol(10, 10));
        ASSERT_NE(pUnit, nullptr) << c.name;
        pUnit->m_Facing = c.facingBefore;
        const qv::SXMoveDoneData done = m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, c.to, false, false);
        EXPECT_TRUE(done.m_Moved) << c.name;
        EXPECT_EQ(CXRowCol(done.m_Row, done.m_Col), c.to) << c.name;
        EXPECT_EQ(pUnit->m_Facing, c.facingAfter) << c.name;
        ASSERT_TRUE(m_pGame->Release_GameObject(pUnit->m_ID));
    }
}

TEST_F(ObjectsTest, MovingUpdatesTileLookupPositionAndMoves) {
    CXGameUnit* pUnit = Unit(0, CXRowCol(2, 2));
    ASSERT_NE(pUnit, nullptr);
    const qv::CXPoint start = pUnit->m_MapPosition;
    const std::uint8_t movePoints = pUnit->m_MovePoints;
    // With both flags off, the move changes the tile and the lookup but not the sprite position,
    // the move points or the move count. A caller that passes false has to bring the sprite to the
    // new tile itself.
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, CXRowCol(2, 3), false, false).m_Moved);
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(2, 3));
    EXPECT_FLOAT_EQ(pUnit->m_MapPosition.x, start.x) << "the application's own moves leave the sprite walk to it";
    EXPECT_EQ(pUnit->m_MovePoints, movePoints);
    EXPECT_EQ(pUnit->m_MovesThisTurn, 0);
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(2, 2)));
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(2, 3)), pUnit->m_ID);

    // With both flags on, the sprite jumps to the tile centre, the remaining move points drop to 0
    // and the move is counted once.
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, CXRowCol(3, 3), true, true).m_Moved);
    const qv::CXPoint centre = m_pMap->Get_Tile_Mid_Position_LUP(CXRowCol(3, 3));
    EXPECT_FLOAT_EQ(pUnit->m_MapPosition.x, centre.x);
    EXPECT_FLOAT_EQ(pUnit->m_MapPosition.y, centre.y);
    EXPECT_EQ(pUnit->m_MovePoints, 0);
    EXPECT_EQ(pUnit->m_MovesThisTurn, 1);
    // Sets the counter to its ceiling by hand. One more counted move must hold it at 255; wrapping
    // to 0 would make the unit look as if it had not moved this turn.
    pUnit->m_MovesThisTurn = 255;
    m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, CXRowCol(3, 4), false, true);
    EXPECT_EQ(pUnit->m_MovesThisTurn, 255) << "the count does not wrap";
}

TEST_F(ObjectsTest, MovesThatCannotBeMadeChangeNothing) {
    CXGameUnit* pUnit = Unit(0, CXRowCol(2, 2));
    ASSERT_NE(pUnit, nullptr);
    const struct {
        const char* name;
        GOID id;
        CXRowCol to;
    } cases[] = {
        {"id 310", 310, CXRowCol(2, 3)},
        {"id -1", -1, CXRowCol(2, 3)},
        {"empty slot", 44, CXRowCol(2, 3)},
        {"off the map", pUnit->m_ID, CXRowCol(kRows, 3)},
        {"negative column", pUnit->m_ID, CXRowCol(2, -2)},
    };
    for (const auto& c : cases) {
        // Both flags are on, so a handler that applied side effects before checking the id and the
        // tile would be caught by the checks on the unit after the loop.
        const qv::SXMoveDoneData done = m_pGame->Move_GameObject_To_Tile(c.id, c.to, true, true);
        EXPECT_FALSE(done.m_Moved) << c.name;
        // A failed move returns row 0 and column 0, which is also a real tile. m_Moved has to be
        // read before the position is used.
        EXPECT_EQ(done.m_Row, 0) << c.name;
        EXPECT_EQ(done.m_Col, 0) << c.name;
        EXPECT_FALSE(done.m_ForeignBuildingReached) << c.name;
    }
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(2, 2));
    EXPECT_NE(pUnit->m_MovePoints, 0);
    m_Hooks.m_pMap = nullptr;
    EXPECT_FALSE(m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, CXRowCol(2, 3), true, true).m_Moved) << "no map node";
}

TEST_F(ObjectsTest, MoveReportsSettlementsOfOtherOwners) {
    // Player 1 is at war with player 0 and player 3 is allied; player 2 keeps the starting status,
    // which the table calls neutral. The report must be the same for all three, because it depends
    // on the owner and not on diplomacy.
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, E_DIPLOMACY_STATUS___WAR, false));
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 3, E_DIPLOMACY_STATUS___ALLIANCE, false));
    const qv::CXGameBuilding* pOwn = Building(0, CXRowCol(6, 10));
    const qv::CXGameBuilding* pEnemy = Building(1, CXRowCol(6, 12));
    const qv::CXGameBuilding* pNeutral = Building(2, CXRowCol(6, 14));
    const qv::CXGameBuilding* pAlly = Building(3, CXRowCol(6, 16));
    ASSERT_TRUE(pOwn && pEnemy && pNeutral && pAlly);
    const struct {
        const char* name;
        CXRowCol to;
        bool foreign;
        // Id 0 means no foreign settlement here, yet it is also a valid id: pOwn, created first,
        // has it. The flag m_ForeignBuildingReached has to be checked before the id is used.
        GOID building;
    } cases[] = {
        {"plain land", CXRowCol(8, 10), false, 0},
        {"own settlement", CXRowCol(6, 10), false, 0},
        {"enemy settlement", CXRowCol(6, 12), true, pEnemy->m_ID},
        {"neutral settlement", CXRowCol(6, 14), true, pNeutral->m_ID},
        {"allied settlement", CXRowCol(6, 16), true, pAlly->m_ID},
    };
    for (const auto& c : cases) {
        CXGameUnit* pUnit = Unit(0, CXRowCol(9, 9));
        ASSERT_NE(pUnit, nullptr) << c.name;
        const qv::SXMoveDoneData done = m_pGame->Move_GameObject_To_Tile(pUnit->m_ID, c.to, true, false);
        EXPECT_TRUE(done.m_Moved) << c.name;
        EXPECT_EQ(done.m_ForeignBuildingReached, c.foreign) << c.name;
        EXPECT_EQ(done.m_BuildingID, c.building) << c.name;
        ASSERT_TRUE(m_pGame->Release_GameObject(pUnit->m_ID));
    }
}

TEST_F(ObjectsTest, MovesRecomputeTheOwnersVisionAndRecolourOnlyForTheHuman) {
    CXGameUnit* pHuman = Unit(0, CXRowCol(2, 2));
    CXGameUnit* pComputer = Unit(1, CXRowCol(2, 20));
    ASSERT_TRUE(pHuman && pComputer);
    // Drops the colour changes recorded while the units were being created, so that what is found
    // later comes from the moves.
    m_pMap->m_Pushes.clear();

    // The target is 13 rows away, far enough for the old tile to drop out of sight. This shows
    // that vision is computed anew and not just added to.
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(pComputer->m_ID, CXRowCol(15, 25), true, true).m_Moved);
    EXPECT_TRUE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(1, CXRowCol(15, 25)));
    EXPECT_FALSE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(1, CXRowCol(2, 20)));
    EXPECT_TRUE(m_pMap->m_Pushes.empty()) << "a computer player's vision is stored, not shown";

    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(pHuman->m_ID, CXRowCol(15, 5), true, true).m_Moved);
    EXPECT_TRUE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(0, CXRowCol(15, 5)));
    EXPECT_FALSE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(0, CXRowCol(2, 2)));
    bool newTileShown = false;
    bool oldTileHidden = false;
    // The list is searched for the two tiles that matter, so the test does not depend on the order
    // or number of the other colour changes.
    for (const auto& push : m_pMap->m_Pushes) {
        if (push.tile == CXRowCol(15, 5) && push.inVision) newTileShown = true;
        if (push.tile == CXRowCol(2, 2) && !push.inVision) oldTileHidden = true;
    }
    EXPECT_TRUE(newTileShown);
    EXPECT_TRUE(oldTileHidden);
}

// ---- Map editing ----

TEST_F(ObjectsTest, WholeMapShiftMovesEveryObjectOrNone) {
    CXGameUnit* pUnit = Unit(0, CXRowCol(4, 4));
    qv::CXGameBuilding* pTown = Building(1, CXRowCol(4, kCols - 2));
    ASSERT_TRUE(pUnit && pTown);
    // The unit alone would fit at column 4 + 2 = 6, but the town would not. The fit of every
    // object must be known before the first one is moved, or the map would be left half shifted.
    EXPECT_FALSE(m_pGame->WOED__Move_All_GameObjects(gh_test::kMapNodeID, qv::E_WOED_DIRECTION::RIGHT))
        << "column 28 + 2 leaves a 30-column map";
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(4, 4));
    EXPECT_EQ(pTown->m_Tile, CXRowCol(4, kCols - 2));

    // Sideways shifts go by two columns, so 4 becomes 2 and 28 becomes 26. Shifts to the top and
    // bottom go by one row, from 4 to 3 and back.
    ASSERT_TRUE(m_pGame->WOED__Move_All_GameObjects(gh_test::kMapNodeID, qv::E_WOED_DIRECTION::LEFT));
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(4, 2));
    EXPECT_EQ(pTown->m_Tile, CXRowCol(4, kCols - 4));
    const qv::CXPoint centre = m_pMap->Get_Tile_Mid_Position_LUP(CXRowCol(4, 2));
    EXPECT_FLOAT_EQ(pUnit->m_MapPosition.x, centre.x);
    EXPECT_TRUE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(4, 2)));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(4, 4)));

    ASSERT_TRUE(m_pGame->WOED__Move_All_GameObjects(gh_test::kMapNodeID, qv::E_WOED_DIRECTION::TOP));
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(3, 2));
    ASSERT_TRUE(m_pGame->WOED__Move_All_GameObjects(gh_test::kMapNodeID, qv::E_WOED_DIRECTION::BOTTOM));
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(4, 2));
    EXPECT_FALSE(m_pGame->WOED__Move_All_GameObjects(gh_test::kMapNodeID, static_cast<qv::E_WOED_DIRECTION>(4)));
    EXPECT_FALSE(m_pGame->WOED__Move_All_GameObjects(99, qv::E_WOED_DIRECTION::TOP)) << "no such map node";
}

TEST_F(ObjectsTest, EditorResetsAndExperienceOfAllUnits) {
    CXGameUnit* pGarrison = Unit(1, CXRowCol(4, 4));
    CXGameUnit* pField = Unit(1, CXRowCol(4, 6));
    CXGameUnit* pOther = Unit(2, CXRowCol(4, 8));
    // The settlement has to be a stored one, because a fresh settlement is refused on a tile where
    // a unit already stands.
    ASSERT_TRUE(pGarrison && pField && pOther && Stored_Building(1, CXRowCol(4, 4), 100));
    pField->m_aiCallReinforcement = true;
    pField->m_aiUsedAsReinforcement = true;
    ASSERT_TRUE(m_pGame->WOED__Reset_Unit_AI_Call_Reinforcements__All());
    // After the reset, the unit on the settlement's tile has the flag on and the unit in the field
    // has it off, so the result is not the same for every unit.
    EXPECT_TRUE(pGarrison->m_aiCallReinforcement);
    EXPECT_FALSE(pField->m_aiCallReinforcement);
    ASSERT_TRUE(m_pGame->WOED__Reset_Unit_AI_Used_As_Reinforcement__All());
    EXPECT_FALSE(pField->m_aiUsedAsReinforcement);

    // The experience goes from 100 to 150 for player 1, while player 2's unit stays at 100. Taking
    // away 1000 afterwards stops at 0 instead of going negative.
    ASSERT_TRUE(m_pGame->WOED__Inc_Exp_All_Units(1, 50));
    EXPECT_EQ(pGarrison->m_Experiance, 150);
    EXPECT_EQ(pOther->m_Experiance, 100);
    ASSERT_TRUE(m_pGame->WOED__Dec_Exp_All_Units(1, 1000));
    EXPECT_EQ(pField->m_Experiance, 0) << "held at 0";
    // The amount must be greater than 0 and the player id must be in range. A negative decrease is
    // refused, so it cannot be used to add experience.
    EXPECT_FALSE(m_pGame->WOED__Inc_Exp_All_Units(1, 0));
    EXPECT_FALSE(m_pGame->WOED__Dec_Exp_All_Units(1, -5));
    EXPECT_FALSE(m_pGame->WOED__Inc_Exp_All_Units(8, 5));
}

// ---- Releases ----

TEST_F(ObjectsTest, ReleasingAnObjectUndoesEverythingThatHangsOnIt) {
    CXGameUnit* pUnit = Unit(0, CXRowCol(5, 9));
    ASSERT_NE(pUnit, nullptr);
    // The id is copied because the checks after the release must not go through pUnit any more.
    const GOID id = pUnit->m_ID;
    // Fills two separate slots with a gap between them. The release has to go through the whole
    // array and hand back each used visual, in slot order: 55, then 66.
    pUnit->m_Visuals[2] = {true, 55};
    pUnit->m_Visuals[7] = {true, 66};
    ASSERT_TRUE(m_pGame->Activate_GameObject(id, false));
    // Confirms that the tile is in sight before the release; without this, the later check could
    // pass although nothing was recomputed.
    ASSERT_TRUE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(0, CXRowCol(5, 9)));

    ASSERT_TRUE(m_pGame->Release_GameObject(id));
    EXPECT_EQ(m_pGame->Get_GameObject(id), nullptr);
    EXPECT_FALSE(m_pGame->Has_Active_GameObject());
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(CXRowCol(5, 9)));
    EXPECT_FALSE(Object_ID_Used(id));
    EXPECT_EQ(m_Hooks.m_ReleasedVisuals, (std::vector<qv::CXID>{55, 66}));
    EXPECT_FALSE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(0, CXRowCol(5, 9)))
        << "the former owner's vision is recomputed";
    EXPECT_EQ(m_pGame->Get_Numof_Units_Released(), 1);
    EXPECT_TRUE(Contains(NewEventLines(), "______UNIT_REMOVE(16)  id: 0"));
    EXPECT_FALSE(m_pGame->Release_GameObject(id)) << "an empty slot";
    EXPECT_FALSE(m_pGame->Release_GameObject(310));
}

TEST_F(ObjectsTest, ReleasingAllUnitsOfAPlayerKeepsItsSettlements) {
    // The ids follow the order of creation: player 1 has units 0 and 3 and settlement 1, player 2
    // has unit 2. Unit 3 comes after objects that must stay, so a release that stopped at the
    // first of those would fail.
    ASSERT_NE(Unit(1, CXRowCol(1, 1)), nullptr);
    ASSERT_NE(Building(1, CXRowCol(1, 3)), nullptr);
    ASSERT_NE(Unit(2, CXRowCol(1, 5)), nullptr);
    ASSERT_NE(Unit(1, CXRowCol(1, 7)), nullptr);
    ASSERT_TRUE(m_pGame->Release_All_Player_Units(1));
    EXPECT_EQ(m_pGame->Get_GameObject(0), nullptr);
    EXPECT_NE(m_pGame->Get_GameBuilding_By_Index(1), nullptr);
    EXPECT_NE(m_pGame->Get_GameUnit_By_Index(2), nullptr);
    EXPECT_EQ(m_pGame->Get_GameObject(3), nullptr);
    EXPECT_FALSE(m_pGame->Release_All_Player_Units(8));
}

TEST_F(ObjectsTest, ResetReleasesEveryPlayerAndObjectAndFreesAllIds) {
    ASSERT_NE(Unit(1, CXRowCol(1, 1)), nullptr);
    // A stored id far from the others makes sure that the reset covers the high slots too, not
    // just the ones filled from the bottom.
    ASSERT_NE(Stored_Building(2, CXRowCol(1, 3), 200), nullptr);
    ASSERT_TRUE(m_pGame->Reset_Data_Release_All_Objects());
    for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) ASSERT_EQ(m_pGame->Get_GameObject(id), nullptr) << id;
    // A player's slot and its id are tracked in two places, the player object and the id handler
    // in rootGame. Both must be cleared before a player can be created there again.
    for (POID id = 0; id < qv::C_Max_Players; ++id) {
        EXPECT_FALSE(Player(id).Is_Ready_To_Use()) << id;
        EXPECT_FALSE(qv::rootGame.Get_PlayerIDHandler().Is_ID_Used(id)) << id;
    }
    EXPECT_FALSE(Object_ID_Used(200));
    EXPECT_FALSE(m_pGame->Is_GameObject_Present_At_Tile(CXRowCol(1, 3)));
    const std::string lines = NewEventLines();
    EXPECT_TRUE(Contains(lines, "____PLAYER_REMOVE(8)  id: 3"));
    EXPECT_TRUE(Contains(lines, "__BUILDING_REMOVE(12)  id: 200"));
    ASSERT_NE(m_pGame->Create_GamePlayer("Again", true, 3), nullptr) << "the slots can be used again";
}

}  // namespace
