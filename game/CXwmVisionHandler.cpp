#include "game/CXwmVisionHandler.h"

#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

CXwmVisionHandler::~CXwmVisionHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXwmVisionHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_AllInVision = false;
    for (Grid& grid : m_Visibility) grid.fill(0);
    m_Ready = true;
    rootGame.Write_Log("Success - APP ai - CXwmVisionHandler::Initialize()\n\n");
    return true;
}

bool CXwmVisionHandler::Shutdown() {
    if (!m_Constructed || !m_Ready) return false;
    m_Ready = false;
    rootGame.Write_Log("Success - APP ai - CXwmVisionHandler::Shutdown()\n\n");
    return true;
}

bool CXwmVisionHandler::Is_Tile_In_Vision(POID player, const CXRowCol& tile) const {
    if (!Is_Valid_POID(player) || !TILE_HELPERSYSTEM_ID_LEGAL(tile)) return false;
    return m_Visibility[static_cast<std::size_t>(player)][static_cast<std::size_t>(Cell_Index(tile))] != 0;
}

void CXwmVisionHandler::Mark_Player_Objects(POID player) {
    m_Scratch.fill(0);
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = m_pGame->Get_GameObject(id);
        if (pObject == nullptr || !pObject->Is_Ready_To_Use() || pObject->m_Owner != player) continue;
        if (TILE_HELPERSYSTEM_ID_LEGAL(pObject->m_Tile)) m_Scratch[static_cast<std::size_t>(Cell_Index(pObject->m_Tile))] = 1;
    }
}

bool CXwmVisionHandler::Update_Player_Vision(POID player) {
    CXWorldmapNode* pNode = m_pGame->Get_Worldmap_Node();
    if (!Is_Ready_To_Use() || pNode == nullptr || !Is_Valid_POID(player)) return false;
    Mark_Player_Objects(player);
    const bool shown = player == m_pGame->Get_Human_Player_ID();
    Grid& grid = m_Visibility[static_cast<std::size_t>(player)];
    for (int row = 0; row < C_TileTable_Rows; ++row) {
        for (int col = 0; col < C_TileTable_Cols; ++col) {
            const std::size_t cell = static_cast<std::size_t>(row * C_TileTable_Cols + col);
            if (grid[cell] == m_Scratch[cell]) continue;
            grid[cell] = m_Scratch[cell];
            // A computer player's changes are kept but not shown.
            if (m_AllInVision || shown) pNode->Set_Vision_For_Tile(CXRowCol(row, col), m_AllInVision || grid[cell] != 0);
        }
    }
    return true;
}

}  // namespace qv
