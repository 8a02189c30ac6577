// The diplomacy windows on the launched gameplay screen: the rows of peace, war and players
// without settlements, the selected player's buttons and shield, declaring war through the
// confirm window, and the minimap raised and tinted while the window is open.
#include <string>

#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVCallbacks.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGamePlayer.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/draw_node.h"
#include "tests/app/object_windows_fixture.h"

namespace app_test {
namespace {

using namespace qv;

// The tests compare both colours for exact equality with the text colour of a row's labels, so a
// new shade in the window needs the same three numbers here.
constexpr CXColor3B kWarColor{255, 180, 170};
constexpr CXColor3B kPeaceColor{255, 255, 255};

// The fixture gives the tests one game with four computer players and reads the window back by
// grid cell: texts, text colours and the texture cell that an image shows. Tests open the window
// by touch, or call Prepare__WDiplomacy directly when just the filling of the rows matters.
class DiplomacyWindowsTest : public ObjectWindowsTest {
protected:
    void SetUp() override {
        ObjectWindowsTest::SetUp();
        Add_Player(kHuman, 100);
        Add_Settlement(kHuman, CXRowCol(1, 1), 9);
        // Player 1 at peace, 2 at war, 3 without settlements, 4 at peace.
        for (POID p = 1; p <= 4; ++p) Add_Player(p, 100);
        Add_Settlement(1, CXRowCol(3, 3), 9);
        Add_Settlement(2, CXRowCol(5, 5), 9);
        Add_Settlement(2, CXRowCol(5, 8), 9);
        Add_Settlement(4, CXRowCol(9, 9), 9);
        // The reset has to come before the war is set, since the other order would put player 2
        // back to peace.
        Diplomacy().Reset(E_DIPLOMACY_STATUS___PEACE);
        // A fatal failure in SetUp keeps googletest from running the test body, so no test goes on
        // without the war it counts on.
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(kHuman, 2, E_DIPLOMACY_STATUS___WAR, false));
    }
    static CXDiplomacyHandler& Diplomacy() { return Game().Get_DiplomacyHandler(); }
    static CXString Row_Text(int row, int col) { return labelGrid_S4_WDiplomacy_Player.Get_Text(CXRowCol(row, col)); }
    static CXColor3B Row_Color(int row, int col) {
        // The grid's labels are children in one flat list, two to a row: row 2, column 1 is child
        // 2 * 2 + 1 = 5.
        return Text_Color(*labelGrid_S4_WDiplomacy_Player.Get_Child_By_Index(row * 2 + col));
    }
    static int Shown(const GXConfigurable& element) { return Shown_Cell(element, IDTexture_PLAYERSYMBOL_sheet_001); }
    // Cell 0 of the status texture stands for peace and cell 1 for war, as the table in the first
    // test expects.
    static int Status_Cell(int row) {
        return Shown_Cell(Cell(imgGrid_S4_WDiplomacy_Status, CXRowCol(row, 0)), IDTexture_Diplomatic_Status_001);
    }
    // Rows count from 0 while the computer players count from 1, so with this setup row 1 selects
    // player 2.
    void Select_Row(int row) {
        Tap(*list_S4_WDiplomacy_Player.Get_Child_By_Index(row));
    }
    // Touches the middle of the element's screen rectangle: one that starts at x 100 and is 40
    // wide is touched at x 120. Declaring Tap here hides the inherited overloads, which is why the
    // using line below is needed.
    void Tap(const GXConfigurable& element) {
        const CXRect rect = element.Get_Screen_Rect();
        Touch_At(rect.origin.x + rect.size.width / 2.0f, rect.origin.y + rect.size.height / 2.0f);
        // A step of time follows the touch, so that its effects can be checked as soon as Tap
        // returns.
        Step_Milliseconds(16);
    }
    using ObjectWindowsTest::Tap;
};

TEST_F(DiplomacyWindowsTest, EachRowShowsTheRelationOfOneComputerPlayer) {
    Tap(btn_S4_WMainMenu_05);
    ASSERT_TRUE(win_S4_WDiplomacy.Is_Visible());
    const CXAppPlayerDisplayData& display = APP.m_PlayerDisplay;
    struct Case {
        POID player;
        const char* pStatus;
        CXColor3B color;
        int statusCell;
    };
    // Player 3's colour and status cell are placeholders: the loop leaves out those checks for
    // him, because a row without settlements has no colour of its own.
    const Case cases[] = {{1, "Peace", kPeaceColor, 0}, {2, "War", kWarColor, 1}, {3, "-", kPeaceColor, 0},
                          {4, "Peace", kPeaceColor, 0}};
    for (int row = 0; row < 4; ++row) {
        const Case& c = cases[row];
        // Adds the player's number to a failure message, which would otherwise not tell which pass
        // of the loop failed.
        SCOPED_TRACE(c.player);
        EXPECT_EQ(APP.m_Diplomacy_Row_POID[static_cast<std::size_t>(row)], c.player);
        EXPECT_EQ(Row_Text(row, 1), CXString(c.pStatus));
        // Without settlements the name is replaced by a dash, yet the shield in the next check is
        // still the player's own.
        EXPECT_EQ(Row_Text(row, 0), c.player == 3 ? CXString("-") : display.Get_Player_Name(c.player));
        EXPECT_EQ(Shown(Cell(imgGrid_S4_WDiplomacy_Player, CXRowCol(row, 0))), display.Get_Player_Shield_TexCell_Index(c.player));
        if (c.player != 3) {
            EXPECT_EQ(Row_Color(row, 0), c.color);
            EXPECT_EQ(Row_Color(row, 1), c.color);
            EXPECT_EQ(Status_Cell(row), c.statusCell);
        }
    }
    // Row 0 is selected: player 1 at peace.
    EXPECT_EQ(APP.m_Diplomacy_Selected_POID, 1);
    EXPECT_EQ(Shown(*img_S4_WDiplomacy_Com_Player_Other.Get_Child_By_Index(0)), display.Get_Player_Shield_TexCell_Index(1));
    // The peace button is never built, so only the war button shows the relation.
    EXPECT_TRUE(btn_S4_WDiplomacy_DeclareWar.Is_Enabled());
}

TEST_F(DiplomacyWindowsTest, ARowWithoutSettlementsKeepsItsEarlierColour) {
    // Player 3's row was coloured for war by an earlier fill; then he loses his last settlement.
    const CXGameBuilding& last = Add_Settlement(3, CXRowCol(7, 2), 9);
    // Player 3 has a settlement at this point, so the fill below gives his row the war colour that
    // the rest of the test depends on.
    ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(kHuman, 3, E_DIPLOMACY_STATUS___WAR, false));
    ASSERT_TRUE(APP.Prepare__WDiplomacy());
    // Row 2 belongs to player 3. Its colour is asserted before the settlement goes, so that the
    // same colour at the end means it was kept.
    ASSERT_EQ(Row_Color(2, 0), kWarColor);
    ASSERT_TRUE(Game().Release_GameObject(last.m_ID));
    // The second fill writes dashes into both columns but leaves the text colour as the first fill
    // set it.
    ASSERT_TRUE(APP.Prepare__WDiplomacy());
    EXPECT_EQ(Row_Text(2, 0), CXString("-"));
    EXPECT_EQ(Row_Text(2, 1), CXString("-"));
    EXPECT_EQ(Row_Color(2, 0), kWarColor);
    // The row still maps to player 3, dashes or not, so the rows after it do not move up.
    EXPECT_EQ(APP.m_Diplomacy_Row_POID[2], 3);
}

