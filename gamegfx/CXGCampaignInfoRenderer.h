#pragma once
// The campaign's background map picture on the campaign screen, behind the four province maps.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"

namespace qv {

class CXGCampaignHandler;

class CXGCampaignInfoRenderer {
public:
    // The menus' overview map scale, the renderer's scale until it is initialised.
    static constexpr float C_MENU_OVMAP_MAIN_SCALE = 1.565f;

    CXGCampaignInfoRenderer() = default;
    ~CXGCampaignInfoRenderer();
    CXGCampaignInfoRenderer(const CXGCampaignInfoRenderer&) = delete;
    CXGCampaignInfoRenderer& operator=(const CXGCampaignInfoRenderer&) = delete;

    bool Initialize(const CXPoint& position, float scale);
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    bool Set_Visible(bool visible);
    bool Is_Visible() const { return m_Visible; }
    // The two flags are not read.
    bool Update_For_Campaign(CXID scene, int campaign, int scenario, bool, bool);
    bool Set_Position_And_Scale(int campaign, int scenario, const CXPoint& position, float scale);

    // The registered campaign-screen map picture the sprite shows.
    void Set_Map_Texture(CXID texture) { m_MapTexture = texture; }
    // The campaigns it checks; the game root's handler unless set.
    void Set_CampaignHandler(const CXGCampaignHandler* pCampaigns) { m_pCampaigns = pCampaigns; }

    bool Has_Sprite() const { return m_HasSprite; }
    CXID Get_Sprite_ID() const { return m_SpriteID; }
    const CXPoint& Get_Position() const { return m_Position; }
    float Get_Scale() const { return m_Scale; }

private:
    void Release_Sprite();
    void Apply_To_Sprite() const;

    bool m_Constructed = true;
    bool m_Ready = false;
    bool m_Visible = false;
    int m_ZOrder = 0;
    CXPoint m_Position;
    float m_Scale = C_MENU_OVMAP_MAIN_SCALE;
    CXID m_MapTexture = 0;
    bool m_HasSprite = false;
    CXID m_SpriteID = 0;
    const CXGCampaignHandler* m_pCampaigns = nullptr;
};

}  // namespace qv
