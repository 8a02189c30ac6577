/*
 * Checks how a map's tiles are read from and written to a text file, and what stays of the old
 * grid when that fails. The fixture points the shared file system at two temporary directories,
 * one for input a test packages and one for saved files, with the committed fixtures as the last
 * place searched. Many tests load the same map more than once, so a refused load can be shown to
 * leave the earlier grid alone. Log texts are compared exactly, so tests clear the captured lines
 * after a first, successful load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/CXFileHandler.h"
#include "stage/files.h"
#include "tests/engine/core/log_capture.h"
#include "tests/support/test_support.h"
#include "tests/worldmap/worldmap_test_support.h"
#include "worldmap/CXWorldmapHexa2D.h"

using qv::CXRowCol;
using qv::CXwmTile;
using qv::E_ENGINE_LOG;
using qv::E_WOED_DIRECTION;
using wm_test::Make_Map;

namespace {

constexpr int kFixtureRows = 3;
constexpr int kFixtureCols = 4;

// The bytes the committed fixture holds for tile (row, col).
std::uint8_t Fixture_Byte(int row, int col, int b) {
    // Tiles are numbered row by row with 14 bytes each. For tile (1, 1), number 5, byte 3 is (5 *
    // 14 + 3) * 7 = 511, and 511 % 256 = 255. The factor 7 is odd, so the 168 bytes of the 3 x 4
    // map are all different and a byte read from the wrong place shows.
    return static_cast<std::uint8_t>(((row * kFixtureCols + col) * 14 + b) * 7 % 256);
}

std::string Tile_Record(int row, int col, const std::string& bytes) {
    return "#" + std::to_string(row) + "," + std::to_string(col) + "," + bytes;
}

class MapFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileSystem& fs = stage::files();
        fs.set_resource_root(packaged.str());
        ASSERT_TRUE(fs.set_writable_path(writable.str()));
        // Set last because it reads back the two roots set above. Files saved by a test are found
        // before packaged ones, and those before the committed fixtures.
        fs.set_search_paths({fs.writable_path(), fs.resource_root(), qv_test::fixture_path("worldmap").string()});
        ASSERT_TRUE(files.Setup());
        map->Set_File_Handler(&files);
    }
    // The file system is shared by the tests of the process, so the paths of this one must not
    // stay in it.
    void TearDown() override { stage::files().reset(); }

    void Package(const std::string& name, const std::string& bytes) {
        qv_test::write_file(packaged.path() / name, bytes);
        stage::files().clear_lookup_cache();
    }
    bool Load(const std::string& name, bool extend = false, E_WOED_DIRECTION side = E_WOED_DIRECTION::RIGHT,
              int n = 0) {
        return map->Load_Tile_Data_From_File(name.c_str(), extend, side, n);
    }
    // Compares all 14 bytes of each tile with the formula for the fixture. A failed ASSERT here
    // ends this helper and not the calling test.
    void Expect_Fixture_Grid_Unchanged() {
        ASSERT_EQ(map->Get_Numof_Rows(), kFixtureRows);
        ASSERT_EQ(map->Get_Numof_Cols(), kFixtureCols);
        for (int r = 0; r < kFixtureRows; ++r)
            for (int c = 0; c < kFixtureCols; ++c)
                for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b)
                    ASSERT_EQ(map->Get_Tile(r, c).Get_File_Byte(b), Fixture_Byte(r, c, b));
    }

    qv_test::TempDir packaged;
    qv_test::TempDir writable;
    qv_test::LogCapture log;
    // Declared before map, which is given a pointer to it, so that it is destroyed after map.
    qv::CXFileHandler files;
    std::unique_ptr<qv::CXWorldmapHexa2D> map = Make_Map(0, 0);
};

}  // namespace

TEST_F(MapFileTest, FixtureFillsEveryTileWithAllFourteenBytes) {
    ASSERT_TRUE(Load("bytes_3x4.mpx"));
    Expect_Fixture_Grid_Unchanged();
    EXPECT_EQ(map->Get_Tile(1, 1).Get_File_Byte(3), 255) << "tab and line breaks are decoration";
    EXPECT_EQ(map->Get_File_Name(), "bytes_3x4.mpx");
    EXPECT_FLOAT_EQ(map->Get_Map_Pixel_Size().width, 98.0f + 3 * 73.5f);
    EXPECT_FLOAT_EQ(map->Get_Map_Pixel_Size().height, 3 * 98.0f + 49.0f);
    EXPECT_TRUE(map->Get_Tile_Mid_Position_LUP(CXRowCol(2, 3)).Equals(map->_Get_Tile_Mid_Position(CXRowCol(2, 3))));
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN), "Success -  CXWorldmapNode::Load_Tile_Data_From_File() - bytes_3x4.mpx\n\n");
}

TEST_F(MapFileTest, EnlargementOnEachSide) {
    struct Case {
        E_WOED_DIRECTION side;
        int n;
        int rows, cols;
        // Where tile (0, 0) of the file lands. New rows at the top or columns at the left push the
        // old tiles on; at the right and bottom nothing moves.
        CXRowCol shift;
    };
    const Case cases[] = {
        {E_WOED_DIRECTION::TOP, 2, 5, 4, {2, 0}},
        {E_WOED_DIRECTION::RIGHT, 3, 3, 7, {0, 0}},
        {E_WOED_DIRECTION::BOTTOM, 1, 4, 4, {0, 0}},
        {E_WOED_DIRECTION::LEFT, 2, 3, 6, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        // Each load starts again from the file, so the enlargements do not add up: after 5 x 4
        // comes 3 x 7.
        ASSERT_TRUE(Load("bytes_3x4.mpx", true, c.side, c.n));
        ASSERT_EQ(map->Get_Numof_Rows(), c.rows);
        ASSERT_EQ(map->Get_Numof_Cols(), c.cols);
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) {
                const int fr = r - c.shift.row;
                const int fc = col - c.shift.col;
                // With LEFT and 2, column 1 gives fc = -1, a new tile whose bytes are 0, and
                // column 2 gives fc = 0, the first column of the file.
                const bool fromFile = fr >= 0 && fr < kFixtureRows && fc >= 0 && fc < kFixtureCols;
                for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b)
                    ASSERT_EQ(map->Get_Tile(r, col).Get_File_Byte(b), fromFile ? Fixture_Byte(fr, fc, b) : 0)
                        << "tile " << CXRowCol(r, col) << " byte " << b;
            }
        }
    }
    ASSERT_TRUE(Load("bytes_3x4.mpx", false, E_WOED_DIRECTION::TOP, 5));
    Expect_Fixture_Grid_Unchanged();
}

TEST_F(MapFileTest, LaterRecordWinsAndDamagedRecordsAreHarmless) {
    // The h and t stand in the place of the two headings. The second record for (0, 0) has to win,
    // and the records for (5, 1), (-1, 0) and (2, -1) lie outside the 3 x 3 map and have to be
    // dropped.
    Package("quirks.mpx", "#h#3,3,#t" + Tile_Record(0, 0, "1,2,3,4,5,6,7,8,9,10,11,12,\n13,14,") +
                              Tile_Record(0, 0, "21,22,23,24,25,26,27,28,29,30,31,32,33,34,") +
                              Tile_Record(1, 1, "7,") +  // short: the rest reads 0
                              Tile_Record(2, 2, "300,-1,x,,4,") + Tile_Record(5, 1, "9,9,9,") +
                              Tile_Record(-1, 0, "9,9,9,") + "#2,-1,9,9,");
    ASSERT_TRUE(Load("quirks.mpx"));
    for (int b = 0; b < 14; ++b) EXPECT_EQ(map->Get_Tile(0, 0).Get_File_Byte(b), 21 + b) << b;
    EXPECT_EQ(map->Get_Tile(1, 1).Get_File_Byte(0), 7);
    for (int b = 1; b < 14; ++b) EXPECT_EQ(map->Get_Tile(1, 1).Get_File_Byte(b), 0) << b;
    const CXwmTile damaged = map->Get_Tile(2, 2);
    // A value above 255 keeps its low byte, 300 - 256 = 44, and -1 becomes 255; x and an empty
    // field read as 0.
    EXPECT_EQ(damaged.Get_File_Byte(0), 300 % 256);
    EXPECT_EQ(damaged.Get_File_Byte(1), 255);
    EXPECT_EQ(damaged.Get_File_Byte(2), 0);
    EXPECT_EQ(damaged.Get_File_Byte(3), 0);
    EXPECT_EQ(damaged.Get_File_Byte(4), 4);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The diagonal tiles have records; the others must still be 0. A record for (2, -1)
            // placed without a column check would land at 2 * 3 - 1 = 5, which is tile (1, 2).
            if (r == c) continue;
            EXPECT_EQ(map->Get_Tile(r, c).Get_File_Byte(0), 0) << "unmentioned tile " << CXRowCol(r, c);
        }
    }
}

TEST_F(MapFileTest, SizeRecordAloneGivesWaterAndZeroRowsGiveTwo) {
    Package("empty.mpx", "#...Rows,Columns...\n#4,5,\n#...Tiles...\n");
    ASSERT_TRUE(Load("empty.mpx"));
    EXPECT_EQ(map->Get_Numof_Rows(), 4);
    EXPECT_EQ(map->Get_Numof_Cols(), 5);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_FALSE(map->Is_Tile_Land(r, c));
    // A row count of 0 is not refused; the map gets 2 rows and keeps the 5 columns.
    Package("zero.mpx", "#h#0,5,#t#");
    ASSERT_TRUE(Load("zero.mpx"));
    EXPECT_EQ(map->Get_Numof_Rows(), 2);
    EXPECT_EQ(map->Get_Numof_Cols(), 5);
}

TEST_F(MapFileTest, MissingFileChangesNothing) {
    ASSERT_TRUE(Load("bytes_3x4.mpx"));
    log.lines.clear();
    EXPECT_FALSE(Load("missing.mpx"));
    // Both calls log the same text without a line break, so the expected log holds it twice in a
    // row.
    EXPECT_FALSE(map->Load_Data_From_File("missing.mpx"));
    Expect_Fixture_Grid_Unchanged();
    EXPECT_EQ(map->Get_File_Name(), "bytes_3x4.mpx");
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN), "Error -  dataStr.Empty() - missing.mpxError -  dataStr.Empty() - missing.mpx");
}

TEST_F(MapFileTest, FileWithoutSizeRecordIsRefused) {
    ASSERT_TRUE(Load("bytes_3x4.mpx"));
    log.lines.clear();
    Package("headless.mpx", "#...Rows,Columns...\n");
    EXPECT_FALSE(Load("headless.mpx"));
    Expect_Fixture_Grid_Unchanged();
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN),
              "Error -  CXWorldmapNode::Load_Tile_Data_From_File() - no size record - headless.mpx\n\n");
    EXPECT_EQ(log.Text(E_ENGINE_LOG::WORLDMAP), log.Text(E_ENGINE_LOG::MAIN));
}

TEST_F(MapFileTest, OversizedSizeRecordIsRefusedBeforeAllocation) {
    ASSERT_TRUE(Load("bytes_3x4.mpx"));
    // The sizes are one row too many, a column count far too large, numbers that do not fit in 32
    // bits, and 255 rows that become 257 with the 2 added ones, so the limit holds for the
    // enlarged map.
    const struct {
        const char* name;
        const char* text;
        bool extend;
        int n;
    } cases[] = {
        {"rows.mpx", "#h#257,4,#t#", false, 0},
        {"cols.mpx", "#h#4,2000000000,#t#", false, 0},
        {"saturated.mpx", "#h#99999999999999,99999999999999,#t#", false, 0},
        {"grown.mpx", "#h#255,4,#t#", true, 2},
    };
    for (const auto& c : cases) {
        log.lines.clear();
        Package(c.name, c.text);
        EXPECT_FALSE(Load(c.name, c.extend, E_WOED_DIRECTION::BOTTOM, c.n)) << c.name;
        Expect_Fixture_Grid_Unchanged();
        EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN),
                  std::string("Error -  CXWorldmapNode::Load_Tile_Data_From_File() - size above 256 x 256 - ") +
                      c.name + "\n\n");
    }
    // The limit itself is allowed, and the last tile of such a map can be filled.
    Package("largest.mpx", "#h#256,256,#t#255,255,1,");
    ASSERT_TRUE(Load("largest.mpx"));
    EXPECT_EQ(map->Get_Tile(255, 255).Get_File_Byte(0), 1);
}

TEST_F(MapFileTest, BuildingNeedsTheRenderer) {
    ASSERT_TRUE(Load("bytes_3x4.mpx"));
    log.lines.clear();
    EXPECT_FALSE(map->Load_And_Build_From_File("bytes_3x4.mpx", false, E_WOED_DIRECTION::RIGHT, 0));
    // The file is the one already loaded, so equal bytes alone would not show that no load took
    // place; the log does, as it holds the error and no success line.
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN),
              "Error.. -  CXWorldmapNode::Load_And_Build_From_File() - m_pRenderer == 0 - bytes_3x4.mpx\n\n");
    EXPECT_EQ(log.Text(E_ENGINE_LOG::WORLDMAP), log.Text(E_ENGINE_LOG::MAIN));
    Expect_Fixture_Grid_Unchanged();
}

TEST_F(MapFileTest, NodeNotReadyOrWithoutFileHandlerReadsNothing) {
    // This node was not made by Make_Map and is not ready, though it has a file handler; orphan
    // below is the opposite case, made ready but without a handler.
    qv::CXWorldmapHexa2D unset;
    unset.Set_File_Handler(&files);
    EXPECT_FALSE(unset.Load_Tile_Data_From_File("bytes_3x4.mpx", false, E_WOED_DIRECTION::RIGHT, 0));
    EXPECT_FALSE(unset.Save_To_File("x.mpx"));
    auto orphan = Make_Map(0, 0);
    EXPECT_FALSE(orphan->Load_Tile_Data_From_File("bytes_3x4.mpx", false, E_WOED_DIRECTION::RIGHT, 0));
    EXPECT_FALSE(orphan->Has_Tiles());
}

TEST_F(MapFileTest, WriterFormat) {
    auto small = Make_Map(1, 2);
    CXwmTile tile;
    // Byte 4 is 255 to show that bytes are written unsigned. The writer breaks the line after 12
    // of the 14 bytes, and the reader skips such breaks.
    for (int b = 0; b < 14; ++b) tile.Set_File_Byte(b, static_cast<std::uint8_t>(b == 4 ? 255 : b));
    small->Set_Tile(0, 1, tile);
    ASSERT_TRUE(small->Save_To_File("small.mpx"));
    EXPECT_EQ(qv_test::read_file(writable.file("small.mpx")),
              "#...Rows,Columns...\n#1,2,\n#...Tiles...\n"
              "#0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n0,0,\n"
              "#0,1,0,1,2,3,255,5,6,7,8,9,10,11,\n12,13,\n");
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN), "Success -  CXWorldmapNode::Save_To_File_Layer01() - small.mpx\n\n");
}

TEST_F(MapFileTest, SaveThenLoadReproducesEveryByte) {
    auto source = Make_Map(6, 9);
    std::mt19937 random(20240611);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 9; ++c) {
            CXwmTile tile;
            for (int b = 0; b < 14; ++b) tile.Set_File_Byte(b, static_cast<std::uint8_t>(random() % 256));
            source->Set_Tile(r, c, tile);
        }
    ASSERT_TRUE(source->Save_To_File("round.mpx"));
    ASSERT_TRUE(Load("round.mpx"));
    ASSERT_EQ(map->Get_Numof_Rows(), 6);
    ASSERT_EQ(map->Get_Numof_Cols(), 9);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_TRUE(map->Get_Tile(r, c).Has_Same_File_Bytes(source->Get_Tile(r, c))) << CXRowCol(r, c);
}

TEST_F(MapFileTest, WriterKeepsRowsAndColumnsAbove255) {
    // A count of 256 does not fit in one byte; cut to a byte it would be written as 0. Row 255 is
    // the last one.
    auto tall = Make_Map(256, 2);
    CXwmTile last;
    last.Set_File_Byte(0, 77);
    tall->Set_Tile(255, 1, last);
    ASSERT_TRUE(tall->Save_To_File("tall.mpx"));
    const std::string text = qv_test::read_file(writable.file("tall.mpx"));
    EXPECT_NE(text.find("\n#256,2,\n"), std::string::npos);
    EXPECT_NE(text.find("#255,1,77,"), std::string::npos);
    ASSERT_TRUE(Load("tall.mpx"));
    EXPECT_EQ(map->Get_Numof_Rows(), 256);
    EXPECT_EQ(map->Get_Tile(255, 1).Get_File_Byte(0), 77);
    EXPECT_EQ(map->Get_Tile(0, 1).Get_File_Byte(0), 0) << "the last row lands on no other row";
}

TEST_F(MapFileTest, WriterAcceptsOnlyAPlainFileName) {
    auto small = Make_Map(1, 1);
    // The names cover a parent and a sub directory, an absolute path, the two dot names, an empty
    // name, a backslash and a line break.
    for (const char* name : {"../escape.mpx", "sub/x.mpx", "/tmp/abs.mpx", "..", ".", "", "a\\b.mpx", "bad\nname"}) {
        log.lines.clear();
        EXPECT_FALSE(small->Save_To_File(name)) << name;
        EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN),
                  std::string("Error.. -  CXWorldmapNode::Save_To_File_Layer01() - not a plain file name - ") + name +
                      "\n\n");
    }
    EXPECT_FALSE(std::filesystem::exists(writable.path().parent_path() / "escape.mpx"));
    EXPECT_TRUE(std::filesystem::is_empty(writable.path()));
}

TEST_F(MapFileTest, FailedWriteIsReportedAndAnOldFileIsReplacedWhole) {
    auto small = Make_Map(1, 1);
    // A directory that already has the target name makes the write fail, and it has to survive the
    // attempt.
    std::filesystem::create_directory(writable.file("blocked.mpx"));
    EXPECT_FALSE(small->Save_To_File("blocked.mpx"));
    EXPECT_EQ(log.Text(E_ENGINE_LOG::MAIN), "Error.. -  CXWorldmapNode::Save_To_File_Layer01() - fp == 0 - \n" +
                                                 writable.str() + "blocked.mpx\n\n");
    EXPECT_TRUE(std::filesystem::is_directory(writable.file("blocked.mpx")));

    // The old file is far longer than the new one, so any part of it left at the end would show in
    // the comparison.
    qv_test::write_file(writable.file("old.mpx"), std::string(100000, 'x'));
    ASSERT_TRUE(small->Save_To_File("old.mpx"));
    EXPECT_EQ(qv_test::read_file(writable.file("old.mpx")),
              "#...Rows,Columns...\n#1,1,\n#...Tiles...\n#0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n0,0,\n");
    // Two entries are expected, the directory blocked.mpx and the file old.mpx.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(writable.path())) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 2) << "no temporary file is left behind";
}

TEST_F(MapFileTest, TerrainTableFollowsEveryChangeOfTheGrid) {
    // Compares the flags table, indexed row by row, with the flags of the tiles. The size is read
    // from the map on each call, as it changes between the steps.
    const auto expect_in_step = [&](const char* when) {
        const std::uint8_t* pTable = map->Get_Terrain_Flags_Table();
        ASSERT_NE(pTable, nullptr) << when;
        for (int r = 0; r < map->Get_Numof_Rows(); ++r) {
            for (int c = 0; c < map->Get_Numof_Cols(); ++c) {
                ASSERT_EQ(pTable[r * map->Get_Numof_Cols() + c], map->Get_Tile(r, c).m_Data.m_Flags)
                    << when << " at (" << r << ", " << c << ")";
            }
        }
    };
    ASSERT_TRUE(Load("bytes_3x4.mpx"));
    expect_in_step("loaded");
    CXwmTile forest;
    forest.m_Data.Set_Land(true);
    forest.m_Data.Set_Forrest(true);
    ASSERT_TRUE(map->Set_Tile(2, 3, forest));
    expect_in_step("one tile set");
    // The width grows from 4 to 6 and the tiles move by 2 columns, so a table still laid out for 4
    // columns would not match.
    ASSERT_TRUE(Load("bytes_3x4.mpx", true, E_WOED_DIRECTION::LEFT, 2));
    expect_in_step("loaded wider, shifted");
    ASSERT_TRUE(map->Allocate_Memory(qv::CXRowsCols(5, 6)));
    expect_in_step("allocated");
    ASSERT_TRUE(map->Deallocate_Memory());
    EXPECT_EQ(map->Get_Terrain_Flags_Table(), nullptr);
}
