// The tutorial tips on the launched game: which page shows when, the read-all position, the page
// layer above the tip window and what a missing picture leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CXTutorTipSystem.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/SXTutorTipPageTable.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/media/CXMediaLayer.h"
#include "stage/label.h"
#include "stage/sprite_frames.h"
#include "tests/app/app_fixture.h"

namespace app_test {
namespace {

using qv::CXTutorTipSystem;

// Runs against the launched app and its one shared tip system. The tests set m_Tip_Index directly
// to choose a page and then look at the page layer to see what was really built.
class TutorTipsTest : public AppTest {
protected:
    // The base set-up has to come before the launch. A failed ASSERT here makes the test framework
    // skip the test body, so no test runs on an app that didn't start.
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(Launch());
    }
    static CXTutorTipSystem& Tips() { return qv::root.TutorTipSystem; }
    // Asks the system again on each call and is null while no page is on show. A pointer kept
    // across a hide or another show would not follow the change.
    static stage::Node* Layer() { return Tips().Get_Page_Layer(); }
    // Collects the label texts in child order and passes over the other nodes. The first paragraph
    // comes at 0, the second at 1, and a page's label pictures follow.
    static std::vector<std::string> Layer_Texts() {
        std::vector<std::string> texts;
        // No page gives an empty list, so callers check the size before they read an element.
        if (Layer() == nullptr) return texts;
        for (stage::Node* pChild : Layer()->children()) {
            if (const auto* pLabel = dynamic_cast<const stage::Label*>(pChild)) texts.push_back(pLabel->string());
        }
        return texts;
    }
};

// The position is worked out from sizes alone, so no app is launched. Beside the menu, x is the
// menu width and y is 480 - 40 - 300 = 140. With the fractions kept, the second case would give
// 480 - 40.7 - 300.5 = 138.8. Centred, each size is halved before subtracting: 480 / 2 - 451 / 2 =
// 240 - 225 = 15, where halving the difference would give 14.
TEST(TutorTipPlacement, BesideTheMenuBarOrCentred) {
    struct SCase {
        bool readAll;
        qv::CXSize screen, menu, top, tip;
        qv::CXPoint expected;
    } const cases[] = {
        {false, {800, 480}, {70, 480}, {800, 40}, {492, 300}, {70, 140}},
        // Sizes are cut to whole numbers before they are used.
        {false, {800, 480}, {70.9f, 480}, {800, 40.7f}, {492, 300.5f}, {70, 140}},
        {true, {800, 480}, {70, 480}, {800, 40}, {492, 451}, {154, 15}},
        // An odd size halves with integer division.
        {true, {800, 480}, {70, 480}, {800, 40}, {493, 301}, {154, 90}},
    };
    for (const SCase& c : cases) {
        const qv::CXPoint at = qv::Get_TutorTip_Window_Position(c.readAll, c.screen, c.menu, c.top, c.tip);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << "read all " << c.readAll << " tip " << c.tip.width;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << "read all " << c.readAll << " tip " << c.tip.height;
    }
}

// Works on its own local object, so the app's shared system and the launch play no part.
TEST(TutorTipSystemLifecycle, NothingWorksBeforeInitialize) {
    CXTutorTipSystem tips;
    EXPECT_FALSE(tips.Show_Tip(0, true));
    EXPECT_FALSE(tips.Hide_Tip());
    EXPECT_FALSE(tips.Restart());
    EXPECT_FALSE(tips.Disable(CXTutorTipSystem::C_Disabled));
    EXPECT_FALSE(tips.Set_ReadAll_Mode(true));
    EXPECT_FALSE(tips.On_Event_Start_Turn());
    EXPECT_FALSE(tips.Add_Member(qv::CXTutorTip{}, 0));
    EXPECT_EQ(tips.Update(), 0);
    EXPECT_TRUE(tips.Initialize(5, 0, {}));
    // A second Initialize is refused and must not take over its arguments: the index stays 5 and
    // doesn't become 6.
    EXPECT_FALSE(tips.Initialize(6, 0, {}));
    EXPECT_EQ(tips.Get_Tip_Index(), 5);
    // 31 is the last slot accepted, and 32 is already out of range.
    EXPECT_TRUE(tips.Add_Member(qv::CXTutorTip{}, 31));
    EXPECT_FALSE(tips.Add_Member(qv::CXTutorTip{}, 32));
    EXPECT_TRUE(tips.Shutdown());
    EXPECT_FALSE(tips.Shutdown());
}

// Tries both ends of the valid range and the values just outside them. All calls are forced, so a
// refusal comes from the index and not from the one-page-per-turn limit.
TEST_F(TutorTipsTest, ShowsOnlyPagesZeroToTwentyTwo) {
    struct SCase {
        int index;
        bool shown;
    } const cases[] = {{0, true}, {22, true}, {23, false}, {-1, false}, {CXTutorTipSystem::C_Disabled, false}};
    for (const SCase& c : cases) {
        // Takes down the page of the case before. A refused show leaves the old page standing, so
        // without this the layer check would fail for index 23.
        Tips().Hide_Tip();
        Tips().m_Tip_Index = c.index;
        EXPECT_EQ(Tips().Show_Tip(0, true), c.shown) << "index " << c.index;
        EXPECT_EQ(Layer() != nullptr, c.shown) << "index " << c.index;
        EXPECT_EQ(Tips().Get_Tip_Index(), c.index) << "showing never moves the index";
    }
}

// The second argument of Show_Tip forces the page. An unforced call is refused once a page was
// shown in the turn, and the refusal leaves the earlier page up.
TEST_F(TutorTipsTest, OneUnforcedPagePerTurnAndForcedPagesAlways) {
    Tips().m_Tip_Index = 3;
    EXPECT_TRUE(Tips().Show_Tip(0, false));
    Tips().m_Tip_Index = 4;
    EXPECT_FALSE(Tips().Show_Tip(0, false)) << "a second automatic page in the same turn";
    ASSERT_FALSE(Layer_Texts().empty());
    EXPECT_EQ(Layer_Texts()[0], qv::kTutorTipPageTable[3].first.pText) << "the refused page left page 3 alone";
    EXPECT_TRUE(Tips().Show_Tip(0, true));
    EXPECT_EQ(Layer_Texts()[0], qv::kTutorTipPageTable[4].first.pText);
    // Each of the turn events allows the next automatic page.
    for (bool (CXTutorTipSystem::*event)() : {&CXTutorTipSystem::On_Event_Start_Turn,
                                               &CXTutorTipSystem::On_Event_Continue_Game,
                                               &CXTutorTipSystem::Restart}) {
        // A forced page uses up the turn as well, so each event starts from a turn already spent
        // and has something to clear.
        Tips().Show_Tip(0, true);
        EXPECT_TRUE((Tips().*event)());
        EXPECT_FALSE(Tips().Is_Shown_This_Turn());
        EXPECT_TRUE(Tips().Show_Tip(0, false));
    }
}

// Entering read-all mode puts the automatic position (7) aside and starts browsing at 0; leaving
// brings it back. In between, index changes, a reset and even a restart must not touch the saved
// 7.
TEST_F(TutorTipsTest, ReadAllKeepsTheAutomaticPosition) {
    Tips().m_Tip_Index = 7;
    EXPECT_TRUE(Tips().Set_ReadAll_Mode(true));
    EXPECT_EQ(Tips().Get_Tip_Index(), 0);
    Tips().m_Tip_Index = 15;
    // If a second entry were accepted, it would save 15 over the 7, and the check after leaving
    // the mode would fail.
    EXPECT_FALSE(Tips().Set_ReadAll_Mode(true)) << "entering twice";
    EXPECT_EQ(Tips().Get_Tip_Index(), 15) << "the second entry changes nothing";
    EXPECT_TRUE(Tips().ReadAll_Mode_Reset());
    EXPECT_EQ(Tips().Get_Tip_Index(), 0);
    Tips().m_Tip_Index = 15;
    EXPECT_TRUE(Tips().Restart());
    EXPECT_TRUE(Tips().Is_ReadAll_Mode()) << "a restart leaves read-all mode alone";
    EXPECT_TRUE(Tips().Set_ReadAll_Mode(false));
    EXPECT_EQ(Tips().Get_Tip_Index(), 7);
    EXPECT_FALSE(Tips().Set_ReadAll_Mode(false));
    EXPECT_FALSE(Tips().ReadAll_Mode_Reset());
    EXPECT_EQ(Tips().Get_Tip_Index(), 7);
}

TEST_F(TutorTipsTest, PageLayerHoldsTheParagraphsAndPicturesAboveTheWindow) {
    for (int page : {0, 5, 13, 21}) {
        Tips().m_Tip_Index = page;
        ASSERT_TRUE(Tips().Show_Tip(0, true)) << "page " << page;
        ASSERT_NE(Layer(), nullptr);
        const qv::SXTutorTipPageRow& row = qv::kTutorTipPageTable[page];
        // Two paragraphs plus one child for each picture: page 5 has 2 + 6 = 8, page 13 has 2 + 1
        // = 3.
        EXPECT_EQ(Layer()->child_count(), static_cast<std::size_t>(2 + row.numPictures)) << "page " << page;
        EXPECT_EQ(Layer()->local_z(), qv::win_S4_WTutorTip.Get_Z_Order() + 8);
        EXPECT_EQ(Layer()->parent(), qv::Media_Layer_Node(qv::E_LAYER_INDEX_GUI));
    }
    // Page 21, the last of the loop, is still on show. Of its five children just three are labels:
    // the two paragraphs and the extra caption.
    const std::vector<std::string> texts = Layer_Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "Online\nAchievements");
}

