#pragma once
// What the two computer-turn message boxes draw alike: player symbols and portraits cut from
// their sheets, labels in the boxes' font and fades over a node's children.
#include <string>

#include "engine/media/CXRectList.h"
#include "game/CXGameIDHandler.h"
#include "stage/label.h"
#include "stage/sprite.h"

namespace qv {

inline constexpr const char* C_MsgBox_Font = "Font/verdana-26-o1.fnt";
inline constexpr const char* C_MsgBox_Symbol_Picture = "Texture/player_symbol_sheet_001.png";
inline constexpr const char* C_MsgBox_Portrait_Picture = "Texture/player_avatar.png";

// The player's shield cell; 0 outside 0..7.
int Get_MsgBox_Player_Cell(POID player);
// A sprite of the picture showing the cell's rectangle, anchored at (0, 0); null when the
// picture cannot be loaded.
stage::Sprite* Create_MsgBox_Cell_Sprite(const char* pPicture, const CXRectList& cells, int cell);
// A left-aligned label of the boxes' font anchored at (0, 0); null without the font.
stage::Label* Create_MsgBox_Label(const std::string& text);
// Every child starts at the opacity and fades to full in the time.
void Fade_In_Children(stage::Node& node, std::uint8_t from, double seconds);

}  // namespace qv
