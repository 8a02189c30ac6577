// The frame update of the launched application: the bars every 11th gameplay frame, the death
// sound, the zoom keys and the heal pop-up with its windows, on the built gameplay windows.
#include <algorithm>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/CXGameServiceHelper.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/KeyCodes.h"
#include "game/CXGameHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "stage/game_services.h"
#include "stage/input.h"
#include "tests/app/windows_fixture.h"
#include "tests/support/headless_game.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;

// Launches the application, opens the gameplay screen on a filled 12 by 12 map and checks what
// single frames change there. Most tests set state directly through qv::APP, the game handler or
// injected keys, run the update with Step_Milliseconds, and read the outcome from a counter,
// window visibility or recorded audio calls. The last test raises a conquest event instead and
// reads the stored settings and the services journal. Player 0 is both the human and the player in
// turn, so objects owned by 0 count as the human's own.
class FrameUpdateTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Launch());
        Build_Windows_If_Unbuilt();
        ASSERT_NE(APP.worldmapHexa001, nullptr);
        ASSERT_TRUE(qv_test::Fill_Map(*APP.worldmapHexa001, {12, 12}));
        ASSERT_TRUE(Activate(qv::ss4gameplay));
        // The windows that keep the heal pop-up away stay closed, as on entering a game.
        for (qv::GXWindow* pWindow : {&qv::win_S4_WMenu, &qv::win_S4_WScenarioObjectives, &qv::win_S4_WStartScnUnitsModify,
                                      &qv::win_S4_WBuildUnit, &qv::win_S4_WGameObjectPopup, &qv::win_S4_WHealUnit_EXP}) {
            pWindow->Set_Visible(false);
        }
        APP.m_HumanPlayer = 0;
        APP.m_PlayerInTurn = 0;
    }
    static qv::CXGameHandler& Game() { return qv::root.GameHandler; }
};

TEST_F(FrameUpdateTest, TheBarsAreRefreshedEveryEleventhGameplayFrame) {
    std::vector<int> refreshed;
    // The first step refreshes at once and the later refreshes come 11 frames apart: 1, 1 + 11 =
    // 12, 12 + 11 = 23. Ending at 23 covers two full gaps.
    for (int frame = 1; frame <= 23; ++frame) {
        const int before = APP.m_BarRefreshes;
        Step_Milliseconds(16);
        if (APP.m_BarRefreshes != before) refreshed.push_back(frame);
    }
    EXPECT_EQ(refreshed, (std::vector<int>{1, 12, 23}));
    // Off the gameplay screen the counter stands still.
    ASSERT_TRUE(Activate(qv::ss2mainmenu));
    const int before = APP.m_BarRefreshes;
    // Thirty frames span more than two intervals of 11, so a counter still running would show up
    // as further refreshes.
    for (int frame = 0; frame < 30; ++frame) Step_Milliseconds(16);
    EXPECT_EQ(APP.m_BarRefreshes, before);
}

TEST_F(FrameUpdateTest, DeathsQueuedCloseTogetherSoundOnce) {
    Clear_Audio_Calls();
    APP.Sfx_Queue_BattleDeath(qv::IDSound_death_01, 500);
    Step_Milliseconds(100);
    APP.Sfx_Queue_BattleDeath(qv::IDSound_death_01, 500);
    int plays = 0;
    // Forty frames of 20 ms cover 800 ms, past the delay of 500 in both requests, so a second play
    // would still be counted. Frame 18 ends 380 ms after the second request, and a single play
    // counted by then is a failure.
    for (int frame = 0; frame < 40; ++frame) {
        Step_Milliseconds(20);
        for (const std::string& call : Audio_Calls()) plays += call == "play_effect sfx_death_01.mp3";
        if (plays == 1 && frame < 19) ADD_FAILURE() << "played before the later one was due, frame " << frame;
        Clear_Audio_Calls();
    }
    EXPECT_EQ(plays, 1);
}

TEST_F(FrameUpdateTest, BothZoomKeysHeldZoomIn) {
    qv::CXWorldmap2DRendererBase& renderer = *APP.worldmapHexa001->Get_Renderer();
    // The map layer learns the frame time in its own update.
    Step_Milliseconds(16);
    const float start = renderer.Get_GameLayer_Scale();
    stage::input().inject_key_pressed(qv::KEY_1);
    stage::input().inject_key_pressed(qv::KEY_2);
    Step_Milliseconds(16);
    const float afterBoth = renderer.Get_GameLayer_Scale();
    EXPECT_GT(afterBoth, start);
    // KEY_1 wins while both are down. Once it is up, KEY_2 acts alone and the scale has to fall,
    // which also shows that its press had been registered.
    stage::input().inject_key_released(qv::KEY_1);
    Step_Milliseconds(16);
    EXPECT_LT(renderer.Get_GameLayer_Scale(), afterBoth);
    stage::input().inject_key_released(qv::KEY_2);
}

