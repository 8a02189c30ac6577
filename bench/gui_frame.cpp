// A gameplay-like screen of the widget toolkit: 12 windows holding 60
// widgets (a list of 30 rows, label grids, labels, buttons with icons and
// texts, pictures, a radio group), two of them with a picture overlay. One
// frame is the engine's update step plus the software render at 800 x 480;
// TouchBeginEnd times one tap on a list row through the GUI handler.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXButton.h"
#include "engine/gui/GXImage.h"
#include "engine/gui/GXLabel.h"
#include "engine/gui/GXLabelGrid.h"
#include "engine/gui/GXList.h"
#include "engine/gui/GXRadio.h"
#include "engine/gui/GXWindow.h"
#include "engine/gui/GXsystemStaticLabel.h"
#include "engine/media/CXGUIWindowOverlay.h"
#include "engine/media/CXGUIWindowOverlayItem.h"
#include "platform/AppDelegate.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/renderer.h"
#include "stage/reset.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sdl/sdl_canvas.h"

namespace {

using qv::CXPoint;
using qv::GXIndexList;

// Launches the program once on generated white pictures and a generated font, then builds one
// screen of windows straight through the GUI handler. Load_Media fills the texture and font ids
// that the window builders read, so it has to come before Build_Windows. The benchmarks share that
// single screen through Screen(), whichever of them runs first, so changes made by one are seen by
// those after it. A full frame is a driver step followed by a render of the running scene, while
// taps go directly to the GUI handler without a step.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kWindows = 12;
// Each list starts with the number of indexes that follow it, and those count from zero in the
// order Load_Media adds its cells. So {2, 5, 6} means two looks, cells 5 and 6, the two 20 x 20
// squares of the sheet. kPictureLooks refers to the cells of the picture texture instead.
// Reordering the cells in Load_Media means changing these lists too.
constexpr GXIndexList kPanelLooks{3, 0, 1, 2};
constexpr GXIndexList kButtonLooks{1, 3};
constexpr GXIndexList kIconLooks{1, 4};
constexpr GXIndexList kChoiceLooks{2, 5, 6};
constexpr GXIndexList kPictureLooks{1, 0};

// Saves an opaque white PNG, so what a widget shows depends on cell sizes and colours rather than
// on artwork. The surface belongs to this function and is released once the file is written.
void Write_Picture(const std::filesystem::path& path, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

// Capitals, digits and the space, 6 pixels apart on one page.
void Write_Font(const std::filesystem::path& folder) {
    Write_Picture(folder / "bench_font.png", 64, 64);
    // The position in this string decides the place on the page, ten glyphs to a row. A text set
    // on the screen should keep to these characters, because the font file describes no others,
    // lower case included.
    const std::string glyphs = " -0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::ofstream out(folder / "bench_font.fnt");
    out << "info face=\"Bench\" size=10\ncommon lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1\n"
        << "page id=0 file=\"bench_font.png\"\nchars count=" << glyphs.size() << "\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The glyph 'A' has index 12, so it gets id 65, x = 2 * 6 = 12 and y = 1 * 6 = 6. With 38
        // glyphs the last row starts at y = 18, well inside the 64 x 64 page.
        out << "char id=" << static_cast<int>(glyphs[i]) << " x=" << (i % 10) * 6 << " y=" << (i / 10) * 6
            << " width=5 height=5 xoffset=0 yoffset=1 xadvance=6 page=0\n";
    }
}

// One picture of the picture texture over its window.
class BadgeOverlay : public qv::CXGUIWindowOverlay {
public:
    // Stores only the texture id and the place. The item itself is created in Initialize, under
    // the overlay's own m_ID, and that same id is how the visibility and z-order calls find it
    // again.
    BadgeOverlay(qv::CXID picture, CXPoint at) : m_Picture(picture), m_At(at) {}
    void Set_Visible(bool visible) override {
        qv::root.OverlayItemHandler.Set_Visible__All_Children_Items(m_ID, visible);
    }
    void Set_ZOrder(int z) override { qv::root.OverlayItemHandler.Set_ZOrder__All_Children_Items(m_ID, z); }
    bool Initialize() override {
        qv::CXID item = -1;
        return qv::root.OverlayItemHandler.Create_OverlayItem(item, m_ID, m_Picture, 1, m_At, 500);
    }
    // The picture never changes, so there is nothing to do for a frame.
    bool Update_All_OverlayItems() override { return true; }

private:
    qv::CXID m_Picture;
    CXPoint m_At;
};

// The launched program and its screen, built once for the process.
struct GuiScreen {
    // The order matters: the writable path is set before the launch, the folder joins the search
    // paths before the media are loaded by bare file name, and the files are written before
    // Load_Media opens them. The screen is registered before Build_Windows because every window is
    // set up with the screen's id.
    GuiScreen() {
        stage::reset_for_tests();
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_gui_frame";
        std::filesystem::create_directories(folder);
        stage::files().set_writable_path(folder.string() + "/");
        delegate.on_launch();
        // The folder is appended to the existing search paths instead of replacing them, so the
        // paths present after the launch stay in use.
        std::vector<std::string> paths = stage::files().search_paths();
        paths.push_back(folder.string() + "/");
        stage::files().set_search_paths(std::move(paths));
        Write_Picture(folder / "bench_sheet.png", 128, 160);
        Write_Picture(folder / "bench_pictures.png", 64, 64);
        Write_Font(folder);
        Load_Media();
        qv::rootInternal.Get_ScreenSceneHandler().Add_ScreenScene(&screen);
        Build_Windows();
        qv::rootInternal.Get_ScreenSceneHandler().Activate_ScreenScene(&screen);
        // One step of zero length runs here so that the first update after activation is not part
        // of a measured loop.
        stage::driver().step(0.0f);
    }

