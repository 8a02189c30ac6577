/*
 * Keeps the sprites of units and buildings in step with the rules state. Batches have to be
 * created first; items then live in an index-based store, and each game object remembers the store
 * indexes of its own sprites in its visual table. A refresh of an object makes the sprites it
 * lacks, updates those it has and releases those it should no longer show. The per-frame update
 * first advances walking objects, then refreshes a limited number of objects from a cursor that
 * moves on from frame to frame. Vision changes are applied by a separate pass that hides foreign
 * units and darkens foreign buildings.
 */
#include "gamegfx/CXGameGFXItemHandler.h"

#include <new>
#include <string>

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "gamegfx/CXGObjTexInfoProvider.h"
#include "stage/sprite_frames.h"
#include "stage/texture.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

constexpr int C_Item_Store_Initial_Slots = 4;
// Brightness from which tints are subtracted: full for tiles in sight, 200 for buildings out of
// sight, so these look dimmer even without a tint.
constexpr int C_Seen_Base = 255;
constexpr int C_Unseen_Base = 200;
constexpr float C_HP_Scale = 1.32f;
constexpr float C_Mark_Scale = 0.8f;
constexpr float C_Flag_Scale = 0.7f;
constexpr float C_Flag_Rotation = -6.0f;
constexpr CXPoint C_Flag_Anchor{0.5f, 0.0f};
constexpr CXColor3B C_Bar_Own{0, 255, 0};
constexpr CXColor3B C_Bar_Enemy{255, 32, 32};
constexpr CXColor3B C_Bar_Neutral{255, 255, 0};

CXPoint Plus(const CXPoint& a, const CXPoint& b) { return CXPoint(a.x + b.x, a.y + b.y); }

// Subtracts without going below zero. With base 200 and decrease 220 the result is 0; a plain cast
// of -20 would wrap to 236 and turn the darkest channel bright.
std::uint8_t Less(int base, std::uint8_t decrease) {
    return static_cast<std::uint8_t>(base > decrease ? base - decrease : 0);
}
CXColor3B Grey(int base) {
    const auto v = static_cast<std::uint8_t>(base);
    return CXColor3B(v, v, v);
}
CXColor3B Darkened(int base, const CXColor3B& decrease) {
    return CXColor3B(Less(base, decrease.r), Less(base, decrease.g), Less(base, decrease.b));
}

// These three share one signature so that For_Each_Visual can take any of them as a plain function
// pointer; the two visibility ones ignore the colour.
void Apply_Visible(CXGameGFXItem& item, CXColor3B) { item.Set_Visible(true); }
void Apply_Hidden(CXGameGFXItem& item, CXColor3B) { item.Set_Visible(false); }
void Apply_Color(CXGameGFXItem& item, CXColor3B colour) { item.Set_Color(colour); }

}  // namespace

CXGameGFXItemHandler::CXGameGFXItemHandler() { m_Items.Reset_New_Size(C_Item_Store_Initial_Slots); }

// Deletes whatever is still stored, for a handler destroyed without a shutdown. The loop runs over
// the capacity because released items leave gaps, and deleting the null of an empty slot does
// nothing.
CXGameGFXItemHandler::~CXGameGFXItemHandler() {
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) delete m_Items.Get_Data_At_Index(i);
}

const CXGObjTexInfoProvider& CXGameGFXItemHandler::Provider() const {
    return m_pProvider != nullptr ? *m_pProvider : root.ObjTexInfoProvider;
}

bool CXGameGFXItemHandler::Initialize() {
    if (!Enter_Ready()) return false;
    for (SBatchSlot& slot : m_Batches) slot = SBatchSlot{};
    m_BatchesCreated = 0;
    m_BatchesReleased = 0;
    m_RefreshCursor = 0;
    m_RefreshedThisFrame = 0;
    rootGame.Write_Log("Success - CXGameGFXItemHandler::Initialize()\n\n");
    return true;
}

// The order matters. Items go first because Release_GFXItem refuses to work once the batch node of
// the item is gone, and the ready state is left last because Release_All_GFXItem does nothing on a
// handler that is not ready.
bool CXGameGFXItemHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    Release_All_GFXItem();
    for (SBatchSlot& slot : m_Batches) {
        if (slot.node) {
            slot.node->remove_from_parent(true);
            ++m_BatchesReleased;
        }
        slot = SBatchSlot{};
    }
    Leave_Ready();
    rootGame.Write_Log(std::string("Success - CXGameGFXItemHandler::Shutdown()\nBatch Create/Release: ") +
                       std::to_string(m_BatchesCreated) + "/" + std::to_string(m_BatchesReleased) +
                       "\n\nVisual: Create/Release:\n" + std::to_string(m_ItemsCreated) + "/" +
                       std::to_string(m_ItemsReleased) + "\nVisual: BatchAdd/BatchRemove:\n" +
                       std::to_string(m_ItemsAdded) + "/" + std::to_string(m_ItemsRemoved) + "\n\n\n");
    return true;
}

