#pragma once
// The application: registers the game's media and screens, wires the hex map to the game,
// holds the state every screen reads (the running game, the human, the player in turn, the
// movement mode, the per-player tables) and keeps the settings and scores in the key-value
// store. One global object, APP, built at load.
#include <array>
#include <list>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiGFXRenderer.h"
#include "ai/CXaiPhysicalBODY.h"
#include "app/CXAppSeam.h"
#include "engine/core/CXApplication.h"
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXString.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGErrorCorrectHandler.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameIDHandler.h"
#include "game/SGamePlay_ss4_Data.h"
#include "game/SGameUnit_ScnTrans_Data.h"
#include "gamegfx/CXGCampaignInfoRenderer.h"
#include "gamegfx/CXGFXTempSpawnHandler.h"
#include "gamegfx/CXIngameMinimap.h"
#include "gamegfx/CXIngameScenarioMap.h"
#include "gamegfx/CXgzMapHandler.h"
#include "worldmap/CXTileListFixed.h"

namespace stage {
class Node;
}

namespace qv {

class CXWorldmapNode;
class CXRectList;

class CAppSys : public CXApplication, public CXGameAppHooks, public CXaiAppHooks {
public:
    static constexpr float C_MENU_OVMAP_MAIN_SCALE = 1.565f;
    static constexpr float C_IngameMinimap_To_IngameScenariomap_Ratio = 3.4f;
    static constexpr int C_Bar_Refresh_Frames = 11;
    static constexpr float C_Intro_MainMenu_Seconds = 18.0f;

    CAppSys();
    ~CAppSys() override = default;

    bool Initialize() override;
    bool Update(float dt) override;
    bool Shutdown();

    // The platform's background and foreground hooks.
    static void My_applicationDidEnterBackground();
    static void My_applicationWillEnterForeground();

    void Create_GFXItem_Groups();
    static void Init_GUITexture_Rectlist();
    static void Init_CharTexture_Rectlist();
    static void Init_Texture_Rectlists();
    static void Build_Texture_Grid_RectList(CXRectList& list, int border, int sheetWidth, int sheetHeight,
                                            int cellWidth, int cellHeight);
    static bool Create_Texture_By_ID(CXID& id, const CXString& file);
    static bool Create_Texture_By_ID(CXID& id, const CXString& file, const CXRectList& cells);
    static bool Create_Font_By_ID(CXID& id, const CXString& file);
    static bool Create_Music_By_ID(CXID& id, const CXString& file);
    static bool Create_Sound_By_ID(CXID& id, const CXString& file);

    // red | green << 8 | blue << 16; white outside 0..7.
    unsigned int Get_Player_Map_Color(POID player) const;

    // Settings: each getter reads the store, each setter writes it at once.
    bool Init_Stored_Values();
    static int Get_Value__SDX_music();
    static int Get_Value__SDX_soundfx();
    static int Get_Value__SDX_hexgrid();
    static int Get_Value__SDX_tipIndex();
    static int Get_Value__SDX_aiSpeed();
    static int Get_Value__SDX_campaign();
    static int Get_Value__SDX_scenario();
    static int Get_Value__SDX_difficulty();
    static int Get_Value__SDX_onCampaignBriefing();
    static int Get_Value__SDX_adjustableUnitsModifyWindow();
    static CXString Get_Value__SDX_autosave();
    static CXString Get_Value__SDX_humanPlayerAndUnits();
    static CXString Get_Value__SDX_gzOwn();
    static CXString Get_Value__SDX_killedUnitsCount();
    static CXString Get_Value__SDX_currentScenarioScores();
    static CXString Get_Value__SDX_highscoreScenarios();
    static CXString Get_Value__SDX_highscoreCampaigns();
    static CXString Get_Value__SDX_campaignsCompleted();
    void Set_Value__SDX_music(int value) const;
    void Set_Value__SDX_soundfx(int value) const;
    void Set_Value__SDX_hexgrid(int value) const;
    void Set_Value__SDX_tipIndex(int value) const;
    void Set_Value__SDX_aiSpeed(int value);
    void Set_Value__SDX_campaign(int value) const;
    void Set_Value__SDX_scenario(int value) const;
    void Set_Value__SDX_difficulty(int value) const;
    void Set_Value__SDX_onCampaignBriefing(int value) const;
    void Set_Value__SDX_adjustableUnitsModifyWindow(int value) const;
    void Set_Value__SDX_autosave(CXString value) const;
    void Set_Value__SDX_humanPlayerAndUnits(CXString value) const;
    void Set_Value__SDX_gzOwn(CXString value) const;
    void Set_Value__SDX_killedUnitsCount(CXString value) const;
    void Set_Value__SDX_currentScenarioScores(CXString value) const;
    void Set_Value__SDX_highscoreScenarios(CXString value) const;
    void Set_Value__SDX_highscoreCampaigns(CXString value) const;
    void Set_Value__SDX_campaignsCompleted(CXString value) const;
    void SDX_Helper__Clear_All_CampaignsCompleted_In_File() const;
    // A text setting that holds a number, its default when missing or emptied.
    static int Get_Stored_Count__SDX_killedUnitsCount();

