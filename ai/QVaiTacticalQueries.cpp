/*
 * Answers tactical questions by collecting candidate tiles or units, filtering them with cheap
 * game checks, and asking the battle forecast or the pathfinder last. Most queries first bundle
 * the game, map, pathfinder and difficulty into one short-lived object and answer false when that
 * cannot be built. Preferences are expressed as successive passes over the same candidates, from
 * strict to loose, where an earlier pass that succeeds ends the search. Pathfinder and forecast
 * calls are tallied in one shared counter object, the only state kept between queries.
 */
#include "ai/QVaiTacticalQueries.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiBRAIN.h"
#include "ai/QVaiTypeLookup.h"
#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

// The static object is created on the first call and shared by all callers. It is returned by
// reference, so const queries can raise the counts and a caller can reset them.
SXaiQueryCounters& aiX__Query_Counters() {
    static SXaiQueryCounters counters;
    return counters;
}

namespace {

constexpr int C_Min_Step_Cost = 2;
// The widest area the map's tile scans hold.
constexpr int C_Max_Scan_Steps = 5;

// What every query reads; only built when the map node exists.
struct SXaiQuery {
    // Game and map are held by reference, so this object must not outlive the query that built it.
    // The pathfinder may be null; the helpers then give an empty list.
    CXGameHandler& game;
    CXGPathfindHandler* pPathfind;
    const CXWorldmapNode& map;
    CXID mapNode;
    int difficulty;

    CXTileList Ring(const CXRowCol& tile) const { return map.Get_Surrounding_Tiles(tile, 1); }
    CXTileList Movable(GOID unit) const {
        // Counted before the null check, so a request without a pathfinder is included in the
        // tally too.
        ++aiX__Query_Counters().pathfinder;
        return pPathfind != nullptr ? pPathfind->F1__Get_Movable_Tiles(unit, mapNode) : CXTileList();
    }
    CXTileList Long_Path(GOID unit, const CXRowCol& tile) const {
        ++aiX__Query_Counters().pathfinder;
        return pPathfind != nullptr ? pPathfind->F3__Build__From_Movable_Tiles_And_F2(unit, tile, mapNode, false)
                                    : CXTileList();
    }
    bool River_Without_Road(const CXRowCol& t) const {
        return map.Is_Tile_River(t.row, t.col) && !map.Is_Tile_Road(t.row, t.col);
    }
    // The mean of tile width and height, used as one step when distances are compared. A tile of
    // 128 by 64 gives 96.
    float Tile_Span() const { return (map.Get_Tile_Size().width + map.Get_Tile_Size().height) / 2.0f; }
    // The attacker's tile is passed in separately, so a battle can be forecast from a tile the
    // unit has not reached yet. A missing defender yields default battle data and is not counted;
    // callers check m_Valid before using the numbers.
    SXBattleData Predict(GOID attacker, const CXRowCol& from, GOID defender) const {
        const CXGameUnit* pDefender = game.Get_GameUnit_By_Index(defender);
        if (pDefender == nullptr) return SXBattleData{};
        ++aiX__Query_Counters().forecast;
        return game.Calculate_Battle_Data(attacker, from, defender, pDefender->m_Tile, difficulty);
    }
    // Damage dealt minus damage taken.
    static int Score(const SXBattleData& battle) { return battle.m_Defender.m_Damage - battle.m_Attacker.m_Damage; }
};


// Game and map node are required, as the result stores references to them. The pathfinder is
// passed on even when null, and without hooks the difficulty is 0.
std::optional<SXaiQuery> Query_Of(const CXaiBRAIN& brain) {
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr) return std::nullopt;
    const CXWorldmapNode* pMap = pGame->Get_Worldmap_Node();
    if (pMap == nullptr) return std::nullopt;
    const int difficulty = brain.Hooks() != nullptr ? brain.Hooks()->Get_GamePlay_Data().m_Difficulty : 0;
    return SXaiQuery{*pGame, brain.Pathfind(), *pMap, pGame->Get_MapNode_ID(), difficulty};
}

