/*
 * Draws a hex map as sprite batches on the game layer: one for the border around the board and one
 * for each of four tile layers, plus a single pulsing marker. Setup makes the batches, Build_Layer
 * then fills a layer's sprite table, and the update and tint calls change those sprites in place.
 * Each layer keeps a flat table indexed by row and column, where a null slot means no sprite. The
 * map node is looked up by ID when needed, and camera and zoom calls go to the game layer.
 */
#include "worldmap/CXWorldmap2DRendererBase.h"

#include "platform/AppGameLayer.h"
#include <cmath>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/compound_actions.h"
#include "stage/frame_driver.h"
#include "stage/property_actions.h"
#include "worldmap/CXWorldmapHandler.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

// Compared widened to double, so a single-precision 0.4 (just above) steps by
// 0.2 and 0.7 (just below) also by 0.2.
float Zoom_Button_Step(float scale) {
    const double current = static_cast<double>(scale);
    if (current <= 0.4) return 0.1f;
    if (current <= 0.7) return 0.2f;
    return 0.35f;
}

// Ground sprites overlap their neighbours a little; mountains stand inside theirs.
constexpr float C_Layer_Scale[CXWorldmap2DRendererBase::C_Numof_Layers] = {1.02f, 1.0f, 0.9f, 1.0f};
// Added to the y of the tile centre, with the same layer index as the scales above.
constexpr float C_Layer_Y_Offset[CXWorldmap2DRendererBase::C_Numof_Layers] = {0.0f, 0.0f, -0.5f, 0.0f};

// These codes are compared as whole values, not tested as bits: 8 alone means turned and mirrored,
// while 2 + 4 = 6 would match nothing and leave the sprite plain.
constexpr std::uint8_t C_Orientation_Turned = 2;
constexpr std::uint8_t C_Orientation_Mirrored = 4;
constexpr std::uint8_t C_Orientation_Turned_Mirrored = 8;

// Layers count from 0 in the code but from 1 in the log, so layer 0 is written as "_Layer01()".
CXString Layer_Line(const char* operation, int layer) {
    CXString line("Success - CXWorldmap2DRendererBase::");
    line += operation;
    line += "_Layer0";
    line += layer + 1;
    line += "()";
    return line;
}

stage::Texture* Stage_Texture(CXID id) { return rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(id); }

stage::Color3 To_Stage(const CXColor3B& colour) { return stage::Color3{colour.r, colour.g, colour.b}; }

stage::Rect To_Stage(const CXRect& rect) {
    return stage::Rect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

// Accepts null so that Release need not test each batch; the caller still has to clear its own
// reference.
void Drop_Node(stage::Node* pNode) {
    if (pNode != nullptr) pNode->remove_from_parent(true);
}

}  // namespace

CXWorldmap2DRendererBase::CXWorldmap2DRendererBase() = default;

CXWorldmap2DRendererBase::~CXWorldmap2DRendererBase() {
    // The batches are not taken off the game layer here. That is the work of Release, which needs
    // m_Ready still set.
    m_Constructed = false;
    m_Ready = false;
    for (SXLayer& layer : m_Layers) layer.cells.Clear();
}

CXWorldmapNode* CXWorldmap2DRendererBase::Find_Node() const {
    // Only the ID is kept, so callers ask again each time and must check the result for null.
    return rootInternal.Get_WorldmapHandler().Get_Child_From_ID(m_NodeID);
}

// ---- Set-up and release ----------------------------------------------------

