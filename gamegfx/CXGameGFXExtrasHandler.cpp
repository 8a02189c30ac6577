/*
 * Draws the overlays on the game layer: move and attack hexagons, the outcome of a battle, the
 * retreat path, the healer's area and test rectangles. After Initialize, the Init methods create
 * the long-lived nodes; the Add, Show and Create methods then fill them, and the Clear methods
 * empty them without removing them. Tile centres and sizes come from a map node, so drawings use
 * that map's pixel coordinates. Update takes down the battle marks and the retreat path by time,
 * and the healer outline when no unit or building is active. Shutdown detaches whatever is still
 * held.
 */
#include "gamegfx/CXGameGFXExtrasHandler.h"

#include <array>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "gamegfx/CXGameGFXItem.h"
#include "stage/compound_actions.h"
#include "stage/label.h"
#include "stage/property_actions.h"
#include "stage/texture.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

constexpr int C_Floor_Cell_Move = 0;
constexpr int C_Floor_Cell_Attack = 1;
constexpr int C_Icon_Cell_Move = 2;
constexpr int C_Icon_Cell_Attack = 0;
constexpr int C_Mark_Cell_Survivor = 0;
constexpr int C_Mark_Cell_Fallen = 1;
constexpr float C_Floor_Scale = 2.7f;
constexpr int C_Label_Z = 100;
constexpr stage::Color4F C_Battle_Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float C_Battle_Line_Width = 2.0f;
constexpr stage::Color4F C_Healer_Colour{0.8f, 1.0f, 0.0f, 1.0f};
constexpr float C_Healer_Line_Width = 1.4f;
constexpr float C_Test_Line_Width = 3.0f;
constexpr CXPoint C_Fallen_Offset{14.0f, -14.0f};

stage::Vec2 Vec(const CXPoint& p) { return {p.x, p.y}; }
stage::Color4F Colour(const CXColor4f& c) { return {c.r, c.g, c.b, c.a}; }

// The six corners of a tile's hexagon, in drawing order.
std::array<stage::Vec2, 6> Hexagon(CXPoint c, CXSize size) {
    // The hexagon has flat edges at top and bottom: w runs from the left tip to the right tip, h
    // between the flat edges. For w = 80 and h = 60 around (0, 0) the corners are (-20, 30), (20,
    // 30), (40, 0), (20, -30), (-20, -30) and (-40, 0).
    const float w = size.width;
    const float h = size.height;
    return {{{c.x - w / 4, c.y + h / 2},
             {c.x + w / 4, c.y + h / 2},
             {c.x + w / 2, c.y},
             {c.x + w / 4, c.y - h / 2},
             {c.x - w / 4, c.y - h / 2},
             {c.x - w / 2, c.y}}};
}

void Draw_Hexagon_Ring(stage::DrawNode& node, CXPoint centre, CXSize size, float lineWidth, stage::Color4F colour) {
    const std::array<stage::Vec2, 6> corners = Hexagon(centre, size);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo joins the sixth corner back to the first, which closes the ring. The line
        // width is halved for add_segment, so a width of 2 is passed as 1.
        node.add_segment(corners[i], corners[(i + 1) % corners.size()], lineWidth / 2.0f, colour);
    }
}

// The border of a tile and its six neighbours, clockwise from the top-left corner of the tile
// to the north, in steps of (w/4, h/2).
constexpr std::array<std::array<int, 2>, 18> C_Healer_Steps = {{{2, 0},
                                                                 {1, -1},
                                                                 {2, 0},
                                                                 {1, -1},
                                                                 {-1, -1},
                                                                 {1, -1},
                                                                 {-1, -1},
                                                                 {-2, 0},
                                                                 {-1, -1},
                                                                 {-2, 0},
                                                                 {-1, 1},
                                                                 {-2, 0},
                                                                 {-1, 1},
                                                                 {1, 1},
                                                                 {-1, 1},
                                                                 {1, 1},
                                                                 {2, 0},
                                                                 {1, 1}}};

}  // namespace

