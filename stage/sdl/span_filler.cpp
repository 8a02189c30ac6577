#include "stage/sdl/span_filler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "stage/texture.h"

namespace stage::sdl {
namespace {

constexpr float kAxisTolerance = 1e-3f;

bool same(float x, float y) { return std::fabs(x - y) <= kAxisTolerance; }

// Byte offset of an 8-bit channel in a little-endian 32-bit pixel; -1 when absent or not byte aligned.
int byte_offset(std::uint32_t mask, std::uint8_t shift) {
    if (mask == 0) return -1;
    if (shift % 8 != 0 || (mask >> shift) != 0xffu) return -2;
    return shift / 8;
}

// clamp(ceil(v), lo, hi) and clamp(floor(v), lo, hi) for lo >= -1, by truncation: the
// library's forms cost more than the rest of a row.
int ceil_within(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v > hi) return hi;
    const int t = static_cast<int>(v);
    return t < v ? t + 1 : t;
}

int floor_within(double v, int lo, int hi) {
    if (!(v >= lo + 1)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(v);
}

// One axis of a quad: the pixels whose centres lie inside [lo, hi) and the
// texel of each, texel(x) = floor(base + x * step), held inside [first, last].
struct Axis {
    int from = 0, to = 0;  // pixels [from, to)
    double base = 0.0, step = 0.0, inverse = 0.0;
    int first = 0, last = -1;

    bool set(float lo, float hi, float t_lo, float t_hi, int texels, int limit) {
        if (!(hi - lo > kAxisTolerance)) return false;
        // Clamped at both ends, and the texels below too: what is empty stays empty.
        from = ceil_within(lo - 0.5f, 0, limit);
        to = ceil_within(hi - 0.5f, 0, limit);
        const double p_lo = static_cast<double>(t_lo) * texels;
        const double p_hi = static_cast<double>(t_hi) * texels;
        step = (p_hi - p_lo) / (static_cast<double>(hi) - lo);
        inverse = step != 0.0 ? 1.0 / step : 0.0;
        base = p_lo + (0.5 - static_cast<double>(lo)) * step;
        first = floor_within(std::min(p_lo, p_hi) + 1e-4, 0, texels);
        last = ceil_within(std::max(p_lo, p_hi) - 1e-4, 0, texels) - 1;
        return from < to && first <= last;
    }
    // clamp(floor(v), first, last) without the library's floor, the costly part of a quad:
    // first >= 0, so truncation is floor, and without branches a row of them goes at once.
    int texel(int x) const {
        const double v = base + x * step;
        return static_cast<int>(std::min(std::max(v, static_cast<double>(first)), static_cast<double>(last)));
    }
    // The pixels whose texel lies in [begin, end), inside [from, to).
    void pixels_of(int begin, int end, int& out_from, int& out_to) const {
        if (step > 1e-12) {
            out_from = ceil_within((begin - base) * inverse, from, to);
            out_to = ceil_within((end - base) * inverse, from, to);
        } else if (step < -1e-12) {
            out_from = floor_within((end - base) * inverse, from - 1, to - 1) + 1;
            out_to = floor_within((begin - base) * inverse, from - 1, to - 1) + 1;
        } else {
            const int t = texel(from);
            out_from = from;
            out_to = t >= begin && t < end ? to : from;
        }
    }
    // pixels_of made exact by the texel of each pixel (columns[x] = texel(x)): the estimate
    // may be a pixel off, and no pixel may be drawn twice or left out.
    void exact_pixels_of(int begin, int end, const int* columns, int& out_from, int& out_to) const {
        int x0 = 0, x1 = 0;
        pixels_of(begin, end, x0, x1);
        // texel(x) never falls with x for step >= 0 and never rises for step <= 0.
        const auto first_where = [&](int x, const auto& passes) {
            while (x > from && passes(columns[x - 1])) --x;
            while (x < to && !passes(columns[x])) ++x;
            return x;
        };
        if (step >= 0.0) {
            out_from = first_where(x0, [&](int t) { return t >= begin; });
            out_to = first_where(x1, [&](int t) { return t >= end; });
        } else {
            out_from = first_where(x0, [&](int t) { return t < end; });
            out_to = first_where(x1, [&](int t) { return t < begin; });
        }
    }
};

inline std::uint8_t div255(unsigned v) { return static_cast<std::uint8_t>(v / 255u); }

// Channel offsets of the target pixel.
struct Order {
    int r, g, b, a;
};

// One RGBA texel s tinted by mod over the target pixel p, with SDL's integer formula.
inline void blend_texel(std::uint8_t* p, const std::uint8_t* s, Color4 mod, bool plain, Order o) {
    unsigned sa = s[3];
    if (sa == 0) return;
    if (plain && sa == 255) {
        if (o.r == 0 && o.g == 1 && o.b == 2 && o.a == 3) {
            std::memcpy(p, s, 4);
        } else {
            p[o.r] = s[0];
            p[o.g] = s[1];
            p[o.b] = s[2];
            if (o.a >= 0) p[o.a] = 255;
        }
        return;
    }
    unsigned sr = s[0], sg = s[1], sb = s[2];
    if (!plain) {
        sr = sr * mod.r / 255u;
        sg = sg * mod.g / 255u;
        sb = sb * mod.b / 255u;
        sa = sa * mod.a / 255u;
    }
    if (sa < 255) {
        sr = sr * sa / 255u;
        sg = sg * sa / 255u;
        sb = sb * sa / 255u;
    }
    const unsigned keep = 255u - sa;
    p[o.r] = static_cast<std::uint8_t>(sr + div255(keep * p[o.r]));
    p[o.g] = static_cast<std::uint8_t>(sg + div255(keep * p[o.g]));
    p[o.b] = static_cast<std::uint8_t>(sb + div255(keep * p[o.b]));
    if (o.a >= 0) p[o.a] = static_cast<std::uint8_t>(sa + div255(keep * p[o.a]));
}

#if defined(__SSE2__)
// v / 255 rounded down, exact for v <= 255 * 255, in 16-bit lanes.
inline __m128i div255_lanes(__m128i v) {
    return _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(static_cast<std::int16_t>(0x8081))), 7);
}

