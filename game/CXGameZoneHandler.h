#pragma once
// The provinces of the scenario: the per-tile province table of the 44 x 82 grid and the 70
// province records, the province and province distance files, the owners and capitals derived
// from the settlements, the neighbour provinces and the border questions the rules ask.
//
// The table holds what the province file says, unchecked: a value other than 0..69 and
// C_No_GameZone names no province but still counts as "has a province" for the tile.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"
#include "game/CXGameZone.h"
#include "worldmap/QVGridLimits.h"

namespace qv {

class CXGameHandler;
class CXGPathfindHandler;

class CXGameZoneHandler {
public:
    // Move points of the whole-path search between two capitals.
    static constexpr int C_Distance_Path_MovePoints = 60000;
    // The steps of the rings the new-map province builder fills, in order.
    static constexpr int C_Rebuild_Core_Steps = 3;
    static constexpr int C_Rebuild_Fill_Steps_1 = 4;
    static constexpr int C_Rebuild_Fill_Steps_2 = 5;

    // Settlements, the tile lookup, the tile extra data and the map node are reached through
    // this game handler.
    explicit CXGameZoneHandler(CXGameHandler& game) : m_pGame(&game) {}
    CXGameZoneHandler(const CXGameZoneHandler&) = delete;
    CXGameZoneHandler& operator=(const CXGameZoneHandler&) = delete;
    ~CXGameZoneHandler();

