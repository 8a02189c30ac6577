// Scores and campaign progress: single entries of the four score lists, and the test settings.
#include "app/CAppSys.h"
#include "engine/core/CXFileKeyValueHandler.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGameObject.h"

namespace qv {
namespace {

// A lost or emptied list reads as the missing marker; it stands for the list's default, so its
// one "-9876" entry never enters a sum, a best or a rebuilt list.
CXStringArray Entries(const CXString& list, int defaultEntries) {
    if (list == CXFileKeyValueHandler::FKV_NOT_EXIST) return CXStringArray(static_cast<std::size_t>(defaultEntries), "0");
    return list.GetAsStringArray(',');
}

// Stops at whichever ends first, the count or the array, so a short list gives no padding. A comma
// goes only before the second and later entries: {"1", "0", "0"} with count 2 gives "1,0".
CXString Join(const CXStringArray& entries, std::size_t count) {
    CXString text;
    for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
        if (i > 0) text += ",";
        text += entries[i];
    }
    return text;
}

// The range test comes before the cast to an unsigned index, so the -1 that Score_Slot returns for
// "no entry" reads as 0, and so does an index beyond the end of a short list.
int Entry_Value(const CXStringArray& entries, int index) {
    return index < 0 || index >= static_cast<int>(entries.size()) ? 0 : entries[static_cast<std::size_t>(index)].ToInteger();
}

constexpr int C_Difficulty_Levels = 4;

// The entry of a campaign's or scenario's score at a difficulty level; -1 (no entry) for a level
// outside the four, or a row so large that a damaged setting must have named it.
int Score_Slot(int row, int difficulty) {
    if (difficulty < 0 || difficulty >= C_Difficulty_Levels || row < 0 || row > 1000) return -1;
    // The levels of one row lie side by side: row 1 at difficulty 2 is entry 4 * 1 + 2 = 6.
    // Changing the number of levels would shift the meaning of every list already stored.
    return C_Difficulty_Levels * row + difficulty;
}

// These lengths match the defaults that Init_Stored_Values stores. The highscore lists are rows of
// four levels: 40 entries hold ten scenarios, 8 entries hold two campaigns.
constexpr int C_Scenario_Score_Entries = 5;
constexpr int C_Scenario_Highscore_Entries = 40;
constexpr int C_Campaign_Highscore_Entries = 8;
constexpr int C_CampaignsCompleted_Entries = 3;

}  // namespace

void CAppSys::SDX_Helper__Save_ScenarioScore_To_SDXFile(int scenario, int turns) const {
    // The five entries are scenarios 0 to 4; any other number leaves the store untouched.
    if (scenario < 0 || scenario > 4) return;
    // The list is stored as one text, so it is read, changed in one entry and written back whole;
    // the other scores survive that way.
    CXStringArray entries = Entries(Get_Value__SDX_currentScenarioScores(), C_Scenario_Score_Entries);
    entries.Update_Element(scenario, CXString(turns));
    Set_Value__SDX_currentScenarioScores(Join(entries, entries.size()));
}

int CAppSys::SDX_Helper__Get_ScenarioScores_Sum__From_LoadedSDXString(const CXString& list) {
    int sum = 0;
    // A damaged list may hold entries near the int limits: the sum stops there.
    for (const CXString& entry : Entries(list, C_Scenario_Score_Entries)) {
        sum = game_object::Saturated_Sum(sum, entry.ToInteger());
    }
    // Unlike the campaign total below, this covers every entry of the list it is given, the fifth
    // included.
    return sum;
}

int CAppSys::SDX_Helper__Get_Total_Campaign_Score() {
    const CXStringArray entries = Entries(Get_Value__SDX_currentScenarioScores(), C_Scenario_Score_Entries);
    int sum = 0;
    // Only the first four entries count. With "10,20,30,40,50" the total is 100, while the sum
    // over the whole list is 150.
    for (int i = 0; i < 4; ++i) sum = game_object::Saturated_Sum(sum, Entry_Value(entries, i));
    return sum;
}

int CAppSys::SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(int campaign, int difficulty,
                                                                          const CXString& list) {
    if (campaign < 0) return 0;
    return Entry_Value(Entries(list, C_Campaign_Highscore_Entries), Score_Slot(campaign, difficulty));
}

void CAppSys::SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(int campaign, int difficulty, int value) const {
    // Two campaigns of four levels fill the eight entries, so a higher campaign has no place in
    // the list.
    if (campaign < 0 || campaign > 1) return;
    CXStringArray entries = Entries(Get_Value__SDX_highscoreCampaigns(), C_Campaign_Highscore_Entries);
    entries.Update_Element(Score_Slot(campaign, difficulty), CXString(value));
    Set_Value__SDX_highscoreCampaigns(Join(entries, entries.size()));
}

void CAppSys::SDX_Helper__Save_CampaignsCompleted_To_File(int campaign, bool completed) const {
    CXStringArray entries = Entries(Get_Value__SDX_campaignsCompleted(), C_CampaignsCompleted_Entries);
    entries.Update_Element(campaign, completed ? "1" : "0");
    // Only the first two flags are written back: a stored "0,0,0" becomes "1,0" once campaign 0 is
    // completed. The reader accepts only campaigns 0 and 1 as well.
    Set_Value__SDX_campaignsCompleted(Join(entries, 2));
}

int CAppSys::SDX_Helper__Get_ScenarioScore__From_LoadedSDXString(int scenario, const CXString& list) {
    // The scenario is the index itself, as these scores are not split by difficulty. One outside
    // the list gives 0.
    return Entry_Value(Entries(list, C_Scenario_Score_Entries), scenario);
}

int CAppSys::SDX_Helper__Get_Scenario_Highscore__From_LoadedSDXString(int campaign, int scenario, int difficulty,
                                                                      const CXString& list) {
    // Scenario highscores are read for campaign 0 alone, and only for a scenario the campaign
    // handler knows; otherwise the result is 0 without a look at the list.
    if (campaign != 0 || root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario) == nullptr) return 0;
    return Entry_Value(Entries(list, C_Scenario_Highscore_Entries), Score_Slot(scenario, difficulty));
}

void CAppSys::SDX_Helper__Save_Scenario_Highscore_To_SDXFile(int campaign, int scenario, int difficulty,
                                                             int value) const {
    if (root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign) == nullptr) return;
    CXStringArray entries = Entries(Get_Value__SDX_highscoreScenarios(), C_Scenario_Highscore_Entries);
    entries.Update_Element(Score_Slot(scenario, difficulty), CXString(value));
    Set_Value__SDX_highscoreScenarios(Join(entries, entries.size()));
}

bool CAppSys::SDX_Helper__Get_CampaignsCompleted_From_File(int campaign) {
    if (campaign < 0 || campaign > 1) return false;
    const CXStringArray entries = Entries(Get_Value__SDX_campaignsCompleted(), C_CampaignsCompleted_Entries);
    // The flag is compared as text, so only an entry of exactly "1" counts as completed.
    return entries.Get_Element(campaign) == CXString("1");
}

bool CAppSys::Load_File_TestSettings() {
    // Replaces the settings held so far with the comma-separated parts of the file. The result is
    // true whatever was read, so it tells the caller nothing about the content.
    m_TestSettings = rootInternal.Get_FileHandler().Get_TextFile_Content_As_StringArray("test_settings.txt", ',');
    return true;
}

}  // namespace qv
