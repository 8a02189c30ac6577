/*
 * Keeps a record of audio requests instead of producing sound. A request is appended to one call
 * list, and a few flags track whether music would be playing, paused or looping. Names go through
 * resolve first; one that is not found is logged and still recorded, with an empty path, and the
 * caller gets false or 0.
 */
#include "stage/audio.h"

#include "stage/files.h"
#include "stage/log.h"

namespace stage {

const char* audio_op_name(AudioOp op) {
    switch (op) {
        case AudioOp::PreloadMusic: return "preload_music";
        case AudioOp::PlayMusic: return "play_music";
        case AudioOp::StopMusic: return "stop_music";
        case AudioOp::PauseMusic: return "pause_music";
        case AudioOp::ResumeMusic: return "resume_music";
        case AudioOp::PreloadEffect: return "preload_effect";
        case AudioOp::PlayEffect: return "play_effect";
        case AudioOp::StopAllEffects: return "stop_all_effects";
        case AudioOp::End: return "end";
    }
    // Reached just for a value outside the enumerators; leaving out a default case lets compilers
    // warn about a missing one.
    return "?";
}

std::string RecordingAudio::resolve(AudioOp op, const std::string& name) {
    std::string path = files().full_path(name);
    if (path.empty()) log_error(std::string("audio: ") + audio_op_name(op) + ": no file \"" + name + "\"");
    return path;
}

bool RecordingAudio::preload_music(const std::string& name) {
    const std::string path = resolve(AudioOp::PreloadMusic, name);
    m_calls.push_back({AudioOp::PreloadMusic, name, path});
    return !path.empty();
}

bool RecordingAudio::play_music(const std::string& name, bool loop) {
    const std::string path = resolve(AudioOp::PlayMusic, name);
    AudioCall call{AudioOp::PlayMusic, name, path};
    call.loop = loop;
    m_calls.push_back(call);
    // A missing file leaves the flags alone, so music started earlier still counts as playing.
    if (path.empty()) return false;
    m_music = name;
    m_playing = true;
    m_paused = false;
    m_loop = loop;
    return true;
}

void RecordingAudio::stop_music() {
    m_calls.push_back({AudioOp::StopMusic, {}, {}});
    m_playing = false;
    m_paused = false;
}

void RecordingAudio::pause_music() {
    m_calls.push_back({AudioOp::PauseMusic, {}, {}});
    // Without this test, a pause while nothing plays would leave the paused flag set.
    if (m_playing) m_paused = true;
}

void RecordingAudio::resume_music() {
    m_calls.push_back({AudioOp::ResumeMusic, {}, {}});
    m_paused = false;
}

bool RecordingAudio::preload_effect(const std::string& name) {
    const std::string path = resolve(AudioOp::PreloadEffect, name);
    m_calls.push_back({AudioOp::PreloadEffect, name, path});
    return !path.empty();
}

unsigned RecordingAudio::play_effect(const std::string& name, float pitch, float pan, float gain) {
    const std::string path = resolve(AudioOp::PlayEffect, name);
    AudioCall call{AudioOp::PlayEffect, name, path};
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Zero marks failure, so the counter is raised before use and advances only for files that
    // were found.
    call.id = path.empty() ? 0 : ++m_next_effect;
    m_calls.push_back(call);
    return call.id;
}

void RecordingAudio::stop_all_effects() { m_calls.push_back({AudioOp::StopAllEffects, {}, {}}); }

// Unlike stop_music, this also forgets the track name and the loop setting; the recorded calls
// remain.
void RecordingAudio::end() {
    m_calls.push_back({AudioOp::End, {}, {}});
    m_music.clear();
    m_playing = false;
    m_paused = false;
    m_loop = false;
}

}  // namespace stage
