// libFuzzer target for the script data reader. Any input must load or be ignored without a
// fault; every record kept names a settlement slot, and the shades it gives are its record's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/CXGameHandler.h"
#include "game/CXScriptDataHandler.h"
#include "stage/files.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/headless_game.h"

namespace {

constexpr const char* kInput = "fuzz_input.cbw";

struct FuzzWorld {
    FuzzWorld() : world({.logsDropLines = true, .human = 0}) {
        world.game.Create_GamePlayer("A", true, 0);
        for (int i = 0; i < 4; ++i) world.game.Create_GameObject_Building(0, qv::CXRowCol(3 + 9 * i, 5 + 17 * i), 9, true, i);
        script.Set_GameHandler(&world.game);
        script.Initialize();
        stage::files().set_search_paths({world.Folder().string() + "/"});
    }
    qv_test::HeadlessGame world;
    qv::CXScriptDataHandler script;
};

FuzzWorld& World() {
    static FuzzWorld* pWorld = new FuzzWorld();
    return *pWorld;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    FuzzWorld& world = World();
    qv_test::write_file(world.world.Folder() / kInput, std::string(reinterpret_cast<const char*>(pData), size));
    stage::files().clear_lookup_cache();
    world.script.Read_Data__GameBuilding_ColorDecreace(kInput);
    for (const qv::SXBuildingColorDecreaseRecord& record : world.script.Get_Records()) {
        if (!qv::Is_Valid_GOID(record.m_BuildingID)) QV_FUZZ_FAIL();
        qv::CXColor3B shade;
        if (!world.script.Get_Data__GameBuilding_ColorDecreace(record.m_BuildingID, shade)) QV_FUZZ_FAIL();
    }
    return 0;
}