    // Scores and campaign progress.
    void SDX_Helper__Save_ScenarioScore_To_SDXFile(int scenario, int turns) const;
    static int SDX_Helper__Get_ScenarioScores_Sum__From_LoadedSDXString(const CXString& list);
    static int SDX_Helper__Get_Total_Campaign_Score();
    static int SDX_Helper__Get_Highscore_For_Campaign__From_LoadedSDXString(int campaign, int difficulty,
                                                                           const CXString& list);
    void SDX_Helper__Save_Highscore_For_Campaign_To_SDXFile(int campaign, int difficulty, int value) const;
    void SDX_Helper__Save_CampaignsCompleted_To_File(int campaign, bool completed) const;
    static int SDX_Helper__Get_ScenarioScore__From_LoadedSDXString(int scenario, const CXString& list);
    static int SDX_Helper__Get_Scenario_Highscore__From_LoadedSDXString(int campaign, int scenario, int difficulty,
                                                                        const CXString& list);
    void SDX_Helper__Save_Scenario_Highscore_To_SDXFile(int campaign, int scenario, int difficulty, int value) const;
    static bool SDX_Helper__Get_CampaignsCompleted_From_File(int campaign);
    bool Load_File_TestSettings();

    // Frame update.
    void Update_GUI_Object_Visibility();
    void Hide__DoBattle_Windows() {}
    int Get_Player_Gold___Building_Conquer(POID, GOID, int) const { return 0; }
    CXString Get_WMainBottom_Active_GameObject_Info_Text() const { return CXString(); }
    // Queues the death sound of a battle; a later one replaces it.
    void Sfx_Queue_BattleDeath(CXID sound, int delayMilliseconds);

    // What the rules ask of the application.
    POID Get_Human_Player_ID() const override { return m_HumanPlayer; }
    CXWorldmapNode* Get_Worldmap_Node(CXID id) const override;
    void Event__Enemy_Unit_Killed() override;
    void Event__Building_Conquered(POID newOwner, POID oldOwner) override;
    // The provinces of the human's settlements, stored as gzOwn.
    void Rebuild_And_Rewrite_SDX_gzOwn() const;
    CXPoint Get_Map_Camera_Position(CXID mapNode) const override;
    bool Release_All_GFXItem_In_List(CXList<CXID>& ids) override;
    bool Update_GameObject_All_GFXItem(GOID object, CXID mapNode) override;
    POID Get_Player_In_Turn_ID() const override { return m_PlayerInTurn; }
    SGamePlay_ss4_Data Get_GamePlay_Data() const override { return m_GamePlayData; }
    const CXAppPlayerDisplayData* Get_Player_Display_Data() const override { return &m_PlayerDisplay; }
    CXWorldmapNode* Get_App_Worldmap_Node() const override { return worldmapHexa001; }

    // Game menu, scenario end windows and tutorial windows.
    bool Prepare__WMenu();
    void Prepare_And_Open__GameOver_Window(int campaign, int scenario, int difficulty);
    void Prepare_And_Open__CampaignCompleted_Window();
    // The turn's automatic tip: shown at most once a turn; the position moves on either way.
    void Show_Tutorial_Window();
    void Show_BarsTutor_Windows();
    bool Restart_TipSystem();
    bool Disable_TipSystem();

