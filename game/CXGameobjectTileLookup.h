#pragma once
// Which unit and which settlement stand on each tile of the 44 x 82 rules grid. Kept step by step
// as objects are created, moved and released, and rebuilt from the game handler's object table
// once per frame. The lookup never owns an object.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/CXGeometry.h"
#include "game/CXGameIDHandler.h"
#include "worldmap/QVGridLimits.h"

namespace qv {

class CXGameHandler;

// An id is meaningful only while its present flag is set; clearing leaves the last id behind.
struct SXGameobjectTileCell {
    bool m_UnitPresent = false;
    GOID m_UnitID = 0;
    bool m_BuildingPresent = false;
    GOID m_BuildingID = 0;
};

class CXGameobjectTileLookup {
public:
    // Objects are read from this handler's table.
    explicit CXGameobjectTileLookup(const CXGameHandler& game) : m_pGame(&game) {}
    CXGameobjectTileLookup(const CXGameobjectTileLookup&) = delete;
    CXGameobjectTileLookup& operator=(const CXGameobjectTileLookup&) = delete;
    ~CXGameobjectTileLookup();

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    bool Clear();
    // Clear, then every ready object of the table in id order: a higher id wins a shared cell.
    bool Refresh();
    bool Add_New_GameObject(GOID id);
    // Clears the object's presence at its current tile, when the cell names it.
    void Delete_GameObject(GOID id);
    // The object's own tile fields are left to the caller.
    bool Move_GameObject_To_Tile(GOID id, const CXRowCol& tile);

    void Set_GameUnit_Present(const CXRowCol& tile, bool present, GOID id);
    void Set_GameBuilding_Present(const CXRowCol& tile, bool present, GOID id);

    // Tiles outside the grid hold nothing: false and id 0.
    bool Is_GameUnit_Present_At_Tile(const CXRowCol& tile) const {
        const SXGameobjectTileCell* pCell = Find_Cell(tile);
        return pCell != nullptr && pCell->m_UnitPresent;
    }
    GOID Get_GameUnit_ID_At_Tile(const CXRowCol& tile) const {
        const SXGameobjectTileCell* pCell = Find_Cell(tile);
        return pCell != nullptr ? pCell->m_UnitID : 0;
    }
    bool Is_GameBuilding_Present_At_Tile(const CXRowCol& tile) const {
        const SXGameobjectTileCell* pCell = Find_Cell(tile);
        return pCell != nullptr && pCell->m_BuildingPresent;
    }
    GOID Get_GameBuilding_ID_At_Tile(const CXRowCol& tile) const {
        const SXGameobjectTileCell* pCell = Find_Cell(tile);
        return pCell != nullptr ? pCell->m_BuildingID : 0;
    }
    // The unit when one is present, else the settlement when one is present, else 0.
    GOID Get_GameObject_ID_At_Tile(const CXRowCol& tile) const;

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;

    // Null outside the grid (rows and columns compared unsigned).
    const SXGameobjectTileCell* Find_Cell(const CXRowCol& tile) const {
        if (static_cast<std::uint32_t>(tile.row) >= static_cast<std::uint32_t>(C_TileTable_Rows) ||
            static_cast<std::uint32_t>(tile.col) >= static_cast<std::uint32_t>(C_TileTable_Cols)) {
            return nullptr;
        }
        return &m_Cells[static_cast<std::size_t>(tile.row * C_TileTable_Cols + tile.col)];
    }
    SXGameobjectTileCell* Find_Cell(const CXRowCol& tile) {
        return const_cast<SXGameobjectTileCell*>(std::as_const(*this).Find_Cell(tile));
    }
    void Clear_All_Present_Flags();
    // Marks (present) or clears the object at its own tile, by its kind.
    void Mark_Object(GOID id, bool present);
    void Mark_Object_At(GOID id, std::int32_t kind, const CXRowCol& tile);

    const CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    std::array<SXGameobjectTileCell, C_Numof_Cells> m_Cells{};
};

}  // namespace qv