// The two literals below are joined by the compiler with nothing between them, so the expected
// text has no space after "bar.".
TEST_F(TutorTipsTest, JoinedParagraphShowsBothTextsWithoutSpace) {
    Tips().m_Tip_Index = 13;
    ASSERT_TRUE(Tips().Show_Tip(0, true));
    ASSERT_FALSE(Layer_Texts().empty());
    EXPECT_EQ(Layer_Texts()[0],
              "The experience bar, for the active unit, is shown on the bottom screen bar."
              "It marks, in yellow, how close the unit is to reach the next experience level.");
}

TEST_F(TutorTipsTest, MissingPictureLeavesOnlyItselfOut) {
    // Must succeed, because with the frame absent from the start the test would prove nothing
    // about its removal. Page 10 has four pictures and this frame is one of them, so five children
    // remain instead of six.
    ASSERT_TRUE(stage::sprite_frames().remove_frame("tolvadin_1_a.png"));
    Tips().m_Tip_Index = 10;
    ASSERT_TRUE(Tips().Show_Tip(0, true));
    EXPECT_EQ(Layer()->child_count(), 2u + 3u) << "both paragraphs and the three settlement cells";
}

TEST_F(TutorTipsTest, HideAndRestartRemoveThePage) {
    Tips().m_Tip_Index = 9;
    ASSERT_TRUE(Tips().Show_Tip(0, true));
    // Kept before hiding, since Layer() is null afterwards and the node's parent could no longer
    // be checked.
    stage::Node* pShown = Layer();
    EXPECT_TRUE(Tips().Hide_Tip());
    EXPECT_EQ(Layer(), nullptr);
    EXPECT_EQ(pShown->parent(), nullptr);
    // Hiding takes down the page and keeps the position, while the restart below also sets the
    // position back to 0.
    EXPECT_EQ(Tips().Get_Tip_Index(), 9);
    ASSERT_TRUE(Tips().Show_Tip(0, true));
    EXPECT_TRUE(Tips().Restart());
    EXPECT_EQ(Layer(), nullptr);
    EXPECT_EQ(Tips().Get_Tip_Index(), 0);
    EXPECT_TRUE(Tips().Disable(CXTutorTipSystem::C_Disabled));
    EXPECT_FALSE(Tips().Show_Tip(0, true));
}

