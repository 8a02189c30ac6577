/*
 * Moves and zooms the map by turning a camera point and a scale into the layer's anchor and
 * position. Key and pinch zoom go through Set_GameLayer_Scale, which clamps and then calls
 * Set_Camera_Position; scrolling calls the latter directly. Their steps use the frame time that
 * update stores. The layer also owns the draw node of the hexagon outline.
 */
#include "platform/AppGameLayer.h"

#include "stage/frame_driver.h"

constinit AppGameLayer* pAppGameLayer = nullptr;

namespace {

// A zero extent would put the pivot at infinity; keep it at the origin then.
float Anchor_Fraction(float value, float extent) {
    return extent != 0.0f ? static_cast<float>(static_cast<double>(value) / static_cast<double>(extent)) : 0.0f;
}

}  // namespace

AppGameLayer::~AppGameLayer() {
    Destroy_Hexagon_Outline();
    if (pAppGameLayer == this) pAppGameLayer = nullptr;
}

bool AppGameLayer::init() {
    if (!stage::Layer::init()) return false;
    schedule_update();
    m_FrameTime = 0.0f;
    const stage::Size visible = stage::driver().visible_size();
    set_anchor({0.0f, 0.0f});
    set_position(visible.width / 2.0f, visible.height / 2.0f);
    m_CameraX = 0.0f;
    m_CameraY = 0.0f;
    Set_Camera_Position(0.0f, 0.0f);
    // Takes over the node's own scale as it is; the limits apply from the first
    // Set_GameLayer_Scale on.
    m_Scale = scale();
    m_MinScale = C_Min_Scale;
    m_MaxScale = C_Max_Scale;
    m_KeyZoomRate = C_Key_Zoom_Rate;
    m_PinchFactor = C_Pinch_Factor;
    m_ScrollSpeed = C_Scroll_Speed;
    Destroy_Hexagon_Outline();
    return true;
}

void AppGameLayer::update(float dt) { m_FrameTime = dt; }

void AppGameLayer::Set_Camera_Position(float x, float y) {
    m_CameraX = x;
    m_CameraY = y;
    const stage::Size visible = stage::driver().visible_size();
    // With a visible area of 1000 by 500 and the camera at (250, 100), the anchor becomes (0.25,
    // 0.2) and the position (250, 150), which brings map point (250, 100) to the centre (500,
    // 250).
    set_anchor({Anchor_Fraction(x, visible.width), Anchor_Fraction(y, visible.height)});
    set_position(visible.width / 2.0f - x, visible.height / 2.0f - y);
}

void AppGameLayer::Set_GameLayer_Scale(float scale) {
    m_Scale = scale;
    if (m_Scale < m_MinScale) m_Scale = m_MinScale;
    // Tested last, so the maximum wins if the minimum has been set above it.
    if (m_Scale > m_MaxScale) m_Scale = m_MaxScale;
    set_scale(m_Scale);
    Set_Camera_Position(m_CameraX, m_CameraY);
}

void AppGameLayer::Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_DIR dir) {
    // A share of the current scale: at scale 1.0 and a frame of 0.02 s the step is 0.018, at scale
    // 0.5 it is 0.009.
    const float step = m_Scale * m_KeyZoomRate * m_FrameTime;
    Set_GameLayer_Scale(dir == qv::E_CAMERA_ZOOM_OUT ? m_Scale - step : m_Scale + step);
}

void AppGameLayer::Execute_GameLayer_Scale_WithPinch(float distanceChange) {
    Set_GameLayer_Scale(m_Scale + distanceChange * m_PinchFactor * m_Scale * m_FrameTime);
}

void AppGameLayer::Execute_Camera_ScrollXY(int directionBits) {
    const float distance = m_ScrollSpeed * m_FrameTime;
    float x = m_CameraX;
    float y = m_CameraY;
    // The axes are handled apart: bits 9 move left and up by the full distance on each, 7.2 for a
    // frame of 0.02 s.
    if ((directionBits & C_Scroll_Left) != 0) {
        x -= distance;
    } else if ((directionBits & C_Scroll_Right) != 0) {
        x += distance;
    }
    if ((directionBits & C_Scroll_Up) != 0) {
        y += distance;
    } else if ((directionBits & C_Scroll_Down) != 0) {
        y -= distance;
    }
    Set_Camera_Position(x, y);
}

void AppGameLayer::Create_Hexagon_Outline_DrawNode(int depth) {
    Destroy_Hexagon_Outline();
    m_pHexagonOutline = stage::DrawNode::create();
    if (!m_pHexagonOutline) return;
    // A node that cannot be attached is dropped, so the pointer is set only for one that was added
    // to this layer.
    if (!add_child(m_pHexagonOutline.get(), depth)) m_pHexagonOutline = nullptr;
}

void AppGameLayer::Add_Hexagon_Outline_Element(float x1, float y1, float x2, float y2, stage::Color4F colour) {
    if (!m_pHexagonOutline) return;
    m_pHexagonOutline->add_segment({x1, y1}, {x2, y2}, C_Hexagon_Outline_Radius, colour);
}

void AppGameLayer::Show__Hexagon_Outline_DrawNode() {
    if (m_pHexagonOutline) m_pHexagonOutline->set_visible(true);
}

void AppGameLayer::Hide__Hexagon_Outline_DrawNode() {
    if (m_pHexagonOutline) m_pHexagonOutline->set_visible(false);
}

bool AppGameLayer::Is__Hexagon_Outline_DrawNode__Visible() const {
    return m_pHexagonOutline && m_pHexagonOutline->visible();
}

void AppGameLayer::Destroy_Hexagon_Outline() {
    if (!m_pHexagonOutline) return;
    // The reference held here keeps the node alive while its parent lets it go.
    m_pHexagonOutline->remove_from_parent(true);
    m_pHexagonOutline = nullptr;
}