TEST_F(DiplomacyWindowsTest, DeclaringWarThroughTheConfirmTurnsTheRowAndSwapsTheButtons) {
    // One province per settlement, bordered in the colour of the owner's relation.
    ASSERT_TRUE(Game().Get_GameZoneHandler().Rebuild_All_One_Zone_Per_Building());
    ASSERT_TRUE(Game().Get_GameZoneHandler().Update_GameZone_Player_Owner_All());
    ASSERT_TRUE(root.GameZoneBorderHandler.Build_GFX());
    // Tile (3, 3) carries player 1's settlement, so this is the province whose border must change
    // when war is declared on him.
    const int zone = Game().Get_GameZoneHandler().Get_GameZone_Index(CXRowCol(3, 3));
    const stage::DrawNode* pBorder = root.GameZoneBorderHandler.Get_DrawNode(zone);
    ASSERT_NE(pBorder, nullptr);
    ASSERT_FALSE(pBorder->primitives().empty());
    // The colour is copied, not referenced, because the same node is read again after the war has
    // redrawn it.
    const stage::Color4F peace = pBorder->primitives().front().color;
    Tap(btn_S4_WMainMenu_05);
    // The war button acts on the selected player, so this is what makes the confirm window speak
    // of player 1.
    ASSERT_EQ(APP.m_Diplomacy_Selected_POID, 1);
    Tap(btn_S4_WDiplomacy_DeclareWar);
    ASSERT_TRUE(win_S4_WDiplomacyConfirm_YourAction.Is_Visible());
    const CXAppPlayerDisplayData& display = APP.m_PlayerDisplay;
    EXPECT_EQ(label_S4_WDiplomacyConfirm_TribeName.Get_Text(), display.Get_Player_Name(1));
    EXPECT_EQ(Text_Color(label_S4_WDiplomacyConfirm_TribeName), display.Get_Player_Color(1));
    EXPECT_EQ(label_S4_WDiplomacyConfirm_YourAction_Text.Get_Text(),
              CXAppPlayerDisplayData::Get_AI_Message__HumanDeclareWar(1, 0, 0));
    EXPECT_EQ(Shown(*img_S4_WDiplomacyConfirm_YourAction_PlayerShield.Get_Child_By_Index(0)),
              display.Get_Player_Shield_TexCell_Index(1));
    // The avatar sheet is indexed by the player's shield cell too, so both sheets must keep their
    // players in the same order.
    EXPECT_EQ(Shown_Cell(*img_S4_WDiplomacyConfirm_YourAction_PlayerAvatar.Get_Child_By_Index(0), IDTexture_playerAvatar),
              display.Get_Player_Shield_TexCell_Index(1));
    // The pending action tells the confirm window's yes what to carry out: 2 is the war
    // declaration, 1 the peace offer used further down.
    EXPECT_EQ(APP.m_Diplomacy_Pending_Action, 2);

    // Read before yes is touched, since declaring war lowers this value.
    const int relation = Diplomacy().Get_Relation_As_Int(kHuman, 1);
    Tap(btn_S4_WDiplomacyConfirm_YourAction__Yes);
    EXPECT_FALSE(win_S4_WDiplomacyConfirm_YourAction.Is_Visible());
    // Status is asked in both directions: one declaration must put the human at war with player 1
    // and player 1 at war with the human.
    EXPECT_EQ(Diplomacy().Get_Status(kHuman, 1), E_DIPLOMACY_STATUS___WAR);
    EXPECT_EQ(Diplomacy().Get_Status(1, kHuman), E_DIPLOMACY_STATUS___WAR);
    EXPECT_EQ(Row_Text(0, 1), CXString("War"));
    EXPECT_EQ(Row_Color(0, 1), kWarColor);
    EXPECT_FALSE(btn_S4_WDiplomacy_DeclareWar.Is_Enabled());
    // With the relation's adjustment, and the borders drawn anew in the enemy's colour.
    EXPECT_LT(Diplomacy().Get_Relation_As_Int(kHuman, 1), relation);
    // The pointer from before the war is used again, so the handler has to redraw into the same
    // node and not replace it.
    ASSERT_FALSE(pBorder->primitives().empty());
    const stage::Color4F war = pBorder->primitives().front().color;
    // One differing channel is enough. Separate checks on red, green and blue would fail if the
    // two colours shared a single channel.
    EXPECT_FALSE(war.r == peace.r && war.g == peace.g && war.b == peace.b);
    const CXColor4f enemy = root.GameZoneBorderHandler.Get_GameZone_Color(zone);
    EXPECT_EQ(war.r, enemy.r);
    EXPECT_EQ(war.g, enemy.g);
}