bool CXWorldmap2DRendererBase::Setup(CXID node, CXID surround, CXID hex1, CXID hex2, CXID hex3, CXID hex4) {
    // A second Setup without a Release would overwrite the references to batches that are still on
    // the game layer, so it is refused.
    if (!m_Constructed || m_Ready || pAppGameLayer == nullptr) return false;
    m_SurroundCreated = 0;
    m_SurroundReleased = 0;
    m_pSurroundBatch = nullptr;
    m_NodeID = node;
    m_SurroundTexture = surround;
    const CXID hexes[C_Numof_Layers] = {hex1, hex2, hex3, hex4};
    for (int i = 0; i < C_Numof_Layers; ++i) {
        // A fresh record also resets the table, its size and the sprite counters.
        m_Layers[i] = SXLayer();
        m_Layers[i].texture = hexes[i];
    }
    stage::Texture* pSurround = Stage_Texture(surround);
    stage::Texture* pHexes[C_Numof_Layers] = {};
    // All textures are looked up before the first batch is made, so a missing one fails without
    // leaving anything on the game layer.
    for (int i = 0; i < C_Numof_Layers; ++i) pHexes[i] = Stage_Texture(hexes[i]);
    if (pSurround == nullptr) return false;
    for (stage::Texture* pHex : pHexes) {
        if (pHex == nullptr) return false;
    }
    m_pSurroundBatch = stage::SpriteBatch::create(pSurround, C_Batch_Capacity);
    pAppGameLayer->add_child(m_pSurroundBatch.get(), C_Surround_Z);
    for (int i = 0; i < C_Numof_Layers; ++i) {
        SXLayer& layer = m_Layers[i];
        layer.pBatch = stage::SpriteBatch::create(pHexes[i], C_Batch_Capacity);
        pAppGameLayer->add_child(layer.pBatch.get(), C_Layer_Z[i]);
        // The m_Cell number of a tile picks its picture from this list, both when a sprite is
        // created and when it is updated.
        layer.cells = rootInternal.Get_TextureHandler().Get_Texture_RectList(hexes[i]);
    }
    m_Ready = true;
    Write_Log_Worldmap("Success - CXWorldmap2DRendererBase::Setup()\n\n");
    return true;
}

bool CXWorldmap2DRendererBase::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Everything below runs while m_Ready is still true, because the release helpers refuse to
    // work without it. Sprites go before their table, and the table before its batch.
    Release_Board_Surround_Sprites();
    for (int i = 0; i < C_Numof_Layers; ++i) {
        Release_All_Tile_Sprites(i);
        Deallocate_Sprite_Table(i);
        Drop_Node(m_Layers[i].pBatch.get());
        m_Layers[i].pBatch = nullptr;
    }
    Drop_Node(m_pSurroundBatch.get());
    m_pSurroundBatch = nullptr;
    // The marker hangs on the game layer itself, so removing the batches does not take it along.
    Remove_Marker();
    m_Ready = false;
    CXString line("Success - CXWorldmap2DRendererBase::Release()\nBoard sprites:");
    // Created and released border sprites since Setup, over all rebuilds; equal numbers mean that
    // none was left behind.
    line += m_SurroundCreated;
    line += "/";
    line += m_SurroundReleased;
    line += "\n\n";
    Write_Log_Worldmap(line);
    return true;
}

// ---- Board surround --------------------------------------------------------

bool CXWorldmap2DRendererBase::Build_BoardSurround_Sprites() {
    // The result can be ignored: a release fails only without readiness or a batch, and creation
    // then fails on the same test.
    Release_Board_Surround_Sprites();
    return Create_Board_Surround_Sprites();
}

bool CXWorldmap2DRendererBase::Release_Board_Surround_Sprites() {
    if (!Is_Ready_To_Use() || !m_pSurroundBatch) return false;
    // Counted first, since the batch has no children left after the removal.
    m_SurroundReleased += static_cast<int>(m_pSurroundBatch->child_count());
    m_pSurroundBatch->remove_all_children(true);
    return true;
}