bool CXGameGFXExtrasHandler::Initialize() {
    if (!Enter_Ready()) return false;
    // Start from empty handles, because Init_Draw_Node refuses a handle that already holds a node.
    m_MoveAttackHexagonMarkers = SMoveAttackHexagonMarkers{};
    m_pDrawNode_Battle.reset();
    Release_Battle_Marks();
    Release_Emitters();
    m_pDrawNode_Retreat.reset();
    m_pDrawNode_Healer.reset();
    m_pDrawNode_Test.reset();
    rootGame.Write_Log("Success - CXGameGFXExtrasHandler::Initialize()\n\n");
    return true;
}

bool CXGameGFXExtrasHandler::Shutdown() {
    // Readiness is only tested here; the flag itself is given up further down, after the nodes
    // have been detached.
    if (!Is_Ready_To_Use()) return false;
    Release_Battle_Marks();
    Release_Emitters();
    SMoveAttackHexagonMarkers& m = m_MoveAttackHexagonMarkers;
    // The casts give the list one common element type. Handles whose Init method never ran or
    // failed are null, and Remove_Node skips those.
    for (stage::Node* pNode : {static_cast<stage::Node*>(m.m_pDrawNode_HexOutline.get()),
                               static_cast<stage::Node*>(m.m_pSpriteBatch_Bottom.get()),
                               static_cast<stage::Node*>(m.m_pSpriteBatch_Icon.get()),
                               static_cast<stage::Node*>(m.m_pLayerLabels.get()),
                               static_cast<stage::Node*>(m_pDrawNode_Battle.get()),
                               static_cast<stage::Node*>(m_pDrawNode_Retreat.get()),
                               static_cast<stage::Node*>(m_pDrawNode_Healer.get()),
                               static_cast<stage::Node*>(m_pDrawNode_Test.get())}) {
        Remove_Node(pNode);
    }
    // The handles are dropped only after the loop, since the loop works on raw pointers taken from
    // them.
    m = SMoveAttackHexagonMarkers{};
    m_pDrawNode_Battle.reset();
    m_pDrawNode_Retreat.reset();
    m_pDrawNode_Healer.reset();
    m_pDrawNode_Test.reset();
    Leave_Ready();
    rootGame.Write_Log("Success - CXGameGFXExtrasHandler::Shutdown()\n\n");
    return true;
}

bool CXGameGFXExtrasHandler::Add_Node(stage::Node* pNode, int z) const {
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GAME);
    // The null test on the node comes first, so callers can pass the result of a create call
    // straight in and learn of either failure from one return value.
    return pNode != nullptr && pLayer != nullptr && pLayer->add_child(pNode, z);
}

void CXGameGFXExtrasHandler::Remove_Node(stage::Node* pNode) const {
    if (pNode == nullptr) return;
    pNode->remove_all_children(true);
    // Lines and shapes in a draw node are not children, so removing the children does not erase
    // them; they need their own clear.
    if (auto* pDraw = dynamic_cast<stage::DrawNode*>(pNode)) pDraw->clear();
    pNode->remove_from_parent(true);
}

// ---- Creating the nodes ----

namespace {

bool Init_Draw_Node(bool ready, stage::Ref<stage::DrawNode>& node, int z) {
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GAME);
    // A handle that already holds a node is refused, so a second Init call returns false and
    // leaves the existing node and its drawing alone.
    if (!ready || node || pLayer == nullptr) return false;
    node = stage::DrawNode::create();
    if (node && pLayer->add_child(node.get(), z)) return true;
    // A node that could not be added is forgotten again. The other methods take a set handle to
    // mean that the node is on the layer.
    node.reset();
    return false;
}

