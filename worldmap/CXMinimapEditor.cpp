/*
 * Paints a map onto a fixed grid of sprites that are made once and afterwards only moved, recut,
 * shown or hidden. Setup makes the batch and fills the table, Update_For_Worldmap can then run for
 * one map after another, and Release takes everything down so that Setup may run again. A table
 * slot can be null where no sprite could be made, and updates skip it.
 */
#include "worldmap/CXMinimapEditor.h"

#include "engine/core/CXInternalRoot.h"
#include "platform/AppGUILayer.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {
namespace {

constexpr std::size_t Index(int row, int col) {
    // Row by row: row 2, column 5 is slot 2 * 64 + 5 = 133.
    return static_cast<std::size_t>(row) * CXMinimapEditor::C_Size + static_cast<std::size_t>(col);
}

}  // namespace

void CXMinimapEditor::Clear_Sprites() {
    for (stage::Ref<stage::Sprite>& pSprite : m_Sprites) pSprite = nullptr;
}

bool CXMinimapEditor::Setup(CXID texture) {
    if (!m_Constructed || m_Ready || pAppGUILayer == nullptr) return false;
    Clear_Sprites();
    m_Texture = texture;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    m_pBatch = stage::SpriteBatch::create(pTexture, stage::SpriteBatch::kDefaultCapacity);
    if (!m_pBatch) return false;
    m_pBatch->set_anchor({0.0f, 0.0f});
    m_pBatch->set_position(C_Position, C_Position);
    // Nothing of the editor shows it; a map tool does.
    m_pBatch->set_visible(false);
    pAppGUILayer->add_child(m_pBatch.get(), C_Batch_Z);
    for (int row = 0; row < C_Size; ++row) {
        for (int col = 0; col < C_Size; ++col) {
            stage::Ref<stage::Sprite> pSprite = stage::Sprite::create(pTexture);
            // A slot is filled only when the batch took the sprite, so a non-null slot is one that
            // was added to the batch.
            if (pSprite && m_pBatch->add_child(pSprite.get(), 0)) m_Sprites[Index(row, col)] = pSprite;
        }
    }
    m_Ready = true;
    return true;
}

bool CXMinimapEditor::Release() {
    if (!Is_Ready_To_Use()) return false;
    // No null check is needed: m_Ready is set only after Setup has made the batch.
    m_pBatch->remove_all_children(true);
    Clear_Sprites();
    m_pBatch->remove_from_parent(true);
    m_pBatch = nullptr;
    m_Ready = false;
    return true;
}

stage::Sprite* CXMinimapEditor::Get_Sprite(int row, int col) const {
    if (row < 0 || row >= C_Size || col < 0 || col >= C_Size) return nullptr;
    return m_Sprites[Index(row, col)].get();
}

int CXMinimapEditor::Get_Cell_For_Flags(const CXWorldmapNode& node, int row, int col) {
    if (!node.Is_Ready_To_Use()) return C_Cell_Sea;
    // The first match wins, so a forest on a hill shows as forest. Land comes last because a tile
    // with a more specific flag may be land too.
    if (node.Is_Tile_Forrest(row, col)) return C_Cell_Forest;
    if (node.Is_Tile_Hill(row, col)) return C_Cell_Hill;
    if (node.Is_Tile_Mountain(row, col)) return C_Cell_Mountain;
    if (node.Is_Tile_River(row, col)) return C_Cell_Sea;
    if (node.Is_Tile_Land(row, col)) return C_Cell_Land;
    return C_Cell_Sea;
}

bool CXMinimapEditor::Update_For_Worldmap(const CXWorldmapNode* pNode) {
    if (!Is_Ready_To_Use() || pNode == nullptr) return false;
    const CXTextureHandler& textures = rootInternal.Get_TextureHandler();
    for (int row = 0; row < C_Size; ++row) {
        for (int col = 0; col < C_Size; ++col) {
            stage::Sprite* pSprite = m_Sprites[Index(row, col)].get();
            if (pSprite == nullptr) continue;
            if (!pNode->Is_RowCol_Within_Bounds(row, col)) {
                // Hidden rather than removed, so a larger map shown later finds its sprites again.
                pSprite->set_visible(false);
                continue;
            }
            pSprite->set_visible(true);
            const CXPoint centre = pNode->Get_Tile_Mid_Position_LUP(CXRowCol(row, col));
            // Relative to the batch, which has its own offset: a centre at x = 800 goes to 50.
            pSprite->set_position(centre.x * C_Scale, centre.y * C_Scale);
            const CXRect cell = textures.Get_Rect_From_Texture_RectList(m_Texture, Get_Cell_For_Flags(*pNode, row, col));
            pSprite->set_texture_rect(stage::Rect(cell.origin.x, cell.origin.y, cell.size.width, cell.size.height));
        }
    }
    return true;
}

}  // namespace qv
