// Frames drawn with the software renderer, read back pixel by pixel.
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "stage/draw_node.h"
#include "stage/files.h"
#include "stage/label.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sprite.h"
#include "stage/sprite_frames.h"
#include "tests/stage_sdl/sdl_fixture.h"
#include "tests/support/test_support.h"

namespace stage_sdl_test {
namespace {

using stage::Color4;
using stage::Vec2;

// Its three channels all differ, so a frame with red and blue swapped is off by 40 in both and
// fails the comparison.
constexpr Color4 kBack{20, 30, 60, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kWhite{255, 255, 255, 255};

// Writes a 64 x 32 atlas with a white frame and a blue frame whose top-left
// quarter is red (to see flips and rotation), and a font whose "A" is a
// solid block.
void write_fixtures(const qv_test::TempDir& dir) {
    // Starts fully transparent, so texels outside the two frames add nothing to a picture.
    Picture atlas(64, 32, {0, 0, 0, 0});
    atlas.paint(0, 0, 16, 16, kWhite);
    // Blue goes down first and red over its top-left quarter; in the other order the mark would
    // vanish.
    atlas.paint(16, 0, 16, 16, kBlue);
    atlas.paint(16, 0, 8, 8, kRed);
    ASSERT_TRUE(atlas.save(dir.str() + "test_atlas.png"));
    // The rects repeat the areas painted above as {{x,y},{width,height}}: marked.png starts at x
    // 16, where the blue block begins.
    qv_test::write_file(dir.file("test_atlas.plist"),
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
                        "<key>image</key><string>test_atlas.png</string>\n<key>frames</key><dict>\n"
                        "<key>white.png</key><dict><key>rect</key><string>{{0,0},{16,16}}</string></dict>\n"
                        "<key>marked.png</key><dict><key>rect</key><string>{{16,0},{16,16}}</string></dict>\n"
                        "</dict></dict></plist>\n");
    Picture page(32, 16, {0, 0, 0, 0});
    page.paint(0, 0, 8, 12, kWhite);
    ASSERT_TRUE(page.save(dir.str() + "test_font.png"));
    // Character 65 is "A": 8 wide with an advance of 10. Character 32, the space, has no area and
    // only moves the pen on by 5.
    qv_test::write_file(dir.file("test_font.fnt"),
                        "info face=\"block\" size=12\n"
                        "common lineHeight=14 base=11 scaleW=32 scaleH=16 pages=1\n"
                        "page id=0 file=\"test_font.png\"\n"
                        "chars count=2\n"
                        "char id=65 x=0 y=0 width=8 height=12 xoffset=0 yoffset=1 xadvance=10 page=0 chnl=15\n"
                        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n");
}

// Gives a test its own directory with atlas and font already registered. A test builds a scene,
// puts the resulting picture into shot and then probes it through at() in design coordinates.
class RenderToPng : public stage_test::StageTest {
protected:
    // The order matters: the files must exist and the resource root must point at them before
    // add_atlas looks up the plist by its bare name.
    void SetUp() override {
        StageTest::SetUp();
        use_dummy_drivers();
        write_fixtures(dir);
        stage::files().set_resource_root(dir.str());
        ASSERT_TRUE(stage::sprite_frames().add_atlas("test_atlas.plist"));
    }

    // Surface pixel of a design point (y up).
    Color4 at(Vec2 design) const {
        // Surface rows count from the top, so y 0 reads row 479 and y 479 reads row 0. Fractions
        // are cut off, and y must stay below 480 or the row turns negative.
        return stage::sdl::surface_pixel(*shot, static_cast<int>(design.x), 480 - 1 - static_cast<int>(design.y));
    }

    qv_test::TempDir dir;
    // at() dereferences this without a check, so a test has to fill it first.
    stage::sdl::SurfacePtr shot;
};

TEST_F(RenderToPng, SmallSceneLandsWhereItShould) {
    stage::Scene* scene = stage::Scene::create();
    scene->add_child(stage::ColorLayer::create(kBack), -10);

    // The frame is pure white, so tinting it must give exactly the tint colour. Scaled by 2 it
    // covers 32 units, x 84 to 116, which leaves the probe at 120 just outside.
    stage::Sprite* tinted = stage::Sprite::create_from_frame("white.png");
    ASSERT_NE(tinted, nullptr);
    tinted->set_position(100.0f, 380.0f);
    tinted->set_scale(2.0f);
    tinted->set_color({255, 128, 0});
    scene->add_child(tinted);

    // Red quarter: top left; flipped in x: top right; turned 90 degrees clockwise: bottom right.
    stage::Sprite* turned = stage::Sprite::create_from_frame("marked.png");
    ASSERT_NE(turned, nullptr);
    turned->set_position(300.0f, 380.0f);
    turned->set_scale(4.0f);
    turned->set_flip_x(true);
    turned->set_rotation(90.0f);
    scene->add_child(turned);

    // The pen advances 10 for "A" and 5 for the space, so the second block starts at 15 while the
    // first ends at 8: a gap of 7 label units.
    stage::Label* label = stage::Label::create("test_font.fnt", "A A");
    ASSERT_NE(label, nullptr);
    label->set_position(500.0f, 380.0f);
    label->set_scale(2.0f);
    label->set_color({0, 255, 0});
    scene->add_child(label);

    stage::DrawNode* shapes = stage::DrawNode::create();
    const Vec2 square[] = {{600, 340}, {700, 340}, {700, 440}, {600, 440}};
    shapes->add_polygon(square, {0, 1, 0, 1}, 6.0f, {1, 0, 0, 1});
    shapes->add_segment({100, 100}, {300, 100}, 4.0f, {1, 1, 1, 1});
    scene->add_child(shapes);

    shot = stage::sdl::render_offscreen(*scene);
    ASSERT_NE(shot, nullptr);
    // at() has the height of 480 built in, so a frame of another size would make the probes below
    // read the wrong rows.
    ASSERT_EQ(shot->w, 800);
    ASSERT_EQ(shot->h, 480);

    EXPECT_TRUE(near_color(at({20, 20}), kBack)) << "background";
    EXPECT_TRUE(near_color(at({100, 380}), {255, 128, 0, 255})) << "tinted sprite";
    EXPECT_TRUE(near_color(at({120, 380}), kBack)) << "beyond the tinted sprite";

    // At scale 4 the 16 texels cover 64 units, so the centres of the quarters lie 16 units either
    // side of (300, 380). Checking all four tells a missing flip from a missing or reversed turn.
    EXPECT_TRUE(near_color(at({316, 364}), kRed)) << "red quarter bottom right";
    EXPECT_TRUE(near_color(at({284, 396}), kBlue)) << "top left";
    EXPECT_TRUE(near_color(at({316, 396}), kBlue)) << "top right";
    EXPECT_TRUE(near_color(at({284, 364}), kBlue)) << "bottom left";

    // Two glyph blocks with a gap between them, in the label's colour.
    ASSERT_EQ(label->glyphs().size(), 2u);
    for (const stage::PlacedGlyph& g : label->glyphs()) {
        // node_to_world brings in the label's position and scale, so the probe follows the glyph
        // wherever the layout puts it.
        const Vec2 centre = label->node_to_world({g.quad.origin.x + g.quad.size.width / 2, g.quad.origin.y + g.quad.size.height / 2});
        EXPECT_TRUE(near_color(at(centre), kGreen)) << "glyph at " << centre.x << "," << centre.y;
    }
    const stage::Rect first = label->glyphs()[0].quad;
    // Three label units past the right edge is x 11, inside the gap from 8 to 15.
    const Vec2 gap = label->node_to_world({first.max_x() + 3.0f, first.origin.y + first.size.height / 2});
    EXPECT_TRUE(near_color(at(gap), kBack)) << "between the glyphs";

    EXPECT_TRUE(near_color(at({650, 390}), kGreen)) << "polygon fill";
    // One unit inside the left edge, and two below the top in the next check: within a border 6
    // wide whether it is centred on the outline or lies inside it.
    EXPECT_TRUE(near_color(at({601, 390}), kRed)) << "polygon border, left";
    EXPECT_TRUE(near_color(at({650, 438}), kRed)) << "polygon border, top";
    EXPECT_TRUE(near_color(at({590, 390}), kBack)) << "outside the polygon";

    EXPECT_TRUE(near_color(at({200, 100}), kWhite)) << "segment";
    EXPECT_TRUE(near_color(at({200, 110}), kBack)) << "above the segment";
}

TEST_F(RenderToPng, WrittenFileHoldsTheFrame) {
    stage::Scene* scene = stage::Scene::create();
    scene->add_child(stage::ColorLayer::create(kBack));
    stage::Sprite* sprite = stage::Sprite::create_from_frame("white.png");
    sprite->set_position(400.0f, 240.0f);
    sprite->set_color({0, 0, 255});
    scene->add_child(sprite);

    const std::string path = dir.str() + "frame.png";
    ASSERT_TRUE(stage::sdl::write_screenshot(*scene, path));
    stage::sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    // IMG_Load chooses a pixel format to suit the file, so the picture is brought to RGBA32 before
    // at() reads it. The converted surface is a separate one, owned by shot.
    shot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 800);
    // Tolerance 0: PNG is lossless, so these flat colours must come back exactly.
    EXPECT_TRUE(near_color(at({400, 240}), kBlue, 0));
    EXPECT_TRUE(near_color(at({10, 10}), kBack, 0));
}

TEST_F(RenderToPng, FrameCaptureWritesTheTargetFrameOfTheFrameStep) {
    stage::Scene* scene = stage::Scene::create();
    stage::ColorLayer* back = stage::ColorLayer::create(kBack);
    scene->add_child(back);
    ASSERT_TRUE(stage::driver().run_scene(scene));
    const std::string path = dir.str() + "second.png";
    // Frames count from 1. Each step shows another colour, kBack, kGreen, then kRed, so the colour
    // in the file tells which frame was written.
    stage::sdl::FrameCapture capture(nullptr, 2, path);
    stage::driver().set_renderer(&capture);
    step(0.1f);
    // EXPECT rather than ASSERT: an early return here would leave the driver pointing at the local
    // capture.
    EXPECT_FALSE(std::filesystem::exists(path));
    back->set_fill(kGreen);
    step(0.1f);
    back->set_fill(kRed);
    step(0.1f);
    // Detach before capture goes out of scope, since the driver holds only its address.
    stage::driver().set_renderer(nullptr);
    EXPECT_TRUE(capture.captured());
    EXPECT_TRUE(capture.succeeded());
    EXPECT_EQ(capture.frames_seen(), 3u);
    stage::sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    ASSERT_NE(loaded, nullptr);
    shot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_TRUE(near_color(at({400, 240}), kGreen, 0)) << "the second frame, not the last";
}

TEST_F(RenderToPng, UnwritableFileFailsWithALogLine) {
    stage::Scene* scene = stage::Scene::create();
    // Has to be in place before the call that logs.
    stage::LogCapture log;
    EXPECT_FALSE(stage::sdl::write_screenshot(*scene, dir.str() + "no/such/folder/frame.png"));
    EXPECT_TRUE(log.contains("screenshot: cannot write"));
}

TEST_F(RenderToPng, FillLayerKeepsItsChildrenUntinted) {
    stage::Scene* scene = stage::Scene::create();
    // If the layer's opacity of 128 passed down to the child, the white sprite would come out
    // mid-grey over black.
    stage::ColorLayer* shade = stage::ColorLayer::create({0, 0, 0, 128});
    scene->add_child(shade);
    stage::Sprite* sprite = stage::Sprite::create_from_frame("white.png");
    sprite->set_position(400.0f, 240.0f);
    shade->add_child(sprite);
    shot = stage::sdl::render_offscreen(*scene);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(near_color(at({400, 240}), kWhite));
    EXPECT_TRUE(near_color(at({100, 100}), {0, 0, 0, 255}));
    EXPECT_EQ(sprite->displayed_opacity(), 255);
}

TEST_F(RenderToPng, GradientRunsFromTopToBottom) {
    stage::Scene* scene = stage::Scene::create();
    scene->add_child(stage::GradientLayer::create({255, 0, 0, 255}, {0, 0, 255, 255}));
    shot = stage::sdl::render_offscreen(*scene);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(near_color(at({400, 479}), kRed, 6)) << "top";
    EXPECT_TRUE(near_color(at({400, 0}), kBlue, 6)) << "bottom";
    // Design y 240 is row 239 of 480, about half way: 255 * 239 / 479 is roughly 127 for blue and
    // 128 for red. The tolerance of 6 leaves room for rounding and for end rows that are not quite
    // pure.
    EXPECT_TRUE(near_color(at({400, 240}), {128, 0, 128, 255}, 6)) << "middle";
}

}  // namespace
}  // namespace stage_sdl_test