// blend_texel for two pixels in 16-bit lanes (RGBA on both sides). With the
// alpha made 0 by the tint, or a texel of alpha 0, the formula keeps d; with
// 255 it gives s: the branches of the one-pixel form need no lanes of their own.
inline __m128i blend_lanes(__m128i s, __m128i d, __m128i mod, bool plain) {
    if (!plain) s = div255_lanes(_mm_mullo_epi16(s, mod));
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i alpha_lanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i premultiplied = div255_lanes(_mm_mullo_epi16(s, a));
    premultiplied = _mm_or_si128(_mm_andnot_si128(alpha_lanes, premultiplied), _mm_and_si128(alpha_lanes, s));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return _mm_add_epi16(premultiplied, div255_lanes(_mm_mullo_epi16(keep, d)));
}
#endif

// The texel colour as blend_texel takes it before its alpha is applied.
Color4 tinted(Color4 texel, Color4 mod, bool plain) {
    if (plain) return texel;
    const auto times = [](std::uint8_t v, std::uint8_t m) { return static_cast<std::uint8_t>(v * m / 255u); };
    return {times(texel.r, mod.r), times(texel.g, mod.g), times(texel.b, mod.b), times(texel.a, mod.a)};
}

// Pixels [from, to) of a row: the RGBA texel texel(x) of each over the target pixel of the
// same byte order, as blend_texel does one by one; four at a time where the processor allows.
template <typename Texel>
void blend_texels(std::uint8_t* dst_row, int from, int to, Color4 mod, bool plain, const Texel& texel) {
    int x = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_bytes = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i mod_lanes = _mm_set_epi16(mod.a, mod.b, mod.g, mod.r, mod.a, mod.b, mod.g, mod.r);
    const auto word = [&](int at) {
        std::int32_t value = 0;
        std::memcpy(&value, texel(at), 4);
        return value;
    };
    for (; x + 4 <= to; x += 4) {
        const __m128i s = _mm_set_epi32(word(x + 3), word(x + 2), word(x + 1), word(x));
        const __m128i alpha = _mm_and_si128(s, alpha_bytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
        auto* d_at = reinterpret_cast<__m128i*>(dst_row + x * 4);
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alpha_bytes)) == 0xffff) {
            _mm_storeu_si128(d_at, s);
            continue;
        }
        const __m128i d = _mm_loadu_si128(d_at);
        const __m128i low = blend_lanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod_lanes, plain);
        const __m128i high = blend_lanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod_lanes, plain);
        _mm_storeu_si128(d_at, _mm_packus_epi16(low, high));
    }