    void Load_Media() {
        qv::CXRectList cells;
        // Cells 0 to 2 serve the panels, 3 the buttons, 4 the button icon, and 5 and 6 the radio
        // choices. The looks lists at the top depend on this order.
        for (const qv::CXRect& cell :
             {qv::CXRect(0, 0, 16, 16), qv::CXRect(16, 0, 16, 4), qv::CXRect(32, 0, 4, 16), qv::CXRect(64, 0, 60, 30),
              qv::CXRect(64, 32, 10, 10), qv::CXRect(64, 48, 20, 20), qv::CXRect(88, 48, 20, 20)}) {
            cells.Add_Child(cell);
        }
        qv::CXTextureHandler& textures = qv::rootInternal.Get_TextureHandler();
        textures.Create_Texture(sheet, "bench_sheet.png", cells);
        qv::CXRectList pictureCells;
        pictureCells.Add_Child(qv::CXRect(0, 0, 32, 32));
        pictureCells.Add_Child(qv::CXRect(32, 0, 16, 16));
        textures.Create_Texture(picture, "bench_pictures.png", pictureCells);
        qv::rootInternal.Get_FontHandler().Create_Font(font, "bench_font.fnt");
        qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
        gui.Set_Texture(sheet);
        // One cell for each character of C_Glyph_Characters, in the same order, eight to a row
        // from y = 64 down, below the widget cells. Character 9, for example, gets x = 1 * 8 = 8
        // and y = 64 + 10 = 74.
        for (int i = 0; i < static_cast<int>(qv::C_Glyph_Characters.size()); ++i) {
            gui.m_GlyphCells.Add_Child(
                qv::CXRect(static_cast<float>(i % 8 * 8), 64.0f + static_cast<float>(i / 8 * 10), 5.0f, 10.0f));
        }
        qv::root.OverlayItemHandler.Initialize();
    }

    // Creates a window, widget or overlay and keeps it alive for as long as the GuiScreen. The
    // toolkit is handed plain addresses, which stay valid when the vector grows because only the
    // shared pointers move. A shared_ptr<void> made from a shared_ptr<T> still destroys the object
    // as a T.
    template <typename T, typename... A>
    T& New(A&&... args) {
        auto pNew = std::make_shared<T>(std::forward<A>(args)...);
        kept.push_back(pNew);
        return *pNew;
    }

