/*
 * Implements comparisons, distances and hit tests for the plain geometry types. The functions keep
 * no state and depend only on their arguments.
 */
#include "engine/core/CXGeometry.h"

#include <cmath>
#include <ostream>

namespace qv {

namespace {

// The tolerance is absolute. Floats of 1.0 and above lie at least this far apart, so two such
// values match only when identical.
bool Nearly_Equal(float a, float b) { return std::fabs(a - b) < C_Float_Epsilon; }

}  // namespace

std::ostream& operator<<(std::ostream& out, const CXRowCol& tile) {
    return out << "(" << tile.row << ", " << tile.col << ")";
}

bool CXPoint::Equals(const CXPoint& other) const {
    return Nearly_Equal(x, other.x) && Nearly_Equal(y, other.y);
}

CXPoint CXPoint::Get_Middle_Point_Between_Points(const CXPoint& other) const {
    return CXPoint((x + other.x) * 0.5f, (y + other.y) * 0.5f);
}

bool CXSize::Equals(const CXSize& other) const {
    return Nearly_Equal(width, other.width) && Nearly_Equal(height, other.height);
}

bool CXRect::equals(const CXRect& other) const {
    return origin.Equals(other.origin) && size.Equals(other.size);
}

bool CXRect::containsPoint(const CXPoint& point) const {
    return getMinX() <= point.x && point.x <= getMaxX() && getMinY() <= point.y &&
           point.y <= getMaxY();
}

bool CXRect::intersectsRect(const CXRect& other) const {
    // Negates "apart on some side". Spans 0 to 10 and 10 to 20 touch, and 10 < 10 is false, so
    // they intersect.
    return !(getMaxX() < other.getMinX() || getMinX() > other.getMaxX() ||
             other.getMinY() > getMaxY() || other.getMaxY() < getMinY());
}

float Calculate_Distance(const CXPoint& a, const CXPoint& b) { return std::sqrt(Calculate_Distance_Squared(a, b)); }

bool Point_Inside_Rect(const CXPoint& point, const CXRect& rect) {
    return rect.origin.x <= point.x && point.x <= rect.origin.x + rect.size.width &&
           rect.origin.y <= point.y && point.y <= rect.origin.y + rect.size.height;
}

CXRect Make_Rect(float x, float y, float w, float h) { return CXRect(x, y, w, h); }

CXPoint Find_Center_Position_For_Child_Rect(const CXRect& parent, const CXRect& child) {
    // Truncated before halving: widths 101 and 50 give 51, then 25. A child wider by 51 gives -25.
    const int dx = static_cast<int>(parent.size.width - child.size.width);
    const int dy = static_cast<int>(parent.size.height - child.size.height);
    return CXPoint(static_cast<float>(dx / 2), static_cast<float>(dy / 2));
}

bool Point_Inside_Hexagon__SLOW(const SHexPnts& hexagon, CXPoint point) {
    bool inside = false;
    const auto& c = hexagon.corners;
    // j trails i and starts at the last corner, so the closing edge is tested too.
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        // A corner level with the point counts as above it, so a corner passed through is not
        // counted twice. Level edges never cross, which keeps the divisor below from being zero.
        const bool crosses = (c[i].y >= point.y) != (c[j].y >= point.y);
        if (crosses &&
            point.x <= c[i].x + (c[j].x - c[i].x) * (point.y - c[i].y) / (c[j].y - c[i].y)) {
            // Flips when the edge lies at or right of the point. For an edge from (0, 0) to (10,
            // 20) and y = 5, the limit is x = 2.5.
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace qv

float Calculate_Distance(const stage::Vec2& a, const stage::Vec2& b) {
    return qv::Calculate_Distance(qv::CXPoint(a.x, a.y), qv::CXPoint(b.x, b.y));
}
