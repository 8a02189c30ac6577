/*
 * Checks how a label turns text into lines, sizes, placed glyphs and one draw call, and how bitmap
 * fonts are read and shared. The fixture writes a small page image and a font description into the
 * media folder before each of its tests, and labels reach that font by path through the shared
 * cache stage::fonts(). The expected numbers follow from the metrics of that test font. Broken
 * font files are written by the tests that need them, with the log telling which fault was found.
 * UTF-8 decoding is tested apart, without the fixture.
 */
#include "stage/label.h"

#include "stage/inspect.h"
#include "stage/log.h"
#include "tests/stage_media/media_fixture.h"

namespace {

using media_test::MediaTest;
using media_test::plain_context;
using media_test::RecordingSink;
using stage::Label;
using stage::TextAlign;

class LabelTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The page image has to be there as well, because a font whose page is missing does not
        // load.
        write_png("Font/test_font.png", 64, 64);
        write_text("Font/test.fnt", media_test::test_font_text());
    }
    // A width of 0 means no limit, so lines end just at newlines.
    static Label* make_label(const std::string& text, float width = 0.0f, TextAlign align = TextAlign::Left) {
        return Label::create("Font/test.fnt", text, align, width);
    }
};

// One row of the wrapping table: the text and its limit, then the width of each line and the size
// of the whole label.
struct WrapCase {
    const char* text;
    float max_width;
    std::vector<float> line_widths;
    stage::Size size;
};

// A line breaks at spaces, and the spaces at the break count for neither line: "ab cd" needs 12 +
// 4 + 12 = 28, so a limit of 27 gives 12 and 12. A word too long for a line is cut between
// letters: at 20, "abcdefgh" becomes three, three and two letters. A letter wider than the limit
// still gets its own line. Spaces at the ends of an unbroken line do count, as in " ab " with 20.
TEST_F(LabelTest, WrapsAndMeasuresAsTheTableSays) {
    // Advances: letters 6, space 4, 'W' 10, "AV" kerned by -2, '~' missing; line height 10.
    const WrapCase cases[] = {
        {"abc", 0, {18}, {18, 10}},
        {"ab cd", 0, {28}, {28, 10}},
        {"ab cd", 28, {28}, {28, 10}},
        {"ab cd", 27, {12, 12}, {27, 20}},
        {"ab cd", 20, {12, 12}, {20, 20}},
        {"ab   cd", 20, {12, 12}, {20, 20}},
        {"W W W", 25, {24, 10}, {25, 20}},
        {"abcdefgh", 20, {18, 18, 12}, {20, 30}},
        {"a", 3, {6}, {6, 10}},
        {"a\nbc", 0, {6, 12}, {12, 20}},
        {"a\n\nb", 0, {6, 0, 6}, {6, 30}},
        {"ab\n", 0, {12, 0}, {12, 20}},
        {"", 0, {}, {0, 0}},
        {"", 50, {}, {0, 0}},
        {"AV", 0, {10}, {10, 10}},
        {"a~b", 0, {12}, {12, 10}},
        {" ab ", 0, {20}, {20, 10}},
        {"one two three", 30, {18, 18, 30}, {30, 30}},
    };
    for (const WrapCase& c : cases) {
        Label* label = make_label(c.text, c.max_width);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->line_widths(), c.line_widths) << '"' << c.text << "\" width " << c.max_width;
        // The content width is the limit or the widest line, whichever is larger: 27 for two lines
        // of 12, but 6 for "a" at limit 3. Empty text has no lines and measures 0 x 0 even with a
        // limit, while a newline at the end adds an empty line of full height.
        EXPECT_EQ(label->content_size(), c.size) << '"' << c.text << "\" width " << c.max_width;
    }
}

