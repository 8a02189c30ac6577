// The films the sequence builders queue and what playing each action kind does.
#include <memory>
#include <vector>

#include "ai/QVaiSequenceBuilders.h"
#include "game/CXGameBuilding.h"
#include "tests/ai/ai_fixture.h"
#include "worldmap/CXWorldmap2DRendererHexa.h"

namespace ai_test {
namespace {

using qv::CXaiAction;
using qv::E_AI_ACTION;
using Film = std::vector<std::pair<int, int>>;  // kinds and durations

// The application's side as the opponent calls it, remembered.
class RecordingAiHooks : public qv_test::RulesOnlyAiHooks {
public:
    struct SText {
        qv::E_AI_BATTLE_TEXT which;
        qv::CXPoint at;
        std::string text;
    };
    bool Enter_ai_MovementMode(GOID unit, const CXTileList& move, const CXTileList& attack) override {
        m_MoveMarks = move;
        m_AttackMarks = attack;
        m_MarkedUnit = unit;
        return true;
    }
    bool Create_Battle_Text(qv::E_AI_BATTLE_TEXT which, const qv::CXPoint& at, const qv::CXString& text) override {
        m_Texts.push_back({which, at, text.Get_Std_String()});
        return true;
    }
    void Sfx_Queue_BattleDeath(int /*delay*/) override { ++m_DeathSounds; }
    // Stores the attacker's tile first and the attacked tile second. The order matters, because
    // the settlement test compares the whole list.
    bool Show_Player_Attacking_HexagonMarkers(const qv::SXBattleDoneData&, const CXRowCol& from, GOID, const CXRowCol& at,
                                              GOID, qv::CXID) override {
        m_MarkerTiles = {from, at};
        return false;
    }

    CXTileList m_MoveMarks;
    CXTileList m_AttackMarks;
    GOID m_MarkedUnit = -1;
    std::vector<SText> m_Texts;
    int m_DeathSounds = 0;
    CXTileList m_MarkerTiles;
};

class ActionQueueTest : public AiTest {
protected:
    // The hooks get their game and difficulty pointers before the brain and the body can call
    // them. Begin_Thinking runs a turn start for the computer player; clearing the queue
    // afterwards lets each film start from nothing, whatever that call queued.
    void SetUp() override {
        AiTest::SetUp();
        m_Hooks.m_pGame = &Game();
        m_Hooks.m_pDifficulty = &m_Ai.difficulty;
        Brain().Set_AppHooks(&m_Hooks);
        Body().Set_AppHooks(&m_Hooks);
        ASSERT_TRUE(Brain().Begin_Thinking(kAI, 0, 0, 0));
        Body().Clear_All_Actions();
    }

    std::vector<std::pair<int, int>> Queued() {
        std::vector<std::pair<int, int>> film;
        for (const CXaiAction& a : Body().Get_Actions()) film.emplace_back(a.m_Kind, a.m_Duration);
        return film;
    }
    // Hands one action straight to the body, past the queue and its delays. Fields not set here
    // keep the defaults of CXaiAction.
    void Play(E_AI_ACTION kind, GOID object, const CXRowCol& tile = {}, GOID second = 0) {
        CXaiAction action;
        action.m_Kind = kind;
        action.m_Object = object;
        action.m_SecondObject = second;
        action.m_Tile = tile;
        Body().Play_Action(action);
    }
    void Attach_Map_Renderer() { m_Ai.world.map.Attach_Renderer(std::make_unique<qv::CXWorldmap2DRendererHexa>()); }

