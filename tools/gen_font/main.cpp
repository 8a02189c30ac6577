// Writes the game's bitmap fonts into the resource folder:
//   gen_font <resource folder> [--faces DIR]
// one .fnt and one page PNG per row of the media table's font table, drawn
// from the DejaVu faces in DIR (default: Debian's fonts-dejavu-core folder).
// The output depends on the faces and the table only.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/SXAppMediaTable.h"
#include "font_builder.h"

namespace {

constexpr char kDefaultFaces[] = "/usr/share/fonts/truetype/dejavu";

bool write_text(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

bool write_font(const qv::SXAppFontRow& row, const std::filesystem::path& faces, const std::filesystem::path& folder) {
    gen_font::FontOptions options;
    options.face_path = (faces / row.pFace).string();
    options.face_name = std::filesystem::path(row.pFace).stem().string();
    options.line_height = row.lineHeight;
    options.outline = row.outline;
    gen_font::BuiltFont font;
    std::string error;
    if (!gen_font::build_font(options, font, error)) {
        std::fprintf(stderr, "gen_font: %s: %s\n", row.pFile, error.c_str());
        return false;
    }
    const std::filesystem::path fnt = folder / row.pFile;
    const std::filesystem::path page = std::filesystem::path(fnt).replace_extension(".png");
    // Deflate settings fixed so that every run writes the same bytes.
    stbi_write_png_compression_level = 8;
    if (!stbi_write_png(page.string().c_str(), font.page_width, font.page_height, 4, font.rgba.data(),
                        font.page_width * 4)) {
        std::fprintf(stderr, "gen_font: cannot write %s\n", page.string().c_str());
        return false;
    }
    if (!write_text(fnt, gen_font::font_description(options, font, page.filename().string()))) {
        std::fprintf(stderr, "gen_font: cannot write %s\n", fnt.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path faces = kDefaultFaces;
    std::filesystem::path root;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--faces" && i + 1 < argc) {
            faces = argv[++i];
        } else if (root.empty() && !arg.starts_with("--")) {
            root = argv[i];
        } else {
            root.clear();
            break;
        }
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: gen_font <resource folder> [--faces DIR]\n");
        return 2;
    }
    const std::filesystem::path folder = root / qv::kAppFontFolder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const qv::SXAppFontRow& row : qv::kAppFontTable) {
        if (!write_font(row, faces, folder)) return 1;
    }
    return 0;
}