TEST_F(DiplomacyWindowsTest, WarOnAPlayerAlreadyAtWarIsRefused) {
    Tap(btn_S4_WMainMenu_05);
    // A confirm for player 1 answered no leaves the war pending; then player 2, at war, is chosen.
    Tap(btn_S4_WDiplomacy_DeclareWar);
    // No closes the window but leaves the pending action at 2, which the direct call of yes below
    // relies on.
    Tap(btn_S4_WDiplomacyConfirm_YourAction__No);
    Select_Row(1);
    ASSERT_EQ(APP.m_Diplomacy_Selected_POID, 2);
    EXPECT_FALSE(btn_S4_WDiplomacy_DeclareWar.Is_Enabled());
    ASSERT_EQ(APP.m_Diplomacy_Pending_Action, 2);
    const int relation = Diplomacy().Get_Relation_As_Int(kHuman, 2);
    // The callback is called directly because touches cannot lead here: the confirm window is
    // closed and the war button is disabled for player 2.
    CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__YES({});
    // An unchanged relation shows that the penalty for declaring war is not taken a second time.
    EXPECT_EQ(Diplomacy().Get_Relation_As_Int(kHuman, 2), relation);
    EXPECT_EQ(Diplomacy().Get_Status(kHuman, 2), E_DIPLOMACY_STATUS___WAR);
    // The confirm was opened for player 1, but yes looks at the player selected when it is called,
    // so player 1 stays at peace.
    EXPECT_EQ(Diplomacy().Get_Status(kHuman, 1), E_DIPLOMACY_STATUS___PEACE);
}