#endif
    for (; x < to; ++x) blend_texel(dst_row + x * 4, texel(x), mod, plain, {0, 1, 2, 3});
}

// Opaque texels of pixels [from, to) of a scaled row stored as they are.
void copy_texels(std::uint8_t* dst_row, const std::uint8_t* src_row, const int* columns, int from, int to) {
    for (int x = from; x < to; ++x) std::memcpy(dst_row + x * 4, src_row + columns[x] * 4, 4);
}

}  // namespace

SpanFiller::SpanFiller(SDL_Surface* target) : m_target(target) {
    if (!target || !target->format || target->format->BytesPerPixel != 4) return;
    const SDL_PixelFormat& f = *target->format;
    m_r = byte_offset(f.Rmask, f.Rshift);
    m_g = byte_offset(f.Gmask, f.Gshift);
    m_b = byte_offset(f.Bmask, f.Bshift);
    m_a = byte_offset(f.Amask, f.Ashift);
    m_usable = SDL_BYTEORDER == SDL_LIL_ENDIAN && m_r >= 0 && m_g >= 0 && m_b >= 0 && m_a >= -1;
}

bool SpanFiller::same_runs(const TextureRuns& runs, int first, int second) {
    const auto row = [&](int y) { return runs.runs.begin() + runs.row_start[static_cast<std::size_t>(y)]; };
    return std::equal(row(first), row(first + 1), row(second), row(second + 1), [](const Run& l, const Run& r) {
        return l.begin == r.begin && l.end == r.end && l.uniform == r.uniform && l.opaque == r.opaque &&
               (!l.uniform || l.colour == r.colour);
    });
}

const SpanFiller::TextureRuns& SpanFiller::runs_for(const Texture& texture) {
    // Text and widgets draw many quads of one sheet in a row.
    if (m_last && m_last_id == texture.id() && m_last->generation == texture.generation()) return *m_last;
    TextureRuns& entry = m_runs[texture.id()];
    m_last_id = texture.id();
    m_last = &entry;
    if (entry.generation == texture.generation() && !entry.row_start.empty()) return entry;
    entry.generation = texture.generation();
    entry.runs.clear();
    entry.row_start.assign(1, 0);
    entry.same_as.clear();
    const std::uint8_t* pixels = texture.pixels();
    const int w = texture.width();
    for (int y = 0; y < texture.height(); ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4u;
        int x = 0;
        while (x < w) {
            while (x < w && row[x * 4 + 3] == 0) ++x;
            const int begin = x;
            bool uniform = true, opaque = true;
            while (x < w && row[x * 4 + 3] != 0) {
                uniform = uniform && std::memcmp(row + x * 4, row + begin * 4, 4) == 0;
                opaque = opaque && row[x * 4 + 3] == 255;
                ++x;
            }
            if (x == begin) continue;
            const std::uint8_t* t = row + begin * 4;
            entry.runs.push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(x), uniform, opaque,
                                  {t[0], t[1], t[2], t[3]}});
        }
        entry.row_start.push_back(static_cast<std::uint32_t>(entry.runs.size()));
        entry.same_as.push_back(static_cast<std::uint32_t>(y));
        if (y > 0 && same_runs(entry, y - 1, y)) entry.same_as.back() = entry.same_as[static_cast<std::size_t>(y - 1)];
    }
    return entry;
}

