#pragma once
// The software renderer's fast path: axis-aligned textured quads (sprites
// that are not turned by anything but half turns) written straight into the
// target surface, one span per row, skipping the transparent runs of each
// texture row; and untextured triangles of one colour (lines and shapes of
// draw nodes), one span per row. SDL's own path blends such a quad through a scaled blit with an
// intermediate surface per quad; this one samples the nearest texel and blends
// with SDL's integer formula, so both give the same pixels up to SDL's
// rounding of the quad's edges and of its sampling positions.
//
// A pixel belongs to a quad when its centre lies inside it, so quads sharing
// an edge neither overlap nor leave a gap.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "stage/render_geometry.h"

namespace stage {
class Texture;
}

namespace stage::sdl {

class SpanFiller {
public:
    // Not owned; must outlive the filler. Null, or a surface whose pixels are
    // not four 8-bit channels, leaves the filler unusable.
    explicit SpanFiller(SDL_Surface* target);

    bool usable() const { return m_usable; }
    SDL_Surface* target() const { return m_target; }

    // The quad a, b, c, d (triangles a b c and a c d) in design units with
    // y up, on a surface of height design_height. False, and nothing drawn,
    // when it is not an axis-aligned quad of one colour whose texture
    // coordinates follow its axes.
    bool fill_quad(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d,
                   float design_height);

    // An untextured triangle of one colour, by the same pixel-centre rule;
    // false, and nothing drawn, when its corners differ in colour.
    bool fill_triangle(const Vertex& a, const Vertex& b, const Vertex& c, float design_height);

    // The pixel-by-pixel form of both fills, kept to check the faster one
    // against: both give the same pixels.
    void set_reference(bool on) { m_reference = on; }
    bool reference() const { return m_reference; }

    // Textures whose runs are kept; forgotten ones are rebuilt when drawn again.
    std::size_t cached_textures() const { return m_runs.size(); }
    void forget_textures() {
        m_runs.clear();
        m_last = nullptr;
    }

private:
    // Columns [begin, end) of one texture row whose alpha is not 0; opaque
    // when it is 255 throughout; when all its texels are one colour, that
    // colour.
    struct Run {
        std::uint16_t begin, end;
        bool uniform;
        bool opaque;
        Color4 colour;
    };
    struct TextureRuns {
        std::uint32_t generation = 0;
        std::vector<std::uint32_t> row_start;  // into runs, one per row plus the end
        std::vector<std::uint32_t> same_as;    // per row, the first of the rows before it with the same runs
        std::vector<Run> runs;
    };

    // One colour over a span, worked out once for all the rows that take it:
    // each channel c becomes add_c + keep * c / 255.
    struct SpanColour {
        unsigned r, g, b, a, keep;
        std::uint32_t value;  // the pixel when keep is 0, in the target's byte order
        std::uint64_t lanes;  // r, g, b, a as 16-bit lanes in the target's byte order
    };

    // Pixels [from, to) of a quad's row whose texels lie in one run.
    enum class SpanKind : std::uint8_t {
        flat,  // one texel colour (tinted) over all of them
        copy,  // opaque texels, untinted: copied
        blend,
    };
    struct Span {
        SpanKind kind;
        SpanColour colour;  // of a flat span
        int from, to;
    };

    static bool same_runs(const TextureRuns& runs, int first, int second);
    const TextureRuns& runs_for(const Texture& texture);
    SpanColour span_colour(Color4 colour) const;
    void blend_span(std::uint8_t* row, int from, int to, const SpanColour& colour) const;

    SDL_Surface* m_target;
    bool m_usable = false;
    int m_r = 0, m_g = 1, m_b = 2, m_a = 3;  // byte offsets in a target pixel; m_a < 0: no alpha
    std::unordered_map<std::uint64_t, TextureRuns> m_runs;
    std::uint64_t m_last_id = 0;
    const TextureRuns* m_last = nullptr;  // the entry of m_last_id
    std::vector<int> m_columns;  // texel column of each pixel column of the quad being filled
    std::vector<Span> m_spans;              // of the texture row the quad's last row read
    bool m_reference = false;
};

}  // namespace stage::sdl
