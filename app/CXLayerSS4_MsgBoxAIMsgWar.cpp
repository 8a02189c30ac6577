#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"

#include "stage/ref.h"

namespace qv {

constinit CXLayerSS4_MsgBoxAIMsgWar* pLayerSS4_MsgBoxAIMsgWar = nullptr;

CXLayerSS4_MsgBoxAIMsgWar* CXLayerSS4_MsgBoxAIMsgWar::create() {
    return stage::make<CXLayerSS4_MsgBoxAIMsgWar>();
}

CXLayerSS4_MsgBoxAIMsgWar::CXLayerSS4_MsgBoxAIMsgWar()
    : stage::GradientLayer({60, 0, 0, 210}, {20, 0, 0, 150}) {}

CXLayerSS4_MsgBoxAIMsgWar::~CXLayerSS4_MsgBoxAIMsgWar() {
    if (pLayerSS4_MsgBoxAIMsgWar == this) pLayerSS4_MsgBoxAIMsgWar = nullptr;
}

bool CXLayerSS4_MsgBoxAIMsgWar::init() { return stage::GradientLayer::init(); }

}  // namespace qv
