// The game handler's battle: the forecast of one attack, carrying it out, experience, and the
// small unit queries the battle and the screens share.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "game/CXDifficultyHandler.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

namespace {

// Forecasts and resolves one attack between two units. Calculate_Battle_Data turns attack, defence
// and percent modifiers into a loss for each side without changing either unit. Do_Battle runs
// that forecast on the units' current tiles, subtracts the losses, marks both as having fought,
// grants experience and then releases the dead. In both sides' data m_Damage is the damage that
// side takes, while m_TotalPercent scales the damage it deals. The queries further down answer
// questions about type, garrison, movement and placement, and return a neutral value when the
// handler is not ready or the unit is unknown.
constexpr float C_Damage_Base = 5.2f;
constexpr float C_Damage_Factor = 1.2f;
constexpr int C_Terrain_Effect = 25;
constexpr int C_River_Effect = -30;
constexpr int C_Siege_Effect = 25;

// By hit points 0..9; ten and more fight at full strength.
constexpr std::array<int, 10> C_HealthPoints_Effect = {0, -80, -70, -60, -50, -40, -30, -20, -10, -5};

// By the attacker's weight class (rows) and the defender's (columns).
using WeightTable = std::array<std::array<int, 3>, 3>;
// Percent change to the attacker's damage. A pike of weight class 1 against cavalry of class 2
// reads row 1, column 2 and gets 30.
constexpr WeightTable C_Pike_Vs_Cavalry = {{{25, 30, 30}, {20, 25, 30}, {20, 25, 30}}};
// Negative throughout, so Turn_Negative_Matchup later moves whichever entry is picked to the
// defender's side.
constexpr WeightTable C_Cavalry_Vs_Pike = {{{-25, -20, -20}, {-30, -25, -25}, {-30, -30, -30}}};

// Roles are tested against a type's flags and are not stored on it, so one type may fit several;
// the order of the checks and of the rule table then decides.
enum E_MATCHUP_ROLE { E_ROLE___INFANTRY_PIKE, E_ROLE___INFANTRY_SWORD, E_ROLE___INFANTRY_AXE, E_ROLE___CAVALRY_MELEE };

bool Has_Role(const CXGameUnitType& type, E_MATCHUP_ROLE role) {
    switch (role) {
        case E_ROLE___INFANTRY_PIKE: return type.m_IsInfantry && type.m_IsPike;
        case E_ROLE___INFANTRY_SWORD: return type.m_IsInfantry && type.m_IsSword;
        case E_ROLE___INFANTRY_AXE: return type.m_IsInfantry && type.m_IsAxe;
        // Mounted archers are left out of the table rules, but the two pike checks in
        // Get_Battle_UnitType_Effect test m_IsCavalry directly and do include them.
        case E_ROLE___CAVALRY_MELEE: return type.m_IsCavalry && !type.m_IsArcher;
    }
    return false;
}

// The matchups with a fixed value, after the two weight-class ones, first fit wins.
struct SXMatchupRule {
    E_MATCHUP_ROLE attacker;
    E_MATCHUP_ROLE defender;
    const char* label;
    // Percent from the attacker's point of view; a negative value means the defender has the upper
    // hand.
    int value;
};
constexpr std::array<SXMatchupRule, 8> C_Matchup_Rules = {{
    {E_ROLE___INFANTRY_SWORD, E_ROLE___INFANTRY_PIKE, "Sword vs Pike", 25},
    {E_ROLE___INFANTRY_PIKE, E_ROLE___INFANTRY_SWORD, "Pike vs Sword", -25},
    {E_ROLE___INFANTRY_AXE, E_ROLE___INFANTRY_PIKE, "Axe vs Pike", 25},
    {E_ROLE___INFANTRY_PIKE, E_ROLE___INFANTRY_AXE, "Pike vs Axe", -25},
    {E_ROLE___CAVALRY_MELEE, E_ROLE___INFANTRY_SWORD, "Cavalry vs Sword", 20},
    {E_ROLE___INFANTRY_SWORD, E_ROLE___CAVALRY_MELEE, "Sword vs Cavalry", -20},
    {E_ROLE___CAVALRY_MELEE, E_ROLE___INFANTRY_AXE, "Cavalry vs Axe", 20},
    {E_ROLE___INFANTRY_AXE, E_ROLE___CAVALRY_MELEE, "Axe vs Cavalry", -20},
}};

// Weight classes outside 0..2 are pulled to the nearest end, so the lookup cannot leave the table.
int Weight_Value(const WeightTable& table, int attackerWeight, int defenderWeight) {
    const auto row = static_cast<std::size_t>(std::clamp(attackerWeight, 0, 2));
    const auto col = static_cast<std::size_t>(std::clamp(defenderWeight, 0, 2));
    return table[row][col];
}

// Below 1000 experience full gains, then less with every thousand.
float Experiance_Band_Factor(float experiance) {
    constexpr std::array<float, 4> bands = {1.0f, 0.7f, 0.55f, 0.45f};
    // The limits are exclusive: 999 gives 1.0, exactly 1000 gives 0.7, 3999 gives 0.45, and from
    // 4000 on the loop finds nothing and 0.35 applies.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (experiance < static_cast<float>((i + 1) * 1000)) return bands[i];
    }
    return 0.35f;
}

