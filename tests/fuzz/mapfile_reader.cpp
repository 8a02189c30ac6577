// libFuzzer target for the map-file reader: any input must load or be refused
// without a fault, as tile data and as a map built on the headless renderer.
// A refused input leaves the grid as it was.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "stage/files.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/map_sheets.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace {

// Builds with sprites stay within the shipped map's size, so that the run
// tries many inputs; larger grids are still read as tile data.
constexpr int kMaxBuiltTiles = 44 * 82;
constexpr const char* kFileName = "fuzz_input.mpx";

struct FuzzWorld {
    FuzzWorld() {
        if (!qv_test::Write_Map_Sheets(engine.folder)) QV_FUZZ_FAIL();
        stage::files().clear_lookup_cache();
        const std::vector<qv::CXID> ids = qv_test::Register_Map_Sheets(qv::rootInternal.Get_TextureHandler());
        pBuilt = qv::CXWorldmapHexa2D::Create(1, ids[0], ids[1], ids[2], ids[3], ids[4], qv::CXSize(98, 98),
                                              qv::CXPoint(0, 0));
        if (pBuilt == nullptr) QV_FUZZ_FAIL();
        pBuilt->Set_Active_Tile_Marker_Texture(ids[5]);
        tiles.Setup(0, 0, 0, 0, 0, qv::CXSize(98, 98), qv::CXPoint(0, 0));
        tiles.Set_File_Handler(&qv::rootInternal.Get_FileHandler());
    }

    qv_fuzz::LaunchedEngine engine{"mapfile"};
    const std::filesystem::path& folder = engine.folder;
    qv::CXWorldmapNode* pBuilt = nullptr;
    qv::CXWorldmapHexa2D tiles;
};

FuzzWorld& World() {
    static FuzzWorld* pWorld = new FuzzWorld();
    return *pWorld;
}

bool Same_Grid(const qv::CXWorldmapNode& a, int rows, int cols, const qv::CXwmTile& corner) {
    return a.Get_Numof_Rows() == rows && a.Get_Numof_Cols() == cols &&
           a.Get_Tile(rows - 1, cols - 1).Has_Same_File_Bytes(corner);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    FuzzWorld& world = World();
    {
        std::ofstream out(world.folder / kFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(size));
    }
    stage::files().clear_lookup_cache();
    qv::CXWorldmapHexa2D& tiles = world.tiles;
    const int rows = tiles.Get_Numof_Rows(), cols = tiles.Get_Numof_Cols();
    const qv::CXwmTile corner = tiles.Get_Tile(rows - 1, cols - 1);
    if (!tiles.Load_Tile_Data_From_File(kFileName, false, qv::E_WOED_DIRECTION::RIGHT, 0)) {
        if (!Same_Grid(tiles, rows, cols, corner)) QV_FUZZ_FAIL();
        return 0;
    }
    if (tiles.Get_Numof_Rows() < 1 || tiles.Get_Numof_Cols() < 1) QV_FUZZ_FAIL();
    if (tiles.Get_Numof_Rows() * tiles.Get_Numof_Cols() > kMaxBuiltTiles) return 0;
    qv::CXWorldmapNode& built = *world.pBuilt;
    if (!built.Load_And_Build_From_File(kFileName, false, qv::E_WOED_DIRECTION::RIGHT, 0)) QV_FUZZ_FAIL();
    // The same grid as the tile data, and every tile on the map drawn.
    if (built.Get_Numof_Rows() != tiles.Get_Numof_Rows() || built.Get_Numof_Cols() != tiles.Get_Numof_Cols()) {
        QV_FUZZ_FAIL();
    }
    const qv::CXWorldmap2DRendererBase& renderer = *built.Get_Renderer();
    const int count = built.Get_Numof_Rows() * built.Get_Numof_Cols();
    if (static_cast<int>(renderer.Get_Layer_Batch(0)->child_count()) != count) QV_FUZZ_FAIL();
    built.Set_Vision_For_Tile(qv::CXRowCol(0, 0), false);
    built.Set_Active_Tile_Marker_Position(built.Get_Tile_Mid_Position_LUP(qv::CXRowCol(1, 1)));
    return 0;
}
