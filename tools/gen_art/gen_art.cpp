// Paints the placeholder art of the demo scene and writes it as an atlas:
//   gen_art <resource folder>
// writes Texture/demo_atlas.png and Texture/demo_atlas.plist (frames listed
// in kFrames). All shapes are drawn here with a small anti-aliased
// rasteriser and a seeded noise, so every run gives the same bytes.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Size in pixels of the one RGBA buffer that main allocates, paste_into fills and write_png saves.
// Each rectangle in kFrames must lie inside it, because paste_into writes without a bounds check.
constexpr int kAtlasW = 256;
constexpr int kAtlasH = 128;
// Gives 4 x 4 = 16 sample points per pixel, so soft edges come in steps of 1/16.
constexpr int kSamples = 4;  // per axis, for edge coverage

// Straight colour, not multiplied by alpha, with channels meant to be 0..1. It stays in float
// through all blending and becomes bytes only in paste_into.
struct Rgba {
    float r, g, b, a;
};

struct P {
    float x, y;
};

// Scales the colour and leaves alpha alone. A factor above 1 brightens until a channel clamps at
// 1.
Rgba shade(Rgba c, float f) { return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a}; }

// Value noise in 0..1 from integer coordinates and a seed.
float hash01(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so the hash is the same on every platform, for
    // negative coordinates too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// One frame's picture in its own coordinates, with y running down. It starts fully transparent,
// and each drawing call blends over what is already there, so the order of calls decides what lies
// on top.
class Canvas {
public:
    Canvas(int w, int h) : m_w(w), m_h(h), m_px(static_cast<std::size_t>(w * h), Rgba{0, 0, 0, 0}) {}

    // Fills what inside() covers within the box, colour by pixel. Hard edges
    // (no partial coverage) let neighbouring tiles meet without a seam.
    void fill(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
              const std::function<Rgba(int, int)>& color, bool hard = false) {
        // Clipping to the canvas lets shapes reach past the frame. The far side is inclusive and
        // may test one extra row or column, which simply gets no hits.
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
        const int ix1 = std::min(m_w - 1, static_cast<int>(std::ceil(x1))), iy1 = std::min(m_h - 1, static_cast<int>(std::ceil(y1)));
        for (int y = iy0; y <= iy1; ++y) {
            for (int x = ix0; x <= ix1; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Samples sit in the middle of each subcell, at offsets 0.125, 0.375,
                        // 0.625 and 0.875.
                        hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
                    }
                }
                const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
                // With 5 hits of 16, a soft shape blends at 0.3125 and a hard one skips the pixel;
                // a hard shape needs 8 hits and then paints at full strength. The colour function
                // runs only for pixels that get painted.
                if (hard ? coverage >= 0.5f : hits > 0) blend(x, y, color(x, y), hard ? 1.0f : coverage);
            }
        }
    }

    void polygon(const std::vector<P>& pts, const std::function<Rgba(int, int)>& color, bool hard = false) {
        // The box starts inside out so that the first point sets all four sides. With no points it
        // stays inverted and fill loops over nothing.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const P& p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        fill(x0, y0, x1, y1, [&pts](float x, float y) { return inside_polygon(pts, x, y); }, color, hard);
    }
    void polygon(const std::vector<P>& pts, Rgba c) { polygon(pts, [c](int, int) { return c; }); }

    void circle(P c, float r, Rgba color) {
        fill(c.x - r, c.y - r, c.x + r, c.y + r,
             [c, r](float x, float y) { return (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) <= r * r; },
             [color](int, int) { return color; });
    }

    // Paints all points within r of the segment, so the stroke is 2r wide with round ends, and
    // equal end points give a disc.
    void line(P a, P b, float r, Rgba color) {
        fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
             [a, b, r](float x, float y) { return segment_distance(a, b, x, y) <= r; }, [color](int, int) { return color; });
    }

    // Joins the last point back to the first. The stroke is centred on the edge, so half its width
    // falls outside the polygon. Segments blend one by one, so a translucent colour is denser
    // where their ends overlap.
    void outline(const std::vector<P>& pts, float r, Rgba color) {
        for (std::size_t i = 0; i < pts.size(); ++i) line(pts[i], pts[(i + 1) % pts.size()], r, color);
    }

    // Copies into the atlas at (ox, oy).
    void paste_into(std::vector<std::uint8_t>& rgba, int ox, int oy) const {
        for (int y = 0; y < m_h; ++y) {
            for (int x = 0; x < m_w; ++x) {
                const Rgba& c = m_px[static_cast<std::size_t>(y * m_w + x)];
                // The row stride is the atlas width, not the canvas width. For the tower at (80,
                // 64), the first pixel starts at byte (64 * 256 + 80) * 4 = 65856. Pixels are
                // overwritten, not blended.
                std::uint8_t* out = &rgba[static_cast<std::size_t>(((oy + y) * kAtlasW + ox + x) * 4)];
                out[0] = to_byte(c.r), out[1] = to_byte(c.g), out[2] = to_byte(c.b), out[3] = to_byte(c.a);
            }
        }
    }

