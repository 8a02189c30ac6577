/*
 * Turns rows of constant content tables into unit and settlement type objects for the type
 * handler, and answers scenario questions about players' unit types. A faction block names a base
 * id and a shape; the shape says how many ids follow and which template each one uses. The
 * instance holds nothing but its two state flags, so results go into the handler, the players or
 * the type reference passed in. Initialize must come first: until then the build and init methods
 * return without doing anything and the two lookups answer false.
 */
#include "game/CXAppDefineProvider.h"

#include <cstddef>
#include <string>

#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "game/QVScenarioUnitTypes.h"
#include "game/QVUnitTypeCatalogue.h"

namespace qv {

namespace {

CXPoint To_Point(const SXContentPoint& point) { return CXPoint(point.x, point.y); }

CXColor3B To_Color(const SXContentColor& color) { return CXColor3B(color.r, color.g, color.b); }

// An id's place in the block picks its template: with a baseId of 40 and numIds 3, ids 40, 41 and
// 42 take templates[0], templates[1] and templates[2] of the shape. Blocks that share a shape thus
// get the same values under different ids.
void Define_Block_Types(CXGameObjectTypeHandler& types, const SXFactionBlockRow& block) {
    const SXUnitBlockShapeRow& shape = kUnitBlockShapeTable[block.shape];
    for (int k = 0; k < shape.numIds; ++k) {
        types.Define_GameUnitType(block.baseId + k,
                                  CXAppDefineProvider::Make_UnitType(kUnitTemplateTable[shape.templates[k]]));
    }
}

// Walks the same id range as Define_Block_Types, since both take numIds from the block's shape.
// Each id gets two frame names, built with the flag false and then true.
void Define_Block_Frames(CXGameObjectTypeHandler& types, const SXFactionBlockRow& block) {
    for (int k = 0; k < kUnitBlockShapeTable[block.shape].numIds; ++k) {
        const int id = block.baseId + k;
        types.Define_GameUnitType_Sprite_Frames(id, Build_UnitType_Frame_Name(id, false),
                                                Build_UnitType_Frame_Name(id, true));
    }
}

// Mounted types get offsets for their figure, foot types for their shadow.
void Define_Block_Offsets(CXGameObjectTypeHandler& types, const SXFactionBlockRow& block) {
    for (int k = 0; k < kUnitBlockShapeTable[block.shape].numIds; ++k) {
        const int id = block.baseId + k;
        const CXGameUnitType* pType = types.Get_GameUnitType_Pointer_By_ID(id);
        SXUnitPictureOffset offset{};
        // The null test stands first because pType is read below. An id without a picture offset
        // is skipped and keeps what its definition gave it.
        if (pType == nullptr || !Get_UnitType_Picture_Offset(id, offset)) continue;
        const CXPoint right = To_Point(offset.offsetFacingRight);
        const CXPoint left = To_Point(offset.offsetFacingLeft);
        if (pType->m_IsCavalry) {
            types.Upd_Unit_Human_LTData_Pos(id, right, left);
        } else {
            types.Upd_Unit_InfShadow_LTData_Pos_Scale(id, right, left, kUnitShadowFittedScale);
        }
    }
}

// The member pointer lets one loop serve both player lists. What add returns is dropped, so a
// refused id does not stop the ones after it.
void Fill(CXGamePlayer& player, const SXUnitTypeIdList& list, bool (CXGamePlayer::*add)(int)) {
    for (int i = 0; i < list.count; ++i) (player.*add)(list.ids[i]);
}

// The smaller of the span's size and kNumScenarioPlayers, so that the loops cannot index past the
// span: with 6 scenario players, a span of 8 gives 6 and a span of 4 gives 4.
std::size_t Numof_Scenario_Players(std::span<CXGamePlayer> players) {
    return players.size() < static_cast<std::size_t>(kNumScenarioPlayers)
               ? players.size()
               : static_cast<std::size_t>(kNumScenarioPlayers);
}

// A negative number means that no type was found; it becomes false and leaves the caller's
// variable alone. 0 counts as a found type.
bool Give_Type(int found, int& type) {
    if (found < 0) return false;
    type = found;
    return true;
}

}  // namespace

bool CXAppDefineProvider::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXAppDefineProvider::Initialize()\n\n");
    return true;
}

