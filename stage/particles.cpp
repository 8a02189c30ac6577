/*
 * Simulates and draws a pool of short-lived square particles. init() loads a preset, seeds the
 * generator, sets the default dot texture and schedules the update; step() ages and moves the
 * living particles, drops expired ones and lets emit_one() add new ones as the rate allows. draw()
 * turns the pool into four vertices and six indices per particle and hands them to the sink in one
 * call. Particles live in the node's own space, so draw() takes them through the world transform.
 * Most setters shape only particles emitted later, since emit_one() copies the values into each
 * one.
 */
#include "stage/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/inspect.h"
#include "stage/sprite.h"

namespace stage {
namespace {

// Absorbs float rounding where a life, the duration or the emission debt should land exactly on
// its limit.
constexpr float kTimeEpsilon = 1e-5f;
constexpr char kDotName[] = "stage:particle_dot";
constexpr int kDotSize = 32;

struct PresetValues {
    ParticlePreset preset;
    std::size_t capacity;
    float life, life_var;
    float speed, speed_var;
    float angle, angle_var;
    int lobes;
    float rate;
    Color4F start, start_var, end, end_var;
    float start_size, start_size_var, end_size, end_size_var;
    Vec2 spread, gravity;
    float radial;
};

// Rows follow the field order of PresetValues. Each capacity leaves room for rate times the
// longest nominal life: fire needs 220 * (0.9 + 0.25) = 253 of 280, smoke 110 of 120, flower 352
// of 360. Raising a rate or life without the capacity makes the pool fill up and emission stall.
constexpr PresetValues kPresets[] = {
    {ParticlePreset::Fire, 280, 0.9f, 0.25f, 70.0f, 20.0f, 90.0f, 8.0f, 0, 220.0f,
     {1.0f, 0.82f, 0.35f, 0.85f}, {0.0f, 0.08f, 0.1f, 0.1f}, {0.85f, 0.12f, 0.02f, 0.0f}, {0.05f, 0.05f, 0.0f, 0.0f},
     36.0f, 8.0f, 10.0f, 4.0f, {18.0f, 4.0f}, {0.0f, 30.0f}, 0.0f},
    {ParticlePreset::Smoke, 120, 4.0f, 1.0f, 22.0f, 8.0f, 90.0f, 12.0f, 0, 22.0f,
     {0.42f, 0.42f, 0.42f, 0.55f}, {0.04f, 0.04f, 0.04f, 0.1f}, {0.62f, 0.62f, 0.62f, 0.0f}, {0.04f, 0.04f, 0.04f, 0.0f},
     28.0f, 8.0f, 90.0f, 16.0f, {10.0f, 3.0f}, {6.0f, 4.0f}, 0.0f},
    {ParticlePreset::Flower, 360, 2.6f, 0.6f, 90.0f, 15.0f, 90.0f, 12.0f, 6, 110.0f,
     {0.55f, 0.45f, 0.6f, 1.0f}, {0.45f, 0.45f, 0.4f, 0.0f}, {0.3f, 0.2f, 0.4f, 0.0f}, {0.2f, 0.2f, 0.2f, 0.0f},
     26.0f, 6.0f, 8.0f, 3.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, -25.0f},
};

// Custom has no row, so it yields null and callers must handle that.
const PresetValues* preset_values(ParticlePreset preset) {
    for (const PresetValues& p : kPresets) {
        if (p.preset == preset) return &p;
    }
    return nullptr;
}

const char* preset_name(ParticlePreset preset) {
    switch (preset) {
        case ParticlePreset::Fire: return "fire";
        case ParticlePreset::Smoke: return "smoke";
        case ParticlePreset::Flower: return "flower";
        case ParticlePreset::Custom: break;
    }
    return "custom";
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamping first keeps the cast in range; rounding to nearest turns 0.5 into 128, not 127.
std::uint8_t to_byte(float channel) { return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255.0f)); }

// Gives each new system its own seed, so two systems with the same preset do not move in step. The
// seeds depend only on the order of creation.
std::uint64_t g_seed_counter = 0;

// splitmix64: small, fast, and the same on every platform.
std::uint64_t next_random(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// Builds the dot on first use and finds it by name afterwards. The pixels are filled with 255, so
// the dot is white and only its alpha varies, leaving the tint to the vertex colours.
Texture* particle_dot_texture() {
    if (Texture* cached = textures().find(kDotName)) return cached;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kDotSize * kDotSize * 4), 255);
    // With 32 pixels the centre lies between pixels 15 and 16, at 15.5, which keeps the dot
    // symmetric.
    const float centre = (kDotSize - 1) / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            const float r = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kDotSize / 2.0f);
            const float falloff = clamp01(1.0f - r);
            // Offset 3 picks the alpha byte of the pixel. The smoothstep curve flattens at both
            // ends, so the rim fades without a hard edge: falloff 0.5 gives alpha 128, and
            // corners, beyond radius 1, give 0.
            rgba[static_cast<std::size_t>((y * kDotSize + x) * 4 + 3)] = to_byte(falloff * falloff * (3.0f - 2.0f * falloff));
        }
    }
    Texture* dot = Texture::create_from_pixels(kDotSize, kDotSize, std::move(rgba), kDotName);
    textures().add_texture(kDotName, dot);
    return dot;
}

