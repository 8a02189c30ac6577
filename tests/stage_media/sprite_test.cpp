/*
 * Checks how a sprite turns its texture, rectangle, flips and inherited state into one textured
 * quad, and how its creation forms and later changes affect that state. Drawing goes into a
 * recording sink, so vertices can be compared as numbers without a renderer. Where the transform
 * matters, the quad is asked for directly with a context built from the sprite's displayed values.
 * Frames are added in code, so no atlas file is needed.
 */
#include "stage/sprite.h"

#include "stage/inspect.h"
#include "stage/sprite_frames.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;
using media_test::plain_context;
using media_test::RecordingSink;
using stage::Vec2;

class SpriteTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The sides differ, so a mix-up of width and height would show in the texture coordinates.
        write_png("sheet.png", 100, 50);
        m_sheet = stage::textures().add_image("sheet.png");
        ASSERT_NE(m_sheet, nullptr);
    }
    stage::Texture* m_sheet = nullptr;
};

// The fields follow the order in which the quad's vertices are emitted, counter-clockwise from the
// bottom left with y pointing up.
struct UvCase {
    bool flip_x, flip_y;
    Vec2 bottom_left, bottom_right, top_right, top_left;
};

TEST_F(SpriteTest, TheQuadTakesItsUvFromTheRectangleAndFlipsSwapThem) {
    // Rectangle (10, 5, 20, 10) of a 100 x 50 image: u 0.1..0.3, v 0.1 (top)..0.3 (bottom).
    const UvCase cases[] = {
        {false, false, {0.1f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.1f}, {0.1f, 0.1f}},
        {true, false, {0.3f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.1f}, {0.3f, 0.1f}},
        {false, true, {0.1f, 0.1f}, {0.3f, 0.1f}, {0.3f, 0.3f}, {0.1f, 0.3f}},
        {true, true, {0.3f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.3f}, {0.3f, 0.3f}},
    };
    // The bottom corners carry the larger v, because v grows downwards in the image while y grows
    // upwards. A horizontal flip exchanges only u, so the bottom left goes from (0.1, 0.3) to
    // (0.3, 0.3); a vertical flip exchanges only v.
    for (const UvCase& c : cases) {
        stage::Sprite* sprite = stage::Sprite::create(m_sheet, {10, 5, 20, 10});
        ASSERT_NE(sprite, nullptr);
        sprite->set_flip_x(c.flip_x);
        sprite->set_flip_y(c.flip_y);
        RecordingSink sink;
        sprite->draw(sink, plain_context());
        ASSERT_EQ(sink.calls.size(), 1u);
        const media_test::DrawCall& call = sink.calls[0];
        EXPECT_EQ(call.texture, m_sheet);
        ASSERT_EQ(call.vertices.size(), 4u);
        // Two triangles share the diagonal from bottom left to top right.
        EXPECT_EQ(call.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
        const Vec2 expected[4] = {c.bottom_left, c.bottom_right, c.top_right, c.top_left};
        // With the plain context these are local coordinates, starting at the sprite's own corner
        // whatever its anchor.
        const Vec2 corners[4] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(call.vertices[i].uv.x, expected[i].x, 1e-6) << "flip " << c.flip_x << c.flip_y << " corner " << i;
            EXPECT_NEAR(call.vertices[i].uv.y, expected[i].y, 1e-6) << "flip " << c.flip_x << c.flip_y << " corner " << i;
            EXPECT_EQ(call.vertices[i].position, corners[i]) << "flips never move the quad";
        }
    }
}

