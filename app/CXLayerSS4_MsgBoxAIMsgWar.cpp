/*
 * Builds the war banner afresh each time it is shown and takes it apart when it is hidden. Show
 * places it just above the visible area, starts the slide, fade and growth together and notes the
 * time. From then on update compares that time with the clock on each frame and calls Hide when
 * the period is over. Since Hide removes the children, showing again depends on Rebuild_GFX to put
 * them back.
 */
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"

#include <array>

#include "app/CAppSys.h"
#include "app/CXLayerSS4_MsgBoxPictures.h"
#include "app/QVAppResourceIDs.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/compound_actions.h"
#include "stage/draw_node.h"
#include "stage/frame_driver.h"
#include "stage/property_actions.h"
#include "stage/ref.h"

namespace qv {

constinit CXLayerSS4_MsgBoxAIMsgWar* pLayerSS4_MsgBoxAIMsgWar = nullptr;

namespace {

constexpr stage::Color4 C_Gradient_Start{64, 0, 0, 255};
constexpr stage::Color4 C_Gradient_End{128, 32, 0, 255};
constexpr stage::Vec2 C_Gradient_Direction{0.9f, 0.5f};

int Now_Milliseconds() { return rootInternal.Get_TimeHandler().Get_Elapsed_Time().Get_Whole_Milliseconds(); }

}  // namespace

CXLayerSS4_MsgBoxAIMsgWar* CXLayerSS4_MsgBoxAIMsgWar::create() { return stage::make<CXLayerSS4_MsgBoxAIMsgWar>(); }

CXLayerSS4_MsgBoxAIMsgWar::CXLayerSS4_MsgBoxAIMsgWar()
    : stage::GradientLayer(C_Gradient_Start, C_Gradient_End, C_Gradient_Direction) {}

CXLayerSS4_MsgBoxAIMsgWar::~CXLayerSS4_MsgBoxAIMsgWar() {
    // The pointer is cleared only if it still names this layer; a newer layer that has taken its
    // place must keep it.
    if (pLayerSS4_MsgBoxAIMsgWar == this) pLayerSS4_MsgBoxAIMsgWar = nullptr;
}

bool CXLayerSS4_MsgBoxAIMsgWar::init() {
    if (!stage::GradientLayer::init()) return false;
    set_colors(C_Gradient_Start, C_Gradient_End);
    set_direction(C_Gradient_Direction);
    // Without this the per-frame update would not run and the banner would never hide itself.
    schedule_update();
    set_anchor({0.5f, 0.5f});
    set_visible(false);
    return true;
}

void CXLayerSS4_MsgBoxAIMsgWar::Rebuild_GFX() {
    // Actions left from an earlier Show would go on moving and fading the banner after it is
    // placed anew.
    stop_all_actions();
    remove_all_children();
    const stage::Size visible = stage::driver().visible_size();
    set_content_size({C_Width, C_Height});
    // Centres the banner and rests its lower edge on the top of the visible area, out of sight. A
    // visible width of 960 gives x = 480 - 235 = 245.
    set_position(visible.width * 0.5f - C_Width * 0.5f, visible.height);
    const int cell = Get_MsgBox_Player_Cell(m_Player);
    // A picture that can't be made is left out and the rest of the banner still appears.
    if (stage::Sprite* pSymbol =
            Create_MsgBox_Cell_Sprite(C_MsgBox_Symbol_Picture, rectList_IDTexture_PLAYERSYMBOL_sheet_001, cell)) {
        pSymbol->set_position(8.0f, 12.0f);
        pSymbol->set_scale(1.1f);
        add_child(pSymbol);
    }
    if (stage::Sprite* pPortrait =
            Create_MsgBox_Cell_Sprite(C_MsgBox_Portrait_Picture, rectList_IDTexture_playerAvatar, cell)) {
        pPortrait->set_position(66.0f, 14.0f);
        add_child(pPortrait);
    }
    Add_Frame();
    Add_Texts();
}

void CXLayerSS4_MsgBoxAIMsgWar::Add_Frame() {
    stage::DrawNode* pFrame = stage::DrawNode::create();
    if (pFrame == nullptr) return;
    // These corners repeat C_Width and C_Height as plain numbers, so a change of size has to be
    // made here too. The inner line runs one unit inside the outer one.
    const std::array<stage::Vec2, 4> outer = {{{0.0f, 80.0f}, {470.0f, 80.0f}, {470.0f, 0.0f}, {0.0f, 0.0f}}};
    const std::array<stage::Vec2, 4> inner = {{{1.0f, 79.0f}, {469.0f, 79.0f}, {469.0f, 1.0f}, {1.0f, 1.0f}}};
    pFrame->add_polyline(outer, true, 1.0f, {0.5f, 0.0f, 0.0f, 1.0f});
    pFrame->add_polyline(inner, true, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f});
    add_child(pFrame, 1, "dn");
}

void CXLayerSS4_MsgBoxAIMsgWar::Add_Texts() {
    if (stage::Label* pTitle = Create_MsgBox_Label("- We declare war!")) {
        pTitle->set_scale(1.4f);
        pTitle->set_color({255, 255, 255});
        pTitle->set_position(132.0f, 40.0f);
        add_child(pTitle);
    }
    const SGamePlay_ss4_Data running = APP.m_GamePlayData;
    const CXString text =
        CXAppPlayerDisplayData::Get_AI_Message__AIDeclareWar(m_Player, running.m_Campaign, running.m_Scenario);
    if (stage::Label* pText = Create_MsgBox_Label(text.Get_Std_String())) {
        pText->set_scale(0.75f);
        pText->set_color({255, 235, 235});
        pText->set_position(132.0f, 10.0f);
        add_child(pText);
    }
}

void CXLayerSS4_MsgBoxAIMsgWar::Show(POID player) {
    m_Player = player;
    // Must come before position() is read, because it sets the starting point from which the
    // slide's target is worked out.
    Rebuild_GFX();
    const stage::Vec2 at = position();
    set_opacity(8);
    set_scale(0.2f);
    set_visible(true);
    // The three actions run side by side. From a visible height of 720 the banner ends at y = 720
    // - 80 - 34 = 606, leaving a gap of 34 above it. The fade stops at 200, so the banner stays
    // slightly see-through.
    run_action(stage::Spawn::of(stage::MoveTo::create(0.8, {at.x, at.y - content_size().height - 34.0f}),
                                stage::FadeTo::create(1.5, 200), stage::ScaleTo::create(1.0, 1.0f)));
    Fade_In_Children(*this, 8, 1.8);
    // Showing the banner again while it is up renews this time, so the full period starts over.
    m_ShowTime = rootInternal.Get_TimeHandler().Get_Elapsed_Time();
}

void CXLayerSS4_MsgBoxAIMsgWar::Hide() {
    stop_all_actions();
    remove_all_children();
    set_visible(false);
}

void CXLayerSS4_MsgBoxAIMsgWar::update(float) {
    if (!visible()) return;
    // The comparison is strict: a banner shown at 5000 ms hides on the first frame after 15000 ms.
    if (m_ShowTime.Get_Whole_Milliseconds() + C_Shown_Milliseconds < Now_Milliseconds()) Hide();
}

}  // namespace qv
