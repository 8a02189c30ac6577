/*
 * Checks what healing a unit costs and does: price per hit point, rounding, the limits set by
 * damage and gold, and the loss of experience at half price. Most cases place one hurt blue unit,
 * give its owner a sum of gold, heal, and compare hit points, gold and turn flags. The fixture
 * registers a unit type with uneven prices so that rounding in either direction shows. The checks
 * on where a unit may heal are separate from the heal itself, and pregame healing follows its own
 * payment rule.
 */
#include <gtest/gtest.h>

#include "tests/game/battle/battle_fixture.h"

namespace {

using battle_test::BattleTest;
using battle_test::kBlue;
using battle_test::kFort;
using battle_test::kPlain;
using battle_test::kRed;
using qv::CXRowCol;
using qv::E_UNIT_HEALING___GOLD;
using qv::E_UNIT_HEALING___HALF_GOLD_AND_EXPERIANCE;
using qv::GOID;

constexpr auto kGold = E_UNIT_HEALING___GOLD;
constexpr auto kHalf = E_UNIT_HEALING___HALF_GOLD_AND_EXPERIANCE;

// A type with full-heal cost 42 and 20 hit points: 2.1 gold per point, 1.05 at half price.
class HealingTest : public BattleTest {
protected:
    // War between red and blue is declared here because the position checks look for enemies, and
    // the extra type must exist before a unit is made from it.
    void SetUp() override {
        BattleTest::SetUp();
        qv::CXGameUnitType type = Unit_Type();
        type.m_FullHealCost = 42;
        m_Type = Define_Extra_UnitType(type);
        ASSERT_GE(m_Type, 0);
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(kRed, kBlue, qv::E_DIPLOMACY_STATUS___WAR, false));
    }
    // Besides placing the unit, this overwrites the blue player's gold, so a test that needs
    // another sum must set it afterwards.
    GOID Hurt_Unit(int healthPoints, int gold) {
        Player(kBlue).m_Gold = gold;
        return New_Unit(kBlue, kHere, m_Type, healthPoints);
    }
    int m_Type = -1;
};

// Costs round up and affordable points round down, so a player never gets a point that isn't fully
// paid. Seven points cost 14.7, charged as 15, or 7.35, charged as 8. Ten gold buys 4 points at
// 2.1 (4.76) and 9 at 1.05 (9.52).
TEST_F(HealingTest, Prices) {
    const GOID unit = Hurt_Unit(10, 10);
    EXPECT_FLOAT_EQ(m_pGame->HealUnitDamage_Get_One_HP_Cost(unit, kGold), 2.1f);
    EXPECT_FLOAT_EQ(m_pGame->HealUnitDamage_Get_One_HP_Cost(unit, kHalf), 1.05f);
    EXPECT_EQ(m_pGame->HealUnitDamage_Get_Cost_To_Heal_By_Amount(unit, 7, kGold), 15);
    EXPECT_EQ(m_pGame->HealUnitDamage_Get_Cost_To_Heal_By_Amount(unit, 7, kHalf), 8);
    EXPECT_EQ(m_pGame->HealUnitDamage_Get_Cost_To_Heal_By_Amount(unit, 0, kGold), 0);
    EXPECT_EQ(m_pGame->HealUnitDamage_Get_Cost_To_Heal_By_Amount(unit, -3, kGold), 0);
    EXPECT_EQ(m_pGame->HealUnitDamage_Get_Cost_To_Heal_Max_HP(unit, kGold), 21);
    EXPECT_EQ(m_pGame->HealUnitDamage_Numof_New_HP_Affordable(unit, kGold), 4);
    EXPECT_EQ(m_pGame->HealUnitDamage_Numof_New_HP_Affordable(unit, kHalf), 9);
    // Experience is lost at 70 per healed point, and just in the half-price mode.
    EXPECT_FLOAT_EQ(m_pGame->HealUnitDamage_Get_Experiance_Decreace(3, kHalf), 210.0f);
    EXPECT_FLOAT_EQ(m_pGame->HealUnitDamage_Get_Experiance_Decreace(3, kGold), 0.0f);
    EXPECT_EQ(m_pGame->Get_GameObject_HealthPoints_Damage(unit), 10);
    EXPECT_FALSE(m_pGame->Has_GameObject_Max_HealthPoints(unit));
    // An object index out of range gives a price of 0, and the affordable count must then be 0 too
    // instead of a division by that price.
    EXPECT_EQ(m_pGame->HealUnitDamage_Get_One_HP_Cost(qv::C_Max_GameObjects, kGold), 0.0f);
    EXPECT_EQ(m_pGame->HealUnitDamage_Numof_New_HP_Affordable(-1, kGold), 0);
}

// A request for 20 points is cut to the 5 missing ones before the price is worked out, so the
// excess is not charged. Healing uses up the unit's turn: no move points remain and it counts as
// having fought.
TEST_F(HealingTest, HealByGoldLimitedToTheDamage) {
    const GOID unit = Hurt_Unit(15, 100);
    ASSERT_TRUE(m_pGame->HealUnitDamage_Do(unit, 20, kGold));
    EXPECT_EQ(U(unit).m_HealthPoints, 20);
    EXPECT_EQ(Player(kBlue).m_Gold, 100 - 11) << "5 x 2.1 rounded up";
    EXPECT_TRUE(U(unit).m_HealedThisTurn);
    EXPECT_TRUE(U(unit).m_FoughtThisTurn);
    EXPECT_EQ(U(unit).m_MovePoints, 0);
    EXPECT_TRUE(m_pGame->Has_GameObject_Max_HealthPoints(unit));
}