// Scales the points by the side's own experience band and type factor. With base 17, a killed
// opponent, 1500 experience and a factor of 1, (17 + 6) * 0.7 = 16.1 becomes 16.
int Experiance_Gain(int base, bool opponentKilled, const SXBattleExpSide& side) {
    const int points = base + (opponentKilled ? 6 : 0);
    const float gain = static_cast<float>(points) * Experiance_Band_Factor(side.m_Experiance) * side.m_ExperienceFactor;
    // A survivor gets at least 3 even when the base is 0, and no battle gives more than 25.
    return std::clamp(static_cast<int>(std::trunc(gain)), 3, 25);
}

// Modifiers add up and do not multiply: forest at +25 with 5 hit points at -40 gives -15 percent.
// A new modifier field has to be added here or it has no influence on damage.
int Sum_Modifiers(const SXBattleSideData& side) {
    return side.m_Terrain + side.m_River + side.m_HealthPointsEffect + side.m_Settlement + side.m_Matchup +
           side.m_Siege;
}

// Raised by the dealer's percent, then by the battle factor; never below 0, so that a side
// weakened by more than 100 percent cannot heal its opponent.
int Scale_Damage(float raw, int dealerPercent) {
    // Truncation happens twice, so the order of the steps matters. Raw 7.8 at +25 percent is 9.75,
    // cut to 9; times 1.2 that is 10.8, cut to 10. Multiplying in one go would give 11.
    const float raised = std::trunc(raw + raw * static_cast<float>(dealerPercent) / 100.0f);
    return std::max(0, static_cast<int>(std::trunc(raised * C_Damage_Factor)));
}

// The adjustment is an absolute amount, not a percent: 10 damage with -1.5 gives 8. A positive
// adjustment can also lift a damage of 0.
int Adjust_Damage(int damage, float adjustment) {
    return std::max(0, static_cast<int>(std::trunc(static_cast<float>(damage) + adjustment)));
}

// Since m_Damage is what a side takes, the human adjustment changes the human's losses and the AI
// adjustment the computer's losses.
void Adjust_Damage(SXBattleSideData& human, SXBattleSideData& computer, const CXDifficultyLevel& level) {
    human.m_Damage = Adjust_Damage(human.m_Damage, level.m_HumanDamageAdjustment);
    computer.m_Damage = Adjust_Damage(computer.m_Damage, level.m_AIDamageAdjustment);
}

// A matchup against the attacker is shown as the defender's advantage.
void Turn_Negative_Matchup(SXBattleSideData& a, SXBattleSideData& d) {
    if (a.m_Matchup >= 0) return;
    d.m_Matchup = std::abs(a.m_Matchup);
    d.m_MatchupText = a.m_MatchupText;
    a.m_Matchup = 0;
    a.m_MatchupText = CXString();
}

// Multiplies before dividing and drops the fraction. The caller must pass a denominator other than
// zero.
int Scale_By(int damage, int numerator, int denominator) {
    return static_cast<int>(
        std::trunc(static_cast<float>(damage) * static_cast<float>(numerator) / static_cast<float>(denominator)));
}

// No side loses more than it has; the other side's loss shrinks in proportion.
void Cap_Damage(SXBattleSideData& a, SXBattleSideData& d) {
    // Both uncapped values are kept, because the proportion needs them after the fields have been
    // overwritten.
    const int toDefender = d.m_Damage;
    const int toAttacker = a.m_Damage;
    // With 12 damage to a defender that has 6 hit points, half the fight is enough to kill it, so
    // an attacker due to lose 8 loses 8 * 6 / 12 = 4. Only when both blows exceed the hit points
    // do both sides lose everything they have.
    if (toDefender > d.m_HealthPoints) {
        d.m_Damage = d.m_HealthPoints;
        a.m_Damage = toAttacker > a.m_HealthPoints ? a.m_HealthPoints
                                                   : Scale_By(toAttacker, d.m_HealthPoints, toDefender);
    } else if (toAttacker > a.m_HealthPoints) {
        a.m_Damage = a.m_HealthPoints;
        d.m_Damage = Scale_By(toDefender, a.m_HealthPoints, toAttacker);
    }
}

