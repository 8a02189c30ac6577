// The settings store's rules, the score lists and the campaign progress, over the engine's
// key-value store in a fresh writable folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGCampaignHandler.h"
#include "stage/settings.h"
#include "tests/app/app_fixture.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CAppSys;
using qv::CXString;

using SettingsTest = StoreTest;

// Each row writes one setting, then checks both the stored text and the value read, since the two
// can differ. Setters clamp what they store: difficulty 6 becomes 3. Getters do not all repeat
// this: a difficulty of 6 put straight into the store reads as 6, while a stored scenario of -4
// reads as 0. Campaign 5 is stored as 5 but read as 0.
TEST_F(SettingsTest, SettersClampAndGettersApplyTheirRangeRules) {
    const struct {
        const char* name;
        std::function<void()> set;
        const char* key;
        const char* stored;
        // The getters are static members, so their plain addresses fit here without an object.
        std::function<int()> get;
        int read;
    } cases[] = {
        {"music 7", [] { APP.Set_Value__SDX_music(7); }, "music", "1", &CAppSys::Get_Value__SDX_music, 1},
        {"soundfx -1", [] { APP.Set_Value__SDX_soundfx(-1); }, "soundfx", "0", &CAppSys::Get_Value__SDX_soundfx, 0},
        {"hexgrid 0 without a map", [] { APP.Set_Value__SDX_hexgrid(0); }, "hexgrid", "0", &CAppSys::Get_Value__SDX_hexgrid, 0},
        {"aiSpeed 9", [] { APP.Set_Value__SDX_aiSpeed(9); }, "aiSpeed", "4", &CAppSys::Get_Value__SDX_aiSpeed, 4},
        {"aiSpeed -3", [] { APP.Set_Value__SDX_aiSpeed(-3); }, "aiSpeed", "0", &CAppSys::Get_Value__SDX_aiSpeed, 0},
        {"campaign 5", [] { APP.Set_Value__SDX_campaign(5); }, "campaign", "5", &CAppSys::Get_Value__SDX_campaign, 0},
        {"campaign -2", [] { APP.Set_Value__SDX_campaign(-2); }, "campaign", "0", &CAppSys::Get_Value__SDX_campaign, 0},
        {"scenario -1", [] { APP.Set_Value__SDX_scenario(-1); }, "scenario", "0", &CAppSys::Get_Value__SDX_scenario, 0},
        {"difficulty 6", [] { APP.Set_Value__SDX_difficulty(6); }, "difficulty", "3", &CAppSys::Get_Value__SDX_difficulty, 3},
        {"tipIndex 10000", [] { APP.Set_Value__SDX_tipIndex(10000); }, "tipIndex", "10000", &CAppSys::Get_Value__SDX_tipIndex, 10000},
        {"stored music 7", [] { Store("music", "7"); }, "music", "7", &CAppSys::Get_Value__SDX_music, 7},
        {"stored campaign 2", [] { Store("campaign", "2"); }, "campaign", "2", &CAppSys::Get_Value__SDX_campaign, 0},
        {"stored difficulty 6", [] { Store("difficulty", "6"); }, "difficulty", "6", &CAppSys::Get_Value__SDX_difficulty, 6},
        {"stored scenario -4", [] { Store("scenario", "-4"); }, "scenario", "-4", &CAppSys::Get_Value__SDX_scenario, 0},
        {"stored aiSpeed x", [] { Store("aiSpeed", "x"); }, "aiSpeed", "x", &CAppSys::Get_Value__SDX_aiSpeed, 0},
        {"missing music", [] { stage::settings().erase("music"); }, "music", "<none>", &CAppSys::Get_Value__SDX_music, 1},
        {"missing aiSpeed", [] { stage::settings().erase("aiSpeed"); }, "aiSpeed", "<none>", &CAppSys::Get_Value__SDX_aiSpeed, 0},
        {"missing briefing", [] { stage::settings().erase("onCampaignBriefing"); }, "onCampaignBriefing", "<none>",
         &CAppSys::Get_Value__SDX_onCampaignBriefing, -9876},
    };
    // The order matters: the row's write comes first, and its name is put on the trace so that a
    // failure tells which row it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(Stored(c.key), c.stored);
        EXPECT_EQ(c.get(), c.read);
    }
}

TEST_F(SettingsTest, SwitchSettersSetTheSoundHandlersFlags) {
    qv::CXSoundHandler& sounds = qv::rootInternal.Get_SoundHandler();
    // Switched off first, so that the true at the end must come from the later call. That call
    // passes 3, which shows that a value above 1 also counts as on.
    APP.Set_Value__SDX_music(0);
    APP.Set_Value__SDX_soundfx(0);
    EXPECT_FALSE(sounds.m_Music_On);
    EXPECT_FALSE(sounds.m_SoundFX_On);
    APP.Set_Value__SDX_music(3);
    EXPECT_TRUE(sounds.m_Music_On);
}

