/*
 * Builds the on-disk inputs of the media tests. SetUp points the engine's resource root at the
 * fixture's temporary folder, and the writers put files under that same folder, so a test can
 * write a name and then load it by that name. Pictures go through an SDL surface, while atlases
 * and the font description are put together as plain text.
 */
#include "tests/stage_media/media_fixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "stage/files.h"

namespace media_test {

// Identity, white and 255 leave a node's own values unchanged, so a recorded vertex can be
// compared directly with local coordinates.
stage::DrawContext plain_context() {
    stage::DrawContext ctx;
    ctx.world = stage::Affine::identity();
    ctx.color = stage::kWhite;
    ctx.opacity = 255;
    return ctx;
}

void MediaTest::SetUp() {
    // The base fixture goes first, so that the root set on the next line is applied to the engine
    // it has prepared.
    StageTest::SetUp();
    stage::files().set_resource_root(m_root.str());
}

// With the default fill, pixel (3, 2) is stored as 3, 2, 255, 255. Coordinates are cut to a byte,
// so they repeat after 256 pixels.
void MediaTest::write_png(const std::string& name, int width, int height, stage::Color4 fill) {
    const auto path = m_root.file(name);
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are found by pitch, because SDL may pad a row beyond width * 4 bytes.
            std::uint8_t* p = bytes + y * surface->pitch + x * 4;
            // The red channel carries x and green y where the fill is white,
            // so tests can tell pixels apart.
            p[0] = fill == stage::Color4{255, 255, 255, 255} ? static_cast<std::uint8_t>(x) : fill.r;
            p[1] = fill == stage::Color4{255, 255, 255, 255} ? static_cast<std::uint8_t>(y) : fill.g;
            p[2] = fill.b;
            p[3] = fill.a;
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

void MediaTest::write_text(const std::string& name, const std::string& text) {
    qv_test::write_file(m_root.file(name), text);
}

// Rectangles are copied in unchecked, which lets tests write malformed ones. An empty image leaves
// the image key out altogether.
void MediaTest::write_atlas(const std::string& name, const std::string& image,
                            const std::vector<std::pair<std::string, std::string>>& frames) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    if (!image.empty()) xml += "  <key>image</key><string>" + image + "</string>\n";
    xml += "  <key>frames</key>\n  <dict>\n";
    for (const auto& [frame, rect] : frames) {
        xml += "    <key>" + frame + "</key>\n    <dict><key>rect</key><string>" + rect + "</string></dict>\n";
    }
    xml += "  </dict>\n</dict>\n</plist>\n";
    write_text(name, xml);
}

std::string test_font_text(const std::string& page_file) {
    std::string text =
        "info face=\"Test\" size=10 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight=10 base=8 scaleW=64 scaleH=64 pages=1 packed=0\n"
        "page id=0 file=\"" + page_file + "\"\n"
        "chars count=94\n";
    // Codes 32 to 125 make the 94 glyphs announced above. 'A' is 65, so cell 33, at x = 3 * 6 = 18
    // and y = 3 * 6 = 18.
    for (int code = 32; code < 126; ++code) {
        const int cell = code - 32;
        const int advance = code == ' ' ? 4 : code == 'W' ? 10 : 6;
        const int size = code == ' ' ? 0 : 5;
        text += "char id=" + std::to_string(code) + " x=" + std::to_string((cell % 10) * 6) +
                " y=" + std::to_string((cell / 10) * 6) + " width=" + std::to_string(size) +
                " height=" + std::to_string(code == ' ' ? 0 : 5) + " xoffset=0 yoffset=1 xadvance=" +
                std::to_string(advance) + " page=0 chnl=15\n";
    }
    text += "kernings count=1\nkerning first=65 second=86 amount=-2\n";
    return text;
}

}  // namespace media_test
