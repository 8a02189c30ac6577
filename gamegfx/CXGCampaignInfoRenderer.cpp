/*
 * Shows one map picture on the GUI layer and replaces it whenever a campaign scenario is chosen.
 * Initialize stores the placement, Update_For_Campaign creates the sprite, and the setters change
 * both the stored values and the sprite if there is one. Position, scale and visibility therefore
 * outlive a sprite and are given to the next. The texture has to be set before
 * Update_For_Campaign, as it is read only when the sprite is created.
 */
#include "gamegfx/CXGCampaignInfoRenderer.h"

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"

namespace qv {
namespace {

// The campaign range is tested before the lookup, and the scenario must lie in 0 to
// m_NumofScenarios - 1, so a campaign with no scenarios fails for every number.
bool Has_Scenario(const CXGCampaignHandler& campaigns, int campaign, int scenario) {
    if (campaign < 0 || campaign >= campaigns.Get_Numof_Campaigns()) return false;
    const CXGCampaign* pCampaign = campaigns.Get_Campaign_Pointer_By_ID(campaign);
    return pCampaign != nullptr && scenario >= 0 && scenario < pCampaign->m_NumofScenarios;
}

}  // namespace

CXGCampaignInfoRenderer::~CXGCampaignInfoRenderer() = default;

bool CXGCampaignInfoRenderer::Initialize(const CXPoint& position, float scale) {
    if (!m_Constructed || m_Ready || !Media_Layers_Exist()) return false;
    m_Position = position;
    m_Scale = scale;
    // A sprite made after this stays hidden until Set_Visible(true).
    m_Visible = false;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXGCampaignInfoRenderer::Initialize()\n\n");
    return true;
}

bool CXGCampaignInfoRenderer::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    Release_Sprite();
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXGCampaignInfoRenderer::Shutdown()\n\n");
    return true;
}

void CXGCampaignInfoRenderer::Release_Sprite() {
    if (!m_HasSprite) return;
    rootInternal.Get_SpriteHandler().ReleaseSprite(m_SpriteID);
    m_HasSprite = false;
}

// The sprite is looked up by its id on each call and a null result is tolerated, so no pointer to
// it is kept here.
void CXGCampaignInfoRenderer::Apply_To_Sprite() const {
    if (!m_HasSprite) return;
    CXSprite* pSprite = rootInternal.Get_SpriteHandler().Get_Sprite_Pointer(m_SpriteID);
    if (pSprite == nullptr) return;
    pSprite->Set_Pos(m_Position);
    if (stage::Sprite* pNode = pSprite->Get_Sprite_Node()) {
        pNode->set_anchor(stage::Vec2{0.0f, 0.0f});
        pNode->set_scale(m_Scale);
    }
}

// Without a sprite the wish is only remembered and succeeds; Update_For_Campaign applies it later.
bool CXGCampaignInfoRenderer::Set_Visible(bool visible) {
    if (!Is_Ready_To_Use()) return false;
    m_Visible = visible;
    if (m_HasSprite) {
        if (CXSprite* pSprite = rootInternal.Get_SpriteHandler().Get_Sprite_Pointer(m_SpriteID)) pSprite->Set_Visible(visible);
    }
    return true;
}

// The campaign and scenario only decide whether the call is accepted; the picture is m_MapTexture
// in either case. A refused call leaves the old sprite in place.
bool CXGCampaignInfoRenderer::Update_For_Campaign(CXID scene, int campaign, int scenario, bool, bool) {
    const CXGCampaignHandler& campaigns = m_pCampaigns != nullptr ? *m_pCampaigns : root.CampaignHandler;
    if (!Is_Ready_To_Use() || !Has_Scenario(campaigns, campaign, scenario) ||
        !Media_Layers_Exist()) {
        return false;
    }
    // Released first so that the single id slot never loses track of a sprite. If the creation
    // below fails, no picture is left.
    Release_Sprite();
    CXSprite* pSprite =
        rootInternal.Get_SpriteHandler().CreateSprite(m_MapTexture, scene, -1, E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI);
    if (pSprite == nullptr) return false;
    m_SpriteID = pSprite->Get_ID();
    m_HasSprite = true;
    pSprite->Set_Visible(m_Visible);
    if (stage::Sprite* pNode = pSprite->Get_Sprite_Node()) pNode->set_local_z(m_ZOrder);
    Apply_To_Sprite();
    return true;
}

// The campaign and scenario numbers are ignored.
bool CXGCampaignInfoRenderer::Set_Position_And_Scale(int, int, const CXPoint& position, float scale) {
    if (!Is_Ready_To_Use()) return false;
    m_Position = position;
    m_Scale = scale;
    Apply_To_Sprite();
    return true;
}

}  // namespace qv