bool Contains(const CXTileList& tiles, const CXRowCol& tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// A path counts only if it contains the requested tile, so one that stops short is turned into an
// empty list. Here a missing pathfinder returns before the counter is raised.
CXTileList Path_Check(const SXaiQuery& q, GOID unit, const CXRowCol& tile) {
    if (q.pPathfind == nullptr) return CXTileList();
    ++aiX__Query_Counters().pathfinder;
    CXTileList path = q.pPathfind->F1__Build__From_Movable_Tiles(unit, tile, q.mapNode);
    if (path.empty() || !Contains(path, tile)) return CXTileList();
    return path;
}

// Keeps a found path.
bool Take_Path(CXTileList steps, CXTileList& path) {
    // An empty result leaves the caller's path untouched, which lets the queries try one candidate
    // after another with the same out argument.
    if (steps.empty()) return false;
    path = std::move(steps);
    return true;
}

// The unit of a player at war with the player on the tile, with an existing type.
const CXGameUnit* Enemy_At(const SXaiQuery& q, const CXRowCol& tile, POID player) {
    // The type check is part of the contract: callers may dereference the type of a unit returned
    // here without testing it again.
    if (!q.game.Is_Enemy_GameUnit_Present_At_Tile(tile, player)) return nullptr;
    const CXGameUnit* pEnemy = q.game.Get_GameUnit_By_Index(q.game.Get_GameUnit_ID_At_Tile(tile));
    if (pEnemy == nullptr || aiX__Unit_Type_Of(q.game, pEnemy->m_ID) == nullptr) return nullptr;
    return pEnemy;
}

// Each step costs two move points or more and the first is always possible: with no enemy
// within that many steps of the unit's movable tiles (beyond of them), a search of those tiles
// for one is spared. False when the area is wider than a scan holds.
bool No_Enemy_Within_Reach(const SXaiQuery& q, const CXGameUnit& unit, int beyond) {
    // With 5 move points and beyond 1 the reach is 5 / 2 + 1 = 3; with 1 move point it is 1 + 1 =
    // 2. At 10 move points it is 6, more than a scan holds, so the answer is false and the full
    // search runs. False therefore means "not ruled out", not "an enemy is near".
    const int reach = std::max(1, unit.m_MovePoints / C_Min_Step_Cost) + beyond;
    return reach <= C_Max_Scan_Steps && !q.game.Is_Enemy_GameUnit_Close_By(unit.m_Tile, reach, unit.m_Owner, false);
}

bool In_Own_Settlement(const SXaiQuery& q, const CXGameUnit& unit) {
    return q.game.Is_Friendly_GameBuilding_Present_At_Tile(unit.m_Tile, unit.m_Owner);
}

}  // namespace

// Outside entry to the same path check the queries use, with an empty list when the game or map is
// missing.
CXTileList aiX__Path_Check(const CXaiBRAIN& brain, GOID unit, const CXRowCol& tile) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    return q ? Path_Check(*q, unit, tile) : CXTileList();
}

// Looks only at the ring around the attacker, so no move is involved, and picks the enemy with the
// best difference between damage dealt and damage taken.
bool aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(const CXaiBRAIN& brain, GOID attacker, GOID& target) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pAttacker = q->game.Get_GameUnit_By_Index(attacker);
    if (pAttacker == nullptr) return false;
    const CXTileList ring = q->Ring(pAttacker->m_Tile);
    // Enemies in the open come first; garrisoned ones are considered only if the first pass found
    // no acceptable target, however good their score would be.
    for (const bool garrisons : {false, true}) {
        bool found = false;
        int best = 0;
        GOID bestTarget = 0;
        for (const CXRowCol& tile : ring) {
            const CXGameUnit* pEnemy = Enemy_At(*q, tile, pAttacker->m_Owner);
            if (pEnemy == nullptr || q->game.Is_GameUnit_Garrison(pEnemy->m_ID) != garrisons) continue;
            // An attack on a garrison also needs the consent of the brain's unit micro.
            if (garrisons && !brain.m_UnitMicro.Consider__Attack_Close_On_Garrison(attacker, pEnemy->m_ID)) continue;
            const SXBattleData battle = q->Predict(attacker, pAttacker->m_Tile, pEnemy->m_ID);
            // A battle the attacker would not survive is dropped. Damage equal to its health
            // counts as death: 6 damage against 6 health points is skipped, 5 is not.
            if (battle.m_Valid == 0 || battle.m_Attacker.m_Damage >= pAttacker->m_HealthPoints) continue;
            const int score = SXaiQuery::Score(battle);
            // The found flag lets a negative score win when nothing better exists. Dealing 5 for 3
            // scores 2 and beats dealing 7 for 6, which scores 1.
            if (!found || score > best) {
                found = true;
                best = score;
                bestTarget = pEnemy->m_ID;
            }
        }
        if (found) {
            target = bestTarget;
            return true;
        }
    }
    return false;
}

