/*
 * Reads the global layer pointers on each call and caches nothing, so callers see a layer appear
 * or go at once.
 */
#include "engine/media/CXMediaLayer.h"

#include "engine/core/CXInternalRoot.h"
#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"

namespace qv {

bool Media_Layers_Exist() { return pAppGUILayer != nullptr && pAppGameLayer != nullptr; }

stage::Node* Media_Layer_Node(int layer) {
    if (layer == E_LAYER_INDEX_GUI) return pAppGUILayer;
    return pAppGameLayer;
}

}  // namespace qv
