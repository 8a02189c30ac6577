/*
 * Draws the progress display of a computer turn with two nodes, a frame and a bar lying above it.
 * Initialize creates them on the GUI layer, and the caller then sets m_Size and m_Progress and
 * calls TopBarProgress__Rebuild, since changing those fields alone draws nothing. Outside
 * Initialize and Shutdown the node pointers are null and the drawing methods do nothing.
 */
#include "ai/CXaiGFXRenderer.h"

#include <algorithm>
#include <array>

#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameRoot.h"
#include "stage/node.h"

namespace qv {

namespace {

// Subtracted from each colour channel on the 0 to 1 scale: 1.0 becomes 0.65, and 0.2 is held at 0.
constexpr float C_Frame_Darkening = 0.35f;
constexpr stage::Color4F C_Outline{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

// Both nodes must exist before either is added, so a failed creation leaves the layer unchanged
// and Initialize can be tried again.
bool CXaiGFXRenderer::Initialize() {
    if (!m_Constructed || m_Ready || m_pGUILayer == nullptr) return false;
    stage::Ref<stage::DrawNode> pFrame(stage::DrawNode::create());
    stage::Ref<stage::DrawNode> pBar(stage::DrawNode::create());
    if (pFrame.get() == nullptr || pBar.get() == nullptr) return false;
    for (stage::DrawNode* pNode : {pFrame.get(), pBar.get()}) {
        pNode->set_position(0.0f, 0.0f);
        pNode->set_anchor(stage::Vec2(0.0f, 0.0f));
    }
    m_pGUILayer->add_child(pFrame.get(), C_Frame_Z);
    m_pGUILayer->add_child(pBar.get(), C_Bar_Z);
    m_pFrame = pFrame;
    m_pBar = pBar;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXaiGFXRenderer::Initialize()\n\n");
    return true;
}

// Takes the nodes off the layer before dropping the references, so that a later Initialize does
// not add a second pair beside the old one.
bool CXaiGFXRenderer::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    for (stage::Ref<stage::DrawNode>* pNode : {&m_pFrame, &m_pBar}) {
        if (pNode->get() == nullptr) continue;
        pNode->get()->clear();
        pNode->get()->remove_from_parent();
        *pNode = stage::Ref<stage::DrawNode>();
    }
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXaiGFXRenderer::Shutdown()\n\n");
    return true;
}

void CXaiGFXRenderer::TopBarProgress__Set_Visible(bool visible) {
    if (m_pFrame.get() != nullptr) m_pFrame.get()->set_visible(visible);
    if (m_pBar.get() != nullptr) m_pBar.get()->set_visible(visible);
}

void CXaiGFXRenderer::TopBarProgress__Set_Position(const CXPoint& point) {
    if (m_pFrame.get() != nullptr) m_pFrame.get()->set_position(point.x, point.y);
    if (m_pBar.get() != nullptr) m_pBar.get()->set_position(point.x, point.y);
}

// Draws everything anew from the current size, progress and player colour; clearing first keeps
// old shapes from piling up. An invalid player or missing display data gives white.
void CXaiGFXRenderer::TopBarProgress__Rebuild(POID player) {
    stage::DrawNode* pFrame = m_pFrame.get();
    stage::DrawNode* pBar = m_pBar.get();
    if (pFrame == nullptr || pBar == nullptr) return;
    pFrame->clear();
    pBar->clear();
    const float w = m_Size.width;
    const float h = m_Size.height;
    CXColor3B colour = C_Color_White;
    if (Is_Valid_POID(player) && m_pDisplay != nullptr) colour = m_pDisplay->Get_Player_Color(player);
    const stage::Color4F fill{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f};
    const stage::Color4F dark{std::max(0.0f, fill.r - C_Frame_Darkening), std::max(0.0f, fill.g - C_Frame_Darkening),
                              std::max(0.0f, fill.b - C_Frame_Darkening), 1.0f};
    const std::array<stage::Vec2, 4> frame{stage::Vec2(0.0f, 0.0f), stage::Vec2(w, 0.0f), stage::Vec2(w, h),
                                           stage::Vec2(0.0f, h)};
    pFrame->add_polygon(frame, dark, 1.0f, C_Outline);
    // With a width of 200, 50 percent gives x = 100 and a bar from 3 to 97.
    const float x = m_Progress / 100.0f * w;
    // At 4 percent of that width x is 8 and only the frame appears. The limit also keeps the bar's
    // right edge, x - 3, to the right of its left edge at 3.
    if (x < C_Min_Bar_Width) return;
    const std::array<stage::Vec2, 4> bar{stage::Vec2(3.0f, 2.0f), stage::Vec2(x - 3.0f, 2.0f),
                                         stage::Vec2(x - 3.0f, h - 2.0f), stage::Vec2(3.0f, h - 2.0f)};
    pBar->add_polygon(bar, fill, 0.0f, fill);
}

}  // namespace qv