TEST_F(SpriteTest, TheQuadFollowsTheWorldTransformColourAndOpacity) {
    stage::Ref<stage::Node> parent(stage::Node::create());
    parent->set_color({128, 255, 255});
    parent->set_opacity(128);
    stage::Sprite* sprite = stage::Sprite::create(m_sheet, {0, 0, 20, 10});
    parent->add_child(sprite);
    sprite->set_position(50, 40);
    sprite->set_rotation(90);
    sprite->set_color({255, 128, 255});
    EXPECT_EQ(sprite->anchor(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->content_size(), (stage::Size{20, 10}));

    // The context is put together by hand from the sprite's world values. The parent has no
    // transform of its own, so only the sprite's position and rotation count.
    stage::DrawContext ctx{sprite->world_transform(), sprite->displayed_color(), sprite->displayed_opacity()};
    stage::Vertex quad[4];
    sprite->quad(ctx, quad);
    const Vec2 corners[4] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 expected = ctx.world.apply(corners[i]);
        EXPECT_NEAR(quad[i].position.x, expected.x, 1e-4);
        EXPECT_NEAR(quad[i].position.y, expected.y, 1e-4);
        // Colours multiply channel by channel: red 128 * 255 / 255 = 128 from the parent, green
        // 128 from the sprite, blue untouched. The opacity of 128 comes from the parent alone.
        EXPECT_EQ(quad[i].color, (stage::Color4{128, 128, 255, 128}));
    }
    // Turned a quarter clockwise about its centre (50, 40): 10 wide, 20 high.
    EXPECT_NEAR(quad[0].position.x, 45.0f, 1e-4);
    // The bottom left lies (-10, -5) from the centre. A quarter turn clockwise maps (x, y) to (y,
    // -x), giving (-5, 10) and so the point (45, 50).
    EXPECT_NEAR(quad[0].position.y, 50.0f, 1e-4);
}

TEST_F(SpriteTest, CreationFormsAndTextureChanges) {
    write_png("other.png", 30, 30);
    stage::Texture* other = stage::textures().add_image("other.png");

    stage::Sprite* whole = stage::Sprite::create("sheet.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->texture(), m_sheet);
    EXPECT_EQ(whole->texture_rect(), (stage::Rect{0, 0, 100, 50}));
    // The sprite was created without a rectangle, so the new texture resets its rectangle and size
    // from 100 x 50 to 30 x 30.
    whole->set_texture(other);
    EXPECT_EQ(whole->texture_rect(), (stage::Rect{0, 0, 30, 30})) << "a whole-image sprite shows the whole new image";
    EXPECT_EQ(whole->content_size(), (stage::Size{30, 30}));

    stage::Sprite* cut = stage::Sprite::create("sheet.png", {2, 3, 8, 9});
    ASSERT_NE(cut, nullptr);
    // Here the rectangle was given at creation, so it survives the change of texture.
    cut->set_texture(other);
    EXPECT_EQ(cut->texture_rect(), (stage::Rect{2, 3, 8, 9})) << "a chosen rectangle stays";
    cut->set_texture_rect({0, 0, 4, 6});
    // The content size follows the rectangle, so setting a new one also resizes the node.
    EXPECT_EQ(cut->content_size(), (stage::Size{4, 6}));

    EXPECT_EQ(stage::Sprite::create(static_cast<stage::Texture*>(nullptr)), nullptr);
    // Creating a sprite from a null texture fails, but creating one with no arguments is allowed
    // and gives a sprite that draws nothing.
    stage::Sprite* empty = stage::Sprite::create();
    ASSERT_NE(empty, nullptr);
    RecordingSink sink;
    empty->draw(sink, plain_context());
    EXPECT_TRUE(sink.calls.empty()) << "no texture, nothing drawn";
}

TEST_F(SpriteTest, FramesSetTextureAndRectangleAndMissingOnesChangeNothing) {
    // The frame lies inside the 100 x 50 sheet, as adding one requires.
    ASSERT_TRUE(stage::sprite_frames().add_frame("knight", m_sheet, {40, 0, 20, 25}));
    stage::Sprite* sprite = stage::Sprite::create_from_frame("knight");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture_rect(), (stage::Rect{40, 0, 20, 25}));
    EXPECT_EQ(sprite->frame_name(), "knight");
    EXPECT_EQ(stage::Sprite::create_from_frame("nobody"), nullptr);
    // A failed change must leave the old frame in place, name included.
    EXPECT_FALSE(sprite->set_frame("nobody"));
    EXPECT_EQ(sprite->frame_name(), "knight");

    const auto records = stage::inspect_tree(*sprite);
    EXPECT_EQ(records[0].type, "Sprite");
    EXPECT_EQ(records[0].property("texture"), "sheet.png");
    // The inspector writes the rectangle in the same braced form that atlas files use.
    EXPECT_EQ(records[0].property("rect"), "{{40,0},{20,25}}");
    EXPECT_EQ(records[0].property("frame"), "knight");
    // The frame name is cleared here, so that it never names a frame whose rectangle the sprite no
    // longer shows.
    sprite->set_texture_rect({0, 0, 1, 1});
    EXPECT_EQ(sprite->frame_name(), "") << "a rectangle set later is no longer the frame";
}

}  // namespace
