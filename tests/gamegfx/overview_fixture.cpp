/*
 * Writes small generated pictures and a province atlas into the test's resources, registers them
 * as engine textures, and on request builds an all-land map with a running game handler on it.
 * SetUp prepares the pictures alone. A test that needs the game calls Start_Game first and then
 * Unit, Building or Two_Provinces, which use the handler without checking it. The sheet ids, the
 * map and the handler stay in the fixture's members until TearDown shuts the game down.
 */
#include "tests/gamegfx/overview_fixture.h"

#include <vector>

#include <stb/stb_image_write.h>

#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "stage/sprite_frames.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"

namespace overview_test {

// Cells without a case of their own share one magenta, so a pixel read back tells the own, war and
// peace dots from the rest, but not the rest from each other.
SRGBA Info_Cell_Color(int cell) {
    switch (cell) {
        case qv::C_Dot_Cell_Own: return {0, 200, 0, 255};
        case qv::C_Dot_Cell_War: return {220, 0, 0, 255};
        case qv::C_Dot_Cell_Peace: return {230, 230, 0, 255};
        default: return {200, 0, 200, 255};
    }
}

void OverviewMapTest::SetUp() {
    MediaHandlerTest::SetUp();
    // The fixed seed makes values drawn from this generator repeat from run to run.
    qv::RandomNumberGenerator.Set_Seed(1234);
    // The atlas files must be on disk before add_atlas loads them on the next line.
    Write_Province_Atlas();
    ASSERT_TRUE(stage::sprite_frames().add_atlas("gz_test.plist"));
    Write_Png_Pixels("ovmap_sheet_test.png", 114, 82, [](int, int) { return SRGBA{70, 70, 70, 255}; });
    Write_Png_Pixels("ovmap_water.png", 114, 82, [](int, int) { return SRGBA{0, 0, 0, 0}; });
    // One row of 12 cells, 96 x 8 pixels; dividing x by the cell width gives the cell, so x = 17
    // takes the colour of cell 2.
    Write_Png_Pixels("game_info_001.png", kInfoCell * kInfoCells, kInfoCell,
                     [](int x, int) { return Info_Cell_Color(x / kInfoCell); });
    Write_Png_Pixels("mm_top.png", 160, 6, [](int, int) { return SRGBA{120, 90, 40, 255}; });
    Write_Png_Pixels("mm_left.png", 8, 128, [](int, int) { return SRGBA{120, 90, 40, 255}; });
    // A single cell that covers the whole picture, so its size must match the 114 x 82 written
    // above.
    m_MapSheet = Register_Sheet("ovmap_sheet_test.png", 114, 82, 1);
    m_InfoSheet = Register_Sheet("game_info_001.png", kInfoCell, kInfoCell, kInfoCells);
    // With a count of 0 the cell list stays empty and the cell sizes are not used.
    m_TopFrame = Register_Sheet("mm_top.png", 0, 0, 0);
    m_LeftFrame = Register_Sheet("mm_left.png", 0, 0, 0);
}

void OverviewMapTest::TearDown() {
    // A test that never called Start_Game has no handler to shut down.
    if (m_pGame) m_pGame->Shutdown();
    // The connection holds the address of m_AI, a member of this fixture, so it is cut before the
    // fixture goes away.
    qv::Connect_aiSUB_Diplomacy(nullptr);
    MediaHandlerTest::TearDown();
}

void OverviewMapTest::Write_Png_Pixels(const std::string& name, int width, int height, const PixelFn& pixel) const {
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SRGBA p = pixel(x, y);
            bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
        }
    }
    const std::string path = resources.file(name).string();
    // stbi_write_png returns 0 on failure. The assertion then leaves only this helper, and the
    // caller runs on with the failure recorded.
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4), 0) << path;
}

// Ten frames to a row: index 23 becomes "gz_24.png" at x 36, y 24. Frame names count from 1 but
// missingProvince counts from 0, and its default of -1 matches no index, so no frame is left out.
void OverviewMapTest::Write_Province_Atlas(int missingProvince) const {
    media_test::Write_Png(resources.file("gz_test.png"), 10 * kProvinceSide, 7 * kProvinceSide);
    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>image</key><string>gz_test.png</string>\n<key>frames</key>\n<dict>\n";
    for (int i = 0; i < qv::LXOverviewMap::C_Numof_Provinces; ++i) {
        if (i == missingProvince) continue;
        const int x = (i % 10) * kProvinceSide;
        const int y = (i / 10) * kProvinceSide;
        plist += "<key>gz_" + std::to_string(i + 1) + ".png</key><dict><key>rect</key><string>{{" +
                 std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(kProvinceSide) + "," +
                 std::to_string(kProvinceSide) + "}}</string></dict>\n";
    }
    plist += "</dict>\n</dict>\n</plist>\n";
    qv_test::write_file(resources.file("gz_test.plist"), plist);
}

