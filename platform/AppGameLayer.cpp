#include "platform/AppGameLayer.h"

constinit AppGameLayer* pAppGameLayer = nullptr;

AppGameLayer::~AppGameLayer() {
    if (pAppGameLayer == this) pAppGameLayer = nullptr;
}

bool AppGameLayer::init() {
    if (!stage::Layer::init()) return false;
    schedule_update();
    return true;
}

void AppGameLayer::update(float dt) { m_FrameTime = dt; }
