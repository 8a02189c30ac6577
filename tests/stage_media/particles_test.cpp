/*
 * Checks the particle system by stepping it with fixed time steps and reading back its counts,
 * velocities, colours and draw calls. Exact expectations rest on a system whose random draws are
 * all 0.5. The fire, smoke and flower presets are checked through thresholds and comparisons, and
 * those that are simulated get a fixed seed so that a run can be repeated. Most tests call the
 * system's own step; one goes through the fixture's frame update instead.
 */
#include "stage/particles.h"

#include <cmath>
#include <numbers>
#include <set>

#include "stage/inspect.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;
using media_test::plain_context;
using media_test::RecordingSink;
using stage::ParticleSystem;

class ParticlesTest : public MediaTest {
protected:
    // Ten a second for a second, each living half a second, no randomness.
    static ParticleSystem* steady() {
        // At 10 particles a second, a step of 0.1 s emits exactly one, and a life of 0.5 s spans
        // five such steps. The counts expected in the tests below follow from these two numbers,
        // so changing either one changes them all.
        ParticleSystem* system = ParticleSystem::create(100);
        system->set_duration(1.0f);
        system->set_life(0.5f);
        system->set_emission_rate(10.0f);
        system->set_speed(10.0f);
        system->set_random_source([] { return 0.5f; });
        return system;
    }
    // Adding dt up in floats can make the number of steps differ by one from seconds / dt. It
    // therefore serves tests that use thresholds or compare two equal runs; tests of exact counts
    // call step themselves.
    static void run(ParticleSystem& system, float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds; t += dt) system.step(dt);
    }
};

TEST_F(ParticlesTest, ParticlesLiveTheirLifeAndTheSystemEndsAfterItsDuration) {
    ParticleSystem* system = steady();
    // Step k emits one; each lives five steps of 0.1 s; emission stops after step 10.
    const std::size_t expected_counts[] = {1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0, 0};
    // The particle of step 6 arrives as that of step 1 dies, which holds the count at 5. The last
    // one, born in step 10, is still there after step 14 and gone after step 15. Emission is
    // already over after step 10, yet the system stays active until its last particle is gone.
    for (std::size_t k = 0; k < std::size(expected_counts); ++k) {
        system->step(0.1f);
        EXPECT_EQ(system->particle_count(), expected_counts[k]) << "after step " << k + 1;
        EXPECT_EQ(system->emitting(), k + 1 < 10) << "after step " << k + 1;
        EXPECT_EQ(system->is_active(), expected_counts[k] > 0) << "after step " << k + 1;
    }
}

TEST_F(ParticlesTest, AnEndlessSystemNeverFinishes) {
    ParticleSystem* system = steady();
    system->set_duration(-1.0f);
    EXPECT_EQ(system->duration(), -1.0f);
    system->set_duration(-5.0f);
    EXPECT_EQ(system->duration(), -1.0f) << "every negative duration is endless";
    // This is 100 simulated seconds, far beyond the one-second duration set by steady(), and the
    // count still rests at rate times life, 10 * 0.5 = 5.
    for (int k = 0; k < 1000; ++k) system->step(0.1f);
    EXPECT_TRUE(system->emitting());
    EXPECT_TRUE(system->is_active());
    EXPECT_EQ(system->particle_count(), 5u);
    system->stop();
    // Stopping ends emission only. The five live particles need five more steps to die out, and
    // only then does the system become inactive.
    for (int k = 0; k < 5; ++k) system->step(0.1f);
    EXPECT_FALSE(system->is_active());
    system->restart();
    // A count of one shows that the restarted system emits from the beginning again.
    system->step(0.1f);
    EXPECT_EQ(system->particle_count(), 1u);
}

