// Synthesises every sound of the media table and writes it as MP3:
//   gen_sound <resource folder>
// Effects are mono, music stereo, all at 44.1 kHz; each file is made by its
// recipe below from oscillators and seeded noise, so every run writes the
// same bytes.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/SXAppMediaTable.h"
#include "synth.h"

namespace {

using namespace gen_sound;

// Effects share one loudness; music sits 12 dB below it. Peaks stay under
// -1 dBFS with room for the encoder's ripple.
constexpr float kEffectRms = -16.0f;
// Comes to -28 against the effects' -16; main picks one of the two by the kind of the sound row.
constexpr float kMusicRms = kEffectRms - 12.0f;
constexpr float kPeak = -2.0f;

// The one-argument Track is mono. Play passes true as a second argument to get stereo.
Track Effect(float seconds) { return Track(seconds); }

// A noise burst with a falling low thud at 0.6 of its level, so one level argument scales both and
// keeps their balance.
void Step(Track& t, Noise& n, float at, float level) {
    NoiseHit(t, n, at, 350.0f, 1.2f, level, 0.004f, 0.035f, 0.18f);
    Thud(t, at, 120.0f, 60.0f, level * 0.6f, 0.04f);
}

// Built like Step but higher and shorter: the noise sits at 1100 instead of 350 and the thud
// starts at 260 instead of 120.
void Hoof(Track& t, Noise& n, float at, float level) {
    NoiseHit(t, n, at, 1100.0f, 3.0f, level, 0.001f, 0.018f, 0.1f);
    Thud(t, at, 260.0f, 140.0f, level * 0.5f, 0.025f);
}

// The pitch is given in semitones from A4, as in the tunes, so -17 to -5 is one octave. The listed
// strengths fall from the first partial to the sixth.
void Horn(Track& t, float at, float semitone, float length, float level, float pan = 0.0f, bool wrap = false) {
    Tone(t, at, Semitone(semitone), level, length, {1.0f, 0.6f, 0.45f, 0.3f, 0.18f, 0.1f}, 0.004f, pan, wrap);
}

void Drum(Track& t, Noise& n, float at, float level, float pan = 0.0f, bool wrap = false) {
    Thud(t, at, 140.0f, 70.0f, level, 0.09f, pan, wrap);
    NoiseHit(t, n, at, 700.0f, 1.5f, level * 0.5f, 0.002f, 0.03f, 0.15f, pan, wrap);
}

Track Button() {
    Track t = Effect(0.11f);
    Noise n(1);
    NoiseHit(t, n, 0.0f, 1800.0f, 4.0f, 1.0f, 0.001f, 0.012f, 0.1f);
    Partial(t, 0.0f, 420.0f, 0.5f, 0.015f, 0.1f);
    return t;
}

// Steps fall at 0.03, 0.27, 0.51 and 0.75 s, with every second one at 0.8, like a left and a right
// foot.
Track MovingInfantry() {
    Track t = Effect(1.0f);
    Noise n(2);
    for (int i = 0; i < 4; ++i) Step(t, n, 0.03f + 0.24f * static_cast<float>(i), i % 2 ? 0.8f : 1.0f);
    return t;
}

Track MovingCavalry() {
    Track t = Effect(1.0f);
    Noise n(3);
    for (int i = 0; i < 4; ++i) {
        const float at = 0.02f + 0.24f * static_cast<float>(i);
        Hoof(t, n, at, 1.0f);
        Hoof(t, n, at + 0.09f, 0.7f);
    }
    return t;
}

// Spreads the clashes evenly from "from" up to, but not including, "to", each delayed by as much
// as 0.05 s. Six clashes from 0 to 0.9 have their slots at 0, 0.15, 0.3, 0.45, 0.6 and 0.75 s.
// Every second clash also gets a thud, 0.04 s after its slot and unaffected by the random delay.
// With no clashes the loop does not run, so the division is never by zero.
void Melee(Track& t, Noise& n, float from, float to, int clashes) {
    for (int i = 0; i < clashes; ++i) {
        const float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(clashes);
        Clang(t, n, at + n.uniform(0.0f, 0.05f), n.uniform(700.0f, 1300.0f), 0.8f);
        if (i % 2 == 0) Thud(t, at + 0.04f, 180.0f, 90.0f, 0.6f, 0.05f);
    }
}

Track BattleInfantry() {
    Track t = Effect(1.3f);
    Noise n(4);
    Melee(t, n, 0.0f, 0.9f, 6);
    return t;
}

Track BattleCavalry() {
    Track t = Effect(1.3f);
    Noise n(5);
    // The last of the six hoof beats falls at 0.57 s, just before the clashes begin at 0.6 s, so
    // the charge is heard before the fight.
    for (int i = 0; i < 6; ++i) Hoof(t, n, 0.02f + 0.11f * static_cast<float>(i), 0.9f);
    Melee(t, n, 0.6f, 0.95f, 3);
    return t;
}

Track BattleInfantryCavalry() {
    Track t = Effect(1.4f);
    Noise n(6);
    for (int i = 0; i < 5; ++i) Hoof(t, n, 0.02f + 0.12f * static_cast<float>(i), 0.8f);
    // The clashes start at 0.3 s while hoof beats go on until 0.5 s, so here riding and fighting
    // overlap.
    Melee(t, n, 0.3f, 1.0f, 6);
    return t;
}

Track BattleArcher() {
    Track t = Effect(1.0f);
    Noise n(7);
    Pluck(t, n, 0.0f, 196.0f, 0.9f, 0.35f, 0.995f);
    // The arrow's whoosh: noise swept upwards in a band.
    for (int k = 0; k < 8; ++k) {
        // Eight bursts from 0.12 to 0.47 s rise from 900 to 2650 Hz. They are 0.05 s apart, close
        // enough to be heard as one sweep.
        NoiseHit(t, n, 0.12f + 0.05f * static_cast<float>(k), 900.0f + 250.0f * static_cast<float>(k), 2.0f, 0.35f,
                 0.03f, 0.05f, 0.12f);
    }
    // The hit: thud and noise share one start time, so move both together.
    Thud(t, 0.68f, 220.0f, 90.0f, 0.9f, 0.05f);
    NoiseHit(t, n, 0.68f, 600.0f, 1.5f, 0.5f, 0.001f, 0.03f, 0.15f);
    return t;
}

Track Death() {
    Track t = Effect(0.8f);
    Noise n(8);
    // The falling tone lasts 0.45 s, and the body's thud and noise start exactly where it ends.
    Tone(t, 0.0f, 220.0f, 0.35f, 0.45f, {1.0f, 0.4f, 0.2f}, 0.0f, 0.0f, false, 90.0f);
    Thud(t, 0.45f, 110.0f, 45.0f, 1.0f, 0.08f);
    NoiseHit(t, n, 0.45f, 300.0f, 1.0f, 0.6f, 0.002f, 0.06f, 0.3f);
    return t;
}

// Adds band-passed noise over a stretch of the track, mixing with what is already there. Callers
// keep start + length within the track: Gust uses 0 + 3.0 and 0.5 + 2.0 s in a 3 s track.
void Wind(Track& t, Noise& n, float start, float length, float level, float centre) {
    BandPass filter(centre, 0.8f);
    LowPass swell(0.8f);
    const auto s = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(count);
        // The half sine is zero at both ends, so the wind starts and stops without a click. The
        // second factor moves between 0.4 and 1.0 and makes the strength waver.
        const float env = std::sin(3.14159265f * x) * (0.7f + 0.3f * std::sin(kTau * 1.7f * x + 1.0f));
        t.add(s + i, level * env * filter.run(n.next()) + 0.0f * swell.run(0.0f));
    }
}