bool CXWorldmap2DRendererBase::Create_Board_Surround_Sprites() {
    if (!Is_Ready_To_Use() || !m_pSurroundBatch) return false;
    const CXWorldmapNode* pNode = Find_Node();
    stage::Texture* pTexture = m_pSurroundBatch->texture();
    if (pNode == nullptr || pTexture == nullptr) return false;
    Release_Board_Surround_Sprites();
    const float tw = static_cast<float>(pTexture->width());
    const float th = static_cast<float>(pTexture->height());
    // The counts divide by the picture's size.
    if (tw <= 0.0f || th <= 0.0f) return false;
    const float w = pNode->Get_Tile_Size().width;
    const float h = pNode->Get_Tile_Size().height;
    const float mapW = pNode->Get_Map_Pixel_Size().width;
    const float mapH = pNode->Get_Map_Pixel_Size().height;
    // Rounding up gives enough whole pictures to span the board, and the scale below then shrinks
    // them to fit exactly. For a map 1000 wide with tiles 80 wide and a picture of 256, 960 / 256
    // rounds up to 4, the scale is 0.9375 and each step is 240.
    const int nx = static_cast<int>(std::ceil((mapW - w / 2.0f) / tw));
    const int ny = static_cast<int>(std::ceil((mapH - h) / th));
    // A map too small for one picture has no border, and zero counts would divide by zero below.
    if (nx <= 0 || ny <= 0) return false;
    const float sx = (mapW - w / 2.0f) / (static_cast<float>(nx) * tw);
    const float sy = (mapH - h) / (static_cast<float>(ny) * th);
    const float stepX = sx * tw;
    const float stepY = sy * th;
    const auto add = [&](float x, float y) {
        stage::Sprite* pSprite = stage::Sprite::create(pTexture);
        if (pSprite == nullptr) return;
        pSprite->set_scale(sx, sy);
        // With the anchor in the corner, x and y are that corner, so pictures placed one step
        // apart meet edge to edge.
        pSprite->set_anchor({0.0f, 0.0f});
        pSprite->set_position(x, y);
        // Only sprites the batch accepted count, to match the child count that the release adds
        // up.
        if (m_pSurroundBatch->add_child(pSprite, C_Surround_Z)) ++m_SurroundCreated;
    };
    // One step outside the board. In the example above this is 20 - 240 = -220, and the last
    // picture of a row starts at -220 + 5 * 240 = 980, which is also mapW - w / 4, where the right
    // column stands.
    const float left = w / 4.0f - stepX;
    // Both rows have two extra pictures for the corners, so the columns below fill only the height
    // between them. Counts of 4 and 3 make 2 * 6 + 2 * 3 = 18 sprites.
    for (int i = 0; i < nx + 2; ++i) add(left + static_cast<float>(i) * stepX, h / 2.0f - stepY);
    for (int i = 0; i < nx + 2; ++i) add(left + static_cast<float>(i) * stepX, mapH - h / 2.0f);
    for (int i = 0; i < ny; ++i) add(left, h / 2.0f + static_cast<float>(i) * stepY);
    for (int i = 0; i < ny; ++i) add(mapW - w / 4.0f, h / 2.0f + static_cast<float>(i) * stepY);
    return true;
}

// ---- Tile layers -----------------------------------------------------------

bool CXWorldmap2DRendererBase::Build_Layer(int layer) {
    // The layer must be 0 to 3, as it is used as an index at once.
    if (!Is_Ready_To_Use() || !m_Layers[layer].pBatch || pAppGameLayer == nullptr) return false;
    const CXWorldmapNode* pNode = Find_Node();
    if (pNode == nullptr) return false;
    // The table takes the size the map has now; a map that changes its size needs its layers built
    // again.
    Rebuild_All_Tile_Sprites(layer, CXRowsCols(pNode->Get_Numof_Rows(), pNode->Get_Numof_Cols()));
    // Tells whether the table exists, not whether it holds sprites: a layer in which no tile has a
    // picture still counts as built.
    return m_Layers[layer].hasTable;
}

bool CXWorldmap2DRendererBase::Rebuild_All_Tile_Sprites(int layer, const CXRowsCols& size) {
    if (!Is_Ready_To_Use()) return false;
    // Sprites first, because their release walks the table by its size and the next call clears
    // both.
    Release_All_Tile_Sprites(layer);
    Deallocate_Sprite_Table(layer);
    if (!Allocate_Sprite_Table(layer, size)) return false;
    return Create_All_Tile_Sprites(layer, size);
}

