#pragma once
// The computer opponent's battle-group module: which group ids each player uses, the regrouping
// at the start of a computer turn, the group queries of the other routines, the conquest of a
// province by a group (target choice, cancel test, formation across the group's path, the split
// after a taken settlement), and the rally, retreat and healer tiles.
#include <array>
#include <cstdint>
#include <vector>

#include "ai/CXaiSUB_Modules.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"
#include "game/CXGameZone.h"
#include "game/CXaiUnitTask.h"
#include "worldmap/QVGridLimits.h"

namespace qv {

class CXGPathfindHandler;
class CXGameHandler;
class CXGameUnit;
class CXWorldmapNode;
class CXaiAppHooks;
class CXaiSUB_UnitMicro;

// What a threatened province holds: own units, enemy units, own units already on their way.
struct SgzRescueData {
    std::int32_t m_OwnUnits = 0;
    std::int32_t m_EnemyUnits = 0;
    std::int32_t m_RescuingUnits = 0;
};

// The group being moved toward its conquest: its path and the battle line across it.
struct SaiBattleGroupMoveData {
    static constexpr int C_Numof_Slots = 11;

    CXRowCol m_MidTile;
    CXTileList m_Path;
    int m_Direction = 0;
    CXList<GOID> m_GroupUnits;
    CXList<GOID> m_FrontUnits;    // melee and cavalry
    CXList<GOID> m_SupportUnits;  // archers, scouts, civilians, healers
    CXList<GOID> m_ArcherUnits;
    bool m_Abort = false;  // no first tile in this formation
    std::array<bool, C_Numof_Slots> m_SlotValid{};
    std::array<CXRowCol, C_Numof_Slots> m_SlotTile{};
    int m_MoveStep = 0;
};

class CXaiSUB_UnitMacro : public CXaiSUB_Module {
public:
    static constexpr int C_Max_BattleGroups = 64;
    static constexpr int C_Numof_Players = 8;
    static constexpr int C_Direction_East = 7;
    static constexpr int C_Direction_West = 8;
    // The formation's last step; the step after it gives nothing.
    static constexpr int C_Last_Formation_Step = 13;

    CXaiSUB_UnitMacro();
    virtual ~CXaiSUB_UnitMacro();

    bool Initialize();

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_PathfindHandler(CXGPathfindHandler* pPathfind) { m_pPathfind = pPathfind; }
    // The test markers are cleared through here.
    void Set_AppHooks(CXaiAppHooks* pHooks) { m_pHooks = pHooks; }
    // The archer counts of the cancel test come from here.
    void Set_UnitMicro(const CXaiSUB_UnitMicro* pMicro) { m_pMicro = pMicro; }
    // The planner's unit list of the player in turn; groups are built from it.
    void Set_Listed_Units(const CXList<GOID>* pUnits) { m_pListed = pUnits; }

    // ---- Group ids ----
    bool Allocate_Free_BattleGroup_ID(POID player, int& id);
    bool Update_Free_BattleGroup_ID(POID player);
    CXList<int> Get_All_Used_BattleGroup_ID(POID player) const;
    bool Is_BattleGroup_ID_Free(POID player, int id) const;

    // ---- Group queries (over the listed units) ----
    CXList<GOID> Get_BattleGroup_UnitList(POID player, int group) const;
    // A battle group of the player in the province; the flag leaves out units on a conquest.
    virtual bool Exist_BattleGroup_In_GameZone(POID player, int zone, int& group, bool skipConquering) const;
    bool LandUnit_BG__Has_GameZone_As_Target(POID player, int zone, int& group) const;
    bool LandUnit_BG__Get_GameZone_Main_Presence(POID player, int group, int& zone) const;
    bool Get_BattleGroup_Rallytile_GameZone(POID player, int group, int& zone) const;
    bool Get_BattleGroup_Index_Not_Done__By_Task(POID player, int& group, E_AI_UNITTASK___TYPE type) const;
    bool Get_Unit_From_List__Furthest_Away(const CXRowCol& tile, const CXList<GOID>& units, GOID& unit) const;
    // Of the same family; no routine calls them.
    bool Get_BattleGroup_Index_Not_Done(POID player, int& group) const;
    bool LandUnit_BG__All_Units_Have_aiTask(POID player, int group, E_AI_UNITTASK___TYPE type) const;
    bool LandUnit_BG__All_Units_Not_Done_Battle_This_Turn(POID player, int group) const;
    bool Get_BattleGroup_Unit_Longest_Path_Distance(POID player, const CXRowCol& tile, int& length) const;

