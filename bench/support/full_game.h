#pragma once
// A ready game handler for benchmarks: the shipped type catalogue, and optionally the full object
// table of a running scenario.
#include <filesystem>
#include <string>

#include "engine/core/CXID.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "stage/files.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "worldmap/CXwmGridLimits.h"

namespace bench_support {

inline constexpr int kFullGameUnits = 240;
inline constexpr int kFullGameBuildings = qv::C_Max_GameObjects - kFullGameUnits;

// A folder of that name under the system temp folder, made the writable folder.
inline std::filesystem::path Use_Writable_Folder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    stage::files().set_writable_path(folder.string() + "/");
    return folder;
}

// The shipped 44 x 82 grid, all land, with tiles of the given size.
inline void Build_Land_Map(qv::CXWorldmapHexa2D& map, const qv::CXSize& tileSize) {
    map.Setup(0, 0, 0, 0, 0, tileSize, qv::CXPoint(0, 0));
    map.Allocate_Memory(qv::CXRowsCols(qv::C_TileTable_Rows, qv::C_TileTable_Cols));
    qv::CXwmTile land;
    land.m_Data.Set_Land(true);
    for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
        for (int c = 0; c < qv::C_TileTable_Cols; ++c) map.Set_Tile(r, c, land);
    }
}

inline void Start_Game_Handler(qv::CXAppDefineProvider& provider, qv::CXGameObjectTypeHandler& types,
                               qv::CXGameHandler& game, qv::CXGameAppHooks& hooks, qv::CXID mapNode) {
    provider.Initialize();
    types.Initialize();
    provider.Build_UnitTypes(types);
    provider.Build_BuildingTypes(types);
    game.Set_AppHooks(&hooks);
    game.Set_GameObjectTypeHandler(&types);
    game.Initialize(mapNode);
}

// Six players with 240 units and 70 settlements spread over the whole 44 x 82 grid.
inline void Add_Full_Object_Table(qv::CXGameHandler& game) {
    for (qv::POID p = 0; p < 6; ++p) game.Create_GamePlayer("P", true, p);
    for (int i = 0; i < kFullGameUnits; ++i) {
        const qv::CXRowCol tile((i * 7) % qv::C_TileTable_Rows, (i * 13) % qv::C_TileTable_Cols);
        game.Create_GameObject_Unit(i % 6, tile, 0, true, i);
    }
    for (int i = 0; i < kFullGameBuildings; ++i) {
        const qv::CXRowCol tile((i * 5 + 3) % qv::C_TileTable_Rows, (i * 11 + 1) % qv::C_TileTable_Cols);
        game.Create_GameObject_Building(i % 6, tile, 1, true, kFullGameUnits + i);
    }
}

}  // namespace bench_support