// A marker batch on a registered texture, added to the game layer; null on success, else
// what failed.
const char* Add_Marker_Batch(stage::Ref<stage::SpriteBatch>& batch, CXID texture, int z, const char* pNoTexture,
                             const char* pNoBatch) {
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    // The result is inverted compared with the other helpers: a non-null pointer is the text of
    // the failure, which the caller logs.
    if (pTexture == nullptr) return pNoTexture;
    batch = stage::SpriteBatch::create(pTexture, CXGameGFXExtrasHandler::C_Marker_Batch_Capacity);
    stage::Node* pLayer = Media_Layer_Node(E_LAYER_INDEX_GAME);
    if (batch && pLayer != nullptr && pLayer->add_child(batch.get(), z)) return nullptr;
    // As with the draw nodes, a batch that did not reach the layer must not stay in the handle.
    batch.reset();
    return pNoBatch;
}

}  // namespace

bool CXGameGFXExtrasHandler::Init_MoveAttack_HexagonMarkers(CXID floorTexture, CXID iconTexture) {
    static constexpr const char* kPrefix = "Error - CXGameGFXExtrasHandler::Initialize() - ";
    auto fail = [](const char* pWhat) {
        rootGame.Write_Log(std::string(kPrefix) + pWhat + "\n\n");
        return false;
    };
    if (!Is_Ready_To_Use()) return false;
    if (Media_Layer_Node(E_LAYER_INDEX_GAME) == nullptr) return fail("pAppGameLayer == 0");
    SMoveAttackHexagonMarkers& m = m_MoveAttackHexagonMarkers;
    // The ids are kept, not the textures, because each later call that builds sprites looks the
    // texture up again by id.
    m_FloorTextureID = floorTexture;
    m_IconTextureID = iconTexture;
    m.m_pDrawNode_HexOutline = stage::DrawNode::create();
    if (!Add_Node(m.m_pDrawNode_HexOutline.get(), C_Z_Outline)) {
        m.m_pDrawNode_HexOutline.reset();
        return fail("m_MoveAttackHexagonMarkers.m_pDrawNode_HexOutline == 0");
    }
    // The four nodes are built in the order outline, floor, icons, labels. A failure returns at
    // once and leaves the earlier ones in place; Clear_MoveAttack_HexagonMarkers insists on all
    // four, so no markers are drawn from a partial set, and Shutdown detaches what was added.
    if (const char* pFailure = Add_Marker_Batch(m.m_pSpriteBatch_Bottom, floorTexture, C_Z_Floor, "bottom_texID - tex2D == 0",
                                                "m_MoveAttackHexagonMarkers.m_pSpriteBatch_Bottom == 0")) {
        return fail(pFailure);
    }
    if (const char* pFailure = Add_Marker_Batch(m.m_pSpriteBatch_Icon, iconTexture, C_Z_Icon, "icon_texID - tex2D == 0",
                                                "m_MoveAttackHexagonMarkers.m_pSpriteBatch_Icon == 0")) {
        return fail(pFailure);
    }
    m.m_pLayerLabels = stage::Layer::create();
    if (!Add_Node(m.m_pLayerLabels.get(), C_Z_Labels)) {
        m.m_pLayerLabels.reset();
        return fail("m_MoveAttackHexagonMarkers.m_pLayerLabels == 0");
    }
    for (stage::Node* pNode : {static_cast<stage::Node*>(m.m_pSpriteBatch_Bottom.get()),
                               static_cast<stage::Node*>(m.m_pSpriteBatch_Icon.get()),
                               static_cast<stage::Node*>(m.m_pLayerLabels.get())}) {
        // Children are placed at map pixel coordinates, so their parents sit at the origin with a
        // zero anchor and add no shift of their own.
        pNode->set_position(0.0f, 0.0f);
        pNode->set_anchor({0.0f, 0.0f});
    }
    return true;
}

bool CXGameGFXExtrasHandler::Init_Player_Attacking_HexagonMarkers(CXID markTexture) {
    if (!Is_Ready_To_Use()) return false;
    m_MarkTextureID = markTexture;
    // Readiness was tested above, hence the fixed true. The mark texture id is stored even if the
    // draw node is refused because it already exists.
    return Init_Draw_Node(true, m_pDrawNode_Battle, C_Z_Outline);
}

