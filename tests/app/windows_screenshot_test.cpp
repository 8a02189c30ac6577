// Every built window opened alone over a plain background in a headless screenshot, with pixels
// at known places: inside (a painted window is its fill colour times the generated sheet's texel,
// a drawn one its fill at its opacity over the background), on the border, just outside, and a
// pixel of each label's colour inside the label. The window colours come from the written-out
// catalogue, the texels from the generated sheet's file.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CSSScreens.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "app/QVWindowLayout.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXConfigurable.h"
#include "engine/media/CXMediaLayer.h"
#include "engine/media/CXTextureHandler.h"
#include "stage/frame_driver.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/app/windows_catalogue.h"
#include "tests/app/windows_fixture.h"

namespace app_test {
namespace {

using namespace qv;

constexpr int C_Tolerance = 4;
constexpr int C_Label_Tolerance = 12;

struct SBox {
    float x0, y0, x1, y1;
    bool Contains(float x, float y, float margin) const {
        return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
    }
};

// The on-screen box of a node's content, from its four corners.
SBox Box_Of(const stage::Node& node) {
    const stage::Size size = node.content_size();
    SBox box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const stage::Vec2 corner : {stage::Vec2{0, 0}, stage::Vec2{size.width, 0}, stage::Vec2{0, size.height},
                                     stage::Vec2{size.width, size.height}}) {
        const stage::Vec2 p = node.node_to_world(corner);
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    return box;
}

// Design points, y up, to the screenshot's pixel.
stage::Color4 Pixel(const SDL_Surface& shot, int x, int y) { return stage::sdl::surface_pixel(shot, x, 479 - y); }

bool Near(const stage::Color4& a, const stage::Color4& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Text(const stage::Color4& c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
    return text;
}

stage::Color4 Over(CXColor3B top, int alpha, const stage::Color4& below) {
    const auto mix = [alpha](int t, int b) { return static_cast<std::uint8_t>((t * alpha + b * (255 - alpha)) / 255); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// A sheet texel tinted with a colour, over the background by the texel's alpha.
stage::Color4 Tinted(CXColor3B tint, const stage::Color4& texel, const stage::Color4& below) {
    const CXColor3B lit(static_cast<std::uint8_t>(tint.r * texel.r / 255), static_cast<std::uint8_t>(tint.g * texel.g / 255),
                        static_cast<std::uint8_t>(tint.b * texel.b / 255));
    return Over(lit, texel.a, below);
}

class WindowScreenshotTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        const std::filesystem::path file = std::filesystem::path(QV_BUILD_DIR) / "Resources/Texture/GUI/gui_sheet_01.png";
        stage::sdl::SurfacePtr loaded(IMG_Load(file.string().c_str()));
        ASSERT_NE(loaded, nullptr) << file;
        sheet.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        ASSERT_NE(sheet, nullptr);
        folder = std::filesystem::path(QV_BUILD_DIR) / "test_tmp" / "windows";
        std::filesystem::create_directories(folder);
    }

    // The cell's texel that the pixel (lx, ly) of a painted area of that height shows: the area
    // is tiled from its bottom-left corner with pieces of the cell, each from the cell's top.
    stage::Color4 Cell_Texel(int cell, int lx, int ly, float areaHeight) const {
        const CXRect rect = rootInternal.Get_GUIHandler().Get_Sheet_Cell(cell);
        const int cw = static_cast<int>(rect.size.width);
        const int ch = static_cast<int>(rect.size.height);
        const int row = ly / ch;
        const int pieceH = std::min(ch, static_cast<int>(areaHeight) - row * ch);
        const int tx = static_cast<int>(rect.origin.x) + lx % cw;
        const int ty = static_cast<int>(rect.origin.y) + pieceH - 1 - (ly - row * ch);
        return stage::sdl::surface_pixel(*sheet, tx, ty);
    }

    // Only the window's own nodes on the GUI layer, nothing else of the scene.
    void Show_Alone(const GXWindow& window) {
        std::set<const stage::Node*> own = {window.Get_Outline_Node(), window.Get_Batch_Node()};
        for (const GXConfigurable* pElement : Elements_Of(window)) {
            for (int layer = 0; layer < E_GXCONF_LAYER_COUNT; ++layer) {
                const auto id = static_cast<E_GXCONF_LAYER>(layer);
                bool second = false;
                for (int i = 0; i < pElement->Get_Layer_Node_Count(id); ++i) own.insert(pElement->Get_Layer_Node(id, i, second));
            }
        }
        stage::Node* pGUI = Media_Layer_Node(E_LAYER_INDEX_GUI);
        const stage::Scene& scene = *stage::driver().running_scene();
        for (stage::Node* pChild : scene.children()) {
            if (pChild != pGUI) Hide(*pChild);
        }
        for (stage::Node* pChild : pGUI->children()) {
            if (own.count(pChild) == 0) Hide(*pChild);
        }
    }

    void Hide(stage::Node& node) {
        if (!node.visible()) return;
        node.set_visible(false);
        hidden.push_back(&node);
    }

    void Restore() {
        for (stage::Node* pNode : hidden) pNode->set_visible(true);
        hidden.clear();
    }

    static std::vector<const GXConfigurable*> Elements_Of(const GXWindow& window) {
        std::vector<const GXConfigurable*> out;
        const auto& list = window.Get_Configurables();
        for (int i = 0; i < list.Get_Capacity(); ++i) {
            if (list.Is_Data_At_Index(i)) out.push_back(list.Get_Data_At_Index(i));
        }
        return out;
    }

    // The boxes of everything the window's widgets draw.
    static std::vector<SBox> Widget_Boxes(const GXWindow& window) {
        std::vector<SBox> out;
        for (const GXConfigurable* pElement : Elements_Of(window)) {
            for (int layer = 0; layer < E_GXCONF_LAYER_COUNT; ++layer) {
                const auto id = static_cast<E_GXCONF_LAYER>(layer);
                bool second = false;
                for (int i = 0; i < pElement->Get_Layer_Node_Count(id); ++i) {
                    out.push_back(Box_Of(*pElement->Get_Layer_Node(id, i, second)));
                }
            }
            const CXRect rect = pElement->Get_Screen_Rect();
            out.push_back({rect.origin.x, rect.origin.y, rect.origin.x + rect.size.width, rect.origin.y + rect.size.height});
        }
        return out;
    }

    static bool Free(const std::vector<SBox>& boxes, float x, float y, float margin = 3.0f) {
        return std::none_of(boxes.begin(), boxes.end(), [=](const SBox& b) { return b.Contains(x, y, margin); });
    }

    stage::sdl::SurfacePtr Shoot(const char* pName) const {
        stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*stage::driver().running_scene());
        if (shot) {
            EXPECT_TRUE(stage::sdl::save_png(*shot, (folder / (std::string(pName) + ".png")).string()));
        }
        return shot;
    }

    stage::sdl::SurfacePtr sheet;
    std::filesystem::path folder;
    std::vector<stage::Node*> hidden;
};

void Hide_All_Windows() {
    for (const SWindowCase& row : Catalogue()) row.pWindow->Set_Visible(false);
}

TEST_F(WindowScreenshotTest, EachWindowAloneShowsItsLookAndItsLabels) {
    const std::vector<SWindowCase>& rows = Catalogue();
    stage::Color4 background{};
    const CXScreenScene* pScreen = nullptr;
    for (const SWindowCase& row : rows) {
        SCOPED_TRACE(row.pName);
        if (pScreen != row.pScreen) {
            if (!row.pScreen->Is_Active()) {
                ASSERT_TRUE(Activate(*row.pScreen));
            }
            Step_Milliseconds(16);
            pScreen = row.pScreen;
            Hide_All_Windows();
            Show_Alone(win_S1_01);
            const stage::sdl::SurfacePtr blank = Shoot("blank");
            ASSERT_NE(blank, nullptr);
            background = Pixel(*blank, 400, 240);
            for (const auto& [x, y] : {std::pair{1, 1}, std::pair{798, 478}, std::pair{300, 100}}) {
                EXPECT_TRUE(Near(Pixel(*blank, x, y), background, 0)) << "the plain background";
            }
            Restore();
        }
        GXWindow& window = *row.pWindow;
        Hide_All_Windows();
        window.Set_Visible(true);
        Show_Alone(window);
        const stage::sdl::SurfacePtr shot = Shoot(row.pName);
        ASSERT_NE(shot, nullptr);
        const std::vector<SBox> boxes = Widget_Boxes(window);
        const int x0 = static_cast<int>(row.x);
        const int y0 = static_cast<int>(row.y);
        const int w = static_cast<int>(row.width);
        const int h = static_cast<int>(row.height);
        const int edge = std::clamp(row.borderWidth, 1, 6);

        // Inside: the first free pixel away from the border and from the fill's tile seams.
        // Windows that their buttons cover nearly whole are searched pixel by pixel.
        std::optional<std::pair<int, int>> inside;
        for (const auto& [step, margin] : {std::pair{5, 3.0f}, std::pair{1, 0.0f}}) {
            for (int ly = edge + 1; ly < h - edge - 1 && !inside; ly += step) {
                for (int lx = edge + 1; lx < w - edge - 1 && !inside; lx += step) {
                    if (Free(boxes, static_cast<float>(x0 + lx), static_cast<float>(y0 + ly), margin)) inside = {lx, ly};
                }
            }
        }
        if (inside) {
            const auto [lx, ly] = *inside;
            const stage::Color4 expected =
                row.painted ? Tinted(row.fill, Cell_Texel(row.looks.index[0], lx, ly, row.height), background)
                            : Over(row.fill, row.opacity, background);
            const stage::Color4 actual = Pixel(*shot, x0 + lx, y0 + ly);
            EXPECT_TRUE(Near(actual, expected, C_Tolerance))
                << "inside at (" << lx << ", " << ly << "): " << Text(actual) << ", expected " << Text(expected);
        } else {
            EXPECT_EQ(row.pWindow, &win_S4_WGameObjectPopup) << "only the heal pop-up's button covers it whole";
        }

        // On the left border, at a free height between the top and bottom edges.
        for (int ly = edge + 2; ly < h - edge - 2; ++ly) {
            if (!Free(boxes, static_cast<float>(x0 + 1), static_cast<float>(y0 + ly))) continue;
            if (row.painted) {
                // The vertical edges are tiled upwards from the window's corner like the fill.
                const stage::Color4 expected = Tinted(row.border, Cell_Texel(row.looks.index[2], 0, ly, row.height), background);
                const stage::Color4 actual = Pixel(*shot, x0, y0 + ly);
                EXPECT_TRUE(Near(actual, expected, C_Tolerance))
                    << "border at y " << ly << ": " << Text(actual) << ", expected " << Text(expected);
            } else {
                // The drawn rectangle is inset by 1; its half-point border covers no whole pixel.
                EXPECT_TRUE(Near(Pixel(*shot, x0 + 1, y0 + ly), Over(row.fill, row.opacity, background), C_Tolerance))
                    << "drawn edge at y " << ly;
                EXPECT_TRUE(Near(Pixel(*shot, x0, y0 + ly), background, C_Tolerance)) << "drawn inset at y " << ly;
            }
            break;
        }

        // Just outside: two pixels beside the window wherever the screen leaves room.
        const std::pair<int, int> outside[] = {{x0 - 2, y0 + h / 2}, {x0 + w + 1, y0 + h / 2}, {x0 + w / 2, y0 - 2},
                                               {x0 + w / 2, y0 + h + 1}};
        for (const auto& [ox, oy] : outside) {
            if (ox < 0 || ox >= 800 || oy < 0 || oy >= 480) continue;
            if (!Free(boxes, static_cast<float>(ox), static_cast<float>(oy))) continue;
            EXPECT_TRUE(Near(Pixel(*shot, ox, oy), background, C_Tolerance)) << "outside at (" << ox << ", " << oy << ")";
        }
        Restore();
        window.Set_Visible(false);
    }
}

// Each label with a text shows its colour somewhere in its box.
TEST_F(WindowScreenshotTest, EachLabelShowsItsColourInsideItsBox) {
    const CXScreenScene* pScreen = nullptr;
    int checked = 0;
    for (const SXLayoutWindow& data : kLayoutWindows) {
        const SWindowCase* pRow = nullptr;
        for (const SWindowCase& row : Catalogue()) {
            if (row.pWindow == data.pWindow) pRow = &row;
        }
        ASSERT_NE(pRow, nullptr);
        if (pScreen != pRow->pScreen) {
            if (!pRow->pScreen->Is_Active()) {
                ASSERT_TRUE(Activate(*pRow->pScreen));
            }
            Step_Milliseconds(16);
            pScreen = pRow->pScreen;
        }
        Hide_All_Windows();
        data.pWindow->Set_Visible(true);
        Show_Alone(*data.pWindow);
        stage::sdl::SurfacePtr shot;
        for (const SXLayoutControl& control : data.controls) {
            if (control.kind != E_LayoutKind::Label || !control.color) continue;
            const auto& label = static_cast<const GXLabel&>(*control.pWidget);
            if (label.Get_Text() == CXString("")) continue;
            SCOPED_TRACE(control.pName);
            if (!shot) shot = Shoot(data.pName);
            ASSERT_NE(shot, nullptr);
            const stage::Label* pText = label.Get_Child_By_Index(0)->Text___Get_Label();
            ASSERT_NE(pText, nullptr);
            const SBox box = Box_Of(*pText);
            if (box.y1 <= 0.0f) {
                // The hire window's unit text stands below the screen, as laid out.
                EXPECT_EQ(control.pWidget, &label_S4_WBuildunit_UnitInfo);
                continue;
            }
            const CXColor3B c = *control.color;
            const stage::Color4 wanted{c.r, c.g, c.b, 255};
            bool found = false;
            for (int y = static_cast<int>(box.y0); y <= static_cast<int>(box.y1) && !found; ++y) {
                for (int x = static_cast<int>(box.x0); x <= static_cast<int>(box.x1) && !found; ++x) {
                    found = Near(Pixel(*shot, x, y), wanted, C_Label_Tolerance);
                }
            }
            ++checked;
            EXPECT_TRUE(found) << "no pixel of " << Text(wanted) << " in (" << box.x0 << ", " << box.y0 << ") - ("
                               << box.x1 << ", " << box.y1 << ")";
        }
        Restore();
        data.pWindow->Set_Visible(false);
    }
    EXPECT_GT(checked, 120);
}

}  // namespace
}  // namespace app_test
