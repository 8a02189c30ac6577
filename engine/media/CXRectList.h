#pragma once
// The ordered cell rectangles of a texture sheet; cell i is entry i. Copied
// whole when handed over.
#include <vector>

#include "engine/core/CXGeometry.h"

namespace qv {

class CXRectList {
public:
    CXRectList() = default;

    void Add_Child(const CXRect& rect) { m_Rects.push_back(rect); }
    // The rectangle at the index; the default (0, 0, 16, 16) outside the list.
    CXRect Get_Child_By_Index(int index) const;
    int Get_Count() const { return static_cast<int>(m_Rects.size()); }
    bool Is_Empty() const { return m_Rects.empty(); }
    void Clear() { m_Rects.clear(); }

private:
    std::vector<CXRect> m_Rects;
};

}  // namespace qv