bool CXGameGFXExtrasHandler::Init_RetreatPathOutline() {
    return Init_Draw_Node(Is_Ready_To_Use(), m_pDrawNode_Retreat, C_Z_Retreat_Healer);
}

bool CXGameGFXExtrasHandler::Init_HealerTileAreaOutline() {
    return Init_Draw_Node(Is_Ready_To_Use(), m_pDrawNode_Healer, C_Z_Retreat_Healer);
}

bool CXGameGFXExtrasHandler::Init_Test_Markers() { return Init_Draw_Node(Is_Ready_To_Use(), m_pDrawNode_Test, C_Z_Test); }

// ---- Move and attack markers ----

bool CXGameGFXExtrasHandler::Clear_MoveAttack_HexagonMarkers() {
    const SMoveAttackHexagonMarkers& m = m_MoveAttackHexagonMarkers;
    // All four nodes are required together. Add_To_MoveAttack_HexagonMarkers relies on this test
    // and afterwards uses the nodes without checking them again.
    if (!Is_Ready_To_Use() || !m.m_pDrawNode_HexOutline || !m.m_pSpriteBatch_Bottom || !m.m_pSpriteBatch_Icon ||
        !m.m_pLayerLabels) {
        return false;
    }
    m.m_pDrawNode_HexOutline->clear();
    m.m_pSpriteBatch_Bottom->remove_all_children(true);
    m.m_pSpriteBatch_Icon->remove_all_children(true);
    m.m_pLayerLabels->remove_all_children(true);
    return true;
}

bool CXGameGFXExtrasHandler::Add_To_MoveAttack_HexagonMarkers(GOID unit, const CXList<SXMoveAttackHexagonMark>& marks,
                                                              CXID mapNode, float lineWidth, bool withoutLabels) {
    // Clearing comes first, so each call replaces the previous set. If one of the later tests
    // fails, the map shows no markers rather than those of an earlier unit.
    if (!Clear_MoveAttack_HexagonMarkers()) return false;
    const CXGameHandler& game = Game();
    if (!game.Exist_GameObject(unit) || game.Get_GameUnit_By_Index(unit) == nullptr) return false;
    const CXWorldmapNode* pMap = Hooks().Get_Worldmap_Node(mapNode);
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    // The textures are tested once here because Cell_Sprite passes the pointer on to
    // Sprite::create without looking at it.
    if (pMap == nullptr || textures.Get_Stage_Tex2D_Pointer(m_FloorTextureID) == nullptr ||
        textures.Get_Stage_Tex2D_Pointer(m_IconTextureID) == nullptr) {
        return false;
    }
    // An empty list is valid: the old markers are gone and the call still succeeds.
    for (const SXMoveAttackHexagonMark& mark : marks) Add_Marker(mark, unit, *pMap, lineWidth, withoutLabels);
    return true;
}

namespace {

stage::Sprite* Cell_Sprite(CXID texture, int cell) {
    // Cuts one cell out of a sheet. The sprite has no parent yet and may be null, so callers test
    // it before setting it up.
    return stage::Sprite::create(rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture),
                                 Get_Texture_Cell_Rect(texture, cell));
}

}  // namespace