bool CXWorldmap2DRendererBase::Allocate_Sprite_Table(int layer, const CXRowsCols& size) {
    SXLayer& record = m_Layers[layer];
    if (!Is_Ready_To_Use() || !record.pBatch || Find_Node() == nullptr || Stage_Texture(record.texture) == nullptr) {
        return false;
    }
    // A negative size counts as zero. The table is then empty, but hasTable still marks the layer
    // as built.
    const int rows = size.rows > 0 ? size.rows : 0;
    const int cols = size.cols > 0 ? size.cols : 0;
    record.size = WXWMRLayer{rows, cols};
    record.sprites.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), nullptr);
    record.hasTable = true;
    Write_Log_Worldmap(Layer_Line("Allocate_Memory_All_Tile_Sprite_Pointers", layer) + "\n\n");
    return true;
}

bool CXWorldmap2DRendererBase::Deallocate_Sprite_Table(int layer) {
    SXLayer& record = m_Layers[layer];
    if (!Is_Ready_To_Use()) return false;
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    record.sprites = std::vector<stage::Ref<stage::Sprite>>();
    record.hasTable = false;
    record.size = WXWMRLayer{};
    Write_Log_Worldmap(Layer_Line("Deallocate_Memory_All_Tile_Sprite_Pointers", layer) + "\n\n");
    return true;
}

bool CXWorldmap2DRendererBase::Create_All_Tile_Sprites(int layer, const CXRowsCols& size) {
    const SXLayer& record = m_Layers[layer];
    if (!Is_Ready_To_Use() || !record.hasTable || !record.pBatch) return false;
    for (int row = 0; row < size.rows; ++row) {
        // Each row is filled with its even columns first and then its odd ones: five columns go 0,
        // 2, 4, 1, 3. The depth is passed separately as z.
        for (int first = 0; first < 2; ++first) {
            for (int col = first; col < size.cols; col += 2) {
                const CXRowCol tile(row, col);
                // The result is ignored because false is the usual answer for a tile that has
                // nothing in this layer.
                Create_Tile_Sprite(layer, tile, Get_Tile_Sprite_Z(tile, size.cols));
            }
        }
    }
    Write_Log_Worldmap(Layer_Line("Create_All_Tile_Sprites", layer) + "\n\n");
    return true;
}

bool CXWorldmap2DRendererBase::Layer_Has_Tile(int layer, const CXWorldmapNode& node, const CXRowCol& tile) const {
    switch (layer) {
        case 0: return node.Has_Tile_In_Layer01(tile.row, tile.col);
        case 1: return node.Has_Tile_In_Layer02(tile.row, tile.col);
        case 2: return node.Has_Tile_In_Layer03(tile.row, tile.col);
        // Any index other than 0 to 2 ends up here, so the caller has to pass a valid layer.
        default: return node.Has_Tile_In_Layer04(tile.row, tile.col);
    }
}

bool CXWorldmap2DRendererBase::Create_Tile_Sprite(int layer, const CXRowCol& tile, int z) {
    SXLayer& record = m_Layers[layer];
    if (!Is_Ready_To_Use() || !record.hasTable || !record.pBatch) return false;
    if (!record.size.Is_RowCol_Within_Bounds(tile.row, tile.col)) return false;
    const CXWorldmapNode* pNode = Find_Node();
    if (pNode == nullptr || !Layer_Has_Tile(layer, *pNode, tile)) return false;
    stage::Texture* pTexture = Stage_Texture(record.texture);
    // A batch draws all its children from one texture. If the ID now leads to another texture than
    // the batch was made with, the sprite is refused.
    if (pTexture == nullptr || pTexture != record.pBatch->texture()) return false;
    // An older sprite of the tile has to leave the batch first; once its slot is overwritten,
    // Release_Tile_Sprite could no longer find it.
    Release_Tile_Sprite(layer, tile);
    const CXwmTile data = pNode->Get_Tile(tile.row, tile.col);
    // Only the picture, place and scale are set in this method. Turning and mirroring are applied
    // by Update_Sprite, so they show after the next update.
    const CXRect cell = record.cells.Get_Child_By_Index(data.m_LayerCell[static_cast<std::size_t>(layer)].m_Cell);
    stage::Ref<stage::Sprite> pSprite = stage::Sprite::create(pTexture, To_Stage(cell));
    if (!pSprite) return false;
    const CXPoint centre = pNode->_Get_Tile_Mid_Position(tile);
    pSprite->set_position(centre.x, centre.y + C_Layer_Y_Offset[layer]);
    if (C_Layer_Scale[layer] != 1.0f) pSprite->set_scale(C_Layer_Scale[layer]);
    const int index = record.size.Get_1D_Index_From_RowCol(tile.row, tile.col);
    // The slot is filled and the sprite counted only after the batch has taken it, so a failure
    // leaves the slot null and the counters true.
    if (!record.pBatch->add_child(pSprite.get(), z, index)) return false;
    record.sprites[static_cast<std::size_t>(index)] = pSprite;
    ++record.created;
    return true;
}