bool aiX__Get_Best_Target_To_Shoot_At_Distance_2(const CXaiBRAIN& brain, const CXRowCol& tile, POID owner,
                                                 GOID& target) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    CXTileList candidates;
    // Adjacent tiles are taken out of the range-2 area, so an enemy right next to the shooter is
    // never returned.
    for (const CXRowCol& t : q->game.Get_VisionHandler().Get_GameObject_Vision_Range_2(tile)) {
        if (!q->map.Is_Neighbour_Tiles(tile, t)) candidates.push_back(t);
    }
    using FPass = bool (*)(const SXaiQuery&, const CXGameUnit&, const CXGameUnitType&);
    // The passes run from most to least wanted: weakened garrisons, weakened units in the open,
    // units in the open at any health, then any enemy. The first three leave out scouts and
    // civilians. A garrison with 9 health points is thus chosen before a unit in the open with 2.
    static constexpr FPass C_Passes[] = {
        [](const SXaiQuery& sq, const CXGameUnit& u, const CXGameUnitType& t) {
            return sq.game.Is_GameUnit_Garrison(u.m_ID) && u.m_HealthPoints <= 9 && !t.m_IsScout && !t.m_IsCivilian;
        },
        [](const SXaiQuery& sq, const CXGameUnit& u, const CXGameUnitType& t) {
            return !sq.game.Is_GameUnit_Garrison(u.m_ID) && u.m_HealthPoints <= 9 && !t.m_IsScout && !t.m_IsCivilian;
        },
        [](const SXaiQuery& sq, const CXGameUnit& u, const CXGameUnitType& t) {
            return !sq.game.Is_GameUnit_Garrison(u.m_ID) && !t.m_IsScout && !t.m_IsCivilian;
        },
        [](const SXaiQuery&, const CXGameUnit&, const CXGameUnitType&) { return true; },
    };
    for (const FPass pass : C_Passes) {
        // Within a pass the first match in candidate order is taken; neither health nor a forecast
        // is compared.
        for (const CXRowCol& t : candidates) {
            const CXGameUnit* pEnemy = Enemy_At(*q, t, owner);
            if (pEnemy == nullptr) continue;
            if (pass(*q, *pEnemy, *aiX__Unit_Type_Of(q->game, pEnemy->m_ID))) {
                target = pEnemy->m_ID;
                return true;
            }
        }
    }
    return false;
}