void CXGameGFXExtrasHandler::Add_Marker(const SXMoveAttackHexagonMark& mark, GOID unit, const CXWorldmapNode& map,
                                        float lineWidth, bool withoutLabels) {
    const SMoveAttackHexagonMarkers& m = m_MoveAttackHexagonMarkers;
    const CXPoint c = map.Get_Tile_Mid_Position_LUP(mark.tile);
    const CXSize size = map.Get_Tile_Size();
    Draw_Hexagon_Ring(*m.m_pDrawNode_HexOutline, c, size, lineWidth, Colour(mark.colour));

    // Floor and icon are independent: if one sprite cannot be created, the outline and the other
    // one still appear.
    if (stage::Sprite* pFloor = Cell_Sprite(m_FloorTextureID, mark.attack ? C_Floor_Cell_Attack : C_Floor_Cell_Move)) {
        pFloor->set_position(Vec(c));
        pFloor->set_scale(C_Floor_Scale);
        pFloor->set_opacity(mark.attack ? 32 : 40);
        m.m_pSpriteBatch_Bottom->add_child(pFloor, 0);
    }
    if (stage::Sprite* pIcon = Cell_Sprite(m_IconTextureID, mark.attack ? C_Icon_Cell_Attack : C_Icon_Cell_Move)) {
        // The icon sits slightly above the centre and the damage label below it: on a tile 60 high
        // the icon is raised by 3 and the label lowered by about 14.
        pIcon->set_position(c.x, c.y + size.height / 20.0f);
        if (mark.attack) {
            pIcon->set_scale(1.2f);
        } else {
            pIcon->set_scale(0.9f);
            pIcon->set_opacity(210);
            pIcon->set_color({220, 220, 220});
        }
        m.m_pSpriteBatch_Icon->add_child(pIcon, 0);
    }
    // Only an attack mark on an occupied tile gets a damage label, since the forecast needs a
    // defender.
    if (!mark.attack || withoutLabels || !Game().Is_GameUnit_Present_At_Tile(mark.tile)) return;
    Add_Damage_Label(unit, Game().Get_GameUnit_ID_At_Tile(mark.tile), CXPoint(c.x, c.y - size.height / 4.2f));
}

void CXGameGFXExtrasHandler::Add_Damage_Label(GOID unit, GOID defender, CXPoint at) {
    const CXGameHandler& game = Game();
    const CXGameUnit* pAttacker = game.Get_GameUnit_By_Index(unit);
    const CXGameUnit* pDefender = game.Get_GameUnit_By_Index(defender);
    if (pAttacker == nullptr || pDefender == nullptr) return;
    // The forecast uses the tile the attacker stands on now, not one it could move to first. It is
    // worked out once, so the number stays as it is until the markers are built again.
    const SXBattleData forecast = game.Calculate_Battle_Data(unit, pAttacker->m_Tile, defender, pDefender->m_Tile,
                                                             Hooks().Get_GamePlay_Data().m_Difficulty);
    // The text given here is overwritten by set_string below; a forecast of 12 damage reads "-12".
    stage::Label* pLabel = stage::Label::create(C_Label_Font, "78", stage::TextAlign::Center);
    if (pLabel == nullptr) return;
    pLabel->set_string("-" + std::to_string(forecast.m_Defender.m_Damage));
    pLabel->set_anchor({0.5f, 0.5f});
    pLabel->set_position(Vec(at));
    pLabel->set_scale(1.1f);
    pLabel->set_color({255, 64, 64});
    pLabel->set_opacity(240);
    // As a child of the label layer, the label goes away with the next
    // Clear_MoveAttack_HexagonMarkers and needs no handle of its own.
    m_MoveAttackHexagonMarkers.m_pLayerLabels->add_child(pLabel, C_Label_Z);
}

// ---- Battle marks ----

void CXGameGFXExtrasHandler::Release_Battle_Marks() {
    // Empty handles are skipped, so this can be called whether or not marks are shown. It leaves
    // the red ring alone; that belongs to m_pDrawNode_Battle and is cleared by the callers.
    for (int side = 0; side < E_NUMOF_SIDES; ++side) {
        for (stage::Ref<stage::Sprite>* pMark : {&m_pSurvivor[side], &m_pFallen[side]}) {
            if (*pMark) (*pMark)->remove_from_parent(true);
            pMark->reset();
        }
    }
    // Update reads this flag to decide whether there is still something to take down.
    m_BattleMarksShown = false;
}