    RecordingAiHooks m_Hooks;
};

TEST_F(ActionQueueTest, TheAttackFilmAndItsPauses) {
    const GOID attacker = Add_Unit(kAI, {4, 4});
    Add_Unit(kHuman, {4, 5});
    const GOID target = Game().Get_GameUnit_ID_At_Tile({4, 5});
    Unit(target).m_HealthPoints = Unit(target).m_MaxHealthPoints;
    ASSERT_TRUE(qv::aiActionsADD__Attack_Unit(Brain(), attacker, target));
    // Six actions in playing order with unscaled durations. The speed setting does not enter here;
    // it is multiplied in below, when the delays are worked out.
    EXPECT_EQ(Queued(), (Film{{13, 800}, {8, 500}, {3, 800}, {9, 2100}, {17, 1900}, {10, 1300}}));
    EXPECT_EQ(Body().Get_Actions()[4].m_SecondObject, target);
    EXPECT_EQ(Body().Get_Actions()[3].m_Tile, CXRowCol(4, 5));

    struct SCase {
        int speed;
        std::vector<int> delays;
    };
    // Speed 1 scales by about 0.65 and speed 2 by 0.5, so 800 gives 520 and 400. The float product
    // is cut to an int: 1300 at speed 1 gives 844 and not 845, because 0.65 has no exact float and
    // the product falls just short.
    const SCase cases[] = {{1, {520, 325, 520, 1365, 1235, 844}}, {2, {400, 250, 400, 1050, 950, 650}}};
    for (const SCase& c : cases) {
        Brain().Set_aiSpeed_Index(c.speed);
        std::vector<int> delays;
        for (const CXaiAction& a : Body().Get_Actions()) {
            delays.push_back(static_cast<int>(static_cast<float>(a.m_Duration) * Brain().Get_aiSpeed_Factor()));
        }
        EXPECT_EQ(delays, c.delays) << c.speed;
    }
    EXPECT_FALSE(qv::aiActionsADD__Attack_Unit(Brain(), attacker, 300)) << "a missing target queues nothing more";
    EXPECT_EQ(Body().Get_Actions().size(), 6u);
}

TEST_F(ActionQueueTest, TheBodyWaitsTheScaledDurations) {
    const GOID attacker = Add_Unit(kAI, {4, 4});
    const GOID target = Add_Unit(kHuman, {4, 5});
    Brain().Set_aiSpeed_Index(2);
    ASSERT_TRUE(m_Ai.Begin_Computer_Turn(kAI));
    ASSERT_TRUE(m_Ai.Step_Frame());  // step 1 queues nothing
    Body().Clear_All_Actions();
    qv::aiActionsADD__Attack_Unit(Brain(), attacker, target);
    std::vector<int> delays;
    // One frame takes one action, and the delay read after it belongs to that action, so six
    // frames use up the film of six.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(m_Ai.Step_Frame());
        delays.push_back(Body().Get_Delay());
    }
    EXPECT_EQ(delays, (std::vector<int>{400, 250, 400, 1050, 950, 650}));
    EXPECT_TRUE(Unit(attacker).m_FoughtThisTurn) << "the battle was fought";
}

TEST_F(ActionQueueTest, MoveFilms) {
    const GOID mover = Add_Unit(kAI, {2, 2});
    // The human unit serves two ends: it gives sight of {9, 13}, two columns away, but not of {2,
    // 3}, and it stands on {9, 11} as the obstacle of the third case.
    Add_Unit(kHuman, {9, 11});
    Game().Get_VisionHandler().Update_Player_Vision(kHuman);
    ASSERT_TRUE(Game().Get_VisionHandler().Is_Tile_In_Vision(kHuman, {9, 13}));
    ASSERT_FALSE(Game().Get_VisionHandler().Is_Tile_In_Vision(kHuman, {2, 3}));
    struct SCase {
        const char* what;
        CXTileList path;
        Film film;
        int movePointsLeft;
    };
    const int full = Unit(mover).m_MovePoints;
    // A path hidden from the human gives a short film with zero durations; one visible tile is
    // enough for the longer film with pauses. An occupied destination queues nothing and still
    // takes the mover's points, while an empty path queues nothing and leaves them.
    const SCase cases[] = {
        {"hidden", {{2, 3}, {3, 3}}, {{8, 0}, {14, 0}}, full},
        {"one visible tile", {{2, 3}, {9, 13}}, {{13, 700}, {8, 700}, {2, 800}, {5, 1200}, {14, 1200}}, full},
        {"a unit on the destination", {{2, 3}, {9, 11}}, {}, 0},
        {"empty path", {}, {}, full},
    };
    for (const SCase& c : cases) {
        Body().Clear_All_Actions();
        // The third case sets the points to 0, so each case has to start from the full count
        // again.
        Unit(mover).m_MovePoints = static_cast<std::uint8_t>(full);
        qv::aiActionsADD__Move_Unit(Brain(), mover, c.path);
        EXPECT_EQ(Queued(), c.film) << c.what;
        EXPECT_EQ(Unit(mover).m_MovePoints, c.movePointsLeft) << c.what;
        // Both kinds that carry a path must hold all of it, with the destination as their tile.
        // The paths leave out the mover's own tile {2, 2}.
        for (const CXaiAction& a : Body().Get_Actions()) {
            if (a.m_Kind == qv::E_AI_ACTION___MOVE_UNIT || a.m_Kind == qv::E_AI_ACTION___SHOW_PATH) {
                EXPECT_EQ(a.m_Path, c.path) << c.what;
                EXPECT_EQ(a.m_Tile, c.path.back()) << c.what;
            }
        }
    }
    Body().Clear_All_Actions();
    Add_Building(kOther, {5, 5});
    qv::aiActionsADD__Move_Unit(Brain(), mover, {{5, 5}});
    EXPECT_TRUE(Body().Get_Actions().empty()) << "a settlement on the destination";
}

TEST_F(ActionQueueTest, AMovePlaysThroughTheRules) {
    const GOID mover = Add_Unit(kAI, {2, 2});
    const CXTileList path = m_Ai.pathfind.F1__Build__From_Movable_Tiles(mover, {2, 4}, Game().Get_MapNode_ID());
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(qv::aiActionsADD__Move_Unit(Brain(), mover, path));
    // Iterates over a copy, because playing an action may change the queue, and changing the
    // vector under a range loop can leave its iterators dangling.
    for (const CXaiAction& a : std::vector<CXaiAction>(Body().Get_Actions())) Body().Play_Action(a);
    EXPECT_EQ(Unit(mover).m_Tile, CXRowCol(2, 4));
    EXPECT_EQ(m_Ai.gameHooks.m_Moves, 1);
}

TEST_F(ActionQueueTest, CameraAndZoomGoThroughTheMapRenderer) {
    const GOID unit = Add_Unit(kAI, {3, 3});
    // Played before the test attaches its renderer and while the human sees nothing: the action
    // must get through and mark no tile.
    Play(qv::E_AI_ACTION___SHOW_TARGET, unit, {3, 4});
    EXPECT_EQ(m_Hooks.m_AttackMarks, CXTileList()) << "the human sees nothing";
    Attach_Map_Renderer();
    qv::CXWorldmap2DRendererBase& renderer = *m_Ai.world.map.Get_Renderer();
    Play(qv::E_AI_ACTION___CAMERA_TO_UNIT, unit);
    const qv::CXPoint centre = m_Ai.world.map.Get_Tile_Mid_Position_LUP({3, 3});
    EXPECT_EQ(renderer.Get_Camera_Position().x, centre.x);
    EXPECT_EQ(renderer.Get_Camera_Position().y, centre.y);
    // With the tile in the human's sight the same action marks it and sets the scale to 0.8;
    // hiding the target then brings the scale to 0.85.
    Human_Sees_All(true);
    Play(qv::E_AI_ACTION___SHOW_TARGET, unit, {3, 4});
    EXPECT_EQ(m_Hooks.m_AttackMarks, CXTileList{CXRowCol(3, 4)});
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale(), 0.8f);
    Play(qv::E_AI_ACTION___HIDE_TARGET, 0);
    EXPECT_FLOAT_EQ(renderer.Get_GameLayer_Scale(), 0.85f);
    Play(qv::E_AI_ACTION___CAMERA_TO_UNIT, 300);  // a missing unit is skipped
    EXPECT_EQ(renderer.Get_Camera_Position().x, centre.x);
}

