#pragma once
// A small synthesiser: seeded noise, oscillators, envelopes and filters that
// add into sample buffers at 44.1 kHz. Deterministic: the same calls give the
// same samples.
#include <cstdint>
#include <vector>

namespace gen_sound {

inline constexpr int kRate = 44100;
inline constexpr float kTau = 6.28318530718f;

class Noise {
public:
    explicit Noise(std::uint64_t seed) : m_state(seed * 2862933555777941757ULL + 3037000493ULL) {}
    float next();  // uniform in [-1, 1)
    float uniform(float lo, float hi) { return lo + (hi - lo) * (next() * 0.5f + 0.5f); }

private:
    std::uint64_t m_state;
};

// Two channels; a mono sound uses only the left one.
struct Track {
    std::vector<float> left, right;
    bool stereo = false;
    explicit Track(float seconds, bool isStereo = false);
    std::size_t size() const { return left.size(); }
    // Adds a sample with a pan from -1 (left) to 1 (right); wraps around the
    // end when wrap is set, so that a looped track joins.
    void add(std::size_t at, float value, float pan = 0.0f, bool wrap = false);
};

// One-pole low pass and a state-variable band pass.
struct LowPass {
    float a = 0.0f, y = 0.0f;
    explicit LowPass(float cutoff);
    float run(float x) { return y += a * (x - y); }
};
struct BandPass {
    float f, q, low = 0.0f, band = 0.0f;
    BandPass(float centre, float resonance);
    float run(float x);
};

float Semitone(float fromA4);  // frequency of a note in semitones from A4

// Building blocks; start and length in seconds, level linear.
// A decaying partial: sine at f with exponential decay time tau.
void Partial(Track& t, float start, float f, float level, float tau, float length, float pan = 0.0f, bool wrap = false);
// A plucked string (Karplus-Strong) of the given length.
void Pluck(Track& t, Noise& noise, float start, float f, float level, float length, float damping, float pan = 0.0f,
           bool wrap = false);
// Band-passed noise with an attack and an exponential decay.
void NoiseHit(Track& t, Noise& noise, float start, float centre, float q, float level, float attack, float tau,
              float length, float pan = 0.0f, bool wrap = false);
// A thud: a falling sine from f0 to f1.
void Thud(Track& t, float start, float f0, float f1, float level, float tau, float pan = 0.0f, bool wrap = false);
// A held tone of a few harmonics with vibrato, soft attack and release.
void Tone(Track& t, float start, float f, float level, float length, const std::vector<float>& harmonics,
          float vibrato = 0.0f, float pan = 0.0f, bool wrap = false, float glideTo = 0.0f);
// A metal clang: inharmonic partials.
void Clang(Track& t, Noise& noise, float start, float f, float level, float pan = 0.0f);

// Scales the track so its RMS is rmsDb (dBFS) but its peak stays at or below
// peakDb, then fades 5 ms at both edges.
void Finish(Track& t, float rmsDb, float peakDb);

}  // namespace gen_sound
