// The element layers: creation and its size rules, placement, the enabled,
// pressed and highlighted looks, scales and opacity, node actions stepped
// frame by frame, the z text and what a release leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "engine/gui/GXButton.h"
#include "engine/gui/GXImage.h"
#include "engine/gui/GXLabel.h"
#include "engine/gui/GXsystemPaintedRectangle.h"
#include "engine/gui/GXsystemStaticLabel.h"
#include "tests/engine/gui/gui_test_support.h"

namespace gui_test {
namespace {

using qv::CXColor3B;
using qv::CXPoint;
using qv::CXSize;
using qv::GXConfigurable;

// Greying takes 92 off a channel and stops at 0, so this sample shows both cases: 100 and 200
// become 8 and 108, while 50 is cut to 0 and could not be found again by adding 92.
constexpr CXColor3B C_Sample{100, 50, 200};
// Together with the widget's (20, 20) this gives screen position (120, 120). Layers on the GUI
// layer are checked against that sum, layers on the window's batch node against (20, 20) alone.
constexpr CXPoint C_Window_At{100, 100};
constexpr CXPoint C_Widget_At{20, 20};

CXColor3B Color_Of(const stage::Node& node) { return {node.color().r, node.color().g, node.color().b}; }
CXPoint Position_Of(const stage::Node& node) { return {node.position().x, node.position().y}; }

class LayerTest : public GUITest {
protected:
    // One element, 100 x 30 from its painted background, with every other
    // layer made on it before or after its widget joins the window.
    GXConfigurable& Element_With_All_Layers(bool inWindow) {
        // The size of the element changes while the layers go on: 100 x 30 from the painted
        // background, 60 x 30 from the background sprite, no change from icon and texts, and at
        // last 32 x 32 from the external picture. Tests that check positions rely on this order.
        TestWidget& widget = New<TestWidget>();
        EXPECT_TRUE(widget.Setup(C_Widget_At, {{0, 0}}, {100, 30}));
        // Joining here puts the widget in its window while it has just the painted background, so
        // the layers below are made on an element that is already placed. With false the caller
        // may add the widget later, or leave it without a window.
        if (inWindow) Add_To_Window(widget);
        GXConfigurable& element = *widget.Get_Child_By_Index(0);
        EXPECT_TRUE(element.BackgroundSprite___Create(C_Button_Looks));
        EXPECT_TRUE(element.Icon___Create({3, 5}, C_Icon_Looks, qv::GXGUI_CONF_POS_OFFSET));
        EXPECT_TRUE(element.TextStatic___Create("ABCDEF", {}, qv::GXGUI_CONF_POS_CENTER));
        EXPECT_TRUE(element.SpriteExternalTexture___Create({4, 2}, picture, C_Picture_Looks));
        EXPECT_TRUE(
            element.Text___Create("ABCDEF", font, {}, qv::GXGUI_CONF_POS_CENTER, 0.0f, qv::E_GXTEXT_ALIGN::Left));
        return element;
    }
    // Hands the window back so that a caller can add further widgets to the same one.
    qv::GXWindow& Add_To_Window(qv::GXConfigurableParent& widget) {
        qv::GXWindow& window = New<qv::GXWindow>();
        EXPECT_TRUE(Window(window, C_Scene_B, C_Window_At, {300, 200}));
        EXPECT_EQ(window.Add_Child(&widget), &widget);
        return window;
    }
};

// Every layer of one element through one lookup of its node colour.
struct SLayerColour {
    // Goes into the failure message, since one loop checks all the layers with the same
    // expectation.
    const char* what;
    std::function<CXColor3B(const GXConfigurable&)> colour;
    std::function<void(GXConfigurable&, CXColor3B)> paint;
};

// Builds the table anew on each call. The entries hold no element; they look the layer up in the
// element they are given, so one table serves before and after a change of state.
std::vector<SLayerColour> Layer_Colours() {
    // Takes a plain function pointer, so the getters passed in must capture nothing and must name
    // stage::Node* as their return type. A lambda returning a derived node pointer would not
    // convert.
    const auto node = [](stage::Node* (*get)(const GXConfigurable&)) {
        return SLayerColour{"", [get](const GXConfigurable& e) { return Color_Of(*get(e)); },
                            [get](GXConfigurable& e, CXColor3B c) {
                                get(e)->set_color({c.r, c.g, c.b});
                            }};
    };
    // These two layers are painted through the element's own setters and read from the objects
    // behind them. The fill and the outline get the same colour, but the fill alone is read back.
    std::vector<SLayerColour> layers = {
        {"painted fill", [](const GXConfigurable& e) { return e.BackgroundStatic___Get()->Get_FillColor(); },
         [](GXConfigurable& e, CXColor3B c) { e.BackgroundStatic___Set_Color(c, c); }},
        {"static text", [](const GXConfigurable& e) { return e.TextStatic___Get_Label()->Get_Color(); },
         [](GXConfigurable& e, CXColor3B c) { e.TextStatic___Set_Color3B(c); }},
    };
    // The remaining four layers are coloured on the node itself, past the element's colour
    // setters. That way the disabled look has to pick up whatever colour the node has at that
    // moment.
    SLayerColour sprite = node([](const GXConfigurable& e) -> stage::Node* { return e.BackgroundSprite___Get(); });
    sprite.what = "background sprite";
    SLayerColour icon = node([](const GXConfigurable& e) -> stage::Node* { return e.Icon___Get(); });
    icon.what = "icon";
    SLayerColour picture =
        node([](const GXConfigurable& e) -> stage::Node* { return e.SpriteExternalTexture___Get(); });
    picture.what = "external-texture sprite";
    SLayerColour text = node([](const GXConfigurable& e) -> stage::Node* { return e.Text___Get_Label(); });
    text.what = "text";
    for (SLayerColour* p : {&sprite, &icon, &picture, &text}) layers.push_back(*p);
    return layers;
}

// From (100, 50, 200) each channel loses 92: 8, 0 (50 - 92 is cut off) and 108. Because of the
// cut, the old colour can come back exactly only if it was stored before greying.
TEST_F(LayerTest, DisablingGreysEveryLayerAndEnablingGivesTheColoursBackExactly) {
    GXConfigurable& element = Element_With_All_Layers(true);
    // The cast holds because the helper made the element's parent as a TestWidget.
    auto* pWidget = static_cast<TestWidget*>(element.Get_Parent());
    for (const SLayerColour& layer : Layer_Colours()) layer.paint(element, C_Sample);

    pWidget->Set_Enabled(false);
    for (const SLayerColour& layer : Layer_Colours())
        EXPECT_EQ(layer.colour(element), CXColor3B(8, 0, 108)) << layer.what;
    // The pressed look must be refused here, not just hidden: a darkening on top would take
    // another 32 off and save the grey (8, 0, 108) as the colour to go back to.
    EXPECT_FALSE(element.BackgroundSprite___Set_State_Darken()) << "no pressed look while disabled";
    EXPECT_FALSE(element.BackgroundStatic___Set_State_Darken());
    EXPECT_EQ(Color_Of(*element.BackgroundSprite___Get()), CXColor3B(8, 0, 108));

    pWidget->Set_Enabled(true);
    for (const SLayerColour& layer : Layer_Colours()) EXPECT_EQ(layer.colour(element), C_Sample) << layer.what;
}

// Pressed takes 32 off each channel and highlighted adds 32, both kept within 0 to 255. The colour
// from before is saved when a look is set and written back when it is reset.
TEST_F(LayerTest, PressedAndHighlightedLooksSaveTheFirstColour) {
    GXConfigurable& element = Element_With_All_Layers(false);
    stage::Sprite& sprite = *element.BackgroundSprite___Get();
    // Chosen to meet both ends: darkened, 20 - 32 stops at 0 and the rest is 68 and 208;
    // lightened, 240 + 32 stops at 255 and the rest is 132 and 52.
    sprite.set_color({100, 20, 240});

    EXPECT_TRUE(element.BackgroundSprite___Set_State_Darken());
    // The second call must change nothing. If it went through, it would save (68, 0, 208) as the
    // first colour and the reset below could no longer give (100, 20, 240).
    EXPECT_FALSE(element.BackgroundSprite___Set_State_Darken()) << "twice";
    EXPECT_EQ(Color_Of(sprite), CXColor3B(68, 0, 208));
    EXPECT_TRUE(element.BackgroundSprite___Reset_State_Darken());
    EXPECT_FALSE(element.BackgroundSprite___Reset_State_Darken());
    EXPECT_EQ(Color_Of(sprite), CXColor3B(100, 20, 240));

    EXPECT_TRUE(element.BackgroundSprite___Set_State_Lighten());
    EXPECT_EQ(Color_Of(sprite), CXColor3B(132, 52, 255));
    EXPECT_TRUE(element.BackgroundSprite___Reset_State_Lighten());
    EXPECT_EQ(Color_Of(sprite), CXColor3B(100, 20, 240));

    // Fill and outline differ so that each is seen to be saved and restored by itself: 40 goes to
    // 8, and (10, 250, 90) to (0, 218, 58).
    element.BackgroundStatic___Set_Color({40, 40, 40}, {10, 250, 90});
    EXPECT_TRUE(element.BackgroundStatic___Set_State_Darken());
    EXPECT_EQ(element.BackgroundStatic___Get()->Get_FillColor(), CXColor3B(8, 8, 8));
    EXPECT_EQ(element.BackgroundStatic___Get()->Get_OutlineColor(), CXColor3B(0, 218, 58));
    EXPECT_TRUE(element.BackgroundStatic___Reset_State_Darken());
    EXPECT_EQ(element.BackgroundStatic___Get()->Get_OutlineColor(), CXColor3B(10, 250, 90));

    // Setting a colour while the look is on drops the saved one. The reset then has nothing to
    // restore and returns false, and the new (1, 2, 3) stays instead of being overwritten by the
    // old colour.
    element.Icon___Set_State_Darken();
    EXPECT_TRUE(element.Icon___Set_Color3B({1, 2, 3}));
    EXPECT_FALSE(element.Icon___Reset_State_Darken()) << "a colour forgets the pressed look";
    EXPECT_EQ(Color_Of(*element.Icon___Get()), CXColor3B(1, 2, 3));
}

// The second calls use other arguments than the first wherever the result is checked afterwards,
// such as text "X" for "ABCDEF" and offset (9, 9) for (3, 5), so a partial overwrite would show
// even if the node stayed the same.
TEST_F(LayerTest, ASecondCreateOfALayerIsRefusedAndKeepsTheFirst) {
    GXConfigurable& element = Element_With_All_Layers(false);
    const stage::Node* pText = element.Text___Get_Label();
    const stage::Node* pIcon = element.Icon___Get();
    const qv::GXsystemPaintedRectangle* pPainted = element.BackgroundStatic___Get();

    EXPECT_FALSE(element.BackgroundStatic___Create({5, 5}, C_Looks, C_Fill, C_Border, 1));
    EXPECT_FALSE(element.BackgroundSprite___Create(C_Icon_Looks));
    EXPECT_FALSE(element.Icon___Create({9, 9}, C_Button_Looks, qv::GXGUI_CONF_POS_CENTER));
    EXPECT_FALSE(element.TextStatic___Create("X", {}, qv::GXGUI_CONF_POS_OFFSET));
    EXPECT_FALSE(element.SpriteExternalTexture___Create({}, picture, C_Picture_Looks));
    EXPECT_FALSE(element.Text___Create("X", font, {}, qv::GXGUI_CONF_POS_OFFSET, 0.0f, qv::E_GXTEXT_ALIGN::Left));

    EXPECT_EQ(element.Text___Get_Label(), pText);
    EXPECT_EQ(element.Text___Get(), "ABCDEF");
    EXPECT_EQ(element.Icon___Get(), pIcon);
    EXPECT_EQ(element.Icon___Get_Offset(), CXPoint(3, 5));
    EXPECT_EQ(element.BackgroundStatic___Get(), pPainted);
    EXPECT_EQ(element.TextStatic___Get(), "ABCDEF");
}

// Each row builds its layers on a fresh element and states the size that must come out. The
// results of the create calls are not looked at; the size is the evidence.
TEST_F(LayerTest, SizesFollowTheBackgroundsButNotTheIconOrTheTexts) {
    struct SCase {
        const char* what;
        std::function<void(GXConfigurable&)> make;
        CXSize size;
    };
    const std::vector<SCase> cases = {
        {"a text only: 1 x 1",
         [this](GXConfigurable& e) {
             // Neither kind of text gives a size, so the element stays at 1 x 1 although "ABC" is
             // wider than that.
             e.Text___Create("ABC", font, {}, qv::GXGUI_CONF_POS_OFFSET, 0.0f, qv::E_GXTEXT_ALIGN::Left);
             e.TextStatic___Create("ABC", {}, qv::GXGUI_CONF_POS_OFFSET);
         },
         {1, 1}},
        {"an icon alone gives its cell",
         [](GXConfigurable& e) { e.Icon___Create({}, C_Icon_Looks, qv::GXGUI_CONF_POS_OFFSET); },
         {10, 10}},
        {"an icon on a background keeps the background's",
         [](GXConfigurable& e) {
             // The icon gives its 10 x 10 cell only when nothing larger in rank has set a size.
             // Here the background sprite came first, so 60 x 30 stays.
             e.BackgroundSprite___Create(C_Button_Looks);
             e.Icon___Create({}, C_Icon_Looks, qv::GXGUI_CONF_POS_OFFSET);
         },
         {60, 30}},
        {"an external picture of cell 2",
         [this](GXConfigurable& e) {
             e.SpriteExternalTexture___Create({}, picture, {1, 2});
         },
         {24, 24}},
        {"an external picture of any other count shows the whole texture",
         [this](GXConfigurable& e) {
             // A first number of 0 does not fail: the picture is made and takes the full 64 x 64
             // of its texture instead of one cell.
             e.SpriteExternalTexture___Create({}, picture, {0, 2});
         },
         {64, 64}},
        {"a scaled picture",
         [this](GXConfigurable& e) {
             e.SpriteExternalTexture___Create({}, picture, C_Picture_Looks);
             // A new scale changes the size of the element as well: 32 x 1.5 = 48. The background
             // sprite below behaves alike, 60 x 30 at 0.5 giving 30 x 15.
             e.SpriteExternalTexture___Set_Scale(1.5f);
         },
         {48, 48}},
        {"a scaled background sprite",
         [](GXConfigurable& e) {
             e.BackgroundSprite___Create(C_Button_Looks);
             e.BackgroundSprite___Set_Scale(0.5f);
         },
         {30, 15}},
    };
    for (const SCase& c : cases) {
        GXConfigurable* pElement = GUI().Create_Configurable({});
        ASSERT_NE(pElement, nullptr);
        c.make(*pElement);
        EXPECT_EQ(pElement->Get_Size(), c.size) << c.what;
    }
}

// The element is 100 x 30 and the icon cell 10 x 10, so the middle is (100 - 10) / 2 = 45 across
// and (30 - 10) / 2 = 10 up.
TEST_F(LayerTest, IconPlacementsUseTheSizeAtCreation) {
    // Placement 1 keeps the given (3, 5), 2 centres x, 3 centres y and 4 centres both. For 7 the
    // icon is still created, with the given offset dropped for (0, 0).
    const struct {
        int placement;
        CXPoint offset;
    } cases[] = {{1, {3, 5}}, {2, {45, 5}}, {3, {3, 10}}, {4, {45, 10}}, {7, {0, 0}}};
    for (const auto& c : cases) {
        GXConfigurable* pElement = GUI().Create_Configurable({});
        ASSERT_NE(pElement, nullptr);
        // The background must be made before the icon: the offset is worked out once, from the
        // size the element has at that moment.
        pElement->BackgroundStatic___Create({100, 30}, C_Looks, C_Fill, C_Border, 1);
        ASSERT_TRUE(pElement->Icon___Create({3, 5}, C_Icon_Looks, static_cast<qv::E_GXGUI_CONF_POS>(c.placement)));
        EXPECT_EQ(pElement->Icon___Get_Offset(), c.offset) << "placement " << c.placement;
    }
}

TEST_F(LayerTest, LayersArePlacedOnlyInAWindowAndThenAtTheirExactSpots) {
    GXConfigurable& outside = Element_With_All_Layers(false);
    EXPECT_EQ(Position_Of(*outside.Text___Get_Label()), CXPoint(0, 0)) << "not in a window: not placed";

    // Both orders must end at the same spots: with true each layer is made on a widget already in
    // its window, with false the layers exist first and are placed when the widget joins.
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "layers made after the widget joined" : "layers made before");
        GXConfigurable* pElement = nullptr;
        if (late) {
            pElement = &Element_With_All_Layers(true);
        } else {
            pElement = &Element_With_All_Layers(false);
            Add_To_Window(*pElement->Get_Parent());
        }
        GXConfigurable& element = *pElement;
        // The last background made gives the size: the 32 x 32 picture.
        ASSERT_EQ(element.Get_Size(), CXSize(32, 32));
        // In window coordinates from the widget's (20, 20); on the GUI layer
        // from the element's screen position (120, 120).
        const CXSize label = element.TextStatic___Get_Size();
        // The static text was made while the element was 60 x 30, yet it has to be centred on the
        // final 32 x 32. Halves are cut to whole pixels, and this text sits 2 lower than the true
        // middle.
        EXPECT_EQ(
            element.TextStatic___Get_Label()->Get_Position(),
            CXPoint(20 + static_cast<int>(32 - label.width) / 2, 20 + static_cast<int>(32 - label.height) / 2 - 2));
        EXPECT_EQ(element.Text___Get_Size(), CXSize(36, 10));
        // The text is wider than the element, so centring moves it out to the left: (32 - 36) / 2
        // = -2 across and (32 - 10) / 2 = 11 up.
        EXPECT_EQ(Position_Of(*element.Text___Get_Label()), CXPoint(120 - 2, 120 + 11)) << "no 2-pixel lift";
        EXPECT_EQ(Position_Of(*element.Icon___Get()), CXPoint(23, 25));
        EXPECT_EQ(Position_Of(*element.BackgroundSprite___Get()), CXPoint(20, 20));
        // The picture's offset (4, 2) added to the screen position (120, 120), whereas the icon's
        // (3, 5) above is added to the widget's (20, 20).
        EXPECT_EQ(Position_Of(*element.SpriteExternalTexture___Get()), CXPoint(124, 122));
        // The parent explains the two coordinate systems: the text hangs on the shared GUI layer,
        // the icon on the batch node of its own window, which carries the window's position.
        EXPECT_EQ(element.Text___Get_Label()->parent(), qv::Media_Layer_Node(qv::E_LAYER_INDEX_GUI));
        EXPECT_EQ(element.Icon___Get()->parent(), element.Get_Parent()->Get_Parent_Window()->Get_Batch_Node());
        EXPECT_EQ(element.Text___Get_Label()->visible(), element.Is_Visible());
    }
}

