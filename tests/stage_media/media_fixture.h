#pragma once
// A fresh engine with a temporary resource folder, and helpers that write the
// pictures, atlases and fonts the media tests load.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "stage/color.h"
#include "stage/render_geometry.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/test_support.h"

namespace media_test {

// What a draw call handed over, copied.
struct DrawCall {
    const stage::Texture* texture = nullptr;
    std::vector<stage::Vertex> vertices;
    std::vector<int> indices;
};

class RecordingSink : public stage::GeometrySink {
public:
    void add_triangles(const stage::Texture* texture, const stage::Vertex* vertices, std::size_t vertex_count,
                       const int* indices, std::size_t index_count) override {
        calls.push_back({texture, {vertices, vertices + vertex_count}, {indices, indices + index_count}});
    }
    bool takes_whole_calls() const override { return whole; }
    std::vector<DrawCall> calls;
    bool whole = false;
};

stage::DrawContext plain_context();

class MediaTest : public stage_test::StageTest {
protected:
    void SetUp() override;

    // A PNG of width x height under the resource folder, each pixel
    // coloured by fill(x, y) (default: opaque white).
    void write_png(const std::string& name, int width, int height, stage::Color4 fill = {255, 255, 255, 255});
    void write_text(const std::string& name, const std::string& text);
    // An atlas file listing frames (name, "{{x,y},{w,h}}") over an image.
    void write_atlas(const std::string& name, const std::string& image,
                     const std::vector<std::pair<std::string, std::string>>& frames);

    qv_test::TempDir m_root;
};

// The test font: line height 10, base 8, one 64 x 64 page "test_font.png".
// Glyphs 5 x 5 at yoffset 1 (a 6-pixel grid); advances: space 4, 'W' 10, every other
// printable ASCII glyph 6; kerning 'A' 'V' -2. No glyph for '~'.
std::string test_font_text(const std::string& page_file = "test_font.png");

}  // namespace media_test
