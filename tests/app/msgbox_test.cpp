// The two computer-turn message boxes of the launched scene: the rows of the diplomacy box, its
// appearance and re-animation, the war box's contents and timed hide, and both on screen.
#include <string>
#include <vector>

#include "app/CAppSys.h"
#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/QVAppResourceIDs.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/label.h"
#include "stage/sprite.h"
#include "app/QVAppWindows.h"
#include "tests/app/app_fixture.h"
#include "tests/app/window_pictures_support.h"

namespace app_test {
namespace {

using qv::APP;
using qv::SaiPlayMsg;

// Shows the diplomacy box and the war box in the launched gameplay scene and reads their child
// nodes back. A message is first added and then shown at a base point such as this one, which
// fixes the left and top edges of the diplomacy box. Values checked right after a call are the
// start of an animation; those checked after a run of frames are its end. Both boxes are global
// layers that keep their state between steps, so the tests hide them where a fresh start matters.
constexpr qv::CXPoint C_Base{6.0f, 400.0f};

class MsgBoxTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Box() and War() dereference these pointers without a check, so a missing layer has to
        // stop the test here.
        ASSERT_NE(qv::pLayerSS4_MsgBoxAIplay, nullptr);
        ASSERT_NE(qv::pLayerSS4_MsgBoxAIMsgWar, nullptr);
        APP.m_PlayerDisplay.Set_Player_Shield_TexCell_Index_For_Scenario(0, 0);
    }
    static qv::CXLayerSS4_MsgBoxAIplay& Box() { return *qv::pLayerSS4_MsgBoxAIplay; }
    static qv::CXLayerSS4_MsgBoxAIMsgWar& War() { return *qv::pLayerSS4_MsgBoxAIMsgWar; }
    // The order matters: Show lays out the messages that have been added so far. Calling it per
    // message also lets a test tell the first message from later ones.
    static void Add_And_Show(const SaiPlayMsg& message) {
        Box().Add_Message(message);
        Box().Show(C_Base);
    }
    // The children whose bottom lies in the row k, in drawing order.
    static std::vector<stage::Node*> Row(int k) {
        std::vector<stage::Node*> row;
        for (stage::Node* pNode : Box().children()) {
            const float y = pNode->position().y;
            // Rows are 44 high and counted from the bottom, so row 0 holds the newest message. The
            // upper bound is excluded, which puts a node at exactly 44 into row 1 only. The
            // outlines are left out by their type name.
            if (pNode->type_name() != std::string("DrawNode") && y >= 44.0f * k && y < 44.0f * (k + 1)) row.push_back(pNode);
        }
        return row;
    }
    static std::string Row_Text(int k) {
        for (stage::Node* pNode : Row(k)) {
            if (auto* pLabel = dynamic_cast<stage::Label*>(pNode)) return pLabel->string();
        }
        // Differs from the "-" that the box itself writes, so a missing label cannot pass for the
        // placeholder.
        return "<no label>";
    }
    // Converts the cell to the stage's rectangle type, so that it can be compared directly with a
    // sprite's texture_rect().
    static stage::Rect Symbol_Rect(int cell) {
        const qv::CXRect r = qv::rectList_IDTexture_PLAYERSYMBOL_sheet_001.Get_Child_By_Index(cell);
        return {r.origin.x, r.origin.y, r.size.width, r.size.height};
    }
    static bool Is_Reddish(const stage::Color4& c) { return c.r > c.g + 30 && c.r > c.b + 30; }
    static bool Is_Bluish(const stage::Color4& c) { return c.b > c.r + 40; }
};