TEST_F(DiplomacyWindowsTest, NoClosesTheConfirmAndChangesNothing) {
    Tap(btn_S4_WMainMenu_05);
    Tap(btn_S4_WDiplomacy_DeclareWar);
    Tap(btn_S4_WDiplomacyConfirm_YourAction__No);
    EXPECT_FALSE(win_S4_WDiplomacyConfirm_YourAction.Is_Visible());
    EXPECT_EQ(Diplomacy().Get_Status(kHuman, 1), E_DIPLOMACY_STATUS___PEACE);
}

TEST_F(DiplomacyWindowsTest, MoreComputerPlayersThanRowsFillOnlyTheRows) {
    for (POID p = 5; p <= 7; ++p) {
        Add_Player(p, 0);
        // The column 2 * p - 9 gives 1, 3 and 5 for players 5, 6 and 7, so their settlements stand
        // on separate tiles of row 11.
        Add_Settlement(p, CXRowCol(11, 2 * p - 9), 9);
    }
    ASSERT_TRUE(APP.Prepare__WDiplomacy());
    // Seven other players, five rows.
    EXPECT_EQ(APP.m_Diplomacy_Row_POID[4], 5);
    // Players 6 and 7 find no row, and the entries beyond the fifth stay 0.
    EXPECT_EQ(APP.m_Diplomacy_Row_POID[5], 0);
    EXPECT_EQ(APP.m_Diplomacy_Row_POID[6], 0);
}

