// The battle preview and the attack and cancel buttons on the launched application.
#include <string>

#include "app/QVCallbacks.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameBuilding.h"
#include "stage/files.h"
#include "tests/app/map_input_fixture.h"
#include "tests/support/test_support.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXRowCol;
using qv::GOID;

// The human's unit A attacks the enemy E next to it.
class MapInputBattleTest : public MapInputTest {
protected:
    // Selects the attacker in movement mode, then activates the defender's tile, so the attack is
    // chosen through the application's own tile handling rather than by setting its fields. A
    // failed assertion here returns only from this helper; the calling test goes on and reports
    // its own failures too.
    static void Choose_Attack(GOID attacker, GOID defender) {
        Select_Moving(attacker);
        APP.On_Event_Tile_Activated(Unit(defender).m_Tile);
        ASSERT_TRUE(qv::win_S4_WDoBattle.Is_Visible());
        ASSERT_EQ(APP.m_Defender, defender);
    }
    static std::string Text(const qv::GXLabel& label) { return label.Get_Text().Get_Std_String(); }
    // Takes a pointer to one of the tile data's bool setters, so a case can name the terrain it
    // wants. The tile starts again as plain land, which means a second call on the same tile
    // replaces the first terrain and does not add to it. Combined terrain, such as a hill with a
    // river, has to be set on one tile value before it is stored.
    static void Set_Terrain(const CXRowCol& tile, void (qv::WXWMTileBaseData::*set)(bool)) {
        qv::CXwmTile t = qv_test::Land_Tile(tile);
        (t.m_Data.*set)(true);
        ASSERT_TRUE(Map().Set_Tile(tile.row, tile.col, t));
    }
    // Calls the button's callback directly with empty event data, so no touch, layout or button
    // state takes part.
    static void Press_Attack() { qv::CallBack_GUI___ss4gameplay__DoBattle(qv::SGUIEventData()); }
    // The floating texts now shown, in creation order.
    static std::vector<std::string> Floating_Texts() {
        std::vector<std::string> out;
        const qv::CXGFXTempSpawnHandler& texts = qv::root.GFXTempSpawnHandler;
        for (int i = 0; i < texts.Get_Capacity(); ++i) {
            // A slot without a text gives null and is skipped, so the result can be shorter than
            // the capacity.
            if (const qv::SXTempSpawnItem* pItem = texts.Get_Item(i)) out.push_back(pItem->m_pLabel->string());
        }
        return out;
    }
};

