#pragma once
// What several fuzz targets share: the generated resource folder, a quiet engine stand-in and
// the engine root launched headless in a folder of its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/QVSettingsKeys.h"
#include "engine/core/CXApplication.h"
#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/log.h"
#include "stage/reset.h"

namespace qv_fuzz {

// The resources the build generated: $IRONVAUNT_RESOURCES (tests/fuzz/run sets it), else this
// build tree's own.
inline std::filesystem::path Resource_Folder() {
    if (const char* pFolder = std::getenv("IRONVAUNT_RESOURCES"); pFolder != nullptr && *pFolder != '\0') {
        return pFolder;
    }
    return std::filesystem::path(QV_BUILD_DIR) / "Resources";
}

inline std::string Input_Text(const std::uint8_t* pData, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(pData), size);
}

// A fresh folder of this process under the system temp folder.
inline std::filesystem::path Process_Folder(const std::string& target) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ironvaunt_fuzz_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The application's eighteen stored values in the order of their lines in the stored-values seeds.
inline const qv::CXString* const kStoredValueKeys[] = {
    &qv::SDX_music, &qv::SDX_soundfx, &qv::SDX_hexgrid, &qv::SDX_tipIndex, &qv::SDX_aiSpeed, &qv::SDX_autosave,
    &qv::SDX_campaign, &qv::SDX_scenario, &qv::SDX_difficulty, &qv::SDX_onCampaignBriefing,
    &qv::SDX_adjustableUnitsModifyWindow, &qv::SDX_humanPlayerAndUnits, &qv::SDX_gzOwn, &qv::SDX_killedUnitsCount,
    &qv::SDX_currentScenarioScores, &qv::SDX_highscoreScenarios, &qv::SDX_highscoreCampaigns,
    &qv::SDX_campaignsCompleted,
};

// The engine stand-in's lines go nowhere: a long run writes nothing.
inline void Quiet_Stage_Log() {
    stage::set_log_sink([](stage::LogLevel, std::string_view) {});
}

class IdleApplication : public qv::CXApplication {
public:
    bool Initialize() override { return true; }
    bool Update(float) override { return true; }
};

class QuietEngineLog : public qv::CXEngineLogSink {
public:
    void Write_Engine_Log(qv::E_ENGINE_LOG, const qv::CXString&) override {}
};

// The engine root set up by the platform's launch with an application that does nothing, its
// writable folder and only search path a folder of this process.
struct LaunchedEngine {
    explicit LaunchedEngine(const std::string& target) : folder(Process_Folder(target)) {
        stage::reset_for_tests();
        Quiet_Stage_Log();
        stage::files().set_writable_path(folder.string() + "/");
        qv::ZorvekRun(&app);
        qv::Connect_Engine_Log_Sink(&log);
        if (!delegate.on_launch()) __builtin_trap();
        stage::files().set_search_paths({folder.string() + "/"});
        stage::files().clear_lookup_cache();
    }

    const std::filesystem::path folder;
    IdleApplication app;
    AppDelegate delegate;
    QuietEngineLog log;
};

}  // namespace qv_fuzz
