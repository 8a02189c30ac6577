// Writes one bitmap font of the game's stroke font:
//   gen_font --output <path without extension> [--size N] [--bold]
//            [--outline PX] [--page-width W] [--face NAME]
// produces <path>.fnt and <path>.png (the page, named without its folder).
// The output depends on the options only.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "font_builder.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: gen_font --output <path without extension> [--size N] [--bold] [--outline PX]\n"
                 "                [--page-width W] [--face NAME]\n");
}

bool parse_int(const char* text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || end == text) return false;
    out = static_cast<int>(value);
    return true;
}

bool parse_float(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    return end && *end == '\0' && end != text;
}

bool parse_arguments(int argc, char** argv, gen_font::FontOptions& options, std::string& output) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--bold") {
            options.bold = true;
        } else if (arg == "--output" && has_value) {
            output = argv[++i];
        } else if (arg == "--size" && has_value) {
            if (!parse_int(argv[++i], options.size)) return false;
        } else if (arg == "--outline" && has_value) {
            if (!parse_float(argv[++i], options.outline)) return false;
        } else if (arg == "--page-width" && has_value) {
            if (!parse_int(argv[++i], options.page_width)) return false;
        } else if (arg == "--face" && has_value) {
            options.face = argv[++i];
        } else {
            return false;
        }
    }
    return !output.empty();
}

bool write_text(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    gen_font::FontOptions options;
    std::string output;
    if (!parse_arguments(argc, argv, options, output)) {
        usage();
        return 2;
    }
    gen_font::BuiltFont font;
    std::string error;
    if (!gen_font::build_font(options, font, error)) {
        std::fprintf(stderr, "gen_font: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path base(output);
    if (base.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(base.parent_path(), ignored);
    }
    const std::string page_path = output + ".png";
    const std::string page_file = std::filesystem::path(page_path).filename().string();
    if (!stbi_write_png(page_path.c_str(), font.page_width, font.page_height, 4, font.rgba.data(), font.page_width * 4)) {
        std::fprintf(stderr, "gen_font: cannot write %s\n", page_path.c_str());
        return 1;
    }
    if (!write_text(output + ".fnt", gen_font::font_description(options, font, page_file))) {
        std::fprintf(stderr, "gen_font: cannot write %s.fnt\n", output.c_str());
        return 1;
    }
    return 0;
}