// Without the game layer there is nothing to attach batches to, so creating and refreshing are
// refused until the media layer node exists.
bool CXGameGFXItemHandler::Can_Draw() const { return Is_Ready_To_Use() && Media_Layer_Node(E_LAYER_INDEX_GAME) != nullptr; }

bool CXGameGFXItemHandler::Can_Create_Batch(int index) const {
    if (!Can_Draw() || index < 0 || index >= C_Numof_Batches) return false;
    const SBatchSlot& slot = m_Batches[static_cast<std::size_t>(index)];
    return !slot.inUse && !slot.node;
}

// Expects Can_Create_Batch to have passed: the layer and the index are used here unchecked. The
// slot is filled only after the layer has accepted the batch, so a failure leaves the slot free
// for another try.
bool CXGameGFXItemHandler::Add_Batch(int index, stage::SpriteBatch* pBatch, int z, bool fromFile,
                                     const CXString& name, CXID texture) {
    if (pBatch == nullptr) return false;
    if (!Media_Layer_Node(E_LAYER_INDEX_GAME)->add_child(pBatch, z + C_Batch_Z_Base)) return false;
    SBatchSlot& slot = m_Batches[static_cast<std::size_t>(index)];
    slot.inUse = true;
    slot.fromFile = fromFile;
    slot.textureName = name;
    slot.node = pBatch;
    slot.textureID = texture;
    ++m_BatchesCreated;
    rootGame.Write_Log(std::string("Success - CXGameGFXItemHandler::Create_BatchSystem() -  index:") + std::to_string(index) +
                       "\n\n");
    return true;
}

bool CXGameGFXItemHandler::Create_BatchSystem(int index, CXID texture, int z) {
    if (!Can_Create_Batch(index)) return false;
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    stage::Texture* pTexture = textures.Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    return Add_Batch(index, stage::SpriteBatch::create(pTexture, C_Batch_Initial_Capacity), z, false,
                     textures.Get_Tex2D_Name(texture), texture);
}

// The picture is loaded straight through the engine's texture cache and gets no registered texture
// ID, so the slot stores 0. Sprites for such a batch are to be made by frame name, since the cell
// variant of Create_GFXItem finds its texture through that ID.
bool CXGameGFXItemHandler::Create_BatchSystem_By_File(int index, const CXString& file, int z) {
    if (!Can_Create_Batch(index)) return false;
    stage::Texture* pTexture = stage::textures().add_image(file.Get_Std_String());
    if (pTexture == nullptr) return false;
    return Add_Batch(index, stage::SpriteBatch::create(pTexture, C_Batch_Initial_Capacity), z, true, file, 0);
}

bool CXGameGFXItemHandler::Group_Has_Node(int group) const {
    if (!Can_Draw() || group < 0 || group >= C_Numof_Batches) return false;
    const SBatchSlot& slot = m_Batches[static_cast<std::size_t>(group)];
    return slot.inUse && slot.node;
}

// Takes ownership of the item: it ends up in the store or is deleted here. The item is stored
// before its sprite joins the batch because the store index serves as the sprite's tag and as its
// order within the batch. If the store returns 7, then tag, order and item ID are all 7.
bool CXGameGFXItemHandler::Store_Item(CXID& id, CXGameGFXItem* pItem, int group, bool setUp) {
    const int index = m_Items.Add(pItem);
    if (setUp) {
        stage::Sprite* pSprite = pItem->Get_Sprite();
        pSprite->set_tag(index);
        // A frame of another sheet is refused by the batch.
        setUp = m_Batches[static_cast<std::size_t>(group)].node->add_child(pSprite, 0, index);
    }
    // Reached both when the item's own setup failed and when the batch refused the sprite. The
    // store slot is emptied before the delete, so no dangling pointer stays behind, and the
    // caller's id is left unchanged.
    if (!setUp) {
        m_Items.Remove(index);
        delete pItem;
        return false;
    }
    pItem->Set_ID(index);
    ++m_ItemsCreated;
    ++m_ItemsAdded;
    id = index;
    return true;
}

