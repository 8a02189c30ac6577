/*
 * Keeps the two rows as one array of eighteen slots, where the second row starts at slot 9. The
 * widgets are only painted from that array; nothing is read back from them but a grid's size. A
 * touch or the automatic choice changes marks first, and Update_For_Current_Data then repaints the
 * cells and the count label. The ready state guards setup, clearing, counting and listing, and the
 * sprites a slot holds are given back by Shutdown or Clear_All_Slots.
 */
#include "app/CXGUnitScenarioTrans.h"

#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXImageGrid.h"
#include "engine/gui/GXLabel.h"
#include "engine/media/CXSprite.h"
#include "game/CXGameRoot.h"

namespace qv {

namespace {

constexpr CXColor3B C_Color_Below_Limit{255, 180, 140};
constexpr CXColor3B C_Color_At_Limit{120, 255, 80};

// A null grid counts as having no cells, so the range test in Set_Cell_Look also covers a missing
// widget.
int Numof_Cells(const GXImageGrid* pGrid) {
    if (pGrid == nullptr) return 0;
    const CXRowsCols grid = pGrid->Get_Grid();
    return grid.rows * grid.cols;
}

}  // namespace

bool CXGUnitScenarioTrans::Initialize(CXID) {
    if (!Enter_Ready()) return false;
    // This overwrites sprite pointers without releasing them; Shutdown has released and nulled
    // them before a later start gets here.
    m_Slots.fill(SXUnitScnTransSlot{});
    m_Limit = 0;
    rootGame.Write_Log("Success - APP - CXGUnitScenarioTrans::Initialize()");
    rootGame.Write_Log("\n\n");
    return true;
}

void CXGUnitScenarioTrans::Release_Slot_Sprites(SXUnitScnTransSlot& slot) {
    // The loop takes each pointer by reference so that the null lands in the slot itself, and a
    // second pass finds nothing to release.
    for (CXSprite*& pSprite : slot.m_pSprites) {
        if (pSprite == nullptr) continue;
        rootInternal.Get_SpriteHandler().ReleaseSprite(pSprite->Get_ID());
        pSprite = nullptr;
    }
}

bool CXGUnitScenarioTrans::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    // Only the sprites go here. Marks and units stay in the slots until the next Initialize wipes
    // them.
    for (SXUnitScnTransSlot& slot : m_Slots) Release_Slot_Sprites(slot);
    Leave_Ready();
    rootGame.Write_Log("Success - APP - CXGUnitScenarioTrans::Shutdown()\n\n");
    return true;
}

void CXGUnitScenarioTrans::Set_Visible(bool visible) const {
    if (!Is_Ready_To_Use()) return;
    for (const SXUnitScnTransSlot& slot : m_Slots) {
        for (CXSprite* pSprite : slot.m_pSprites) {
            if (pSprite != nullptr) pSprite->Set_Visible(visible);
        }
    }
}

void CXGUnitScenarioTrans::Set_Cell_Look(GXImageGrid* pGrid, int cell, int look) {
    if (cell < 0 || cell >= Numof_Cells(pGrid)) return;
    pGrid->Set_Texture_Rect_Index(look, cell);
}

void CXGUnitScenarioTrans::Clear_All_Slots() {
    if (!Is_Ready_To_Use()) return;
    for (SXUnitScnTransSlot& slot : m_Slots) {
        // Release must come before the reset, which would otherwise drop the pointers to sprites
        // still held by the handler.
        Release_Slot_Sprites(slot);
        slot = SXUnitScnTransSlot{};
    }
    const struct {
        GXImageGrid* pGrid;
        int look;
    } rows[] = {{m_Widgets.m_pRow1, C_Look_Row1}, {m_Widgets.m_pRow2, C_Look_Row2}};
    for (const auto& row : rows) {
        // Clearing paints as many columns as the grid has, not a fixed nine, and a null grid gives
        // zero columns, so the loop never touches it.
        const int columns = row.pGrid != nullptr ? row.pGrid->Get_Grid().cols : 0;
        for (int col = 0; col < columns; ++col) row.pGrid->Set_Texture_Rect_Index(row.look, CXRowCol(0, col));
    }
}

bool CXGUnitScenarioTrans::Set_Data_From_Player(POID, CXID, int, CXList<SGameUnit_ScnTrans_Data>,
                                                CXList<SGameUnit_ScnTrans_Data>) {
    return true;
}