qv::CXID OverviewMapTest::Register_Sheet(const std::string& name, int cellWidth, int cellHeight, int count) const {
    qv::CXRectList cells;
    for (int i = 0; i < count; ++i) {
        cells.Add_Child(qv::CXRect(static_cast<float>(i * cellWidth), 0.0f, static_cast<float>(cellWidth),
                                   static_cast<float>(cellHeight)));
    }
    qv::CXID id = -1;
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    EXPECT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(id, name, cells)) << name;
    return id;
}

// Builds from the bottom up: the map and its tiles, then the object types, then the hooks that
// point at the map, and last the handler that is given hooks and types. The handler receives plain
// pointers to members declared before it, so it is destroyed before what they point to.
void OverviewMapTest::Start_Game() {
    m_pMap = std::make_unique<gh_test::RecordingMap>();
    ASSERT_TRUE(m_pMap->Setup(0, 0, 0, 0, 0, qv::CXSize(kTile, kTile), qv::CXPoint(0.0f, 0.0f)));
    ASSERT_TRUE(m_pMap->Allocate_Memory(qv::CXRowsCols(kRows, kCols)));
    qv::CXwmTile land;
    land.m_Data.Set_Land(true);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) ASSERT_TRUE(m_pMap->Set_Tile(r, c, land));
    }
    m_pMap->Attach_Renderer(std::make_unique<qv::CXWorldmap2DRendererHexa>());
    m_pTypes = std::make_unique<qv::CXGameObjectTypeHandler>();
    ASSERT_TRUE(m_Provider.Initialize());
    ASSERT_TRUE(m_pTypes->Initialize());
    m_Provider.Build_UnitTypes(*m_pTypes);
    m_Provider.Build_BuildingTypes(*m_pTypes);
    m_Hooks.m_pMap = m_pMap.get();
    m_Hooks.m_Human = 0;
    m_Hooks.m_Display.Set_Player_Colors_For_Scenario(0, 0);
    m_pGame = std::make_unique<qv::CXGameHandler>();
    m_pGame->Set_AppHooks(&m_Hooks);
    m_pGame->Set_GameObjectTypeHandler(m_pTypes.get());
    ASSERT_TRUE(m_AI.Initialize());
    // The diplomacy module and the hooks are in place before Initialize runs, so the handler can
    // already reach them there.
    qv::Connect_aiSUB_Diplomacy(&m_AI);
    ASSERT_TRUE(m_pGame->Initialize(kMapNode));
    for (POID id = 0; id < 6; ++id) {
        qv::CXGamePlayer* pPlayer = m_pGame->Create_GamePlayer("P", true, id);
        ASSERT_NE(pPlayer, nullptr);
        pPlayer->m_IsAlive = true;
    }
}

qv::CXGameUnit* OverviewMapTest::Unit(POID owner, const CXRowCol& tile) {
    return m_pGame->Create_GameObject_Unit(owner, tile, gh_test::kUnitType, false, 0);
}

qv::CXGameBuilding* OverviewMapTest::Building(POID owner, const CXRowCol& tile) {
    return m_pGame->Create_GameObject_Building(owner, tile, gh_test::kBuildingType, false, 0);
}

// Writes a province file with one "#row,column,province," record per tile: tile (20, 10) gives
// "#20,10,0,", and from column 41 on the province is 1.
void OverviewMapTest::Two_Provinces() {
    // The sizes in this header are literals and must be changed together with kRows and kCols.
    std::string text = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            text += "#" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(c <= 40 ? 0 : 1) + ",";
        }
    }
    qv_test::write_file(dir.file("two.gzx"), text);
    m_pGame->Get_TileExtraDataHandler().Set_GameHandler(m_pGame.get());
    ASSERT_TRUE(m_pGame->Get_GameZoneHandler().Load_From_File_And_Rebuild("two.gzx"));
    // Columns 10 and 60 lie in different bands, so each province gets one building. The owners are
    // updated only after both stand.
    ASSERT_NE(Building(0, CXRowCol(20, 10)), nullptr);
    ASSERT_NE(Building(1, CXRowCol(20, 60)), nullptr);
    ASSERT_TRUE(m_pGame->Get_GameZoneHandler().Update_GameZone_Player_Owner_All());
}

void OverviewMapTest::Set_Setting(const char* key, const std::string& value) const {
    ASSERT_TRUE(qv::rootInternal.Get_FileKeyValueHandler().Set_Value_By_Key(key, value));
}

stage::Node* OverviewMapTest::GUI_Layer() const { return qv::Media_Layer_Node(qv::E_LAYER_INDEX_GUI); }

}  // namespace overview_test
