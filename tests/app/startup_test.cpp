// Start-up of the application on the generated resources: the first screen, the stored
// settings and what start-up makes of them, the map node and the hooks.
#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "engine/core/CXExternalRoot.h"
#include "stage/settings.h"
#include "tests/app/app_fixture.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {
namespace {

using qv::APP;

// Start-up must leave exactly these 18 keys in the store. The first test compares the count as
// well as the names, so a setting that start-up writes anew has to be added here too.
const char* const C_Keys[] = {
    "music",    "soundfx",    "hexgrid",          "tipIndex",           "aiSpeed",
    "autosave", "campaign",   "scenario",         "difficulty",         "onCampaignBriefing",
    "adjustableUnitsModifyWindow", "humanPlayerAndUnits", "gzOwn", "killedUnitsCount",
    "currentScenarioScores", "highscoreScenarios", "highscoreCampaigns", "campaignsCompleted",
};

TEST_F(AppTest, FreshFolderStartsOnTheIntroWithTheDefaultsWritten) {
    ASSERT_TRUE(Launch());

    EXPECT_TRUE(qv::ss1intro.Is_Active());
    EXPECT_FALSE(qv::ss4gameplay.Is_Active());
    // The equal count and the loop below together prove that the two sets are the same: an extra
    // key fails the count, a missing one fails its own has() check and is named in the message.
    EXPECT_EQ(stage::settings().size(), std::size(C_Keys));
    for (const char* pKey : C_Keys) EXPECT_TRUE(stage::settings().has(pKey)) << pKey;
    EXPECT_EQ(Stored("gzOwn"), "37,48");
    EXPECT_EQ(Stored("aiSpeed"), "2");
    EXPECT_EQ(Stored("currentScenarioScores"), "0,0,0,0,0");
    EXPECT_EQ(Stored("campaignsCompleted"), "0,0,0");
    ASSERT_NE(APP.worldmapHexa001, nullptr);
    EXPECT_EQ(APP.m_MapZoom, 0.85f);
    EXPECT_EQ(APP.m_CameraStartPosition.x, 400.0f);
    EXPECT_EQ(APP.m_CameraStartPosition.y, 300.0f);
    EXPECT_EQ(APP.worldmapHexa001->Get_Renderer()->Get_GameLayer_Scale(), 0.85f);
    EXPECT_EQ(qv::root.GameHandler.Get_AppHooks(), &APP);
    EXPECT_TRUE(qv::root.GameServiceHelper.Is_Ready_To_Use());
    EXPECT_EQ(qv::root.AmbientSFXSystem.Get_Numof_Entries(), 16);
    // The minimap's corner is not the map's.
    ASSERT_EQ(APP.worldmapHexa001->Get_Blocked_Rects().size(), 1u);
    EXPECT_EQ(APP.worldmapHexa001->Get_Blocked_Rects()[0].origin.x, 736.0f);
    EXPECT_NE(qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(qv::IDTexture_GuiSheet_01), nullptr);
    EXPECT_EQ(qv::rootInternal.Get_GUIHandler().m_GlyphCells.Get_Count(), 76);
    EXPECT_EQ(APP.m_TempSpawn_Experience.m_LifeTime_Milliseconds, 3000);
    EXPECT_EQ(APP.m_TempSpawn_Points.m_MoveOffset.y, 110.0f);
}

TEST_F(AppTest, ASecondRunRewritesNoKey) {
    ASSERT_TRUE(Launch());
    // Each key gets a text that contains its own name, so a value that start-up replaced, or wrote
    // under another key, cannot pass. The texts are not numbers, so the second run must also get
    // through values it cannot read as numbers.
    for (const char* pKey : C_Keys) Store(pKey, std::string("kept ") + pKey);

    ASSERT_TRUE(Relaunch());

    for (const char* pKey : C_Keys) EXPECT_EQ(Stored(pKey), std::string("kept ") + pKey);
}

TEST_F(AppTest, StoredSettingsDecideTheStartUp) {
    // A gzOwn of "0" is replaced by "37,48" only when campaign and scenario are both "0". Rows two
    // and three keep the "0" because one of them is "1", and row four keeps a tile pair already
    // stored. Music is on for 7 and 1 and off for 0 and -2, so only the positive values here
    // switch it on.
    const struct {
        const char* gzOwn;
        const char* campaign;
        const char* scenario;
        const char* music;
        const char* expectedGzOwn;
        bool musicOn;
    } cases[] = {
        {"0", "0", "0", "0", "37,48", false},
        {"0", "0", "1", "7", "0", true},
        {"0", "1", "0", "1", "0", true},
        {"12,13", "0", "0", "-2", "12,13", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gzOwn) + " " + c.campaign + " " + c.scenario + " music " + c.music);
        Store("gzOwn", c.gzOwn);
        Store("campaign", c.campaign);
        Store("scenario", c.scenario);
        Store("music", c.music);
        // The music column serves as the tip index as well. The tip system must return it
        // unchanged, so -2 comes back as -2 and is not raised to 0.
        Store("tipIndex", c.music);
        ASSERT_TRUE(Relaunch());
        EXPECT_EQ(qv::root.TutorTipSystem.Get_Tip_Index(), std::stoi(c.music));
        EXPECT_EQ(Stored("gzOwn"), c.expectedGzOwn);
        EXPECT_EQ(qv::rootInternal.Get_SoundHandler().m_Music_On, c.musicOn);
        // Reading the setting must not tidy it: "7" switches the music on but stays "7" in the
        // store.
        EXPECT_EQ(Stored("music"), c.music);
    }
}