// Call it after the hit points have been lowered, since the killed flag is read from the unit, and
// before experience is added, so that the band follows the experience held before the battle.
void Fill_Exp_Side(SXBattleExpSide& side, const CXGameUnit& unit, const CXGameUnitType& type,
                   const SXBattleSideData& battleSide) {
    side.m_Killed = unit.m_HealthPoints == 0 ? 1 : 0;
    side.m_Experiance = static_cast<float>(unit.m_Experiance);
    side.m_Damage = static_cast<float>(battleSide.m_Damage);
    side.m_ExperienceFactor = type.m_ExperienceFactor;
    side.m_Attack = battleSide.m_Attack;
    side.m_Defence = battleSide.m_Defence;
}

}  // namespace

// ---- Helpers ----

const CXGameUnitType* CXGameHandler::Get_GameUnitType_Of(GOID id) const {
    if (!Is_Ready_To_Use() || m_pTypes == nullptr) return nullptr;
    const CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
    return pUnit != nullptr ? m_pTypes->Get_GameUnitType_Pointer_By_ID(pUnit->m_TypeID) : nullptr;
}

// Returns the building whatever its owner or state; callers that care about ruins or ownership
// test that themselves.
CXGameBuilding* CXGameHandler::Find_GameBuilding_At_Tile(const CXRowCol& tile) const {
    if (!Is_GameBuilding_Present_At_Tile(tile)) return nullptr;
    return Get_GameBuilding_By_Index(Get_GameBuilding_ID_At_Tile(tile));
}

// An owner without a player entry counts as not human.
bool CXGameHandler::Is_Human_Owned(POID owner) const {
    const CXGamePlayer* pPlayer = Get_GamePlayer(owner);
    return pPlayer != nullptr && pPlayer->m_IsHuman;
}

bool CXGameHandler::Is_Land_Unit_Tile(const CXWorldmapNode& node, const CXRowCol& tile) const {
    return node.Is_Tile_Land(tile.row, tile.col) && !node.Is_Tile_Mountain(tile.row, tile.col) &&
           !node.Is_Tile_Swamp(tile.row, tile.col);
}

// ---- Values ----

float CXGameHandler::Get_GameUnit_Attack_Value__Adjust_For_EXP(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    if (pType == nullptr) return 0.0f;
    // Archers grow slower in close combat.
    const int divisor = pType->m_RangedAttack > 0.0f ? 1400 : 1000;
    return pType->m_Attack + static_cast<float>(Get_GameUnit_By_Index(id)->m_Experiance / divisor);
}

// Experience does not give a ranged attack to a type that has none; the result stays 0 for it.
float CXGameHandler::Get_GameUnit_RangedAttack_Value__Adjust_For_EXP(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    if (pType == nullptr || pType->m_RangedAttack <= 0.0f) return 0.0f;
    return pType->m_RangedAttack + static_cast<float>(Get_GameUnit_By_Index(id)->m_Experiance / 1000);
}

float CXGameHandler::Get_GameUnit_Defence_Value__Adjust_For_EXP(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    // The forecast divides by defence, so the fallback here is 1 where the attack methods use 0.
    if (pType == nullptr) return 1.0f;
    return pType->m_Defence + static_cast<float>(Get_GameUnit_By_Index(id)->m_Experiance / 1000);
}

// ---- Modifiers ----

int CXGameHandler::Get_Battle_Terrain_Effect(GOID id, const CXRowCol& tile) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Exist_GameObject(id) || pNode == nullptr) return 0;
    // Hill and forest together still count once.
    const bool cover = pNode->Is_Tile_Hill(tile.row, tile.col) || pNode->Is_Tile_Forrest(tile.row, tile.col);
    return cover ? C_Terrain_Effect : 0;
}

// The forecast asks this for the defender only, so a river weakens the counterblow and leaves the
// attacker's damage as it is.
int CXGameHandler::Get_Battle_River_Effect(GOID id, const CXRowCol& tile) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Exist_GameObject(id) || pNode == nullptr) return 0;
    return pNode->Is_Tile_River(tile.row, tile.col) ? C_River_Effect : 0;
}

