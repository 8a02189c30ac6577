/*
 * Plans a computer player's turn as a walk through the numbered steps of C_Schedule.
 * Begin_Thinking resets the walk and takes fresh unit and settlement lists; after that each
 * Do_Thinking_Add_Actions call runs the current step's routine, which puts its actions on the
 * body's queue. A step is repeated while it still queues something and is left once the queue
 * stays empty, so the queue itself steers the progress. The setters and Initialize must have run
 * before, because planning calls return at once while the brain is not ready. Do_Diplomacy stands
 * apart from the walk and leaves its step and lists alone.
 */
#include "ai/CXaiBRAIN.h"

#include <algorithm>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiPhysicalBODY.h"
#include "ai/QVaiTacticalRoutines.h"
#include "game/CXGameHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"

namespace qv {

namespace {

// Multiplied with an action's duration, so a smaller factor plays faster: 2000 ms becomes 1500 ms
// at index 0 and 600 ms at index 4.
constexpr std::array<float, CXaiBRAIN::C_Numof_Speeds> C_Speed_Factors{0.75f, 0.65f, 0.5f, 0.4f, 0.3f};

// Step 32: the battle groups start their conquests, then none counts as updated this turn.
bool Step_BattleGroup_Initiate(CXaiBRAIN& brain, POID player) {
    // The result is kept because the flags must be cleared after the routine has run, not before.
    // Every repeat of step 32 clears them again, so step 33 starts with none set.
    const bool queued = BRAIN__BattleGroup__Conquer_Enemy_GameZone__Initiate(brain, player);
    brain.m_UnitMacro.Clear_BattleGroup_Updated_Flags();
    // Do_Thinking_Add_Actions does not read this value; it looks at the body's queue to see
    // whether the step is finished.
    return queued;
}

// The routine of each step 1..43 (index 0 unused); null runs nothing.
constexpr std::array<FXaiStepRoutine, CXaiBRAIN::C_Numof_Steps + 1> C_Schedule{
    nullptr,
    nullptr,                                        // 1
    BRAIN__Archer_Attack_Enemy,                     // 2
    BRAIN__Move_Away_To_Heal_Units,                 // 3
    BRAIN__Take_Building__Move_Unit,                // 4
    BRAIN__Move_To_Attack_Enemies,                  // 5
    BRAIN__Archer_Move_To_Attack,                   // 6
    BRAIN__Archer_Attack_Enemy,                     // 7
    BRAIN__Archer_Move_Away_From_Enemy_One_Tile,    // 8
    BRAIN__Archer_Attack_Enemy,                     // 9
    BRAIN__Attack_Adjacent_Enemies,                 // 10
    BRAIN__Destroy_Enemy,                           // 11
    BRAIN__Move_Away_To_Heal_Units,                 // 12
    BRAIN__Move_To_Defend_Archers,                  // 13
    nullptr,                                        // 14
    BRAIN__Archer_Attack_Enemy,                     // 15
    BRAIN__Take_Building__Move_Unit,                // 16
    BRAIN__Move_To_Attack_Enemies,                  // 17
    BRAIN__Archer_Move_To_Attack,                   // 18
    BRAIN__Archer_Attack_Enemy,                     // 19
    BRAIN__Archer_Move_Away_From_Enemy_One_Tile,    // 20
    BRAIN__Archer_Attack_Enemy,                     // 21
    BRAIN__Attack_Adjacent_Enemies,                 // 22
    BRAIN__Destroy_Enemy,                           // 23
    BRAIN__Move_Away_To_Heal_Units,                 // 24
    BRAIN__Move_To_Defend_Archers,                  // 25
    nullptr,                                        // 26
    BRAIN__Take_Building__Move_Unit,                // 27
    BRAIN__Move_Reinforcement_To_Battle,            // 28
    BRAIN__Archer_Attack_Enemy,                     // 29
    BRAIN__Attack_Adjacent_Enemies,                 // 30
    BRAIN__Rescue_GameZone,                         // 31
    Step_BattleGroup_Initiate,                      // 32
    BRAIN__BattleGroup__Conquer_Enemy_GameZone__Update,  // 33
    BRAIN__Move_To_RallyTile,                       // 34
    BRAIN__Move_Away_To_Heal_Units,                 // 35
    BRAIN__Archer_Attack_Enemy,                     // 36
    BRAIN__Attack_Adjacent_Enemies,                 // 37
    nullptr,                                        // 38
    BRAIN__Move_To_Front_GameZone,                  // 39
    BRAIN__Return_Home,                             // 40
    BRAIN__Heal_Units,                              // 41
    BRAIN__Archer_Attack_Enemy,                     // 42
    BRAIN__Build_Units,                             // 43
};

}  // namespace

// Each brain gets its own copy of the schedule, so Set_Step_Routine changes this object only. The
// battle-group module receives the address of m_UnitList, which stays the same because
// Build_UnitList assigns into the member.
CXaiBRAIN::CXaiBRAIN() : m_Routines(C_Schedule) {
    Set_aiSpeed_Index(4);
    m_UnitMacro.Set_Listed_Units(&m_UnitList);
}

// The diplomacy and battle-group modules disconnect themselves when they go.
CXaiBRAIN::~CXaiBRAIN() {
    m_Constructed = false;
    m_Ready = false;
}

// Passes the game on to all six modules, so none keeps working on a different one. With null,
// Begin_Thinking and Do_Diplomacy return false and the list builders leave their lists as they
// are.
void CXaiBRAIN::Set_GameHandler(CXGameHandler* pGame) {
    m_pGame = pGame;
    m_Diplomacy.Set_GameHandler(pGame);
    m_Helper.Set_GameHandler(pGame);
    m_UnitBuild.Set_GameHandler(pGame);
    m_Cheat.Set_GameHandler(pGame);
    m_UnitMicro.Set_GameHandler(pGame);
    m_UnitMacro.Set_GameHandler(pGame);
}

void CXaiBRAIN::Set_DifficultyHandler(const CXDifficultyHandler* pDifficulty) {
    m_Helper.Set_DifficultyHandler(pDifficulty);
}

// The unit-build module is not among the receivers; it gets only the game handler.
void CXaiBRAIN::Set_AppHooks(CXaiAppHooks* pHooks) {
    m_pHooks = pHooks;
    m_Diplomacy.Set_AppHooks(pHooks);
    m_Helper.Set_AppHooks(pHooks);
    m_Cheat.Set_AppHooks(pHooks);
    m_UnitMicro.Set_AppHooks(pHooks);
    m_UnitMacro.Set_AppHooks(pHooks);
}

// Fails when already initialized, so a second call needs a Shutdown in between. The modules are
// initialized first and only then linked to each other and to the game side, and m_Ready is set
// last. The speed goes back to index 4, which discards an index chosen earlier.
bool CXaiBRAIN::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_CurrentPlayer = 0;
    m_bgBeingUpdated = 0;
    m_Step = 1;
    m_UnitMicro.Initialize();
    m_UnitMacro.Initialize();
    m_UnitBuild.Initialize();
    m_Diplomacy.Initialize();
    m_Helper.Initialize();
    m_Cheat.Initialize();
    m_Diplomacy.Set_Helper(&m_Helper);
    m_UnitMicro.Set_UnitMacro(&m_UnitMacro);
    m_UnitMacro.Set_UnitMicro(&m_UnitMicro);
    Connect_aiSUB_Diplomacy(&m_Diplomacy);
    Connect_aiSUB_UnitMacro(&m_UnitMacro);
    Set_aiSpeed_Index(4);
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXaiBRAIN::Initialize()\n\n");
    return true;
}

