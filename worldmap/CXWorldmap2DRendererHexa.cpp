/*
 * Builds the hexagon grid outline of the map as line segments in a draw node held by the map
 * layer, and shows, hides or queries that node. The map node is looked up for the grid's size,
 * tile centres and land test, while the layer keeps the drawn result. Each operation answers false
 * unless the renderer is ready and the map layer exists.
 */
#include "worldmap/CXWorldmap2DRendererHexa.h"

#include "platform/AppGameLayer.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

// Also refused until the first tile layer has its batch.
bool CXWorldmap2DRendererHexa::Build_Layer_Hexagon_Outline() {
    if (!Is_Ready_To_Use() || pAppGameLayer == nullptr || Get_Layer_Batch(0) == nullptr) return false;
    pAppGameLayer->Create_Hexagon_Outline_DrawNode(C_Outline_Z);
    const CXWorldmapNode* pNode = Find_Node();
    if (pNode == nullptr) return false;
    // Corners are offsets from the tile centre with y growing upwards. For an 80 by 60 tile
    // centred on (100, 100) they are topRight (120, 130), right (140, 100), bottomRight (120, 70)
    // and bottomLeft (80, 70).
    const float halfW = pNode->Get_Tile_Size().width / 2.0f;
    const float halfH = pNode->Get_Tile_Size().height / 2.0f;
    const float quarterW = pNode->Get_Tile_Size().width / 4.0f;
    for (int row = 0; row < pNode->Get_Numof_Rows(); ++row) {
        for (int col = 0; col < pNode->Get_Numof_Cols(); ++col) {
            const CXPoint c = pNode->_Get_Tile_Mid_Position(CXRowCol(row, col));
            const stage::Color4F colour = pNode->Is_Tile_Land(row, col) ? C_Outline_Land : C_Outline_Water;
            const CXPoint topRight(c.x + quarterW, c.y + halfH);
            const CXPoint right(c.x + halfW, c.y);
            const CXPoint bottomRight(c.x + quarterW, c.y - halfH);
            const CXPoint bottomLeft(c.x - quarterW, c.y - halfH);
            pAppGameLayer->Add_Hexagon_Outline_Element(topRight.x, topRight.y, right.x, right.y, colour);
            pAppGameLayer->Add_Hexagon_Outline_Element(right.x, right.y, bottomRight.x, bottomRight.y, colour);
            pAppGameLayer->Add_Hexagon_Outline_Element(bottomRight.x, bottomRight.y, bottomLeft.x, bottomLeft.y,
                                                       colour);
        }
    }
    return true;
}

bool CXWorldmap2DRendererHexa::Show_Layer_Hexagon_Outline() {
    if (!Is_Ready_To_Use() || pAppGameLayer == nullptr) return false;
    pAppGameLayer->Show__Hexagon_Outline_DrawNode();
    return true;
}

bool CXWorldmap2DRendererHexa::Hide_Layer_Hexagon_Outline() {
    if (!Is_Ready_To_Use() || pAppGameLayer == nullptr) return false;
    pAppGameLayer->Hide__Hexagon_Outline_DrawNode();
    return true;
}

bool CXWorldmap2DRendererHexa::Is_Layer_Hexagon_Outline_Visible() const {
    return Is_Ready_To_Use() && pAppGameLayer != nullptr && pAppGameLayer->Is__Hexagon_Outline_DrawNode__Visible();
}

}  // namespace qv
