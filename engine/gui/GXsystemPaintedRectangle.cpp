/*
 * Paints a rectangle from sprites cut out of the GUI sheet. Setup takes three cells, lays the fill
 * tiles and then the outline strips from (0, 0), and leaves the result hidden. Both kinds share
 * one list, split at m_FillTileCount, so the two colours change apart while z order, visibility
 * and position go to the whole list. The setters do nothing before a successful Setup or after
 * Release.
 */
#include "engine/gui/GXsystemPaintedRectangle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CXInternalRoot.h"

namespace qv {

bool GXsystemPaintedRectangle::Setup(CXID id, CXSize size, GXIndexList looks, CXColor3B fill, CXColor3B outline,
                                     int outlineWidth) {
    if (Is_Ready_To_Use() || Media_Layer_Node(E_LAYER_INDEX_GUI) == nullptr) return false;
    const GXGUIHandler& gui = rootInternal.Get_GUIHandler();
    stage::Texture* pTexture = gui.Get_Sheet_Texture();
    if (pTexture == nullptr) return false;
    m_ID = id;
    // A Setup that failed halfway leaves its tiles behind, and Release refuses an object that is
    // not ready, so a second try empties the list here.
    m_Tiles.Clear();
    m_Position = CXPoint();
    m_Visible = false;
    m_ZOrder = 0;
    m_Size = size;
    m_FillColor = fill;
    m_OutlineColor = outline;
    m_OutlineWidth = outlineWidth;
    m_FillCell = gui.Get_Sheet_Cell(looks.index[0]);
    m_EdgeCellH = gui.Get_Sheet_Cell(looks.index[1]);
    m_EdgeCellV = gui.Get_Sheet_Cell(looks.index[2]);
    if (!Make_Fill(pTexture)) return false;
    // Taken while the list holds nothing but fill; the two colour setters use it as their border.
    m_FillTileCount = m_Tiles.Get_Count();
    if (m_OutlineWidth >= 1) {
        // A width of 9 becomes 6; a width of 0 or less skips the outline.
        m_OutlineWidth = std::min(m_OutlineWidth, C_Max_Outline_Width);
        if (!Make_Outline(pTexture)) return false;
    }
    Enter_Ready();
    // Has to follow Enter_Ready, since Set_Visible returns at once while the object is not ready.
    Set_Visible(false);
    return true;
}

// The last tile of a row or column is cut to what is left: a width of 100 with a cell 32 wide
// gives 32, 32, 32 and 4. Beyond C_Max_Tiles the remainder stays unpainted.
bool GXsystemPaintedRectangle::Make_Fill(stage::Texture* pTexture) {
    const CXRect& cell = m_FillCell;
    const float x0 = std::trunc(m_Position.x);
    float y = std::trunc(m_Position.y);
    float height = std::trunc(m_Size.height);
    for (int row = 0; row < C_Max_Tiles && height > 0.0f; ++row) {
        const float tileH = std::min(cell.size.height, height);
        float width = std::trunc(m_Size.width);
        float x = x0;
        for (int col = 0; col < C_Max_Tiles && width > 0.0f; ++col) {
            const float tileW = std::min(cell.size.width, width);
            const CXRect cut(cell.origin.x, cell.origin.y, tileW, tileH);
            if (!m_Tiles.Append(pTexture, cut, {x, y}, m_FillColor)) return false;
            width = std::trunc(width - cell.size.width);
            x = std::trunc(x + cell.size.width);
        }
        height = std::trunc(height - cell.size.height);
        y = std::trunc(y + cell.size.height);
    }
    return true;
}

// Lays strips in pairs on opposite sides, inside the rectangle: for a size of 100 by 40 and a
// width of 2, the second horizontal strip lies at y 38 and the second vertical one at x 98. The
// two directions overlap in the corners.
bool GXsystemPaintedRectangle::Make_Outline(stage::Texture* pTexture) {
    const float x0 = std::trunc(m_Position.x);
    const float y0 = std::trunc(m_Position.y);
    const float edge = static_cast<float>(m_OutlineWidth);
    const CXRect& h = m_EdgeCellH;
    float width = std::trunc(m_Size.width);
    float x = x0;
    for (int pair = 0; pair < C_Max_Tiles && width > 0.0f; ++pair) {
        const CXRect cut(h.origin.x, h.origin.y, std::min(h.size.width, width), edge);
        if (!m_Tiles.Append(pTexture, cut, {x, y0}, m_OutlineColor) ||
            !m_Tiles.Append(pTexture, cut, {x, y0 + m_Size.height - edge}, m_OutlineColor))
            return false;
        width = std::trunc(width - h.size.width);
        x = std::trunc(x + h.size.width);
    }
    const CXRect& v = m_EdgeCellV;
    float height = std::trunc(m_Size.height);
    float y = y0;
    for (int pair = 0; pair < C_Max_Tiles && height > 0.0f; ++pair) {
        const CXRect cut(v.origin.x, v.origin.y, edge, std::min(v.size.height, height));
        if (!m_Tiles.Append(pTexture, cut, {x0, y}, m_OutlineColor) ||
            !m_Tiles.Append(pTexture, cut, {x0 + m_Size.width - edge, y}, m_OutlineColor))
            return false;
        height = std::trunc(height - v.size.height);
        y = std::trunc(y + v.size.height);
    }
    return true;
}

bool GXsystemPaintedRectangle::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Tiles.Clear();
    m_FillTileCount = 0;
    Leave_Ready();
    return true;
}

void GXsystemPaintedRectangle::_Set_Z_Order(int z) {
    if (!Is_Ready_To_Use()) return;
    m_ZOrder = z;
    m_Tiles.Set_Z(z);
}

void GXsystemPaintedRectangle::Set_Visible(bool visible) {
    if (!Is_Ready_To_Use()) return;
    m_Visible = visible;
    m_Tiles.Set_Visible(visible);
}

void GXsystemPaintedRectangle::Set_Local_Position(const CXPoint& position) {
    if (!Is_Ready_To_Use()) return;
    // Tiles move by the difference, so m_Position must still hold the old value: from (10, 5) to
    // (12, 5) is a step of (2, 0).
    m_Tiles.Move_By(position.x - m_Position.x, position.y - m_Position.y);
    m_Position = position;
}

void GXsystemPaintedRectangle::Set_FillColor(CXColor3B color) {
    if (!Is_Ready_To_Use()) return;
    m_FillColor = color;
    m_Tiles.Tint(0, m_FillTileCount, color);
}

void GXsystemPaintedRectangle::Set_OutlineColor(CXColor3B color) {
    if (!Is_Ready_To_Use()) return;
    m_OutlineColor = color;
    m_Tiles.Tint(m_FillTileCount, m_Tiles.Get_Count(), color);
}

}  // namespace qv