// With 15 points missing and 10 gold, gold is the tighter limit: 4 points are healed and the unit
// goes from 5 to 9.
TEST_F(HealingTest, HealLimitedToWhatIsAffordable) {
    const GOID unit = Hurt_Unit(5, 10);
    ASSERT_TRUE(m_pGame->HealUnitDamage_Do(unit, 20, kGold));
    EXPECT_EQ(U(unit).m_HealthPoints, 9);
    EXPECT_EQ(Player(kBlue).m_Gold, 1) << "4 x 2.1 rounded up is 9";
}

TEST_F(HealingTest, RefusedHealsChangeNothing) {
    const GOID full = Hurt_Unit(20, 100);
    EXPECT_FALSE(m_pGame->HealUnitDamage_Do(full, 5, kGold));
    EXPECT_EQ(Player(kBlue).m_Gold, 100);
    EXPECT_FALSE(U(full).m_HealedThisTurn);

    // The same unit is now damaged, so the refusals below come from the gold (2 against a price of
    // 2.1) and from the zero amount, not from full health.
    U(full).Set_HealthPoints(10);
    Player(kBlue).m_Gold = 2;
    EXPECT_FALSE(m_pGame->HealUnitDamage_Do(full, 5, kGold)) << "less gold than one point";
    EXPECT_FALSE(m_pGame->HealUnitDamage_Do(full, 0, kGold));
    EXPECT_EQ(Player(kBlue).m_Gold, 2);
    EXPECT_EQ(U(full).m_HealthPoints, 10);
    EXPECT_NE(U(full).m_MovePoints, 0);
    EXPECT_FALSE(m_pGame->HealUnitDamage_Do(qv::C_Max_GameObjects, 5, kGold));
}

// Three points would cost 210 experience and the unit has 100, so the loss stops at zero. Too
// little experience does not block the heal the way too little gold does.
TEST_F(HealingTest, HalfGoldCostsExperienceDownToZero) {
    const GOID unit = Hurt_Unit(10, 100);
    U(unit).Set_Experiance(100);
    ASSERT_TRUE(m_pGame->HealUnitDamage_Do(unit, 3, kHalf));
    EXPECT_EQ(U(unit).m_HealthPoints, 13);
    EXPECT_EQ(U(unit).m_Experiance, 0);
    EXPECT_EQ(Player(kBlue).m_Gold, 96) << "3 x 1.05 rounded up";
}

// An enemy next to the unit blocks healing just when it stands in the open; one inside its own
// settlement does not.
TEST_F(HealingTest, HealingNeedsNoEnemyInTheOpenNextToIt) {
    const GOID unit = Hurt_Unit(10, 100);
    EXPECT_TRUE(m_pGame->HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(unit));
    New_Building(kRed, kNext, kFort);
    const GOID garrison = New_Unit(kRed, kNext, kPlain);
    EXPECT_TRUE(m_pGame->HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(unit)) << "enemy in its own settlement";
    m_pGame->Move_GameObject_To_Tile(garrison, CXRowCol{9, 10}, true, false);
    EXPECT_FALSE(m_pGame->HealUnitDamage_Can_Do_Now_Check_Worldmap_Position(unit));
    EXPECT_EQ(m_pGame->HealUnitDamage_Max_Numof_Hp_Can_Heal_Now(unit), 0);
    // HealUnitDamage_Do checks damage and gold but not the surroundings, so callers have to ask
    // the position check first.
    EXPECT_TRUE(m_pGame->HealUnitDamage_Do(unit, 2, kGold)) << "the heal itself does not look around";
}

// Ten missing points, 100 gold and no enemy placed nearby are still not enough for a non-zero
// answer.
TEST_F(HealingTest, NothingToHealNowOutsideAnOwnedProvince) {
    const GOID unit = Hurt_Unit(10, 100);
    EXPECT_EQ(m_pGame->HealUnitDamage_Max_Numof_Hp_Can_Heal_Now(unit), 0);
}

// The sum is passed in by the caller and is not derived from the damage. The player has 30 gold
// against a price of 50, yet both units are fully healed and the gold stops at 0 instead of going
// to -20. The invalid index in the list is skipped without failing the call.
TEST_F(HealingTest, PregameHealingIsPaidAsALumpSum) {
    Player(kBlue).m_Gold = 30;
    const GOID a = New_Unit(kBlue, kHere, m_Type, 3);
    const GOID b = New_Unit(kBlue, kFar, m_Type, 12);
    ASSERT_TRUE(m_pGame->Pregame_Healing(kBlue, 50, {a, b, qv::C_Max_GameObjects}));
    EXPECT_EQ(U(a).m_HealthPoints, 20);
    EXPECT_EQ(U(b).m_HealthPoints, 20);
    EXPECT_EQ(Player(kBlue).m_Gold, 0);
    EXPECT_FALSE(U(a).m_HealedThisTurn) << "free healing leaves the unit its turn";
    EXPECT_FALSE(m_pGame->Pregame_Healing(8, 10, {}));
}

// Activating a penalty that is already running sets its turn count back to 0 instead of leaving it
// at 5.
TEST_F(HealingTest, DeclareWarPenaltyRestartsItsCount) {
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(kRed));
    Player(kRed).m_DeclareWarPenaltyTurns = 5;
    ASSERT_TRUE(m_pGame->Set_DeclareWarPenalty_Active(kRed));
    EXPECT_TRUE(m_pGame->Is_DeclareWarPenalty_Active(kRed));
    EXPECT_EQ(m_pGame->Get_DeclareWarPenalty_Turns_Passed(kRed), 0);
}

}  // namespace
