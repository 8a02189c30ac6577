/*
 * Sorts a computer player's units into battle groups and picks tiles for them to gather on or
 * retreat to. Membership lives on the units, as a flag and a group id; the table of free ids is
 * derived from them and rebuilt after changes. Update_Unit_BattleGroup_Allocations runs the group
 * steps in a fixed order, while the group queries walk the list behind Listed(). Rally tiles and
 * group provinces are worked out on demand, and a CXRallyCacheScope keeps those answers for its
 * lifetime. Until Initialize succeeds, the calls that check readiness return false or an empty
 * list.
 */
#include "ai/CXaiSUB_UnitMacro.h"

#include <algorithm>

#include "game/CXGPathfindHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZone.h"
#include "game/CXGameZoneHandler.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// Not owned. The module takes itself out in its destructor, so the pointer does not outlive it.
constinit CXaiSUB_UnitMacro* g_pConnectedUnitMacro = nullptr;

constexpr int C_Rescue_Threat_Steps = 3;
constexpr int C_Rally_Ring = 2;
// Rally weights add up: a clear tile two columns west of the capital reaches 600 + 300 + 200 =
// 1100, and one river tile beside it brings that down to 900.
constexpr int C_Rally_No_Enemy_Near = 600;
constexpr int C_Rally_No_Enemy_On = 300;
constexpr int C_Rally_West = 200;
constexpr int C_Rally_East = 100;
constexpr int C_Rally_Per_River_Near = -200;

// A strict limit: with a tile size of 64 a companion must be nearer than 448.
constexpr float C_Straggler_Tile_Sizes = 7.0f;
// A group of at most four takes one more unit or merges; merged groups hold at most five.
constexpr std::size_t C_Max_Small_Group = 4;
constexpr std::size_t C_Max_Merged_Group = 5;

constexpr int C_Healer_Calm_Max_Percentage = 45;
constexpr int C_Healer_Enemy_Near = -10;
constexpr int C_Healer_Per_Friend = 50;

constexpr int C_Retreat_No_Enemy_Within_2 = 500;
constexpr int C_Retreat_No_Enemy_Within_1 = 300;
constexpr int C_Retreat_Beside_Friend = 100;
constexpr int C_Retreat_In_Province = 200;

}  // namespace

CXaiSUB_UnitMacro::CXaiSUB_UnitMacro()
    : CXaiSUB_Module("CXaiSUB_UnitMacro"), m_ReachGrid(static_cast<std::size_t>(C_Numof_Cells)) {
    // True means free, so a fresh module has every id to give.
    for (auto& ids : m_bgFreeID) ids.fill(true);
}

// Clears the shared pointer only while it still names this module; another one connected since
// then stays.
CXaiSUB_UnitMacro::~CXaiSUB_UnitMacro() {
    if (g_pConnectedUnitMacro == this) g_pConnectedUnitMacro = nullptr;
}

// The base refuses a second start, so a repeated call cannot wipe the ids and flags of a running
// module.
bool CXaiSUB_UnitMacro::Initialize() {
    if (!CXaiSUB_Module::Initialize()) return false;
    for (auto& ids : m_bgFreeID) ids.fill(true);
    Clear_BattleGroup_Updated_Flags();
    return true;
}

// Takes the mean of width and height, so 64 by 32 gives 48. Zero counts as failure: the straggler
// reach built on it would be 0 and no unit would have a companion.
bool CXaiSUB_UnitMacro::Tile_Size(const CXWorldmapNode*& pMap, float& size) const {
    pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    if (pMap == nullptr) return false;
    size = (pMap->Get_Tile_Size().width + pMap->Get_Tile_Size().height) / 2.0f;
    return size != 0.0f;
}

// Falls back to a shared empty list, so the loops need no null test. The real list is held by
// pointer and must stay alive while it is set.
const CXList<GOID>& CXaiSUB_UnitMacro::Listed() const {
    static const CXList<GOID> none;
    return m_pListed != nullptr ? *m_pListed : none;
}

// Null unless the unit exists, belongs to the player and is in this very group. The flag is tested
// apart from the id because a unit that left may keep its old m_bgID. Callers must have checked
// m_pGame.
CXGameUnit* CXaiSUB_UnitMacro::Group_Unit(POID player, int group, GOID id) const {
    CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
    if (pUnit == nullptr || pUnit->m_Owner != player || !pUnit->m_bgInGroup || pUnit->m_bgID != group) return nullptr;
    return pUnit;
}

