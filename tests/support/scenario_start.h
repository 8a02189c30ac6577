#pragma once
// A packaged scenario started on a headless game in the order the application starts one:
// game-state text, map, build, human flag, script data, province file, owners and capitals,
// settlement provinces, distances, borders and coast, neighbours, vision. The files are found
// through the search folders of a resource folder.
#include <filesystem>

#include "engine/core/CXFileHandler.h"
#include "game/CXScriptDataHandler.h"
#include "game/SXCampaignTable.h"
#include "tests/support/headless_game.h"

namespace qv_test {

// The search folders of the packaged files under the resource folder.
void Use_Resource_Folder(const std::filesystem::path& resources);

// The first step that failed, or NONE.
enum class E_START_STEP {
    NONE, STATE_TEXT, MAP, BUILD, SCRIPT_DATA, PROVINCES, OWNERS, SETTLEMENT_PROVINCES, DISTANCES, BORDERS,
    NEIGHBOURS, VISION
};

class ScenarioStart {
public:
    explicit ScenarioStart(HeadlessGame& world);
    // On the game and map node of a launched application: the node keeps its own file handler
    // and its map is built for drawing.
    ScenarioStart(qv::CXGameHandler& game, qv::CXWorldmapNode& map, qv::POID human);
    E_START_STEP Run(const qv::SXScenarioRow& scenario);
    const qv::CXScriptDataHandler& Script_Data() const { return m_ScriptData; }

private:
    qv::CXGameHandler& m_Game;
    qv::CXWorldmapNode& m_Map;
    qv::POID m_Human;
    bool m_Drawn;
    qv::CXFileHandler m_Files;
    qv::CXScriptDataHandler m_ScriptData;
};

}  // namespace qv_test
