/*
 * Brings the application up and down and answers the calls that the game and the computer opponent
 * make back into it. Initialize runs numbered steps whose order matters: cell lists before the
 * textures cut by them, media before the screens, map and systems that use their IDs, stored
 * values before the settings read from them. Initialize_Game_Systems fills the middle of that
 * sequence. During play, Event__Building_Conquered keeps the stored ownership list, both small
 * maps and the zone borders in line with the game. State is shared through root, rootInternal,
 * worldmapHexa001 and the media ID variables.
 */
#include "app/CAppSys.h"

#include "app/CSSScreens.h"
#include "app/CXGUIOverlayWindows.h"
#include "app/QVAppCellLists.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVMapCallbacks.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameObject.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "platform/AppGUILayer.h"
#include "stage/sprite_frames.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapHexa2D.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

struct SXAmbientEntry {
    const CXID* pSound;
    int delayMs;
};

// Life is in milliseconds but the move and fade times are in seconds, so 5000 goes with 1.8 and
// 1.0 in the first caller. The text stays empty, and the movement is an offset from a start at (0,
// 0).
void Fill_Template(SXGFXTempSpawnItemTemplate& t, CXColor3B color, int lifeMs, float moveSeconds, CXPoint moveBy,
                   float fadeSeconds) {
    t.m_FontID = IDFont_Verdana_34o1;
    t.m_Color = color;
    t.m_LifeTime_Milliseconds = lifeMs;
    t.m_StartPosition = CXPoint(0.0f, 0.0f);
    t.m_Unused = static_cast<int>(ss4gameplay.Get_ID());
    t.m_Text = CXString();
    t.m_MoveDuration = moveSeconds;
    t.m_MoveOffset = moveBy;
    t.m_Fade = true;
    t.m_FadeDuration = fadeSeconds;
    t.m_LayerIndex = static_cast<E_LAYER_INDEX>(0);
}

}  // namespace

CAppSys::CAppSys() { ZorvekRun(this); }

void CAppSys::My_applicationDidEnterBackground() { rootInternal.Get_SoundHandler().Stop_Music(); }

void CAppSys::My_applicationWillEnterForeground() {
    CXSoundHandler& sounds = rootInternal.Get_SoundHandler();
    // Music is stopped in any case and started again only on the main menu; a return to another
    // screen stays without music.
    sounds.Stop_Music();
    if (ss2mainmenu.Is_Active()) sounds.Play_Music(IDSound_background_Intro, true);
}

void CAppSys::Build_Texture_Grid_RectList(CXRectList& list, int border, int sheetWidth, int sheetHeight,
                                          int cellWidth, int cellHeight) {
    // The qv:: prefix is needed: without it the name would find this member first and the method
    // would call itself without end.
    qv::Build_Texture_Grid_RectList(list, border, sheetWidth, sheetHeight, cellWidth, cellHeight);
}

void CAppSys::Init_GUITexture_Rectlist() { Fill_Fixed_RectList(rectList_IDTexture_GuiSheet_01, E_APP_FIXED_GUISHEET_01); }

// Each launch fills the cell lists afresh: a launch after a release in the same process
// would otherwise find the earlier launch's cells in front of its own.
void CAppSys::Init_CharTexture_Rectlist() {
    charTextureRectList_GUI_Font.Clear();
    Fill_GUI_Font_RectList(charTextureRectList_GUI_Font);
}

void CAppSys::Init_Texture_Rectlists() {
    // One index runs through kAppTextureTable, kAppTextureRectLists and kAppTextureIDs, so a new
    // row must go in at the same place in each of them. A null list marks a texture that
    // Register_Media loads without cells.
    for (int i = 0; i < kNumAppTextures; ++i) {
        const SXAppTextureRow& row = kAppTextureTable[i];
        if (kAppTextureRectLists[i] == nullptr || row.cellRule == E_APP_CELLS_NONE) continue;
        // The GUI sheet has its own step.
        if (row.fixedCells == E_APP_FIXED_GUISHEET_01) continue;
        if (row.cellRule == E_APP_CELLS_FIXED) {
            Fill_Fixed_RectList(*kAppTextureRectLists[i], row.fixedCells);
        } else {
            kAppTextureRectLists[i]->Clear();
            Build_Texture_Grid_RectList(*kAppTextureRectLists[i], row.grid.border, row.width, row.height,
                                        row.grid.cellWidth, row.grid.cellHeight);
        }
    }
}

