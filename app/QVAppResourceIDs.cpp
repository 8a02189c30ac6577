/*
 * Holds the storage for the resource ids and cell lists, and the pointer arrays that reach them by
 * table row. A value written through kAppTextureIDs[0] is what code reading IDTexture_GuiSheet_01
 * by name then sees. kAppTextureIDs and kAppTextureRectLists run in parallel: entry i of both
 * belongs to the same texture. A new table texture therefore needs a variable, a pointer at its
 * row in the first array, and a list or a null at the same row in the second.
 */
#include "app/QVAppResourceIDs.h"

namespace qv {

// The ids are variables, not constants, because their values are known only once the resources are
// registered. The texture ids down to IDTexture_FontNumbers_System12 stand in the order of
// kAppTextureIDs, but it is the array, not the order here, that ties an id to a row.
CXID IDTexture_GuiSheet_01 = 0;
CXID IDTexture_ParticleSystem_Fire_01 = 0;
CXID IDTexture_screenBack_S1_001 = 0;
CXID IDTexture_screenBack_S2_map = 0;
CXID IDTexture_screenBack_S2_topbar_01 = 0;
CXID IDTexture_screenBack_S2_topbar_02 = 0;
CXID IDTexture_screenBack_S2_topbar_03 = 0;
CXID IDTexture_overviewmap_sheet_001 = 0;
CXID IDTexture_minimap_back_top = 0;
CXID IDTexture_minimap_back_left = 0;
CXID IDTexture_overviewmap_info_sheet_001 = 0;
CXID IDTexture_topbar_003 = 0;
CXID IDTexture_playerAvatar = 0;
CXID IDTexture_icon_sheet_001 = 0;
CXID IDTexture_icon_sheet_003 = 0;
CXID IDTexture_battleIcon_001 = 0;
CXID IDTexture_goldicon_001 = 0;
CXID IDTexture_moveicon_001 = 0;
CXID IDTexture_tileMarker_001 = 0;
CXID IDTexture_buildUNITback_sheet_001 = 0;
// Entry 20 of kAppTextureIDs like its neighbours, in spite of the shorter prefix.
CXID IDTex_HexMap_ActiveTile_Marker = 0;
CXID IDTexture_worldmap_board_surround = 0;
CXID IDTexture_campaign_1_done = 0;
CXID IDTexture_worldmap_HEX_sheet_001 = 0;
CXID IDTexture_worldmap_HEX_sheet_002 = 0;
CXID IDTexture_worldmap_HEX_sheet_003 = 0;
CXID IDTexture_worldmap_HEX_sheet_004 = 0;
CXID IDTexture_CITY_sheet_001 = 0;
CXID IDTexture_UNIT_Horse_sheet_i0 = 0;
CXID IDTexture_UNIT_BuildIcon_sheet_i0 = 0;
CXID IDTexture_GOBJINFO_sheet_001 = 0;
CXID IDTexture_PLAYERFLAG_sheet_001 = 0;
CXID IDTexture_PLAYERSYMBOL_sheet_001 = 0;
CXID IDTexture_Diplomatic_Status_001 = 0;
CXID IDTexture_Diplomacy_Back_001 = 0;
CXID IDTexture_ico_game_services = 0;
CXID IDTexture_ico_game_center = 0;
CXID IDTexture_tutortip_sheet_001 = 0;
CXID IDTexture_FontNumbers_System12 = 0;
// This id and the eight texture ids after it have no entry in kAppTextureIDs, so a loop over that
// array does not reach them.
CXID IDTexture_tutortip_units_001 = 0;
CXID IDTexture_UNIT_sheet_P0 = 0;
CXID IDTexture_UNIT_sheet_C0S0 = 0;
CXID IDTexture_UNIT_sheet_C0S1 = 0;
CXID IDTexture_UNIT_sheet_C0S2 = 0;
CXID IDTexture_UNIT_sheet_C0S3 = 0;
CXID IDTexture_UNIT_sheet_C0S4 = 0;
CXID IDTexture_modifyUNITback_sheet_001 = 0;
CXID IDTexture_scntrans_unit_back_001 = 0;
// The three font ids are reached through kAppFontIDs, in this order.
CXID IDFont_01 = 0;
CXID IDFont_Arial_18o2 = 0;
CXID IDFont_Verdana_34o1 = 0;
// No array here points at the timer ids, so code that sets them has to name them.
CXID IDTimer_01 = 0;
CXID IDTimer_02 = 0;
CXID IDTimer_03 = 0;
// First of the 27 ids in kAppSoundIDs, which keeps this order down to IDSound_Ambient_metal_01.
CXID IDSound_01 = 0;
CXID IDSound_moving_infantry_01 = 0;
CXID IDSound_moving_cavalry_01 = 0;
CXID IDSound_battle_infantry_01 = 0;
CXID IDSound_battle_cavalry_01 = 0;
CXID IDSound_battle_infantry_cavalry_01 = 0;
CXID IDSound_battle_archerranged_01 = 0;
CXID IDSound_death_01 = 0;
CXID IDSound_activate_ruin_01 = 0;
CXID IDSound_activate_camp_01 = 0;
CXID IDSound_activate_town_01 = 0;
CXID IDSound_build_new_camp_01 = 0;
CXID IDSound_building_raze_burn_01 = 0;
CXID IDSound_conquer_town_01 = 0;
CXID IDSound_conquer_camp_01 = 0;
CXID IDSound_background_Intro = 0;
CXID IDSound_background_ScenarioCompletion = 0;
CXID IDSound_background_ScenarioFailure = 0;
CXID IDSound_background_CampaignCompletion = 0;
CXID IDSound_Ambient_horse_01 = 0;
CXID IDSound_Ambient_wind_01 = 0;
CXID IDSound_Ambient_crow_01 = 0;
CXID IDSound_Ambient_raven_01 = 0;
CXID IDSound_Ambient_owl_01 = 0;
CXID IDSound_Ambient_blackbird_01 = 0;
CXID IDSound_Ambient_peacock_01 = 0;
CXID IDSound_Ambient_metal_01 = 0;
// This id and IDSound_03 are not in kAppSoundIDs, so a loop over that array leaves them at 0.
CXID IDSound_02 = 0;
CXID IDSound_03 = 0;
// A list is a separate object from its id. Apart from the matching names, only the equal index in
// the two texture arrays ties them together.
CXRectList rectList_IDTexture_GuiSheet_01;
CXRectList rectList_IDTexture_overviewmap_sheet_001;
CXRectList rectList_IDTexture_overviewmap_info_sheet_001;
CXRectList rectList_IDTexture_playerAvatar;
CXRectList rectList_IDTexture_icon_sheet_001;
CXRectList rectList_IDTexture_icon_sheet_003;
CXRectList rectList_IDTexture_moveicon_001;
CXRectList rectList_IDTexture_tileMarker_001;
CXRectList rectList_IDTexture_buildUNITback_sheet_001;
CXRectList rectList_IDTexture_worldmap_HEX_sheet_001;
CXRectList rectList_IDTexture_worldmap_HEX_sheet_002;
CXRectList rectList_IDTexture_worldmap_HEX_sheet_003;
CXRectList rectList_IDTexture_worldmap_HEX_sheet_004;
CXRectList rectList_IDTexture_CITY_sheet_001;
CXRectList rectList_IDTexture_UNIT_Horse_sheet_i0;
CXRectList rectList_IDTexture_UNIT_BuildIcon_sheet_i0;
CXRectList rectList_IDTexture_GOBJINFO_sheet_001;
CXRectList rectList_IDTexture_PLAYERFLAG_sheet_001;
CXRectList rectList_IDTexture_PLAYERSYMBOL_sheet_001;
CXRectList rectList_IDTexture_Diplomatic_Status_001;
CXRectList rectList_IDTexture_tutortip_sheet_001;
CXRectList rectList_IDTexture_FontNumbers_System12;
// The lists from here to rectList_IDTexture_scntrans_unit_back_001 belong to the nine textures
// without an array entry, and kAppTextureRectLists does not point at them either.
CXRectList rectList_IDTexture_tutortip_units_001;
CXRectList rectList_IDTexture_UNIT_sheet_P0;
CXRectList rectList_IDTexture_UNIT_sheet_C0S0;
CXRectList rectList_IDTexture_UNIT_sheet_C0S1;
CXRectList rectList_IDTexture_UNIT_sheet_C0S2;
CXRectList rectList_IDTexture_UNIT_sheet_C0S3;
CXRectList rectList_IDTexture_UNIT_sheet_C0S4;
CXRectList rectList_IDTexture_modifyUNITback_sheet_001;
CXRectList rectList_IDTexture_scntrans_unit_back_001;
// In no array, because the glyphs lie on the GUI sheet, whose row already has its own list.
// Fill_GUI_Font_RectList appends, so filling this list twice without emptying it would give 152
// cells in place of 76.
CXRectList charTextureRectList_GUI_Font;

// A const array at namespace scope is private to its source file by default; the extern
// declaration in the included header is what lets other files link to it. The pointers are fixed,
// while the ids they point to can be written. A surplus entry does not compile, but a missing one
// becomes a null pointer at the end.
CXID* const kAppTextureIDs[kNumAppTextures] = {
    &IDTexture_GuiSheet_01,
    &IDTexture_ParticleSystem_Fire_01,
    &IDTexture_screenBack_S1_001,
    &IDTexture_screenBack_S2_map,
    &IDTexture_screenBack_S2_topbar_01,
    &IDTexture_screenBack_S2_topbar_02,
    &IDTexture_screenBack_S2_topbar_03,
    &IDTexture_overviewmap_sheet_001,
    &IDTexture_minimap_back_top,
    &IDTexture_minimap_back_left,
    &IDTexture_overviewmap_info_sheet_001,
    &IDTexture_topbar_003,
    &IDTexture_playerAvatar,
    &IDTexture_icon_sheet_001,
    &IDTexture_icon_sheet_003,
    &IDTexture_battleIcon_001,
    &IDTexture_goldicon_001,
    &IDTexture_moveicon_001,
    &IDTexture_tileMarker_001,
    &IDTexture_buildUNITback_sheet_001,
    &IDTex_HexMap_ActiveTile_Marker,
    &IDTexture_worldmap_board_surround,
    &IDTexture_campaign_1_done,
    &IDTexture_worldmap_HEX_sheet_001,
    &IDTexture_worldmap_HEX_sheet_002,
    &IDTexture_worldmap_HEX_sheet_003,
    &IDTexture_worldmap_HEX_sheet_004,
    &IDTexture_CITY_sheet_001,
    &IDTexture_UNIT_Horse_sheet_i0,
    &IDTexture_UNIT_BuildIcon_sheet_i0,
    &IDTexture_GOBJINFO_sheet_001,
    &IDTexture_PLAYERFLAG_sheet_001,
    &IDTexture_PLAYERSYMBOL_sheet_001,
    &IDTexture_Diplomatic_Status_001,
    &IDTexture_Diplomacy_Back_001,
    &IDTexture_ico_game_services,
    &IDTexture_ico_game_center,
    &IDTexture_tutortip_sheet_001,
    &IDTexture_FontNumbers_System12,
};

// The nulls hold places and must stay: entries 1 to 6 are null so that the overview map sheet
// falls on entry 7, as in kAppTextureIDs. Removing one would still compile, yet it would move each
// later list to the wrong texture and leave a null at the end. Check an entry for null before
// using it.
CXRectList* const kAppTextureRectLists[kNumAppTextures] = {
    &rectList_IDTexture_GuiSheet_01,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &rectList_IDTexture_overviewmap_sheet_001,
    nullptr,
    nullptr,
    &rectList_IDTexture_overviewmap_info_sheet_001,
    nullptr,
    &rectList_IDTexture_playerAvatar,
    &rectList_IDTexture_icon_sheet_001,
    &rectList_IDTexture_icon_sheet_003,
    nullptr,
    nullptr,
    &rectList_IDTexture_moveicon_001,
    &rectList_IDTexture_tileMarker_001,
    &rectList_IDTexture_buildUNITback_sheet_001,
    nullptr,
    nullptr,
    nullptr,
    &rectList_IDTexture_worldmap_HEX_sheet_001,
    &rectList_IDTexture_worldmap_HEX_sheet_002,
    &rectList_IDTexture_worldmap_HEX_sheet_003,
    &rectList_IDTexture_worldmap_HEX_sheet_004,
    &rectList_IDTexture_CITY_sheet_001,
    &rectList_IDTexture_UNIT_Horse_sheet_i0,
    &rectList_IDTexture_UNIT_BuildIcon_sheet_i0,
    &rectList_IDTexture_GOBJINFO_sheet_001,
    &rectList_IDTexture_PLAYERFLAG_sheet_001,
    &rectList_IDTexture_PLAYERSYMBOL_sheet_001,
    &rectList_IDTexture_Diplomatic_Status_001,
    nullptr,
    nullptr,
    nullptr,
    &rectList_IDTexture_tutortip_sheet_001,
    &rectList_IDTexture_FontNumbers_System12,
};

// Entries count from 0: the background tracks are 15 to 18 and the ambient sounds 19 to 26. A
// sound inserted here needs its table row at the same place, or the ids after it name the wrong
// sounds.
CXID* const kAppSoundIDs[kNumAppSounds] = {
    &IDSound_01,
    &IDSound_moving_infantry_01,
    &IDSound_moving_cavalry_01,
    &IDSound_battle_infantry_01,
    &IDSound_battle_cavalry_01,
    &IDSound_battle_infantry_cavalry_01,
    &IDSound_battle_archerranged_01,
    &IDSound_death_01,
    &IDSound_activate_ruin_01,
    &IDSound_activate_camp_01,
    &IDSound_activate_town_01,
    &IDSound_build_new_camp_01,
    &IDSound_building_raze_burn_01,
    &IDSound_conquer_town_01,
    &IDSound_conquer_camp_01,
    &IDSound_background_Intro,
    &IDSound_background_ScenarioCompletion,
    &IDSound_background_ScenarioFailure,
    &IDSound_background_CampaignCompletion,
    &IDSound_Ambient_horse_01,
    &IDSound_Ambient_wind_01,
    &IDSound_Ambient_crow_01,
    &IDSound_Ambient_raven_01,
    &IDSound_Ambient_owl_01,
    &IDSound_Ambient_blackbird_01,
    &IDSound_Ambient_peacock_01,
    &IDSound_Ambient_metal_01,
};

// The length 3 is written out both here and in the header, so a further font means changing both.
CXID* const kAppFontIDs[3] = {&IDFont_01, &IDFont_Arial_18o2, &IDFont_Verdana_34o1};

}  // namespace qv
