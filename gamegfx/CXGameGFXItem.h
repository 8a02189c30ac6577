#pragma once
// One object sprite: a cell of a loaded sheet or a named frame of a loaded atlas, in one of the
// sprite batches of the object sprites. Created and destroyed only by CXGameGFXItemHandler.
#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "stage/ref.h"
#include "stage/sprite.h"

namespace qv {

// A cell of a registered texture sheet as an engine rectangle (the whole picture for a sheet
// without cells).
stage::Rect Get_Texture_Cell_Rect(CXID texture, int cell);

class CXGameGFXItem : public CXReadyFlags {
public:
    // Refused when already ready or the texture has no such engine texture.
    bool Setup(CXID id, int group, CXID texture, int cell, CXPoint position);
    // Refused when already ready or the frame cache has no frame of that name.
    bool Setup(CXID id, int group, const CXString& frameName, CXPoint position);
    // The handler takes the sprite out of its batch.
    bool Release();

    // These do nothing (false) unless the item is ready and has its sprite.
    bool Set_Texture_Cell(int cell);  // ignored for frame-based items
    bool Set_SpriteFrame(const CXString& name);
    bool Set_Position(CXPoint position);
    bool Set_Color(CXColor3B color);
    bool Set_Visible(bool visible);
    bool Set_ZOrder(int z);
    bool Set_Scale(float scale);
    bool Set_AnchorPoint(CXPoint anchor);
    bool Set_Flip_X(bool flip);
    bool Set_Rotation(float degrees);
    bool Set_Opacity(int opacity);  // held to 0..255
    // A flag waving in the wind.
    bool Set_Action_SkewX_Forever();

    // The handler gives the item its store index once stored.
    void Set_ID(CXID id) { m_ID = id; }
    CXID Get_ID() const { return m_ID; }
    int Get_Group() const { return m_Group; }
    CXID Get_Texture_ID() const { return m_TextureID; }
    int Get_Texture_Cell() const { return m_TextureCell; }
    bool Is_Frame_Based() const { return m_FrameBased; }
    const CXString& Get_SpriteFrame_Name() const { return m_FrameName; }
    stage::Sprite* Get_Sprite() const { return m_pSprite.get(); }

private:
    bool Has_Sprite() const { return Is_Ready_To_Use() && m_pSprite; }
    bool Finish_Setup(CXID id, int group, stage::Sprite* pSprite, CXPoint position);

    CXID m_ID = 0;
    int m_Group = 0;
    CXID m_TextureID = 0;
    int m_TextureCell = 0;
    bool m_FrameBased = false;
    CXString m_FrameName;
    stage::Ref<stage::Sprite> m_pSprite;
};

}  // namespace qv
