#pragma once
// The map renderer's camera and zoom: what the rest of the system calls to
// move and scale the map layer. Each operation does nothing (or answers the
// stated default) while the map layer does not exist. The drawing of the map
// belongs to the concrete renderers.
#include "engine/core/CXGeometry.h"
#include "worldmap/CXwmCameraZoomDir.h"

namespace qv {

class CXWorldmap2DRendererBase {
public:
    static constexpr float C_Initial_Scale = 0.8f;

    CXWorldmap2DRendererBase() = default;
    CXWorldmap2DRendererBase(const CXWorldmap2DRendererBase&) = delete;
    CXWorldmap2DRendererBase& operator=(const CXWorldmap2DRendererBase&) = delete;
    virtual ~CXWorldmap2DRendererBase() = default;

    void Set_Camera_Position(float x, float y);
    // (0, 0) without the layer.
    CXPoint Get_Camera_Position() const;
    void Set_GameLayer_Scale(float scale);
    // 1.0 without the layer.
    float Get_GameLayer_Scale() const;
    float Get_GameLayer_Scale_MIN() const;
    float Get_GameLayer_Scale_MAX() const;
    void Execute_GameLayer_Scale_WhenKeydown(E_CAMERA_ZOOM_DIR dir);
    void Execute_GameLayer_Scale_WithPinch(float distanceChange);
    // Zoom button steps on the layer; the remembered scale stays as it was.
    void Inc_GameLayer_Scale();
    void Dec_GameLayer_Scale();
    void Execute_Camera_ScrollXY(int directionBits);

    // The scale last set through this renderer.
    float Get_Remembered_Scale() const { return m_Scale; }

private:
    void Remember_Layer_Scale();

    float m_Scale = C_Initial_Scale;
};

}  // namespace qv