TEST_F(MsgBoxTest, ThreeMessagesHangBelowTheBasePointNewestAtTheBottom) {
    Add_And_Show({1, 0, qv::E_DIPLOMACY_STATUS___WAR});
    Add_And_Show({2, 3, qv::E_DIPLOMACY_STATUS___PEACE});
    Add_And_Show({4, 5, qv::E_DIPLOMACY_STATUS___ALLIANCE});

    EXPECT_EQ(Box().content_size().width, 230.0f);
    // Three rows of 44.
    EXPECT_EQ(Box().content_size().height, 132.0f);
    EXPECT_EQ(Box().position().x, 6.0f);
    // The top edge stays at the base's y of 400 and the box grows downwards, so three rows put its
    // position at 268.
    EXPECT_EQ(Box().position().y + Box().content_size().height, 400.0f);
    // A kind that is neither war nor peace shows the placeholder.
    EXPECT_EQ(Row_Text(0), "-");
    EXPECT_EQ(Row_Text(1), "peace treaty");
    EXPECT_EQ(Row_Text(2), "declares war");
    // One outline node per row, each with two closed outlines.
    int outlines = 0;
    for (stage::Node* pNode : Box().children()) outlines += pNode->type_name() == std::string("DrawNode");
    EXPECT_EQ(outlines, 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<stage::Node*> row = Row(k);
        // Left symbol, label and right symbol, in this order; the indices 0 and 2 below rely on
        // it.
        ASSERT_EQ(row.size(), 3u);
        for (stage::Node* pNode : row) {
            // Only the newest row fades in, from opacity 0 with one running action. The older rows
            // are rebuilt at full opacity and do not fade in again.
            EXPECT_EQ(pNode->opacity(), k == 0 ? 0 : 255) << pNode->type_name();
            EXPECT_EQ(pNode->running_actions(), k == 0 ? 1u : 0u) << pNode->type_name();
        }
    }
    // The oldest row shows the war's two players: symbols at x 6 and 190.
    const auto* pLeft = dynamic_cast<stage::Sprite*>(Row(2)[0]);
    const auto* pRight = dynamic_cast<stage::Sprite*>(Row(2)[2]);
    ASSERT_NE(pLeft, nullptr);
    ASSERT_NE(pRight, nullptr);
    EXPECT_EQ(pLeft->position().x, 6.0f);
    EXPECT_EQ(pRight->position().x, 190.0f);
    EXPECT_EQ(pLeft->scale(), 0.7f);
    // The left symbol is the first player of the message and the right one the second, here 1 and
    // 0.
    EXPECT_EQ(pLeft->texture_rect(), Symbol_Rect(APP.m_PlayerDisplay.Get_Player_Shield_TexCell_Index(1)));
    EXPECT_EQ(pRight->texture_rect(), Symbol_Rect(APP.m_PlayerDisplay.Get_Player_Shield_TexCell_Index(0)));
}

TEST_F(MsgBoxTest, OnlyTheFirstMessageAnimatesTheBoxIn) {
    Add_And_Show({1, 0, qv::E_DIPLOMACY_STATUS___WAR});
    EXPECT_TRUE(Box().visible());
    EXPECT_EQ(Box().opacity(), 0);
    EXPECT_EQ(Box().scale(), 0.1f);
    // The slide starts one box width to the left of its place, at -224, and 60 below its final
    // height of 356.
    EXPECT_EQ(Box().position().x, 6.0f - 230.0f);
    EXPECT_EQ(Box().position().y, 400.0f - 44.0f - 60.0f);
    // 70 frames of 16 ms make 1120 ms, by which time the slide has ended.
    for (int i = 0; i < 70; ++i) Step_Milliseconds(16);
    // The box itself stays translucent at 170, while its rows go up to 255.
    EXPECT_EQ(Box().opacity(), 170);
    EXPECT_EQ(Box().scale(), 1.0f);
    EXPECT_EQ(Box().position().x, 6.0f);

    // Two messages in one frame: the second stops the slide but leaves the box fully shown.
    Box().Hide(true);
    Add_And_Show({1, 0, qv::E_DIPLOMACY_STATUS___WAR});
    Add_And_Show({2, 0, qv::E_DIPLOMACY_STATUS___PEACE});
    EXPECT_TRUE(Box().visible());
    EXPECT_EQ(Box().opacity(), 170);
    EXPECT_EQ(Box().scale(), 1.0f);
    EXPECT_EQ(Box().position().y, 400.0f - 88.0f);
    // No action is left that could still pull the box back to the one-row position for which the
    // slide was started.
    EXPECT_EQ(Box().running_actions(), 0u);

    // Hidden, a second message rebuilds the rows at the new base but leaves the box hidden.
    Box().Hide(false);
    Box().Add_Message({3, 0, qv::E_DIPLOMACY_STATUS___PEACE});
    Box().Show({10.0f, 300.0f});
    EXPECT_FALSE(Box().visible());
    // Three messages with four nodes each: two symbols, a label and an outline.
    EXPECT_EQ(Box().children().size(), 12u);
    EXPECT_EQ(Box().position().x, 10.0f);
    EXPECT_EQ(Box().position().y, 300.0f - 132.0f);

    Box().Hide(true);
    EXPECT_TRUE(Box().Get_Messages().empty());
}

