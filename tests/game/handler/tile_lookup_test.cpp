/*
 * Checks what the game handler answers about a map tile: whether a unit or building stands there,
 * how it relates to a given player, and which id the tile holds. The tile lookup is a cache kept
 * beside the objects' own tile fields, so several tests pin when the two agree: a move through the
 * handler shows at once, a direct write to a tile field after the next Update. A tile's presence
 * flag and its id are separate, and the id can outlive the flag. The last test drives the lookup
 * by itself, without players or objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "tests/game/handler/game_handler_fixture.h"

namespace {

using gh_test::GameHandlerTest;
using qv::CXRowCol;
using qv::E_DIPLOMACY_STATUS___ALLIANCE;
using qv::E_DIPLOMACY_STATUS___WAR;
using qv::GOID;

class TileQueryTest : public GameHandlerTest {
protected:
    void SetUp() override {
        GameHandlerTest::SetUp();
        Add_Players(4);
        // Player 0 is at war with player 1 and allied with player 3. No status is set for player
        // 2, which the cases below expect to count as peace.
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 1, E_DIPLOMACY_STATUS___WAR, false));
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(0, 3, E_DIPLOMACY_STATUS___ALLIANCE, false));
        m_pOwnUnit = Unit(0, kOwn);
        m_pEnemyUnit = Unit(1, kEnemy);
        m_pNeutralUnit = Unit(2, kNeutral);
        m_pAllyUnit = Unit(3, kAlly);
        m_pEnemyTown = Building(1, kEnemyTown);
        m_pOwnTown = Building(0, kOwnTown);
        // A fatal failure in SetUp skips the test body, so the tests can use these pointers
        // without checking them again.
        ASSERT_TRUE(m_pOwnUnit && m_pEnemyUnit && m_pNeutralUnit && m_pAllyUnit && m_pEnemyTown && m_pOwnTown);
    }

    static constexpr CXRowCol kOwn{1, 1};
    static constexpr CXRowCol kEnemy{1, 3};
    static constexpr CXRowCol kNeutral{1, 5};
    static constexpr CXRowCol kAlly{1, 7};
    static constexpr CXRowCol kEnemyTown{3, 3};
    static constexpr CXRowCol kOwnTown{3, 1};
    static constexpr CXRowCol kEmpty{8, 8};

    qv::CXGameUnit* m_pOwnUnit = nullptr;
    qv::CXGameUnit* m_pEnemyUnit = nullptr;
    qv::CXGameUnit* m_pNeutralUnit = nullptr;
    qv::CXGameUnit* m_pAllyUnit = nullptr;
    qv::CXGameBuilding* m_pEnemyTown = nullptr;
    qv::CXGameBuilding* m_pOwnTown = nullptr;
};

// Expected answers for one tile. The last five fields depend on who asks and hold for player 0.
struct QueryCase {
    const char* name;
    CXRowCol tile;
    bool present;
    bool unit;
    bool building;
    bool friendlyUnit;
    bool enemyUnit;
    bool neutralUnit;
    bool friendlyBuilding;
    bool enemyBuilding;
};

TEST_F(TileQueryTest, PresenceFriendEnemyAndNeutralSeenByPlayer0) {
    // Friendly means owned by the asking player, so the allied unit counts as neutral. Each row
    // with a unit has exactly one of the three unit relations true. The grid is 44 rows by 82
    // columns with (43, 81) as its last cell, so row 44 and column 82 are the first ones outside.
    const QueryCase cases[] = {
        {"own unit", kOwn, true, true, false, true, false, false, false, false},
        {"enemy unit (at war)", kEnemy, true, true, false, false, true, false, false, false},
        {"neutral unit (peace)", kNeutral, true, true, false, false, false, true, false, false},
        {"allied unit: never an enemy", kAlly, true, true, false, false, false, true, false, false},
        {"enemy settlement", kEnemyTown, true, false, true, false, false, false, false, true},
        {"own settlement", kOwnTown, true, false, true, false, false, false, true, false},
        {"empty land", kEmpty, false, false, false, false, false, false, false, false},
        {"row 44", CXRowCol(44, 1), false, false, false, false, false, false, false, false},
        {"column 82", CXRowCol(1, 82), false, false, false, false, false, false, false, false},
        {"row -1", CXRowCol(-1, 1), false, false, false, false, false, false, false, false},
    };
    for (const QueryCase& c : cases) {
        EXPECT_EQ(m_pGame->Is_GameObject_Present_At_Tile(c.tile), c.present) << c.name;
        EXPECT_EQ(m_pGame->Is_GameUnit_Present_At_Tile(c.tile), c.unit) << c.name;
        EXPECT_EQ(m_pGame->Is_GameBuilding_Present_At_Tile(c.tile), c.building) << c.name;
        EXPECT_EQ(m_pGame->Is_Friendly_GameUnit_Present_At_Tile(c.tile, 0), c.friendlyUnit) << c.name;
        EXPECT_EQ(m_pGame->Is_Enemy_GameUnit_Present_At_Tile(c.tile, 0), c.enemyUnit) << c.name;
        EXPECT_EQ(m_pGame->Is_Neutral_GameUnit_Present_At_Tile(c.tile, 0), c.neutralUnit) << c.name;
        EXPECT_EQ(m_pGame->Is_Friendly_GameBuilding_Present_At_Tile(c.tile, 0), c.friendlyBuilding) << c.name;
        EXPECT_EQ(m_pGame->Is_Enemy_GameBuilding_Present_At_Tile(c.tile, 0), c.enemyBuilding) << c.name;
    }
    // Player 0 gets true for both of these queries above, so the false answers here can come from
    // nothing but the player id.
    EXPECT_FALSE(m_pGame->Is_Friendly_GameUnit_Present_At_Tile(kOwn, 8)) << "player ids are tested";
    EXPECT_FALSE(m_pGame->Is_Neutral_GameUnit_Present_At_Tile(kNeutral, -1));
}

TEST_F(TileQueryTest, IdsAtTilesAndOffTheGrid) {
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(kEnemy), m_pEnemyUnit->m_ID);
    EXPECT_EQ(m_pGame->Get_GameBuilding_ID_At_Tile(kEnemyTown), m_pEnemyTown->m_ID);
    // One step past each edge, then the integer extremes: a cell index computed from INT_MAX
    // before the range check would overflow. The answer 0 is the same as for a tile that held
    // nothing.
    const CXRowCol offGrid[] = {{44, 0}, {0, 82}, {-1, 0}, {0, -1}, {INT_MAX, INT_MAX}, {INT_MIN, 3}};
    for (const CXRowCol& tile : offGrid) {
        EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(tile), 0) << tile;
        EXPECT_EQ(m_pGame->Get_GameBuilding_ID_At_Tile(tile), 0) << tile;
        EXPECT_EQ(m_pGame->Get_GameobjectTileLookup().Get_GameObject_ID_At_Tile(tile), 0) << tile;
    }
}

TEST_F(TileQueryTest, AnEnemyWithoutSettlementsIsNoEnemy) {
    // War alone does not make an enemy, the owner must also be alive. The unit then falls back to
    // neutral instead of having no relation at all.
    Player(1).m_IsAlive = false;
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Present_At_Tile(kEnemy, 0)) << "the status is still war";
    EXPECT_FALSE(m_pGame->Is_Enemy_GameBuilding_Present_At_Tile(kEnemyTown, 0));
    EXPECT_TRUE(m_pGame->Is_Neutral_GameUnit_Present_At_Tile(kEnemy, 0));
}

TEST_F(TileQueryTest, AUnitOnASettlementIsTheObjectOfTheTile) {
    qv::CXGameUnit* pGarrison = Unit(0, kOwnTown);
    ASSERT_NE(pGarrison, nullptr);
    // The tile now holds a unit and a building. The object query gives the unit's id here, the
    // building's id on a tile without a unit, and 0 on an empty one.
    EXPECT_EQ(m_pGame->Get_GameobjectTileLookup().Get_GameObject_ID_At_Tile(kOwnTown), pGarrison->m_ID);
    EXPECT_EQ(m_pGame->Get_GameobjectTileLookup().Get_GameObject_ID_At_Tile(kEnemyTown), m_pEnemyTown->m_ID);
    EXPECT_EQ(m_pGame->Get_GameobjectTileLookup().Get_GameObject_ID_At_Tile(kEmpty), 0);
}

TEST_F(TileQueryTest, ALeftTileKeepsTheIdButNotThePresence) {
    const GOID id = m_pOwnUnit->m_ID;
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(id, kEmpty, true, false).m_Moved);
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(kOwn));
    // The move clears the flag of the old tile but not its id, so an id from a tile means
    // something only together with a presence answer.
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(kOwn), id) << "callers test presence first";
    EXPECT_TRUE(m_pGame->Is_Friendly_GameUnit_Present_At_Tile(kEmpty, 0));
    // Even a refresh with no elapsed time must neither bring the flag back nor wipe the old id.
    ASSERT_TRUE(m_pGame->Update(0.0f));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(kOwn));
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(kOwn), id);
}

TEST_F(TileQueryTest, TheFrameRefreshCorrectsDirectChangesAndTheHigherIdWins) {
    // Tile fields changed directly (as the computer opponent may) are picked up by the next frame.
    m_pEnemyUnit->m_Tile = kNeutral;
    // The cache still shows the unit where it was, because writing m_Tile does not tell the
    // lookup.
    EXPECT_TRUE(m_pGame->Is_Enemy_GameUnit_Present_At_Tile(kEnemy, 0)) << "not yet refreshed";
    ASSERT_TRUE(m_pGame->Update(0.016f));
    EXPECT_FALSE(m_pGame->Is_GameUnit_Present_At_Tile(kEnemy));
    // Two units now share one tile, but a cell holds a single unit id. Taking the maximum keeps
    // the test independent of the order in which ids are handed out.
    const GOID higher = std::max(m_pEnemyUnit->m_ID, m_pNeutralUnit->m_ID);
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(kNeutral), higher);
}

TEST_F(TileQueryTest, ReleasingAnObjectThatIsNotTheOneOnItsTileLeavesTheOtherMarked) {
    m_pEnemyUnit->m_Tile = kNeutral;
    ASSERT_TRUE(m_pGame->Update(0.0f));
    const GOID lower = std::min(m_pEnemyUnit->m_ID, m_pNeutralUnit->m_ID);
    const GOID higher = std::max(m_pEnemyUnit->m_ID, m_pNeutralUnit->m_ID);
    // The cell names the higher id. If a release cleared the flag without comparing ids, the
    // remaining unit would vanish from the queries until the next refresh.
    ASSERT_TRUE(m_pGame->Release_GameObject(lower));
    EXPECT_TRUE(m_pGame->Is_GameUnit_Present_At_Tile(kNeutral));
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(kNeutral), higher);
}

TEST_F(TileQueryTest, ObjectsByIndexAndExistence) {
    const GOID unit = m_pOwnUnit->m_ID;
    const GOID town = m_pOwnTown->m_ID;
    EXPECT_EQ(m_pGame->Get_GameUnit_By_Index(unit), m_pOwnUnit);
    // Units and buildings share one range of ids, so asking for the wrong kind must give null and
    // not a pointer to the other type.
    EXPECT_EQ(m_pGame->Get_GameUnit_By_Index(town), nullptr);
    EXPECT_EQ(m_pGame->Get_GameBuilding_By_Index(town), m_pOwnTown);
    EXPECT_EQ(m_pGame->Get_GameBuilding_By_Index(unit), nullptr);
    // 309 is the last valid index and has no object here, 310 is the first one past the end. Both
    // give null.
    EXPECT_EQ(m_pGame->Get_GameUnit_By_Index(309), nullptr);
    EXPECT_EQ(m_pGame->Get_GameUnit_By_Index(310), nullptr);
    EXPECT_EQ(m_pGame->Get_GameUnit_By_Index(-1), nullptr);
    EXPECT_TRUE(m_pGame->Exist_GameObject(unit));
    EXPECT_FALSE(m_pGame->Exist_GameObject(200));
    EXPECT_FALSE(m_pGame->Exist_GameObject(-5));
}

class TileLookupAloneTest : public qv_test::GameLogTest {};

TEST_F(TileLookupAloneTest, CellsOutsideTheGridIgnoreWrites) {
    auto pGame = std::make_unique<qv::CXGameHandler>();
    qv::CXGameobjectTileLookup& lookup = pGame->Get_GameobjectTileLookup();
    // Refresh needs Initialize first, and a second Initialize is refused.
    EXPECT_FALSE(lookup.Refresh()) << "not ready";
    ASSERT_TRUE(lookup.Initialize());
    EXPECT_FALSE(lookup.Initialize());
    // Three different ids, so a write that landed in a wrong cell could be told apart from the one
    // that counts.
    lookup.Set_GameUnit_Present(CXRowCol(43, 81), true, 17);
    lookup.Set_GameUnit_Present(CXRowCol(44, 81), true, 18);
    lookup.Set_GameBuilding_Present(CXRowCol(0, -1), true, 19);
    EXPECT_TRUE(lookup.Is_GameUnit_Present_At_Tile(CXRowCol(43, 81)));
    EXPECT_EQ(lookup.Get_GameUnit_ID_At_Tile(CXRowCol(43, 81)), 17);
    EXPECT_FALSE(lookup.Is_GameUnit_Present_At_Tile(CXRowCol(44, 81)));
    EXPECT_FALSE(lookup.Is_GameBuilding_Present_At_Tile(CXRowCol(0, -1)));
    EXPECT_FALSE(lookup.Add_New_GameObject(0)) << "an empty slot";
    // 400 lies beyond the last object index 309, so the move is refused although the tile is on
    // the grid.
    EXPECT_FALSE(lookup.Move_GameObject_To_Tile(400, CXRowCol(1, 1)));
    ASSERT_TRUE(lookup.Clear());
    EXPECT_FALSE(lookup.Is_GameUnit_Present_At_Tile(CXRowCol(43, 81)));
    EXPECT_EQ(lookup.Get_GameUnit_ID_At_Tile(CXRowCol(43, 81)), 17) << "clearing keeps the last id";
    EXPECT_TRUE(lookup.Shutdown());
}

}  // namespace