Track ActivateRuin() {
    Track t = Effect(0.45f);
    Noise n(9);
    Wind(t, n, 0.0f, 0.45f, 0.4f, 500.0f);
    Partial(t, 0.02f, 190.0f, 0.9f, 0.06f, 0.3f);
    Partial(t, 0.02f, 385.0f, 0.4f, 0.04f, 0.3f);
    return t;
}

Track ActivateCamp() {
    Track t = Effect(0.45f);
    Noise n(10);
    // Three soft noise bursts 0.03 s apart run into one rustle before the knock at 0.16 s.
    for (int i = 0; i < 3; ++i) NoiseHit(t, n, 0.03f * static_cast<float>(i), 700.0f, 0.9f, 0.6f, 0.01f, 0.03f, 0.1f);
    Partial(t, 0.16f, 320.0f, 0.8f, 0.03f, 0.25f);
    NoiseHit(t, n, 0.16f, 1500.0f, 3.0f, 0.5f, 0.001f, 0.01f, 0.05f);
    return t;
}

Track ActivateTown() {
    Track t = Effect(0.5f);
    // A bell: 2.76 and 5.4 are not whole multiples, which gives the metallic sound. From 880 Hz
    // the partials are 880, 1760, about 2429 and 4752 Hz, and the higher ones are both weaker and
    // shorter, with level and decay divided by 2, 3 and 4.
    const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    for (int i = 0; i < 4; ++i) {
        Partial(t, 0.0f, 880.0f * ratios[i], 0.8f / static_cast<float>(i + 1), 0.25f / static_cast<float>(i + 1), 0.5f);
    }
    return t;
}