TEST_F(MapInputBattleTest, ThePreviewShowsBothSidesAndItsModifierLists) {
    struct SCase {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture and reach the game only
        // through constants and static helpers.
        void (*arrange)();
        GOID attacker;
        GOID defender;
        // A null text in this or the next two fields means that the case does not compare it.
        const char* attackerKills;
        const char* attackerList;
        const char* defenderList;
    };
    // Each list is a heading and five lines with fixed places, where a dot stands for a modifier
    // that does not apply. In the defender's list terrain is first, river second and strength
    // third; in the attacker's list the settlement is fifth. The hill by a river therefore fills
    // the first two lines with +25% and -30% and leaves three dots.
    const SCase cases[] = {
        {"open ground", [] {}, kA, kE, nullptr, "Your Other Bonuses:\n.\n.\n.\n.\n.\n",
         "Other Enemy Bonuses:\n.\n.\n.\n.\n.\n"},
        {"defender with 4 hit points", [] { Unit(kE).Set_HealthPoints(4); }, kA, kE, nullptr, nullptr,
         "Other Enemy Bonuses:\n.\n.\nStrength: -50%\n.\n.\n"},
        {"defender in a forest", [] { Set_Terrain(tE, &qv::WXWMTileBaseData::Set_Forrest); }, kA, kE, nullptr, nullptr,
         "Other Enemy Bonuses:\nTerrain: +25%\n.\n.\n.\n.\n"},
        {"defender on a hill by a river",
         [] {
             qv::CXwmTile t = qv_test::Land_Tile(tE);
             t.m_Data.Set_Hill(true);
             t.m_Data.Set_River(true);
             ASSERT_TRUE(Map().Set_Tile(tE.row, tE.col, t));
         },
         kA, kE, nullptr, nullptr, "Other Enemy Bonuses:\nTerrain: +25%\nRiver: -30%\n.\n.\n.\n"},
        {"cavalry on infantry in its own settlement",
         [] {
             // The settlement belongs to the enemy and lies under the enemy's unit, which makes
             // the cavalry the side that attacks into it.
             ASSERT_NE(Game().Create_GameObject_Building(kEnemy, tE, 1, true, 242), nullptr);
             Game().Update(0.0f);
             Unit(kA).m_TypeID = kCavalry;
         },
         kA, kE, nullptr, "Your Other Bonuses:\n.\n.\n.\n.\nSettlement: -25%\n", nullptr},
        {"an archer at range", [] { Unit(kB).m_TypeID = kArcher; }, kB, kG, "-0", nullptr, nullptr},
    };
    // The game is rebuilt for each case, so hit points, types, terrain and buildings of one case
    // cannot reach the next. Vision is updated after the arrangement and before the attack is
    // chosen, because the arrangement may have changed what it is worked out from.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build_Game();
        c.arrange();
        Update_Vision();
        Choose_Attack(c.attacker, c.defender);
        for (qv::GXWindow* pWindow : {&qv::win_S4_WDoBattleInfo, &qv::win_S4_WBattleBonusInfoAttacker,
                                      &qv::win_S4_WBattleBonusInfoDefender}) {
            EXPECT_TRUE(pWindow->Is_Visible());
        }
        // All the preview's windows are visible at once, but only one is active: the defender's
        // list.
        EXPECT_EQ(qv::rootInternal.Get_GUIHandler().Get_Active_Window(), &qv::win_S4_WBattleBonusInfoDefender);
        EXPECT_EQ(Text(qv::label_S4_WDoBattle_Attacker_HP), "HP: " + std::to_string(Unit(c.attacker).m_HealthPoints));
        EXPECT_EQ(Text(qv::label_S4_WDoBattle_Defender_HP), "HP: " + std::to_string(Unit(c.defender).m_HealthPoints));
        // The forecast is worked out again from the same units and tiles, so the labels are
        // compared with the battle rules' present result and a change of balance does not break
        // these lines.
        const qv::SXBattleData battle = Game().Calculate_Battle_Data(c.attacker, Unit(c.attacker).m_Tile, c.defender,
                                                                     Unit(c.defender).m_Tile, 0);
        EXPECT_EQ(Text(qv::label_S4_WDoBattleInfo_Attacker_Kills), "-" + std::to_string(battle.m_Attacker.m_Damage));
        EXPECT_EQ(Text(qv::label_S4_WDoBattleInfo_Defender_Kills), "-" + std::to_string(battle.m_Defender.m_Damage));
        // Set only for the archer at range, whose forecast damage of 0 must read "-0" and not be
        // blank. A case that sets this text also demands that all three matchup labels are empty.
        if (c.attackerKills != nullptr) {
            EXPECT_EQ(Text(qv::label_S4_WDoBattleInfo_Attacker_Kills), c.attackerKills);
            EXPECT_EQ(Text(qv::label_S4_WDoBattle_UnitypeBonus), "");
            EXPECT_EQ(Text(qv::label_S4_WDoBattle_Attacker_UnitypeBonusVal), "");
            EXPECT_EQ(Text(qv::label_S4_WDoBattle_Defender_UnitypeBonusVal), "");
        }
        // The prefix compared below is 24 characters long: 20 for the heading with its line break,
        // and 2 for each of the two empty lines.
        const std::string attackerList = Text(qv::label_S4_WBattleBonusInfoAttacker_Info);
        if (c.attackerList != nullptr) EXPECT_EQ(attackerList, c.attackerList);
        // Terrain, river and walls never help the attacker.
        EXPECT_EQ(attackerList.substr(0, 24), "Your Other Bonuses:\n.\n.\n");
        if (c.defenderList != nullptr) EXPECT_EQ(Text(qv::label_S4_WBattleBonusInfoDefender_Info), c.defenderList);
        // The defender's fifth line stays a dot in every case, even where the defender stands in
        // its own settlement: that modifier appears in the attacker's list.
        EXPECT_TRUE(Text(qv::label_S4_WBattleBonusInfoDefender_Info).ends_with("\n.\n"));
        qv::CallBack_GUI___ss4gameplay__CancelBattle(qv::SGUIEventData());
    }
}