// The layers keep fixed steps above the element, from 2 for the painted background to 7 for the
// text. With the element at 40 this gives 42 to 47, in the order in which they cover each other.
TEST_F(LayerTest, TheZTextListsEveryLayerAboveTheElement) {
    GXConfigurable& element = Element_With_All_Layers(false);
    element._Set_Z_Order(40);
    EXPECT_EQ(element.Test_Get_All_Z_Data_As_StringList(),
              "m_BackgroundStatic.pSPRobj: 42\n"
              "m_BackgroundSprite.pSprite: 43\n"
              "m_Icon.pSprite: 44\n"
              "m_TextStatic.pLabel: 45\n"
              "m_SpriteExternalTexture.pSprite: 46\n"
              "m_Text.pLabel: 47\n");
    // Showing the element reaches its nodes even though no window holds the widget.
    element.Set_Visible(true);
    EXPECT_TRUE(element.Icon___Get()->visible());
    EXPECT_TRUE(element.Text___Get_Label()->visible());
}

TEST_F(LayerTest, TextsScalesAndOpacity) {
    GXConfigurable& element = Element_With_All_Layers(false);
    stage::Label& label = *element.Text___Get_Label();
    EXPECT_EQ(label.alignment(), stage::TextAlign::Left);
    EXPECT_EQ(label.max_line_width(), 0.0f);

    // A scale of 0 is refused, and so is the icon's negative one below. After 2.0 the size doubles
    // from 36 x 10 to 72 x 20.
    EXPECT_FALSE(element.Text___Set_Scale(0.0f));
    EXPECT_TRUE(element.Text___Set_Scale(2.0f));
    EXPECT_EQ(element.Text___Get_Size(), CXSize(72, 20));
    // A new text makes the size be taken afresh from its content: two letters of 6 give 12 x 10,
    // not the 24 x 20 that the scale of 2 would make of it.
    EXPECT_TRUE(element.Text___Set("AB"));
    EXPECT_EQ(element.Text___Get_Size(), CXSize(12, 10)) << "the content size without the scale";
    EXPECT_FALSE(element.Icon___Set_Scale(-1.0f));

    // Values are kept within 0 to 1 and then multiplied by 255 with the fraction cut: 0.5 gives
    // 127.5 and so 127.
    const struct {
        float value;
        int opacity;
    } opacities[] = {{1.5f, 255}, {-1.0f, 0}, {0.5f, 127}};
    for (const auto& o : opacities) {
        element.SpriteExternalTexture___Set_Opacity(o.value);
        EXPECT_EQ(element.SpriteExternalTexture___Get()->opacity(), o.opacity) << o.value;
    }

    GXConfigurable* pWrapped = GUI().Create_Configurable({});
    // The line width is cut to whole pixels, 20.7 to 20. The width of 0 passed by the helper
    // reaches the label as 0.
    ASSERT_TRUE(
        pWrapped->Text___Create("AB CD", font, {}, qv::GXGUI_CONF_POS_OFFSET, 20.7f, qv::E_GXTEXT_ALIGN::Right));
    EXPECT_EQ(pWrapped->Text___Get_Label()->alignment(), stage::TextAlign::Right);
    EXPECT_EQ(pWrapped->Text___Get_Label()->max_line_width(), 20.0f);
}