// Takes the bonus from the building's type alone; neither the owner nor the ruin state is looked
// at.
int CXGameHandler::Get_Battle_Building_Effect(GOID id, const CXRowCol& tile) const {
    if (!Exist_GameObject(id) || m_pTypes == nullptr) return 0;
    const CXGameBuilding* pBuilding = Find_GameBuilding_At_Tile(tile);
    if (pBuilding == nullptr) return 0;
    const CXGameBuildingType* pType = m_pTypes->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID);
    return pType != nullptr ? pType->m_BattleDefenceBonus : 0;
}

// A unit standing on a building that is no ruin suffers no loss of strength from wounds. Elsewhere
// 3 hit points give -60 and 10 or more give 0.
int CXGameHandler::Get_Battle_HealthPoints_Effect(GOID id) const {
    const CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
    if (!Is_Ready_To_Use() || pUnit == nullptr || Is_GameUnit_Garrison(id)) return 0;
    const auto hp = static_cast<std::size_t>(pUnit->m_HealthPoints);
    return hp < C_HealthPoints_Effect.size() ? C_HealthPoints_Effect[hp] : 0;
}

// Writes the text only when a matchup applies, so the caller should pass an empty one. The checks
// run from special to general: the two pike and cavalry pairs use the weight tables, and
// everything else goes through the rule list.
int CXGameHandler::Get_Battle_UnitType_Effect(GOID attacker, GOID defender, CXString& text) const {
    const CXGameUnitType* pA = Get_GameUnitType_Of(attacker);
    const CXGameUnitType* pD = Get_GameUnitType_Of(defender);
    if (pA == nullptr || pD == nullptr) return 0;
    const CXGameUnit& defenderUnit = *Get_GameUnit_By_Index(defender);
    const CXGameBuilding* pHome = Find_GameBuilding_At_Tile(defenderUnit.m_Tile);
    // A defender at home in a building of its own owner takes no part in matchups;
    // Get_Battle_Siege_Effect covers that case, so the two effects do not add up for one attack.
    if (pHome != nullptr && pHome->m_Owner == defenderUnit.m_Owner) return 0;

    if (Has_Role(*pA, E_ROLE___INFANTRY_PIKE) && pD->m_IsCavalry) {
        text = "Pike vs Cavalry";
        return Weight_Value(C_Pike_Vs_Cavalry, pA->m_WeightClass, pD->m_WeightClass);
    }
    if (pA->m_IsCavalry && Has_Role(*pD, E_ROLE___INFANTRY_PIKE)) {
        text = "Cavalry vs Pike";
        return Weight_Value(C_Cavalry_Vs_Pike, pA->m_WeightClass, pD->m_WeightClass);
    }
    for (const SXMatchupRule& rule : C_Matchup_Rules) {
        if (Has_Role(*pA, rule.attacker) && Has_Role(*pD, rule.defender)) {
            text = rule.label;
            return rule.value;
        }
    }
    return 0;
}

// Applies between neighbouring tiles when the defender holds a building of its own owner that is
// no ruin. Cavalry attacking such a garrison on foot gets -25, a unit on foot attacking a cavalry
// garrison gets +25, and like against like gets 0. Unlike a negative matchup, a negative value
// here stays with the attacker and weakens its blow.
int CXGameHandler::Get_Battle_Siege_Effect(GOID attacker, GOID defender) const {
    const CXGameUnitType* pA = Get_GameUnitType_Of(attacker);
    const CXGameUnitType* pD = Get_GameUnitType_Of(defender);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (pA == nullptr || pD == nullptr || pNode == nullptr || m_pTypes == nullptr) return 0;
    const CXGameUnit& attackerUnit = *Get_GameUnit_By_Index(attacker);
    const CXGameUnit& defenderUnit = *Get_GameUnit_By_Index(defender);
    const CXGameBuilding* pHome = Find_GameBuilding_At_Tile(defenderUnit.m_Tile);
    if (pHome == nullptr || pHome->m_Owner != defenderUnit.m_Owner || pHome->m_IsRuin ||
        m_pTypes->Get_GameBuildingType_Pointer_By_ID(pHome->m_TypeID) == nullptr) {
        return 0;
    }
    if (!pNode->Is_Neighbour_Tiles(attackerUnit.m_Tile, defenderUnit.m_Tile)) return 0;
    if (pA->m_IsCavalry && !pD->m_IsCavalry) return -C_Siege_Effect;
    if (pD->m_IsCavalry && !pA->m_IsCavalry) return C_Siege_Effect;
    return 0;
}

