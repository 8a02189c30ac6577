// The province table and records, the active province, and the two province files.
#include <string>

#include "tests/game/provinces/province_fixture.h"

namespace province_test {
namespace {

using qv::C_No_GameZone;

// An index outside the 44 by 82 grid reads as 0, which is also a real province index, so the
// number alone can't tell a tile of province 0 from a position off the map. Has_GameZone_Index
// does tell them apart: it is false off the grid as well as on a tile without a province.
TEST_F(ProvinceTest, StartsWithoutProvinces) {
    EXPECT_FALSE(Zones().Initialize()) << "a second Initialize is refused";
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(0, 0)), C_No_GameZone);
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(43, 81)), C_No_GameZone);
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(44, 0)), 0) << "outside the grid";
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(0, 82)));
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), C_No_GameZone);
    // The distance cursor rests one past the last usable index; with 70 records the provinces run
    // from 0 to 69.
    EXPECT_EQ(Zones().Get_Distance_Cursor(), qv::C_Max_GameZones);
    EXPECT_EQ(Zones().Get_Numof_Existing_Indexes(), 0);
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString(""));
}

// After Shutdown the calls below are refused rather than acting on a dead table. The index string
// is then "0", not the empty string that a ready handler without provinces gives, so the two
// states can be told apart.
TEST_F(ProvinceTest, NotReadyHandlerDoesNothing) {
    ASSERT_TRUE(Zones().Shutdown());
    int index = -1;
    EXPECT_FALSE(Zones().Create_GameZone(index, CXRowCol(1, 1)));
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString("0"));
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), C_No_GameZone);
    EXPECT_FALSE(Zones().Load_From_File_And_Rebuild("none.gzx"));
    EXPECT_FALSE(Zones().Update_GameZone_Player_Owner_All());
    // Initialize succeeds again after Shutdown, while on a running handler it is refused.
    EXPECT_TRUE(Zones().Initialize());
}

// Indexes are handed out from the lowest free record: 0, 1, 2, then 0 again once it is released. A
// release must also wipe the index from the tiles, including those added later through the list;
// otherwise the next province to take the record would inherit them.
TEST_F(ProvinceTest, CreateTakesTheLowestFreeRecordAndReleaseClearsItsTiles) {
    int index = -1;
    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(1, 1)));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(50, 50))) << "a tile outside the grid is left out";
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(1, 3)));
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(1, 1)), 0);
    EXPECT_EQ(Zone(2).m_ID, 2);
    // The off-grid tile in the list is passed over and does not make the call fail, the same
    // leniency Create_GameZone shows for (50,50).
    ASSERT_TRUE(Zones().Set_GameZone_Index_By_List({CXRowCol(1, 2), CXRowCol(-1, 2)}, 0));

    ASSERT_TRUE(Zones().Release_GameZone(0));
    EXPECT_FALSE(Zones().Release_GameZone(0)) << "no longer exists";
    // 70 is the first index past the table, so it is refused on range alone.
    EXPECT_FALSE(Zones().Release_GameZone(70));
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(1, 1)));
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(1, 2)));
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(1, 3)), 2);
    // The string lists existing indexes in ascending order, one per line, each ended by a line
    // break.
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString("1\n2\n"));

    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(0, 0)));
    EXPECT_EQ(index, 0) << "the released record is reused";
    // Records 0, 1 and 2 are in use here, so 67 more creations fill the table up to index 69. They
    // share one tile, which shows that a tile already carrying a province does not block a new
    // one.
    for (int i = 3; i < qv::C_Max_GameZones; ++i) ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(0, 0)));
    EXPECT_EQ(Zones().Get_Numof_Existing_Indexes(), 70);
    EXPECT_FALSE(Zones().Create_GameZone(index, CXRowCol(0, 0))) << "all 70 in use";

    Zones().Clear_All_GameZones();
    EXPECT_EQ(Zones().Get_Numof_Existing_Indexes(), 0);
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(1, 3)));
}

