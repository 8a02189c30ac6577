/*
 * Plays the application by injecting touches and stepping the frame driver, then reads the result
 * back from the global screens, windows and game root. Each tap runs its own frame, so the next
 * check already sees what the touch did. Enter_Game has to succeed first; after it, End_Human_Turn
 * can be called turn after turn. A failed step stops the sequence and leaves its reason in
 * m_Problem.
 */
#include "tests/support/app_player.h"

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXWindow.h"
#include "game/CXGCampaignHandler.h"
#include "stage/frame_driver.h"
#include "stage/input.h"

namespace qv_test {

namespace {

// The intro takes a touch anywhere.
constexpr float C_Screen_Middle_X = 400.0f;
constexpr float C_Screen_Middle_Y = 240.0f;

// The player id alone is not enough: while the AI is in control the turn does not count as the
// human's, even if the ids match.
bool Human_In_Turn() { return qv::APP.m_PlayerInTurn == qv::APP.m_HumanPlayer && !qv::APP.Is_AI_In_Control(); }

}  // namespace

// The clock moves before the frame runs, so code that reads the time in that frame sees the same
// 50 ms that the driver gets as 0.05 s.
bool SXAppPlayer::Step() const {
    m_Clock.advance_microseconds(static_cast<std::int64_t>(C_Frame_Ms) * 1000);
    return stage::driver().step(static_cast<float>(C_Frame_Ms) / 1000.0f);
}

// Press and release share touch id 1 and are both injected before the single frame, so no frame
// runs with the touch down. Hold_At puts a frame between them.
void SXAppPlayer::Tap_At(float x, float y) const {
    stage::input().inject_touches_began({{1, {x, y}}});
    stage::input().inject_touches_ended({{1, {x, y}}});
    Step();
}

void SXAppPlayer::Hold_At(float x, float y) const {
    stage::input().inject_touches_began({{1, {x, y}}});
    Step();
    stage::input().inject_touches_ended({{1, {x, y}}});
    Step();
}

void SXAppPlayer::Hold_On(const qv::GXNode& node) const {
    const qv::CXRect rect = node.Get_Screen_Rect();
    Hold_At(rect.origin.x + rect.size.width / 2.0f, rect.origin.y + rect.size.height / 2.0f);
}

// Tests only the parent window's visibility, not whether the widget itself is enabled. On false no
// touch was injected and no frame ran, so callers can ignore the result for windows that may or
// may not be open.
bool SXAppPlayer::Tap(const qv::GXConfigurableParent& widget) const {
    const qv::GXWindow* pWindow = widget.Get_Parent_Window();
    if (pWindow == nullptr || !pWindow->Is_Visible()) return false;
    const qv::CXPoint at = widget.Get_Screen_Position();
    const qv::CXSize size = widget.Get_Size();
    Tap_At(at.x + size.width / 2.0f, at.y + size.height / 2.0f);
    return true;
}

bool SXAppPlayer::Fail(const std::string& why) {
    m_Problem = why;
    return false;
}

// continued is written only once the main menu is open; after an earlier failure it keeps the
// caller's value.
bool SXAppPlayer::Enter_Game(bool& continued) {
    Step();
    if (!qv::ss1intro.Is_Active()) return Fail("the intro did not open");
    Tap_At(C_Screen_Middle_X, C_Screen_Middle_Y);
    if (!qv::ss2mainmenu.Is_Active()) return Fail("a touch on the intro did not open the main menu");
    continued = qv::btn_S2_W01_ContinueGame.Is_Enabled();
    if (continued) {
        Tap(qv::btn_S2_W01_ContinueGame);
        if (!qv::ss4gameplay.Is_Active()) return Fail("Continue Game did not open the gameplay screen");
    } else {
        Tap(qv::btn_S2_W01_NewGame);
        if (!qv::ss3campaign.Is_Active()) return Fail("New Game did not open the campaign screen");
        Tap(qv::btn_S3_W01_NewGameContinue);
        if (!Tap(qv::btn_S3_WNewGameSettings_Continue)) return Fail("the new game's settings window did not open");
        if (!qv::ss4gameplay.Is_Active()) return Fail("the new game did not open the gameplay screen");
    }
    // The briefing of a new scenario, shown again when a saved game continues on turn 1.
    Tap(qv::btn_S4_WScenarioOverview__Continue);
    if (!Human_In_Turn()) return Fail("the game did not begin on the human's turn");
    Close_Start_Of_Turn_Windows();
    return true;
}

// Each window is touched only while it is visible, so the call costs no frame when none is open
// and may be repeated freely.
void SXAppPlayer::Close_Start_Of_Turn_Windows() const {
    Tap(qv::btn_S4_WStartTurnInfo__Close);
    // On the bars' own window, so that the touch reaches no tile of the map.
    if (qv::win_S4_WCloseMenuTutorTopbarTutor.Is_Visible()) Hold_On(qv::win_S4_WCloseMenuTutorTopbarTutor);
    Tap(qv::btn_S4_WTutorTip__Close);
}

bool SXAppPlayer::End_Human_Turn() {
    Close_Start_Of_Turn_Windows();
    if (!Tap(qv::btn_S4_WMainMenu_02)) return Fail("no End Turn button");
    if (!Tap(qv::btn_S4_WEndTurnConfirm__Yes)) return Fail("End Turn did not ask to confirm");
    // The state is checked before each frame, so nothing runs past the end of the scenario or into
    // the human's turn. The confirm tap's own frame must already have passed the turn on, or the
    // first check would return at once. The cap of 4000 frames of 50 ms is 200 seconds of game
    // time.
    for (int frame = 0; frame < C_Computer_Turns_Frame_Cap; ++frame) {
        // True covers both outcomes; the caller tells them apart with Scenario_Ended().
        if (Scenario_Ended()) return true;
        if (Human_In_Turn()) return true;
        if (!Step()) return Fail("the frame driver ended");
    }
    return Fail("the computer players did not finish their turns within " + std::to_string(C_Computer_Turns_Frame_Cap) +
                " frames");
}

bool SXAppPlayer::Scenario_Ended() {
    return qv::win_S4_WGameOver.Is_Visible() || qv::win_S4_WScenarioCompleted.Is_Visible();
}

std::string SXAppPlayer::Gamestate_Text() {
    const qv::CXGScenario* pScenario = qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(
        qv::APP.m_GamePlayData.m_Campaign, qv::APP.m_GamePlayData.m_Scenario);
    const qv::CXString map = pScenario != nullptr ? pScenario->m_MapFile : qv::CXString("not_set");
    qv::CXGameHandler& game = qv::root.GameHandler;
    return game.Put_Current_GamestateData_Into_String(map, game.Get_Turn()).Get_Std_String();
}

}  // namespace qv_test