private:
    static std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

    // Even-odd test: counts the edges crossed by a ray going right from the point, and an odd
    // count means inside. Here j trails i by one, starting at the last point to close the ring.
    static bool inside_polygon(const std::vector<P>& pts, float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            // Using the same strict comparison on both ends counts a shared corner once and skips
            // horizontal edges, so the division below never has a zero divisor.
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                in = !in;
            }
        }
        return in;
    }

    static float segment_distance(P a, P b, float x, float y) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len2 = dx * dx + dy * dy;
        // Projects the point on the segment and clamps to its ends. From (0,0) to (10,0), the
        // point (13,4) gives 1.3, clamped to 1, so the distance is 5. A segment of zero length
        // uses its start point and avoids dividing by zero.
        const float t = len2 > 0.0f ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
    }

    // Straight-alpha "over".
    void blend(int x, int y, Rgba src, float coverage) {
        Rgba& dst = m_px[static_cast<std::size_t>(y * m_w + x)];
        const float sa = src.a * coverage;
        const float oa = sa + dst.a * (1.0f - sa);
        // Both layers are invisible here, and going on would divide by zero.
        if (oa <= 0.0f) return;
        // Weighting by alpha and dividing by the result keeps the hue right over empty pixels: an
        // opaque colour at half coverage on a transparent pixel keeps its own colour with alpha
        // 0.5, instead of mixing with the black stored there.
        dst.r = (src.r * sa + dst.r * dst.a * (1.0f - sa)) / oa;
        dst.g = (src.g * sa + dst.g * dst.a * (1.0f - sa)) / oa;
        dst.b = (src.b * sa + dst.b * dst.a * (1.0f - sa)) / oa;
        dst.a = oa;
    }

    int m_w, m_h;
    // Row by row, m_w * m_h entries; blend and paste_into both index it as y * m_w + x.
    std::vector<Rgba> m_px;
};

// A flat-topped hexagon filling a w x h box, inset by margin.
std::vector<P> hexagon(float w, float h, float margin) {
    // Width and height scale separately, so the hexagon need not be regular. For 64 x 56 without
    // margin the points are (64,28), (48,56), (16,56), (0,28), (16,0) and (48,0).
    const float cx = w / 2.0f, cy = h / 2.0f, rx = w / 2.0f - margin, ry = h / 2.0f - margin;
    std::vector<P> pts;
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 3.0f;
        // Scaled so that the flat top and bottom touch the box.
        pts.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a) / std::sin(std::numbers::pi_v<float> / 3.0f)});
    }
    return pts;
}

// Dark colour for silhouettes: the soldier and tower draw a shape in ink, then a slightly smaller
// one in its own colour, which leaves a border.
constexpr Rgba kInk{0.12f, 0.10f, 0.09f, 1.0f};

void terrain(Canvas& c, int w, int h, Rgba base, std::uint32_t seed, float grain) {
    const auto hex = hexagon(static_cast<float>(w), static_cast<float>(h), 0.0f);
    c.polygon(hex, [=](int x, int y) {
        // Mixes blotches of 3 x 3 pixels with single-pixel grain. The weights add up to 1, so n
        // stays in 0..1, and the shifted seed keeps the two layers from repeating each other.
        const float n = 0.6f * hash01(x / 3, y / 3, seed) + 0.4f * hash01(x, y, seed + 7);
        const float light = 1.08f - 0.25f * static_cast<float>(y) / static_cast<float>(h);  // lit from above
        // The noise factor is centred on 1: a grain of 0.35 varies the brightness from 0.825 to
        // 1.175.
        return shade(base, light * (1.0f - grain / 2.0f + grain * n));
    }, true);
    // The inset of 0.8 exceeds the stroke radius of 0.7, so the rim stays within the tile at the
    // flat sides. It comes after the fill, which would otherwise cover it.
    c.outline(hexagon(static_cast<float>(w), static_cast<float>(h), 0.8f), 0.7f, Rgba{0.0f, 0.0f, 0.0f, 0.3f});
}

