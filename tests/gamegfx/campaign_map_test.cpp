/*
 * Drives the renderer that shows a campaign's map picture as a sprite on the GUI layer, using the
 * real campaign table and a small test picture. Initialize takes position and scale but makes no
 * sprite; Update_For_Campaign then builds one for a campaign and scenario, and the setters change
 * it. The engine's sprite handler holds the sprite, so the tests reach it through the renderer's
 * ID and tell a replacement from a refusal by that handler's created and released totals.
 */
#include <gtest/gtest.h>

#include "engine/core/CXInternalRoot.h"
#include "game/CXGCampaignHandler.h"
#include "gamegfx/CXGCampaignInfoRenderer.h"
#include "tests/gamegfx/overview_fixture.h"

namespace overview_test {
namespace {

using qv::CXGCampaignInfoRenderer;
using qv::CXPoint;

class CampaignMapTest : public OverviewMapTest {
protected:
    // Leaves the renderer with its campaign table and texture but not initialised, so each test
    // decides when Initialize happens and can check what is refused before it.
    void SetUp() override {
        OverviewMapTest::SetUp();
        ASSERT_TRUE(m_Campaigns.Initialize());
        ASSERT_TRUE(qv::Define_Campaigns_And_Scenarios(m_Campaigns));
        Write_Picture("campaign_map.png", 40, 30);
        m_Texture = Register_Sheet("campaign_map.png", 0, 0, 0);
        m_Renderer.Set_CampaignHandler(&m_Campaigns);
        m_Renderer.Set_Map_Texture(m_Texture);
    }
    void TearDown() override {
        // The renderer goes first because its Shutdown releases a sprite through the engine's
        // sprite handler, which belongs to the base fixture's engine.
        m_Renderer.Shutdown();
        OverviewMapTest::TearDown();
    }
    // Looks the sprite up afresh on each call. Update_For_Campaign replaces the sprite, so a
    // pointer kept from before an update must not be used after it. Null means that the ID names
    // no sprite or that the sprite has no node.
    const stage::Sprite* Sprite() const {
        const qv::CXSprite* pSprite = qv::rootInternal.Get_SpriteHandler().Get_Sprite_Pointer(m_Renderer.Get_Sprite_ID());
        return pSprite != nullptr ? pSprite->Get_Sprite_Node() : nullptr;
    }

    qv::CXGCampaignHandler m_Campaigns;
    qv::CXID m_Texture = -1;
    CXGCampaignInfoRenderer m_Renderer;
};

TEST_F(CampaignMapTest, SpriteForTheCampaignScreen) {
    EXPECT_FLOAT_EQ(m_Renderer.Get_Scale(), 1.565f);
    ASSERT_TRUE(m_Renderer.Initialize(CXPoint(6.0f, 6.0f), 1.48f));
    // A second Initialize is refused while the first one stands.
    EXPECT_FALSE(m_Renderer.Initialize(CXPoint(6.0f, 6.0f), 1.48f));
    ASSERT_TRUE(m_Renderer.Update_For_Campaign(C_Scene_A, 0, 1, false, false));
    const stage::Sprite* pSprite = Sprite();
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->parent(), GUI_Layer());
    EXPECT_FALSE(pSprite->visible()) << "hidden until the screen shows it";
    EXPECT_EQ(pSprite->position().x, 6.0f);
    EXPECT_EQ(pSprite->anchor().x, 0.0f);
    EXPECT_FLOAT_EQ(pSprite->scale(), 1.48f);
    EXPECT_EQ(pSprite->local_z(), 0);

    ASSERT_TRUE(m_Renderer.Set_Position_And_Scale(0, 1, CXPoint(0.0f, 65.0f), 1.565f));
    EXPECT_EQ(Sprite()->position().y, 65.0f);
    EXPECT_FLOAT_EQ(Sprite()->scale(), 1.565f);
    ASSERT_TRUE(m_Renderer.Set_Visible(true));
    EXPECT_TRUE(Sprite()->visible());
    EXPECT_TRUE(m_Renderer.Is_Visible());

    // A new campaign screen replaces the sprite, keeping what was set.
    const int released = qv::rootInternal.Get_SpriteHandler().Get_Sprites_Released();
    // Going from scenario 1 to 0 releases exactly one sprite. The new one takes y 65 and stays
    // visible, not the y 6 and hidden state the first sprite began with.
    ASSERT_TRUE(m_Renderer.Update_For_Campaign(C_Scene_A, 0, 0, false, false));
    EXPECT_EQ(qv::rootInternal.Get_SpriteHandler().Get_Sprites_Released(), released + 1);
    EXPECT_TRUE(Sprite()->visible());
    EXPECT_EQ(Sprite()->position().y, 65.0f);
}

TEST_F(CampaignMapTest, MissingCampaignOrScenarioKeepsThePreviousSprite) {
    ASSERT_TRUE(m_Renderer.Initialize(CXPoint(6.0f, 6.0f), 1.48f));
    ASSERT_TRUE(m_Renderer.Update_For_Campaign(C_Scene_A, 0, 0, false, false));
    const qv::CXID id = m_Renderer.Get_Sprite_ID();
    const int created = qv::rootInternal.Get_SpriteHandler().Get_Sprites_Created();
    // Takes each index out of range at both ends while the other stays valid: campaign 2 and -1,
    // scenario 5 and -1.
    for (const auto& [campaign, scenario] : {std::pair{2, 0}, std::pair{0, 5}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_FALSE(m_Renderer.Update_For_Campaign(C_Scene_A, campaign, scenario, false, false))
            << campaign << "/" << scenario;
    }
    EXPECT_EQ(m_Renderer.Get_Sprite_ID(), id);
    EXPECT_NE(Sprite(), nullptr);
    // An unchanged total shows that the refusal comes before a new sprite is made, not that one is
    // made and then dropped.
    EXPECT_EQ(qv::rootInternal.Get_SpriteHandler().Get_Sprites_Created(), created);
}

TEST_F(CampaignMapTest, AfterShutdownEveryOperationIsRefused) {
    EXPECT_FALSE(m_Renderer.Update_For_Campaign(C_Scene_A, 0, 0, false, false)) << "not yet initialised";
    ASSERT_TRUE(m_Renderer.Initialize(CXPoint(6.0f, 6.0f), 1.48f));
    ASSERT_TRUE(m_Renderer.Update_For_Campaign(C_Scene_A, 0, 0, false, false));
    const int released = qv::rootInternal.Get_SpriteHandler().Get_Sprites_Released();
    ASSERT_TRUE(m_Renderer.Shutdown());
    EXPECT_EQ(qv::rootInternal.Get_SpriteHandler().Get_Sprites_Released(), released + 1);
    EXPECT_NE(Log(qv::CXGameRoot::C_GameLog_Name).find("Success - APP - CXGCampaignInfoRenderer::Shutdown()\n\n"),
              std::string::npos);
    EXPECT_FALSE(m_Renderer.Shutdown());
    EXPECT_FALSE(m_Renderer.Update_For_Campaign(C_Scene_A, 0, 0, false, false));
    EXPECT_FALSE(m_Renderer.Set_Position_And_Scale(0, 0, CXPoint(), 1.0f));
    EXPECT_FALSE(m_Renderer.Set_Visible(true));
    EXPECT_FALSE(m_Renderer.Is_Visible());
    // Shutdown is not final: the same object can be initialised again.
    EXPECT_TRUE(m_Renderer.Initialize(CXPoint(6.0f, 6.0f), 1.48f)) << "until initialised again";
}

}  // namespace
}  // namespace overview_test