void CXGameGFXExtrasHandler::Release_Emitters() {
    // Emitters are released separately from the marks: the timed removal in Update does not touch
    // them, so they stay held until the next battle is shown, or until Initialize or Shutdown.
    for (stage::Ref<stage::ParticleSystem>& emitter : m_pEmitter) {
        if (emitter) emitter->remove_from_parent(true);
        emitter.reset();
    }
}

stage::Sprite* CXGameGFXExtrasHandler::Mark_Sprite(int cell, float scale, CXPoint at) const {
    // The mark is returned without a parent, so the caller can start its action before adding it
    // to the layer.
    stage::Sprite* pMark = Cell_Sprite(m_MarkTextureID, cell);
    if (pMark == nullptr) return nullptr;
    pMark->set_position(Vec(at));
    pMark->set_scale(scale);
    return pMark;
}

void CXGameGFXExtrasHandler::Add_Survivor(E_SIDE side, CXPoint at, bool withEmitter) {
    if (stage::Sprite* pMark = Mark_Sprite(C_Mark_Cell_Survivor, 1.0f, at)) {
        // Each pulse grows the mark by 1.5 and the reversed action divides by the same factor, so
        // every pair ends at the starting scale. Three pairs of 0.3 + 0.3 seconds make 1.8 seconds
        // in all, and every step gets an action object of its own.
        auto pulse = [] { return stage::ScaleBy::create(0.3, 1.5f); };
        auto back = [] { return stage::ScaleBy::create(0.3, 1.5f)->reverse(); };
        stage::ActionList pulses;
        for (int i = 0; i < 3; ++i) {
            pulses.push_back(pulse());
            pulses.push_back(back());
        }
        pMark->run_action(stage::Sequence::create(std::move(pulses)));
        // The handle is set only when the layer took the sprite, so Release_Battle_Marks deals
        // only with marks that were really added.
        if (Add_Node(pMark, C_Z_Floor)) m_pSurvivor[side] = pMark;
    }
    // The particles do not depend on the mark: they are still created if the mark's sprite could
    // not be.
    if (!withEmitter) return;
    stage::ParticleSystem* pEmitter = stage::ParticleSystem::create_flower();
    if (pEmitter == nullptr) return;
    pEmitter->set_texture(stage::textures().add_image(C_Emitter_Picture));
    pEmitter->set_life(0.5f, 0.0f);
    pEmitter->set_speed(120.0f, 0.0f);
    // 1000 particles a second for 0.03 seconds make one burst of about 30, each living half a
    // second.
    pEmitter->set_emission_rate(1000.0f);
    pEmitter->set_duration(0.03f);
    pEmitter->set_start_color({1.0f, 0.0f, 0.0f, 0.5f});
    pEmitter->set_end_color({1.0f, 0.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 0.0f, 0.5f});
    pEmitter->set_scale(0.7f);
    pEmitter->set_position(Vec(at));
    if (Add_Node(pEmitter, C_Z_Emitter)) m_pEmitter[side] = pEmitter;
}

void CXGameGFXExtrasHandler::Add_Fallen(E_SIDE side, CXPoint at) {
    // The mark is shifted from the tile centre by C_Fallen_Offset: a centre at (100, 100) puts it
    // at (114, 86).
    stage::Sprite* pMark = Mark_Sprite(C_Mark_Cell_Fallen, 0.8f, CXPoint(at.x + C_Fallen_Offset.x, at.y + C_Fallen_Offset.y));
    if (pMark == nullptr) return;
    // There is no reverse here: the mark grows once from 0.8 to 0.8 * 1.6 = 1.28 and keeps that
    // size until it is released.
    pMark->run_action(stage::ScaleBy::create(0.7, 1.6f));
    if (Add_Node(pMark, C_Z_Floor)) m_pFallen[side] = pMark;
}

