/*
 * Checks the game handler's battle numbers in the order a fight builds them up: single modifiers,
 * the whole forecast, then the experience gained. The modifier tests place units and settlements
 * on the fixture's map and ask for one effect at a time; the forecast tests compare both sides of
 * the result of Calculate_Battle_Data. A side's m_Damage is what that side loses, so a bonus of
 * the defender shows up in the attacker's damage. The experience test places no units and fills
 * the calculation's input by hand.
 */
#include <gtest/gtest.h>

#include "tests/game/battle/battle_fixture.h"

namespace {

using battle_test::BattleTest;
using battle_test::kArcher;
using battle_test::kAxe;
using battle_test::kBlue;
using battle_test::kCavalryLight;
using battle_test::kCivilian;
using battle_test::kFort;
using battle_test::kHeavyHorse;
using battle_test::kHuman;
using battle_test::kMedium;
using battle_test::kOpenVillage;
using battle_test::kPikeHeavy;
using battle_test::kPlain;
using battle_test::kRed;
using battle_test::kRuinType;
using battle_test::kSword;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

// ---- Values and modifiers ----

TEST_F(BattleTest, ValuesGrowWithExperience) {
    const GOID plain = New_Unit(kRed, kHere, kPlain);
    const GOID archer = New_Unit(kRed, kNext, kArcher);
    // Both units get 2500. That adds 2 to the plain unit's attack and defence (4 + 2 = 6). The
    // archer's attack gains only 1 (4 + 1 = 5), as 2500 holds one whole step of 1400, while its
    // ranged value still gains 2 (3 + 2 = 5).
    U(plain).Set_Experiance(2500);
    U(archer).Set_Experiance(2500);
    EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_Attack_Value__Adjust_For_EXP(plain), 6.0f);
    // The plain type sets no ranged value, and experience must not create one.
    EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_RangedAttack_Value__Adjust_For_EXP(plain), 0.0f);
    EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_Defence_Value__Adjust_For_EXP(plain), 6.0f);
    EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_Attack_Value__Adjust_For_EXP(archer), 5.0f) << "archers by 1400";
    EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_RangedAttack_Value__Adjust_For_EXP(archer), 5.0f);

    const GOID building = New_Building(kRed, kFar, kFort);
    // A settlement's id and ids with no unit behind them still get an answer, and the fallbacks
    // differ: attack 0, but defence 1.
    for (const GOID missing : {building, GOID(200), GOID(310), GOID(-1)}) {
        EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_Attack_Value__Adjust_For_EXP(missing), 0.0f) << missing;
        EXPECT_FLOAT_EQ(m_pGame->Get_GameUnit_Defence_Value__Adjust_For_EXP(missing), 1.0f) << missing;
    }
}

// The tile is passed separately from the unit, so the unit stays on kHere while the effect of each
// other tile is asked for.
TEST_F(BattleTest, TileModifiers) {
    const GOID unit = New_Unit(kRed, kHere, kPlain);
    const CXRowCol hill(1, 1), forest(1, 2), river(1, 3), riverRoad(1, 4), road(1, 5);
    Set_Terrain(hill, false, false, true, false);
    Set_Terrain(forest, false, false, false, true);
    Set_Terrain(river, true, false, false, false);
    Set_Terrain(riverRoad, true, true, false, false);
    Set_Terrain(road, false, true, false, false);
    const struct {
        CXRowCol tile;
        int terrain;
        int river;
    } cases[] = {{hill, 25, 0}, {forest, 25, 0}, {river, 0, -30}, {riverRoad, 0, -30}, {road, 0, 0}, {kFar, 0, 0}};
    // Hill and forest count only as terrain and a river only as river, so each tile gives 0 in the
    // other column. The tile with river and road keeps the full -30, and a road alone is worth
    // nothing.
    for (const auto& c : cases) {
        EXPECT_EQ(m_pGame->Get_Battle_Terrain_Effect(unit, c.tile), c.terrain) << c.tile;
        EXPECT_EQ(m_pGame->Get_Battle_River_Effect(unit, c.tile), c.river) << c.tile;
    }
    EXPECT_EQ(m_pGame->Get_Battle_Terrain_Effect(250, hill), 0) << "no object";
    EXPECT_EQ(m_pGame->Get_Battle_River_Effect(unit, CXRowCol(-3, 900)), 0) << "off the map";
}