// ---- Group ids ----

bool CXaiSUB_UnitMacro::Allocate_Free_BattleGroup_ID(POID player, int& id) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    auto& free = m_bgFreeID[static_cast<std::size_t>(player)];
    // The lowest free id is handed out and marked as taken. The mark alone does not last: unless a
    // unit takes the id, the next Update_Free_BattleGroup_ID frees it again.
    for (int g = 0; g < C_Max_BattleGroups; ++g) {
        if (!free[static_cast<std::size_t>(g)]) continue;
        free[static_cast<std::size_t>(g)] = false;
        id = g;
        return true;
    }
    return false;
}

// Rebuilds the table from the units: everything is freed, then each id held by a grouped unit is
// taken. It reads the player's list from the game, not Listed(), so a group whose units are not
// listed still keeps its id.
bool CXaiSUB_UnitMacro::Update_Free_BattleGroup_ID(POID player) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    auto& free = m_bgFreeID[static_cast<std::size_t>(player)];
    free.fill(true);
    for (const GOID id : m_pGame->Get_UnitList(player)) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_bgInGroup && pUnit->m_bgID >= 0 && pUnit->m_bgID < C_Max_BattleGroups) {
            free[static_cast<std::size_t>(pUnit->m_bgID)] = false;
        }
    }
    return true;
}

CXList<int> CXaiSUB_UnitMacro::Get_All_Used_BattleGroup_ID(POID /*player*/) const { return {}; }

// An invalid player or id answers false, the same as an id in use.
bool CXaiSUB_UnitMacro::Is_BattleGroup_ID_Free(POID player, int id) const {
    return Is_Valid_POID(player) && id >= 0 && id < C_Max_BattleGroups &&
           m_bgFreeID[static_cast<std::size_t>(player)][static_cast<std::size_t>(id)];
}

// ---- Group queries ----

CXList<GOID> CXaiSUB_UnitMacro::Get_BattleGroup_UnitList(POID player, int group) const {
    CXList<GOID> units;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return units;
    // The ids keep the order of Listed(), and each has just resolved to a unit, so callers look
    // them up again without a null test.
    for (const GOID id : Listed()) {
        if (Group_Unit(player, group, id) != nullptr) units.push_back(id);
    }
    return units;
}

// Answers with the group of the first listed unit that fits, so list order decides when a province
// holds several groups. With skipConquering, units on a conquest task do not count, which is how
// Join_Groups asks. On false, group is left alone.
bool CXaiSUB_UnitMacro::Exist_BattleGroup_In_GameZone(POID player, int zone, int& group, bool skipConquering) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    for (const GOID id : Listed()) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_Owner != player || !pUnit->m_bgInGroup ||
            !zones.Has_GameZone_Index(pUnit->m_Tile) || zones.Get_GameZone_Index(pUnit->m_Tile) != zone ||
            (skipConquering && pUnit->m_aiTask.m_Type == E_AI_UNITTASK___CONQUER_GAMEZONE)) {
            continue;
        }
        group = pUnit->m_bgID;
        return true;
    }
    return false;
}

// Conquest tasks name the capital building, not the province, so the province is first turned into
// its capital's id. Without a capital the answer is false.
bool CXaiSUB_UnitMacro::LandUnit_BG__Has_GameZone_As_Target(POID player, int zone, int& group) const {
    GOID capital = 0;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr ||
        !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    for (const GOID id : Listed()) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_Owner != player || !pUnit->m_bgInGroup ||
            pUnit->m_aiTask.m_Type != E_AI_UNITTASK___CONQUER_GAMEZONE || pUnit->m_aiTask.m_TargetID != capital) {
            continue;
        }
        group = pUnit->m_bgID;
        return true;
    }
    return false;
}

namespace {

// The province with most of the units, the lowest index on a tie; -1 when none counts.
int Most_Units_GameZone(const CXGameHandler& game, const CXList<GOID>& units) {
    std::array<int, C_Max_GameZones> counts{};
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    for (const GOID id : units) {
        const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || !zones.Has_GameZone_Index(pUnit->m_Tile)) continue;
        const int zone = zones.Get_GameZone_Index(pUnit->m_Tile);
        if (Is_Valid_GameZone_Index(zone)) counts[static_cast<std::size_t>(zone)] += 1;
    }
    // max_element returns the first of equal counts, hence the lowest index; a maximum of 0 means
    // that no unit stood in a valid province.
    const auto best = std::max_element(counts.begin(), counts.end());
    return *best > 0 ? static_cast<int>(best - counts.begin()) : -1;
}

}  // namespace