bool CXWorldmap2DRendererBase::Release_Tile_Sprite(int layer, const CXRowCol& tile) {
    SXLayer& record = m_Layers[layer];
    if (!record.hasTable || !record.size.Is_RowCol_Within_Bounds(tile.row, tile.col)) return false;
    // A reference, so that clearing it below empties the table entry itself.
    stage::Ref<stage::Sprite>& slot =
        record.sprites[static_cast<std::size_t>(record.size.Get_1D_Index_From_RowCol(tile.row, tile.col))];
    // An empty slot is not counted as released, which keeps the two counters comparable.
    if (!slot) return false;
    slot->remove_from_parent(true);
    slot = nullptr;
    ++record.released;
    return true;
}

bool CXWorldmap2DRendererBase::Release_All_Tile_Sprites(int layer) {
    SXLayer& record = m_Layers[layer];
    if (!Is_Ready_To_Use() || !record.pBatch) return false;
    for (int row = 0; row < record.size.rows; ++row) {
        for (int col = 0; col < record.size.cols; ++col) Release_Tile_Sprite(layer, CXRowCol(row, col));
    }
    // Clears whatever the batch may still hold beside the sprites in the table.
    record.pBatch->remove_all_children(true);
    CXString line = Layer_Line("Release_All_Tile_Sprites", layer);
    line += " - ";
    line += record.created;
    line += "/";
    line += record.released;
    line += "\n\n";
    Write_Log_Worldmap(line);
    // Reset after the log line, so each line covers the sprites of one build only.
    record.created = 0;
    record.released = 0;
    return true;
}

bool CXWorldmap2DRendererBase::All_Layers_Built() const {
    // Updates and tints wait until all four layers have a batch and a table; one unbuilt layer is
    // enough to refuse them.
    for (const SXLayer& layer : m_Layers) {
        if (!layer.pBatch || !layer.hasTable) return false;
    }
    return true;
}

void CXWorldmap2DRendererBase::Update_Sprite(int layer, stage::Sprite& sprite, const WXWMTileLayerCell& cell) const {
    sprite.set_texture_rect(To_Stage(m_Layers[layer].cells.Get_Child_By_Index(cell.m_Cell)));
    // Sprites are reused, so the old turn and flips are undone first; otherwise a tile that was
    // turned before would stay turned with a plain cell.
    sprite.set_rotation(0.0f);
    sprite.set_flip_x(false);
    sprite.set_flip_y(false);
    // Code 8 makes both this and the mirrored test true, so the sprite gets the half turn and the
    // flip.
    const bool turned = cell.m_Orientation == C_Orientation_Turned || cell.m_Orientation == C_Orientation_Turned_Mirrored;
    const bool mirrored =
        cell.m_Orientation == C_Orientation_Mirrored || cell.m_Orientation == C_Orientation_Turned_Mirrored;
    if (turned) sprite.set_rotation(180.0f);
    if (mirrored) sprite.set_flip_x(true);
}