// Keeps the collaborators, the lists and the step routines, so Initialize can be called again
// without setting them anew.
bool CXaiBRAIN::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_UnitMicro.Shutdown();
    m_UnitMacro.Shutdown();
    m_UnitBuild.Shutdown();
    m_Diplomacy.Shutdown();
    m_Helper.Shutdown();
    m_Cheat.Shutdown();
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXaiBRAIN::Shutdown()\n\n");
    return true;
}

// Out-of-range indexes are pulled to the nearest end, 9 to 4 and -1 to 0, which keeps the table
// access in bounds.
void CXaiBRAIN::Set_aiSpeed_Index(int index) {
    m_SpeedIndex = std::clamp(index, 0, C_Numof_Speeds - 1);
    m_SpeedFactor = C_Speed_Factors[static_cast<std::size_t>(m_SpeedIndex)];
}

// Null has two meanings here: the step is outside the schedule, or it is one of the empty steps
// such as 14.
FXaiStepRoutine CXaiBRAIN::Get_Step_Routine(int step) const {
    return step >= 1 && step <= C_Numof_Steps ? m_Routines[static_cast<std::size_t>(step)] : nullptr;
}

void CXaiBRAIN::Set_Step_Routine(int step, FXaiStepRoutine routine) {
    if (step >= 1 && step <= C_Numof_Steps) m_Routines[static_cast<std::size_t>(step)] = routine;
}