// Making a province active takes two things: an index inside the table and at least one tile
// carrying it. A refused request keeps the previous choice instead of clearing it.
TEST_F(ProvinceTest, ActiveProvinceNeedsATileCarryingIt) {
    int index = -1;
    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(4, 4)));
    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(4, 5)));
    EXPECT_FALSE(Zones().Exist_Active_GameZone_Index());

    Zones().Set_Active_GameZone_Index(1);
    EXPECT_TRUE(Zones().Exist_Active_GameZone_Index());
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), 1);
    Zones().Set_Active_GameZone_Index(12);
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), 1) << "no tile carries 12";
    // The tile table accepts 80 although no record can have that index, so a tile now carries it.
    // This separates the range check from the tile check that refused 12.
    Zones().Set_GameZone_Index_By_List({CXRowCol(8, 8)}, 80);
    Zones().Set_Active_GameZone_Index(80);
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), 1) << "80 names no province";

    // Releasing the active province also drops the active choice, so nothing keeps pointing at a
    // freed record.
    ASSERT_TRUE(Zones().Release_GameZone(1));
    EXPECT_FALSE(Zones().Exist_Active_GameZone_Index());
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), C_No_GameZone);

    Zones().Set_Active_GameZone_Index(0);
    ASSERT_TRUE(Zones().Clear_Active_GameZone_Index());
    EXPECT_FALSE(Zones().Exist_Active_GameZone_Index());
}

// Loading replaces the whole state: old provinces, their tiles and the active choice go first,
// then one record is created for each distinct valid index found on the tiles. Tiles (1,1) and
// (2,1) both name 3, so the five records yield just provinces 3 and 7.
TEST_F(ProvinceTest, ProvinceFileCreatesExactlyTheProvincesItsTilesName) {
    int redraws = 0;
    Zones().Set_Borders_Redraw_Hook([&redraws] { ++redraws; });
    int index = -1;
    ASSERT_TRUE(Zones().Create_GameZone(index, CXRowCol(0, 0)));
    Zones().Set_Active_GameZone_Index(0);
    // The value 9999 marks a tile without a province, as Save_To_File writes it. The value 80 lies
    // beyond the table, so it stays on its tile but creates no record.
    Write("p.gzx", kGzxHeader + Tile_Record(1, 1, 3) + Tile_Record(1, 2, 7) + "\r\n\t" + Tile_Record(2, 1, 3) +
                       Tile_Record(2, 2, 9999) + Tile_Record(3, 3, 80));
    ASSERT_TRUE(Zones().Load_From_File_And_Rebuild("p.gzx"));
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString("3\n7\n"));
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(2, 1)), 3) << "line breaks and tabs are removed";
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(0, 0))) << "the provinces before are cleared";
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(2, 2)));
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(3, 3)), 80) << "stored unchanged";
    EXPECT_TRUE(Zones().Has_GameZone_Index(CXRowCol(3, 3)));
    EXPECT_EQ(Zones().Get_Active_GameZone_Index(), C_No_GameZone);
    // The redraw hook fires once per successful load, not once per tile or province.
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(Zone(3).m_HasBuilding) << "set up as having a settlement until the owners are derived";
    EXPECT_FALSE(Zone(3).m_CapitolAssigned);
    // Neither 9999 nor 80 counts as a dropped record, so the log stays empty.
    EXPECT_EQ(MainLog(), "");
}

// Records are split at "#", and the first three are headers whatever they hold. That is why
// "#2,2,5," leaves tile (2,2) without a province and is not reported as dropped.
TEST_F(ProvinceTest, ProvinceFileSkipsTheHeadersByPositionAndDropsBadRecords) {
    // Record 3 looks like a tile but is a header by position.
    Write("p.gzx", "#a#b#2,2,5," + Tile_Record(1, 1, 4) + Tile_Record(44, 0, 6) + Tile_Record(0, 82, 6) +
                       Tile_Record(-1, 0, 6) + "#5,5," + "#6,6,,," + Tile_Record(43, 81, 8));
    ASSERT_TRUE(Zones().Load_From_File_And_Rebuild("p.gzx"));
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(2, 2)));
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(5, 5))) << "a record without its value is not province 0";
    EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(6, 6)));
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(43, 81)), 8);
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString("4\n8\n"));
    // Five are dropped: row 44, column 82 and row -1 lie off the grid, and the records for (5,5)
    // and (6,6) lack a value. Dropping records does not fail the load; the valid ones around them
    // still count.
    EXPECT_EQ(MainLog(),
              "Error - CXGameZoneHandler::Load_From_File_And_Rebuild() - records dropped: 5 - p.gzx\n\n");
}