// The asking unit is red, yet the blue fort counts in full, and so does the ruin. Owner and ruin
// flag matter for the siege effect, not for this bonus. The values are each type's
// m_BattleDefenceBonus; (2, 8) has no settlement and gives 0.
TEST_F(BattleTest, SettlementBonusOfAnyOwnerRuinsIncluded) {
    const GOID unit = New_Unit(kRed, kHere, kPlain);
    New_Building(kBlue, CXRowCol(2, 2), kFort);
    New_Building(kRed, CXRowCol(2, 4), kRuinType);
    New_Building(kRed, CXRowCol(2, 6), kOpenVillage);
    EXPECT_EQ(m_pGame->Get_Battle_Building_Effect(unit, CXRowCol(2, 2)), 20);
    EXPECT_EQ(m_pGame->Get_Battle_Building_Effect(unit, CXRowCol(2, 4)), 30);
    EXPECT_EQ(m_pGame->Get_Battle_Building_Effect(unit, CXRowCol(2, 6)), 0);
    EXPECT_EQ(m_pGame->Get_Battle_Building_Effect(unit, CXRowCol(2, 8)), 0);
}

TEST_F(BattleTest, HealthPointsModifierByHitPoints) {
    // Indexed by hit points. From 1 to 8 the modifier is 10 x points - 90, so 1 gives -80 and 8
    // gives -10; 9 leaves that line with -5, and 10 and 11 give 0. Zero hit points also give 0,
    // not the worst value.
    const int expected[] = {0, -80, -70, -60, -50, -40, -30, -20, -10, -5, 0, 0};
    const GOID unit = New_Unit(kRed, kHere, kPlain);
    for (int hp = 0; hp < 12; ++hp) {
        U(unit).Set_HealthPoints(hp);
        EXPECT_EQ(m_pGame->Get_Battle_HealthPoints_Effect(unit), expected[hp]) << hp << " hit points";
    }
    New_Building(kRed, kFar, kFort);
    // This unit and the one in the ruin both have 1 hit point and a settlement of their own side
    // around them, so the standing fort is what lifts the -80.
    const GOID garrison = New_Unit(kRed, kFar, kPlain, 1);
    EXPECT_EQ(m_pGame->Get_Battle_HealthPoints_Effect(garrison), 0) << "a garrison fights at full strength";
    New_Building(kRed, CXRowCol(3, 3), kRuinType);
    const GOID inRuin = New_Unit(kRed, CXRowCol(3, 3), kPlain, 1);
    EXPECT_EQ(m_pGame->Get_Battle_HealthPoints_Effect(inRuin), -80) << "a ruin shelters nobody";
}

TEST_F(BattleTest, MatchupsFirstFitWins) {
    // This type is cavalry and archer at once. The table expects the archer flag to take away the
    // bonus against swords (0 instead of 20) but to leave the penalty against pikes (-20).
    qv::CXGameUnitType horseArcher = Unit_Type();
    horseArcher.m_IsInfantry = false;
    horseArcher.m_IsCavalry = true;
    horseArcher.m_IsArcher = true;
    const int kHorseArcher = Define_Extra_UnitType(horseArcher);
    ASSERT_GE(kHorseArcher, 0);
    // Values are seen from the attacker, so turning a pair round flips the sign and swaps the
    // text. The extra 10 follows the weight of the horse: heavy horse and pike give 30 or -30,
    // while the equally heavy pike against light cavalry stays at 20.
    const struct {
        int attacker;
        int defender;
        int value;
        const char* label;
    } cases[] = {
        {kPikeHeavy, kCavalryLight, 20, "Pike vs Cavalry"},
        {kPikeHeavy, kHeavyHorse, 30, "Pike vs Cavalry"},
        {kCavalryLight, kPikeHeavy, -20, "Cavalry vs Pike"},
        {kHeavyHorse, kPikeHeavy, -30, "Cavalry vs Pike"},
        {kSword, kPikeHeavy, 25, "Sword vs Pike"},
        {kPikeHeavy, kSword, -25, "Pike vs Sword"},
        {kAxe, kPikeHeavy, 25, "Axe vs Pike"},
        {kPikeHeavy, kAxe, -25, "Pike vs Axe"},
        {kCavalryLight, kSword, 20, "Cavalry vs Sword"},
        {kSword, kCavalryLight, -20, "Sword vs Cavalry"},
        {kCavalryLight, kAxe, 20, "Cavalry vs Axe"},
        {kAxe, kCavalryLight, -20, "Axe vs Cavalry"},
        {kHorseArcher, kSword, 0, "unchanged"},
        {kHorseArcher, kPikeHeavy, -20, "Cavalry vs Pike"},
        {kPlain, kCavalryLight, 0, "unchanged"},
        {kSword, kAxe, 0, "unchanged"},
    };
    for (const auto& c : cases) {
        const GOID a = New_Unit(kRed, kHere, c.attacker);
        const GOID d = New_Unit(kBlue, kNext, c.defender);
        // The marker tells a text left alone from one set to empty: where no matchup applies, the
        // call returns 0 and must not touch the text.
        qv::CXString text = "unchanged";
        EXPECT_EQ(m_pGame->Get_Battle_UnitType_Effect(a, d, text), c.value) << c.attacker << " vs " << c.defender;
        EXPECT_EQ(text, qv::CXString(c.label)) << c.attacker << " vs " << c.defender;
        // Both units leave the map so that the next pair is placed on empty tiles.
        m_pGame->Release_GameObject(a);
        m_pGame->Release_GameObject(d);
    }
}

