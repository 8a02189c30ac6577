/*
 * Gives the app its media as compile-time tables of plain rows, one table each for textures,
 * atlases, window pictures, fonts and sounds. File names are bare and each folder string ends in a
 * slash, so folder plus file gives the path under the resource root. A texture row also says how
 * its picture is cut into cells, by a grid rule or by the index of a fixed list. Each table is
 * sized by its own count constant, which has to change with the rows, and the texture table has a
 * second one marking the point where the atlases load. The strings are literals, so no reader owns
 * or frees them.
 */
#pragma once
// The game's media as data: every texture, atlas, font and sound it registers
// or loads by name, in registration order, with the folder under the resource
// root where the generators write it and the size of each picture. The
// application's start-up registers from these rows and the generators draw
// from them, so a file name or a size lives in one place.
namespace qv {

// Tells a reader of a texture row which of its cell fields to use. The numbers are written out
// because a row left blank gets 0, which then means an uncut picture.
enum E_APP_CELL_RULE : int {
    E_APP_CELLS_NONE = 0,   // registered whole
    E_APP_CELLS_GRID = 1,   // Build_Texture_Grid_RectList over the whole picture
    E_APP_CELLS_FIXED = 2,  // one of the fixed lists below
};

// Values 0 to 9 are list indexes, and each belongs to exactly one row of kAppTextureTable, where
// they come up in this same order. E_APP_FIXED_NONE is -1 because 0 is already a real list, so it
// must never be used as an index.
enum E_APP_FIXED_CELLS : int {
    E_APP_FIXED_NONE = -1,
    E_APP_FIXED_GUISHEET_01 = 0,
    E_APP_FIXED_OVERVIEWMAP_INFO_SHEET_001 = 1,
    E_APP_FIXED_ICON_SHEET_001 = 2,
    E_APP_FIXED_ICON_SHEET_003 = 3,
    E_APP_FIXED_MOVEICON_001 = 4,
    E_APP_FIXED_CITY_SHEET_001 = 5,
    E_APP_FIXED_UNIT_HORSE_SHEET_I0 = 6,
    E_APP_FIXED_GOBJINFO_SHEET_001 = 7,
    E_APP_FIXED_DIPLOMATIC_STATUS_001 = 8,
    E_APP_FIXED_TUTORTIP_SHEET_001 = 9,
};
// One more than the last index, 9, and it leaves E_APP_FIXED_NONE out. A new list needs the next
// index and a higher count here.
inline constexpr int kNumAppFixedCellLists = 10;

// Only meaningful under E_APP_CELLS_GRID. The cells need not use up the picture:
// player_symbol_sheet_001.png has no border and cells of 51, so five of them take 255 of its 256
// pixels and one pixel is left over. Changing a size here can change how many cells fit, and with
// that the cell numbers other tables refer to.
struct SXAppGridRule {
    int border;
    int cellWidth;
    int cellHeight;
};

struct SXAppTextureRow {
    // The id and the file name are separate keys. The tutorial picture table refers to sheets by
    // pFile, so renaming a file affects it while renaming an id does not.
    const char* pIdName;
    const char* pFile;
    const char* pFolder;
    int width;
    int height;
    // Picks the field that counts: grid for E_APP_CELLS_GRID, fixedCells for E_APP_CELLS_FIXED,
    // neither for E_APP_CELLS_NONE. The rows fill an unused grid with zeros and an unused
    // fixedCells with E_APP_FIXED_NONE; keep to that, so a row never seems to ask for two ways of
    // cutting.
    E_APP_CELL_RULE cellRule;
    SXAppGridRule grid;
    E_APP_FIXED_CELLS fixedCells;
};

// The atlases are loaded between the first 29 rows and the rest.
inline constexpr int kNumAppTexturesBeforeAtlases = 29;
// Rows 0 to 28 come before the atlases and rows 29 to 38 after them, ten in all. A row added to
// the first group has to raise both counts, otherwise the unit_horse_sheet_001.png row slips
// behind the atlases.
inline constexpr int kNumAppTextures = 39;

// The explicit size makes one row too many a compile error, but one row too few compiles: the last
// row is then zero-filled, with null names and a fixedCells of 0, which is E_APP_FIXED_GUISHEET_01
// and not E_APP_FIXED_NONE.
inline constexpr SXAppTextureRow kAppTextureTable[kNumAppTextures] = {
    {"IDTexture_GuiSheet_01", "gui_sheet_01.png", "Texture/GUI/", 512, 512, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_GUISHEET_01},
    {"IDTexture_ParticleSystem_Fire_01", "particle_fire_01.png", "Texture/", 32, 32, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_screenBack_S1_001", "velquin_01.png", "Texture/", 448, 272, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_screenBack_S2_map", "mainmenu.png", "Texture/", 512, 256, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_screenBack_S2_topbar_01", "ss2_topbar_01.png", "Texture/GUI/", 512, 64, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_screenBack_S2_topbar_02", "ss2_topbar_02.png", "Texture/GUI/", 256, 64, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_screenBack_S2_topbar_03", "ss2_topbar_03.png", "Texture/GUI/", 800, 80, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_overviewmap_sheet_001", "overviewmap_sheet_001.png", "Texture/C1S1/", 256, 256, E_APP_CELLS_GRID, {1, 114, 82}, E_APP_FIXED_NONE},
    {"IDTexture_minimap_back_top", "overviewmap_back_top.png", "Texture/", 160, 8, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_minimap_back_left", "overviewmap_back_left.png", "Texture/", 8, 128, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_overviewmap_info_sheet_001", "game_info_001.png", "Texture/", 128, 64, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_OVERVIEWMAP_INFO_SHEET_001},
    {"IDTexture_topbar_003", "topbar_003.png", "Texture/GUI/", 512, 32, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_playerAvatar", "player_avatar.png", "Texture/", 256, 256, E_APP_CELLS_GRID, {1, 49, 49}, E_APP_FIXED_NONE},
    {"IDTexture_icon_sheet_001", "icon_sheet_001.png", "Texture/GUI/", 256, 256, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_ICON_SHEET_001},
    {"IDTexture_icon_sheet_003", "icon_sheet_003.png", "Texture/GUI/", 256, 128, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_ICON_SHEET_003},
    {"IDTexture_battleIcon_001", "battleIcon_001.png", "Texture/GUI/", 64, 64, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_goldicon_001", "goldIcon_001.png", "Texture/GUI/", 32, 32, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_moveicon_001", "moveIcon_001.png", "Texture/", 64, 64, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_MOVEICON_001},
    {"IDTexture_tileMarker_001", "tileMarker_001.png", "Texture/", 128, 64, E_APP_CELLS_GRID, {1, 36, 36}, E_APP_FIXED_NONE},
    {"IDTexture_buildUNITback_sheet_001", "build_unit_back_001.png", "Texture/GUI/", 256, 128, E_APP_CELLS_GRID, {1, 82, 106}, E_APP_FIXED_NONE},
    {"IDTex_HexMap_ActiveTile_Marker", "hover-hex-yours.png", "Texture/", 98, 98, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_worldmap_board_surround", "world_board_surround_001.png", "Texture/", 64, 64, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_campaign_1_done", "campaign_1_done.png", "Texture/", 256, 144, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_worldmap_HEX_sheet_001", "worldmap_hex_sheet_001.png", "Texture/", 1024, 1024, E_APP_CELLS_GRID, {2, 98, 98}, E_APP_FIXED_NONE},
    {"IDTexture_worldmap_HEX_sheet_002", "worldmap_hex_sheet_002.png", "Texture/", 512, 512, E_APP_CELLS_GRID, {2, 98, 98}, E_APP_FIXED_NONE},
    {"IDTexture_worldmap_HEX_sheet_003", "worldmap_hex_sheet_003.png", "Texture/", 512, 256, E_APP_CELLS_GRID, {2, 124, 124}, E_APP_FIXED_NONE},
    {"IDTexture_worldmap_HEX_sheet_004", "worldmap_hex_sheet_004.png", "Texture/", 512, 512, E_APP_CELLS_GRID, {2, 98, 98}, E_APP_FIXED_NONE},
    {"IDTexture_CITY_sheet_001", "city_sheet_001.png", "Texture/", 512, 512, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_CITY_SHEET_001},
    {"IDTexture_UNIT_Horse_sheet_i0", "unit_horse_sheet_001.png", "Texture/", 256, 256, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_UNIT_HORSE_SHEET_I0},
    {"IDTexture_UNIT_BuildIcon_sheet_i0", "unitbuild_icons_P0.png", "Texture/GUI/", 256, 256, E_APP_CELLS_GRID, {1, 62, 62}, E_APP_FIXED_NONE},
    {"IDTexture_GOBJINFO_sheet_001", "gobj_info_01.png", "Texture/", 256, 128, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_GOBJINFO_SHEET_001},
    {"IDTexture_PLAYERFLAG_sheet_001", "player_flag_001.png", "Texture/", 256, 128, E_APP_CELLS_GRID, {1, 28, 51}, E_APP_FIXED_NONE},
    {"IDTexture_PLAYERSYMBOL_sheet_001", "player_symbol_sheet_001.png", "Texture/", 256, 256, E_APP_CELLS_GRID, {0, 51, 51}, E_APP_FIXED_NONE},
    {"IDTexture_Diplomatic_Status_001", "diplomatic_status_001.png", "Texture/GUI/", 128, 64, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_DIPLOMATIC_STATUS_001},
    {"IDTexture_Diplomacy_Back_001", "diplomacy_back_001.png", "Texture/GUI/", 128, 256, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_ico_game_services", "ico_game_services.png", "Texture/GUI/", 64, 64, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_ico_game_center", "ico_game_center.png", "Texture/GUI/", 64, 64, E_APP_CELLS_NONE, {0, 0, 0}, E_APP_FIXED_NONE},
    {"IDTexture_tutortip_sheet_001", "tutortip_sheet_001.png", "Texture/GUI/", 256, 256, E_APP_CELLS_FIXED, {0, 0, 0}, E_APP_FIXED_TUTORTIP_SHEET_001},
    {"IDTexture_FontNumbers_System12", "font_numbers_system_12.png", "Texture/GUI/", 128, 16, E_APP_CELLS_GRID, {1, 10, 14}, E_APP_FIXED_NONE},
};

// A sprite atlas: its property list names the picture in its image key.
// scenario is -1 for the human's faction, else the scenario whose factions it holds.
struct SXAppAtlasRow {
    const char* pPlist;
    // Repeats the name held in the property list's image key, so a rename has to be made in both
    // places.
    const char* pPicture;
    const char* pFolder;
    int width;
    int height;
    // Counts from 0 while the file names count from 1: unit_sheet_c1s1 holds scenario 0 and
    // unit_sheet_c1s4 holds scenario 3. Test for -1 before using it as an index.
    int scenario;
    // Cannot be worked out from the picture size: the four scenario sheets are all 512 by 512 but
    // hold 50, 60, 54 and 60 frames.
    int numFrames;
};

inline constexpr int kNumAppAtlases = 5;
// All four scenario sheets share the folder Texture/C1S1/, so the folder name does not tell the
// scenario; only the scenario field does.
inline constexpr SXAppAtlasRow kAppAtlasTable[kNumAppAtlases] = {
    {"unit_sheet_main.plist", "unit_sheet_main.png", "Texture/", 512, 256, -1, 18},
    {"unit_sheet_c1s1.plist", "unit_sheet_c1s1.png", "Texture/C1S1/", 512, 512, 0, 50},
    {"unit_sheet_c1s2.plist", "unit_sheet_c1s2.png", "Texture/C1S1/", 512, 512, 1, 60},
    {"unit_sheet_c1s3.plist", "unit_sheet_c1s3.png", "Texture/C1S1/", 512, 512, 2, 54},
    {"unit_sheet_c1s4.plist", "unit_sheet_c1s4.png", "Texture/C1S1/", 512, 512, 3, 60},
};

// Pictures that windows open by file name rather than through an id.
struct SXAppPictureRow {
    const char* pFile;
    const char* pFolder;
    int width;
    int height;
};

inline constexpr int kNumAppNamedPictures = 3;
// These rows carry no id and no cell rule, since the pictures are used whole. lead_03.png is one
// that the last tutorial page shows by its file name.
inline constexpr SXAppPictureRow kAppNamedPictureTable[kNumAppNamedPictures] = {
    {"lead_03.png", "Texture/GUI/", 256, 192},
    {"stars.png", "Texture/", 32, 32},
    {"intro_img_001.png", "Texture/", 64, 32},
};

// pIdName is null for a font that is loaded by its file name only.
struct SXAppFontRow {
    // Test for null before using it as a key; the bold 24 font has none.
    const char* pIdName;
    const char* pFile;
    // The TrueType file behind the font. It is independent of the name in pFile: the verdana files
    // here are paired with DejaVu faces.
    const char* pFace;
    // The same number is part of pFile, as in verdana-18-o2.fnt with line height 18 and outline 2,
    // so a new size means a new file name and a change wherever that name is used.
    int lineHeight;
    int outline;
};

inline constexpr const char* kAppFontFolder = "Font/";
inline constexpr int kNumAppFonts = 4;
inline constexpr SXAppFontRow kAppFontTable[kNumAppFonts] = {
    {"IDFont_01", "verdana-26-o1.fnt", "DejaVuSans.ttf", 26, 1},
    {"IDFont_Arial_18o2", "verdana-18-o2.fnt", "DejaVuSans.ttf", 18, 2},
    {"IDFont_Verdana_34o1", "verdana-34-o1.fnt", "DejaVuSans.ttf", 34, 1},
    {nullptr, "verdana-24-bold.fnt", "DejaVuSans-Bold.ttf", 24, 1},
};

// The kind has to be read from the row, as the folder does not reveal it: music and effects share
// Sound/, and the Sound/Ambient/ rows are effects too.
enum E_APP_SOUND_KIND : int {
    E_APP_SOUND_EFFECT = 0,
    E_APP_SOUND_MUSIC = 1,
};

struct SXAppSoundRow {
    const char* pIdName;
    const char* pFile;
    const char* pFolder;
    E_APP_SOUND_KIND kind;
};

inline constexpr int kNumAppSounds = 27;
// Four rows are music, the ones whose files start with mfx_, and the other 23 are effects. A
// missing row would be zero-filled and pass for an effect with null names.
inline constexpr SXAppSoundRow kAppSoundTable[kNumAppSounds] = {
    {"IDSound_01", "sfx_button_down_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_moving_infantry_01", "sfx_moving_infantry_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_moving_cavalry_01", "sfx_moving_cavalry_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_battle_infantry_01", "sfx_b_infantry.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_battle_cavalry_01", "sfx_b_cavalry.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_battle_infantry_cavalry_01", "sfx_b_inf_cav.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_battle_archerranged_01", "sfx_b_archer.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_death_01", "sfx_death_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_activate_ruin_01", "sfx_activate_ruin_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_activate_camp_01", "sfx_activate_camp_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_activate_town_01", "sfx_activate_town_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_build_new_camp_01", "sfx_build_new_camp_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_building_raze_burn_01", "sfx_building_raze_burn_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_conquer_town_01", "sfx_conquer_town_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_conquer_camp_01", "sfx_conquer_camp_01.mp3", "Sound/", E_APP_SOUND_EFFECT},
    {"IDSound_background_Intro", "mfx_intro_MP3.mp3", "Sound/", E_APP_SOUND_MUSIC},
    {"IDSound_background_ScenarioCompletion", "mfx_scenario_completed_MP3.mp3", "Sound/", E_APP_SOUND_MUSIC},
    {"IDSound_background_ScenarioFailure", "mfx_scenario_failure_MP3.mp3", "Sound/", E_APP_SOUND_MUSIC},
    {"IDSound_background_CampaignCompletion", "mfx_campaign_completed_MP3.mp3", "Sound/", E_APP_SOUND_MUSIC},
    {"IDSound_Ambient_horse_01", "sfx_ambient_horse_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_wind_01", "sfx_ambient_wind_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_crow_01", "sfx_ambient_crow_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_raven_01", "sfx_ambient_raven_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_owl_01", "sfx_ambient_owl_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_blackbird_01", "sfx_ambient_blackbird_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_peacock_01", "sfx_ambient_peacock_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
    {"IDSound_Ambient_metal_01", "sfx_ambient_metal_01.mp3", "Sound/Ambient/", E_APP_SOUND_EFFECT},
};

}  // namespace qv
