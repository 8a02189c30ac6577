// Taking a game onto the gameplay screen and off it again: a new campaign, continue, restart,
// leaving, and the starts that fail once the map or the game is touched.
#include <algorithm>

#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVScenarioFlow.h"
#include "game/CXGCampaignHandler.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameZone.h"
#include "game/CXGameZoneHandler.h"
#include "game/CXScriptDataHandler.h"
#include "tests/app/turn_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;
using qv::POID;

// Calls the campaign screen's start helper directly and then compares three places: the stored
// settings, the saved text and the running game.
TEST_F(TurnTest, ANewCampaignOverwritesTheSavedGameWithItsFirstState) {
    ASSERT_TRUE(Launch());
    // A recognisable old text, so that the comparison with the running game below can hold only if
    // the start has written over it.
    Store("autosave", "an older game");
    APP.m_Campaign_Continue_Mode = 0;
    // The argument is the difficulty; it must turn up both in the store as "2" and in
    // m_GamePlayData.
    qv::Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(2);

    ASSERT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_EQ(Stored("autosave"), Gamestate_Text());
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_EQ(Human().m_Gold, 12);
    EXPECT_EQ(APP.m_PlayerInTurn, APP.m_HumanPlayer);
    EXPECT_EQ(Stored("difficulty"), "2");
    EXPECT_EQ(Stored("campaign"), "0");
    EXPECT_EQ(Stored("scenario"), "0");
    EXPECT_EQ(Stored("onCampaignBriefing"), "0");
    EXPECT_EQ(Stored("adjustableUnitsModifyWindow"), "1");
    EXPECT_EQ(APP.m_GamePlayData.m_Difficulty, 2);
    EXPECT_TRUE(Human().m_IsHuman);
    for (qv::POID p = 0; p < qv::C_Max_Players; ++p) {
        if (p != APP.m_HumanPlayer) EXPECT_FALSE(Game().Get_GamePlayer(p)->m_IsHuman) << p;
    }
    // The stored list is separated by commas, so its length is the commas plus one: "4,7,9" has
    // two commas and three provinces. An empty text would still count as one, and a comma at the
    // end would count one too many.
    const std::string provinces = Stored("gzOwn");
    EXPECT_EQ(std::count(provinces.begin(), provinces.end(), ',') + 1,
              static_cast<long>(Game().Get_BuildingList(APP.m_HumanPlayer).size()))
        << "one province per settlement of the human: " << provinces;
}

TEST_F(TurnTest, ContinueRestoresTheSavedGame) {
    ASSERT_TRUE(Start_New_Campaign());
    // Any value other than the starting 12 works here; it tells a restored game from a freshly
    // started one.
    Human().m_Gold = 345;
    qv::Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu();
    ASSERT_TRUE(qv::ss2mainmenu.Is_Active());
    // Read after leaving, because leaving is what writes the changed gold into the saved text.
    const std::string saved = Stored("autosave");

    // The relaunch drops the game in memory, so the gold of 345 can come back only through the
    // stored text.
    ASSERT_TRUE(Relaunch());
    qv::Helper__CallBack_GUI___ss2mainmenu__Continue_Saved_Game();

    ASSERT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_EQ(Human().m_Gold, 345);
    EXPECT_EQ(Gamestate_Text(), saved);
    EXPECT_EQ(APP.m_Campaign_Continue_Mode, 1);
}

// The saved text "0" holds no game. With the briefing flag at "1", continue has to choose the
// campaign screen instead of trying to build a game from that text.
TEST_F(TurnTest, ContinueWithABriefingDueOpensTheCampaignScreen) {
    ASSERT_TRUE(Launch());
    Store("autosave", "0");
    Store("onCampaignBriefing", "1");
    Store("scenario", "1");
    qv::Helper__CallBack_GUI___ss2mainmenu__Continue_Saved_Game();
    EXPECT_TRUE(qv::ss3campaign.Is_Active());
    EXPECT_FALSE(qv::ss4gameplay.Is_Active());
}

TEST_F(TurnTest, RestartWritesTheRestartedGamesFirstState) {
    ASSERT_TRUE(Start_New_Campaign());
    // Kept from before the changes, to be compared with what the restart writes.
    const std::string first = Stored("autosave");
    // Gold and turn are both moved away from their starting values, so a restart that kept the
    // running game would fail on either.
    Human().m_Gold = 999;
    Game().End_Turn();
    Store("humanPlayerAndUnits", "0");

    qv::Helper__CallBack_GUI___ss4gameplay__Restart_Scenario();

    EXPECT_TRUE(qv::ss4gameplay.Is_Active());
    EXPECT_EQ(Human().m_Gold, 12);
    EXPECT_EQ(Game().Get_Turn(), 1);
    EXPECT_EQ(Stored("autosave"), Gamestate_Text());
    // The whole text has to match the first start character for character, so building the
    // scenario must give the same result each time. A random or leftover value that reaches the
    // saved text would break this.
    EXPECT_EQ(Stored("autosave"), first);
    EXPECT_TRUE(APP.m_CarriedUnits.empty());
}