bool CXGameGFXItemHandler::Create_GFXItem(CXID& id, int group, int cell, CXPoint position) {
    if (!Group_Has_Node(group)) return false;
    auto* pItem = new (std::nothrow) CXGameGFXItem();
    if (pItem == nullptr) return false;
    const CXID texture = m_Batches[static_cast<std::size_t>(group)].textureID;
    // The 0 is only a placeholder ID; Store_Item replaces it with the store index, which is not
    // known until the item is stored.
    return Store_Item(id, pItem, group, pItem->Setup(0, group, texture, cell, position));
}

bool CXGameGFXItemHandler::Create_GFXItem(CXID& id, int group, const CXString& frameName, CXPoint position) {
    // Checked before anything is made: a missing frame is asked for again at every refresh.
    if (!Group_Has_Node(group) || stage::sprite_frames().frame(frameName.Get_Std_String()) == nullptr) return false;
    auto* pItem = new (std::nothrow) CXGameGFXItem();
    if (pItem == nullptr) return false;
    return Store_Item(id, pItem, group, pItem->Setup(0, group, frameName, position));
}

CXGameGFXItem* CXGameGFXItemHandler::Item(CXID id) const { return m_Items.Get_Data_At_Index(id); }

const CXGameGFXItem* CXGameGFXItemHandler::Get_GFXItem(CXID id) const { return Item(id); }

stage::SpriteBatch* CXGameGFXItemHandler::Get_Batch_Node(int index) const {
    if (index < 0 || index >= C_Numof_Batches) return nullptr;
    return m_Batches[static_cast<std::size_t>(index)].node.get();
}

bool CXGameGFXItemHandler::Update_GFXItem_Position(CXID id, CXPoint position) {
    CXGameGFXItem* pItem = Is_Ready_To_Use() ? Item(id) : nullptr;
    return pItem != nullptr && pItem->Set_Position(position);
}

// Takes the sprite out of its batch while the item still holds a reference to it, then frees the
// store slot, and deletes the item last. Afterwards the index may be given to a new item, so
// whoever holds the ID must forget it, as Release_Visual does. An unknown ID, or an item whose
// batch is gone, returns false and changes nothing.
bool CXGameGFXItemHandler::Release_GFXItem(CXID id) {
    CXGameGFXItem* pItem = Item(id);
    if (pItem == nullptr || pItem->Get_Sprite() == nullptr) return false;
    const int group = pItem->Get_Group();
    if (group < 0 || group >= C_Numof_Batches || !m_Batches[static_cast<std::size_t>(group)].node) return false;
    m_Batches[static_cast<std::size_t>(group)].node->remove_child(pItem->Get_Sprite(), true);
    ++m_ItemsRemoved;
    m_Items.Remove(id);
    pItem->Release();
    delete pItem;
    ++m_ItemsReleased;
    return true;
}

bool CXGameGFXItemHandler::Release_All_GFXItem() {
    if (!Is_Ready_To_Use()) return false;
    // Runs over the capacity, not the number of items, since gaps may lie between them. The slot
    // index can be passed as the ID because Store_Item makes the two equal.
    for (int i = 0; i < m_Items.Get_Capacity(); ++i) {
        if (m_Items.Is_Data_At_Index(i)) Release_GFXItem(i);
    }
    // Objects that outlive their sprites must not keep the freed ids: the next sprites made
    // take them, and an object would then move another object's sprites.
    const CXGameHandler& game = Game();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (CXGameObject* pObject = game.Get_GameObject(id)) pObject->m_Visuals.fill(SXGameObjectVisual{});
    }
    return true;
}

bool CXGameGFXItemHandler::Release_All_GFXItem_In_List(CXList<CXID>& ids) {
    if (!Is_Ready_To_Use()) return false;
    // An ID that occurs twice is harmless: its slot is already empty the second time and is
    // skipped. The list itself is not cleared, and visual tables naming these items are not
    // touched, so both have to be dealt with by the caller.
    for (const CXID id : ids) {
        if (m_Items.Is_Data_At_Index(id)) Release_GFXItem(id);
    }
    return true;
}

// ---- Visual tables ----

CXGameGFXItem* CXGameGFXItemHandler::Visual(const CXGameObject& object, int entry) const {
    // The flag decides whether an entry holds a sprite, not the ID, because 0 is a valid store
    // index.
    const SXGameObjectVisual& visual = object.m_Visuals[static_cast<std::size_t>(entry)];
    return visual.inUse ? Item(visual.id) : nullptr;
}

