// The province atlas, its position file and the water mask made from the scenario maps: the
// frames lie over their provinces' land, and a headless screenshot shows the provinces in their
// owners' colours under the water.
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "game/QVScenarioPlayers.h"
#include "game/SXCampaignTable.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sprite.h"
#include "stage/sprite_frames.h"
#include "tests/support/headless_game.h"
#include "tests/support/test_support.h"
#include "tests/tools/content_fixture.h"

namespace content_test {
namespace {

// Provinces count from 0 in the data, their frames from 1 in the atlas: province 0 is gz_1.png and
// province 69 is gz_70.png.
constexpr int kProvinces = 70;
constexpr float kOverviewWidth = 124.0f;
constexpr float kOverviewHeight = 90.0f;
// Overview units covered by one pixel of a province frame; dividing by it turns an overview
// distance into frame pixels.
constexpr float kPictureScale = 1.02f;

// The numbers of each "#...," record of a packaged text, header records left out.
std::vector<std::vector<int>> Number_Records(const std::string& text, std::size_t skip) {
    std::vector<std::vector<int>> out;
    std::stringstream all(text);
    std::string record;
    std::size_t index = 0;
    while (std::getline(all, record, '#')) {
        // The piece before the first '#' has index 0 and is dropped whatever the skip. With skip 0
        // the first record, index 1, is kept; with skip 3 three header records go as well.
        if (index++ <= skip) continue;
        std::vector<int> fields;
        std::stringstream parts(record);
        std::string field;
        while (std::getline(parts, field, ',')) {
            // A record ending in a comma and a line break leaves a last field of "\n", which atoi
            // would turn into a false 0.
            if (!field.empty() && field != "\n") fields.push_back(std::atoi(field.c_str()));
        }
        out.push_back(fields);
    }
    return out;
}

// The lower left corner of a province's frame in overview units, y up.
struct SPosition {
    int x = 0, y = 0;
};

class Overview : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        stage::SpriteFrameCache& frames = stage::sprite_frames();
        // The atlas may already be in the shared cache, and either way of having it will do.
        ASSERT_TRUE(frames.has_atlas("gz_c1s1.plist") || frames.add_atlas("gz_c1s1.plist"));
        for (const auto& r : Number_Records(qv_test::read_file(Resources() / "Gamestate" / qv::C_Province_Position_File), 0)) {
            // Stops a malformed record before its fields are indexed: province, x, y.
            ASSERT_EQ(r.size(), 3u);
            positions[r[0]] = {r[1], r[2]};
        }
        ASSERT_TRUE(qv_test::Build_Map(map, qv::CXRowsCols(44, 82)));
    }

    // A map point in the overview space (y up), whole map to 124 x 90.
    stage::Vec2 To_Overview(const qv::CXRowCol& tile) const {
        // Scaling by the map's pixel size keeps proportions: a tile centre halfway across and
        // halfway up the map lands on (62, 45).
        const qv::CXPoint p = map._Get_Tile_Mid_Position(tile);
        const qv::CXSize& size = map.Get_Map_Pixel_Size();
        return {p.x * kOverviewWidth / size.width, p.y * kOverviewHeight / size.height};
    }

    std::map<int, SPosition> positions;
    qv::CXWorldmapHexa2D map;
};

TEST_F(Overview, EveryRecordNamesOneOfTheSeventyFrames) {
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(kProvinces));
    // Seventy keys in the map and each of 0 to 69 among them leave no room for a stray province
    // number.
    for (int p = 0; p < kProvinces; ++p) {
        ASSERT_TRUE(positions.count(p)) << p;
        EXPECT_NE(stage::sprite_frames().frame("gz_" + std::to_string(p + 1) + ".png"), nullptr) << p;
    }
    EXPECT_EQ(stage::sprite_frames().frame("gz_71.png"), nullptr);
}

TEST_F(Overview, ProvinceLandFallsOnItsOwnFrame) {
    for (int s = 0; s < 4; ++s) {
        const std::string text = qv_test::read_file(Resources() / "Gamestate" / qv::kScenarioTable[s].pProvinceFile);
        std::array<int, kProvinces> tiles{}, covered{};
        for (const auto& r : Number_Records(text, 3)) {
            ASSERT_EQ(r.size(), 3u);
            const int province = r[2];
            // Tiles whose number names no province have no frame to lie on and count for neither
            // total.
            if (province < 0 || province >= kProvinces) continue;
            const stage::SpriteFrame* pFrame = stage::sprite_frames().frame("gz_" + std::to_string(province + 1) + ".png");
            ASSERT_NE(pFrame, nullptr);
            const stage::Vec2 o = To_Overview(qv::CXRowCol(r[0], r[1]));
            const SPosition at = positions[province];
            // Floor rather than a plain cast: a tile just left of the frame at -0.4 would be cut
            // to 0 and pass as inside, whereas floor gives -1, which the range check below
            // rejects.
            const int u = static_cast<int>(std::floor((o.x - at.x) / kPictureScale));
            const int v = static_cast<int>(std::floor((o.y - at.y) / kPictureScale));
            ++tiles[province];
            // The tile is already counted, so one outside the frame's rectangle weighs against the
            // province.
            if (u < 0 || v < 0 || u >= pFrame->rect.size.width || v >= pFrame->rect.size.height) continue;
            const int px = static_cast<int>(pFrame->rect.origin.x) + u;
            // v counts up from the frame's bottom, texture rows count down. In a frame 10 high, v
            // = 0 reads the row at origin.y + 9 and v = 9 the row at origin.y.
            const int py = static_cast<int>(pFrame->rect.origin.y + pFrame->rect.size.height) - 1 - v;
            if (pFrame->texture->pixel_at(px, py).a > 0) ++covered[province];
        }
        for (int p = 0; p < kProvinces; ++p) {
            // A province without tiles would pass the next check as 0 >= 0, so it is caught here.
            EXPECT_GT(tiles[p], 0) << s << " " << p;
            // Nine tenths in whole numbers: of 10 tiles, 9 covered gives 90 >= 90 and passes, 8
            // gives 80 and fails.
            EXPECT_GE(covered[p] * 10, tiles[p] * 9) << "scenario " << s + 1 << " province " << p;
        }
    }
}