// False means that no turn should be played, but the state is already reset by then: for a human
// or an invalid player the lists and the step have changed all the same.
bool CXaiBRAIN::Begin_Thinking(POID player, int campaign, int scenario, int difficulty) {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    m_CurrentPlayer = player;
    m_TempSave = Sai_Begin_Thinking_TempSave{campaign, scenario, difficulty};
    m_bgUpdateInProgress = false;
    m_bgBeingUpdated = 0;
    m_UnitMacro.Reset_BattleGroupMoveData(player);
    m_Step = 1;
    m_RepeatCount = 0;
    // Both lists are read for m_CurrentPlayer, which therefore has to be set above.
    Build_BuildingList();
    Build_UnitList();
    // Reinforcement orders of an earlier turn are dropped, otherwise they would be counted for
    // their old targets when this turn's reinforcements are planned. Other tasks are kept.
    for (const GOID id : m_UnitList) {
        CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_aiTask.m_Type == E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT) {
            pUnit->Set_aiUnitTask(CXaiUnitTask{});
        }
    }
    const CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    if (!Is_Valid_POID(player) || (pPlayer != nullptr && pPlayer->m_IsHuman)) return false;
    m_UnitMacro.Update_Unit_BattleGroup_Allocations(player);
    m_UnitMacro.Clear_BattleGroup_Updated_Flags();
    m_Diplomacy.Event_Player_aiThinking_Started(player);
    return true;
}

// The repeat count belongs to one step and starts at zero for the next. After step 43 the step
// becomes 44, which Is_Thinking_Done reports as the end.
void CXaiBRAIN::Advance_Step() {
    m_Step += 1;
    if (m_Step == C_BattleGroup_Update_Step) {
        Build_BuildingList();
        Build_UnitList();
    }
    m_RepeatCount = 0;
}

// Expects the caller to have emptied the body's queue first; leftover actions would look like new
// ones and keep the step from advancing.
void CXaiBRAIN::Do_Thinking_Add_Actions() {
    if (!Is_Ready_To_Use()) return;
    if (m_Step >= 1 && m_Step <= C_Numof_Steps) {
        if (const FXaiStepRoutine routine = m_Routines[static_cast<std::size_t>(m_Step)]) routine(*this, m_CurrentPlayer);
    }
    m_RepeatCount += 1;
    // Bounds a routine that queues something every time: its 201st run in the same step moves the
    // plan on, and the actions just queued are still played.
    if (m_RepeatCount > C_Max_Step_Repeats) Advance_Step();
    // An empty queue means the routine found nothing more to do. Steps without a routine pass
    // through here as well, one per call.
    if (m_pBody == nullptr || m_pBody->Get_Actions().empty()) Advance_Step();
}

// Works without a turn in progress: the setting comes from the hooks rather than from m_TempSave,
// and the player handed on is the human. Without hooks a default setting is used.
bool CXaiBRAIN::Do_Diplomacy() {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    // The running game's setting: the last computer turn may have been another scenario's.
    Sai_Begin_Thinking_TempSave play;
    if (m_pHooks != nullptr) {
        const SGamePlay_ss4_Data data = m_pHooks->Get_GamePlay_Data();
        play = Sai_Begin_Thinking_TempSave{data.m_Campaign, data.m_Scenario, data.m_Difficulty};
    }
    m_Diplomacy.Do_Thinking(m_pGame->Get_Human_Player_ID(), play);
    return true;
}

// Takes a snapshot for m_CurrentPlayer. Later changes in the game do not show in it until it is
// built again.
void CXaiBRAIN::Build_BuildingList() {
    if (Is_Ready_To_Use() && m_pGame != nullptr) m_BuildingList = m_pGame->Get_BuildingList(m_CurrentPlayer);
}

void CXaiBRAIN::Build_UnitList() {
    if (Is_Ready_To_Use() && m_pGame != nullptr) m_UnitList = m_pGame->Get_UnitList(m_CurrentPlayer);
}

// Searches m_UnitList, so only units listed at the last build can count. The list may be older
// than the latest battle, hence every id is looked up again and checked for null and for its
// owner.
int CXaiBRAIN::Get_Numof_Units___E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT(POID player, GOID target) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr || m_pGame->Get_Worldmap_Node() == nullptr) return 0;
    int count = 0;
    for (const GOID id : m_UnitList) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->m_Owner == player &&
            pUnit->m_aiTask.m_Type == E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT && pUnit->m_aiTask.m_TargetID == target) {
            ++count;
        }
    }
    return count;
}

}  // namespace qv