TEST_F(SettingsTest, TextSettingsStoreAnEmptyTextAsZero) {
    APP.Set_Value__SDX_gzOwn("");
    EXPECT_EQ(Stored("gzOwn"), "0");
    APP.Set_Value__SDX_autosave("state");
    EXPECT_EQ(CAppSys::Get_Value__SDX_autosave(), CXString("state"));
    // Clearing writes one 0 for each of the two campaigns instead of removing the key.
    APP.SDX_Helper__Clear_All_CampaignsCompleted_In_File();
    EXPECT_EQ(CAppSys::Get_Value__SDX_campaignsCompleted(), CXString("0,0"));
    // The store reports a missing key as the marker; the text getters pass it on.
    EXPECT_EQ(CAppSys::Get_Value__SDX_killedUnitsCount(), CXString("-9876"));
}

TEST_F(SettingsTest, InitStoredValuesWritesOnlyMissingKeys) {
    // Two keys exist beforehand with values of their own. Initialising must keep both and fill in
    // the others, up to 18 keys in all.
    Store("music", "0");
    Store("gzOwn", "5");
    ASSERT_TRUE(APP.Init_Stored_Values());
    EXPECT_EQ(stage::settings().size(), 18u);
    EXPECT_EQ(Stored("music"), "0");
    EXPECT_EQ(Stored("gzOwn"), "5");
    // The 79 characters are 40 one-digit scores and 39 commas: 2 campaigns with 5 scenarios and 4
    // difficulties each. The campaign list below has 2 * 4 = 8 entries.
    EXPECT_EQ(Stored("highscoreScenarios").size(), 79u);
    EXPECT_EQ(Stored("highscoreCampaigns"), "0,0,0,0,0,0,0,0");
}

TEST_F(SettingsTest, ScoreSumsAndTheCampaignTotal) {
    // The campaign total leaves out the fifth entry, while the sum takes the whole list:
    // "12,15,20,18,7" gives 65 and 72. An entry that is no number adds 0, so "12,x,20" gives 32.
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int
    // literal.
    const struct {
        const char* scores;
        int total;
        int sum;
    } cases[] = {
        {"12,15,20,18,0", 65, 65},
        {"12,15,20,18,7", 65, 72},
        {"12,x,20", 32, 32},
        // A lost list counts as its default, not as -9876.
        {nullptr, 0, 0},
        // A damaged list's sum stops at the int limits.
        {"2147483647,48,1,1,1", 2147483647, 2147483647},
        {"-2147483648,-1,0,0,-5", -2147483647 - 1, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scores ? c.scores : "missing");
        // A null text stands for a missing list, so the key is erased rather than stored empty.
        if (c.scores) {
            Store("currentScenarioScores", c.scores);
        } else {
            stage::settings().erase("currentScenarioScores");
        }
        EXPECT_EQ(CAppSys::SDX_Helper__Get_Total_Campaign_Score(), c.total);
        // This helper sums the text it is given, whereas the total above reads the store itself.
        EXPECT_EQ(CAppSys::SDX_Helper__Get_ScenarioScores_Sum__From_LoadedSDXString(CAppSys::Get_Value__SDX_currentScenarioScores()), c.sum);
    }
}

TEST_F(SettingsTest, SavingSingleEntries) {
    Store("currentScenarioScores", "0,0,0,0,0");
    // Index 2 replaces the third entry. The list has indices 0 to 4, so the calls with 5 and -1
    // must leave it unchanged.
    APP.SDX_Helper__Save_ScenarioScore_To_SDXFile(2, 44);
    APP.SDX_Helper__Save_ScenarioScore_To_SDXFile(5, 9);
    APP.SDX_Helper__Save_ScenarioScore_To_SDXFile(-1, 9);
    EXPECT_EQ(Stored("currentScenarioScores"), "0,0,44,0,0");
    // A lost list is rebuilt from its default.
    stage::settings().erase("currentScenarioScores");
    APP.SDX_Helper__Save_ScenarioScore_To_SDXFile(0, 30);
    EXPECT_EQ(Stored("currentScenarioScores"), "30,0,0,0,0");

    // Three entries are one too many for two campaigns. Saving writes the list back at its proper
    // length, as "1,0".
    Store("campaignsCompleted", "0,0,0");
    APP.SDX_Helper__Save_CampaignsCompleted_To_File(0, true);
    EXPECT_EQ(Stored("campaignsCompleted"), "1,0");
    EXPECT_TRUE(CAppSys::SDX_Helper__Get_CampaignsCompleted_From_File(0));
    EXPECT_FALSE(CAppSys::SDX_Helper__Get_CampaignsCompleted_From_File(1));

    Store("highscoreCampaigns", "0,0,70,0,0,0,0,0");
    // An entry's index is campaign * 4 + difficulty, so campaign 0 at difficulty 2 reads index 2,
    // the 70.
    EXPECT_EQ(CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(0, 2, CAppSys::Get_Value__SDX_highscoreCampaigns()), 70);
    EXPECT_EQ(CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(-1, 2, "5,5,5"), 0);
    // Index 1 * 4 + 3 = 7 lies beyond this three-entry text, so the answer is 0 rather than a read
    // past the end.
    EXPECT_EQ(CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(1, 3, "5,5,5"), 0);
    // 1 * 4 + 1 = 5 is the sixth entry and takes the 81. Campaign 2 would need index 9 in a list
    // of eight, so the 99 is dropped.
    APP.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(1, 1, 81);
    APP.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(2, 1, 99);
    EXPECT_EQ(Stored("highscoreCampaigns"), "0,0,70,0,0,81,0,0");
}

