/*
 * Turns the layout tables into live sprites, windows, controls and text nodes, one screen per
 * call. Build_Screen walks each table in its stored order and skips rows of other screens;
 * Build_Window sets up a window, then builds and attaches its controls through Build_Widget, which
 * picks the builder for the row's kind. The bar sizes travel along by reference, so a bar's built
 * size reaches the windows in later rows. Row order is thus part of the layout: a window that
 * depends on a bar or on another window must come after it.
 */
#include "app/QVWindowBuild.h"

#include <cmath>

#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVWindowLayout.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXSpriteHandler.h"
#include "engine/media/CXTextNodeHandler.h"

namespace qv {
namespace {

// The id is read from the screen object at the time of the build. A value outside the enumeration
// gives 0.
CXID Screen_ID(E_LayoutScreen screen) {
    switch (screen) {
        case E_LayoutScreen::ss1intro: return ss1intro.Get_ID();
        case E_LayoutScreen::ss2mainmenu: return ss2mainmenu.Get_ID();
        case E_LayoutScreen::ss3campaign: return ss3campaign.Get_ID();
        case E_LayoutScreen::ss4gameplay: return ss4gameplay.Get_ID();
    }
    return 0;
}

// The gameplay windows placed from the bars take the bars' sizes as built: until a bar is set
// up, its own row's value.
struct SXBarSizes {
    float topBar = 0.0f;
    float menuBar = 0.0f;
};

// The multipliers are signed, so a length can shrink with a bar. With base 5, topBar 1 and menuBar
// -1, a top bar of 40 and a menu bar of 60 give 5 + 40 - 60 = -15.
float Evaluate(const SXLayoutLength& length, const SXBarSizes& bars) {
    return length.base + static_cast<float>(length.topBar) * bars.topBar +
           static_cast<float>(length.menuBar) * bars.menuBar;
}

// Matches by the window's address, not its name; null means the table has no row for it.
const SXLayoutWindow* Find_Window_Row(const GXWindow& window) {
    for (const SXLayoutWindow& row : kLayoutWindows) {
        if (row.pWindow == &window) return &row;
    }
    return nullptr;
}

// Uses only the base of the two bar rows, as no bar size exists yet to multiply. A missing row
// leaves that size at 0.
SXBarSizes Initial_Bar_Sizes() {
    SXBarSizes bars;
    if (const SXLayoutWindow* pTop = Find_Window_Row(win_S4_WMainTop)) bars.topBar = pTop->height.base;
    if (const SXLayoutWindow* pMenu = Find_Window_Row(win_S4_WMainMenu)) bars.menuBar = pMenu->width.base;
    return bars;
}

// After a bar is built its size is read back, the top bar's height truncated to whole points.
void Read_Back_Bar(const GXWindow& window, SXBarSizes& bars) {
    // Only the height is truncated: a top bar built 44.7 high counts as 44 for later rows, while
    // the menu bar's width keeps its fraction. Other windows change nothing.
    if (&window == &win_S4_WMainTop) bars.topBar = std::trunc(win_S4_WMainTop.Get_Size().height);
    if (&window == &win_S4_WMainMenu) bars.menuBar = win_S4_WMainMenu.Get_Size().width;
}

// The result is stored through ppSprite before the null check, so after a failed creation the
// global holds null and its users must allow for that. A created sprite ends up hidden and stays
// so until other code shows it.
void Build_Sprite(const SXLayoutSprite& row) {
    CXSprite* pSprite = rootInternal.Get_SpriteHandler().CreateSprite(*row.pTexture, Screen_ID(row.screen), -1,
                                                                      E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI);
    *row.ppSprite = pSprite;
    if (pSprite == nullptr) return;
    pSprite->Set_Pos(row.at);
    if (stage::Sprite* pNode = pSprite->Get_Sprite_Node()) {
        if (row.cornerAnchor) pNode->set_anchor({0.0f, 0.0f});
        pNode->set_scale(row.scale);
        pNode->set_local_z(row.z);
    }
    pSprite->Set_Visible(false);
}

// A button row must have pFont set, since it is dereferenced unchecked. Each optional that is
// empty leaves what Init_Button set up.
void Build_Button(GXButton& button, const SXLayoutControl& row) {
    root.GUI.Init_Button(button, row.at, *row.pFont, row.looks);
    if (row.icon) {
        const SXLayoutIcon& icon = *row.icon;
        button.Set_Icon(GXIndexList(1, icon.cell), icon.offset, icon.scale, icon.placement);
    }
    if (row.buttonText) {
        const SXLayoutButtonText& text = *row.buttonText;
        button.Set_Text(text.pText, text.offset, text.placement);
    }
    if (row.scale) button.Set_Text_Scale(*row.scale);
    if (row.color) button.Set_Text_Color(*row.color);
}

void Build_Label(GXLabel& label, const SXLayoutControl& row) {
    root.GUI.Init_Label(label, row.at, *row.pFont, row.pCreateText, row.lineWidth);
    // Null keeps the creation text, but an empty string is not null and replaces it with nothing.
    if (row.pText != nullptr) label.Set_Text(row.pText);
    if (row.scale) label.Set_Scale(*row.scale);
    if (row.color) label.Set_Color(*row.color);
    if (row.anchor) label.Set_Anchorpoint(*row.anchor);
}

void Build_Image(GXImage& image, const SXLayoutControl& row) {
    root.GUI.Init_Image_ExtTexture(image, row.at, *row.pTexture, row.looks);
    if (row.textureCell) image.Set_Texture_Rect_Index(*row.textureCell);
    if (row.scale) image.Set_Scale(*row.scale);
    if (row.color) image.Set_Color(*row.color);
    if (row.anchor) image.Set_Anchorpoint(*row.anchor);
    if (row.rotation) image.Set_Rotation(*row.rotation);
    if (row.opacity) image.Set_Opacity(*row.opacity);
}

// An image grid row must carry grid and pTexture; both are dereferenced without a check. Only
// gapAcross is passed on, so a gapUp in such a row has no effect here, unlike in a label grid.
void Build_ImageGrid(GXImageGrid& grid, const SXLayoutControl& row) {
    const SXLayoutGrid& geometry = *row.grid;
    root.GUI.Init_ImageGrid_ExtTexture(grid, row.at, geometry.rowsCols, geometry.cell, geometry.gapAcross,
                                       *row.pTexture, row.looks);
    if (row.textureCell) grid.Set_Texture_Rect_Index_All(*row.textureCell);
    if (row.cellOffset) grid.Set_ImageCell_Offset(*row.cellOffset);
    if (row.cellScale) grid.Set_ImageCell_Scale(*row.cellScale);
}

void Build_LabelGrid(GXLabelGrid& grid, const SXLayoutControl& row) {
    const SXLayoutGrid& geometry = *row.grid;
    rootInternal.Get_GUIHandler().Setup_LabelGrid(grid, row.at, *row.pFont, geometry.rowsCols, geometry.cell,
                                                  geometry.gapAcross, geometry.gapUp);
}

void Build_List(GXList& list, const SXLayoutControl& row) {
    // Required for a List row: reading the empty optional would be undefined behaviour.
    const SXLayoutListRows& rows = *row.listRows;
    rootInternal.Get_GUIHandler().Setup_List(list, row.at, rows.row, rows.rows, *row.pFont, row.looks);
    list.Set_Row_Color_Default(rows.fill, rows.outline);
    list.Set_Row_Color_Active(rows.activeFill, rows.activeOutline);
}

// The choices side by side; their colours come before their texts.
void Build_Radio(GXRadio& radio, const SXLayoutControl& row) {
    const SXLayoutChoices& choices = *row.choices;
    rootInternal.Get_GUIHandler().Setup_Radio(radio, row.at, choices.count, false, row.looks);
    radio.Set_Color_Text(choices.normal, choices.active);
    // A count of 3 fills choices 0, 1 and 2. It must not exceed C_Max (5), the size of the texts
    // array, and each of those entries needs a text.
    for (int i = 0; i < choices.count; ++i) {
        radio.Set_Choice_Text(i, *choices.pFont, choices.texts[static_cast<std::size_t>(i)]);
    }
    radio.Set_Active_Row_Index(choices.activeChoice);
}

// The casts are unchecked, so a row's kind must match the real type of the widget it points to; a
// mismatch compiles and then works on the wrong type. The settings after the switch apply to every
// kind.
void Build_Widget(const SXLayoutControl& row) {
    GXConfigurableParent& widget = *row.pWidget;
    switch (row.kind) {
        case E_LayoutKind::Button: Build_Button(static_cast<GXButton&>(widget), row); break;
        case E_LayoutKind::Label: Build_Label(static_cast<GXLabel&>(widget), row); break;
        case E_LayoutKind::Image: Build_Image(static_cast<GXImage&>(widget), row); break;
        case E_LayoutKind::ImageGrid: Build_ImageGrid(static_cast<GXImageGrid&>(widget), row); break;
        case E_LayoutKind::LabelGrid: Build_LabelGrid(static_cast<GXLabelGrid&>(widget), row); break;
        case E_LayoutKind::List: Build_List(static_cast<GXList&>(widget), row); break;
        case E_LayoutKind::Radio: Build_Radio(static_cast<GXRadio&>(widget), row); break;
    }
    if (row.enabled) widget.Set_Enabled(*row.enabled);
    if (row.touchEvents) widget.Set_Touch_Events_Enabled(*row.touchEvents);
    // Assigned without a condition: a row with no pOnTap clears the callback. The sound members,
    // by contrast, are left alone when sound is false.
    widget.m_pCallback_Click = row.pOnTap;
    if (row.sound) {
        widget.m_BeginSoundOn = true;
        widget.m_BeginSound = IDSound_01;
    }
}

void Build_Window(const SXLayoutWindow& row, SXBarSizes& bars) {
    CXPoint at(Evaluate(row.x, bars), Evaluate(row.y, bars));
    // The other window's position is read once, now, so that window must already be built and
    // later moves of it are not followed. A window at (100, 50) with offsets (10, -5) places this
    // one at (110, 45).
    if (row.pPlacedFrom != nullptr) {
        const CXPoint from = row.pPlacedFrom->Get_Screen_Position();
        at = CXPoint(from.x + at.x, from.y + at.y);
    }
    const CXSize size(Evaluate(row.width, bars), Evaluate(row.height, bars));
    GXWindow& window = *row.pWindow;
    root.GUI.Init_Window(window, Screen_ID(row.screen), at, size, row.painted, row.looks, row.opacity, row.fill,
                         row.border, row.borderWidth);
    if (row.named) window.m_Name = row.pName;
    // Has to follow Init_Window, which gives the bar its size, and come before the next row is
    // evaluated.
    Read_Back_Bar(window, bars);
    for (const SXLayoutControl& control : row.controls) {
        Build_Widget(control);
        window.Add_Child(control.pWidget);
    }
}

void Build_TextNode(const SXLayoutTextNode& row) {
    CXTextNode& node = *row.pNode;
    root.Text.Init_TextNode(node, Screen_ID(row.screen), row.pCreateText, IDFont_01, row.at);
    if (row.pText != nullptr) node.Set_String(row.pText);
    // Setting the mode member alone does not move the node, hence the second Set_Position. Rows
    // whose mode already matches what Init_TextNode left skip both steps.
    if (row.horizontalMode != node.m_HorizontalMode) {
        node.m_HorizontalMode = row.horizontalMode;
        node.Set_Position(row.at);
    }
}

void Build_Screen(E_LayoutScreen screen) {
    for (const SXLayoutSprite& row : kLayoutSprites) {
        if (row.screen == screen) Build_Sprite(row);
    }
    // Starts afresh for each screen from the table's values, and must stay outside the loop so
    // that sizes read back from one row carry over to the next.
    SXBarSizes bars = Initial_Bar_Sizes();
    for (const SXLayoutWindow& row : kLayoutWindows) {
        if (row.screen == screen) Build_Window(row, bars);
    }
    for (const SXLayoutTextNode& row : kLayoutTextNodes) {
        if (row.screen == screen) Build_TextNode(row);
    }
}

}  // namespace

// Meant for a single run per screen: a second call would create another set of sprites and
// overwrite the stored pointers to the first.
void Build_Windows_ss1intro() { Build_Screen(E_LayoutScreen::ss1intro); }
void Build_Windows_ss2mainmenu() { Build_Screen(E_LayoutScreen::ss2mainmenu); }
void Build_Windows_ss3campaign() { Build_Screen(E_LayoutScreen::ss3campaign); }
void Build_Windows_ss4gameplay() { Build_Screen(E_LayoutScreen::ss4gameplay); }

}  // namespace qv
