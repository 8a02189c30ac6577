// The font generator's output read back by the engine. The generator is a
// separate executable; without it in the build folder the test is skipped.
#include <cstdlib>
#include <filesystem>

#include "stage/label.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;

class GeneratedFontTest : public MediaTest {};

TEST_F(GeneratedFontTest, EveryPrintableGlyphLoadsAndMeasures) {
    // QV_BUILD_DIR has to be defined by the build, as a string.
    const std::filesystem::path tool = std::filesystem::path(QV_BUILD_DIR) / "gen_font";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "gen_font not built";
    struct Case {
        const char* name;
        const char* arguments;
        int line_height;
    };
    // The outline is added above and below the letters: 24 + 2 * 2 = 28, while the plain font
    // keeps its size of 18.
    const Case cases[] = {{"plain", "--size 18", 18}, {"heavy", "--size 24 --bold --outline 2", 28}};
    for (const Case& c : cases) {
        // The output is given without an extension, and the font is then loaded as that name with
        // ".fnt", inside the media folder that the engine reads.
        const std::string command = tool.string() + " --output " + m_root.str() + "Font/" + c.name + " " + c.arguments;
        // A status other than 0 ends the test here, before a missing font could confuse the later
        // checks.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        stage::BitmapFont* font = stage::fonts().font(std::string("Font/") + c.name + ".fnt");
        ASSERT_NE(font, nullptr) << c.arguments;
        // The codes 32 to 126 make 95 glyphs. The loop below starts at 33 because the space needs
        // no visible picture.
        EXPECT_EQ(font->glyph_count(), 95u);
        EXPECT_EQ(font->line_height(), static_cast<float>(c.line_height));
        for (char32_t code = 33; code < 127; ++code) {
            const stage::Glyph* glyph = font->glyph(code);
            ASSERT_NE(glyph, nullptr) << static_cast<int>(code);
            EXPECT_GT(glyph->rect.size.width, 0.0f) << static_cast<int>(code);
            EXPECT_GT(glyph->x_advance, 0.0f) << static_cast<int>(code);
        }
        // Ink where a stroke is: down the middle of '|' most pixels are opaque white.
        const stage::Glyph* bar = font->glyph('|');
        const stage::Texture* page = font->page(0);
        int opaque = 0;
        for (int y = 0; y < static_cast<int>(bar->rect.size.height); ++y) {
            // Reads one pixel per row, in the column halfway across the glyph.
            const stage::Color4 px = page->pixel_at(static_cast<int>(bar->rect.origin.x + bar->rect.size.width / 2),
                                                    static_cast<int>(bar->rect.origin.y) + y);
            // The condition counts as 1 when true; alpha and red both have to be above 200.
            opaque += px.a > 200 && px.r > 200;
        }
        // At least 10 rows for the plain font and 15 for the heavy one.
        EXPECT_GT(opaque, c.line_height / 2) << c.arguments;

        stage::Label* label = stage::Label::create(font, "Hello, world", stage::TextAlign::Left, 0);
        ASSERT_NE(label, nullptr);
        // A low bound to show that the twelve characters were measured: wider than 45 for the
        // plain font and 70 for the heavy one.
        EXPECT_GT(label->content_size().width, 5.0f * static_cast<float>(c.line_height) / 2.0f);
        EXPECT_EQ(label->content_size().height, static_cast<float>(c.line_height));
    }
}

}  // namespace
