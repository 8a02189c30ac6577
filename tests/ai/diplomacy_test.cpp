// The computer players' diplomacy: war rules, trespassing, compensation, messages and record.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/CXRandomNumberGenerator.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

using qv::CXaiSUB_Diplomacy;
using qv::E_DIPLOMACY_STATUS___WAR;

// Stands in for the game's windows and writes each call into one string, so a test can check which
// calls came and in which order.
class MessageHooks : public qv_test::RulesOnlyAiHooks {
public:
    bool Exist_MsgBox_AIplay() const override { return true; }
    void MsgBox_AIplay_Hide(bool clear) override { m_Log += clear ? "hide+clear;" : "hide;"; }
    void MsgBox_AIplay_Add_Message(const qv::SaiPlayMsg& m) override {
        m_Log += "add " + std::to_string(m.m_Player) + "," + std::to_string(m.m_OtherPlayer) + "," +
                 std::to_string(m.m_Kind) + ";";
    }
    void MsgBox_AIplay_Show(const qv::CXPoint& at) override {
        m_Log += "show " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)) + ";";
    }
    bool Exist_MsgBox_AIMsgWar() const override { return true; }
    void Set_Pending_War_Message(POID p) override { m_Log += "pending " + std::to_string(p) + ";"; }
    void MsgBox_AIMsgWar_Show(POID p) override { m_Log += "war box " + std::to_string(p) + ";"; }
    // The false result does not stop a declaration: the war, the payment and the message still
    // happen.
    bool Build_GameZone_Borders() override {
        m_Log += "borders;";
        return false;
    }
    // Window size and bar height are fixed so that the position of the message box can be compared
    // with plain numbers.
    qv::CXSize Get_Window_Size() const override { return {800.0f, 480.0f}; }
    float Get_TopBar_Height() const override { return 40.0f; }
    std::string m_Log;
};

class DiplomacyTest : public AiTest {
protected:
    // Fills the game up to six players, since the war rules choose among players 1 to 5, and puts
    // everybody at peace. The logging hooks need the game and the difficulty before the brain uses
    // them.
    void SetUp() override {
        AiTest::SetUp();
        for (POID p = 3; p < 6; ++p) {
            qv::CXGamePlayer* pPlayer = Game().Create_GamePlayer("P", true, p);
            ASSERT_NE(pPlayer, nullptr);
            pPlayer->m_IsAlive = true;
        }
        Game().Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___PEACE);
        m_Hooks.m_pGame = &Game();
        m_Hooks.m_pDifficulty = &m_Ai.difficulty;
        Brain().Set_AppHooks(&m_Hooks);
        // Fixed values replace the drawn ones, each the lowest of its range, so that the
        // settlement counts in the cases lie exactly on or just under a limit.
        Module().Set_Thresholds({2, 4, 10, 18, 28});
        m_Sink.m_Lines.clear();
    }
    CXaiSUB_Diplomacy& Module() { return Brain().m_Diplomacy; }
    // Relations can only be changed by an amount here, so the difference to the wanted value is
    // added. From -10 to -30 that is -20.
    void Set_Relation(POID p, POID q, int value) {
        qv::CXDiplomacyHandler& d = Game().Get_DiplomacyHandler();
        d.Add_Value_To_Relation(p, q, value - d.Get_Relation_As_Int(p, q));
    }
    // Starts on row 6 and fills 16 to a row, which leaves the upper rows free for other units and
    // settlements.
    void Give_Human_Settlements(int n) {
        for (int i = 0; i < n; ++i) Add_Building(kHuman, CXRowCol(6 + i / 16, i % 16));
    }
    int Gold(POID p) { return Game().Get_GamePlayer(p)->m_Gold; }

    MessageHooks m_Hooks;
};

// A war rule's situation and the player it names (none: -1).
struct SRuleCase {
    const char* what;
    int scenario;
    int turn;
    std::vector<POID> atWar;
    std::vector<POID> dead;
    int settlements;
    std::map<POID, int> relations;  // towards player 0
    POID expected;
};

// Gives -1 whenever the rule returns false, whatever it may have written into its output.
POID Run_Rule(CXaiSUB_Diplomacy& module, int scenario) {
    POID player = -1;
    bool named = false;
    switch (scenario) {
        case 0: named = module.C0S0__Declare_War___Should_Now(player); break;
        case 1: named = module.C0S1__Declare_War___Should_Now(player); break;
        case 2: named = module.C0S2__Declare_War___Should_Now(player); break;
        default: named = module.C0S3__Declare_War___Should_Now(player); break;
    }
    return named ? player : -1;
}

