// Floating texts: fonts, lifetimes, the item store and the two layers.
#include "engine/media/CXMediaLayer.h"
#include "platform/AppGUILayer.h"
#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

// Keeps one ready text template that the tests alter before each Create. As it stands it makes a
// game layer text that lives 1000 ms and drifts from y 50 to y 80 in the first half second.
class FloatingTextsTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        Write_Font("verdana-24-bold");
        ASSERT_TRUE(qv::rootInternal.Get_FontHandler().Create_Font(m_Font, "verdana-24-bold.fnt"));
        m_Spawn.m_FontID = m_Font;
        m_Spawn.m_Text = "+12 EXP";
        m_Spawn.m_LifeTime_Milliseconds = 1000;
        m_Spawn.m_StartPosition = qv::CXPoint(100, 50);
        m_Spawn.m_MoveDuration = 0.5f;
        m_Spawn.m_MoveOffset = qv::CXPoint(0, 30);
        m_Spawn.m_Fade = true;
        m_Spawn.m_FadeDuration = 0.3f;
    }
    // The layer also holds other nodes, so a label counts only at the text z. Building a
    // std::string makes the type comparison one of characters, not of pointers.
    int Labels_On(int layer) const {
        int count = 0;
        for (const stage::Node* pNode : qv::Media_Layer_Node(layer)->children()) {
            if (pNode->local_z() == qv::CXGFXTempSpawnHandler::C_Z_Text && std::string("Label") == pNode->type_name()) {
                ++count;
            }
        }
        return count;
    }
    // The clock moves before Update, so the handler sees the elapsed time in the same frame. A
    // failed assertion here leaves only this helper, and the calling test runs on.
    void Frame(int ms) {
        Step_Milliseconds(ms);
        ASSERT_TRUE(m_Texts.Update());
    }

    CXID m_Font = -1;
    qv::SXGFXTempSpawnItemTemplate m_Spawn;
};

TEST_F(FloatingTextsTest, ShowsDriftsAndGoesAfterItsLifetime) {
    ASSERT_TRUE(m_Texts.Create(m_Spawn));
    m_Spawn.m_LayerIndex = qv::E_LAYER_INDEX_GUI;
    m_Spawn.m_LifeTime_Milliseconds = 0;
    ASSERT_TRUE(m_Texts.Create(m_Spawn));
    EXPECT_EQ(Labels_On(qv::E_LAYER_INDEX_GAME), 1);
    EXPECT_EQ(Labels_On(qv::E_LAYER_INDEX_GUI), 1);
    // No time has been stepped yet, so even the text with lifetime 0 survives this update.
    ASSERT_TRUE(m_Texts.Update());
    EXPECT_EQ(m_Texts.Get_Numof_Items(), 2) << "not in the frame it was made";
    Frame(16);
    EXPECT_EQ(Labels_On(qv::E_LAYER_INDEX_GUI), 0) << "lifetime 0 goes in the next frame";
    EXPECT_EQ(m_Texts.Get_Numof_Items(), 1);
    // 16 + 600 = 616 ms is past the 500 ms move but short of the 1000 ms lifetime, so the text
    // rests at its end point: 50 + 30 = 80.
    Frame(600);
    const stage::Node* pLabel = m_Texts.Get_Item(0)->m_pLabel.get();
    EXPECT_FLOAT_EQ(pLabel->position().y, 80.0f);
    // The total is now 1016 ms, just over the lifetime.
    Frame(400);
    EXPECT_EQ(Labels_On(qv::E_LAYER_INDEX_GAME), 0);
    EXPECT_EQ(m_Texts.Get_Numof_Released(), 2);
}

TEST_F(FloatingTextsTest, RefusedWithoutFontOrGuiLayer) {
    m_Spawn.m_FontID = m_Font + 1;
    EXPECT_FALSE(m_Texts.Create(m_Spawn));
    m_Spawn.m_FontID = m_Font;
    // The global pointer is put back before the test ends, since the tear-down still needs the
    // layer. The check in between is an EXPECT, which does not return early and so cannot skip the
    // restore.
    AppGUILayer* pGui = pAppGUILayer;
    pAppGUILayer = nullptr;
    EXPECT_FALSE(m_Texts.Create(m_Spawn)) << "even a text for the game layer";
    pAppGUILayer = pGui;
    EXPECT_EQ(m_Texts.Get_Numof_Created(), 0);
    EXPECT_FALSE(m_Texts.Release_By_ID(0));
}

TEST_F(FloatingTextsTest, StoreGrowsAndReusesFreedSlots) {
    EXPECT_EQ(m_Texts.Get_Capacity(), qv::CXGFXTempSpawnHandler::C_Ready_Slots);
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(m_Texts.Create(m_Spawn)) << i;
    EXPECT_GT(m_Texts.Get_Capacity(), 40);
    // Slot 5 is freed before slot 3, so 3 is both the latest and the lowest free slot when the
    // next text is made.
    ASSERT_TRUE(m_Texts.Release_By_ID(5));
    ASSERT_TRUE(m_Texts.Release_By_ID(3));
    ASSERT_TRUE(m_Texts.Create(m_Spawn));
    EXPECT_NE(m_Texts.Get_Item(3), nullptr) << "the freed slot is the next hint";
    EXPECT_EQ(m_Texts.Get_Item(5), nullptr);
    ASSERT_TRUE(m_Texts.Release_All());
    EXPECT_EQ(Labels_On(qv::E_LAYER_INDEX_GAME), 0);
    ASSERT_TRUE(m_Texts.Create(m_Spawn));
    // Created: 40 + 1 + 1 = 42. Released: 2 by ID and 39 by Release_All make 41. The last text is
    // still alive when Shutdown begins and is not in the logged figure, though its label does
    // leave the layer.
    ASSERT_TRUE(m_Texts.Shutdown());
    EXPECT_TRUE(qv_test::Contains(Log(qv::CXGameRoot::C_GameLog_Name),
                                  "Success - CXGFXTempSpawnHandler::Shutdown()\nm_Numof_SXTempSpawnItem_Created: 42\n"
                                  "m_Numof_SXTempSpawnItem_Released: 41\n\n"));
    EXPECT_EQ(Labels_On(qv::E_LAYER_INDEX_GAME), 0);
}

}  // namespace
}  // namespace gfx_test