TEST_F(DiplomacyWindowsTest, TheMinimapIsRaisedAndTintedWhileTheWindowIsOpen) {
    // Frame and map are fetched before the window opens, so the checks below need the window to
    // raise and tint these same objects, not new ones.
    const stage::Node* pFrame = APP.m_IngameMinimap.Get_TopFrame();
    ASSERT_NE(pFrame, nullptr);
    const LXOverviewMap* pMap = APP.m_IngameMinimap.Get_OverviewMap();
    ASSERT_NE(pMap, nullptr);
    Tap(btn_S4_WMainMenu_05);
    EXPECT_EQ(pFrame->local_z(), 1000);
    EXPECT_EQ(pMap->Get_Tinted_List(), Game().Get_GameZone_Index_List_By_Poid(1));
    Select_Row(1);
    EXPECT_EQ(pMap->Get_Tinted_List(), Game().Get_GameZone_Index_List_By_Poid(2));
    // Choosing another row changes the tint but must not drop the map back to its usual height,
    // which returns on closing.
    EXPECT_EQ(pFrame->local_z(), 1000);
    Tap(btn_S4_WDiplomacy_Close);
    EXPECT_FALSE(win_S4_WDiplomacy.Is_Visible());
    EXPECT_EQ(pFrame->local_z(), 0);
}

TEST_F(DiplomacyWindowsTest, TheUnwiredPeaceOfferIsRefusedWithTheMessage) {
    Tap(btn_S4_WMainMenu_05);
    // Row 1 is player 2, the one at war, so a refusal can be told from success: his status must
    // still be war afterwards.
    Select_Row(1);
    CallBack_GUI___ss4gameplay__Subwindow_Diplomacy_OfferPeace({});
    EXPECT_EQ(label_S4_WDiplomacyConfirm_YourAction_Text.Get_Text(),
              CXString("Do you want to offer peace to the ") + APP.m_PlayerDisplay.Get_Player_Name(2) + "?");
    // For an offer the headline names the messenger, where the war declaration shows the tribe's
    // name in its colour.
    EXPECT_EQ(label_S4_WDiplomacyConfirm_TribeName.Get_Text(), CXString("Your Messenger"));
    EXPECT_EQ(APP.m_Diplomacy_Pending_Action, 1);
    CallBack_GUI___ss4gameplay__WDiplomacyConfirm_YourAction__YES({});
    EXPECT_EQ(Diplomacy().Get_Status(kHuman, 2), E_DIPLOMACY_STATUS___WAR);
    EXPECT_TRUE(win_S4_WDiplomacyMessage.Is_Visible());
    EXPECT_EQ(label_S4_WDiplomacyMessage_Text.Get_Text(),
              CXString("No! Stop talking and fight like a man. A true mongol is not afraid of death."));
    Tap(btn_S4_WDiplomacyMessage_Close);
    EXPECT_FALSE(win_S4_WDiplomacyMessage.Is_Visible());
}

TEST_F(DiplomacyWindowsTest, TheWarCompensationWindowIsFilledForKnownPlayersOnly) {
    APP.Prepare__WCompensationWar(2, 35);
    EXPECT_EQ(label_S4_WCompensationWar_WarTribeName.Get_Text(),
              APP.m_PlayerDisplay.Get_Player_Name(2) + "\ndeclares war unjustly!");
    EXPECT_EQ(label_S4_WCompensationWar_Gold.Get_Text(), CXString("+35"));
    // There is no player 8 in this game, so the call has to leave the labels alone: the gold still
    // reads +35 from the first call, not +99.
    APP.Prepare__WCompensationWar(8, 99);
    EXPECT_EQ(label_S4_WCompensationWar_Gold.Get_Text(), CXString("+35"));
    // Shown by hand, so that the close callback has a visible window to hide.
    win_S4_WCompensationWar.Set_Visible(true);
    CallBack_GUI___ss4gameplay__WCompensationWar__Close({});
    EXPECT_FALSE(win_S4_WCompensationWar.Is_Visible());
}

}  // namespace
}  // namespace app_test
