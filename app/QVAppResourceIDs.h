/*
 * Declares the global ids and cell lists by which code names a texture, font, timer or sound, and
 * the arrays that reach the same variables by table row. Each variable exists once, in the source
 * file, so the files that include this share one value and see it change. Code that copies an id
 * before start-up has registered it keeps the 0, so ids should be read when they are needed. The
 * array lengths are the media table's counts, except for the fonts.
 */
#pragma once
// The ids of the game's textures, fonts, timers and sounds, 0 until start-up registers them,
// and the cell lists of the textures cut into cells. The arrays list them in the order of
// the media table's rows, so start-up registers from the table.
#include "app/SXAppMediaTable.h"
#include "engine/core/CXID.h"
#include "engine/media/CXRectList.h"

namespace qv {

// These lines reserve no storage. A name added here also needs a definition in the source file, or
// the first code that uses it fails to link.
extern CXID IDTexture_GuiSheet_01;
extern CXID IDTexture_ParticleSystem_Fire_01;
extern CXID IDTexture_screenBack_S1_001;
extern CXID IDTexture_screenBack_S2_map;
extern CXID IDTexture_screenBack_S2_topbar_01;
extern CXID IDTexture_screenBack_S2_topbar_02;
extern CXID IDTexture_screenBack_S2_topbar_03;
extern CXID IDTexture_overviewmap_sheet_001;
extern CXID IDTexture_minimap_back_top;
extern CXID IDTexture_minimap_back_left;
extern CXID IDTexture_overviewmap_info_sheet_001;
extern CXID IDTexture_topbar_003;
extern CXID IDTexture_playerAvatar;
extern CXID IDTexture_icon_sheet_001;
extern CXID IDTexture_icon_sheet_003;
extern CXID IDTexture_battleIcon_001;
extern CXID IDTexture_goldicon_001;
extern CXID IDTexture_moveicon_001;
extern CXID IDTexture_tileMarker_001;
extern CXID IDTexture_buildUNITback_sheet_001;
extern CXID IDTex_HexMap_ActiveTile_Marker;
extern CXID IDTexture_worldmap_board_surround;
extern CXID IDTexture_campaign_1_done;
extern CXID IDTexture_worldmap_HEX_sheet_001;
extern CXID IDTexture_worldmap_HEX_sheet_002;
extern CXID IDTexture_worldmap_HEX_sheet_003;
extern CXID IDTexture_worldmap_HEX_sheet_004;
extern CXID IDTexture_CITY_sheet_001;
extern CXID IDTexture_UNIT_Horse_sheet_i0;
extern CXID IDTexture_UNIT_BuildIcon_sheet_i0;
extern CXID IDTexture_GOBJINFO_sheet_001;
extern CXID IDTexture_PLAYERFLAG_sheet_001;
extern CXID IDTexture_PLAYERSYMBOL_sheet_001;
extern CXID IDTexture_Diplomatic_Status_001;
extern CXID IDTexture_Diplomacy_Back_001;
extern CXID IDTexture_ico_game_services;
extern CXID IDTexture_ico_game_center;
extern CXID IDTexture_tutortip_sheet_001;
// The last texture id with an array entry, at index 38.
extern CXID IDTexture_FontNumbers_System12;
// Never registered; they stay 0.
extern CXID IDTexture_tutortip_units_001;
// The note above holds for the texture ids down to IDTexture_scntrans_unit_back_001; the font ids
// that follow are in kAppFontIDs.
extern CXID IDTexture_UNIT_sheet_P0;
extern CXID IDTexture_UNIT_sheet_C0S0;
extern CXID IDTexture_UNIT_sheet_C0S1;
extern CXID IDTexture_UNIT_sheet_C0S2;
extern CXID IDTexture_UNIT_sheet_C0S3;
extern CXID IDTexture_UNIT_sheet_C0S4;
extern CXID IDTexture_modifyUNITback_sheet_001;
extern CXID IDTexture_scntrans_unit_back_001;
extern CXID IDFont_01;
extern CXID IDFont_Arial_18o2;
extern CXID IDFont_Verdana_34o1;
// Timers have no array, so they can be reached by name only.
extern CXID IDTimer_01;
extern CXID IDTimer_02;
extern CXID IDTimer_03;
// Index 0 of kAppSoundIDs. The ids below follow the array's order, so IDSound_battle_infantry_01
// is index 3.
extern CXID IDSound_01;
extern CXID IDSound_moving_infantry_01;
extern CXID IDSound_moving_cavalry_01;
extern CXID IDSound_battle_infantry_01;
extern CXID IDSound_battle_cavalry_01;
extern CXID IDSound_battle_infantry_cavalry_01;
extern CXID IDSound_battle_archerranged_01;
extern CXID IDSound_death_01;
extern CXID IDSound_activate_ruin_01;
extern CXID IDSound_activate_camp_01;
extern CXID IDSound_activate_town_01;
extern CXID IDSound_build_new_camp_01;
extern CXID IDSound_building_raze_burn_01;
extern CXID IDSound_conquer_town_01;
extern CXID IDSound_conquer_camp_01;
extern CXID IDSound_background_Intro;
extern CXID IDSound_background_ScenarioCompletion;
extern CXID IDSound_background_ScenarioFailure;
extern CXID IDSound_background_CampaignCompletion;
extern CXID IDSound_Ambient_horse_01;
extern CXID IDSound_Ambient_wind_01;
extern CXID IDSound_Ambient_crow_01;
extern CXID IDSound_Ambient_raven_01;
extern CXID IDSound_Ambient_owl_01;
extern CXID IDSound_Ambient_blackbird_01;
extern CXID IDSound_Ambient_peacock_01;
extern CXID IDSound_Ambient_metal_01;
// The last two sound ids stand outside kAppSoundIDs; registering sounds through that array does
// not set them.
extern CXID IDSound_02;
extern CXID IDSound_03;

// The 22 lists down to rectList_IDTexture_FontNumbers_System12 are the ones kAppTextureRectLists
// points at. A texture without a list here has a null in that array.
extern CXRectList rectList_IDTexture_GuiSheet_01;
extern CXRectList rectList_IDTexture_overviewmap_sheet_001;
extern CXRectList rectList_IDTexture_overviewmap_info_sheet_001;
extern CXRectList rectList_IDTexture_playerAvatar;
extern CXRectList rectList_IDTexture_icon_sheet_001;
extern CXRectList rectList_IDTexture_icon_sheet_003;
extern CXRectList rectList_IDTexture_moveicon_001;
extern CXRectList rectList_IDTexture_tileMarker_001;
extern CXRectList rectList_IDTexture_buildUNITback_sheet_001;
extern CXRectList rectList_IDTexture_worldmap_HEX_sheet_001;
extern CXRectList rectList_IDTexture_worldmap_HEX_sheet_002;
extern CXRectList rectList_IDTexture_worldmap_HEX_sheet_003;
extern CXRectList rectList_IDTexture_worldmap_HEX_sheet_004;
extern CXRectList rectList_IDTexture_CITY_sheet_001;
extern CXRectList rectList_IDTexture_UNIT_Horse_sheet_i0;
extern CXRectList rectList_IDTexture_UNIT_BuildIcon_sheet_i0;
extern CXRectList rectList_IDTexture_GOBJINFO_sheet_001;
extern CXRectList rectList_IDTexture_PLAYERFLAG_sheet_001;
extern CXRectList rectList_IDTexture_PLAYERSYMBOL_sheet_001;
extern CXRectList rectList_IDTexture_Diplomatic_Status_001;
extern CXRectList rectList_IDTexture_tutortip_sheet_001;
extern CXRectList rectList_IDTexture_FontNumbers_System12;
// This list and the eight after it are in no array, like the ids of the same names.
extern CXRectList rectList_IDTexture_tutortip_units_001;
extern CXRectList rectList_IDTexture_UNIT_sheet_P0;
extern CXRectList rectList_IDTexture_UNIT_sheet_C0S0;
extern CXRectList rectList_IDTexture_UNIT_sheet_C0S1;
extern CXRectList rectList_IDTexture_UNIT_sheet_C0S2;
extern CXRectList rectList_IDTexture_UNIT_sheet_C0S3;
extern CXRectList rectList_IDTexture_UNIT_sheet_C0S4;
extern CXRectList rectList_IDTexture_modifyUNITback_sheet_001;
extern CXRectList rectList_IDTexture_scntrans_unit_back_001;
// Kept apart from the GUI sheet's own list, so that glyph i is entry i here and the sheet's cells
// keep their numbers.
extern CXRectList charTextureRectList_GUI_Font;

// Row i of kAppTextureTable; the cell list is null for a texture registered whole.
extern CXID* const kAppTextureIDs[kNumAppTextures];
// Use the same index as for kAppTextureIDs: 13 gives the id and the list of
// IDTexture_icon_sheet_001, while 15 gives the id of IDTexture_battleIcon_001 and a null list.
extern CXRectList* const kAppTextureRectLists[kNumAppTextures];
// Row i of kAppSoundTable; rows 0 to 2 of kAppFontTable.
extern CXID* const kAppSoundIDs[kNumAppSounds];
// The const is on the pointers: an id may be stored through kAppFontIDs[1], but the entry cannot
// be made to point elsewhere. The valid indexes are 0 to 2, so a loop must stop there even if the
// font table has more rows.
extern CXID* const kAppFontIDs[3];

}  // namespace qv
