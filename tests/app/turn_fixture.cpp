#include "tests/app/turn_fixture.h"

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVScenarioFlow.h"
#include "app/QVWindowBuild.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameRoot.h"
#include "stage/files.h"
#include "tests/support/test_support.h"

namespace app_test {

void TurnTest::Build_Windows() {
    // The screens build their windows at start-up once they do; until then the test does.
    if (!qv::win_S2_01.Is_Ready_To_Use()) qv::Build_Windows_ss2mainmenu();
    if (!qv::win_S4_WMainTop.Is_Ready_To_Use()) qv::Build_Windows_ss4gameplay();
}

bool TurnTest::Start_New_Campaign(int difficulty) {
    if (!Launch()) return false;
    Build_Windows();
    qv::APP.m_NewGame_Campaign = 0;
    qv::APP.m_Campaign_Continue_Mode = 0;
    qv::Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(difficulty);
    // The gameplay screen's activation hides its outcome windows once it does.
    for (qv::GXWindow* pWindow : {&qv::win_S4_WGameOver, &qv::win_S4_WScenarioCompleted, &qv::win_S4_WCampaignCompleted}) {
        pWindow->Set_Visible(false);
    }
    return qv::ss4gameplay.Is_Active();
}

std::string TurnTest::Gamestate_Text() {
    const qv::CXGScenario* pScenario = qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(
        qv::APP.m_GamePlayData.m_Campaign, qv::APP.m_GamePlayData.m_Scenario);
    const qv::CXString map = pScenario != nullptr ? pScenario->m_MapFile : qv::CXString("not_set");
    return Game().Put_Current_GamestateData_Into_String(map, Game().Get_Turn()).Get_Std_String();
}

std::string TurnTest::Game_Log() {
    return qv_test::read_file(stage::files().writable_path() + qv::CXGameRoot::C_GameLog_Name);
}

void TurnTest::Hand_Over_Settlements(qv::POID from, qv::POID to, int count) {
    for (const qv::GOID id : Game().Get_BuildingList(from)) {
        if (count-- <= 0) break;
        Game().Get_GameBuilding_By_Index(id)->m_Owner = to;
    }
}

int TurnTest::Frames_Until_Human_In_Turn(int maxFrames, int dt) {
    int frames = 0;
    while (frames < maxFrames && (qv::APP.m_PlayerInTurn != qv::APP.m_HumanPlayer || qv::APP.Is_AI_In_Control())) {
        Step_Milliseconds(dt);
        ++frames;
    }
    return frames;
}

}  // namespace app_test
