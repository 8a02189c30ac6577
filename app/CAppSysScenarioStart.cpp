// Taking a game onto the gameplay screen and off it again: the campaign screen's start, the
// common start and its after-build step, the camera set-up, continue, restart and leaving.
#include <span>

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVScenarioFlow.h"
#include "app/QVTurnFlowWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "game/CXScriptDataHandler.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/QVGridLimits.h"

namespace qv {
namespace {

// Brings a game onto the gameplay screen by a campaign start, a continue or a restart, and takes
// it off again. A start or continue first retrieves the gamestate data; the common init then loads
// the map, switches the screen, builds the gamestate and ends in the after-build step. A restart
// keeps the loaded map and joins at the after-build step. The stored SDX values carry campaign,
// scenario, difficulty and the saved game between these paths. A start that fails after the map
// load has begun goes through the common return to the main menu, which does not save.
constexpr const char* kCommonInit = "CallBack_GUI___ss2_ss3___Start_Scenario__Common_Init() - ";
constexpr const char* kRestart = "CallBack_GUI___ss4gameplay__Restart_Scenario() - ";
// Fallback for a campaign start when no scenario supplies a file name of its own.
constexpr const char* kFirstGamestateFile = "gamestate_c1_s1.stx";

// The minimap's picture of each shipped map; any other map shows cell 0 at the small size.
struct SXMinimapRow {
    const char* pMapFile;
    int index;
};
// Rows are matched by the full map file name, so a renamed map falls back to the default cell and
// size.
constexpr SXMinimapRow kMinimapTable[] = {
    {"map_c1_s1.mpx", 0}, {"map_c1_s2.mpx", 1}, {"map_c1_s3.mpx", 2}, {"map_c1_s4.mpx", 3},
    {"map_c2_s1.mpx", 4}, {"map_c2_s2.mpx", 5}, {"map_c2_s3.mpx", 6}, {"map_c2_s4.mpx", 7},
};
// Sizes before scaling; the blocked area on the map is computed from them times kMinimapScale.
constexpr CXSize kMinimapShippedSize{114.0f, 82.0f};
constexpr CXSize kMinimapOtherSize{62.0f, 54.0f};
constexpr float kMinimapScale = 1.4f;
constexpr float kDesignWidth = 800.0f;

void Log_Failure(const char* pWhere, const char* pCondition) {
    root.Test.Write_Log_Exe_Error(CXString(pWhere) + pCondition + "\n\n", CXString(), CXString(), CXString(),
                                  CXString());
}

const CXGScenario* Find_Scenario(int campaign, int scenario) {
    return root.CampaignHandler.Get_Scenario_Pointer_By_ID(campaign, scenario);
}

const CXDifficultyLevel* Find_Difficulty(int difficulty) {
    return root.DifficultyHandler.Get_DifficultyLevel_Pointer(difficulty);
}

bool Is_Human_ID(POID player) { return Is_Valid_POID(player); }

void Set_Human_Gold(int gold) {
    // A player that does not exist is passed over silently.
    if (CXGamePlayer* pHuman = root.GameHandler.Get_GamePlayer(APP.m_HumanPlayer)) pHuman->m_Gold = gold;
}

// The rules start the scenario at peace, the computer diplomacy with them, and the borders
// are drawn for it.
void Start_New_Scenario_Systems() {
    root.GameHandler.Start_New_Scenario();
    root.GameHandler.Get_DiplomacyHandler().Reset(E_DIPLOMACY_STATUS___PEACE);
    APP.m_aiBRAIN.m_Diplomacy.Start_New_Scenario();
    root.GameZoneBorderHandler.Build_GFX();
}

void Multiply_AI_Start_Gold(int difficulty) {
    const CXDifficultyLevel* pLevel = Find_Difficulty(difficulty);
    // An unknown difficulty uses the factor 1.0 and so leaves the gold as it was.
    root.GameHandler.Adjust_All_AI_Players_Gold_By_Modifier(pLevel != nullptr ? pLevel->m_AIStartGoldFactor : 1.0f);
}

// The scenario's player types, the human's vision and the province data of the new game.
void Load_Scenario_Data(const CXGScenario& scenario) {
    CXGameHandler& game = root.GameHandler;
    CXGameZoneHandler& zones = game.Get_GameZoneHandler();
    root.ScriptDataHandler.Read_Data__GameBuilding_ColorDecreace(
        CXScriptDataHandler::Get_FileName_For_Gamestate(scenario.m_GameStateFile));
    // The zones come first, since the owner, building, border and neighbour steps below work on
    // the loaded zones. The borders are built only after the owners are known.
    zones.Load_From_File_And_Rebuild(scenario.m_GameZoneFile);
    zones.Update_GameZone_Player_Owner_All();
    zones.Update_Building_GameZone_All();
    zones.Load_From_File__Distances(scenario.m_GameZoneDistFile);
    root.GameZoneBorderHandler.Build_GFX();
    game.Get_TileExtraDataHandler().Calculate_Tile_At_Borders_And_Coast();
    zones.Calculate_GameZone_Neighbours_All();
}

}  // namespace

bool CAppSys::Activate_ScreenScene4_And_Set_Gameplay_Data(int campaign, int scenario, int difficulty) {
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss4gameplay);
    m_gzMapHandler.Event_X_to_SS4();
    m_GamePlayData = SGamePlay_ss4_Data{campaign, scenario, difficulty};
    return true;
}