TEST_F(TutorTipsTest, EveryPicturePageNamesExists) {
    for (int i = 0; i < qv::kNumTutorTipPictures; ++i) {
        const qv::SXTutorTipPictureRow& row = qv::kTutorTipPictureTable[i];
        switch (row.kind) {
            case qv::E_TIP_PICTURE_SHEET_CELL: {
                // Stays -1 when no texture has the row's file name, which the ASSERT below turns
                // into a failure before it is used as an array index.
                int found = -1;
                for (int t = 0; t < qv::kNumAppTextures; ++t) {
                    if (std::string(qv::kAppTextureTable[t].pFile) == row.pName) found = t;
                }
                ASSERT_GE(found, 0) << row.pName;
                const qv::CXRectList* pCells = qv::kAppTextureRectLists[found];
                // A texture without a list of cells can't serve a sheet-cell row. The ASSERT also
                // guards the dereference on the next line.
                ASSERT_NE(pCells, nullptr) << row.pName;
                EXPECT_LT(row.cell, pCells->Get_Count()) << row.pName << " cell " << row.cell;
                break;
            }
            case qv::E_TIP_PICTURE_ATLAS_FRAME:
                EXPECT_NE(stage::sprite_frames().frame(row.pName), nullptr) << row.pName;
                break;
            // Whole files and labels have no table to look up here. The file pictures are covered
            // below by building their pages: 2 paragraphs + 1 picture = 3 children.
            case qv::E_TIP_PICTURE_FILE:
            case qv::E_TIP_PICTURE_LABEL: break;
        }
    }
    // Whole pictures: every page with one builds all of its children.
    for (int page : {6, 22}) {
        Tips().m_Tip_Index = page;
        ASSERT_TRUE(Tips().Show_Tip(0, true));
        EXPECT_EQ(Layer()->child_count(), 3u) << "page " << page;
    }
}

}  // namespace
}  // namespace app_test
