#pragma once
// The small map in the bottom right corner of the gameplay screen: the scenario's map picture
// in a frame, the provinces coloured by owner, the camera's view as a white rectangle and a dot
// for every unit the human sees. A tap on it moves the camera there.
#include <array>
#include <vector>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXInputEventListener.h"
#include "engine/core/CXList.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/draw_node.h"
#include "stage/ref.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"

namespace qv {

class CXGameHandler;

// Where the viewport rectangle lands: its sides after the zoom, the cut and the shift, and
// which sides the cut moved.
struct SXMinimapViewport {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    bool leftClipped = false;
    bool rightClipped = false;
    bool bottomClipped = false;
    bool topClipped = false;

    bool Is_Drawn() const { return !bottomClipped && !rightClipped; }
};

class CXIngameMinimap : public CXInputEventListenerQuiet {
public:
    static constexpr float C_Size_Factor = 1.4f;
    static constexpr float C_Design_Width = 800.0f;
    static constexpr float C_Design_Height = 480.0f;
    // The part of the screen width the map shows beside the side bar.
    static constexpr float C_View_Width = 800.0f - 90.0f;
    static constexpr int C_Dot_Capacity = 32;
    static constexpr float C_Dot_Scale = 0.65f;

    CXIngameMinimap() = default;
    ~CXIngameMinimap() override;
    CXIngameMinimap(const CXIngameMinimap&) = delete;
    CXIngameMinimap& operator=(const CXIngameMinimap&) = delete;

    bool Initialize(const CXPoint& position, const CXSize& size, CXID dotSheet, CXID topFrame, CXID leftFrame,
                    CXID mapSheet, int mapCell);
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    void Set_Visible(bool visible);
    bool Is_Visible() const { return m_Visible; }
    void Set_Updated_Data(int mapCell, const CXSize& size);
    void Rebuild_GZ_Data();
    void Tint_GZ_By_List(const CXList<int>& provinces, float duration, int opacityA, int opacityB);
    void Tint_GZ_Stop_All();
    void Reset_ZOrder();
    void Set_ZOrder(int base);
    CXPoint Calculate_XY_From_Tile(const CXRowCol& tile) const;
    bool Update(float dt);

    // The viewport of a camera at (cx, cy) with scale s over a map of W x H pixels, on a
    // minimap at position with size.
    static SXMinimapViewport Calculate_Viewport(const CXPoint& position, const CXSize& size, const CXSize& mapPixels,
                                                const CXPoint& camera, float scale);

    void On_Touches_Begin(const SXInputTouchEvent& event) override;
    void On_Touches_End(const SXInputTouchEvent& event) override;

    // The rules it reads; the game root's handler unless set.
    void Set_GameHandler(const CXGameHandler* pGame) { m_pGame = pGame; }

    const CXPoint& Get_Position() const { return m_Position; }
    const CXSize& Get_Size() const { return m_Size; }
    const CXRect& Get_Viewport_Rect() const { return m_ViewportRect; }
    bool Is_Pressed() const { return m_Pressed; }
    stage::Sprite* Get_TopFrame() const { return m_pTopFrame.get(); }
    stage::Sprite* Get_LeftFrame() const { return m_pLeftFrame.get(); }
    stage::Sprite* Get_MapPicture() const { return m_pMapPicture.get(); }
    LXOverviewMap* Get_OverviewMap() const { return m_pOverviewMap.get(); }
    stage::Sprite* Get_Water() const { return m_pWater.get(); }
    stage::DrawNode* Get_ViewportNode() const { return m_pViewport.get(); }
    stage::SpriteBatch* Get_DotBatch() const { return m_pDots.get(); }
    // The dots drawn in the last update.
    int Get_Numof_Dots_Shown() const { return m_DotsShown; }

private:
    const CXGameHandler& Game() const;
    bool Create_Parts();
    void Release_Parts();
    // In the order of Reset_ZOrder: top frame, left frame, picture, provinces, water, viewport, dots.
    std::array<stage::Node*, 7> Parts() const;
    bool Is_On_Map_Picture(const CXPoint& point) const;
    void Draw_Viewport(const SXMinimapViewport& viewport);
    void Update_Dots();
    stage::Sprite* Dot(int index);

    bool m_Constructed = true;
    bool m_Ready = false;
    bool m_Visible = false;
    bool m_Pressed = false;
    CXPoint m_Position;
    CXSize m_Size;
    stage::Ref<stage::Sprite> m_pTopFrame;
    stage::Ref<stage::Sprite> m_pLeftFrame;
    stage::Ref<stage::Sprite> m_pMapPicture;
    stage::Ref<LXOverviewMap> m_pOverviewMap;
    stage::Ref<stage::Sprite> m_pWater;
    stage::Ref<stage::DrawNode> m_pViewport;
    stage::Ref<stage::SpriteBatch> m_pDots;
    // Dots are kept once made and only hidden, so a frame makes none once they exist.
    std::vector<stage::Ref<stage::Sprite>> m_DotPool;
    int m_DotsShown = 0;
    CXColor4f m_ViewportColor{1.0f, 1.0f, 1.0f, 1.0f};
    CXID m_DotSheet = 0;
    CXID m_TopFrameTexture = 0;
    CXID m_LeftFrameTexture = 0;
    CXID m_MapSheet = 0;
    int m_MapCell = 0;
    CXRect m_ViewportRect{0.0f, 0.0f, 10.0f, 10.0f};
    const CXGameHandler* m_pGame = nullptr;
};

}  // namespace qv
