// libFuzzer target for the game-state reader and the carry-over readers. Any input must build
// or be refused without a fault; whatever builds must write a text that builds the same game
// again and writes itself unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ai/CXaiSUB_Diplomacy.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "stage/files.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "worldmap/QVGridLimits.h"

namespace {

constexpr qv::CXID kMapNode = 1;
constexpr const char* kMapName = "worldmap_c1_s1.mpx";

class FuzzHooks : public qv::CXGameAppHooks {
public:
    explicit FuzzHooks(qv::CXWorldmapNode& map) : m_pMap(&map) {}
    qv::POID Get_Human_Player_ID() const override { return 0; }
    qv::CXWorldmapNode* Get_Worldmap_Node(qv::CXID id) const override { return id == kMapNode ? m_pMap : nullptr; }
    std::int32_t Get_Elapsed_Milliseconds() const override { return 0; }

private:
    qv::CXWorldmapNode* m_pMap;
};

// The shipped map size with some water, so that both placement answers occur.
struct FuzzWorld {
    FuzzWorld() : hooks(map) {
        Quiet_Game_Logs();
        qv::rootGame.Setup();
        map.Setup(0, 0, 0, 0, 0, qv::CXSize(98, 98), qv::CXPoint(0, 0));
        map.Allocate_Memory(qv::CXRowsCols(qv::C_TileTable_Rows, qv::C_TileTable_Cols));
        for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
            for (int c = 0; c < qv::C_TileTable_Cols; ++c) {
                qv::CXwmTile tile;
                tile.m_Data.Set_Land((r * 7 + c * 3) % 11 != 0);
                map.Set_Tile(r, c, tile);
            }
        }
        provider.Initialize();
        types.Initialize();
        provider.Build_UnitTypes(types);
        provider.Build_BuildingTypes(types);
        ai.Initialize();
        qv::Connect_aiSUB_Diplomacy(&ai);
        game.Set_AppHooks(&hooks);
        game.Set_GameObjectTypeHandler(&types);
        game.Initialize(kMapNode);
        for (int i = 0; i < 8; ++i) carryOverTiles.push_back(qv::CXRowCol(1 + i, 2));
    }

    // Folders where the log files would go: the logs cannot be created and drop their lines,
    // so a long run writes nothing.
    static void Quiet_Game_Logs() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("ironvaunt_fuzz_gamestate_" + std::to_string(::getpid()));
        for (const char* pName : {qv::CXGameRoot::C_GameLog_Name, qv::CXGameRoot::C_GameEventLog_Name,
                                  qv::CXGameRoot::C_GameErrorLog_Name}) {
            std::filesystem::create_directories(folder / pName);
        }
        stage::files().set_writable_path(folder.string() + "/");
    }

    qv::CXWorldmapHexa2D map;
    FuzzHooks hooks;
    qv::CXAppDefineProvider provider;
    qv::CXGameObjectTypeHandler types;
    qv::CXaiSUB_Diplomacy ai;
    qv::CXGameHandler game;
    qv::CXTileList carryOverTiles;
};

FuzzWorld& World() {
    static FuzzWorld* pWorld = new FuzzWorld();
    return *pWorld;
}

bool Build(qv::CXGameHandler& game, const qv::CXString& text) {
    return game.Retrieve_GamestateData_From_String(text) && game.Build_Gamestate_From_Retrieved_GamestateData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    FuzzWorld& world = World();
    qv::CXGameHandler& game = world.game;
    const qv::CXString input(std::string(reinterpret_cast<const char*>(pData), size));
    if (Build(game, input)) {
        const qv::CXString first = game.Put_Current_GamestateData_Into_String(kMapName, game.Get_Turn());
        if (!Build(game, first)) __builtin_trap();
        if (game.Put_Current_GamestateData_Into_String(kMapName, game.Get_Turn()) != first) __builtin_trap();
    }
    qv::CXGamePlayer* pPlayer = game.Get_GamePlayer(0);
    if (pPlayer->Is_Ready_To_Use() && pPlayer->m_UnitTypes_ScnTransition.empty()) pPlayer->Add_UnitType_ScnTransition(0);
    for (const qv::SGameUnit_ScnTrans_Data& unit : game.Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(0, input)) {
        if (unit.m_Experiance < 0 || unit.m_Experiance > 3000) __builtin_trap();
    }
    game.Update_Gamestate_With_CampaignPlayerAndUnits_From_String(input, world.carryOverTiles);
    game.Put_Current_PlayerAndUnit_GamestateData_Into_String(0);
    return 0;
}
