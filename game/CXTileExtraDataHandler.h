#pragma once
// Per-tile data derived from the provinces on the 44 x 82 grid: who owns the tile, and whether
// it lies on a province border, next to one, or on the coast. The border table feeds the
// neighbour provinces; owners, next-to-border and coast are shown by a test display only.
#include <array>
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"
#include "worldmap/QVGridLimits.h"

namespace qv {

class CXGameHandler;

class CXTileExtraDataHandler {
public:
    // The province table and the map node are read through the game handler; without one the
    // border and coast computation does nothing.
    explicit CXTileExtraDataHandler(const CXGameHandler* pGame = nullptr) : m_pGame(pGame) {}
    void Set_GameHandler(const CXGameHandler* pGame) { m_pGame = pGame; }
    CXTileExtraDataHandler(const CXTileExtraDataHandler&) = delete;
    CXTileExtraDataHandler& operator=(const CXTileExtraDataHandler&) = delete;
    ~CXTileExtraDataHandler();

    // Clears all five tables.
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Tiles outside the grid are skipped.
    void Set_Owner_By_TileList(POID owner, const CXTileList& tiles);
    void Clear_Owner_All_Tiles();
    // Border: in a province with a tile of another province within one step. Coast: land with
    // a tile that is not land within one step. Next to border: in a province, not a border
    // tile, with a border tile within one step.
    bool Calculate_Tile_At_Borders_And_Coast();

    // False (owner untouched) for a tile without an owner or outside the grid.
    bool Get_Tile_Owner(const CXRowCol& tile, POID& owner) const;
    bool Is_Tile_At_Border(const CXRowCol& tile) const { return Read(m_Border, tile); }
    bool Is_Tile_Next_To_Border(const CXRowCol& tile) const { return Read(m_NextToBorder, tile); }
    bool Is_Tile_At_Coast(const CXRowCol& tile) const { return Read(m_Coast, tile); }

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;
    using Flags = std::array<std::uint8_t, C_Numof_Cells>;

    static std::size_t Cell(const CXRowCol& tile) {
        return static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col);
    }
    bool Read(const Flags& table, const CXRowCol& tile) const {
        return Is_Ready_To_Use() && TILE_HELPERSYSTEM_ID_LEGAL(tile) && table[Cell(tile)] != 0;
    }

    const CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    Flags m_TileOwned{};
    std::array<POID, C_Numof_Cells> m_TileOwner{};
    Flags m_Border{};
    Flags m_NextToBorder{};
    Flags m_Coast{};
};

}  // namespace qv