// A group with no unit in a valid province gives false and leaves zone alone, unlike the rally
// version, which answers province 0.
bool CXaiSUB_UnitMacro::LandUnit_BG__Get_GameZone_Main_Presence(POID player, int group, int& zone) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const int most = Most_Units_GameZone(*m_pGame, Get_BattleGroup_UnitList(player, group));
    if (most < 0) return false;
    zone = most;
    return true;
}

// Empties the cache and opens it for one player. While the scope lives, answers stay as first
// computed even if units move or change groups, so it belongs around steps that can work with such
// a snapshot.
CXaiSUB_UnitMacro::CXRallyCacheScope::CXRallyCacheScope(const CXaiSUB_UnitMacro& macro, POID player) : m_Macro(macro) {
    m_Macro.m_RallyCache = SRallyCache{};
    m_Macro.m_RallyCache.active = true;
    m_Macro.m_RallyCache.player = player;
}

// The module has a single cache, so scopes must not nest: the end of an inner one switches caching
// off for the outer one too.
CXaiSUB_UnitMacro::CXRallyCacheScope::~CXRallyCacheScope() { m_Macro.m_RallyCache.active = false; }

// State 0 is not asked yet, 1 is failed and 2 is found. Failures are remembered too, so a group is
// computed at most once per scope. Ids out of range and other players bypass the cache, which has
// slots for one player's valid groups only.
bool CXaiSUB_UnitMacro::Get_BattleGroup_Rallytile_GameZone(POID player, int group, int& zone) const {
    SRallyCache& cache = m_RallyCache;
    if (!cache.active || group < 0 || group >= C_Max_BattleGroups || cache.player != player) {
        return Compute_BattleGroup_Rallytile_GameZone(player, group, zone);
    }
    std::uint8_t& state = cache.groupState[static_cast<std::size_t>(group)];
    if (state == 0) state = Compute_BattleGroup_Rallytile_GameZone(player, group, cache.groupZone[static_cast<std::size_t>(group)]) ? 2 : 1;
    if (state == 1) return false;
    zone = cache.groupZone[static_cast<std::size_t>(group)];
    return true;
}

bool CXaiSUB_UnitMacro::Compute_BattleGroup_Rallytile_GameZone(POID player, int group, int& zone) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXList<GOID> units = Get_BattleGroup_UnitList(player, group);
    if (units.empty()) return false;
    // A group whose units all stand outside valid provinces has its -1 raised to 0 and still
    // returns true.
    zone = std::max(Most_Units_GameZone(*m_pGame, units), 0);
    return true;
}

// Finds the lowest group id with work left: a unit with movement and the wanted task, in a group
// not marked as updated this turn. If groups 5, 2 and 7 qualify, it gives 2.
bool CXaiSUB_UnitMacro::Get_BattleGroup_Index_Not_Done__By_Task(POID player, int& group,
                                                               E_AI_UNITTASK___TYPE type) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr || m_pGame->Get_Worldmap_Node() == nullptr) {
        return false;
    }
    int lowest = C_Max_BattleGroups;
    for (const GOID id : Listed()) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        // lowest starts at C_Max_BattleGroups and only shrinks, so comparing the id with it first
        // keeps the flag lookup in range.
        if (pUnit == nullptr || pUnit->m_Owner != player || !pUnit->m_bgInGroup || pUnit->m_bgID < 0 ||
            pUnit->m_bgID >= lowest || m_bgUpdatedThisTurn[static_cast<std::size_t>(pUnit->m_bgID)] ||
            pUnit->m_aiTask.m_Type != type || pUnit->m_MovePoints <= 0) {
            continue;
        }
        lowest = pUnit->m_bgID;
    }
    if (lowest == C_Max_BattleGroups) return false;
    group = lowest;
    return true;
}