ParticleSystem* ParticleSystem::create(std::size_t capacity) {
    return make<ParticleSystem>(ParticlePreset::Custom, capacity);
}
ParticleSystem* ParticleSystem::create_fire() { return create(ParticlePreset::Fire); }
ParticleSystem* ParticleSystem::create_smoke() { return create(ParticlePreset::Smoke); }
ParticleSystem* ParticleSystem::create_flower() { return create(ParticlePreset::Flower); }

ParticleSystem* ParticleSystem::create(ParticlePreset preset) {
    const PresetValues* values = preset_values(preset);
    // Custom has no table row and falls back to 100 particles.
    return make<ParticleSystem>(preset, values ? values->capacity : 100);
}

ParticleSystem::ParticleSystem(ParticlePreset preset, std::size_t capacity)
    : m_preset(preset), m_capacity(capacity > 0 ? capacity : 1) {}

bool ParticleSystem::init() {
    apply_preset();
    set_seed(++g_seed_counter);
    m_texture = particle_dot_texture();
    m_particles.reserve(m_capacity);
    schedule_update();
    return true;
}

// Custom leaves the members at their initial values. The duration is not part of a preset.
void ParticleSystem::apply_preset() {
    const PresetValues* p = preset_values(m_preset);
    if (!p) return;
    m_life = p->life, m_life_var = p->life_var;
    m_speed = p->speed, m_speed_var = p->speed_var;
    m_angle = p->angle, m_angle_var = p->angle_var;
    m_lobes = p->lobes;
    m_rate = p->rate;
    m_start_color = p->start, m_start_color_var = p->start_var;
    m_end_color = p->end, m_end_color_var = p->end_var;
    m_start_size = p->start_size, m_start_size_var = p->start_size_var;
    m_end_size = p->end_size, m_end_size_var = p->end_size_var;
    m_spread = p->spread;
    m_gravity = p->gravity;
    m_radial = p->radial;
}

// --- setters

void ParticleSystem::set_texture(Texture* texture) { m_texture = texture ? texture : particle_dot_texture(); }
Texture* ParticleSystem::texture() const { return m_texture.get(); }

// A variance is a distance to either side, so its sign is dropped here and in the setters below. A
// life of 0 is accepted because emit_one() raises it to a small positive minimum.
void ParticleSystem::set_life(float seconds, float variance) {
    m_life = std::max(seconds, 0.0f);
    m_life_var = std::abs(variance);
}

void ParticleSystem::set_speed(float units_per_second, float variance) {
    m_speed = units_per_second;
    m_speed_var = std::abs(variance);
}

void ParticleSystem::set_angle(float degrees, float variance) {
    m_angle = degrees;
    m_angle_var = std::abs(variance);
}

// Colours are stored unclamped; emit_one() clamps each channel after adding the variance.
void ParticleSystem::set_start_color(Color4F color, Color4F variance) {
    m_start_color = color;
    m_start_color_var = variance;
}

void ParticleSystem::set_end_color(Color4F color, Color4F variance) {
    m_end_color = color;
    m_end_color_var = variance;
}

void ParticleSystem::set_start_size(float size, float variance) {
    m_start_size = std::max(size, 0.0f);
    m_start_size_var = std::abs(variance);
}

