/*
 * Checks a map tile's record, the flag bits that decide its drawing layers, the limits of the
 * fixed tile table, the slot arrays for areas around a tile and the conversion of adjacency codes
 * to hex directions. The tests need no launched program and share only the flag table, which pairs
 * a bit with its setter and getter. Several of them step just past a limit, where a write has to
 * be dropped and a read has to give a neutral value.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "worldmap/CXTileArea.h"
#include "worldmap/CXwmTile.h"
#include "worldmap/QVGridLimits.h"
#include "worldmap/QVHexDirections.h"
#include "tests/worldmap/worldmap_test_support.h"

using qv::CXRowCol;
using qv::CXwmTile;
using qv::WXWMTileBaseData;

namespace {

// Pointers to members let one loop run the same checks on all flags. The bit is written as a plain
// number, so a changed class constant makes the test fail.
struct FlagCase {
    const char* name;
    std::uint8_t bit;
    void (WXWMTileBaseData::*set)(bool);
    bool (WXWMTileBaseData::*get)() const;
};

// The eight bits add up to 255, so together they fill the flag byte with no overlap.
const FlagCase kFlags[] = {
    {"land", 1, &WXWMTileBaseData::Set_Land, &WXWMTileBaseData::Is_Land},
    {"river", 2, &WXWMTileBaseData::Set_River, &WXWMTileBaseData::Is_River},
    {"hill", 4, &WXWMTileBaseData::Set_Hill, &WXWMTileBaseData::Is_Hill},
    {"mountain", 8, &WXWMTileBaseData::Set_Mountain, &WXWMTileBaseData::Is_Mountain},
    {"forest", 16, &WXWMTileBaseData::Set_Forrest, &WXWMTileBaseData::Is_Forrest},
    {"road", 32, &WXWMTileBaseData::Set_Road, &WXWMTileBaseData::Is_Road},
    {"swamp", 64, &WXWMTileBaseData::Set_Swamp, &WXWMTileBaseData::Is_Swamp},
    {"transition", 128, &WXWMTileBaseData::Set_Needs_Transition, &WXWMTileBaseData::Is_Needs_Transition},
};

}  // namespace

TEST(TileData, EachFlagSetsAndClearsOnlyItsOwnBit) {
    for (const FlagCase& flag : kFlags) {
        WXWMTileBaseData data;
        // Starting from all ones shows a setter that clears a neighbour's bit: clearing river must
        // leave 253.
        data.m_Flags = 0xFF;
        (data.*flag.set)(false);
        EXPECT_EQ(data.m_Flags, static_cast<std::uint8_t>(0xFF & ~flag.bit)) << flag.name;
        EXPECT_FALSE((data.*flag.get)()) << flag.name;
        data.m_Flags = 0;
        (data.*flag.set)(true);
        EXPECT_EQ(data.m_Flags, flag.bit) << flag.name;
        // Every getter is read with one bit set, so a getter that tests a wrong or wider mask
        // fails here.
        for (const FlagCase& other : kFlags)
            EXPECT_EQ((data.*other.get)(), other.bit == flag.bit) << flag.name << " read as " << other.name;
    }
}

TEST(TileData, NewTileIsWaterOutOfVisionAtOriginAndCopiesKeepVision) {
    const CXwmTile fresh;
    for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b) EXPECT_EQ(fresh.Get_File_Byte(b), 0) << b;
    EXPECT_FALSE(fresh.m_Data.Is_Land());
    EXPECT_FALSE(fresh.m_InVision);
    EXPECT_TRUE(fresh.m_Corner.Equals(qv::CXPoint(0, 0)));
    EXPECT_TRUE(fresh.m_Centre.Equals(qv::CXPoint(0, 0)));

    CXwmTile seen;
    seen.m_InVision = true;
    seen.m_Centre = qv::CXPoint(3, 4);
    // The vision flag and centre lie outside the file bytes, so a copy made only through those
    // bytes would lose them.
    const CXwmTile copy = seen;
    EXPECT_TRUE(copy.m_InVision);
    EXPECT_TRUE(copy.m_Centre.Equals(qv::CXPoint(3, 4)));
}

TEST(TileData, FileBytesMapToTheRecordInFileOrder) {
    CXwmTile tile;
    // Each byte holds its index plus 10, so an expected value of 22 means file byte 12.
    for (int b = 0; b < CXwmTile::C_Numof_File_Bytes; ++b) tile.Set_File_Byte(b, static_cast<std::uint8_t>(10 + b));
    EXPECT_EQ(tile.m_LayerDefinitionID[0], 10);
    EXPECT_EQ(tile.m_LayerDefinitionID[3], 13);
    EXPECT_EQ(tile.m_Data.m_Flags, 14);
    EXPECT_EQ(tile.m_Data.m_Spare, 15);
    // Cell and orientation alternate from byte 6, so layer n has its cell at 6 + 2n: layer 3 is at
    // 12 and 13.
    EXPECT_EQ(tile.m_LayerCell[0].m_Cell, 16);
    EXPECT_EQ(tile.m_LayerCell[0].m_Orientation, 17);
    EXPECT_EQ(tile.m_LayerCell[3].m_Cell, 22);
    EXPECT_EQ(tile.m_LayerCell[3].m_Orientation, 23);
    // Index 14 is the first past the record; writes there and at -1 are ignored and reads give 0.
    tile.Set_File_Byte(14, 99);
    tile.Set_File_Byte(-1, 99);
    EXPECT_EQ(tile.Get_File_Byte(14), 0);
    EXPECT_EQ(tile.Get_File_Byte(-1), 0);
}

TEST(TileData, DrawingLayersFollowTheFlags) {
    struct Case {
        std::uint8_t flags;
        bool layer2, layer3, layer4;
    };
    // River and road share layer 2. Both together also turn on layer 4, although the forest flag
    // is not set.
    const Case cases[] = {
        {0, false, false, false},
        {WXWMTileBaseData::C_River, true, false, false},
        {WXWMTileBaseData::C_Road, true, false, false},
        {WXWMTileBaseData::C_Mountain, false, true, false},
        {WXWMTileBaseData::C_Forrest, false, false, true},
        {WXWMTileBaseData::C_Road | WXWMTileBaseData::C_River, true, false, true},
    };
    for (const Case& c : cases) {
        CXwmTile tile;
        tile.m_Data.m_Flags = c.flags;
        EXPECT_EQ(tile.Has_Layer02(), c.layer2) << int(c.flags);
        EXPECT_EQ(tile.Has_Layer03(), c.layer3) << int(c.flags);
        EXPECT_EQ(tile.Has_Layer04(), c.layer4) << int(c.flags);
    }
}

TEST(TileData, FixedTileTableBounds) {
    EXPECT_FALSE(qv::TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(-1, 0)));
    EXPECT_FALSE(qv::TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(44, 0)));
    EXPECT_FALSE(qv::TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(0, 82)));
    EXPECT_FALSE(qv::TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(0, -1)));
    // The table has 44 rows and 82 columns, so this is its last legal tile.
    EXPECT_TRUE(qv::TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(43, 81)));
    EXPECT_TRUE(qv::TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(0, 0)));
}

TEST(TileData, AreaSlotsIgnoreIndexesOutsideAndReadInvalidSlotsAsOrigin) {
    // A hexagonal area of n rings has 1 + 3n(n + 1) tiles; two rings give 1 + 18 = 19.
    EXPECT_EQ(qv::CXTileArea3x3::C_Numof_Slots, 7);
    EXPECT_EQ(qv::CXTileArea5x5::C_Numof_Slots, 19);
    EXPECT_EQ(qv::CXTileArea7x7::C_Numof_Slots, 37);
    EXPECT_EQ(qv::CXTileArea9x9::C_Numof_Slots, 61);

    qv::CXTileArea5x5 area;
    area.Set_Tile_Data(19, CXRowCol(5, 5), true);
    area.Set_Tile_Data(-1, CXRowCol(5, 5), true);
    for (int i = 0; i < 19; ++i) {
        EXPECT_FALSE(area.m_Valid[static_cast<std::size_t>(i)]);
        EXPECT_EQ(area.m_Tiles[static_cast<std::size_t>(i)], CXRowCol(0, 0));
    }
    area.Set_Tile_Data(18, CXRowCol(7, 8), true);
    // A slot written as invalid reads as the origin, whatever tile was passed with it.
    area.Set_Tile_Data(3, CXRowCol(2, 2), false);
    EXPECT_EQ(area.Get_Tile_RowCol(18), CXRowCol(7, 8));
    EXPECT_EQ(area.Get_Tile_RowCol(3), CXRowCol(0, 0));
    EXPECT_EQ(area.Get_Tile_RowCol(19), CXRowCol(0, 0));
}

TEST(TileData, AdjacencyDirectionCodesMapToHexDirections) {
    using qv::E_WOED_DIR;
    EXPECT_EQ(qv::Get_HexDir_From_WOED_DIR(E_WOED_DIR::N), 0);
    EXPECT_EQ(qv::Get_HexDir_From_WOED_DIR(E_WOED_DIR::NE), 1);
    EXPECT_EQ(qv::Get_HexDir_From_WOED_DIR(E_WOED_DIR::SE), 2);
    EXPECT_EQ(qv::Get_HexDir_From_WOED_DIR(E_WOED_DIR::S), 3);
    EXPECT_EQ(qv::Get_HexDir_From_WOED_DIR(E_WOED_DIR::SW), 4);
    EXPECT_EQ(qv::Get_HexDir_From_WOED_DIR(E_WOED_DIR::NW), 5);
    // The codes are not the direction numbers: N is 8 but maps to 0, and NW is 7 but maps to 5, so
    // a cast cannot replace the conversion.
    EXPECT_EQ(static_cast<int>(E_WOED_DIR::N), 8);
    EXPECT_EQ(static_cast<int>(E_WOED_DIR::NW), 7);
}