int CXGUnitScenarioTrans::Get_Numof_Marked_Cells() const {
    if (!Is_Ready_To_Use()) return 0;
    int marked = 0;
    // The conditional takes in the whole && test, so each slot adds 1 or 0. A mark on an empty
    // slot doesn't count.
    for (const SXUnitScnTransSlot& slot : m_Slots) marked += slot.m_Occupied && slot.m_Marked ? 1 : 0;
    return marked;
}

void CXGUnitScenarioTrans::Update_ImageGrid_TextureRects() const {
    const struct {
        GXImageGrid* pGrid;
        int firstSlot;
        int unmarkedLook;
    } rows[] = {{m_Widgets.m_pRow1, 0, C_Look_Row1}, {m_Widgets.m_pRow2, C_Slots_Per_Row, C_Look_Row2}};
    for (const auto& row : rows) {
        for (int i = 0; i < C_Slots_Per_Row; ++i) {
            const SXUnitScnTransSlot& slot = m_Slots[static_cast<std::size_t>(row.firstSlot + i)];
            // Empty slots are passed over and their cells keep the look they had; Clear_All_Slots
            // is what puts the row's base look back.
            if (slot.m_Occupied) Set_Cell_Look(row.pGrid, i, slot.m_Marked ? C_Look_Marked : row.unmarkedLook);
        }
    }
}

void CXGUnitScenarioTrans::Update_For_Current_Data() const {
    Update_ImageGrid_TextureRects();
    GXLabel* pLabel = m_Widgets.m_pMarkedInfo;
    if (pLabel == nullptr) return;
    const int marked = Get_Numof_Marked_Cells();
    CXString text("Units marked: ");
    text += CXString(marked);
    text += "/";
    text += CXString(m_Limit);
    text += "  (mark ";
    // With a limit of 5 and 2 marks the label reads "Units marked: 2/5  (mark 3 more)".
    text += CXString(m_Limit - marked);
    text += " more)";
    pLabel->Set_Text(text);
    pLabel->Set_Color(marked < m_Limit ? C_Color_Below_Limit : C_Color_At_Limit);
}

void CXGUnitScenarioTrans::Mark_While_Below_Limit(SXUnitScnTransSlot& slot) {
    // The marks are recounted on every call, so callers may run this over many slots and it stops
    // marking by itself once the limit is reached.
    if (slot.m_Occupied && !slot.m_Marked && Get_Numof_Marked_Cells() < m_Limit) slot.m_Marked = true;
}

bool CXGUnitScenarioTrans::On_Touch_GridCell(CXRowCol cell, int row) {
    const int columns = m_Widgets.m_pRow1 != nullptr ? m_Widgets.m_pRow1->Get_Grid().cols : 0;
    // Flattens the touched cell with the first grid's column count, whichever row was touched.
    // With nine columns, column 4 in row 1 gives index 4 and so slot 13.
    const int index = cell.row * columns + cell.col;
    if (index < 0 || index >= C_Slots_Per_Row) return false;
    if (row == 0 || row == 1) {
        SXUnitScnTransSlot& slot = Slot(row * C_Slots_Per_Row + index);
        // Removing a mark is possible at the limit too, which frees a place for another unit.
        if (slot.m_Occupied && slot.m_Marked) {
            slot.m_Marked = false;
        } else {
            Mark_While_Below_Limit(slot);
        }
    }
    Update_For_Current_Data();
    return true;
}

void CXGUnitScenarioTrans::Auto_Choose() {
    // All old marks must be gone before the second loop, since they would use up the limit. With a
    // limit of 3 and units in slots 0, 2, 5 and 9, slots 0, 2 and 5 get marked.
    for (SXUnitScnTransSlot& slot : m_Slots) slot.m_Marked = false;
    for (SXUnitScnTransSlot& slot : m_Slots) Mark_While_Below_Limit(slot);
    Update_For_Current_Data();
}

CXList<SGameUnit_ScnTrans_Data> CXGUnitScenarioTrans::Get_Marked_Units_As_List() const {
    CXList<SGameUnit_ScnTrans_Data> units;
    if (!Is_Ready_To_Use()) return units;
    for (const SXUnitScnTransSlot& slot : m_Slots) {
        if (slot.m_Occupied && slot.m_Marked) units.push_back(slot.m_Unit);
    }
    return units;
}

bool CXGUnitScenarioTrans::Test_Seam_Fill_Slot(int index, const SGameUnit_ScnTrans_Data& unit) {
    if (index < 0 || index >= C_Numof_Slots) return false;
    Slot(index).m_Occupied = true;
    Slot(index).m_Unit = unit;
    return true;
}

}  // namespace qv
