// The planner's fast paths give what the plain reading gives, on full scenarios after a few
// turns of play.
#include <gtest/gtest.h>

#include "ai/CXaiBRAIN.h"
#include "ai/CXaiSUB_UnitBuild.h"
#include "ai/QVaiTacticalQueries.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "tests/game/pathfind/reference_search.h"
#include "tests/support/headless_ai.h"
#include "worldmap/CXWorldmapNode.h"

namespace {

using qv::CXRowCol;
using qv::GOID;

// The melee move-to-attack choice read plainly: four passes over the movable tiles and their
// rings, a forecast for every pair.
bool Plain_Move_To_Attack(qv_test::HeadlessAiGame& ai, GOID unit, qv::CXTileList& path, GOID& target) {
    qv::CXGameHandler& game = ai.Game();
    const qv::CXWorldmapNode& map = *game.Get_Worldmap_Node();
    const qv::CXGameUnit& u = *game.Get_GameUnit_By_Index(unit);
    const qv::CXTileList movable = ai.pathfind.F1__Get_Movable_Tiles(unit, game.Get_MapNode_ID());
    // With no movable tile the answer is no, and path and target stay as the caller set them.
    if (movable.empty()) return false;
    bool found = false;
    int best = 0;
    CXRowCol destination;
    // The pairs loosen the rules step by step: first no garrisons and no river tiles, then rivers,
    // then garrisons, then both. The flag found, the best score and the destination live outside
    // this loop, so a later pass replaces an earlier choice only with a strictly higher score.
    for (const auto& [garrisons, rivers] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
        for (const CXRowCol& tile : movable) {
            // A river tile with a road on it counts as dry and is open to each pass.
            const bool river = map.Is_Tile_River(tile.row, tile.col) && !map.Is_Tile_Road(tile.row, tile.col);
            // An occupied tile is no place to stop, and that includes the tile the unit itself
            // stands on.
            if (game.Is_GameUnit_Present_At_Tile(tile) || (!rivers && river)) continue;
            for (const CXRowCol& around : map.Get_Surrounding_Tiles(tile, 1)) {
                if (!game.Get_VisionHandler().Is_Tile_In_Vision(u.m_Owner, around) ||
                    !game.Is_Enemy_GameUnit_Present_At_Tile(around, u.m_Owner)) {
                    continue;
                }
                const GOID enemy = game.Get_GameUnit_ID_At_Tile(around);
                // The first two passes leave garrisoned enemies out, so one of them can become the
                // target only in passes three and four.
                if (!garrisons && game.Is_GameUnit_Garrison(enemy)) continue;
                // The forecast is made from the unit's present tile, not from the candidate tile,
                // so the choice of tile does not enter into the score.
                const qv::SXBattleData battle =
                    game.Calculate_Battle_Data(unit, u.m_Tile, enemy, game.Get_GameUnit_By_Index(enemy)->m_Tile,
                                               ai.aiHooks.m_Play.m_Difficulty);
                if (battle.m_Valid == 0) continue;
                // Damage dealt less damage taken: a forecast of 5 dealt and 3 taken scores 2,
                // while 2 dealt and 5 taken scores -3.
                const int score = battle.m_Defender.m_Damage - battle.m_Attacker.m_Damage;
                // The first valid pair is taken whatever its score, since best starts at 0 and a
                // first score of -3 would otherwise be lost. The strict comparison leaves a tie
                // with the pair found first, so the order of tiles and rings is part of the
                // expected answer.
                if (!found || score > best) {
                    found = true;
                    best = score;
                    destination = tile;
                    target = enemy;
                }
            }
        }
        // A best target already next to the unit needs no move, so this pass proposes nothing. The
        // choice is kept, and a looser pass can still turn up a better enemy further off.
        if (!found || map.Is_Neighbour_Tiles(u.m_Tile, game.Get_GameUnit_By_Index(target)->m_Tile)) continue;
        path = ai.pathfind.F1__Build__From_Movable_Tiles(unit, destination, game.Get_MapNode_ID());
        // A path counts only if it really contains the chosen tile; otherwise the next pass gets
        // its turn.
        if (!path.empty() && std::find(path.begin(), path.end(), destination) != path.end()) return true;
    }
    return false;
}

// The archer's tile read plainly: every movable tile is searched, enemies near or not.
bool Plain_Archer_Tile(qv_test::HeadlessAiGame& ai, GOID archer, qv::CXTileList& path) {
    qv::CXGameHandler& game = ai.Game();
    const qv::CXGameUnit& u = *game.Get_GameUnit_By_Index(archer);
    const int range = game.Get_GameObjectTypeHandler()->Get_GameUnitType_Pointer_By_ID(u.m_TypeID)->m_AttackRange;
    const qv::CXTileList movable = ai.pathfind.F1__Get_Movable_Tiles(archer, game.Get_MapNode_ID());
    // Tiles not adjacent to an enemy are tried first; the second round drops that condition and
    // keeps the others.
    for (const bool away : {true, false}) {
        for (const CXRowCol& tile : movable) {
            // The archer must really move, to a tile it can see with no object on it, from which
            // an enemy lies within its attack range.
            if (tile == u.m_Tile || !game.Get_VisionHandler().Is_Tile_In_Vision(u.m_Owner, tile) ||
                game.Is_GameObject_Present_At_Tile(tile) || (away && game.Is_Tile_Adjacent_To_Enemy_GameUnit(tile, u.m_Owner)) ||
                !game.Is_Enemy_GameUnit_Close_By(tile, range, u.m_Owner, false)) {
                continue;
            }
            path = ai.pathfind.F1__Build__From_Movable_Tiles(archer, tile, game.Get_MapNode_ID());
            // No score is kept here: the first tile in movable order with a path that contains it
            // wins.
            if (!path.empty() && std::find(path.begin(), path.end(), tile) != path.end()) return true;
        }
    }
    return false;
}

// The parameter is the scenario seed, so each test runs once on each seeded game.
class FastPathsTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        ASSERT_TRUE(qv_test::Build_Full_Scenario(m_Ai, GetParam()));
        // Players 1 to 5 play one turn each and player 0 is passed over. The turn is then ended,
        // so the questions are asked of a position the planner itself has produced.
        for (qv::POID p = 1; p < 6; ++p) m_Ai.Play_Computer_Turn(p);
        m_Ai.Game().End_Turn();
    }
    qv_test::HeadlessAiGame m_Ai;
};