TEST_F(ParticlesTest, TheFrameUpdateStepsAndAFinishedSystemCanLeaveItsParent) {
    stage::Ref<stage::Node> parent(stage::Node::create());
    ParticleSystem* system = steady();
    system->set_remove_when_done(true);
    parent->add_child(system);
    step(0.1f);
    EXPECT_EQ(system->particle_count(), 1u) << "the frame update runs the simulation";
    // Together with the first step this makes 15, the step after which the last particle is gone.
    // The result is read from the parent, and the system is not touched again after the loop.
    for (int k = 0; k < 14; ++k) step(0.1f);
    EXPECT_EQ(parent->child_count(), 0u);
}

TEST_F(ParticlesTest, SeedsRepeatAndRandomSourcesAreUsed) {
    ParticleSystem* a = ParticleSystem::create_fire();
    ParticleSystem* b = ParticleSystem::create_fire();
    a->set_seed(7);
    b->set_seed(7);
    run(*a, 0.5f);
    run(*b, 0.5f);
    // Equal counts must be asserted before the loop, since it indexes both particle lists with the
    // same i. The minimum below keeps the comparison from passing on nearly empty lists.
    ASSERT_EQ(a->particle_count(), b->particle_count());
    ASSERT_GT(a->particle_count(), 10u);
    for (std::size_t i = 0; i < a->particle_count(); ++i) {
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
    }
    // With every draw at the middle, particles take the base values exactly.
    ParticleSystem* fixed = steady();
    fixed->set_angle(0.0f, 45.0f);
    fixed->set_speed(20.0f, 5.0f);
    // A draw of 0.5 cancels the spreads of 45 degrees and 5 units of speed. Angle 0 points along
    // positive x, so the velocity is (20, 0).
    fixed->step(0.1f);
    ASSERT_EQ(fixed->particle_count(), 1u);
    EXPECT_NEAR(fixed->particles()[0].velocity.x, 20.0f, 1e-4);
    EXPECT_NEAR(fixed->particles()[0].velocity.y, 0.0f, 1e-4);
}

TEST_F(ParticlesTest, FireRisesWarmAndCoolsToRed) {
    ParticleSystem* fire = ParticleSystem::create_fire();
    fire->set_seed(1);
    run(*fire, 1.0f);
    // Being fatal, this check also protects the divisions by the particle count further down.
    ASSERT_GT(fire->particle_count(), 50u);
    float mean_vx = 0, mean_vy = 0;
    for (const auto& p : fire->particles()) {
        mean_vx += p.velocity.x;
        mean_vy += p.velocity.y;
        // The small allowance keeps float rounding from failing a particle whose two channels are
        // equal.
        EXPECT_GE(p.color.r + 1e-4f, p.color.g) << "warm: red leads";
        EXPECT_GE(p.color.g + 1e-4f, p.color.b);
    }
    mean_vx /= static_cast<float>(fire->particle_count());
    mean_vy /= static_cast<float>(fire->particle_count());
    EXPECT_GT(mean_vy, 40.0f) << "upward";
    // Sideways motion is judged by the mean, because single particles may drift left or right as
    // long as the drift roughly cancels out.
    EXPECT_LT(std::abs(mean_vx), 10.0f);
    EXPECT_GT(fire->start_color().g, 0.7f) << "a bright yellow core";
    EXPECT_LT(fire->end_color().g, 0.2f) << "fading to red";
    EXPECT_EQ(fire->end_color().a, 0.0f);
    EXPECT_LT(fire->end_size(), fire->start_size());
}

