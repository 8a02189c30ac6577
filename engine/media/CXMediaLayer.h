#pragma once
// What the media objects need of the engine root's two layers, without the
// root's header: the layer index and the lookup.
namespace stage {
class Node;
}

namespace qv {

enum E_LAYER_INDEX : int {
    E_LAYER_INDEX_GAME = 0,  // the map layer and everything drawn on the map
    E_LAYER_INDEX_GUI = 1,
};

// Both layers exist: the scene has been built and not yet torn down.
bool Media_Layers_Exist();
// The GUI layer for 1, the game layer for any other value; null when it
// does not exist.
stage::Node* Media_Layer_Node(int layer);

}  // namespace qv