// Answers whether it was ready, so a second call in a row gives false. Types already handed to the
// handler are not withdrawn, and Initialize can run again afterwards.
bool CXAppDefineProvider::Shutdown() {
    if (!m_Constructed) return false;
    const bool wasReady = m_Ready;
    if (wasReady) {
        m_Ready = false;
        rootGame.Write_Log("Success - APP - CXAppDefineProvider::Shutdown()\n\n");
    }
    return wasReady;
}

CXGameUnitType CXAppDefineProvider::Make_UnitType(const SXUnitTemplateRow& row) {
    CXGameUnitType type;
    type.m_Name = row.pName;
    type.m_Info = row.pInfoText;
    type.m_Text3 = row.pThirdText;
    type.m_IsCivilian = row.kinds.civilian;
    type.m_IsArcher = row.kinds.archer;
    type.m_IsPike = row.kinds.pike;
    type.m_IsSword = row.kinds.sword;
    type.m_IsAxe = row.kinds.axe;
    type.m_IsInfantry = row.kinds.infantry;
    type.m_IsCavalry = row.kinds.cavalry;
    type.m_IsHealer = row.kinds.healer;
    type.m_IsScout = row.kinds.scout;
    type.m_WeightClass = row.weightClass;
    type.m_MaxHealthPoints = row.maxHitPoints;
    type.m_MovePoints = row.movePoints;
    type.m_Attack = row.attack;
    type.m_Defence = row.defence;
    type.m_RangedAttack = row.rangedAttack;
    type.m_AttackRange = row.attackRange;
    type.m_Cost = row.cost;
    type.m_FullHealCost = row.fullHealCost;
    type.m_VisionRange = row.visionRange;
    type.m_TerrainClass = row.terrainClass;
    type.m_ExperienceFactor = row.experienceFactor;
    type.m_ScoutMovesPerTurn = row.scoutMoves;
    type.m_TexCell_Main = row.mainCell;
    type.m_TexCell_BuildWindow = row.buildCell;
    for (int layer = 0; layer < CXGameUnitType::C_Numof_Layers; ++layer) {
        const SXUnitLayerRow& data = row.layers[layer];
        // A disabled layer keeps whatever a fresh CXGameUnitType holds for it. Make_BuildingType
        // differs: it copies disabled layers too, together with their flag.
        if (!data.enabled) continue;
        type.Set_UnitType_LTData(layer, data.textureCell, To_Point(data.offsetFacingRight),
                                 To_Point(data.offsetFacingLeft), data.scale);
    }
    type.m_ColorDecrease = To_Color(row.colorDecrease);
    return type;
}

CXGameBuildingType CXAppDefineProvider::Make_BuildingType(const SXBuildingTypeRow& row) {
    CXGameBuildingType type;
    type.m_Name = row.pName;
    type.m_Info = row.pInfoText;
    type.m_Text3 = row.pThirdText;
    type.m_BattleDefenceBonus = row.battleDefenceBonus;
    type.m_IsRuin = row.ruin;
    type.m_IsUntinted = row.untinted;
    type.m_GoldIncome = row.goldIncome;
    type.m_ConquestGold = row.conquestGold;
    type.m_RazeGold = row.razeGold;
    type.m_MaxHealthPoints = row.maxHitPoints;
    type.m_MovePoints = row.movePoints;
    type.m_Cost = row.cost;
    type.m_VisionRange = row.visionRange;
    type.m_TerrainClass = row.terrainClass;
    type.m_TexCell_GoldMark = row.goldMarkCell;
    for (int layer = 0; layer < CXGameBuildingType::C_Numof_Layers; ++layer) {
        const SXBuildingLayerRow& data = row.layers[layer];
        CGameBuildingType_LayerTextureData& target = type.m_Layers[static_cast<std::size_t>(layer)];
        target.m_Enabled = data.enabled;
        target.m_TexCell = data.textureCell;
        target.m_Offset = To_Point(data.offset);
        target.m_Scale = data.scale;
    }
    return type;
}