TEST_F(ActionQueueTest, BuildingAUnitChargesItAndJoinsNoGroupYet) {
    const GOID settlement = Add_Building(kAI, {6, 6});
    Game().Get_GamePlayer(kAI)->m_Gold = 1000;
    struct SCase {
        E_AI_ACTION kind;
        bool logged;
    };
    for (const SCase c : {SCase{qv::E_AI_ACTION___BUILD_UNIT, false}, SCase{qv::E_AI_ACTION___BUILD_UNIT_JOIN_GROUP, true}}) {
        m_Sink.m_Lines.clear();
        // Removes the unit of the previous round, so that the tile is free and the count of 1
        // below means the new unit.
        for (const GOID id : Game().Get_UnitList(kAI)) Game().Release_GameObject(id);
        const std::size_t before = Brain().Get_UnitList().size();
        CXaiAction action;
        action.m_Kind = c.kind;
        action.m_Object = settlement;
        action.m_Tile = {6, 6};
        action.m_UnitType = 0;
        Body().Play_Action(action);
        ASSERT_EQ(Game().Get_UnitList(kAI).size(), 1u) << c.kind;
        EXPECT_LT(Game().Get_GamePlayer(kAI)->m_Gold, 1000);
        // Compares two truths: the log must equal this line for the joining kind and must differ
        // from it for the plain one.
        EXPECT_EQ(m_Sink.m_Lines == "aiPOID: 1 - unit built\n\n", c.logged) << m_Sink.m_Lines;
        if (c.logged) EXPECT_EQ(Brain().Get_UnitList().size(), 1u) << "the unit list is refreshed";
        else EXPECT_EQ(Brain().Get_UnitList().size(), before);
        // Even the joining kind leaves the unit outside a group; the regrouping at the start of a
        // computer turn is what puts units into groups.
        EXPECT_FALSE(Unit(Game().Get_UnitList(kAI)[0]).m_bgInGroup);
    }
}

