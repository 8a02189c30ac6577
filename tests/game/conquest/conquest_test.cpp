/*
 * Checks the game's rules around conquest, building units, the start of a turn, choosing the next
 * unit and a player's survival. Each test sets up settlements and units on the province map, makes
 * one or a few calls on the game and reads back owners, gold, tiles or flags. Order is a theme
 * throughout: the recorded conquest event shows which steps precede it, and the placement tests
 * show which tile wins when several would do. Building a unit rests on the placement search, so a
 * settlement with no room refuses the build before any gold is taken. Relations, ownership and
 * occupied tiles carry over between the steps of a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "tests/game/conquest/conquest_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace conquest_test {
namespace {

using battle_test::kArcher;
using battle_test::kFort;
using battle_test::kPlain;
using battle_test::kRuinType;
using qv::E_BUILDUNIT__WHO___AI;
using qv::E_BUILDUNIT__WHO___HUMAN;

constexpr CXRowCol kTown{10, 10};  // an even column in province 13
constexpr CXRowCol kCoastalTown{5, 4};  // the fixture's water tile (5,5) is its SE neighbour

// ---- Conquest ----

TEST_F(ConquestTest, ConquestTellsTheApplicationThenDiplomacyThenHandsOverTheProvinceThenPays) {
    // Column 12 lies in the middle province. The owners are worked out again after the town is
    // built because the fixture did so on a map that had no town yet.
    const GOID town = New_Building(kRed, CXRowCol(10, 12), kFort);
    ASSERT_TRUE(Zones().Update_GameZone_Player_Owner_All());
    // This is a reference to the zone's own tile list, not a copy, and it is read again after the
    // conquest to check every tile of the province.
    const qv::CXTileList& province = Zones().Get_GameZone_Pointer_By_ID(kMiddleProvince)->m_Tiles;
    ASSERT_FALSE(province.empty());
    m_ConquestHooks.m_Watched = town;
    m_ConquestHooks.m_WatchedTile = province.front();
    // The starting relation and the 5 gold are fixed so that the values seen in the event can be
    // told from the final ones: -1 becomes -11 and 5 becomes 30.
    ASSERT_EQ(Diplomacy().Get_Relation_As_Int(kHuman, kRed), -1);
    Player(kHuman).m_Gold = 5;

    ASSERT_TRUE(m_pGame->Do_Building_Conquered(town, kHuman, 25));

    ASSERT_EQ(m_ConquestHooks.m_Conquests.size(), 1u);
    const ConquestHooks::Conquest& seen = m_ConquestHooks.m_Conquests[0];
    EXPECT_EQ(seen.newOwner, kHuman);
    EXPECT_EQ(seen.oldOwner, kRed);
    EXPECT_EQ(seen.ownerSeen, kHuman) << "the owner changes first";
    EXPECT_EQ(seen.relationSeen, -1) << "diplomacy hears of it after the application";
    EXPECT_FALSE(seen.tileOwnedSeen) << "the province is handed over afterwards";
    EXPECT_EQ(seen.goldSeen, 5) << "the gold comes last";
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(kHuman, kRed), -11);
    for (const CXRowCol& tile : province) {
        POID owner = -1;
        ASSERT_TRUE(Tiles().Get_Tile_Owner(tile, owner)) << tile;
        EXPECT_EQ(owner, kHuman) << tile;
    }
    // Column 2 belongs to the west province, where nobody has a settlement, so the query still
    // finds no owner.
    POID owner = -1;
    EXPECT_FALSE(Tiles().Get_Tile_Owner(CXRowCol(10, 2), owner)) << "another province is not touched";
    EXPECT_EQ(Player(kHuman).m_Gold, 30);
}

// The call accepts a unit as well as a settlement. The owner, the event and the province follow as
// usual, but the 25 gold are for settlements alone, so blue keeps its 3. Tile (0,20) is far from
// the unit at (10,22) and shares only the east province with it, which shows that the whole
// province changes hands.
TEST_F(ConquestTest, AUnitChangesOwnerAndProvinceButPaysNothing) {
    const GOID unit = New_Unit(kRed, CXRowCol(10, 22), kPlain);
    m_ConquestHooks.m_Watched = unit;
    Player(kBlue).m_Gold = 3;
    ASSERT_TRUE(m_pGame->Do_Building_Conquered(unit, kBlue, 25));
    EXPECT_EQ(U(unit).m_Owner, kBlue);
    POID owner = -1;
    ASSERT_TRUE(Tiles().Get_Tile_Owner(CXRowCol(0, 20), owner));
    EXPECT_EQ(owner, kBlue);
    EXPECT_EQ(Player(kBlue).m_Gold, 3);
    EXPECT_EQ(m_ConquestHooks.m_Conquests.size(), 1u);
}

// The sum max - 5 + 25 would overflow the 32-bit gold value, so it must stop at the maximum.
// Column 27 has no province: there is nothing to hand over, the tile stays without an owner, and
// the payment is made all the same.
TEST_F(ConquestTest, ConquestGoldSaturatesAndASettlementOutsideEveryProvinceStillPays) {
    const GOID town = New_Building(kRed, CXRowCol(10, 27), kFort);
    Player(kHuman).m_Gold = std::numeric_limits<std::int32_t>::max() - 5;
    ASSERT_TRUE(m_pGame->Do_Building_Conquered(town, kHuman, 25));
    EXPECT_EQ(Player(kHuman).m_Gold, std::numeric_limits<std::int32_t>::max());
    POID owner = -1;
    EXPECT_FALSE(Tiles().Get_Tile_Owner(CXRowCol(10, 27), owner));
}

// The object and the player are both checked before anything is changed. The bad player ids matter
// most here, because the town itself is valid and would otherwise already have lost its owner when
// the call fails.
TEST_F(ConquestTest, RefusedConquestsChangeNothing) {
    const GOID town = New_Building(kRed, CXRowCol(10, 12), kFort);
    EXPECT_FALSE(m_pGame->Do_Building_Conquered(310, kHuman, 25));
    EXPECT_FALSE(m_pGame->Do_Building_Conquered(town + 1, kHuman, 25)) << "an empty slot";
    EXPECT_FALSE(m_pGame->Do_Building_Conquered(town, 8, 25));
    EXPECT_FALSE(m_pGame->Do_Building_Conquered(town, -1, 25));
    EXPECT_EQ(B(town).m_Owner, kRed);
    EXPECT_TRUE(m_ConquestHooks.m_Conquests.empty());
}

// ---- Placing a built unit ----

struct PlacementCase {
    const char* name;
    CXRowCol settlement;
    // Also decides which rule on vision applies: a computer player's unit avoids tiles the human
    // sees, the human's own unit does not.
    POID owner;
    // By the cases below, 0 asks for land, 1 for a tile that is not land, 2 takes either, and any
    // other value matches no tile around the settlement.
    int terrainClass;
    // An empty settlement takes the unit on its own tile whatever the terrain class, so the search
    // around it starts only when this is true.
    bool garrisoned;
    int ringsTaken;  // by own units: 0 to 3
    std::vector<CXRowCol> enemies;
    bool enemiesInTheirSettlements;
    bool humanWatchesWest;  // a human settlement at (10,6) sees the west side of the town
    bool found;
    // Compared only if a tile is expected; the cases that find none leave it empty.
    CXRowCol expected;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its name
// instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.name; }

class PlacementTest : public ConquestTest, public ::testing::WithParamInterface<PlacementCase> {};

// Each case fills the surroundings and expects one exact tile. With an enemy at (8,9), for
// instance, the first ring-1 tile (9,9) is next to it and is passed over for (9,11). Put the same
// enemy into its own settlement and (9,9) wins again.
TEST_P(PlacementTest, TheFirstSuitableTileWins) {
    const PlacementCase& c = GetParam();
    War(kHuman, kBlue);
    War(kRed, kBlue);
    const GOID settlement = New_Building(c.owner, c.settlement, kFort);
    if (c.garrisoned) New_Unit(c.owner, c.settlement, kPlain);
    for (int ring = 1; ring <= c.ringsTaken; ++ring) {
        for (const CXRowCol& tile : m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(c.settlement, ring)) {
            // The filler units are placed on land alone, so the coastal town's water tile stays
            // empty however many rings are taken.
            if (m_pMap->Is_Tile_Land(tile.row, tile.col)) New_Unit(c.owner, tile, kPlain);
        }
    }
    for (const CXRowCol& tile : c.enemies) {
        // The settlement has to share the tile with the unit for the enemy to count as a garrison,
        // which the search does not regard as a threat.
        if (c.enemiesInTheirSettlements) New_Building(kBlue, tile, kFort);
        New_Unit(kBlue, tile, kPlain);
    }
    // These assertions guard the premise of the case: the human must see (9,9) but not (9,11), or
    // the expected tile would prove nothing. The second is skipped for a human town, which has
    // vision of its own around it.
    if (c.humanWatchesWest) {
        New_Building(kHuman, CXRowCol(10, 6), kFort);
        ASSERT_TRUE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(kHuman, CXRowCol(9, 9)));
        if (c.owner != kHuman) {
            ASSERT_FALSE(m_pGame->Get_VisionHandler().Is_Tile_In_Vision(kHuman, CXRowCol(9, 11)));
        }
    }

    // Starts off the map, so a search that reports success without writing a tile cannot match the
    // expected one.
    CXRowCol tile(-1, -1);
    ASSERT_EQ(m_pGame->Get_Tile_To_Place_Built_Unit(c.terrainClass, c.owner, settlement, tile), c.found);
    if (c.found) {
        EXPECT_EQ(tile, c.expected);
    }
}

// Around (10,10) ring 1 runs (9,9) (9,11) (10,9) (10,11) (9,10) (11,10); around (5,4) it runs
// (4,3) (4,5) (5,3) (5,5) (4,4) (6,4).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(
        PlacementCase{"an empty settlement takes the unit on its own tile", kTown, kHuman, 0, false, 0, {}, false,
                      false, true, kTown},
        PlacementCase{"also a land unit at a coastal settlement", kCoastalTown, kHuman, 0, false, 0, {}, false, false,
                      true, kCoastalTown},
        PlacementCase{"whatever the class", kCoastalTown, kHuman, 3, false, 0, {}, false, false, true, kCoastalTown},
        PlacementCase{"the human's unit: the first free ring-1 tile", kTown, kHuman, 0, true, 0, {}, false, false,
                      true, {9, 9}},
        PlacementCase{"not next to an enemy", kTown, kHuman, 0, true, 0, {{8, 9}}, false, false, true, {9, 11}},
        PlacementCase{"an enemy in its own settlement does not count", kTown, kHuman, 0, true, 0, {{8, 9}}, true,
                      false, true, {9, 9}},
        PlacementCase{"the human's unit does not mind its own vision", kTown, kHuman, 0, true, 0, {}, false, true,
                      true, {9, 9}},
        PlacementCase{"a computer player's unit goes where the human does not see", kTown, kRed, 0, true, 0, {},
                      false, true, true, {9, 11}},
        PlacementCase{"a computer player's unit where the human sees nothing", kTown, kRed, 0, true, 0, {}, false,
                      false, true, {9, 9}},
        PlacementCase{"ring 2 once ring 1 is taken", kTown, kHuman, 0, true, 1, {}, false, false, true, {9, 8}},
        PlacementCase{"ring 3 once rings 1 and 2 are taken", kTown, kHuman, 0, true, 2, {}, false, false, true,
                      {8, 7}},
        PlacementCase{"every tile within three rings taken", kTown, kHuman, 0, true, 3, {}, false, false, false, {}},
        PlacementCase{"class 0: land", kCoastalTown, kHuman, 0, true, 0, {}, false, false, true, {4, 3}},
        PlacementCase{"class 1: not land", kCoastalTown, kHuman, 1, true, 0, {}, false, false, true, {5, 5}},
        PlacementCase{"class 2: any tile", kCoastalTown, kHuman, 2, true, 0, {}, false, false, true, {4, 3}},
        PlacementCase{"another class: none", kCoastalTown, kHuman, 3, true, 0, {}, false, false, false, {}}));

// The tiers run over both rings before the next tier starts: an unseen ring-2 tile beats a free
// ring-1 tile the human sees, and a quiet ring-2 tile beats a free ring-1 tile next to an enemy.
TEST_F(ConquestTest, PlacementTriesEachTierOverBothRingsFirst) {
    const qv::CXwmVisionHandler& vision = m_pGame->Get_VisionHandler();
    const GOID town = New_Building(kRed, kTown, kFort);
    New_Unit(kRed, kTown, kPlain);
    // Every ring-1 tile is free but in the human's sight, as the loop below confirms. The unit
    // must therefore go to the far side of ring 2, in column 12, two columns east of the town.
    New_Building(kHuman, CXRowCol(10, 8), kFort);  // sees ring 1 of the town, not its east side in ring 2
    for (const CXRowCol& tile : m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(kTown, 1)) {
        ASSERT_TRUE(vision.Is_Tile_In_Vision(kHuman, tile)) << tile;
    }
    CXRowCol tile(-1, -1);
    ASSERT_TRUE(m_pGame->Get_Tile_To_Place_Built_Unit(0, kRed, town, tile));
    EXPECT_EQ(tile.col, 12) << tile;
    EXPECT_FALSE(vision.Is_Tile_In_Vision(kHuman, tile)) << tile;

    // Enemies on every other ring-1 tile (N, SE, SW) leave each free ring-1 tile next to one;
    // three corners of ring 2 stay quiet.
    War(kHuman, kBlue);
    // The second scene lies far enough from the first that its units do not disturb it. The
    // variable tile is used again, so each search must overwrite the result of the one before.
    const CXRowCol home(15, 20);
    const GOID settlement = New_Building(kHuman, home, kFort);
    New_Unit(kHuman, home, kPlain);
    const CXTileList ring1 = m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(home, 1);  // NW NE SW SE N S
    // Indexes 2, 3 and 4 are SW, SE and N. NW then touches N and SW, NE touches N and SE, and S
    // touches SE and SW, so all three free tiles of ring 1 have an enemy beside them.
    for (const std::size_t i : {2u, 3u, 4u}) New_Unit(kBlue, ring1[i], kPlain);
    ASSERT_TRUE(m_pGame->Get_Tile_To_Place_Built_Unit(0, kHuman, settlement, tile));
    const CXTileList ring2 = m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(home, 2);
    // Several ring-2 tiles would do, so the test asks for the property, in ring 2 and without an
    // enemy beside it, rather than for one tile.
    EXPECT_NE(std::find(ring2.begin(), ring2.end(), tile), ring2.end()) << tile;
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Close_By(tile, 1, kHuman, true)) << tile;

    // Enemies on all of ring 2: no quiet tile is left, and the first free ring-1 tile comes
    // before any of ring 3.
    const CXRowCol besieged(5, 24);
    const GOID keep = New_Building(kHuman, besieged, kFort);
    New_Unit(kHuman, besieged, kPlain);
    for (const CXRowCol& at : m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(besieged, 2)) New_Unit(kBlue, at, kPlain);
    ASSERT_TRUE(m_pGame->Get_Tile_To_Place_Built_Unit(0, kHuman, keep, tile));
    EXPECT_EQ(tile, m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(besieged, 1).front());
}

// Each call spoils one condition and keeps the others valid: the first two lack a settlement, the
// third a player, and the last repeats a valid request after the map is gone. The town is empty,
// so that last call would otherwise succeed at once on the town's own tile.
TEST_F(ConquestTest, PlacementNeedsASettlementAPlayerAndTheMap) {
    const GOID town = New_Building(kHuman, kTown, kFort);
    const GOID unit = New_Unit(kHuman, CXRowCol(3, 3), kPlain);
    CXRowCol tile;
    EXPECT_FALSE(m_pGame->Get_Tile_To_Place_Built_Unit(0, kHuman, unit, tile)) << "a unit is no settlement";
    EXPECT_FALSE(m_pGame->Get_Tile_To_Place_Built_Unit(0, kHuman, 310, tile));
    EXPECT_FALSE(m_pGame->Get_Tile_To_Place_Built_Unit(0, 8, town, tile));
    m_ConquestHooks.m_pMap = nullptr;
    EXPECT_FALSE(m_pGame->Get_Tile_To_Place_Built_Unit(0, kHuman, town, tile));
}

// ---- Building a unit ----

TEST_F(ConquestTest, ABuildPaysOnlyForAPlacedUnit) {
    const GOID town = New_Building(kHuman, kTown, kFort);
    const int cost = m_pTypes->Get_GameUnitType_Pointer_By_ID(kPlain)->m_Cost;
    ASSERT_EQ(cost, 10);
    // The rows surround the cost of 10: 15 leaves 5, exactly 10 leaves 0, and 9 is one short and
    // stays 9. A free unit is built even with no gold and takes none.
    const struct {
        const char* name;
        int gold;
        bool free;
        bool built;
        int goldAfter;
    } cases[] = {
        {"free at 0 gold", 0, true, true, 0},
        {"paid with enough gold", 15, false, true, 5},
        {"paid with exactly the cost", 10, false, true, 0},
        {"paid short of gold", 9, false, false, 9},
    };
    for (const auto& c : cases) {
        Player(kHuman).m_Gold = c.gold;
        // The counter of created units keeps running over all rows, so each row looks at the
        // difference and not at the total.
        const int before = m_pGame->Get_Numof_Units_Created();
        qv::CXGameUnit* pUnit = m_pGame->Build_New_Unit(kHuman, town, kPlain, E_BUILDUNIT__WHO___HUMAN, c.free);
        EXPECT_EQ(pUnit != nullptr, c.built) << c.name;
        EXPECT_EQ(m_pGame->Get_Numof_Units_Created() - before, c.built ? 1 : 0) << c.name;
        EXPECT_EQ(Player(kHuman).m_Gold, c.goldAfter) << c.name;
        if (pUnit != nullptr) {
            EXPECT_EQ(pUnit->m_Owner, kHuman) << c.name;
            EXPECT_EQ(pUnit->m_TypeID, kPlain) << c.name;
            // Removing the unit empties the town again, so the next row finds the same free tile
            // and can fail only because of its gold.
            ASSERT_TRUE(m_pGame->Release_GameObject(pUnit->m_ID));
        }
    }
}

TEST_F(ConquestTest, ARefusedBuildTakesNoGold) {
    const GOID town = New_Building(kRed, kTown, kFort);
    // Ring 0 stands for the town's own tile, which the ring query is not asked for. With it and
    // rings 1 to 3 full, the search has no tile left.
    for (int ring = 0; ring <= 3; ++ring) {
        const CXTileList tiles =
            ring == 0 ? CXTileList{kTown} : m_pMap->Get_Surrounding_Tiles_One_Tile_Thick(kTown, ring);
        for (const CXRowCol& tile : tiles) New_Unit(kRed, tile, kPlain);
    }
    // 100 gold is ten times the cost, so the paid builds cannot be refused for lack of money, and
    // an early payment would show in the final check.
    Player(kRed).m_Gold = 100;
    EXPECT_EQ(m_pGame->Build_New_Unit(kRed, town, kPlain, E_BUILDUNIT__WHO___AI, false), nullptr) << "no tile";
    const GOID unit = New_Unit(kRed, CXRowCol(2, 2), kPlain);
    EXPECT_EQ(m_pGame->Build_New_Unit(kRed, unit, kPlain, E_BUILDUNIT__WHO___AI, false), nullptr) << "no settlement";
    // These two are free builds, which rules out gold as the reason: the unknown type and the
    // unknown player must be refused on their own account.
    EXPECT_EQ(m_pGame->Build_New_Unit(kRed, town, gh_test::kMissingUnitType, E_BUILDUNIT__WHO___AI, true), nullptr);
    EXPECT_EQ(m_pGame->Build_New_Unit(8, town, kPlain, E_BUILDUNIT__WHO___AI, true), nullptr);
    EXPECT_EQ(Player(kRed).m_Gold, 100);
}

// ---- Start of a player's turn ----

TEST_F(ConquestTest, StartOfTurnRefillsThePlayersObjectsAndHealsQuietGarrisons) {
    // Three garrisons and one field unit start the turn damaged. Healing needs a garrison, no
    // enemy within two steps, and is limited by what is missing: 10 rises by 7 to 17, while 17
    // rises by just 3 to the maximum of 20. The war must be declared first, as units of a player
    // at peace are no enemies.
    War(kHuman, kRed);
    New_Building(kHuman, kTown, kFort);
    New_Building(kHuman, CXRowCol(10, 20), kFort);
    New_Building(kHuman, CXRowCol(3, 3), kFort);
    const GOID quiet = New_Unit(kHuman, kTown, kPlain, 10);
    const GOID threatened = New_Unit(kHuman, CXRowCol(10, 20), kPlain, 10);
    const GOID nearlyWhole = New_Unit(kHuman, CXRowCol(3, 3), kPlain, 17);
    const GOID field = New_Unit(kHuman, CXRowCol(15, 15), kPlain, 10);
    New_Unit(kRed, CXRowCol(8, 20), kPlain);  // two steps north of the threatened garrison
    // Together with the unit above, this one fixes the limit exactly: at two steps an enemy
    // prevents healing, at three it no longer does.
    New_Unit(kRed, CXRowCol(7, 10), kPlain);  // three steps north of the quiet one
    const GOID other = New_Unit(kBlue, CXRowCol(15, 25), kPlain);
    // Puts every object of every player, settlements included, into a used-up state. Without this
    // the refill could not be told from the values that a new object starts with.
    for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
        qv::CXGameObject* pObject = m_pGame->Get_GameObject(id);
        if (pObject == nullptr) continue;
        pObject->m_MovePoints = 0;
        pObject->m_MovesThisTurn = 3;
        pObject->m_FoughtThisTurn = true;
        pObject->m_HealedThisTurn = true;
    }

    ASSERT_TRUE(m_pGame->Update_Player_Start_Turn(kHuman));

    EXPECT_EQ(U(quiet).m_HealthPoints, 17) << "7 of the 10 missing";
    EXPECT_EQ(U(threatened).m_HealthPoints, 10) << "an enemy two steps away";
    EXPECT_EQ(U(nearlyWhole).m_HealthPoints, 20) << "only what is missing";
    EXPECT_EQ(U(field).m_HealthPoints, 10) << "no garrison";
    for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
        const qv::CXGameObject* pObject = m_pGame->Get_GameObject(id);
        if (pObject == nullptr) continue;
        // The owner alone decides. Objects of other players must keep the used-up values, since
        // their own turn has not begun.
        const bool refreshed = pObject->m_Owner == kHuman;
        EXPECT_EQ(pObject->m_MovePoints, refreshed ? pObject->m_MaxMovePoints : 0) << id;
        EXPECT_EQ(pObject->m_MovesThisTurn, refreshed ? 0 : 3) << id;
        EXPECT_EQ(pObject->m_FoughtThisTurn, !refreshed) << id;
        EXPECT_EQ(pObject->m_HealedThisTurn, !refreshed) << id;
    }
    EXPECT_EQ(U(other).m_MovePoints, 0);
    EXPECT_FALSE(m_pGame->Update_Player_Start_Turn(8));
}

// ---- Reach and the next unit ----

TEST_F(ConquestTest, EnemiesWithinAttackRange) {
    // Both red units stand two steps from the human unit in the same column, so only the attack
    // range makes the difference: 2 reaches, 1 does not. The blue unit is right next to its
    // neighbour but not at war with it, so it is no target.
    War(kHuman, kRed);
    const GOID archer = New_Unit(kHuman, CXRowCol(10, 10), kArcher);  // range 2
    const GOID plain = New_Unit(kHuman, CXRowCol(10, 14), kPlain);  // range 1
    New_Unit(kRed, CXRowCol(8, 10), kPlain);
    New_Unit(kRed, CXRowCol(8, 14), kPlain);
    const GOID peaceful = New_Unit(kHuman, CXRowCol(15, 15), kPlain);
    New_Unit(kBlue, CXRowCol(15, 16), kPlain);
    EXPECT_TRUE(m_pGame->Is_Enemy_GameUnit_Within_Range(archer));
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Within_Range(plain));
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Within_Range(peaceful)) << "a neighbour not at war";
    qv::CXGameUnitType noReach = Unit_Type();
    noReach.m_AttackRange = 0;
    const int noReachType = Define_Extra_UnitType(noReach);
    // A red unit stands directly beside (9,10), yet a range of 0 means that even a neighbour is
    // out of reach.
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Within_Range(New_Unit(kHuman, CXRowCol(9, 10), noReachType)));
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Within_Range(310));

    // Uses up every human unit, including the one just created without reach, so that the next
    // answers depend solely on the single value changed before each call.
    for (GOID id : m_pGame->Get_UnitList(kHuman)) {
        U(id).m_MovePoints = 0;
        U(id).m_FoughtThisTurn = true;
    }
    EXPECT_FALSE(m_pGame->Has_Player_Any_GameObject_To_Move_Or_Attack_With_This_Turn(kHuman));
    // The archer has no move points left, but it has not fought and has an enemy within range.
    // That is enough to count as not done.
    U(archer).m_FoughtThisTurn = false;
    EXPECT_TRUE(m_pGame->Has_Player_Any_GameObject_To_Move_Or_Attack_With_This_Turn(kHuman)) << "it can still shoot";
    U(archer).m_FoughtThisTurn = true;
    // This unit has already fought, so one remaining move point counts by itself, without an enemy
    // in reach.
    U(plain).m_MovePoints = 1;
    EXPECT_TRUE(m_pGame->Has_Player_Any_GameObject_To_Move_Or_Attack_With_This_Turn(kHuman));
    EXPECT_FALSE(m_pGame->Has_Player_Any_GameObject_To_Move_Or_Attack_With_This_Turn(8));
}

// Calls in a row must walk through the units that still have something to do. Units not activated
// before come first, nearest to the camera: east and west tie at two columns, then the shooter.
// The unit far is nearer than the shooter but was activated at time 50, so it waits. After that
// the oldest activation decides: far from time 50, then east from time 100.
TEST_F(ConquestTest, NextUnitNearestTheCameraThenTheOneActivatedLongestAgo) {
    War(kHuman, kRed);
    m_ConquestHooks.m_Camera = m_pMap->Get_Tile_Mid_Position_LUP(kTown);
    const GOID east = New_Unit(kHuman, CXRowCol(10, 12), kPlain);  // as far as west: the lower id wins
    const GOID west = New_Unit(kHuman, CXRowCol(10, 8), kPlain);
    const GOID far = New_Unit(kHuman, CXRowCol(2, 2), kPlain);
    const GOID shooter = New_Unit(kHuman, CXRowCol(17, 25), kArcher);  // no moves, an enemy in reach
    U(shooter).m_MovePoints = 0;
    New_Unit(kRed, CXRowCol(15, 25), kPlain);
    New_Building(kHuman, kTown, kFort);
    // Nearest of all to the camera, but garrisons are left out, so it must not appear in the
    // expected order.
    New_Unit(kHuman, kTown, kPlain);  // a garrison right under the camera
    const GOID done = New_Unit(kHuman, CXRowCol(10, 11), kPlain);
    // With no moves and its fight used, this unit is finished for the turn and is passed over
    // although it is nearer than east.
    U(done).m_MovePoints = 0;
    U(done).m_FoughtThisTurn = true;

    // The hook's clock supplies the activation times. It must move forward before every call,
    // otherwise the units would share one time and the oldest could not be told apart.
    m_ConquestHooks.m_Milliseconds = 50;
    ASSERT_TRUE(m_pGame->Activate_GameObject(far, false));
    const GOID expected[] = {east, west, shooter, far, east};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        m_ConquestHooks.m_Milliseconds = 100 * static_cast<std::int32_t>(i + 1);
        ASSERT_TRUE(m_pGame->Activate_Next_GameObject_Not_Done_This_Turn(kHuman)) << "call " << i;
        EXPECT_EQ(m_pGame->Get_Active_GameObject_ID(), expected[i]) << "call " << i;
    }
    // Starting a second round with east does not clear the visited mark on far.
    EXPECT_TRUE(U(east).m_NextUnitVisited);
    EXPECT_TRUE(U(far).m_NextUnitVisited) << "the other marks stay";

    EXPECT_FALSE(m_pGame->Activate_Next_GameObject_Not_Done_This_Turn(kBlue)) << "no units";
    EXPECT_FALSE(m_pGame->Activate_Next_GameObject_Not_Done_This_Turn(8));
    // Distances to the camera need the map, so without it the call fails even though units are
    // waiting.
    m_ConquestHooks.m_pMap = nullptr;
    EXPECT_FALSE(m_pGame->Activate_Next_GameObject_Not_Done_This_Turn(kHuman));
}

// ---- Releases and the alive test ----

TEST_F(ConquestTest, ReleasesCountUnitsAndSettlementsAndRuinsKeepAPlayerAlive) {
    // Settlements and units are counted separately when released. Once both are gone, the ruin
    // alone keeps the player alive, and releasing it ends that.
    const GOID town = New_Building(kRed, kTown, kFort);
    const GOID ruin = New_Building(kRed, CXRowCol(3, 3), kRuinType);
    const GOID unit = New_Unit(kRed, CXRowCol(4, 4), kPlain);
    ASSERT_TRUE(m_pGame->Release_GameObject(town));
    ASSERT_TRUE(m_pGame->Release_GameObject(unit));
    EXPECT_EQ(m_pGame->Get_Numof_Buildings_Released(), 1);
    EXPECT_EQ(m_pGame->Get_Numof_Units_Released(), 1);
    ASSERT_TRUE(m_pGame->Update_Player_Alive(kRed));
    EXPECT_TRUE(m_pGame->Is_Player_Alive(kRed)) << "a ruin is enough";
    ASSERT_TRUE(m_pGame->Release_GameObject(ruin));
    // The return value says that the update was carried out, not that the player lives: it is true
    // here although the player turns out to be dead. The answer itself comes from Is_Player_Alive.
    ASSERT_TRUE(m_pGame->Update_Player_Alive(kRed));
    EXPECT_FALSE(m_pGame->Is_Player_Alive(kRed));
}

}  // namespace
}  // namespace conquest_test