TEST_F(TurnTest, TheCarriedUnitsComeFromTheCarryOverText) {
    ASSERT_TRUE(Start_New_Campaign());
    // front() needs the human to own at least one unit at the start of the scenario.
    const qv::GOID first = Game().Get_UnitList(APP.m_HumanPlayer).front();
    // The type is added before the text is made, since the expected number of carried units is
    // read back out of that text.
    Human().Add_UnitType_ScnTransition(Game().Get_GameUnit_By_Index(first)->m_TypeID);
    const qv::CXString carried = Game().Put_Current_PlayerAndUnit_GamestateData_Into_String(APP.m_HumanPlayer);
    const std::size_t expected =
        Game().Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(APP.m_HumanPlayer, carried).size();
    // With nothing carried, the check for an empty list after the restart would pass without
    // proving anything.
    ASSERT_GT(expected, 0u);

    EXPECT_TRUE(APP.Save_UnitLists_For_Scenario_Transition(carried));
    EXPECT_EQ(APP.m_CarriedUnits.size(), expected);
    // The number of units taken over is also written to the first debug text, which gives a second
    // view of the same count.
    EXPECT_EQ(qv::rootInternal.m_DebugText[0].Get_Std_String(), "size:" + std::to_string(expected));

    // A restart reads them again from the stored text, which here carries none.
    Store("humanPlayerAndUnits", "0");
    qv::Helper__CallBack_GUI___ss4gameplay__Restart_Scenario();
    EXPECT_TRUE(APP.m_CarriedUnits.empty());
    EXPECT_EQ(qv::rootInternal.m_DebugText[0].Get_Std_String(), "size:0");
}

TEST_F(TurnTest, LeavingSavesTheGameForTheMainMenu) {
    ASSERT_TRUE(Start_New_Campaign());
    Human().m_Gold = 77;
    // Taken before leaving, so the saved text is compared with the game as it was played and not
    // with what leaving may turn it into.
    const std::string running = Gamestate_Text();
    qv::Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu();
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_EQ(Stored("autosave"), running);
    EXPECT_FALSE(qv::root.AmbientSFXSystem.Is_Playing());
}

TEST_F(TurnTest, LeavingAMissingScenarioSavesUnderNotSet) {
    ASSERT_TRUE(Start_New_Campaign());
    // The running game stays intact; only the stored scenario number now points at one that does
    // not exist. Leaving still saves and reaches the main menu, with "not_set" written in the
    // text.
    Store("scenario", "9");
    qv::Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu();
    const std::string saved = Stored("autosave");
    // On failure only the first 80 characters are printed, as a whole saved game would flood the
    // output.
    EXPECT_NE(saved.find("not_set"), std::string::npos) << saved.substr(0, 80);
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
}

// A saved game that reads but cannot be built, and a restart whose scenario is gone: the
// player lands on the main menu with the saved game as it was.
TEST_F(TurnTest, AContinueThatCannotBuildGoesBackToTheMainMenu) {
    ASSERT_TRUE(Launch());
    // The text has a map name and a turn but no further sections, so reading it works and building
    // the game from it fails.
    const std::string damaged = "#.....MapName.....\n#map_c1_s1.mpx,\n#.....Turn.....\n#3,\n";
    Store("autosave", damaged);
    qv::Helper__CallBack_GUI___ss2mainmenu__Continue_Saved_Game();

    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_FALSE(qv::ss4gameplay.Is_Active());
    EXPECT_EQ(Stored("autosave"), damaged);
    // The logged error shows that the build step was reached and failed, not some earlier step
    // that would also end on the main menu.
    EXPECT_NE(Game_Log().find("Error - CXGameHandler::Build_Gamestate_From_Retrieved_GamestateData()"),
              std::string::npos);
    // The main menu's leave does not run again: nothing overwrites the saved game.
    EXPECT_EQ(Stored("autosave"), damaged);
}

TEST_F(TurnTest, ARestartThatCannotReadItsScenarioGoesBackToTheMainMenu) {
    ASSERT_TRUE(Start_New_Campaign());
    const std::string saved = Stored("autosave");
    // Unlike plain leaving with the same missing scenario, which saves again, a failed restart
    // must leave the stored game alone.
    Store("scenario", "9");
    qv::Helper__CallBack_GUI___ss4gameplay__Restart_Scenario();
    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_EQ(Stored("autosave"), saved);
}