// The same pair of types is tried both ways round, so a bonus that simply went to the attacker
// would fail the second case.
TEST_F(MapInputBattleTest, TheMatchupGoesToTheSideItFavours) {
    struct SCase {
        const char* name;
        int attackerType;
        int defenderType;
        bool attackerFavoured;
    };
    const SCase cases[] = {
        {"pike against cavalry", kPike, kCavalry, true},
        {"cavalry against pike", kCavalry, kPike, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build_Game();
        Unit(kA).m_TypeID = c.attackerType;
        Unit(kE).m_TypeID = c.defenderType;
        Choose_Attack(kA, kE);
        const qv::SXBattleData battle = Game().Calculate_Battle_Data(kA, tA, kE, tE, 0);
        const qv::SXBattleSideData& favoured = c.attackerFavoured ? battle.m_Attacker : battle.m_Defender;
        // Without a positive matchup the texts expected below would mean nothing, so the test
        // stops here. A matchup of 25, for example, must appear as "+25%" beside the favoured
        // side, with the other side's label empty.
        ASSERT_GT(favoured.m_Matchup, 0);
        const std::string value = "+" + std::to_string(favoured.m_Matchup) + "%";
        EXPECT_EQ(Text(qv::label_S4_WDoBattle_Attacker_UnitypeBonusVal), c.attackerFavoured ? value : "");
        EXPECT_EQ(Text(qv::label_S4_WDoBattle_Defender_UnitypeBonusVal), c.attackerFavoured ? "" : value);
        EXPECT_EQ(Text(qv::label_S4_WDoBattle_UnitypeBonus), favoured.m_MatchupText.Get_Std_String());
        EXPECT_FALSE(favoured.m_MatchupText.Get_Std_String().empty());
        qv::CallBack_GUI___ss4gameplay__CancelBattle(qv::SGUIEventData());
    }
}

TEST_F(MapInputBattleTest, CancelPutsBackCameraAndZoomAndKeepsMovementMode) {
    // Camera and zoom get values that differ from the preview's, so that putting them back can be
    // told from never having changed them.
    Map().Set_Camera_Position({512.0f, 384.0f});
    Renderer().Set_GameLayer_Scale(1.1f);
    Choose_Attack(kA, kE);
    // Beside the attacker at the preview's zoom.
    const qv::CXPoint moved = Renderer().Get_Camera_Position();
    // The offset depends on the window's width: at a width of 700 the camera's x is 200 less than
    // the centre of the attacker's tile.
    EXPECT_FLOAT_EQ(moved.x, Centre(tA).x - qv::rootInternal.Get_Window_Size().width / 3.5f);
    EXPECT_FLOAT_EQ(moved.y, Centre(tA).y);
    EXPECT_FLOAT_EQ(Renderer().Get_GameLayer_Scale(), 0.8f);
    // A tap while the preview is open changes nothing.
    APP.On_Event_Tile_Activated(tB);
    // The tapped tile holds the human's other unit B, yet A must stay the active one.
    EXPECT_EQ(Active(), static_cast<int>(kA));

    qv::CallBack_GUI___ss4gameplay__CancelBattle(qv::SGUIEventData());
    EXPECT_FLOAT_EQ(Renderer().Get_Camera_Position().x, 512.0f);
    EXPECT_FLOAT_EQ(Renderer().Get_Camera_Position().y, 384.0f);
    EXPECT_FLOAT_EQ(Renderer().Get_GameLayer_Scale(), 1.1f);
    for (qv::GXWindow* pWindow : {&qv::win_S4_WDoBattle, &qv::win_S4_WDoBattleInfo,
                                  &qv::win_S4_WBattleBonusInfoAttacker, &qv::win_S4_WBattleBonusInfoDefender}) {
        EXPECT_FALSE(pWindow->Is_Visible());
    }
    // Cancelling drops only the attack. The unit can still be moved, and the defender's full hit
    // points show that no battle took place.
    EXPECT_TRUE(APP.m_MovementMode);
    EXPECT_EQ(Unit(kE).m_HealthPoints, Unit(kE).m_MaxHealthPoints);
}

// The defender is set and the preview opened directly, without a tap on the map. The text
// "earlier" is a marker: if it is still there afterwards, the refused forecast wrote nothing to
// the label, although the windows opened and the camera moved.
TEST_F(MapInputBattleTest, ARefusedForecastOpensThePreviewWithTheOldTexts) {
    struct SCase {
        const char* name;
        GOID defender;
        bool fought;
    };
    const SCase cases[] = {{"the attacker fought already", kE, true}, {"both units the human's", kB, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build_Game();
        qv::label_S4_WDoBattle_Attacker_HP.Set_Text("earlier");
        Map().Set_Camera_Position({512.0f, 384.0f});
        Select_Moving(kA);
        // Set after the selection, so the unit is selected as one that has not fought yet.
        Unit(kA).m_FoughtThisTurn = c.fought;
        APP.m_Defender = c.defender;
        APP.Prepare_And_Open__DoBattle_Windows();
        EXPECT_TRUE(qv::win_S4_WBattleBonusInfoDefender.Is_Visible());
        EXPECT_EQ(Text(qv::label_S4_WDoBattle_Attacker_HP), "earlier");
        EXPECT_NE(Renderer().Get_Camera_Position().x, 512.0f);
        APP.Hide__DoBattle_Windows();
    }
}

// Each case sets all three inputs and spoils just one of them, so the missing preview can be put
// down to that input. An unchanged camera shows that the refusal comes before the view is moved.
TEST_F(MapInputBattleTest, NoPreviewWithoutBothUnitsOrADifficultyLevel) {
    struct SCase {
        const char* name;
        GOID moving;
        GOID defender;
        int difficulty;
    };
    const SCase cases[] = {
        {"no attacker", 100, kE, 0},
        {"no defender", kA, 100, 0},
        {"no difficulty level", kA, kE, 9},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Map().Set_Camera_Position({512.0f, 384.0f});
        APP.m_MovingUnit = c.moving;
        APP.m_Defender = c.defender;
        APP.m_GamePlayData.m_Difficulty = c.difficulty;
        APP.Prepare_And_Open__DoBattle_Windows();
        EXPECT_FALSE(qv::win_S4_WDoBattle.Is_Visible());
        EXPECT_FLOAT_EQ(Renderer().Get_Camera_Position().x, 512.0f);
    }
    // The application object outlives this test and Build_Game does not set the difficulty, so the
    // valid level is put back here.
    APP.m_GamePlayData.m_Difficulty = 0;
}

TEST_F(MapInputBattleTest, TheAttackFightsShowsTheTextsAndClosesThePreview) {
    Map().Set_Camera_Position({512.0f, 384.0f});
    // Experience that cannot grow further still shows its text, with 0.
    Unit(kA).Set_Experiance(qv::CXGameUnit::C_Max_Experiance);
    Choose_Attack(kA, kE);
    // Hit points are noted before the button is pressed, because the expected texts are made from
    // the difference.
    const int attackerBefore = Unit(kA).m_HealthPoints;
    const int defenderBefore = Unit(kE).m_HealthPoints;
    // Drops the sounds made so far, so the first effect found below belongs to the attack.
    Clear_Audio_Calls();
    Press_Attack();
    EXPECT_TRUE(Unit(kA).m_FoughtThisTurn);
    EXPECT_FALSE(APP.m_MovementMode);
    EXPECT_FALSE(qv::win_S4_WDoBattle.Is_Visible());
    EXPECT_FALSE(qv::win_S4_WBuildingConqueredNew.Is_Visible());
    EXPECT_FLOAT_EQ(Renderer().Get_Camera_Position().x, 512.0f);
    // A defender that falls back adds its move's sound.
    ASSERT_FALSE(Effects().empty());
    EXPECT_EQ(Effects().front(), "sfx_b_infantry.mp3");
    // The order is experience, the attacker's loss, then the defender's loss, and a side that lost
    // nothing has no text. If the attacker went from 10 to 8 and the defender from 10 to 5, the
    // list would be "+0 xp", "-2 hp", "-5 hp".
    std::vector<std::string> expected{"+0 xp"};
    if (const int lost = attackerBefore - Unit(kA).m_HealthPoints; lost > 0) expected.push_back("-" + std::to_string(lost) + " hp");
    if (const int lost = defenderBefore - Unit(kE).m_HealthPoints; lost > 0) expected.push_back("-" + std::to_string(lost) + " hp");
    EXPECT_EQ(Floating_Texts(), expected);
    EXPECT_GT(defenderBefore - Unit(kE).m_HealthPoints, 0);
}

TEST_F(MapInputBattleTest, TheAttackButtonNeedsTheChosenAttack) {
    // Without an active unit: one error line.
    qv::rootInternal.m_ExtendedLogging = true;
    // Build_Game left no unit active, so this press has nothing to attack with. Extended logging
    // is on for this one press only.
    Press_Attack();
    qv::rootInternal.m_ExtendedLogging = false;
    const std::string log = qv_test::read_file(std::filesystem::path(stage::files().writable_path()) /
                                               qv::CXInternalRoot::C_Log_Exe_Error);
    EXPECT_NE(log.find("CallBack_GUI___ss4gameplay__DoBattle() - root.GameHandler.Exist_Active_Unit() == false\n\n"),
              std::string::npos);
    // A selected unit without a chosen attack fights nobody.
    Select_Moving(kA);
    // A defender's id alone is not a chosen attack: APP_Reset cleared m_AttackChosen, and no enemy
    // tile has been activated since.
    APP.m_Defender = kE;
    Press_Attack();
    EXPECT_FALSE(Unit(kA).m_FoughtThisTurn);
    EXPECT_TRUE(APP.m_MovementMode);
}

TEST_F(MapInputBattleTest, KillingTheLastDefenderTakesTheSettlement) {
    const GOID settlement = 242;
    ASSERT_NE(Game().Create_GameObject_Building(kEnemy, tE, 1, true, settlement), nullptr);
    Game().Update(0.0f);
    // With one hit point left, any damage at all kills the defender.
    Unit(kE).Set_HealthPoints(1);
    Update_Vision();
    Map().Set_Camera_Position({512.0f, 384.0f});
    // Asked for before the attack, while the settlement still belongs to the enemy; afterwards the
    // owner has changed and the answer could differ.
    const int gold = APP.Get_Player_Gold___Building_Conquer(kHuman, settlement, 0);
    const int goldBefore = Game().Get_GamePlayer(kHuman)->m_Gold;
    Choose_Attack(kA, kE);
    const int unitsBefore = static_cast<int>(Game().Get_UnitList(kEnemy).size());
    Press_Attack();
    EXPECT_EQ(static_cast<int>(Game().Get_UnitList(kEnemy).size()), unitsBefore - 1);
    EXPECT_EQ(Game().Get_GameObject(settlement)->m_Owner, kHuman);
    EXPECT_EQ(Game().Get_GamePlayer(kHuman)->m_Gold, goldBefore + gold);
    // The human's garrison stands in the taken settlement.
    ASSERT_TRUE(Game().Is_GameUnit_Present_At_Tile(tE));
    EXPECT_EQ(Game().Get_GameObject(Game().Get_GameUnit_ID_At_Tile(tE))->m_Owner, kHuman);
    EXPECT_TRUE(qv::win_S4_WBuildingConqueredNew.Is_Visible());
    EXPECT_EQ(Text(qv::label_S4_WBuildingConqueredNew_Gold), "+" + std::to_string(gold));
    // The camera stays on the settlement, not where the preview found it.
    EXPECT_FLOAT_EQ(Renderer().Get_Camera_Position().x, Centre(tE).x);
    EXPECT_FLOAT_EQ(Renderer().Get_Camera_Position().y, Centre(tE).y);
}

}  // namespace
}  // namespace app_test