bool CAppSys::Create_Texture_By_ID(CXID& id, const CXString& file) {
    return rootInternal.Get_TextureHandler().Create_Texture(id, file);
}

bool CAppSys::Create_Texture_By_ID(CXID& id, const CXString& file, const CXRectList& cells) {
    return root.Texture.Create(id, file, cells);
}

bool CAppSys::Create_Font_By_ID(CXID& id, const CXString& file) { return rootInternal.Get_FontHandler().Create_Font(id, file); }

bool CAppSys::Create_Music_By_ID(CXID& id, const CXString& file) {
    return rootInternal.Get_SoundHandler().Create_Music(id, file);
}

bool CAppSys::Create_Sound_By_ID(CXID& id, const CXString& file) {
    return rootInternal.Get_SoundHandler().Create_Sound(id, file);
}

unsigned int CAppSys::Get_Player_Map_Color(POID player) const {
    const CXColor3B c = m_PlayerDisplay.Get_Player_Map_Color(player);
    // Red goes into the lowest byte, green into the next and blue above it, with the top byte left
    // 0. The colour (255, 128, 0) gives 255 + 32768 = 33023, or 0x0080FF.
    return static_cast<unsigned int>(c.r) | static_cast<unsigned int>(c.g) << 8 | static_cast<unsigned int>(c.b) << 16;
}

void CAppSys::Register_Media() {
    // Step 4: the textures before the atlases, step 5: the atlases, step 6: the rest.
    auto registerTexture = [](int i) {
        const SXAppTextureRow& row = kAppTextureTable[i];
        if (kAppTextureRectLists[i] == nullptr) {
            Create_Texture_By_ID(*kAppTextureIDs[i], row.pFile);
        } else {
            Create_Texture_By_ID(*kAppTextureIDs[i], row.pFile, *kAppTextureRectLists[i]);
        }
    };
    // The first kNumAppTexturesBeforeAtlases rows are loaded here and the loop after the atlases
    // continues at that index, so each row is registered once. Moving a row across this bound
    // changes whether it loads before or after the atlases.
    for (int i = 0; i < kNumAppTexturesBeforeAtlases; ++i) registerTexture(i);
    for (const SXAppAtlasRow& atlas : kAppAtlasTable) stage::sprite_frames().add_atlas(atlas.pPlist, atlas.pPicture);
    for (int i = kNumAppTexturesBeforeAtlases; i < kNumAppTextures; ++i) registerTexture(i);
    // Step 7: the fonts.
    for (int i = 0; i < 3; ++i) Create_Font_By_ID(*kAppFontIDs[i], kAppFontTable[i].pFile);
    // Step 8: three timers that do nothing.
    CXTimeHandler& time = rootInternal.Get_TimeHandler();
    time.Create_Timer(IDTimer_01, 500.0f, &timer_01___Callback);
    time.Start_Timer(IDTimer_01);
    time.Create_Timer(IDTimer_02, 1000.0f, &timer_02___Callback);
    time.Start_Timer(IDTimer_02);
    time.Create_Timer(IDTimer_03, 2000.0f, &timer_03___Callback);
    time.Start_Timer(IDTimer_03);
    // Step 9: sounds, music and the ambient sounds.
    for (int i = 0; i < kNumAppSounds; ++i) {
        const SXAppSoundRow& row = kAppSoundTable[i];
        if (row.kind == E_APP_SOUND_MUSIC) {
            Create_Music_By_ID(*kAppSoundIDs[i], row.pFile);
        } else {
            Create_Sound_By_ID(*kAppSoundIDs[i], row.pFile);
        }
    }
}

