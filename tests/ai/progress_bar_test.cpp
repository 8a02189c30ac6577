// The computer turn's progress bar drawn offscreen at the top bar's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "ai/CXaiGFXRenderer.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameRoot.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "tests/support/headless_game.h"

namespace {

constexpr float kLeft = 350.0f;
// The bar's lower edge, measured upwards in a picture 480 high: 454.
constexpr float kBottom = 480.0f - 26.0f;

class ProgressBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(qv_test::Setup_Game_Root(m_Folder.path()));
        m_Layer = stage::Layer::create();
        // Layer, display data and colours are handed over before the renderer is initialized.
        m_Renderer.Set_GUI_Layer(m_Layer.get());
        m_Renderer.Set_Player_Display_Data(&m_Display);
        m_Display.Set_Player_Colors_For_Scenario(0, 0);
        ASSERT_TRUE(m_Renderer.Initialize());
        m_Renderer.TopBarProgress__Set_Position({kLeft, kBottom});
        m_Renderer.m_Size = qv::CXSize(220.0f, 25.0f);
    }
    void TearDown() override {
        // Taken down in reverse: the renderer first, then the layer, then the releases still
        // waiting, and the game root last.
        m_Renderer.Shutdown();
        m_Layer = stage::Ref<stage::Layer>();
        stage::drain_pending_releases();
        qv::rootGame.Release();
    }

    // The pixel at a point of the bar's own space (origin at its lower left corner).
    stage::Color4 Pixel_Of(const stage::sdl::SurfacePtr& shot, float x, float y) const {
        // Bar points count upwards and picture rows downwards, so y is flipped: y = 12 is height
        // 466 and becomes row 480 - 1 - 466 = 13.
        return stage::sdl::surface_pixel(*shot, static_cast<int>(kLeft + x), 480 - 1 - static_cast<int>(kBottom + y));
    }
    stage::sdl::SurfacePtr Shot(const char* name) {
        stage::sdl::SurfacePtr shot = stage::sdl::render_offscreen(*m_Layer.get());
        const std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
        std::filesystem::create_directories(dir);
        // The picture is also saved for viewing. A failed rendering is passed on as null, which
        // callers must check before reading pixels.
        if (shot) stage::sdl::save_png(*shot, (dir / name).string());
        return shot;
    }

    // Declared first and so destroyed last, after the layer and the renderer.
    qv_test::TempDir m_Folder;
    stage::Ref<stage::Layer> m_Layer;
    qv::CXAppPlayerDisplayData m_Display;
    qv::CXaiGFXRenderer m_Renderer;
};

void Expect_Colour(const stage::Color4& actual, int r, int g, int b, const char* what) {
    // Each channel may be off by 2, which leaves room for rounding in the drawing.
    EXPECT_LE(std::abs(actual.r - r), 2) << what;
    EXPECT_LE(std::abs(actual.g - g), 2) << what;
    EXPECT_LE(std::abs(actual.b - b), 2) << what;
}

// Takes 0.35 off a channel, rounds and stops at zero: 255 gives 0.65 * 255 = 165.75, so 166, while
// 50 falls below zero and gives 0.
int Dark(int channel) { return std::max(0, static_cast<int>((channel / 255.0f - 0.35f) * 255.0f + 0.5f)); }

TEST_F(ProgressBarTest, HalfwayInThePlayersColour) {
    const qv::CXColor3B colour = m_Display.Get_Player_Color(1);
    // Half of the width of 220 is 110, so x = 50 lies on the bar and x = 160 on the bare frame
    // beyond it.
    m_Renderer.m_Progress = 50.0f;
    m_Renderer.TopBarProgress__Rebuild(1);
    const stage::sdl::SurfacePtr shot = Shot("ai_progress_bar_50.png");
    ASSERT_TRUE(shot);
    Expect_Colour(Pixel_Of(shot, 50.0f, 12.0f), colour.r, colour.g, colour.b, "the bar");
    Expect_Colour(Pixel_Of(shot, 160.0f, 12.0f), Dark(colour.r), Dark(colour.g), Dark(colour.b), "the frame past it");
    // The bar does not start at the very edge, so the darker frame shows at x = 1. The outline
    // lies outside, at x = -1 and at the top at y = 25.
    Expect_Colour(Pixel_Of(shot, 1.0f, 12.0f), Dark(colour.r), Dark(colour.g), Dark(colour.b), "the frame before it");
    Expect_Colour(Pixel_Of(shot, -1.0f, 12.0f), 0, 255, 0, "the outline at the left");
    Expect_Colour(Pixel_Of(shot, 110.0f, 25.0f), 0, 255, 0, "the outline at the top");
}

TEST_F(ProgressBarTest, BelowTenUnitsOnlyTheFrame) {
    // 4 percent of 220 is 8.8 units, short of the ten a bar needs, so only the frame has anything
    // to draw.
    m_Renderer.m_Progress = 4.0f;
    m_Renderer.TopBarProgress__Rebuild(1);
    EXPECT_EQ(m_Renderer.Get_Bar_Node()->primitive_count(), 0u);
    EXPECT_EQ(m_Renderer.Get_Frame_Node()->primitive_count(), 1u);
}

TEST_F(ProgressBarTest, AnUnknownPlayerIsWhiteOnGrey) {
    m_Renderer.m_Progress = 50.0f;
    // Player 9 has no colour of its own here, so the bar is white and the frame is white darkened
    // by 0.35, which is 166.
    m_Renderer.TopBarProgress__Rebuild(9);
    const stage::sdl::SurfacePtr shot = Shot("ai_progress_bar_white.png");
    ASSERT_TRUE(shot);
    Expect_Colour(Pixel_Of(shot, 50.0f, 12.0f), 255, 255, 255, "the bar");
    Expect_Colour(Pixel_Of(shot, 160.0f, 12.0f), 166, 166, 166, "the frame");
}

TEST_F(ProgressBarTest, HiddenAndShownTogether) {
    m_Renderer.TopBarProgress__Set_Visible(false);
    EXPECT_FALSE(m_Renderer.Get_Frame_Node()->visible());
    EXPECT_FALSE(m_Renderer.Get_Bar_Node()->visible());
    EXPECT_FALSE(m_Renderer.Initialize()) << "once";
}

}  // namespace