void paint_grass(Canvas& c, int w, int h) {
    terrain(c, w, h, {0.36f, 0.62f, 0.27f, 1.0f}, 11, 0.35f);
    for (int i = 0; i < 14; ++i) {
        // The loop index serves as a noise coordinate, giving repeatable scattered positions: x in
        // 10..54 and y in 12..44 for a 64 x 56 tile.
        const float x = 10.0f + hash01(i, 1, 3) * (w - 20.0f), y = 12.0f + hash01(i, 2, 3) * (h - 24.0f);
        c.line({x, y}, {x - 1.5f, y - 4.0f}, 0.6f, {0.22f, 0.42f, 0.16f, 0.9f});
        c.line({x + 2.0f, y}, {x + 3.0f, y - 3.5f}, 0.6f, {0.22f, 0.42f, 0.16f, 0.9f});
    }
}

void paint_water(Canvas& c, int w, int h) {
    terrain(c, w, h, {0.20f, 0.42f, 0.75f, 1.0f}, 23, 0.15f);
    for (int row = 0; row < 4; ++row) {
        const float y = 14.0f + static_cast<float>(row) * 9.0f;
        // Odd rows shift by 10 pixels so that the ripples do not line up.
        const float x = 14.0f + static_cast<float>(row % 2) * 10.0f;
        c.line({x, y}, {x + 6.0f, y - 2.0f}, 0.7f, {0.85f, 0.93f, 1.0f, 0.7f});
        c.line({x + 6.0f, y - 2.0f}, {x + 12.0f, y}, 0.7f, {0.85f, 0.93f, 1.0f, 0.7f});
    }
}

void paint_hill(Canvas& c, int w, int h) {
    terrain(c, w, h, {0.62f, 0.55f, 0.33f, 1.0f}, 37, 0.3f);
    const float cx = w / 2.0f, base = h * 0.72f;
    std::vector<P> mound;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // Half a sine wave, 40 wide and 18 high. Both ends lie on the base line, so the closing
        // edge forms the flat foot.
        mound.push_back({cx - 20.0f + 40.0f * t, base - 18.0f * std::sin(t * std::numbers::pi_v<float>)});
    }
    c.polygon(mound, {0.50f, 0.43f, 0.24f, 1.0f});
    c.outline(mound, 0.8f, {0.30f, 0.24f, 0.12f, 0.8f});
}

void paint_frame(Canvas& c, int w, int h) {
    const auto hex = hexagon(static_cast<float>(w), static_cast<float>(h), 2.0f);
    // Only the ring is drawn and the inside stays transparent. Its radius of 2.2 exceeds the inset
    // of 2, so the outer 0.2 is clipped at the flat sides.
    c.outline(hex, 2.2f, {1.0f, 1.0f, 1.0f, 1.0f});
}

// A standing soldier with a shield; light colours so that a tint reads well.
void paint_unit(Canvas& c, int, int) {
    // The coordinates below are fixed for a 48 x 48 frame and the size arguments are ignored, so a
    // new size in kFrames would not rescale the figure.
    const Rgba cloth{0.95f, 0.95f, 0.95f, 1.0f}, metal{0.78f, 0.80f, 0.84f, 1.0f}, skin{0.96f, 0.82f, 0.68f, 1.0f};
    c.circle({24.0f, 44.0f}, 9.0f, Rgba{0.0f, 0.0f, 0.0f, 0.25f});  // shadow
    c.line({19.0f, 34.0f}, {18.0f, 44.0f}, 2.6f, kInk);  // legs
    c.line({29.0f, 34.0f}, {30.0f, 44.0f}, 2.6f, kInk);
    const std::vector<P> body{{14, 18}, {34, 18}, {36, 36}, {12, 36}};
    c.polygon(body, kInk);
    c.polygon({{15.5f, 19.5f}, {32.5f, 19.5f}, {34.3f, 34.5f}, {13.7f, 34.5f}}, cloth);
    c.line({24.0f, 20.0f}, {24.0f, 34.0f}, 1.0f, Rgba{0.7f, 0.7f, 0.7f, 1.0f});
    c.circle({24.0f, 12.0f}, 7.5f, kInk);  // head and helmet
    c.circle({24.0f, 12.5f}, 6.0f, skin);
    // Drawn after the skin so that it covers the upper part of the face.
    c.polygon({{17.5f, 11.0f}, {30.5f, 11.0f}, {28.0f, 5.0f}, {20.0f, 5.0f}}, metal);
    c.line({40.0f, 6.0f}, {40.0f, 44.0f}, 1.3f, kInk);  // spear
    c.polygon({{37.5f, 8.0f}, {42.5f, 8.0f}, {40.0f, 1.0f}}, metal);
    const std::vector<P> shield{{5, 20}, {17, 20}, {17, 32}, {11, 38}, {5, 32}};
    c.polygon(shield, kInk);
    c.polygon({{6.5f, 21.5f}, {15.5f, 21.5f}, {15.5f, 31.5f}, {11.0f, 36.0f}, {6.5f, 31.5f}}, metal);
    c.line({11.0f, 23.0f}, {11.0f, 34.0f}, 1.0f, cloth);
}

