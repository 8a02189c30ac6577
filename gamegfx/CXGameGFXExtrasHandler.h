#pragma once
// The transient marks on the map: an outline, a floor and an icon on every tile the active unit
// can move to or attack, with the damage it would deal on each attackable unit; after a battle,
// red outlines, pulsing marks, a spray of particles and fallen-unit marks for 1.5 s; the path of
// a retreating unit; a healer's reach and test rectangles.
#include <cstdint>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXReadyFlags.h"
#include "game/CXGameIDHandler.h"
#include "game/SXBattleData.h"
#include "gamegfx/CXGameGFXGameAccess.h"
#include "stage/draw_node.h"
#include "stage/particles.h"
#include "stage/ref.h"
#include "stage/scene.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"

namespace qv {

class CXWorldmapNode;

struct SXMoveAttackHexagonMark {
    CXRowCol tile;
    CXColor4f colour;
    bool attack = false;  // the tile holds a target rather than a destination
};

class CXGameGFXExtrasHandler : public CXReadyFlags, public CXGameGFXGameAccess {
public:
    static constexpr int C_Z_Outline = 51;
    static constexpr int C_Z_Retreat_Healer = 52;
    static constexpr int C_Z_Emitter = 409;
    static constexpr int C_Z_Floor = 500;
    static constexpr int C_Z_Icon = 510;
    static constexpr int C_Z_Labels = 512;
    static constexpr int C_Z_Test = 3000;
    static constexpr int C_Marker_Batch_Capacity = 64;
    static constexpr std::int32_t C_BattleMarks_Milliseconds = 1500;
    static constexpr const char* C_Label_Font = "verdana-24-bold.fnt";
    static constexpr const char* C_Emitter_Picture = "stars.png";

    struct SMoveAttackHexagonMarkers {
        stage::Ref<stage::DrawNode> m_pDrawNode_HexOutline;
        stage::Ref<stage::SpriteBatch> m_pSpriteBatch_Bottom;
        stage::Ref<stage::SpriteBatch> m_pSpriteBatch_Icon;
        stage::Ref<stage::Layer> m_pLayerLabels;
    };

    bool Initialize();
    bool Shutdown();

    bool Init_MoveAttack_HexagonMarkers(CXID floorTexture, CXID iconTexture);
    bool Init_Player_Attacking_HexagonMarkers(CXID markTexture);
    bool Init_RetreatPathOutline();
    bool Init_HealerTileAreaOutline();
    bool Init_Test_Markers();

    // Replaces all markers by the given ones.
    bool Add_To_MoveAttack_HexagonMarkers(GOID unit, const CXList<SXMoveAttackHexagonMark>& marks, CXID mapNode,
                                          float lineWidth, bool withoutLabels);
    bool Clear_MoveAttack_HexagonMarkers();
    bool Show_Player_Attacking_HexagonMarkers(const SXBattleDoneData& result, CXRowCol attackerTile, GOID attacker,
                                              CXRowCol defenderTile, GOID defender, CXID mapNode);
    bool Create_Retreat_Path_Outline(const CXTileList& tiles, CXID mapNode);
    bool Clear_RetreatPathOutline();
    bool Create_Healer_TileArea_Outline(CXRowCol tile, CXID mapNode);
    bool Clear_Healer_TileArea_Outline();
    bool Add_Test_Markers(const CXTileList& tiles, CXSize size, CXColor4f colour);
    bool Clear_Test_Markers();
    bool Update(float dt);

    const SMoveAttackHexagonMarkers& Get_MoveAttack_HexagonMarkers() const { return m_MoveAttackHexagonMarkers; }
    stage::DrawNode* Get_BattleMarks_Node() const { return m_pDrawNode_Battle.get(); }
    stage::DrawNode* Get_Retreat_Node() const { return m_pDrawNode_Retreat.get(); }
    stage::DrawNode* Get_Healer_Node() const { return m_pDrawNode_Healer.get(); }
    stage::DrawNode* Get_Test_Node() const { return m_pDrawNode_Test.get(); }

private:
    enum E_SIDE : int { E_SIDE_DEFENDER = 0, E_SIDE_ATTACKER = 1, E_NUMOF_SIDES = 2 };

    bool Add_Node(stage::Node* pNode, int z) const;
    void Remove_Node(stage::Node* pNode) const;
    void Release_Battle_Marks();
    void Release_Emitters();
    void Add_Marker(const SXMoveAttackHexagonMark& mark, GOID unit, const CXWorldmapNode& map, float lineWidth,
                    bool withoutLabels);
    void Add_Damage_Label(GOID unit, GOID defender, CXPoint at);
    void Add_Survivor(E_SIDE side, CXPoint at, bool withEmitter);
    void Add_Fallen(E_SIDE side, CXPoint at);
    stage::Sprite* Mark_Sprite(int cell, float scale, CXPoint at) const;

    SMoveAttackHexagonMarkers m_MoveAttackHexagonMarkers;
    CXID m_FloorTextureID = 0;
    CXID m_IconTextureID = 0;

    stage::Ref<stage::DrawNode> m_pDrawNode_Battle;
    CXID m_MarkTextureID = 0;
    stage::Ref<stage::Sprite> m_pSurvivor[E_NUMOF_SIDES];
    stage::Ref<stage::ParticleSystem> m_pEmitter[E_NUMOF_SIDES];
    stage::Ref<stage::Sprite> m_pFallen[E_NUMOF_SIDES];
    std::int32_t m_BattleMarksTime = 0;
    // Set while battle marks are on the map, so that they are released once.
    bool m_BattleMarksShown = false;

    stage::Ref<stage::DrawNode> m_pDrawNode_Retreat;
    stage::Ref<stage::DrawNode> m_pDrawNode_Healer;
    stage::Ref<stage::DrawNode> m_pDrawNode_Test;
};

}  // namespace qv