TEST_F(LayerTest, ReleaseTakesTheGUILayerNodesOff) {
    GXConfigurable& element = Element_With_All_Layers(true);
    // These references keep both nodes alive past the release. Without them the checks of parent()
    // below would read nodes that may be gone.
    const stage::Ref<stage::Node> text(element.Text___Get_Label());
    const stage::Ref<stage::Node> picture(element.SpriteExternalTexture___Get());

    EXPECT_TRUE(element.Release());

    EXPECT_EQ(text->parent(), nullptr);
    EXPECT_EQ(picture->parent(), nullptr);
    // The element object is still there after its release and can be asked: it reports no text and
    // lists no layer.
    EXPECT_FALSE(element.Text___Has());
    EXPECT_EQ(element.Test_Get_All_Z_Data_As_StringList(), "");
}

// Puts a label, an image and a button into one window at (100, 100). At rest the label's text is
// at (120, 120) and the picture at (120, 160) on the GUI layer, the button's icon at (105, 25) in
// window coordinates.
class NodeActionTest : public LayerTest {
protected:
    void SetUp() override {
        // Must run first, as the set-up calls below need the handler, the font and the picture.
        LayerTest::SetUp();
        ASSERT_TRUE(GUI().Setup_Label(label, {20, 20}, font, "ABC", 0.0f));
        ASSERT_TRUE(GUI().Setup_Image_ExtTexture(image, {20, 60}, picture, C_Picture_Looks));
        ASSERT_TRUE(GUI().Setup_Button(button, {100, 20}, font, C_Button_Looks));
        ASSERT_TRUE(button.Set_Icon(C_Icon_Looks, {5, 5}, 1.0f, qv::GXGUI_CONF_POS_OFFSET));
        qv::GXWindow& window = Add_To_Window(label);
        window.Add_Child(&image);
        window.Add_Child(&button);
    }
    stage::Node& Text() const { return *label.Get_Child_By_Index(0)->Text___Get_Label(); }
    // Positions after each 100 ms frame.
    std::vector<CXPoint> Step_Positions(const stage::Node& node, int frames) {
        std::vector<CXPoint> positions;
        // One frame of 100 ms equals the 0.1 s duration used by the actions in these tests, so
        // each sample falls on the end of a move out or a move back, never in between.
        for (int i = 0; i < frames; ++i) {
            Step_Milliseconds(100);
            positions.push_back(Position_Of(node));
        }
        return positions;
    }

