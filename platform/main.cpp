// The desktop entry: options, folders, then the run. Until the window backend
// exists only the headless run is available.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/QVVersion.h"
#include "stage/application.h"
#include "stage/compound_actions.h"
#include "stage/files.h"
#include "stage/property_actions.h"
#include "stage/scene.h"
#include "stage/version.h"

namespace {

constexpr int kExitUsage = 2;

struct Options {
    std::string resources;
    std::string writable;
    bool headless = false;
    long frames = 60;
    double dt = stage::kDefaultFrameInterval;
    std::string screenshot;
    bool help = false;
    bool version = false;
};

const char kUsage[] =
    "Usage: ironvaunt [options]\n"
    "  --resources DIR    resource folder (default: Resources/ next to the executable)\n"
    "  --writable DIR     writable folder for settings and logs\n"
    "                     (default: $XDG_DATA_HOME/ironvaunt/, else ~/.local/share/ironvaunt/)\n"
    "  --headless         run without a window\n"
    "  --frames N         number of frames to run, then quit (default 60 when headless)\n"
    "  --dt SECONDS       fixed frame time (default 1/60)\n"
    "  --screenshot FILE  write the last frame as a PNG file\n"
    "  --version          print the version and quit\n"
    "  --help             print this text and quit\n";

std::optional<long> parse_count(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < 0 || value > 100'000'000) return std::nullopt;
    return value;
}

std::optional<double> parse_seconds(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value) || value <= 0.0 || value > 10.0) {
        return std::nullopt;
    }
    return value;
}

// False (with a message) on a bad command line.
bool parse_options(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        auto value = [&]() { return std::string(argv[++i]); };
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (!has_value && (arg == "--resources" || arg == "--writable" || arg == "--frames" ||
                                  arg == "--dt" || arg == "--screenshot")) {
            std::fprintf(stderr, "ironvaunt: %s needs a value\n", argv[i]);
            return false;
        } else if (arg == "--resources") {
            out.resources = value();
        } else if (arg == "--writable") {
            out.writable = value();
        } else if (arg == "--screenshot") {
            out.screenshot = value();
        } else if (arg == "--frames") {
            const auto frames = parse_count(value());
            if (!frames) {
                std::fprintf(stderr, "ironvaunt: --frames takes a whole number from 0 to 100000000\n");
                return false;
            }
            out.frames = *frames;
        } else if (arg == "--dt") {
            const auto dt = parse_seconds(value());
            if (!dt) {
                std::fprintf(stderr, "ironvaunt: --dt takes seconds above 0 and at most 10\n");
                return false;
            }
            out.dt = *dt;
        } else {
            std::fprintf(stderr, "ironvaunt: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

std::string executable_folder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : exe.parent_path().string() + "/";
}

// A small moving tree, so a headless run exercises updates, actions and the
// end-of-frame release.
class HeadlessDemo final : public stage::Application {
public:
    bool on_launch() override {
        stage::FrameDriver& d = stage::driver();
        if (!d.has_view() && !d.create_view("Ironvaunt")) return false;
        d.set_frame_interval(stage::kDefaultFrameInterval);
        d.set_design_resolution(stage::kDesignSize, stage::DesignFit::ShowAll);
        stage::Scene* scene = stage::Scene::create();
        stage::ColorLayer* back = stage::ColorLayer::create({16, 24, 32, 255});
        stage::Node* marker = stage::Node::create();
        if (!scene || !back || !marker) return false;
        scene->add_child(back, 0, 0);
        back->add_child(marker, 1, "marker");
        marker->set_position(100.0f, 240.0f);
        auto there = stage::MoveBy::create(1.0, {600.0f, 0.0f});
        auto back_again = there->reverse();
        marker->run_action(stage::RepeatForever::create(stage::Sequence::of(std::move(there), std::move(back_again))));
        scene->schedule_update([this](float) { ++m_updates; });
        return d.run_scene(scene);
    }
    long updates() const { return m_updates; }

private:
    long m_updates = 0;
};

int run(const Options& options) {
    stage::FileSystem& fs = stage::files();
    fs.set_resource_root(options.resources.empty() ? executable_folder() + "Resources/" : options.resources);
    const std::string writable = options.writable.empty() ? stage::default_writable_folder() : options.writable;
    if (!fs.set_writable_path(writable)) {
        std::fprintf(stderr, "ironvaunt: cannot use the writable folder %s\n", writable.c_str());
        return EXIT_FAILURE;
    }
    if (!options.screenshot.empty()) {
        std::fprintf(stderr, "ironvaunt: --screenshot is not available yet (it comes with the window backend)\n");
        return EXIT_FAILURE;
    }
    if (!options.headless) {
        std::fprintf(stderr, "ironvaunt: the window backend is not built yet; run with --headless\n");
        return EXIT_FAILURE;
    }
    HeadlessDemo app;
    stage::HeadlessRun run;
    run.frames = static_cast<int>(options.frames);
    run.dt = static_cast<float>(options.dt);
    const int status = stage::run_headless(app, run);
    if (status == 0) {
        std::printf("ironvaunt: %ld headless frames run (%ld updates), writable folder %s\n", options.frames,
                    app.updates(), fs.writable_path().c_str());
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::printf("Ironvaunt %s (stage %s)\n", qv::Get_Version_Text(), stage::version());
        return EXIT_SUCCESS;
    }
    return run(options);
}