Track BuildNewCamp() {
    Track t = Effect(0.8f);
    Noise n(11);
    // Three hammer strokes at 0.02, 0.28 and 0.54 s, each made of a ring, a thud and a click that
    // share one start time.
    for (int i = 0; i < 3; ++i) {
        const float at = 0.02f + 0.26f * static_cast<float>(i);
        Partial(t, at, 520.0f, 0.6f, 0.04f, 0.2f);
        Thud(t, at, 200.0f, 110.0f, 0.8f, 0.035f);
        NoiseHit(t, n, at, 2400.0f, 3.0f, 0.4f, 0.001f, 0.01f, 0.05f);
    }
    return t;
}

Track RazeBurn() {
    Track t = Effect(1.3f);
    Noise n(12);
    // Rumble that swells, and crackles that grow denser.
    LowPass rumble(180.0f);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(t.size());
        // x runs from 0 to nearly 1, so the rumble starts from silence and is loudest at the end.
        t.add(i, 1.6f * x * rumble.run(n.next()));
    }
    for (int k = 0; k < 40; ++k) {
        // The square root pushes evenly spread numbers towards the end: a draw of 0.25 lands at
        // 0.6 s, so only about a quarter of the crackles fall in the first half of the 1.2 s.
        const float at = 1.2f * std::sqrt(n.uniform(0.0f, 1.0f));
        NoiseHit(t, n, at, n.uniform(1500.0f, 4000.0f), 3.0f, 0.6f, 0.0005f, 0.006f, 0.03f);
    }
    return t;
}

Track ConquerTown() {
    Track t = Effect(1.3f);
    // Each note starts where the one before ends, at 0, 0.35 and 0.65 s. The pitches climb a fifth
    // and then a fourth, an octave in all.
    Horn(t, 0.0f, -17.0f, 0.35f, 0.5f);
    Horn(t, 0.35f, -10.0f, 0.3f, 0.5f);
    Horn(t, 0.65f, -5.0f, 0.6f, 0.55f);
    return t;
}

Track ConquerCamp() {
    Track t = Effect(1.0f);
    Noise n(13);
    Horn(t, 0.0f, -17.0f, 0.25f, 0.5f);
    Horn(t, 0.25f, -10.0f, 0.4f, 0.5f);
    // The drum beats at 0.55, 0.68 and 0.81 s begin while the second horn note, which lasts until
    // 0.65 s, is still sounding.
    for (int i = 0; i < 3; ++i) Drum(t, n, 0.55f + 0.13f * static_cast<float>(i), 0.9f);
    return t;
}

