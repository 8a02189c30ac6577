// The desktop entry: options, folders, then the run, in a window or headless.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/QVVersion.h"
#include "platform/AppLaunch.h"
#include "stage/application.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_run.h"
#include "stage/version.h"

namespace {

// Exit status for a command line that cannot be parsed, kept apart from EXIT_FAILURE so a caller
// can tell a typing mistake from a run that failed.
constexpr int kExitUsage = 2;

// Settings as typed. The two _given flags matter because 60 frames and the default dt apply to the
// headless run alone; the window run uses them to tell "--frames 60" from no option at all.
struct Options {
    std::string resources;
    std::string writable;
    bool headless = false;
    long frames = 60;
    bool frames_given = false;
    double dt = stage::kDefaultFrameInterval;
    bool dt_given = false;
    std::string screenshot;
    bool help = false;
    bool version = false;
};

// The defaults quoted here repeat those in Options and run(), so a change to one needs the other.
const char kUsage[] =
    "Usage: ironvaunt [options]\n"
    "  --resources DIR    resource folder (default: Resources/ next to the executable)\n"
    "  --writable DIR     writable folder for settings and logs\n"
    "                     (default: $XDG_DATA_HOME/ironvaunt/, else ~/.local/share/ironvaunt/)\n"
    "  --headless         run without a window (default: in a window)\n"
    "  --frames N         number of frames to run, then quit\n"
    "                     (default: 60 when headless, else until the window closes)\n"
    "  --dt SECONDS       fixed frame time (default: 1/60 headless, else the wall clock)\n"
    "  --screenshot FILE  write the last frame as a PNG file\n"
    "  --version          print the version and quit\n"
    "  --help             print this text and quit\n";

// Accepts text only if strtol consumes it to the end: "60x" leaves end at the x and is refused.
// errno is cleared first because strtol sets it on overflow but does not reset it. The upper bound
// also lets run_headless cast the count to int without loss.
std::optional<long> parse_count(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0 || value < 0 || value > 100'000'000) return std::nullopt;
    return value;
}

// The same whole-text test with strtod, which also reads "inf" and "nan"; isfinite turns those
// away. Zero is refused too, which leaves 0 free to mean the wall clock in the window run.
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
        // An empty value would silently fall back to the default or do nothing.
        const bool has_value = i + 1 < argc && argv[i + 1][0] != '\0';
        // Steps i onto the value, so the loop carries on after it: for "--frames 120" at i = 1 it
        // reads argv[2], and the next round starts at 3. Call it once per option.
        auto value = [&]() { return std::string(argv[++i]); };
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (!has_value && (arg == "--resources" || arg == "--writable" || arg == "--frames" ||
                                  arg == "--dt" || arg == "--screenshot")) {
            // Tested before the branches that call value(), so argv[i] still names the option here
            // and those branches can read argv[i + 1] without a check of their own.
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
            out.frames_given = true;
        } else if (arg == "--dt") {
            const auto dt = parse_seconds(value());
            if (!dt) {
                std::fprintf(stderr, "ironvaunt: --dt takes seconds above 0 and at most 10\n");
                return false;
            }
            out.dt = *dt;
            out.dt_given = true;
        } else {
            std::fprintf(stderr, "ironvaunt: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

// Follows the Linux link to the running binary, so the default resources are found whatever the
// current directory is. If the link cannot be read, the current directory is used. The result ends
// in a slash, since run() appends "Resources/" directly.
std::string executable_folder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("./") : exe.parent_path().string() + "/";
}

int run_headless(const Options& options) {
    stage::HeadlessRun run;
    run.frames = static_cast<int>(options.frames);
    run.dt = static_cast<float>(options.dt);
    if (options.screenshot.empty()) return App_Run_Headless(run);
    // With zero frames there is no last frame to write, so this is refused before anything
    // launches.
    if (options.frames == 0) {
        std::fprintf(stderr, "ironvaunt: --screenshot needs at least one frame\n");
        return EXIT_FAILURE;
    }
    // Frame N is drawn offscreen while it is stepped.
    stage::sdl::FrameCapture capture(nullptr, static_cast<std::uint64_t>(options.frames), options.screenshot);
    // The driver is handed the address of a local object, so it must be reset to null before this
    // function returns.
    stage::driver().set_renderer(&capture);
    const int status = App_Run_Headless(run);
    stage::driver().set_renderer(nullptr);
    // A failed run keeps its own status; the missing picture turns only an otherwise successful
    // run into a failure.
    if (status == 0 && !capture.succeeded()) {
        std::fprintf(stderr, "ironvaunt: no screenshot written to %s\n", options.screenshot.c_str());
        return EXIT_FAILURE;
    }
    return status;
}

int run(const Options& options) {
    stage::FileSystem& fs = stage::files();
    const std::string resources = options.resources.empty() ? executable_folder() + "Resources/" : options.resources;
    const std::string writable = options.writable.empty() ? stage::default_writable_folder() : options.writable;
    std::string problem;
    // The writable folder is checked only after the resource folder passes, so problem holds the
    // reason of the first failure. Both checks come before the file system is pointed at either
    // path.
    if (!App_Check_Resource_Folder(resources, problem) || !App_Check_Writable_Folder(writable, problem)) {
        std::fprintf(stderr, "ironvaunt: %s\n", problem.c_str());
        return EXIT_FAILURE;
    }
    fs.set_resource_root(resources);
    if (!fs.set_writable_path(writable)) {
        std::fprintf(stderr, "ironvaunt: cannot use the writable folder %s\n", writable.c_str());
        return EXIT_FAILURE;
    }
    if (!options.headless) {
        stage::sdl::WindowRun run;
        // Zero stands for no limit here, and for the wall clock in fixed_dt below, so both are
        // passed when the option was not given.
        run.frames = options.frames_given ? static_cast<std::uint64_t>(options.frames) : 0;
        run.fixed_dt = options.dt_given ? static_cast<float>(options.dt) : 0.0f;
        run.screenshot = options.screenshot;
        // An explicit zero would read as no limit, so it ends here without opening a window.
        if (options.frames_given && options.frames == 0) return EXIT_SUCCESS;
        return App_Run_Window(run) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const int status = run_headless(options);
    if (status == 0) {
        std::printf("ironvaunt: %ld headless frames run, writable folder %s\n", options.frames,
                    fs.writable_path().c_str());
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
    // Help wins when both --help and --version are given. Both return before run(), so neither
    // needs usable folders.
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