void CAppSys::Update_Minimap_At_Gamestart(const CXString& mapFile) {
    if (worldmapHexa001 == nullptr) return;
    // These defaults stay in force when no table row matches.
    int index = 0;
    CXSize size = kMinimapOtherSize;
    for (const SXMinimapRow& row : kMinimapTable) {
        if (mapFile == CXString(row.pMapFile)) {
            index = row.index;
            size = kMinimapShippedSize;
            break;
        }
    }
    m_IngameMinimap.Set_Updated_Data(index, size);
    // A shipped map gives 114 * 1.4 = 159.6 by 82 * 1.4 = 114.8, so the blocked area starts at x =
    // 800 - 159.6 = 640.4. Any other map gives 86.8 by 75.6.
    const float w = size.width * kMinimapScale;
    const float h = size.height * kMinimapScale;
    // Clears the old area first; otherwise the rectangles of earlier scenarios would pile up and
    // block parts of the map.
    worldmapHexa001->Clear_Blocked_Rects();
    worldmapHexa001->Add_Blocked_Rect(CXRect(kDesignWidth - w, 0.0f, w, h));
    m_IngameScenarioMap.Set_Updated_Data(index, size);
}

bool CAppSys::Save_UnitLists_For_Scenario_Transition(const CXString& text) {
    const CXList<SGameUnit_ScnTrans_Data> units =
        root.GameHandler.Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(m_HumanPlayer, text);
    // Replaces the whole list, so units carried over by an earlier start do not remain.
    m_CarriedUnits.assign(units.begin(), units.end());
    rootInternal.m_DebugText[0] = CXString("size:") + CXString(static_cast<int>(m_CarriedUnits.size()));
    Transfer_Make_Manual__listUnitData_default();
    return true;
}

// Writes the game as it stands now, together with its turn, so it must run while the game is still
// built. The map name comes from the caller.
void CAppSys::Save_Gamestate_To_SDX_autosave(const CXString& mapFile) const {
    const CXGameHandler& game = root.GameHandler;
    Set_Value__SDX_autosave(game.Put_Current_GamestateData_Into_String(mapFile, game.Get_Turn()));
}

// The caller must have retrieved the gamestate data already, from a file or a string; this
// function only builds it. Without a map node or a known scenario it returns false before anything
// is loaded. False tells the caller to stop, not to clean up.
bool Helper__CallBack_GUI___ss2_ss3___Start_Scenario__Common_Init(int campaign, int scenario, int difficulty) {
    CXWorldmapNode* pNode = APP.worldmapHexa001;
    if (pNode == nullptr) return false;
    const CXGScenario* pScenario = Find_Scenario(campaign, scenario);
    if (pScenario == nullptr) {
        Log_Failure(kCommonInit, "pScenario == 0");
        return false;
    }
    // From here a failure would leave a half-built game whose main-menu button saves it over
    // the player's game: such a start goes back to the main menu instead.
    if (!pNode->Load_And_Build_From_File(pScenario->m_MapFile, false, E_WOED_DIRECTION::RIGHT, 0)) {
        Log_Failure(kCommonInit, "APP.worldmapHexa001->Load_And_Build_From_File_Layer01() == false");
        CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();
        return false;
    }
    // The screen is switched only after the map has loaded, so a map that fails does not bring up
    // the gameplay screen.
    APP.Activate_ScreenScene4_And_Set_Gameplay_Data(campaign, scenario, difficulty);
    APP.Update_Minimap_At_Gamestart(pScenario->m_MapFile);
    if (!root.GameHandler.Build_Gamestate_From_Retrieved_GamestateData()) {
        Log_Failure(kCommonInit, "!root.GameHandler.Build_Gamestate_From_Retrieved_GamestateData()");
        CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();
        return false;
    }
    return Helper__CallBack_GUI___Start_Scenario__Common_Init___After_Build_Gamestate(campaign, scenario, difficulty);
}

