// The game menu's filling, the game-over and campaign-completed windows and the tutorial's
// application operations.
#include "app/CAppSys.h"
#include "app/QVAppWindows.h"

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// Sets the in-game menu's radio rows from the live settings, opens the game-over and
// campaign-completed windows, and moves the tutorial's tip position along. Each of the two end
// windows is opened the same way: hide what could overlap it, activate the window, show the
// difficulty display at a fixed point, fill the labels, pause the ambient sound group. The
// tutorial operations change root.TutorTipSystem first and write the stored tip index only when
// that change was accepted.
constexpr CXPoint C_GameOver_Difficulty_At{390.0f, 370.0f};
constexpr CXPoint C_CampaignCompleted_Difficulty_At{30.0f, 30.0f};
constexpr CXPoint C_ScenarioMap_At{10.0f, 10.0f};
constexpr float C_GameOver_ScenarioMap_Zoom = 0.8f;
constexpr float C_TextP1_Gap = 4.0f;

// Goes through the GUI handler instead of Set_Visible, so the handler is told which window becomes
// the active one.
void Open_Window(GXWindow& window) { rootInternal.Get_GUIHandler().Set_Active_Window(&window, true); }

}  // namespace

// Row 0 stands for on and row 1 for off in the three on/off groups, so the radio rows must keep
// that order.
bool CAppSys::Prepare__WMenu() {
    const CXSoundHandler& sounds = rootInternal.Get_SoundHandler();
    radio_S4_WMenu_Music.Set_Active_Row_Index(sounds.m_Music_On ? 0 : 1);
    radio_S4_WMenu_Soundfx.Set_Active_Row_Index(sounds.m_SoundFX_On ? 0 : 1);
    // Without a map node the grid row keeps its last setting. A node without a renderer counts as
    // a hidden grid and selects row 1.
    if (worldmapHexa001 != nullptr) {
        const CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer();
        const bool shown = pRenderer != nullptr && pRenderer->Is_Layer_Hexagon_Outline_Visible();
        radio_S4_WMenu_HexGrid.Set_Active_Row_Index(shown ? 0 : 1);
    }
    // The speed index is used as the row number without a mapping, so both must keep the same
    // order.
    radio_S4_WMenu_AISpeed.Set_Active_Row_Index(m_aiBRAIN.Get_aiSpeed_Index());
    return true;
}

// Both campaign and scenario are counted from zero. The window opens even when either is unknown;
// the label concerned then keeps its earlier text.
void CAppSys::Prepare_And_Open__GameOver_Window(int campaign, int scenario, int difficulty) {
    for (GXWindow* pWindow : {&win_S4_WStartTurnInfo, &win_S4_WMenu, &win_S4_WBuildingConqueredNew, &win_S4_WDiplomacy,
                              &win_S4_WDiplomacyConfirm_YourAction, &win_S4_WDiplomacyMessage,
                              &win_S4_WDiplomacyMessageAIplay}) {
        pWindow->Set_Visible(false);
    }
    APP.Hide__Confirm_Windows();
    win_S4_WTutorTip.Set_Visible(false);
    root.TutorTipSystem.Hide_Tip();
    win_S4_WHandlerTutorTipShow.Set_Visible(false);
    Open_Window(win_S4_WGameOver);
    APP.Show_WDifficulty_And_Set_Data(difficulty, C_GameOver_Difficulty_At);
    // Position, viewport and zoom are handed over before the map is made visible, so it does not
    // appear with the values of an earlier showing.
    m_IngameScenarioMap.On_Show_Event(C_ScenarioMap_At, m_IngameMinimap.Get_Viewport_Rect(), C_GameOver_ScenarioMap_Zoom);
    m_IngameScenarioMap.Set_Visible(true);
    if (const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign)) {
        CXString headline("FAILURE\n");
        headline += "Scenario ";
        // The shown number counts from one: scenario 1 in a campaign of 4 reads "Scenario 2 of 4".
        headline += scenario + 1;
        headline += " of ";
        headline += pCampaign->m_NumofScenarios;
        label_S4_WGameOver__BigHeadline.Set_Text(headline);
    }
    if (const CXGScenario* pScenario = root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario)) {
        label_S4_WGameOver__Name.Set_Text(pScenario->m_Name);
    }
    img_S4_WGameOver__Info.Set_Texture_Rect_Index(campaign);
    root.AmbientSFXSystem.BaseGroup_Pause();
}