bool CXGameGFXExtrasHandler::Show_Player_Attacking_HexagonMarkers(const SXBattleDoneData& result, CXRowCol attackerTile,
                                                                  GOID /*attacker*/, CXRowCol defenderTile,
                                                                  GOID /*defender*/, CXID mapNode) {
    // Everything that can refuse the call is tested before anything is cleared, so a refused call
    // leaves the marks of the previous battle on the map.
    if (!Is_Ready_To_Use() || Hooks().Get_App_Worldmap_Node() == nullptr || !m_pDrawNode_Battle) return false;
    const CXWorldmapNode* pMap = Hooks().Get_Worldmap_Node(mapNode);
    if (pMap == nullptr || rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(m_MarkTextureID) == nullptr) {
        return false;
    }
    // One battle is shown at a time: the ring, marks and particles of the one before go first,
    // even if their time has not run out.
    m_pDrawNode_Battle->clear();
    Release_Battle_Marks();
    Release_Emitters();
    const CXPoint defender = pMap->Get_Tile_Mid_Position_LUP(defenderTile);
    const CXPoint attacker = pMap->Get_Tile_Mid_Position_LUP(attackerTile);
    // Only the defender's tile is ringed. Each side then gets either a survivor or a fallen mark,
    // depending on its own killed count, so both may show the same kind.
    Draw_Hexagon_Ring(*m_pDrawNode_Battle, defender, pMap->Get_Tile_Size(), C_Battle_Line_Width, C_Battle_Red);
    if (result.m_DefenderKilled == 0) {
        Add_Survivor(E_SIDE_DEFENDER, defender, true);
    } else {
        Add_Fallen(E_SIDE_DEFENDER, defender);
    }
    if (result.m_AttackerKilled == 0) {
        // A ranged attack from afar sprays no particles at the archer.
        Add_Survivor(E_SIDE_ATTACKER, attacker, pMap->Is_Neighbour_Tiles(attackerTile, defenderTile));
    } else {
        Add_Fallen(E_SIDE_ATTACKER, attacker);
    }
    m_BattleMarksTime = Hooks().Get_Elapsed_Milliseconds();
    // Must come after Release_Battle_Marks, which resets the flag; otherwise Update would never
    // take these marks down.
    m_BattleMarksShown = true;
    return true;
}

// ---- Outlines ----

bool CXGameGFXExtrasHandler::Create_Retreat_Path_Outline(const CXTileList& tiles, CXID mapNode) {
    const CXWorldmapNode* pMap = Hooks().Get_Worldmap_Node(mapNode);
    if (!Is_Ready_To_Use() || !m_pDrawNode_Retreat || pMap == nullptr) return false;
    // Rings are added to what the node already holds, so several calls build up one picture until
    // Clear_RetreatPathOutline. The outline has no clock of its own: Update clears it by the time
    // of the last battle shown, so it lasts only as long as that battle's marks would.
    for (const CXRowCol& tile : tiles) {
        Draw_Hexagon_Ring(*m_pDrawNode_Retreat, pMap->Get_Tile_Mid_Position_LUP(tile), pMap->Get_Tile_Size(),
                          C_Battle_Line_Width, C_Battle_Red);
    }
    return true;
}

bool CXGameGFXExtrasHandler::Clear_RetreatPathOutline() {
    if (!Is_Ready_To_Use() || !m_pDrawNode_Retreat) return false;
    m_pDrawNode_Retreat->clear();
    return true;
}

