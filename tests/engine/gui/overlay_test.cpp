// Window overlays and their items: ids and lookups, the items of each
// overlay shown and ordered together, the shutdown counts, and a window
// handing its z + 8 and its visibility to its overlay.
#include <gtest/gtest.h>

#include "engine/core/CXExternalRoot.h"
#include "engine/media/CXGUIWindowOverlay.h"
#include "engine/media/CXGUIWindowOverlayItem.h"
#include "engine/media/CXGUIWindowOverlayItemHandler.h"
#include "game/CXGameRoot.h"
#include "stage/sprite_frames.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXID;
using qv::CXPoint;

qv::CXGUIWindowOverlayItemHandler& Items() { return qv::root.OverlayItemHandler; }
qv::CXGUIWindowOverlayHandler& Overlays() { return qv::rootInternal.Get_WindowOverlayHandler(); }

// Two pictures of the test picture's cells 0 and 1 at GUI z 500.
class TestOverlay : public qv::CXGUIWindowOverlay {
public:
    // With fails set, Initialize gives up before it makes an item, which lets a test see what the
    // handler does with the id it had already given out.
    explicit TestOverlay(qv::CXID picture, bool fails = false) : m_Picture(picture), m_Fails(fails) {}

    void Set_Visible(bool visible) override { Items().Set_Visible__All_Children_Items(m_ID, visible); }
    // The value is kept as well as passed on, so a test can check what a window handed over apart
    // from what the sprites did with it.
    void Set_ZOrder(int z) override {
        lastZ = z;
        Items().Set_ZOrder__All_Children_Items(m_ID, z);
    }
    // Refuses a second run, so adding an overlay twice can't create its items again and overwrite
    // their ids.
    bool Initialize() override {
        if (Is_Ready_To_Use() || m_Fails) return false;
        for (int cell = 0; cell < 2; ++cell) {
            // The item is marked with this overlay's id, which is how the calls for all items of
            // one overlay pick it out. The cell number also sets the place: cell 1 goes to x 10.
            if (!Items().Create_OverlayItem(items[cell], m_ID, m_Picture, cell, {10.0f * cell, 0}, 500)) return false;
        }
        return true;
    }
    // Counts the calls so that a test can tell which overlay an update reached.
    bool Update_All_OverlayItems() override {
        ++updates;
        return Is_Ready_To_Use();
    }

    // Only for use after Initialize has succeeded: until then the ids are -1 and there is no item
    // to follow.
    const stage::Sprite& Sprite(int i) const { return *Items().Get_Item_Pointer_By_ID(items[i])->Get_Sprite(); }

    CXID items[2] = {-1, -1};
    int lastZ = 0;
    int updates = 0;

private:
    qv::CXID m_Picture;
    bool m_Fails;
};

class OverlayTest : public GUITest {
protected:
    void SetUp() override {
        GUITest::SetUp();
        // Follows the base set-up, which creates the picture the frames are cut from. The frames
        // are 8 and 4 wide while the picture's cells are 32, 16 and 24, so a sprite's width alone
        // tells what it shows.
        ASSERT_TRUE(Items().Initialize());
        stage::Texture* pTexture = qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(picture);
        ASSERT_TRUE(stage::sprite_frames().add_frame("knight", pTexture, {0, 0, 8, 8}));
        ASSERT_TRUE(stage::sprite_frames().add_frame("rook", pTexture, {8, 0, 4, 4}));
    }
    void TearDown() override {
        // The result is not checked, since Shutdown returns false when the handler is already shut
        // down. The frames are cleared because their table is shared and would carry over into the
        // next test.
        Items().Shutdown();
        stage::sprite_frames().clear();
        GUITest::TearDown();
    }
    std::string Game_Log() const { return Log(qv::CXGameRoot::C_GameLog_Name); }
};