TEST_P(FastPathsTest, TheRankingCountsEachProvinceAsThePlainPointsDo) {
    for (qv::POID p = 1; p < 6; ++p) {
        const std::vector<qv::SXaiRankedBuilding> ranked = m_Ai.brain.m_UnitBuild.Construction_Rank_Buildings(p);
        // The loop below checks only entries that are there, so a ranking that dropped buildings
        // would slip through without this count.
        EXPECT_EQ(ranked.size(), m_Ai.Game().Get_BuildingList_Not_Ruins(p).size()) << p;
        for (const qv::SXaiRankedBuilding& r : ranked) {
            EXPECT_EQ(r.m_Points, m_Ai.brain.m_UnitBuild.Construction_Get_RankPoints_Building(p, r.m_ID)) << p;
        }
    }
}

TEST_P(FastPathsTest, AttackTilesAreThoseOfThePlainSearch) {
    int moves = 0;
    int archerMoves = 0;
    for (qv::POID p = 1; p < 6; ++p) {
        for (const GOID id : m_Ai.Game().Get_UnitList(p)) {
            qv::CXTileList fast;
            qv::CXTileList plain;
            GOID fastTarget = 0;
            GOID plainTarget = 0;
            // The fast answer and the plain one are asked of the same position with separate
            // outputs, so neither can borrow the other's path or target.
            const bool found = qv::aiX__Get_Tile___Move_To_Attack_Enemy_None_Ranged___ThisTurn(m_Ai.brain, id, fast, fastTarget);
            // A differing yes or no stops the test, as comparing paths after it would mean
            // nothing.
            ASSERT_EQ(found, Plain_Move_To_Attack(m_Ai, id, plain, plainTarget)) << id;
            // Path and target are compared only on success, because the plain reading can leave a
            // target behind and still answer no.
            if (found) {
                ++moves;
                EXPECT_EQ(fastTarget, plainTarget) << id;
                EXPECT_EQ(fast, plain) << id;
            }
            if (!m_Ai.Game().Is_GameUnit_Type_Archer(id)) continue;
            // An archer is asked both questions, so the melee paths must be emptied before the
            // lists are used again.
            fast.clear();
            plain.clear();
            const bool archerFound = qv::aiX__Get_Tile___Archer_Move_To_Attack___ThisTurn(m_Ai.brain, id, fast);
            ASSERT_EQ(archerFound, Plain_Archer_Tile(m_Ai, id, plain)) << id;
            archerMoves += archerFound ? 1 : 0;
            // Compared even when no tile was found, so anything a failed attempt left in the list
            // must agree too.
            EXPECT_EQ(fast, plain) << id;
        }
    }
    // Without these counts the test would pass on a position where no unit could attack.
    EXPECT_GT(moves, 0) << "some unit has an enemy in reach";
    EXPECT_GT(archerMoves, 0) << "some archer has an enemy in range";
}

