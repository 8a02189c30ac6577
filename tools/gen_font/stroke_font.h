#pragma once
// The game's own stroke font: every printable ASCII glyph (32..126) drawn as
// straight strokes on a small grid with chamfered corners.
//
// Grid units: baseline at y = 0, x-height 4, capitals and ascenders 6,
// descenders down to -2; x runs from 0 to the glyph's width. A line is 9
// units high with the baseline 6.5 units below its top.
#include <string_view>
#include <vector>

namespace gen_font {

inline constexpr float kLineUnits = 9.0f;
inline constexpr float kBaselineFromTop = 6.5f;
inline constexpr float kSpacingUnits = 1.5f;  // added to every glyph's width

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

struct Segment {
    Point a;
    Point b;
};

struct StrokeGlyph {
    char code;
    float width;              // grid units
    std::string_view strokes;  // "x,y x,y ... | x,y ..."; one point alone is a dot
};

// Every glyph from ' ' to '~', in code order.
const std::vector<StrokeGlyph>& stroke_glyphs();

// The strokes of a glyph as segments (a dot is a segment of length zero).
// False for text that does not parse.
bool parse_strokes(std::string_view strokes, std::vector<Segment>& out);

}  // namespace gen_font