bool SpanFiller::fill_quad(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c,
                           const Vertex& d, float design_height) {
    if (!m_usable || texture.width() > 65535) return false;
    const Vertex* v[4] = {&a, &b, &c, &d};
    for (int i = 1; i < 4; ++i) {
        if (!(v[i]->color == a.color)) return false;
    }
    // Around the quad each edge keeps one coordinate, and so does the
    // texture: v along a horizontal edge, u along a vertical one.
    for (int i = 0; i < 4; ++i) {
        const Vertex& p = *v[i];
        const Vertex& q = *v[(i + 1) % 4];
        const bool horizontal = same(p.position.y, q.position.y);
        const bool vertical = same(p.position.x, q.position.x);
        if (horizontal == vertical) return false;
        if (horizontal ? !same(p.uv.y, q.uv.y) : !same(p.uv.x, q.uv.x)) return false;
    }
    const Vertex* left = v[0];
    const Vertex* right = v[0];
    const Vertex* low = v[0];
    const Vertex* high = v[0];
    for (const Vertex* p : v) {
        if (p->position.x < left->position.x) left = p;
        if (p->position.x > right->position.x) right = p;
        if (p->position.y < low->position.y) low = p;
        if (p->position.y > high->position.y) high = p;
    }
    Axis ax, ay;
    // Screen rows count down from the top: the quad's high edge comes first.
    if (!ax.set(left->position.x, right->position.x, left->uv.x, right->uv.x, texture.width(), m_target->w)) return true;
    if (!ay.set(design_height - high->position.y, design_height - low->position.y, high->uv.y, low->uv.y,
                texture.height(), m_target->h)) {
        return true;
    }
    const Color4 mod = a.color;
    if (mod.a == 0) return true;
    const bool plain = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    // Texture and surface pixels in the same byte order: an opaque texel is one store.
    const bool same_order = m_r == 0 && m_g == 1 && m_b == 2 && m_a == 3;
    const TextureRuns& runs = runs_for(texture);
    m_columns.resize(static_cast<std::size_t>(ax.to - ax.from));
    for (int x = ax.from; x < ax.to; ++x) m_columns[static_cast<std::size_t>(x - ax.from)] = ax.texel(x);
    const int* columns = m_columns.data() - ax.from;
    const std::uint8_t* pixels = texture.pixels();
    const auto stride = static_cast<std::size_t>(texture.width()) * 4u;
    auto* surface = static_cast<std::uint8_t*>(m_target->pixels);
    const Order order{m_r, m_g, m_b, m_a};
    // Unscaled and unflipped: each run's texels lie side by side, as its pixels do.
    bool contiguous = true;
    for (int x = ax.from + 1; x < ax.to && contiguous; ++x) contiguous = columns[x] == columns[x - 1] + 1;
    const bool fast = !m_reference && same_order;

    // The pixels [x0, x1) of each run of texture row ty inside the quad.
    const auto each_span = [&](std::size_t ty, const auto& use) {
        const Run* run = runs.runs.data() + runs.row_start[ty];
        const Run* row_end = runs.runs.data() + runs.row_start[ty + 1];
        run = std::lower_bound(run, row_end, ax.first, [](const Run& r, int x) { return r.end <= x; });
        for (; run != row_end && run->begin <= ax.last; ++run) {
            const int begin = std::max<int>(run->begin, ax.first);
            const int end = std::min<int>(run->end, ax.last + 1);
            int x0 = 0, x1 = 0;
            ax.exact_pixels_of(begin, end, columns, x0, x1);
            if (x0 < x1) use(*run, x0, x1);
        }
    };
    std::uint32_t spans_row = static_cast<std::uint32_t>(-1);
    const auto build_spans = [&](std::size_t ty) {
        m_spans.clear();
        each_span(ty, [&](const Run& run, int x0, int x1) {
            if (run.uniform) {
                m_spans.push_back({SpanKind::flat, span_colour(tinted(run.colour, mod, plain)), x0, x1});
            } else {
                m_spans.push_back({run.opaque && plain ? SpanKind::copy : SpanKind::blend, {}, x0, x1});
            }
        });
        spans_row = runs.same_as[ty];
    };
    // Every row reading the same one-coloured runs (a widget's stretched cell): the same fills
    // down the quad, no texel read.
    if (fast) {
        const auto top = static_cast<std::size_t>(ay.texel(ay.from));
        if (runs.same_as[top] == runs.same_as[static_cast<std::size_t>(ay.texel(ay.to - 1))]) {
            build_spans(top);
            if (std::all_of(m_spans.begin(), m_spans.end(), [](const Span& span) { return span.kind == SpanKind::flat; })) {
                for (int y = ay.from; y < ay.to; ++y) {
                    std::uint8_t* dst_row = surface + static_cast<std::ptrdiff_t>(y) * m_target->pitch;
                    for (const Span& span : m_spans) blend_span(dst_row, span.from, span.to, span.colour);
                }
                return true;
            }
        }
    }

    for (int y = ay.from; y < ay.to; ++y) {
        const auto ty = static_cast<std::size_t>(ay.texel(y));
        const std::uint8_t* src_row = pixels + ty * stride;
        std::uint8_t* dst_row = surface + static_cast<std::ptrdiff_t>(y) * m_target->pitch;
        if (!fast) {
            // Every pixel of the row: a transparent texel keeps the pixel's colour.
            for (int x = ax.from; x < ax.to; ++x) blend_texel(dst_row + x * 4, src_row + columns[x] * 4, mod, plain, order);
            continue;
        }
        // Rows of one picture often have the same runs, one-coloured ones the same colours.
        if (spans_row != runs.same_as[ty]) build_spans(ty);
        for (const Span& span : m_spans) {
            const int x0 = span.from, x1 = span.to;
            switch (span.kind) {
                case SpanKind::flat:
                    blend_span(dst_row, x0, x1, span.colour);
                    break;
                case SpanKind::copy:
                    if (contiguous) {
                        std::memcpy(dst_row + x0 * 4, src_row + columns[x0] * 4, static_cast<std::size_t>(x1 - x0) * 4u);
                    } else {
                        copy_texels(dst_row, src_row, columns, x0, x1);
                    }
                    break;
                case SpanKind::blend:
                    if (contiguous) {
                        const std::uint8_t* src = src_row + (columns[x0] - x0) * 4;
                        blend_texels(dst_row, x0, x1, mod, plain, [src](int x) { return src + x * 4; });
                    } else {
                        blend_texels(dst_row, x0, x1, mod, plain, [src_row, columns](int x) { return src_row + columns[x] * 4; });
                    }
                    break;
            }
        }
    }
    return true;
}

