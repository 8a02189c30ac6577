/*
 * Lays out one player's known unit types as a grid of sprite pairs. Show rebuilds the whole sheet
 * from the player's list and then reveals it; Rebuild_GFX walks the grid and Add_Type places the
 * mount and figure of each type. Sprites that cannot be made are skipped one by one, so the rest
 * of the grid keeps its places.
 */
#include "app/CXUnitSheetRender.h"

#include "app/QVAppResourceIDs.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameObjectType.h"
#include "game/CXGamePlayer.h"
#include "stage/frame_driver.h"
#include "stage/sprite.h"
#include "stage/sprite_frames.h"

namespace qv {

constinit CXUnitSheetRender* pLayerSS2_UnitSheetRender = nullptr;

namespace {

constexpr const char* C_Mount_Picture = "unit_horse_sheet_001.png";

void Add_Sprite(stage::Node& layer, stage::Sprite* pSprite, float x, float y) {
    if (pSprite == nullptr) return;
    pSprite->set_position(x, y);
    layer.add_child(pSprite);
}

stage::Sprite* Mount_Sprite(int cell) {
    // The rectangle comes from the registered texture id and the picture from its file name, so
    // both must stand for the same sheet.
    const CXRect rect = rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(IDTexture_UNIT_Horse_sheet_i0, cell);
    return stage::Sprite::create(C_Mount_Picture, {rect.origin.x, rect.origin.y, rect.size.width, rect.size.height});
}

stage::Sprite* Frame_Sprite(const CXString& frame) {
    const std::string name = frame.Get_Std_String();
    // Looking the name up first turns an unknown frame into null, which Add_Sprite ignores.
    return stage::sprite_frames().frame(name) != nullptr ? stage::Sprite::create_from_frame(name) : nullptr;
}

}  // namespace

CXUnitSheetRender::CXUnitSheetRender() : stage::ColorLayer({80, 180, 80, 255}) {}

CXUnitSheetRender::~CXUnitSheetRender() {
    // The comparison keeps the pointer intact when it already refers to another layer.
    if (pLayerSS2_UnitSheetRender == this) pLayerSS2_UnitSheetRender = nullptr;
}

bool CXUnitSheetRender::init() {
    if (!stage::ColorLayer::init()) return false;
    set_fill({80, 180, 80, 255});
    set_content_size(stage::driver().visible_size());
    set_anchor({0.0f, 0.0f});
    set_position(0.0f, 0.0f);
    schedule_update();
    set_visible(false);
    return true;
}

void CXUnitSheetRender::update(float) {}

void CXUnitSheetRender::Rebuild_GFX(POID player) {
    remove_all_children();
    const CXGamePlayer* pPlayer = root.GameHandler.Get_GamePlayer(player);
    if (pPlayer == nullptr) return;
    const CXList<int> known = pPlayer->m_UnitTypes;
    float x = C_First_X;
    float y = C_First_Y;
    int index = 0;
    for (const int typeID : known) {
        // The first three types stand at x 90, 330 and 570 with y 100; the fourth returns to x 90
        // at y 220 and the seventh to y 340. There are no later breaks, so the third row takes all
        // the rest.
        if (index == 3 || index == 6) {
            y += C_Row_Step;
            x = C_First_X;
        }
        // Counts ids without a type as well, though they do not advance x: such an id shortens its
        // row instead of leaving a gap.
        ++index;
        const CXGameUnitType* pType = root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(typeID);
        if (pType == nullptr) continue;
        Add_Type(*pType, x, y);
        x += C_Type_Step;
    }
}

void CXUnitSheetRender::Add_Type(const CXGameUnitType& type, float x, float y) {
    const CGameUnitType_LayerTextureData& mount = type.m_Layers[CXGameUnitType::C_Layer_Ground];
    const CGameUnitType_LayerTextureData& body = type.m_Layers[CXGameUnitType::C_Layer_Figure];
    const bool cavalryArcher = type.m_IsCavalry && type.m_IsArcher;
    const float mirrorX = x + C_Mirror_Step;
    if (mount.m_Enabled) {
        // The two facings are neighbouring cells whose order depends on the type. With m_TexCell
        // 4, a cavalry archer faces left with cell 4 and right with 5; other mounts use 5 and 4.
        Add_Sprite(*this, Mount_Sprite(mount.m_TexCell + (cavalryArcher ? 0 : 1)), x + mount.m_OffsetFacingLeft.x,
                   y + mount.m_OffsetFacingLeft.y);
        Add_Sprite(*this, Mount_Sprite(mount.m_TexCell + (cavalryArcher ? 1 : 0)), mirrorX + mount.m_OffsetFacingRight.x,
                   y + mount.m_OffsetFacingRight.y);
    }
    Add_Sprite(*this, Frame_Sprite(type.m_FrameFacingLeft), x + body.m_OffsetFacingLeft.x, y + body.m_OffsetFacingLeft.y);
    Add_Sprite(*this, Frame_Sprite(type.m_FrameFacingRight), mirrorX + body.m_OffsetFacingRight.x,
               y + body.m_OffsetFacingRight.y);
}

void CXUnitSheetRender::Show(POID player) {
    // The sheet is a snapshot: types learned while it is open appear at the next rebuild.
    Rebuild_GFX(player);
    set_visible(true);
}

void CXUnitSheetRender::Hide() { set_visible(false); }

}  // namespace qv