    qv::GXLabel& label = New<qv::GXLabel>();
    qv::GXImage& image = New<qv::GXImage>();
    qv::GXButton& button = New<qv::GXButton>();
};

TEST_F(NodeActionTest, ShakesRunUpToThreeRoundsAndEndWhereTheyBegan) {
    qv::GXNodeAction shake;
    shake.kind = qv::GXNODEACTION_MOVE_X;
    shake.duration = 0.1f;
    shake.amount = 10.0f;
    // More than the limit on purpose: 7 rounds are cut to 3.
    shake.repeatCount = 7;
    ASSERT_TRUE(label.Run_Action(shake));
    // A round is one frame out to 130 and one back to 120, so three rounds fill six frames. The
    // last two show that the node then rests where it began and no action is left running.
    EXPECT_EQ(Step_Positions(Text(), 8),
              (std::vector<CXPoint>{
                  {130, 120}, {120, 120}, {130, 120}, {120, 120}, {130, 120}, {120, 120}, {120, 120}, {120, 120}}));
    EXPECT_EQ(Text().running_actions(), 0u);

    // Copies duration and amount, so the icon moves by the same 10, now upwards: 25 to 35 and back
    // within one round.
    qv::GXNodeAction lift = shake;
    lift.kind = qv::GXNODEACTION_MOVE_Y;
    lift.repeatCount = 1;
    ASSERT_TRUE(button.Run_Action_On_Icon(lift));
    const stage::Node& icon = *button.Get_Child_By_Index(0)->Icon___Get();
    EXPECT_EQ(Step_Positions(icon, 3), (std::vector<CXPoint>{{105, 35}, {105, 25}, {105, 25}}));
}

