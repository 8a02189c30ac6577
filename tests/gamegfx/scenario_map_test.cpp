/*
 * Drives the scenario map against a started game and reads the result from its child nodes: the
 * sheet cell chosen for each owner, the place of a tile on the scaled picture, the markers and
 * provinces a show builds, and the viewport outline cut at the picture's border. The fixture ties
 * the map to a minimap, whose viewport rectangle goes into each show. State comes first and the
 * show after it: settings, players, units and vision have to be in place when On_Show_Event builds
 * the markers.
 */
#include <gtest/gtest.h>

#include "gamegfx/CXIngameMinimap.h"
#include "gamegfx/CXIngameScenarioMap.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "tests/gamegfx/overview_fixture.h"

namespace overview_test {
namespace {

using qv::CXIngameScenarioMap;
using qv::CXPoint;
using qv::CXRect;
using qv::CXSize;

// The minimap is initialised before the map that holds a pointer to it, and TearDown shuts the two
// down in the reverse order while the base fixture's game still exists.
class ScenarioMapTest : public OverviewMapTest {
protected:
    void SetUp() override {
        OverviewMapTest::SetUp();
        Start_Game();
        m_Minimap.Set_GameHandler(m_pGame.get());
        ASSERT_TRUE(m_Minimap.Initialize(CXPoint(736.0f, 0.0f), CXSize(64.0f, 64.0f), m_InfoSheet, m_TopFrame,
                                         m_LeftFrame, m_MapSheet, 0));
        m_Minimap.Set_Updated_Data(0, CXSize(kMapCellWidth, kMapCellHeight));
        m_Map.Set_GameHandler(m_pGame.get());
        m_Map.Set_Minimap(&m_Minimap);
        ASSERT_TRUE(m_Map.Initialize(CXPoint(20.0f, 20.0f), CXSize(217.6f, 217.6f), m_MapSheet, 0, m_InfoSheet));
        m_Map.Set_Updated_Data(0, CXSize(kMapCellWidth, kMapCellHeight));
        Set_Setting("campaign", "0");
        Set_Setting("scenario", "0");
    }
    void TearDown() override {
        m_Map.Shutdown();
        m_Minimap.Shutdown();
        OverviewMapTest::TearDown();
    }
    // An index past the last child throws, and a child that is no sprite comes back as null, so
    // callers assert the child count first.
    const stage::Sprite* Marker(std::size_t index) const {
        return dynamic_cast<const stage::Sprite*>(m_Map.Get_MarkerLayer()->children().at(index));
    }
    // Recovers the cell from the left edge of the texture rectangle: cells lie side by side, so an
    // x of 3 * kInfoCell gives 3.
    int Cell_Of(const stage::Sprite& sprite) const {
        return static_cast<int>(sprite.texture_rect().origin.x) / kInfoCell;
    }