TEST_F(OverlayTest, IdsAreTakenLowestFirstAndComeBackOnlyFromAFailedInitialize) {
    TestOverlay first(picture);
    TestOverlay failing(picture, true);
    TestOverlay third(picture);
    ASSERT_TRUE(Overlays().Add_Child(&first));
    // The failing overlay had taken id 1 and gives it back, which is why the third one gets 1 and
    // id 2 is still empty.
    EXPECT_FALSE(Overlays().Add_Child(&failing));
    ASSERT_TRUE(Overlays().Add_Child(&third));

    EXPECT_EQ(first.Get_ID(), 0);
    EXPECT_EQ(third.Get_ID(), 1);
    EXPECT_FALSE(failing.Is_Ready_To_Use());
    EXPECT_EQ(Overlays().Get_Child_Pointer_By_ID(1), &third);
    EXPECT_EQ(Overlays().Get_Child_Pointer_By_ID(2), nullptr);
    // The ids run from 0 to 255, so 256 is the first one past the end.
    EXPECT_EQ(Overlays().Get_Child_Pointer_By_ID(256), nullptr);
    EXPECT_EQ(Overlays().Get_Child_Pointer_By_ID(-1), nullptr);
    EXPECT_FALSE(Overlays().Dellocate_ID(300));
    EXPECT_FALSE(Overlays().Add_Child(nullptr));

    EXPECT_FALSE(Overlays().Add_Child(&first)) << "attached already";
    EXPECT_EQ(first.Get_ID(), 0) << "keeps the id its items carry";
    EXPECT_EQ(Overlays().Get_Child_Pointer_By_ID(2), nullptr) << "and takes no other";

    // Reaches the overlay with id 1, the third one. Id 7 belongs to nobody, so that update returns
    // false.
    EXPECT_TRUE(Overlays().Update_All_OverlayItems(1));
    EXPECT_EQ(third.updates, 1);
    EXPECT_FALSE(Overlays().Update_All_OverlayItems(7));

    CXID id = 0;
    // Ids 0 and 1 are in use, so this takes the other 254 without any overlay behind them. An id
    // counts as taken even so, and the next Add_Child finds none left.
    for (int i = 2; i < qv::CXGUIWindowOverlayHandler::C_Max_Overlays; ++i) ASSERT_TRUE(Overlays().Allocate_ID(id));
    TestOverlay last(picture);
    EXPECT_FALSE(Overlays().Add_Child(&last)) << "no 257th id";
}

TEST_F(OverlayTest, EachOverlayShowsAndOrdersOnlyItsOwnItems) {
    TestOverlay a(picture);
    TestOverlay b(picture);
    ASSERT_TRUE(Overlays().Add_Child(&a));
    ASSERT_TRUE(Overlays().Add_Child(&b));
    EXPECT_FALSE(a.Sprite(0).visible()) << "made hidden";
    EXPECT_EQ(a.Sprite(1).parent(), qv::Media_Layer_Node(qv::E_LAYER_INDEX_GUI));
    EXPECT_EQ(a.Sprite(1).texture_rect().size.width, 16);

    // Only b is changed, and a is checked along with it: its items must stay hidden and keep the z
    // of 500 they were made with.
    ASSERT_TRUE(Items().Set_Visible__All_Children_Items(b.Get_ID(), true));
    ASSERT_TRUE(Items().Set_ZOrder__All_Children_Items(b.Get_ID(), 640));

    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(b.Sprite(i).visible());
        EXPECT_FALSE(a.Sprite(i).visible());
        EXPECT_EQ(b.Sprite(i).local_z(), 640);
        EXPECT_EQ(a.Sprite(i).local_z(), 500);
    }
}

TEST_F(OverlayTest, AFailedItemLeavesMinusOneAndItsSlotToTheNext) {
    CXID texture = -1;
    CXID missing = -1;
    CXID frame = -1;
    // The overlay id 3 is only a mark on the items. No overlay with that id has been added, and
    // the items are created all the same.
    ASSERT_TRUE(Items().Create_OverlayItem(texture, 3, picture, 2, {5, 5}, 501));
    // No frame has this name. The item would have been number 1; its slot is free again
    // afterwards, and the knight gets it.
    EXPECT_FALSE(Items().Create_OverlayItem(missing, 3, "bishop", {0, 0}, 501));
    EXPECT_EQ(missing, -1);
    ASSERT_TRUE(Items().Create_OverlayItem(frame, 3, "knight", {0, 0}, 501));
    EXPECT_EQ(frame, 1) << "takes the freed slot";
    CXID noTexture = -1;
    EXPECT_FALSE(Items().Create_OverlayItem(noTexture, 3, 99, 0, {0, 0}, 501));
    EXPECT_EQ(noTexture, -1);

    qv::CXGUIWindowOverlayItem& textured = *Items().Get_Item_Pointer_By_ID(texture);
    qv::CXGUIWindowOverlayItem& framed = *Items().Get_Item_Pointer_By_ID(frame);
    // An item keeps the kind it was made with. A cell number does nothing to a frame item, which
    // stays 8 wide, and a frame name does nothing to a texture item, which keeps the 24 of cell 2.
    // An unknown frame name leaves the rook in place.
    framed.Set_Texture_Cell(1);
    EXPECT_EQ(framed.Get_Sprite()->texture_rect().size.width, 8) << "no cells for a frame item";
    textured.Set_SpriteFrame("rook");
    EXPECT_EQ(textured.Get_Sprite()->texture_rect().size.width, 24) << "no frames for a texture item";
    framed.Set_SpriteFrame("rook");
    EXPECT_EQ(framed.Get_Sprite()->texture_rect().size.width, 4);
    framed.Set_SpriteFrame("bishop");
    EXPECT_EQ(framed.Get_Sprite()->frame_name(), "rook");
    textured.Set_Texture_Cell(1);
    EXPECT_EQ(textured.Get_Sprite()->texture_rect().size.width, 16);
}