// Takes its data from the m_CampaignCompleted_ fields, so these must be filled before the call.
void CAppSys::Prepare_And_Open__CampaignCompleted_Window() {
    win_S4_WMainTop.Set_Visible(false);
    win_S4_WMainBottom.Set_Visible(false);
    m_IngameScenarioMap.Set_Visible(false);
    Open_Window(win_S4_WCampaignCompleted);
    APP.Show_WDifficulty_And_Set_Data(m_CampaignCompleted_Difficulty, C_CampaignCompleted_Difficulty_At);
    if (const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(m_CampaignCompleted_Campaign)) {
        label_S4_WCampaignCompleted_TextP1.Set_Text(pCampaign->m_CompletionText);
    }
    // Directly below the headline; y grows upwards.
    const CXPoint headline = label_S4_WCampaignCompleted_Headline.Get_Local_Position();
    const CXPoint text = label_S4_WCampaignCompleted_TextP1.Get_Local_Position();
    // Runs after Set_Text because the label's height goes into its position. With the headline at
    // y 200 and a text 60 high, the text is placed at 200 - 60 - 4 = 136.
    label_S4_WCampaignCompleted_TextP1.Set_Local_Position(
        {text.x, headline.y - static_cast<float>(label_S4_WCampaignCompleted_TextP1.Get_Height()) - C_TextP1_Gap});
    CXString score(m_CampaignCompleted_ScoreSum);
    score += " turns";
    label_S4_WCampaignCompleted_Score.Set_Text(score);
    root.AmbientSFXSystem.BaseGroup_Pause();
}

void CAppSys::Show_Tutorial_Window() {
    CXTutorTipSystem& tips = root.TutorTipSystem;
    // The stored index names the tip after the one just shown: showing tip 3 stores 4. A refused
    // tip leaves the stored index and the movement mode alone.
    if (tips.Show_Tip(m_HumanPlayer, false)) {
        Set_Value__SDX_tipIndex(tips.m_Tip_Index + 1);
        APP.Exit_MovementMode();
    }
    // A refused tip moves the position on as well.
    if (tips.m_Tip_Index <= CXTutorTipSystem::C_Last_Page) ++tips.m_Tip_Index;
}

void CAppSys::Show_BarsTutor_Windows() {
    if (Get_Value__SDX_tipIndex() == CXTutorTipSystem::C_Disabled) return;
    Open_Window(win_S4_WMenuTutor);
    Open_Window(win_S4_WTopbarTutor);
    Open_Window(win_S4_WCloseMenuTutorTopbarTutor);
    img_S4_WMainTop_PlayerInfo.Set_Texture_Rect_Index(0);
}

bool CAppSys::Restart_TipSystem() {
    // The stored index goes back to 0 only after the tip system has accepted the restart, so a
    // refusal leaves both as they were.
    if (!root.TutorTipSystem.Restart()) return false;
    Set_Value__SDX_tipIndex(0);
    return true;
}

bool CAppSys::Disable_TipSystem() {
    if (!root.TutorTipSystem.Disable(CXTutorTipSystem::C_Disabled)) return false;
    // Stores the same marker that Show_BarsTutor_Windows tests, which keeps the bar tutor windows
    // closed from then on.
    Set_Value__SDX_tipIndex(CXTutorTipSystem::C_Disabled);
    win_S4_WTutorTip.Set_Visible(false);
    root.TutorTipSystem.Hide_Tip();
    win_S4_WTutorTipDisableConfirm.Set_Visible(false);
    return true;
}

}  // namespace qv