TEST_F(Overview, ScreenshotShowsTheOwnersColoursUnderTheWater) {
    const qv::SXScenarioRow& row = qv::kScenarioTable[0];
    std::map<int, int> owner;
    std::map<int, qv::CXRowCol> capital;
    for (const auto& r : Number_Records(qv_test::read_file(Resources() / "Gamestate" / row.pGameStateFile), 0)) {
        // Only records that begin with 2 describe a province here: its number, its owner, then the
        // row and column of its capital.
        if (r.size() > 5 && r[0] == 2) {
            owner[r[1]] = r[2];
            capital[r[1]] = qv::CXRowCol(r[3], r[4]);
        }
    }
    ASSERT_EQ(owner.size(), static_cast<std::size_t>(kProvinces));
    // Screen pixels per overview unit, so the whole map takes 496 x 360 pixels from the lower left
    // corner.
    constexpr float kScale = 4.0f;
    stage::Scene* scene = stage::Scene::create();
    scene->add_child(stage::ColorLayer::create(stage::Color4{0, 0, 0, 255}), -10);
    qv::LXOverviewMap* pLayer = qv::LXOverviewMap::create();
    ASSERT_NE(pLayer, nullptr);
    scene->add_child(pLayer, 1);
    pLayer->RebuildGFX(qv::CXPoint(0.0f, 0.0f), kScale, 255, qv::C_Province_Position_File);
    pLayer->Show();
    for (const auto& [province, player] : owner) {
        qv::SXScenarioPlayer named{};
        ASSERT_TRUE(qv::Get_Scenario_Player(0, 0, player, named));
        stage::Node* pPicture = pLayer->Get_Province_Picture(province);
        ASSERT_NE(pPicture, nullptr);
        // The picture's own pixels are multiplied by this colour, so near-white land comes out
        // close to the owner's map colour.
        pPicture->set_color(stage::Color3{named.mapColor.r, named.mapColor.g, named.mapColor.b});
    }
    // The water picture's cell comes from the same table the application uses, so the test follows
    // any change in the sheet's layout.
    const stage::Rect cell = [] {
        for (const qv::SXAppTextureRow& r : qv::kAppTextureTable) {
            if (std::string(r.pFile) == "overviewmap_sheet_001.png") {
                const qv::CXRect c = qv::Build_Texture_RectList(r).Get_Child_By_Index(0);
                return stage::Rect{c.origin.x, c.origin.y, c.size.width, c.size.height};
            }
        }
        return stage::Rect{};
    }();
    stage::Sprite* pWater = stage::Sprite::create(qv::C_Water_Picture, cell);
    ASSERT_NE(pWater, nullptr);
    // Anchored at its lower left corner on the origin, where the province layer also starts;
    // otherwise the two would not line up.
    pWater->set_anchor({0.0f, 0.0f});
    pWater->set_position(0.0f, 0.0f);
    pWater->set_scale_x(kScale * kOverviewWidth / cell.size.width);
    pWater->set_scale_y(kScale * kOverviewHeight / cell.size.height);
    // Above the province layer at 1, so the water covers the pictures and land shows only where
    // the water picture lets it through.
    scene->add_child(pWater, 2);
    stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*scene);
    ASSERT_NE(shot, nullptr);
    const std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(dir);
    stage::sdl::save_png(*shot, (dir / "content_province_overview.png").string());

    auto screen = [&](const qv::CXRowCol& tile) {
        const stage::Vec2 o = To_Overview(tile);
        // The screenshot has 480 rows counted from the top, the overview counts from the bottom:
        // point (10, 20) is read at pixel (40, 399).
        return stage::sdl::surface_pixel(*shot, static_cast<int>(o.x * kScale), 479 - static_cast<int>(o.y * kScale));
    };
    qv::SXScenarioPlayer human{};
    ASSERT_TRUE(qv::Get_Scenario_Player(0, 0, 0, human));
    for (int province : {37, 48}) {
        // The expected value allows for land slightly darker than pure white: a map colour channel
        // of 200 should read about 192, give or take 12.
        const stage::Color4 c = screen(capital[province]);
        // White pictures take the colour; the light-grey rim lies elsewhere.
        EXPECT_NEAR(c.r, human.mapColor.r * 245 / 255, 12) << province;
        EXPECT_NEAR(c.g, human.mapColor.g * 245 / 255, 12) << province;
        EXPECT_NEAR(c.b, human.mapColor.b * 245 / 255, 12) << province;
    }
    // The great lake's middle.
    const stage::Color4 sea = screen(qv::CXRowCol(22, 44));
    EXPECT_NEAR(sea.r, 40, 6);
    EXPECT_NEAR(sea.g, 84, 6);
    EXPECT_NEAR(sea.b, 140, 6);
}

}  // namespace
}  // namespace content_test
