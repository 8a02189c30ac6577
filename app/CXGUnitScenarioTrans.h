#pragma once
// The logic behind the unit transfer window: two rows of nine slots for the units that may go
// along into the next scenario, a mark per slot limited to a number of units, the count label
// and an automatic choice. Nothing fills the slots in play; tests fill them through the seam.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXList.h"
#include "engine/core/CXReadyFlags.h"
#include "game/CXGameIDHandler.h"
#include "game/SGameUnit_ScnTrans_Data.h"

namespace qv {

class CXSprite;
class GXImageGrid;
class GXLabel;

struct SXUnitScnTransSlot {
    bool m_Occupied = false;
    bool m_Marked = false;
    SGameUnit_ScnTrans_Data m_Unit;
    // Owned; released through the sprite handler.
    std::array<CXSprite*, 3> m_pSprites{};
};

// The window's widgets the object writes to; null ones are passed over.
struct SXUnitScnTransWidgets {
    GXImageGrid* m_pRow1 = nullptr;
    GXImageGrid* m_pRow2 = nullptr;
    GXLabel* m_pMarkedInfo = nullptr;
};

class CXGUnitScenarioTrans : public CXReadyFlags {
public:
    static constexpr int C_Slots_Per_Row = 9;
    static constexpr int C_Numof_Slots = 2 * C_Slots_Per_Row;
    // Grid looks.
    static constexpr int C_Look_Marked = 0;
    static constexpr int C_Look_Row1 = 1;
    static constexpr int C_Look_Row2 = 2;

    void Set_Widgets(const SXUnitScnTransWidgets& widgets) { m_Widgets = widgets; }

    bool Initialize(CXID scene);
    bool Shutdown();
    void Set_Visible(bool visible) const;
    void Clear_All_Slots();
    // Changes nothing: how the slots would be filled is not decided.
    bool Set_Data_From_Player(POID player, CXID scene, int limit, CXList<SGameUnit_ScnTrans_Data> carried,
                              CXList<SGameUnit_ScnTrans_Data> recruited);
    int Get_Numof_Marked_Cells() const;
    void Update_ImageGrid_TextureRects() const;
    void Update_For_Current_Data() const;
    // Row 0 addresses the first row's slots, row 1 the second's.
    bool On_Touch_GridCell(CXRowCol cell, int row);
    void Auto_Choose();
    CXList<SGameUnit_ScnTrans_Data> Get_Marked_Units_As_List() const;

    const SXUnitScnTransSlot& Get_Slot(int index) const { return m_Slots[static_cast<std::size_t>(index)]; }
    int Get_Limit() const { return m_Limit; }
    POID Get_Player() const { return m_Player; }

    // Test seam: nothing in play occupies a slot or sets the limit.
    bool Test_Seam_Fill_Slot(int index, const SGameUnit_ScnTrans_Data& unit);
    void Test_Seam_Set_Limit(int limit) { m_Limit = limit; }

private:
    SXUnitScnTransSlot& Slot(int index) { return m_Slots[static_cast<std::size_t>(index)]; }
    static void Release_Slot_Sprites(SXUnitScnTransSlot& slot);
    // Writes a look only to a cell the grid has.
    static void Set_Cell_Look(GXImageGrid* pGrid, int cell, int look);
    void Mark_While_Below_Limit(SXUnitScnTransSlot& slot);

    POID m_Player = 0;
    int m_Limit = 0;
    std::array<SXUnitScnTransSlot, C_Numof_Slots> m_Slots{};
    SXUnitScnTransWidgets m_Widgets;
};

}  // namespace qv
