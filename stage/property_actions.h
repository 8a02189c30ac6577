/*
 * Declares timed actions that drive a node's position, scale, opacity, colour or skew from a
 * progress value. Objects come from the static create functions; the constructors are public
 * because std::make_unique calls them. An action's begin records the start value or clears the
 * amount applied so far, and apply then writes the property for the given progress. An instance
 * therefore holds state for one target at a time, and clone gives an independent action with the
 * same parameters.
 */
#pragma once
// Actions that move a node property over time. "To" actions go from the value
// at start to the given one; "By" actions add a change and have a reverse.
// MoveBy and SkewBy add their change step by step, so they combine with other
// movement (two MoveBy in a Spawn add up); ScaleBy and TintBy go from the
// value at start to start * factor and start + change (channels clamp to 0..255).
#include <cstdint>
#include <memory>

#include "stage/action.h"

namespace stage {

// Sets an absolute position at each step, interpolated from m_from, so movement added by others
// between steps is lost.
class MoveTo final : public TimedAction {
public:
    static std::unique_ptr<MoveTo> create(double duration, Vec2 to);
    MoveTo(Key, double duration, Vec2 to) : TimedAction(duration), m_to(to) {}
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "MoveTo"; }

private:
    // The start is read here rather than at creation, so the action sets off from wherever the
    // node is when it begins.
    void begin(Node& target) override { m_from = target.position(); }
    void apply(Node& target, double progress) override;
    Vec2 m_from;
    Vec2 m_to;
};

// Keeps no start position: it only tracks how much of its delta has been added to the node.
class MoveBy final : public TimedAction {
public:
    static std::unique_ptr<MoveBy> create(double duration, Vec2 delta);
    MoveBy(Key, double duration, Vec2 delta) : TimedAction(duration), m_delta(delta) {}
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "MoveBy"; }

private:
    // A second run has to count from zero again; a leftover total from the first run would be
    // subtracted from its first step.
    void begin(Node&) override { m_applied = {}; }
    void apply(Node& target, double progress) override;
    Vec2 m_delta;
    // Part of m_delta already added to the target in this run.
    Vec2 m_applied;
};

// Interpolates each axis on its own; the create with a single scale uses it for both axes.
class ScaleTo final : public TimedAction {
public:
    static std::unique_ptr<ScaleTo> create(double duration, float scale);
    static std::unique_ptr<ScaleTo> create(double duration, float sx, float sy);
    ScaleTo(Key, double duration, float sx, float sy) : TimedAction(duration), m_to_x(sx), m_to_y(sy) {}
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "ScaleTo"; }

private:
    void begin(Node& target) override;
    void apply(Node& target, double progress) override;
    float m_from_x = 1.0f, m_from_y = 1.0f;
    float m_to_x, m_to_y;
};

class ScaleBy final : public TimedAction {
public:
    static std::unique_ptr<ScaleBy> create(double duration, float factor);
    static std::unique_ptr<ScaleBy> create(double duration, float fx, float fy);
    ScaleBy(Key, double duration, float fx, float fy) : TimedAction(duration), m_fx(fx), m_fy(fy) {}
    // The factors 1/fx, 1/fy; a zero factor has no reverse (null, log line).
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "ScaleBy"; }

private:
    void begin(Node& target) override;
    void apply(Node& target, double progress) override;
    float m_fx, m_fy;
    float m_from_x = 1.0f, m_from_y = 1.0f;
};

// Not final, because FadeOut derives from it and reuses its begin and apply.
class FadeTo : public TimedAction {
public:
    static std::unique_ptr<FadeTo> create(double duration, std::uint8_t opacity);
    FadeTo(Key, double duration, std::uint8_t opacity) : TimedAction(duration), m_to(opacity) {}
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "FadeTo"; }

private:
    void begin(Node& target) override { m_from = target.opacity(); }
    void apply(Node& target, double progress) override;
    std::uint8_t m_from = 255;
    std::uint8_t m_to;
};

// Fades to opacity 0.
class FadeOut final : public FadeTo {
public:
    static std::unique_ptr<FadeOut> create(double duration);
    // Fixes the inherited target opacity at 0; the start is still read from the node in begin.
    FadeOut(Key key, double duration) : FadeTo(key, duration, 0) {}
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "FadeOut"; }
};

// Changes the three colour channels only; opacity is left alone. Progress is measured from the
// colour found at begin, so colour set by others during the run is overwritten.
class TintBy final : public TimedAction {
public:
    static std::unique_ptr<TintBy> create(double duration, int dr, int dg, int db);
    TintBy(Key, double duration, int dr, int dg, int db)
        : TimedAction(duration), m_dr(dr), m_dg(dg), m_db(db) {}
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "TintBy"; }

private:
    void begin(Node& target) override { m_from = target.color(); }
    void apply(Node& target, double progress) override;
    // Signed ints, since a change may be negative and start plus change may leave the byte range
    // before it is clamped.
    int m_dr, m_dg, m_db;
    Color3 m_from;
};

// Works like MoveBy, with one running total per axis, in degrees.
class SkewBy final : public TimedAction {
public:
    static std::unique_ptr<SkewBy> create(double duration, float dx_degrees, float dy_degrees);
    SkewBy(Key, double duration, float dx, float dy) : TimedAction(duration), m_dx(dx), m_dy(dy) {}
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "SkewBy"; }

private:
    void begin(Node&) override { m_applied_x = m_applied_y = 0.0f; }
    void apply(Node& target, double progress) override;
    float m_dx, m_dy;
    // Degrees already added to the target in this run; apply subtracts them from the new total to
    // get the next step.
    float m_applied_x = 0.0f, m_applied_y = 0.0f;
};

}  // namespace stage
