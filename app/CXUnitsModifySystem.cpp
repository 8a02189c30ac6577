/*
 * Lets the player buy healing for units shown on pages of cells. A touch marks or unmarks a cell,
 * and the cost of all marks is summed afresh whenever it is needed, so no running total can drift
 * from the marks. Do_Healing hands the marked units and that sum to the game. Cells and their
 * texts lie in flat arrays that share the index from Slot, and m_NumofPages limits which pages
 * count.
 */
#include "app/CXUnitsModifySystem.h"

#include "app/QVAppResourceIDs.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/gui/GXButton.h"
#include "engine/gui/GXImageGrid.h"
#include "engine/media/CXSprite.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "gamegfx/CXGObjTexInfoProvider.h"

namespace qv {

namespace {

constexpr int C_Z_Page_Dot = 700;
constexpr CXColor3B C_Text_Color{255, 255, 200};
constexpr CXColor3B C_HP_Color{0, 255, 0};

CXSprite* Create_Page_Dot(CXID scene, int page) {
    CXSprite* pDot = rootInternal.Get_SpriteHandler().CreateSprite(IDTexture_GuiSheet_01, scene,
                                                                   CXUnitsModifySystem::C_Dot_Cell,
                                                                   E_SPRITE_TYPE_PLAIN, E_LAYER_INDEX_GUI);
    if (pDot == nullptr) return nullptr;
    if (stage::Sprite* pNode = pDot->Get_Sprite_Node()) {
        pNode->set_local_z(C_Z_Page_Dot);
        pNode->set_scale(1.0f);
    }
    // Stays hidden until Set_Active_Page shows the dots of the pages in use.
    pDot->Set_Visible(false);
    // Dots stand 30 apart: page 0 at x 380, page 2 at x 440.
    pDot->Set_Pos(CXPoint(380.0f + 30.0f * static_cast<float>(page), 130.0f));
    return pDot;
}

void Show_Sheet_Cell(CXSprite* pSprite, CXID sheet, int cell) {
    if (pSprite != nullptr) {
        // Passes just a rectangle, so the sprite must already draw from that sheet.
        pSprite->Set_Texture_Rect(rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(sheet, cell));
    }
}

}  // namespace

bool CXUnitsModifySystem::Initialize(CXID scene) {
    if (!Enter_Ready()) return false;
    m_NumofPages = 0;
    m_ActivePage = 0;
    for (int k = 0; k < C_Numof_Pages; ++k) m_pPageDots[static_cast<std::size_t>(k)] = Create_Page_Dot(scene, k);
    CXTextNodeHandler& texts = rootInternal.Get_TextNodeHandler();
    // Runs over the cells of all pages at once; the text with the same index belongs to the cell.
    for (std::size_t i = 0; i < m_Pages.size(); ++i) {
        m_Pages[i] = SXUnitsModifyCell{};
        CXTextNode& text = m_Texts[i];
        texts.Create_TextNode(text, scene, CXString("Hello World!"), IDFont_01, CXPoint(0.0f, 0.0f));
        text.Set_String(CXString("12"));
        text.Set_Color(C_Text_Color);
    }
    rootGame.Write_Log("Success - APP - CXUnitsModifySystem::Initialize()");
    rootGame.Write_Log("\n\n");
    return true;
}

// Takes the pointer by reference and nulls it, so releasing the same member twice does nothing the
// second time.
void CXUnitsModifySystem::Release_Sprite(CXSprite*& pSprite) {
    if (pSprite == nullptr) return;
    rootInternal.Get_SpriteHandler().ReleaseSprite(pSprite->Get_ID());
    pSprite = nullptr;
}

bool CXUnitsModifySystem::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    for (CXSprite*& pDot : m_pPageDots) Release_Sprite(pDot);
    for (SXUnitsModifyCell& cell : m_Pages) {
        for (CXSprite*& pSprite : cell.m_pSprites) Release_Sprite(pSprite);
    }
    Leave_Ready();
    rootGame.Write_Log("Success - APP - CXUnitsModifySystem::Shutdown()");
    rootGame.Write_Log("\n\n");
    return true;
}

// Does no range check of its own; the page must lie within the arrays.
void CXUnitsModifySystem::Set_Cell_Nodes_Visible(int page, bool visible) {
    for (int i = 0; i < C_Cells_Per_Page; ++i) {
        m_Texts[Slot(page, i)].Set_Visible(visible);
        for (CXSprite* pSprite : m_Pages[Slot(page, i)].m_pSprites) {
            if (pSprite != nullptr) pSprite->Set_Visible(visible);
        }
    }
}

void CXUnitsModifySystem::Set_Visible(bool visible) {
    if (!Is_Ready_To_Use()) return;
    for (int page = 0; page < C_Numof_Pages; ++page) {
        CXSprite* pDot = m_pPageDots[static_cast<std::size_t>(page)];
        // Dots are hidden here but not shown, because how many belong on screen depends on the
        // page count, which Set_Active_Page applies. Showing also turns on the cells of all pages;
        // a Set_Active_Page afterwards leaves one page visible.
        if (!visible && pDot != nullptr) pDot->Set_Visible(false);
        Set_Cell_Nodes_Visible(page, visible);
    }
}