// Among several units only those with movement left compete, and on equal distance the earlier in
// the list wins. False when none of them can move.
bool CXaiSUB_UnitMacro::Get_Unit_From_List__Furthest_Away(const CXRowCol& tile, const CXList<GOID>& units,
                                                          GOID& unit) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || units.empty()) return false;
    // A single unit is returned as it is, with no test of its movement.
    if (units.size() == 1) {
        unit = units.front();
        return true;
    }
    const CXWorldmapNode* pMap = m_pGame->Get_Worldmap_Node();
    if (pMap == nullptr) return false;
    bool found = false;
    float farthest = 0.0f;
    for (const GOID id : units) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_MovePoints <= 0) continue;
        const float distance = pMap->Get_Tile_Distance(pUnit->m_Tile, tile);
        // The found flag lets the first unit in even at distance 0.
        if (found && distance <= farthest) continue;
        found = true;
        farthest = distance;
        unit = id;
    }
    return found;
}

// Unlike the search by task, neither the task nor the updated flag matters here, so a group
// already handled can come back while one of its units has movement left.
bool CXaiSUB_UnitMacro::Get_BattleGroup_Index_Not_Done(POID player, int& group) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    int lowest = C_Max_BattleGroups;
    for (const GOID id : Listed()) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_Owner == player && pUnit->m_bgInGroup && pUnit->m_bgID >= 0 &&
            pUnit->m_bgID < lowest && pUnit->m_MovePoints > 0) {
            lowest = pUnit->m_bgID;
        }
    }
    if (lowest == C_Max_BattleGroups) return false;
    group = lowest;
    return true;
}

// The type passed in plays no part: the group must have units, and each must carry no task. An
// empty group gives false.
bool CXaiSUB_UnitMacro::LandUnit_BG__All_Units_Have_aiTask(POID player, int group, E_AI_UNITTASK___TYPE /*type*/) const {
    const CXList<GOID> units = Get_BattleGroup_UnitList(player, group);
    return !units.empty() && std::all_of(units.begin(), units.end(), [&](GOID id) {
        return m_pGame->Get_GameUnit_By_Index(id)->m_aiTask.m_Type == E_AI_UNITTASK___NONE;
    });
}

// An empty group passes, since none_of holds on an empty list; LandUnit_BG__All_Units_Have_aiTask
// answers the other way.
bool CXaiSUB_UnitMacro::LandUnit_BG__All_Units_Not_Done_Battle_This_Turn(POID player, int group) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    const CXList<GOID> units = Get_BattleGroup_UnitList(player, group);
    return std::none_of(units.begin(), units.end(),
                        [&](GOID id) { return m_pGame->Get_GameUnit_By_Index(id)->m_FoughtThisTurn; });
}

// Measures only the unit furthest from the tile, taken from m_MoveData.m_GroupUnits, which has to
// be filled beforehand. length is the number of entries in that unit's path, so a longer detour of
// a nearer unit goes unseen, and an empty path gives 0 with true.
bool CXaiSUB_UnitMacro::Get_BattleGroup_Unit_Longest_Path_Distance(POID player, const CXRowCol& tile,
                                                                   int& length) const {
    GOID farthest = 0;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pPathfind == nullptr ||
        !Get_Unit_From_List__Furthest_Away(tile, m_MoveData.m_GroupUnits, farthest)) {
        return false;
    }
    // The search above has already refused a null m_pGame.
    const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(farthest);
    if (pUnit == nullptr) return false;
    const CPathFindReturnData path =
        m_pPathfind->F2__Build_Entire_Shortest_Path(player, 9999, m_pGame->Get_MapNode_ID(), pUnit->m_Tile, tile, true);
    length = static_cast<int>(path.m_Path.size());
    return true;
}

// ---- Group changes ----

void CXaiSUB_UnitMacro::Remove_Stragglers(POID player, float tileSize) {
    // Dereferenced directly because the caller has checked the map through Tile_Size.
    const CXWorldmapNode& map = *m_pGame->Get_Worldmap_Node();
    const float reach = C_Straggler_Tile_Sizes * tileSize;
    for (int g = 0; g < C_Max_BattleGroups; ++g) {
        if (Is_BattleGroup_ID_Free(player, g)) continue;
        const CXList<GOID> units = Get_BattleGroup_UnitList(player, g);
        // A group of one would always look like a straggler, so it is left out.
        if (units.size() < 2) continue;
        for (const GOID id : units) {
            CXGameUnit& unit = *m_pGame->Get_GameUnit_By_Index(id);
            // One near companion is enough. Of three units in a line, 5 tile sizes apart, the ends
            // are 10 apart and still all three stay.
            const bool companion = std::any_of(units.begin(), units.end(), [&](GOID other) {
                return other != id && map.Get_Tile_Distance(unit.m_Tile, m_pGame->Get_GameUnit_By_Index(other)->m_Tile) < reach;
            });
            if (companion) continue;
            // m_bgID keeps its old value; the cleared flag alone takes the unit out.
            unit.m_bgInGroup = false;
            return;  // one leaves per turn
        }
    }
}

