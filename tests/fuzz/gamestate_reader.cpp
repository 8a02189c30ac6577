// libFuzzer target for the game-state reader and the carry-over readers. Any input must build
// or be refused without a fault; whatever builds must write a text that builds the same game
// again and writes itself unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/CXGameHandler.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/headless_game.h"

namespace {

constexpr const char* kMapName = "worldmap_c1_s1.mpx";

// The shipped map size with some water, so that both placement answers occur.
qv::CXwmTile Some_Water(const qv::CXRowCol& at) {
    qv::CXwmTile tile;
    tile.m_Data.Set_Land((at.row * 7 + at.col * 3) % 11 != 0);
    return tile;
}

// The game logs drop their lines, so a long run writes nothing.
struct FuzzWorld {
    FuzzWorld() : world({.logsDropLines = true, .tileAt = Some_Water, .human = 0, .diplomacyModule = true}) {
        for (int i = 0; i < 8; ++i) carryOverTiles.push_back(qv::CXRowCol(1 + i, 2));
    }

    qv_test::HeadlessGame world;
    qv::CXGameHandler& game = world.game;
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
        if (!Build(game, first)) QV_FUZZ_FAIL();
        if (game.Put_Current_GamestateData_Into_String(kMapName, game.Get_Turn()) != first) QV_FUZZ_FAIL();
    }
    qv::CXGamePlayer* pPlayer = game.Get_GamePlayer(0);
    if (pPlayer->Is_Ready_To_Use() && pPlayer->m_UnitTypes_ScnTransition.empty()) pPlayer->Add_UnitType_ScnTransition(0);
    for (const qv::SGameUnit_ScnTrans_Data& unit : game.Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(0, input)) {
        if (unit.m_Experiance < 0 || unit.m_Experiance > 3000) QV_FUZZ_FAIL();
    }
    game.Update_Gamestate_With_CampaignPlayerAndUnits_From_String(input, world.carryOverTiles);
    game.Put_Current_PlayerAndUnit_GamestateData_Into_String(0);
    return 0;
}