void ParticleSystem::set_end_size(float size, float variance) {
    m_end_size = std::max(size, 0.0f);
    m_end_size_var = std::abs(variance);
}

void ParticleSystem::set_capacity(std::size_t capacity) {
    m_capacity = capacity > 0 ? capacity : 1;
    // Shrinking cuts from the end of the pool, which is not sorted by age because step() fills
    // gaps with the last particle.
    if (m_particles.size() > m_capacity) m_particles.resize(m_capacity);
    m_particles.reserve(m_capacity);
}

void ParticleSystem::set_seed(std::uint64_t seed) {
    m_state = seed;
    // An installed random function takes precedence in random01(), so it must go for the seed to
    // have an effect.
    m_random = nullptr;
}

float ParticleSystem::random01() {
    if (m_random) return clamp01(m_random());
    // The shift leaves 24 bits, which a float holds exactly, so the result reaches at most
    // 16777215 / 16777216 and stays below 1.
    return static_cast<float>(next_random(m_state) >> 40) / static_cast<float>(1ull << 24);
}

// --- simulation

void ParticleSystem::restart() {
    // Living particles are kept; only the emission clock, the debt and the stop flag are reset.
    m_elapsed = 0.0f;
    m_emit_debt = 0.0f;
    m_stopped = false;
}

void ParticleSystem::stop() { m_stopped = true; }

bool ParticleSystem::emitting() const {
    // A negative duration means emission without end.
    return !m_stopped && (m_duration < 0.0f || m_duration - m_elapsed > kTimeEpsilon);
}

void ParticleSystem::emit_one() {
    Particle p;
    p.position = {spread(m_spread.x), spread(m_spread.y)};
    // The floor of 0.0001 s keeps the divisions by life below away from zero.
    p.life = std::max(m_life + spread(m_life_var), kTimeEpsilon * 10.0f);
    float angle = m_angle;
    if (m_lobes > 0) {
        // An installed random function may return exactly 1, which with 6 lobes would give lobe 6;
        // the cap makes it 5. A draw of 0.5 gives lobe 3, which turns the flower's 90 degrees into
        // 270.
        const int lobe = std::min(static_cast<int>(random01() * static_cast<float>(m_lobes)), m_lobes - 1);
        angle += 360.0f * static_cast<float>(lobe) / static_cast<float>(m_lobes);
    }
    angle = (angle + spread(m_angle_var)) * std::numbers::pi_v<float> / 180.0f;
    const float speed = m_speed + spread(m_speed_var);
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radial = m_radial;
    const Color4F start{clamp01(m_start_color.r + spread(m_start_color_var.r)),
                        clamp01(m_start_color.g + spread(m_start_color_var.g)),
                        clamp01(m_start_color.b + spread(m_start_color_var.b)),
                        clamp01(m_start_color.a + spread(m_start_color_var.a))};
    const Color4F end{clamp01(m_end_color.r + spread(m_end_color_var.r)), clamp01(m_end_color.g + spread(m_end_color_var.g)),
                      clamp01(m_end_color.b + spread(m_end_color_var.b)), clamp01(m_end_color.a + spread(m_end_color_var.a))};
    p.color = start;
    // Steps are changes per second that reach the end value as life runs out: a size going from 36
    // to 10 over 0.9 s shrinks by about 28.9 per second.
    p.color_step = {(end.r - start.r) / p.life, (end.g - start.g) / p.life, (end.b - start.b) / p.life,
                    (end.a - start.a) / p.life};
    const float start_size = std::max(m_start_size + spread(m_start_size_var), 0.0f);
    const float end_size = std::max(m_end_size + spread(m_end_size_var), 0.0f);
    p.size = start_size;
    p.size_step = (end_size - start_size) / p.life;
    m_particles.push_back(p);
}

