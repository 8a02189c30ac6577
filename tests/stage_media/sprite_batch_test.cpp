/*
 * Checks the rules a sprite batch sets for its children: they must be sprites, and they must use
 * the batch's texture. The fixture prepares two textures and a small batch over the first, so the
 * second can play the foreign one. Refusals are checked three ways, by the return value, the log
 * line and the state left behind.
 */
#include "stage/sprite_batch.h"

#include "stage/inspect.h"
#include "stage/label.h"
#include "stage/log.h"
#include "stage/sprite.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;

// Each test starts with an empty batch of capacity 4 over the 64 x 64 tiles. A fatal failure in
// SetUp keeps the test body from running, so the tests use these pointers without checking them
// again.
class SpriteBatchTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        write_png("tiles.png", 64, 64);
        write_png("units.png", 32, 32);
        m_tiles = stage::textures().add_image("tiles.png");
        m_units = stage::textures().add_image("units.png");
        ASSERT_TRUE(m_tiles && m_units);
        m_batch = stage::SpriteBatch::create(m_tiles, 4);
        ASSERT_NE(m_batch, nullptr);
    }
    stage::Texture* m_tiles = nullptr;
    stage::Texture* m_units = nullptr;
    stage::SpriteBatch* m_batch = nullptr;
};

TEST_F(SpriteBatchTest, RefusesSpritesOfAnotherTextureAndNonSpritesWithALogLine) {
    stage::LogCapture log;
    stage::Sprite* stranger = stage::Sprite::create(m_units);
    EXPECT_FALSE(m_batch->add_child(stranger, 3));
    EXPECT_TRUE(log.contains("sprite batch refused a child: its texture \"units.png\" is not the batch's \"tiles.png\""));
    // A refused sprite must be left without a parent, not half attached.
    EXPECT_EQ(stranger->parent(), nullptr);

    // Clearing the log stops the lines of the first refusal from satisfying the checks that
    // follow.
    log.clear();
    EXPECT_FALSE(m_batch->add_child(stage::Node::create()));
    EXPECT_TRUE(log.contains("sprite batch refused a child: a Node is not a sprite"));
    // A sprite without a texture is refused too, and the log gives a placeholder instead of a file
    // name.
    EXPECT_FALSE(m_batch->add_child(stage::Sprite::create()));
    EXPECT_TRUE(log.contains("its texture \"no texture\""));
    EXPECT_EQ(m_batch->child_count(), 0u);
}

TEST_F(SpriteBatchTest, ChildrenKeepTheirZColourAndVisibility) {
    stage::Sprite* low = stage::Sprite::create(m_tiles, {0, 0, 8, 8});
    stage::Sprite* high = stage::Sprite::create(m_tiles, {8, 0, 8, 8});
    // The higher z goes in first on purpose: finding low at the front then proves that the order
    // comes from z and not from insertion.
    ASSERT_TRUE(m_batch->add_child(high, 5, "high"));
    ASSERT_TRUE(m_batch->add_child(low, 1, "low"));
    low->set_color({10, 20, 30});
    high->set_visible(false);
    EXPECT_EQ(m_batch->children().front(), low);
    EXPECT_EQ(low->color(), (stage::Color3{10, 20, 30}));
    EXPECT_FALSE(high->visible_in_tree());
    EXPECT_TRUE(low->visible_in_tree());
}

TEST_F(SpriteBatchTest, GrowsPastItsCapacityWithALogLine) {
    stage::LogCapture log;
    // Four children fill the batch exactly, which must not grow it. The fifth takes the capacity
    // from 4 to 8 and is accepted rather than refused.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(m_batch->add_child(stage::Sprite::create(m_tiles)));
    EXPECT_FALSE(log.contains("capacity grew"));
    ASSERT_TRUE(m_batch->add_child(stage::Sprite::create(m_tiles)));
    EXPECT_TRUE(log.contains("sprite batch capacity grew to 8"));
    EXPECT_EQ(m_batch->capacity(), 8u);
    EXPECT_EQ(m_batch->child_count(), 5u);
}

TEST_F(SpriteBatchTest, AMemberCannotSwitchToAnotherTextureButTheBatchMovesAllOfThem) {
    stage::Sprite* member = stage::Sprite::create(m_tiles, {0, 0, 8, 8});
    ASSERT_TRUE(m_batch->add_child(member));
    stage::LogCapture log;
    EXPECT_FALSE(member->set_texture(m_units));
    EXPECT_TRUE(log.contains("sprite refused a texture"));
    EXPECT_EQ(member->texture(), m_tiles);

    // Changing the texture through the batch carries the members along, so batch and members still
    // agree. The member keeps its 8 x 8 rectangle, which also fits the 32 x 32 image.
    EXPECT_TRUE(m_batch->set_texture(m_units));
    EXPECT_EQ(member->texture(), m_units);
    EXPECT_EQ(member->texture_rect(), (stage::Rect{0, 0, 8, 8}));
    EXPECT_EQ(stage::inspect_tree(*m_batch)[0].property("texture"), "units.png");
}

TEST_F(SpriteBatchTest, CreationNeedsATexture) {
    stage::LogCapture log;
    // The cast picks the overload that takes a texture, as a bare nullptr could also match the one
    // that takes a name.
    EXPECT_EQ(stage::SpriteBatch::create(static_cast<stage::Texture*>(nullptr)), nullptr);
    EXPECT_EQ(stage::SpriteBatch::create("absent.png"), nullptr);
    stage::SpriteBatch* by_name = stage::SpriteBatch::create("tiles.png", 29);
    ASSERT_NE(by_name, nullptr);
    // Loading by name gives the very texture the fixture already loaded, not a second copy.
    EXPECT_EQ(by_name->texture(), m_tiles);
    EXPECT_EQ(by_name->capacity(), 29u);
}

}  // namespace
