#pragma once
// A headless game for tests, benchmarks and fuzz targets: a writable folder with the game root
// set up in it, a hex map node, the shipped type catalogue, the application's hooks and a ready
// game handler. Free of any test framework, so benchmarks and fuzz targets link it too.
//
//     qv_test::HeadlessGame world({.human = 0, .diplomacyModule = true});
//     world.game.Create_GamePlayer("P", true, 0);
//
// The building blocks serve fixtures that keep their own map node or hooks.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "ai/CXaiSUB_Diplomacy.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "tests/support/test_support.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "worldmap/QVGridLimits.h"

namespace qv_test {

// What the rules reach of the application: one map node under one id, the human player and a
// clock that stands still unless a test moves it.
class HeadlessHooks : public qv::CXGameAppHooks {
public:
    qv::POID Get_Human_Player_ID() const override { return m_Human; }
    qv::CXWorldmapNode* Get_Worldmap_Node(qv::CXID id) const override { return id == m_MapNodeID ? m_pMap : nullptr; }
    std::int32_t Get_Elapsed_Milliseconds() const override { return m_Milliseconds; }

    qv::CXWorldmapNode* m_pMap = nullptr;
    qv::CXID m_MapNodeID = 1;
    qv::POID m_Human = qv::C_No_Player;
    std::int32_t m_Milliseconds = 0;
};

// The tile a map gets at a place.
using TileRule = std::function<qv::CXwmTile(const qv::CXRowCol&)>;
qv::CXwmTile Land_Tile(const qv::CXRowCol& tile);

// Sets the node up with the tile size (the rules' by default) and fills it by the rule; false at
// the first failure.
bool Build_Map(qv::CXWorldmapHexa2D& map, const qv::CXRowsCols& size, const TileRule& tileAt = Land_Tile,
               const qv::CXSize& tileSize = qv::CXSize(98.0f, 98.0f));
// Sizes a node that is already set up (such as the application's) and fills it by the rule.
bool Fill_Map(qv::CXWorldmapNode& map, const qv::CXRowsCols& size, const TileRule& tileAt = Land_Tile);
// The shipped unit and settlement types.
bool Load_Shipped_Types(qv::CXGameObjectTypeHandler& types);
// The engine stand-in's writable folder and the global game root set up in it.
bool Setup_Game_Root(const std::filesystem::path& folder);

// A full scenario's object table, spread over the whole 44 x 82 grid: six players, 240 units of
// type 0 (ids 0..239) and 70 settlements of type 1 (ids 240..309).
inline constexpr int C_Full_Table_Units = 240;
void Add_Full_Object_Table(qv::CXGameHandler& game);

struct HeadlessGameOptions {
    // Where the game logs go; empty: a fresh temporary folder, removed with the game.
    std::filesystem::path folder;
    // Folders stand where the game logs would be, so nothing is written (long fuzz runs).
    bool logsDropLines = false;
    qv::CXRowsCols mapSize{qv::C_TileTable_Rows, qv::C_TileTable_Cols};
    TileRule tileAt = Land_Tile;
    qv::CXID mapNode = 1;
    qv::POID human = qv::C_No_Player;
    // A computer-opponent diplomacy module connected while the game lives; the game-state text
    // carries its record.
    bool diplomacyModule = false;
};

class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessGameOptions& options = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Every step of the set-up succeeded.
    bool Is_Ready() const { return m_Ready; }
    const std::filesystem::path& Folder() const { return m_Folder; }

    qv::CXWorldmapHexa2D map;
    HeadlessHooks hooks;
    qv::CXGameObjectTypeHandler types;
    qv::CXaiSUB_Diplomacy diplomacy;
    qv::CXGameHandler game;

private:
    std::unique_ptr<TempDir> m_pTempDir;
    std::filesystem::path m_Folder;
    bool m_DiplomacyConnected = false;
    bool m_Ready = false;
};

}  // namespace qv_test