    // Counts the widgets put directly into a window for the benchmark's counter. The list counts
    // as one whatever its number of rows, and so does the radio group.
    void Add(qv::GXWindow& window, qv::GXConfigurableParent& widget) {
        window.Add_Child(&widget);
        ++widgets;
    }

    // A tall window on the left holds the list of 30 rows and the radio
    // group; eleven smaller ones of five widgets each fill the rest.
    void Build_Windows() {
        qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
        for (int w = 0; w < kWindows; ++w) {
            qv::GXWindow& window = New<qv::GXWindow>();
            // The small windows fill a grid of three columns from x = 200. Window 6 has slot 5, so
            // it stands at x = 200 + 2 * 200 = 600 and y = 5 + 1 * 118 = 123. For window 0 the
            // slot is -1 and is not used.
            const int slot = w - 1;
            const CXPoint at = w == 0 ? CXPoint{0, 5}
                                      : CXPoint{200.0f + static_cast<float>(slot % 3 * 200),
                                                5.0f + static_cast<float>(slot / 3 * 118)};
            const qv::CXSize size = w == 0 ? qv::CXSize{190, 470} : qv::CXSize{190, 110};
            gui.Setup_Window(window, screen.Get_ID(), at, size, w % 2 == 0, kPanelLooks, 200, {120, 90, 60},
                             {220, 200, 160}, 2);
            if (w == 0) {
                Fill_List_Window(window);
            } else {
                Fill_Window(window, w);
            }
            // The overlay is added to its handler before its id is copied into the window, since
            // that id is the link between the two. Window 6 at (600, 123) gets its badge at (760,
            // 208).
            if (w == 1 || w == 6) {
                auto& overlay = New<BadgeOverlay>(picture, CXPoint{at.x + 160, at.y + 85});
                qv::rootInternal.Get_WindowOverlayHandler().Add_Child(&overlay);
                window.m_OverlayAttached = true;
                window.m_OverlayID = overlay.Get_ID();
            }
            windows.push_back(&window);
        }
    }

    void Fill_List_Window(qv::GXWindow& window) {
        qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
        // Remembered because BM_TouchBeginEnd looks up its rows through this pointer.
        list = &New<qv::GXList>();
        gui.Setup_List(*list, {5, 5}, {120, 15}, 30, font, kPanelLooks);
        for (int row = 0; row < 30; ++row) list->Set_Row_Text(row, qv::CXString(row));
        Add(window, *list);
        auto& radio = New<qv::GXRadio>();
        gui.Setup_Radio(radio, {150, 380}, 3, true, kChoiceLooks);
        for (int i = 0; i < 3; ++i) radio.Set_Choice_Text(i, font, qv::CXString(i + 1));
        Add(window, radio);
        auto& title = New<qv::GXLabel>();
        gui.Setup_Label(title, {130, 455}, font, "UNITS", 0.0f);
        Add(window, title);
        auto& grid = New<qv::GXLabelGrid>();
        gui.Setup_LabelGrid(grid, {130, 300}, font, {2, 3}, {18, 10}, 1, 1);
        Add(window, grid);
        auto& image = New<qv::GXImage>();
        gui.Setup_Image_ExtTexture(image, {140, 200}, picture, kPictureLooks);
        Add(window, image);
    }

