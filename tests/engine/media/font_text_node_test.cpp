/*
 * Checks how fonts and text nodes are registered, placed, shown and released, through the shared
 * handlers, the text facade and handlers made on the spot. The fixtures build on each other: the
 * first writes a small font file, the second loads it and keeps its id for the nodes. A node takes
 * a font id and a scene id, gets a label on a layer, and is then shown or hidden with its scene.
 * The shared node handler is released and set up again after each node test, so ids start from 0
 * every time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXExternalRoot.h"
#include "engine/media/CXFontHandler.h"
#include "engine/media/CXTextNodeHandler.h"
#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"
#include "stage/reset.h"
#include "tests/engine/media/media_test_support.h"

using qv::CXFontHandler;
using qv::CXID;
using qv::CXPoint;
using qv::CXTextNode;
using qv::CXTextNodeHandler;

namespace {

class FontHandlerTest : public media_test::MediaHandlerTest {
protected:
    // The font file has to be written before a test loads "tiny.fnt". The logs are marked last, so
    // that tests compare only lines logged after the set-up.
    void SetUp() override {
        MediaHandlerTest::SetUp();
        Write_Font("tiny");
        Mark_Logs();
    }
};

// The tiny font: 6 units per digit and capital, 10 high; the window is 800 x 480.
class TextNodeTest : public FontHandlerTest {
protected:
    // A fatal failure here makes gtest skip the test body, so no node test runs without a loaded
    // font.
    void SetUp() override {
        FontHandlerTest::SetUp();
        ASSERT_TRUE(qv::rootInternal.Get_FontHandler().Create_Font(font, "tiny.fnt"));
    }

    void TearDown() override {
        // The nodes are this test's own: they must not stay listed.
        if (Handler().Release()) Handler().Setup();
        // The base goes last, in reverse order of SetUp, so the nodes are released before the rest
        // is taken down.
        FontHandlerTest::TearDown();
    }

    static CXTextNodeHandler& Handler() { return qv::rootInternal.Get_TextNodeHandler(); }

    // Returns the handler's answer instead of asserting, so that tests can also expect a refusal.
    bool Create(CXTextNode& node, CXID scene, const char* pText, CXPoint position = CXPoint(10.0f, 20.0f)) const {
        return Handler().Create_TextNode(node, scene, pText, font, position);
    }

    // Stays -1, which names no font, until SetUp loads one.
    CXID font = -1;
    // Members, so that they outlive the handler's release in TearDown.
    CXTextNode nodes[3];
};

// The node must be set up: without a label there is nothing to read, and the pointer is null.
stage::Vec2 Label_Position(const CXTextNode& node) { return node.Get_Label()->position(); }

}  // namespace

// The same file loaded five times gives five separate fonts. The capacity stays at 4 while ids 0
// to 3 are handed out and doubles to 8 when id 4 needs a place.
TEST_F(FontHandlerTest, FiveFontsTakeIdsZeroToFourAndGrowTheListForTheFifth) {
    CXFontHandler& fonts = qv::rootInternal.Get_FontHandler();
    EXPECT_EQ(fonts.Get_Capacity(), 4);
    for (int i = 0; i < 5; ++i) {
        CXID id = -1;
        ASSERT_TRUE(fonts.Create_Font(id, "tiny.fnt"));
        EXPECT_EQ(id, i);
        EXPECT_EQ(fonts.Get_Capacity(), i < 4 ? 4 : 8) << i;
    }
    std::string expected;
    for (int i = 0; i < 5; ++i) expected += "Success .... - Create_Font - tiny.fnt\n\n";
    EXPECT_EQ(Main_Log_Since_Mark(), expected);
    ASSERT_NE(fonts.Get_Font_Pointer(4), nullptr);
    EXPECT_EQ(fonts.Get_Font_Pointer(4)->Get_File_Name(), qv::CXString("tiny.fnt"));
    EXPECT_TRUE(fonts.Font_Exist(4));
    // Index 5 is within the capacity of 8 but holds no font, so existence depends on what is
    // stored and not on the room available.
    EXPECT_FALSE(fonts.Font_Exist(5));
}

TEST_F(FontHandlerTest, AFontThatCannotBeLoadedLeavesNothingRegisteredAndItsIdNamesNothing) {
    CXFontHandler& fonts = qv::rootInternal.Get_FontHandler();
    // Starts at 0, a valid id, so that the -1 below can only come from the failed call.
    CXID missing = 0;
    EXPECT_FALSE(fonts.Create_Font(missing, "missing.fnt"));
    EXPECT_EQ(missing, -1);
    const std::string error = "Error.. - Create_Font - missing.fnt - new_font->Setup()\n\n";
    EXPECT_EQ(Main_Log_Since_Mark(), error);
    // A failure is written to both logs, with the same text.
    EXPECT_EQ(Main_Error_Log_Since_Mark(), error);
    EXPECT_EQ(fonts.Get_Font_Pointer(missing), nullptr);

    CXID next = -1;
    ASSERT_TRUE(fonts.Create_Font(next, "tiny.fnt"));
    // The failed load used up no id. The id -1 still names nothing once slot 0 is filled.
    EXPECT_EQ(next, 0);
    EXPECT_EQ(fonts.Get_Font_Pointer(missing), nullptr);
}

TEST_F(FontHandlerTest, ReleaseLinesAndTheHandlersRelease) {
    // A handler of the test's own starts out not set up and refuses fonts until Setup, which works
    // only once.
    CXFontHandler fonts;
    CXID id = -1;
    EXPECT_FALSE(fonts.Create_Font(id, "tiny.fnt"));
    ASSERT_TRUE(fonts.Setup());
    EXPECT_FALSE(fonts.Setup());
    ASSERT_TRUE(fonts.Create_Font(id, "tiny.fnt"));
    ASSERT_TRUE(fonts.Create_Font(id, "tiny.fnt"));
    // Marked after both fonts are loaded, leaving out the lines of the refused and the successful
    // creations.
    Mark_Logs();

    ASSERT_TRUE(fonts.Release_Font(0));
    EXPECT_FALSE(fonts.Release_Font(0));
    // Font 0 is already gone, so the handler's release logs a success line for font 1 alone.
    ASSERT_TRUE(fonts.Release());
    EXPECT_FALSE(fonts.Release_Font(1));

    const std::string prefix = "Error.. - Release_Font - ";
    // The four lines follow the four calls above: font 0 released, the empty slot refused, font 1
    // released by the handler, and the last call refused because the handler is no longer ready.
    EXPECT_EQ(Main_Log_Since_Mark(), "Success .... - Release_Font - tiny.fnt\n\n" + prefix +
                                         "m_SOArr_Font.Is_Data_At_Index()\n\n"
                                         "Success .... - Release_Font - tiny.fnt\n\n" + prefix +
                                         "!Is_Ready_To_Use()\n\n");
    EXPECT_EQ(fonts.Get_Font_Pointer(1), nullptr);
}

TEST_F(TextNodeTest, ANewNodeSitsHiddenOnTheGUILayerAtItsPositionAsGiven) {
    CXTextNode& node = nodes[0];
    ASSERT_TRUE(Create(node, C_Scene_B, "AB", CXPoint(10.7f, 5.9f)));

    EXPECT_EQ(node.Get_ID(), 0);
    EXPECT_EQ(node.Get_Scene_ID(), C_Scene_B);
    EXPECT_TRUE(node.Is_Scene_Assigned());
    EXPECT_EQ(node.Get_Font_ID(), font);
    EXPECT_EQ(node.Get_String(), qv::CXString("AB"));
    // Mode 1 on both axes uses the position given; the edge modes replace it.
    EXPECT_EQ(node.m_HorizontalMode, 1);
    EXPECT_EQ(node.m_VerticalMode, 1);
    EXPECT_FALSE(node.Is_Visible());
    const stage::Label* pLabel = node.Get_Label();
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->parent(), pAppGUILayer);
    EXPECT_EQ(pLabel->local_z(), CXTextNode::C_Z_GUI);
    EXPECT_EQ(pLabel->anchor(), stage::Vec2(0.0f, 0.0f));
    EXPECT_EQ(pLabel->tag(), 0);
    EXPECT_EQ(pLabel->position(), stage::Vec2(10.7f, 5.9f)) << "no rounding at creation";

    // The same point set again loses its fractions, so creation and Set_Position place a node
    // differently.
    ASSERT_TRUE(node.Set_Position(CXPoint(10.7f, 5.9f)));
    EXPECT_EQ(Label_Position(node), stage::Vec2(10.0f, 5.0f));
    // A negative value tells cutting off from rounding down: -3.6 becomes -3, not -4.
    ASSERT_TRUE(node.Set_Position(CXPoint(-3.6f, 7.2f)));
    EXPECT_EQ(Label_Position(node), stage::Vec2(-3.0f, 7.0f)) << "toward zero";
}

TEST_F(TextNodeTest, OnTheGameLayerANodeStandsAtZ900AndLeavesThatLayerOnRelease) {
    CXTextNode& node = nodes[0];
    // Calls the node's own Setup without the handler, here with the game layer as the target.
    ASSERT_TRUE(node.Setup(3, "AB", font, CXPoint(1.0f, 2.0f), qv::E_TEXTNODE_LAYER_GAME));
    // Holds a reference of its own, so that the label can still be asked for its parent after the
    // node has let go of it.
    const stage::Ref<stage::Label> label(node.Get_Label());
    EXPECT_EQ(label->parent(), pAppGameLayer);
    EXPECT_EQ(label->local_z(), CXTextNode::C_Z_Game);
    EXPECT_EQ(label->anchor(), stage::Vec2(0.0f, 0.0f));
    EXPECT_FALSE(node.Setup(3, "AB", font, CXPoint(), qv::E_TEXTNODE_LAYER_GAME)) << "once only";

    ASSERT_TRUE(node.Release());
    EXPECT_EQ(label->parent(), nullptr);
    EXPECT_FALSE(node.Is_Visible());
    EXPECT_FALSE(node.Set_String("CD"));
}

TEST_F(TextNodeTest, TheWindowEdgeModesFollowTheTextSize) {
    CXTextNode& right = nodes[0];
    // Four digits of 6 units are 24 wide, so the right edge mode puts the node at 800 - 24 = 776
    // and ignores the x of 10.
    ASSERT_TRUE(Create(right, C_Scene_A, "1234"));
    // Setting the mode moves nothing by itself; the next Set_Position applies it.
    right.m_HorizontalMode = CXTextNode::C_Mode_Window_Edge;
    ASSERT_TRUE(right.Set_Position(CXPoint(10.0f, 20.0f)));
    EXPECT_EQ(Label_Position(right), stage::Vec2(800.0f - 24.0f, 20.0f));

    // No position is set here: the new text alone moves the node, to 800 - 7 * 6 = 758, so its
    // right end stays at the window's edge.
    ASSERT_TRUE(right.Set_String("1234567"));
    const stage::Label* pLabel = right.Get_Label();
    EXPECT_FLOAT_EQ(pLabel->position().x + pLabel->content_size().width, 800.0f);
    EXPECT_EQ(Label_Position(right), stage::Vec2(800.0f - 42.0f, 20.0f));

    CXTextNode& top = nodes[1];
    ASSERT_TRUE(Create(top, C_Scene_A, "AB"));
    top.m_VerticalMode = CXTextNode::C_Mode_Window_Edge;
    top.m_HorizontalMode = CXTextNode::C_Mode_Left_Edge;
    // Both values are overruled: the left edge gives x 0 in place of 55, and the top edge gives
    // 480 - 10 = 470 in place of 66.
    ASSERT_TRUE(top.Set_Position(CXPoint(55.0f, 66.0f)));
    EXPECT_EQ(Label_Position(top), stage::Vec2(0.0f, 480.0f - 10.0f));
    EXPECT_EQ(top.Get_ID(), 1);
}

TEST_F(TextNodeTest, TheSameTextAgainChangesNothing) {
    CXTextNode& node = nodes[0];
    // The fractions serve as a probe: placing the node again would cut 10.7 to 10, so an unchanged
    // 10.7 proves that nothing was placed.
    ASSERT_TRUE(Create(node, C_Scene_A, "AB", CXPoint(10.7f, 5.9f)));

    EXPECT_TRUE(node.Set_String("AB"));
    EXPECT_EQ(Label_Position(node), stage::Vec2(10.7f, 5.9f)) << "not placed again";

    EXPECT_TRUE(node.Set_String("ABC"));
    EXPECT_EQ(node.Get_Label()->string(), "ABC");
    EXPECT_EQ(Label_Position(node), stage::Vec2(10.0f, 5.0f)) << "a new text is placed again";
}

TEST_F(TextNodeTest, NodesFollowScreenActivation) {
    Register_Screens();
    CXTextNode& a = nodes[0];
    CXTextNode& hiddenA = nodes[1];
    CXTextNode& b = nodes[2];
    ASSERT_TRUE(Create(a, C_Scene_A, "A"));
    ASSERT_TRUE(Create(hiddenA, C_Scene_A, "H"));
    ASSERT_TRUE(Create(b, C_Scene_B, "B"));

    ASSERT_TRUE(Activate(screenA));
    EXPECT_TRUE(a.Is_Visible());
    EXPECT_TRUE(hiddenA.Is_Visible());
    EXPECT_FALSE(b.Is_Visible());

    // Sets both nodes against what their scenes would give, so that the checks show exactly which
    // ones the handler touches.
    hiddenA.Set_Visible(false);
    b.Set_Visible(true);
    Handler().On_ScreenScene_Deactivate(C_Scene_A);
    EXPECT_FALSE(a.Is_Visible());
    EXPECT_TRUE(b.Is_Visible()) << "only the nodes of the deactivated scene are hidden";

    // Goes by way of B so that A is activated afresh. Hiding a node by hand does not outlast this,
    // and leaving B hides b again.
    ASSERT_TRUE(Activate(screenB));
    ASSERT_TRUE(Activate(screenA));
    EXPECT_TRUE(a.Is_Visible());
    EXPECT_TRUE(hiddenA.Is_Visible()) << "shown again by the activation";
    EXPECT_FALSE(b.Is_Visible());
}

TEST_F(TextNodeTest, ANodeWithoutItsFontIsNeverSetUpAndKeepsNoSlot) {
    CXTextNode& orphan = nodes[0];
    // No font has the id 9. The node must come out untouched, with no id and no label, and refuse
    // later calls.
    EXPECT_FALSE(Handler().Create_TextNode(orphan, C_Scene_A, "A", 9, CXPoint()));
    EXPECT_FALSE(orphan.Is_Ready_To_Use());
    EXPECT_EQ(orphan.Get_ID(), -1);
    EXPECT_EQ(orphan.Get_Label(), nullptr);
    EXPECT_FALSE(orphan.Set_String("B"));
    EXPECT_FALSE(orphan.Set_Position(CXPoint()));
    EXPECT_FALSE(orphan.Is_Visible());

    CXTextNode& node = nodes[1];
    ASSERT_TRUE(Create(node, C_Scene_A, "A"));
    // Id 0 is still free, so the failed node kept no slot. The refused second creation keeps none
    // either, and slot 1 stays empty.
    EXPECT_EQ(node.Get_ID(), 0);
    EXPECT_FALSE(Create(node, C_Scene_A, "A")) << "a node is created once";
    EXPECT_EQ(Handler().Get_TextNode_Pointer(1), nullptr);
}

TEST_F(TextNodeTest, ReleasingTheHandlerReleasesEveryNodeButKeepsThem) {
    CXTextNode& first = nodes[0];
    CXTextNode& second = nodes[1];
    ASSERT_TRUE(Create(first, C_Scene_A, "A"));
    ASSERT_TRUE(Create(second, C_Scene_A, "B"));
    // Keeps the label alive past the node's release, so that its removal from the layer can be
    // checked.
    const stage::Ref<stage::Label> label(first.Get_Label());
    // Releases one node ahead of the handler, whose own release then has to cope with the empty
    // slot 1.
    ASSERT_TRUE(Handler().Release_TextNode(1));
    EXPECT_FALSE(second.Is_Ready_To_Use());
    EXPECT_FALSE(Handler().Release_TextNode(1));

    ASSERT_TRUE(Handler().Release());

    EXPECT_FALSE(first.Is_Ready_To_Use());
    EXPECT_EQ(label->parent(), nullptr);
    // Refused because the handler itself is released; after its Setup the same node is accepted
    // and ids start again at 0.
    EXPECT_FALSE(Handler().Create_TextNode(first, C_Scene_A, "A", font, CXPoint()));
    ASSERT_TRUE(Handler().Setup());
    ASSERT_TRUE(Create(first, C_Scene_A, "A")) << "a released node can be created again";
    EXPECT_EQ(first.Get_ID(), 0);
}

TEST_F(TextNodeTest, TheTextFacadeCreatesTheNodeThroughTheHandler) {
    CXTextNode& node = nodes[0];
    ASSERT_TRUE(qv::root.Text.Init_TextNode(node, C_Scene_B, "AB", font, CXPoint(10.7f, 5.9f)));

    // The handler lists the very object passed in, not a copy of it.
    EXPECT_EQ(Handler().Get_TextNode_Pointer(node.Get_ID()), &node);
    EXPECT_EQ(node.Get_Scene_ID(), C_Scene_B);
    EXPECT_EQ(node.Get_String(), qv::CXString("AB"));
    EXPECT_EQ(Label_Position(node), stage::Vec2(10.7f, 5.9f));
    EXPECT_FALSE(qv::root.Text.Init_TextNode(nodes[1], C_Scene_A, "A", 9, CXPoint())) << "no such font";
}

// Uses no fixture, because the fixture's tests rely on a GUI layer and this one needs it to be
// missing. The reset clears it, and a handler of the test's own keeps the shared one out of it.
TEST(TextNodeWithoutLayersTest, ANodeMadeBeforeTheGUILayerExistsFailsAndKeepsNoSlot) {
    stage::reset_for_tests();
    ASSERT_EQ(pAppGUILayer, nullptr);
    CXTextNodeHandler handler;
    ASSERT_TRUE(handler.Setup());
    EXPECT_FALSE(handler.Setup());
    CXTextNode node;

    EXPECT_FALSE(handler.Create_TextNode(node, 0, "A", 0, CXPoint()));

    EXPECT_FALSE(node.Is_Ready_To_Use());
    EXPECT_EQ(handler.Get_TextNode_Pointer(0), nullptr);
    ASSERT_TRUE(handler.Release());
}
