// The opponent's objects come up once, write their lines and go down again.
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

using LifecycleTest = AiTest;

TEST_F(LifecycleTest, EachObjectWritesItsLinesAndRefusesASecondStart) {
    // A copy of the log as it stands after start-up; lines written later are not in it.
    const std::string log = GameLog();
    for (const char* pLine : {"Success - APP - CXaiBRAIN::Initialize()\n\n", "Success - APP - CXaiPhysicalBODY::Initialize()\n\n",
                              "Success - APP - CXaiGFXRenderer::Initialize()\n\n",
                              "Success - APP ai - CXaiSUB_UnitMicro::Initialize()\n\n",
                              "Success - APP ai - CXaiSUB_UnitMacro::Initialize()\n\n",
                              "Success - APP ai - CXaiSUB_UnitBuild::Initialize()\n\n",
                              "Success - APP ai - CXaiSUB_Diplomacy::Initialize()\n\n",
                              "Success - APP ai - CXaiSUB_Helper::Initialize()\n\n",
                              "Success - APP ai - CXaiSUB_Cheat::Initialize()\n\n"}) {
        EXPECT_NE(log.find(pLine), std::string::npos) << pLine;
    }
    // Brain and body are already running from the fixture, so a second start must be refused.
    EXPECT_FALSE(Brain().Initialize());
    EXPECT_FALSE(Body().Initialize());
    // The global accessors must lead to the brain's own members and not to separate objects.
    EXPECT_EQ(qv::Get_aiSUB_Diplomacy(), &Brain().m_Diplomacy);
    EXPECT_EQ(qv::Get_aiSUB_UnitMacro(), &Brain().m_UnitMacro);
    // From here on the order matters: once shut down, the brain is no longer ready and must refuse
    // both thinking and diplomacy.
    EXPECT_TRUE(Brain().Shutdown());
    EXPECT_FALSE(Brain().Is_Ready_To_Use());
    EXPECT_FALSE(Brain().Begin_Thinking(kAI, 0, 0, 0));
    EXPECT_FALSE(Brain().Do_Diplomacy());
    // The log is read again, as the copy above was taken before the shutdown.
    EXPECT_NE(GameLog().find("Success - APP ai - CXaiSUB_Diplomacy::Shutdown()\n\n"), std::string::npos);
}

// Uses no fixture, since a fixture's game would live until after the test body.
TEST(LifecycleAlone, TheModulesDisconnectWhenTheyGo) {
    {
        // The inner block ends this game's life before the accessors are asked again, and they
        // must then give null, not a pointer to a destroyed module.
        qv_test::HeadlessAiGame ai;
        ASSERT_EQ(qv::Get_aiSUB_Diplomacy(), &ai.brain.m_Diplomacy);
    }
    EXPECT_EQ(qv::Get_aiSUB_Diplomacy(), nullptr);
    EXPECT_EQ(qv::Get_aiSUB_UnitMacro(), nullptr);
}

}  // namespace
}  // namespace ai_test