bool CXWorldmap2DRendererBase::Update_At_Tile(const CXwmTile& tile, const CXRowCol& position) {
    // The ground layer's size decides here; Get_Tile_Sprite checks each layer's own size again.
    if (!Is_Ready_To_Use() || !m_Layers[0].size.Is_RowCol_Within_Bounds(position.row, position.col)) return false;
    if (!All_Layers_Built()) return false;
    const CXWorldmapNode* pNode = Find_Node();
    if (pNode == nullptr) return false;
    for (int layer = 0; layer < C_Numof_Layers; ++layer) {
        stage::Sprite* pSprite = Get_Tile_Sprite(layer, position);
        // An update never makes a sprite. A tile that gains something in an upper layer needs
        // Create_Tile_Sprite or a rebuild.
        if (pSprite == nullptr) continue;
        // Whether the tile is still in the layer is asked of the map node, while the picture comes
        // from the tile passed in, so the node has to be changed before this call. The ground
        // sprite is always kept.
        if (layer > 0 && !Layer_Has_Tile(layer, *pNode, position)) {
            Release_Tile_Sprite(layer, position);
            continue;
        }
        Update_Sprite(layer, *pSprite, tile.m_LayerCell[static_cast<std::size_t>(layer)]);
    }
    return true;
}

bool CXWorldmap2DRendererBase::Update_All_Tiles() {
    if (!Is_Ready_To_Use()) return false;
    const CXWorldmapNode* pNode = Find_Node();
    if (pNode == nullptr) return false;
    for (int row = 0; row < pNode->Get_Numof_Rows(); ++row) {
        for (int col = 0; col < pNode->Get_Numof_Cols(); ++col) {
            // The results for single tiles are not collected: true at the end means only that the
            // renderer was ready and the node was found.
            Update_At_Tile(pNode->Get_Tile(row, col), CXRowCol(row, col));
        }
    }
    return true;
}

// ---- Tints -----------------------------------------------------------------

void CXWorldmap2DRendererBase::Tint_Tile(const CXColor3B& colour, const CXRowCol& tile, bool eachLayerOwnSize) {
    for (int layer = 0; layer < C_Numof_Layers; ++layer) {
        if (eachLayerOwnSize && !m_Layers[layer].size.Is_RowCol_Within_Bounds(tile.row, tile.col)) continue;
        // Many tiles have no sprite in some layer, so a null is passed over and not treated as an
        // error.
        if (stage::Sprite* pSprite = Get_Tile_Sprite(layer, tile)) pSprite->set_color(To_Stage(colour));
    }
}

bool CXWorldmap2DRendererBase::Set_Tile_Color__In_Vision(const CXRowCol& tile) {
    // The tint replaces the previous one, so a tile can switch between the two vision states in
    // any order.
    return Set_TileColor(C_Tint_In_Vision, tile);
}

bool CXWorldmap2DRendererBase::Set_Tile_Color__Not_In_Vision(const CXRowCol& tile) {
    return Set_TileColor(C_Tint_Not_In_Vision, tile);
}

bool CXWorldmap2DRendererBase::Set_TileColor(const CXColor3B& colour, const CXRowCol& tile) {
    if (!Is_Ready_To_Use() || !All_Layers_Built()) return false;
    if (!m_Layers[0].size.Is_RowCol_Within_Bounds(tile.row, tile.col)) return false;
    Tint_Tile(colour, tile, true);
    // True says that the tile is on the map, even if no layer had a sprite to tint.
    return true;
}

// ---- Marker and visibility -------------------------------------------------

void CXWorldmap2DRendererBase::Remove_Marker() {
    if (m_pMarker) {
        // The pulse repeats for ever and would not end by itself, so it is stopped before the
        // sprite is detached.
        m_pMarker->stop_all_actions();
        m_pMarker->remove_from_parent(true);
    }
    m_pMarker = nullptr;
    m_MarkerCreated = false;
}