void CXUnitsModifySystem::Set_Heal_Button_Total(int total) const {
    if (m_Widgets.m_pHeal != nullptr) m_Widgets.m_pHeal->Set_Text(CXString(total), CXPoint(0.0f, 0.0f), GXGUI_CONF_POS_CENTER);
}

void CXUnitsModifySystem::Clear_All_Slots() {
    if (!Is_Ready_To_Use()) return;
    for (CXSprite* pDot : m_pPageDots) {
        if (pDot != nullptr) pDot->Set_Visible(false);
    }
    for (SXUnitsModifyCell& cell : m_Pages) {
        // Must precede the reset in the next step, which would otherwise lose the only pointers
        // the cell holds to its sprites.
        for (CXSprite*& pSprite : cell.m_pSprites) Release_Sprite(pSprite);
        cell = SXUnitsModifyCell{};
    }
    if (m_Widgets.m_pGrid != nullptr) m_Widgets.m_pGrid->Set_Texture_Rect_Index_All(C_Look_Empty);
    Set_Heal_Button_Total(0);
    if (m_Widgets.m_pHeal != nullptr) m_Widgets.m_pHeal->Set_Enabled(false);
}

bool CXUnitsModifySystem::Set_Data_From_Player(POID, CXID) { return true; }

bool CXUnitsModifySystem::Set_Page_Visible(int page, bool visible) {
    if (page < 0 || page >= m_NumofPages) return false;
    Set_Cell_Nodes_Visible(page, visible);
    return true;
}

// Marks on pages out of view count too: costs of 5 and 8 on the first page and 4 on the second
// give 17.
int CXUnitsModifySystem::Get_Current_GoldCost() const {
    int total = 0;
    for (int page = 0; page < m_NumofPages && page < C_Numof_Pages; ++page) {
        for (int i = 0; i < C_Cells_Per_Page; ++i) {
            const SXUnitsModifyCell& cell = m_Pages[Slot(page, i)];
            if (cell.m_Occupied && cell.m_Marked) total += cell.m_GoldCost;
        }
    }
    return total;
}

int CXUnitsModifySystem::Get_Gold_Left() const {
    const CXGamePlayer* pPlayer = root.GameHandler.Get_GamePlayer(m_Player);
    // What remains after paying for all marks: 20 gold with marks worth 17 leaves 3. A missing
    // player counts as having no gold.
    return (pPlayer != nullptr ? pPlayer->m_Gold : 0) - Get_Current_GoldCost();
}

bool CXUnitsModifySystem::Update_ImageGrid_TextureRects() {
    if (!Is_Valid_POID(m_Player)) return false;
    const int goldLeft = Get_Gold_Left();
    GXImageGrid* pGrid = m_Widgets.m_pGrid;
    // Without a grid this is 0, so the loop skips the pictures but still blanks the texts; a grid
    // smaller than a page is never indexed past its end.
    const int gridCells = pGrid != nullptr ? pGrid->Get_Grid().rows * pGrid->Get_Grid().cols : 0;
    for (int i = 0; i < C_Cells_Per_Page; ++i) {
        const SXUnitsModifyCell& cell = Cell(i);
        CXTextNode& text = m_Texts[Slot(m_ActivePage, i)];
        int look = C_Look_Healable;
        if (!cell.m_Occupied || cell.m_GoldCost <= 0) {
            look = cell.m_Occupied ? C_Look_Healthy : C_Look_Empty;
            text.Set_String(CXString());
        } else if (cell.m_Marked) {
            // Tested before the price because a marked cell's cost is already taken off goldLeft.
            // With 20 gold and a mark of 15, 5 is left, and the cell would otherwise look too
            // expensive although it is paid for.
            look = C_Look_Marked;
        } else if (goldLeft < cell.m_GoldCost) {
            look = C_Look_Too_Expensive;
        }
        if (i < gridCells) pGrid->Set_Texture_Rect_Index(look, i);
    }
    return true;
}

bool CXUnitsModifySystem::Set_Active_Page(int page) {
    if (page < 0 || page >= m_NumofPages || page >= C_Numof_Pages) return false;
    // Set before the grid refresh below, which reads the active page's texts.
    m_ActivePage = page;
    // Hiding all pages first means the previous page need not be known, and calling this again for
    // the same page simply refreshes it.
    for (int p = 0; p < C_Numof_Pages; ++p) Set_Cell_Nodes_Visible(p, false);
    Set_Cell_Nodes_Visible(page, true);
    for (int p = 0; p < m_NumofPages; ++p) {
        CXSprite* pDot = m_pPageDots[static_cast<std::size_t>(p)];
        if (pDot == nullptr) continue;
        Show_Sheet_Cell(pDot, IDTexture_GuiSheet_01, p == page ? C_Dot_Cell_Active : C_Dot_Cell);
        pDot->Set_Visible(true);
    }
    Update_ImageGrid_TextureRects();
    GXButton* pBack = m_Widgets.m_pPageLeft;
    GXButton* pForward = m_Widgets.m_pPageRight;
    const bool single = m_NumofPages == 1;
    // With three pages, page 0 enables forward alone, page 1 both, and page 2 back alone, as 2 + 1
    // is not below 3.
    if (pBack != nullptr) pBack->Set_Enabled(!single && page != 0);
    if (pForward != nullptr) pForward->Set_Enabled(!single && page + 1 < m_NumofPages);
    return true;
}