// ---- The forecast ----

SXBattleData CXGameHandler::Calculate_Battle_Data(GOID attacker, const CXRowCol& attackerTile, GOID defender,
                                                  const CXRowCol& defenderTile, int difficulty) const {
    SXBattleData data;
    const CXGameUnit* pA = Get_GameUnit_By_Index(attacker);
    const CXGameUnit* pD = Get_GameUnit_By_Index(defender);
    if (!Exist_GameObject(attacker) || !Exist_GameObject(defender) || pA == nullptr || pD == nullptr) return data;
    if (pA->m_FoughtThisTurn || pA->m_Owner == pD->m_Owner) return data;
    const CXDifficultyLevel* pLevel =
        m_pDifficulty != nullptr ? m_pDifficulty->Get_DifficultyLevel_Pointer(difficulty) : nullptr;
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (pLevel == nullptr || Get_GameUnitType_Of(attacker) == nullptr || Get_GameUnitType_Of(defender) == nullptr ||
        pNode == nullptr) {
        return data;
    }
    // Neighbouring tiles decide between close combat, with a counterblow, and a ranged attack
    // without one.
    const bool melee = pNode->Is_Neighbour_Tiles(attackerTile, defenderTile);
    SXBattleSideData& a = data.m_Attacker;
    SXBattleSideData& d = data.m_Defender;
    a.m_ID = attacker;
    d.m_ID = defender;
    a.m_HealthPoints = pA->m_HealthPoints;
    d.m_HealthPoints = pD->m_HealthPoints;

    a.m_HealthPointsEffect = Get_Battle_HealthPoints_Effect(attacker);
    if (melee) a.m_Matchup = Get_Battle_UnitType_Effect(attacker, defender, a.m_MatchupText);
    a.m_Siege = Get_Battle_Siege_Effect(attacker, defender);
    // Terrain, river and settlement are gathered for the defender only. They enter its total
    // percent and so change the damage it deals back, not the damage it receives.
    d.m_Terrain = Get_Battle_Terrain_Effect(defender, defenderTile);
    d.m_River = Get_Battle_River_Effect(defender, defenderTile);
    d.m_HealthPointsEffect = Get_Battle_HealthPoints_Effect(defender);
    d.m_Settlement = Get_Battle_Building_Effect(defender, defenderTile);
    // The order matters here: matchups move to the right side first, then the totals are built
    // from the final fields.
    Turn_Negative_Matchup(a, d);
    a.m_TotalPercent = Sum_Modifiers(a);
    d.m_TotalPercent = Sum_Modifiers(d);

    a.m_Attack = Get_GameUnit_Attack_Value__Adjust_For_EXP(attacker);
    a.m_RangedAttack = Get_GameUnit_RangedAttack_Value__Adjust_For_EXP(attacker);
    a.m_Defence = Get_GameUnit_Defence_Value__Adjust_For_EXP(attacker);
    d.m_Attack = Get_GameUnit_Attack_Value__Adjust_For_EXP(defender);
    d.m_RangedAttack = Get_GameUnit_RangedAttack_Value__Adjust_For_EXP(defender);
    d.m_Defence = Get_GameUnit_Defence_Value__Adjust_For_EXP(defender);
    // Both defences are divisors below. A fresh object is returned so that the half-filled one,
    // with its ids and modifiers, does not get out.
    if (a.m_Defence <= 0.0f || d.m_Defence <= 0.0f) return SXBattleData();

    // Attack 6 against defence 4 gives 6 * 5.2 / 4 = 7.8 before modifiers.
    const float rawToDefender = (melee ? a.m_Attack : a.m_RangedAttack) * C_Damage_Base / d.m_Defence;
    const float rawToAttacker = melee ? d.m_Attack * C_Damage_Base / a.m_Defence : 0.0f;
    // Each side's loss is scaled by the other side's percent, because the percent belongs to the
    // one who strikes.
    d.m_Damage = Scale_Damage(rawToDefender, a.m_TotalPercent);
    a.m_Damage = Scale_Damage(rawToAttacker, d.m_TotalPercent);

    // A human attacker settles the roles first, so a human defender is looked at only when the
    // attacker is not human. A battle with no human on either side gets no adjustment.
    if (Is_Human_Owned(pA->m_Owner)) {
        Adjust_Damage(a, d, *pLevel);
    } else if (Is_Human_Owned(pD->m_Owner)) {
        Adjust_Damage(d, a, *pLevel);
    }
    if (!melee) {
        // Has to come after the difficulty step, since a positive adjustment would otherwise give
        // a ranged attacker losses although nobody strikes back.
        a.m_Damage = 0;
        // A settlement bonus takes one point off a ranged hit. The second condition keeps the
        // damage from falling to -1.
        if (d.m_Settlement > 0 && d.m_Damage > 0) --d.m_Damage;
    }

    // Comes last so that no later step can push a loss above the hit points again; Do_Battle takes
    // a unit as killed when it reaches exactly 0.
    Cap_Damage(a, d);
    data.m_Valid = 1;
    return data;
}

