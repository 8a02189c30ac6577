// What the screens ask of the application: whether a game can be continued, the intro timeline
// with its title sequence, the main menu's emitters and the screens' info texts.
#include <memory>

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppGUILayer.h"
#include "stage/compound_actions.h"
#include "stage/label.h"
#include "stage/property_actions.h"
#include "stage/sprite.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

// Turns the intro's elapsed time into steps: each update compares m_IntroTime with the times below
// and records in m_IntroTimeline what has already run. The title layer has to be started before
// its phases, since a phase without a layer is dropped, and it is removed before the main menu
// takes over. What a phase shows comes from a table, so the code that builds pictures and texts is
// the same for each. Apart from the intro, the menu's emitters are created and released through
// the same two ids, and the info labels are rewritten in full on each update.
constexpr const char* C_Title_Font = "verdana-34-o1.fnt";
constexpr float C_Intro_Fade_Seconds = 2.8f;
constexpr float C_Intro_Hide_Seconds = 4.5f;
constexpr float C_Intro_Title_Seconds = 5.0f;
constexpr float C_Intro_Phase1_Seconds = 10.0f;
constexpr float C_Intro_Phase2_Seconds = 14.0f;

// One row describes one title phase. A picture grows to pictureScale while it fades, both within
// pictureSeconds; textScale is the scale the text starts with. Without a picture the other picture
// fields are not read.
struct SXTitlePhase {
    const char* pPicture;  // null: the whole layer fades instead
    float pictureY;
    float pictureScale;
    float pictureSeconds;
    const char* pText;
    float lineWidth;
    float textScale;
    stage::Color3 textColor;
};

// The index of a row is the phase number passed to Update_INTRO_On_ss1_GamenameImage. The row
// without a picture belongs at the end, because it fades the layer that carries everything else.
constexpr SXTitlePhase kTitlePhases[] = {
    {"campaign_1_done.png", 140.0f, 5.0f, 5.0f, "Conquer a great empire...", 460.0f, 1.4f, {255, 200, 100}},
    {"ss2_topbar_01.png", 220.0f, 3.4f, 3.0f, "Do what Tarvish Zodu did...", 700.0f, 1.4f, {255, 200, 100}},
    {nullptr, 0.0f, 0.0f, 0.0f, "Time for conquest!", 460.0f, 0.5f, {255, 20, 20}},
};
// Follows the table's length, but a new row also needs its own timed call in Update_Intro_Timeline
// before it is shown.
constexpr int C_Numof_Title_Phases = static_cast<int>(sizeof(kTitlePhases) / sizeof(kTitlePhases[0]));

// Created with an empty text and given its text once placed; null when the font is missing.
stage::Label* Add_Title_Label(stage::Node& layer, int z, const char* pText, float lineWidth) {
    stage::Label* pLabel = stage::Label::create(C_Title_Font, "", stage::TextAlign::Left, lineWidth);
    if (pLabel == nullptr) return nullptr;
    layer.add_child(pLabel, z);
    pLabel->set_string(pText);
    return pLabel;
}

void Add_Phase_Picture(stage::Node& layer, const SXTitlePhase& row, float width) {
    stage::Sprite* pPicture = stage::Sprite::create(row.pPicture);
    if (pPicture == nullptr) return;
    layer.add_child(pPicture, 1);
    pPicture->set_position(width * 0.5f, row.pictureY);
    pPicture->set_scale(0.1f);
    // Growing and fading run side by side: the first row's picture goes from scale 0.1 to 5 in
    // five seconds and is invisible when it gets there. It stays a child of the layer until the
    // intro is stopped.
    pPicture->run_action(stage::Spawn::of(stage::ScaleTo::create(row.pictureSeconds, row.pictureScale),
                                          stage::FadeTo::create(row.pictureSeconds, 0)));
}

void Add_Phase_Text(stage::Node& layer, const SXTitlePhase& row, float width, bool last) {
    stage::Label* pText = Add_Title_Label(layer, 2, row.pText, row.lineWidth);
    if (pText == nullptr) return;
    // Starts 25 left of the middle and moves 50 to the right, so it ends 25 right of it: in a
    // window 1000 wide from 475 to 525.
    pText->set_position(width * 0.5f - 25.0f, 400.0f);
    pText->set_scale(row.textScale);
    pText->set_color(row.textColor);
    // The fade to 255 starts from the current opacity, so without this the text would appear at
    // once.
    pText->set_opacity(0);
    // Three seconds in and one second out add up to the four seconds of the move below, which runs
    // at the same time.
    pText->run_action(stage::Sequence::of(stage::FadeTo::create(3.0, 255), stage::FadeTo::create(1.0, 0)));
    pText->run_action(stage::MoveBy::create(4.0, {50.0f, 0.0f}));
    // Runs beside the other actions and outlasts them: after four of its five seconds the last
    // row's text has grown from 0.5 to about 1.38, and by then it has faded out.
    if (last) pText->run_action(stage::ScaleTo::create(5.0, 1.6f));
}

