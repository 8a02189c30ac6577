#pragma once
// Plain value types of the content tables, kept free of the engine's own types so that the
// tables compile on their own; the readers convert them into CXPoint, CXColor3B and CXRowCol.
#include <cstdint>

namespace qv {

// A point in design pixels (origin bottom left).
struct SXContentPoint {
    float x;
    float y;
};

struct SXContentColor {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// A tile address.
struct SXContentTile {
    int row;
    int col;
};

}  // namespace qv