// In a standing settlement the siege effect takes the place of the matchup. The same light cavalry
// against the same pike is worth -20 in the open; here the matchup is 0 and the siege effect -25.
TEST_F(BattleTest, GarrisonGetsNoMatchupButSiege) {
    const GOID cavalry = New_Unit(kRed, kHere, kCavalryLight);
    New_Building(kBlue, kNext, kFort);
    const GOID pike = New_Unit(kBlue, kNext, kPikeHeavy);
    qv::CXString text = "unchanged";
    EXPECT_EQ(m_pGame->Get_Battle_UnitType_Effect(cavalry, pike, text), 0);
    EXPECT_EQ(text, qv::CXString("unchanged"));
    EXPECT_EQ(m_pGame->Get_Battle_Siege_Effect(cavalry, pike), -25);

    New_Building(kBlue, CXRowCol(4, 4), kFort);
    // The siege effect also runs the other way: foot attacking a cavalry garrison gains 25, where
    // cavalry attacking a foot garrison loses 25.
    const GOID horseGarrison = New_Unit(kBlue, CXRowCol(4, 4), kCavalryLight);
    const GOID plain = New_Unit(kRed, CXRowCol(3, 4), kPlain);
    EXPECT_EQ(m_pGame->Get_Battle_Siege_Effect(plain, horseGarrison), 25);
    const GOID horse = New_Unit(kRed, CXRowCol(5, 4), kCavalryLight);
    EXPECT_EQ(m_pGame->Get_Battle_Siege_Effect(horse, horseGarrison), 0) << "cavalry against cavalry";
    // (1, 4) is three rows away from the garrison at (4, 4), while the attackers on (3, 4) and (5,
    // 4) stand right beside it.
    const GOID farPlain = New_Unit(kRed, CXRowCol(1, 4), kPlain);
    EXPECT_EQ(m_pGame->Get_Battle_Siege_Effect(farPlain, horseGarrison), 0) << "only from a neighbouring tile";
}

TEST_F(BattleTest, SiegeOnlyAtOwnStandingSettlement) {
    // Light cavalry attacks a plain blue unit in each case, and only the settlement changes. The
    // -25 needs one that belongs to the defender's owner and is no ruin; a blue unit inside a red
    // fort gives 0.
    const struct {
        const char* name;
        POID buildingOwner;
        int buildingType;
        int siege;
    } cases[] = {
        {"own settlement", kBlue, kFort, -25},
        {"another's settlement", kRed, kFort, 0},
        {"own ruin", kBlue, kRuinType, 0},
    };
    for (const auto& c : cases) {
        const GOID b = New_Building(c.buildingOwner, kNext, c.buildingType);
        const GOID d = New_Unit(kBlue, kNext, kPlain);
        const GOID a = New_Unit(kRed, kHere, kCavalryLight);
        EXPECT_EQ(m_pGame->Get_Battle_Siege_Effect(a, d), c.siege) << c.name;
        // The settlement goes too: left on kNext, it would still be there to affect the next case.
        for (const GOID id : {a, d, b}) m_pGame->Release_GameObject(id);
    }
}

// ---- The forecast ----

