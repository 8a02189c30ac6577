#pragma once
// The small records of the widget toolkit: the looks of a widget as sheet
// cell indexes, and what a touch hands to a widget's callbacks.
#include <array>

#include "engine/core/CXColor.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXString.h"

namespace qv {

// Copied by value. An index outside the sheet's cell list gives the
// fallback cell (0, 0, 16, 16).
struct GXIndexList {
    static constexpr int C_Index_Count = 5;

    // How many indexes are meant; only the external-texture sprite reads it.
    int count = 0;
    std::array<int, C_Index_Count> index{};

    constexpr GXIndexList() = default;
    constexpr GXIndexList(int n, int i0, int i1 = 0, int i2 = 0, int i3 = 0, int i4 = 0)
        : count(n), index{i0, i1, i2, i3, i4} {}
};

// Windows carry their tag and zeros elsewhere.
struct SGUIEventData {
    int tagID = 0;
    CXString tagText;
    int rowCount = 0;
    int colCount = 0;
    int row = 0;
    int col = 0;
};

enum E_GXNODEACTION_KIND : int {
    GXNODEACTION_SCALE = 1,
    GXNODEACTION_MOVE_X = 2,
    GXNODEACTION_MOVE_Y = 3,
};

// A short animation of one layer, filled by the caller. The runs read only
// kind, duration, amount and repeat count.
struct GXNodeAction {
    int kind = 0;
    // Seconds of one step.
    float duration = 0.0f;
    // The scale to pulse to, or the distance of a move in design pixels.
    float amount = 0.0f;
    CXPoint point1;
    CXPoint point2;
    int repeatCount = 0;
    CXColor3B color1{255, 255, 255};
    CXColor3B color2{255, 255, 255};
};

using GXEventCallback = void (*)(const SGUIEventData& data);

}  // namespace qv
