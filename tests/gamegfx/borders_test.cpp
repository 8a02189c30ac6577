// Province borders: colours by owner and war, coast edges, edges drawn once per side.
#include <cmath>

#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

constexpr int kBandOwn = 0;
constexpr int kBandEnemy = 1;
constexpr int kBandOther = 2;
constexpr int kIsland = 3;     // one tile inside the enemy's band
constexpr int kUnowned = 4;    // one tile without a settlement
constexpr CXRowCol kIslandTile{10, 15};
constexpr CXRowCol kUnownedTile{15, 25};

class BordersTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        New_Building(kHuman, {2, 2});
        New_Building(kEnemy, {2, 12});
        New_Building(kNeutral, {2, 22});
        New_Building(kEnemy, kIslandTile);
        Load_Provinces([](int r, int c) {
            const CXRowCol tile(r, c);
            return tile == kIslandTile ? kIsland : tile == kUnownedTile ? kUnowned : c / 10;
        });
    }
    qv::CXGameZoneHandler& Zones() { return m_pGame->Get_GameZoneHandler(); }
    const stage::DrawNode& Node(int zone) const { return *m_Borders.Get_DrawNode(zone); }
    static stage::Color4F Colour_Of(const stage::DrawNode& node) { return node.primitives().at(0).color; }
    static stage::Vec2 Middle(const stage::DrawNode& node, const stage::Primitive& p) {
        const auto pts = node.points(p);
        return {(pts[0].x + pts[1].x) / 2, (pts[0].y + pts[1].y) / 2};
    }
    // Whether the node has a segment whose middle lies within distance of the point.
    static bool Has_Segment_Near(const stage::DrawNode& node, stage::Vec2 at, float distance) {
        for (const stage::Primitive& p : node.primitives()) {
            const stage::Vec2 m = Middle(node, p);
            if (std::hypot(m.x - at.x, m.y - at.y) <= distance) return true;
        }
        return false;
    }
};

TEST_F(BordersTest, ColoursByOwnerAndWar) {
    ASSERT_TRUE(m_Borders.Build_GFX());
    const struct {
        int zone;
        stage::Color4F colour;
    } cases[] = {{kBandOwn, {110.0f / 255, 1, 110.0f / 255, 0.35f}},
                 {kBandEnemy, {1, 80.0f / 255, 70.0f / 255, 0.35f}},
                 {kBandOther, {1, 160.0f / 255, 0, 0.35f}},
                 {kUnowned, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        ASSERT_GT(Node(c.zone).primitive_count(), 0u) << c.zone;
        EXPECT_EQ(Colour_Of(Node(c.zone)), c.colour) << c.zone;
        EXPECT_FLOAT_EQ(Node(c.zone).primitives()[0].width, 1.5f) << "segments of width 3";
        EXPECT_EQ(Node(c.zone).local_z(), 11);
    }
    Zones().Set_Active_GameZone_Index(kUnowned);
    ASSERT_TRUE(m_Borders.Build_GFX());
    EXPECT_EQ(Colour_Of(Node(kUnowned)), (stage::Color4F{0.2f, 1, 1, 1}));
    Zones().Set_Active_GameZone_Index(kBandOther);
    ASSERT_TRUE(m_Borders.Build_GFX());
    EXPECT_EQ(Colour_Of(Node(kBandOther)), (stage::Color4F{1, 160.0f / 255, 0, 0.35f})) << "an owner wins";

    // A declaration of war shows at the next rebuild.
    ASSERT_TRUE(m_pGame->Get_DiplomacyHandler().Set_Diplomatic_Status(kHuman, kNeutral, qv::E_DIPLOMACY_STATUS___WAR, false));
    EXPECT_EQ(Colour_Of(Node(kBandOther)), (stage::Color4F{1, 160.0f / 255, 0, 0.35f}));
    ASSERT_TRUE(m_Borders.Build_GFX());
    EXPECT_EQ(Colour_Of(Node(kBandOther)), (stage::Color4F{1, 80.0f / 255, 70.0f / 255, 0.35f}));
}

TEST_F(BordersTest, EdgesBetweenProvincesAreDrawnTwiceAndCoastsOnce) {
    ASSERT_TRUE(m_Borders.Build_GFX());
    // One tile alone: all six edges, each matched by the surrounding province's edge beside it.
    ASSERT_EQ(Node(kIsland).primitive_count(), 6u);
    for (const stage::Primitive& p : Node(kIsland).primitives()) {
        EXPECT_TRUE(Has_Segment_Near(Node(kBandEnemy), Middle(Node(kIsland), p), 6.0f));
    }
    const qv::CXPoint c = m_pMap->Get_Tile_Mid_Position_LUP(kIslandTile);
    EXPECT_TRUE(Has_Segment_Near(Node(kIsland), {c.x, c.y + 49 - 2.5f}, 0.01f)) << "the north edge, inset";

    // The top row of a band faces off the map.
    const qv::CXPoint top = m_pMap->Get_Tile_Mid_Position_LUP({0, 4});
    const qv::CXPoint inner = m_pMap->Get_Tile_Mid_Position_LUP({8, 4});
    const float northY = top.y > inner.y ? top.y + 49 - 2.5f : top.y - 49 + 2.5f;
    EXPECT_TRUE(Has_Segment_Near(Node(kBandOwn), {top.x, northY}, 0.01f));
    // No edge inside a province.
    EXPECT_FALSE(Has_Segment_Near(Node(kBandOwn), {inner.x, inner.y + 49 - 2.5f}, 1.0f));
}

TEST_F(BordersTest, NothingWithoutTheApplicationsMapAndLoadingRebuilds) {
    m_Hooks.m_AppHasMap = false;
    EXPECT_FALSE(m_Borders.Build_GFX());
    for (int zone = 0; zone < qv::C_Max_GameZones; ++zone) EXPECT_EQ(Node(zone).primitive_count(), 0u) << zone;
    m_Hooks.m_AppHasMap = true;
    ASSERT_TRUE(m_Borders.Build_GFX());
    ASSERT_GT(Node(kBandOwn).primitive_count(), 0u);
    // Loading empties the provinces' tile lists, and the rebuild that follows shows that.
    ASSERT_TRUE(Zones().Load_From_File_And_Rebuild("provinces.gzx"));
    EXPECT_EQ(Node(kBandOwn).primitive_count(), 0u);
    ASSERT_TRUE(m_Borders.Clear_GFX());
}

}  // namespace
}  // namespace gfx_test
