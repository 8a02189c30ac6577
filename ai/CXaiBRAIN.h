#pragma once
// The planner of a computer turn: walks the fixed schedule of 43 planning steps, each running
// one routine that queues the actions of its next decision, keeps the player's unit and
// settlement lists for the routines, holds the six planning modules and runs the computer
// players' diplomacy when the human ends his turn.
#include <array>
#include <cstdint>

#include "ai/CXaiSUB_Cheat.h"
#include "ai/CXaiSUB_Diplomacy.h"
#include "ai/CXaiSUB_Helper.h"
#include "ai/CXaiSUB_Modules.h"
#include "ai/CXaiSUB_UnitBuild.h"
#include "ai/CXaiSUB_UnitMacro.h"
#include "ai/CXaiSUB_UnitMicro.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXAppDefineProvider;
class CXDifficultyHandler;
class CXGPathfindHandler;
class CXGameHandler;
class CXaiAppHooks;
class CXaiPhysicalBODY;

class CXaiBRAIN;
// A planning step's routine: queues the player's next decision, or nothing when it is done.
using FXaiStepRoutine = bool (*)(CXaiBRAIN& brain, POID player);

class CXaiBRAIN {
public:
    static constexpr int C_Numof_Steps = 43;
    static constexpr int C_Max_Step_Repeats = 200;
    // Entered with fresh lists: the earlier steps' moves and battles changed them.
    static constexpr int C_BattleGroup_Update_Step = 33;
    static constexpr int C_Numof_Speeds = 5;

    CXaiBRAIN();
    CXaiBRAIN(const CXaiBRAIN&) = delete;
    CXaiBRAIN& operator=(const CXaiBRAIN&) = delete;
    ~CXaiBRAIN();

    // The collaborators, handed to the modules as well.
    void Set_GameHandler(CXGameHandler* pGame);
    void Set_PathfindHandler(CXGPathfindHandler* pPathfind) {
        m_pPathfind = pPathfind;
        m_UnitMacro.Set_PathfindHandler(pPathfind);
    }
    void Set_DifficultyHandler(const CXDifficultyHandler* pDifficulty);
    void Set_AppHooks(CXaiAppHooks* pHooks);
    void Set_PhysicalBODY(CXaiPhysicalBODY* pBody) { m_pBody = pBody; }
    void Set_DefineProvider(const CXAppDefineProvider* pProvider) { m_Cheat.Set_DefineProvider(pProvider); }

    // Also connects the diplomacy and battle-group modules for the game side.
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    void Set_aiSpeed_Index(int index);
    int Get_aiSpeed_Index() const { return m_SpeedIndex; }
    float Get_aiSpeed_Factor() const { return m_SpeedFactor; }

    bool Begin_Thinking(POID player, int campaign, int scenario, int difficulty);
    void Do_Thinking_Add_Actions();
    bool Is_Thinking_Done() const { return Is_Ready_To_Use() && m_Step > C_Numof_Steps; }
    // The pass of the running game's campaign and scenario.
    bool Do_Diplomacy();
    void Build_BuildingList();
    void Build_UnitList();
    int Get_Numof_Units___E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT(POID player, GOID target) const;

    int Get_Step() const { return m_Step; }
    int Get_Repeat_Count() const { return m_RepeatCount; }
    POID Get_Current_Player() const { return m_CurrentPlayer; }
    const CXList<GOID>& Get_UnitList() const { return m_UnitList; }
    const CXList<GOID>& Get_BuildingList() const { return m_BuildingList; }
    const Sai_Begin_Thinking_TempSave& Get_TempSave() const { return m_TempSave; }
    // One step's routine, and replacing it (tests and benchmarks); null outside 1..43.
    FXaiStepRoutine Get_Step_Routine(int step) const;
    void Set_Step_Routine(int step, FXaiStepRoutine routine);

    CXGameHandler* Game() const { return m_pGame; }
    CXGPathfindHandler* Pathfind() const { return m_pPathfind; }
    CXaiAppHooks* Hooks() const { return m_pHooks; }
    CXaiPhysicalBODY* Body() const { return m_pBody; }

    CXaiSUB_UnitMicro m_UnitMicro;
    CXaiSUB_UnitMacro m_UnitMacro;
    CXaiSUB_UnitBuild m_UnitBuild;
    CXaiSUB_Diplomacy m_Diplomacy;
    CXaiSUB_Helper m_Helper;
    CXaiSUB_Cheat m_Cheat;

    bool m_bgUpdateInProgress = false;
    int m_bgBeingUpdated = 0;

private:
    void Advance_Step();

    CXGameHandler* m_pGame = nullptr;
    CXGPathfindHandler* m_pPathfind = nullptr;
    CXaiAppHooks* m_pHooks = nullptr;
    CXaiPhysicalBODY* m_pBody = nullptr;

    bool m_Constructed = true;
    bool m_Ready = false;
    POID m_CurrentPlayer = 0;
    int m_Step = 0;
    int m_RepeatCount = 0;
    int m_SpeedIndex = 4;
    float m_SpeedFactor = 0.3f;
    CXList<GOID> m_BuildingList;
    CXList<GOID> m_UnitList;
    Sai_Begin_Thinking_TempSave m_TempSave;
    std::array<FXaiStepRoutine, C_Numof_Steps + 1> m_Routines{};
};

}  // namespace qv
