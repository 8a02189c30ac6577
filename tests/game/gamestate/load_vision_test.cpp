#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/CXwmVisionHandler.h"
#include "tests/game/gamestate/gamestate_fixture.h"

namespace {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

// Loading releases the game in play first. Its vision is recomputed once per former owner at the
// end; releasing the objects one by one, each followed by its owner's update, must leave the
// same grids, lists and map tints.
class LoadVisionTest : public gs_test::GamestateTest {
protected:
    static constexpr int kPlayers = 6;

    struct SVisionState {
        std::vector<bool> grids;
        qv::CXTileList humanUnits;
        qv::CXTileList unknownUnits;
        std::map<std::pair<int, int>, bool> tints;  // the last push of each tile
    };

    // Six players on the full-size map, 240 units of two types and 70 settlements, some of them
    // ruins, with a mountain belt that casts shadows.
    void Build_Full_Game() {
        m_pGame->Reset_Data_Release_All_Objects();
        Build_Map(44, 82);
        for (int c = 0; c < 82; c += 3) {
            qv::CXwmTile tile = m_pMap->Get_Tile(21, c);
            tile.m_Data.Set_Mountain(true);
            m_pMap->Set_Tile(21, c, tile);
        }
        for (POID p = 0; p < kPlayers; ++p) New_Player(p, "Player", 100, 0);
        for (int i = 0; i < 240; ++i) {
            New_Unit(i, i % kPlayers, CXRowCol((i / 41) * 2, (i % 41) * 2), i % 2);
        }
        for (int i = 0; i < 70; ++i) {
            const int type = i % 9 == 0 ? gs_test::kRuinType : gh_test::kBuildingType;
            New_Building(240 + i, (i * 5) % kPlayers, CXRowCol(23 + (i / 35) * 3, (i % 35) * 2 + 1), type, "Town", false);
        }
        for (POID p = 0; p < kPlayers; ++p) m_pGame->Get_VisionHandler().Update_Player_Vision(p);
        m_pMap->m_Pushes.clear();
    }

    SVisionState State() const {
        SVisionState state;
        const qv::CXwmVisionHandler& vision = m_pGame->Get_VisionHandler();
        for (POID p = 0; p < qv::C_Max_Players; ++p) {
            for (int r = 0; r < 44; ++r) {
                for (int c = 0; c < 82; ++c) state.grids.push_back(vision.Is_Tile_In_Vision(p, CXRowCol(r, c)));
            }
        }
        state.humanUnits = vision.Get_HumanUnit_Tiles();
        state.unknownUnits = vision.Get_UnknownUnit_Tiles();
        for (const auto& push : m_pMap->m_Pushes) state.tints[{push.tile.row, push.tile.col}] = push.inVision;
        return state;
    }
};

TEST_F(LoadVisionTest, LoadingOverAFullGameLeavesVisionAsReleasingOneByOne) {
    for (const bool allInVision : {false, true}) {
        SCOPED_TRACE(allInVision ? "all in vision" : "human vision");
        Build_Full_Game();
        if (allInVision) m_pGame->Get_VisionHandler().Enable_All_In_Vision();
        const std::string text = Write();
        ASSERT_NE(State().grids, std::vector<bool>(State().grids.size(), false)) << "players must see something";

        m_pMap->m_Pushes.clear();
        ASSERT_TRUE(Load(text));
        const SVisionState batched = State();
        EXPECT_FALSE(batched.tints.empty()) << "the human's tiles are pushed";

        // The same start again, released the plain way before the same load.
        ASSERT_TRUE(Load(text));
        for (POID p = 0; p < kPlayers; ++p) m_pGame->Get_VisionHandler().Update_Player_Vision(p);
        m_pMap->m_Pushes.clear();
        for (POID p = 0; p < qv::C_Max_Players; ++p) m_pGame->Release_GamePlayer(p);
        for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) m_pGame->Release_GameObject(id);
        ASSERT_TRUE(Load(text));
        const SVisionState plain = State();

        EXPECT_EQ(batched.grids, plain.grids);
        EXPECT_EQ(batched.humanUnits, plain.humanUnits);
        EXPECT_EQ(batched.unknownUnits, plain.unknownUnits);
        EXPECT_EQ(batched.tints, plain.tints);
        EXPECT_EQ(Write(), text);
    }
}

}  // namespace
