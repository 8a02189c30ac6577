#pragma once
// The SDL_mixer audio backend: one music track (MP3 and what else the mixer
// reads) and effects on mixing channels. SDL_mixer has no pitch: a pitched
// effect plays a resampled copy (faster and higher, or slower and lower),
// kept for the next play at that pitch. With SDL_AUDIODRIVER=dummy
// everything works without a sound device.
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/audio.h"

namespace stage::sdl {

class MixerAudio final : public Audio {
public:
    // Opens the audio device; null and a log line when it cannot (or when
    // one is open already).
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool preload_music(const std::string& name) override;
    bool play_music(const std::string& name, bool loop) override;
    void stop_music() override;
    void pause_music() override;
    void resume_music() override;
    bool is_music_playing() const override;

    bool preload_effect(const std::string& name) override;
    unsigned play_effect(const std::string& name, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f) override;
    void stop_all_effects() override;
    void end() override;

    std::size_t music_loaded() const { return m_music.size(); }
    std::size_t effects_loaded() const { return m_effects.size(); }
    std::size_t pitched_copies() const { return m_pitched.size(); }

    static constexpr int kChannels = 32;
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

private:
    struct MusicFree {
        void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
    };
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
    // A resampled copy: the chunk points into samples.
    struct Pitched {
        std::vector<Sint16> samples;
        ChunkPtr chunk;
    };

    MixerAudio() = default;
    Mix_Music* music_for(const char* op, const std::string& name);
    Mix_Chunk* effect_for(const char* op, const std::string& name, std::string* path_out);
    Mix_Chunk* pitched(const std::string& path, Mix_Chunk& source, float pitch);

    std::map<std::string, MusicPtr> m_music;      // by resolved path
    std::map<std::string, ChunkPtr> m_effects;    // by resolved path
    std::map<std::pair<std::string, int>, Pitched> m_pitched;  // by path and pitch in hundredths
    int m_frequency = 0;
    Uint16 m_format = 0;
    int m_channels = 0;
    unsigned m_next_effect = 0;
};

}  // namespace stage::sdl
