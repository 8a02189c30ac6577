#pragma once
// The provinces of the scenario: the per-tile province table of the 44 x 82 grid and the 70
// province records. (Being completed: the province and distance files, the owner, border and
// neighbour computations come with the province rules; what exists is the tables and the
// owner and border questions that the turn and diplomacy rules ask.)
#include <array>
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"
#include "game/CXGameZone.h"
#include "worldmap/CXwmGridLimits.h"

namespace qv {

class CXGameHandler;

class CXGameZoneHandler {
public:
    // Capital settlements are looked up in this handler's object table.
    explicit CXGameZoneHandler(const CXGameHandler& game) : m_pGame(&game) {}
    CXGameZoneHandler(const CXGameZoneHandler&) = delete;
    CXGameZoneHandler& operator=(const CXGameZoneHandler&) = delete;
    ~CXGameZoneHandler();

    // Every tile without a province, no active province.
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Inside the grid and not C_No_GameZone.
    bool Has_GameZone_Index(const CXRowCol& tile) const;
    // C_No_GameZone for none; 0 outside the grid.
    int Get_GameZone_Index(const CXRowCol& tile) const;
    // Tiles outside the grid are skipped.
    bool Set_GameZone_Index_By_List(const CXTileList& tiles, int index);
    // The record of a province index 0..69, in use or not; null otherwise.
    CXGameZone* Get_GameZone_Pointer_By_ID(int index);
    const CXGameZone* Get_GameZone_Pointer_By_ID(int index) const;

    // The owner of the province's capital settlement, when that settlement exists.
    bool Get_GameZone_Player_Owner(int zone, POID& owner) const;
    // The settlement-present flag; when set, the capital id is written. Needs no readiness.
    bool Get_CapitolBuildingID(int zone, GOID& building) const;
    // Provinces in index order whose capital is assigned, exists and belongs to the player.
    CXList<std::int32_t> Get_GameZoneList(POID player) const;
    bool Is_GameZone_Neighbour_With_Player_GameZone(int zone, POID player) const;
    // a and b differ and some province of a has a neighbour owned by b.
    bool Has_Player_GameZone_Neighbour_With_Player(POID a, POID b) const;
    // A province of the player touches the human's land and another province of the player.
    bool Check___DeclareWarPenalty_Expire___Neighbour_Condition(POID human, POID player) const;

    int Get_Active_GameZone_Index() const { return Is_Ready_To_Use() ? m_ActiveIndex : C_No_GameZone; }

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;

    bool Is_Owned_By(int zone, POID player) const;

    const CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    std::array<std::int32_t, C_Numof_Cells> m_Table{};
    std::array<CXGameZone, C_Max_GameZones> m_Zones{};
    bool m_ActiveExists = false;
    std::int32_t m_ActiveIndex = C_No_GameZone;
    std::int32_t m_DistanceCursor = C_Max_GameZones;
};

}  // namespace qv
