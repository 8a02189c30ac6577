// The headless game that benchmarks and fuzz targets build on: set up whole, and gone without a
// trace of its folder or its diplomacy module.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/CXGameRoot.h"
#include "tests/support/headless_game.h"

namespace {

TEST(HeadlessGame, DefaultsGiveAReadyGameOnTheShippedMapSize) {
    // Declared outside the inner block so that the path outlives the game, whose destructor has to
    // run before the folder can be checked as gone.
    std::filesystem::path folder;
    {
        qv_test::HeadlessGame world;
        ASSERT_TRUE(world.Is_Ready());
        folder = world.Folder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_TRUE(qv::rootGame.Is_Ready_To_Use());
        EXPECT_EQ(world.game.Get_Worldmap_Node(), &world.map);
        EXPECT_EQ(world.game.Get_Human_Player_ID(), qv::C_No_Player);
        EXPECT_NE(world.types.Get_GameUnitType_Pointer_By_ID(0), nullptr);
        ASSERT_NE(world.game.Create_GamePlayer("P", true, 0), nullptr);
        // Rows and columns count from 0, so row 43 and column 81 are the last tile of 44 rows and
        // 82 columns.
        EXPECT_NE(world.game.Create_GameObject_Unit(0, qv::CXRowCol(43, 81), 0, true, 0), nullptr)
            << "the far corner of a 44 x 82 map";
        // No diplomacy module was asked for, so the global pointer stays null even while the game
        // is ready.
        EXPECT_EQ(qv::Get_aiSUB_Diplomacy(), nullptr);
    }
    // The closing brace destroyed the game, which removes the folder it made for itself and leaves
    // the root game not ready.
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(qv::rootGame.Is_Ready_To_Use());
}

TEST(HeadlessGame, OptionsShapeTheMapHooksAndModules) {
    // Outlives the game in the inner block, so the last check sees what the game left behind and
    // not what this guard removes.
    const qv_test::TempDir folder;
    {
        // Designated initializers have to follow the order in which the options are declared, so a
        // new option goes in at its declared place.
        qv_test::HeadlessGame world({.folder = folder.path() / "game",
                                     .logsDropLines = true,
                                     .mapSize = qv::CXRowsCols(4, 5),
                                     .tileAt = [](const qv::CXRowCol&) { return qv::CXwmTile(); },
                                     .mapNode = 7,
                                     .human = 2,
                                     .diplomacyModule = true});
        ASSERT_TRUE(world.Is_Ready());
        EXPECT_EQ(world.game.Get_MapNode_ID(), 7);
        EXPECT_EQ(world.game.Get_Human_Player_ID(), 2);
        EXPECT_EQ(world.map.Get_Numof_Rows(), 4);
        EXPECT_EQ(world.map.Get_Numof_Cols(), 5);
        // The hook gives a default tile for each position, and such a tile takes no unit.
        EXPECT_FALSE(world.game.Can_Place_Unit_At_Tile(qv::CXRowCol(1, 1))) << "water everywhere";
        EXPECT_EQ(qv::Get_aiSUB_Diplomacy(), &world.diplomacy);
        // A directory at the log's path cannot be opened as a file for writing, which is how log
        // lines get lost here.
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "game" / qv::CXGameRoot::C_GameLog_Name))
            << "a folder where the game log would be";
    }
    EXPECT_EQ(qv::Get_aiSUB_Diplomacy(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "game")) << "a given folder stays";
}

}  // namespace