TEST_F(SettingsTest, ADifficultyOrScenarioBeyondTheListsNamesNoEntry) {
    // The stored difficulty and scenario are only held at 0 from below.
    ASSERT_TRUE(qv::root.CampaignHandler.Initialize());
    // The campaigns and scenarios are defined in the shared handler for this test; Shutdown at the
    // end clears it again.
    ASSERT_TRUE(qv::Define_Campaigns_And_Scenarios(qv::root.CampaignHandler));
    // Checking the final index alone would not do: row 0 with difficulty 4 gives index 4, which
    // belongs to campaign 1. The large rows test the multiplication, as 536870912 * 4 is
    // 2147483648, one more than an int can hold.
    const struct {
        int row;
        int difficulty;
    } cases[] = {{0, 4}, {0, -1}, {0, 2147483647}, {2147483647, 0}, {536870912, 3}};
    // No entry is 0, so a read that lands on a wrong entry cannot pass for the expected 0.
    const std::string campaigns = "1,2,3,4,5,6,7,8";
    std::string scenarios;
    // Builds "1,2,...,40", the full length of the scenario list, with a comma before each number
    // but the first.
    for (int i = 0; i < 40; ++i) scenarios += (i > 0 ? "," : "") + std::to_string(i + 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + std::to_string(c.difficulty));
        // Both lists are stored anew for each case, so a wrong write in one case cannot affect the
        // next.
        Store("highscoreCampaigns", campaigns);
        Store("highscoreScenarios", scenarios);
        // The row serves as the campaign in this list and as the scenario of campaign 0 in the
        // next one.
        EXPECT_EQ(CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(c.row, c.difficulty, campaigns), 0);
        EXPECT_EQ(CAppSys::SDX_Helper__Get_Scenario_Highscore__From_LoadedSDXString(0, c.row, c.difficulty, scenarios), 0);
        // Saving must refuse the same pairs as reading does: the 99 may appear nowhere, and both
        // lists must stay as they were.
        APP.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(c.row, c.difficulty, 99);
        APP.SDX_Helper__Save_Scenario_Highscore_To_SDXFile(0, c.row, c.difficulty, 99);
        EXPECT_EQ(Stored("highscoreCampaigns"), campaigns);
        EXPECT_EQ(Stored("highscoreScenarios"), scenarios);
    }
    qv::root.CampaignHandler.Shutdown();
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// The campaign end as the turn flow runs it: the total against the stored best, then the mark.
int Complete_Campaign(int campaign, int difficulty) {
    const int total = CAppSys::SDX_Helper__Get_ScenarioScores_Sum__From_LoadedSDXString(
        CAppSys::Get_Value__SDX_currentScenarioScores());
    int best = CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(
        campaign, difficulty, CAppSys::Get_Value__SDX_highscoreCampaigns());
    // Strictly smaller, so an equal total writes nothing. best then follows the new total, and the
    // function returns the value that stands after the comparison.
    if (best < total) {
        APP.SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(campaign, difficulty, total);
        best = total;
    }
    // The campaign is marked as completed whether or not the total beat the stored best.
    APP.SDX_Helper__Save_CampaignsCompleted_To_File(campaign, true);
    return best;
}

TEST_F(SettingsTest, TheCampaignBestKeepsTheLargerTotal) {
    // The stored best is 70 at index 0 * 4 + 2 = 2. The first row totals 60 and leaves it; the
    // second totals 75 and replaces it.
    const struct {
        const char* scores;
        int best;
        const char* stored;
    } cases[] = {
        {"10,10,20,20,0", 70, "0,0,70,0,0,0,0,0"},
        {"20,20,20,15,0", 75, "0,0,75,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scores);
        Store("highscoreCampaigns", "0,0,70,0,0,0,0,0");
        Store("currentScenarioScores", c.scores);
        EXPECT_EQ(Complete_Campaign(0, 2), c.best);
        EXPECT_EQ(Stored("highscoreCampaigns"), c.stored);
        EXPECT_EQ(Stored("campaignsCompleted"), "1,0");
    }
    // A lost best list is no best of -9876.
    stage::settings().erase("highscoreCampaigns");
    Store("currentScenarioScores", "1,1,1,1,0");
    // The missing list is rebuilt from zeros, and the total 1 + 1 + 1 + 1 = 4 goes to index 1 * 4
    // + 0 = 4.
    EXPECT_EQ(Complete_Campaign(1, 0), 4);
    EXPECT_EQ(Stored("highscoreCampaigns"), "0,0,0,0,4,0,0,0");
}

}  // namespace
}  // namespace app_test
