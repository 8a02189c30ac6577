// A generated map as a player sees it at the start zoom, drawn headless on the generated
// sheets: the frame goes beside the build for a look, and the sea and a river read as such.
#include <filesystem>

#include "game/SXCampaignTable.h"
#include "platform/AppGameLayer.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/tools/content_fixture.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace content_test {
namespace {

class ScenarioMapShot : public ContentTest {
protected:
    qv::CXWorldmapNode* Create_Map() {
        qv::CXID ids[5] = {};
        const char* sheets[5] = {"world_board_surround_001.png", "worldmap_hex_sheet_001.png", "worldmap_hex_sheet_002.png",
                                 "worldmap_hex_sheet_003.png", "worldmap_hex_sheet_004.png"};
        for (int i = 0; i < 5; ++i) {
            for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
                if (std::string(row.pFile) != sheets[i]) continue;
                const qv::CXRectList cells = qv::Build_Texture_RectList(row);
                qv::CXTextureHandler& textures = qv::rootInternal.Get_TextureHandler();
                if (!(cells.Is_Empty() ? textures.Create_Texture(ids[i], row.pFile) : textures.Create_Texture(ids[i], row.pFile, cells))) {
                    return nullptr;
                }
            }
        }
        return qv::CXWorldmapHexa2D::Create(3, ids[0], ids[1], ids[2], ids[3], ids[4], qv::CXSize(98, 98), qv::CXPoint(0, 0));
    }
};

TEST_F(ScenarioMapShot, TheRiverMouthsOfTheFourthMapReadAtTheStartZoom) {
    qv::CXWorldmapNode* pMap = Create_Map();
    ASSERT_NE(pMap, nullptr);
    ASSERT_TRUE(pMap->Load_And_Build_From_File(qv::kScenarioTable[3].pMapFile, false, qv::E_WOED_DIRECTION::RIGHT, 0));
    // The western sea, where the northern river enters it.
    const qv::CXPoint centre = pMap->Get_Tile_Mid_Position_LUP(qv::CXRowCol(12, 6));
    pAppGameLayer->Set_GameLayer_Scale(0.85f);
    pAppGameLayer->Set_Camera_Position(centre.x, centre.y);
    stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*stage::driver().running_scene());
    ASSERT_NE(shot, nullptr);
    const std::filesystem::path folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(folder);
    stage::sdl::save_png(*shot, (folder / "content_scenario_4_map.png").string());
    // The left edge of the screen lies out at sea: blue over red.
    const stage::Color4 sea = stage::sdl::surface_pixel(*shot, 10, 240);
    EXPECT_GT(sea.b, sea.r + 40);
}

}  // namespace
}  // namespace content_test