// Uses worldmapHexa001 without a check, so it may run only after the node has been created;
// Initialize skips the whole method when there is none. Where a system takes hooks, widgets or
// handlers through setters, those are called ahead of its Initialize.
void CAppSys::Initialize_Game_Systems() {
    // Step 14.
    worldmapHexa001->Set_Active_Tile_Marker_Texture(IDTex_HexMap_ActiveTile_Marker);
    worldmapHexa001->Set_TouchBegin_Hook(&CallBack_WM__TouchBegin);
    worldmapHexa001->Set_TouchEnd_Hook(&CallBack_WM__TouchEnd);
    worldmapHexa001->Set_TouchDragMove_Hook(&CallBack_WM__TouchDragMove);
    // Step 15.
    m_CameraStartPosition = CXPoint(400.0f, 300.0f);
    m_MapZoom = 0.85f;
    worldmapHexa001->Set_Camera_Position(m_CameraStartPosition);
    if (CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer()) pRenderer->Set_GameLayer_Scale(m_MapZoom);
    // Step 16.
    root.GameHandler.Set_AppHooks(this);
    root.GameHandler.Initialize(worldmapHexa001->Get_ID());
    // Step 17.
    m_AppDefineProvider.Initialize();
    // The type handler is initialized before the provider fills it, and the difficulty and
    // campaign handlers below follow the same order. Filling first would hand types to a handler
    // that is not yet set up.
    root.GameObjectTypeHandler.Initialize();
    m_AppDefineProvider.Build_UnitTypes(root.GameObjectTypeHandler);
    m_AppDefineProvider.Build_BuildingTypes(root.GameObjectTypeHandler);
    // Step 18.
    root.GameZoneBorderHandler.Initialize();
    root.GameGFXItemHandler.Initialize();
    root.GameGFXExtrasHandler.Initialize();
    root.GameGFXExtrasHandler.Init_MoveAttack_HexagonMarkers(IDTexture_tileMarker_001, IDTexture_moveicon_001);
    root.GameGFXExtrasHandler.Init_Player_Attacking_HexagonMarkers(IDTexture_moveicon_001);
    root.GameGFXExtrasHandler.Init_RetreatPathOutline();
    root.GameGFXExtrasHandler.Init_HealerTileAreaOutline();
    root.GameGFXExtrasHandler.Init_Test_Markers();
    // Step 19.
    root.GFXTempSpawnHandler.Initialize();
    // Steps 20 to 22.
    Load_File_TestSettings();
    Create_GFXItem_Groups();
    root.DifficultyHandler.Initialize();
    Define_Difficulty_Levels(root.DifficultyHandler);
    // Step 23.
    root.AmbientSFXSystem.Initialize();
    // Steps 24 and 25.
    root.CampaignHandler.Initialize();
    Define_Campaigns_And_Scenarios(root.CampaignHandler);
    m_CampaignInfoRenderer.Set_Map_Texture(IDTexture_screenBack_S2_map);
    m_CampaignInfoRenderer.Initialize(CXPoint(6.0f, 6.0f), 1.48f);
    // Steps 26 to 28.
    root.ObjTexInfoProvider.Initialize();
    root.OverlayItemHandler.Initialize();
    root.PathfindHandler.Initialize();
    m_UnitsModifySystem.Set_Widgets({&imgGrid_S4_WStartScnUnitsModify, &btn_S4_WStartScnUnitsModify__Heal,
                                     &btn_S4_WStartScnUnitsModify__PageLeft, &btn_S4_WStartScnUnitsModify__PageRight});
    m_UnitsModifySystem.Initialize(ss4gameplay.Get_ID());
    m_UnitScenarioTrans.Set_Widgets(
        {&imgGrid_S4_WUnitScnTrans_Row01, &imgGrid_S4_WUnitScnTrans_Row02, &label_S4_WUnitScnTrans__MarkedInfo});
    m_UnitScenarioTrans.Initialize(ss4gameplay.Get_ID());
    root.ScriptDataHandler.Initialize();
    root.PlayerIncomeHandler.Initialize();
    root.GameServiceHelper.Setup();
    // Step 29: the computer opponent and its progress bar at (350, 454), 220 x 25.
    Wire_Computer_Opponent();
    m_aiBRAIN.Initialize();
    m_aiPhysicalBODY.Initialize();
    m_aiGFXRenderer.Initialize();
    m_aiGFXRenderer.TopBarProgress__Set_Position(CXPoint(350.0f, 454.0f));
    // Step 30: the minimap in the bottom-right corner, where the map ignores touches.
    m_IngameMinimap.Set_GameHandler(&root.GameHandler);
    m_IngameMinimap.Initialize(CXPoint(736.0f, 0.0f), CXSize(64.0f, 64.0f), IDTexture_overviewmap_info_sheet_001,
                               IDTexture_minimap_back_top, IDTexture_minimap_back_left,
                               IDTexture_overviewmap_sheet_001, 0);
    // This rectangle repeats the minimap's position and size from the call above: x from 736 to
    // 800, y from 0 to 64. If one moves without the other, the map takes touches under the minimap
    // or ignores them elsewhere.
    worldmapHexa001->Add_Blocked_Rect(CXRect(736.0f, 0.0f, 64.0f, 64.0f));
    // Steps 31 and 32.
    m_IngameScenarioMap.Set_GameHandler(&root.GameHandler);
    m_IngameScenarioMap.Set_Minimap(&m_IngameMinimap);
    // The 64 is the minimap's side length, which keeps this map at a fixed ratio to it; change it
    // together with the minimap's size.
    const float side = 64.0f * C_IngameMinimap_To_IngameScenariomap_Ratio;
    m_IngameScenarioMap.Initialize(CXPoint(20.0f, 20.0f), CXSize(side, side), IDTexture_overviewmap_sheet_001, 0,
                                   IDTexture_overviewmap_info_sheet_001);
    m_gzMapHandler.Initialize();
    // Step 33.
    Attach_Window_Overlays();
}

