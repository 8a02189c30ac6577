#pragma once
// The engine root's registry of map nodes: a node's id is its slot. Makes
// every node an input listener, updates the nodes each frame, shows the map
// of the active screen and owns the game-object marker layer.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXStaticOrderArray.h"
#include "stage/draw_node.h"
#include "stage/ref.h"

namespace qv {

class CXWorldmapNode;

class CXWorldmapHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    static constexpr int C_Initial_Slots = 4;
    static constexpr int C_Setup_Slots = 16;
    static constexpr int C_Marker_Z = 1000;

    CXWorldmapHandler();
    ~CXWorldmapHandler() override;

    bool Setup();
    // Releases and deletes every node it holds.
    bool Release();

    // Takes ownership of the node and gives it its id.
    bool Add_Child(CXWorldmapNode* pNode);
    bool Release_Child(CXID id);
    // Null for a slot out of range or free, and while not ready.
    CXWorldmapNode* Get_Child_From_ID(CXID id) const;
    int Get_Numof_Slots() const { return m_Nodes.Get_Capacity(); }
    bool Update(float dt);

    void On_ScreenScene_Activate(CXID scene) override;
    void On_ScreenScene_Deactivate(CXID scene) override;

    bool Setup_GameObject_Markers();
    bool Release_GameObject_Markers();
    bool Clear_GameObject_Markers();
    // Squares of 40 x 40 on the first list's tiles, small squares beside the
    // centres of the second's; the old markers go first.
    bool Rebuild_GameObject_Markers(CXID node, const CXList<CXRowCol>& squareTiles, const CXList<CXRowCol>& dotTiles);
    stage::DrawNode* Get_GameObject_Marker_Node() const { return m_pMarkerNode.get(); }

private:
    void Delete_Node(CXWorldmapNode* pNode);

    stage::Ref<stage::DrawNode> m_pMarkerNode;
    CXStaticOrderArray<CXWorldmapNode*> m_Nodes;
};

}  // namespace qv
