// Synthesises the game's placeholder sounds and writes them as MP3 files:
//   gen_sound <resource folder>
// writes Sound/theme.mp3 (a short looping tune) and Sound/tap.mp3 (a click).
// Everything is made here from oscillators and a seeded noise source, so the
// output is the same on every run.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Note {
    float beat;      // start, in beats
    float length;    // in beats
    int semitone;    // from A4 (440 Hz)
    float level;
};

// A calm minor-pentatonic line over a slow bass: eight bars of four beats.
constexpr Note kMelody[] = {
    {0, 1, 0, 0.5f},    {1, 1, 3, 0.45f},  {2, 1.5f, 5, 0.5f}, {3.5f, 0.5f, 7, 0.4f},
    {4, 2, 10, 0.5f},   {6, 1, 7, 0.4f},   {7, 1, 5, 0.4f},    {8, 1, 3, 0.45f},
    {9, 1, 5, 0.45f},   {10, 2, 7, 0.5f},  {12, 1, 5, 0.4f},   {13, 1, 3, 0.4f},
    {14, 2, 0, 0.5f},   {16, 1, 12, 0.45f}, {17, 1, 10, 0.4f}, {18, 1.5f, 7, 0.45f},
    {19.5f, 0.5f, 5, 0.4f}, {20, 2, 7, 0.5f}, {22, 1, 10, 0.4f}, {23, 1, 12, 0.45f},
    {24, 1, 10, 0.45f}, {25, 1, 7, 0.4f},  {26, 2, 5, 0.45f},  {28, 1, 3, 0.4f},
    {29, 1, 5, 0.4f},   {30, 2, 0, 0.5f},
};

constexpr Note kBass[] = {
    {0, 4, -24, 0.35f},  {4, 4, -21, 0.35f},  {8, 4, -26, 0.35f}, {12, 4, -24, 0.35f},
    {16, 4, -19, 0.35f}, {20, 4, -21, 0.35f}, {24, 4, -26, 0.35f}, {28, 4, -24, 0.35f},
};

constexpr float kBeatSeconds = 0.375f;  // 160 beats per minute
constexpr float kBars = 8.0f;

float frequency(int semitone) { return 440.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f); }

// Soft attack, exponential decay, short release: no clicks at the edges.
float envelope(float t, float length) {
    const float attack = std::min(1.0f, t / 0.02f);
    const float release = std::clamp((length - t) / 0.05f, 0.0f, 1.0f);
    return attack * release * std::exp(-2.2f * t);
}

void add_voice(std::vector<float>& out, const Note& note, float brightness) {
    const auto start = static_cast<std::size_t>(note.beat * kBeatSeconds * kRate);
    const float seconds = note.length * kBeatSeconds;
    const auto count = static_cast<std::size_t>(seconds * kRate);
    const float f = frequency(note.semitone);
    for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float phase = 2.0f * std::numbers::pi_v<float> * f * t;
        // A few harmonics for a mellow, plucked tone.
        const float tone = std::sin(phase) + brightness * 0.5f * std::sin(2.0f * phase) +
                           brightness * 0.25f * std::sin(3.0f * phase);
        out[start + i] += note.level * envelope(t, seconds) * tone;
    }
}

class Noise {
public:
    float next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(m_state >> 40) / static_cast<float>(1 << 24) * 2.0f - 1.0f;
    }

private:
    std::uint64_t m_state = 0x1F2E3D4C5B6A7988ULL;
};

std::vector<float> theme() {
    std::vector<float> out(static_cast<std::size_t>(kBars * 4 * kBeatSeconds * kRate), 0.0f);
    for (const Note& n : kMelody) add_voice(out, n, 0.6f);
    for (const Note& n : kBass) add_voice(out, n, 0.2f);
    // A quiet brushed beat on every half beat.
    Noise noise;
    const auto step = static_cast<std::size_t>(kBeatSeconds * kRate / 2);
    for (std::size_t at = 0; at < out.size(); at += step) {
        float low = 0.0f;
        for (std::size_t i = 0; i < 2000 && at + i < out.size(); ++i) {
            low += 0.3f * (noise.next() - low);
            out[at + i] += 0.06f * low * std::exp(-static_cast<float>(i) / 400.0f);
        }
    }
    return out;
}

std::vector<float> tap() {
    std::vector<float> out(static_cast<std::size_t>(0.12f * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float f = 1400.0f - 5000.0f * t;  // a short falling blip
        out[i] = 0.7f * std::exp(-t * 40.0f) * std::sin(2.0f * std::numbers::pi_v<float> * f * t);
    }
    return out;
}

bool write_mp3(const std::vector<float>& samples, const std::filesystem::path& path) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const float gain = peak > 0.0f ? 0.85f / peak : 1.0f;
    std::vector<short> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) pcm[i] = static_cast<short>(std::lround(samples[i] * gain * 32767.0f));

    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 96);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_write_id3tag_automatic(lame, 0);
    std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
    int written = -1;
    if (lame_init_params(lame) >= 0) {
        const int body = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                                            static_cast<int>(mp3.size()));
        const int tail = body < 0 ? -1 : lame_encode_flush(lame, mp3.data() + body, static_cast<int>(mp3.size()) - body);
        if (body >= 0 && tail >= 0) written = body + tail;
    }
    lame_close(lame);
    if (written < 0) return false;
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(mp3.data(), 1, static_cast<std::size_t>(written), f) == static_cast<std::size_t>(written);
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sound <resource folder>\n");
        return 2;
    }
    const std::filesystem::path sound = std::filesystem::path(argv[1]) / "Sound";
    std::error_code ec;
    std::filesystem::create_directories(sound, ec);
    struct Output {
        const char* file;
        std::vector<float> (*make)();
    };
    const Output outputs[] = {{"theme.mp3", theme}, {"tap.mp3", tap}};
    for (const Output& o : outputs) {
        if (!write_mp3(o.make(), sound / o.file)) {
            std::fprintf(stderr, "gen_sound: cannot write %s\n", (sound / o.file).string().c_str());
            return 1;
        }
    }
    return 0;
}