// Gives each loose field unit a group: the first one found in its province if that has at most
// four units, otherwise a new id. It stays loose when no id is left. Take six loose, listed units
// without conquest tasks in a province with no group: the first opens one, four more join to make
// five, and the sixth opens another.
void CXaiSUB_UnitMacro::Join_Groups(POID player) {
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    for (const GOID id : m_pGame->Get_UnitList(player)) {
        CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || pUnit->m_bgInGroup || m_pGame->Is_GameUnit_Garrison(id)) continue;
        int group = 0;
        const int zone = zones.Get_GameZone_Index(pUnit->m_Tile);
        const bool near = zones.Has_GameZone_Index(pUnit->m_Tile) && Exist_BattleGroup_In_GameZone(player, zone, group, true);
        // The size is read before joining, so 4 becomes 5. If the group is full or there is none,
        // Allocate_Free_BattleGroup_ID overwrites group.
        if (!(near && Get_BattleGroup_UnitList(player, group).size() <= C_Max_Small_Group) &&
            !Allocate_Free_BattleGroup_ID(player, group)) {
            continue;
        }
        // Set at once, so the searches for the next units in this loop can already find this
        // member.
        pUnit->m_bgInGroup = true;
        pUnit->m_bgID = group;
    }
}

// The order matters: a straggler and the garrisons leave first, then loose units join, then idle
// small groups merge. The free table is rebuilt in between because leaving and joining change the
// units, not the ids they gave up. A straggler released here is loose when Join_Groups runs, so
// within the same call it can join a group in the province it stands in or open its own.
bool CXaiSUB_UnitMacro::Update_Unit_BattleGroup_Allocations(POID player) {
    const CXWorldmapNode* pMap = nullptr;
    float size = 0.0f;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || !Tile_Size(pMap, size) ||
        m_pGame->Get_UnitList(player).empty()) {
        return false;
    }
    Update_Free_BattleGroup_ID(player);
    Remove_Stragglers(player, size);
    Update_Free_BattleGroup_ID(player);
    for (const GOID id : m_pGame->Get_UnitList(player)) {
        CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        // A unit that became a garrison while grouped leaves here, and Join_Groups skips
        // garrisons, so it does not come back.
        if (pUnit == nullptr || !pUnit->m_bgInGroup || !m_pGame->Is_GameUnit_Garrison(id)) continue;
        pUnit->m_bgInGroup = false;
        pUnit->m_bgID = 0;
    }
    Update_Free_BattleGroup_ID(player);
    Join_Groups(player);
    Update_Free_BattleGroup_ID(player);
    // The result is ignored, as having nothing to merge is no failure.
    Add_Idle_BattleGroups_In_Gamezone(player);
    return true;
}

// Merges at most one pair per call. A group qualifies with up to four units, all in one province
// and without a task or on the way to a rally tile. With 3, 4 and 2 units in ids 0, 2 and 5 of one
// province, 0 and 2 would make 7 and are refused; 0 and 5 make 5, so group 5 goes into group 0.
bool CXaiSUB_UnitMacro::Add_Idle_BattleGroups_In_Gamezone(POID player) {
    if (!Update_Free_BattleGroup_ID(player)) return false;
    struct SNoted {
        bool noted = false;
        int zone = 0;
        std::size_t count = 0;
    };
    std::array<SNoted, C_Max_BattleGroups> noted{};
    const CXList<E_AI_UNITTASK___TYPE> idle{E_AI_UNITTASK___NONE, E_AI_UNITTASK___MOVE_TO_FRONT_RALLYTILE};
    for (int g = 0; g < C_Max_BattleGroups; ++g) {
        if (Is_BattleGroup_ID_Free(player, g)) continue;
        const CXList<GOID> units = Get_BattleGroup_UnitList(player, g);
        int zone = 0;
        if (units.size() > C_Max_Small_Group || !m_pGame->Is_All_Units_In_Same_GameZone(units, zone) ||
            !m_pGame->Has_All_Units_One_Of_aiTask_Check(idle, units)) {
            continue;
        }
        noted[static_cast<std::size_t>(g)] = SNoted{true, zone, units.size()};
    }
    for (int i = 0; i < C_Max_BattleGroups; ++i) {
        const SNoted& a = noted[static_cast<std::size_t>(i)];
        if (!a.noted) continue;
        for (int j = 0; j < C_Max_BattleGroups; ++j) {
            const SNoted& b = noted[static_cast<std::size_t>(j)];
            // Both loops run over all ids, but a fitting pair is met first from its lower id, so
            // the lower id survives.
            if (j == i || !b.noted || b.zone != a.zone || a.count + b.count > C_Max_Merged_Group) continue;
            return Add_BattleGroups(player, i, j);
        }
    }
    return false;
}