TEST_F(OverlayTest, ShutdownFreesEverySlotAndReportsTheCounts) {
    CXID item = -1;
    ASSERT_TRUE(Items().Create_OverlayItem(item, 0, picture, 0, {0, 0}, 500));
    // This failure is not counted, so the log below says 2 and not 3. It also sets item back to
    // -1, but the first item still exists and is released by the shutdown.
    EXPECT_FALSE(Items().Create_OverlayItem(item, 0, "bishop", {0, 0}, 500));
    ASSERT_TRUE(Items().Create_OverlayItem(item, 0, "knight", {0, 0}, 500));
    // Holds the sprite beyond the shutdown, so that its parent can still be asked for after the
    // item has let go of it.
    const stage::Ref<stage::Sprite> sprite(Items().Get_Item_Pointer_By_ID(item)->Get_Sprite());
    // Comparing against the log as it was shows that the shutdown adds exactly one entry and
    // nothing else.
    const std::string before = Game_Log();

    ASSERT_TRUE(Items().Shutdown());

    EXPECT_EQ(Game_Log(), before +
                              "Success - APP - CXGUIWindowOverlayItemHandler::Shutdown()\n"
                              "Item: Create/Release:\n2/2\n\n\n");
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(Items().Get_Item_Pointer_By_ID(item), nullptr);
    EXPECT_FALSE(Items().Shutdown());
    // After a shutdown nothing can be created until the next Initialize, and the id is set to -1
    // although it held a valid number before the call.
    EXPECT_FALSE(Items().Create_OverlayItem(item, 0, picture, 0, {0, 0}, 500));
    EXPECT_EQ(item, -1);
    // Starting again also starts the count again from 0.
    ASSERT_TRUE(Items().Initialize());
    EXPECT_EQ(Items().Get_Created_Count(), 0);
}

TEST_F(OverlayTest, AWindowHandsItsZAndVisibilityToItsOverlay) {
    TestOverlay overlay(picture);
    ASSERT_TRUE(Overlays().Add_Child(&overlay));
    qv::GXWindow& window = New<qv::GXWindow>();
    ASSERT_TRUE(Window(window, C_Scene_B, {100, 100}, {100, 100}));
    // The window knows its overlay only by this flag and id. Both are set before the calls below,
    // which pass z and visibility on through them.
    window.m_OverlayAttached = true;
    window.m_OverlayID = overlay.Get_ID();

    // The batch node sits one above the window, so 300 becomes 301, and 8 more give the overlay
    // 309. The items leave their starting z of 500 for it.
    window._Set_Z_Order(300);
    EXPECT_EQ(overlay.lastZ, 309) << "the batch node's z + 8";
    EXPECT_EQ(overlay.Sprite(0).local_z(), 309);
    EXPECT_FALSE(overlay.Sprite(0).visible()) << "ordering alone shows nothing";

    // Both items follow the window each way, though they were created hidden and the reordering
    // left them so.
    window.Set_Visible(true);
    EXPECT_TRUE(overlay.Sprite(0).visible());
    EXPECT_TRUE(overlay.Sprite(1).visible());
    window.Set_Visible(false);
    EXPECT_FALSE(overlay.Sprite(1).visible());
}

}  // namespace
}  // namespace gui_test
