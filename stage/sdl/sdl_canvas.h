#pragma once
// Draw lists onto an SDL renderer: one SDL_RenderGeometry call per batch, the
// textures uploaded once per generation and kept while they are in use.
// Positions are turned from design units (y up) into the renderer's logical
// pixels (y down) of the design resolution.
//
// A software renderer drawing into a surface it was given (offscreen frames)
// takes the fast path for sprite quads: they are filled straight into the
// surface (see span_filler.h); everything else still goes through SDL, in
// drawing order.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "stage/backend.h"
#include "stage/color.h"
#include "stage/geometry.h"
#include "stage/renderer.h"
#include "stage/sdl/span_filler.h"

namespace stage {
class Texture;
}

namespace stage::sdl {

inline constexpr Color4 kBackground{0, 0, 0, 255};

class Canvas {
public:
    // The renderer (and the surface) are not owned and must outlive the
    // canvas. With the surface a software renderer draws into, quads take
    // the fast path.
    explicit Canvas(SDL_Renderer* renderer, SDL_Surface* software_target = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void clear(Color4 background = kBackground);
    // False when an SDL call failed (logged once per texture or frame).
    bool draw(const DrawList& list, Size design);

    SDL_Renderer* renderer() const { return m_renderer; }
    std::size_t uploaded_textures() const { return m_uploads.size(); }
    // SDL_RenderGeometry calls of the last draw.
    std::size_t last_calls() const { return m_last_calls; }
    // Quads the fast path filled in the last draw.
    std::size_t last_filled_quads() const { return m_last_filled; }
    bool fast_path() const { return m_span.usable(); }
    // The fast path pixel by pixel (see SpanFiller::set_reference).
    void set_reference_fill(bool on) { m_span.set_reference(on); }

    // An upload unused for this many draws is freed.
    static constexpr std::uint64_t kKeepUnusedDraws = 600;

private:
    struct Upload {
        std::uint32_t generation = 0;
        SDL_Texture* texture = nullptr;  // null: the upload failed for this generation
        std::uint64_t last_used = 0;
    };

    SDL_Texture* texture_for(const Texture& texture);
    void evict_unused();
    const int* quad_friendly(const int* indices, std::size_t count);
    bool submit(const DrawBatch& batch, const std::vector<Vertex>& vertices, const int* indices, std::size_t count,
                Size design);
    bool fill_batch(const DrawBatch& batch, const DrawList& list, Size design);
    bool direct_allowed(Size design) const;

    SDL_Renderer* m_renderer;
    std::unordered_map<std::uint64_t, Upload> m_uploads;
    std::vector<SDL_Vertex> m_scratch;
    std::vector<int> m_scratch_indices;
    bool m_software = false;
    std::uint64_t m_draws = 0;
    std::size_t m_last_calls = 0;
    bool m_geometry_failed = false;
    SpanFiller m_span;
    bool m_sdl_queued = false;  // SDL work not yet flushed into the surface
    std::vector<int> m_slow;
    std::size_t m_last_filled = 0;
};

// The Renderer the frame driver calls: collects the running scene and draws
// it on a canvas, presenting it when asked to (a window) or not (offscreen).
class CanvasRenderer final : public Renderer {
public:
    CanvasRenderer(SDL_Renderer* renderer, bool present, SDL_Surface* software_target = nullptr);
    void render_frame(const Scene& scene) override;
    // Collects and draws any tree (screenshots of a tree outside a scene).
    void render_tree(const Node& root);

    const DrawList& last_list() const { return m_list; }
    Canvas& canvas() { return m_canvas; }
    // Collects every node as one call with all its vertices (see DrawList::set_reference).
    void set_reference_collect(bool on) { m_list.set_reference(on); }

private:
    Canvas m_canvas;
    DrawList m_list;
    bool m_present;
};

}  // namespace stage::sdl
