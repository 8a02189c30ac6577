// The game services on the engine stand-in's local service: the events' unlocks and
// submissions as the service's journal shows them, the signed-out path and the record.
#include <filesystem>
#include <string>
#include <vector>

#include "app/CXGameServiceHelper.h"
#include "engine/core/CXExternalRoot.h"
#include "stage/files.h"
#include "stage/game_services.h"
#include "stage/log.h"
#include "stage/settings.h"
#include "tests/app/app_fixture.h"
#include "tests/support/test_support.h"

namespace app_test {
namespace {

using qv::APP;
using Strings = std::vector<std::string>;

// Raises game events on the service helper and compares the exact calls, in order, that reach the
// local service's journal. SetUp readies the helper, signs in and empties the journal, so a test
// starts signed in with nothing recorded. The events take their counts from stored settings and
// from APP.m_GamePlayData, which tests fill beforehand and which is cleared before and after. The
// later tests bypass the helper and work on the service itself, where reset() stands for a restart
// that reads the record file again.
class GameServicesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(Helper().Setup());
        Service().sign_in();
        Service().clear_journal();
        APP.m_GamePlayData = {};
    }
    void TearDown() override {
        Helper().Release();
        APP.m_GamePlayData = {};
        StoreTest::TearDown();
    }
    static qv::CXGameServiceHelper& Helper() { return qv::root.GameServiceHelper; }
    static stage::GameServices& Service() { return stage::game_services(); }
    // What reached the service, without the signed-in questions.
    static Strings Sent() {
        Strings out;
        for (const std::string& call : Service().journal()) {
            if (call != "is_signed_in") out.push_back(call);
        }
        Service().clear_journal();
        return out;
    }
    static std::string Unlock(int index) {
        return std::string("unlock_achievement ") + qv::kAchievementIdentifiers[index];
    }
    static Strings Unlocks(std::initializer_list<int> indexes) {
        Strings out;
        for (int i : indexes) out.push_back(Unlock(i));
        return out;
    }
    static std::string Submit(int leaderboard, int score) {
        return std::string("submit_score ") + qv::kLeaderboardIdentifiers[leaderboard] + " " + std::to_string(score);
    }
};

