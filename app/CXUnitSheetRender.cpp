#include "app/CXUnitSheetRender.h"

namespace qv {

constinit CXUnitSheetRender* pLayerSS2_UnitSheetRender = nullptr;

CXUnitSheetRender::CXUnitSheetRender() : stage::ColorLayer({0, 0, 0, 220}) {}

CXUnitSheetRender::~CXUnitSheetRender() {
    if (pLayerSS2_UnitSheetRender == this) pLayerSS2_UnitSheetRender = nullptr;
}

bool CXUnitSheetRender::init() {
    if (!stage::ColorLayer::init()) return false;
    set_visible(false);
    schedule_update();
    return true;
}

void CXUnitSheetRender::update(float) {}

}  // namespace qv
