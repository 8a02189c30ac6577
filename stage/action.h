#pragma once
// Timed actions, advanced by the frame dt (FrameDriver::step). An action is
// owned by the node that runs it (Node::run_action).
//
// Timing: an action finishes once its elapsed time reaches its duration
// (within a microsecond); the time left over in that step is handed on, so a
// sequence carries it into its next action and uneven steps give the same
// result as even ones. A zero duration completes in the next step, even a
// step of dt 0; a negative duration is refused by every factory (null result
// and a log line).
#include <memory>

#include "stage/node.h"

namespace stage {

// Within this many seconds an action counts as finished.
inline constexpr double kActionTimeTolerance = 1e-6;

class Action {
public:
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // Binds the action to its target and reads the start values; restarts a
    // finished action.
    virtual void start(Node& target);
    // Advances by dt seconds (dt >= 0). Returns the part of dt left once the
    // action has finished, 0 while it runs; a finished action returns dt.
    virtual double step(double dt) = 0;
    bool done() const { return m_done; }
    // Seconds; infinity for an endless action.
    virtual double duration() const = 0;
    // By-actions, and compounds made only of reversible actions, have one;
    // the others give null and a log line.
    virtual std::unique_ptr<Action> reverse() const;
    // A fresh, unstarted copy.
    virtual std::unique_ptr<Action> clone() const = 0;
    virtual const char* type_name() const = 0;

    Node* target() const { return m_target; }
    int tag() const { return m_tag; }
    void set_tag(int tag) { m_tag = tag; }

protected:
    // Only the factories of the action kinds construct actions, since they
    // check the arguments.
    struct Key {
        explicit Key() = default;
    };
    Action() = default;
    void finish() { m_done = true; }

private:
    Node* m_target = nullptr;
    bool m_done = false;
    int m_tag = kNoTag;
};

// An action with a finite duration that applies a progress 0..1.
class TimedAction : public Action {
public:
    void start(Node& target) final;
    double step(double dt) final;
    double duration() const override { return m_duration; }
    double elapsed() const { return m_elapsed; }

protected:
    explicit TimedAction(double duration) : m_duration(duration) {}
    // Reads the start values of the target.
    virtual void begin(Node& target) = 0;
    // Progress 1 comes exactly once, when the action finishes.
    virtual void apply(Node& target, double progress) = 0;

private:
    double m_duration;
    double m_elapsed = 0.0;
};

// The factories' test: a finite duration of 0 or more, else a log line naming
// the action kind.
bool check_duration(double duration, const char* kind);

}  // namespace stage