// Finds a free tile this unit can reach this turn that borders a seen enemy, and returns the path
// there together with that enemy. Tiles and enemies are gathered first, then scored in four
// passes.
bool aiX__Get_Tile___Move_To_Attack_Enemy_None_Ranged___ThisTurn(const CXaiBRAIN& brain, GOID unit, CXTileList& path,
                                                                 GOID& target) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return false;
    // The extra step is there because the enemy stands beside the destination, one tile past the
    // area the unit can move in.
    if (No_Enemy_Within_Reach(*q, *pUnit, 1)) return false;
    const CXTileList movable = q->Movable(unit);
    if (movable.empty()) return false;
    const CXwmVisionHandler& vision = q->game.Get_VisionHandler();
    // The seen enemies next to each free movable tile, in tile and ring order, gathered once for
    // the four passes; the forecast is the same from every tile, so each enemy's is made once.
    struct SCandidate {
        CXRowCol tile;
        GOID enemy;
        bool garrison;
        bool river;
    };
    std::vector<SCandidate> candidates;
    for (const CXRowCol& tile : movable) {
        // A tile holding any unit cannot be a destination. The same enemy may still enter the list
        // several times, once for each free tile beside it.
        if (q->game.Is_GameUnit_Present_At_Tile(tile)) continue;
        const bool river = q->River_Without_Road(tile);
        for (const CXRowCol& around : q->Ring(tile)) {
            if (!vision.Is_Tile_In_Vision(pUnit->m_Owner, around)) continue;
            const CXGameUnit* pEnemy = Enemy_At(*q, around, pUnit->m_Owner);
            if (pEnemy != nullptr) candidates.push_back({tile, pEnemy->m_ID, q->game.Is_GameUnit_Garrison(pEnemy->m_ID), river});
        }
    }
    std::vector<std::pair<GOID, SXBattleData>> forecasts;
    // The returned reference points into the vector and may dangle after the next new enemy is
    // added, so it must be used up before forecast is called again.
    const auto forecast = [&](GOID enemy) -> const SXBattleData& {
        for (const auto& f : forecasts) {
            if (f.first == enemy) return f.second;
        }
        forecasts.emplace_back(enemy, q->Predict(unit, pUnit->m_Tile, enemy));
        return forecasts.back().second;
    };
    struct SPass {
        bool garrisons;
        bool rivers;
    };
    // A true flag admits garrisons or river tiles in addition to the rest; it does not restrict
    // the pass to them. The order accepts a river crossing before it accepts a garrisoned enemy.
    static constexpr SPass C_Passes[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    bool found = false;
    int best = 0;
    CXRowCol destination;
    for (const SPass& pass : C_Passes) {
        // The best score carries over from earlier passes, so a newly admitted candidate must beat
        // it outright. If a dry tile scored 2 but its path failed, a river tile scoring 2 does not
        // replace it, while one scoring 3 does.
        for (const SCandidate& c : candidates) {
            if ((!pass.rivers && c.river) || (!pass.garrisons && c.garrison)) continue;
            const SXBattleData& battle = forecast(c.enemy);
            if (battle.m_Valid == 0) continue;
            const int score = SXaiQuery::Score(battle);
            if (!found || score > best) {
                found = true;
                best = score;
                destination = c.tile;
                target = c.enemy;
            }
        }
        if (!found) continue;
        const CXGameUnit* pTarget = q->game.Get_GameUnit_By_Index(target);
        // An enemy already beside the unit needs no move, so no path is searched and the next,
        // wider pass gets its chance.
        if (pTarget != nullptr && q->map.Is_Neighbour_Tiles(pUnit->m_Tile, pTarget->m_Tile)) continue;
        if (Take_Path(Path_Check(*q, unit, destination), path)) return true;
    }
    return false;
}

// Looks for a free tile that touches both an own archer and a unit of a player at war with the
// owner, so that the unit stands by the archer and faces the enemy. The first such tile with a
// path wins; there is no scoring, and river tiles without a road are not accepted.
bool aiX__Get_Tile___Move_To_Defend_And_Block_Archer___ThisTurn(const CXaiBRAIN& brain, GOID unit, CXTileList& path) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return false;
    if (No_Enemy_Within_Reach(*q, *pUnit, 1)) return false;
    const CXDiplomacyHandler& diplomacy = q->game.Get_DiplomacyHandler();
    for (const CXRowCol& tile : q->Movable(unit)) {
        if (q->game.Is_GameUnit_Present_At_Tile(tile) || q->River_Without_Road(tile)) continue;
        // Both flags build up over the ring, so archer and enemy may come in either order. The
        // path is tried as soon as both are set, without looking at the rest of the ring.
        bool archer = false;
        bool enemy = false;
        for (const CXRowCol& around : q->Ring(tile)) {
            const CXGameUnit* pOther = q->game.Get_GameUnit_By_Index(q->game.Get_GameUnit_ID_At_Tile(around));
            if (pOther != nullptr && q->game.Is_GameUnit_Present_At_Tile(around)) {
                if (pOther->m_Owner == pUnit->m_Owner && q->game.Is_GameUnit_Type_Archer(pOther->m_ID)) archer = true;
                if (diplomacy.Is_At_War(pOther->m_Owner, pUnit->m_Owner)) enemy = true;
            }
            if (!archer || !enemy) continue;
            // The same destination gives the same path for every later ring tile.
            if (Take_Path(Path_Check(*q, unit, tile), path)) return true;
            break;
        }
    }
    return false;
}

