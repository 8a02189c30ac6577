#pragma once
// The computer opponent's battle-group module: battle groups, their allocation and their moves.
// For now it holds what the game side and the turn's planner call; the group rules themselves
// answer false until they are built.
#include <array>
#include <cstdint>

#include "ai/CXaiSUB_Modules.h"
#include "engine/core/CXGeometry.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGPathfindHandler;
class CXGameHandler;

// What a threatened province holds: own units, enemy units, own units already on their way.
struct SgzRescueData {
    std::int32_t m_OwnUnits = 0;
    std::int32_t m_EnemyUnits = 0;
    std::int32_t m_RescuingUnits = 0;
};

class CXaiSUB_UnitMacro : public CXaiSUB_Module {
public:
    static constexpr int C_Max_BattleGroups = 64;

    CXaiSUB_UnitMacro() : CXaiSUB_Module("CXaiSUB_UnitMacro") {}
    virtual ~CXaiSUB_UnitMacro();

    bool Initialize();

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_PathfindHandler(CXGPathfindHandler* pPathfind) { m_pPathfind = pPathfind; }

    // A free, dry tile two steps from the province's capital, away from enemies.
    bool Get_GameZone_RallyTile(POID player, int zone, CXRowCol& tile) const;
    bool Get_GameZone_RallyTile_By_Tile(POID player, const CXRowCol& tile, CXRowCol& rally) const;
    // The player's held capital is threatened and the enemies there are not outnumbered.
    bool Check_GameZone_Need_Rescue(POID player, int zone, SgzRescueData& data) const;

    // False and nothing changed unless ready and the id is 0..7.
    virtual bool Reset_BattleGroupMoveData(POID player);
    // Puts the player's units into battle groups and takes them out again.
    virtual bool Update_Unit_BattleGroup_Allocations(POID player);
    // A battle group of the player in the province; the flag restricts it to groups at rest.
    virtual bool Exist_BattleGroup_In_GameZone(POID player, int zone, int& group, bool idleOnly) const;
    // After a settlement was taken: may split the attacker's battle group.
    virtual bool Event_Building_Conquered_Check_For_BG_Splitting(GOID attacker, POID player, GOID settlement);
    // The tile a damaged land unit goes to for healing.
    virtual bool LandUnit__Get_Move_To_Tile_To_Heal(POID player, GOID unit, CXRowCol& tile) const;
    virtual bool LandUnit__Get_Healer_Tile_To_Move_To(GOID unit, CXRowCol& tile) const;

    // Battle groups already updated in the current turn, by group id.
    void Clear_BattleGroup_Updated_Flags() { m_bgUpdatedThisTurn.fill(false); }
    std::array<bool, C_Max_BattleGroups> m_bgUpdatedThisTurn{};

private:
    int Score_RallyTile_Candidate(POID player, const CXRowCol& capital, const CXRowCol& tile) const;

    CXGameHandler* m_pGame = nullptr;
    CXGPathfindHandler* m_pPathfind = nullptr;
};

// The module that game code calls; null (the calls are skipped) until one is connected.
// A module disconnects itself when it goes.
void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule);
CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro();

}  // namespace qv