// Only m_bgID changes; the moved units keep their tasks. The source id stays marked as taken until
// the next Update_Free_BattleGroup_ID.
bool CXaiSUB_UnitMacro::Add_BattleGroups(POID player, int target, int source) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || m_pGame == nullptr) return false;
    for (const GOID id : Get_BattleGroup_UnitList(player, source)) m_pGame->Get_GameUnit_By_Index(id)->m_bgID = target;
    return true;
}

// Higher is better. Mountain, river, swamp and non-land tiles get a flat 0. Others can fall below
// that: an enemy nearby, an enemy on the tile and one river tile beside it give -200.
int CXaiSUB_UnitMacro::Score_RallyTile_Candidate(POID player, const CXRowCol& capital, const CXRowCol& tile) const {
    const CXWorldmapNode& map = *m_pGame->Get_Worldmap_Node();
    if (!map.Is_Tile_Land(tile.row, tile.col) || map.Is_Tile_Mountain(tile.row, tile.col) ||
        map.Is_Tile_River(tile.row, tile.col) || map.Is_Tile_Swamp(tile.row, tile.col)) {
        return 0;
    }
    int score = m_pGame->Is_Enemy_GameUnit_Close_By(tile, 1, player, true) ? 0 : C_Rally_No_Enemy_Near;
    const CXGameUnit* pOn =
        m_pGame->Is_GameUnit_Present_At_Tile(tile) ? m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(tile))
                                                   : nullptr;
    // A unit on the tile costs the bonus only if its owner is at war with the player.
    if (pOn == nullptr || !m_pGame->Get_DiplomacyHandler().Is_At_War(player, pOn->m_Owner)) score += C_Rally_No_Enemy_On;
    // The 2 matches C_Rally_Ring; with another ring these two tiles would not be among the
    // candidates.
    if (tile.row == capital.row && tile.col == capital.col - 2) score += C_Rally_West;
    if (tile.row == capital.row && tile.col == capital.col + 2) score += C_Rally_East;
    CXTileListFixed around;
    map.Get_Surrounding_Tiles(tile, 1, around);
    for (const CXRowCol& t : around) {
        if (map.Is_Tile_River(t.row, t.col)) score += C_Rally_Per_River_Near;
    }
    return score;
}

// Uses the same three states as the group cache, kept by province. Invalid indices have no slot
// and go straight to the computation.
bool CXaiSUB_UnitMacro::Get_GameZone_RallyTile(POID player, int zone, CXRowCol& tile) const {
    SRallyCache& cache = m_RallyCache;
    if (!cache.active || !Is_Valid_GameZone_Index(zone) || cache.player != player) {
        return Compute_GameZone_RallyTile(player, zone, tile);
    }
    std::uint8_t& state = cache.zoneState[static_cast<std::size_t>(zone)];
    if (state == 0) state = Compute_GameZone_RallyTile(player, zone, cache.zoneTile[static_cast<std::size_t>(zone)]) ? 2 : 1;
    if (state == 1) return false;
    tile = cache.zoneTile[static_cast<std::size_t>(zone)];
    return true;
}