SpanFiller::SpanColour SpanFiller::span_colour(Color4 colour) const {
    SpanColour c{};
    c.a = colour.a;
    c.r = colour.r * c.a / 255u;
    c.g = colour.g * c.a / 255u;
    c.b = colour.b * c.a / 255u;
    c.keep = 255u - c.a;
    // Built in registers: bytes stored one by one and read back as one word stall the processor.
    const auto place = [](unsigned value, int offset, int bits) {
        return offset < 0 ? std::uint64_t{0} : std::uint64_t{value} << (offset * bits);
    };
    c.value = static_cast<std::uint32_t>(place(c.r, m_r, 8) | place(c.g, m_g, 8) | place(c.b, m_b, 8) | place(c.a, m_a, 8));
    c.lanes = place(c.r, m_r, 16) | place(c.g, m_g, 16) | place(c.b, m_b, 16) | place(c.a, m_a, 16);
    return c;
}

void SpanFiller::blend_span(std::uint8_t* row, int from, int to, const SpanColour& c) const {
    if (!m_reference && c.keep == 0 && m_a >= 0) {
        for (int x = from; x < to; ++x) std::memcpy(row + x * 4, &c.value, 4);
        return;
    }
#if defined(__SSE2__)
    // Every channel, alpha too, is its value plus keep times the old one: four pixels at a time.
    if (!m_reference && m_a >= 0) {
        const __m128i add = _mm_set1_epi64x(static_cast<long long>(c.lanes));
        const __m128i keep_lanes = _mm_set1_epi16(static_cast<std::int16_t>(c.keep));
        const __m128i zero = _mm_setzero_si128();
        for (; from + 4 <= to; from += 4) {
            auto* at = reinterpret_cast<__m128i*>(row + from * 4);
            const __m128i d = _mm_loadu_si128(at);
            const __m128i low = _mm_add_epi16(add, div255_lanes(_mm_mullo_epi16(keep_lanes, _mm_unpacklo_epi8(d, zero))));
            const __m128i high = _mm_add_epi16(add, div255_lanes(_mm_mullo_epi16(keep_lanes, _mm_unpackhi_epi8(d, zero))));
            _mm_storeu_si128(at, _mm_packus_epi16(low, high));
        }
    }
#endif
    for (int x = from; x < to; ++x) {
        std::uint8_t* p = row + x * 4;
        p[m_r] = static_cast<std::uint8_t>(c.r + div255(c.keep * p[m_r]));
        p[m_g] = static_cast<std::uint8_t>(c.g + div255(c.keep * p[m_g]));
        p[m_b] = static_cast<std::uint8_t>(c.b + div255(c.keep * p[m_b]));
        if (m_a >= 0) p[m_a] = static_cast<std::uint8_t>(c.a + div255(c.keep * p[m_a]));
    }
}