bool CXGameGFXExtrasHandler::Create_Healer_TileArea_Outline(CXRowCol tile, CXID mapNode) {
    const CXWorldmapNode* pMap = Hooks().Get_Worldmap_Node(mapNode);
    if (!Is_Ready_To_Use() || !m_pDrawNode_Healer || pMap == nullptr) return false;
    // Unlike the retreat path, a new healer area replaces the old one.
    m_pDrawNode_Healer->clear();
    const CXPoint c = pMap->Get_Tile_Mid_Position_LUP(tile);
    const CXSize size = pMap->Get_Tile_Size();
    const CXSize area = pMap->Get_Map_Pixel_Size();
    auto inside = [&](stage::Vec2 p) { return p.x >= 0 && p.x <= area.width && p.y >= 0 && p.y <= area.height; };
    // The tile to the north is centred at c.y + h, and its top-left corner lies w/4 to the left
    // and h/2 higher, which gives 3h/2 above this tile's centre.
    stage::Vec2 from{c.x - size.width / 4, c.y + 3 * size.height / 2};
    for (const auto& step : C_Healer_Steps) {
        // With w = 80, h = 60 and the centre at (0, 0), the walk starts at (-20, 90), goes by {2,
        // 0} to (20, 90) and by {1, -1} to (40, 60). The 18 steps add up to zero, so the last one
        // returns to the start; a changed table must keep that sum.
        const stage::Vec2 to{from.x + step[0] * size.width / 4, from.y + step[1] * size.height / 2};
        // A segment is drawn only if both ends lie on the map, so an area at the edge has an open
        // border there.
        if (inside(from) && inside(to)) m_pDrawNode_Healer->add_segment(from, to, C_Healer_Line_Width / 2, C_Healer_Colour);
        // Moves on even when the segment was left out, or the rest of the border would be shifted.
        from = to;
    }
    return true;
}

bool CXGameGFXExtrasHandler::Clear_Healer_TileArea_Outline() {
    if (!Is_Ready_To_Use() || !m_pDrawNode_Healer) return false;
    m_pDrawNode_Healer->clear();
    return true;
}

bool CXGameGFXExtrasHandler::Add_Test_Markers(const CXTileList& tiles, CXSize size, CXColor4f colour) {
    // The map is the game's own node here, not one chosen by id as in the other outlines.
    const CXWorldmapNode* pMap = Game().Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || !m_pDrawNode_Test || pMap == nullptr) return false;
    // The size is the full extent of each rectangle, centred on its tile, and need not match the
    // tile size. Calls add up until Clear_Test_Markers, since Update does not remove these.
    for (const CXRowCol& tile : tiles) {
        const CXPoint c = pMap->Get_Tile_Mid_Position_LUP(tile);
        m_pDrawNode_Test->add_rect({c.x - size.width / 2, c.y - size.height / 2},
                                   {c.x + size.width / 2, c.y + size.height / 2}, Colour(colour), C_Test_Line_Width);
    }
    return true;
}

bool CXGameGFXExtrasHandler::Clear_Test_Markers() {
    if (!Is_Ready_To_Use() || !m_pDrawNode_Test) return false;
    m_pDrawNode_Test->clear();
    return true;
}

// ---- Per frame ----

bool CXGameGFXExtrasHandler::Update(float /*dt*/) {
    if (!Is_Ready_To_Use()) return false;
    // The comparison is strict, so marks are still up at exactly C_BattleMarks_Milliseconds after
    // they were shown and go on the first frame past it.
    if (m_BattleMarksTime + C_BattleMarks_Milliseconds < Hooks().Get_Elapsed_Milliseconds()) {
        // Released once: the marks are forgotten, so a later frame finds nothing to release.
        if (m_BattleMarksShown) {
            if (m_pDrawNode_Battle) m_pDrawNode_Battle->clear();
            Release_Battle_Marks();
        }
        // The retreat path is tested outside the flag, because it can be drawn after the battle
        // marks have already gone. Counting the primitives avoids clearing an empty node every
        // frame.
        if (m_pDrawNode_Retreat && m_pDrawNode_Retreat->primitive_count() > 0) m_pDrawNode_Retreat->clear();
    }
    const CXGameHandler& game = Game();
    // The healer outline follows the selection, not a timer: an active unit or an active building
    // keeps it, and the first frame with neither clears it.
    if (!game.Exist_Active_Unit() && !game.Exist_Active_Building() && m_pDrawNode_Healer &&
        m_pDrawNode_Healer->primitive_count() > 0) {
        m_pDrawNode_Healer->clear();
    }
    return true;
}

}  // namespace qv
