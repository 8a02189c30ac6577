// libFuzzer target for the province file and distance file readers. Any input must load or be
// refused without a fault; a province file that loads is written and read back to the same
// table, and owners, distances, borders and neighbours are then derived from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/CXGameHandler.h"
#include "stage/files.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/headless_game.h"

namespace {

constexpr const char* kInput = "fuzz_input.gzx";
constexpr const char* kAgain = "fuzz_again.gzx";

qv::CXwmTile Some_Water(const qv::CXRowCol& at) {
    qv::CXwmTile tile;
    tile.m_Data.Set_Land((at.row * 5 + at.col * 3) % 13 != 0);
    return tile;
}

// A few settlements, so that provinces get capitals and owners.
struct FuzzWorld {
    FuzzWorld() : world({.logsDropLines = true, .tileAt = Some_Water, .human = 0}) {
        game.Create_GamePlayer("A", true, 0);
        game.Create_GamePlayer("B", true, 1);
        for (int i = 0; i < 6; ++i) game.Create_GameObject_Building(i % 2, qv::CXRowCol(2 + 7 * i, 4 + 13 * i), 1, true, i);
        game.Update(0.0f);
        stage::files().set_search_paths({world.Folder().string() + "/"});
    }

    qv_test::HeadlessGame world;
    qv::CXGameHandler& game = world.game;
};

std::vector<int> Table(const qv::CXGameZoneHandler& zones) {
    std::vector<int> table;
    for (int row = 0; row < qv::C_TileTable_Rows; ++row) {
        for (int col = 0; col < qv::C_TileTable_Cols; ++col) table.push_back(zones.Get_GameZone_Index(qv::CXRowCol(row, col)));
    }
    return table;
}

FuzzWorld& World() {
    static FuzzWorld* pWorld = new FuzzWorld();
    return *pWorld;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    FuzzWorld& world = World();
    qv::CXGameZoneHandler& zones = world.game.Get_GameZoneHandler();
    qv_test::write_file(world.world.Folder() / kInput, std::string(reinterpret_cast<const char*>(pData), size));
    stage::files().clear_lookup_cache();
    if (zones.Load_From_File_And_Rebuild(kInput)) {
        const std::vector<int> first = Table(zones);
        if (!zones.Save_To_File(kAgain)) QV_FUZZ_FAIL();
        stage::files().clear_lookup_cache();
        if (!zones.Load_From_File_And_Rebuild(kAgain)) QV_FUZZ_FAIL();
        if (Table(zones) != first) QV_FUZZ_FAIL();
        zones.Update_GameZone_Player_Owner_All();
        zones.Update_Building_GameZone_All();
    }
    // The same bytes as a distance file, onto whatever provinces exist now.
    zones.Load_From_File__Distances(kInput);
    world.game.Get_TileExtraDataHandler().Calculate_Tile_At_Borders_And_Coast();
    zones.Calculate_GameZone_Neighbours_All();
    for (int p = 0; p < qv::C_Max_GameZones; ++p) {
        int distance = 0;
        zones.Get_Path_Between_GameZones(p, (p * 7) % qv::C_Max_GameZones, distance);
    }
    return 0;
}