// ---- Experience ----

bool CXGameHandler::Get_Battle_Exp_Increace(SXBattleExpCalculation& data) const {
    if (!Is_Ready_To_Use()) return false;
    data.m_Attacker.m_ExperianceGained = 0;
    data.m_Defender.m_ExperianceGained = 0;
    int base = 0;
    // Only close combat outside a settlement assault earns points from damage: 7 and 5 give 12 + 5
    // = 17, and the most possible is 35. Otherwise the base stays 0 and just the kill bonus and
    // the minimum count.
    if (data.m_Melee != 0 && data.m_SettlementAssault == 0) {
        const float total = std::min(30.0f, data.m_Attacker.m_Damage + data.m_Defender.m_Damage);
        base = static_cast<int>(std::trunc(total)) + 5;
    }
    const bool attackerKilled = data.m_Attacker.m_Killed != 0;
    const bool defenderKilled = data.m_Defender.m_Killed != 0;
    if (!attackerKilled) data.m_Attacker.m_ExperianceGained = Experiance_Gain(base, defenderKilled, data.m_Attacker);
    if (defenderKilled) return true;
    data.m_Defender.m_ExperianceGained = Experiance_Gain(base, attackerKilled, data.m_Defender);
    return true;
}

// ---- Carrying out ----

bool CXGameHandler::Set_Facing_Each_other(GOID a, GOID b, bool updateSprites) {
    CXGameObject* pA = Get_GameObject(a);
    CXGameObject* pB = Get_GameObject(b);
    if (!Is_Ready_To_Use() || pA == nullptr || pB == nullptr) return false;
    const auto turn = [](CXGameObject& object, const CXGameObject& other) {
        if (object.m_Kind != E_GAMEOBJECT_KIND___UNIT) return;
        CXGameUnit* pUnit = dynamic_cast<CXGameUnit*>(&object);
        if (pUnit == nullptr) return;
        if (object.m_Tile.col < other.m_Tile.col) pUnit->m_Facing = CXGameUnit::C_Facing_Right;
        if (object.m_Tile.col > other.m_Tile.col) pUnit->m_Facing = CXGameUnit::C_Facing_Left;
    };
    turn(*pA, *pB);
    turn(*pB, *pA);
    if (updateSprites && m_pAppHooks != nullptr) {
        m_pAppHooks->Update_GameObject_All_GFXItem(a, m_MapNodeID);
        m_pAppHooks->Update_GameObject_All_GFXItem(b, m_MapNodeID);
    }
    return true;
}

// The owner has to be read and reported to diplomacy before the release, because the victim's data
// is gone afterwards.
void CXGameHandler::Release_Killed_GameUnit(GOID victim, POID killer) {
    const CXGameObject* pVictim = Get_GameObject(victim);
    if (pVictim == nullptr) return;
    m_DiplomacyHandler.Event__Unit_Killed(killer, pVictim->m_Owner);
    Release_GameObject(victim);
}