// The old provinces are cleared before the file text is checked, so a failed load leaves an empty
// table, not the previous one. Callers can't treat a false result as "nothing changed".
TEST_F(ProvinceTest, MissingOrEmptyProvinceFileLeavesTheProvincesCleared) {
    int redraws = 0;
    Zones().Set_Borders_Redraw_Hook([&redraws] { ++redraws; });
    Load_Three_Bands();
    ASSERT_EQ(redraws, 1);
    // Line breaks are stripped before the emptiness test, so this file counts as empty and gives
    // the same message as a missing one.
    Write("empty.gzx", "\n\r\n");
    for (const char* pName : {"missing.gzx", "empty.gzx"}) {
        m_pLog->lines.clear();
        EXPECT_FALSE(Zones().Load_From_File_And_Rebuild(pName));
        EXPECT_EQ(Zones().Get_Numof_Existing_Indexes(), 0) << pName;
        EXPECT_FALSE(Zones().Has_GameZone_Index(CXRowCol(0, 0)));
        EXPECT_EQ(MainLog(), std::string("Error -  dataStr.Empty() - ") + pName);
    }
    // Still 1 from the bands: a failed load does not call the redraw hook, even though the
    // provinces are gone.
    EXPECT_EQ(redraws, 1);
}

// Saving writes one record per grid tile, row by row, with 9999 where there is no province, so the
// file describes the whole table and not just the occupied part.
TEST_F(ProvinceTest, SavedProvinceFileReadsBackTheSameTable) {
    Load_Three_Bands();
    // An index beyond the table must survive the round trip on its tile without turning into a
    // province.
    Zones().Set_GameZone_Index_By_List({CXRowCol(40, 80)}, 80);
    m_pLog->lines.clear();
    ASSERT_TRUE(Zones().Save_To_File("out.gzx"));
    const std::string text = qv_test::read_file(m_Folder.file("out.gzx"));
    // Each of the first three records is 7 characters long, hence the 21 after the header.
    EXPECT_EQ(text.substr(0, kGzxHeader.size() + 21), kGzxHeader + "#0,0,0,#0,1,0,#0,2,0,");
    EXPECT_TRUE(qv_test::Ends_With(text, "#43,80,9999,#43,81,9999,"));
    const std::string success = "Success -  CXGameZoneHandler::Save_To_File() - out.gzx\n\n";
    EXPECT_EQ(MainLog(), success);
    EXPECT_EQ(m_pLog->Text(qv::E_ENGINE_LOG::WORLDMAP), success);

    // Clearing first makes sure the values checked below come from the file and not from the table
    // still in memory.
    Zones().Clear_All_GameZones();
    ASSERT_TRUE(Zones().Load_From_File_And_Rebuild("out.gzx"));
    EXPECT_EQ(Zones().Get_Existing_Indexes_As_String(), qv::CXString("0\n1\n2\n"));
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(19, 29)), 2);
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(40, 80)), 80);
    EXPECT_EQ(Zones().Get_GameZone_Index(CXRowCol(20, 0)), C_No_GameZone);
}

// A name that climbs out of the folder, is empty or contains a subfolder is refused before any
// writing, by both save methods. Each one logs under its own method name.
TEST_F(ProvinceTest, SavesOnlyUnderAPlainNameInTheWritableFolder) {
    for (const char* pName : {"../escape.gzx", "", "sub/x.gzd"}) {
        m_pLog->lines.clear();
        EXPECT_FALSE(Zones().Save_To_File(pName)) << pName;
        EXPECT_FALSE(Zones().Save_To_File__Distances(pName)) << pName;
        const std::string refusal = " - not a plain file name - ";
        EXPECT_TRUE(qv_test::Contains(MainLog(), "Error.. -  CXGameZoneHandler::Save_To_File()" + refusal));
        EXPECT_TRUE(qv_test::Contains(MainLog(), "Error.. -  CXGameZoneHandler::Save_To_File__Distances()" + refusal));
    }
    EXPECT_FALSE(std::filesystem::exists(m_Folder.path().parent_path() / "escape.gzx"));

    // A folder in the way: the file cannot be written.
    std::filesystem::create_directory(m_Folder.file("blocked.gzx"));
    // A directory with the target name makes opening the file fail, which is a different error
    // from a refused name: the message carries the full path and goes to the main and the world
    // map log.
    m_pLog->lines.clear();
    EXPECT_FALSE(Zones().Save_To_File("blocked.gzx"));
    const std::string failure =
        "Error.. -  CXGameZoneHandler::Save_To_File() - fp == 0 - \n" + m_Folder.str() + "blocked.gzx\n\n";
    EXPECT_EQ(MainLog(), failure);
    EXPECT_EQ(m_pLog->Text(qv::E_ENGINE_LOG::WORLDMAP), failure);
}

