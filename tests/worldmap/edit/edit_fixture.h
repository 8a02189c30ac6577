#pragma once
// A launched program with the map sheets, and map nodes that can be painted:
// created like the application's, with our terrain definitions, on a
// seeded random source.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXRandomNumberGenerator.h"
#include "tests/worldmap/render/render_fixture.h"
#include "worldmap/CXWorldmapHandler.h"
#include "worldmap/QVTerrainDefinitions.h"
#include "worldmap/SXwmTransitionTables.h"

namespace wm_edit_test {

using qv::CXRowCol;
using qv::CXwmTile;
using wm_render_test::C_Forrest;
using wm_render_test::C_Land;
using wm_render_test::C_Mountain;
using wm_render_test::C_River;
using wm_render_test::C_Road;
inline constexpr std::uint8_t C_Hill = qv::WXWMTileBaseData::C_Hill;
inline constexpr std::uint8_t C_Needs = qv::WXWMTileBaseData::C_Needs_Transition;

// Rows of our terrain table.
enum E_DEF : int { SEA = 0, GRASS, STEPPE, HILLS, SWAMP, RIVER, ROAD, BRIDGE, MOUNTAINS, FOREST };

inline constexpr long C_Seed = 2123;

// A hexagonal node whose brush a test may turn.
class EditableMap : public qv::CXWorldmapHexa2D {
public:
    using qv::CXWorldmapNode::Set_Brush_Mode;
};

class MapEditFixture : public wm_render_test::MapRenderFixture {
protected:
    void SetUp() override {
        MapRenderFixture::SetUp();
        qv::RandomNumberGenerator.Set_Seed(C_Seed);
    }

    // Registered, with its renderer and our definitions; null on failure.
    EditableMap* Create_Editable(bool withDefinitions = true) {
        auto* pNode = new EditableMap();  // the handler owns and deletes it
        pNode->Set_ScreenScene_ID(wm_render_test::C_Scene);
        if (!pNode->Setup(ids[0], ids[1], ids[2], ids[3], ids[4], qv::CXSize(98, 98), qv::CXPoint(0, 0)) ||
            !qv::rootInternal.Get_WorldmapHandler().Add_Child(pNode)) {
            delete pNode;
            return nullptr;
        }
        if (!pNode->Setup_Renderer()) return nullptr;
        if (withDefinitions && !qv::Define_Terrain_Table_Definitions(*pNode)) return nullptr;
        return pNode;
    }

    // An all-sea map of the given size, built.
    EditableMap* Create_Ocean(int rows, int cols) {
        EditableMap* pNode = Create_Editable();
        if (pNode == nullptr || !pNode->Build_As_Ocean(qv::CXRowsCols(rows, cols))) return nullptr;
        return pNode;
    }

    // A 6 x 8 map: land with a coast, steppe, a river into the sea, a road
    // over it on a bridge, mountains and forest. False at the first refusal.
    static bool Paint_Sample(qv::CXWorldmapNode& node) {
        const struct {
            int row, col;
            E_DEF define;
        } strokes[] = {
            {1, 1, STEPPE}, {1, 2, STEPPE}, {0, 3, RIVER}, {1, 3, RIVER}, {2, 3, RIVER}, {3, 3, RIVER},
            {4, 3, RIVER},  {5, 3, RIVER},  {2, 0, ROAD},  {2, 1, ROAD},  {2, 2, ROAD},  {2, 3, BRIDGE},
            {2, 4, ROAD},   {3, 1, MOUNTAINS}, {4, 1, MOUNTAINS}, {0, 5, FOREST}, {1, 5, FOREST}, {3, 5, FOREST},
        };
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 6; ++col)
                if (!node.Set_Defined_Object_At_Tile(CXRowCol(row, col), GRASS)) return false;
        for (const auto& stroke : strokes) {
            if (!node.Set_Defined_Object_At_Tile(CXRowCol(stroke.row, stroke.col), stroke.define)) return false;
        }
        return true;
    }

    static qv::CXWorldmap2DRendererBase& R(const qv::CXWorldmapNode& node) { return *node.Get_Renderer(); }
    static stage::Sprite* Sprite(const qv::CXWorldmapNode& node, int layer, const CXRowCol& tile) {
        return R(node).Get_Tile_Sprite(layer, tile);
    }
    static CXRowCol Neighbour(const qv::CXWorldmapHexa2D& node, const CXRowCol& tile, int dir) {
        CXRowCol out;
        node.Get_Neighbour_Tile(dir, tile, out, false);
        return out;
    }
};

}  // namespace wm_edit_test