// Returns the sprite of the entry, making it if needed. Group and frame count only at creation; an
// existing sprite stays in the batch it was made for. A new one starts at the origin with cell 0
// or the given frame, so callers set position and picture right after. Null means it could not be
// made, and the next refresh tries again.
CXGameGFXItem* CXGameGFXItemHandler::Ensure_Visual(CXGameObject& object, int entry, int group, const CXString* pFrame) {
    if (CXGameGFXItem* pItem = Visual(object, entry)) return pItem;
    CXID id = 0;
    const bool made = pFrame != nullptr ? Create_GFXItem(id, group, *pFrame, C_Point_Zero)
                                        : Create_GFXItem(id, group, 0, C_Point_Zero);
    if (!made) return nullptr;
    object.m_Visuals[static_cast<std::size_t>(entry)] = SXGameObjectVisual{true, id};
    return Item(id);
}

// The entry is reset together with the release; a stale ID would otherwise reach the next sprite
// that takes over the same store slot.
void CXGameGFXItemHandler::Release_Visual(CXGameObject& object, int entry) {
    SXGameObjectVisual& visual = object.m_Visuals[static_cast<std::size_t>(entry)];
    if (!visual.inUse) return;
    Release_GFXItem(visual.id);
    visual = SXGameObjectVisual{};
}

void CXGameGFXItemHandler::For_Each_Visual(const CXGameObject& object, void (*apply)(CXGameGFXItem&, CXColor3B),
                                           CXColor3B colour) const {
    for (int entry = 0; entry < CXGameObject::C_Numof_Visuals; ++entry) {
        if (CXGameGFXItem* pItem = Visual(object, entry)) apply(*pItem, colour);
    }
}

// ---- Refreshing one object ----

bool CXGameGFXItemHandler::Update_GameObject_All_GFXItem(GOID object, POID viewer, POID playerInTurn, CXID mapNode) {
    if (!Can_Draw() || Hooks().Get_Worldmap_Node(mapNode) == nullptr) return false;
    const CXGameHandler& game = Game();
    if (!game.Exist_GameObject(object)) return false;
    CXGameObject* pObject = game.Get_GameObject(object);
    const CXwmVisionHandler& vision = game.Get_VisionHandler();
    // When everything is in vision, the viewer's own tile check is bypassed, so no object counts
    // as unseen.
    const bool seen = vision.Is_All_In_Vision() || vision.Is_Tile_In_Vision(viewer, pObject->m_Tile);
    const SRefresh refresh{pObject, viewer, playerInTurn, seen};
    if (auto* pUnit = game.Get_GameUnit_By_Index(object)) {
        // The type is looked up here because the refresh methods dereference both the catalogue
        // and the type without a check. The building branch below does the same.
        if (Types() == nullptr || Types()->Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID) == nullptr) return false;
        Refresh_Unit(refresh, *pUnit);
        return true;
    }
    if (auto* pBuilding = game.Get_GameBuilding_By_Index(object)) {
        if (Types() == nullptr || Types()->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID) == nullptr) {
            return false;
        }
        Refresh_Building(refresh, *pBuilding);
        return true;
    }
    return false;
}

void CXGameGFXItemHandler::Refresh_Unit(const SRefresh& refresh, CXGameUnit& unit) {
    Refresh_Unit_Layers(unit);
    Refresh_Unit_Status(unit);
    Refresh_Unit_Marks(refresh, unit);
    // Runs after the refresh so that sprites made a moment ago are hidden too. Mount and body are
    // missing from the list because Vision_Unit switches them. Nothing in a refresh turns a hidden
    // sprite visible again; that is also left to Vision_Unit.
    if (refresh.seen) return;
    for (const int entry : {E_VISUAL_UNIT_HP, E_VISUAL_UNIT_EXP, E_VISUAL_UNIT_FLAG, E_VISUAL_UNIT_CAN_ATTACK,
                            E_VISUAL_UNIT_CAN_MOVE}) {
        if (CXGameGFXItem* pItem = Visual(unit, entry)) pItem->Set_Visible(false);
    }
}