// On turn 1 a player below -1 is taken in a fixed order: 4 at -2 wins over 1 at -9. From turn 2
// the most hostile core player is named. Later wars need enough human settlements, and the cases
// sit on both sides of each limit: 3 and 4, 9 and 10, 17 and 18, 27 and 28.
TEST_F(DiplomacyTest, TheWarRulesOfTheFourScenarios) {
    const SRuleCase cases[] = {
        {"provoked: nobody below -1", 0, 1, {}, {}, 0, {}, -1},
        {"provoked: the first below -1", 0, 1, {}, {}, 0, {{1, -2}}, 1},
        {"provoked: in order 4, 1, 2", 0, 1, {}, {}, 0, {{1, -9}, {4, -2}}, 4},
        {"the most hostile of three", 0, 2, {}, {}, 0, {{1, -40}, {2, -30}, {4, -10}}, 1},
        {"scenario 2's core", 2, 5, {}, {}, 0, {{1, -10}, {4, -20}, {5, -30}}, 5},
        {"one core war, few settlements", 0, 5, {1}, {}, 3, {}, -1},
        {"one core war, enough settlements", 0, 5, {1}, {}, 4, {}, 4},
        {"scenario 1: a core player dead, x 1", 1, 5, {}, {4}, 10, {}, 1},
        {"x 1 below the threshold", 1, 5, {}, {4}, 9, {}, -1},
        {"scenario 3: x 2", 3, 5, {1, 3}, {}, 10, {}, 4},
        {"x 3: the first open candidate", 0, 5, {1, 2}, {3}, 18, {}, 4},
        {"x 3: the pair, the more hostile", 0, 5, {1, 2}, {4}, 18, {{5, -20}, {3, -10}}, 5},
        {"x 3: the pair, otherwise its second", 0, 5, {1, 2}, {4}, 18, {{5, -10}, {3, -20}}, 3},
        {"x 3: the pair's first is dead", 0, 5, {1, 2, 4}, {5}, 18, {{5, -20}}, -1},
        {"x 3 below the threshold", 0, 5, {1, 2}, {4}, 17, {}, -1},
        {"x 4: the long order", 2, 5, {1, 4, 2}, {5}, 28, {}, 3},
        {"x 4 below the threshold", 2, 5, {1, 4, 2}, {5}, 27, {}, -1},
        {"x 3 in scenario 2: the pair", 2, 5, {1, 4}, {5}, 18, {{2, -30}, {3, -5}}, 2},
        {"x 5: nobody", 0, 5, {1, 2, 3}, {4, 5}, 40, {}, -1},
    };
    for (const SRuleCase& c : cases) {
        // Status, living players and settlements are all restored first, because the cases share
        // one game and would otherwise build on each other.
        Game().Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___PEACE);
        for (POID p = 1; p < 6; ++p) Game().Get_GamePlayer(p)->m_IsAlive = true;
        for (const GOID id : Game().Get_BuildingList(kHuman)) Game().Release_GameObject(id);
        Give_Human_Settlements(c.settlements);
        for (const POID p : c.atWar) Game().Get_DiplomacyHandler().Set_Diplomatic_Status(p, kHuman, E_DIPLOMACY_STATUS___WAR, false);
        // Relations are set after the wars, so the values in the table stand whatever a change of
        // status does to them.
        for (const auto& [p, r] : c.relations) Set_Relation(p, kHuman, r);
        for (const POID p : c.dead) Game().Get_GamePlayer(p)->m_IsAlive = false;
        Game().Set_Turn(c.turn);
        EXPECT_EQ(Run_Rule(Module(), c.scenario), c.expected) << c.what;
    }
}

// Players 1 and 2 tie at -30, so nobody is strictly the most hostile and a random number picks
// among all three, player 4 at -10 included. A draw of 50 leaves 2 when divided by 3 and means
// player 4.
TEST_F(DiplomacyTest, WithoutAStrictlyMostHostileTheDrawPicks) {
    const POID picks[3] = {1, 2, 4};
    for (const long seed : {1L, 2L, 3L, 4L}) {
        Set_Relation(1, kHuman, -30);
        Set_Relation(2, kHuman, -30);
        Set_Relation(4, kHuman, -10);
        Game().Set_Turn(3);
        qv::RandomNumberGenerator.Set_Seed(seed);
        const int r = qv::RandomNumberGenerator.Get_Random_Int(0, 100);
        // The draw above used up a number, so the same seed is set again and the rule draws that
        // same value.
        qv::RandomNumberGenerator.Set_Seed(seed);
        EXPECT_EQ(Run_Rule(Module(), 0), picks[r % 3]) << seed;
    }
}

