#pragma once
// What every player sees: one grid of 44 x 82 visibility bytes per player slot, recomputed from
// the player's objects after every change, with the human's changes pushed to the map node.
// (Being completed: for now an object sees only its own tile; vision ranges with mountain
// shadows, the settlements' radius and the unknown-unit marks come with the vision rules.)
#include <array>
#include <cstdint>

#include "engine/core/CXGeometry.h"
#include "game/CXGameIDHandler.h"
#include "worldmap/CXwmGridLimits.h"

namespace qv {

class CXGameHandler;

class CXwmVisionHandler {
public:
    // Objects, the map node and the human are those of this game handler.
    explicit CXwmVisionHandler(const CXGameHandler& game) : m_pGame(&game) {}
    CXwmVisionHandler(const CXwmVisionHandler&) = delete;
    CXwmVisionHandler& operator=(const CXwmVisionHandler&) = delete;
    ~CXwmVisionHandler();

    bool Initialize();
    // Whether it was ready.
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // False for a player above 7 or a tile outside the grid; needs no readiness.
    bool Is_Tile_In_Vision(POID player, const CXRowCol& tile) const;
    // False when not ready, without a map node or for a player above 7.
    bool Update_Player_Vision(POID player);

    bool Is_All_In_Vision() const { return m_AllInVision; }
    POID Get_Vision_Player() const { return m_VisionPlayer; }

private:
    static constexpr int C_Numof_Cells = C_TileTable_Rows * C_TileTable_Cols;
    using Grid = std::array<std::uint8_t, C_Numof_Cells>;

    static int Cell_Index(const CXRowCol& tile) { return tile.row * C_TileTable_Cols + tile.col; }
    void Mark_Player_Objects(POID player);

    const CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    POID m_VisionPlayer = 0;
    bool m_AllInVision = false;
    std::array<Grid, C_Max_Players> m_Visibility{};
    Grid m_Scratch{};
};

}  // namespace qv