void CXGameGFXItemHandler::Refresh_Unit_Layers(CXGameUnit& unit) {
    const CXGameUnitType& type = *Types()->Get_GameUnitType_Pointer_By_ID(unit.m_TypeID);
    const bool right = unit.m_Facing == CXGameUnit::C_Facing_Right;
    const bool left = unit.m_Facing == CXGameUnit::C_Facing_Left;
    // A unit that faces neither way gets no offset and stands exactly on its map position.
    auto offset = [&](const CGameUnitType_LayerTextureData& layer) {
        return right ? layer.m_OffsetFacingRight : left ? layer.m_OffsetFacingLeft : C_Point_Zero;
    };

    const CGameUnitType_LayerTextureData& ground = type.m_Layers[CXGameUnitType::C_Layer_Ground];
    if (!ground.m_Enabled) {
        Release_Visual(unit, E_VISUAL_UNIT_MOUNT);
    } else if (CXGameGFXItem* pMount = Ensure_Visual(unit, E_VISUAL_UNIT_MOUNT, E_GROUP_MOUNT)) {
        // Mounted archers are drawn the other way round on their sheet.
        const bool mountedArcher = type.m_IsCavalry && type.m_IsArcher;
        // The cell after the base cell holds the mirrored mount. A mounted archer facing right
        // uses m_TexCell + 1 and facing left m_TexCell; for other mounts it is the reverse, so
        // facing left gives m_TexCell + 1.
        const int turn = (right && mountedArcher) || (left && !mountedArcher) ? 1 : 0;
        pMount->Set_Position(Plus(unit.m_MapPosition, offset(ground)));
        pMount->Set_Texture_Cell(ground.m_TexCell + turn);
        pMount->Set_Scale(ground.m_Scale);
        // Only the mount takes the tint of the unit type: a decrease of 55 in red gives 255 - 55 =
        // 200. The body below stays white, which leaves its frame colours as drawn.
        pMount->Set_Color(Darkened(C_Seen_Base, type.m_ColorDecrease));
        pMount->Set_ZOrder(0);
    }

    const CGameUnitType_LayerTextureData& figure = type.m_Layers[CXGameUnitType::C_Layer_Figure];
    if (!figure.m_Enabled) {
        Release_Visual(unit, E_VISUAL_UNIT_BODY);
        return;
    }
    const int group = Provider().Get_GameGFXItemGroup_Index__Unit_Player(unit.m_Owner);
    // The left frame serves for creation and for every facing other than right; the call to
    // Set_SpriteFrame then picks the final one. The batch depends on the owner, because each
    // player's figures may come from a different group.
    if (CXGameGFXItem* pBody = Ensure_Visual(unit, E_VISUAL_UNIT_BODY, group, &type.m_FrameFacingLeft)) {
        pBody->Set_Position(Plus(unit.m_MapPosition, offset(figure)));
        pBody->Set_SpriteFrame(right ? type.m_FrameFacingRight : type.m_FrameFacingLeft);
        pBody->Set_Scale(figure.m_Scale);
        pBody->Set_Color(C_Color_White);
        pBody->Set_ZOrder(1);
    }
}

void CXGameGFXItemHandler::Refresh_Unit_Status(CXGameUnit& unit) {
    const CXGObjTexInfoProvider& cells = Provider();
    const CXPoint at = unit.m_MapPosition;
    if (CXGameGFXItem* pBar = Ensure_Visual(unit, E_VISUAL_UNIT_HP, E_GROUP_OBJECT_INFO)) {
        const POID human = Hooks().Get_Human_Player_ID();
        // Relations are judged against the human player, not the viewer of the refresh. The own
        // check comes first: green for own units, red for those at war with the human, yellow for
        // the rest.
        const bool enemy = Game().Get_DiplomacyHandler().Is_At_War(unit.m_Owner, human);
        pBar->Set_Position(Plus(at, C_Unit_HP_Offset));
        pBar->Set_Texture_Cell(CXGObjTexInfoProvider::Get_TextureCell__Unit_HP(unit.m_HealthPoints, unit.m_MaxHealthPoints));
        pBar->Set_Scale(C_HP_Scale);
        pBar->Set_Color(unit.m_Owner == human ? C_Bar_Own : enemy ? C_Bar_Enemy : C_Bar_Neutral);
    }
    if (CXGameGFXItem* pExp = Ensure_Visual(unit, E_VISUAL_UNIT_EXP, E_GROUP_OBJECT_INFO)) {
        const bool right = unit.m_Facing == CXGameUnit::C_Facing_Right;
        // The badge sits on the side the unit faces: its x offset changes sign and the picture is
        // flipped whenever the unit does not face right.
        pExp->Set_Position(Plus(at, CXPoint(right ? C_Unit_Exp_Offset.x : -C_Unit_Exp_Offset.x, C_Unit_Exp_Offset.y)));
        pExp->Set_Texture_Cell(CXGObjTexInfoProvider::Get_TextureCell__Unit_ExpLevel(unit.m_Experiance));
        pExp->Set_Flip_X(!right);
    }
    // Has to be read before Ensure_Visual, which marks the entry as used. The waving action never
    // ends, so it may be started just once per sprite; starting it at each refresh would pile up
    // relative skews on the same flag.
    const bool isNew = !unit.m_Visuals[E_VISUAL_UNIT_FLAG].inUse;
    if (CXGameGFXItem* pFlag = Ensure_Visual(unit, E_VISUAL_UNIT_FLAG, E_GROUP_PLAYER_FLAG)) {
        if (isNew) {
            pFlag->Set_Scale(C_Flag_Scale);
            pFlag->Set_Rotation(C_Flag_Rotation);
            pFlag->Set_AnchorPoint(C_Flag_Anchor);
            pFlag->Set_Action_SkewX_Forever();
        }
        pFlag->Set_Position(Plus(at, C_Unit_PlayerFlag_Offset));
        pFlag->Set_Texture_Cell(cells.Get_TextureCell__Unit_Flag(unit.m_ID));
    }
}

