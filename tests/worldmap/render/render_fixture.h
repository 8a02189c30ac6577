/*
 * Each test starts the program anew, points the file search at two temporary folders and registers
 * the map sheets under the ids kept in ids. Create_Map() makes a node with those ids, Load()
 * writes a map file and has the node read it back by bare name, and Renderer() gives the tests the
 * drawing side. The sheet folder outlives a single test, the maps folder belongs to one.
 */
#pragma once
// A launched program with the map sheets registered and a way to create map
// nodes and load generated map files into them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CXInternalRoot.h"
#include "platform/AppGameLayer.h"
#include "stage/files.h"
#include "tests/platform/platform_fixture.h"
#include "tests/support/map_sheets.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace wm_render_test {

using qv::CXRowCol;
using qv::CXwmTile;
using qv_test::Map_Tile;

inline constexpr qv::CXID C_Scene = 3;
inline constexpr float C_Tile = 98.0f;
inline constexpr std::uint8_t C_Land = qv::WXWMTileBaseData::C_Land;
inline constexpr std::uint8_t C_River = qv::WXWMTileBaseData::C_River;
inline constexpr std::uint8_t C_Mountain = qv::WXWMTileBaseData::C_Mountain;
inline constexpr std::uint8_t C_Forrest = qv::WXWMTileBaseData::C_Forrest;
inline constexpr std::uint8_t C_Road = qv::WXWMTileBaseData::C_Road;

using TileFn = std::function<CXwmTile(int, int)>;

class MapRenderFixture : public qv_test::LaunchedFixture {
protected:
    void SetUp() override {
        LaunchedFixture::SetUp();
        // Static like Sheet_Folder(), so the sheets are written once per process and later tests
        // reuse them.
        static const bool written = qv_test::Write_Map_Sheets(Sheet_Folder().path());
        ASSERT_TRUE(written);
        stage::FileSystem& fs = stage::files();
        fs.set_search_paths({Sheet_Folder().str(), maps.str()});
        fs.clear_lookup_cache();
        // In order: 0 the surround picture, 1 to 4 the tile layers, 5 the marker picture.
        ids = qv_test::Register_Map_Sheets(qv::rootInternal.Get_TextureHandler());
        for (qv::CXID id : ids) ASSERT_GE(id, 0);
    }

    // Created through the application's path: registered and with a renderer.
    qv::CXWorldmapNode* Create_Map(qv::CXID layer1 = -2) {
        // -2 stands for the normal first layer sheet; any other value goes through unchanged, so a
        // test can pass an unregistered id.
        return qv::CXWorldmapHexa2D::Create(C_Scene, ids[0], layer1 == -2 ? ids[1] : layer1, ids[2], ids[3], ids[4],
                                            qv::CXSize(C_Tile, C_Tile), qv::CXPoint(0.0f, 0.0f));
    }

    bool Load(qv::CXWorldmapNode& node, int rows, int cols, const TileFn& tileAt) {
        // A new name for each load keeps an earlier map from being found instead.
        const std::string name = "map_" + std::to_string(++m_Files) + ".mpx";
        if (!qv_test::Write_Map_File(maps.file(name), rows, cols, tileAt)) return false;
        stage::files().clear_lookup_cache();
        return node.Load_And_Build_From_File(name.c_str(), false, qv::E_WOED_DIRECTION::RIGHT, 0);
    }

    // The node must have a renderer, since the pointer is dereferenced and cast unchecked.
    static qv::CXWorldmap2DRendererHexa& Renderer(const qv::CXWorldmapNode& node) {
        return static_cast<qv::CXWorldmap2DRendererHexa&>(*node.Get_Renderer());
    }

    // Screen pixel (from the top left) of a map point under the layer's camera.
    static void Screen_Pixel(const qv::CXPoint& p, int& x, int& y) {
        const float s = pAppGameLayer->Get_GameLayer_Scale();
        x = static_cast<int>(400.0f + (p.x - pAppGameLayer->Get_Camera_X()) * s);
        // Map y grows upwards and pixel rows downwards: a point at the camera lands on (400, 239).
        y = 479 - static_cast<int>(240.0f + (p.y - pAppGameLayer->Get_Camera_Y()) * s);
    }

    std::vector<qv::CXID> ids;
    qv_test::TempDir maps;

private:
    static qv_test::TempDir& Sheet_Folder() {
        static qv_test::TempDir folder;
        return folder;
    }
    int m_Files = 0;
};

}  // namespace wm_render_test
