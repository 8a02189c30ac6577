#pragma once
// The computer turn's progress bar in the top bar: a dark frame with a green outline and a bar
// in the playing player's colour, two vector-drawing nodes on the GUI layer.
#include "engine/core/CXGeometry.h"
#include "game/CXGameIDHandler.h"
#include "stage/draw_node.h"
#include "stage/ref.h"

namespace stage {
class Node;
}

namespace qv {

class CXAppPlayerDisplayData;

class CXaiGFXRenderer {
public:
    static constexpr int C_Frame_Z = 504;
    static constexpr int C_Bar_Z = 505;
    // No bar is drawn narrower than this.
    static constexpr float C_Min_Bar_Width = 10.0f;

    CXaiGFXRenderer() = default;
    CXaiGFXRenderer(const CXaiGFXRenderer&) = delete;
    CXaiGFXRenderer& operator=(const CXaiGFXRenderer&) = delete;

    void Set_GUI_Layer(stage::Node* pLayer) { m_pGUILayer = pLayer; }
    void Set_Player_Display_Data(const CXAppPlayerDisplayData* pDisplay) { m_pDisplay = pDisplay; }

    // False without a GUI layer.
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    void TopBarProgress__Set_Visible(bool visible);
    void TopBarProgress__Rebuild(POID player);
    // Both nodes go to the point (the application places them in the top bar).
    void TopBarProgress__Set_Position(const CXPoint& point);

    stage::DrawNode* Get_Frame_Node() const { return m_pFrame.get(); }
    stage::DrawNode* Get_Bar_Node() const { return m_pBar.get(); }

    CXSize m_Size;
    float m_Progress = 0.0f;  // percent

private:
    stage::Node* m_pGUILayer = nullptr;
    const CXAppPlayerDisplayData* m_pDisplay = nullptr;
    stage::Ref<stage::DrawNode> m_pFrame;
    stage::Ref<stage::DrawNode> m_pBar;
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
