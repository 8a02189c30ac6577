#pragma once
// The map layer: carries the whole map and everything drawn on it, under the
// GUI layer, and is the map's camera. The camera point is a map point (origin
// bottom left) drawn at the centre of the visible area; the layer's anchor
// follows it, so every change of scale pivots about the centred point.
#include "stage/color.h"
#include "stage/draw_node.h"
#include "stage/ref.h"
#include "stage/scene.h"
#include "worldmap/CXwmCameraZoomDir.h"

class AppGameLayer : public stage::Layer {
public:
    static constexpr float C_Min_Scale = 0.3f;
    static constexpr float C_Max_Scale = 1.1f;
    static constexpr float C_Key_Zoom_Rate = 0.9f;
    static constexpr float C_Pinch_Factor = 0.14f;
    static constexpr float C_Scroll_Speed = 360.0f;
    static constexpr float C_Hexagon_Outline_Radius = 1.0f;

    // Scroll bits; 2 means nothing. Left wins over right, up over down.
    static constexpr int C_Scroll_Left = 1;
    static constexpr int C_Scroll_Right = 4;
    static constexpr int C_Scroll_Up = 8;
    static constexpr int C_Scroll_Down = 16;

    AppGameLayer() = default;
    bool init() override;
    // Stores the frame time.
    void update(float dt) override;

    // No bound here: the map's drag keeps the camera inside the map.
    void Set_Camera_Position(float x, float y);
    float Get_Camera_X() const { return m_CameraX; }
    float Get_Camera_Y() const { return m_CameraY; }

    // Clamped into [minimum, maximum]; re-centres on the camera point.
    void Set_GameLayer_Scale(float scale);
    float Get_GameLayer_Scale() const { return m_Scale; }
    float Get_GameLayer_Scale_MIN() const { return m_MinScale; }
    float Get_GameLayer_Scale_MAX() const { return m_MaxScale; }
    void Set_GameLayer_Scale_MIN(float scale) { m_MinScale = scale; }
    float Get_Frame_Time() const { return m_FrameTime; }

    // Per-frame steps, proportional to the last frame time (nothing before
    // the first frame).
    void Execute_GameLayer_Scale_WhenKeydown(qv::E_CAMERA_ZOOM_DIR dir);
    // The change of the distance between the two fingers, positive apart.
    void Execute_GameLayer_Scale_WithPinch(float distanceChange);
    void Execute_Camera_ScrollXY(int directionBits);

    void Test001() {}
    void Test002() {}

    // The hexagon grid outline: one draw node, null until created. Every
    // operation but the creation does nothing without it.
    void Create_Hexagon_Outline_DrawNode(int depth);
    void Add_Hexagon_Outline_Element(float x1, float y1, float x2, float y2, stage::Color4F colour);
    void Show__Hexagon_Outline_DrawNode();
    void Hide__Hexagon_Outline_DrawNode();
    // False without the node.
    bool Is__Hexagon_Outline_DrawNode__Visible() const;
    void Destroy_Hexagon_Outline();
    stage::DrawNode* Get_Hexagon_Outline_Node() const { return m_pHexagonOutline.get(); }

    const char* type_name() const override { return "AppGameLayer"; }

protected:
    ~AppGameLayer() override;

private:
    float m_CameraX = 0.0f;
    float m_CameraY = 0.0f;
    float m_FrameTime = 0.0f;
    float m_Scale = 1.0f;
    float m_MinScale = C_Min_Scale;
    float m_MaxScale = C_Max_Scale;
    float m_KeyZoomRate = C_Key_Zoom_Rate;
    float m_PinchFactor = C_Pinch_Factor;
    float m_ScrollSpeed = C_Scroll_Speed;
    stage::Ref<stage::DrawNode> m_pHexagonOutline;
};

// Null before the scene is built, after the GUI layer's Shutdown and after
// the layer goes.
extern AppGameLayer* pAppGameLayer;
