// Step 41: gold heals the units in enemy provinces first, infantry before cavalry.
#include "ai/QVaiTacticalRoutines.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

class HealingTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        ASSERT_TRUE(Load_Column_Provinces(m_Ai));
        Add_Building(kHuman, {5, 1});  // province 0, at war with the computer player
        Add_Building(kAI, {5, 5});     // province 1, its own
        // Ownership is worked out from the buildings, so this comes after both have been placed.
        Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All();
        const auto& types = m_Ai.world.types;
        m_Infantry = Find_Unit_Type(types, [](const qv::CXGameUnitType& t) {
            return t.m_IsInfantry && !t.m_IsCavalry && !t.m_IsArcher && !t.m_IsHealer && !t.m_IsScout;
        });
        m_Cavalry = Find_Unit_Type(types, [](const qv::CXGameUnitType& t) { return t.m_IsCavalry && !t.m_IsInfantry; });
        ASSERT_GE(m_Infantry, 0);
        ASSERT_GE(m_Cavalry, 0);
    }
    GOID Damaged(const CXRowCol& tile, int type) {
        const GOID id = Add_Unit(kAI, tile, type);
        // Three points short of full health, so a unit counts as healed only when all of them are
        // restored.
        Unit(id).m_HealthPoints = Unit(id).m_MaxHealthPoints - 3;
        return id;
    }
    bool Heal() {
        // The brain begins its thinking anew for each attempt, so it meets the gold and health set
        // just before.
        Brain().Begin_Thinking(kAI, 0, 0, 0);
        return qv::BRAIN__Heal_Units(Brain(), kAI);
    }
    bool Healed(GOID id) { return Unit(id).m_HealthPoints == Unit(id).m_MaxHealthPoints; }
    int m_Infantry = -1;
    int m_Cavalry = -1;
};

TEST_F(HealingTest, EnemyProvincesFirstInfantryFirstAndNothingWithoutGold) {
    // Created first, yet expected to be healed last: the order must come from province and type,
    // not from the list.
    const GOID home = Damaged({8, 6}, m_Infantry);  // listed first, in its own province
    const GOID cavalry = Damaged({8, 2}, m_Cavalry);
    const GOID infantry = Damaged({9, 2}, m_Infantry);
    qv::CXGamePlayer& player = *Game().Get_GamePlayer(kAI);

    player.m_Gold = 0;
    EXPECT_FALSE(Heal());
    EXPECT_FALSE(Healed(infantry));

    // The exact price of healing the infantry unit, so nothing is left for the other two and
    // whoever is healed shows who came first.
    player.m_Gold = Game().HealUnitDamage_Get_Cost_To_Heal_Max_HP(infantry, qv::E_UNIT_HEALING___GOLD);
    ASSERT_GT(player.m_Gold, 0);
    EXPECT_TRUE(Heal()) << "the gold ran out";
    EXPECT_TRUE(Healed(infantry));
    EXPECT_FALSE(Healed(cavalry));
    EXPECT_FALSE(Healed(home));

    player.m_Gold = 100000;
    // True tells that the gold ran out on the way, false that the passes reached their end. With
    // no gold at all the answer was false as well.
    EXPECT_FALSE(Heal()) << "all five passes ran";
    EXPECT_TRUE(Healed(cavalry));
    EXPECT_TRUE(Healed(home)) << "the fifth pass heals wherever the unit stands";
}

}  // namespace
}  // namespace ai_test