void paint_flag(Canvas& c, int, int h) {
    c.line({5.0f, 3.0f}, {5.0f, static_cast<float>(h) - 2.0f}, 1.5f, {0.45f, 0.30f, 0.15f, 1.0f});
    c.circle({5.0f, 3.0f}, 2.2f, {0.9f, 0.8f, 0.3f, 1.0f});
    // The upper edge runs left to right and the lower one back again, making a single loop that
    // does not cross itself. Both use the same wave, so the cloth is 18 high everywhere.
    std::vector<P> cloth;
    for (int i = 0; i <= 10; ++i) {  // waving upper edge
        const float t = static_cast<float>(i) / 10.0f;
        cloth.push_back({6.5f + 23.0f * t, 5.0f + 2.0f * std::sin(t * 6.0f)});
    }
    for (int i = 10; i >= 0; --i) {
        const float t = static_cast<float>(i) / 10.0f;
        cloth.push_back({6.5f + 23.0f * t, 23.0f + 2.0f * std::sin(t * 6.0f)});
    }
    // Vertical folds, with brightness swinging between 0.70 and 1.0 across x.
    c.polygon(cloth, [](int x, int) { return shade({0.97f, 0.97f, 0.97f, 1.0f}, 0.85f + 0.15f * std::sin(x * 0.6f)); });
    c.outline(cloth, 0.6f, {0.2f, 0.2f, 0.2f, 0.8f});
    c.polygon({{18, 9}, {21, 14}, {18, 19}, {15, 14}}, {0.25f, 0.25f, 0.25f, 1.0f});  // emblem
}

void paint_tower(Canvas& c, int w, int h) {
    const Rgba stone{0.80f, 0.78f, 0.72f, 1.0f};
    const std::vector<P> wall{{10, 18}, {38, 18}, {40, static_cast<float>(h) - 4}, {8, static_cast<float>(h) - 4}};
    c.polygon(wall, kInk);
    // The stone alternates in blocks of 6 x 5 pixels: at (12,20) the sum 2 + 4 is even and stays
    // plain, at (18,20) 3 + 4 is odd and is darkened.
    c.polygon({{11.5f, 19.5f}, {36.5f, 19.5f}, {38.3f, h - 5.5f}, {9.7f, h - 5.5f}},
              [stone](int x, int y) { return shade(stone, ((x / 6 + y / 5) % 2) ? 0.92f : 1.0f); });
    for (int i = 0; i < 4; ++i) {  // battlements
        const float x = 9.0f + static_cast<float>(i) * 8.0f;
        // The blocks reach down to 19, past the wall top at 18, so they join the wall without a
        // gap. They start 8 apart and are 6 wide, leaving gaps of 2.
        c.polygon({{x, 12}, {x + 6, 12}, {x + 6, 19}, {x, 19}}, kInk);
        c.polygon({{x + 1.2f, 13.2f}, {x + 4.8f, 13.2f}, {x + 4.8f, 19}, {x + 1.2f, 19}}, stone);
    }
    c.polygon({{20, static_cast<float>(h) - 4}, {28, static_cast<float>(h) - 4}, {28, 38}, {24, 34}, {20, 38}}, kInk);  // door
    c.line({24.0f, 12.0f}, {24.0f, 2.0f}, 0.8f, kInk);
    c.polygon({{24.5f, 2}, {33, 4.5f}, {24.5f, 7}}, {0.95f, 0.95f, 0.95f, 1.0f});
    (void)w;
}

