/*
 * Makes sprites and labels that have no parent yet, leaving the caller to place and add them.
 * Their anchor is the origin corner, so a later position names that corner and not the centre.
 */
#include "app/CXLayerSS4_MsgBoxPictures.h"

#include "app/CAppSys.h"
#include "stage/property_actions.h"

namespace qv {

int Get_MsgBox_Player_Cell(POID player) {
    return Is_Valid_POID(player) ? APP.m_PlayerDisplay.Get_Player_Shield_TexCell_Index(player) : 0;
}

stage::Sprite* Create_MsgBox_Cell_Sprite(const char* pPicture, const CXRectList& cells, int cell) {
    const CXRect rect = cells.Get_Child_By_Index(cell);
    stage::Sprite* pSprite =
        stage::Sprite::create(pPicture, stage::Rect{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height});
    if (pSprite != nullptr) pSprite->set_anchor({0.0f, 0.0f});
    return pSprite;
}

stage::Label* Create_MsgBox_Label(const std::string& text) {
    stage::Label* pLabel = stage::Label::create(C_MsgBox_Font, text, stage::TextAlign::Left);
    if (pLabel != nullptr) pLabel->set_anchor({0.0f, 0.0f});
    return pLabel;
}

// Reaches just the children present at the call. The start opacity is set at once, so none shows
// its old value before the action's first step.
void Fade_In_Children(stage::Node& node, std::uint8_t from, double seconds) {
    for (stage::Node* pChild : node.children()) {
        pChild->set_opacity(from);
        pChild->run_action(stage::FadeTo::create(seconds, 255));
    }
}

}  // namespace qv