TEST_F(GameServicesTest, KillsUnlockAtTheirThresholdsWithTheLowerOnesAgain) {
    // At a threshold the newly reached achievement is sent first, then the lower ones in rising
    // order: the 50th kill sends 2, then 0 and 1. Between thresholds, as at 11, nothing is sent. A
    // null before means that the setting is absent.
    const struct {
        const char* before;
        const char* after;
        Strings sent;
    } cases[] = {
        {"9", "10", Unlocks({0})},
        {"10", "11", {}},
        {"24", "25", Unlocks({1, 0})},
        {"49", "50", Unlocks({2, 0, 1})},
        {"99", "100", Unlocks({3, 0, 1, 2})},
        {"199", "200", Unlocks({4, 0, 1, 2, 3})},
        // A lost count starts again from none rather than from -9876.
        {nullptr, "1", {}},
        // So does a damaged one; a count at the int limit stays there.
        {"-2147483648", "1", {}},
        {"2147483647", "2147483647", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        if (c.before) {
            Store("killedUnitsCount", c.before);
        } else {
            stage::settings().erase("killedUnitsCount");
        }
        Helper().Event__Enemy_Unit_Killed();
        EXPECT_EQ(Stored("killedUnitsCount"), c.after);
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(GameServicesTest, ProvinceCountsAddTheEarlierScenarios) {
    // Builds the text of a stored list with the given number of entries: List(3) gives 1,2,3. It
    // starts with the first entry, so it is meant for one entry or more.
    const auto List = [](int entries) {
        std::string text = "1";
        for (int i = 1; i < entries; ++i) {
            text += ',';
            text += std::to_string(i + 1);
        }
        return text;
    };
    // An unlock needs the exact total: 25 provinces in scenario 0 send 6 and 5, while 24 send
    // nothing. Ten provinces unlock 5 in scenario 0 but nothing in scenario 1, because there the
    // earlier scenario's provinces are added first.
    const struct {
        int scenario;
        int owned;
        Strings sent;
    } cases[] = {
        {0, 25, Unlocks({6, 5})},
        {0, 10, Unlocks({5})},
        {0, 24, {}},
        {2, 10, Unlocks({8, 5, 6, 7})},
        {1, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scenario) + " " + std::to_string(c.owned));
        APP.m_GamePlayData.m_Scenario = c.scenario;
        Store("gzOwn", List(c.owned));
        Helper().Event__Enemy_Province_Conquered();
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(GameServicesTest, ScenarioAndCampaignCompletion) {
    APP.m_GamePlayData.m_Difficulty = 1;
    Helper().Event__Scenario_Completed(2, 120);
    // Completing scenario n sends 9 + n first and then the lower ones from 9 up: scenario 2 gives
    // 11, 9, 10. The score can add more: 120 brings 16, 15 and 14, 140 brings 14 and 15, and 161
    // brings none.
    Strings expected = Unlocks({11, 9, 10, 16, 15, 14});
    // Scenario leaderboards start at 4 and take four places per scenario; difficulty 1 uses offset
    // 2. Scenario 2 therefore submits to 4 + 8 + 2 = 14.
    expected.push_back(Submit(4 + 8 + 2, 120));
    EXPECT_EQ(Sent(), expected);

    Helper().Event__Scenario_Completed(3, 161);
    expected = Unlocks({12, 9, 10, 11});
    expected.push_back(Submit(4 + 12 + 2, 161));
    EXPECT_EQ(Sent(), expected);

    Helper().Event__Scenario_Completed(0, 140);
    expected = Unlocks({9, 14, 15});
    expected.push_back(Submit(4 + 2, 140));
    EXPECT_EQ(Sent(), expected);

    // Campaign 0 submits the sum of the first four scores, 12 + 15 + 20 + 18 = 65; the fifth, 7,
    // is left out. Campaign 1 only unlocks.
    Store("currentScenarioScores", "12,15,20,18,7");
    Helper().Event__Campaign_Completed(1);
    EXPECT_EQ(Sent(), Unlocks({13}));
    Helper().Event__Campaign_Completed(0);
    EXPECT_EQ(Sent(), (Strings{Unlock(13), Submit(2, 65)}));

    // Out of range: no leaderboard call.
    APP.m_GamePlayData.m_Difficulty = 4;
    // Scenario 4 would begin at 4 + 16 = 20, one of the indexes for which no call may reach the
    // service.
    Helper().Event__Scenario_Completed(4, 170);
    EXPECT_EQ(Sent(), Strings{});
}

TEST_F(GameServicesTest, SignedOutAnUnlockOnlyAsksForASignIn) {
    Service().reset();
    // reset() alone would bring back the sign-in made in SetUp, because it is kept in the record;
    // the file has to go as well.
    std::filesystem::remove(std::filesystem::path(stage::files().writable_path()) / stage::GameServices::kFileName);
    ASSERT_FALSE(Service().is_signed_in());
    Store("killedUnitsCount", "9");

    Helper().Event__Enemy_Unit_Killed();

    EXPECT_EQ(Stored("killedUnitsCount"), "10");
    EXPECT_EQ(Sent(), Strings{"sign_in"});
    EXPECT_EQ(Service().unlock_order(qv::kAchievementIdentifiers[0]), 0);
    // The sign-in took at once; the next threshold unlocks as usual.
    Store("killedUnitsCount", "24");
    // The 25th kill sends 0 again along with 1. This is how the unlock missed at the 10th kill
    // while signed out is made up for.
    Helper().Event__Enemy_Unit_Killed();
    EXPECT_EQ(Sent(), Unlocks({1, 0}));
}

TEST_F(GameServicesTest, IdentifiersOfLessThanTwoCharactersAreNeverSent) {
    for (const char* pId : qv::kLeaderboardIdentifiers) EXPECT_GE(std::string(pId).size(), 2u) << pId;
    for (const char* pId : qv::kAchievementIdentifiers) EXPECT_GE(std::string(pId).size(), 2u) << pId;
    Helper().Unlock_Achievement(static_cast<qv::E_ACHIEVEMENT_INDEX>(18));
    Helper().Submit_Score_To_Leaderboard(static_cast<qv::E_LEADERBOARD_INDEX>(-1), 5);
    Helper().Show__Leaderboard(static_cast<qv::E_LEADERBOARD_INDEX>(20));
    EXPECT_EQ(Sent(), Strings{});
    EXPECT_EQ(Helper().Get_Achievement_Name_For_Current_System(static_cast<qv::E_ACHIEVEMENT_INDEX>(18)), qv::CXString());
    // Not ready: nothing at all.
    Helper().Release();
    Helper().Unlock_Achievement(static_cast<qv::E_ACHIEVEMENT_INDEX>(0));
    // The journal is read directly here, since Sent() would hide a signed-in question, and even
    // that must not be asked.
    EXPECT_TRUE(Service().journal().empty());
    EXPECT_EQ(Helper().Get_Leaderboard_Name_For_Current_System(static_cast<qv::E_LEADERBOARD_INDEX>(0)), qv::CXString());
}

TEST_F(GameServicesTest, TheRecordSurvivesARestartAndKeepsTheTenLowestScores) {
    const std::string board = qv::kLeaderboardIdentifiers[7];
    // Twelve scores go in unsorted. The ten lowest are kept in rising order, so 80 and 90 drop
    // out.
    for (int score : {50, 40, 60, 30, 70, 20, 80, 10, 90, 45, 55, 35}) Service().submit_score(board, score);
    Service().unlock_achievement(qv::kAchievementIdentifiers[3]);
    Service().unlock_achievement(qv::kAchievementIdentifiers[1]);
    // A repeated unlock keeps its first place: 3 stays at order 1 and 1 at order 2. An order of 0
    // means not unlocked.
    Service().unlock_achievement(qv::kAchievementIdentifiers[3]);

    Service().reset();

    EXPECT_TRUE(Service().is_signed_in());
    EXPECT_EQ(Service().scores(board), (std::vector<long long>{10, 20, 30, 35, 40, 45, 50, 55, 60, 70}));
    EXPECT_EQ(Service().unlock_order(qv::kAchievementIdentifiers[3]), 1);
    EXPECT_EQ(Service().unlock_order(qv::kAchievementIdentifiers[1]), 2);
    EXPECT_EQ(Service().unlock_order(qv::kAchievementIdentifiers[2]), 0);
}

TEST_F(GameServicesTest, ADamagedRecordIsReportedAndReplacedByAFreshOne) {
    Service().submit_score(qv::kLeaderboardIdentifiers[0], 12);
    const std::filesystem::path file =
        std::filesystem::path(stage::files().writable_path()) / stage::GameServices::kFileName;
    // The samples break different rules of the format: no header, a malformed score line, no
    // closing end line, then the two described below. Several of them claim signed_in 1, yet the
    // service must report signed out, so a damaged record is dropped whole and no part of it is
    // used.
    for (const char* pDamage : {"garbage", "game services record 1\nscore x 1 y\nend\n", "game services record 1\nsigned_in 1\n",
                                // Scores out of order, and an unlock numbered beyond the unlocks.
                                "game services record 1\nsigned_in 1\nscore x 9 4\nend\n",
                                "game services record 1\nsigned_in 1\nachievement a 1\nachievement b 2147483647\nend\n"}) {
        SCOPED_TRACE(pDamage);
        qv_test::write_file(file, pDamage);
        Service().reset();
        // The capture begins after reset(), so the test counts on the record being read at the
        // first question, is_signed_in(), and not inside reset().
        stage::LogCapture log;
        EXPECT_FALSE(Service().is_signed_in());
        EXPECT_TRUE(log.contains("Error - game services: the record"));
        EXPECT_TRUE(Service().scores(qv::kLeaderboardIdentifiers[0]).empty());
    }
    // Signing in writes a valid record over the last damaged one, and the second reset() proves
    // that it can be read back.
    Service().sign_in();
    Service().reset();
    EXPECT_TRUE(Service().is_signed_in());
}

}  // namespace
}  // namespace app_test
