/*
 * Checks how fire and smoke emitters are created, expire and are released, and how the handler
 * counts them. The fixture registers one small texture with the root's texture handler, and nearly
 * all tests then work on the root's particle handler. Time passes only through Step_Milliseconds,
 * so expiry can be tested to the millisecond. Creation returns the record and writes its id
 * through a reference, and the tests use that id to see whether the record still exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/media/CXParticleSystemHandler.h"
#include "engine/media/CXTextureHandler.h"
#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"
#include "tests/engine/media/media_test_support.h"

using qv::CXID;
using qv::CXParticleSystem;
using qv::CXParticleSystemHandler;
using qv::CXPoint;

namespace {

constexpr int C_Game_Layer = 0;
constexpr int C_GUI_Layer = 1;

class ParticleHandlerTest : public media_test::MediaHandlerTest {
protected:
    void SetUp() override {
        MediaHandlerTest::SetUp();
        Write_Picture("spark.png", 8, 8);
        ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(spark, "spark.png"));
        // The mark is set again so that set-up output, such as that of creating the texture, stays
        // out of the log comparisons.
        Mark_Logs();
    }

    static CXParticleSystemHandler& Handler() { return qv::rootInternal.Get_ParticleSystemHandler(); }

    CXParticleSystem* Fire(CXID& id, float duration) const {
        return Handler().Create_ParticleFire(id, C_Game_Layer, 5, spark, CXPoint(100.0f, 50.0f), duration);
    }

    CXID spark = -1;
};

}  // namespace

TEST_F(ParticleHandlerTest, AFireEmitterStandsOnItsLayerWithItsTextureAndPosition) {
    CXID id = -1;
    CXParticleSystem* pFire = Fire(id, 2.0f);

    ASSERT_NE(pFire, nullptr);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(pFire->Get_ID(), 0);
    EXPECT_EQ(pFire->Get_Kind(), CXParticleSystem::C_Kind_Fire);
    // The lifetime is the duration plus four seconds: 2 + 4 = 6.
    EXPECT_FLOAT_EQ(pFire->Get_Lifetime(), 6.0f);
    stage::ParticleSystem* pNode = pFire->Get_Emitter_Node();
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->preset(), stage::ParticlePreset::Fire);
    EXPECT_EQ(pNode->parent(), pAppGameLayer);
    EXPECT_EQ(pNode->local_z(), 5);
    EXPECT_EQ(pNode->position(), stage::Vec2(100.0f, 50.0f));
    EXPECT_EQ(pNode->texture(), qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(spark));
    EXPECT_FLOAT_EQ(pNode->duration(), 2.0f);
    EXPECT_EQ(Handler().Get_ParticleSystem_Pointer(id), pFire);
    EXPECT_EQ(Handler().Get_Created_Count(), 1);
}

TEST_F(ParticleHandlerTest, SmokeEndsInTranslucentGrey) {
    CXID id = -1;
    CXParticleSystem* pSmoke =
        Handler().Create_ParticleSmoke(id, C_GUI_Layer, 7, spark, CXPoint(3.0f, 4.0f), CXParticleSystem::C_Endless);

    ASSERT_NE(pSmoke, nullptr);
    EXPECT_EQ(pSmoke->Get_Kind(), CXParticleSystem::C_Kind_Smoke);
    stage::ParticleSystem* pNode = pSmoke->Get_Emitter_Node();
    EXPECT_EQ(pNode->preset(), stage::ParticlePreset::Smoke);
    EXPECT_EQ(pNode->parent(), pAppGUILayer);
    EXPECT_EQ(pNode->end_color(), (stage::Color4F{0.5f, 0.5f, 0.5f, 0.1f}));
    // A fire emitter is made for contrast, to show that the grey end colour is set for smoke
    // alone.
    const stage::Color4F fireEnd = Fire(id, 1.0f)->Get_Emitter_Node()->end_color();
    EXPECT_NE(fireEnd, (stage::Color4F{0.5f, 0.5f, 0.5f, 0.1f})) << "fire keeps its preset's colour";
}

TEST_F(ParticleHandlerTest, AnEmitterIsRemovedInTheFirstFrameMoreThanItsDurationPlusFourSecondsOn) {
    // Starting at 250 ms rather than zero shows that the age is counted from the creation time,
    // not from launch.
    Step_Milliseconds(250);
    CXID id = -1;
    CXParticleSystem* pFire = Fire(id, 2.0f);
    ASSERT_NE(pFire, nullptr);
    // This reference keeps the node alive after the handler drops it, so its parent can still be
    // read below.
    const stage::Ref<stage::ParticleSystem> node(pFire->Get_Emitter_Node());
    EXPECT_EQ(pFire->Get_Creation_Time(), qv::CXTime(0, 250000));

    // 5999 + 1 gives an age of exactly 6000 ms, which is still kept. The next single millisecond
    // makes it 6001 and removes the emitter.
    Step_Milliseconds(5999);
    Step_Milliseconds(1);
    EXPECT_NE(Handler().Get_ParticleSystem_Pointer(id), nullptr) << "exactly 6000 ms is not more";
    EXPECT_EQ(node->parent(), pAppGameLayer);

    Step_Milliseconds(1);
    EXPECT_EQ(Handler().Get_ParticleSystem_Pointer(id), nullptr);
    EXPECT_EQ(node->parent(), nullptr) << "taken off its layer";
    EXPECT_EQ(Handler().Get_Released_Count(), 1);
}

TEST_F(ParticleHandlerTest, AnEndlessEmitterStaysUntilReleased) {
    CXID id = -1;
    CXParticleSystem* pFire = Fire(id, CXParticleSystem::C_Endless);
    ASSERT_NE(pFire, nullptr);
    // The expected value is read from a fresh preset, so the test does not depend on the preset's
    // actual number.
    const float presetDuration = stage::ParticleSystem::create_fire()->duration();
    EXPECT_FLOAT_EQ(pFire->Get_Lifetime(), -1.0f);
    EXPECT_FLOAT_EQ(pFire->Get_Emitter_Node()->duration(), presetDuration) << "the preset keeps its duration";

    // Five steps of 60 seconds make 300 seconds, far beyond what a timed emitter in these tests
    // would live.
    for (int i = 0; i < 5; ++i) Step_Milliseconds(60000);
    EXPECT_NE(Handler().Get_ParticleSystem_Pointer(id), nullptr);

    EXPECT_TRUE(Handler().Release_ParticleSystem(id));
    // The second release and the id -1 are both refused, and neither raises the released count.
    EXPECT_FALSE(Handler().Release_ParticleSystem(id));
    EXPECT_FALSE(Handler().Release_ParticleSystem(-1));
    EXPECT_EQ(Handler().Get_Released_Count(), 1);
}

TEST_F(ParticleHandlerTest, AFailedCreationCountsAndItsIdNamesNothing) {
    struct SCase {
        const char* pWhat;
        int layer;
        CXID texture;
    };
    const SCase cases[] = {{"no such texture", C_Game_Layer, 42}, {"no such layer", 7, spark}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pWhat);
        // The id starts at 0, a valid id, so the check for -1 proves that the failed call wrote to
        // it.
        CXID id = 0;
        EXPECT_EQ(Handler().Create_ParticleFire(id, c.layer, 0, c.texture, CXPoint(), 1.0f), nullptr);
        EXPECT_EQ(id, -1);
        EXPECT_EQ(Handler().Create_ParticleSmoke(id, c.layer, 0, c.texture, CXPoint(), 1.0f), nullptr);
        EXPECT_EQ(id, -1);
    }
    // Two cases with one fire and one smoke attempt each make four failures.
    EXPECT_EQ(Handler().Get_Setup_Fail_Count(), 4);
    EXPECT_EQ(Handler().Get_Created_Count(), 0);

    CXID next = -1;
    ASSERT_NE(Fire(next, 1.0f), nullptr);
    // The first successful creation still gets id 0, so the failures used up no id.
    EXPECT_EQ(next, 0);
    EXPECT_EQ(Main_Log_Since_Mark(), "") << "creation writes no line";
}

TEST_F(ParticleHandlerTest, ReleasingTheHandlerReportsTheThreeCounts) {
    CXID a = -1;
    CXID b = -1;
    CXID c = -1;
    CXID failed = -1;
    ASSERT_NE(Fire(a, 1.0f), nullptr);
    ASSERT_NE(Fire(b, CXParticleSystem::C_Endless), nullptr);
    ASSERT_NE(Handler().Create_ParticleSmoke(c, C_GUI_Layer, 0, spark, CXPoint(), 10.0f), nullptr);
    EXPECT_EQ(Handler().Create_ParticleSmoke(failed, C_GUI_Layer, 0, 99, CXPoint(), 10.0f), nullptr);
    // At 5001 ms the first fire is past its 1 + 4 seconds. The smoke would live 10 + 4 seconds and
    // the endless fire has no limit, so both are still there when the handler is released.
    Step_Milliseconds(5001);
    ASSERT_EQ(Handler().Get_ParticleSystem_Pointer(a), nullptr) << "expired";
    Mark_Logs();

    ASSERT_TRUE(Handler().Release());

    // The released count covers the one expired emitter and the two that Release itself removes.
    // The failed smoke is counted only under m_Setup_Fail.
    EXPECT_EQ(Main_Log_Since_Mark(), "Success - CXParticleSystemHandler::Release()\n"
                                     "m_Created_Count: 3\nm_Released_Count: 3\nm_Setup_Fail: 1\n\n");
    EXPECT_FALSE(Handler().Release());
    CXID id = 0;
    EXPECT_EQ(Fire(id, 1.0f), nullptr);
    EXPECT_EQ(id, -1);

    Mark_Logs();
    // A released handler can be set up again, and its counts then start from zero.
    ASSERT_TRUE(Handler().Setup(true));
    EXPECT_EQ(Main_Log_Since_Mark(), "Success - CXParticleSystemHandler::Setup()\n\n");
    EXPECT_EQ(Handler().Get_Created_Count(), 0);
}

TEST_F(ParticleHandlerTest, WithParticlesDisabledNothingIsMadeOrCounted) {
    CXParticleSystemHandler handler;
    ASSERT_TRUE(handler.Setup(false));
    // The second Setup is refused and does not turn particles on, so the choice made first stands
    // until a release.
    EXPECT_FALSE(handler.Setup(true));
    EXPECT_FALSE(handler.Is_Particles_Enabled());
    CXID id = 3;

    EXPECT_EQ(handler.Create_ParticleFire(id, C_Game_Layer, 0, spark, CXPoint(), 1.0f), nullptr);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(handler.Create_ParticleSmoke(id, C_Game_Layer, 0, spark, CXPoint(), 1.0f), nullptr);

    EXPECT_EQ(handler.Get_Created_Count(), 0);
    // A disabled handler refuses before it counts, unlike the failures for a missing texture or
    // layer. The id is still set to -1.
    EXPECT_EQ(handler.Get_Setup_Fail_Count(), 0);
    EXPECT_FALSE(handler.Update(0.016f));
    ASSERT_TRUE(handler.Release());
}
