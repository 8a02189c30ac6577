/*
 * Sets up the game handler, the map layer and the pathfinder in the order they depend on each
 * other, and takes them down in reverse. Tests start with three players and a plain map, then
 * paint terrain flags and place units before they search.
 */
#pragma once
// A ready pathfinder over the game handler fixture's map, with the map layer it needs and helpers
// to paint terrain.
#include <gtest/gtest.h>

#include "game/CXGPathfindHandler.h"
#include "platform/AppGameLayer.h"
#include "stage/ref.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace pf_test {

using qv::CXRowCol;
using qv::CXTileList;
using qv::GOID;
using qv::POID;

// Separate bits, so a tile can combine kinds, such as a river with a road.
enum Terrain : unsigned {
    tPlain = 0,
    tHill = 1u << 0,
    tForest = 1u << 1,
    tRiver = 1u << 2,
    tRoad = 1u << 3,
    tSwamp = 1u << 4,
    tMountain = 1u << 5,
    tWater = 1u << 6,
};

class PathfindTest : public gh_test::GameHandlerTest {
protected:
    void SetUp() override {
        GameHandlerTest::SetUp();
        m_Layer.reset(stage::make<AppGameLayer>());
        ASSERT_TRUE(m_Layer);
        // Initialize refuses to run while this global is null, so it is set first.
        pAppGameLayer = m_Layer.get();
        m_pPath->Set_GameHandler(m_pGame.get());
        ASSERT_TRUE(m_pPath->Initialize());
        Add_Players(3);
        Paint_All(tPlain);
    }

    void TearDown() override {
        // Shutdown takes the debug node off the layer, so the layer must still exist. A test may
        // have shut the handler down already, so the result is ignored.
        m_pPath->Shutdown();
        m_pPath.reset();
        pAppGameLayer = nullptr;
        m_Layer.reset();
        stage::drain_pending_releases();
        GameHandlerTest::TearDown();
    }

    // Rewrites each of these flags, so painting replaces the earlier terrain. Water is the absence
    // of land.
    void Paint(const CXRowCol& tile, unsigned terrain) {
        qv::CXwmTile data = m_pMap->Get_Tile(tile.row, tile.col);
        data.m_Data.Set_Land((terrain & tWater) == 0);
        data.m_Data.Set_Hill((terrain & tHill) != 0);
        data.m_Data.Set_Forrest((terrain & tForest) != 0);
        data.m_Data.Set_River((terrain & tRiver) != 0);
        data.m_Data.Set_Road((terrain & tRoad) != 0);
        data.m_Data.Set_Swamp((terrain & tSwamp) != 0);
        data.m_Data.Set_Mountain((terrain & tMountain) != 0);
        ASSERT_TRUE(m_pMap->Set_Tile(tile.row, tile.col, data));
    }
    void Paint_All(unsigned terrain) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) Paint(CXRowCol(r, c), terrain);
    }

    qv::CXGameUnit* Unit_With_Moves(POID owner, const CXRowCol& tile, int movePoints) {
        qv::CXGameUnit* pUnit = Unit(owner, tile);
        // Stored in eight bits, so values above 255 would wrap.
        if (pUnit != nullptr) pUnit->m_MovePoints = static_cast<std::uint8_t>(movePoints);
        return pUnit;
    }

    CXTileList Neighbours(const CXRowCol& tile) const { return m_pMap->Get_Surrounding_Tiles(tile, 1); }

    qv::CXGPathfindHandler& Path() { return *m_pPath; }

    stage::Ref<AppGameLayer> m_Layer;
    std::unique_ptr<qv::CXGPathfindHandler> m_pPath = std::make_unique<qv::CXGPathfindHandler>();
};

}  // namespace pf_test