void Show_MainMenu_From_Intro() {
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss2mainmenu);
    APP.m_gzMapHandler.Event_SS1_to_SS2();
}

// The active tile, the touch flags and the engine's debug lines, one a line.
CXString Debug_Info_Text(const CXWorldmapNode* pNode) {
    CXString text;
    if (pNode != nullptr) {
        text += pNode->Get_Active_Tile().row;
        text += "/";
        text += pNode->Get_Active_Tile().col;
        text += "\n";
    }
    STouchData touches;
    // The touch lines appear only when touch data is available; the count is the number of set
    // flags, so two fingers down give "nT: 2".
    if (rootInternal.Get_TouchData(touches)) {
        int down = 0;
        for (const bool flag : touches.touchIdDown) down += flag ? 1 : 0;
        text += "nT: ";
        text += down;
        text += "\n";
        text += "pMode: ";
        text += static_cast<int>(touches.twoFingerMode);
        text += "\n";
    }
    for (const CXString& line : rootInternal.m_DebugText) {
        text += line;
        text += "\n";
    }
    return text;
}

}  // namespace

bool CAppSys::Is_Game_Ongoing(int campaign, int scenario, const CXString& autosave) {
    // Any progress past the first campaign and scenario is enough. At 0 and 0 the autosave
    // decides, where "0" is the stored text for none.
    if (campaign > 0 || scenario > 0) return true;
    return autosave != CXString("0");
}

void CAppSys::Update_Intro_Timeline() {
    SXIntroTimeline& steps = m_IntroTimeline;
    if (m_IntroTime > C_Intro_Fade_Seconds && !steps.m_FadeStarted) {
        // The flag is set before the sprite is looked up, so the step is used up even when there
        // is no sprite to fade.
        steps.m_FadeStarted = true;
        if (pSprite_back_S1_com != nullptr && pSprite_back_S1_com->Get_Sprite_Node() != nullptr) {
            pSprite_back_S1_com->Get_Sprite_Node()->run_action(stage::FadeOut::create(1.8));
        }
    }
    if (m_IntroTime > C_Intro_Hide_Seconds && !steps.m_BackgroundHidden) {
        steps.m_BackgroundHidden = true;
        if (pSprite_back_S1_com != nullptr) pSprite_back_S1_com->Set_Visible(false);
    }
    if (m_IntroTime > C_Intro_Title_Seconds && !steps.m_TitleStarted) {
        steps.m_TitleStarted = true;
        // The layer must exist before phase 0 is asked for, as the update returns early without
        // one.
        Start_INTRO_On_ss1_GamenameImage();
        Update_INTRO_On_ss1_GamenameImage(0);
        rootInternal.Get_SoundHandler().Play_Music(IDSound_background_Intro, true);
    }
    // Needs no flag, because a phase that is not the next one is ignored, so repeated calls do
    // nothing. If the time jumps from 9 to 15 seconds, phases 1 and 2 both start in this one
    // update, in order.
    if (m_IntroTime >= C_Intro_Phase1_Seconds) Update_INTRO_On_ss1_GamenameImage(1);
    if (m_IntroTime > C_Intro_Phase2_Seconds) Update_INTRO_On_ss1_GamenameImage(2);
    if (m_IntroTime > C_Intro_MainMenu_Seconds) {
        Stop_INTRO_On_ss1_GamenameImage();
        Show_MainMenu_From_Intro();
    }
}

void CAppSys::Start_INTRO_On_ss1_GamenameImage() {
    // A layer that is already up is kept, so a second start neither stacks another one nor loses
    // the pointer to the first.
    if (pAppMainScene == nullptr || m_pIntroLayer != nullptr) return;
    stage::GradientLayer* pLayer =
        stage::GradientLayer::create(stage::Color4{0, 0, 0, 255}, stage::Color4{190, 50, 0, 255}, {0.0f, 1.0f});
    if (pLayer == nullptr) return;
    m_pIntroLayer = pLayer;
    const CXSize window = rootInternal.Get_Window_Size();
    pLayer->set_position(0.0f, 0.0f);
    pLayer->set_anchor({0.0f, 0.0f});
    pLayer->set_content_size({window.width, window.height});
    pAppMainScene->add_child(pLayer, 100);
    if (stage::Sprite* pCloud = stage::Sprite::create("intro_img_001.png")) {
        pLayer->add_child(pCloud, 0);
        pCloud->set_position(window.width * 0.5f - 50.0f, 160.0f);
        pCloud->set_scale(3.5f, 4.6f);
        // Drifts from 50 left of the middle to 30 right of it within eight seconds, rising by 10.
        pCloud->run_action(stage::MoveBy::create(8.0, {80.0f, 10.0f}));
    }
    if (stage::Label* pTap = Add_Title_Label(*pLayer, 0, " ( TAP SCREEN TO CONTINUE )", 460.0f)) {
        pTap->set_position(window.width * 0.5f, 10.0f);
        pTap->set_scale(0.5f);
        pTap->set_color({200, 200, 200});
    }
}

