/*
 * Checks the path from atlas files to named frames and on to sprites. Rectangle text is parsed
 * first, without any fixture. The other tests write pictures and atlases, load them into the
 * shared frame cache and look frames up by name. They fix what happens on repeated names, bad
 * frames, bad atlases and removal. A bad frame costs only itself, while a bad atlas is refused as
 * a whole.
 */
#include "stage/sprite_frames.h"

#include <optional>

#include "stage/files.h"
#include "stage/log.h"
#include "stage/sprite.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;
using stage::sprite_frames;

class SpriteFramesTest : public MediaTest {};

// The optional result separates a valid empty rectangle from a failure: {{0,0},{0,0}} parses,
// while a negative width does not. Spaces between the parts are accepted, but other text after the
// last brace is not. The fractions used are exact in binary, so plain equality works.
TEST(FrameRectText, ParsesTheBracedFormAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::optional<stage::Rect> expected;
    };
    const Case cases[] = {
        {"{{0,0},{98,98}}", stage::Rect{0, 0, 98, 98}},
        {" { {12, 34} , {5,6} } ", stage::Rect{12, 34, 5, 6}},
        {"{{1.5,2},{3,4.25}}", stage::Rect{1.5f, 2, 3, 4.25f}},
        {"{{0,0},{0,0}}", stage::Rect{0, 0, 0, 0}},
        {"{{0,0},{-1,4}}", std::nullopt},
        {"{{0,0},{4}}", std::nullopt},
        {"{0,0,4,4}", std::nullopt},
        {"{{0,0},{4,4}} tail", std::nullopt},
        {"{{a,0},{4,4}}", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage::parse_frame_rect(c.text), c.expected) << '"' << c.text << '"';
    }
    // Formatting drops needless decimals, so 1 stays "1" and 3.5 keeps its fraction.
    EXPECT_EQ(stage::format_frame_rect({1, 2, 3.5f, 4}), "{{1,2},{3.5,4}}");
}

