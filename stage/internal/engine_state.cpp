// The engine's global objects, in one place so that they are built and torn
// down in a fixed order: the frame driver goes first, taking the tree (and the
// listeners its nodes hold) with it, while everything it may touch still lives.
#include <memory>

#include "stage/audio.h"
#include "stage/frame_driver.h"
#include "stage/files.h"
#include "stage/input.h"
#include "stage/internal/frame_registry.h"
#include "stage/settings.h"

namespace stage {
namespace {

// Trivially destructible, so it stays readable after the state has gone.
constinit bool g_torn_down = false;

struct EngineState {
    FileSystem files;
    SettingsStore settings;
    InputDispatcher input;
    std::unique_ptr<Audio> audio = std::make_unique<RecordingAudio>();
    FrameDriver driver;

    ~EngineState() {
        driver.purge();
        g_torn_down = true;
    }
};

EngineState& state() {
    static EngineState s;
    return s;
}

}  // namespace

namespace detail {

// Never destroyed: objects of the program that outlive the state at exit (globals built
// before it) still drop nodes, and a node leaves the frame lists as it goes.
FrameRegistry& frame_registry() {
    static FrameRegistry* const registry = new FrameRegistry();
    return *registry;
}

bool engine_state_torn_down() { return g_torn_down; }

}  // namespace detail

FileSystem& files() { return state().files; }
SettingsStore& settings() { return state().settings; }
InputDispatcher& input() { return state().input; }
FrameDriver& driver() { return state().driver; }
Audio& audio() { return *state().audio; }

void set_audio(std::unique_ptr<Audio> backend) {
    state().audio = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
}

RecordingAudio* recording_audio() { return dynamic_cast<RecordingAudio*>(state().audio.get()); }

}  // namespace stage