// Looks for a free, seen tile from which an enemy lies within the archer's attack range. The first
// tile with a path is taken, in the order the pathfinder lists them.
bool aiX__Get_Tile___Archer_Move_To_Attack___ThisTurn(const CXaiBRAIN& brain, GOID archer, CXTileList& path) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pArcher = q->game.Get_GameUnit_By_Index(archer);
    const CXGameUnitType* pType = aiX__Unit_Type_Of(q->game, archer);
    // The archer need not stand beside its target, so the reach grows by the attack range: 4 move
    // points and range 2 give 2 + 2 = 4 steps.
    if (pArcher == nullptr || pType == nullptr || No_Enemy_Within_Reach(*q, *pArcher, pType->m_AttackRange)) return false;
    const CXTileList movable = q->Movable(archer);
    if (movable.empty()) return false;
    const CXwmVisionHandler& vision = q->game.Get_VisionHandler();
    // What the second pass asks of a tile again is kept from the first: 0 not asked, 1 no, 2 yes.
    std::vector<std::uint8_t> inRange(movable.size(), 0);
    // The first pass refuses tiles next to an enemy; the second accepts them, so the archer goes
    // into contact only when no other tile works.
    for (const bool awayFromEnemy : {true, false}) {
        for (std::size_t i = 0; i < movable.size(); ++i) {
            const CXRowCol& tile = movable[i];
            if (tile == pArcher->m_Tile || !vision.Is_Tile_In_Vision(pArcher->m_Owner, tile) ||
                q->game.Is_GameObject_Present_At_Tile(tile)) {
                continue;
            }
            if (awayFromEnemy && q->game.Is_Tile_Adjacent_To_Enemy_GameUnit(tile, pArcher->m_Owner)) continue;
            // Asked only when needed. Tiles the first pass skipped for touching an enemy are still
            // at 0 and get their range check in the second pass.
            if (inRange[i] == 0) {
                inRange[i] = q->game.Is_Enemy_GameUnit_Close_By(tile, pType->m_AttackRange, pArcher->m_Owner, false) ? 2 : 1;
            }
            if (inRange[i] == 1) continue;
            if (Take_Path(Path_Check(*q, archer, tile), path)) return true;
        }
    }
    return false;
}

bool aiX__Get_Tile___Archer_Move_Away_From_Adjacent_Enemy(const CXaiBRAIN& brain, GOID archer, CXTileList& path) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pArcher = q->game.Get_GameUnit_By_Index(archer);
    if (pArcher == nullptr) return false;
    const CXTileList movable = q->Movable(archer);
    CXTileList candidates;
    // Only neighbouring tiles that are also movable remain, so the archer steps back by one tile
    // and keeps the ring's order of preference.
    for (const CXRowCol& tile : q->Ring(pArcher->m_Tile)) {
        if (Contains(movable, tile)) candidates.push_back(tile);
    }
    struct SPass {
        bool nextToFriend;
        bool noRiver;
    };
    // A friend alongside matters more than dry ground: both are asked for first, then the friend
    // alone, then dry ground alone, then neither. No pass gives up the rule that the new tile must
    // not touch an enemy.
    static constexpr SPass C_Passes[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    const POID owner = pArcher->m_Owner;
    for (const SPass& pass : C_Passes) {
        for (const CXRowCol& tile : candidates) {
            if (q->game.Is_Tile_Adjacent_To_Enemy_GameUnit(tile, owner)) continue;
            if (pass.nextToFriend && !q->game.Is_Tile_Adjacent_To_Friendly_GameUnit(tile, owner)) continue;
            if (pass.noRiver && q->River_Without_Road(tile)) continue;
            if (Take_Path(Path_Check(*q, archer, tile), path)) return true;
        }
    }
    return false;
}