void ParticleSystem::step(float dt) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.life -= dt;
        if (p.life <= kTimeEpsilon) {
            // The last particle fills the gap, which avoids shifting the rest. The index stays put
            // because the moved particle has not been stepped yet.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        const float distance = p.position.length();
        // A particle exactly on the emitter has no outward direction, so the radial pull is left
        // out there instead of dividing by zero. A negative radial value, as in the flower, pulls
        // inward.
        const Vec2 outward = distance > 0.0f ? p.position * (1.0f / distance) : Vec2{};
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += (outward * p.radial + m_gravity) * dt;
        p.position += p.velocity * dt;
        p.size = std::max(p.size + p.size_step * dt, 0.0f);
        p.color = {clamp01(p.color.r + p.color_step.r * dt), clamp01(p.color.g + p.color_step.g * dt),
                   clamp01(p.color.b + p.color_step.b * dt), clamp01(p.color.a + p.color_step.a * dt)};
        ++i;
    }
    // Emission comes after the loop, so new particles are first aged in the next step.
    if (emitting()) {
        // Only the time left counts in the last step: duration 1.0, elapsed 0.95 and dt 0.1 give a
        // window of 0.05.
        const float window = m_duration < 0.0f ? dt : std::min(dt, m_duration - m_elapsed);
        m_emit_debt += m_rate * window;
        // The debt carries fractions between steps: 220 per second at 1/60 s adds about 3.67, so
        // three are emitted and 0.67 waits for the next step.
        while (m_emit_debt >= 1.0f - kTimeEpsilon && m_particles.size() < m_capacity) {
            emit_one();
            m_emit_debt -= 1.0f;
        }
        // A full pool drops the backlog rather than bursting later.
        m_emit_debt = std::min(m_emit_debt, 1.0f);
    }
    // Advanced after emission, since the window above is measured from the start of the step.
    m_elapsed += dt;
    // Kept last because the default cleanup also unschedules this node's update; the parent's
    // reference goes only at the end of the frame.
    if (m_remove_when_done && !is_active() && parent()) remove_from_parent();
}

// --- drawing

void ParticleSystem::draw(GeometrySink& sink, const DrawContext& ctx) const {
    if (m_particles.empty() || ctx.opacity == 0) return;
    const Texture* texture = m_texture.get();
    m_vertices.resize(m_particles.size() * 4);
    // The index pattern depends only on the quad number, so it is built for the whole capacity and
    // reused until the pool outgrows it.
    if (m_indices.size() < m_particles.size() * 6) {
        const std::size_t quads = std::max(m_capacity, m_particles.size());
        m_indices.resize(quads * 6);
        for (std::size_t q = 0; q < quads; ++q) {
            for (std::size_t k = 0; k < 6; ++k) m_indices[q * 6 + k] = static_cast<int>(q * 4) + kQuadIndices[k];
        }
    }
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        const Particle& p = m_particles[i];
        const float half = p.size / 2.0f;
        const Color4 color{multiply_channel(to_byte(p.color.r), ctx.color.r),
                           multiply_channel(to_byte(p.color.g), ctx.color.g),
                           multiply_channel(to_byte(p.color.b), ctx.color.b),
                           multiply_channel(to_byte(p.color.a), ctx.opacity)};
        Vertex* v = &m_vertices[i * 4];
        // Size is the full side length, so a particle of size 36 reaches 18 units each way. The
        // lower corners get v = 1 because v runs opposite to the node's y axis.
        v[0] = {ctx.world.apply(p.position + Vec2{-half, -half}), color, {0.0f, 1.0f}};
        v[1] = {ctx.world.apply(p.position + Vec2{half, -half}), color, {1.0f, 1.0f}};
        v[2] = {ctx.world.apply(p.position + Vec2{half, half}), color, {1.0f, 0.0f}};
        v[3] = {ctx.world.apply(p.position + Vec2{-half, half}), color, {0.0f, 0.0f}};
    }
    // The index buffer may cover more quads than are alive, so the count comes from the particles.
    sink.add_triangles(texture, m_vertices.data(), m_vertices.size(), m_indices.data(), m_particles.size() * 6);
}

void ParticleSystem::describe(std::vector<Property>& out) const {
    out.push_back({"preset", preset_name(m_preset)});
    out.push_back({"texture", m_texture ? m_texture->name() : std::string()});
    out.push_back({"particles", std::to_string(m_particles.size())});
    out.push_back({"active", is_active() ? "1" : "0"});
    out.push_back({"duration", format_number(m_duration)});
    out.push_back({"rate", format_number(m_rate)});
}

}  // namespace stage