// On the last page the index stays and the page is merely applied again; with no pages
// Set_Active_Page refuses.
void CXUnitsModifySystem::Page_Forward() {
    if (m_ActivePage + 1 < m_NumofPages) ++m_ActivePage;
    Set_Active_Page(m_ActivePage);
}

void CXUnitsModifySystem::Page_Backward() {
    if (m_ActivePage > 0) --m_ActivePage;
    Set_Active_Page(m_ActivePage);
}

void CXUnitsModifySystem::Show_HP_Cell(const SXUnitsModifyCell& cell, int infoCell) const {
    // Element 1 of a cell's sprites is its hit-point bar; a cell without one is left alone.
    CXSprite* pBar = cell.m_pSprites[1];
    if (pBar == nullptr) return;
    Show_Sheet_Cell(pBar, IDTexture_GOBJINFO_sheet_001, infoCell);
    if (stage::Sprite* pNode = pBar->Get_Sprite_Node()) pNode->set_color({C_HP_Color.r, C_HP_Color.g, C_HP_Color.b});
}

bool CXUnitsModifySystem::On_Touch_GridCell(CXRowCol touched) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(m_Player)) return false;
    const int columns = m_Widgets.m_pGrid != nullptr ? m_Widgets.m_pGrid->Get_Grid().cols : 0;
    // Cells are numbered row by row: with 4 columns, row 2 and column 1 give 9.
    const int index = touched.row * columns + touched.col;
    if (index < 0 || index >= C_Cells_Per_Page) return false;
    SXUnitsModifyCell& cell = Cell(index);
    // A cost of 0 means there is nothing to heal, which also covers units healed a moment ago.
    if (cell.m_GoldCost <= 0) return false;
    if (cell.m_Marked) {
        cell.m_Marked = false;
        // Unmarking returns the bar to the unit's real hit points, while marking previews it as
        // full. The gold comes back by itself, since the mark no longer enters the sum.
        Show_HP_Cell(cell, root.ObjTexInfoProvider.Get_TextureCell__Unit_HP_By_Object(cell.m_Unit));
    } else if (Get_Gold_Left() >= cell.m_GoldCost) {
        cell.m_Marked = true;
        Show_HP_Cell(cell, C_GObjInfo_Cell_HP_Full);
    }
    // One mark changes the gold left for the whole page, so other cells may turn affordable or too
    // expensive. A touch on a cell beyond the player's means changes no mark but still gets here
    // and returns true.
    Update_ImageGrid_TextureRects();
    const int total = Get_Current_GoldCost();
    Set_Heal_Button_Total(total);
    if (m_Widgets.m_pHeal != nullptr) m_Widgets.m_pHeal->Set_Enabled(total > 0);
    return true;
}

bool CXUnitsModifySystem::Do_Healing() {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(m_Player)) return false;
    // Taken before the loop, which clears marks and costs; summed afterwards it would be 0.
    const int total = Get_Current_GoldCost();
    CXList<GOID> healed;
    for (int page = 0; page < m_NumofPages && page < C_Numof_Pages; ++page) {
        for (int i = 0; i < C_Cells_Per_Page; ++i) {
            SXUnitsModifyCell& cell = m_Pages[Slot(page, i)];
            if (!cell.m_Occupied || !cell.m_Marked) continue;
            healed.push_back(cell.m_Unit);
            cell.m_Marked = false;
            // The cell stays occupied, so without a cost it takes the healthy look and no longer
            // reacts to touches. Its bar already shows full from the marking.
            cell.m_GoldCost = 0;
            m_Texts[Slot(page, i)].Set_String(CXString());
            Set_Heal_Button_Total(0);
        }
    }
    root.GameHandler.Pregame_Healing(m_Player, total, healed);
    // Follows the call to the game so that the looks are worked out from the gold the player has
    // after it.
    Update_ImageGrid_TextureRects();
    return true;
}

bool CXUnitsModifySystem::Test_Seam_Fill_Cell(int page, int index, GOID unit, int goldCost, CXSprite* pHitPointSprite) {
    if (page < 0 || page >= C_Numof_Pages || index < 0 || index >= C_Cells_Per_Page) return false;
    SXUnitsModifyCell& cell = m_Pages[Slot(page, index)];
    cell.m_Occupied = true;
    cell.m_Unit = unit;
    cell.m_GoldCost = goldCost;
    // The cell holds the sprite from now on: Clear_All_Slots and Shutdown release it. The page
    // count is not raised here, so a cell on a page beyond it stays out of the sums.
    cell.m_pSprites[1] = pHitPointSprite;
    return true;
}

}  // namespace qv
