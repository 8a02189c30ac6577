#include "app/CXLayerSS4_MsgBoxAIplay.h"

namespace qv {

constinit CXLayerSS4_MsgBoxAIplay* pLayerSS4_MsgBoxAIplay = nullptr;

CXLayerSS4_MsgBoxAIplay::CXLayerSS4_MsgBoxAIplay()
    : stage::GradientLayer({0, 0, 0, 170}, {0, 0, 0, 90}) {}

CXLayerSS4_MsgBoxAIplay::~CXLayerSS4_MsgBoxAIplay() {
    if (pLayerSS4_MsgBoxAIplay == this) pLayerSS4_MsgBoxAIplay = nullptr;
}

bool CXLayerSS4_MsgBoxAIplay::init() {
    if (!stage::GradientLayer::init()) return false;
    set_visible(false);
    return true;
}

}  // namespace qv