bool CXWorldmap2DRendererBase::Set_Active_Tile_Marker_Texture(CXID texture) {
    stage::Texture* pTexture = Stage_Texture(texture);
    // Checked before the old marker goes, so an unknown texture leaves the current marker in
    // place.
    if (pAppGameLayer == nullptr || pTexture == nullptr) return false;
    // One marker only: an older one would stay where nothing moves or hides it.
    Remove_Marker();
    stage::Ref<stage::Sprite> pMarker = stage::Sprite::create(pTexture);
    if (!pMarker) return false;
    pMarker->set_position(0.0f, 0.0f);
    pMarker->set_scale(C_Marker_Scale);
    // The members are set only after this succeeds. Until then there is no marker, and the
    // position and visibility calls return false.
    if (!pAppGameLayer->add_child(pMarker.get(), C_Marker_Z)) return false;
    auto pulse = stage::ScaleBy::create(C_Marker_Pulse_Seconds, C_Marker_Pulse_Factor);
    // Made before the next line moves pulse away. Growing and then shrinking by the same factor
    // brings the marker back to its starting scale, so the repeats do not drift.
    auto back = pulse->reverse();
    pMarker->run_action(stage::RepeatForever::create(stage::Sequence::of(std::move(pulse), std::move(back))));
    m_pMarker = pMarker;
    m_MarkerCreated = true;
    m_MarkerTexture = texture;
    return true;
}

bool CXWorldmap2DRendererBase::Set_Active_Tile_Marker_Position(const CXPoint& point) {
    if (!m_pMarker) return false;
    // The marker is a child of the game layer, so the point is in map coordinates and not in
    // screen ones.
    m_pMarker->set_position(point.x, point.y);
    return true;
}

bool CXWorldmap2DRendererBase::Set_Active_Tile_Marker_Visible(bool visible) {
    if (!m_pMarker) return false;
    m_pMarker->set_visible(visible);
    return true;
}

void CXWorldmap2DRendererBase::Set_Visible(bool visible) {
    // Parts that do not exist are skipped, so this may be called before Setup or after Release.
    if (m_pSurroundBatch) m_pSurroundBatch->set_visible(visible);
    for (SXLayer& layer : m_Layers) {
        if (layer.pBatch) layer.pBatch->set_visible(visible);
    }
    // The marker follows the map: showing the map also shows a marker that was hidden on its own.
    if (m_pMarker) m_pMarker->set_visible(visible);
}

// ---- Read-back -------------------------------------------------------------

stage::SpriteBatch* CXWorldmap2DRendererBase::Get_Layer_Batch(int layer) const {
    return layer >= 0 && layer < C_Numof_Layers ? m_Layers[layer].pBatch.get() : nullptr;
}

stage::Sprite* CXWorldmap2DRendererBase::Get_Tile_Sprite(int layer, const CXRowCol& tile) const {
    if (layer < 0 || layer >= C_Numof_Layers) return nullptr;
    const SXLayer& record = m_Layers[layer];
    // Without a table there is nothing to index, and the bounds test keeps a tile off the map from
    // reaching another row's slot.
    if (!record.hasTable || !record.size.Is_RowCol_Within_Bounds(tile.row, tile.col)) return nullptr;
    return record.sprites[static_cast<std::size_t>(record.size.Get_1D_Index_From_RowCol(tile.row, tile.col))].get();
}

const WXWMRLayer& CXWorldmap2DRendererBase::Get_Layer_Size(int layer) const {
    // Static, because the method returns a reference that has to stay valid after the call.
    static const WXWMRLayer none;
    return layer >= 0 && layer < C_Numof_Layers ? m_Layers[layer].size : none;
}

int CXWorldmap2DRendererBase::Get_Sprites_Created(int layer) const {
    // Counts since the last Release_All_Tile_Sprites, which sets both counters back to zero.
    return layer >= 0 && layer < C_Numof_Layers ? m_Layers[layer].created : 0;
}

int CXWorldmap2DRendererBase::Get_Sprites_Released(int layer) const {
    return layer >= 0 && layer < C_Numof_Layers ? m_Layers[layer].released : 0;
}

// ---- Camera and zoom -------------------------------------------------------

void CXWorldmap2DRendererBase::Set_Camera_Position(float x, float y) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Set_Camera_Position(x, y);
}

