#pragma once
// The ordered sheet sprites of a painted rectangle or a system static label,
// one reference held on each. Ranges are [first, last) of the list.
#include <vector>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "stage/ref.h"
#include "stage/sprite.h"

namespace qv {

class GXSpriteList {
public:
    // Anchor (0, 0) at the point, showing that rectangle of the texture.
    // False when no sprite can be made.
    bool Append(stage::Texture* pTexture, const CXRect& rect, CXPoint at, CXColor3B color);
    void Clear() { m_Sprites.clear(); }

    int Get_Count() const { return static_cast<int>(m_Sprites.size()); }
    // Null outside the list.
    stage::Sprite* Get(int index) const;

    void Set_Z(int z) const;
    void Set_Visible(bool visible) const;
    void Tint(int first, int last, CXColor3B color) const;
    // Every sprite moves by (trunc(dx), trunc(dy)) and lands on whole pixels.
    void Move_By(float dx, float dy) const;

private:
    std::vector<stage::Ref<stage::Sprite>> m_Sprites;
};

}  // namespace qv
