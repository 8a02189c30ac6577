/*
 * Owns the world-map nodes in a slot table whose slot number doubles as the node's id, and passes
 * frame updates and screen changes on to them. Adding a node also registers it for input events,
 * and deleting one takes that registration back first. A single draw node on the map layer carries
 * the square and dot markers, which are redrawn as a whole from tile lists. Nearly everything
 * depends on the ready state that Setup enters and Release leaves.
 */
#include "worldmap/CXWorldmapHandler.h"

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppGameLayer.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

CXWorldmapHandler::CXWorldmapHandler() { m_Nodes.Reset_New_Size(C_Initial_Slots); }

CXWorldmapHandler::~CXWorldmapHandler() = default;

bool CXWorldmapHandler::Setup() {
    if (!Enter_Ready()) return false;
    m_Nodes.Reset_New_Size(C_Setup_Slots);
    m_pMarkerNode = stage::Ref<stage::DrawNode>();
    return true;
}

// The listener goes first, so the dispatcher is not left holding a pointer to a deleted node. The
// caller must empty the slot afterwards.
void CXWorldmapHandler::Delete_Node(CXWorldmapNode* pNode) {
    rootInternal.Get_InputEventDispatcher().Remove_Listener(pNode);
    pNode->Release();
    delete pNode;
}

bool CXWorldmapHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Must run while the handler is still ready, since the marker release refuses otherwise. It
    // also refuses without the map layer, so the reference is dropped separately on the next line.
    Release_GameObject_Markers();
    m_pMarkerNode = stage::Ref<stage::DrawNode>();
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        if (!m_Nodes.Is_Data_At_Index(i)) continue;
        CXWorldmapNode* pNode = m_Nodes.Get_Data_At_Index(i);
        if (pNode != nullptr) Delete_Node(pNode);
    }
    // No slot may keep naming a deleted node.
    m_Nodes.Remove_All();
    return Leave_Ready();
}

// On success the handler owns the node and will delete it, so it must come from new. After a false
// answer it still belongs to the caller.
bool CXWorldmapHandler::Add_Child(CXWorldmapNode* pNode) {
    if (!Is_Ready_To_Use()) {
        Write_Log("Error - CXWorldmapHandler::Add_Child() - !Is_Ready_To_Use\n\n");
        return false;
    }
    if (pNode == nullptr) {
        Write_Log("Error - CXWorldmapHandler::Add_Child() - pNode == 0\n\n");
        return false;
    }
    const int slot = m_Nodes.Add(pNode);
    // The id is the slot itself, which lets Get_Child_From_ID index the table directly instead of
    // searching.
    pNode->Set_ID(static_cast<CXID>(slot));
    rootInternal.Get_InputEventDispatcher().Add_Listener(pNode);
    return true;
}

bool CXWorldmapHandler::Release_Child(CXID id) {
    if (!Is_Ready_To_Use()) {
        Write_Log("Error - CXWorldmapHandler::Release_Child() - !Is_Ready_To_Use\n\n");
        return false;
    }
    const int slot = static_cast<int>(id);
    if (!m_Nodes.Is_Data_At_Index(slot)) {
        Write_Log("Error - CXWorldmapHandler::Release_Child() - Is_Data_At_Index() == false\n\n");
        return false;
    }
    CXWorldmapNode* pNode = m_Nodes.Get_Data_At_Index(slot);
    if (pNode == nullptr) {
        Write_Log("Error - CXWorldmapHandler::Release_Child() - pNode == 0\n\n");
        return false;
    }
    Delete_Node(pNode);
    m_Nodes.Remove(slot);
    return true;
}

CXWorldmapNode* CXWorldmapHandler::Get_Child_From_ID(CXID id) const {
    if (!Is_Ready_To_Use()) return nullptr;
    const int slot = static_cast<int>(id);
    return m_Nodes.Is_Data_At_Index(slot) ? m_Nodes.Get_Data_At_Index(slot) : nullptr;
}

bool CXWorldmapHandler::Update(float dt) {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        // The lookup answers null for an empty slot, so gaps left by released nodes are skipped.
        if (CXWorldmapNode* pNode = Get_Child_From_ID(static_cast<CXID>(i))) pNode->Update(dt);
    }
    return true;
}

