#pragma once
// Ordered lists with a bounds-tested read.
#include <algorithm>
#include <vector>

#include "engine/core/CXGeometry.h"

namespace qv {

template <typename T>
class CXList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    // False and out unchanged for an index outside the list.
    bool Get_Element_By_ID(int index, T& out) const {
        if (index < 0 || static_cast<std::size_t>(index) >= this->size()) return false;
        out = (*this)[static_cast<std::size_t>(index)];
        return true;
    }

    bool Is_In_List(const T& value) const {
        return std::find(this->begin(), this->end(), value) != this->end();
    }
};

class CXTileList : public std::vector<CXRowCol> {
public:
    using std::vector<CXRowCol>::vector;

    // The tile (0, 0) for an index outside the list.
    CXRowCol Get_Element_By_Index(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= size()) return CXRowCol(0, 0);
        return (*this)[static_cast<std::size_t>(index)];
    }

    bool Is_In_List(const CXRowCol& tile) const {
        return std::find(begin(), end(), tile) != end();
    }
};

}  // namespace qv