// Music: a phrase of notes (semitones from A4, -100 a rest) played in a loop;
// every tail wraps round to the start so the loop joins.
struct Tune {
    // Length of one melody note in seconds; a bar is four of them.
    float beat;
    std::vector<int> melody;
    // Must not be empty, since Play takes the bar number modulo its size. A list shorter than the
    // tune repeats.
    std::vector<int> drone;  // one per bar of four melody notes
    bool drums;
    bool wrap;
};

// The track is exactly as long as the bars that are played. Melody notes beyond the last full
// group of four are dropped, so the melody's length should be a multiple of four. bright adds a
// drum beat, a horn in every second bar and a higher last factor for the plucked notes.
Track Play(const Tune& tune, std::uint64_t seed, int repeats, bool bright) {
    const float bar = 4.0f * tune.beat;
    const int bars = static_cast<int>(tune.melody.size() / 4);
    Track t(bar * static_cast<float>(bars * repeats), true);
    Noise n(seed);
    for (int r = 0; r < repeats; ++r) {
        for (int b = 0; b < bars; ++b) {
            const float barStart = bar * static_cast<float>(r * bars + b);
            const float drone = Semitone(static_cast<float>(tune.drone[static_cast<std::size_t>(b) % tune.drone.size()]));
            // The drone and the fifth above it (1.5 times the frequency) are set to opposite
            // sides. Each lasts 0.1 s longer than the bar, so the joins between bars overlap.
            Tone(t, barStart, drone, 0.22f, bar + 0.1f, {1.0f, 0.5f, 0.3f}, 0.002f, -0.3f, tune.wrap);
            Tone(t, barStart, drone * 1.5f, 0.12f, bar + 0.1f, {1.0f, 0.3f}, 0.002f, 0.3f, tune.wrap);
            for (int k = 0; k < 4; ++k) {
                const int note = tune.melody[static_cast<std::size_t>(b * 4 + k)];
                const float at = barStart + tune.beat * static_cast<float>(k);
                // A rest leaves out only the plucked note; the drone and the drums carry on.
                if (note > -100) {
                    // Notes last 1.6 beats, so neighbours ring into each other. The pan goes -0.2,
                    // 0, 0.2, -0.2 over the four notes of a bar.
                    Pluck(t, n, at, Semitone(static_cast<float>(note)), 0.5f, tune.beat * 1.6f, bright ? 0.996f : 0.992f,
                          0.2f * static_cast<float>(k % 3 - 1), tune.wrap);
                }
                if (tune.drums && (k == 0 || k == 2 || (bright && k == 3))) Drum(t, n, at, k == 0 ? 0.6f : 0.35f, 0.0f, tune.wrap);
            }
            // The pitch is an octave above the first drone of the tune, not of the current bar, so
            // the horn stays on one note while the drone moves.
            if (bright && b % 2 == 1) Horn(t, barStart, static_cast<float>(tune.drone[0]) + 12.0f, bar, 0.12f, 0.0f, tune.wrap);
        }
    }
    return t;
}

Track MusicIntro() {
    // D dorian-like pentatonic at 100 beats per minute, 16 bars, played twice: 77 s.
    const Tune tune{0.6f,
                    {-7, -5, -2, 0, 3, 0, -2, -5, -7, -5, -2, -5, -10, -7, -100, -7,
                     0, 3, 5, 3, 7, 5, 3, 0, -2, 0, 3, 0, -5, -7, -100, -7,
                     -7, -5, -2, 0, 5, 3, 0, -2, -5, -2, 0, -2, -7, -10, -100, -7,
                     3, 5, 7, 10, 7, 5, 3, 0, -2, 0, -2, -5, -7, -100, -7, -100},
                    {-31, -31, -34, -31, -29, -31, -34, -31, -31, -31, -34, -31, -26, -29, -34, -31},
                    true, true};
    return Play(tune, 20, 2, false);
}