// Sets up everything that depends on the built gamestate: the human player, types, zones, display
// and vision. The common init and the restart share it, and m_HumanPlayer must be right before the
// call.
bool Helper__CallBack_GUI___Start_Scenario__Common_Init___After_Build_Gamestate(int campaign, int scenario,
                                                                                 int difficulty) {
    (void)difficulty;
    CAppSys& app = APP;
    CXGameHandler& game = root.GameHandler;
    const POID human = app.m_HumanPlayer;
    // Steps 1 to 5.
    root.CampaignHandler.m_CurrentCampaign = campaign;
    root.CampaignHandler.m_CurrentScenario = scenario;
    Enable_MainMenu_NextUnit_Button();
    // All flags are cleared before one is set, so a human player left from another campaign does
    // not stay marked.
    for (POID p = 0; p < C_Max_Players; ++p) game.Get_GamePlayer(p)->m_IsHuman = false;
    if (CXGamePlayer* pHuman = game.Get_GamePlayer(human)) pHuman->m_IsHuman = true;
    app.m_aiBRAIN.m_Diplomacy.Start_System(campaign, scenario);
    app.m_PlayerInTurn = human;
    // Relies on the players lying one after another in memory, starting with player 0.
    const std::span<CXGamePlayer> players(game.Get_GamePlayer(0), C_Max_Players);
    app.m_AppDefineProvider.Init_UnitTypes_For_GamePlayer_Objects(campaign, scenario, players);
    app.m_AppDefineProvider.Init_BuildingTypes_For_GamePlayer_Objects(campaign, scenario, players);
    // The application's frames rebuild the object tile lookup; the steps below read it now.
    game.Update(0.0f);
    game.Get_VisionHandler().Set_Vision_Player(human, true);
    // Step 6.
    if (const CXGScenario* pScenario = Find_Scenario(campaign, scenario)) {
        Show_Turn_Number_On_Main_Bar(game.Get_Turn());
        Load_Scenario_Data(*pScenario);
    }
    // Steps 7 to 10.
    root.AmbientSFXSystem.BaseGroup_Start();
    app.m_PlayerDisplay.Set_Player_Colors_For_Scenario(campaign, scenario);
    app.m_PlayerDisplay.Set_Player_Names_For_Scenario(campaign, scenario);
    app.m_PlayerDisplay.Set_Player_Shield_TexCell_Index_For_Scenario(campaign, scenario);
    app.m_PlayerDisplay.Set_Player_Flag_TexCell_Index_For_Scenario(campaign, scenario);
    Show_Player_On_Main_Bar(human);
    // This and the minimap data come after Load_Scenario_Data, so that both work with the zone
    // owners of the new game.
    app.Rebuild_And_Rewrite_SDX_gzOwn();
    app.m_IngameMinimap.Rebuild_GZ_Data();
    // Steps 11 to 13.
    if (CXWorldmap2DRendererBase* pRenderer = app.worldmapHexa001->Get_Renderer()) {
        // The grid follows the stored setting, not the state the previous game left behind.
        if (CAppSys::Get_Value__SDX_hexgrid() > 0) {
            pRenderer->Show_Layer_Hexagon_Outline();
        } else {
            pRenderer->Hide_Layer_Hexagon_Outline();
        }
    }
    game.Get_VisionHandler().Update_Player_Vision(human);
    app.m_aiBRAIN.m_UnitBuild.Build_Data(campaign, scenario);
    // Drops a war message noted in an earlier game, so it cannot show up in this one.
    app.m_WarMessage_Pending = false;
    app.m_WarMessage_Declarer = 1;
    return true;
}