TEST_F(LabelTest, TheMeasuredSizeFollowsEveryChange) {
    Label* label = make_label("ab");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->content_size(), (stage::Size{12, 10}));
    label->set_string("abcd\nx");
    EXPECT_EQ(label->content_size(), (stage::Size{24, 20}));
    EXPECT_EQ(label->string(), "abcd\nx");
    // Two letters take 12 and a third would make 18, so "abcd" fills two lines; with the "x" line
    // that makes three, 30 high.
    label->set_max_line_width(13);
    EXPECT_EQ(label->content_size(), (stage::Size{13, 30})) << "abcd breaks into ab | cd";
    // Zero takes the limit away again, so the empty string does not keep the old width of 13.
    label->set_max_line_width(0);
    label->set_string("");
    EXPECT_EQ(label->content_size(), (stage::Size{0, 0}));
    EXPECT_TRUE(label->glyphs().empty());
}

TEST_F(LabelTest, LinesAlignInsideTheContentWidth) {
    // With no limit, lines align within the widest one: "ab" gets (24 - 12) / 2 = 6 when centred
    // and 12 at the right. In a width of 25 the centred starts are 6.5 and 0.5, which round down
    // to 6 and 0.
    struct Case {
        TextAlign align;
        float width;
        float first_line_x;   // "ab" (12 wide)
        float second_line_x;  // "abcd" (24 wide)
    };
    const Case cases[] = {
        {TextAlign::Left, 0, 0, 0},  {TextAlign::Center, 0, 6, 0},  {TextAlign::Right, 0, 12, 0},
        {TextAlign::Left, 25, 0, 0}, {TextAlign::Center, 25, 6, 0}, {TextAlign::Right, 25, 13, 1},
    };
    for (const Case& c : cases) {
        Label* label = make_label("ab\nabcd", c.width, c.align);
        ASSERT_NE(label, nullptr);
        // The newline places no glyph, so index 2 is the first letter of the second line.
        ASSERT_EQ(label->glyphs().size(), 6u);
        const stage::PlacedGlyph& first = label->glyphs()[0];
        EXPECT_EQ(first.line, 0);
        EXPECT_EQ(first.quad.origin.x, c.first_line_x) << "align " << static_cast<int>(c.align) << " width " << c.width;
        EXPECT_EQ(label->glyphs()[2].quad.origin.x, c.second_line_x)
            << "align " << static_cast<int>(c.align) << " width " << c.width << ": centred lines start on whole pixels";
    }
}

TEST_F(LabelTest, GlyphQuadsComeFromThePageAndDrawAsOneCall) {
    Label* label = make_label("a b");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->glyphs().size(), 2u) << "the space has no picture";
    // 'a' is cell 65 of the 6-pixel grid: (30, 36); its top is 1 below the line's top.
    const stage::PlacedGlyph& a = label->glyphs()[0];
    EXPECT_EQ(a.source, (stage::Rect{30, 36, 5, 5}));
    // y points up from the label's bottom. The line is 10 high and the glyph's top is at 10 - 1 =
    // 9, so with a height of 5 its bottom is at 4.
    EXPECT_EQ(a.quad, (stage::Rect{0, 4, 5, 5}));
    // The space still moves the pen: 6 for 'a' and 4 for the space put 'b' at 10.
    EXPECT_EQ(label->glyphs()[1].quad.origin.x, 10.0f);

    RecordingSink sink;
    stage::DrawContext ctx = plain_context();
    ctx.color = {200, 100, 50};
    ctx.opacity = 77;
    label->draw(sink, ctx);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].texture, label->font()->page(0));
    // Each glyph is a quad of four vertices and six indices, and the space adds neither.
    EXPECT_EQ(sink.calls[0].vertices.size(), 8u);
    EXPECT_EQ(sink.calls[0].indices.size(), 12u);
    EXPECT_EQ(sink.calls[0].vertices[0].color, (stage::Color4{200, 100, 50, 77}));
    EXPECT_NEAR(sink.calls[0].vertices[0].uv.x, 30.0f / 64.0f, 1e-6);
    // The page counts rows downwards while the quad's y points up, so the first vertex, at the
    // bottom left, takes row 36 + 5 = 41.
    EXPECT_NEAR(sink.calls[0].vertices[0].uv.y, 41.0f / 64.0f, 1e-6) << "bottom left takes the glyph's bottom row";
}

