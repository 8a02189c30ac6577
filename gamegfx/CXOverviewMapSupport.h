#pragma once
// What the minimap and the scenario map share: the sheets they draw from, the province colours
// by owner and the units the human sees.
#include <span>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"
#include "stage/geometry.h"
#include "stage/texture.h"

namespace stage {
class Node;
}

namespace qv {

class CXGameHandler;
class CXGameObject;
class LXOverviewMap;

// Cells of the overview info sheet.
inline constexpr int C_Dot_Cell_Own = 6;
inline constexpr int C_Dot_Cell_War = 7;
inline constexpr int C_Dot_Cell_Peace = 8;
inline constexpr const char* C_Water_Picture = "ovmap_water.png";
inline constexpr const char* C_Province_Position_File = "gz_c1s1_posdata.gzp";

inline stage::Rect To_Stage_Rect(const CXRect& rect) {
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}
// The texture of a registered sheet; null when the id names none.
stage::Texture* Get_Sheet_Texture(CXID sheet);
stage::Rect Get_Sheet_Cell_Rect(CXID sheet, int cell);
// Adds to the GUI layer; false without it or for a null node.
bool Add_To_GUI_Layer(stage::Node* pNode, int z);
// Null entries are passed over.
void Set_Nodes_Visible(std::span<stage::Node* const> nodes, bool visible);
void Remove_Nodes_From_Parent(std::span<stage::Node* const> nodes);

// The settings store's value of a key; 0 for a missing or malformed value.
int Read_Setting_As_Int(const char* key);
CXString Read_Setting(const char* key);

// Province pictures exist for the running game: campaign 0, scenarios 0 to 3.
bool Has_Province_Pictures(const CXGameHandler& game);
// Every existing picture of a province with a reported owner gets that player's map colour.
void Color_Provinces_By_Owner(LXOverviewMap& map, const CXGameHandler& game);

// Own 6; a unit of a player not at war with the human 8; otherwise 7.
int Get_Unit_Dot_Cell(const CXGameHandler& game, const CXRowCol& tile, POID human);

}  // namespace qv
