/*
 * Runs the clock of timed actions: start binds the target and resets the time, then step passes a
 * growing fraction to the derived class's apply and returns leftover time.
 */
#include "stage/action.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/log.h"

namespace stage {

void Action::start(Node& target) {
    m_target = &target;
    m_done = false;
}

std::unique_ptr<Action> Action::reverse() const {
    log_error(std::string(type_name()) + " has no reverse");
    return nullptr;
}

void TimedAction::start(Node& target) {
    Action::start(target);
    m_elapsed = 0.0;
    begin(target);
}

double TimedAction::step(double dt) {
    if (done() || !target()) return dt;
    m_elapsed += dt;
    // Zero durations end here, before the division below. With duration 1.0, elapsed 0.9 and dt
    // 0.25, step returns 0.15.
    if (m_elapsed + kActionTimeTolerance >= m_duration) {
        apply(*target(), 1.0);
        finish();
        return std::max(0.0, m_elapsed - m_duration);
    }
    apply(*target(), m_elapsed / m_duration);
    return 0.0;
}

bool check_duration(double duration, const char* kind) {
    if (std::isfinite(duration) && duration >= 0.0) return true;
    log_error(std::string(kind) + " refused: duration " + std::to_string(duration) +
              " is not a finite number of seconds >= 0");
    return false;
}

}  // namespace stage