TEST_F(NodeActionTest, APulseScalesAndComesBackToTheStoredScale) {
    ASSERT_TRUE(image.Set_Scale(1.5f));
    qv::GXNodeAction pulse;
    pulse.kind = qv::GXNODEACTION_SCALE;
    pulse.duration = 0.1f;
    // The amount is the scale to reach, not a factor: the picture goes to 3.0, not to 1.5 x 3 =
    // 4.5.
    pulse.amount = 3.0f;
    pulse.repeatCount = 2;
    ASSERT_TRUE(image.Run_Action(pulse));
    const stage::Node& sprite = *image.Get_Child_By_Index(0)->SpriteExternalTexture___Get();
    std::vector<float> scales;
    for (int i = 0; i < 5; ++i) {
        Step_Milliseconds(100);
        scales.push_back(sprite.scale());
    }
    // Compared without tolerance: each round has to end on the stored 1.5 itself, so that repeated
    // pulses cannot drift. Two rounds take four frames and the fifth is at rest.
    EXPECT_EQ(scales, (std::vector<float>{3.0f, 1.5f, 3.0f, 1.5f, 1.5f}));
}

TEST_F(NodeActionTest, NoRoundsStillPutsTheLayerBackToRestButANegativeDurationDoesNothing) {
    qv::GXNodeAction shake;
    shake.kind = qv::GXNODEACTION_MOVE_X;
    shake.duration = 0.1f;
    shake.amount = 10.0f;
    shake.repeatCount = 3;
    struct SCase {
        const char* what;
        std::function<bool(qv::GXNodeAction&)> run;
        stage::Node* pNode;
        CXPoint rest;
    };
    // The same steps run through three different entry points. Each row names the node that the
    // action moves and its rest position in that node's own coordinates.
    const std::vector<SCase> cases = {
        {"label", [this](qv::GXNodeAction& a) { return label.Run_Action(a); }, &Text(), {120, 120}},
        {"image",
         [this](qv::GXNodeAction& a) { return image.Run_Action(a); },
         image.Get_Child_By_Index(0)->SpriteExternalTexture___Get(),
         {120, 160}},
        {"button icon",
         [this](qv::GXNodeAction& a) { return button.Run_Action_On_Icon(a); },
         button.Get_Child_By_Index(0)->Icon___Get(),
         {105, 25}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.run(shake));
        // Stops the shake at its far point with rounds still to go. Both checks that follow need
        // it running and away from rest.
        Step_Milliseconds(100);
        const CXPoint moved = Position_Of(*c.pNode);
        EXPECT_NE(moved, c.rest);

        // The duration has to be checked before the running action is touched: the call fails, the
        // shake goes on and the node stays where it was.
        qv::GXNodeAction backwards = shake;
        backwards.duration = -1.0f;
        EXPECT_FALSE(c.run(backwards));
        EXPECT_EQ(c.pNode->running_actions(), 1u) << "not even stopped";
        EXPECT_EQ(Position_Of(*c.pNode), moved);

        // Zero rounds is a valid request: it stops the shake midway and puts the node back, so an
        // interrupted action leaves no offset behind.
        qv::GXNodeAction none = shake;
        none.repeatCount = 0;
        EXPECT_TRUE(c.run(none));
        EXPECT_EQ(c.pNode->running_actions(), 0u);
        EXPECT_EQ(Position_Of(*c.pNode), c.rest);
    }
}

}  // namespace
}  // namespace gui_test