// Within a scope the answers are remembered; they must be the answers given without it, also
// when the scope is for another player or a second question repeats the first.
TEST_P(FastPathsTest, RememberedRallyTilesAndReadinessAreThePlainOnes) {
    qv::CXaiSUB_UnitMacro& macro = m_Ai.brain.m_UnitMacro;
    for (qv::POID p = 1; p < 6; ++p) {
        m_Ai.brain.Begin_Thinking(p, 0, 0, 0);
        std::vector<std::pair<bool, CXRowCol>> plain;
        std::vector<std::pair<bool, int>> plainGroups;
        std::vector<bool> plainReady;
        // The reference answers are gathered before a cache scope exists in this round, so each is
        // worked out without remembered values.
        for (int zone = 0; zone < 70; ++zone) {
            CXRowCol tile;
            const bool found = macro.Get_GameZone_RallyTile(p, zone, tile);
            // On failure a default tile stands in for the output, so that only the refusal is
            // compared and not what the call left in the variable.
            plain.emplace_back(found, found ? tile : CXRowCol());
        }
        for (int group = 0; group < 64; ++group) {
            int zone = -1;
            const bool found = macro.Get_BattleGroup_Rallytile_GameZone(p, group, zone);
            plainGroups.emplace_back(found, found ? zone : -1);
            plainReady.push_back(macro.LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(p, group));
        }
        int plainGroup = -1;
        GOID plainTarget = 0;
        const bool plainChosen = macro.LandUnit_BG__Consider_Conquer_GameZone(p, plainGroup, plainTarget);
        {
            // The scope of another player is opened first and encloses the player's own: player 1
            // is paired with 2, and players 2 to 5 with 1. Answers for p must not be mixed up with
            // those of the enclosing scope.
            const qv::CXaiSUB_UnitMacro::CXRallyCacheScope other(macro, p == 1 ? 2 : 1);
            const qv::CXaiSUB_UnitMacro::CXRallyCacheScope cache(macro, p);
            // The first pass can fill the cache and the second repeats the same questions, so both
            // fresh and remembered answers are checked.
            for (int pass = 0; pass < 2; ++pass) {
                for (int zone = 0; zone < 70; ++zone) {
                    CXRowCol tile;
                    const bool found = macro.Get_GameZone_RallyTile(p, zone, tile);
                    EXPECT_EQ(std::make_pair(found, found ? tile : CXRowCol()), plain[zone]) << p << " " << zone;
                }
                for (int group = 0; group < 64; ++group) {
                    int zone = -1;
                    const bool found = macro.Get_BattleGroup_Rallytile_GameZone(p, group, zone);
                    EXPECT_EQ(std::make_pair(found, found ? zone : -1), plainGroups[group]) << p << " " << group;
                }
            }
        }
        // The rally scopes have closed with the block above, so only the conquest cache is at work
        // from here on.
        const qv::CXaiSUB_UnitMacro::CXConquestCacheScope cache(macro);
        for (int pass = 0; pass < 2; ++pass) {
            int group = -1;
            GOID target = 0;
            EXPECT_EQ(macro.LandUnit_BG__Consider_Conquer_GameZone(p, group, target), plainChosen) << p;
            // When nothing is chosen, both outputs must still hold their starting values, -1 and
            // 0.
            EXPECT_EQ(group, plainChosen ? plainGroup : -1) << p;
            EXPECT_EQ(target, plainChosen ? plainTarget : 0) << p;
        }
        // Readiness is asked after the two choices and inside the same scope, so an answer
        // remembered from them must equal the one taken without a cache.
        for (int group = 0; group < 64; ++group) {
            EXPECT_EQ(macro.LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(p, group), plainReady[group]) << group;
        }
    }
}