TEST_F(DiplomacyTest, APairPlayerAlreadyAtWarIsNotDeclaredOnAgain) {
    // Player 4's slot is unused: three wars and no dead player make x = 3 with every candidate shut.
    Game().Release_GamePlayer(4);
    for (const POID p : {1, 2, 5}) Game().Get_DiplomacyHandler().Set_Diplomatic_Status(p, kHuman, E_DIPLOMACY_STATUS___WAR, false);
    // Player 5 is the more hostile of the pair 5 and 3 but already at war. The rule then names
    // nobody and does not fall back on player 3, although 20 settlements are above the limit of
    // 18.
    Set_Relation(5, kHuman, -40);
    Set_Relation(3, kHuman, -10);
    Give_Human_Settlements(20);
    Game().Set_Turn(9);
    const int goldBefore = Gold(5);
    EXPECT_EQ(Run_Rule(Module(), 0), -1);
    // True here only means that the thinking ran; the count, the gold and the queue show that no
    // war was declared.
    ASSERT_TRUE(Module().Do_Thinking(kHuman, {0, 0, 0}));
    EXPECT_EQ(Module().m_Count, 0);
    EXPECT_EQ(Gold(5), goldBefore);
    EXPECT_TRUE(Module().Get_Message_Queue().empty());
}

// A relation of -2 on turn 1 makes player 1 the provoked one. The thinking call declares the war,
// pays and shows the war box at once, but the player's own message waits in the queue until that
// player's turn to think.
TEST_F(DiplomacyTest, ADeclarationChangesRelationsPaysAndQueuesItsMessage) {
    Set_Relation(1, kHuman, -2);
    Game().Set_Turn(1);
    Game().Get_GamePlayer(1)->m_Gold = 0;
    ASSERT_TRUE(Module().Do_Thinking(kHuman, {0, 0, 0}));
    EXPECT_TRUE(Game().Get_DiplomacyHandler().Is_At_War(1, kHuman));
    EXPECT_LE(Game().Get_DiplomacyHandler().Get_Relation_As_Int(1, kHuman), -19) << "lowered as the rules lower it";
    EXPECT_EQ(Module().m_Count, 1);
    EXPECT_EQ(Module().m_Flag, 1);
    ASSERT_EQ(Module().Get_Message_Queue().size(), 1u);
    EXPECT_EQ(Module().Get_Message_Queue()[0].m_Player, 1);
    EXPECT_EQ(Gold(1), 40) << "no lead: the least compensation";
    // The order matters: old messages are cleared first, the war is noted and shown, and the
    // borders are rebuilt last.
    EXPECT_EQ(m_Hooks.m_Log, "hide+clear;pending 1;war box 1;borders;");
    EXPECT_NE(m_Sink.m_Lines.find("AI war comp: 1 - gold: 40 - Turn: 1\n\n"), std::string::npos);
    m_Hooks.m_Log.clear();
    // Another player's turn succeeds without showing anything, so the waiting message is kept for
    // player 1. A number outside the game gives false.
    EXPECT_TRUE(Module().Event_Player_aiThinking_Started(2));
    EXPECT_EQ(m_Hooks.m_Log, "") << "only the declaring player's messages";
    EXPECT_TRUE(Module().Event_Player_aiThinking_Started(1));
    EXPECT_EQ(m_Hooks.m_Log, "add 1,0,2;show 6,434;");
    EXPECT_FALSE(Module().Event_Player_aiThinking_Started(8));
}

TEST_F(DiplomacyTest, TheRunningGamesCampaignDecides) {
    Set_Relation(1, kHuman, -2);
    Game().Set_Turn(1);
    struct SCase {
        int thinkingCampaign;
        int runningCampaign;
        bool war;
    };
    // The brain is started with one campaign while the hooks report the other. War breaks out only
    // where the hooks report 0, so the value passed to Begin_Thinking does not decide.
    for (const SCase& c : {SCase{0, 1, false}, SCase{1, 0, true}}) {
        Game().Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___PEACE);
        // The reset, and in the second round any earlier change, wipes out the provocation, so it
        // has to be set again.
        Set_Relation(1, kHuman, -2);
        ASSERT_TRUE(Brain().Begin_Thinking(kAI, c.thinkingCampaign, 0, 0));
        m_Hooks.m_Play.m_Campaign = c.runningCampaign;
        ASSERT_TRUE(Brain().Do_Diplomacy());
        EXPECT_EQ(Game().Get_DiplomacyHandler().Is_At_War(1, kHuman), c.war) << c.runningCampaign;
    }
}