// Has to run before the three parts are initialized. Brain and body point at each other, and the
// handlers and display data are members of root or of this object, so the pointers hold as long as
// those exist. pAppGUILayer is different: its value at this moment is passed on, so the layer has
// to be there already.
void CAppSys::Wire_Computer_Opponent() {
    m_aiBRAIN.Set_GameHandler(&root.GameHandler);
    m_aiBRAIN.Set_PathfindHandler(&root.PathfindHandler);
    m_aiBRAIN.Set_DifficultyHandler(&root.DifficultyHandler);
    m_aiBRAIN.Set_AppHooks(this);
    m_aiBRAIN.Set_PhysicalBODY(&m_aiPhysicalBODY);
    m_aiBRAIN.Set_DefineProvider(&m_AppDefineProvider);
    m_aiPhysicalBODY.Set_Brain(&m_aiBRAIN);
    m_aiPhysicalBODY.Set_GameHandler(&root.GameHandler);
    m_aiPhysicalBODY.Set_AppHooks(this);
    m_aiPhysicalBODY.Set_Renderer(&m_aiGFXRenderer);
    m_aiPhysicalBODY.Set_DefineProvider(&m_AppDefineProvider);
    m_aiGFXRenderer.Set_GUI_Layer(pAppGUILayer);
    m_aiGFXRenderer.Set_Player_Display_Data(&m_PlayerDisplay);
}

void CAppSys::Create_GFXItem_Groups() {
    CXGameGFXItemHandler& items = root.GameGFXItemHandler;
    items.Create_BatchSystem(0, IDTexture_CITY_sheet_001, 11);
    items.Create_BatchSystem(8, IDTexture_PLAYERFLAG_sheet_001, 12);
    items.Create_BatchSystem(1, IDTexture_UNIT_Horse_sheet_i0, 13);
    // Atlases take group numbers from 2 and last arguments from 14. Five of them fill 2 to 6 and
    // 14 to 18; a sixth would take group 7, which the next call uses.
    for (int i = 0; i < kNumAppAtlases; ++i) items.Create_BatchSystem_By_File(2 + i, kAppAtlasTable[i].pPicture, 14 + i);
    items.Create_BatchSystem(7, IDTexture_GOBJINFO_sheet_001, 20);
}

