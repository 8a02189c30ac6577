/*
 * Inverts an affine transform and bounds a transformed rectangle.
 */
#include "stage/geometry.h"

#include <algorithm>

namespace stage {

Affine Affine::inverse() const {
    const float det = determinant();
    if (det == 0.0f || !std::isfinite(det)) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float inv = 1.0f / det;
    // Scale 2 with tx = 10 has determinant 4 and gives scale 0.5 with tx = -20 / 4 = -5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Affine::apply(const Rect& r) const {
    // Rotation, shear or a negative scale can make another corner the extreme, so all four are
    // compared.
    const Vec2 p[4] = {apply(Vec2{r.min_x(), r.min_y()}), apply(Vec2{r.max_x(), r.min_y()}),
                       apply(Vec2{r.min_x(), r.max_y()}), apply(Vec2{r.max_x(), r.max_y()})};
    float lo_x = p[0].x, hi_x = p[0].x, lo_y = p[0].y, hi_y = p[0].y;
    for (const Vec2& q : p) {
        lo_x = std::min(lo_x, q.x);
        hi_x = std::max(hi_x, q.x);
        lo_y = std::min(lo_y, q.y);
        hi_y = std::max(hi_y, q.y);
    }
    return {lo_x, lo_y, hi_x - lo_x, hi_y - lo_y};
}

}  // namespace stage
