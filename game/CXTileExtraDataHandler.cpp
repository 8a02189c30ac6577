#include "game/CXTileExtraDataHandler.h"

namespace qv {

CXTileExtraDataHandler::~CXTileExtraDataHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXTileExtraDataHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_TileOwned.fill(0);
    m_TileOwner.fill(0);
    m_Border.fill(0);
    m_NextToBorder.fill(0);
    m_Coast.fill(0);
    m_Ready = true;
    return true;
}

bool CXTileExtraDataHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

void CXTileExtraDataHandler::Set_Owner_By_TileList(POID owner, const CXTileList& tiles) {
    if (!Is_Ready_To_Use()) return;
    for (const CXRowCol& tile : tiles) {
        if (!TILE_HELPERSYSTEM_ID_LEGAL(tile)) continue;
        m_TileOwned[Cell(tile)] = 1;
        m_TileOwner[Cell(tile)] = owner;
    }
}

void CXTileExtraDataHandler::Clear_Owner_All_Tiles() {
    if (!Is_Ready_To_Use()) return;
    m_TileOwned.fill(0);
    m_TileOwner.fill(0);
}

bool CXTileExtraDataHandler::Get_Tile_Owner(const CXRowCol& tile, POID& owner) const {
    if (!Read(m_TileOwned, tile)) return false;
    owner = m_TileOwner[Cell(tile)];
    return true;
}

}  // namespace qv