// Compares enemies near the unit with friends near it plus units already on their way to reinforce
// it. With 2 enemies, 3 friends counted, none coming and margin 1, the test is 2 > 2 + 0 - 1, so
// help is needed; once one unit is on its way it becomes 2 > 2 and is not. A larger margin calls
// for help sooner.
bool aiX__Check__Needed_Unit_Reinforcement(const CXaiBRAIN& brain, POID player, GOID unit, int friendRadius,
                                           int enemyRadius, int margin) {
    const CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr) return false;
    const CXGameUnit* pUnit = pGame->Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return false;
    int friends = pGame->Get_Numof_Friendly_Units_In_Area(player, pUnit->m_Tile, friendRadius, false);
    // One is taken off for the unit itself, which stands at the centre of the area; the check
    // keeps the count from going below zero.
    if (friends > 0) friends -= 1;
    const int enemies = pGame->Get_Numof_Enemy_Units_In_Area(player, pUnit->m_Tile, enemyRadius, true);
    const int coming = brain.Get_Numof_Units___E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT(player, unit);
    return enemies > friends + coming - margin;
}

// Searches for a helper in two stages: members of the unit's own battle group first, then any unit
// not yet used as reinforcement. Each stage has its own test of need, and the second also runs
// when the first was needed but found nobody.
bool aiX__Consider_Call_Unit_Reinforcement(const CXaiBRAIN& brain, GOID unit, GOID& reinforcement, CXTileList& path) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr || brain.Get_UnitList().empty()) return false;
    const float span = q->Tile_Span();
    // The candidates in list order with their distance; each one's path is searched at most
    // once, at the first range that takes it in (a failed path stays failed at wider ones).
    struct SCandidate {
        GOID id;
        float distance;
        bool searched;
    };
    const auto search = [&](bool sameGroup) {
        std::vector<SCandidate> candidates;
        for (const GOID id : brain.Get_UnitList()) {
            const CXGameUnit* pC = q->game.Get_GameUnit_By_Index(id);
            const CXGameUnitType* pType = aiX__Unit_Type_Of(q->game, id);
            if (pC == nullptr || pType == nullptr || pC->m_MovePoints == 0 || pC->m_FoughtThisTurn) continue;
            // The two stages use different conditions: the group search wants the same group id,
            // while the general search ignores groups and only leaves out units already marked as
            // reinforcement.
            if (sameGroup ? !(pC->m_bgInGroup && pC->m_bgID == pUnit->m_bgID) : !pC->m_aiUsedAsReinforcement) {
                continue;
            }
            // Helpers must be free and fit: no healer or scout, no task, more than 6 health
            // points, and not standing in an own settlement, which would lose its garrison.
            if (pType->m_IsHealer || pType->m_IsScout || id == unit || pC->m_aiTask.m_Type != E_AI_UNITTASK___NONE ||
                pC->m_HealthPoints <= 6 || In_Own_Settlement(*q, *pC)) {
                continue;
            }
            candidates.push_back({id, q->map.Get_Tile_Distance(pC->m_Tile, pUnit->m_Tile), false});
        }
        // The radius grows from 3 to 8 tile spans. With a span of 96, units within 288 are tried
        // first, then those within 384, up to 768; inside one radius list order decides, not exact
        // distance.
        for (int k = 3; k <= 8; ++k) {
            for (SCandidate& c : candidates) {
                if (c.searched || c.distance > span * static_cast<float>(k)) continue;
                c.searched = true;
                if (!Take_Path(q->Long_Path(c.id, pUnit->m_Tile), path)) continue;
                reinforcement = c.id;
                return true;
            }
        }
        return false;
    };
    // Margin 3 makes the group generous: even with no enemy near, 0 > friends + coming - 3 holds
    // while fewer than three others are close or on their way. The general search uses margin 1
    // and a smaller friend radius.
    if (pUnit->m_bgInGroup && aiX__Check__Needed_Unit_Reinforcement(brain, pUnit->m_Owner, unit, 3, 2, 3) &&
        search(true)) {
        return true;
    }
    return aiX__Check__Needed_Unit_Reinforcement(brain, pUnit->m_Owner, unit, 2, 2, 1) && search(false);
}

