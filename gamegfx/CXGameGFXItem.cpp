/*
 * Wraps one engine sprite together with the sheet cell or frame name it shows. Either form of
 * setup makes the sprite first and hands it to a shared finishing step, and the item becomes ready
 * only if that sprite exists. From then on the setters pass their values to the sprite, and they
 * return false once it is gone. Joining a batch and leaving it are the owner's work, so releasing
 * the item merely drops its reference to the sprite.
 */
#include "gamegfx/CXGameGFXItem.h"

#include <algorithm>

#include "engine/core/CXInternalRoot.h"
#include "stage/compound_actions.h"
#include "stage/property_actions.h"
#include "stage/sprite_frames.h"

namespace qv {

namespace {

constexpr float C_Flag_Skew = 3.0f;
constexpr double C_Flag_Skew_Seconds = 0.6;

}  // namespace

stage::Rect Get_Texture_Cell_Rect(CXID texture, int cell) {
    const CXRect rect = rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(texture, cell);
    return {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
}

// The sprite is tested before the ready state is entered, so a failed creation leaves the item
// unready and open to another setup.
bool CXGameGFXItem::Finish_Setup(CXID id, int group, stage::Sprite* pSprite, CXPoint position) {
    if (pSprite == nullptr || !Enter_Ready()) return false;
    m_ID = id;
    m_Group = group;
    m_pSprite = pSprite;
    pSprite->set_position(position.x, position.y);
    return true;
}

bool CXGameGFXItem::Setup(CXID id, int group, CXID texture, int cell, CXPoint position) {
    if (Is_Ready_To_Use()) return false;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    if (!Finish_Setup(id, group, stage::Sprite::create(pTexture, Get_Texture_Cell_Rect(texture, cell)), position)) return false;
    m_TextureID = texture;
    m_TextureCell = cell;
    m_FrameBased = false;
    return true;
}

bool CXGameGFXItem::Setup(CXID id, int group, const CXString& frameName, CXPoint position) {
    if (Is_Ready_To_Use()) return false;
    if (!Finish_Setup(id, group, stage::Sprite::create_from_frame(frameName.Get_Std_String()), position)) return false;
    m_FrameBased = true;
    m_FrameName = frameName;
    return true;
}

bool CXGameGFXItem::Release() {
    if (!Leave_Ready()) return false;
    m_pSprite.reset();
    return true;
}

bool CXGameGFXItem::Set_Texture_Cell(int cell) {
    if (!Has_Sprite() || m_FrameBased) return false;
    // An unchanged cell costs no rectangle lookup, which matters because refreshes set the same
    // cell again and again.
    if (cell == m_TextureCell) return true;
    m_TextureCell = cell;
    m_pSprite->set_texture_rect(Get_Texture_Cell_Rect(m_TextureID, cell));
    return true;
}

bool CXGameGFXItem::Set_SpriteFrame(const CXString& name) {
    if (!Has_Sprite()) return false;
    if (m_FrameBased && name.Get_Std_String() == m_FrameName.Get_Std_String()) return true;
    // The name is stored only after the sprite has taken the frame, so after a failure the same
    // name is tried again instead of being skipped as already shown.
    if (!m_pSprite->set_frame(name.Get_Std_String())) return false;
    m_FrameName = name;
    return true;
}

bool CXGameGFXItem::Set_Position(CXPoint position) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_position(position.x, position.y);
    return true;
}

bool CXGameGFXItem::Set_Color(CXColor3B color) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_color({color.r, color.g, color.b});
    return true;
}

bool CXGameGFXItem::Set_Visible(bool visible) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_visible(visible);
    return true;
}

bool CXGameGFXItem::Set_ZOrder(int z) {
    if (!Has_Sprite()) return false;
    if (m_pSprite->local_z() != z) m_pSprite->set_local_z(z);
    return true;
}

bool CXGameGFXItem::Set_Scale(float scale) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_scale(scale);
    return true;
}

bool CXGameGFXItem::Set_AnchorPoint(CXPoint anchor) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_anchor({anchor.x, anchor.y});
    return true;
}

bool CXGameGFXItem::Set_Flip_X(bool flip) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_flip_x(flip);
    return true;
}

bool CXGameGFXItem::Set_Rotation(float degrees) {
    if (!Has_Sprite()) return false;
    m_pSprite->set_rotation(degrees);
    return true;
}

bool CXGameGFXItem::Set_Opacity(int opacity) {
    if (!Has_Sprite()) return false;
    // Clamping has to come before the narrowing cast: 300 becomes 255 here, while the cast alone
    // would wrap it to 44.
    m_pSprite->set_opacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)));
    return true;
}

bool CXGameGFXItem::Set_Action_SkewX_Forever() {
    if (!Has_Sprite()) return false;
    // The steps are relative and add up to zero: the skew goes from 0 to 3, 0, -3 and back to 0 in
    // 2.4 seconds. Any other sum would make the flag lean further with each repeat.
    auto wave = stage::Sequence::of(stage::SkewBy::create(C_Flag_Skew_Seconds, C_Flag_Skew, 0.0f),
                                    stage::SkewBy::create(C_Flag_Skew_Seconds, -C_Flag_Skew, 0.0f),
                                    stage::SkewBy::create(C_Flag_Skew_Seconds, -C_Flag_Skew, 0.0f),
                                    stage::SkewBy::create(C_Flag_Skew_Seconds, C_Flag_Skew, 0.0f));
    return m_pSprite->run_action(stage::RepeatForever::create(std::move(wave))) != nullptr;
}

}  // namespace qv