void CXGameGFXItemHandler::Refresh_Unit_Marks(const SRefresh& refresh, CXGameUnit& unit) {
    const CXGObjTexInfoProvider& cells = Provider();
    // The marks show what the viewer can still do now, so they need a unit of the viewer during
    // the viewer's own turn. In any other turn both are released.
    const bool ownInTurn = unit.m_Owner == refresh.viewer && refresh.viewer == refresh.playerInTurn;
    const bool garrison = Game().Is_GameUnit_Garrison(unit.m_ID);

    const bool canAttack = ownInTurn && !unit.m_FoughtThisTurn;
    // A garrison does not get a new attack mark, but a mark that already exists stays while the
    // unit may still fight. A unit that moves into a garrison with its mark therefore keeps it,
    // whereas one that starts there without a mark gets none.
    const bool keepAttack = unit.m_Visuals[E_VISUAL_UNIT_CAN_ATTACK].inUse ? canAttack : canAttack && !garrison;
    if (!keepAttack) {
        Release_Visual(unit, E_VISUAL_UNIT_CAN_ATTACK);
    } else if (CXGameGFXItem* pMark = Ensure_Visual(unit, E_VISUAL_UNIT_CAN_ATTACK, E_GROUP_OBJECT_INFO)) {
        pMark->Set_Position(Plus(unit.m_MapPosition, C_Unit_HasAttacked_Offset));
        pMark->Set_Texture_Cell(cells.Get_TextureCell__Unit_HasAttacked(unit.m_ID, refresh.viewer));
        pMark->Set_Scale(C_Mark_Scale);
    }

    // Unlike the attack mark, this one goes as soon as the unit becomes a garrison or has no move
    // points left, even if it was shown before.
    if (!(ownInTurn && unit.m_MovePoints > 0 && !garrison)) {
        Release_Visual(unit, E_VISUAL_UNIT_CAN_MOVE);
    } else if (CXGameGFXItem* pMark = Ensure_Visual(unit, E_VISUAL_UNIT_CAN_MOVE, E_GROUP_OBJECT_INFO)) {
        const int cell = cells.Get_TextureCell__Unit_HasMoved(unit.m_ID, refresh.viewer);
        // The longer marks grow to the left.
        const float shift = cell == C_GObjInfo_Cell_CanMove_Three ? -15.0f
                            : cell == C_GObjInfo_Cell_CanMove_Two       ? -7.0f
                                                                      : 0.0f;
        // For the three-step cell x is C_Unit_HasMoved_Offset.x - 15, for the two-step cell 7 less
        // than the offset, and for other cells the offset itself.
        pMark->Set_Position(Plus(unit.m_MapPosition, CXPoint(C_Unit_HasMoved_Offset.x + shift, C_Unit_HasMoved_Offset.y)));
        pMark->Set_Texture_Cell(cell);
        pMark->Set_Scale(C_Mark_Scale);
    }
}

// Callers must have checked that the type catalogue exists. A type that is not found counts as
// tinted.
bool CXGameGFXItemHandler::Is_Plain_Colour_Type(const CXGameBuilding& building) const {
    const CXGameBuildingType* pType = Types()->Get_GameBuildingType_Pointer_By_ID(building.m_TypeID);
    return pType != nullptr && (pType->m_IsRuin || pType->m_IsUntinted);
}