// Returns the first unit in list order that can reach a tile beside the enemy and would deal more
// damage than it takes. Later units are not compared, so this is a usable attacker, not
// necessarily the best.
bool aiX__Get_Unit_ID___To_Attack_Unit___Destroy_Enemy(const CXaiBRAIN& brain, POID player, GOID enemy,
                                                       GOID& attacker, CXTileList& path) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pEnemy = q->game.Get_GameUnit_By_Index(enemy);
    if (pEnemy == nullptr) return false;
    const CXTileList ring = q->Ring(pEnemy->m_Tile);
    for (const GOID id : brain.Get_UnitList()) {
        const CXGameUnit* pC = q->game.Get_GameUnit_By_Index(id);
        const CXGameUnitType* pType = aiX__Unit_Type_Of(q->game, id);
        // Archers, units that cannot move or have fought, units with 5 health points or fewer, and
        // units standing in a settlement of the player are left out.
        if (pC == nullptr || pType == nullptr || pType->m_IsArcher || pC->m_MovePoints == 0 || pC->m_FoughtThisTurn ||
            pC->m_HealthPoints <= 5 || q->game.Is_Friendly_GameBuilding_Present_At_Tile(pC->m_Tile, player)) {
            continue;
        }
        // The distance estimate comes before the movable tiles are requested, sparing a pathfinder
        // search for units that are too far away. Without a pathfinder no unit qualifies.
        if (q->pPathfind == nullptr ||
            q->pPathfind->Is_Out_Of_Distance_Movepoint_Approximation(pC->m_MovePoints, pC->m_Tile, pEnemy->m_Tile,
                                                                     q->mapNode)) {
            continue;
        }
        const CXTileList movable = q->Movable(id);
        // Only the first reachable ring tile is considered. If its forecast or path fails, the
        // search goes on with the next unit, not with another tile.
        const auto first = std::find_if(ring.begin(), ring.end(), [&](const CXRowCol& t) { return Contains(movable, t); });
        if (first == ring.end()) continue;
        const SXBattleData battle = q->Predict(id, *first, enemy);
        // An even trade is refused: dealing 4 for 4 is skipped, 5 for 4 is accepted.
        if (battle.m_Valid == 0 || battle.m_Attacker.m_Damage >= battle.m_Defender.m_Damage) continue;
        if (!Take_Path(Path_Check(*q, id, *first), path)) continue;
        attacker = id;
        return true;
    }
    return false;
}

bool aiX__Get_Closest_Friendly_City___Retreat_To___APPROX(const CXaiBRAIN& /*brain*/, GOID /*unit*/,
                                                         GOID& /*settlement*/) {
    return false;
}

bool aiX__Exist_Unit___Targeting_Besieger(const CXaiBRAIN& /*brain*/, GOID /*unit*/) { return false; }

bool aiX__Get_Tile___Unit_Retreat(const CXaiBRAIN& brain, GOID unit, GOID& settlement, CXRowCol& /*tile*/,
                                  CXTileList& /*path*/) {
    // Its search starts from the retreat settlement, which is never found.
    GOID found = 0;
    if (!aiX__Get_Closest_Friendly_City___Retreat_To___APPROX(brain, unit, found)) return false;
    settlement = found;
    return false;
}

// Reports the first unit in the settlement's ring whose owner is at war with the settlement's
// owner, without comparing strength.
bool aiX__Get_Besieger_Unit___To_Target(const CXaiBRAIN& brain, GOID settlement, GOID& unit) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameBuilding* pBuilding = q->game.Get_GameBuilding_By_Index(settlement);
    if (pBuilding == nullptr) return false;
    for (const CXRowCol& tile : q->Ring(pBuilding->m_Tile)) {
        if (const CXGameUnit* pEnemy = Enemy_At(*q, tile, pBuilding->m_Owner)) {
            unit = pEnemy->m_ID;
            return true;
        }
    }
    return false;
}

// Finds a tile around the settlement that the unit may enter, that touches no enemy, and that it
// can reach this turn. The two cheap checks run before the path search.
bool aiX__Get_Tile_Outside_Building___Not_Enemy_Adjacent(const CXaiBRAIN& brain, GOID unit, GOID settlement,
                                                         CXTileList& path) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameBuilding* pBuilding = q->game.Get_GameBuilding_By_Index(settlement);
    const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(unit);
    if (pBuilding == nullptr || pUnit == nullptr) return false;
    for (const CXRowCol& tile : q->Ring(pBuilding->m_Tile)) {
        if (!q->game.Basic_Check_Unit_Move_Allowable(unit, tile) ||
            q->game.Is_Tile_Adjacent_To_Enemy_GameUnit(tile, pUnit->m_Owner)) {
            continue;
        }
        if (Take_Path(Path_Check(*q, unit, tile), path)) return true;
    }
    return false;
}

