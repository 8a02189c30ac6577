#pragma once
// Particle systems: a node that emits short-lived textured quads and steps
// them on the frame update. Particles live in the node's own space, so they
// follow the node when it moves.
//
// Emission runs for the duration (-1: endless), creating rate particles per
// second up to the capacity. Each particle draws its life, speed, direction,
// size and colours from the base values plus or minus their variances (a
// uniform draw in -1..1 times the variance), then moves with its velocity,
// the gravity and a radial acceleration (away from the emitter when
// positive), shifting its size and colour linearly from start to end over its
// life. The system is active while it emits or any particle lives.
//
// Random numbers come from the system's own seeded generator (set_seed), or
// from a function given with set_random_source (values in 0..1), so runs repeat.
//
// The presets are our own look:
// - fire: a flickering column rising from a short base line, a bright yellow
//   core cooling to red and fading out as it climbs and shrinks;
// - smoke: slow grey puffs that rise, drift, grow and fade;
// - flower: coloured petals bursting outward from the centre in six lobes,
//   slowing down and fading.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "stage/color.h"
#include "stage/node.h"
#include "stage/render_geometry.h"
#include "stage/texture.h"

namespace stage {

enum class ParticlePreset { Custom, Fire, Smoke, Flower };

class ParticleSystem : public Node {
public:
    using RandomSource = std::function<float()>;  // uniform in 0..1

    // A system with nothing set: rate 0, capacity as given.
    static ParticleSystem* create(std::size_t capacity);
    static ParticleSystem* create_fire();
    static ParticleSystem* create_smoke();
    static ParticleSystem* create_flower();
    static ParticleSystem* create(ParticlePreset preset);

    ParticleSystem(ParticlePreset preset, std::size_t capacity);
    bool init() override;

    ParticlePreset preset() const { return m_preset; }

    // Null draws the built-in soft round dot.
    void set_texture(Texture* texture);
    Texture* texture() const;

    // Seconds of emission; -1 (any negative value) emits for ever.
    void set_duration(float seconds) { m_duration = seconds < 0.0f ? -1.0f : seconds; }
    float duration() const { return m_duration; }
    void set_life(float seconds, float variance = 0.0f);
    float life() const { return m_life; }
    float life_variance() const { return m_life_var; }
    void set_speed(float units_per_second, float variance = 0.0f);
    float speed() const { return m_speed; }
    float speed_variance() const { return m_speed_var; }
    // Direction in degrees, counter-clockwise from +x (90 = up).
    void set_angle(float degrees, float variance = 0.0f);
    float angle() const { return m_angle; }
    float angle_variance() const { return m_angle_var; }
    // Directions snap to that many evenly spaced lobes (0: none) before the
    // angle variance applies.
    void set_lobes(int count) { m_lobes = count > 0 ? count : 0; }
    int lobes() const { return m_lobes; }
    // Particles per second.
    void set_emission_rate(float per_second) { m_rate = per_second > 0.0f ? per_second : 0.0f; }
    float emission_rate() const { return m_rate; }
    void set_start_color(Color4F color, Color4F variance = {0, 0, 0, 0});
    void set_end_color(Color4F color, Color4F variance = {0, 0, 0, 0});
    Color4F start_color() const { return m_start_color; }
    Color4F start_color_variance() const { return m_start_color_var; }
    Color4F end_color() const { return m_end_color; }
    Color4F end_color_variance() const { return m_end_color_var; }
    // Edge length of a particle in units, at birth and at death.
    void set_start_size(float size, float variance = 0.0f);
    void set_end_size(float size, float variance = 0.0f);
    float start_size() const { return m_start_size; }
    float end_size() const { return m_end_size; }
    // Birth places spread around the emitter by up to this much on each axis.
    void set_source_spread(Vec2 spread) { m_spread = spread; }
    Vec2 source_spread() const { return m_spread; }
    void set_gravity(Vec2 gravity) { m_gravity = gravity; }
    Vec2 gravity() const { return m_gravity; }
    void set_radial_acceleration(float units_per_second2) { m_radial = units_per_second2; }
    float radial_acceleration() const { return m_radial; }

    // The most particles alive at once; the pool is made once and reused.
    std::size_t capacity() const { return m_capacity; }
    void set_capacity(std::size_t capacity);

    void set_seed(std::uint64_t seed);
    void set_random_source(RandomSource source) { m_random = std::move(source); }

    // Removes the node from its parent once it is no longer active.
    void set_remove_when_done(bool on) { m_remove_when_done = on; }

    // Starts emitting again from time 0 (live particles stay).
    void restart();
    // Ends emission now; live particles run out.
    void stop();

    bool emitting() const;
    bool is_active() const { return emitting() || !m_particles.empty(); }
    std::size_t particle_count() const { return m_particles.size(); }
    float elapsed() const { return m_elapsed; }

    // One simulation step. The frame update calls it from creation on; a
    // removal with cleanup stops that until schedule_update() runs again.
    void step(float dt);
    void update(float dt) override {
        step(dt);
        Node::update(dt);
    }

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float radial = 0.0f;
        float life = 0.0f;    // seconds left
        float size = 0.0f;
        float size_step = 0.0f;  // per second
        Color4F color;
        Color4F color_step;      // per second
    };
    const std::vector<Particle>& particles() const { return m_particles; }

    void draw(GeometrySink& sink, const DrawContext& ctx) const override;

    const char* type_name() const override { return "ParticleSystem"; }
    void describe(std::vector<Property>& out) const override;

protected:
    ~ParticleSystem() override = default;

private:
    void apply_preset();
    float random01();
    float spread(float variance) { return variance * (random01() * 2.0f - 1.0f); }
    void emit_one();
    const Texture* drawn_texture() const;

    ParticlePreset m_preset;
    std::size_t m_capacity;
    Ref<Texture> m_texture;
    float m_duration = -1.0f;
    float m_life = 1.0f, m_life_var = 0.0f;
    float m_speed = 0.0f, m_speed_var = 0.0f;
    float m_angle = 90.0f, m_angle_var = 0.0f;
    int m_lobes = 0;
    float m_rate = 0.0f;
    Color4F m_start_color{1, 1, 1, 1}, m_start_color_var{0, 0, 0, 0};
    Color4F m_end_color{1, 1, 1, 0}, m_end_color_var{0, 0, 0, 0};
    float m_start_size = 16.0f, m_start_size_var = 0.0f;
    float m_end_size = 16.0f, m_end_size_var = 0.0f;
    Vec2 m_spread;
    Vec2 m_gravity;
    float m_radial = 0.0f;
    bool m_remove_when_done = false;

    float m_elapsed = 0.0f;
    float m_emit_debt = 0.0f;
    bool m_stopped = false;
    std::uint64_t m_state = 0;
    RandomSource m_random;
    std::vector<Particle> m_particles;
    mutable std::vector<Vertex> m_vertices;
    mutable std::vector<int> m_indices;
};

// The built-in particle picture (a soft white dot), generated once and kept
// in the texture cache under the name "stage:particle_dot".
Texture* particle_dot_texture();

}  // namespace stage