bool Helper__CallBack_GUI___Camera_Active_GameObject__Common_Init() {
    CAppSys& app = APP;
    CXWorldmapNode* pNode = app.worldmapHexa001;
    const CXRowCol tile = app.Get_Player_Start_Turn_Camera_Tile_Position(app.m_HumanPlayer);
    if (pNode == nullptr) return true;
    const CXPoint p = pNode->Get_Tile_Mid_Position_LUP(tile);
    // Without a renderer only camera and zoom are left out; the active tile is still set.
    if (CXWorldmap2DRendererBase* pRenderer = pNode->Get_Renderer()) {
        pRenderer->Set_Camera_Position(p.x, p.y);
        pRenderer->Set_GameLayer_Scale(app.m_MapZoom);
    }
    pNode->Set_Active_Tile(tile);
    pNode->Set_Active_Tile_Marker_Position(p);
    pNode->Set_Active_Tile_Marker_Visible(true);
    // A tile outside the grid ends the work here, before the lookups that need a legal tile. The
    // result is true in either case.
    if (!TILE_HELPERSYSTEM_ID_LEGAL(tile)) return true;
    CXGameHandler& game = root.GameHandler;
    // The building is asked first, so a tile with an own building and an own unit selects the
    // building, the same precedence as in Activate_Tile.
    if (game.Is_Friendly_GameBuilding_Present_At_Tile(tile, app.m_HumanPlayer)) {
        game.Activate_GameObject(game.Get_GameBuilding_ID_At_Tile(tile), false);
    } else if (game.Is_Friendly_GameUnit_Present_At_Tile(tile, app.m_HumanPlayer)) {
        game.Activate_GameObject(game.Get_GameUnit_ID_At_Tile(tile), false);
    }
    return true;
}

// The given difficulty counts only for a new campaign. When the start follows a briefing,
// difficulty, campaign and scenario come from the stored values.
void Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(int difficultyChoice) {
    CAppSys& app = APP;
    CXGameHandler& game = root.GameHandler;
    // Steps 1 to 3.
    app.m_gzMapHandler.Event_X_to_SS4();
    if (app.worldmapHexa001 == nullptr) return;
    app.SDX_Helper__Clear_All_CampaignsCompleted_In_File();
    CXString file(kFirstGamestateFile);
    // A new campaign clears the briefing flag before it is read below. It therefore takes the
    // new-game branch, and no units of an earlier campaign are carried in.
    if (app.m_Campaign_Continue_Mode == 0) {
        app.Set_Value__SDX_onCampaignBriefing(0);
        app.Set_Value__SDX_humanPlayerAndUnits("0");
        app.Set_Value__SDX_killedUnitsCount("0");
    }
    // Step 4.
    const bool briefing = CAppSys::Get_Value__SDX_onCampaignBriefing() == 1;
    int campaign = 0;
    int scenario = 0;
    int difficulty = 0;
    if (briefing) {
        difficulty = CAppSys::Get_Value__SDX_difficulty();
        campaign = CAppSys::Get_Value__SDX_campaign();
        scenario = CAppSys::Get_Value__SDX_scenario();
        if (const CXGScenario* pScenario = Find_Scenario(campaign, scenario)) file = pScenario->m_GameStateFile;
        if (const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign)) {
            app.m_HumanPlayer = pCampaign->m_HumanPlayerID;
        }
    } else {
        difficulty = difficultyChoice;
        app.Set_Value__SDX_difficulty(difficulty);
        campaign = app.m_NewGame_Campaign;
        app.Set_Value__SDX_campaign(campaign);
        app.Set_Value__SDX_scenario(0);
        // Any other campaign number keeps the fallback file and the human player that was set
        // before.
        if (campaign == 0 || campaign == 1) {
            if (const CXGScenario* pScenario = Find_Scenario(campaign, 0)) file = pScenario->m_GameStateFile;
            if (const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign)) {
                app.m_HumanPlayer = pCampaign->m_HumanPlayerID;
            }
        }
    }
    // Steps 5 to 8.
    if (!game.Retrieve_GamestateData_From_File(file)) return;
    if (!Helper__CallBack_GUI___ss2_ss3___Start_Scenario__Common_Init(campaign, scenario, difficulty)) return;
    if (briefing && Is_Human_ID(app.m_HumanPlayer)) {
        // Only a start from a briefing brings units along from the scenario before.
        app.Save_UnitLists_For_Scenario_Transition(CAppSys::Get_Value__SDX_humanPlayerAndUnits());
    }
    // Must follow the build, because the factor works on the gold of the players that were just
    // built.
    if (briefing || Is_Human_ID(app.m_HumanPlayer)) Multiply_AI_Start_Gold(difficulty);
    // The briefing is used up now. Left at 1, a later continue without a saved game would lead
    // back to the campaign screen.
    app.Set_Value__SDX_onCampaignBriefing(0);
    app.Set_Value__SDX_adjustableUnitsModifyWindow(1);
    // Steps 9 to 13.
    Start_New_Scenario_Systems();
    if (Is_Human_ID(app.m_HumanPlayer)) {
        if (const CXGScenario* pFirst = Find_Scenario(campaign, 0)) Set_Human_Gold(pFirst->m_StartGold);
    }
    Helper__CallBack_GUI___Camera_Active_GameObject__Common_Init();
    if (const CXGScenario* pScenario = Find_Scenario(campaign, scenario)) {
        // Saved after gold and diplomacy are set, so that a continue right after the start finds
        // them in place.
        app.Save_Gamestate_To_SDX_autosave(pScenario->m_MapFile);
    }
    app.Show_WScenarioOverview_And_Set_Data();
    Tutorial_Start_ShowTip_Delay();
    Tutorial_On_Event_Start_Turn();
}