// Scores the ring two tiles out from the capital and keeps the best, the earlier in the ring on a
// tie. The capital must exist and its tile must lie in the province asked for, or there is no
// rally tile.
bool CXaiSUB_UnitMacro::Compute_GameZone_RallyTile(POID player, int zone, CXRowCol& tile) const {
    const CXWorldmapNode* pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    GOID capital = 0;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player) || pMap == nullptr ||
        !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    const CXGameBuilding* pCapital = m_pGame->Get_GameBuilding_By_Index(capital);
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    if (pCapital == nullptr || !zones.Has_GameZone_Index(pCapital->m_Tile) ||
        zones.Get_GameZone_Index(pCapital->m_Tile) != zone) {
        return false;
    }
    bool found = false;
    int best = 0;
    CXTileListFixed candidates;
    pMap->Get_Surrounding_Tiles_One_Tile_Thick(pCapital->m_Tile, C_Rally_Ring, candidates);
    for (const CXRowCol& candidate : candidates) {
        const int score = Score_RallyTile_Candidate(player, pCapital->m_Tile, candidate);
        // Scores can be negative, so found decides on the first candidate instead of a comparison
        // with 0.
        if (found && score <= best) continue;
        found = true;
        best = score;
        tile = candidate;
    }
    return found;
}

// Turns the tile into its province, so all tiles of one province share the same, possibly cached,
// answer.
bool CXaiSUB_UnitMacro::Get_GameZone_RallyTile_By_Tile(POID player, const CXRowCol& tile, CXRowCol& rally) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !m_pGame->Get_GameZoneHandler().Has_GameZone_Index(tile)) return false;
    return Get_GameZone_RallyTile(player, m_pGame->Get_GameZoneHandler().Get_GameZone_Index(tile), rally);
}

// Considers only a capital that the player owns and holds with his own unit, with an enemy within
// three steps. Help is needed while the enemies are at least as many as own plus rescuing units: 3
// enemies against 2 own and 1 rescuing still need it, against 2 and 2 they do not. data is written
// only with true.
bool CXaiSUB_UnitMacro::Check_GameZone_Need_Rescue(POID player, int zone, SgzRescueData& data) const {
    GOID capital = 0;
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !Is_Valid_POID(player) ||
        !m_pGame->Get_GameZoneHandler().Get_CapitolBuildingID(zone, capital)) {
        return false;
    }
    const CXGameBuilding* pCapital = m_pGame->Get_GameBuilding_By_Index(capital);
    if (pCapital == nullptr || pCapital->m_Owner != player || !m_pGame->Is_GameUnit_Present_At_Tile(pCapital->m_Tile)) {
        return false;
    }
    const CXGameUnit* pHolder = m_pGame->Get_GameUnit_By_Index(m_pGame->Get_GameUnit_ID_At_Tile(pCapital->m_Tile));
    if (pHolder == nullptr || pHolder->m_Owner != player ||
        !m_pGame->Is_Enemy_GameUnit_Close_By(pCapital->m_Tile, C_Rescue_Threat_Steps, player, false)) {
        return false;
    }
    SgzRescueData counts;
    counts.m_OwnUnits = static_cast<std::int32_t>(m_pGame->Get_UnitList_In_GameZone_By_Poid(player, zone).size());
    counts.m_EnemyUnits = static_cast<std::int32_t>(m_pGame->Get_Enemy_UnitList_In_GameZone_By_Poid(player, zone).size());
    for (const GOID id : m_pGame->Get_UnitList(player)) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        // Rescue tasks name the capital building, so a rescuer counts wherever it stands.
        if (pUnit != nullptr && pUnit->m_aiTask.m_Type == E_AI_UNITTASK___RESCUE_GAMEZONE &&
            pUnit->m_aiTask.m_TargetID == capital) {
            ++counts.m_RescuingUnits;
        }
    }
    if (counts.m_EnemyUnits < counts.m_OwnUnits + counts.m_RescuingUnits) return false;
    data = counts;
    return true;
}

