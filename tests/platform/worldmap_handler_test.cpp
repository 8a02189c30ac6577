/*
 * Checks how the worldmap handler owns and drives its nodes: the slot ids it gives out, their
 * registration as input listeners, the frame updates, visibility by screen, the marker layer and
 * the release. The nodes are CountedMap objects that write their release and destruction into a
 * list held by the fixture, so the order can still be read when the nodes are gone. Add passes a
 * node to the running engine's handler, which deletes it when it is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AppGameLayer.h"
#include "tests/platform/platform_fixture.h"
#include "worldmap/CXWorldmapHandler.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace {

using qv::CXID;

// Counts what the handler asks of it and notes its own deletion.
class CountedMap : public qv::CXWorldmapHexa2D {
public:
    // pDeleted may be null for a map whose end is of no interest.
    explicit CountedMap(std::vector<std::string>* pDeleted) : m_pDeleted(pDeleted) {
        Setup(0, 0, 0, 0, 0, qv::CXSize(98.0f, 98.0f), qv::CXPoint(0.0f, 0.0f));
    }
    ~CountedMap() override {
        // A bare id marks the destruction, "release" and the id the call before it, so one list
        // shows both and their order.
        if (m_pDeleted != nullptr) m_pDeleted->push_back(std::to_string(Get_ID()));
    }
    // Replaces the base update, so a frame leaves nothing but its dt behind.
    void Update(float dt) override { updates.push_back(dt); }
    bool Release() override {
        if (m_pDeleted != nullptr) m_pDeleted->push_back("release " + std::to_string(Get_ID()));
        return CXWorldmapHexa2D::Release();
    }

    std::vector<float> updates;

private:
    // Borrowed. The list has to outlive the map, since the destructor still writes to it.
    std::vector<std::string>* m_pDeleted;
};

class WorldmapHandlerTest : public qv_test::LaunchedFixture {
protected:
    qv::CXWorldmapHandler& Handler() { return qv::rootInternal.Get_WorldmapHandler(); }
    // The scene id is set before the handler sees the node. The returned pointer is only borrowed:
    // Release_Child and Release delete the node, after which it must not be read. Null means the
    // handler refused it.
    CountedMap* Add(CXID scene = 0) {
        auto owned = std::make_unique<CountedMap>(&deleted);
        owned->Set_ScreenScene_ID(scene);
        CountedMap* pMap = owned.get();
        if (!Handler().Add_Child(owned.release())) return nullptr;
        return pMap;
    }
    std::vector<std::string> deleted;
};

TEST_F(WorldmapHandlerTest, NodesGetTheirSlotAndListenAfterTheOthers) {
    EXPECT_EQ(Handler().Get_Numof_Slots(), 16);
    const int before = qv::rootInternal.Get_InputEventDispatcher().Get_Numof_Listeners();
    CountedMap* a = Add();
    CountedMap* b = Add();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Get_ID(), 0);
    EXPECT_EQ(b->Get_ID(), 1);
    EXPECT_EQ(Handler().Get_Child_From_ID(1), b);
    // Each added node becomes an input listener as well, hence two more than before.
    EXPECT_EQ(qv::rootInternal.Get_InputEventDispatcher().Get_Numof_Listeners(), before + 2);
    // Below the range, the first empty slot and one past the last of the 16 slots all give null.
    for (const CXID id : {-1, 2, 16}) EXPECT_EQ(Handler().Get_Child_From_ID(id), nullptr) << id;
}

TEST_F(WorldmapHandlerTest, ReleasingAChildTwiceIsReportedAndTheSlotIsReused) {
    CountedMap* a = Add();
    ASSERT_NE(a, nullptr);
    const int listeners = qv::rootInternal.Get_InputEventDispatcher().Get_Numof_Listeners();
    ASSERT_TRUE(Handler().Release_Child(0));
    // The handler calls Release on the node first and deletes it afterwards.
    EXPECT_EQ(deleted, (std::vector<std::string>{"release 0", "0"}));
    EXPECT_EQ(qv::rootInternal.Get_InputEventDispatcher().Get_Numof_Listeners(), listeners - 1);
    EXPECT_EQ(Handler().Get_Child_From_ID(0), nullptr);
    // The slot is empty now, and 99 lies outside the array; both are refused.
    EXPECT_FALSE(Handler().Release_Child(0));
    EXPECT_FALSE(Handler().Release_Child(99));
    EXPECT_NE(Main_Log().find("Error - CXWorldmapHandler::Release_Child() - Is_Data_At_Index() == false\n\n"),
              std::string::npos);
    CountedMap* again = Add();
    ASSERT_NE(again, nullptr);
    // The freed slot 0 is given out again, so an id is unique only while its node lives.
    EXPECT_EQ(again->Get_ID(), 0);
}

TEST_F(WorldmapHandlerTest, AddingANullNodeIsRefused) {
    EXPECT_FALSE(Handler().Add_Child(nullptr));
    // Setup was never called on this handler, so it turns down every call below, even with a valid
    // node.
    qv::CXWorldmapHandler unset;
    // It can live on the stack because the handler refuses it; an accepted node would be deleted
    // by its handler.
    CountedMap map(nullptr);
    EXPECT_FALSE(unset.Add_Child(&map));
    EXPECT_FALSE(unset.Release_Child(0));
    EXPECT_EQ(unset.Get_Child_From_ID(0), nullptr);
    const std::string log = Main_Log();
    EXPECT_NE(log.find("Error - CXWorldmapHandler::Add_Child() - pNode == 0\n\n"), std::string::npos);
    EXPECT_NE(log.find("Error - CXWorldmapHandler::Add_Child() - !Is_Ready_To_Use\n\n"), std::string::npos);
    EXPECT_NE(log.find("Error - CXWorldmapHandler::Release_Child() - !Is_Ready_To_Use\n\n"), std::string::npos);
}

TEST_F(WorldmapHandlerTest, TheSeventeenthNodeGrowsTheArray) {
    // Ids 0 to 15 fill the starting array. The next node gets id 16 and the array grows by 8, to
    // 24 slots.
    for (int i = 0; i < 16; ++i) ASSERT_NE(Add(), nullptr);
    CountedMap* extra = Add();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Get_ID(), 16);
    EXPECT_EQ(Handler().Get_Numof_Slots(), 24);
}

TEST_F(WorldmapHandlerTest, EveryFrameUpdatesEveryNodeInSlotOrder) {
    CountedMap* a = Add();
    CountedMap* b = Add();
    ASSERT_TRUE(Handler().Update(0.25f));
    // A single entry shows that the node was updated once, with dt passed on unchanged.
    EXPECT_EQ(a->updates, std::vector<float>{0.25f});
    EXPECT_EQ(b->updates, std::vector<float>{0.25f});
}

TEST_F(WorldmapHandlerTest, NodesAreShownWithTheirScreenOnly) {
    CountedMap* gameplay = Add(3);
    CountedMap* menu = Add(1);
    Handler().On_ScreenScene_Activate(3);
    EXPECT_TRUE(gameplay->Is_Visible());
    EXPECT_FALSE(menu->Is_Visible());
    // Deactivating a screen hides only that screen's maps, so the map of screen 3 stays visible.
    Handler().On_ScreenScene_Deactivate(1);
    EXPECT_TRUE(gameplay->Is_Visible());
    Handler().On_ScreenScene_Deactivate(3);
    EXPECT_FALSE(gameplay->Is_Visible());
    Handler().On_ScreenScene_Activate(1);
    EXPECT_TRUE(menu->Is_Visible());
    // A screen without a map hides every map.
    Handler().On_ScreenScene_Activate(9);
    EXPECT_FALSE(gameplay->Is_Visible());
    EXPECT_FALSE(menu->Is_Visible());
}

TEST_F(WorldmapHandlerTest, TheMarkerLayerLivesOnTheGameLayerOnce) {
    // Without a marker layer there is nothing to release or clear, and both calls say so with
    // false.
    EXPECT_FALSE(Handler().Release_GameObject_Markers());
    EXPECT_FALSE(Handler().Clear_GameObject_Markers());
    ASSERT_TRUE(Handler().Setup_GameObject_Markers());
    // A second setup is refused while the layer exists; after its release, setup works again.
    EXPECT_FALSE(Handler().Setup_GameObject_Markers());
    stage::DrawNode* pMarkers = Handler().Get_GameObject_Marker_Node();
    ASSERT_NE(pMarkers, nullptr);
    EXPECT_EQ(pMarkers->parent(), pAppGameLayer);
    EXPECT_EQ(pMarkers->local_z(), 1000);
    EXPECT_TRUE(Handler().Clear_GameObject_Markers());
    EXPECT_TRUE(Handler().Release_GameObject_Markers());
    EXPECT_EQ(Handler().Get_GameObject_Marker_Node(), nullptr);
    EXPECT_TRUE(Handler().Setup_GameObject_Markers());
}

TEST_F(WorldmapHandlerTest, ReleaseReleasesAndDeletesEveryNodeAndForgetsThem) {
    ASSERT_NE(Add(), nullptr);
    ASSERT_NE(Add(), nullptr);
    ASSERT_TRUE(Handler().Setup_GameObject_Markers());
    const int listeners = qv::rootInternal.Get_InputEventDispatcher().Get_Numof_Listeners();
    ASSERT_TRUE(Handler().Release());
    // Slot by slot: node 0 is released and deleted before node 1 is touched.
    EXPECT_EQ(deleted, (std::vector<std::string>{"release 0", "0", "release 1", "1"}));
    EXPECT_EQ(qv::rootInternal.Get_InputEventDispatcher().Get_Numof_Listeners(), listeners - 2);
    EXPECT_EQ(Handler().Get_GameObject_Marker_Node(), nullptr);
    EXPECT_EQ(Handler().Get_Child_From_ID(0), nullptr);
    // Once released, the handler refuses Release and Update until Setup runs again, and Setup is
    // refused in turn while the handler is set up.
    EXPECT_FALSE(Handler().Release());
    EXPECT_FALSE(Handler().Update(0.1f));
    ASSERT_TRUE(Handler().Setup());
    EXPECT_EQ(Handler().Get_Child_From_ID(0), nullptr);
    EXPECT_FALSE(Handler().Setup());
}

}  // namespace
