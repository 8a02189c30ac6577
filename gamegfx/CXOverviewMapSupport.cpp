/*
 * Stateless helpers that put the engine's internal root and the game's handlers behind small free
 * functions for drawing overview maps. Sheet, layer and settings calls go straight to the internal
 * root, while the game functions work on the CXGameHandler passed in. Nothing is kept between
 * calls, so a province that changes owner shows its new colour only once Color_Provinces_By_Owner
 * runs again.
 */
#include "gamegfx/CXOverviewMapSupport.h"

#include "engine/core/CXInternalRoot.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObject.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/node.h"

namespace qv {

stage::Texture* Get_Sheet_Texture(CXID sheet) { return rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(sheet); }

stage::Rect Get_Sheet_Cell_Rect(CXID sheet, int cell) {
    return To_Stage_Rect(rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(sheet, cell));
}

bool Add_To_GUI_Layer(stage::Node* pNode, int z) {
    return rootInternal.Layer_Add_Child(E_LAYER_INDEX_GUI, pNode, z);
}

void Set_Nodes_Visible(std::span<stage::Node* const> nodes, bool visible) {
    for (stage::Node* pNode : nodes) {
        if (pNode != nullptr) pNode->set_visible(visible);
    }
}

void Remove_Nodes_From_Parent(std::span<stage::Node* const> nodes) {
    // The span's own pointers are not reset, so a caller that holds references must still release
    // them itself.
    for (stage::Node* pNode : nodes) {
        if (pNode != nullptr) pNode->remove_from_parent(true);
    }
}

CXString Read_Setting(const char* key) { return rootInternal.Get_FileKeyValueHandler().Get_Value_By_Key(key); }

int Read_Setting_As_Int(const char* key) { return Read_Setting(key).ToInteger(); }

bool Has_Province_Pictures(const CXGameHandler& game) {
    const CXGameAppHooks* pHooks = game.Get_AppHooks();
    if (pHooks == nullptr) return false;
    const SGamePlay_ss4_Data play = pHooks->Get_GamePlay_Data();
    return play.m_Campaign == 0 && play.m_Scenario >= 0 && play.m_Scenario <= 3;
}

void Color_Provinces_By_Owner(LXOverviewMap& map, const CXGameHandler& game) {
    const CXGameAppHooks* pHooks = game.Get_AppHooks();
    const CXAppPlayerDisplayData* pDisplay = pHooks != nullptr ? pHooks->Get_Player_Display_Data() : nullptr;
    if (pDisplay == nullptr) return;
    for (int province = 0; province < LXOverviewMap::C_Numof_Provinces; ++province) {
        stage::Node* pPicture = map.Get_Province_Picture(province);
        POID owner = 0;
        // The owner is asked for only where a picture exists, and is used only when the call
        // reports one; otherwise the picture keeps its colour.
        if (pPicture == nullptr || !game.Get_GameZoneHandler().Get_GameZone_Player_Owner(province, owner)) continue;
        const CXColor3B color = pDisplay->Get_Player_Map_Color(owner);
        pPicture->set_color(stage::Color3{color.r, color.g, color.b});
    }
}

int Get_Unit_Dot_Cell(const CXGameHandler& game, const CXRowCol& tile, POID human) {
    const CXGameobjectTileLookup& lookup = game.Get_GameobjectTileLookup();
    if (!lookup.Is_GameUnit_Present_At_Tile(tile)) return C_Dot_Cell_War;
    const CXGameObject* pUnit = game.Get_GameObject(lookup.Get_GameUnit_ID_At_Tile(tile));
    if (pUnit == nullptr) return C_Dot_Cell_War;
    // Ownership is tested before diplomacy, so Is_At_War is never asked about the human against
    // himself. An empty tile, or a unit id without an object, has already returned 7 above.
    if (pUnit->m_Owner == human) return C_Dot_Cell_Own;
    return game.Get_DiplomacyHandler().Is_At_War(human, pUnit->m_Owner) ? C_Dot_Cell_War : C_Dot_Cell_Peace;
}

}  // namespace qv