// Finds a retreat tile for a unit with an enemy beside it; the owner is read from the unit, not
// from the player passed. A tile clear for two steps, but alone and outside the province, scores
// 500 + 300 = 800. It beats one with an enemy two steps off that is beside a friend and inside:
// 300 + 100 + 200 = 600.
bool CXaiSUB_UnitMacro::LandUnit__Get_Move_To_Tile_To_Heal(POID /*player*/, GOID unit, CXRowCol& tile) const {
    const CXWorldmapNode* pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    const CXGameUnit* pUnit = pMap != nullptr ? m_pGame->Get_GameUnit_By_Index(unit) : nullptr;
    if (!Is_Ready_To_Use() || pUnit == nullptr || m_pPathfind == nullptr) return false;
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    GOID capital = 0;
    if (!zones.Has_GameZone_Index(pUnit->m_Tile)) return false;
    const int province = zones.Get_GameZone_Index(pUnit->m_Tile);
    const POID owner = pUnit->m_Owner;
    // The capital's id is not used further; the call only tests that the province has one.
    if (!zones.Get_CapitolBuildingID(province, capital) || !m_pGame->Is_Enemy_GameUnit_Close_By(pUnit->m_Tile, 1, owner, true)) {
        return false;
    }
    const CXTileList candidates = m_pPathfind->F1__Get_Movable_Tiles(unit, m_pGame->Get_MapNode_ID());
    if (candidates.empty()) return false;
    // A single movable tile is taken without scoring, even if an enemy is near it.
    if (candidates.size() == 1) {
        tile = candidates.front();
        return true;
    }
    bool found = false;
    int best = 0;
    for (const CXRowCol& c : candidates) {
        int score = 0;
        if (!m_pGame->Is_Enemy_GameUnit_Close_By(c, 2, owner, true)) score += C_Retreat_No_Enemy_Within_2;
        if (!m_pGame->Is_Enemy_GameUnit_Close_By(c, 1, owner, true)) score += C_Retreat_No_Enemy_Within_1;
        if (m_pGame->Is_Tile_Adjacent_To_Friendly_GameUnit(c, owner)) score += C_Retreat_Beside_Friend;
        if (zones.Has_GameZone_Index(c) && zones.Get_GameZone_Index(c) == province) score += C_Retreat_In_Province;
        if (found && score <= best) continue;
        found = true;
        best = score;
        tile = c;
    }
    // The first candidate is always accepted, so tile has been set by now.
    return true;
}

// Moves the unit when an enemy is beside it or its health is above 45 percent; a weaker one
// without such an enemy stays. Tiles beside an enemy score -10, others 50 per friend around, and
// the best must beat 50 times the friends around the present tile. With 2 friends here, a tile
// with 3 gives 150 against 100 and it goes; another with 2 is a tie and it stays.
bool CXaiSUB_UnitMacro::LandUnit__Get_Healer_Tile_To_Move_To(GOID unit, CXRowCol& tile) const {
    const CXWorldmapNode* pMap = m_pGame != nullptr ? m_pGame->Get_Worldmap_Node() : nullptr;
    const CXGameUnit* pUnit = pMap != nullptr ? m_pGame->Get_GameUnit_By_Index(unit) : nullptr;
    if (!Is_Ready_To_Use() || pUnit == nullptr || m_pPathfind == nullptr) return false;
    const POID owner = pUnit->m_Owner;
    const bool threatened = m_pGame->Is_Enemy_GameUnit_Close_By(pUnit->m_Tile, 1, owner, true);
    if (m_pGame->Get_GameObject_HealthPoint_Percentage(unit) <= C_Healer_Calm_Max_Percentage && !threatened) return false;
    const CXTileList candidates = m_pPathfind->F1__Get_Movable_Tiles(unit, m_pGame->Get_MapNode_ID());
    // With just one tile open, the unit moves only to get away from an enemy, and then without
    // scoring.
    if (candidates.empty() || (candidates.size() == 1 && !threatened)) return false;
    if (candidates.size() == 1) {
        tile = candidates.front();
        return true;
    }
    const int around = m_pGame->Get_Numof_Friendly_Units_In_Area(owner, pUnit->m_Tile, 1, true);
    bool found = false;
    int best = 0;
    // Kept apart so that tile stays untouched when the best is not good enough.
    CXRowCol bestTile;
    for (const CXRowCol& c : candidates) {
        const int score = m_pGame->Is_Enemy_GameUnit_Close_By(c, 1, owner, true)
                              ? C_Healer_Enemy_Near
                              : C_Healer_Per_Friend * m_pGame->Get_Numof_Friendly_Units_In_Area(owner, c, 1, true);
        if (found && score <= best) continue;
        found = true;
        best = score;
        bestTile = c;
    }
    // A negative best means that every candidate lies beside an enemy.
    if (best < 0 || best <= C_Healer_Per_Friend * around) return false;
    tile = bestTile;
    return true;
}

// Replaces whatever was connected before, and null disconnects. Ownership does not pass.
void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule) { g_pConnectedUnitMacro = pModule; }

// Null when no module is connected, so callers have to test the result.
CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro() { return g_pConnectedUnitMacro; }

}  // namespace qv