TEST_F(LabelTest, AnchorScaleAndInspection) {
    Label* label = make_label("abcd\nef", 0, TextAlign::Right);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchor(), (stage::Vec2{0.5f, 0.5f}));
    label->set_position(100, 100);
    label->set_scale(2);
    const stage::Rect box = label->bounding_box();
    // The text is 24 x 20, doubled to 48 x 40 and centred on (100, 100): 100 - 24 = 76 and 100 -
    // 20 = 80.
    EXPECT_EQ(box, (stage::Rect{76, 80, 48, 40}));
    const auto record = stage::inspect_tree(*label)[0];
    EXPECT_EQ(record.type, "Label");
    // The newline is written as a backslash and an n, which keeps the property on one line.
    EXPECT_EQ(record.property("text"), "\"abcd\\nef\"");
    EXPECT_EQ(record.property("align"), "right");
    EXPECT_EQ(record.property("lines"), "2");
    EXPECT_EQ(record.content_size, (stage::Size{24, 20}));
}

TEST_F(LabelTest, AMissingFontOrPageGivesNull) {
    stage::LogCapture log;
    EXPECT_EQ(Label::create("Font/absent.fnt", "x"), nullptr);
    EXPECT_TRUE(log.contains("bitmap font: \"Font/absent.fnt\" not found"));

    write_text("Font/nopage.fnt", media_test::test_font_text("gone.png"));
    // Cleared before each new file, so a message found afterwards comes from that file.
    log.clear();
    EXPECT_EQ(Label::create("Font/nopage.fnt", "x"), nullptr);
    EXPECT_TRUE(log.contains("misses its page \"gone.png\""));

    // The path leads back to a page that exists, so it is the climbing name that is refused, not a
    // missing file.
    write_text("Font/climbs.fnt", media_test::test_font_text("../Font/test_font.png"));
    log.clear();
    EXPECT_EQ(Label::create("Font/climbs.fnt", "x"), nullptr);
    EXPECT_TRUE(log.contains("names an unsafe page"));

    write_text("Font/nocommon.fnt", "info face=\"x\" size=3\npage id=0 file=\"test_font.png\"\n");
    log.clear();
    EXPECT_EQ(Label::create("Font/nocommon.fnt", "x"), nullptr);
    EXPECT_TRUE(log.contains("has no common line"));
    EXPECT_EQ(stage::fonts().size(), 0u) << "failures are not cached";
}

