/*
 * Stages battles on a headless game and checks what Do_Battle leaves behind in both units, in its
 * returned kill flags and in the application hooks. A test places units or settlements on fixture
 * tiles, presets facing, hit points or the fought flag, calls Do_Battle and reads the units back
 * through their ids. The steps come in a fixed order that the tests pin down: some refusals happen
 * before the units turn, others after, and damage, experience, sprite updates and the kill event
 * belong to a battle that is carried out. The last test calls the turning step on its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/battle/battle_fixture.h"

namespace {

using battle_test::BattleTest;
using battle_test::kArcher;
using battle_test::kBlue;
using battle_test::kCivilian;
using battle_test::kFort;
using battle_test::kHeavyHorse;
using battle_test::kHuman;
using battle_test::kMedium;
using battle_test::kPlain;
using battle_test::kRed;
using qv::CXGameUnit;
using qv::CXRowCol;
using qv::E_DIPLOMACY_STATUS___WAR;
using qv::GOID;

constexpr std::int32_t kRight = CXGameUnit::C_Facing_Right;
constexpr std::int32_t kLeft = CXGameUnit::C_Facing_Left;

// Both units start with their backs to each other, so the two facing checks can pass only if
// Do_Battle turned them. Each loses 6 of 20 hit points, and those two losses make up the 12 damage
// in the experience sum: 100 + 12 + 5 = 117 for either side.
TEST_F(BattleTest, MeleeCarriedOut) {
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, kNext, kPlain);
    U(a).m_Facing = kLeft;
    U(d).m_Facing = kRight;
    const qv::SXBattleDoneData done = m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(done.m_AttackerKilled, 0);
    EXPECT_EQ(done.m_DefenderKilled, 0);
    EXPECT_EQ(U(a).m_HealthPoints, 14);
    EXPECT_EQ(U(d).m_HealthPoints, 14);
    EXPECT_TRUE(U(a).m_FoughtThisTurn);
    EXPECT_TRUE(U(d).m_FoughtThisTurn) << "the defender has fought too";
    EXPECT_EQ(U(a).m_Experiance, 117) << "100 + 12 damage + 5";
    EXPECT_EQ(U(d).m_Experiance, 117);
    EXPECT_EQ(U(a).m_Facing, kRight);
    EXPECT_EQ(U(d).m_Facing, kLeft);
    // The order counts here: the attacker's sprite is updated first, then the defender's, once
    // each.
    EXPECT_EQ(m_BattleHooks.m_SpriteUpdates, (std::vector<GOID>{a, d}));
    EXPECT_EQ(m_BattleHooks.m_LastMapNode, gh_test::kMapNodeID);
    EXPECT_EQ(m_BattleHooks.m_KillEvents, 0);

    // The fought flag set by the first battle refuses the second one, so the defender keeps 14 hit
    // points instead of losing 6 more.
    const qv::SXBattleDoneData again = m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(again.m_AttackerKilled + again.m_DefenderKilled, 0);
    EXPECT_EQ(U(d).m_HealthPoints, 14) << "one attack per turn";
}

// An archer firing from a distance takes no damage in return, so 20 stays 20 while the target
// drops by 3. Both end at 103, which leaves no room for the 5 that a melee adds on top of the
// damage.
TEST_F(BattleTest, RangedShotHurtsOnlyTheDefender) {
    const GOID archer = New_Unit(kRed, kHere, kArcher);
    const GOID d = New_Unit(kBlue, kFar, kPlain);
    m_pGame->Do_Battle(archer, d, kMedium);
    EXPECT_EQ(U(archer).m_HealthPoints, 20);
    EXPECT_EQ(U(d).m_HealthPoints, 17);
    EXPECT_EQ(U(archer).m_Experiance, 103) << "a survivor gains at least 3";
    EXPECT_EQ(U(d).m_Experiance, 103);
}

// The defender has 5 hit points left and dies, which also weakens its blow: 3 * 5 / 6 = 2.5 is cut
// to 2, so the human ends at 18. The 7 damage in the experience sum are the 5 hit points taken
// from the victim plus these 2. The relation is read beforehand because the test asks only that it
// falls, not by how much.
TEST_F(BattleTest, HumanKillsAnAttacker) {
    const GOID human = New_Unit(kHuman, kHere, kPlain);
    const GOID red = New_Unit(kRed, kNext, kPlain, 5);
    const int relationBefore = Diplomacy().Get_Relation_As_Int(kHuman, kRed);
    const qv::SXBattleDoneData done = m_pGame->Do_Battle(human, red, kMedium);
    EXPECT_EQ(done.m_DefenderKilled, 1);
    EXPECT_EQ(done.m_AttackerKilled, 0);
    EXPECT_EQ(m_pGame->Get_GameObject(red), nullptr) << "the dead unit is released";
    // Releasing frees the id as well as the object, so an id kept across a battle has to be looked
    // up again before use.
    EXPECT_FALSE(Object_ID_Used(red));
    EXPECT_EQ(U(human).m_HealthPoints, 18) << "3 scaled by 5 / 6";
    EXPECT_EQ(U(human).m_Experiance, 118) << "100 + 7 damage + 5 + 6 for the kill";
    EXPECT_LT(Diplomacy().Get_Relation_As_Int(kHuman, kRed), relationBefore);
    EXPECT_EQ(m_BattleHooks.m_KillEvents, 1);
}

// The hook counter runs on through all three battles, so after the first kill it must stay at 1.
// What decides is that the killing unit is the human's, whether it attacked or defended.
TEST_F(BattleTest, KillEventOnlyWhenTheHumansUnitKills) {
    // A weak computer attacker dies on the human's unit.
    const GOID red = New_Unit(kRed, kHere, kPlain, 2);
    const GOID human = New_Unit(kHuman, kNext, kPlain);
    qv::SXBattleDoneData done = m_pGame->Do_Battle(red, human, kMedium);
    EXPECT_EQ(done.m_AttackerKilled, 1);
    EXPECT_EQ(done.m_DefenderKilled, 0);
    EXPECT_EQ(m_pGame->Get_GameObject(red), nullptr);
    EXPECT_EQ(m_BattleHooks.m_KillEvents, 1) << "the human defended and killed";

    // A computer unit kills the human's unit: no event.
    const GOID victim = New_Unit(kHuman, CXRowCol(3, 4), kPlain, 4);
    // The later battles use tiles well away from the first, so the human's surviving unit plays no
    // part in them.
    const GOID killer = New_Unit(kBlue, CXRowCol(3, 3), kPlain);
    done = m_pGame->Do_Battle(killer, victim, kMedium);
    EXPECT_EQ(done.m_DefenderKilled, 1);
    EXPECT_EQ(m_BattleHooks.m_KillEvents, 1);

    // Two computer players: no event either.
    const GOID blue = New_Unit(kBlue, CXRowCol(15, 4), kPlain, 3);
    const GOID other = New_Unit(kRed, CXRowCol(15, 3), kPlain);
    done = m_pGame->Do_Battle(other, blue, kMedium);
    EXPECT_EQ(done.m_DefenderKilled, 1);
    EXPECT_EQ(m_BattleHooks.m_KillEvents, 1);
}

// A battle against a garrison leaves out both the damage and the 5 of a field melee: the winner
// gets just the 6 for the kill, 100 + 6 = 106. Its loss is again cut down to a whole number, 7 * 5
// / 6 = 5.83 becoming 5, so 20 drops to 15.
TEST_F(BattleTest, SettlementAssaultGivesOnlyKillExperience) {
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(kRed, kBlue, E_DIPLOMACY_STATUS___WAR, false));
    New_Building(kBlue, kNext, kFort);
    const GOID garrison = New_Unit(kBlue, kNext, kPlain, 5);
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const qv::SXBattleDoneData done = m_pGame->Do_Battle(a, garrison, kMedium);
    EXPECT_EQ(done.m_DefenderKilled, 1);
    EXPECT_EQ(U(a).m_HealthPoints, 15) << "7 scaled by 5 / 6";
    EXPECT_EQ(U(a).m_Experiance, 106);

    // With a garrison at full strength nobody dies, so there is no kill bonus and both sides fall
    // back to the survivor's minimum of 3.
    New_Building(kBlue, CXRowCol(4, 5), kFort);
    const GOID strong = New_Unit(kBlue, CXRowCol(4, 5), kPlain);
    const GOID b = New_Unit(kRed, CXRowCol(4, 4), kPlain);
    m_pGame->Do_Battle(b, strong, kMedium);
    EXPECT_EQ(U(b).m_Experiance, 103);
    EXPECT_EQ(U(strong).m_Experiance, 103);
}

// An attacker with a single hit point is the extreme case for scaling damage by strength. The
// garrison must stay at exactly 10: a negative damage would show up as a gain.
TEST_F(BattleTest, WeakenedAttackerDiesWithoutHealingTheGarrison) {
    New_Building(kBlue, kNext, kFort);
    const GOID garrison = New_Unit(kBlue, kNext, kCivilian, 10);
    const GOID horse = New_Unit(kRed, kHere, kHeavyHorse, 1);
    const qv::SXBattleDoneData done = m_pGame->Do_Battle(horse, garrison, kMedium);
    EXPECT_EQ(done.m_AttackerKilled, 1);
    EXPECT_EQ(U(garrison).m_HealthPoints, 10);
}

// Two units of the same owner do not fight, yet the turn towards each other comes before that
// refusal. The attacker stands on the right here, so it must end up facing left and the defender
// right, with hit points, experience and fought flags untouched.
TEST_F(BattleTest, RefusedBattleStillTurnsBoth) {
    const GOID a = New_Unit(kRed, kNext, kPlain);
    const GOID d = New_Unit(kRed, kHere, kPlain);
    U(d).m_Facing = kLeft;
    const qv::SXBattleDoneData done = m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(done.m_AttackerKilled + done.m_DefenderKilled, 0);
    EXPECT_EQ(U(a).m_Facing, kLeft);
    EXPECT_EQ(U(d).m_Facing, kRight);
    EXPECT_EQ(U(a).m_HealthPoints, 20);
    EXPECT_FALSE(U(a).m_FoughtThisTurn);
    EXPECT_FALSE(U(d).m_FoughtThisTurn);
    EXPECT_EQ(U(a).m_Experiance, 100);

    // Column 9 lies to the left of this unit, which the previous call left facing right, so the
    // change to left proves a second turn.
    const GOID settlement = New_Building(kBlue, CXRowCol(10, 9), kFort);
    m_pGame->Do_Battle(d, settlement, kMedium);
    EXPECT_EQ(U(d).m_Facing, kLeft) << "a settlement is no opponent, but the unit has turned";
    EXPECT_FALSE(U(d).m_FoughtThisTurn);
}

// A unit that has already fought is turned away before the facing step. The attacker stands to the
// right of its target and would face left if the turn had happened.
TEST_F(BattleTest, BattleRefusedBeforeTurning) {
    const GOID a = New_Unit(kRed, kNext, kPlain);
    const GOID d = New_Unit(kBlue, kHere, kPlain);
    U(a).m_FoughtThisTurn = true;
    m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(U(a).m_Facing, kRight) << "an attacker that has fought does not even turn";
    EXPECT_EQ(U(d).m_HealthPoints, 20);
    // None of these ids names an object; the battle then returns with both kill flags at 0.
    for (const GOID missing : {GOID(-1), GOID(310), GOID(305)}) {
        const qv::SXBattleDoneData done = m_pGame->Do_Battle(missing, d, kMedium);
        EXPECT_EQ(done.m_AttackerKilled + done.m_DefenderKilled, 0) << missing;
    }
    EXPECT_TRUE(m_BattleHooks.m_SpriteUpdates.empty());
}

// Facing follows the columns alone: (3,3) against (2,3) has no left or right, so both keep their
// direction and the call still returns true. Against column 1 the unit in column 3 turns left.
// With the last argument false even a real turn sends no sprite update.
TEST_F(BattleTest, FacingByColumns) {
    const GOID left = New_Unit(kRed, CXRowCol(3, 3), kPlain);
    const GOID above = New_Unit(kBlue, CXRowCol(2, 3), kPlain);
    const GOID building = New_Building(kBlue, CXRowCol(3, 1), kFort);
    U(left).m_Facing = kRight;
    U(above).m_Facing = kLeft;
    EXPECT_TRUE(m_pGame->Set_Facing_Each_other(left, above, false));
    EXPECT_EQ(U(left).m_Facing, kRight) << "same column: unchanged";
    EXPECT_EQ(U(above).m_Facing, kLeft);
    EXPECT_TRUE(m_pGame->Set_Facing_Each_other(left, building, false));
    EXPECT_EQ(U(left).m_Facing, kLeft);
    EXPECT_TRUE(m_BattleHooks.m_SpriteUpdates.empty());
    // A missing partner makes the call fail before it reports a sprite, although updates are asked
    // for here.
    EXPECT_FALSE(m_pGame->Set_Facing_Each_other(left, 299, true));
    EXPECT_TRUE(m_BattleHooks.m_SpriteUpdates.empty());
}

}  // namespace