// Distances are kept per ordered pair, so 0 to 1 can be 5 while 1 to 0 is 6. A stored 0 is a real
// path, as 1 to 1 shows, and differs from having no entry. Both ends must be existing provinces.
TEST_F(ProvinceTest, DistanceFileFillsDirectedEntriesOfExistingProvinces) {
    Load_Three_Bands();
    Write("d.gzd", "#...Tiles...\n#0,1,5,\n#1,0,6,\n#1,1,0,\n#0,5,3,\n#70,0,1,\n#0,-1,1,\n#2,2,\n");
    m_pLog->lines.clear();
    ASSERT_TRUE(Zones().Load_From_File__Distances("d.gzd"));
    int distance = -1;
    EXPECT_TRUE(Zones().Get_Path_Between_GameZones(0, 1, distance));
    EXPECT_EQ(distance, 5);
    EXPECT_TRUE(Zones().Get_Path_Between_GameZones(1, 0, distance));
    EXPECT_EQ(distance, 6) << "entries are directed";
    EXPECT_TRUE(Zones().Get_Path_Between_GameZones(1, 1, distance));
    EXPECT_EQ(distance, 0);
    // Reset so that the next failing lookup can show it leaves the output argument alone.
    distance = -1;
    EXPECT_FALSE(Zones().Get_Path_Between_GameZones(0, 2, distance));
    EXPECT_EQ(distance, -1) << "untouched without a path";
    EXPECT_FALSE(Zones().Get_Path_Between_GameZones(0, 5, distance)) << "province 5 does not exist";
    EXPECT_FALSE(Zones().Get_Path_Between_GameZones(3, 70, distance));
    EXPECT_FALSE(Zones().Get_Path_Between_GameZones(-1, 0, distance));
    const std::string success = "Success -  CXGameZoneHandler::Load_From_File__Distances() - d.gzd\n\n";
    // Four records are dropped: province 5 does not exist, 70 and -1 are out of range, and "#2,2,"
    // has no distance. The load still succeeds, so the drop report comes first and the success
    // line follows; the world map log gets just the latter.
    EXPECT_EQ(MainLog(),
              "Error - CXGameZoneHandler::Load_From_File__Distances() - records dropped: 4 - d.gzd\n\n" + success);
    EXPECT_EQ(m_pLog->Text(qv::E_ENGINE_LOG::WORLDMAP), success);

    m_pLog->lines.clear();
    ASSERT_TRUE(Zones().Save_To_File__Distances("out.gzd"));
    // Pairs without a path are left out of the file, so three provinces give three lines here and
    // not nine.
    EXPECT_EQ(qv_test::read_file(m_Folder.file("out.gzd")), "#...Tiles...\n#0,1,5,\n#1,0,6,\n#1,1,0,\n");
    EXPECT_EQ(MainLog(), "Success -  CXGameZoneHandler::Save_To_File__Distances() - out.gzd\n\n");

    // As with the province file, a failed load still discards what was there before.
    EXPECT_FALSE(Zones().Load_From_File__Distances("missing.gzd"));
    EXPECT_FALSE(Zones().Get_Path_Between_GameZones(0, 1, distance)) << "the old distances are gone";
}

// Both loads create provinces 0 to 2 in the same records, so anything the first scenario left in
// them would show up in the second. Distances and neighbours must therefore be reset with the
// provinces.
TEST_F(ProvinceTest, ANewProvinceFileDoesNotInheritTheLastScenariosRecords) {
    Load_Three_Bands();
    Write("d.gzd", "#...Tiles...\n#0,1,5,\n");
    ASSERT_TRUE(Zones().Load_From_File__Distances("d.gzd"));
    Zones().Get_GameZone_Pointer_By_ID(0)->m_Neighbours = {1};
    Load_Three_Bands();
    int distance = 0;
    EXPECT_FALSE(Zones().Get_Path_Between_GameZones(0, 1, distance));
    EXPECT_TRUE(Zone(0).m_Neighbours.empty());
    // The list stays empty after a load although the tile table already gives province 0 its band,
    // so don't read a province's tiles from here straight after loading.
    EXPECT_TRUE(Zone(0).m_Tiles.empty());
}

}  // namespace
}  // namespace province_test
