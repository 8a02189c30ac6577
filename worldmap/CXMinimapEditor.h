#pragma once
// A small overview of a map for map editing: one sprite per tile at a
// sixteenth of the tile's position, cut from a sheet of five terrain colour
// cells, all in one hidden sprite batch on the GUI layer. The game's own
// minimap is another thing.
#include <array>

#include "engine/core/CXID.h"
#include "stage/ref.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"

namespace qv {

class CXWorldmapNode;

class CXMinimapEditor {
public:
    static constexpr int C_Size = 64;
    static constexpr int C_Batch_Z = 20;
    static constexpr float C_Scale = 0.0625f;
    static constexpr float C_Position = 10.0f;
    // Cells of the terrain sheet; rivers show as sea.
    static constexpr int C_Cell_Sea = 0;
    static constexpr int C_Cell_Land = 1;
    static constexpr int C_Cell_Forest = 2;
    static constexpr int C_Cell_Hill = 3;
    static constexpr int C_Cell_Mountain = 4;

    CXMinimapEditor() = default;
    CXMinimapEditor(const CXMinimapEditor&) = delete;
    CXMinimapEditor& operator=(const CXMinimapEditor&) = delete;

    // Refused when already ready or without the GUI layer; false when the
    // texture is missing. Makes all 64 x 64 sprites once.
    bool Setup(CXID texture);
    bool Release();
    // Rows and columns 0-63 of the map are shown; the rest of the table is hidden.
    bool Update_For_Worldmap(const CXWorldmapNode* pNode);
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // What tests read back.
    stage::SpriteBatch* Get_Batch() const { return m_pBatch.get(); }
    stage::Sprite* Get_Sprite(int row, int col) const;
    // The cell a tile's terrain flags show.
    static int Get_Cell_For_Flags(const CXWorldmapNode& node, int row, int col);

private:
    void Clear_Sprites();

    bool m_Constructed = true;
    CXID m_Texture = 0;
    bool m_Ready = false;
    stage::Ref<stage::SpriteBatch> m_pBatch;
    std::array<stage::Ref<stage::Sprite>, C_Size * C_Size> m_Sprites{};
};

}  // namespace qv