    // ---- Group changes ----
    // The turn-start regrouping: stragglers and garrisons leave, the others join, one merge.
    virtual bool Update_Unit_BattleGroup_Allocations(POID player);
    // Merges one pair of small idle groups standing in the same province.
    bool Add_Idle_BattleGroups_In_Gamezone(POID player);
    bool Add_BattleGroups(POID player, int target, int source);
    // After a settlement was taken: a group of five or more there splits off five units.
    virtual bool Event_Building_Conquered_Check_For_BG_Splitting(GOID attacker, POID player, GOID settlement);

    // ---- Conquest ----
    bool LandUnit_BG__Consider_Conquer_GameZone(POID player, int& group, GOID& settlement) const;
    // While one lives, each group's readiness and each province's count of human units are
    // worked out once: for the conquest starts, which change tasks only.
    class CXConquestCacheScope {
    public:
        explicit CXConquestCacheScope(const CXaiSUB_UnitMacro& macro);
        ~CXConquestCacheScope();
        CXConquestCacheScope(const CXConquestCacheScope&) = delete;
        CXConquestCacheScope& operator=(const CXConquestCacheScope&) = delete;

    private:
        const CXaiSUB_UnitMacro& m_Macro;
    };
    bool LandUnit_BG__Ready_To_Initiate__Conquer_GameZone(POID player, int group) const;
    bool LandUnit_BG__Get_GameZone_To_Conquer(POID player, int group, GOID& settlement) const;
    // True: give the conquest up.
    bool LandUnit_BG__Check_Cancel__Conquer_GameZone(POID player, int group) const;
    bool LandUnit_BG__Consider_Initiate_Conquer_GameZone(POID player, int group, int zone) const;
    // The first unit of the list on a conquest (with the flag: whose target still stands).
    const CXGameUnit* Get_First_Conqueror(const CXList<GOID>& units, bool targetMustExist) const;
    bool Get_Direction_Approximation(const CXTileList& path, int& direction) const;
    bool Set_BattleGroupMoveData_MidTile_Path_Direction(const CXRowCol& mid, const CXTileList& path, int direction);
    // False and nothing changed unless ready and the id is 0..7.
    virtual bool Reset_BattleGroupMoveData(POID player);
    // One formation step: at most one unit and the tile it goes to.
    bool LandUnit_BG__Get_Unit_Moving_Data(POID player, int group, GOID& unit, CXRowCol& tile);
    bool LandUnit_BG__Get_First_Tile_To_Move_To(POID player, CXRowCol& tile) const;
    bool LandUnit_BG__Get_First_Unit_To_Move__FrontLine(const CXRowCol& tile, GOID& unit) const;
    bool LandUnit_BG__Calculate_BattleLine_Tiles_11(const CXRowCol& tile);
    const SaiBattleGroupMoveData& Get_BattleGroupMoveData() const { return m_MoveData; }
    // The front units that reach the tile this turn (empty outside the grid).
    const CXList<GOID>& Get_ReachGrid_List(const CXRowCol& tile) const;

    // ---- Tiles ----
    // A free, dry tile two steps from the province's capital, away from enemies.
    bool Get_GameZone_RallyTile(POID player, int zone, CXRowCol& tile) const;
    bool Get_GameZone_RallyTile_By_Tile(POID player, const CXRowCol& tile, CXRowCol& rally) const;
    // While one lives, the player's rally tiles and group rally provinces are worked out once
    // each: for callers that change no unit's place between their questions.
    class CXRallyCacheScope {
    public:
        CXRallyCacheScope(const CXaiSUB_UnitMacro& macro, POID player);
        ~CXRallyCacheScope();
        CXRallyCacheScope(const CXRallyCacheScope&) = delete;
        CXRallyCacheScope& operator=(const CXRallyCacheScope&) = delete;