// Step 34's question for every unit (the tile by its rally tile, which may be a swamp no unit
// can enter), and a closed tile beside every fifth unit (the plain search runs to its limits
// there), asked of the pathfinder and the plain search.
TEST_P(FastPathsTest, StepsTowardRallyAndClosedTilesAreThoseOfThePlainSearch) {
    qv::CXGameHandler& game = m_Ai.Game();
    const qv::CXWorldmapNode& map = *game.Get_Worldmap_Node();
    const auto closed = [&](const CXRowCol& t) {
        return !map.Is_Tile_Land(t.row, t.col) || map.Is_Tile_Mountain(t.row, t.col) || map.Is_Tile_Swamp(t.row, t.col);
    };
    int closedTargets = 0;
    int paths = 0;
    for (qv::POID p = 1; p < 6; ++p) {
        for (const GOID id : game.Get_UnitList(p)) {
            const qv::CXGameUnit& unit = *game.Get_GameUnit_By_Index(id);
            qv::CXTileList targets;
            CXRowCol rally;
            if (m_Ai.brain.m_UnitMicro.Consider__Idle_Unit__Move_Closer_To_RallyTile(id, rally)) targets.push_back(rally);
            for (const CXRowCol& t : map.Get_Surrounding_Tiles(unit.m_Tile, 2)) {
                // Only ids divisible by 5 get a closed tile, and only the first within two steps:
                // unit 10 may get one, unit 11 does not. A unit thus has at most two targets.
                if (id % 5 != 0 || !closed(t)) continue;
                targets.push_back(t);
                break;
            }
            for (const CXRowCol& target : targets) {
                // A new reference search for each target keeps anything from the previous one out
                // of the result.
                pf_test::ReferenceSearch plain(map, game);
                const qv::CXTileList fast =
                    m_Ai.pathfind.F3__Build__From_Movable_Tiles_And_F2(id, target, game.Get_MapNode_ID(), true);
                // Empty paths are compared as well, so both searches must also agree on where
                // there is no way forward.
                EXPECT_EQ(fast, plain.This_Turn_Toward(unit, target, true)) << id << " to " << target.row << ", " << target.col;
                closedTargets += closed(target) ? 1 : 0;
                paths += fast.empty() ? 0 : 1;
            }
        }
    }
    // These two counts show that closed tiles were really asked for and that some searches gave a
    // path.
    EXPECT_GT(closedTargets, 0);
    EXPECT_GT(paths, 0);
}

// The unit and settlement lookups against a checked cast of every slot, in use, released or empty.
TEST_P(FastPathsTest, ObjectsByIndexAreThoseOfACheckedCast) {
    qv::CXGameHandler& game = m_Ai.Game();
    // Releasing all of player 1's units leaves used and then freed slots among those in use and
    // those never filled.
    for (const GOID id : game.Get_UnitList(1)) game.Release_GameObject(id);
    int units = 0;
    int buildings = 0;
    // The range begins below zero and includes C_Max_GameObjects itself, so the lookups also meet
    // an index at either edge.
    for (GOID id = -1; id <= qv::C_Max_GameObjects; ++id) {
        qv::CXGameObject* pObject = game.Get_GameObject(id);
        // A dynamic_cast gives null for a null pointer and for an object of another class, so a
        // building's slot must give null as a unit, and an empty slot null in both lookups.
        EXPECT_EQ(game.Get_GameUnit_By_Index(id), dynamic_cast<qv::CXGameUnit*>(pObject)) << id;
        EXPECT_EQ(game.Get_GameBuilding_By_Index(id), dynamic_cast<qv::CXGameBuilding*>(pObject)) << id;
        units += game.Get_GameUnit_By_Index(id) != nullptr ? 1 : 0;
        buildings += game.Get_GameBuilding_By_Index(id) != nullptr ? 1 : 0;
    }
    EXPECT_GT(units, 0);
    EXPECT_GT(buildings, 0);
}

// Two seeds and five tests make ten runs.
INSTANTIATE_TEST_SUITE_P(Seeds, FastPathsTest, ::testing::Values(7u, 11u));

}  // namespace
