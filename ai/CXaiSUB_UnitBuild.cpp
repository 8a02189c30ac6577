/*
 * Chooses what a computer player builds next and where. Build_Data copies a scenario's rows from
 * the constant table into one flat array, and the type calls read from it the entry at the
 * player's own build position. Settlements are ranked by points drawn from their province: human
 * neighbours, distance, own and human units. BRAIN__Build_Units ties both together: it peeks at
 * the type, checks gold, unit count and object slots, finds a settlement with room, and only then
 * advances the order and queues one action. Initialize must come first, then Build_Data, or the
 * types read are still zero.
 */
#include "ai/CXaiSUB_UnitBuild.h"

#include <algorithm>
#include <vector>

#include "ai/CXaiAction.h"
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiPhysicalBODY.h"
#include "engine/core/CXEngineLog.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZone.h"
#include "game/CXGameZoneHandler.h"

namespace qv {

namespace {

// Columns are scenario, row, the twelve types in build order and the guard type. Rows run from 1
// to 5 in each scenario, so Build_Data leaves rows 0, 6 and 7 of the flat array as they were.
constexpr std::array<SXaiBuildOrderRow, 20> C_Build_Order_Rows{{
    {0, 1, {21, 22, 23, 24, 21, 23, 22, 21, 24, 21, 23, 22}, 20},
    {0, 2, {31, 32, 33, 34, 31, 33, 32, 31, 34, 31, 33, 32}, 30},
    {0, 3, {41, 42, 43, 44, 41, 43, 42, 41, 44, 41, 43, 42}, 40},
    {0, 4, {51, 52, 53, 54, 51, 53, 52, 51, 54, 51, 53, 52}, 50},
    {0, 5, {61, 62, 63, 64, 61, 63, 62, 61, 64, 61, 63, 62}, 60},
    {1, 1, {71, 70, 72, 74, 70, 73, 70, 71, 75, 70, 73, 71}, 72},
    {1, 2, {81, 80, 82, 85, 80, 83, 80, 81, 85, 80, 83, 81}, 82},
    {1, 3, {91, 90, 92, 95, 90, 93, 90, 91, 95, 90, 93, 91}, 92},
    {1, 4, {101, 100, 102, 105, 100, 103, 100, 101, 105, 100, 103, 101}, 102},
    {1, 5, {111, 110, 112, 115, 110, 113, 110, 111, 115, 110, 113, 111}, 112},
    {2, 1, {121, 122, 123, 124, 121, 123, 122, 121, 124, 121, 123, 122}, 120},
    {2, 2, {131, 132, 133, 134, 131, 133, 132, 131, 134, 131, 133, 132}, 130},
    {2, 3, {141, 142, 143, 144, 141, 143, 142, 141, 144, 141, 143, 142}, 140},
    {2, 4, {151, 150, 152, 155, 150, 153, 150, 151, 155, 150, 153, 151}, 152},
    {2, 5, {161, 160, 162, 165, 160, 163, 160, 161, 165, 160, 163, 161}, 162},
    {3, 1, {171, 170, 172, 175, 170, 173, 170, 171, 175, 170, 173, 171}, 172},
    {3, 2, {181, 180, 182, 185, 180, 183, 180, 181, 185, 180, 183, 181}, 182},
    {3, 3, {191, 190, 192, 195, 190, 193, 190, 191, 195, 190, 193, 191}, 192},
    {3, 4, {201, 200, 202, 205, 200, 203, 200, 201, 205, 200, 203, 201}, 202},
    {3, 5, {211, 210, 212, 215, 210, 213, 210, 211, 215, 210, 213, 211}, 212},
}};

constexpr int C_Rank_Start = 1000;
constexpr int C_Rank_Per_Human_Neighbour = 100;
constexpr int C_Rank_Distance_Step = 6;
constexpr int C_Rank_Per_Distance_Step = 30;
constexpr int C_Rank_Per_Free_Unit = 40;
constexpr int C_Rank_Crowded = -300;
// Indexed by the number of own units, with 2 to 4 in use; 5 would run past the end, hence the
// range test before the lookup.
constexpr std::array<int, 5> C_Rank_Border_By_Count{0, 0, 250, 100, 50};
constexpr int C_Rank_Outnumbered = -2000;
// Far above the other constants, so on such turns provinces without human units come first.
constexpr int C_Rank_Empty_Of_Human_Every_Fifth_Turn = 40000;
constexpr int C_Build_Duration = 250;

const CXGameUnitType* Unit_Type(const CXGameHandler& game, int type) {
    const CXGameObjectTypeHandler* pTypes = game.Get_GameObjectTypeHandler();
    return pTypes != nullptr ? pTypes->Get_GameUnitType_Pointer_By_ID(type) : nullptr;
}

// The player's units in the province that carry no conquest task and are no garrison.
int Count_Free_Units(const CXGameHandler& game, const CXList<GOID>& units) {
    int count = 0;
    for (const GOID id : units) {
        const CXGameUnit* pUnit = game.Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_aiTask.m_Type != E_AI_UNITTASK___CONQUER_GAMEZONE &&
            !game.Is_GameUnit_Garrison(id)) {
            ++count;
        }
    }
    return count;
}

// The mean of (L / 6) x 30 over the human's other provinces with a known path; 0 without one.
int Mean_Distance_Term(const CXGameZoneHandler& zones, int zone, const CXList<std::int32_t>& humanZones) {
    int sum = 0;
    int count = 0;
    for (const std::int32_t other : humanZones) {
        int distance = 0;
        if (other == zone || !zones.Get_Path_Between_GameZones(zone, other, distance)) continue;
        // Whole steps only: a distance of 13 gives 13 / 6 = 2, times 30 = 60, and anything under 6
        // gives 0. A province with no path stays out of both sum and count, so it does not pull
        // the mean down.
        sum += distance / C_Rank_Distance_Step * C_Rank_Per_Distance_Step;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

// Counts the neighbours owned by the human; an unknown province gives 0, and a neighbour whose
// owner cannot be read adds nothing.
int Human_Neighbours(const CXGameZoneHandler& zones, int zone, POID human) {
    const CXGameZone* pZone = zones.Get_GameZone_Pointer_By_ID(zone);
    if (pZone == nullptr) return 0;
    int count = 0;
    for (const std::int32_t neighbour : pZone->m_Neighbours) {
        POID owner = 0;
        if (zones.Get_GameZone_Player_Owner(neighbour, owner) && owner == human) ++count;
    }
    return count;
}

}  // namespace

const std::array<SXaiBuildOrderRow, 20>& Get_aiBuildOrder_Rows() { return C_Build_Order_Rows; }

// Lays the array out as eight row numbers, eight orders of twelve, then the guard types. Scenario
// 0, row 1 fills slots 20 to 31 and guard slot 105. True also comes back for settings without a
// table, so the result does not tell whether data changed.
bool CXaiSUB_UnitBuild::Build_Data(int campaign, int scenario) {
    if (!Is_Ready_To_Use()) return false;
    if (campaign != 0 || scenario < 0 || scenario >= C_Numof_Scenarios) return true;
    // Each player starts on the row of its own number; Row_Of reads this mapping.
    for (int p = 0; p < C_Numof_Rows; ++p) m_Data[static_cast<std::size_t>(p)] = p;
    for (const SXaiBuildOrderRow& row : C_Build_Order_Rows) {
        if (row.m_Scenario != scenario) continue;
        const auto begin = static_cast<std::size_t>(C_Orders_Begin + row.m_Row * C_Order_Length);
        for (std::size_t i = 0; i < row.m_Types.size(); ++i) m_Data[begin + i] = row.m_Types[i];
        m_Data[static_cast<std::size_t>(C_Guards_Begin + row.m_Row)] = row.m_GuardType;
    }
    return true;
}

// Both the player and the stored row are checked, as each becomes an array index.
bool CXaiSUB_UnitBuild::Row_Of(POID player, int& row) const {
    if (player < 0 || player >= C_Numof_Rows) return false;
    row = m_Data[static_cast<std::size_t>(player)];
    return row >= 0 && row < C_Numof_Rows;
}

// Reads the entry at the player's position without advancing it. With row 1 and position 3 that is
// slot 8 + 12 + 3 = 23, type 24 in scenario 0. The position is not checked here, so
// Normalize_UnitBuild_Index has to return 0 to 11.
bool CXaiSUB_UnitBuild::UnitType__Check_Next(POID player, int& type) {
    int row = 0;
    if (!Is_Ready_To_Use() || m_pGame == nullptr || !Row_Of(player, row)) return false;
    CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    if (pPlayer == nullptr) return false;
    const int position = pPlayer->Normalize_UnitBuild_Index();
    type = m_Data[static_cast<std::size_t>(C_Orders_Begin + row * C_Order_Length + position)];
    return true;
}

// Hands out the type, then moves the position on, so the type returned is the one from before the
// step. A failed check leaves the position alone.
bool CXaiSUB_UnitBuild::UnitType__Allocate(POID player, int& type) {
    if (!UnitType__Check_Next(player, type)) return false;
    m_pGame->Get_GamePlayer(player)->Advance_UnitBuild_Index();
    return true;
}

// Indexed by player number, not through Row_Of, and limited to 0 to 5 because the array ends after
// six guard slots.
bool CXaiSUB_UnitBuild::UnitType__BuildingGuard__Check_Next(POID player, int& type) const {
    if (!Is_Ready_To_Use() || player < 0 || player >= C_Data_Length - C_Guards_Begin) return false;
    type = m_Data[static_cast<std::size_t>(C_Guards_Begin + player)];
    return true;
}

// Guard types have no position to advance, so taking one is the same as looking at it.
bool CXaiSUB_UnitBuild::UnitType__BuildingGuard__Allocate(POID player, int& type) const {
    return UnitType__BuildingGuard__Check_Next(player, type);
}

namespace {

// What the points of a settlement read of its province.
struct SXaiRankInputs {
    int humans = 0;
    int owns = 0;
    int freeOwns = 0;  // no conquest task, no garrison
};

// The same test as in Count_Free_Units. The two must agree, or a settlement scored alone and in
// the full ranking would get different points.
bool Is_Free_Unit(const CXGameHandler& game, const CXGameUnit& unit) {
    return unit.m_aiTask.m_Type != E_AI_UNITTASK___CONQUER_GAMEZONE && !game.Is_GameUnit_Garrison(unit.m_ID);
}

// Adds the terms up from 1000. Two own units, both free, beside one human province, with a mean
// distance term of 60 and no human unit inside: 1000 + 100 - 60 + 80 + 250 = 1370, or 41370 when
// the turn divides by 5. Points can go negative.
int Rank_Points(const CXGameHandler& game, int zone, POID human, const SXaiRankInputs& in,
                const CXList<std::int32_t>& humanZones) {
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    int points = C_Rank_Start + C_Rank_Per_Human_Neighbour * Human_Neighbours(zones, zone, human);
    points -= Mean_Distance_Term(zones, zone, humanZones);
    // A single unit earns nothing here; two to four earn points per free unit, five or more cost a
    // flat 300.
    if (in.owns >= 2 && in.owns <= 4) points += C_Rank_Per_Free_Unit * in.freeOwns;
    else if (in.owns >= 5) points += C_Rank_Crowded;
    if (in.owns >= 2 && in.owns <= 4 && zones.Is_GameZone_Neighbour_With_Player_GameZone(zone, human)) {
        points += C_Rank_Border_By_Count[static_cast<std::size_t>(in.owns)];
    }
    // A margin of one is tolerated: 2 own against 3 human units costs nothing, 2 against 4 costs
    // 2000. A province without own units is exempt.
    if (in.owns >= 1 && in.owns + 1 < in.humans) points += C_Rank_Outnumbered;
    if (game.Get_Turn() % 5 == 0 && in.humans == 0) points += C_Rank_Empty_Of_Human_Every_Fifth_Turn;
    return points;
}

}  // namespace

// Scores one settlement from its province's unit lists, where Construction_Rank_Buildings takes
// the same counts from its census. An unknown settlement or an unready module gives the plain
// start value of 1000 rather than an error.
int CXaiSUB_UnitBuild::Construction_Get_RankPoints_Building(POID player, GOID settlement) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return C_Rank_Start;
    const CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(settlement);
    if (pBuilding == nullptr) return C_Rank_Start;
    const int zone = pBuilding->m_GameZoneIndex;
    const POID human = m_pGame->Get_Human_Player_ID();
    SXaiRankInputs in;
    in.humans = static_cast<int>(m_pGame->Get_UnitList_In_GameZone_By_Poid(human, zone).size());
    const CXList<GOID> own = m_pGame->Get_UnitList_In_GameZone_By_Poid(player, zone);
    in.owns = static_cast<int>(own.size());
    in.freeOwns = Count_Free_Units(*m_pGame, own);
    return Rank_Points(*m_pGame, zone, human, in, m_pGame->Get_GameZoneHandler().Get_GameZoneList(human));
}

std::vector<SXaiRankedBuilding> CXaiSUB_UnitBuild::Construction_Rank_Buildings(POID player) const {
    std::vector<SXaiRankedBuilding> ranked;
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return ranked;
    const CXGameHandler& game = *m_pGame;
    const CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    const POID human = game.Get_Human_Player_ID();
    // One walk over the units gives every province's counts.
    std::array<SXaiRankInputs, C_Max_GameZones> census{};
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = game.Get_GameObject(id);
        // Units of third players and units on tiles without a province are left out before the
        // province lookup below.
        if (pObject == nullptr || pObject->m_Kind != E_GAMEOBJECT_KIND___UNIT ||
            (pObject->m_Owner != human && pObject->m_Owner != player) || !zones.Has_GameZone_Index(pObject->m_Tile)) {
            continue;
        }
        const int zone = zones.Get_GameZone_Index(pObject->m_Tile);
        if (!Is_Valid_GameZone_Index(zone)) continue;
        SXaiRankInputs& in = census[static_cast<std::size_t>(zone)];
        if (pObject->m_Owner == human) in.humans += 1;
        if (pObject->m_Owner == player) {
            in.owns += 1;
            // The handler makes every object of the unit kind a unit.
            in.freeOwns += Is_Free_Unit(game, static_cast<const CXGameUnit&>(*pObject)) ? 1 : 0;
        }
    }
    const CXList<std::int32_t> humanZones = zones.Get_GameZoneList(human);
    for (const GOID id : game.Get_BuildingList(player)) {
        const CXGameBuilding* pBuilding = game.Get_GameBuilding_By_Index(id);
        // Ruins and settlements of another owner are dropped, so the result may be shorter than
        // the list walked.
        if (pBuilding == nullptr || pBuilding->m_IsRuin || pBuilding->m_Owner != player) continue;
        const int zone = pBuilding->m_GameZoneIndex;
        // A settlement without a valid province is still ranked, with zero counts.
        const SXaiRankInputs in = Is_Valid_GameZone_Index(zone) ? census[static_cast<std::size_t>(zone)] : SXaiRankInputs{};
        ranked.push_back({id, Rank_Points(game, zone, human, in, humanZones)});
    }
    // Stable: on equal points the rules' list order stands.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const SXaiRankedBuilding& a, const SXaiRankedBuilding& b) { return a.m_Points > b.m_Points; });
    return ranked;
}

