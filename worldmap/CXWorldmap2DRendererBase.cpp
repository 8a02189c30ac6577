#include "worldmap/CXWorldmap2DRendererBase.h"

#include "platform/AppGameLayer.h"

namespace qv {
namespace {

// Compared widened to double, so a single-precision 0.4 (just above) steps by
// 0.2 and 0.7 (just below) also by 0.2.
float Zoom_Button_Step(float scale) {
    const double current = static_cast<double>(scale);
    if (current <= 0.4) return 0.1f;
    if (current <= 0.7) return 0.2f;
    return 0.35f;
}

}  // namespace

void CXWorldmap2DRendererBase::Set_Camera_Position(float x, float y) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Set_Camera_Position(x, y);
}

CXPoint CXWorldmap2DRendererBase::Get_Camera_Position() const {
    if (pAppGameLayer == nullptr) return CXPoint(0.0f, 0.0f);
    return CXPoint(pAppGameLayer->Get_Camera_X(), pAppGameLayer->Get_Camera_Y());
}

void CXWorldmap2DRendererBase::Set_GameLayer_Scale(float scale) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Set_GameLayer_Scale(scale);
    Remember_Layer_Scale();
}

float CXWorldmap2DRendererBase::Get_GameLayer_Scale() const {
    return pAppGameLayer != nullptr ? pAppGameLayer->Get_GameLayer_Scale() : 1.0f;
}

float CXWorldmap2DRendererBase::Get_GameLayer_Scale_MIN() const {
    return pAppGameLayer != nullptr ? pAppGameLayer->Get_GameLayer_Scale_MIN() : 1.0f;
}

float CXWorldmap2DRendererBase::Get_GameLayer_Scale_MAX() const {
    return pAppGameLayer != nullptr ? pAppGameLayer->Get_GameLayer_Scale_MAX() : 1.0f;
}

void CXWorldmap2DRendererBase::Execute_GameLayer_Scale_WhenKeydown(E_CAMERA_ZOOM_DIR dir) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Execute_GameLayer_Scale_WhenKeydown(dir);
    Remember_Layer_Scale();
}

void CXWorldmap2DRendererBase::Execute_GameLayer_Scale_WithPinch(float distanceChange) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Execute_GameLayer_Scale_WithPinch(distanceChange);
    Remember_Layer_Scale();
}

void CXWorldmap2DRendererBase::Inc_GameLayer_Scale() {
    if (pAppGameLayer == nullptr) return;
    const float scale = pAppGameLayer->Get_GameLayer_Scale();
    pAppGameLayer->Set_GameLayer_Scale(scale + Zoom_Button_Step(scale));
}

void CXWorldmap2DRendererBase::Dec_GameLayer_Scale() {
    if (pAppGameLayer == nullptr) return;
    const float scale = pAppGameLayer->Get_GameLayer_Scale();
    pAppGameLayer->Set_GameLayer_Scale(scale - Zoom_Button_Step(scale));
}

void CXWorldmap2DRendererBase::Execute_Camera_ScrollXY(int directionBits) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Execute_Camera_ScrollXY(directionBits);
}

void CXWorldmap2DRendererBase::Remember_Layer_Scale() { m_Scale = pAppGameLayer->Get_GameLayer_Scale(); }

}  // namespace qv
