// The ambient cycle on the gameplay screen of the launched application, on the injected clock.
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "engine/core/CXExternalRoot.h"
#include "tests/app/app_fixture.h"

namespace app_test {
namespace {

class AmbientTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Launch());
        ASSERT_TRUE(Activate(qv::ss4gameplay));
        Clear_Audio_Calls();
    }
    // The effects switch belongs to the engine root, which outlives the test. It is turned on
    // again here, even after a failed assertion, so that the next test does not start silent.
    void TearDown() override {
        qv::rootInternal.Get_SoundHandler().m_SoundFX_On = true;
        AppTest::TearDown();
    }
    static qv::CXAmbientSFXSystem& Ambient() { return qv::root.AmbientSFXSystem; }

    // 1 ms frames; the milliseconds since the call at which each ambient sound played.
    std::vector<int> Run(int milliseconds) {
        std::vector<int> at;
        for (int t = 1; t <= milliseconds; ++t) {
            // The call log only grows during a run, so the entries from this index on are those of
            // the current frame.
            const std::size_t before = stage::recording_audio()->calls().size();
            Step_Milliseconds(1);
            for (std::size_t i = before; i < stage::recording_audio()->calls().size(); ++i) {
                if (stage::recording_audio()->calls()[i].name.rfind("sfx_ambient_", 0) == 0) at.push_back(t);
            }
        }
        return at;
    }
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const stage::AudioCall& call : stage::recording_audio()->calls()) {
            if (call.op == stage::AudioOp::PlayEffect) names.push_back(call.name);
        }
        return names;
    }
};

TEST_F(AmbientTest, TheCyclePlaysEachSoundAfterItsPredecessorsPause) {
    ASSERT_TRUE(Ambient().BaseGroup_Start());
    // A sound plays in the first frame after its pause has fully passed: 7000 ms gives 7001, and
    // each later pause counts from the frame that played. The last gap, 4001, is a pause of 4000
    // ms.
    EXPECT_EQ(Run(25004), (std::vector<int>{7001, 14002, 21003, 25004}));
    EXPECT_EQ(Played(), (std::vector<std::string>{"sfx_ambient_horse_01.mp3", "sfx_ambient_blackbird_01.mp3",
                                                  "sfx_ambient_metal_01.mp3", "sfx_ambient_crow_01.mp3"}));
    EXPECT_EQ(Ambient().Get_Next_Index(), 4);
    // The refused sound leaves the number of entries at 16.
    EXPECT_FALSE(Ambient().Add_Sound_To_BaseGroup(qv::IDSound_Ambient_owl_01, 100));
    EXPECT_EQ(Ambient().Get_Numof_Entries(), 16);
}

TEST_F(AmbientTest, PauseStopAndUnpauseKeepThePlace) {
    ASSERT_TRUE(Ambient().BaseGroup_Start());
    // A short pause leaves the schedule as it was.
    Run(3000);
    // The paused second still counts: 3000 + 1000 + 3001 makes the same 7001 as without a pause.
    Ambient().BaseGroup_Pause();
    Run(1000);
    Ambient().BaseGroup_Unpause();
    EXPECT_EQ(Run(3001), (std::vector<int>{3001}));
    // A pause past the pending delay plays in the first frame after unpausing.
    Ambient().BaseGroup_Stop();
    EXPECT_EQ(Run(9000), std::vector<int>{});
    Ambient().BaseGroup_Unpause();
    EXPECT_EQ(Run(5), (std::vector<int>{1}));
    EXPECT_EQ(Ambient().Get_Next_Index(), 2);
}

TEST_F(AmbientTest, WithEffectsOffTheCycleAdvancesSilently) {
    qv::rootInternal.Get_SoundHandler().m_SoundFX_On = false;
    ASSERT_TRUE(Ambient().BaseGroup_Start());
    // Two entries fall due by 14002 and are passed over without a sound, so the third, not the
    // first, is heard once effects are on again.
    EXPECT_EQ(Run(14002), std::vector<int>{});
    EXPECT_EQ(Ambient().Get_Next_Index(), 2);
    qv::rootInternal.Get_SoundHandler().m_SoundFX_On = true;
    EXPECT_EQ(Run(7001), (std::vector<int>{7001}));
    EXPECT_EQ(Played(), std::vector<std::string>{"sfx_ambient_metal_01.mp3"});
}

TEST_F(AmbientTest, OffTheGameplayScreenTheCycleWaits) {
    ASSERT_TRUE(Ambient().BaseGroup_Start());
    ASSERT_TRUE(Activate(qv::ss2mainmenu));
    Clear_Audio_Calls();
    // Eight seconds exceed the first delay, yet nothing is played or skipped; the overdue sound
    // comes in the first frame back on the gameplay screen.
    EXPECT_EQ(Run(8000), std::vector<int>{});
    ASSERT_TRUE(Activate(qv::ss4gameplay));
    EXPECT_EQ(Run(2), (std::vector<int>{1}));
}

}  // namespace
}  // namespace app_test