TEST_F(FrameUpdateTest, TheHealPopUpFollowsTheSelectedUnit) {
    // The recruit window is never built, so showing it changes nothing.
    ASSERT_TRUE(qv::win_S4_WGameObjectPopup.Is_Ready_To_Use());
    ASSERT_FALSE(qv::win_S4_WHealUnit_REC.Is_Ready_To_Use());
    qv::CXGamePlayer* pHuman = Game().Create_GamePlayer("Human", true, 0);
    ASSERT_NE(pHuman, nullptr);
    pHuman->m_Gold = 500;
    qv::CXGameUnit* pUnit = Game().Create_GameObject_Unit(0, qv::CXRowCol(5, 5), 0, true, 0);
    ASSERT_NE(pUnit, nullptr);
    ASSERT_TRUE(Game().Activate_GameObject(0, false));
    Step_Milliseconds(16);
    // At full health no pop-up.
    EXPECT_FALSE(qv::win_S4_WGameObjectPopup.Is_Visible());

    // Damages the selected unit by 3 points, lets one frame open the pop-up and then shows the
    // heal windows. Health is set from the maximum, so the steps can be repeated from any earlier
    // state. An ASSERT failing in here leaves only the lambda, not the test.
    const auto Open_Heal_Windows = [&] {
        pUnit->Set_HealthPoints(pUnit->m_MaxHealthPoints - 3);
        Step_Milliseconds(16);
        ASSERT_TRUE(qv::win_S4_WGameObjectPopup.Is_Visible());
        qv::win_S4_WHealUnit_EXP.Set_Visible(true);
        qv::win_S4_WHealUnit_REC.Set_Visible(true);
    };
    Open_Heal_Windows();
    pUnit->Set_HealthPoints(pUnit->m_MaxHealthPoints);
    Step_Milliseconds(16);
    EXPECT_FALSE(qv::win_S4_WGameObjectPopup.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WHealUnit_EXP.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WHealUnit_REC.Is_Visible());

    Open_Heal_Windows();
    ASSERT_TRUE(Game().Deactivate_GameObject());
    Step_Milliseconds(16);
    EXPECT_FALSE(qv::win_S4_WGameObjectPopup.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WHealUnit_EXP.Is_Visible());

    // Without gold for one hit point there is nothing to offer.
    pHuman->m_Gold = 0;
    // The unit is selected again and down to 1 health point, so gold is the one condition left
    // that can keep the pop-up away.
    ASSERT_TRUE(Game().Activate_GameObject(0, false));
    pUnit->Set_HealthPoints(1);
    Step_Milliseconds(16);
    EXPECT_FALSE(qv::win_S4_WGameObjectPopup.Is_Visible());
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

TEST_F(FrameUpdateTest, AConquestKeepsTheStoredProvincesAndEndsAPlayerWithoutSettlements) {
    qv::CXGameHandler& game = qv::root.GameHandler;
    for (qv::POID p = 0; p < 2; ++p) ASSERT_NE(game.Create_GamePlayer("P", true, p), nullptr);
    std::string expected;
    for (int i = 0; i < 10; ++i) {
        // Rows run from 1 to 10 while the column alternates between 1 and 5: i = 3 gives (4, 5).
        // The buildings belong to player 0 and carry ids 10 to 19, which leaves id 0 to the unit
        // of player 1.
        const qv::CXRowCol tile(1 + i, (i % 2) * 4 + 1);
        ASSERT_NE(game.Create_GameObject_Building(0, tile, 1, true, 10 + i), nullptr);
        expected += (i == 0 ? "" : ",") + std::to_string(game.Get_GameZoneHandler().Get_GameZone_Index(tile));
    }
    ASSERT_NE(game.Create_GameObject_Unit(1, qv::CXRowCol(9, 9), 0, true, 0), nullptr);
    game.Get_GamePlayer(1)->m_IsAlive = true;
    // An unlock while signed out only asks for a sign-in, so this has to come before the event.
    // Emptying the journal then leaves just what the event sends.
    stage::game_services().sign_in();
    stage::game_services().clear_journal();

    // Player 1 owns a unit but no building, so the event ends that player and removes object 0
    // with it.
    APP.Event__Building_Conquered(0, 1);

    EXPECT_EQ(Stored("gzOwn"), expected);
    EXPECT_EQ(game.Get_GameObject(0), nullptr);
    EXPECT_FALSE(game.Get_GamePlayer(1)->m_IsAlive);
    // The tenth province of the human.
    const auto& journal = stage::game_services().journal();
    EXPECT_NE(std::find(journal.begin(), journal.end(), std::string("unlock_achievement ") + qv::kAchievementIdentifiers[5]),
              journal.end());
}

}  // namespace
}  // namespace app_test