void CXAppDefineProvider::Build_UnitTypes(CXGameObjectTypeHandler& types) const {
    if (!Is_Ready_To_Use()) return;
    for (const SXFactionBlockRow& block : kFactionBlockTable) {
        // Types come first because Define_Block_Offsets looks each one up in the handler and
        // chooses between figure and shadow by its m_IsCavalry.
        Define_Block_Types(types, block);
        Define_Block_Frames(types, block);
        Define_Block_Offsets(types, block);
    }
}

void CXAppDefineProvider::Build_BuildingTypes(CXGameObjectTypeHandler& types) const {
    if (!Is_Ready_To_Use()) return;
    for (const SXBuildingTypeRow& row : kBuildingTypeTable)
        types.Define_GameBuildingType(row.id, Make_BuildingType(row));
}

void CXAppDefineProvider::Init_UnitTypes_For_GamePlayer_Objects(int campaign, int scenario,
                                                                std::span<CXGamePlayer> players) const {
    // Tested before the lists are touched: clearing first would leave the players with empty lists
    // in a scenario that has nothing to refill them.
    if (!Is_Ready_To_Use() || !Has_Scenario_UnitType_Content(campaign, scenario)) return;
    const std::size_t count = Numof_Scenario_Players(players);
    for (std::size_t p = 0; p < count; ++p) {
        // Fill only adds, so without this the ids of an earlier scenario would stay beside the new
        // ones.
        players[p].m_UnitTypes.clear();
        players[p].m_UnitTypes_CanBuild.clear();
        players[p].m_UnitTypes_ScnTransition.clear();
    }
    for (std::size_t p = 0; p < count; ++p) {
        // Fresh lists for each player, so that one player's ids cannot reach the next. When a
        // lookup answers false, the player's own list stays empty from the loop above.
        SXUnitTypeIdList known;
        SXUnitTypeIdList buildable;
        const int player = static_cast<int>(p);
        if (Get_Scenario_Known_UnitTypes(campaign, scenario, player, known)) {
            Fill(players[p], known, &CXGamePlayer::Add_UnitType);
        }
        if (Get_Scenario_Buildable_UnitTypes(campaign, scenario, player, buildable)) {
            Fill(players[p], buildable, &CXGamePlayer::Add_UnitType_CanBuild);
        }
    }
}

void CXAppDefineProvider::Init_BuildingTypes_For_GamePlayer_Objects(int campaign, int scenario,
                                                                    std::span<CXGamePlayer> players) const {
    // The same content test and player limit as for the unit types, so both init methods act on
    // the same scenarios and players.
    if (!Is_Ready_To_Use() || !Has_Scenario_UnitType_Content(campaign, scenario)) return;
    const std::size_t count = Numof_Scenario_Players(players);
    for (std::size_t p = 0; p < count; ++p) players[p].m_BuildingTypes.clear();
}

bool CXAppDefineProvider::Get_UnitType_Garrison(int campaign, int scenario, POID player, int& type) const {
    if (!Is_Ready_To_Use()) return false;
    return Give_Type(Get_Scenario_Garrison_UnitType(campaign, scenario, player), type);
}

bool CXAppDefineProvider::Get_UnitType_Match_For_AI_Player(int campaign, int scenario, POID player, int& type,
                                                           const SUnitType_Match_For_Player& wanted) const {
    // Not being ready gives the same false as finding no match, so a caller cannot tell the two
    // apart; type keeps its value in both cases.
    if (!Is_Ready_To_Use()) return false;
    return Give_Type(Match_UnitType_For_AI(campaign, scenario, player, wanted), type);
}

}  // namespace qv