void CAppSys::Apply_Stored_Settings() {
    CXSoundHandler& sounds = rootInternal.Get_SoundHandler();
    // A stored value above 0 means on, and 0 or a negative one means off; the hexagon grid below
    // follows the same rule.
    sounds.m_Music_On = Get_Value__SDX_music() > 0;
    sounds.m_SoundFX_On = Get_Value__SDX_soundfx() > 0;
    // The start goes on without a map node, so it is tested here, while the sound switches and the
    // opponent's speed are set in either case.
    if (worldmapHexa001 != nullptr) {
        if (CXWorldmap2DRendererBase* pRenderer = worldmapHexa001->Get_Renderer()) {
            if (Get_Value__SDX_hexgrid() > 0) {
                pRenderer->Show_Layer_Hexagon_Outline();
            } else {
                pRenderer->Hide_Layer_Hexagon_Outline();
            }
        }
    }
    m_aiBRAIN.Set_aiSpeed_Index(Get_Value__SDX_aiSpeed());
}

void CAppSys::Fill_TempSpawn_Templates() {
    Fill_Template(m_TempSpawn_Points, CXColor3B(160, 255, 160), 5000, 1.8f, CXPoint(70.0f, 110.0f), 1.0f);
    Fill_Template(m_TempSpawn_Experience, CXColor3B(255, 255, 40), 3000, 1.5f, CXPoint(10.0f, 50.0f), 0.7f);
    Fill_Template(m_TempSpawn_AttackerDamage, CXColor3B(64, 255, 64), 3000, 1.2f, CXPoint(4.0f, -16.0f), 0.7f);
    Fill_Template(m_TempSpawn_DefenderDamage, CXColor3B(64, 255, 64), 3000, 1.2f, CXPoint(4.0f, -16.0f), 0.7f);
}

