// The tactical step routines: who acts, who is left alone, and what gets queued.
#include "ai/QVaiTacticalRoutines.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

// Each test sets up a small fight, prepares the turn with Think and calls one step routine
// directly, then reads what it queued. Think must come after the units are placed, because it
// starts the turn and updates the vision of players 0 to 2. It also empties the queue, so what
// Kinds and Battle_Target read afterwards was queued by the routine. The queue is not played, so
// any result of a battle has to be set by hand.
class RoutinesTest : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        // A range of at least 2 lets the archer shoot from (4, 4) at (4, 6) without moving next to
        // its target.
        m_Archer = Find_Unit_Type(m_Ai.world.types, [](const qv::CXGameUnitType& t) {
            return t.m_IsArcher && !t.m_IsCavalry && t.m_AttackRange >= 2;
        });
        ASSERT_GE(m_Archer, 0);
    }
    void Think() {
        ASSERT_TRUE(Brain().Begin_Thinking(kAI, 0, 0, 0));
        for (POID p = 0; p < 3; ++p) Game().Get_VisionHandler().Update_Player_Vision(p);
        Body().Clear_All_Actions();
    }
    // The kinds queued, in order.
    std::vector<int> Kinds() const {
        std::vector<int> kinds;
        for (const qv::CXaiAction& a : m_Ai.body.Get_Actions()) kinds.push_back(a.m_Kind);
        return kinds;
    }
    // Gives the target of the first battle in the queue, or -1 when none is queued.
    GOID Battle_Target() const {
        for (const qv::CXaiAction& a : m_Ai.body.Get_Actions()) {
            if (a.m_Kind == qv::E_AI_ACTION___BATTLE) return a.m_SecondObject;
        }
        return -1;
    }
    int m_Archer = -1;
};

// The run of kinds that one attack queues, in order. A direct attack must equal it, and an attack
// after a move must end with it.
const std::vector<int> kAttackFilm{13, 8, 3, 9, 17, 10};

TEST_F(RoutinesTest, AnArcherThatHasFoughtIsNotPickedAgain) {
    const GOID archer = Add_Unit(kAI, {4, 4}, m_Archer);
    const GOID target = Add_Unit(kHuman, {4, 6});
    Think();
    ASSERT_TRUE(qv::BRAIN__Archer_Attack_Enemy(Brain(), kAI));
    EXPECT_EQ(Kinds(), kAttackFilm);
    EXPECT_EQ(Battle_Target(), target);
    // Without a new Think the first attack is still queued, so an empty queue after the second
    // call proves that the routine cleared it.
    Unit(archer).m_FoughtThisTurn = true;
    EXPECT_FALSE(qv::BRAIN__Archer_Attack_Enemy(Brain(), kAI));
    EXPECT_TRUE(Body().Get_Actions().empty()) << "the routine empties the queue first";
}

TEST_F(RoutinesTest, SixHitPointsAreTooFewToCloseIn) {
    const GOID unit = Add_Unit(kAI, {4, 4});
    Add_Unit(kHuman, {4, 6});
    // The value 7 comes last on purpose for the check after the loop, which reads the queue of the
    // pass that moves.
    for (const int hp : {6, 7}) {
        Unit(unit).m_HealthPoints = static_cast<std::uint8_t>(hp);
        Think();
        EXPECT_EQ(qv::BRAIN__Move_To_Attack_Enemies(Brain(), kAI), hp > 6) << hp;
    }
    EXPECT_EQ(Kinds().back(), qv::E_AI_ACTION___MOVE_UNIT);
}

TEST_F(RoutinesTest, AGarrisonAttacksFromARuinButNotFromItsIntactSettlement) {
    // Picks the first ruin among type ids 0 to 63 and skips ids without a type; -1 makes the
    // assertion below stop the test.
    const int ruin = [this] {
        for (int id = 0; id < 64; ++id) {
            const qv::CXGameBuildingType* pType = m_Ai.world.types.Get_GameBuildingType_Pointer_By_ID(id);
            if (pType != nullptr && pType->m_IsRuin) return id;
        }
        return -1;
    }();
    ASSERT_GE(ruin, 0);
    const GOID settlement = Add_Building(kAI, {4, 4});
    Add_Unit(kAI, {4, 4});
    Add_Unit(kHuman, {4, 5});
    Think();
    EXPECT_FALSE(qv::BRAIN__Attack_Adjacent_Enemies(Brain(), kAI));
    // Only the building's type changes between the two calls. Units and tiles stay as they were,
    // so the ruin alone turns the refusal into an attack.
    ASSERT_TRUE(Game().Get_GameBuilding_By_Index(settlement)->Change_Type(ruin));
    EXPECT_TRUE(qv::BRAIN__Attack_Adjacent_Enemies(Brain(), kAI));
    EXPECT_EQ(Kinds(), kAttackFilm);
}

TEST_F(RoutinesTest, TheWeakEnemyWithTheLowerIdIsTriedFirst) {
    const GOID first = Add_Unit(kHuman, {5, 8});
    const GOID second = Add_Unit(kHuman, {3, 8});
    // Both enemies have 7 hit points and stand in rows 5 and 3, one on either side of the
    // attacker's row 4, which leaves the id to decide.
    Unit(first).m_HealthPoints = 7;
    Unit(second).m_HealthPoints = 7;
    Unit(Add_Unit(kAI, {4, 5})).m_Experiance = 3000;
    Think();
    ASSERT_TRUE(qv::BRAIN__Destroy_Enemy(Brain(), kAI));
    EXPECT_EQ(Battle_Target(), first);
    const std::vector<int> kinds = Kinds();
    ASSERT_GE(kinds.size(), 6u);
    EXPECT_EQ(std::vector<int>(kinds.end() - 6, kinds.end()), kAttackFilm) << "a move, then the attack";
}

TEST_F(RoutinesTest, NoReinforcementForAnEnemyOnItsOwnSettlement) {
    const GOID unit = Add_Unit(kAI, {5, 5});
    Unit(unit).m_bgInGroup = true;
    const GOID mate = Add_Unit(kAI, {5, 8});
    Unit(mate).m_bgInGroup = true;
    Add_Building(kHuman, {3, 5});
    Add_Unit(kHuman, {3, 5});
    Think();
    EXPECT_FALSE(qv::BRAIN__Move_Reinforcement_To_Battle(Brain(), kAI));
    // These three stand at (4, 3), (5, 3) and (6, 3), off the settlement, and with them the mate
    // is sent.
    for (int i = 0; i < 3; ++i) Add_Unit(kHuman, {4 + i, 3});
    Think();
    ASSERT_TRUE(qv::BRAIN__Move_Reinforcement_To_Battle(Brain(), kAI));
    EXPECT_EQ(Unit(mate).m_aiTask.m_Type, qv::E_AI_UNITTASK___MOVE_TO_REINFORCE_UNIT);
    EXPECT_EQ(Unit(mate).m_aiTask.m_TargetID, unit);
    EXPECT_EQ(Kinds().back(), qv::E_AI_ACTION___MOVE_UNIT);
}

TEST_F(RoutinesTest, TakingASettlementQueuesNothingInPlay) {
    Add_Building(kHuman, {4, 6});  // unguarded
    Add_Unit(kAI, {4, 4});
    Think();
    EXPECT_FALSE(qv::BRAIN__Take_Building__Move_Unit(Brain(), kAI)) << "a settlement is never a movable tile";
    EXPECT_TRUE(Body().Get_Actions().empty());
}

}  // namespace
}  // namespace ai_test