    // Each widget is set up first, then given its icon, text and colour, and added to the window
    // last. The window number goes into the label, so window 3 reads "WINDOW 3", and every small
    // window has the same five widgets.
    void Fill_Window(qv::GXWindow& window, int w) {
        qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
        auto& button = New<qv::GXButton>();
        gui.Setup_Button(button, {5, 5}, font, kButtonLooks);
        button.Set_Icon(kIconLooks, {4, 0}, 1.0f, qv::GXGUI_CONF_POS_CENTER_V);
        button.Set_Text("OK", {}, qv::GXGUI_CONF_POS_CENTER);
        button.Set_Text_Color({30, 30, 30});
        Add(window, button);
        auto& second = New<qv::GXButton>();
        gui.Setup_Button(second, {70, 5}, font, kButtonLooks);
        second.Set_Text("CANCEL", {}, qv::GXGUI_CONF_POS_CENTER);
        second.Set_Text_Color({30, 30, 30});
        Add(window, second);
        auto& label = New<qv::GXLabel>();
        gui.Setup_Label(label, {5, 92}, font, qv::CXString("WINDOW ") + qv::CXString(w), 180.0f);
        Add(window, label);
        auto& grid = New<qv::GXLabelGrid>();
        gui.Setup_LabelGrid(grid, {5, 45}, font, {3, 4}, {30, 10}, 2, 2);
        Add(window, grid);
        auto& image = New<qv::GXImage>();
        gui.Setup_Image_ExtTexture(image, {150, 45}, picture, kPictureLooks);
        Add(window, image);
    }

    AppDelegate delegate;
    // Its address is handed to the screen handler, so this object must stay where it is while the
    // program runs.
    qv::CXScreenScene screen;
    qv::CXID sheet = -1;
    qv::CXID picture = -1;
    qv::CXID font = -1;
    // Owns everything made by New. The pointers in windows and list only refer to objects held
    // here.
    std::vector<std::shared_ptr<void>> kept;
    std::vector<qv::GXWindow*> windows;
    qv::GXList* list = nullptr;
    int widgets = 0;
};

// Built on the first call, so the launch and the file writing happen before the timed loop of
// whichever benchmark asks first.
GuiScreen& Screen() {
    static GuiScreen* pScreen = new GuiScreen();  // lives until the process ends
    return *pScreen;
}

void BM_GuiFrame(benchmark::State& state) {
    GuiScreen& screen = Screen();
    // Read after Screen(), which has launched the program and activated the screen by then.
    const stage::Scene* pScene = stage::driver().running_scene();
    stage::sdl::SoftwareTarget target(800, 480);
    stage::sdl::CanvasRenderer renderer(target.renderer(), false, target.surface());
    for (auto _ : state) {
        stage::driver().step(kDt);
        renderer.render_tree(*pScene);
        // SDL may queue draw commands, so the flush makes their cost fall inside the measured
        // frame.
        SDL_RenderFlush(target.renderer());
        benchmark::ClobberMemory();
    }
    // The drawing counters describe the last frame only and are not sums over the run.
    state.counters["windows"] = static_cast<double>(screen.windows.size());
    state.counters["widgets"] = screen.widgets;
    state.counters["triangles_drawn"] = static_cast<double>(renderer.last_list().stats().triangles);
    state.counters["batches"] = static_cast<double>(renderer.last_list().batches().size());
    state.counters["sdl_calls"] = static_cast<double>(renderer.canvas().last_calls());
}

void BM_GuiFrameUpdateOnly(benchmark::State& state) {
    // Called only to make sure the screen exists before the driver is stepped.
    Screen();
    for (auto _ : state) stage::driver().step(kDt);
}

void BM_TouchBeginEnd(benchmark::State& state) {
    GuiScreen& screen = Screen();
    qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
    // The positions are read once, so the timed loop holds nothing but the two handler calls. They
    // stay right only as long as the list doesn't move.
    const qv::CXPoint rows[2] = {screen.list->Get_Child_By_Index(3)->Get_Screen_Position(),
                                 screen.list->Get_Child_By_Index(20)->Get_Screen_Position()};
    int i = 0;
    for (auto _ : state) {
        const qv::CXPoint at{rows[i].x + 10, rows[i].y + 1};
        gui.Delegation_Event_Touch_Begin(at);
        gui.Delegation_Event_Touch_End(at);
        // Alternates between rows 3 and 20, so a tap never lands on the row tapped just before.
        // After an odd number of taps the last one was on row 3, after an even number on row 20.
        i = 1 - i;
    }
    state.counters["active_row"] = screen.list->Get_Active_Row_Index();
}

}  // namespace

BENCHMARK(BM_GuiFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GuiFrameUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchBeginEnd)->Unit(benchmark::kMicrosecond);