TEST_F(BattleTest, PlainMeleeHurtsBothSides) {
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, kNext, kPlain);
    const qv::SXBattleData data = Forecast(a, d);
    ASSERT_EQ(data.m_Valid, 1);
    EXPECT_EQ(data.m_Attacker.m_ID, a);
    EXPECT_EQ(data.m_Defender.m_ID, d);
    EXPECT_EQ(data.m_Attacker.m_HealthPoints, 20);
    EXPECT_FLOAT_EQ(data.m_Attacker.m_Attack, 4.0f);
    EXPECT_FLOAT_EQ(data.m_Defender.m_Defence, 4.0f);
    EXPECT_EQ(data.m_Attacker.m_Damage, 6);
    EXPECT_EQ(data.m_Defender.m_Damage, 6);
    EXPECT_EQ(U(a).m_HealthPoints, 20) << "a forecast changes nothing";
    EXPECT_FALSE(U(a).m_FoughtThisTurn);
}

// The attacker's matchup of -20 is not listed as its penalty. It moves to the defender as +20 and
// keeps the text written from the attacker's view. The attacker then loses 7 (6 x 1.2 = 7.2), and
// the defender's loss stays 6.
TEST_F(BattleTest, NegativeMatchupShownForTheDefender) {
    const GOID cavalry = New_Unit(kRed, kHere, kCavalryLight);
    const GOID pike = New_Unit(kBlue, kNext, kPikeHeavy);
    const qv::SXBattleData data = Forecast(cavalry, pike);
    ASSERT_EQ(data.m_Valid, 1);
    EXPECT_EQ(data.m_Attacker.m_Matchup, 0);
    EXPECT_EQ(data.m_Attacker.m_MatchupText, qv::CXString());
    EXPECT_EQ(data.m_Defender.m_Matchup, 20);
    EXPECT_EQ(data.m_Defender.m_MatchupText, qv::CXString("Cavalry vs Pike"));
    EXPECT_EQ(data.m_Defender.m_TotalPercent, 20);
    EXPECT_EQ(data.m_Attacker.m_Damage, 7);
    EXPECT_EQ(data.m_Defender.m_Damage, 6);

    // With the pike attacking, the matchup is already positive and stays on the attacker's side,
    // so now the defender's loss rises to 7.
    const qv::SXBattleData back = Forecast(pike, cavalry);
    EXPECT_EQ(back.m_Attacker.m_Matchup, 20);
    EXPECT_EQ(back.m_Attacker.m_MatchupText, qv::CXString("Pike vs Cavalry"));
    EXPECT_EQ(back.m_Defender.m_Damage, 7);
}

// The defender's tile acts on what the defender deals: the river brings the attacker's loss down
// from 6 to 3 and leaves the defender's own loss at 6.
TEST_F(BattleTest, DefenderTerrainAndRiver) {
    const CXRowCol riverRoad(10, 11);
    Set_Terrain(riverRoad, true, true, false, false);
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, riverRoad, kPlain);
    qv::SXBattleData data = Forecast(a, d);
    EXPECT_EQ(data.m_Defender.m_River, -30) << "a road makes no difference";
    EXPECT_EQ(data.m_Defender.m_Terrain, 0);
    EXPECT_EQ(data.m_Attacker.m_Damage, 3);
    EXPECT_EQ(data.m_Defender.m_Damage, 6);

    // Set_Terrain writes all its bits at once, so river and road are cleared and the hill's 25
    // stands alone: 6 x 1.25 = 7.5, expected as 7.
    Set_Terrain(riverRoad, false, false, true, false);
    data = Forecast(a, d);
    EXPECT_EQ(data.m_Defender.m_Terrain, 25);
    EXPECT_EQ(data.m_Attacker.m_Damage, 7);
    EXPECT_EQ(data.m_Attacker.m_Terrain + data.m_Attacker.m_River + data.m_Attacker.m_Settlement, 0);
}

// Distance picks the value used. One step away the archer fights with attack 4 and is hit back;
// two steps away, the full range of its type, it shoots with its ranged value and takes nothing in
// return.
TEST_F(BattleTest, ArcherMeleeOrRange) {
    const GOID archer = New_Unit(kRed, kHere, kArcher);
    const GOID near = New_Unit(kBlue, kNext, kPlain);
    const GOID far = New_Unit(kBlue, kFar, kPlain);
    const qv::SXBattleData melee = Forecast(archer, near);
    EXPECT_EQ(melee.m_Defender.m_Damage, 6) << "ordinary attack in melee";
    EXPECT_EQ(melee.m_Attacker.m_Damage, 6) << "counter-damage in melee";
    const qv::SXBattleData ranged = Forecast(archer, far);
    ASSERT_EQ(ranged.m_Valid, 1);
    EXPECT_EQ(ranged.m_Defender.m_Damage, 3) << "ranged value 3";
    EXPECT_EQ(ranged.m_Attacker.m_Damage, 0);
}