// Keeps the order and drops the points. Each call ranks afresh and writes the whole list to the
// log, so asking twice logs twice.
CXList<GOID> CXaiSUB_UnitBuild::Construction_Get_Ranked_Building_List(POID player) const {
    CXList<GOID> ranked;
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return ranked;
    CXString lines;
    for (const SXaiRankedBuilding& c : Construction_Rank_Buildings(player)) {
        ranked.push_back(c.m_ID);
        lines += "buiID: ";
        lines += c.m_ID;
        lines += " - ";
        lines += c.m_Points;
        lines += "\n";
    }
    lines += "\n";
    const CXExtendedLoggingScope extended;
    Write_Log_Test(lines);
    return ranked;
}

// Takes the top of the ranking without looking for room; the overload with a unit type does that.
bool CXaiSUB_UnitBuild::Construction_Get_Building_To_Build_In(POID player, GOID& settlement) const {
    const CXList<GOID> ranked = Construction_Get_Ranked_Building_List(player);
    if (ranked.empty()) return false;
    settlement = ranked.front();
    return true;
}

// Walks down the ranking until a tile is found for the type's terrain class. If the best
// settlement has none and the second has one, the second is chosen; settlement stays untouched
// when nothing fits.
bool CXaiSUB_UnitBuild::Construction_Get_Building_To_Build_In(POID player, int unitType, GOID& settlement) const {
    const CXGameUnitType* pType = m_pGame != nullptr ? Unit_Type(*m_pGame, unitType) : nullptr;
    if (pType == nullptr) return false;
    for (const GOID id : Construction_Get_Ranked_Building_List(player)) {
        CXRowCol tile;
        if (m_pGame->Get_Tile_To_Place_Built_Unit(pType->m_TerrainClass, player, id, tile) &&
            !m_pGame->Is_GameUnit_Present_At_Tile(tile)) {
            settlement = id;
            return true;
        }
    }
    return false;
}

