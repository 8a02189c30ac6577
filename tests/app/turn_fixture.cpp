#include "tests/app/turn_fixture.h"

#include "app/CSSScreens.h"
#include "app/QVScenarioFlow.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameRoot.h"
#include "stage/files.h"
#include "tests/support/test_support.h"

namespace app_test {

bool TurnTest::Start_New_Campaign(int difficulty) {
    if (!Launch()) return false;
    qv::APP.m_NewGame_Campaign = 0;
    qv::APP.m_Campaign_Continue_Mode = 0;
    qv::Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(difficulty);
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
