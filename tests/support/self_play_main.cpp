// The application playing itself headless, for the kill test (tests/app/kill_restart_test.cpp,
// scripts/killtest): the scripted human enters the campaign through the main menu (Continue
// Game when a game is saved) and only ends his turns, the computer players play theirs at the
// fastest speed, on the manual clock.
//     ironvaunt_selfplay --resources DIR --writable DIR [--turns N] [--seed S]
// One line a step, flushed at once so that a parent reading the pipe sees every step before a
// kill: "start new|continued <turn> <text hash>", "turn <turn> <text hash>" after each round of
// turns (its save done), then "end victory|defeat|turns <turn>" or "fault <why>".
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CAppSys.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/settings.h"
#include "tests/support/app_player.h"
#include "tests/support/soak.h"

namespace {

struct SXSelfPlayOptions {
    std::string resources;
    std::string writable;
    int turns = 200;
    long seed = 1;
};

bool Parse(int argc, char** argv, SXSelfPlayOptions& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const char* pValue = argv[i + 1];
        if (arg == "--resources") options.resources = stage::with_trailing_separator(pValue);
        else if (arg == "--writable") options.writable = pValue;
        else if (arg == "--turns") options.turns = std::atoi(pValue);
        else if (arg == "--seed") options.seed = std::atol(pValue);
        else return false;
    }
    return argc % 2 == 1 && !options.resources.empty() && !options.writable.empty() && options.turns > 0;
}

void Say(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string Turn_And_Hash() {
    return std::to_string(qv::root.GameHandler.Get_Turn()) + " " +
           qv_test::Text_Hash(qv_test::SXAppPlayer::Gamestate_Text());
}

int Fault(const std::string& why) {
    Say("fault " + why);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    SXSelfPlayOptions options;
    if (!Parse(argc, argv, options)) {
        std::fputs("usage: ironvaunt_selfplay --resources DIR --writable DIR [--turns N] [--seed S]\n", stderr);
        return 2;
    }
    stage::files().set_resource_root(options.resources);
    if (!stage::files().set_writable_path(options.writable)) return Fault("cannot use the writable folder");
    stage::settings().set("aiSpeed", "4");
    if (!stage::settings().flush()) return Fault("cannot store the speed");
    qv::RandomNumberGenerator.Set_Seed(options.seed);
    stage::ManualClock clock;
    AppDelegate delegate;
    if (!delegate.on_launch()) return Fault("the application did not start");
    qv_test::SXAppPlayer player(clock);
    bool continued = false;
    if (!player.Enter_Game(continued)) return Fault(player.Problem());
    Say(std::string("start ") + (continued ? "continued " : "new ") + Turn_And_Hash());
    for (int turn = 0; turn < options.turns; ++turn) {
        if (!player.End_Human_Turn()) return Fault(player.Problem());
        // A defeat ends the run even where its window is not built yet.
        if (qv::win_S4_WGameOver.Is_Visible() || qv::root.GameHandler.Get_BuildingList(qv::APP.m_HumanPlayer).empty()) {
            Say("end defeat " + std::to_string(qv::root.GameHandler.Get_Turn()));
            qv::APP.Shutdown();
            return EXIT_SUCCESS;
        }
        if (qv::win_S4_WScenarioCompleted.Is_Visible()) {
            Say("end victory " + std::to_string(qv::root.GameHandler.Get_Turn()));
            qv::APP.Shutdown();
            return EXIT_SUCCESS;
        }
        Say("turn " + Turn_And_Hash());
    }
    Say("end turns " + std::to_string(qv::root.GameHandler.Get_Turn()));
    qv::APP.Shutdown();
    return EXIT_SUCCESS;
}