// Returns an empty result when the attack cannot take place. Facing is set before the forecast, so
// units may turn towards each other even if the forecast then comes back as not valid.
SXBattleDoneData CXGameHandler::Do_Battle(GOID attacker, GOID defender, int difficulty) {
    SXBattleDoneData done;
    if (!Exist_GameObject(attacker) || !Exist_GameObject(defender)) return done;
    if (Get_GameObject(attacker)->m_FoughtThisTurn) return done;
    Set_Facing_Each_other(attacker, defender, true);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (pNode == nullptr) return done;
    const SXBattleData battle = Calculate_Battle_Data(attacker, Get_GameObject(attacker)->m_Tile, defender,
                                                      Get_GameObject(defender)->m_Tile, difficulty);
    CXGameUnit* pA = Get_GameUnit_By_Index(attacker);
    CXGameUnit* pD = Get_GameUnit_By_Index(defender);
    const CXGameUnitType* pTypeA = Get_GameUnitType_Of(attacker);
    const CXGameUnitType* pTypeD = Get_GameUnitType_Of(defender);
    if (battle.m_Valid == 0 || pA == nullptr || pD == nullptr || pTypeA == nullptr || pTypeD == nullptr) return done;

    pA->Dec_HealthPoints(battle.m_Attacker.m_Damage);
    pD->Dec_HealthPoints(battle.m_Defender.m_Damage);
    // Set only after the forecast, which refuses an attacker that carries this flag. The defender
    // is marked too, so it cannot start an attack of its own while the flag stands.
    pA->m_FoughtThisTurn = true;
    pD->m_FoughtThisTurn = true;

    SXBattleExpCalculation exp;
    exp.m_Melee = pNode->Is_Neighbour_Tiles(pA->m_Tile, pD->m_Tile) ? 1 : 0;
    const CXGameBuilding* pSettlement = Find_GameBuilding_At_Tile(pD->m_Tile);
    // An assault means that the defender's tile holds a building, no ruin, whose owner is at war
    // with the attacker's owner. The building's owner counts here, not the defending unit's.
    exp.m_SettlementAssault = pSettlement != nullptr && !pSettlement->m_IsRuin &&
                                      m_DiplomacyHandler.Is_At_War(pSettlement->m_Owner, pA->m_Owner)
                                  ? 1
                                  : 0;
    Fill_Exp_Side(exp.m_Attacker, *pA, *pTypeA, battle.m_Attacker);
    Fill_Exp_Side(exp.m_Defender, *pD, *pTypeD, battle.m_Defender);
    if (Get_Battle_Exp_Increace(exp)) {
        pA->Inc_Experiance(exp.m_Attacker.m_ExperianceGained);
        pD->Inc_Experiance(exp.m_Defender.m_ExperianceGained);
    }

    done.m_AttackerKilled = exp.m_Attacker.m_Killed;
    done.m_DefenderKilled = exp.m_Defender.m_Killed;
    // Owners are copied while both units still exist; the diplomacy report and the human check
    // below need them after a release.
    const POID attackerOwner = pA->m_Owner;
    const POID defenderOwner = pD->m_Owner;
    // The released objects are gone from here on.
    if (done.m_DefenderKilled != 0) Release_Killed_GameUnit(defender, attackerOwner);
    // When both units died, each release names the other side's owner as the killer, which works
    // because the owners are held in local copies.
    if (done.m_AttackerKilled != 0) Release_Killed_GameUnit(attacker, defenderOwner);
    // True when a human player's unit killed its opponent, whether it was attacking or defending.
    const bool humanKilled = (Is_Human_Owned(attackerOwner) && done.m_DefenderKilled != 0) ||
                             (Is_Human_Owned(defenderOwner) && done.m_AttackerKilled != 0);
    if (humanKilled && m_pAppHooks != nullptr) m_pAppHooks->Event__Enemy_Unit_Killed();
    // Both ids must still belong to living units for a retreat, so this is skipped as soon as one
    // side has died. The defender is handled before the attacker.
    if (done.m_AttackerKilled == 0 && done.m_DefenderKilled == 0) {
        Do_Battle__AutoRetreat(defender, attacker, battle, exp.m_Melee != 0);
        Do_Battle__AutoRetreat(attacker, defender, battle, exp.m_Melee != 0);
    }
    return done;
}

// ---- Unit queries ----

int CXGameHandler::Get_GameObject_HealthPoint_Percentage(GOID id) const {
    const CXGameObject* pObject = Get_GameObject(id);
    if (!Is_Ready_To_Use() || pObject == nullptr || pObject->m_MaxHealthPoints == 0) return 100;
    return pObject->m_HealthPoints * 100 / pObject->m_MaxHealthPoints;
}

// Any building that is no ruin makes the unit a garrison, whoever owns the building.
// Has_GameBuilding_Garrison is stricter about this and compares the owners.
bool CXGameHandler::Is_GameUnit_Garrison(GOID id) const {
    const CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
    if (!Is_Ready_To_Use() || pUnit == nullptr) return false;
    const CXGameBuilding* pBuilding = Find_GameBuilding_At_Tile(pUnit->m_Tile);
    return pBuilding != nullptr && !pBuilding->m_IsRuin;
}