// Either returns to the campaign screen, when a briefing was open and no game is saved, or
// rebuilds the saved game.
void Helper__CallBack_GUI___ss2mainmenu__Continue_Saved_Game() {
    CAppSys& app = APP;
    if (app.worldmapHexa001 == nullptr) return;
    // Tells the campaign start to keep the stored briefing values, which it would otherwise reset
    // as for a new campaign.
    app.m_Campaign_Continue_Mode = 1;
    const int campaign = CAppSys::Get_Value__SDX_campaign();
    const int scenario = CAppSys::Get_Value__SDX_scenario();
    // The text "0" stands for no saved game. Both conditions are needed: with a saved game the
    // briefing flag alone does not lead to the campaign screen.
    if (CAppSys::Get_Value__SDX_autosave() == CXString("0") && CAppSys::Get_Value__SDX_onCampaignBriefing() == 1) {
        app.m_CampaignInfoRenderer.Update_For_Campaign(ss3campaign.Get_ID(), campaign, scenario, false, false);
        rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss3campaign);
        app.m_CampaignInfoRenderer.Set_Position_And_Scale(campaign, scenario, CXPoint(0.0f, 65.0f),
                                                          CAppSys::C_MENU_OVMAP_MAIN_SCALE);
        app.m_gzMapHandler.Event_X_to_SS3(campaign, scenario, CAppSys::Get_Value__SDX_gzOwn());
        return;
    }
    if (const CXGCampaign* pCampaign = root.CampaignHandler.Get_Campaign_Pointer_By_ID(campaign)) {
        // Set before the common init, whose after-build step marks this player as the human and
        // uses that player's vision.
        app.m_HumanPlayer = pCampaign->m_HumanPlayerID;
    }
    if (!root.GameHandler.Retrieve_GamestateData_From_String(CAppSys::Get_Value__SDX_autosave())) return;
    if (!Helper__CallBack_GUI___ss2_ss3___Start_Scenario__Common_Init(campaign, scenario,
                                                                       CAppSys::Get_Value__SDX_difficulty())) {
        return;
    }
    // Start_New_Scenario_Systems and the start gold are left out on purpose of the path: they
    // would put a running game back to peace and to its opening gold.
    Helper__CallBack_GUI___Camera_Active_GameObject__Common_Init();
    Tutorial_On_Event_Continue_Game();
}