bool aiX__Is_Unit_Waiting_To_Be_Healed__Build_No_New_Units(const CXaiBRAIN& brain, POID /*player*/) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    return std::any_of(brain.Get_UnitList().begin(), brain.Get_UnitList().end(), [&](GOID id) {
        const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(id);
        // The limit is strict: at 89 percent a unit counts, at 90 it does not. It must also stand
        // where healing is possible right now.
        return pUnit != nullptr && q->game.Get_GameObject_HealthPoint_Percentage(id) < 90 &&
               q->game.HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(id);
    });
}

bool aiX__Exist_Unit___Moving_To_Guard(const CXaiBRAIN& brain, GOID settlement) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    return std::any_of(brain.Get_UnitList().begin(), brain.Get_UnitList().end(), [&](GOID id) {
        const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(id);
        return pUnit != nullptr && pUnit->m_aiTask.m_Type == E_AI_UNITTASK___MOVE_TO_GUARD &&
               pUnit->m_aiTask.m_TargetID == settlement;
    });
}

// Picks the settlement with the smallest map distance; no path is searched, so obstacles on the
// way do not count. The first of equal distances stays.
bool aiX__Get_Closest_Friendly_City___APPROX(const CXaiBRAIN& brain, GOID unit, GOID& settlement) {
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(unit);
    if (pUnit == nullptr) return false;
    bool found = false;
    float best = 0.0f;
    for (const GOID id : brain.Get_BuildingList()) {
        const CXGameBuilding* pBuilding = q->game.Get_GameBuilding_By_Index(id);
        if (pBuilding == nullptr) continue;
        const float distance = q->map.Get_Tile_Distance(pUnit->m_Tile, pBuilding->m_Tile);
        if (!found || distance < best) {
            found = true;
            best = distance;
            settlement = id;
        }
    }
    return found;
}

// Searches for a guard in nested passes: distance outermost, then weight class, then list order. A
// weight class 1 unit within 2 tile spans is therefore chosen before a class 0 unit 3 spans away.
bool aiX__Get_Unit_ID___To_Move_To_Guard_Building(const CXaiBRAIN& brain, GOID settlement, GOID& unit,
                                                  CXTileList& path) {
    // Emptied before any check, so after a false answer the path is empty rather than unchanged.
    path.clear();
    const std::optional<SXaiQuery> q = Query_Of(brain);
    if (!q) return false;
    const CXGameBuilding* pBuilding = q->game.Get_GameBuilding_By_Index(settlement);
    if (pBuilding == nullptr) return false;
    for (const int factor : {2, 4, 6}) {
        // Class 0 is preferred, then class 1; -1 switches the weight test off and admits all
        // classes.
        for (const int weight : {0, 1, -1}) {
            for (const GOID id : brain.Get_UnitList()) {
                const CXGameUnit* pUnit = q->game.Get_GameUnit_By_Index(id);
                const CXGameUnitType* pType = aiX__Unit_Type_Of(q->game, id);
                // A guard must belong to the settlement's owner, have move points left, and not
                // already stand in an own settlement, so no other place is stripped of its
                // garrison. Archers and cavalry are left out in all passes.
                if (pUnit == nullptr || pType == nullptr || pUnit->m_Owner != pBuilding->m_Owner ||
                    pUnit->m_MovePoints == 0 || In_Own_Settlement(*q, *pUnit) || pType->m_IsArcher ||
                    pType->m_IsCavalry || (weight >= 0 && pType->m_WeightClass != weight)) {
                    continue;
                }
                if (q->map.Get_Tile_Distance(pUnit->m_Tile, pBuilding->m_Tile) > q->Tile_Span() * factor) continue;
                // The long path search is used because the settlement may lie beyond this turn's
                // movable tiles.
                if (!Take_Path(q->Long_Path(id, pBuilding->m_Tile), path)) continue;
                unit = id;
                return true;
            }
        }
    }
    return false;
}

}  // namespace qv