    // Members in declaration order.
    CXWorldmapNode* worldmapHexa001 = nullptr;
    CXAppDefineProvider m_AppDefineProvider;
    CXIngameMinimap m_IngameMinimap;
    CXIngameScenarioMap m_IngameScenarioMap;
    CXgzMapHandler m_gzMapHandler;
    CXGCampaignInfoRenderer m_CampaignInfoRenderer;
    CXGCampaignInfoRenderer m_CampaignInfoRenderer_Unused;
    CXaiBRAIN m_aiBRAIN;
    CXaiPhysicalBODY m_aiPhysicalBODY;
    CXaiGFXRenderer m_aiGFXRenderer;
    CXGErrorCorrectHandler m_ErrorCorrectHandler;
    CXAppSeam m_UnitsModifySystem{"Success - APP - ", "CXUnitsModifySystem"};
    CXAppSeam m_UnitScenarioTrans{"Success - APP - ", "CXGUnitScenarioTrans"};
    int m_NewGame_Campaign = 0;
    int m_Campaign_Continue_Mode = 0;
    SXGFXTempSpawnItemTemplate m_TempSpawn_Points;
    SXGFXTempSpawnItemTemplate m_TempSpawn_Experience;
    SXGFXTempSpawnItemTemplate m_TempSpawn_AttackerDamage;
    SXGFXTempSpawnItemTemplate m_TempSpawn_DefenderDamage;
    bool m_ShowFPS = false;
    float m_IntroTime = 0.0f;
    CXStringArray m_TestSettings;
    CXPoint m_CameraStartPosition{200.0f, 200.0f};
    float m_MapZoom = 1.0f;
    SGamePlay_ss4_Data m_GamePlayData;
    std::list<SGameUnit_ScnTrans_Data> m_CarriedUnits;
    std::list<SGameUnit_ScnTrans_Data> m_TransferUnits_A;
    std::list<SGameUnit_ScnTrans_Data> m_TransferUnits_B;
    bool m_CampaignCompleted = false;
    int m_CampaignCompleted_Campaign = 0;
    int m_CampaignCompleted_Scenario = 0;
    int m_CampaignCompleted_Difficulty = 0;
    int m_CampaignCompleted_ScoreSum = 0;
    int m_CampaignCompleted_Best = 0;
    int m_HumanIncome_Turn = 0;
    int m_HumanIncome_Turn_Extra = 0;
    GOID m_TakeWindow_Unit = 0;
    GOID m_TakeWindow_Building = 0;
    bool m_MovementMode = false;
    GOID m_MovingUnit = 0;
    bool m_AttackChosen = false;
    GOID m_Defender = 0;
    CXTileList m_MovableTiles;
    CXTileList m_AttackableTiles;
    bool m_MapDragged = false;
    POID m_HumanPlayer = 0;
    GOID m_BuildingInfo_GOID = 0;
    int m_BuildUnit_TypeID = 0;
    POID m_PlayerInTurn = 0;
    CXPoint m_DoBattle_Camera_Position;
    float m_DoBattle_GameLayer_Scale = 1.0f;
    bool m_DeathSound_Queued = false;
    int m_DeathSound_DueMilliseconds = 0;
    CXID m_DeathSound_ID = 0;
    stage::Node* m_pIntroLayer = nullptr;
    CXID m_IDParticleSmoke = 0;
    CXID m_IDParticleFire = 0;
    bool m_ParticlesRunning = false;
    // Colours, map colours, names, shield and flag cells of the eight players.
    CXAppPlayerDisplayData m_PlayerDisplay;
    POID m_Diplomacy_Selected_POID = 0;
    std::array<POID, C_Max_Players> m_Diplomacy_Row_POID{};
    int m_Diplomacy_Pending_Action = 0;
    bool m_WarMessage_Pending = false;
    POID m_WarMessage_Declarer = 0;
    // How often the bars were refreshed since start.
    int m_BarRefreshes = 0;

    // Screens, the intro's title sequence and the main menu
    // Whether there is a game to continue.
    static bool Is_Game_Ongoing(int campaign, int scenario, const CXString& autosave);
    // The frame update runs it while the intro is active, after adding the frame time.
    void Update_Intro_Timeline();
    // The screens' info texts: the debug lines while extended logging is on, else the FPS figure
    // when asked for and nothing more.
    void Update_Info_Texts() const;
    CXString Get_WMainBottom_Active_GameObject_Info_Text__TestMode() const { return CXString(); }
    void Start_INTRO_On_ss1_GamenameImage();
    // Plays phase 0, 1 or 2, each once and in that order.
    void Update_INTRO_On_ss1_GamenameImage(int phase);
    void Stop_INTRO_On_ss1_GamenameImage();
    // Nothing starts the emitters; leaving the main menu releases them by their ids.
    void Start_ParticleSystems_On_ss2_Activation();
    void Stop_ParticleSystems_On_ss2_Deactivation();
    bool Prepare__WHighscore() const { return true; }
    // Once-only steps of the intro: a run initialises once, so the intro plays once per run.
    struct SXIntroTimeline {
        bool m_FadeStarted = false;
        bool m_BackgroundHidden = false;
        bool m_TitleStarted = false;
        int m_TitlePhase = 0;
    };
    SXIntroTimeline m_IntroTimeline;

private:
    void Register_Media();
    void Initialize_Game_Systems();
    // The planner, the action player and the progress bar get the game and each other.
    void Wire_Computer_Opponent();
    void Apply_Stored_Settings();
    void Fill_TempSpawn_Templates();
    void Update_Touch_Closes_Windows();
    void Update_Gameplay(float dt);
    void Update_Death_Sound(int nowMilliseconds);
    void Update_Bars();
    void Update_Zoom_Keys() const;
    bool Is_Gameplay_Active() const;

    // Counts 0..10 over the gameplay frames; the bars are refreshed at 0.
    int m_BarCounter = 0;
};

extern CAppSys APP;

}  // namespace qv