void Helper__CallBack_GUI___ss4gameplay__Restart_Scenario() {
    CAppSys& app = APP;
    CXGameHandler& game = root.GameHandler;
    if (app.worldmapHexa001 == nullptr) return;
    game.End_Game();
    root.GFXTempSpawnHandler.Release_All();
    // The stored values decide what is restarted, not the numbers kept in m_GamePlayData.
    const int campaign = CAppSys::Get_Value__SDX_campaign();
    const int scenario = CAppSys::Get_Value__SDX_scenario();
    const int difficulty = CAppSys::Get_Value__SDX_difficulty();
    // The running game is ended: a restart that cannot build leaves for the main menu rather
    // than an empty gameplay screen whose main-menu button would save it over the player's game.
    const CXGScenario* pScenario = Find_Scenario(campaign, scenario);
    if (pScenario == nullptr) {
        Log_Failure(kRestart, "pScen == 0");
        CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();
        return;
    }
    if (!game.Retrieve_GamestateData_From_File(pScenario->m_GameStateFile)) {
        Log_Failure(kRestart, "!root.GameHandler.Retrieve_GamestateData_From_File()");
        CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();
        return;
    }
    // The map is not loaded again. The new gamestate is built on the one still in place from the
    // ended game.
    if (!game.Build_Gamestate_From_Retrieved_GamestateData()) {
        Log_Failure(kRestart, "!root.GameHandler.Build_Gamestate_From_Retrieved_GamestateData()");
        CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();
        return;
    }
    // Steps 4 to 7.
    // The human's leave of the movement mode and the computer's are one.
    app.Exit_ai_MovementMode();
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
    root.GameGFXItemHandler.Release_All_GFXItem();
    // Marks the old saved game as gone. Until the new first state is saved below, there is nothing
    // to continue.
    app.Set_Value__SDX_autosave("0");
    app.Set_Value__SDX_adjustableUnitsModifyWindow(1);
    Helper__CallBack_GUI___Start_Scenario__Common_Init___After_Build_Gamestate(campaign, scenario, difficulty);
    app.Save_UnitLists_For_Scenario_Transition(CAppSys::Get_Value__SDX_humanPlayerAndUnits());
    game.Get_VisionHandler().Set_Vision_Player(app.m_HumanPlayer, true);
    Helper__CallBack_GUI___Camera_Active_GameObject__Common_Init();
    // The gameplay screen is already active, so its leave and enter events are called by hand to
    // give it a fresh start.
    ss4gameplay.On_Event_Deactivate();
    ss4gameplay.On_Event_Activate();
    // Steps 8 to 11: the restarted game's first state is the one to continue.
    Start_New_Scenario_Systems();
    if (Is_Human_ID(app.m_HumanPlayer)) Set_Human_Gold(pScenario->m_StartGold);
    // Comes after diplomacy and gold have been set, so the saved state includes both.
    app.Save_Gamestate_To_SDX_autosave(pScenario->m_MapFile);
    app.Show_WScenarioOverview_And_Set_Data();
    Tutorial_Restart();
    // The after-build step has already called the start once, so the group is stopped before it is
    // started again.
    root.AmbientSFXSystem.BaseGroup_Stop();
    root.AmbientSFXSystem.BaseGroup_Start();
}

void Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu() {
    // Written as the map name when the stored scenario is unknown. The game is saved all the same,
    // and the case is logged.
    CXString mapFile("not_set");
    if (const CXGScenario* pScenario =
            Find_Scenario(CAppSys::Get_Value__SDX_campaign(), CAppSys::Get_Value__SDX_scenario())) {
        mapFile = pScenario->m_MapFile;
    } else {
        root.Test.Write_Log_Exe_Error("CallBack_GUI___ss4gameplay__To_ss2mainmenu - pScen == 0\n\n", CXString(),
                                      CXString(), CXString(), CXString());
    }
    // Has to come before the common part, which ends the game and leaves nothing to save.
    APP.Save_Gamestate_To_SDX_autosave(mapFile);
    CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();
}

// Does not save, so the failed starts above can use it without writing a half-built game over the
// stored one. A leave that should keep the game goes through
// Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu.
void CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common() {
    CAppSys& app = APP;
    CXGameHandler& game = root.GameHandler;
    rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&ss2mainmenu);
    app.m_gzMapHandler.Event_SS4_to_SS2();
    Open_Main_Menu_Window();
    root.AmbientSFXSystem.BaseGroup_Stop();
    root.GameGFXExtrasHandler.Clear_MoveAttack_HexagonMarkers();
    game.End_Game();
    // Ending the game is followed by releasing the items, temporary effects and visibility
    // graphics, so that none of them is left for the next game.
    root.GameGFXItemHandler.Release_All_GFXItem();
    root.GFXTempSpawnHandler.Release_All();
    game.Get_VisionHandler().Clear_UUVisibility_GFX();
}

}  // namespace qv
