#pragma once
// The layouts of the four screens as data: the background sprites, every window in build order
// with its look, each window's controls in build order, and the free text nodes. One builder
// (app/QVWindowBuild.cpp) reads them; the rows hold the globals' addresses and the ids' places,
// since the ids are only known once start-up has registered the media.
#include <array>
#include <optional>
#include <span>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXGUIRecords.h"

namespace qv {

class CXSprite;
class CXTextNode;
class GXConfigurableParent;
class GXWindow;

enum class E_LayoutScreen : int { ss1intro, ss2mainmenu, ss3campaign, ss4gameplay };

enum class E_LayoutKind : int { Button, Label, Image, ImageGrid, LabelGrid, List, Radio };

// base + topBar x the top bar's height + menuBar x the left menu bar's width, so that the
// gameplay windows placed from the bars follow them.
struct SXLayoutLength {
    float base = 0.0f;
    int topBar = 0;
    int menuBar = 0;
};

struct SXLayoutSprite {
    CXSprite** ppSprite = nullptr;
    const char* pName = "";
    const CXID* pTexture = nullptr;
    E_LayoutScreen screen = E_LayoutScreen::ss1intro;
    CXPoint at;
    // False keeps the sprite's centre anchor.
    bool cornerAnchor = true;
    float scale = 1.0f;
    int z = 0;
};

struct SXLayoutIcon {
    int cell = 0;
    CXPoint offset;
    float scale = 1.0f;
    E_GXGUI_CONF_POS placement = GXGUI_CONF_POS_CENTER;
};

struct SXLayoutButtonText {
    const char* pText = "";
    CXPoint offset;
    E_GXGUI_CONF_POS placement = GXGUI_CONF_POS_CENTER;
};

struct SXLayoutGrid {
    CXRowsCols rowsCols;
    CXSize cell;
    int gapAcross = 0;
    int gapUp = 0;
};

struct SXLayoutChoices {
    static constexpr int C_Max = 5;
    std::array<const char*, C_Max> texts{};
    int count = 0;
    const CXID* pFont = nullptr;
    CXColor3B normal;
    CXColor3B active;
    int activeChoice = 0;
};

struct SXLayoutListRows {
    CXSize row;
    int rows = 0;
    CXColor3B fill;
    CXColor3B outline;
    CXColor3B activeFill;
    CXColor3B activeOutline;
};

// One control; what a kind does not use stays empty. The builder applies the fields in the
// order they are declared here.
struct SXLayoutControl {
    GXConfigurableParent* pWidget = nullptr;
    const char* pName = "";
    E_LayoutKind kind = E_LayoutKind::Label;
    CXPoint at;
    const CXID* pFont = nullptr;
    const CXID* pTexture = nullptr;
    GXIndexList looks;
    std::optional<SXLayoutGrid> grid;
    std::optional<SXLayoutListRows> listRows;
    float lineWidth = 0.0f;
    // A label's text at creation, and the text it is given afterwards (none when null).
    const char* pCreateText = "";
    const char* pText = nullptr;
    std::optional<SXLayoutIcon> icon;
    std::optional<SXLayoutButtonText> buttonText;
    std::optional<int> textureCell;
    std::optional<float> scale;
    // The text colour, or an image's tint.
    std::optional<CXColor3B> color;
    std::optional<CXPoint> anchor;
    std::optional<float> rotation;
    std::optional<float> opacity;
    std::optional<CXPoint> cellOffset;
    std::optional<float> cellScale;
    std::optional<SXLayoutChoices> choices;
    std::optional<bool> enabled;
    std::optional<bool> touchEvents;
    GXEventCallback pOnTap = nullptr;
    // The touch-begin sound IDSound_01.
    bool sound = false;
};

struct SXLayoutWindow {
    GXWindow* pWindow = nullptr;
    const char* pName = "";
    E_LayoutScreen screen = E_LayoutScreen::ss1intro;
    // With a window to place from, x and y are offsets from that window's position.
    const GXWindow* pPlacedFrom = nullptr;
    SXLayoutLength x;
    SXLayoutLength y;
    SXLayoutLength width;
    SXLayoutLength height;
    bool painted = false;
    GXIndexList looks;
    unsigned char opacity = 0;
    CXColor3B fill;
    CXColor3B border;
    unsigned char borderWidth = 0;
    // The window's name text becomes its global's name.
    bool named = false;
    std::span<const SXLayoutControl> controls;
};

struct SXLayoutTextNode {
    CXTextNode* pNode = nullptr;
    const char* pName = "";
    E_LayoutScreen screen = E_LayoutScreen::ss2mainmenu;
    CXPoint at;
    const char* pCreateText = "";
    const char* pText = nullptr;
    // 2 aligns the node's right edge with the screen's, after which its position is applied again.
    int horizontalMode = 1;
};

// In build order.
extern const std::span<const SXLayoutSprite> kLayoutSprites;
extern const std::span<const SXLayoutWindow> kLayoutWindows;
extern const std::span<const SXLayoutTextNode> kLayoutTextNodes;

}  // namespace qv