TEST_F(SpriteFramesTest, LookupsHitMissAndAreGlobalAcrossAtlases) {
    write_png("Texture/units.png", 64, 32);
    write_png("Texture/GUI/gui.png", 32, 32);
    write_atlas("Texture/units.plist", "units.png", {{"knight.png", "{{0,0},{32,32}}"}, {"archer.png", "{{32,0},{32,32}}"}});
    write_atlas("Texture/GUI/gui.plist", "", {{"button.png", "{{0,0},{16,8}}"}});
    // Both folders are searched, which is why the atlases below can be loaded by bare file name.
    stage::files().set_search_paths({"Texture", "Texture/GUI"});

    ASSERT_TRUE(sprite_frames().add_atlas("units.plist"));
    ASSERT_TRUE(sprite_frames().add_atlas("gui.plist")) << "without an image key: the atlas name with .png";
    // Two frames from units and one from gui share a single table, so a lookup needs no atlas
    // name.
    EXPECT_EQ(sprite_frames().size(), 3u);

    const stage::SpriteFrame* archer = sprite_frames().frame("archer.png");
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->rect, (stage::Rect{32, 0, 32, 32}));
    // The pictures differ in width, 64 against 32, so the width tells which one a frame is tied
    // to.
    EXPECT_EQ(archer->texture->width(), 64);
    const stage::SpriteFrame* button = sprite_frames().frame("button.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->texture->width(), 32) << "each atlas brings its own picture";
    EXPECT_EQ(sprite_frames().frame("dragon.png"), nullptr);
    EXPECT_EQ(sprite_frames().frame(""), nullptr);

    // A sprite from a frame of the second atlas.
    stage::Sprite* sprite = stage::Sprite::create_from_frame("button.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), button->texture.get());
    // The sprite takes its size from the 16 x 8 frame, not from the 32 x 32 picture.
    EXPECT_EQ(sprite->content_size(), (stage::Size{16, 8}));

    // Loading again adds nothing; removing an atlas takes only its frames.
    EXPECT_TRUE(sprite_frames().add_atlas("units.plist"));
    // Two decodes, one for each picture, show that the repeated load did not read units.png again.
    EXPECT_EQ(stage::textures().decodes(), 2u);
    EXPECT_TRUE(sprite_frames().remove_atlas("units.plist"));
    EXPECT_EQ(sprite_frames().frame("knight.png"), nullptr);
    EXPECT_NE(sprite_frames().frame("button.png"), nullptr);
}

TEST_F(SpriteFramesTest, ALaterFrameOfTheSameNameReplacesTheEarlierWithAWarning) {
    write_png("a.png", 16, 16);
    write_png("b.png", 16, 16);
    write_atlas("a.plist", "a.png", {{"flag", "{{0,0},{8,8}}"}});
    write_atlas("b.plist", "b.png", {{"flag", "{{8,8},{8,8}}"}});
    ASSERT_TRUE(sprite_frames().add_atlas("a.plist"));
    // The capture starts after the first atlas, so the warning found must come from the second.
    stage::LogCapture log;
    ASSERT_TRUE(sprite_frames().add_atlas("b.plist"));
    EXPECT_TRUE(log.contains("frame \"flag\" replaced"));
    // The two rectangles differ in origin, which shows that the later frame won.
    EXPECT_EQ(sprite_frames().frame("flag")->rect, (stage::Rect{8, 8, 8, 8}));
}

TEST_F(SpriteFramesTest, BadFramesAreSkippedAndBadAtlasesRefused) {
    write_png("s.png", 16, 16);
    // "outside" starts at 8 and is 16 wide, so it would reach 24 in a 16-pixel picture. "garbled"
    // lacks its last brace. Each costs one warning, the atlas still loads, and "good" stays
    // usable.
    write_atlas("mixed.plist", "s.png",
                {{"good", "{{0,0},{16,16}}"}, {"outside", "{{8,8},{16,16}}"}, {"garbled", "{{0,0}"}});
    stage::LogCapture log;
    ASSERT_TRUE(sprite_frames().add_atlas("mixed.plist"));
    EXPECT_NE(sprite_frames().frame("good"), nullptr);
    EXPECT_EQ(sprite_frames().frame("outside"), nullptr);
    EXPECT_EQ(sprite_frames().frame("garbled"), nullptr);
    EXPECT_EQ(log.count(stage::LogLevel::Warning), 2u);

    struct Case {
        const char* name;
        const char* content;  // null: the file does not exist
        const char* log_line;
    };
    // Each entry fails for its own reason, told apart by the log line. The last two have an empty
    // but present frames dict, so they get past the check for frames and fail on the picture.
    const Case cases[] = {
        {"none.plist", nullptr, "not found"},
        {"broken.plist", "<plist><dict>", "is not well-formed XML"},
        {"noframes.plist", "<plist><dict><key>image</key><string>s.png</string></dict></plist>", "has no frames dict"},
        {"nopicture.plist", "<plist><dict><key>image</key><string>gone.png</string><key>frames</key><dict/></dict></plist>",
         "has no picture"},
        {"climbs.plist", "<plist><dict><key>image</key><string>../s.png</string><key>frames</key><dict/></dict></plist>",
         "names an unsafe picture"},
    };
    for (const Case& c : cases) {
        if (c.content) write_text(c.name, c.content);
        // Without this, a line logged for an earlier case could satisfy a later one.
        log.clear();
        EXPECT_FALSE(sprite_frames().add_atlas(c.name)) << c.name;
        EXPECT_TRUE(log.contains(c.log_line)) << c.name << " should log " << c.log_line;
        // A refused atlas must not be remembered as loaded.
        EXPECT_FALSE(sprite_frames().has_atlas(c.name));
    }
}

TEST_F(SpriteFramesTest, FramesAddedInCodeMustLieInsideTheirTexture) {
    write_png("s.png", 16, 16);
    stage::Texture* texture = stage::textures().add_image("s.png");
    // A frame may cover the whole texture, edges included. Moving it right by one pixel makes it
    // end at 17 of 16, which is refused, as are an empty name and a missing texture.
    EXPECT_TRUE(sprite_frames().add_frame("ok", texture, {0, 0, 16, 16}));
    EXPECT_FALSE(sprite_frames().add_frame("wide", texture, {1, 0, 16, 16}));
    EXPECT_FALSE(sprite_frames().add_frame("", texture, {0, 0, 1, 1}));
    EXPECT_FALSE(sprite_frames().add_frame("none", nullptr, {0, 0, 1, 1}));
    EXPECT_TRUE(sprite_frames().remove_frame("ok"));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(sprite_frames().remove_frame("ok"));
}

}  // namespace
