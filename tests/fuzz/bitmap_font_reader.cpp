// libFuzzer target for the bitmap font reader. Any input must build a font or be refused without
// a fault; a font that builds has a positive line height, a base inside the line, every glyph
// inside its page, and lays out a text in a label at finite places.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "stage/bitmap_font.h"
#include "stage/label.h"
#include "stage/ref.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The generated fonts' pages are found beside the input, as the game finds them.
struct FuzzFonts {
    FuzzFonts() : folder((qv_fuzz::Resource_Folder() / "Font").string() + "/") {
        stage::reset_for_tests();
        qv_fuzz::Quiet_Stage_Log();
        stage::files().set_search_paths({folder});
    }
    const std::string folder;
};

void Check_Glyphs(const stage::BitmapFont& font) {
    for (char32_t code = 0; code < 0x180; ++code) {
        const stage::Glyph* pGlyph = font.glyph(code);
        if (pGlyph == nullptr) continue;
        const stage::Texture* pPage = font.page(pGlyph->page);
        if (pPage == nullptr) QV_FUZZ_FAIL();
        const stage::Rect& r = pGlyph->rect;
        if (r.origin.x < 0 || r.origin.y < 0 || r.origin.x + r.size.width > static_cast<float>(pPage->width()) ||
            r.origin.y + r.size.height > static_cast<float>(pPage->height())) {
            QV_FUZZ_FAIL();
        }
        if (!std::isfinite(pGlyph->x_offset) || !std::isfinite(pGlyph->y_offset) || !std::isfinite(pGlyph->x_advance)) {
            QV_FUZZ_FAIL();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size) {
    static FuzzFonts fonts;
    const std::string text = qv_fuzz::Input_Text(pData, size);
    {
        const stage::Ref<stage::BitmapFont> font(stage::BitmapFont::parse(text, fonts.folder, "fuzz.fnt"));
        if (font) {
            if (!(font->line_height() > 0.0f) || font->base() < 0.0f || font->base() > font->line_height()) QV_FUZZ_FAIL();
            if (font->page_count() < 1) QV_FUZZ_FAIL();
            Check_Glyphs(*font);
            const stage::Ref<stage::Label> label(
                stage::Label::create(font.get(), "Ironvaunt AV\n0123 To wa", stage::TextAlign::Center, 60.0f));
            if (!label) QV_FUZZ_FAIL();
            for (const float width : label->line_widths()) {
                if (!std::isfinite(width)) QV_FUZZ_FAIL();
            }
        }
    }
    stage::drain_pending_releases();
    return 0;
}