TEST_F(ActionQueueTest, ABattleThatKillsAGarrisonTakesTheSettlement) {
    const GOID settlement = Add_Building(kHuman, {5, 5});
    const GOID garrison = Add_Unit(kHuman, {5, 5});
    // One health point lets the garrison fall in this single battle, which is what hands over the
    // settlement.
    Unit(garrison).m_HealthPoints = 1;
    const GOID attacker = Add_Unit(kAI, {4, 5});
    Game().Get_GamePlayer(kAI)->m_Gold = 10;
    Play(qv::E_AI_ACTION___BATTLE, attacker, {5, 5}, garrison);
    ASSERT_NE(Game().Get_UnitList(kHuman).size(), 1u) << "the garrison fell";
    EXPECT_EQ(Game().Get_GameBuilding_By_Index(settlement)->m_Owner, kAI);
    // Type 1 is the type that Add_Building creates. Gold must rise from 10 by exactly its conquest
    // gold, so a charge for the new garrison would show up here.
    const int conquestGold = m_Ai.world.types.Get_GameBuildingType_Pointer_By_ID(1)->m_ConquestGold;
    EXPECT_EQ(Game().Get_GamePlayer(kAI)->m_Gold, 10 + conquestGold) << "the type's conquest gold, the garrison free";
    ASSERT_TRUE(Game().Is_GameUnit_Present_At_Tile({5, 5}));
    const qv::CXGameUnit& newGarrison = Unit(Game().Get_GameUnit_ID_At_Tile({5, 5}));
    EXPECT_EQ(newGarrison.m_Owner, kAI);
    EXPECT_EQ(newGarrison.m_TypeID, 20) << "player 1's garrison type in the first scenario";
    EXPECT_EQ(Unit(attacker).m_Tile, CXRowCol(4, 5)) << "the attacker stays";
    EXPECT_EQ(m_Hooks.m_DeathSounds, 1);
    EXPECT_TRUE(m_Hooks.m_Texts.empty());
    EXPECT_EQ(m_Hooks.m_MarkerTiles, (CXTileList{{4, 5}, {5, 5}}));
}

TEST_F(ActionQueueTest, AHumanDefenderSeesTheBattleTexts) {
    const GOID defender = Add_Unit(kHuman, {5, 5});
    const GOID attacker = Add_Unit(kAI, {4, 5});
    // Health is noted before the battle because the texts show the loss, not what is left: a fall
    // from 10 to 7 would read "-3 hp".
    const int hpBefore = Unit(defender).m_HealthPoints;
    const int attackerBefore = Unit(attacker).m_HealthPoints;
    Play(qv::E_AI_ACTION___BATTLE, attacker, {5, 5}, defender);
    // Unit() dereferences its lookup, so the test has to stop here if the defender did not
    // survive.
    ASSERT_TRUE(Game().Exist_GameObject(defender));
    ASSERT_FALSE(m_Hooks.m_Texts.empty());
    const qv::CXPoint centre = m_Ai.world.map.Get_Tile_Mid_Position_LUP(Unit(defender).m_Tile);
    EXPECT_EQ(m_Hooks.m_Texts[0].which, qv::E_AI_BATTLE_TEXT___EXPERIENCE);
    EXPECT_EQ(m_Hooks.m_Texts[0].text.rfind("+", 0), 0u);
    EXPECT_FLOAT_EQ(m_Hooks.m_Texts[0].at.x, centre.x + 98.0f / 3.0f);
    const std::string defenderText = "-" + std::to_string(hpBefore - Unit(defender).m_HealthPoints) + " hp";
    const std::string attackerText = "-" + std::to_string(attackerBefore - Unit(attacker).m_HealthPoints) + " hp";
    // The experience amount is not predicted: its plus sign is checked above, and the text itself
    // is taken over here. Then come the attacker's loss and the defender's loss in that order, and
    // a side that lost nothing gets no text.
    std::vector<std::string> expected{m_Hooks.m_Texts[0].text};
    if (attackerBefore > Unit(attacker).m_HealthPoints) expected.push_back(attackerText);
    if (hpBefore > Unit(defender).m_HealthPoints) expected.push_back(defenderText);
    std::vector<std::string> texts;
    for (const auto& t : m_Hooks.m_Texts) texts.push_back(t.text);
    EXPECT_EQ(texts, expected);
    EXPECT_FLOAT_EQ(m_Hooks.m_Texts.back().at.y, centre.y - (98.0f * 0.5f + 3.0f));
}

}  // namespace
}  // namespace ai_test