TEST_F(LabelTest, FontsAreSharedAndReadTheFormatsDetails) {
    Label* one = make_label("a");
    Label* two = make_label("b");
    ASSERT_TRUE(one && two);
    // Both labels point to one font object: the second request for the same path is answered from
    // the cache.
    EXPECT_EQ(one->font(), two->font());
    EXPECT_EQ(stage::fonts().size(), 1u);

    const stage::BitmapFont* font = one->font();
    EXPECT_EQ(font->face(), "Test");
    EXPECT_EQ(font->size(), 10);
    EXPECT_EQ(font->line_height(), 10.0f);
    EXPECT_EQ(font->base(), 8.0f);
    // The font has the codes 32 to 125, which leaves '~' (126) missing for the tests that need a
    // gap.
    EXPECT_EQ(font->glyph_count(), 94u);
    EXPECT_EQ(font->kerning('A', 'V'), -2.0f);
    // A kerning pair has an order: "AV" is listed and "VA" is not.
    EXPECT_EQ(font->kerning('V', 'A'), 0.0f);
    EXPECT_EQ(font->glyph('~'), nullptr);

    // A glyph outside its page is skipped; the rest of the font loads.
    write_text("Font/partial.fnt",
               "common lineHeight=12 base=9 pages=1\npage id=0 file=\"test_font.png\"\n"
               "char id=65 x=60 y=0 width=5 height=5 xadvance=6 page=0\n"
               "char id=66 x=0 y=0 width=5 height=5 xadvance=7 page=0\n"
               "char id=67 x=0 y=0 width=5 height=5 xadvance=7 page=3\n"
               // Corners at the limits of the numbers read: outside the page, not wrapped round.
               "char id=68 x=1 y=0 width=9223372036854775807 height=5 page=0\n"
               "char id=69 x=0 y=9223372036854775807 width=5 height=9223372036854775807 page=0\n"
               "info size=-9223372036854775808\n"
               "somethingelse a=1\n");
    stage::LogCapture log;
    stage::BitmapFont* partial = stage::fonts().font("Font/partial.fnt");
    ASSERT_NE(partial, nullptr);
    // 'A' ends at 60 + 5 = 65 on a page 64 wide, 'C' names a page that the font does not have, and
    // 'D' and 'E' carry the largest 64-bit numbers, where adding position and size without care
    // would overflow.
    for (const char32_t skipped : {U'A', U'C', U'D', U'E'}) EXPECT_EQ(partial->glyph(skipped), nullptr);
    ASSERT_NE(partial->glyph('B'), nullptr);
    EXPECT_EQ(partial->glyph('B')->x_advance, 7.0f);
    // The lowest 64-bit number has no positive counterpart in that type, so it cannot simply be
    // negated; the size comes out as 65536.
    EXPECT_EQ(partial->size(), 1 << 16);
    // One warning for each of the four skipped glyphs. The line with the unknown word adds none.
    EXPECT_EQ(log.count(stage::LogLevel::Warning), 4u);
}

TEST_F(LabelTest, AFontFileCutShortWarnsOnceAndKeepsWhatWasRead) {
    const std::string whole = media_test::test_font_text();
    // Cut just after the glyph line of 'A' (code 65), the 34th of 94.
    const std::size_t end_of_a = whole.find('\n', whole.find("char id=65 ")) + 1;
    write_text("Font/cut.fnt", whole.substr(0, end_of_a));
    stage::LogCapture log;
    stage::BitmapFont* cut = stage::fonts().font("Font/cut.fnt");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->glyph_count(), 34u);
    EXPECT_NE(cut->glyph('A'), nullptr);
    EXPECT_EQ(cut->glyph('B'), nullptr);
    EXPECT_EQ(log.count(stage::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains("bitmap font: \"Font/cut.fnt\" lists 94 glyphs but holds 34"));

    log.clear();
    // This test has not asked for the font before, so the file is really read here and not
    // answered from the cache.
    ASSERT_NE(stage::fonts().font("Font/test.fnt"), nullptr);
    EXPECT_EQ(log.lines().size(), 0u) << "a whole file gives no warning";
}

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    EXPECT_EQ(stage::decode_utf8("Az"), U"Az");
    // Two bytes carry 5 and 6 bits: 3 * 64 + 0x29 = 0xE9.
    EXPECT_EQ(stage::decode_utf8("\xC3\xA9"), U"\u00E9");
    EXPECT_EQ(stage::decode_utf8("\xE2\x82\xAC!"), U"\u20AC!");
    EXPECT_EQ(stage::decode_utf8("\xF0\x9F\x98\x80"), U"\U0001F600");
    EXPECT_EQ(stage::decode_utf8("\xC3"), U"\uFFFD") << "cut short";
    // The two bytes would spell '/' (0x2F), which fits in one byte, so the longer form is refused
    // and each byte is replaced by itself.
    EXPECT_EQ(stage::decode_utf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "overlong";
    // The three bytes would give 0xD800, half of a UTF-16 pair and not a character of its own.
    EXPECT_EQ(stage::decode_utf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
    // The literal is split because b is a hex digit, and written together it would be taken into
    // the escape \xFF.
    EXPECT_EQ(stage::decode_utf8("a\xFF"
                                 "b"),
              U"a\uFFFDb");
}

}  // namespace