TEST_F(DiplomacyTest, TrespassingLowersRelationsByAtMostEight) {
    Add_Building(1, {0, 1});
    Add_Building(2, {0, 5});
    Add_Building(kOther + 1, {0, 9});  // player 3
    Add_Building(kHuman, {0, 13});
    ASSERT_TRUE(Load_Column_Provinces(m_Ai));
    int placed = 0;
    // Fills rows 1 to 3 over four columns, which makes 12 units, more than the limit of eight
    // points can charge for.
    for (int r = 1; r < 12 && placed < 12; ++r) {  // 12 human units in player 1's province
        for (int c = 0; c < 4 && placed < 12; ++c, ++placed) Add_Unit(kHuman, {r, c});
    }
    Add_Unit(kHuman, {3, 5});  // one in player 2's
    Add_Unit(kHuman, {3, 9});  // one in player 3's, at war
    Add_Unit(kHuman, {3, 13});  // his own
    Game().Get_DiplomacyHandler().Set_Diplomatic_Status(3, kHuman, E_DIPLOMACY_STATUS___WAR, false);
    Set_Relation(1, kHuman, -10);
    Set_Relation(2, kHuman, -248);
    Set_Relation(3, kHuman, -10);
    Set_Relation(4, kHuman, -10);
    ASSERT_TRUE(Module().Do_Relation_Decrease_Unit_Trespassing());
    const qv::CXDiplomacyHandler& d = Game().Get_DiplomacyHandler();
    // Twelve units would cost 12 points, but one call takes at most 8: -10 becomes -18.
    EXPECT_EQ(d.Get_Relation_As_Int(1, kHuman), -18);
    EXPECT_EQ(d.Get_Relation_As_Int(2, kHuman), -249) << "one unit, one point";
    EXPECT_EQ(d.Get_Relation_As_Int(3, kHuman), -10) << "at war";
    EXPECT_EQ(d.Get_Relation_As_Int(4, kHuman), -10);
    // With the four units added below, five now stand in the province. Five points would lead from
    // -248 to -253, but relations end at -250.
    Set_Relation(2, kHuman, -248);
    for (int c = 4; c < 8; ++c) Add_Unit(kHuman, {5, c});
    Module().Do_Relation_Decrease_Unit_Trespassing();
    EXPECT_EQ(d.Get_Relation_As_Int(2, kHuman), -250) << "clamped";
}

// An unjust war by the human pays a flat 150, however large his lead of 5000 is. Otherwise the
// payment is 82 % of the lead, so 400 gives 328, but never below 40: a lead of 15 gives 12 and is
// raised to 40. Wars between computer players pay nothing.
TEST_F(DiplomacyTest, CompensationForAWarWithTheHuman) {
    struct SCase {
        const char* what;
        POID declaring;
        POID declaredOn;
        bool unjust;
        int humanGold;  // the lead, without units
        POID paid;
        int amount;
    };
    const SCase cases[] = {
        {"the human's unjust war", kHuman, kOther, true, 5000, kOther, 150},
        {"the human's war, lead 400", kHuman, kOther, false, 400, kOther, 328},
        {"a computer's war, formula 12", kOther, kHuman, false, 15, kOther, 40},
        {"between computers", kAI, kOther, false, 5000, -1, 0},
    };
    for (const SCase& c : cases) {
        // Everybody else starts at zero, so the human's gold is the whole lead and each payment
        // can be read directly from the receiver's gold.
        for (POID p = 0; p < 6; ++p) Game().Get_GamePlayer(p)->m_Gold = 0;
        Game().Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___PEACE);
        Game().Get_GamePlayer(kHuman)->m_Gold = c.humanGold;
        m_Sink.m_Lines.clear();
        ASSERT_TRUE(Module().Event_War_Declared(c.declaring, c.declaredOn, c.unjust)) << c.what;
        if (c.paid >= 0) EXPECT_EQ(Gold(c.paid), c.amount) << c.what;
        // The line is written even when nothing is paid, and then names player 0 with 0 gold,
        // which is why -1 is turned into 0.
        const std::string line = "AI war comp: " + std::to_string(std::max<POID>(c.paid, 0)) + " - gold: " +
                                 std::to_string(c.amount) + " - Turn: " + std::to_string(Game().Get_Turn()) + "\n\n";
        EXPECT_NE(m_Sink.m_Lines.find(line), std::string::npos) << c.what << ": " << m_Sink.m_Lines;
    }
    EXPECT_FALSE(Module().Event_War_Declared(0, 8, false));
    EXPECT_FALSE(Module().Get_Offer_Answer(kHuman, kAI, qv::E_DIPLOMACY_STATUS___PEACE));
}

