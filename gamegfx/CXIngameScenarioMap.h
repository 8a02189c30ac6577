#pragma once
// The large map of the whole scenario in the gameplay windows: the minimap's picture scaled up,
// the provinces coloured by owner, a marker per settlement, a dot per unit the human sees and
// the camera's view. Built anew each time it is shown.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "game/CXGameIDHandler.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/draw_node.h"
#include "stage/ref.h"
#include "stage/sprite.h"

namespace qv {

class CXGameHandler;
class CXIngameMinimap;

class CXIngameScenarioMap {
public:
    // How much larger than the minimap the picture is drawn.
    static constexpr float C_Minimap_Ratio = 3.4f;
    static constexpr float C_Picture_Scale = C_Minimap_Ratio * 1.4f;
    static constexpr float C_Province_Zoom_Factor = 4.33f;
    static constexpr float C_Marker_Scale = 0.6f;
    static constexpr int C_Marker_Opacity = 200;
    static constexpr const char* C_Marker_Picture = "game_info_001.png";

    CXIngameScenarioMap() = default;
    ~CXIngameScenarioMap();
    CXIngameScenarioMap(const CXIngameScenarioMap&) = delete;
    CXIngameScenarioMap& operator=(const CXIngameScenarioMap&) = delete;

    bool Initialize(const CXPoint& position, const CXSize& size, CXID mapSheet, int mapCell, CXID markerSheet);
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    void Set_Visible(bool visible);
    bool Is_Visible() const { return m_Visible; }
    void Set_GZ_Visible(bool visible);
    bool Is_GZ_Visible() const;
    void Set_Updated_Data(int mapCell, const CXSize& size);
    void Rebuild_GZ_Data();
    CXPoint Calculate_XY_From_Tile(const CXRowCol& tile) const;
    void Update_VPRect(const CXRect& minimapViewport);
    int Get_Player_Marker_In_Scenario(POID player, int campaign, int scenario) const;
    void On_Show_Event(const CXPoint& position, const CXRect& minimapViewport, float zoom);
    void On_Hide_Event();

    // The rules it reads (the game root's handler unless set) and the minimap whose viewport
    // it scales up.
    void Set_GameHandler(const CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_Minimap(const CXIngameMinimap* pMinimap) { m_pMinimap = pMinimap; }

    const CXPoint& Get_Position() const { return m_Position; }
    const CXSize& Get_Size() const { return m_Size; }
    stage::Sprite* Get_MapPicture() const { return m_pMapPicture.get(); }
    LXOverviewMap* Get_OverviewMap() const { return m_pOverviewMap.get(); }
    stage::Sprite* Get_Water() const { return m_pWater.get(); }
    stage::DrawNode* Get_FrameNode() const { return m_pFrame.get(); }
    stage::DrawNode* Get_ViewportNode() const { return m_pViewport.get(); }
    stage::Node* Get_MarkerLayer() const { return m_pMarkers.get(); }

private:
    const CXGameHandler& Game() const;
    bool Create_Parts();
    void Release_Parts();
    std::array<stage::Node*, 6> Parts() const;
    void Add_Markers(int campaign, int scenario);
    void Add_Marker(const CXRowCol& tile, int cell, float scale, int opacity, int z);

    bool m_Constructed = true;
    bool m_Ready = false;
    bool m_Visible = false;
    CXPoint m_Position;
    CXSize m_Size;
    stage::Ref<stage::Sprite> m_pMapPicture;
    stage::Ref<LXOverviewMap> m_pOverviewMap;
    stage::Ref<stage::Sprite> m_pWater;
    stage::Ref<stage::DrawNode> m_pFrame;
    stage::Ref<stage::DrawNode> m_pViewport;
    stage::Ref<stage::Node> m_pMarkers;
    CXID m_MapSheet = 0;
    int m_MapCell = 0;
    CXID m_MarkerSheet = 0;
    const CXGameHandler* m_pGame = nullptr;
    const CXIngameMinimap* m_pMinimap = nullptr;
};

}  // namespace qv