TEST_F(MsgBoxTest, TheStartOfTurnReAnimationNeedsAMessage) {
    Box().set_position(3.0f, 5.0f);
    // Without a message the call must do nothing, so the position set by hand survives.
    Box().Event_WStartNewTurn_Show();
    EXPECT_EQ(Box().position().y, 5.0f);
    EXPECT_EQ(Box().scale(), 1.0f);
    EXPECT_EQ(Box().running_actions(), 0u);

    Add_And_Show({1, 0, qv::E_DIPLOMACY_STATUS___WAR});
    Add_And_Show({2, 0, qv::E_DIPLOMACY_STATUS___WAR});
    // Lets the first animation finish, so that the values below come from the re-animation alone.
    for (int i = 0; i < 70; ++i) Step_Milliseconds(16);
    const bool wasVisible = Box().visible();
    Box().Event_WStartNewTurn_Show();
    // The height is scaled along with the box: 2 * 44 * 0.9 is 79.2, so the top edge of the
    // smaller box is still at 400.
    EXPECT_EQ(Box().position().y, 400.0f - 2 * 44.0f * 0.9f);
    EXPECT_EQ(Box().scale(), 0.9f);
    EXPECT_EQ(Box().opacity(), 0);
    EXPECT_EQ(Box().running_actions(), 2u);
    // The call starts the animation but does not show a hidden box; visibility stays with the
    // caller.
    EXPECT_EQ(Box().visible(), wasVisible);
    // The rows start at a third of 255 and are back at full opacity when the animation ends.
    for (stage::Node* pChild : Box().children()) EXPECT_EQ(pChild->opacity(), 85);
    for (int i = 0; i < 100; ++i) Step_Milliseconds(16);
    EXPECT_EQ(Box().opacity(), 170);
    // The box comes to rest 50 to the right of its base, not at the base itself.
    EXPECT_EQ(Box().position().x, 6.0f + 50.0f);
    for (stage::Node* pChild : Box().children()) EXPECT_EQ(pChild->opacity(), 255);
}

TEST_F(MsgBoxTest, APlayerOutsideTheTableIsDrawnWithTheFirstCell) {
    // 9 and -1 lie beyond the two ends of the player table, so both bounds are tried in one
    // message.
    Add_And_Show({9, -1, qv::E_DIPLOMACY_STATUS___WAR});
    const std::vector<stage::Node*> row = Row(0);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(dynamic_cast<stage::Sprite*>(row[0])->texture_rect(), Symbol_Rect(0));
    EXPECT_EQ(dynamic_cast<stage::Sprite*>(row[2])->texture_rect(), Symbol_Rect(0));

    War().Show(12);
    // The first child is the declarer's symbol and the second the portrait. Both fall back to cell
    // 0 of their own sheet.
    const auto* pSymbol = dynamic_cast<stage::Sprite*>(War().children()[0]);
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(pSymbol->texture_rect(), Symbol_Rect(0));
    const qv::CXRect portrait = qv::rectList_IDTexture_playerAvatar.Get_Child_By_Index(0);
    const auto* pPortrait = dynamic_cast<stage::Sprite*>(War().children()[1]);
    ASSERT_NE(pPortrait, nullptr);
    EXPECT_EQ(pPortrait->texture_rect().origin.x, portrait.origin.x);
    War().Hide();
}