TEST_F(ParticlesTest, SmokeIsGreySlowAndGrowing) {
    ParticleSystem* smoke = ParticleSystem::create_smoke();
    const ParticleSystem* fire = ParticleSystem::create_fire();
    // Grey is taken to mean three channels within 0.01 of each other, at both ends of the fade.
    for (const stage::Color4F c : {smoke->start_color(), smoke->end_color()}) {
        EXPECT_NEAR(c.r, c.g, 0.01f);
        EXPECT_NEAR(c.g, c.b, 0.01f);
    }
    // Speed and life are measured against the fire preset rather than fixed numbers, so retuning
    // fire can also make this test fail.
    EXPECT_LT(smoke->speed(), fire->speed() / 2.0f);
    EXPECT_GT(smoke->life(), fire->life() * 2.0f);
    EXPECT_GT(smoke->end_size(), smoke->start_size() * 2.0f);
    EXPECT_LT(smoke->end_color().a, smoke->start_color().a);
    smoke->set_end_color({0.5f, 0.5f, 0.5f, 0.1f});
    EXPECT_EQ(smoke->end_color(), (stage::Color4F{0.5f, 0.5f, 0.5f, 0.1f}));
}

TEST_F(ParticlesTest, FlowerPetalsRadiateInSixColouredLobes) {
    ParticleSystem* flower = ParticleSystem::create_flower();
    flower->set_seed(3);
    run(*flower, 1.0f);
    ASSERT_GT(flower->particle_count(), 60u);
    std::set<int> lobes;
    float min_red = 1, max_red = 0;
    for (const auto& p : flower->particles()) {
        const float degrees = std::atan2(p.velocity.y, p.velocity.x) * 180.0f / std::numbers::pi_v<float>;
        // Petals lie every 60 degrees, one of them at 90. Adding 720 keeps the dividend positive,
        // because fmod takes its sign. The 30 added and then subtracted centres the result on
        // zero: -25 degrees gives 635, remainder 35, so 5 degrees off the petal at -30.
        const float from_first = std::fmod(degrees - 90.0f + 720.0f + 30.0f, 60.0f) - 30.0f;
        EXPECT_LE(std::abs(from_first), 12.5f) << "within a petal: " << degrees;
        // Rounding to the nearest petal gives its number: for -25 degrees, 605 / 60 rounds to 10,
        // and 10 % 6 is lobe 4. The set drops repeats, so its size tells how many petals were
        // seen.
        lobes.insert(static_cast<int>(std::lround((degrees - 90.0f + 720.0f) / 60.0f)) % 6);
        // The position is relative to the emitter at the origin, so a dot product that is not
        // negative means the particle is not heading back to the centre.
        EXPECT_GE(p.position.x * p.velocity.x + p.position.y * p.velocity.y, 0.0f) << "moving outward";
        min_red = std::min(min_red, p.color.r);
        max_red = std::max(max_red, p.color.r);
    }
    EXPECT_EQ(lobes.size(), 6u);
    EXPECT_GT(max_red - min_red, 0.4f) << "petals of different colours";
}

TEST_F(ParticlesTest, DrawsOneQuadPerLiveParticleWithTheBuiltInDotByDefault) {
    ParticleSystem* system = steady();
    for (int k = 0; k < 3; ++k) system->step(0.1f);
    RecordingSink sink;
    system->draw(sink, plain_context());
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].texture, stage::particle_dot_texture());
    // Three particles share one call, with 4 vertices and 6 indices each. Index 6 opens the second
    // quad and must be 4, the first vertex of that quad; without the offset every quad would draw
    // the first particle.
    EXPECT_EQ(sink.calls[0].vertices.size(), 12u);
    EXPECT_EQ(sink.calls[0].indices.size(), 18u);
    EXPECT_EQ(sink.calls[0].indices[6], 4);

    write_png("spark.png", 8, 8);
    stage::Texture* spark = stage::textures().add_image("spark.png");
    system->set_texture(spark);
    system->set_position(40, 30);
    // The inspector reports values as text, and the three particles are still those of the steps
    // above, since drawing does not advance the simulation.
    const auto record = stage::inspect_tree(*system)[0];
    EXPECT_EQ(record.type, "ParticleSystem");
    EXPECT_EQ(record.property("texture"), "spark.png");
    EXPECT_EQ(record.property("particles"), "3");
    EXPECT_EQ(record.property("active"), "1");
    EXPECT_EQ(record.property("duration"), "1");
}

}  // namespace
