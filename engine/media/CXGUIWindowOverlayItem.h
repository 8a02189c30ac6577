#pragma once
// One picture of a window overlay: a sprite on the GUI layer made from a
// texture cell or from a named sprite frame. It records the overlay it
// belongs to.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "stage/ref.h"
#include "stage/sprite.h"

namespace qv {

class CXGUIWindowOverlayItem : public CXReadyFlags {
public:
    // Both are hidden at the position, anchored at (0, 0), at GUI-layer z.
    bool Setup(CXID item, CXID owner, CXID texture, int cell, CXPoint position, int z);
    bool Setup(CXID item, CXID owner, CXString frameName, CXPoint position, int z);
    bool Release();

    void Set_ZOrder(int z) const;
    // Texture items only; the rectangle shown stays.
    void Set_Texture(CXID texture);
    void Set_Texture_Cell(int cell);
    // Frame items only; a name the frame cache lacks changes nothing.
    void Set_SpriteFrame(CXString frameName);
    void Set_Position(CXPoint position) const;
    void Set_Scale(float scale) const;
    void Set_Visible(bool visible) const;
    void Set_Color(CXColor3B color) const;
    void Set_AnchorPoint(CXPoint anchor) const;
    bool Is_Visible() const { return m_pSprite && m_pSprite->visible(); }

    CXID Get_ID() const { return m_ID; }
    CXID Get_Owner() const { return m_Owner; }
    bool Is_Frame_Based() const { return m_FrameBased; }
    stage::Sprite* Get_Sprite() const { return m_pSprite.get(); }

private:
    bool Usable() const { return Is_Ready_To_Use() && m_pSprite; }
    bool Place(stage::Sprite* pSprite, CXPoint position, int z);

    CXID m_ID = 0;
    CXID m_Owner = 0;
    CXID m_TextureID = 0;
    int m_Cell = 0;
    bool m_FrameBased = false;
    CXString m_FrameName;
    stage::Ref<stage::Sprite> m_pSprite;
};

}  // namespace qv