namespace {

bool Has_Free_Object_Slot(const CXGameHandler& game) {
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (game.Get_GameObject(id) == nullptr) return true;
    }
    return false;
}

}  // namespace

// Old actions are cleared before the checks, so a false return also drops what was queued earlier.
// At most one action is added per call.
bool BRAIN__Build_Units(CXaiBRAIN& brain, POID player) {
    CXaiPhysicalBODY* pBody = brain.Body();
    if (pBody != nullptr) pBody->Clear_All_Actions();
    CXGameHandler* pGame = brain.Game();
    if (pGame == nullptr || pBody == nullptr || player < 0 || player >= CXaiSUB_UnitBuild::C_Numof_Rows) return false;
    CXaiSUB_UnitBuild& build = brain.m_UnitBuild;
    int type = 0;
    // Only a peek: the order must not move while a later check can still fail, or a type would be
    // skipped without being built.
    if (!build.UnitType__Check_Next(player, type)) return false;
    const CXGameUnitType* pType = Unit_Type(*pGame, type);
    const CXGamePlayer* pPlayer = pGame->Get_GamePlayer(player);
    // Gold is compared here, not spent.
    if (pType == nullptr || pPlayer == nullptr || pPlayer->m_Gold < pType->m_Cost) return false;
    // With 39 field units a 40th can still be queued, with 40 nothing more.
    if (static_cast<int>(pGame->Get_PlayerUnitsInfo_Excluding_Garrisons(player).m_UnitIDs.size()) >=
        CXaiSUB_UnitBuild::C_Max_Field_Units) {
        return false;
    }
    // A full object table refuses the build when it plays; queuing it would only repeat it.
    if (!Has_Free_Object_Slot(*pGame)) return false;
    GOID settlement = 0;
    if (!build.Construction_Get_Building_To_Build_In(player, type, settlement)) return false;
    const CXGameBuilding* pBuilding = pGame->Get_GameBuilding_By_Index(settlement);
    // The order advances only now that type, gold, slot and settlement are settled.
    if (pBuilding == nullptr || !build.UnitType__Allocate(player, type)) return false;
    CXaiAction action;
    action.m_Kind = E_AI_ACTION___BUILD_UNIT_JOIN_GROUP;
    action.m_Duration = C_Build_Duration;
    action.m_Object = settlement;
    action.m_Tile = pBuilding->m_Tile;
    action.m_UnitType = type;
    pBody->Add_Action(action);
    return true;
}

}  // namespace qv
