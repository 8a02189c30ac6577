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

struct EngineState {
    detail::FrameRegistry registry;
    FileSystem files;
    SettingsStore settings;
    InputDispatcher input;
    std::unique_ptr<Audio> audio = std::make_unique<RecordingAudio>();
    FrameDriver driver;

    ~EngineState() { driver.purge(); }
};

EngineState& state() {
    static EngineState s;
    return s;
}

}  // namespace

namespace detail {
FrameRegistry& frame_registry() { return state().registry; }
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
