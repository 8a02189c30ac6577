/*
 * Turns a draw list into SDL calls and, on a software renderer, writes the shapes it can straight
 * into the target surface. A frame is collected from the node tree, cleared, drawn batch by batch
 * and, with a window, presented. Direct writes and SDL's queued commands reach the same pixels, so
 * the queue is flushed before each switch to direct writing to keep the drawing order. Textures
 * are uploaded on first use, renewed when their generation changes and dropped after long disuse.
 */
#include "stage/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/frame_driver.h"
#include "stage/log.h"
#include "stage/scene.h"
#include "stage/texture.h"

namespace stage::sdl {

// A null renderer is accepted: clear() then does nothing and draw() returns false.
Canvas::Canvas(SDL_Renderer* renderer, SDL_Surface* software_target)
    : m_renderer(renderer), m_span(software_target) {
    if (!m_renderer) return;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Runs while the renderer still exists, since destroying a renderer also frees its textures.
Canvas::~Canvas() {
    for (auto& [id, upload] : m_uploads) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
    }
}

void Canvas::clear(Color4 background) {
    if (!m_renderer) return;
    SDL_SetRenderDrawColor(m_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(m_renderer);
    // The clear is only queued; a direct write made before it is flushed would be wiped out.
    m_sdl_queued = true;
}

SDL_Texture* Canvas::texture_for(const Texture& texture) {
    Upload& up = m_uploads[texture.id()];
    // Stamped on cache hits too, as evict_unused() measures age from it.
    up.last_used = m_draws;
    if (up.generation == texture.generation()) return up.texture;
    if (up.texture) SDL_DestroyTexture(up.texture);
    up.texture = nullptr;
    // Recorded before the upload is tried, so a failed texture is not retried and logged again on
    // each draw until its generation changes.
    up.generation = texture.generation();
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width(), texture.height());
    if (!t) {
        log_error("renderer: cannot create a texture for \"" + texture.name() + "\": " + SDL_GetError());
        return nullptr;
    }
    if (SDL_UpdateTexture(t, nullptr, texture.pixels(), texture.width() * 4) != 0) {
        log_error("renderer: cannot upload the texture \"" + texture.name() + "\": " + SDL_GetError());
        SDL_DestroyTexture(t);
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, texture.linear_filter() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    up.texture = t;
    return t;
}

void Canvas::evict_unused() {
    std::erase_if(m_uploads, [this](const auto& entry) {
        const Upload& up = entry.second;
        // Age is counted in draw() calls, not in time.
        if (m_draws - up.last_used <= kKeepUnusedDraws) return false;
        if (up.texture) SDL_DestroyTexture(up.texture);
        return true;
    });
}

// The software renderer blits an axis-aligned quad as a rectangle when its
// two triangles come as (a b d) (b c d); quads usually come as (a b c) (a c d).
const int* Canvas::quad_friendly(const int* indices, std::size_t count) {
    if (!m_software) return indices;
    m_scratch_indices.assign(indices, indices + count);
    int* q = m_scratch_indices.data();
    for (std::size_t i = 0; i + 6 <= count; i += 6) {
        // Matches (a b c) (a c d). For example 0 1 2 0 2 3 becomes 0 1 3 1 2 3: the same quad,
        // split along the other diagonal. Groups of another shape keep their order.
        if (q[i] == q[i + 3] && q[i + 2] == q[i + 4]) {
            const int a = q[i], b = q[i + 1], c = q[i + 2], d = q[i + 5];
            const int order[6] = {a, b, d, b, c, d};
            std::copy(order, order + 6, q + i);
        }
    }
    return q;
}

// Sends indices of one batch to SDL; they count from the batch's first vertex. A batch whose
// texture cannot be had is skipped instead of being drawn untextured.
bool Canvas::submit(const DrawBatch& batch, const std::vector<Vertex>& vertices, const int* indices,
                    std::size_t count, Size design) {
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
        texture = texture_for(*batch.texture);
        if (!texture) return false;
    }
    m_scratch.resize(batch.vertex_count);
    for (std::size_t i = 0; i < batch.vertex_count; ++i) {
        const Vertex& v = vertices[batch.first_vertex + i];
        // Design space has y upwards and SDL has it downwards: with a design height of 720, y =
        // 700 becomes 20.
        m_scratch[i] = {{v.position.x, design.height - v.position.y},
                        {v.color.r, v.color.g, v.color.b, v.color.a},
                        {v.uv.x, v.uv.y}};
    }
    ++m_last_calls;
    m_sdl_queued = true;
    if (SDL_RenderGeometry(m_renderer, texture, m_scratch.data(), static_cast<int>(batch.vertex_count),
                           quad_friendly(indices, count), static_cast<int>(count)) != 0) {
        // Logged for the first failure alone, or a broken renderer would fill the log frame after
        // frame.
        if (!m_geometry_failed) log_error(std::string("renderer: drawing failed: ") + SDL_GetError());
        m_geometry_failed = true;
        return false;
    }
    return true;
}

// Direct writing needs one surface pixel per design unit, so the render scale must be 1 and the
// surface must have the rounded design size.
bool Canvas::direct_allowed(Size design) const {
    if (!m_software || !m_span.usable()) return false;
    const SDL_Surface* target = m_span.target();
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(m_renderer, &sx, &sy);
    return sx == 1.0f && sy == 1.0f && target->w == static_cast<int>(std::lround(design.width)) &&
           target->h == static_cast<int>(std::lround(design.height));
}

// Quads (textured batches) or triangles (untextured ones) in order; runs of
// anything else go to SDL between them.
bool Canvas::fill_batch(const DrawBatch& batch, const DrawList& list, Size design) {
    const Vertex* v = list.vertices().data() + batch.first_vertex;
    const int* q = list.indices().data() + batch.first_index;
    bool ok = true;
    m_slow.clear();
    // Submits the groups put aside so far; they come earlier in the drawing order than whatever
    // follows.
    const auto flush_slow = [&] {
        if (m_slow.empty()) return;
        ok = submit(batch, list.vertices(), m_slow.data(), m_slow.size(), design) && ok;
        m_slow.clear();
    };
    // To be called before each direct write. If quad A is filled directly, B is refused and C can
    // be filled, this submits B and flushes it before C is written, so C ends up on top.
    const auto direct = [&] {
        flush_slow();
        if (m_sdl_queued) {
            SDL_RenderFlush(m_renderer);
            m_sdl_queued = false;
        }
    };
    const std::size_t group = batch.texture ? 6 : 3;
    std::size_t i = 0;
    for (; i + group <= batch.index_count; i += group) {
        if (batch.texture) {
            if (q[i] == q[i + 3] && q[i + 2] == q[i + 4]) {
                direct();
                // Corners a, b, c, d are at positions 0, 1, 2 and 5 of the group. When the fill is
                // refused, the group falls through to the SDL path below.
                if (m_span.fill_quad(*batch.texture, v[q[i]], v[q[i + 1]], v[q[i + 2]], v[q[i + 5]], design.height)) {
                    ++m_last_filled;
                    continue;
                }
            }
        } else {
            direct();
            if (m_span.fill_triangle(v[q[i]], v[q[i + 1]], v[q[i + 2]], design.height)) continue;
        }
        m_slow.insert(m_slow.end(), q + i, q + i + group);
    }
    // Indices left over from the last full group: 15 in a textured batch make two groups and leave
    // 3.
    m_slow.insert(m_slow.end(), q + i, q + batch.index_count);
    flush_slow();
    return ok;
}

bool Canvas::draw(const DrawList& list, Size design) {
    m_last_calls = 0;
    m_last_filled = 0;
    if (!m_renderer) return false;
    // Advanced before any texture is looked up, so textures used now carry the current count.
    ++m_draws;
    bool ok = true;
    const bool direct = direct_allowed(design);
    const std::vector<Vertex>& vertices = list.vertices();
    const std::vector<int>& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        if (direct) {
            // The call stands before && ok so that later batches are still drawn after one has
            // failed.
            ok = fill_batch(batch, list, design) && ok;
            continue;
        }
        ok = submit(batch, vertices, indices.data() + batch.first_index, batch.index_count, design) && ok;
    }
    // The sweep over all uploads runs on one draw in 60.
    if (m_draws % 60 == 0) evict_unused();
    return ok;
}

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, bool present, SDL_Surface* software_target)
    : m_canvas(renderer, software_target), m_present(present) {}

void CanvasRenderer::render_frame(const Scene& scene) { render_tree(scene); }

void CanvasRenderer::render_tree(const Node& root) {
    // Resets and refills the same list, which lets its memory be reused from frame to frame.
    collect_drawing(root, visible_view(), m_list);
    m_canvas.clear();
    m_canvas.draw(m_list, driver().design_resolution());
    if (m_present) SDL_RenderPresent(m_canvas.renderer());
}

}  // namespace stage::sdl
