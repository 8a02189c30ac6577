/*
 * Checks the signed index before the cast, which would turn -1 into a huge position.
 */
#include "engine/media/CXRectList.h"

namespace qv {

CXRect CXRectList::Get_Child_By_Index(int index) const {
    if (index < 0 || index >= Get_Count()) return CXRect();
    return m_Rects[static_cast<std::size_t>(index)];
}

}  // namespace qv