TEST_F(AppTest, ATouchEndOnTheIntroOpensTheMainMenu) {
    ASSERT_TRUE(Launch());
    Step_Milliseconds(16);
    Touch_At(400.0f, 240.0f);
    Step_Milliseconds(16);

    EXPECT_TRUE(qv::ss2mainmenu.Is_Active());
    EXPECT_FALSE(qv::ss1intro.Is_Active());
}

TEST_F(AppTest, ForegroundPlaysTheIntroMusicLoopedOnlyOnTheMainMenu) {
    ASSERT_TRUE(Launch());
    const struct {
        qv::CXScreenScene* pScreen;
        const char* pLastCall;
    } cases[] = {
        {&qv::ss2mainmenu, "play_music mfx_intro_MP3.mp3 loop"},
        {&qv::ss3campaign, "stop_music"},
        {&qv::ss4gameplay, "stop_music"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Activate(*c.pScreen));
        qv::CAppSys::My_applicationDidEnterBackground();
        // Going to the background may call the audio too, so the record is emptied in between and
        // holds only what the return to the foreground did.
        Clear_Audio_Calls();
        qv::CAppSys::My_applicationWillEnterForeground();
        const std::vector<std::string> calls = Audio_Calls();
        // front() and back() are undefined on an empty vector, so the test stops here if nothing
        // was called. With a single call both name the same entry, which is enough for the two
        // screens that only stop the music.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "stop_music");
        EXPECT_EQ(calls.back(), c.pLastCall);
    }
}

TEST_F(AppTest, PlayerMapColoursArePackedAndWhiteOutsideThePlayers) {
    EXPECT_EQ(APP.Get_Player_Map_Color(8), 0xFFFFFFu);
    EXPECT_EQ(APP.Get_Player_Map_Color(-1), 0xFFFFFFu);
    APP.m_PlayerDisplay.Set_Player_Colors_For_Scenario(0, 0);
    const qv::CXColor3B c = APP.m_PlayerDisplay.Get_Player_Map_Color(1);
    // Red is in the lowest byte, then green, then blue: r 1, g 2, b 3 give 0x030201. The shifts
    // bind tighter than the ors, so no brackets are needed.
    EXPECT_EQ(APP.Get_Player_Map_Color(1), c.r | c.g << 8 | c.b << 16);
}

}  // namespace
}  // namespace app_test