TEST_F(MsgBoxTest, TheWarBoxSlidesInWithItsTextsAndHidesAfterTenSeconds) {
    APP.m_GamePlayData = {0, 0, 1};
    War().Show(2);
    EXPECT_TRUE(War().visible());
    EXPECT_EQ(War().content_size().width, 470.0f);
    EXPECT_EQ(War().content_size().height, 80.0f);
    // Centred on the 800 wide screen: half of 470 is 235, which gives 165.
    EXPECT_EQ(War().position().x, 400.0f - 235.0f);
    // The slide starts with the lower edge of the box at the top of the screen, so nothing of it
    // can be seen yet.
    EXPECT_EQ(War().position().y, 480.0f);
    EXPECT_EQ(War().opacity(), 8);
    EXPECT_EQ(War().scale(), 0.2f);
    std::vector<std::string> texts;
    for (stage::Node* pChild : War().children()) {
        EXPECT_EQ(pChild->opacity(), 8);
        if (auto* pLabel = dynamic_cast<stage::Label*>(pChild)) texts.push_back(pLabel->string());
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "- We declare war!");
    EXPECT_EQ(texts[1], qv::CXAppPlayerDisplayData::Get_AI_Message__AIDeclareWar(2, 0, 0).Get_Std_String());
    // Two placeholders would also have been equal in the line above, so this makes sure that a
    // real text was found.
    EXPECT_NE(texts[1], "-");
    ASSERT_NE(War().child_by_name("dn"), nullptr);
    EXPECT_EQ(War().child_by_name("dn")->local_z(), 1);
    // Two sprites, two labels and the node named "dn".
    EXPECT_EQ(War().children().size(), 5u);

    for (int i = 0; i < 120; ++i) Step_Milliseconds(16);
    // At rest the box lies at 366, with its top edge 34 below that of the screen.
    EXPECT_EQ(War().position().y, 480.0f - 80.0f - 34.0f);
    EXPECT_EQ(War().opacity(), 200);
    EXPECT_EQ(War().scale(), 1.0f);

    // Hidden early and shown again, the ten seconds start anew.
    Step_Milliseconds(4000);
    War().Hide();
    War().Show(2);
    const int shown = War().Get_Show_Time().Get_Whole_Milliseconds();
    Step_Milliseconds(9000);
    // About 15 seconds have passed since the first Show, so a start time left over from it would
    // have hidden the box by now.
    EXPECT_TRUE(War().visible());
    Step_Milliseconds(1000);
    EXPECT_EQ(qv::rootInternal.Get_TimeHandler().Get_Elapsed_Time().Get_Whole_Milliseconds(), shown + 10000);
    // At exactly 10000 ms the box is still up; it takes one more millisecond to hide it.
    EXPECT_TRUE(War().visible());
    Step_Milliseconds(1);
    EXPECT_FALSE(War().visible());
    // Hiding removes the children as well, so pointers to them must not be kept beyond this point.
    EXPECT_EQ(War().children().size(), 0u);
}

TEST_F(MsgBoxTest, TheComputerOpponentReachesBothBoxesThroughTheApplication) {
    // The calls go through the interface that the computer opponent uses, which also tests that
    // the application passes them on to the boxes.
    qv::CXaiAppHooks& hooks = APP;
    ASSERT_TRUE(hooks.Exist_MsgBox_AIplay());
    ASSERT_TRUE(hooks.Exist_MsgBox_AIMsgWar());
    // The top bar must exist before its height can be compared.
    ASSERT_TRUE(Ensure_Gameplay_Windows_Built());
    EXPECT_EQ(hooks.Get_TopBar_Height(), qv::win_S4_WMainTop.Get_Size().height);
    EXPECT_EQ(hooks.Get_Window_Size().width, 800.0f);
    hooks.MsgBox_AIplay_Add_Message({3, 0, qv::E_DIPLOMACY_STATUS___WAR});
    hooks.MsgBox_AIplay_Show(C_Base);
    EXPECT_TRUE(Box().visible());
    EXPECT_EQ(Row_Text(0), "declares war");
    hooks.MsgBox_AIplay_Hide(true);
    EXPECT_FALSE(Box().visible());
    EXPECT_TRUE(Box().Get_Messages().empty());

    hooks.Set_Pending_War_Message(3);
    hooks.MsgBox_AIMsgWar_Show(3);
    // Showing the box does not use up the pending message; both the flag and the declarer are
    // still set afterwards.
    EXPECT_TRUE(APP.m_WarMessage_Pending);
    EXPECT_EQ(APP.m_WarMessage_Declarer, 3);
    EXPECT_TRUE(War().visible());
    EXPECT_EQ(War().Get_Player(), 3);
    War().Hide();
}

TEST_F(MsgBoxTest, BothBoxesOnScreen) {
    Add_And_Show({1, 0, qv::E_DIPLOMACY_STATUS___WAR});
    Add_And_Show({2, 0, qv::E_DIPLOMACY_STATUS___PEACE});
    War().Show(1);
    // 130 frames take 2080 ms: long enough for both animations to end and far below the ten
    // seconds after which the war box hides.
    for (int i = 0; i < 130; ++i) Step_Milliseconds(16);

    const stage::sdl::SurfacePtr pShot = Screenshot("msgbox_both");
    ASSERT_NE(pShot, nullptr);
    // The diplomacy box from (6, 312) to (236, 400); the war banner from (165, 366) to (635, 446).
    EXPECT_TRUE(Is_Bluish(Pixel(*pShot, 120.0f, 320.0f)));
    EXPECT_TRUE(Is_Reddish(Pixel(*pShot, 600.0f, 380.0f)));
    // Control points just outside each box: without them a picture that is reddish or bluish all
    // over would pass the checks above.
    EXPECT_FALSE(Is_Reddish(Pixel(*pShot, 600.0f, 300.0f)));
    EXPECT_FALSE(Is_Bluish(Pixel(*pShot, 120.0f, 250.0f)));
}

}  // namespace
}  // namespace app_test
