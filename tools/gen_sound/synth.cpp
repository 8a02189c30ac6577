/*
 * Mixes synthesised sounds into float sample buffers. Each generator turns its start and length in
 * seconds into sample indices, shapes an oscillator, a delay line or filtered noise with an
 * envelope, and adds the result through Track::add, so sounds layer over what is already there.
 * Generators that take a Noise advance its state, which makes the order of calls part of the
 * result. Finish measures and scales the whole track, so it belongs after the last sound.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace gen_sound {

float Noise::next() {
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 24 bits are used because the low bits of such a generator repeat quickly. They fit a
    // float exactly: 0 to 2^24 - 1 over 2^23, minus 1, stays below 1.
    return static_cast<float>(m_state >> 40) / static_cast<float>(1 << 23) - 1.0f;
}

Track::Track(float seconds, bool isStereo) : stereo(isStereo) {
    const auto n = static_cast<std::size_t>(seconds * kRate);
    left.assign(n, 0.0f);
    // A mono track leaves right empty, so code must check stereo before indexing it.
    if (stereo) right.assign(n, 0.0f);
}

void Track::add(std::size_t at, float value, float pan, bool wrap) {
    if (at >= size()) {
        // The size test also keeps the modulo below from dividing by zero. With wrap, index 44110
        // in a one-second track lands on 10.
        if (!wrap || size() == 0) return;
        at %= size();
    }
    if (!stereo) {
        left[at] += value;
        return;
    }
    // Equal-power pan: the squares of both gains add up to 1, so a centred sound gets about 0.707
    // per side.
    const float p = std::clamp(pan, -1.0f, 1.0f) * 0.5f + 0.5f;
    left[at] += value * std::sqrt(1.0f - p);
    right[at] += value * std::sqrt(p);
}

LowPass::LowPass(float cutoff) : a(1.0f - std::exp(-kTau * cutoff / kRate)) {}

BandPass::BandPass(float centre, float resonance) : f(2.0f * std::sin(3.14159265f * centre / kRate)), q(1.0f / resonance) {}

float BandPass::run(float x) {
    // The order matters: high needs the new low but the old band.
    low += f * band;
    const float high = x - low - q * band;
    band += f * high;
    return band;
}

float Semitone(float fromA4) { return 440.0f * std::pow(2.0f, fromA4 / 12.0f); }

namespace {
std::size_t At(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate); }
}  // namespace

void Partial(Track& t, float start, float f, float level, float tau, float length, float pan, bool wrap) {
    const std::size_t s = At(start), n = At(length);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / kRate;
        const float attack = std::min(1.0f, x / 0.002f);
        t.add(s + i, level * attack * std::exp(-x / tau) * std::sin(kTau * f * x), pan, wrap);
    }
}

void Pluck(Track& t, Noise& noise, float start, float f, float level, float length, float damping, float pan, bool wrap) {
    // At least two samples, so the line is never empty and i % period is defined. 440 Hz gives 100
    // samples.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / f));
    std::vector<float> line(period);
    for (float& v : line) v = noise.next();
    const std::size_t s = At(start), n = At(length);
    float prev = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = i % period;
        const float out = line[k];
        // Averaging neighbours dulls the string on each pass. prev holds the value as read, since
        // the slot before has already been overwritten.
        line[k] = damping * 0.5f * (out + prev);
        prev = out;
        const float x = static_cast<float>(i) / kRate;
        const float release = std::clamp((length - x) / 0.05f, 0.0f, 1.0f);
        t.add(s + i, level * out * release, pan, wrap);
    }
}

void NoiseHit(Track& t, Noise& noise, float start, float centre, float q, float level, float attack, float tau,
              float length, float pan, bool wrap) {
    BandPass filter(centre, q);
    const std::size_t s = At(start), n = At(length);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / kRate;
        // The floor keeps a zero attack from dividing by zero; the decay starts only once the
        // attack is over.
        const float env = std::min(1.0f, x / std::max(attack, 1e-4f)) * std::exp(-std::max(0.0f, x - attack) / tau);
        t.add(s + i, level * env * filter.run(noise.next()), pan, wrap);
    }
}

void Thud(Track& t, float start, float f0, float f1, float level, float tau, float pan, bool wrap) {
    // After six time constants exp(-6) leaves about 0.25% of the level, so the cut is hardly
    // heard.
    const std::size_t s = At(start), n = At(tau * 6.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / kRate;
        const float f = f1 + (f0 - f1) * std::exp(-x / (tau * 0.5f));
        // The phase is summed step by step because the frequency changes; sin(kTau * f * x) would
        // give the wrong pitch.
        phase += kTau * f / kRate;
        const float attack = std::min(1.0f, x / 0.003f);
        t.add(s + i, level * attack * std::exp(-x / tau) * std::sin(phase), pan, wrap);
    }
}

void Tone(Track& t, float start, float f, float level, float length, const std::vector<float>& harmonics, float vibrato,
          float pan, bool wrap, float glideTo) {
    const std::size_t s = At(start), n = At(length);
    float phase = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float x = static_cast<float>(i) / kRate;
        const float glide = glideTo > 0.0f ? f + (glideTo - f) * (x / length) : f;
        phase += kTau * glide * (1.0f + vibrato * std::sin(kTau * 5.5f * x)) / kRate;
        float v = 0.0f;
        // Entry h is the strength of harmonic h + 1; the shared phase makes all of them follow
        // glide and vibrato.
        for (std::size_t h = 0; h < harmonics.size(); ++h) v += harmonics[h] * std::sin(phase * static_cast<float>(h + 1));
        const float env = std::min(1.0f, x / 0.03f) * std::clamp((length - x) / 0.08f, 0.0f, 1.0f);
        t.add(s + i, level * env * v, pan, wrap);
    }
}

void Clang(Track& t, Noise& noise, float start, float f, float level, float pan) {
    const float ratios[] = {1.0f, 2.32f, 3.61f, 5.13f};
    for (int i = 0; i < 4; ++i) {
        Partial(t, start, f * ratios[i] * noise.uniform(0.98f, 1.02f), level / static_cast<float>(i + 1),
                0.12f / static_cast<float>(i + 1), 0.5f, pan);
    }
    NoiseHit(t, noise, start, f * 3.0f, 2.0f, level * 0.8f, 0.001f, 0.015f, 0.08f, pan);
}

void Finish(Track& t, float rmsDb, float peakDb) {
    double sum = 0.0;
    float peak = 0.0f;
    auto scan = [&](const std::vector<float>& c) {
        for (float v : c) {
            sum += static_cast<double>(v) * v;
            peak = std::max(peak, std::fabs(v));
        }
    };
    scan(t.left);
    if (t.stereo) scan(t.right);
    const double count = static_cast<double>(t.size()) * (t.stereo ? 2.0 : 1.0);
    const float rms = static_cast<float>(std::sqrt(sum / std::max(1.0, count)));
    // A silent track stays as it is; past this line both rms and peak are above zero.
    if (rms <= 0.0f) return;
    float gain = std::pow(10.0f, rmsDb / 20.0f) / rms;
    // The smaller gain wins: if the RMS asks for 2 but the peak allows 1.5, the track ends up
    // quieter than rmsDb.
    gain = std::min(gain, std::pow(10.0f, peakDb / 20.0f) / peak);
    const std::size_t fade = static_cast<std::size_t>(0.005f * kRate);
    auto apply = [&](std::vector<float>& c) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const std::size_t edge = std::min(i, c.size() - 1 - i);
            const float f = edge < fade ? static_cast<float>(edge) / static_cast<float>(fade) : 1.0f;
            c[i] *= gain * f;
        }
    };
    apply(t.left);
    if (t.stereo) apply(t.right);
}

}  // namespace gen_sound
