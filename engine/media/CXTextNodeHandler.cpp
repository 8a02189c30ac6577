/*
 * Lists text nodes that the application owns and passes scene changes on to them. Create_TextNode
 * takes a slot and sets the node up with that slot as its id; Release_TextNode releases the node
 * and frees the slot.
 */
#include "engine/media/CXTextNodeHandler.h"

namespace qv {

bool CXTextNodeHandler::Setup() {
    if (!Enter_Ready()) return false;
    m_Nodes.Reset_New_Size(C_List_Size);
    return true;
}

bool CXTextNodeHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Slots can be empty, so the loop covers the whole capacity and skips nulls.
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        CXTextNode* pNode = m_Nodes.Get_Data_At_Index(i);
        if (pNode != nullptr) pNode->Release();
    }
    m_Nodes.Remove_All();
    Leave_Ready();
    return true;
}

bool CXTextNodeHandler::Create_TextNode(CXTextNode& node, CXID scene, const CXString& text, CXID font,
                                        const CXPoint& position) {
    if (!Is_Ready_To_Use()) return false;
    // The slot comes first because Setup needs the id. Setup can fail, for instance on an unknown
    // font or a node that is already set up, and the slot is then given back.
    const int id = m_Nodes.Add(&node);
    if (!node.Setup(id, text, font, position, E_TEXTNODE_LAYER_GUI)) {
        m_Nodes.Remove(id);
        return false;
    }
    node.Set_Scene(scene);
    return true;
}

bool CXTextNodeHandler::Release_TextNode(CXID id) {
    CXTextNode* pNode = Get_TextNode_Pointer(id);
    if (pNode == nullptr) return false;
    pNode->Release();
    m_Nodes.Remove(id);
    return true;
}

CXTextNode* CXTextNodeHandler::Get_TextNode_Pointer(CXID id) const {
    return Is_Ready_To_Use() ? m_Nodes.Get_Data_At_Index(id) : nullptr;
}

void CXTextNodeHandler::On_ScreenScene_Activate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        CXTextNode* pNode = m_Nodes.Get_Data_At_Index(i);
        if (pNode != nullptr) pNode->Set_Visible(pNode->Get_Scene_ID() == scene);
    }
}

void CXTextNodeHandler::On_ScreenScene_Deactivate(CXID scene) {
    if (!Is_Ready_To_Use()) return;
    for (int i = 0; i < m_Nodes.Get_Capacity(); ++i) {
        CXTextNode* pNode = m_Nodes.Get_Data_At_Index(i);
        // Only nodes of the scene being left are hidden, so those of a scene activated earlier
        // stay visible.
        if (pNode != nullptr && pNode->Get_Scene_ID() == scene) pNode->Set_Visible(false);
    }
}

}  // namespace qv