bool SpanFiller::fill_triangle(const Vertex& a, const Vertex& b, const Vertex& c, float design_height) {
    if (!m_usable || !(a.color == b.color) || !(a.color == c.color)) return false;
    if (a.color.a == 0) return true;
    struct P {
        double x, y;
    };
    P p[3] = {{a.position.x, design_height - a.position.y},
              {b.position.x, design_height - b.position.y},
              {c.position.x, design_height - c.position.y}};
    std::sort(p, p + 3, [](const P& l, const P& r) { return l.y < r.y; });
    const double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(area) < 1e-9 || !std::isfinite(area)) return true;
    const int from = std::max(0, static_cast<int>(std::ceil(p[0].y - 0.5)));
    const int to = std::min(m_target->h, static_cast<int>(std::ceil(p[2].y - 0.5)));
    auto* surface = static_cast<std::uint8_t*>(m_target->pixels);
    const SpanColour colour = span_colour(a.color);
    // x on the long edge (top to bottom) and on one of the two short ones.
    const auto x_at = [](const P& s, const P& e, double y) { return s.x + (e.x - s.x) * (y - s.y) / (e.y - s.y); };
    for (int y = from; y < to; ++y) {
        const double centre = y + 0.5;
        const double x_long = x_at(p[0], p[2], centre);
        const double x_short = centre < p[1].y ? x_at(p[0], p[1], centre) : x_at(p[1], p[2], centre);
        const double left = std::min(x_long, x_short), right = std::max(x_long, x_short);
        // Clamped at both ends: an empty row stays empty.
        const int x0 = ceil_within(left - 0.5, 0, m_target->w);
        const int x1 = ceil_within(right - 0.5, 0, m_target->w);
        if (x0 < x1) blend_span(surface + static_cast<std::ptrdiff_t>(y) * m_target->pitch, x0, x1, colour);
    }
    return true;
}

}  // namespace stage::sdl