// A shot that costs 3 in the open costs a garrison 2. With 1 hit point the archer's -80 leaves 3 x
// 0.2 = 0.6, which is 0 in whole points, and taking one more off must not make it -1.
TEST_F(BattleTest, RangedShotAtSettlementLosesOnePoint) {
    const GOID archer = New_Unit(kRed, kHere, kArcher);
    New_Building(kBlue, kFar, kFort);
    const GOID garrison = New_Unit(kBlue, kFar, kPlain);
    qv::SXBattleData data = Forecast(archer, garrison);
    EXPECT_EQ(data.m_Defender.m_Settlement, 20);
    EXPECT_EQ(data.m_Defender.m_Damage, 2);
    U(archer).Set_HealthPoints(1);
    data = Forecast(archer, garrison);
    ASSERT_EQ(data.m_Valid, 1);
    EXPECT_EQ(data.m_Defender.m_Damage, 0) << "0 stays 0";
}

// Attack 16 against defence 4 gives 4 x 6 = 24. When that exceeds the hit points left, it is cut
// to them and the other side's loss shrinks in the same ratio: 2.5, expected as 2. Ten hit points
// carry no weakness modifier, so none mixes into these sums.
TEST_F(BattleTest, DamageCappedAndScaled) {
    const GOID horse = New_Unit(kRed, kHere, kHeavyHorse);
    const GOID weak = New_Unit(kBlue, kNext, kPlain, 10);
    qv::SXBattleData data = Forecast(horse, weak);
    EXPECT_EQ(data.m_Defender.m_Damage, 10) << "24 capped at the hit points";
    EXPECT_EQ(data.m_Attacker.m_Damage, 2) << "6 x 10 / 24";

    // The same rule with the roles turned: now the attacker is the side that would lose more than
    // it has, and the defender's loss is scaled down.
    const GOID attacker = New_Unit(kBlue, CXRowCol(12, 10), kPlain, 10);
    const GOID strong = New_Unit(kRed, CXRowCol(12, 11), kHeavyHorse);
    data = Forecast(attacker, strong);
    EXPECT_EQ(data.m_Attacker.m_Damage, 10);
    EXPECT_EQ(data.m_Defender.m_Damage, 2) << "6 x 10 / 24";
}

// The level the other tests use leaves 6 for each side. Level 0 lowers the human's loss to 5 and
// raises red's to 7, level 2 changes neither, and level 3 lowers only red's, to 5.
TEST_F(BattleTest, DifficultyAdjustsTheHumansDamage) {
    const GOID human = New_Unit(kHuman, kHere, kPlain);
    const GOID red = New_Unit(kRed, kNext, kPlain);
    const struct {
        GOID attacker;
        GOID defender;
        int difficulty;
        int humanDamage;
        int redDamage;
    } cases[] = {{human, red, 0, 5, 7}, {human, red, 3, 6, 5}, {red, human, 0, 5, 7}, {red, human, 2, 6, 6}};
    for (const auto& c : cases) {
        const qv::SXBattleData data = Forecast(c.attacker, c.defender, c.difficulty);
        // The adjustment follows the human player and not the attacking side, so the two sides are
        // sorted by owner before they are compared.
        const qv::SXBattleSideData& h = c.attacker == human ? data.m_Attacker : data.m_Defender;
        const qv::SXBattleSideData& r = c.attacker == human ? data.m_Defender : data.m_Attacker;
        EXPECT_EQ(h.m_Damage, c.humanDamage) << "difficulty " << c.difficulty;
        EXPECT_EQ(r.m_Damage, c.redDamage) << "difficulty " << c.difficulty;
    }
}

// At -105 per cent the horse's 24 would turn into 24 x -0.05 = -1.2, and the expected loss is 0.
// The attacker's own loss of 1 is also all the hit points it has.
TEST_F(BattleTest, WeakenedAttackerNeverHealsItsTarget) {
    // Hit points -80 and siege -25: the dealt damage would come out below zero.
    const GOID horse = New_Unit(kRed, kHere, kHeavyHorse, 1);
    New_Building(kBlue, kNext, kFort);
    const GOID garrison = New_Unit(kBlue, kNext, kCivilian, 10);
    const qv::SXBattleData data = Forecast(horse, garrison);
    ASSERT_EQ(data.m_Valid, 1);
    EXPECT_EQ(data.m_Attacker.m_TotalPercent, -105);
    EXPECT_EQ(data.m_Defender.m_Damage, 0);
    EXPECT_EQ(data.m_Attacker.m_Damage, 1);
}

