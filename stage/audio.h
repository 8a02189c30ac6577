#pragma once
// Background music and sound effects. Names resolve through the search paths
// (stage/files.h). The default backend records every call without a sound
// device; the SDL backend installs itself with set_audio().
#include <memory>
#include <string>
#include <vector>

namespace stage {

class Audio {
public:
    virtual ~Audio() = default;

    // Music: one track at a time. stop keeps the preloaded data; is_playing
    // is false while paused.
    virtual bool preload_music(const std::string& name) = 0;
    virtual bool play_music(const std::string& name, bool loop) = 0;
    virtual void stop_music() = 0;
    virtual void pause_music() = 0;
    virtual void resume_music() = 0;
    virtual bool is_music_playing() const = 0;

    // Effects: play gives an id above 0, or 0 when the effect cannot play.
    // Pitch 1 is unchanged, pan -1 left .. 1 right, gain 0..1.
    virtual bool preload_effect(const std::string& name) = 0;
    virtual unsigned play_effect(const std::string& name, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f) = 0;
    virtual void stop_all_effects() = 0;

    // Stops everything and frees all sound data.
    virtual void end() = 0;
};

enum class AudioOp {
    PreloadMusic,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    PreloadEffect,
    PlayEffect,
    StopAllEffects,
    End,
};

const char* audio_op_name(AudioOp op);

struct AudioCall {
    AudioOp op;
    std::string name;
    std::string path;  // the name resolved through the search paths ("" when not found)
    bool loop = false;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    unsigned id = 0;  // what play_effect returned
};

// Keeps every call; a name that resolves to no file fails (false / id 0 and
// a log line) like a real device would.
class RecordingAudio final : public Audio {
public:
    bool preload_music(const std::string& name) override;
    bool play_music(const std::string& name, bool loop) override;
    void stop_music() override;
    void pause_music() override;
    void resume_music() override;
    bool is_music_playing() const override { return m_playing && !m_paused; }
    bool preload_effect(const std::string& name) override;
    unsigned play_effect(const std::string& name, float pitch, float pan, float gain) override;
    void stop_all_effects() override;
    void end() override;

    const std::vector<AudioCall>& calls() const { return m_calls; }
    void clear_calls() { m_calls.clear(); }
    const std::string& current_music() const { return m_music; }
    bool music_paused() const { return m_paused; }
    bool music_looped() const { return m_loop; }

private:
    std::string resolve(AudioOp op, const std::string& name);

    std::vector<AudioCall> m_calls;
    std::string m_music;
    bool m_playing = false;
    bool m_paused = false;
    bool m_loop = false;
    unsigned m_next_effect = 0;
};

Audio& audio();
// Null puts a fresh recording backend back.
void set_audio(std::unique_ptr<Audio> backend);
// The current backend when it is the recording one, else null.
RecordingAudio* recording_audio();

}  // namespace stage
