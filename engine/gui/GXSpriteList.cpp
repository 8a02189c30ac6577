/*
 * Keeps sheet sprites in the order they were appended and changes their depth, visibility, colour
 * and position as a group. It gives the sprites no parent node; the user of the list fetches them
 * with Get and adds them where they are to be drawn.
 */
#include "engine/gui/GXSpriteList.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

stage::Color3 To_Stage_Color(CXColor3B color) { return {color.r, color.g, color.b}; }

}  // namespace

bool GXSpriteList::Append(stage::Texture* pTexture, const CXRect& rect, CXPoint at, CXColor3B color) {
    if (pTexture == nullptr) return false;
    const stage::Rect cut{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    stage::Sprite* pSprite = stage::Sprite::create(pTexture, cut);
    if (pSprite == nullptr) return false;
    pSprite->set_anchor({0.0f, 0.0f});
    pSprite->set_position(at.x, at.y);
    pSprite->set_color(To_Stage_Color(color));
    m_Sprites.emplace_back(pSprite);
    return true;
}

stage::Sprite* GXSpriteList::Get(int index) const {
    if (index < 0 || index >= Get_Count()) return nullptr;
    return m_Sprites[static_cast<std::size_t>(index)].get();
}

void GXSpriteList::Set_Z(int z) const {
    for (const auto& pSprite : m_Sprites) pSprite->set_local_z(z);
}

void GXSpriteList::Set_Visible(bool visible) const {
    for (const auto& pSprite : m_Sprites) pSprite->set_visible(visible);
}

// The range is cut to the list: with 5 sprites, (-2, 3) tints 0 to 2 and (3, 9) tints 3 and 4.
void GXSpriteList::Tint(int first, int last, CXColor3B color) const {
    for (int i = std::max(first, 0); i < last && i < Get_Count(); ++i) Get(i)->set_color(To_Stage_Color(color));
}

// A dx of 1.9 counts as 1, and a sprite at 10.6 lands on 11; the lost fraction is not carried into
// the next move.
void GXSpriteList::Move_By(float dx, float dy) const {
    const float stepX = std::trunc(dx);
    const float stepY = std::trunc(dy);
    for (const auto& pSprite : m_Sprites) {
        const stage::Vec2 p = pSprite->position();
        pSprite->set_position(std::trunc(p.x + stepX), std::trunc(p.y + stepY));
    }
}

}  // namespace qv