Track MusicScenarioCompleted() {
    // Eight bars of 1.28 s played three times: about 30.7 s.
    const Tune tune{0.32f,
                    {0, 4, 7, 12, 11, 7, 4, 7, 9, 12, 16, 12, 11, 7, 4, 0,
                     5, 9, 12, 9, 7, 11, 14, 11, 12, 7, 4, 7, 0, -100, 0, -100},
                    {-24, -24, -19, -24, -31, -29, -24, -24},
                    true, true};
    return Play(tune, 21, 3, true);
}

Track MusicScenarioFailure() {
    // Two bars of 3.6 s, played once. With wrap off, the tails are not carried round to the start,
    // since this piece ends instead of looping.
    const Tune tune{0.9f, {3, 2, 0, -2, -4, -5, -7, -9}, {-26, -33}, false, false};
    Track t = Play(tune, 22, 1, false);
    // Let the last notes die into silence.
    Track out(static_cast<float>(t.size()) / kRate + 2.0f, true);
    for (std::size_t i = 0; i < t.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(t.size());
        // Full level for the first 70 % of the tune, then a straight line down to 0: at x = 0.85
        // the factor is 0.5. The result is copied into a track 2 s longer, which leaves silence
        // after the fade.
        const float fade = x < 0.7f ? 1.0f : std::max(0.0f, 1.0f - (x - 0.7f) / 0.3f);
        out.left[i] = t.left[i] * fade;
        out.right[i] = t.right[i] * fade;
    }
    return out;
}

Track MusicCampaignCompleted() {
    // Eight bars of 1.6 s played three times: 38.4 s.
    const Tune tune{0.4f,
                    {0, 4, 7, 4, 12, 7, 4, 7, 5, 9, 12, 9, 14, 12, 11, 7,
                     9, 12, 16, 12, 14, 11, 7, 11, 12, 16, 19, 16, 12, -100, 12, -100},
                    {-24, -24, -19, -19, -20, -19, -24, -24},
                    true, true};
    return Play(tune, 23, 3, true);
}

Track Whinny() {
    Track t = Effect(1.5f);
    Noise n(30);
    // The first tone glides from 600 to 1100 Hz over 0.5 s, and the second starts at that time and
    // pitch before falling to 420 Hz. Changing the peak means changing both lines.
    Tone(t, 0.0f, 600.0f, 0.5f, 0.5f, {1.0f, 0.7f, 0.5f, 0.3f}, 0.03f, 0.0f, false, 1100.0f);
    Tone(t, 0.5f, 1100.0f, 0.5f, 0.7f, {1.0f, 0.7f, 0.5f, 0.3f}, 0.06f, 0.0f, false, 420.0f);
    NoiseHit(t, n, 1.1f, 800.0f, 0.7f, 0.6f, 0.05f, 0.12f, 0.35f);
    return t;
}

Track Gust() {
    Track t = Effect(3.0f);
    Noise n(31);
    Wind(t, n, 0.0f, 3.0f, 1.0f, 450.0f);
    // A higher, quieter layer from 0.5 to 2.5 s lies inside the first, so the middle of the gust
    // sounds fuller than its ends.
    Wind(t, n, 0.5f, 2.0f, 0.5f, 900.0f);
    return t;
}

// The pitch sags to 0.85 of f, from 520 to 442 Hz for the crow, and noise at three times f adds
// the rasp. Crow and Raven differ only in pitch, length and spacing.
void Caw(Track& t, Noise& n, float at, float f, float length) {
    Tone(t, at, f, 0.5f, length, {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f}, 0.02f, 0.0f, false, f * 0.85f);
    NoiseHit(t, n, at, f * 3.0f, 1.5f, 0.3f, 0.01f, length * 0.5f, length);
}

Track Crow() {
    Track t = Effect(1.6f);
    Noise n(32);
    for (int i = 0; i < 3; ++i) Caw(t, n, 0.05f + 0.45f * static_cast<float>(i), 520.0f, 0.3f);
    return t;
}

Track Raven() {
    Track t = Effect(1.8f);
    Noise n(33);
    Caw(t, n, 0.05f, 300.0f, 0.4f);
    Caw(t, n, 0.8f, 280.0f, 0.45f);
    return t;
}

