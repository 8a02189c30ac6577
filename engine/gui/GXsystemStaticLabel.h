#pragma once
// A line of text with one GUI sheet sprite per character, drawn from the
// glyph cells the application hands to the GUI handler. Created and owned by
// the GUI handler; its glyphs are placed in window coordinates.
#include <string_view>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "engine/gui/GXSpriteList.h"

namespace qv {

// Glyph i draws character i of this text.
inline constexpr std::string_view C_Glyph_Characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-/().,:;%&=?!#";

// Characters outside the table draw glyph 0; the space draws nothing.
int Get_Glyph_Index(char c);

class GXsystemStaticLabel : public CXReadyFlags {
public:
    static constexpr float C_Space_Advance = 6.0f;

    GXsystemStaticLabel() = default;
    virtual ~GXsystemStaticLabel() = default;

    bool Setup(CXID id, const CXString& text);
    bool Release();

    virtual int _Get_Z_Order() const { return m_ZOrder; }
    void _Set_Z_Order(int z);
    void Set_Visible(bool visible);
    void Set_Local_Position(const CXPoint& position);
    void Set_Color3B(const CXColor3B& color);

    stage::Sprite* Get_Glyph_Sprite(int index) const { return m_Glyphs.Get(index); }
    int Get_Glyph_Count() const { return m_Glyphs.Get_Count(); }
    CXID Get_ID() const { return m_ID; }
    const CXString& Get_Text() const { return m_Text; }
    CXPoint Get_Position() const { return m_Position; }
    // Total advance by the height of glyph cell 0.
    CXSize Get_Size() const { return m_Size; }
    CXColor3B Get_Color() const { return m_Color; }
    bool Is_Visible() const { return m_Visible; }

private:
    CXID m_ID = 0;
    CXString m_Text;
    CXPoint m_Position;
    CXSize m_Size{1.0f, 1.0f};
    bool m_Visible = false;
    int m_ZOrder = 0;
    CXColor3B m_Color{255, 255, 255};
    GXSpriteList m_Glyphs;
};

}  // namespace qv
