/*
 * Sets up a game with no application around it: a folder becomes the writable path of the global
 * game root, a tile rule fills the map, and the shipped types and hooks are connected before the
 * game is initialised. The constructor stops at the first failure and leaves the object not ready.
 * The root and the diplomacy connection are global, so two such games alive at once would share
 * them.
 */
#include "tests/support/headless_game.h"

#include "game/CXAppDefineProvider.h"
#include "game/CXGameRoot.h"
#include "stage/files.h"

namespace qv_test {

qv::CXwmTile Land_Tile(const qv::CXRowCol& /*tile*/) {
    qv::CXwmTile tile;
    tile.m_Data.Set_Land(true);
    return tile;
}

bool Build_Map(qv::CXWorldmapHexa2D& map, const qv::CXRowsCols& size, const TileRule& tileAt,
               const qv::CXSize& tileSize) {
    return map.Setup(0, 0, 0, 0, 0, tileSize, qv::CXPoint(0.0f, 0.0f)) && Fill_Map(map, size, tileAt);
}

// Stops at the first tile the map refuses, leaving the map partly filled.
bool Fill_Map(qv::CXWorldmapNode& map, const qv::CXRowsCols& size, const TileRule& tileAt) {
    if (!map.Allocate_Memory(size)) return false;
    for (int r = 0; r < size.rows; ++r) {
        for (int c = 0; c < size.cols; ++c) {
            if (!map.Set_Tile(r, c, tileAt(qv::CXRowCol(r, c)))) return false;
        }
    }
    return true;
}

// Units come first and buildings take the remaining slots up to C_Max_GameObjects. The multipliers
// scatter them without a random generator: unit 10 goes to row 70 % 44 = 26 and column 130 % 82 =
// 48.
void Add_Full_Object_Table(qv::CXGameHandler& game) {
    for (qv::POID p = 0; p < 6; ++p) game.Create_GamePlayer("P", true, p);
    for (int i = 0; i < C_Full_Table_Units; ++i) {
        const qv::CXRowCol tile((i * 7) % qv::C_TileTable_Rows, (i * 13) % qv::C_TileTable_Cols);
        game.Create_GameObject_Unit(i % 6, tile, 0, true, i);
    }
    for (int i = 0; i < qv::C_Max_GameObjects - C_Full_Table_Units; ++i) {
        const qv::CXRowCol tile((i * 5 + 3) % qv::C_TileTable_Rows, (i * 11 + 1) % qv::C_TileTable_Cols);
        game.Create_GameObject_Building(i % 6, tile, 1, true, C_Full_Table_Units + i);
    }
}

bool Load_Shipped_Types(qv::CXGameObjectTypeHandler& types) {
    qv::CXAppDefineProvider provider;
    if (!provider.Initialize() || !types.Initialize()) return false;
    provider.Build_UnitTypes(types);
    provider.Build_BuildingTypes(types);
    return true;
}

// The path has to be accepted before the root is set up, or Setup() is not called at all.
bool Setup_Game_Root(const std::filesystem::path& folder) {
    return stage::files().set_writable_path(folder.string() + "/") && qv::rootGame.Setup();
}

namespace {

// A log that cannot be created drops its lines.
void Block_Game_Logs(const std::filesystem::path& folder) {
    for (const char* pName : {qv::CXGameRoot::C_GameLog_Name, qv::CXGameRoot::C_GameEventLog_Name,
                              qv::CXGameRoot::C_GameErrorLog_Name}) {
        // A directory under the log's own name keeps a file from being created there.
        std::filesystem::create_directories(folder / pName);
    }
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessGameOptions& options) {
    if (options.folder.empty()) {
        m_pTempDir = std::make_unique<TempDir>();
        m_Folder = m_pTempDir->path();
    } else {
        m_Folder = options.folder;
        std::filesystem::create_directories(m_Folder);
    }
    // Has to come before Setup_Game_Root, while the log names are still free.
    if (options.logsDropLines) Block_Game_Logs(m_Folder);
    if (!Setup_Game_Root(m_Folder) || !Build_Map(map, options.mapSize, options.tileAt) || !Load_Shipped_Types(types)) {
        return;
    }
    hooks.m_pMap = &map;
    hooks.m_MapNodeID = options.mapNode;
    hooks.m_Human = options.human;
    if (options.diplomacyModule) {
        diplomacy.Set_GameHandler(&game);
        if (!diplomacy.Initialize()) return;
        qv::Connect_aiSUB_Diplomacy(&diplomacy);
        // Remembered so that the destructor disconnects only what this object connected.
        m_DiplomacyConnected = true;
    }
    game.Set_AppHooks(&hooks);
    game.Set_GameObjectTypeHandler(&types);
    m_Ready = game.Initialize(options.mapNode);
}

// The game shuts down first, while the diplomacy module and the root are still in place.
HeadlessGame::~HeadlessGame() {
    game.Shutdown();
    if (m_DiplomacyConnected) qv::Connect_aiSUB_Diplomacy(nullptr);
    qv::rootGame.Release();
}

}  // namespace qv_test