    qv::CXIngameMinimap m_Minimap;
    CXIngameScenarioMap m_Map;
};

TEST_F(ScenarioMapTest, MarkerCellsByScenarioAndOwner) {
    struct Case {
        int campaign;
        int scenario;
        // Indexed by player id. The last two entries are 0 in each row because only players 0 to 5
        // have cells of their own.
        int cells[8];
    };
    // The same owner changes cell with the scenario: player 1 gets 1, 3, 5 and 5 in scenarios 0 to
    // 3. Scenario 4 and campaign 1 have no such table, so every owner falls back to 0.
    const Case cases[] = {
        {0, 0, {0, 1, 2, 3, 4, 5, 0, 0}},
        {0, 1, {0, 3, 2, 1, 5, 11, 0, 0}},
        {0, 2, {0, 5, 4, 1, 11, 2, 0, 0}},
        {0, 3, {0, 5, 2, 1, 3, 11, 0, 0}},
        {0, 4, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (POID player = 0; player < 8; ++player) {
            EXPECT_EQ(m_Map.Get_Player_Marker_In_Scenario(player, c.campaign, c.scenario), c.cells[player])
                << c.campaign << "/" << c.scenario << " player " << player;
        }
    }
    // Player 1 has cell 1 in this scenario on the initialised map, so a 0 here can only come from
    // the map not being set up.
    CXIngameScenarioMap idle;
    EXPECT_EQ(idle.Get_Player_Marker_In_Scenario(1, 0, 0), 0) << "not ready";
}

TEST_F(ScenarioMapTest, TilePlacesScaleWithThePicture) {
    const float s = CXIngameScenarioMap::C_Picture_Scale;
    struct Case {
        CXRowCol tile;
        float x;
        float y;
    };
    // Column 41 gives 41 * 114 / 82 = 57, so x is 57s + 6. Row 22 gives 22 * 82 / 44 = 41, so y is
    // 82s - 41s - 4 = 41s - 4. y falls as the row grows.
    const Case cases[] = {
        {{0, 0}, 6.0f, 82.0f * s - 4.0f},
        {{22, 41}, 41.0f * (114.0f / 82.0f) * s + 6.0f, 82.0f * s - 22.0f * (82.0f / 44.0f) * s - 4.0f},
    };
    for (const Case& c : cases) {
        const CXPoint place = m_Map.Calculate_XY_From_Tile(c.tile);
        EXPECT_NEAR(place.x, c.x, 1e-3f);
        EXPECT_NEAR(place.y, c.y, 1e-3f);
    }
    // The tile size is found by dividing by the row and column counts, so a map with neither must
    // be answered before that. The result is exactly 0, without the 6 and -4 offsets.
    gh_test::RecordingMap empty;
    ASSERT_TRUE(empty.Setup(0, 0, 0, 0, 0, CXSize(kTile, kTile), CXPoint()));
    m_Hooks.m_pMap = &empty;
    const CXPoint none = m_Map.Calculate_XY_From_Tile(CXRowCol(3, 3));
    EXPECT_EQ(none.x, 0.0f) << "a map without rows or columns";
    EXPECT_EQ(none.y, 0.0f);
}

TEST_F(ScenarioMapTest, ShowPlacesMarkersDotsAndProvinces) {
    // Scenario 1 turns player 1's cell from 1 into 3, which shows below that the setting was read.
    Set_Setting("scenario", "1");
    Two_Provinces();  // settlements of players 0 and 1
    ASSERT_TRUE(m_pGame->Get_DiplomacyHandler().Set_Diplomatic_Status(0, 2, qv::E_DIPLOMACY_STATUS___WAR, false));
    ASSERT_NE(Unit(0, CXRowCol(20, 12)), nullptr);
    ASSERT_NE(Unit(2, CXRowCol(21, 12)), nullptr);
    ASSERT_NE(Unit(3, CXRowCol(40, 80)), nullptr) << "not seen";
    // Refreshed after the last unit is placed, since dots follow what player 0 sees. The units at
    // columns 12 stand near the settlement at (20, 10); the one at (40, 80) is out of sight and
    // gets no dot.
    ASSERT_TRUE(m_pGame->Get_VisionHandler().Update_Player_Vision(0));

    m_Map.On_Show_Event(CXPoint(10.0f, 10.0f), m_Minimap.Get_Viewport_Rect(), 0.9f);

    const float scale = CXIngameScenarioMap::C_Picture_Scale * 0.9f;
    EXPECT_FLOAT_EQ(m_Map.Get_MapPicture()->scale(), scale);
    EXPECT_FLOAT_EQ(m_Map.Get_Water()->scale(), scale);
    EXPECT_EQ(m_Map.Get_MapPicture()->position().x, 10.0f);
    EXPECT_EQ(m_Map.Get_FrameNode()->position().x, 10.0f);
    ASSERT_EQ(m_Map.Get_MarkerLayer()->child_count(), 4u);
    // Settlements first in id order at z 0, then the seen units at z 1 (children sort by z).
    const int cells[] = {0, 3, qv::C_Dot_Cell_Own, qv::C_Dot_Cell_War};
    const CXRowCol tiles[] = {{20, 10}, {20, 60}, {20, 12}, {21, 12}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const stage::Sprite* pMarker = Marker(i);
        ASSERT_NE(pMarker, nullptr);
        EXPECT_EQ(Cell_Of(*pMarker), cells[i]);
        EXPECT_FLOAT_EQ(pMarker->scale(), i < 2 ? 0.6f : 1.0f);
        EXPECT_EQ(pMarker->opacity(), i < 2 ? 200 : 255);
        // The show position is added to the tile's place, with x moved 2 to the left: a tile at
        // (50, 30) would get its marker at (58, 40).
        const CXPoint place = m_Map.Calculate_XY_From_Tile(tiles[i]);
        EXPECT_FLOAT_EQ(pMarker->position().x, place.x + 10.0f - 2.0f);
        EXPECT_FLOAT_EQ(pMarker->position().y, place.y + 10.0f);
    }
    qv::LXOverviewMap* pProvinces = m_Map.Get_OverviewMap();
    EXPECT_EQ(pProvinces->position().x, 12.0f) << "the provinces keep their own place";
    EXPECT_EQ(pProvinces->position().y, 12.0f);
    EXPECT_FLOAT_EQ(pProvinces->scale(), 0.9f * 4.33f);
    EXPECT_EQ(pProvinces->Get_Base_Opacity(), 120);
    EXPECT_TRUE(m_Map.Is_GZ_Visible());
    EXPECT_EQ(pProvinces->Get_Province_Picture(1)->color().r, m_Hooks.m_Display.Get_Player_Map_Color(1).r);

    // Hiding drops the markers. A second show without a hide does not pile them up either, as the
    // next test finds.
    m_Map.On_Hide_Event();
    EXPECT_EQ(m_Map.Get_MarkerLayer()->child_count(), 0u);
}

TEST_F(ScenarioMapTest, SecondCampaignMarksEverySettlementWithCellZeroAndKeepsTheProvinces) {
    Two_Provinces();
    m_Map.On_Show_Event(CXPoint(10.0f, 10.0f), m_Minimap.Get_Viewport_Rect(), 0.8f);
    // Kept to compare identity: the same pointer after the second show means the province layer
    // kept its picture instead of building a new one.
    const stage::Node* pBefore = m_Map.Get_OverviewMap()->Get_Province_Picture(0);
    ASSERT_NE(pBefore, nullptr);

    Set_Setting("campaign", "1");
    m_Hooks.m_Campaign = 1;
    m_Map.On_Show_Event(CXPoint(10.0f, 10.0f), m_Minimap.Get_Viewport_Rect(), 0.8f);
    ASSERT_EQ(m_Map.Get_MarkerLayer()->child_count(), 2u);
    EXPECT_EQ(Cell_Of(*Marker(0)), 0);
    // This is player 1's settlement, which would have cell 1 in campaign 0.
    EXPECT_EQ(Cell_Of(*Marker(1)), 0);
    EXPECT_EQ(m_Map.Get_OverviewMap()->Get_Province_Picture(0), pBefore);
}

TEST_F(ScenarioMapTest, PlayersBeyondTheSixGetMarkerZero) {
    Two_Provinces();
    ASSERT_NE(m_pGame->Create_GamePlayer("P", true, 6), nullptr);
    ASSERT_NE(Building(6, CXRowCol(30, 30)), nullptr);
    m_Map.On_Show_Event(CXPoint(10.0f, 10.0f), m_Minimap.Get_Viewport_Rect(), 0.9f);
    ASSERT_EQ(m_Map.Get_MarkerLayer()->child_count(), 3u);
    // Markers follow id order, so the building of player 6, created last, is marker 2.
    EXPECT_EQ(Cell_Of(*Marker(2)), 0);
}

TEST_F(ScenarioMapTest, ViewportEdgesClampedAtThePictureBorder) {
    m_Map.On_Show_Event(CXPoint(10.0f, 10.0f), m_Minimap.Get_Viewport_Rect(), 1.0f);
    struct Case {
        const char* name;
        CXRect rect;
        std::size_t edges;
    };
    // An edge outside the picture is left out, not moved to the border. The last rectangle runs
    // from x 150 to 190, past the minimap width of 159.6, and loses its right edge; the one
    // starting at (-5, -5) loses two.
    const Case cases[] = {
        {"inside", {40.0f, 40.0f, 20.0f, 10.0f}, 4u},
        {"past the top", {40.0f, 100.0f, 20.0f, 30.0f}, 3u},
        {"past the left and bottom", {-5.0f, -5.0f, 20.0f, 10.0f}, 2u},
        {"past the right", {150.0f, 40.0f, 40.0f, 10.0f}, 3u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each update must replace the earlier segments; if it added to them, the second case
        // would count 7 instead of 3.
        m_Map.Update_VPRect(c.rect);
        EXPECT_EQ(m_Map.Get_ViewportNode()->count(stage::PrimitiveKind::Segment), c.edges);
    }
    // The top edge of the inside case: f = W / minimap width.
    const float f = 114.0f * CXIngameScenarioMap::C_Picture_Scale / 159.6f;
    // Drawn again because the loop left its last rectangle in the node. The top edge lies at 40 +
    // 10 = 50 on the minimap, hence f * 50, plus the show position 10 and a further 4 that applies
    // to y only.
    m_Map.Update_VPRect(CXRect(40.0f, 40.0f, 20.0f, 10.0f));
    const auto top = m_Map.Get_ViewportNode()->points(m_Map.Get_ViewportNode()->primitives()[0]);
    EXPECT_NEAR(top[0].x, f * 40.0f + 10.0f, 1e-3f);
    EXPECT_NEAR(top[0].y, f * 50.0f + 10.0f + 4.0f, 1e-3f);
}

TEST_F(ScenarioMapTest, FrameAroundThePictureAndShutdown) {
    m_Map.On_Show_Event(CXPoint(10.0f, 10.0f), m_Minimap.Get_Viewport_Rect(), 1.0f);
    const stage::DrawNode* pFrame = m_Map.Get_FrameNode();
    ASSERT_EQ(pFrame->primitive_count(), 1u);
    EXPECT_EQ(pFrame->primitives()[0].kind, stage::PrimitiveKind::Rect);
    EXPECT_EQ(pFrame->primitives()[0].width, 3.0f);
    EXPECT_EQ(pFrame->local_z(), 603);
    EXPECT_EQ(m_Map.Get_MarkerLayer()->local_z(), 604);
    m_Map.Set_Visible(true);
    EXPECT_TRUE(m_Map.Get_Water()->visible());
    ASSERT_TRUE(m_Map.Shutdown());
    EXPECT_EQ(m_Map.Get_MapPicture(), nullptr);
    // Nothing is set up any more, so a repeated shutdown reports false; TearDown calls it once
    // more and ignores the result.
    EXPECT_FALSE(m_Map.Shutdown());
}

}  // namespace
}  // namespace overview_test
