#pragma once
// A free text label of the application: a bitmap-font label of one screen
// scene, optionally aligned to the window's right or top edge. The node is
// the application's object; the text-node handler only lists it.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXScreenScene.h"
#include "engine/core/CXString.h"
#include "stage/label.h"
#include "stage/ref.h"

namespace qv {

enum E_TEXTNODE_LAYER : int {
    E_TEXTNODE_LAYER_GUI = 0,  // every other value: the game layer
    E_TEXTNODE_LAYER_GAME = 1,
};

class CXTextNode : public CXScreenSceneMember, public CXReadyFlags {
public:
    static constexpr int C_Z_GUI = 2000;
    static constexpr int C_Z_Game = 900;
    // The values of the two modes that align to the window.
    static constexpr int C_Mode_Window_Edge = 2;
    static constexpr int C_Mode_Left_Edge = 3;

    CXTextNode() = default;
    ~CXTextNode() override = default;

    // Anchored at its bottom left, placed at the position as given, hidden.
    bool Setup(CXID id, const CXString& text, CXID font, const CXPoint& position, E_TEXTNODE_LAYER layer);
    bool Release();

    // The same text again changes nothing; a new text is placed again, so
    // an aligned label follows its new size.
    bool Set_String(const CXString& text);
    // Applies the modes and truncates to whole pixels.
    bool Set_Position(const CXPoint& position);
    void Set_Color(const CXColor3B& color);
    void Set_Scale(float scale);
    void Set_Visible(bool visible);
    bool Is_Visible() const;

    CXID Get_ID() const { return m_ID; }
    CXID Get_Font_ID() const { return m_FontID; }
    CXPoint Get_Position() const { return m_Position; }
    const CXString& Get_String() const { return m_Text; }
    E_TEXTNODE_LAYER Get_Layer() const { return m_Layer; }
    bool Is_Scene_Assigned() const { return m_SceneAssigned; }
    CXID Get_Scene_ID() const { return m_SceneID; }
    stage::Label* Get_Label() const { return m_pLabel.get(); }

    // Set by the application: 2 puts the top at the window's top; any other
    // value uses the position's y.
    int m_VerticalMode = 1;
    // 2 puts the right edge at the window's right, 3 the left edge at x 0;
    // any other value uses the position's x.
    int m_HorizontalMode = 1;

private:
    friend class CXTextNodeHandler;
    void Set_Scene(CXID scene) {
        m_SceneID = scene;
        m_SceneAssigned = true;
    }

    bool m_SceneAssigned = false;
    CXID m_SceneID = 0;
    CXID m_ID = -1;
    CXID m_FontID = -1;
    CXPoint m_Position;
    CXString m_Text;
    E_TEXTNODE_LAYER m_Layer = E_TEXTNODE_LAYER_GUI;
    stage::Ref<stage::Label> m_pLabel;
};

}  // namespace qv