CXPoint CXWorldmap2DRendererBase::Get_Camera_Position() const {
    if (pAppGameLayer == nullptr) return CXPoint(0.0f, 0.0f);
    return CXPoint(pAppGameLayer->Get_Camera_X(), pAppGameLayer->Get_Camera_Y());
}

void CXWorldmap2DRendererBase::Set_GameLayer_Scale(float scale) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Set_GameLayer_Scale(scale);
    // Reads the scale back from the layer instead of keeping the argument, so m_Scale holds what
    // the layer really uses.
    Remember_Layer_Scale();
}

float CXWorldmap2DRendererBase::Get_GameLayer_Scale() const {
    // Without a layer the scale counts as 1, a neutral value that callers can still divide by.
    return pAppGameLayer != nullptr ? pAppGameLayer->Get_GameLayer_Scale() : 1.0f;
}

float CXWorldmap2DRendererBase::Get_GameLayer_Scale_MIN() const {
    return pAppGameLayer != nullptr ? pAppGameLayer->Get_GameLayer_Scale_MIN() : 1.0f;
}

float CXWorldmap2DRendererBase::Get_GameLayer_Scale_MAX() const {
    return pAppGameLayer != nullptr ? pAppGameLayer->Get_GameLayer_Scale_MAX() : 1.0f;
}

void CXWorldmap2DRendererBase::Execute_GameLayer_Scale_WhenKeydown(E_CAMERA_ZOOM_DIR dir) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Execute_GameLayer_Scale_WhenKeydown(dir);
    Remember_Layer_Scale();
}

void CXWorldmap2DRendererBase::Execute_GameLayer_Scale_WithPinch(float distanceChange) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Execute_GameLayer_Scale_WithPinch(distanceChange);
    Remember_Layer_Scale();
}

void CXWorldmap2DRendererBase::Inc_GameLayer_Scale() {
    if (pAppGameLayer == nullptr) return;
    const float scale = pAppGameLayer->Get_GameLayer_Scale();
    // The step depends on the scale before the change: 0.5 goes up by 0.2 to 0.7.
    pAppGameLayer->Set_GameLayer_Scale(scale + Zoom_Button_Step(scale));
}

void CXWorldmap2DRendererBase::Dec_GameLayer_Scale() {
    if (pAppGameLayer == nullptr) return;
    const float scale = pAppGameLayer->Get_GameLayer_Scale();
    // Up and down need not cancel out: 0.6 goes up to 0.8, but from there the step is 0.35 and
    // leads down to 0.45.
    pAppGameLayer->Set_GameLayer_Scale(scale - Zoom_Button_Step(scale));
}

void CXWorldmap2DRendererBase::Execute_Camera_ScrollXY(int directionBits) {
    if (pAppGameLayer == nullptr) return;
    pAppGameLayer->Execute_Camera_ScrollXY(directionBits);
}

CXPoint CXWorldmap2DRendererBase::Convert_Screen_To_Map_Point(const CXPoint& screenPoint) {
    if (pAppGameLayer == nullptr) return screenPoint;
    const float scale = pAppGameLayer->Get_GameLayer_Scale();
    // A zero scale would divide by zero below, so the point is returned unchanged.
    if (scale == 0.0f) return screenPoint;
    const stage::Size window = stage::driver().window_size();
    // The camera position is the map point in the middle of the window, so the distance from the
    // middle is divided by the zoom and added to it. With the camera at 500, a window 800 wide and
    // scale 0.5, screen x = 600 is map x = 500 + 200 / 0.5 = 900.
    return CXPoint(pAppGameLayer->Get_Camera_X() + (screenPoint.x - window.width / 2.0f) / scale,
                   pAppGameLayer->Get_Camera_Y() + (screenPoint.y - window.height / 2.0f) / scale);
}

// Uses the game layer without a check, so callers must have tested it for null.
void CXWorldmap2DRendererBase::Remember_Layer_Scale() { m_Scale = pAppGameLayer->Get_GameLayer_Scale(); }

}  // namespace qv