Track Owl() {
    Track t = Effect(2.2f);
    // Start and length of each hoot in seconds. The last one ends at 2.05 s, within the 2.2 s
    // track.
    const float hoots[][2] = {{0.0f, 0.45f}, {0.8f, 0.2f}, {1.1f, 0.2f}, {1.45f, 0.6f}};
    for (const auto& h : hoots) Tone(t, h[0], 390.0f, 0.7f, h[1], {1.0f, 0.1f}, 0.0f, 0.0f, false, 360.0f);
    return t;
}

Track Blackbird() {
    Track t = Effect(2.2f);
    Noise n(34);
    float at = 0.05f;
    for (int i = 0; i < 9; ++i) {
        // The pitch is drawn before the length, and all notes share one seeded sequence, so an
        // added or reordered draw changes every note after it.
        const float f = n.uniform(1800.0f, 3400.0f), length = n.uniform(0.08f, 0.2f);
        Tone(t, at, f, 0.5f, length, {1.0f, 0.15f}, 0.01f, 0.0f, false, f * n.uniform(0.8f, 1.25f));
        // The next note starts only after this one has ended and a short random gap has passed, so
        // the notes never overlap.
        at += length + n.uniform(0.03f, 0.1f);
    }
    return t;
}

Track Peacock() {
    Track t = Effect(1.6f);
    // Each call glides up to about twice its starting pitch, roughly an octave.
    Tone(t, 0.0f, 620.0f, 0.5f, 0.55f, {1.0f, 0.9f, 0.6f, 0.5f, 0.3f}, 0.01f, 0.0f, false, 1250.0f);
    Tone(t, 0.75f, 650.0f, 0.5f, 0.6f, {1.0f, 0.9f, 0.6f, 0.5f, 0.3f}, 0.01f, 0.0f, false, 1300.0f);
    return t;
}

Track Harness() {
    Track t = Effect(1.5f);
    Noise n(35);
    for (int i = 0; i < 7; ++i) {
        // The delay of at most 0.05 s is smaller than the 0.18 s step, so the jingles stay in
        // order but sound uneven.
        const float at = 0.05f + 0.18f * static_cast<float>(i) + n.uniform(0.0f, 0.05f);
        const float f = n.uniform(2800.0f, 4200.0f);
        Partial(t, at, f, 0.6f, 0.05f, 0.2f);
        Partial(t, at, f * 1.47f, 0.3f, 0.03f, 0.15f);
    }
    return t;
}

// Ties a file name to the function that makes its sound. Recipes take no arguments, so seeds and
// lengths are fixed inside each one.
struct Recipe {
    const char* pFile;
    Track (*make)();
};

// The names must match the media table exactly. A row there without an entry here stops the
// program, while an entry here without a row is not run.
constexpr Recipe kRecipes[] = {
    {"sfx_button_down_01.mp3", Button},
    {"sfx_moving_infantry_01.mp3", MovingInfantry},
    {"sfx_moving_cavalry_01.mp3", MovingCavalry},
    {"sfx_b_infantry.mp3", BattleInfantry},
    {"sfx_b_cavalry.mp3", BattleCavalry},
    {"sfx_b_inf_cav.mp3", BattleInfantryCavalry},
    {"sfx_b_archer.mp3", BattleArcher},
    {"sfx_death_01.mp3", Death},
    {"sfx_activate_ruin_01.mp3", ActivateRuin},
    {"sfx_activate_camp_01.mp3", ActivateCamp},
    {"sfx_activate_town_01.mp3", ActivateTown},
    {"sfx_build_new_camp_01.mp3", BuildNewCamp},
    {"sfx_building_raze_burn_01.mp3", RazeBurn},
    {"sfx_conquer_town_01.mp3", ConquerTown},
    {"sfx_conquer_camp_01.mp3", ConquerCamp},
    {"mfx_intro_MP3.mp3", MusicIntro},
    {"mfx_scenario_completed_MP3.mp3", MusicScenarioCompleted},
    {"mfx_scenario_failure_MP3.mp3", MusicScenarioFailure},
    {"mfx_campaign_completed_MP3.mp3", MusicCampaignCompleted},
    {"sfx_ambient_horse_01.mp3", Whinny},
    {"sfx_ambient_wind_01.mp3", Gust},
    {"sfx_ambient_crow_01.mp3", Crow},
    {"sfx_ambient_raven_01.mp3", Raven},
    {"sfx_ambient_owl_01.mp3", Owl},
    {"sfx_ambient_blackbird_01.mp3", Blackbird},
    {"sfx_ambient_peacock_01.mp3", Peacock},
    {"sfx_ambient_metal_01.mp3", Harness},
};

