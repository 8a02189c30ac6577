// The nine widgets: their set-ups and refusals, layouts and sizes, cell
// addressing, the list's and radio group's colours and the touch reactions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/CXExternalRoot.h"
#include "engine/gui/GXButton.h"
#include "engine/gui/GXCheckbox.h"
#include "engine/gui/GXImageGrid.h"
#include "engine/gui/GXLabel.h"
#include "engine/gui/GXLabelGrid.h"
#include "engine/gui/GXList.h"
#include "engine/gui/GXRadio.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXColor3B;
using qv::CXPoint;
using qv::CXRowCol;
using qv::CXSize;
using qv::GXConfigurable;
using Points = std::vector<CXPoint>;

// Narrows a node's colour to the engine's colour type, so that a plain EXPECT_EQ can compare it
// with a CXColor3B.
CXColor3B Color_Of(const stage::Node& node) { return {node.color().r, node.color().g, node.color().b}; }

// Keeps the positions in child-index order, so a comparison checks which cell stands where as well
// as the set of places. Grid children run row by row: in a grid of 3 columns, index 4 is row 1,
// column 1.
Points Local_Positions(const qv::GXConfigurableParent& widget) {
    Points points;
    for (int i = 0; i < widget.Get_Child_Count(); ++i)
        points.push_back(widget.Get_Child_By_Index(i)->Get_Local_Position());
    return points;
}

// Away from the origin on purpose to the tests: window-local and screen coordinates differ by 100,
// so a mix-up of the two shows in the numbers.
constexpr CXPoint C_Window_At{100, 100};

// Adds one lazily made window to the GUI fixture. Tests of layout alone can leave it out; those
// that touch a widget or read screen positions put the widget in it first.
class WidgetTest : public GUITest {
protected:
    // The first call makes the window and later calls reuse it, so several widgets of one test
    // share a parent. The checks are EXPECT and not ASSERT because the method returns a value,
    // which gtest's fatal assertions do not allow.
    qv::GXWindow& In_Window(qv::GXConfigurableParent& widget) {
        if (pWindow == nullptr) {
            pWindow = &New<qv::GXWindow>();
            EXPECT_TRUE(Window(*pWindow, C_Scene_B, C_Window_At, {400, 300}));
        }
        EXPECT_EQ(pWindow->Add_Child(&widget), &widget);
        // Adding leaves the widget hidden until its window is shown again.
        pWindow->Set_Visible(true);
        return *pWindow;
    }
    // A touch that begins and ends at a point in the window.
    void Tap(CXPoint inWindow) {
        // Window-local to screen: {40, 45} becomes {140, 145}.
        const CXPoint at{C_Window_At.x + inWindow.x, C_Window_At.y + inWindow.y};
        Touch(at, at);
    }

    // Null until the first In_Window. gtest builds a new fixture object for each test, so no
    // window carries over to the next one.
    qv::GXWindow* pWindow = nullptr;
};