TEST_F(TurnTest, TheMinimapCornerFollowsTheMapFile) {
    ASSERT_TRUE(Launch());
    struct SCase {
        const char* pMap;
        float x, w, h;
    };
    // Each corner touches the right and bottom edges of an 800 wide screen. For the first two maps
    // 114 * 1.4 gives a width of 159.6, so x is 640.4, and 82 * 1.4 gives a height of 114.8.
    // Another name gets the smaller corner, where 713.2 + 86.8 is again 800.
    const SCase cases[] = {
        {"map_c1_s1.mpx", 800.0f - 114.0f * 1.4f, 114.0f * 1.4f, 82.0f * 1.4f},
        {"map_c2_s4.mpx", 800.0f - 114.0f * 1.4f, 114.0f * 1.4f, 82.0f * 1.4f},
        {"other.mpx", 713.2f, 86.8f, 75.6f},
    };
    for (const SCase& c : cases) {
        APP.Update_Minimap_At_Gamestart(c.pMap);
        const auto& rects = APP.worldmapHexa001->Get_Blocked_Rects();
        // The count stays at one through all three rounds, so each update has to replace the last
        // rectangle and not add to it.
        ASSERT_EQ(rects.size(), 1u) << c.pMap;
        EXPECT_NEAR(rects[0].origin.x, c.x, 1e-3) << c.pMap;
        EXPECT_EQ(rects[0].origin.y, 0.0f) << c.pMap;
        EXPECT_NEAR(rects[0].size.width, c.w, 1e-3) << c.pMap;
        EXPECT_NEAR(rects[0].size.height, c.h, 1e-3) << c.pMap;
    }
}

// A launch after a release in the same process (as every test of one test program after the
// first) finds nothing of the run before: what a launch fills is filled afresh and what a game
// left is gone.
TEST_F(TurnTest, ARelaunchInTheSameProcessKeepsNothingOfTheRunBefore) {
    // The first half puts a non-default value into each place to be checked, and asserts it where
    // the game should have filled it. Without that, the checks after the relaunch could pass on
    // state that was empty all along.
    ASSERT_TRUE(Start_New_Campaign());
    qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
    // The counts after one launch are the measure for the second: tables filled again without
    // being emptied would come out larger.
    const int glyphs = gui.m_GlyphCells.Get_Count();
    const int avatarCells = qv::rectList_IDTexture_playerAvatar.Get_Count();
    ASSERT_GT(glyphs, 0);
    ASSERT_GT(avatarCells, 0);
    qv::GOID tinted = -1;
    qv::CXColor3B decrease;
    // Looks for the first object id with a colour decrease and stops there. The -1 means none was
    // found, and the same id is asked again after the relaunch.
    for (qv::GOID id = 0; id < qv::C_Max_GameObjects && tinted < 0; ++id) {
        if (qv::root.ScriptDataHandler.Get_Data__GameBuilding_ColorDecreace(id, decrease)) tinted = id;
    }
    ASSERT_GE(tinted, 0) << "the scenario's settlements take colour decreases";
    ASSERT_FALSE(Game().Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(0)->m_Tiles.empty());
    ASSERT_NE(APP.m_PlayerDisplay.Get_Player_Color(1), qv::C_Color_White);
    // None of the three values is 0, so a field that is not reset will show.
    APP.m_GamePlayData = {1, 2, 3};
    APP.m_UnitScenarioTrans.Test_Seam_Set_Limit(9);
    // The label gets a position away from the origin, so the relaunch has to clear both its ready
    // state and its place.
    ASSERT_TRUE(gui.Setup_Label(qv::label_S4_WUnitScnTrans__MarkedInfo, {20, 40}, qv::IDFont_01, "", 0.0f));

    ASSERT_TRUE(Relaunch());

    EXPECT_EQ(gui.m_GlyphCells.Get_Count(), glyphs);
    EXPECT_EQ(qv::rectList_IDTexture_playerAvatar.Get_Count(), avatarCells);
    // Creating a player in every slot has to succeed, so no slot may still be blocked by the game
    // before.
    for (POID p = 0; p < qv::C_Max_Players; ++p) EXPECT_NE(Game().Create_GamePlayer("P", true, p), nullptr) << p;
    EXPECT_FALSE(qv::root.ScriptDataHandler.Get_Data__GameBuilding_ColorDecreace(tinted, decrease));
    EXPECT_TRUE(Game().Get_GameZoneHandler().Get_GameZone_Pointer_By_ID(0)->m_Tiles.empty());
    EXPECT_EQ(APP.m_PlayerDisplay.Get_Player_Color(1), qv::C_Color_White);
    EXPECT_EQ(APP.m_GamePlayData.m_Campaign, 0);
    EXPECT_EQ(APP.m_GamePlayData.m_Scenario, 0);
    EXPECT_EQ(APP.m_GamePlayData.m_Difficulty, 0);
    EXPECT_EQ(APP.m_UnitScenarioTrans.Get_Limit(), 0);
    EXPECT_FALSE(qv::label_S4_WUnitScnTrans__MarkedInfo.Is_Ready_To_Use());
    EXPECT_EQ(qv::label_S4_WUnitScnTrans__MarkedInfo.Get_Local_Position().x, 0.0f);
    EXPECT_EQ(qv::label_S4_WUnitScnTrans__MarkedInfo.Get_Local_Position().y, 0.0f);
}

}  // namespace
}  // namespace app_test