const Recipe* Find_Recipe(std::string_view file) {
    for (const Recipe& r : kRecipes) {
        if (file == r.pFile) return &r;
    }
    return nullptr;
}

std::vector<short> Pcm(const std::vector<float>& samples) {
    std::vector<short> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

bool Write_Mp3(const Track& track, const std::filesystem::path& path) {
    const std::vector<short> left = Pcm(track.left);
    // A mono track uses the left samples twice, so the encoder gets a valid right-hand buffer in
    // both cases.
    const std::vector<short> right = track.stereo ? Pcm(track.right) : left;
    lame_global_flags* lame = lame_init();
    if (!lame) return false;
    lame_set_in_samplerate(lame, kRate);
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, track.stereo ? 2 : 1);
    lame_set_mode(lame, track.stereo ? JOINT_STEREO : MONO);
    lame_set_brate(lame, track.stereo ? 128 : 96);
    lame_set_quality(lame, 5);
    // No information frame and no tags, so the bytes returned by the encode and flush calls are
    // the whole file.
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_write_id3tag_automatic(lame, 0);
    // Room for the encoder's worst case of 1.25 bytes per sample plus 7200, and another 7200 for
    // the flush: 44100 samples give 69525 bytes.
    std::vector<unsigned char> mp3(left.size() * 5 / 4 + 7200 + 7200);
    int written = -1;
    if (lame_init_params(lame) >= 0) {
        const int body = lame_encode_buffer(lame, left.data(), right.data(), static_cast<int>(left.size()), mp3.data(),
                                            static_cast<int>(mp3.size()));
        // Flushing appends the frames the encoder still holds, right after the body. It is skipped
        // when encoding failed, since body would then be a negative offset.
        const int tail = body < 0 ? -1 : lame_encode_flush(lame, mp3.data() + body, static_cast<int>(mp3.size()) - body);
        if (body >= 0 && tail >= 0) written = body + tail;
    }
    // Reached after success and failure alike, so the encoder is released before written is looked
    // at.
    lame_close(lame);
    if (written < 0) return false;
    std::FILE* f = std::fopen(path.string().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(mp3.data(), 1, static_cast<std::size_t>(written), f) == static_cast<std::size_t>(written);
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered bytes may reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_sound <resource folder>\n");
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    // The media table decides what is made. The first failure ends the run with 1, leaving the
    // files already written in place; wrong usage returns 2.
    for (const qv::SXAppSoundRow& row : qv::kAppSoundTable) {
        const Recipe* recipe = Find_Recipe(row.pFile);
        if (!recipe) {
            std::fprintf(stderr, "gen_sound: no recipe for %s\n", row.pFile);
            return 1;
        }
        Track track = recipe->make();
        // Levels are set on the whole finished track, so the levels inside a recipe matter only
        // relative to each other.
        Finish(track, row.kind == qv::E_APP_SOUND_MUSIC ? kMusicRms : kEffectRms, kPeak);
        const std::filesystem::path folder = root / row.pFolder;
        std::error_code ignored;
        // The error is ignored because a folder that could not be made shows up as a failed write
        // just below.
        std::filesystem::create_directories(folder, ignored);
        if (!Write_Mp3(track, folder / row.pFile)) {
            std::fprintf(stderr, "gen_sound: cannot write %s\n", (folder / row.pFile).string().c_str());
            return 1;
        }
    }
    return 0;
}
