/*
 * Checks how image files become textures and how the cache behind textures() hands them out, keeps
 * them and lets them go. The tests write small pictures through the fixture, point the search
 * paths at them, then compare pointers, ids and the decode counter to tell a shared texture from a
 * fresh one. Failed loads are judged by a null result and by the text a LogCapture gathers while
 * it is in scope. The last tests turn to a texture's own state: its generation counter and the
 * byte count its pixels must have.
 */
#include <SDL.h>

#include <cstdlib>

#include "stage/files.h"
#include "stage/log.h"
#include "stage/sprite.h"
#include "stage/texture.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;
using stage::textures;

class TextureTest : public MediaTest {};

TEST_F(TextureTest, PixelSizeIsKnownWithTheDummyVideoDriver) {
    // The driver must be chosen before SDL starts its video part, since that is when SDL reads the
    // variable. The final 1 overwrites a value already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    write_png("Texture/sheet.png", 48, 20);
    stage::files().set_search_paths({"Texture"});
    stage::Texture* texture = textures().add_image("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 48);
    EXPECT_EQ(texture->height(), 20);
    EXPECT_EQ(texture->pixel_size(), (stage::Size{48, 20}));
    EXPECT_EQ(texture->byte_size(), 48u * 20u * 4u);
    // Rows from the top, R G B A: the fixture writes x into red, y into green.
    EXPECT_EQ(texture->pixel_at(7, 3), (stage::Color4{7, 3, 255, 255}));
    // Columns run from 0 to 47, so 48 is the first one outside.
    EXPECT_EQ(texture->pixel_at(48, 0), (stage::Color4{0, 0, 0, 0})) << "outside is transparent";
    EXPECT_EQ(texture->name(), "sheet.png");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(TextureTest, TheCacheDecodesAFileOnceAcrossNamesAndDropReloads) {
    write_png("Texture/a.png", 4, 4);
    stage::files().set_search_paths({"", "Texture"});
    stage::Texture* first = textures().add_image("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(textures().add_image("a.png"), first);
    EXPECT_EQ(textures().add_image("Texture/a.png"), first) << "two names of one file share the texture";
    EXPECT_EQ(textures().decodes(), 1u);
    EXPECT_EQ(textures().find("a.png"), first);

    // A sprite keeps a dropped texture alive; the cache loads the file anew.
    stage::Ref<stage::Sprite> sprite(stage::Sprite::create(first));
    // Taken before the removal, because from then on the sprite's reference is what keeps the old
    // texture alive.
    const std::uint64_t old_id = first->id();
    EXPECT_TRUE(textures().remove("a.png"));
    EXPECT_FALSE(textures().remove("a.png"));
    EXPECT_EQ(textures().find("a.png"), nullptr);
    EXPECT_EQ(sprite->texture()->id(), old_id);
    stage::Texture* second = textures().add_image("a.png");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->id(), old_id) << "ids are never reused";
    // The counter survives the removal: one decode for the first load, one for the second.
    EXPECT_EQ(textures().decodes(), 2u);
}

TEST_F(TextureTest, NamesThatDifferOnlyLexicallyShareOneTexture) {
    write_png("Texture/x.png", 2, 2);
    stage::files().set_search_paths({"", "Texture"});
    stage::Texture* plain = textures().add_image("x.png");
    ASSERT_NE(plain, nullptr);
    // Lookups must use the same cleaned-up path as loads, so both add_image and find are tried
    // with each spelling. The last one steps out of the directory and back in.
    for (const char* name : {"./x.png", "././x.png", "Texture/./x.png", "Texture//x.png", "Texture/../Texture/x.png"}) {
        EXPECT_EQ(textures().add_image(name), plain) << name;
        EXPECT_EQ(textures().find(name), plain) << name;
    }
    EXPECT_EQ(textures().decodes(), 1u);
    EXPECT_EQ(textures().size(), 1u);
    // Removal takes a spelling other than the one used for loading and still drops the single
    // entry.
    EXPECT_TRUE(textures().remove("./x.png"));
    EXPECT_EQ(textures().find("x.png"), nullptr);
}

// Signature and header chunk only: the refusal must come before any decoding.
std::string png_header(std::uint32_t width, std::uint32_t height) {
    // The length is given because the literal holds zero bytes, where a plain C string would end.
    std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // PNG stores numbers with the highest byte first, so 12000 (0x2EE0) is written as 00 00 2E
        // E0.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((side >> shift) & 0xFF));
    }
    return bytes + std::string("\x08\x06\0\0\0", 5) + "CRC!";
}

TEST_F(TextureTest, PicturesLargerThanTheLimitAreRefusedWithALogLine) {
    struct Case {
        const char* name;
        int width, height;
        bool loads;
    };
    // The limit is inclusive: a side of exactly kMaxSide loads and one pixel more is refused.
    // Width and height are tried apart, so a check that looked at one of them would be caught.
    const Case pictures[] = {
        {"widest.png", stage::Texture::kMaxSide, 1, true},
        {"tallest.png", 1, stage::Texture::kMaxSide, true},
        {"too_wide.png", stage::Texture::kMaxSide + 1, 1, false},
        {"too_tall.png", 1, stage::Texture::kMaxSide + 1, false},
    };
    for (const Case& c : pictures) {
        write_png(c.name, c.width, c.height);
        // A new capture for each picture keeps the refusal of one from being found when the next
        // is checked.
        stage::LogCapture log;
        stage::Texture* texture = textures().add_image(c.name);
        EXPECT_EQ(texture != nullptr, c.loads) << c.name;
        EXPECT_EQ(log.contains("more than 8192 on a side; refused"), !c.loads) << c.name;
    }

    // A small file that declares a huge picture.
    write_text("huge.png", png_header(12000, 12000));
    stage::LogCapture log;
    EXPECT_EQ(textures().add_image("huge.png"), nullptr);
    // A single line shows that the load stops at the refusal and does not go on to a second
    // complaint.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("huge.png\" is 12000 x 12000 pixels, more than 8192 on a side; refused"));
    EXPECT_FALSE(log.contains("cannot decode"));
}

TEST_F(TextureTest, MissingOrUndecodableFilesGiveNullAndALogLine) {
    write_text("broken.png", "not a picture");
    stage::LogCapture log;
    EXPECT_EQ(textures().add_image("absent.png"), nullptr);
    EXPECT_TRUE(log.contains("texture: image \"absent.png\" not found"));
    EXPECT_EQ(textures().add_image("broken.png"), nullptr);
    EXPECT_TRUE(log.contains("cannot decode"));
    EXPECT_EQ(textures().add_image(""), nullptr);
    // Failed loads leave no entry behind.
    EXPECT_EQ(textures().size(), 0u);
    EXPECT_EQ(stage::Sprite::create("absent.png"), nullptr);
}

TEST_F(TextureTest, ParametersAreRecordedAndBumpTheGeneration) {
    write_png("a.png", 2, 2);
    stage::Texture* texture = textures().add_image("a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->linear_filter());
    EXPECT_TRUE(texture->clamp_to_edge());
    const std::uint32_t generation = texture->generation();
    texture->set_linear_filter(true);
    EXPECT_EQ(texture->generation(), generation) << "no change, no new upload";
    // Both flags change in this one call, yet the generation rises by one, not two.
    texture->set_params({false, false});
    EXPECT_FALSE(texture->linear_filter());
    EXPECT_FALSE(texture->clamp_to_edge());
    EXPECT_EQ(texture->generation(), generation + 1);
    // A 2 x 2 picture needs 2 * 2 * 4 = 16 bytes. Three bytes are refused without raising the
    // generation, which is why the count below is two and not three.
    EXPECT_FALSE(texture->replace_pixels(std::vector<std::uint8_t>(3)));
    EXPECT_TRUE(texture->replace_pixels(std::vector<std::uint8_t>(16, 9)));
    EXPECT_EQ(texture->generation(), generation + 2);
    EXPECT_EQ(texture->pixel_at(1, 1), (stage::Color4{9, 9, 9, 9}));
}

TEST_F(TextureTest, GeneratedTexturesNeedTheRightByteCount) {
    stage::LogCapture log;
    // One byte short of the 16 that 2 x 2 needs. The next call fails for its zero width, and each
    // refusal logs one error.
    EXPECT_EQ(stage::Texture::create_from_pixels(2, 2, std::vector<std::uint8_t>(15), "bad"), nullptr);
    EXPECT_EQ(stage::Texture::create_from_pixels(0, 2, {}, "empty"), nullptr);
    EXPECT_EQ(log.count(stage::LogLevel::Error), 2u);
    stage::Texture* made = stage::Texture::create_from_pixels(1, 2, std::vector<std::uint8_t>(8, 1), "made");
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(textures().add_texture("made", made));
    EXPECT_EQ(textures().find("made"), made);
    EXPECT_EQ(made->path(), "");
    // Here the entry is dropped by its pointer instead of its name.
    EXPECT_TRUE(textures().remove(made));
}

}  // namespace
