#pragma once
// Plain value types of positions and grids, in design pixels with the origin
// at the bottom left and y growing upwards.
#include <array>
#include <iosfwd>

#include "stage/geometry.h"

namespace qv {

inline constexpr float C_Float_Epsilon = 1.1920929e-7f;

struct CXPoint {
    float x = 0.0f;
    float y = 0.0f;

    constexpr CXPoint() = default;
    constexpr CXPoint(float px, float py) : x(px), y(py) {}

    void Set_Point(float px, float py) {
        x = px;
        y = py;
    }
    bool Equals(const CXPoint& other) const;
    CXPoint Get_Middle_Point_Between_Points(const CXPoint& other) const;
};

struct CXSize {
    float width = 0.0f;
    float height = 0.0f;

    constexpr CXSize() = default;
    constexpr CXSize(float w, float h) : width(w), height(h) {}

    void Set_Size(float w, float h) {
        width = w;
        height = h;
    }
    bool Equals(const CXSize& other) const;
};

// origin.x and origin.y are the left and bottom edges. A default rectangle is
// 16 x 16, not empty.
struct CXRect {
    CXPoint origin;
    CXSize size{16.0f, 16.0f};

    constexpr CXRect() = default;
    constexpr CXRect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    void setRect(float x, float y, float w, float h) {
        origin = CXPoint(x, y);
        size = CXSize(w, h);
    }
    bool equals(const CXRect& other) const;
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // Edges belong to the rectangle.
    bool containsPoint(const CXPoint& point) const;
    // Touching edges intersect.
    bool intersectsRect(const CXRect& other) const;
};

struct CXRowCol {
    int row = 0;
    int col = 0;

    constexpr CXRowCol() = default;
    constexpr CXRowCol(int r, int c) : row(r), col(c) {}
    friend constexpr bool operator==(const CXRowCol&, const CXRowCol&) = default;
};

// "(row, col)", for messages and test output.
std::ostream& operator<<(std::ostream& out, const CXRowCol& tile);

struct CXRowsCols {
    int rows = 0;
    int cols = 0;

    constexpr CXRowsCols() = default;
    constexpr CXRowsCols(int r, int c) : rows(r), cols(c) {}
    friend constexpr bool operator==(const CXRowsCols&, const CXRowsCols&) = default;
};

// The six corners of one hexagon.
struct SHexPnts {
    std::array<CXPoint, 6> corners{};
};

inline constexpr CXPoint C_Point_Zero{0.0f, 0.0f};
inline constexpr CXSize C_Size_Zero{0.0f, 0.0f};
inline constexpr CXRect C_Rect_Zero{0.0f, 0.0f, 0.0f, 0.0f};

// The sum Calculate_Distance takes the root of, in the same float steps.
inline float Calculate_Distance_Squared(const CXPoint& a, const CXPoint& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}
float Calculate_Distance(const CXPoint& a, const CXPoint& b);
bool Point_Inside_Rect(const CXPoint& point, const CXRect& rect);
CXRect Make_Rect(float x, float y, float w, float h);
// The offset that centres the child in the parent, in whole pixels; the
// parent's origin is not added.
CXPoint Find_Center_Position_For_Child_Rect(const CXRect& parent, const CXRect& child);
// Even-odd crossing test over the six corners.
bool Point_Inside_Hexagon__SLOW(const SHexPnts& hexagon, CXPoint point);

}  // namespace qv

// The same distance between two of the engine stand-in's vectors.
float Calculate_Distance(const stage::Vec2& a, const stage::Vec2& b);