bool CAppSys::Initialize() {
    AppGUILayer::Set_Application_Hooks(&CAppSys::My_applicationDidEnterBackground,
                                       &CAppSys::My_applicationWillEnterForeground);
    // Step 1.
    m_pIntroLayer = nullptr;
    m_IntroTimeline = SXIntroTimeline();
    // A launch after a release in the same process begins without the last game's record.
    m_GamePlayData = SGamePlay_ss4_Data{};
    m_HumanPlayer = 0;
    m_PlayerInTurn = 0;
    m_PlayerDisplay = CXAppPlayerDisplayData{};
    rootInternal.m_ExtendedLogging = false;
    // Step 2.
    Init_GUITexture_Rectlist();
    Init_CharTexture_Rectlist();
    Init_Texture_Rectlists();
    // Step 3.
    m_DeathSound_Queued = false;
    m_ParticlesRunning = false;
    m_BarCounter = 0;
    // Steps 4 to 9.
    Register_Media();
    // Step 10.
    GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    gui.Set_Texture(IDTexture_GuiSheet_01);
    gui.m_GlyphCells = charTextureRectList_GUI_Font;
    // Step 11.
    CXScreenSceneHandler& screens = rootInternal.Get_ScreenSceneHandler();
    // The array is walked in separate passes, so every screen is registered with the handler and
    // as a listener before the first one is initialized.
    CXAppScreen* const all[] = {&ss1intro, &ss2mainmenu, &ss3campaign, &ss4gameplay};
    for (CXAppScreen* pScreen : all) screens.Add_ScreenScene(pScreen);
    for (CXAppScreen* pScreen : all) Add_InputEventListener(pScreen);
    Add_InputEventListener(&m_IngameMinimap);
    // Step 12.
    for (CXAppScreen* pScreen : all) pScreen->Initialize();
    // Step 13.
    worldmapHexa001 = CXWorldmapHexa2D::Create(ss4gameplay.Get_ID(), IDTexture_worldmap_board_surround,
                                               IDTexture_worldmap_HEX_sheet_001, IDTexture_worldmap_HEX_sheet_002,
                                               IDTexture_worldmap_HEX_sheet_003, IDTexture_worldmap_HEX_sheet_004,
                                               CXSize(98.0f, 98.0f), CXPoint(0.0f, 0.0f));
    // Steps 14 to 33.
    if (worldmapHexa001 != nullptr) Initialize_Game_Systems();
    // Step 34: the ambient cycle.
    const SXAmbientEntry ambient[] = {
        {&IDSound_Ambient_horse_01, 7000},   {&IDSound_Ambient_blackbird_01, 7000}, {&IDSound_Ambient_metal_01, 4000},
        {&IDSound_Ambient_crow_01, 7000},    {&IDSound_Ambient_wind_01, 5000},      {&IDSound_Ambient_crow_01, 5000},
        {&IDSound_Ambient_wind_01, 7000},    {&IDSound_Ambient_peacock_01, 7000},   {&IDSound_Ambient_raven_01, 6000},
        {&IDSound_Ambient_raven_01, 7000},   {&IDSound_Ambient_wind_01, 5000},      {&IDSound_Ambient_blackbird_01, 7000},
        {&IDSound_Ambient_owl_01, 7000},     {&IDSound_Ambient_peacock_01, 7000},   {&IDSound_Ambient_wind_01, 6000},
        {&IDSound_Ambient_metal_01, 4000},
    };
    for (const SXAmbientEntry& entry : ambient) root.AmbientSFXSystem.Add_Sound_To_BaseGroup(*entry.pSound, entry.delayMs);
    // Step 35.
    Init_Stored_Values();
    // Step 36: the tutorial tips with the stored page.
    root.TutorTipSystem.Initialize(Get_Value__SDX_tipIndex(), IDTexture_tutortip_sheet_001,
                                   {label_S4_WTutorTip_Text_01.Get_Local_Position(),
                                    img_S4_WTutorTip__Img_01.Get_Local_Position(),
                                    label_S4_WTutorTip_Text_02.Get_Local_Position(),
                                    img_S4_WTutorTip__Img_02.Get_Local_Position()});
    // Step 37.
    Apply_Stored_Settings();
    // Steps 38 and 39.
    m_ErrorCorrectHandler.Initialize();
    gui.m_RaiseOnTouch = false;
    // Step 40.
    screens.Activate_ScreenScene(&ss4gameplay);
    // Activated second, so that the start ends with the intro and not with the gameplay screen.
    screens.Activate_ScreenScene(&ss1intro);
    // Step 41.
    Fill_TempSpawn_Templates();
    // Step 42.
    if (Get_Value__SDX_gzOwn() == CXString("0") && Get_Value__SDX_campaign() == 0 && Get_Value__SDX_scenario() == 0) {
        Set_Value__SDX_gzOwn("37,48");
    }
    return true;
}

// The brain, the body and both small maps were given pointers to root.GameHandler, so they are
// shut down ahead of it. The graphics handlers follow the game handler, and root.Core comes last.
// Keep these relations when adding a system.
bool CAppSys::Shutdown() {
    root.GameServiceHelper.Release();
    root.PlayerIncomeHandler.Shutdown();
    root.ScriptDataHandler.Shutdown();
    m_UnitsModifySystem.Shutdown();
    m_UnitScenarioTrans.Shutdown();
    root.OverlayItemHandler.Shutdown();
    Detach_Window_Overlays();
    root.ObjTexInfoProvider.Shutdown();
    root.PathfindHandler.Shutdown();
    m_aiBRAIN.Shutdown();
    m_aiPhysicalBODY.Shutdown();
    m_aiGFXRenderer.Shutdown();
    m_CampaignInfoRenderer.Shutdown();
    root.CampaignHandler.Shutdown();
    root.DifficultyHandler.Shutdown();
    root.AmbientSFXSystem.Shutdown();
    root.TutorTipSystem.Shutdown();
    m_gzMapHandler.Shutdown();
    m_IngameMinimap.Shutdown();
    m_IngameScenarioMap.Shutdown();
    m_AppDefineProvider.Shutdown();
    root.GameObjectTypeHandler.Shutdown();
    root.GameHandler.Shutdown();
    root.GameGFXItemHandler.Shutdown();
    root.GameGFXExtrasHandler.Shutdown();
    root.GameZoneBorderHandler.Shutdown();
    root.GFXTempSpawnHandler.Shutdown();
    m_ErrorCorrectHandler.Shutdown();
    root.Core.Shutdown();
    // The node belongs to the world-map handler, which releases it with the engine root.
    worldmapHexa001 = nullptr;
    return true;
}

