#pragma once
// The unit-level judgements of a computer player: who may rescue a threatened capital, how
// many own archers cover a target, whether to close on a garrison, how a damaged unit's path
// avoids enemies, and whether an idle unit goes to the front or home.
#include "ai/CXaiSUB_Modules.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameHandler;
class CXaiAppHooks;
class CXaiSUB_UnitMacro;

class CXaiSUB_UnitMicro : public CXaiSUB_Module {
public:
    static constexpr float C_Front_Min_Health_Share = 0.9f;
    static constexpr int C_Rescue_Min_Health = 14;
    static constexpr float C_Rescue_Max_Tile_Sizes = 9.0f;
    static constexpr int C_Rescue_Enemy_Free_Steps = 4;

    CXaiSUB_UnitMicro() : CXaiSUB_Module("CXaiSUB_UnitMicro") {}

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    // The running game's difficulty comes from here.
    void Set_AppHooks(const CXaiAppHooks* pHooks) { m_pHooks = pHooks; }
    // The rally tiles come from here.
    void Set_UnitMacro(const CXaiSUB_UnitMacro* pMacro) { m_pMacro = pMacro; }

    bool Consider__Idle_Unit_Goto_Front_GameZone_RallyTile(GOID unit) const;
    // A free tile at or near the rally tile of the unit's group (or of its own province).
    bool Consider__Idle_Unit__Move_Closer_To_RallyTile(GOID unit, CXRowCol& tile) const;
    bool Check_Basic_Data_Can_Do_GameZone_Rescue_Now(POID player, GOID unit, int zone) const;
    int Get_Numof_Units_aiTask_Rescue_GameZone(POID player, int zone) const;
    int Get_Numof_Units_That_Can_Do_GameZone_Rescue(POID player, int zone) const;
    bool Get_Best_Unit_To_Do_GameZone_Rescue(POID player, int zone, GOID& unit) const;

    CXList<GOID> Get_IDList_Archers_Present_At_Distance(POID player, const CXRowCol& tile, int steps) const;
    int Get_Numof_Friendly_Archer_Present_Reach_Target_At_Distance(POID player, GOID target, int steps,
                                                                   int minPercentage) const;
    bool Is_Friendly_BG_Archer_Present_Reach_Target_At_Distance(POID player, int group, GOID target, int steps,
                                                                int minPercentage) const;
    // Whether the attacker should close on the garrison and attack it.
    bool Consider__Attack_Close_On_Garrison(GOID attacker, GOID garrison) const;
    // The tiles of the path with no enemy next to them; empty when its last kept tile is taken.
    CXTileList Redo_Path_Low_HP__No_Stop_NextTo_Enemy(GOID unit, const CXTileList& path, CXRowCol& end) const;

    bool Consider__Idle_Unit_Go_Home_To_Friendly_GameZone(GOID unit) const;
    // The rally tile of the nearest province the first unit's player owns.
    bool Get_Return_Home_Gamezone(const CXList<GOID>& units, CXRowCol& tile) const;

private:
    // The mean of the tile width and height; false without a map node or with size 0.
    bool Tile_Size(float& size) const;
    // The player's archers near the target that are not next to it, of at least that share.
    template <class FAccept>
    int Count_Covering_Archers(POID player, GOID target, int steps, int minPercentage, FAccept accept) const;

    CXGameHandler* m_pGame = nullptr;
    const CXaiAppHooks* m_pHooks = nullptr;
    const CXaiSUB_UnitMacro* m_pMacro = nullptr;
};

}  // namespace qv
