/*
 * Sets up a flat land map, one unit type for each vision range 0 to 5, and six players, then gives
 * tests two views of the same state: the vision handler's answers and a plain scan. A test changes
 * terrain or objects, lets the handler update, and compares Handler_Grid with Reference_Grid, or
 * the unknown-unit list with Reference_Unknown_Tiles. Both views read the same map, game and type
 * table, so a mismatch comes from the rules applied and not from the input.
 */
#pragma once
// A ready game on a land map of the shipped size with unit types of every vision range, checked
// against the plain reference of tests/game/vision/reference_vision.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "tests/game/handler/game_handler_fixture.h"
#include "tests/game/vision/reference_vision.h"

namespace vision_test {

class VisionTest : public gh_test::GameHandlerTest {
protected:
    void SetUp() override {
        GameHandlerTest::SetUp();
        Build_Land_Map(qv::C_TileTable_Rows, qv::C_TileTable_Cols);
        // Unit types of vision range 0..5 in free slots.
        int id = 0;
        // The id carries on from one range to the next: a type just defined makes its slot
        // non-null, so the search steps past it. kMissingUnitType is skipped because tests use it
        // as an id without a type.
        for (int range = 0; range < static_cast<int>(m_RangeType.size()); ++range) {
            while (m_pTypes->Get_GameUnitType_Pointer_By_ID(id) != nullptr || id == gh_test::kMissingUnitType) ++id;
            qv::CXGameUnitType type;
            type.m_VisionRange = range;
            ASSERT_TRUE(m_pTypes->Define_GameUnitType(id, type));
            m_RangeType[static_cast<std::size_t>(range)] = id;
        }
        Add_Players(6);
    }

    void Build_Land_Map(int rows, int cols) {
        Build_Map(rows, cols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) Set_Terrain(CXRowCol(r, c), false);
        }
    }
    // Writes a fresh tile, so other data the tile held is lost. A failed ASSERT leaves just this
    // function, and a caller's loop goes on.
    void Set_Terrain(const CXRowCol& tile, bool mountain) {
        qv::CXwmTile t;
        t.m_Data.Set_Land(true);
        t.m_Data.Set_Mountain(mountain);
        ASSERT_TRUE(m_pMap->Set_Tile(tile.row, tile.col, t));
    }

    qv::CXwmVisionHandler& Vision() { return m_pGame->Get_VisionHandler(); }
    int Type_Of_Range(int range) const { return m_RangeType[static_cast<std::size_t>(range)]; }

    // The copy keeps the handler's order, so comparing two results checks order as well as
    // content.
    std::vector<CXRowCol> Seen(const CXRowCol& tile, int range) {
        const qv::CXTileList list = Vision().Get_GameObject_Vision(tile, range);
        return std::vector<CXRowCol>(list.begin(), list.end());
    }
    static bool Has(const std::vector<CXRowCol>& tiles, const CXRowCol& tile) {
        return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
    }

    Grid Reference_Grid(POID player, bool ruinsSee) {
        return vision_test::Reference_Grid(*m_pMap, *m_pGame, *m_pTypes, player, ruinsSee);
    }
    // Other players' units the human does not see, off settlements, within the factor's mean
    // tile sizes of a human unit; each tile once, in object-id order.
    qv::CXTileList Reference_Unknown_Tiles(POID human, float factor = 7.0f) {
        qv::CXTileList own;
        qv::CXTileList unknown;
        for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
            const qv::CXGameUnit* p = m_pGame->Get_GameUnit_By_Index(id);
            if (p != nullptr && p->Is_Ready_To_Use() && p->m_Owner == human && !own.Is_In_List(p->m_Tile)) {
                own.push_back(p->m_Tile);
            }
        }
        const qv::CXSize size = m_pMap->Get_Tile_Size();
        const float reach = factor * ((size.width + size.height) / 2.0f);
        for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
            const qv::CXGameUnit* p = m_pGame->Get_GameUnit_By_Index(id);
            if (p == nullptr || !p->Is_Ready_To_Use() || p->m_Owner == human) continue;
            // This asks the handler's own grid, so the result is a fair reference once the human's
            // grid is up to date.
            if (Vision().Is_Tile_In_Vision(human, p->m_Tile) || m_pGame->Is_GameBuilding_Present_At_Tile(p->m_Tile)) {
                continue;
            }
            for (const CXRowCol& t : own) {
                // The limit is inclusive: a unit exactly at the reach counts.
                if (m_pMap->Get_Tile_Distance(t, p->m_Tile) <= reach) {
                    if (!unknown.Is_In_List(p->m_Tile)) unknown.push_back(p->m_Tile);
                    break;
                }
            }
        }
        return unknown;
    }

    Grid Handler_Grid(POID player) {
        Grid grid{};
        // For a player without a grid the span is empty and the result stays all zero.
        const auto span = Vision().Get_Vision_Grid(player);
        std::copy(span.begin(), span.end(), grid.begin());
        return grid;
    }

    std::array<int, 6> m_RangeType{};
};

}  // namespace vision_test