void CAppSys::Update_INTRO_On_ss1_GamenameImage(int phase) {
    SXIntroTimeline& steps = m_IntroTimeline;
    // Only the phase that is next in turn passes, which keeps the order and shows each once. A
    // call refused for want of a scene or layer does not advance the counter.
    if (phase != steps.m_TitlePhase || phase >= C_Numof_Title_Phases || pAppMainScene == nullptr ||
        m_pIntroLayer == nullptr) {
        return;
    }
    // Counted before anything is built, so a missing picture or font does not make the phase
    // repeat.
    ++steps.m_TitlePhase;
    const SXTitlePhase& row = kTitlePhases[phase];
    const float width = rootInternal.Get_Window_Size().width;
    if (row.pPicture != nullptr) {
        Add_Phase_Picture(*m_pIntroLayer, row, width);
    } else {
        m_pIntroLayer->run_action(stage::FadeTo::create(4.0, 0));
    }
    // The text counts as the last one when its row has no picture, not by its position in the
    // table.
    Add_Phase_Text(*m_pIntroLayer, row, width, row.pPicture == nullptr);
}

void CAppSys::Stop_INTRO_On_ss1_GamenameImage() {
    if (pAppMainScene == nullptr || m_pIntroLayer == nullptr) return;
    m_pIntroLayer->remove_all_children();
    pAppMainScene->remove_child(m_pIntroLayer, true);
    // With the pointer cleared, later phases and a second stop do nothing, and a new layer can be
    // started. The progress in m_IntroTimeline is not reset here.
    m_pIntroLayer = nullptr;
}

void CAppSys::Start_ParticleSystems_On_ss2_Activation() {
    m_ParticlesRunning = true;
    CXParticleSystemHandler& particles = rootInternal.Get_ParticleSystemHandler();
    // Both emitters are created as endless, so they run until
    // Stop_ParticleSystems_On_ss2_Deactivation releases them by these ids. Rate and scale are set
    // only if the system and its emitter node exist.
    if (CXParticleSmoke* pSmoke = particles.Create_ParticleSmoke(m_IDParticleSmoke, 1, 10,
                                                                 IDTexture_ParticleSystem_Fire_01,
                                                                 CXPoint(500.0f, 368.0f), CXParticleSystem::C_Endless)) {
        if (stage::ParticleSystem* pNode = pSmoke->Get_Emitter_Node()) {
            pNode->set_emission_rate(2.0f);
            pNode->set_scale(0.4f);
        }
    }
    if (CXParticleFire* pFire = particles.Create_ParticleFire(m_IDParticleFire, 1, 11, IDTexture_ParticleSystem_Fire_01,
                                                              CXPoint(500.0f, 358.0f), CXParticleSystem::C_Endless)) {
        if (stage::ParticleSystem* pNode = pFire->Get_Emitter_Node()) {
            pNode->set_emission_rate(8.0f);
            pNode->set_scale(0.25f);
        }
    }
}

void CAppSys::Stop_ParticleSystems_On_ss2_Deactivation() {
    m_ParticlesRunning = false;
    CXParticleSystemHandler& particles = rootInternal.Get_ParticleSystemHandler();
    particles.Release_ParticleSystem(m_IDParticleSmoke);
    particles.Release_ParticleSystem(m_IDParticleFire);
}

void CAppSys::Update_Info_Texts() const {
    const bool extended = rootInternal.m_ExtendedLogging;
    // Built once for both labels. With extended logging off the text is empty, which also clears
    // what the labels showed before.
    const CXString debug = extended ? Debug_Info_Text(worldmapHexa001) : CXString();
    tn_Label_info_S2_01.Set_String(debug);
    tn_Label_info_S4_01.Set_String(debug);
    CXString fps;
    // Either switch shows the frame rate, but only extended logging adds the line break: "60"
    // becomes "60" and a new line.
    if (extended || m_ShowFPS) fps = CXString(rootInternal.Get_FPS());
    if (extended) fps += "\n";
    tn_Label_info_S4_02.Set_String(fps);
    tn_Label_info_S4_03.Set_String(extended ? Get_WMainBottom_Active_GameObject_Info_Text__TestMode() : CXString());
}

}  // namespace qv