void CXGameGFXItemHandler::Refresh_Building(const SRefresh& refresh, CXGameBuilding& building) {
    const CXGameBuildingType& type = *Types()->Get_GameBuildingType_Pointer_By_ID(building.m_TypeID);
    const int base = refresh.seen ? C_Seen_Base : C_Unseen_Base;
    const CXColor3B plain = Grey(base);
    const CXColor3B darkened = Darkened(base, building.m_ColorDecrease);
    // One colour per layer, by index: layers 1 and 3 are never tinted, layer 2 always is, and
    // layer 0 is tinted unless the type is a ruin or untinted. An unseen building with a decrease
    // of 30, 0, 60 has the tinted colour 170, 200, 140 and the plain colour 200, 200, 200.
    const CXColor3B layerColours[CXGameBuildingType::C_Numof_Layers] = {
        Is_Plain_Colour_Type(building) ? plain : darkened, plain, darkened, plain};
    for (int i = 0; i < CXGameBuildingType::C_Numof_Layers; ++i) {
        const CGameBuildingType_LayerTextureData& layer = type.m_Layers[static_cast<std::size_t>(i)];
        if (!layer.m_Enabled) {
            // The layer index doubles as the index in the visual table, so the building layers
            // must keep the same entries there. It is also the z-order below, which stacks later
            // layers on top.
            Release_Visual(building, i);
            continue;
        }
        if (CXGameGFXItem* pItem = Ensure_Visual(building, i, E_GROUP_SETTLEMENT)) {
            pItem->Set_Position(Plus(building.m_MapPosition, layer.m_Offset));
            pItem->Set_Texture_Cell(layer.m_TexCell);
            pItem->Set_Scale(layer.m_Scale);
            pItem->Set_Color(layerColours[i]);
            pItem->Set_ZOrder(i);
        }
    }

    // A unit on the tile replaces the building's flag, except on a foreign building out of the
    // viewer's sight. There the flag stays, since its disappearance would reveal that a unit is
    // present.
    const bool hiddenForeign = building.m_Owner != refresh.viewer && !refresh.seen;
    if (!hiddenForeign && Game().Is_GameUnit_Present_At_Tile(building.m_Tile)) {
        Release_Visual(building, E_VISUAL_BUILDING_FLAG);
        return;
    }
    const bool isNew = !building.m_Visuals[E_VISUAL_BUILDING_FLAG].inUse;
    if (CXGameGFXItem* pFlag = Ensure_Visual(building, E_VISUAL_BUILDING_FLAG, E_GROUP_PLAYER_FLAG)) {
        if (isNew) {
            pFlag->Set_Rotation(C_Flag_Rotation);
            pFlag->Set_AnchorPoint(C_Flag_Anchor);
        }
        pFlag->Set_Position(Plus(building.m_MapPosition, C_Building_PlayerFlag_Offset));
        pFlag->Set_Texture_Cell(Provider().Get_TextureCell__Building_Flag(building.m_ID, refresh.viewer));
        pFlag->Set_Scale(1.0f);
        pFlag->Set_ZOrder(0);
        // The flag is never tinted by the building's decrease, but it dims to 200 with the rest
        // when the tile is out of sight.
        pFlag->Set_Color(plain);
    }
}

// ---- Vision ----

void CXGameGFXItemHandler::Vision_Unit(CXGameObject& unit, bool inVision) {
    // Covers the unit's whole visual table, body and mount included, so a foreign unit out of
    // sight vanishes completely while its sprites stay allocated.
    unit.m_Visible = inVision;
    For_Each_Visual(unit, inVision ? Apply_Visible : Apply_Hidden, C_Color_White);
}

void CXGameGFXItemHandler::Vision_Building(CXGameBuilding& building, bool inVision) {
    // Colours are touched only when the visibility changes, so calling this for every building in
    // a pass is cheap.
    if (inVision == building.m_Visible) return;
    building.m_Visible = inVision;
    const int base = inVision ? C_Seen_Base : C_Unseen_Base;
    const CXColor3B colour = Is_Plain_Colour_Type(building) ? Grey(base) : Darkened(base, building.m_ColorDecrease);
    // All sprites of the building, the flag included, get this one colour for the moment; the next
    // Refresh_Building gives each layer its own again.
    For_Each_Visual(building, Apply_Color, colour);
}

bool CXGameGFXItemHandler::Update_For_Vision(POID viewer, CXID mapNode) {
    if (!Can_Draw() || Hooks().Get_Worldmap_Node(mapNode) == nullptr) return false;
    const CXGameHandler& game = Game();
    const CXwmVisionHandler& vision = game.Get_VisionHandler();
    const bool all = vision.Is_All_In_Vision();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (!game.Exist_GameObject(id)) continue;
        CXGameObject& object = *game.Get_GameObject(id);
        // The viewer's own objects are left alone, so this pass neither hides nor darkens them.
        if (object.m_Owner == viewer) continue;
        if (object.m_Kind == E_GAMEOBJECT_KIND___UNIT) {
            // With everything in vision, a unit already shown needs no work; one still hidden goes
            // on to be made visible.
            if (all && object.m_Visible) continue;
            Vision_Unit(object, all || vision.Is_Tile_In_Vision(viewer, object.m_Tile));
        } else if (auto* pBuilding = game.Get_GameBuilding_By_Index(id)) {
            // Is_Plain_Colour_Type dereferences the catalogue, so buildings are skipped without
            // one. Units need no type here.
            if (Types() == nullptr) continue;
            Vision_Building(*pBuilding, all || vision.Is_Tile_In_Vision(viewer, object.m_Tile));
        }
    }
    return true;
}