TEST_F(DiplomacyTest, PeaceTreatiesAreRemembered) {
    Game().Set_Turn(5);
    // The treaty goes through the diplomacy handler with its last argument true, which reaches the
    // module and stores the turn under the other player's number.
    Game().Get_DiplomacyHandler().Set_Diplomatic_Status(2, kHuman, qv::E_DIPLOMACY_STATUS___PEACE, true);
    EXPECT_EQ(Module().m_PeaceTreatyTurn[2], 5);
    // The record has eight places, 0 to 7, so player 8 must be refused before it is used as an
    // index.
    EXPECT_FALSE(Module().Event_Peace_Treaty_With_Human(8));
}

// A record holds the flag and the count, then a dollar sign and eight treaty turns, each followed
// by a comma. Saving adds a leading hash and a line break, which the loading cases leave out.
TEST(ComputerDiplomacyRecord, TheRecordsOfTheExamples) {
    qv_test::HeadlessAiGame ai;
    CXaiSUB_Diplomacy& module = ai.brain.m_Diplomacy;
    module.m_Flag = 1;
    module.m_Count = 2;
    module.m_PeaceTreatyTurn.fill(3);
    // All fields were set to other values before, so the zeros in the saved record show that a new
    // scenario clears them.
    ASSERT_TRUE(module.Start_New_Scenario());
    EXPECT_EQ(module.Event_Save__Generate_String().Get_Std_String(), "#0,0$0,0,0,0,0,0,0,0,\n");
    struct SCase {
        const char* body;
        int flag;
        int count;
        std::array<int, 8> turns;  // from all 9
    };
    // Missing turns keep their old value, while a missing count becomes 0. An empty or unreadable
    // number counts as 0, a flag of 7 is stored as 1, and turns after the eighth are ignored.
    const SCase cases[] = {
        {"1,1$0,0,5,0,0,0,0,0,", 1, 1, {0, 0, 5, 0, 0, 0, 0, 0}},
        {"1,3$", 1, 3, {9, 9, 9, 9, 9, 9, 9, 9}},
        {"7", 1, 0, {9, 9, 9, 9, 9, 9, 9, 9}},
        {"0,2$4,,6", 0, 2, {4, 0, 6, 9, 9, 9, 9, 9}},
        {"x,y$a,1,2,3,4,5,6,7,8,9", 0, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const SCase& c : cases) {
        // The starting values 5 and 9 differ from the expected results, which tells a field that
        // was left alone from one that was set to 0.
        module.m_Flag = 5;
        module.m_Count = 5;
        module.m_PeaceTreatyTurn.fill(9);
        ASSERT_TRUE(module.Event_Load__Build_Data_From_String(c.body)) << c.body;
        EXPECT_EQ(module.m_Flag, c.flag) << c.body;
        EXPECT_EQ(module.m_Count, c.count) << c.body;
        for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(module.m_PeaceTreatyTurn[i], c.turns[i]) << c.body << " " << i;
    }
    module.m_Flag = 1;
    module.m_Count = 1;
    module.m_PeaceTreatyTurn = {0, 0, 5, 0, 0, 0, 0, 0};
    EXPECT_EQ(module.Event_Save__Generate_String().Get_Std_String(), "#1,1$0,0,5,0,0,0,0,0,\n");
    EXPECT_FALSE(module.Event_Load__Build_Data_From_String(""));
}

// Starting the system draws the five limits anew. Their ranges do not overlap, so the limits rise
// from first to last with any draw inside them.
TEST(ComputerDiplomacyThresholds, DrawnInTheirRanges) {
    qv_test::HeadlessAiGame ai;
    for (const long seed : {1L, 99L, 12345L}) {
        qv::RandomNumberGenerator.Set_Seed(seed);
        ASSERT_TRUE(ai.brain.m_Diplomacy.Start_System(0, 0));
        const std::array<int, 5> t = ai.brain.m_Diplomacy.Get_Thresholds();
        EXPECT_TRUE(t[0] >= 2 && t[0] <= 3 && t[1] >= 4 && t[1] <= 5 && t[2] >= 10 && t[2] <= 12 && t[3] >= 18 &&
                    t[3] <= 22 && t[4] >= 28 && t[4] <= 32);
    }
}

}  // namespace
}  // namespace ai_test