// A soft petal for the flower particles.
void paint_petal(Canvas& c, int w, int h) {
    const float cx = w / 2.0f, cy = h / 2.0f;
    c.fill(0, 0, static_cast<float>(w), static_cast<float>(h),
           [cx, cy](float x, float y) { return ((x - cx) * (x - cx)) / 36.0f + ((y - cy) * (y - cy)) / 16.0f <= 1.0f; },
           [cx, cy](int x, int y) {
               // Measured in ellipse radii: 0 at the centre, 1 at the rim. Alpha is full up to 0.2
               // and fades to 0.2 at the rim, where the ellipse test ends the shape.
               const float d = std::hypot((x + 0.5f - cx) / 6.0f, (y + 0.5f - cy) / 4.0f);
               return Rgba{1.0f, 1.0f, 1.0f, std::clamp(1.2f - d, 0.0f, 1.0f)};
           });
}

struct Frame {
    const char* name;
    int x, y, w, h;
    void (*paint)(Canvas&, int, int);
};

// The single list behind both the pixels and the plist, so a new row is enough to add a frame.
// Rectangles must not overlap, since a later paste would replace the earlier pixels.
constexpr Frame kFrames[] = {
    {"hex_grass.png", 0, 0, 64, 56, paint_grass},   {"hex_water.png", 64, 0, 64, 56, paint_water},
    {"hex_hill.png", 128, 0, 64, 56, paint_hill},   {"hex_frame.png", 192, 0, 64, 56, paint_frame},
    {"unit_soldier.png", 0, 64, 48, 48, paint_unit}, {"flag.png", 48, 64, 32, 48, paint_flag},
    {"tower.png", 80, 64, 48, 56, paint_tower},     {"petal.png", 128, 64, 16, 16, paint_petal},
};

std::string plist() {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>image</key><string>demo_atlas.png</string>\n  <key>frames</key>\n  <dict>\n";
    // Writes each rectangle as {{x,y},{w,h}}, for example {{80,64},{48,56}} for the tower. Names
    // go in unescaped, so they must hold no XML special characters.
    for (const Frame& f : kFrames) {
        out += std::string("    <key>") + f.name + "</key>\n    <dict><key>rect</key><string>{{" + std::to_string(f.x) + "," +
               std::to_string(f.y) + "},{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}}</string></dict>\n";
    }
    return out + "  </dict>\n</dict>\n</plist>\n";
}

bool write_png(std::vector<std::uint8_t>& rgba, const std::filesystem::path& path) {
    // The surface borrows the vector's memory instead of copying it, so the vector must stay alive
    // and unresized until the surface is freed. RGBA32 means bytes in R, G, B, A order on any
    // endianness, matching paste_into.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kAtlasW, kAtlasH, 32, kAtlasW * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The result is kept so that the surface is freed on failure as well.
    const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

// Returns 2 for wrong usage, 1 when an output cannot be written and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_art <resource folder>\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Texture";
    std::error_code ec;
    // The error code is not checked here; if the folder is unusable, writing the PNG below fails
    // and reports it.
    std::filesystem::create_directories(folder, ec);
    // Zero bytes leave the areas between frames transparent.
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(kAtlasW * kAtlasH * 4), 0);
    for (const Frame& f : kFrames) {
        Canvas c(f.w, f.h);
        f.paint(c, f.w, f.h);
        c.paste_into(atlas, f.x, f.y);
    }
    if (!write_png(atlas, folder / "demo_atlas.png")) {
        std::fprintf(stderr, "gen_art: cannot write %s: %s\n", (folder / "demo_atlas.png").string().c_str(), IMG_GetError());
        return 1;
    }
    // Binary mode stops newline translation, which would change the bytes on some platforms.
    std::ofstream out(folder / "demo_atlas.plist", std::ios::binary);
    out << plist();
    // Flushing before the test brings out errors still hidden in the buffer. A failed open is
    // caught here too, as the stream stays in its failed state.
    if (!out.flush()) {
        std::fprintf(stderr, "gen_art: cannot write the atlas list\n");
        return 1;
    }
    return 0;
}
