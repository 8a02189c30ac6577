#pragma once
// Lists the application's free text nodes (a node's id is its slot) and
// shows those of the active screen. It never deletes a node.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"
#include "engine/media/CXTextNode.h"

namespace qv {

class CXTextNodeHandler : public CXReadyFlags, public CXScreenSceneEventListener {
public:
    static constexpr int C_List_Size = 4;

    CXTextNodeHandler() = default;
    ~CXTextNodeHandler() override = default;

    bool Setup();
    // Releases every listed node (they stay the application's) and empties the list.
    bool Release();

    // On the GUI layer at z 2000; false (and no slot kept) when the node
    // cannot be set up.
    bool Create_TextNode(CXTextNode& node, CXID scene, const CXString& text, CXID font, const CXPoint& position);
    bool Release_TextNode(CXID id);
    // Null when the id names no node.
    CXTextNode* Get_TextNode_Pointer(CXID id) const;

    void On_ScreenScene_Activate(CXID scene) override;
    void On_ScreenScene_Deactivate(CXID scene) override;

private:
    CXStaticOrderArray<CXTextNode*> m_Nodes;
};

}  // namespace qv