// Sets every node, so maps of other scenes are hidden in the same pass that shows the matching
// ones.
void CXWorldmapHandler::On_ScreenScene_Activate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        if (CXWorldmapNode* pNode = Get_Child_From_ID(static_cast<CXID>(i))) {
            pNode->Set_Visible(pNode->Get_ScreenScene_ID() == scene);
        }
    }
}

// Touches only the nodes of the given scene; the visibility of the others stays as it was.
void CXWorldmapHandler::On_ScreenScene_Deactivate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        CXWorldmapNode* pNode = Get_Child_From_ID(static_cast<CXID>(i));
        if (pNode != nullptr && pNode->Get_ScreenScene_ID() == scene) pNode->Set_Visible(false);
    }
}

bool CXWorldmapHandler::Setup_GameObject_Markers() {
    if (!Is_Ready_To_Use() || pAppGameLayer == nullptr || m_pMarkerNode) return false;
    stage::Ref<stage::DrawNode> pNode(stage::DrawNode::create());
    if (!pNode) return false;
    // With position and anchor at the origin, tile positions can be drawn without any offset.
    pNode->set_position(0.0f, 0.0f);
    pNode->set_anchor({0.0f, 0.0f});
    if (!pAppGameLayer->add_child(pNode.get(), C_Marker_Z)) return false;
    // Kept only once the layer has accepted it, so a failed call leaves the member empty and
    // Setup_GameObject_Markers can be tried again.
    m_pMarkerNode = pNode;
    return true;
}

bool CXWorldmapHandler::Release_GameObject_Markers() {
    if (!Is_Ready_To_Use() || pAppGameLayer == nullptr || !m_pMarkerNode) return false;
    m_pMarkerNode->clear();
    m_pMarkerNode->remove_from_parent(true);
    m_pMarkerNode = stage::Ref<stage::DrawNode>();
    return true;
}

bool CXWorldmapHandler::Clear_GameObject_Markers() {
    if (!Is_Ready_To_Use() || !m_pMarkerNode) return false;
    m_pMarkerNode->clear();
    return true;
}

}  // namespace qv

namespace qv {
namespace {

constexpr stage::Color4F C_Square_Fill{0.7f, 0.7f, 0.8f, 1.0f};
constexpr stage::Color4F C_Dot_Fill{1.0f, 1.0f, 0.0f, 1.0f};
constexpr stage::Color4F C_Marker_Border{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float C_Marker_Border_Width = 1.0f;

// The corners run round the box in order, so its edges do not cross.
void Add_Box(stage::DrawNode& node, float x1, float y1, float x2, float y2, const stage::Color4F& fill) {
    const stage::Vec2 corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    node.add_polygon(corners, fill, C_Marker_Border_Width, C_Marker_Border);
}

}  // namespace

// Both checks come before the clear, so a refused call leaves the old markers standing. The ready
// state is covered by the lookup, which answers null when not ready. Two empty lists just wipe the
// markers and answer true.
bool CXWorldmapHandler::Rebuild_GameObject_Markers(CXID node, const CXList<CXRowCol>& squareTiles,
                                                   const CXList<CXRowCol>& dotTiles) {
    const CXWorldmapNode* pNode = Get_Child_From_ID(node);
    if (!m_pMarkerNode || pNode == nullptr) return false;
    m_pMarkerNode->clear();
    for (const CXRowCol& tile : squareTiles) {
        const CXPoint c = pNode->Get_Tile_Mid_Position_LUP(tile);
        Add_Box(*m_pMarkerNode, c.x - 20.0f, c.y - 20.0f, c.x + 20.0f, c.y + 20.0f, C_Square_Fill);
    }
    for (const CXRowCol& tile : dotTiles) {
        const CXPoint c = pNode->Get_Tile_Mid_Position_LUP(tile);
        // The dot is 10 units wide and sits up and to the right of the centre. For a centre of
        // (100, 100) the square spans 80 to 120 both ways, and the dot spans 105 to 115 across and
        // 115 to 125 up, overlapping the square's top edge.
        Add_Box(*m_pMarkerNode, c.x + 5.0f, c.y + 15.0f, c.x + 15.0f, c.y + 25.0f, C_Dot_Fill);
    }
    return true;
}

}  // namespace qv