// ---- Walks and the per-frame update ----

void CXGameGFXItemHandler::Step_Walk(CXGameObject& object, POID viewer, POID playerInTurn, CXID mapNode,
                                     std::int32_t now) {
    // At most one step is made per call, and only when strictly more than the interval has passed.
    // After a long frame the object does not catch up on missed steps but goes on from the next
    // point.
    if (!(object.m_WalkLastStepTime + C_Walk_Step_Milliseconds < now)) return;
    object.m_WalkLastStepTime = now;
    const int index = object.m_WalkNextPointIndex;
    // The walk ends one interval after its last point: with three points, steps 0, 1 and 2 move
    // the object, and the fourth finds index 3 and finishes. An empty list or a negative index
    // ends the walk at once.
    if (index < 0 || static_cast<std::size_t>(index) >= object.m_WalkPoints.size()) {
        object.m_IsWalking = false;
        object.m_WalkTilePath.clear();
        // Snaps the object to the middle of its tile, whatever the last walk point was. The
        // sprites are not refreshed here; they follow when the cursor in Update reaches the
        // object.
        object.m_MapPosition = Hooks().Get_Worldmap_Node(mapNode)->Get_Tile_Mid_Position_LUP(object.m_Tile);
        const CXGameHandler& game = Game();
        const CXGameUnit* pActive = game.Get_Active_Unit();
        // Movement mode is entered again only for the active unit and only if the human owns it,
        // so other walkers arriving do not change the mode.
        if (pActive != nullptr && pActive->m_ID == object.m_ID && object.m_Owner == Hooks().Get_Human_Player_ID()) {
            Hooks().Enter_Movement_Mode(object.m_ID);
        }
        return;
    }
    object.m_MapPosition = object.m_WalkPoints[static_cast<std::size_t>(index)];
    object.m_WalkNextPointIndex = index + 1;
    // Refreshed at once, outside the per-frame limit, because waiting for the cursor would make
    // the walk jerky.
    Update_GameObject_All_GFXItem(object.m_ID, viewer, playerInTurn, mapNode);
}

bool CXGameGFXItemHandler::Update_GameObject_Moving(POID viewer, POID playerInTurn, CXID mapNode, float /*dt*/) {
    // The map node is checked here once for all walkers, since Step_Walk uses it unchecked when a
    // walk ends.
    if (!Can_Draw() || Hooks().Get_Worldmap_Node(mapNode) == nullptr) return false;
    const CXGameHandler& game = Game();
    const std::int32_t now = Hooks().Get_Elapsed_Milliseconds();
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (!game.Exist_GameObject(id)) continue;
        CXGameObject& object = *game.Get_GameObject(id);
        if (object.m_IsWalking) Step_Walk(object, viewer, playerInTurn, mapNode, now);
    }
    return true;
}

bool CXGameGFXItemHandler::Update(POID viewer, POID playerInTurn, CXID mapNode, float dt) {
    if (!Update_GameObject_Moving(viewer, playerInTurn, mapNode, dt)) return false;
    const CXGameHandler& game = Game();
    m_RefreshedThisFrame = 0;
    // Continues where the last frame stopped. With a limit of 20 and 50 objects, three frames
    // refresh 20, 20 and 10, and the fourth starts from the beginning. A frame does not wrap
    // round, so no object is refreshed twice by this loop in one frame.
    for (GOID id = m_RefreshCursor; id < C_Max_GameObjects; ++id) {
        // Done before the existence test so that the cursor returns to 0 even if the last slot is
        // empty. Should the limit be reached exactly at the last object, the lines below set the
        // cursor back to it.
        if (id == C_Max_GameObjects - 1) m_RefreshCursor = 0;
        if (!game.Exist_GameObject(id)) continue;
        // Tested only for an existing object, so empty slots use up nothing and the cursor rests
        // on the first object still waiting. A refresh that fails counts towards the limit all the
        // same.
        if (m_RefreshedThisFrame == C_Max_Refreshes_Per_Frame) {
            m_RefreshCursor = id;
            break;
        }
        Update_GameObject_All_GFXItem(id, viewer, playerInTurn, mapNode);
        ++m_RefreshedThisFrame;
    }
    return true;
}

}  // namespace qv