    // Every tile without a province, no active province, nothing for the distance steps.
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Where the handler reaches outside the rules; each may be left unset (what needs it then
    // does nothing). The redraw runs after a province file is read.
    void Set_Borders_Redraw_Hook(std::function<void()> redraw) { m_BordersRedraw = std::move(redraw); }
    void Set_PathfindHandler(CXGPathfindHandler* pPathfind) { m_pPathfind = pPathfind; }

    // ---- Tables and records (CXGameZoneHandler.cpp) ----
    // Inside the grid and not C_No_GameZone.
    bool Has_GameZone_Index(const CXRowCol& tile) const;
    // C_No_GameZone for none; 0 outside the grid.
    int Get_GameZone_Index(const CXRowCol& tile) const;
    // Tiles outside the grid are skipped.
    bool Set_GameZone_Index_By_List(const CXTileList& tiles, int index);
    // The record of a province index 0..69, in use or not; null otherwise.
    CXGameZone* Get_GameZone_Pointer_By_ID(int index);
    const CXGameZone* Get_GameZone_Pointer_By_ID(int index) const;
    bool Exist_GameZone(int index) const;

    // The lowest free record, set up with its own index; the tile (inside the grid) joins it.
    bool Create_GameZone(int& index, const CXRowCol& tile);
    // Its tiles lose their province and the record is released.
    bool Release_GameZone(int index);
    void Clear_All_GameZones();
    int Get_Numof_Existing_Indexes() const;
    // Each existing index followed by "\n"; "0" when not ready.
    CXString Get_Existing_Indexes_As_String() const;

    // True only while some tile carries the active index; otherwise the active province is
    // dropped.
    bool Exist_Active_GameZone_Index();
    int Get_Active_GameZone_Index() const { return Is_Ready_To_Use() ? m_ActiveIndex : C_No_GameZone; }
    // Ignored unless some tile carries the index.
    void Set_Active_GameZone_Index(int index);
    bool Clear_Active_GameZone_Index();

    // The valid flag of a's distance entry for b; the distance when valid.
    bool Get_Path_Between_GameZones(int a, int b, int& distance) const;

    // ---- Files (CXGameZoneHandlerFiles.cpp) ----
    // Clears every province, then reads the tiles; the provinces named by the tiles exist.
    bool Load_From_File_And_Rebuild(const CXString& fileName);
    // Into the writable folder; the name must be a plain file name.
    bool Save_To_File(const CXString& fileName) const;
    // The existing provinces' distances from the file; both directions are listed in it.
    bool Load_From_File__Distances(const CXString& fileName);
    bool Save_To_File__Distances(const CXString& fileName) const;

    // ---- Building provinces for a new map (CXGameZoneHandlerBuild.cpp) ----
    // One province around each settlement, later settlements taking over the overlap.
    bool Rebuild_All_One_Zone_Per_Building();
    // Starts the step-wise distance computation from province 0.
    void Restart_GameZone_Distances_Calculation();
    // One province's distances per call; false when there is nothing left to do.
    bool Update_Calculate_GameZone_Distances_All();
    int Get_Distance_Cursor() const { return m_DistanceCursor; }
    // Renumbers the tiles and tile lists by a fixed table; always reports false.
    bool Do_GZindex_Reassign_By_Manual_Data();

    // ---- Owners, capitals and neighbours (CXGameZoneHandlerOwners.cpp) ----
    // Tile lists, settlement-present flags, capitals, then the per-tile owners.
    bool Update_GameZone_Player_Owner_All();
    // Every settlement standing in a province records its index.
    bool Update_Building_GameZone_All();
    // The owner of the province's assigned capital, when that settlement exists.
    bool Get_GameZone_Player_Owner(int zone, POID& owner) const;
    // The settlement-present flag; when set, the capital id is written. Needs no readiness.
    bool Get_CapitolBuildingID(int zone, GOID& building) const;
    bool Get_CapitolBuildingID_By_Tile(const CXRowCol& tile, GOID& building) const;
    // The province 0..69 of the settlement's tile.
    bool Get_Building_GameZone(GOID building, int& zone) const;
    // Neighbours nearest first; needs the distances and the border tiles.
    bool Calculate_GameZone_Neighbours_All();
    // Provinces in index order whose capital is assigned, exists and belongs to the player.
    CXList<std::int32_t> Get_GameZoneList(POID player) const;
    bool Is_GameZone_Neighbour_With_Player_GameZone(int zone, POID player) const;
    // a and b differ and some province of a has a neighbour owned by b.
    bool Has_Player_GameZone_Neighbour_With_Player(POID a, POID b) const;
    // A province of the player touches the human's land and another province of the player.
    bool Check___DeclareWarPenalty_Expire___Neighbour_Condition(POID human, POID player) const;
    // The player's provinces other than the origin with a distance from it, nearest first,
    // the lower index first on equal distances.
    CXList<std::int32_t> Get_Distance_Sorted_Player_GameZoneList(POID player, const CXRowCol& tile) const;
    CXList<std::int32_t> Get_Distance_Sorted_Player_GameZoneList(POID player, int zone) const;

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;

    static std::size_t Cell(const CXRowCol& tile) {
        return static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col);
    }
    static CXRowCol Tile_Of_Cell(int cell) { return CXRowCol(cell / C_TileTable_Cols, cell % C_TileTable_Cols); }
    CXGameZone& Zone(int index) { return m_Zones[static_cast<std::size_t>(index)]; }
    const CXGameZone& Zone(int index) const { return m_Zones[static_cast<std::size_t>(index)]; }
    bool Is_Index_On_Any_Tile(int index) const;
    void Fill_Free_Land_Around_Buildings(int steps, bool overwrite);
    void Calculate_Distances_From(int zone);
    void Calculate_Neighbours(int zone);

    bool Is_Owned_By(int zone, POID player) const;

    CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    std::array<std::int32_t, C_Numof_Cells> m_Table{};
    std::array<CXGameZone, C_Max_GameZones> m_Zones{};
    bool m_ActiveExists = false;
    std::int32_t m_ActiveIndex = C_No_GameZone;
    std::int32_t m_DistanceCursor = C_Max_GameZones;

    std::function<void()> m_BordersRedraw;
    CXGPathfindHandler* m_pPathfind = nullptr;
};

}  // namespace qv
