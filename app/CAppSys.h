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
#include "app/CXGUnitScenarioTrans.h"
#include "app/CXUnitsModifySystem.h"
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

    // Scenario start, continue, restart and leaving
    // Activates the gameplay screen and keeps {campaign, scenario, difficulty} as the running game.
    bool Activate_ScreenScene4_And_Set_Gameplay_Data(int campaign, int scenario, int difficulty);
    // The overview maps' picture cell and size for the map file; the minimap's corner is kept
    // from the map's touches.
    void Update_Minimap_At_Gamestart(const CXString& mapFile);
    // The human's carried units from the carry-over text.
    bool Save_UnitLists_For_Scenario_Transition(const CXString& text);
    // The whole game as text under the scenario's map file name, into autosave.
    void Save_Gamestate_To_SDX_autosave(const CXString& mapFile) const;

    // Turn flow and scenario outcome
    void End_Turn__For_Player() override;
    void End_Turn__To_Start_Next_Turn();
    void Start_Turn_For_Player(POID player);
    CXRowCol Get_Player_Start_Turn_Camera_Tile_Position(POID player);
    bool Check_And_Handle_GameOver();
    bool Check_And_Handle_ScenarioCompleted();
    // The reward and the two turn counts are not shown.
    void Prepare_And_Open__ScenarioCompleted_Window(int campaign, int scenario, int difficulty, int reward, int turns,
                                                     int turnsAgain);
    int Get_Scenario_Completion_GoldReward(int base, int difficulty) const;
    // The gold a player gets for taking (razing) another owner's settlement.
    int Get_Player_Gold___Building_Conquer(POID player, GOID building, int difficulty) const override;
    int Get_Player_Gold___Building_Raze(POID player, GOID building, int difficulty) const;
    // The computer player in turn plays while its body has control.
    bool Is_AI_In_Control() const;

    // Turn and scenario information windows
    void Prepare__WStartTurnInfo();
    void Prepare__IncomeInfo();
    bool Prepare__WScenarioObjectives();
    void Show_WStartTurnInfo();
    void Hide_WStartTurnInfo();
    void Show_WScenarioOverview_And_Set_Data();
    void Hide_WScenarioOverview_And_Set_Data();
    void Show_WDifficulty_And_Set_Data(int difficulty, const CXPoint& position);
    void Hide_WDifficulty_And_Set_Data();
    void Hide_Before_AI_Gameplay_ss4gameplay_Windows();
    void Show_After_AI_Gameplay_ss4gameplay_Windows();
    void Hide__Confirm_Windows();
    void Prepare_And_Open__WScenarioObjectivesCompleted();
    bool Is_Scenario_Objectives_Completed(int campaign, int scenario) const;

    // Map interaction: taps on the map, movement mode, selection, moves and battle sounds.
    void On_Event_Tile_Activated(CXRowCol tile);
    void Enter_MovementMode(GOID unit);
    void Exit_MovementMode();
    bool Enter_ai_MovementMode(GOID unit, const CXTileList& moveTiles, const CXTileList& attackTiles) override;
    bool Exit_ai_MovementMode() override;
    void Enter_Movement_Mode(GOID unit) override { Enter_MovementMode(unit); }
    // False without a map node.
    bool Activate_Tile(const CXRowCol& tile, bool centre, const CXPoint& offset) override;
    void Center_Camera_On_Tile(CXRowCol tile, CXPoint offset);
    SXMoveDoneData Move_GameObject(GOID unit, const CXRowCol& tile, E_UNITMOVE_TYPE type, bool jump) override;
    void Sfx_Play_Battle(GOID attacker, GOID defender) override;
    // Queues the death sound; a later call before it played replaces it.
    void Sfx_Queue_BattleDeath(int delayMilliseconds) override;
    bool Clear_MoveAttack_HexagonMarkers() override;
    bool Show_Player_Attacking_HexagonMarkers(const SXBattleDoneData& result, const CXRowCol& attackerTile,
                                              GOID attacker, const CXRowCol& defenderTile, GOID defender,
                                              CXID mapNode) override;
    bool Create_Battle_Text(E_AI_BATTLE_TEXT which, const CXPoint& at, const CXString& text) override;
    // Battle preview.
    void Prepare_And_Open__DoBattle_Windows();
    void Hide__DoBattle_Windows();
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
    CXUnitsModifySystem m_UnitsModifySystem;
    CXGUnitScenarioTrans m_UnitScenarioTrans;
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

    // Settlement windows, unit actions, the bottom bar's name line and diplomacy
    // The info window of an own settlement, or the ruin window with its camp offer.
    void Prepare_And_Open__BuildingInfo_Window(GOID building);
    void Update_GUIWindow_BuildUnit(POID player);
    // No operation opens the take-confirm window.
    void Prepare_And_Open__BuildingConquered_Window() {}
    // No operation opens the activation-choice window.
    void Prepare_And_Open__GameObjectActivationChoice_Window() {}
    CXString Get_WMainBottom_Active_GameObject_Info_Text() const;
    // The same with the object's figures, for extended logging.
    CXString Get_WMainBottom_Active_GameObject_Info_Text__TestMode() const;
    // False without the running scenario.
    bool Prepare__WDiplomacy();
    // Fills the war-compensation window, which no operation opens.
    void Prepare__WCompensationWar(POID player, int gold);
    // The camp price shown on the ruin window and charged for it.
    static constexpr int C_MilitaryCamp_Cost = 20;
    // Units that are not garrisons a player may have before hiring stops.
    static constexpr int C_Max_Units_Not_Garrison = 40;
    // The unit and the settlement the activation-choice window offers.
    GOID m_ActivationChoice_Unit = 0;
    GOID m_ActivationChoice_Building = 0;

    // Screens, the intro's title sequence and the main menu
    // Whether there is a game to continue.
    static bool Is_Game_Ongoing(int campaign, int scenario, const CXString& autosave);
    // The frame update runs it while the intro is active, after adding the frame time.
    void Update_Intro_Timeline();
    // The screens' info texts: the debug lines while extended logging is on, else the FPS figure
    // when asked for and nothing more.
    void Update_Info_Texts() const;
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

    // Window pictures, message boxes, unit transfer and healing
    // Opens the transfer window for the human and lets it mark units; the number marked.
    int Show_WUnitScnTrans_And_Set_Data();
    // Keeps the marked units, saves the game and moves on to the overview.
    void Hide_WUnitScnTrans_And_Set_Data();
    void Show_WStartScnUnitsModify_And_Set_Data() {}
    void Hide_WStartScnUnitsModify_And_Set_Data() {}
    // The scenario-transition save's list of carried units is left as it is.
    int Make_Manual__listUnitData_default() { return 0; }
    bool Exist_MsgBox_AIplay() const override;
    void MsgBox_AIplay_Hide(bool clear) override;
    void MsgBox_AIplay_Add_Message(const SaiPlayMsg& message) override;
    void MsgBox_AIplay_Show(const CXPoint& at) override;
    bool Exist_MsgBox_AIMsgWar() const override;
    void Set_Pending_War_Message(POID player) override;
    void MsgBox_AIMsgWar_Show(POID player) override;
    CXSize Get_Window_Size() const override;
    float Get_TopBar_Height() const override;

    // The computer opponent's map hooks: its zoom saved and restored around a computer turn,
    // the borders after a war it declares, its debug tile markers.
    bool Get_GameLayer_Scale(float& scale) const override;
    bool Set_GameLayer_Scale(float scale) override;
    bool Build_GameZone_Borders() override;
    bool Clear_Test_Markers() override;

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