// Runs each closure twice on the same widget: the first call must succeed and raise the set-up
// counter by one, the second must fail, log one error line and leave the counter alone.
TEST_F(WidgetTest, EverySetUpRegistersOnceAndLogsItsLineWhenRefused) {
    struct SCase {
        // Pasted into the expected log line after "Setup_", so it must match the handler method's
        // name exactly.
        const char* name;
        std::function<bool()> setup;
    };
    // One widget for each case, since a widget accepts a single set-up. Sharing one between Image
    // and Image_ExtTexture would make the second case fail on its first call.
    auto& button = New<qv::GXButton>();
    auto& label = New<qv::GXLabel>();
    auto& labelStatic = New<qv::GXLabelStatic>();
    auto& labelGrid = New<qv::GXLabelGrid>();
    auto& image = New<qv::GXImage>();
    auto& imageExt = New<qv::GXImage>();
    auto& imageGrid = New<qv::GXImageGrid>();
    auto& imageGridExt = New<qv::GXImageGrid>();
    auto& list = New<qv::GXList>();
    auto& box = New<qv::GXCheckbox>();
    auto& radio = New<qv::GXRadio>();
    // The closures hold references to the widgets above and build their arguments anew at each
    // call, so both calls of a case pass the same values.
    const std::vector<SCase> cases = {
        {"Button", [&] { return GUI().Setup_Button(button, {}, font, C_Button_Looks); }},
        {"Label", [&] { return GUI().Setup_Label(label, {}, font, "A", 0.0f); }},
        {"LabelStatic", [&] { return GUI().Setup_LabelStatic(labelStatic, {}, "A"); }},
        {"LabelGrid",
         [&] {
             return GUI().Setup_LabelGrid(labelGrid, {}, font, {2, 2}, {10, 10}, 1, 1);
         }},
        {"Image", [&] { return GUI().Setup_Image(image, {}, C_Icon_Looks); }},
        {"Image_ExtTexture", [&] { return GUI().Setup_Image_ExtTexture(imageExt, {}, picture, C_Picture_Looks); }},
        {"ImageGrid",
         [&] {
             return GUI().Setup_ImageGrid(imageGrid, {}, {2, 2}, {10, 10}, 1, C_Icon_Looks);
         }},
        {"ImageGrid_ExtTexture",
         [&] {
             return GUI().Setup_ImageGrid_ExtTexture(imageGridExt, {}, {2, 2}, {10, 10}, 1, picture, C_Picture_Looks);
         }},
        {"List",
         [&] {
             return GUI().Setup_List(list, {}, {50, 10}, 2, font, C_Looks);
         }},
        {"Checkbox",
         [&] {
             return GUI().Setup_Checkbox(box, {}, {20, 20}, true, {5, 5, 6, 0, 1, 2});
         }},
        {"Radio", [&] { return GUI().Setup_Radio(radio, {}, 2, false, C_Choice_Looks); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case because the counter keeps adding up over the whole table.
        const int before = GUI().Get_Counters().m_ConfigurableParent_setup;
        EXPECT_TRUE(c.setup());
        EXPECT_EQ(GUI().Get_Counters().m_ConfigurableParent_setup, before + 1);
        // Marked after the successful set-up, so that the text compared below holds what the
        // refusal logged and nothing earlier.
        Mark_Logs();
        EXPECT_FALSE(c.setup()) << "a second set-up";
        EXPECT_EQ(Main_Log_Since_Mark(),
                  std::string("Error - GXGUIHandler::Setup_") + c.name + "() - new_obj->Setup()\n\n");
        EXPECT_EQ(GUI().Get_Counters().m_ConfigurableParent_setup, before + 1);
    }
}

// Two kinds of limit: radio groups and lists cut a count that is too high down to 30 and succeed,
// while grids with too many cells are refused outright.
TEST_F(WidgetTest, CountsAreClampedAndGridsHoldAtMost32Cells) {
    auto& radio = New<qv::GXRadio>();
    auto& list = New<qv::GXList>();
    auto& big = New<qv::GXLabelGrid>();
    auto& wide = New<qv::GXLabelGrid>();
    auto& bigImages = New<qv::GXImageGrid>();
    auto& none = New<qv::GXList>();
    auto& empty = New<qv::GXImageGrid>();
    ASSERT_TRUE(GUI().Setup_Radio(radio, {}, 40, true, C_Choice_Looks));
    ASSERT_TRUE(GUI().Setup_List(list, {}, {50, 10}, 40, font, C_Looks));
    EXPECT_EQ(radio.Get_Child_Count(), 30);
    EXPECT_EQ(list.Get_Child_Count(), 30);
    EXPECT_EQ(list.Get_Row_Count(), 30);
    // 6 x 6 is 36 cells and is refused; 4 x 8 below is exactly 32, the largest grid allowed.
    EXPECT_FALSE(GUI().Setup_LabelGrid(big, {}, font, {6, 6}, {10, 10}, 0, 0));
    EXPECT_TRUE(GUI().Setup_LabelGrid(wide, {}, font, {4, 8}, {10, 10}, 0, 0));
    EXPECT_FALSE(GUI().Setup_ImageGrid_ExtTexture(bigImages, {}, {6, 6}, {10, 10}, 0, picture, C_Picture_Looks));
    // Clamping works from above only here: a list of 0 rows is refused, not raised to 1, and stays
    // not ready. A cell size with a zero side is refused as well.
    EXPECT_FALSE(GUI().Setup_List(none, {}, {50, 10}, 0, font, C_Looks));
    EXPECT_FALSE(GUI().Setup_ImageGrid_ExtTexture(empty, {}, {2, 2}, {0, 10}, 0, picture, C_Picture_Looks));
    EXPECT_FALSE(none.Is_Ready_To_Use());
}

// Positions are relative to the widget and y grows upward, so row 0 has the highest y and the last
// row stands at 0.
TEST_F(WidgetTest, LayoutsAndSizes) {
    auto& vertical = New<qv::GXRadio>();
    auto& across = New<qv::GXRadio>();
    auto& labels = New<qv::GXLabelGrid>();
    auto& images = New<qv::GXImageGrid>();
    auto& list = New<qv::GXList>();
    auto& button = New<qv::GXButton>();
    auto& label = New<qv::GXLabel>();
    ASSERT_TRUE(GUI().Setup_Radio(vertical, {}, 3, true, C_Choice_Looks));
    ASSERT_TRUE(GUI().Setup_Radio(across, {}, 3, false, C_Choice_Looks));
    ASSERT_TRUE(GUI().Setup_LabelGrid(labels, {}, font, {2, 3}, {50, 20}, 4, 2));
    // The fractional width shows where fractions are dropped: the second column, at 16.5 + 3 =
    // 19.5, is reported at 19, while the total width stays exact at 2 * 16.5 + 3 = 36.
    ASSERT_TRUE(GUI().Setup_ImageGrid_ExtTexture(images, {}, {2, 2}, {16.5f, 16}, 3, picture, C_Picture_Looks));
    ASSERT_TRUE(GUI().Setup_List(list, {}, {80, 30}, 4, font, C_Looks));
    ASSERT_TRUE(GUI().Setup_Button(button, {}, font, C_Button_Looks));
    ASSERT_TRUE(GUI().Setup_Label(label, {}, font, "ABC", 0.0f));
    // The widget is held by reference to the common base, so that all seven kinds go through the
    // same two checks and no widget is copied into the table.
    struct SCase {
        const char* what;
        const qv::GXConfigurableParent& widget;
        Points positions;
        CXSize size;
    };
    // Label grid: columns step by 50 + 4 = 54 and rows by 20 + 2 = 22, and the gaps count only
    // between cells, giving 3 * 50 + 2 * 4 = 158 by 2 * 20 + 2 = 42. List: four rows of 30 put row
    // 0 at 90. Radio groups report a size of 0 x 0 whatever their choices, and a label reports 1 x
    // 1 whatever its text.
    const std::vector<SCase> cases = {
        {"vertical radio", vertical, {{0, 40}, {0, 20}, {0, 0}}, {0, 0}},
        {"radio across", across, {{0, 0}, {20, 0}, {40, 0}}, {0, 0}},
        {"label grid", labels, {{0, 22}, {54, 22}, {108, 22}, {0, 0}, {54, 0}, {108, 0}}, {158, 42}},
        {"image grid", images, {{0, 19}, {19, 19}, {0, 0}, {19, 0}}, {36, 35}},
        {"list", list, {{0, 90}, {0, 60}, {0, 30}, {0, 0}}, {80, 120}},
        {"button", button, {{0, 0}}, {60, 30}},
        {"label", label, {{0, 0}}, {1, 1}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Local_Positions(c.widget), c.positions) << c.what;
        EXPECT_EQ(c.widget.Get_Size(), c.size) << c.what;
    }
    EXPECT_EQ(images.Get_Row_Count(), 2);
    EXPECT_EQ(images.Get_Column_Count(), 2);
    // Index 4 in 3 columns: 4 / 3 = 1 is the row and 4 % 3 = 1 the column.
    EXPECT_EQ(labels.Get_Child_By_Index(4)->Get_Row(), 1);
    EXPECT_EQ(labels.Get_Child_By_Index(4)->Get_Col(), 1);
    // A label grid's cell reads "-" until a text is set.
    EXPECT_EQ(labels.Get_Text({1, 1}), "-");
    // Choice 0 is active straight after set-up. The looks are told apart by where they start in
    // the texture: x 88 for the active choice, x 64 for the others.
    EXPECT_EQ(Color_Of(*vertical.Get_Child_By_Index(0)->BackgroundSprite___Get()), CXColor3B(255, 255, 255));
    EXPECT_EQ(vertical.Get_Child_By_Index(0)->BackgroundSprite___Get()->texture_rect().origin.x, 88)
        << "the active cell";
    EXPECT_EQ(vertical.Get_Child_By_Index(1)->BackgroundSprite___Get()->texture_rect().origin.x, 64);
}

TEST_F(WidgetTest, GridAddressingWrapsColumnsAndChecksScreenPositions) {
    auto& labels = New<qv::GXLabelGrid>();
    auto& images = New<qv::GXImageGrid>();
    ASSERT_TRUE(GUI().Setup_LabelGrid(labels, {}, font, {2, 3}, {50, 20}, 4, 2));
    ASSERT_TRUE(GUI().Setup_ImageGrid_ExtTexture(images, {10, 10}, {2, 2}, {16, 16}, 2, picture, C_Picture_Looks));
    In_Window(images);

    // The cell index is row * columns + column with no check on the column alone: 0 * 3 + 5 = 5,
    // which is also {1, 2}. {1, 3} gives 6, one past the last index, and is refused.
    EXPECT_TRUE(labels.Set_Text({0, 5}, "X"));
    EXPECT_EQ(labels.Get_Text({1, 2}), "X");
    EXPECT_FALSE(labels.Set_Text({1, 3}, "Y")) << "past the last cell";
    EXPECT_FALSE(labels.Set_Color({0, 0}, {1, 1, 1})) << "no static texts in a label grid";

    // Screen positions do not wrap: row and column are each checked against the grid, and a bad
    // one gives (0, 0). {0, 2} would be index 2 by the wrapping rule, yet it is turned down here.
    EXPECT_EQ(images.Get_Cell_Screen_Position(CXRowCol(2, 0)), CXPoint(0, 0));
    EXPECT_EQ(images.Get_Cell_Screen_Position(CXRowCol(0, 2)), CXPoint(0, 0));
    // Window 100 + widget 10 + one step of 16 + 2 = 128 on both axes, since row 0 is the upper of
    // the two rows. Index 2 is {1, 0}, the lower left cell, and so stands at 110, 110.
    EXPECT_EQ(images.Get_Cell_Screen_Position(CXRowCol(0, 1)), CXPoint(128, 128));
    EXPECT_EQ(images.Get_Cell_Screen_Position(2), CXPoint(110, 110));
    // The texture cell comes first, then the grid cell; {0, 3} wraps to index 0 * 2 + 3 = 3.
    EXPECT_TRUE(images.Set_Texture_Rect_Index(1, CXRowCol(0, 3)));
    const stage::Sprite& wrapped = *images.Get_Child_By_Index(3)->SpriteExternalTexture___Get();
    EXPECT_EQ(wrapped.texture_rect().size.width, 16);
    EXPECT_TRUE(images.Set_Color_RowCol({9, 9, 9}, {1, 0}));
    EXPECT_EQ(Color_Of(*images.Get_Child_By_Index(2)->SpriteExternalTexture___Get()), CXColor3B(9, 9, 9));
    // Hides all four first, so that the call for {1, 1} must show index 3 alone.
    EXPECT_TRUE(images.Set_ImageCell_Visible_All(false));
    EXPECT_TRUE(images.Set_ImageCell_Visible(CXRowCol(1, 1), true));
    EXPECT_TRUE(images.Get_Child_By_Index(3)->SpriteExternalTexture___Get()->visible());
    EXPECT_FALSE(images.Get_Child_By_Index(0)->SpriteExternalTexture___Get()->visible());

    // Called twice with the same value to show that offsets add up: 5 + 5 moves each cell 10 to
    // the right of its laid-out place, and y stays as it was.
    ASSERT_TRUE(images.Set_ImageCell_Offset({5, 0}));
    ASSERT_TRUE(images.Set_ImageCell_Offset({5, 0}));
    EXPECT_EQ(Local_Positions(images), (Points{{10, 18}, {28, 18}, {10, 0}, {28, 0}}));
    // The sprite moves at once, with no new layout call: window 100, widget 10 and offset 10.
    EXPECT_EQ(images.Get_Child_By_Index(0)->SpriteExternalTexture___Get()->position().x, 100 + 10 + 10);
}

// Follows the row colours through three stages: as set up, after touches, and after new defaults.
// A row that was active and lost it does not go back to its set-up colour but takes a darker one.
TEST_F(WidgetTest, ListColoursAfterTouchesAndAfterNewDefaults) {
    auto& list = New<qv::GXList>();
    ASSERT_TRUE(GUI().Setup_List(list, {0, 0}, {80, 30}, 4, font, C_Looks));
    In_Window(list);
    // Reads the backgrounds anew at each call, so the same closure serves before and after every
    // change.
    const auto fills = [&list] {
        std::vector<CXColor3B> colours;
        for (int i = 0; i < 4; ++i)
            colours.push_back(list.Get_Child_By_Index(i)->BackgroundStatic___Get()->Get_FillColor());
        return colours;
    };
    // Against the set-up fill of 200, 200, 220, the active row is 15 higher in each channel and a
    // row that has been left is 45 lower.
    const CXColor3B active{215, 215, 235};
    const CXColor3B setUp{200, 200, 220};
    const CXColor3B plain{155, 155, 175};
    EXPECT_EQ(fills(), (std::vector<CXColor3B>{active, setUp, setUp, setUp}));
    EXPECT_EQ(list.Get_Child_By_Index(0)->BackgroundStatic___Get()->Get_OutlineColor(), CXColor3B(235, 235, 255));

    // Heights count from the bottom: row 3 covers 0 to 30 and row 2 covers 30 to 60, so y 45 is
    // the middle of row 2.
    Tap({40, 45});  // row 2
    EXPECT_EQ(list.Get_Active_Row_Index(), 2);
    EXPECT_EQ(fills(), (std::vector<CXColor3B>{plain, setUp, active, setUp}));
    // Here the row being left and the row being chosen are the same, and it must end in the active
    // colour, not in that of a row left behind.
    Tap({40, 45});
    EXPECT_EQ(fills(), (std::vector<CXColor3B>{plain, setUp, active, setUp})) << "the active row again";

    // New defaults paint all four rows, the active one included. The active colour therefore has
    // to be set afterwards, or row 2 would look like the rest.
    ASSERT_TRUE(list.Set_Row_Color_Default({1, 2, 3}, {4, 5, 6}));
    EXPECT_EQ(fills(), (std::vector<CXColor3B>(4, CXColor3B(1, 2, 3))));
    ASSERT_TRUE(list.Set_Row_Color_Active({7, 8, 9}, {4, 5, 6}));
    EXPECT_EQ(fills()[2], CXColor3B(7, 8, 9));

    // Set twice, so that the second text has to replace the first and not add to it.
    ASSERT_TRUE(list.Set_Row_Text(1, "ROW"));
    ASSERT_TRUE(list.Set_Row_Text(1, "ONE"));
    EXPECT_EQ(list.Get_Row_As_String(1), "ONE");
    EXPECT_EQ(list.Get_Child_By_Index(1)->Text___Get(), "ONE");
    // Rows run from 0 to 3; an index outside them gives an empty string.
    EXPECT_EQ(list.Get_Row_As_String(9), "");
}

// A touch and a direct call must both move the look and the text colour together, and a refused
// call must move neither.
TEST_F(WidgetTest, TheRadioGroupSwitchesLooksAndTextColours) {
    auto& radio = New<qv::GXRadio>();
    ASSERT_TRUE(GUI().Setup_Radio(radio, {0, 0}, 3, false, C_Choice_Looks));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(radio.Set_Choice_Text(i, font, "A"));
    radio.Set_Color_Text({10, 10, 10}, {250, 0, 0});
    In_Window(radio);
    // Tells the look of each choice by its texture x, 88 when active and 64 otherwise.
    const auto cells = [&radio] {
        std::vector<float> x;
        for (int i = 0; i < 3; ++i)
            x.push_back(radio.Get_Child_By_Index(i)->BackgroundSprite___Get()->texture_rect().origin.x);
        return x;
    };
    const auto texts = [&radio] {
        std::vector<CXColor3B> colours;
        for (int i = 0; i < 3; ++i) colours.push_back(Color_Of(*radio.Get_Child_By_Index(i)->Text___Get_Label()));
        return colours;
    };
    const CXColor3B normal{10, 10, 10};
    const CXColor3B active{250, 0, 0};

    // The choices stand 20 apart, so x 45 falls into the third, which starts at 40.
    Tap({45, 10});  // choice 2
    EXPECT_EQ(radio.Get_Active_Row_Index(), 2);
    EXPECT_EQ(cells(), (std::vector<float>{64, 64, 88}));
    EXPECT_EQ(texts(), (std::vector<CXColor3B>{normal, normal, active}));

    EXPECT_TRUE(radio.Set_Active_Row_Index(1));
    // Valid indices are 0 to 2. The refusal leaves choice 1 active, as the next three checks show.
    EXPECT_FALSE(radio.Set_Active_Row_Index(3));
    EXPECT_EQ(radio.Get_Active_Row_Index(), 1);
    EXPECT_EQ(cells(), (std::vector<float>{64, 88, 64}));
    EXPECT_EQ(texts(), (std::vector<CXColor3B>{normal, active, normal}));

    // The GUI handler's release deletes the choices; the group stays.
    ASSERT_TRUE(GUI().Release());
    // With its choices gone the group refuses a change and keeps the index it had.
    EXPECT_FALSE(radio.Set_Active_Row_Index(0));
    EXPECT_EQ(radio.Get_Active_Row_Index(), 1);
    // Leaves the handler set up again, as the test found it.
    ASSERT_TRUE(GUI().Setup());
}

// The three widgets start at x 0, 100 and 200, far enough apart for each touch to reach just one
// of them.
TEST_F(WidgetTest, TouchReactions) {
    auto& button = New<qv::GXButton>();
    auto& box = New<qv::GXCheckbox>();
    auto& images = New<qv::GXImageGrid>();
    ASSERT_TRUE(GUI().Setup_Button(button, {0, 0}, font, C_Button_Looks));
    ASSERT_TRUE(GUI().Setup_Checkbox(box, {100, 0}, {20, 20}, true, {5, 5, 6, 0, 1, 2}));
    ASSERT_TRUE(GUI().Setup_ImageGrid_ExtTexture(images, {200, 0}, {2, 2}, {16, 16}, 0, picture, C_Picture_Looks));
    In_Window(button);
    In_Window(box);
    In_Window(images);
    stage::Sprite& background = *button.Get_Child_By_Index(0)->BackgroundSprite___Get();
    // A known starting colour, so that the darkening has a fixed result: 100 becomes 68 while the
    // button is held.
    background.set_color({100, 100, 100});

    const CXPoint onButton{C_Window_At.x + 10, C_Window_At.y + 10};
    // Begin and end are sent apart, because Tap would finish the touch before the pressed colour
    // could be read.
    ASSERT_TRUE(GUI().Delegation_Event_Touch_Begin(onButton));
    EXPECT_EQ(Color_Of(background), CXColor3B(68, 68, 68));
    // {0, 0} lies outside the window at (100, 100), so the finger leaves the button before it is
    // lifted.
    GUI().Delegation_Event_Touch_End({0, 0});
    EXPECT_EQ(Color_Of(background), CXColor3B(100, 100, 100)) << "restored when lifted outside";

    const stage::Sprite& tick = *box.Get_Child_By_Index(0)->Icon___Get();
    const CXPoint onBox{C_Window_At.x + 110, C_Window_At.y + 10};
    ASSERT_TRUE(GUI().Delegation_Event_Touch_Begin(onBox));
    EXPECT_TRUE(box.Is_Checked()) << "toggled as the finger goes down";
    EXPECT_EQ(tick.texture_rect().origin.x, 88);
    // Ends the first touch before Tap starts the second, which toggles the box back.
    GUI().Delegation_Event_Touch_End(onBox);
    Tap({110, 10});
    EXPECT_FALSE(box.Is_Checked());
    EXPECT_EQ(tick.texture_rect().origin.x, 64);

    images.m_TagID = 9;
    qv::SGUIEventData seen;
    // The callback captures nothing, so it reaches the test's data through a static pointer. That
    // pointer is set again on each run because the event data is a local and ends with the test.
    static qv::SGUIEventData* pSeen = nullptr;
    pSeen = &seen;
    images.m_pCallback_Click = [](const qv::SGUIEventData& data) { *pSeen = data; };
    // 220 - 200 = 20 falls in the second 16-wide column, and y 5 in the lower row, which is row 1.
    Tap({220, 5});  // row 1, column 1
    EXPECT_EQ(images.Get_Last_Touched(), CXRowCol(1, 1));
    EXPECT_EQ(seen.tagID, 9);
    EXPECT_EQ(seen.rowCount, 2);
    EXPECT_EQ(seen.colCount, 2);
    EXPECT_EQ(seen.row, 1);
    EXPECT_EQ(seen.col, 1);
}

// A text beside an icon is centred right of its offset in the 60-wide button (content 56), its
// lines broken as the whole width breaks them: a word wider than what is left is not split.
TEST_F(WidgetTest, AButtonTextAtAnOffsetAcrossIsCentredRightOfIt) {
    // The expected width is either a fixed number or, for 0, worked out from the label's own
    // lines, for texts with a line wider than the space beside the offset.
    struct SCase {
        const char* pText;
        CXPoint offset;
        qv::E_GXGUI_CONF_POS placement;
        float lineWidth;  // 0: as wide as its widest line
        std::size_t lines;
    };
    // CENTER_V and OFFSET keep the x offset, leaving 56 - 20 = 36. CENTER and CENTER_H centre
    // across and ignore it, so the full 56 stays. A negative offset does not widen the line beyond
    // 56. "ABCDEF" is 6 * 6 = 36 wide with 6 left, and still stays on one line.
    const SCase cases[] = {
        {"AB", {20, 0}, qv::GXGUI_CONF_POS_CENTER_V, 36.0f, 1},
        {"AB", {20, 5}, qv::GXGUI_CONF_POS_OFFSET, 36.0f, 1},
        {"AB", {20, 5}, qv::GXGUI_CONF_POS_CENTER, 56.0f, 1},
        {"AB", {20, 5}, qv::GXGUI_CONF_POS_CENTER_H, 56.0f, 1},
        {"AB", {-8, 0}, qv::GXGUI_CONF_POS_CENTER_V, 56.0f, 1},
        {"ABCDEF", {50, 0}, qv::GXGUI_CONF_POS_CENTER_V, 0.0f, 1},
        {"AB CD EF GH IJ", {20, 0}, qv::GXGUI_CONF_POS_CENTER_V, 0.0f, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pText << " at " << c.offset.x << ", placement " << c.placement);
        // A new button for each case, since a button can be set up only once.
        auto& button = New<qv::GXButton>();
        ASSERT_TRUE(qv::root.GUI.Init_Button(button, {0, 0}, font, C_Button_Looks));
        In_Window(button);
        ASSERT_TRUE(button.Set_Text(c.pText, c.offset, c.placement));
        const stage::Label& label = *button.Get_Child_By_Index(0)->Text___Get_Label();
        EXPECT_EQ(label.line_count(), c.lines);
        const std::vector<float>& widths = label.line_widths();
        // Rounded up to a whole unit, as the label's maximum line width is expected to be.
        const float widest = std::ceil(*std::max_element(widths.begin(), widths.end()));
        EXPECT_EQ(label.max_line_width(), c.lineWidth > 0.0f ? c.lineWidth : widest);
        // Proves that the case tests what it should: the widest line has to exceed 56 - 50 = 6 or
        // 56 - 20 = 36.
        if (c.lineWidth == 0.0f) EXPECT_GT(widest, 56.0f - c.offset.x) << "wider than what is left";
    }
}

TEST_F(WidgetTest, ButtonTextsWrapAtTheBackgroundAndAreReplacedInPlace) {
    auto& button = New<qv::GXButton>();
    ASSERT_TRUE(qv::root.GUI.Init_Button(button, {0, 0}, font, C_Button_Looks));
    In_Window(button);
    ASSERT_TRUE(button.Set_Text("AB CD EF GH IJ", {0, 0}, qv::GXGUI_CONF_POS_CENTER));
    const GXConfigurable& element = *button.Get_Child_By_Index(0);
    // Taken once and read again after the second Set_Text, which relies on the button changing the
    // text of this same label and not making a new one.
    const stage::Label& label = *element.Text___Get_Label();
    EXPECT_EQ(label.max_line_width(), 56.0f);
    EXPECT_EQ(label.alignment(), stage::TextAlign::Center);
    EXPECT_EQ(label.line_count(), 2u);

    // The offset and placement passed with a replacement text do not move it: the first text's
    // centring stays in force.
    ASSERT_TRUE(button.Set_Text("AB", {30, 30}, qv::GXGUI_CONF_POS_OFFSET));
    EXPECT_EQ(button.Get_Text(), "AB");
    // Still centred in the 60 x 30 button at (100, 100): the content is 56 wide.
    EXPECT_EQ(label.position().x, 100 + 2);
    // The text is 10 high in a button of 30, so (30 - 10) / 2 = 10 remains below it.
    EXPECT_EQ(label.position().y, 100 + 10);
    EXPECT_TRUE(button.Set_Icon(C_Icon_Looks, {}, 1.0f, qv::GXGUI_CONF_POS_CENTER));
    // The icon's position is not a screen position like the label's: 25 lies within the button's
    // width of 60, while the button itself starts at 100.
    EXPECT_EQ(element.Icon___Get()->position().x, 25);
    EXPECT_TRUE(button.Set_Text_Color({1, 2, 3}));
    EXPECT_EQ(Color_Of(label), CXColor3B(1, 2, 3));
}

TEST_F(WidgetTest, TheFacadesSetUpLabelsAndPictures) {
    auto& label = New<qv::GXLabel>();
    auto& image = New<qv::GXImage>();
    auto& grid = New<qv::GXImageGrid>();
    ASSERT_TRUE(qv::root.GUI.Init_Label(label, {5, 5}, font, "AB", 0.0f));
    ASSERT_TRUE(qv::root.GUI.Init_Image_ExtTexture(image, {5, 5}, picture, {1, 2}));
    ASSERT_TRUE(qv::root.GUI.Init_ImageGrid_ExtTexture(grid, {5, 5}, {1, 3}, {10, 10}, 1, picture, C_Picture_Looks));
    EXPECT_EQ(label.Get_Text(), "AB");
    // Two capitals of 6 units each. Width and height measure the text here, unlike Get_Size, which
    // gives 1 x 1 for the label in LayoutsAndSizes.
    EXPECT_EQ(label.Get_Width(), 12);
    EXPECT_EQ(label.Get_Height(), 10);
    EXPECT_EQ(image.Get_Size(), CXSize(24, 24));
    // Three cells of 10 and two gaps of 1 make 32; the single row adds no gap to the height.
    EXPECT_EQ(grid.Get_Size(), CXSize(32, 10));
    EXPECT_FALSE(qv::root.GUI.Init_Label(label, {5, 5}, font, "AB", 0.0f));

    // Cell 2 of the picture is 24 wide; the sheet's cell 3 is 60 wide.
    const auto shown_width = [&image] {
        return image.Get_Child_By_Index(0)->SpriteExternalTexture___Get()->texture_rect().size.width;
    };
    // The refused texture must leave the old one in use, which the width of 24 below confirms.
    EXPECT_FALSE(image.Set_Texture(99)) << "no such texture";
    ASSERT_TRUE(image.Set_Texture_Rect_Index(2));
    EXPECT_EQ(shown_width(), 24) << "the picture's cells stay";
    ASSERT_TRUE(image.Set_Texture(sheet));
    // A cell index is looked up in the texture in use at the time of the call, so the texture has
    // to be changed before the index is set.
    ASSERT_TRUE(image.Set_Texture_Rect_Index(3));
    EXPECT_EQ(shown_width(), 60) << "now the sheet's cells";
}

}  // namespace
}  // namespace gui_test
