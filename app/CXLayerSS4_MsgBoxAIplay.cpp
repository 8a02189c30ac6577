/*
 * Shows a growing list of diplomacy messages as rows in a box that hangs down from a base
 * position. Add_Message only stores a message; Show turns the whole list into nodes, with the
 * newest row at the bottom. A single message makes the box slide in, while further ones leave it
 * in place and fade in just their own row. Hide can keep the list, so a later Show builds the old
 * rows again along with the new ones.
 */
#include "app/CXLayerSS4_MsgBoxAIplay.h"

#include <array>

#include "app/CXLayerSS4_MsgBoxPictures.h"
#include "app/QVAppResourceIDs.h"
#include "stage/compound_actions.h"
#include "stage/draw_node.h"
#include "stage/property_actions.h"

namespace qv {

constinit CXLayerSS4_MsgBoxAIplay* pLayerSS4_MsgBoxAIplay = nullptr;

namespace {

constexpr stage::Color4 C_Gradient_Start{0, 64, 128, 255};
constexpr stage::Color4 C_Gradient_End{0, 128, 255, 255};
constexpr stage::Vec2 C_Gradient_Direction{0.9f, 0.5f};
constexpr stage::Color4F C_Outline_Outer{0.0f, 0.7f, 1.0f, 1.0f};
constexpr stage::Color4F C_Outline_Inner{0.0f, 0.35f, 0.5f, 1.0f};
constexpr stage::Color3 C_Text_Color{255, 255, 128};
constexpr float C_Symbol_Scale = 0.7f;
constexpr double C_Newest_Fade_Seconds = 1.5;
constexpr std::uint8_t C_Shown_Opacity = 170;

const char* Message_Text(E_DIPLOMACY_STATUS kind) {
    switch (kind) {
        case E_DIPLOMACY_STATUS___WAR:
            return "declares war";
        case E_DIPLOMACY_STATUS___PEACE:
            return "peace treaty";
        // Any status other than war or peace still gets a row, with a dash as its text.
        default:
            return "-";
    }
}

void Add_Outline(stage::DrawNode& node, float left, float bottom, float right, float top, stage::Color4F color) {
    // The corners go round the rectangle in order, and the true passed below closes the line back
    // to the first one.
    const std::array<stage::Vec2, 4> corners = {{{left, bottom}, {left, top}, {right, top}, {right, bottom}}};
    node.add_polyline(corners, true, 1.0f, color);
}

}  // namespace

CXLayerSS4_MsgBoxAIplay::CXLayerSS4_MsgBoxAIplay()
    : stage::GradientLayer(C_Gradient_Start, C_Gradient_End, C_Gradient_Direction) {}

CXLayerSS4_MsgBoxAIplay::~CXLayerSS4_MsgBoxAIplay() {
    // Another box may have been registered since, and its pointer must survive this one's end.
    if (pLayerSS4_MsgBoxAIplay == this) pLayerSS4_MsgBoxAIplay = nullptr;
}

bool CXLayerSS4_MsgBoxAIplay::init() {
    if (!stage::GradientLayer::init()) return false;
    set_colors(C_Gradient_Start, C_Gradient_End);
    set_direction(C_Gradient_Direction);
    schedule_update();
    // With the anchor in the lower-left corner, scaling leaves that corner where it is; the
    // placement sums in this class rely on that.
    set_anchor({0.0f, 0.0f});
    m_BoxWidth = C_Box_Width;
    m_RowHeight = C_Row_Height;
    set_content_size({m_BoxWidth, m_RowHeight});
    set_position(0.0f, 0.0f);
    set_visible(false);
    m_Messages.clear();
    return true;
}

void CXLayerSS4_MsgBoxAIplay::update(float) {}

void CXLayerSS4_MsgBoxAIplay::Add_Message(SaiPlayMsg message) { m_Messages.push_back(message); }

void CXLayerSS4_MsgBoxAIplay::Clear_Msgs() { m_Messages.clear(); }

void CXLayerSS4_MsgBoxAIplay::Rebuild_GFX() {
    remove_all_children();
    const int n = static_cast<int>(m_Messages.size());
    set_content_size({m_BoxWidth, static_cast<float>(n) * m_RowHeight});
    // The position is the lower-left corner, so it drops by one row height per message and the top
    // edge stays at the base position. Three rows of height 30 put it 90 below.
    set_position(m_BasePosition.x, m_BasePosition.y - static_cast<float>(n) * m_RowHeight);
    // Rows count upwards from the bottom while the list runs from old to new. With three messages,
    // row 0 shows message 2 and row 2 shows message 0.
    for (int k = 0; k < n; ++k) Build_Row(k, m_Messages[static_cast<std::size_t>(n - 1 - k)]);
}

void CXLayerSS4_MsgBoxAIplay::Build_Row(int k, const SaiPlayMsg& message) {
    const float w = m_BoxWidth;
    const float h = m_RowHeight;
    const float bottom = static_cast<float>(k) * h;
    if (stage::DrawNode* pOutline = stage::DrawNode::create()) {
        // The outline stops one unit short of the next row, so neighbouring frames don't overlap.
        // With a row height of 30, row 1 spans 30 to 59.
        Add_Outline(*pOutline, 1.0f, bottom, w, bottom + h - 1.0f, C_Outline_Outer);
        Add_Outline(*pOutline, 2.0f, bottom + 1.0f, w - 1.0f, bottom + h - 2.0f, C_Outline_Inner);
        add_child(pOutline);
    }
    stage::Sprite* pSymbol = Create_MsgBox_Cell_Sprite(C_MsgBox_Symbol_Picture, rectList_IDTexture_PLAYERSYMBOL_sheet_001,
                                                       Get_MsgBox_Player_Cell(message.m_Player));
    stage::Label* pLabel = Create_MsgBox_Label("-");
    stage::Sprite* pOther = Create_MsgBox_Cell_Sprite(
        C_MsgBox_Symbol_Picture, rectList_IDTexture_PLAYERSYMBOL_sheet_001, Get_MsgBox_Player_Cell(message.m_OtherPlayer));
    if (pSymbol != nullptr) {
        pSymbol->set_position(6.0f, bottom + 4.0f);
        pSymbol->set_scale(C_Symbol_Scale);
    }
    if (pLabel != nullptr) {
        pLabel->set_string(Message_Text(message.m_Kind));
        pLabel->set_color(C_Text_Color);
        pLabel->set_position(46.0f, bottom + 12.0f);
    }
    if (pOther != nullptr) {
        pOther->set_position(190.0f, bottom + 4.0f);
        pOther->set_scale(C_Symbol_Scale);
    }
    // The casts give the three pointers one common type, which the braced list needs. Any of them
    // may be null and is then skipped.
    for (stage::Node* pNode : {static_cast<stage::Node*>(pSymbol), static_cast<stage::Node*>(pLabel),
                               static_cast<stage::Node*>(pOther)}) {
        if (pNode == nullptr) continue;
        add_child(pNode);
        // Older rows are rebuilt at once without a fade, so they don't blink each time a message
        // arrives; only the newest fades in.
        if (k != 0) continue;
        pNode->set_opacity(0);
        pNode->run_action(stage::FadeTo::create(C_Newest_Fade_Seconds, 255));
    }
}

void CXLayerSS4_MsgBoxAIplay::Show(CXPoint position) {
    // Kept because Rebuild_GFX and Event_WStartNewTurn_Show both measure from it later.
    m_BasePosition = position;
    // A slide still running would pull the box back to the place meant for one row, so it is
    // stopped before the rebuild sets the new position.
    stop_all_actions();
    Rebuild_GFX();
    if (m_Messages.size() == 1) {
        Animate_In(position);
    } else if (visible()) {
        // A row arriving while the box still slides in must not leave it half faded.
        set_opacity(C_Shown_Opacity);
        set_scale(1.0f);
    }
}

void CXLayerSS4_MsgBoxAIplay::Animate_In(CXPoint position) {
    // Starts one box width to the left of the resting place and 60 below it. The slide then ends
    // at the spot Rebuild_GFX gives a box with one row.
    set_position(position.x - content_size().width, position.y - m_RowHeight - 60.0f);
    set_opacity(0);
    set_scale(0.1f);
    set_visible(true);
    run_action(stage::Spawn::of(stage::MoveTo::create(0.5, {position.x, position.y - m_RowHeight}),
                                stage::FadeTo::create(0.9, C_Shown_Opacity), stage::ScaleTo::create(0.5, 1.0f)));
}

void CXLayerSS4_MsgBoxAIplay::Hide(bool clear) {
    stop_all_actions();
    set_visible(false);
    // Without the clear the messages stay, and the next Show has to fit them all in again.
    if (clear) Clear_Msgs();
}

void CXLayerSS4_MsgBoxAIplay::Event_WStartNewTurn_Show() {
    if (m_Messages.empty()) return;
    const float n = static_cast<float>(m_Messages.size());
    // The box is drawn at 0.9 of its size, so its offset shrinks by the same factor to keep the
    // top edge at the base position. Four rows of height 30 give 108 instead of 120.
    set_position(position().x, m_BasePosition.y - n * m_RowHeight * 0.9f);
    set_scale(0.9f);
    std::unique_ptr<stage::FadeTo> pFade = stage::FadeTo::create(1.4, C_Shown_Opacity);
    std::unique_ptr<stage::MoveBy> pMove = stage::MoveBy::create(0.25, {50.0f, 0.0f});
    // The box is made transparent only when both actions exist; without the fade nothing here
    // would bring its opacity back. The test has to come before the moves, which empty both
    // pointers.
    if (pFade && pMove) {
        set_opacity(0);
        run_action(std::move(pFade));
        run_action(std::move(pMove));
    }
    Fade_In_Children(*this, 85, 1.4);
}

}  // namespace qv