CXWorldmapNode* CAppSys::Get_Worldmap_Node(CXID id) const {
    return rootInternal.Get_WorldmapHandler().Get_Child_From_ID(id);
}

void CAppSys::Event__Enemy_Unit_Killed() { root.GameServiceHelper.Event__Enemy_Unit_Killed(); }

// Writes the whole list anew from the human player's buildings, one zone index each, so two
// buildings in one zone enter that index twice.
void CAppSys::Rebuild_And_Rewrite_SDX_gzOwn() const {
    const CXGameHandler& game = root.GameHandler;
    CXString list;
    const CXList<GOID> buildings = game.Get_BuildingList(m_HumanPlayer);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const CXGameObject* pBuilding = game.Get_GameObject(buildings[i]);
        if (pBuilding == nullptr) continue;
        // A negative zone index is stored as 0: -1 becomes 0, while 37 stays 37.
        list += CXString(std::max(game.Get_GameZoneHandler().Get_GameZone_Index(pBuilding->m_Tile), 0));
        if (i + 1 < buildings.size()) list += ",";
    }
    Set_Value__SDX_gzOwn(list);
}

// Expects the game to show the new owner already. The stored list and the test for a defeated
// player are both read from the current building lists, so a call before the change would save the
// old state and miss a player's last loss.
void CAppSys::Event__Building_Conquered(POID newOwner, POID oldOwner) {
    if (newOwner == m_HumanPlayer || oldOwner == m_HumanPlayer) Rebuild_And_Rewrite_SDX_gzOwn();
    m_IngameMinimap.Rebuild_GZ_Data();
    m_IngameScenarioMap.Rebuild_GZ_Data();
    // The old borders are removed before the new ones are built; the reverse order would wipe the
    // new ones.
    root.GameZoneBorderHandler.Clear_GFX();
    root.GameZoneBorderHandler.Build_GFX();
    CXGameHandler& game = root.GameHandler;
    // Compensation goes to a valid former owner other than the human player; a building that had
    // no valid owner is passed over.
    if (oldOwner != m_HumanPlayer && Is_Valid_POID(oldOwner)) {
        m_aiBRAIN.m_Helper.Give_AI_GameZone_Lost_Gold_Compensation(oldOwner);
        // An owner with no building left is out of the game: the units are released and the player
        // is marked as not alive. The outer condition keeps the human player out of this.
        if (game.Get_BuildingList(oldOwner).empty()) {
            game.Release_All_Player_Units(oldOwner);
            if (CXGamePlayer* pPlayer = game.Get_GamePlayer(oldOwner)) pPlayer->m_IsAlive = false;
        }
    }
    if (newOwner == m_HumanPlayer) root.GameServiceHelper.Event__Enemy_Province_Conquered();
}

CXPoint CAppSys::Get_Map_Camera_Position(CXID mapNode) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node(mapNode);
    // (0, 0) stands for a missing node or renderer, so a caller cannot tell it from a camera that
    // really is at the origin.
    if (pNode == nullptr || pNode->Get_Renderer() == nullptr) return CXPoint(0.0f, 0.0f);
    return pNode->Get_Renderer()->Get_Camera_Position();
}

bool CAppSys::Release_All_GFXItem_In_List(CXList<CXID>& ids) { return root.GameGFXItemHandler.Release_All_GFXItem_In_List(ids); }

bool CAppSys::Update_GameObject_All_GFXItem(GOID object, CXID mapNode) {
    // The human player and the player in turn are supplied from this object, so callers need to
    // know just the object and the map node.
    return root.GameGFXItemHandler.Update_GameObject_All_GFXItem(object, m_HumanPlayer, m_PlayerInTurn, mapNode);
}

}  // namespace qv
