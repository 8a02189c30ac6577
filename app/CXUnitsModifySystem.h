#pragma once
// The logic behind the start-of-scenario healing window: up to four pages of twelve unit
// cells; the player marks damaged units while the gold lasts and heals all marked ones at once
// for their summed cost. Nothing fills the cells in play; tests fill them through the seam.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/media/CXTextNode.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXSprite;
class GXButton;
class GXImageGrid;

struct SXUnitsModifyCell {
    bool m_Occupied = false;
    bool m_Marked = false;
    GOID m_Unit = 0;
    int m_GoldCost = 0;
    // Owned, null when absent; the second shows the unit's hit-point bar.
    std::array<CXSprite*, 3> m_pSprites{};
};

// The window's widgets the object writes to; null ones are passed over.
struct SXUnitsModifyWidgets {
    GXImageGrid* m_pGrid = nullptr;
    GXButton* m_pHeal = nullptr;
    GXButton* m_pPageLeft = nullptr;
    GXButton* m_pPageRight = nullptr;
};

class CXUnitsModifySystem : public CXReadyFlags {
public:
    static constexpr int C_Numof_Pages = 4;
    static constexpr int C_Cells_Per_Page = 12;
    static constexpr int C_Dot_Cell = 36;
    static constexpr int C_Dot_Cell_Active = 35;
    // Grid looks.
    static constexpr int C_Look_Empty = 0;
    static constexpr int C_Look_Healable = 1;
    static constexpr int C_Look_Healthy = 2;
    static constexpr int C_Look_Marked = 3;
    static constexpr int C_Look_Too_Expensive = 4;

    void Set_Widgets(const SXUnitsModifyWidgets& widgets) { m_Widgets = widgets; }

    bool Initialize(CXID scene);
    bool Shutdown();
    void Set_Visible(bool visible);
    void Clear_All_Slots();
    // Changes nothing: how the cells would be filled is not decided.
    bool Set_Data_From_Player(POID player, CXID scene);
    bool Set_Page_Visible(int page, bool visible);
    int Get_Current_GoldCost() const;
    bool Update_ImageGrid_TextureRects();
    bool Set_Active_Page(int page);
    void Page_Forward();
    void Page_Backward();
    bool On_Touch_GridCell(CXRowCol cell);
    bool Do_Healing();

    int Get_Numof_Pages() const { return m_NumofPages; }
    int Get_Active_Page() const { return m_ActivePage; }
    const SXUnitsModifyCell& Get_Cell(int page, int index) const { return m_Pages[Slot(page, index)]; }
    CXTextNode& Get_Cell_Text(int page, int index) { return m_Texts[Slot(page, index)]; }
    CXSprite* Get_Page_Dot(int page) const { return m_pPageDots[static_cast<std::size_t>(page)]; }

    // Test seam: nothing in play occupies a cell, sets the page count or the player.
    bool Test_Seam_Fill_Cell(int page, int index, GOID unit, int goldCost, CXSprite* pHitPointSprite);
    void Test_Seam_Set_Numof_Pages(int pages) { m_NumofPages = pages; }
    void Test_Seam_Set_Player(POID player) { m_Player = player; }

private:
    static std::size_t Slot(int page, int index) {
        return static_cast<std::size_t>(page * C_Cells_Per_Page + index);
    }
    SXUnitsModifyCell& Cell(int index) { return m_Pages[Slot(m_ActivePage, index)]; }
    int Get_Gold_Left() const;
    void Set_Heal_Button_Total(int total) const;
    void Show_HP_Cell(const SXUnitsModifyCell& cell, int infoCell) const;
    static void Release_Sprite(CXSprite*& pSprite);
    void Set_Cell_Nodes_Visible(int page, bool visible);

    POID m_Player = 0;
    int m_NumofPages = 0;
    int m_ActivePage = 0;
    std::array<CXSprite*, C_Numof_Pages> m_pPageDots{};
    std::array<SXUnitsModifyCell, C_Numof_Pages * C_Cells_Per_Page> m_Pages{};
    std::array<CXTextNode, C_Numof_Pages * C_Cells_Per_Page> m_Texts;
    SXUnitsModifyWidgets m_Widgets;
};

}  // namespace qv
