/*
 * Plays music and effects through SDL_mixer, whose state is global to the process, so one backend
 * may be open at a time. Names are resolved to full paths, and those paths key the caches that own
 * the loaded music and chunks; playing loads on first use, and preloading just fills the cache
 * early. An effect at another pitch goes through a further cache of resampled copies, then onto a
 * free channel. Shutting down halts playback, frees the caches and closes the device, in that
 * order.
 */
#include "stage/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "stage/files.h"
#include "stage/log.h"

namespace stage::sdl {
namespace {

// True while a MixerAudio exists; set at the end of a successful open() and cleared by the
// destructor.
bool g_open = false;
constexpr std::size_t kMaxPitchedCopies = 64;

std::string resolve(const char* op, const std::string& name) {
    std::string path = files().full_path(name);
    if (path.empty()) log_error(std::string("audio: ") + op + ": no file \"" + name + "\"");
    return path;
}

// Volume of one side from 0 to 255, where towards is the pan seen from that side. With pan 0.5 the
// left side gets 1 - 0.5, hence 128, and the right is clamped to the full 255; the centre leaves
// both at 255.
Uint8 pan_side(float towards) { return static_cast<Uint8>(std::lround(255.0f * std::clamp(1.0f + towards, 0.0f, 1.0f))); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (g_open) {
        log_error("audio: the mixer is open already");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_error(std::string("audio: no sound system: ") + SDL_GetError());
        return nullptr;
    }
    // A missing MP3 decoder is not fatal: effects and other music formats can still work.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        log_warning(std::string("audio: no MP3 decoder: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_error(std::string("audio: cannot open the sound device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    // The device may open with a different format from the one asked for; pitched() relies on the
    // actual one.
    Mix_QuerySpec(&audio->m_frequency, &audio->m_format, &audio->m_channels);
    Mix_AllocateChannels(kChannels);
    g_open = true;
    return audio;
}

MixerAudio::~MixerAudio() {
    // Chunks and music have to be freed while the mixer is still open.
    end();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

Mix_Music* MixerAudio::music_for(const char* op, const std::string& name) {
    const std::string path = resolve(op, name);
    if (path.empty()) return nullptr;
    auto it = m_music.find(path);
    if (it != m_music.end()) return it->second.get();
    MusicPtr music(Mix_LoadMUS(path.c_str()));
    if (!music) {
        log_error(std::string("audio: ") + op + ": cannot read \"" + name + "\": " + Mix_GetError());
        return nullptr;
    }
    // The map owns the music; the pointer stays valid until end() clears the map.
    return m_music.emplace(path, std::move(music)).first->second.get();
}

bool MixerAudio::preload_music(const std::string& name) { return music_for("preload_music", name) != nullptr; }

bool MixerAudio::play_music(const std::string& name, bool loop) {
    Mix_Music* music = music_for("play_music", name);
    if (!music) return false;
    // -1 repeats without end, 1 plays the track once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        log_error("audio: play_music: cannot play \"" + name + "\": " + Mix_GetError());
        return false;
    }
    return true;
}

void MixerAudio::stop_music() { Mix_HaltMusic(); }
void MixerAudio::pause_music() { Mix_PauseMusic(); }
void MixerAudio::resume_music() { Mix_ResumeMusic(); }
// The mixer counts paused music as playing, so the pause is tested as well.
bool MixerAudio::is_music_playing() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

Mix_Chunk* MixerAudio::effect_for(const char* op, const std::string& name, std::string* path_out) {
    const std::string path = resolve(op, name);
    if (path.empty()) return nullptr;
    // Gives the caller the resolved path, which pitched() uses in its key.
    if (path_out) *path_out = path;
    auto it = m_effects.find(path);
    if (it != m_effects.end()) return it->second.get();
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        log_error(std::string("audio: ") + op + ": cannot read \"" + name + "\": " + Mix_GetError());
        return nullptr;
    }
    return m_effects.emplace(path, std::move(chunk)).first->second.get();
}

bool MixerAudio::preload_effect(const std::string& name) { return effect_for("preload_effect", name, nullptr) != nullptr; }

// Returns a resampled copy of source, or source itself when no copy is needed or can be made, so
// the result is never null.
Mix_Chunk* MixerAudio::pitched(const std::string& path, Mix_Chunk& source, float pitch) {
    // Only 16-bit samples are resampled; anything else plays at its own pitch.
    if (m_format != AUDIO_S16SYS || m_channels <= 0) return &source;
    // Whole hundredths make a stable key: 1.204 and 1.2 share the copy for 120, and 9.0 is clamped
    // to 400.
    const int hundredths = static_cast<int>(std::lround(std::clamp(pitch, kMinPitch, kMaxPitch) * 100.0f));
    if (hundredths == 100) return &source;
    const auto key = std::make_pair(path, hundredths);
    auto it = m_pitched.find(key);
    if (it != m_pitched.end()) return it->second.chunk.get();
    // A full cache is emptied as a whole before the next copy is added. Freeing a chunk also halts
    // any channel playing it.
    if (m_pitched.size() >= kMaxPitchedCopies) m_pitched.clear();

    const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
    const std::size_t channels = static_cast<std::size_t>(m_channels);
    const std::size_t frames_in = source.alen / (sizeof(Sint16) * channels);
    // Interpolation needs two neighbouring frames.
    if (frames_in < 2) return &source;
    const double step = hundredths / 100.0;
    // Counts the steps that fit between the first and last frame, plus the first: 5 frames at
    // pitch 2 give 4 / 2 + 1 = 3, read at positions 0, 2 and 4.
    const auto frames_out = static_cast<std::size_t>(static_cast<double>(frames_in - 1) / step) + 1;
    Pitched copy;
    copy.samples.resize(frames_out * channels);
    for (std::size_t f = 0; f < frames_out; ++f) {
        const double at = static_cast<double>(f) * step;
        // Held to the last but one frame so that i + 1 exists; position 4 of 5 frames becomes i =
        // 3 with t = 1, the last frame itself.
        const auto i = std::min(static_cast<std::size_t>(at), frames_in - 2);
        const double t = at - static_cast<double>(i);
        for (std::size_t c = 0; c < channels; ++c) {
            const double a = in[i * channels + c], b = in[(i + 1) * channels + c];
            copy.samples[f * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    // The chunk refers to the samples without copying them. Moving the vector into the map keeps
    // its buffer, so the pointer stays good.
    copy.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy.samples.data()),
                                       static_cast<Uint32>(copy.samples.size() * sizeof(Sint16))));
    if (!copy.chunk) return &source;
    copy.chunk->volume = source.volume;
    return m_pitched.emplace(key, std::move(copy)).first->second.chunk.get();
}

// Returns a number from 1 upwards for a started effect and 0 for failure. A pitch that is not
// finite or not positive plays the sound unchanged.
unsigned MixerAudio::play_effect(const std::string& name, float pitch, float pan, float gain) {
    std::string path;
    Mix_Chunk* chunk = effect_for("play_effect", name, &path);
    if (!chunk) return 0;
    if (std::isfinite(pitch) && pitch > 0.0f) chunk = pitched(path, *chunk, pitch);
    // -1 searches all channels for a free one; a sound already playing is not cut off for a new
    // one.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        log_warning("audio: play_effect: every channel is busy, \"" + name + "\" is not played");
        return 0;
    }
    // Volume and panning first, so the first samples already have them.
    const float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
    Mix_SetPanning(channel, pan_side(-p), pan_side(p));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        log_error("audio: play_effect: cannot play \"" + name + "\": " + Mix_GetError());
        return 0;
    }
    return ++m_next_effect;
}

void MixerAudio::stop_all_effects() { Mix_HaltChannel(-1); }

void MixerAudio::end() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Playback is halted above, so no channel still reads the data freed here.
    m_pitched.clear();
    m_effects.clear();
    m_music.clear();
}

}  // namespace stage::sdl