    private:
        const CXaiSUB_UnitMacro& m_Macro;
    };
    // The player's held capital is threatened and the enemies there are not outnumbered.
    bool Check_GameZone_Need_Rescue(POID player, int zone, SgzRescueData& data) const;
    // The tile a land unit next to an enemy falls back to.
    virtual bool LandUnit__Get_Move_To_Tile_To_Heal(POID player, GOID unit, CXRowCol& tile) const;
    // A tile among more friendly units than the healer has around it now.
    virtual bool LandUnit__Get_Healer_Tile_To_Move_To(GOID unit, CXRowCol& tile) const;

    // Battle groups already updated in the current turn, by group id.
    void Clear_BattleGroup_Updated_Flags() { m_bgUpdatedThisTurn.fill(false); }
    std::array<bool, C_Max_BattleGroups> m_bgUpdatedThisTurn{};

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;

    int Score_RallyTile_Candidate(POID player, const CXRowCol& capital, const CXRowCol& tile) const;
    // The map node and its tile size; false without a node or with size 0.
    bool Tile_Size(const CXWorldmapNode*& pMap, float& size) const;
    const CXList<GOID>& Listed() const;
    // The listed unit of the player's group, or null.
    CXGameUnit* Group_Unit(POID player, int group, GOID id) const;
    void Remove_Stragglers(POID player, float tileSize);
    void Join_Groups(POID player);
    // The front units' movable tiles into the units and the reach grid.
    void Refill_ReachGrid();
    void Clear_ReachGrid();
    // The first unit of the list with move points whose fresh movable tiles hold the slot's tile.
    bool Unit_For_Slot(const CXList<GOID>& units, int slot, bool onlyFreeTile, GOID& unit, CXRowCol& tile);

    bool Compute_GameZone_RallyTile(POID player, int zone, CXRowCol& tile) const;
    bool Compute_BattleGroup_Rallytile_GameZone(POID player, int group, int& zone) const;

    // The rally cache: 0 not known yet, 1 none, 2 known.
    struct SRallyCache {
        bool active = false;
        POID player = 0;
        std::array<std::uint8_t, C_Max_GameZones> zoneState{};
        std::array<CXRowCol, C_Max_GameZones> zoneTile{};
        std::array<std::uint8_t, C_Max_BattleGroups> groupState{};
        std::array<int, C_Max_BattleGroups> groupZone{};
    };
    mutable SRallyCache m_RallyCache;

    // Readiness: 0 not known yet, 1 not ready, 2 ready; human units per province, -1 not known.
    struct SConquestCache {
        bool active = false;
        std::array<std::uint8_t, C_Max_BattleGroups> ready{};
        std::array<int, C_Max_GameZones> humans{};
    };
    mutable SConquestCache m_ConquestCache;
    bool Is_Ready_For_Conquest(POID player, int group) const;
    int Human_Units_In(int zone) const;

    CXGameHandler* m_pGame = nullptr;
    CXGPathfindHandler* m_pPathfind = nullptr;
    CXaiAppHooks* m_pHooks = nullptr;
    const CXaiSUB_UnitMicro* m_pMicro = nullptr;
    const CXList<GOID>* m_pListed = nullptr;

    std::array<std::array<bool, C_Max_BattleGroups>, C_Numof_Players> m_bgFreeID{};
    std::vector<CXList<GOID>> m_ReachGrid;
    std::vector<int> m_ReachGridFilled;  // the cells whose lists are not empty
    SaiBattleGroupMoveData m_MoveData;
};

// The module that game code calls; null (the calls are skipped) until one is connected.
// A module disconnects itself when it goes.
void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule);
CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro();

}  // namespace qv