// Writes the unit's id only on success; on false the caller's variable keeps its old value.
bool CXGameHandler::Has_GameBuilding_Garrison(GOID settlement, GOID& unit) const {
    const CXGameBuilding* pBuilding = Get_GameBuilding_By_Index(settlement);
    if (!Is_Ready_To_Use() || pBuilding == nullptr || !Is_GameUnit_Present_At_Tile(pBuilding->m_Tile)) return false;
    const GOID id = Get_GameUnit_ID_At_Tile(pBuilding->m_Tile);
    const CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
    if (pUnit == nullptr || pUnit->m_Owner != pBuilding->m_Owner) return false;
    unit = id;
    return true;
}

bool CXGameHandler::Is_GameUnit_Type_Infantry(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    return pType != nullptr && pType->m_IsInfantry;
}

bool CXGameHandler::Is_GameUnit_Type_Cavalry(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    return pType != nullptr && pType->m_IsCavalry;
}

bool CXGameHandler::Is_GameUnit_Type_Archer(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    return pType != nullptr && pType->m_IsArcher;
}

bool CXGameHandler::Is_GameUnit_Type_Scout(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    return pType != nullptr && pType->m_IsScout;
}

bool CXGameHandler::Is_GameUnit_Type_Healer(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    return pType != nullptr && pType->m_IsHealer;
}

bool CXGameHandler::Is_GameUnit_Type_Civilian(GOID id) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(id);
    return pType != nullptr && pType->m_IsCivilian;
}

// Judges the target tile alone, not distance or move points. A tile with a building is refused for
// every terrain class, and a missing type or map also gives false.
bool CXGameHandler::Basic_Check_Unit_Move_Allowable(GOID unit, const CXRowCol& tile) const {
    const CXGameUnitType* pType = Get_GameUnitType_Of(unit);
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (pType == nullptr || pNode == nullptr || Is_GameBuilding_Present_At_Tile(tile)) return false;
    // Off the map is no place for any unit, whatever its terrain class.
    if (!Is_Rules_Tile_On_Map(*pNode, tile)) return false;
    switch (pType->m_TerrainClass) {
        case E_TERRAIN_CLASS___LAND: return !Is_GameUnit_Present_At_Tile(tile) && Is_Land_Unit_Tile(*pNode, tile);
        case E_TERRAIN_CLASS___NOT_LAND:
            return !Is_GameUnit_Present_At_Tile(tile) && !pNode->Is_Tile_Land(tile.row, tile.col);
        // This class skips the check for other units, so an occupied tile is accepted here.
        case E_TERRAIN_CLASS___ANY: return true;
        default: return false;
    }
}

bool CXGameHandler::Basic_Check_Build_Place_Unit(const CXRowCol& tile) const {
    const CXWorldmapNode* pNode = Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr || !Is_Rules_Tile_On_Map(*pNode, tile)) return false;
    // Stricter than the move check for land units: an object of any kind on the tile blocks the
    // placement.
    return !Is_GameObject_Present_At_Tile(tile) && Is_Land_Unit_Tile(*pNode, tile);
}

// The garrison test comes last, so its tile lookup runs only for the player's units that can still
// move and only when garrisons are to be left out.
bool CXGameHandler::Is_Unit_Movable_For_Count(const CXGameObject& object, POID player, bool withoutGarrisons) const {
    return object.m_Kind == E_GAMEOBJECT_KIND___UNIT && object.m_Owner == player && object.m_MovePoints > 0 &&
           !(withoutGarrisons && Is_GameUnit_Garrison(object.m_ID));
}

// Civilians are counted as well. Empty slots in m_GameObjects are passed over.
int CXGameHandler::Get_Numof_GameUnit_Movepoints_Over_Zero(POID player, bool withoutGarrisons) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return 0;
    int count = 0;
    for (const auto& pObject : m_GameObjects) {
        if (pObject && Is_Unit_Movable_For_Count(*pObject, player, withoutGarrisons)) ++count;
    }
    return count;
}

// Takes the first fitting unit in the order of m_GameObjects, so repeated calls on an unchanged
// state give the same one. The id is written only when true is returned.
bool CXGameHandler::Get_Random_GameUnit_Movepoints_Over_Zero(POID player, GOID& unit, bool withoutGarrisons) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    // Fighting units first; a civilian only when nothing else can move.
    for (const bool civiliansToo : {false, true}) {
        for (const auto& pObject : m_GameObjects) {
            if (!pObject || !Is_Unit_Movable_For_Count(*pObject, player, withoutGarrisons)) continue;
            const CXGameUnitType* pType = Get_GameUnitType_Of(pObject->m_ID);
            if (pType == nullptr || (pType->m_IsCivilian && !civiliansToo)) continue;
            unit = pObject->m_ID;
            return true;
        }
    }
    return false;
}

}  // namespace qv