TEST_F(BattleTest, ForecastRefusals) {
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, kNext, kPlain);
    const GOID friendly = New_Unit(kRed, CXRowCol(11, 10), kPlain);
    const GOID building = New_Building(kBlue, kFar, kFort);
    const struct {
        const char* name;
        GOID attacker;
        GOID defender;
        int difficulty;
    } cases[] = {
        {"same owner", a, friendly, kMedium}, {"no such level", a, d, 4},  {"negative level", a, d, -1},
        {"settlement defender", a, building, kMedium}, {"empty slot", a, 300, kMedium}, {"id 310", 310, d, kMedium},
        {"negative id", a, -1, kMedium},
    };
    for (const auto& c : cases) {
        // The handler is called directly because Forecast looks up each unit's tile through U,
        // which dereferences the unit pointer; several of these ids have no unit. The tiles are
        // therefore fixed ones.
        const qv::SXBattleData data =
            m_pGame->Calculate_Battle_Data(c.attacker, kHere, c.defender, kNext, c.difficulty);
        EXPECT_EQ(data.m_Valid, 0) << c.name;
        EXPECT_EQ(data.m_Attacker.m_Damage + data.m_Defender.m_Damage, 0) << c.name;
    }
    // The same pair is refused only because of this flag. It is cleared again below so that the
    // last refusal can come from the absent map alone.
    U(a).m_FoughtThisTurn = true;
    EXPECT_EQ(Forecast(a, d).m_Valid, 0) << "already fought";
    U(a).m_FoughtThisTurn = false;
    m_BattleHooks.m_pMap = nullptr;
    EXPECT_EQ(Forecast(a, d).m_Valid, 0) << "no map node";
}

// ---- Experience ----

TEST_F(BattleTest, ExperienceRule) {
    // Gains depend on more than damage. With equal damage, 999 experience earns 15 and 1000 earns
    // 10. A killed side gets 0, whichever side it is. Survivors get at least 3 in these cases,
    // even with a factor of 0.1, and an assault earns the attacker 6 with a kill but 3 without.
    const struct {
        const char* name;
        bool melee;
        bool assault;
        bool aKilled, dKilled;
        float aExp, dExp;
        float aDamage, dDamage;
        float aFactor, dFactor;
        int aGain, dGain;
    } cases[] = {
        {"veteran in melee", true, false, false, false, 2500, 100, 10, 10, 1.0f, 1.0f, 13, 25},
        {"bands", true, false, false, false, 999, 1000, 5, 5, 1.0f, 1.0f, 15, 10},
        {"damage counts to 30", true, false, false, false, 3000, 0, 40, 40, 1.0f, 2.0f, 15, 25},
        {"at range", false, false, false, false, 0, 0, 0, 6, 1.0f, 1.0f, 3, 3},
        {"assault with a kill", true, true, false, true, 0, 0, 5, 20, 1.0f, 1.0f, 6, 0},
        {"assault without a kill", true, true, false, false, 0, 0, 5, 5, 1.0f, 1.0f, 3, 3},
        {"defender killed the attacker", true, false, true, false, 0, 1500, 20, 2, 1.0f, 1.0f, 0, 23},
        {"small factor", true, false, false, false, 0, 0, 1, 1, 0.1f, 0.1f, 3, 3},
    };
    for (const auto& c : cases) {
        qv::SXBattleExpCalculation data;
        data.m_Melee = c.melee;
        data.m_SettlementAssault = c.assault;
        // The last field starts at -7, a gain no case expects, so a result that was never written
        // cannot pass, not even where 0 is expected.
        data.m_Attacker = {c.aKilled, c.aExp, c.aDamage, c.aFactor, 4.0f, 4.0f, -7};
        data.m_Defender = {c.dKilled, c.dExp, c.dDamage, c.dFactor, 4.0f, 4.0f, -7};
        ASSERT_TRUE(m_pGame->Get_Battle_Exp_Increace(data)) << c.name;
        EXPECT_EQ(data.m_Attacker.m_ExperianceGained, c.aGain) << c.name;
        EXPECT_EQ(data.m_Defender.m_ExperianceGained, c.dGain) << c.name;
    }
}

}  // namespace
