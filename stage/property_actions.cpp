/*
 * Creates the property actions and works out their effect on a node for a progress value t. Each
 * create returns null when check_duration rejects the duration, and clone and reverse go through
 * create with the stored parameters, so a copy carries no progress. The start state noted by begin
 * has to be in place before the first apply. The To actions, ScaleBy and TintBy then set a value
 * computed from that start, while MoveBy and SkewBy add only the difference to what they applied
 * last.
 */
#include "stage/property_actions.h"

#include <algorithm>
#include <cmath>

#include "stage/log.h"

namespace stage {
namespace {

// Returns the target itself once t reaches 1, so the last step ends on it without rounding error.
// A t above 1 also gives the target; a negative t runs past the start, away from it.
float lerp(float from, float to, double t) {
    return t >= 1.0 ? to : static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

// The target is an int because TintBy can pass a sum outside a byte, so the clamp follows the
// rounding. From 200 to 300, t = 0.5 gives 250, and t = 0.8 gives 280, stored as 255.
std::uint8_t lerp_byte(std::uint8_t from, int to, double t) {
    const double v = from + (to - static_cast<double>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::unique_ptr<MoveTo> MoveTo::create(double duration, Vec2 to) {
    if (!check_duration(duration, "MoveTo")) return nullptr;
    return std::make_unique<MoveTo>(Key{}, duration, to);
}
std::unique_ptr<Action> MoveTo::clone() const { return create(duration(), m_to); }
void MoveTo::apply(Node& target, double t) {
    target.set_position(lerp(m_from.x, m_to.x, t), lerp(m_from.y, m_to.y, t));
}

std::unique_ptr<MoveBy> MoveBy::create(double duration, Vec2 delta) {
    if (!check_duration(duration, "MoveBy")) return nullptr;
    return std::make_unique<MoveBy>(Key{}, duration, delta);
}
std::unique_ptr<Action> MoveBy::reverse() const { return create(duration(), -m_delta); }
std::unique_ptr<Action> MoveBy::clone() const { return create(duration(), m_delta); }
// Adds the part of the delta not yet applied, which leaves movement by others in place. With a
// delta of (100, 0), t = 0.25 and then t = 0.5 move the node by 25 each.
void MoveBy::apply(Node& target, double t) {
    const Vec2 now = t >= 1.0 ? m_delta
                              : Vec2{static_cast<float>(m_delta.x * t), static_cast<float>(m_delta.y * t)};
    target.set_position(target.position() + (now - m_applied));
    m_applied = now;
}

std::unique_ptr<ScaleTo> ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }
std::unique_ptr<ScaleTo> ScaleTo::create(double duration, float sx, float sy) {
    if (!check_duration(duration, "ScaleTo")) return nullptr;
    return std::make_unique<ScaleTo>(Key{}, duration, sx, sy);
}
std::unique_ptr<Action> ScaleTo::clone() const { return create(duration(), m_to_x, m_to_y); }
void ScaleTo::begin(Node& target) {
    m_from_x = target.scale_x();
    m_from_y = target.scale_y();
}
void ScaleTo::apply(Node& target, double t) {
    target.set_scale(lerp(m_from_x, m_to_x, t), lerp(m_from_y, m_to_y, t));
}

std::unique_ptr<ScaleBy> ScaleBy::create(double duration, float factor) { return create(duration, factor, factor); }
std::unique_ptr<ScaleBy> ScaleBy::create(double duration, float fx, float fy) {
    if (!check_duration(duration, "ScaleBy")) return nullptr;
    return std::make_unique<ScaleBy>(Key{}, duration, fx, fy);
}
std::unique_ptr<Action> ScaleBy::reverse() const {
    // Dividing by a zero factor would give an infinite scale, so callers must be ready for null
    // here.
    if (m_fx == 0.0f || m_fy == 0.0f) {
        log_error("ScaleBy with a zero factor has no reverse");
        return nullptr;
    }
    return create(duration(), 1.0f / m_fx, 1.0f / m_fy);
}
std::unique_ptr<Action> ScaleBy::clone() const { return create(duration(), m_fx, m_fy); }
void ScaleBy::begin(Node& target) {
    m_from_x = target.scale_x();
    m_from_y = target.scale_y();
}
// The end value comes from the scale at begin, not the current one: a start of 3 with factor 2 is
// 4.5 at t = 0.5. Scale changes made by others in between are overwritten.
void ScaleBy::apply(Node& target, double t) {
    target.set_scale(lerp(m_from_x, m_from_x * m_fx, t), lerp(m_from_y, m_from_y * m_fy, t));
}

std::unique_ptr<FadeTo> FadeTo::create(double duration, std::uint8_t opacity) {
    if (!check_duration(duration, "FadeTo")) return nullptr;
    return std::make_unique<FadeTo>(Key{}, duration, opacity);
}
std::unique_ptr<Action> FadeTo::clone() const { return create(duration(), m_to); }
void FadeTo::apply(Node& target, double t) { target.set_opacity(lerp_byte(m_from, m_to, t)); }

std::unique_ptr<FadeOut> FadeOut::create(double duration) {
    if (!check_duration(duration, "FadeOut")) return nullptr;
    return std::make_unique<FadeOut>(Key{}, duration);
}
// Without this override the inherited clone would return a plain FadeTo.
std::unique_ptr<Action> FadeOut::clone() const { return create(duration()); }

std::unique_ptr<TintBy> TintBy::create(double duration, int dr, int dg, int db) {
    if (!check_duration(duration, "TintBy")) return nullptr;
    return std::make_unique<TintBy>(Key{}, duration, dr, dg, db);
}
std::unique_ptr<Action> TintBy::reverse() const { return create(duration(), -m_dr, -m_dg, -m_db); }
std::unique_ptr<Action> TintBy::clone() const { return create(duration(), m_dr, m_dg, m_db); }
void TintBy::apply(Node& target, double t) {
    target.set_color({lerp_byte(m_from.r, m_from.r + m_dr, t), lerp_byte(m_from.g, m_from.g + m_dg, t),
                      lerp_byte(m_from.b, m_from.b + m_db, t)});
}

std::unique_ptr<SkewBy> SkewBy::create(double duration, float dx, float dy) {
    if (!check_duration(duration, "SkewBy")) return nullptr;
    return std::make_unique<SkewBy>(Key{}, duration, dx, dy);
}
std::unique_ptr<Action> SkewBy::reverse() const { return create(duration(), -m_dx, -m_dy); }
std::unique_ptr<Action> SkewBy::clone() const { return create(duration(), m_dx, m_dy); }
void SkewBy::apply(Node& target, double t) {
    const float x = t >= 1.0 ? m_dx : static_cast<float>(m_dx * t);
    const float y = t >= 1.0 ? m_dy : static_cast<float>(m_dy * t);
    // Only the change since the last step is added, per axis; the totals stored below make the
    // next step add just the remainder.
    target.set_skew(target.skew_x() + (x - m_applied_x), target.skew_y() + (y - m_applied_y));
    m_applied_x = x;
    m_applied_y = y;
}

}  // namespace stage
