/*
 * Builds larger actions out of smaller ones by passing time down and leftover time back up. Each
 * step() hands a part some time and gets back what the part did not use; a return of 0 means that
 * nothing is left. Factories refuse null parts, so the other methods use parts without checking.
 * start() resets progress and must come before step(), which without a target gives all its time
 * back. Copies and reversals are built part by part and come out null when one part cannot do it.
 */
#include "stage/compound_actions.h"

#include <algorithm>
#include <limits>
#include <string>

#include "stage/log.h"

namespace stage {
namespace {

bool check_parts(const ActionList& parts, const char* kind) {
    for (const auto& part : parts) {
        if (!part) {
            log_error(std::string(kind) + " refused: one of its actions is null");
            return false;
        }
    }
    return true;
}

bool check_part(const std::unique_ptr<Action>& part, const char* kind) {
    if (part) return true;
    log_error(std::string(kind) + " refused: its action is null");
    return false;
}

// Null when a part cannot be copied or reversed.
template <class Fn>
bool map_parts(const ActionList& parts, ActionList& out, Fn fn) {
    out.reserve(parts.size());
    for (const auto& part : parts) {
        auto mapped = fn(*part);
        if (!mapped) return false;
        out.push_back(std::move(mapped));
    }
    return true;
}

bool is_instant(const Action& action) { return action.duration() <= kActionTimeTolerance; }

}  // namespace

// --- Sequence

std::unique_ptr<Sequence> Sequence::create(ActionList parts) {
    if (!check_parts(parts, "Sequence")) return nullptr;
    return std::make_unique<Sequence>(Key{}, std::move(parts));
}

void Sequence::start(Node& target) {
    Action::start(target);
    m_current = 0;
    if (!m_parts.empty()) m_parts.front()->start(target);
}

double Sequence::step(double dt) {
    if (done() || !target()) return dt;
    double left = dt;
    while (m_current < m_parts.size()) {
        // With parts of 1 s and 2 s, a step of 1.5 s finishes the first, which returns 0.5, and
        // the second starts and runs 0.5. A part also gets its turn when nothing is left, so
        // instant actions run in the same step.
        left = m_parts[m_current]->step(left);
        if (!m_parts[m_current]->done()) return 0.0;
        if (++m_current < m_parts.size()) m_parts[m_current]->start(*target());
    }
    finish();
    return left;
}

double Sequence::duration() const {
    double total = 0.0;
    for (const auto& part : m_parts) total += part->duration();
    return total;
}

std::unique_ptr<Action> Sequence::reverse() const {
    ActionList reversed;
    if (!map_parts(m_parts, reversed, [](const Action& a) { return a.reverse(); })) return nullptr;
    // A then B becomes B reversed, then A reversed.
    std::reverse(reversed.begin(), reversed.end());
    return create(std::move(reversed));
}

std::unique_ptr<Action> Sequence::clone() const {
    ActionList copies;
    if (!map_parts(m_parts, copies, [](const Action& a) { return a.clone(); })) return nullptr;
    return create(std::move(copies));
}

// --- Spawn

std::unique_ptr<Spawn> Spawn::create(ActionList parts) {
    if (!check_parts(parts, "Spawn")) return nullptr;
    return std::make_unique<Spawn>(Key{}, std::move(parts));
}

void Spawn::start(Node& target) {
    Action::start(target);
    for (auto& part : m_parts) part->start(target);
}

double Spawn::step(double dt) {
    if (done() || !target()) return dt;
    bool all_done = true;
    // The part that finishes last leaves the least time over.
    double left = dt;
    for (auto& part : m_parts) {
        if (part->done()) continue;
        const double part_left = part->step(dt);
        // Parts of 1 s and 3 s stepped by 4 s leave 3 and 1, so 1 is returned. Parts done in
        // earlier steps do not count, and an empty list gives dt back.
        if (part->done()) {
            left = std::min(left, part_left);
        } else {
            all_done = false;
        }
    }
    if (!all_done) return 0.0;
    finish();
    return left;
}

double Spawn::duration() const {
    double longest = 0.0;
    for (const auto& part : m_parts) longest = std::max(longest, part->duration());
    return longest;
}

std::unique_ptr<Action> Spawn::reverse() const {
    ActionList reversed;
    if (!map_parts(m_parts, reversed, [](const Action& a) { return a.reverse(); })) return nullptr;
    return create(std::move(reversed));
}

std::unique_ptr<Action> Spawn::clone() const {
    ActionList copies;
    if (!map_parts(m_parts, copies, [](const Action& a) { return a.clone(); })) return nullptr;
    return create(std::move(copies));
}

// --- Repeat

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<Action> part, int times) {
    if (!check_part(part, "Repeat")) return nullptr;
    if (times < 0) {
        log_error("Repeat refused: negative count " + std::to_string(times));
        return nullptr;
    }
    return std::make_unique<Repeat>(Key{}, std::move(part), times);
}

void Repeat::start(Node& target) {
    Action::start(target);
    m_completed = 0;
    // With 0 times the part never starts, and the first step finishes at once with all its time
    // left.
    if (m_times > 0) m_part->start(target);
}

double Repeat::step(double dt) {
    if (done() || !target()) return dt;
    double left = dt;
    while (m_completed < m_times) {
        left = m_part->step(left);
        if (!m_part->done()) return 0.0;
        // Leaves before a restart, so the part stays finished after the last round.
        if (++m_completed == m_times) break;
        m_part->start(*target());
        // A part with length waits for the next step once time is used up; an instant one goes on,
        // so all its rounds fit in this step. Three rounds of 0.5 s stepped by 1.2 s complete two
        // and run 0.2 s into the third.
        if (left <= 0.0 && !is_instant(*m_part)) return 0.0;
    }
    finish();
    return left;
}

// Zero is handled apart because a RepeatForever part has infinite duration, and infinity times 0
// is not a number.
double Repeat::duration() const { return m_times == 0 ? 0.0 : m_part->duration() * m_times; }

std::unique_ptr<Action> Repeat::reverse() const {
    auto reversed = m_part->reverse();
    return reversed ? create(std::move(reversed), m_times) : nullptr;
}

std::unique_ptr<Action> Repeat::clone() const {
    auto copy = m_part->clone();
    return copy ? create(std::move(copy), m_times) : nullptr;
}

// --- RepeatForever

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<Action> part) {
    if (!check_part(part, "RepeatForever")) return nullptr;
    return std::make_unique<RepeatForever>(Key{}, std::move(part));
}

void RepeatForever::start(Node& target) {
    Action::start(target);
    m_cycles = 0;
    m_part->start(target);
}

double RepeatForever::step(double dt) {
    if (!target()) return dt;
    double left = dt;
    for (;;) {
        left = m_part->step(left);
        if (!m_part->done()) return 0.0;
        ++m_cycles;
        m_part->start(*target());
        // An instant part uses no time, so without this exit the loop would never end. finish() is
        // not called here, since the next cycle has already started.
        if (left <= 0.0 || is_instant(*m_part)) return 0.0;
    }
}

double RepeatForever::duration() const { return std::numeric_limits<double>::infinity(); }

std::unique_ptr<Action> RepeatForever::reverse() const {
    auto reversed = m_part->reverse();
    return reversed ? create(std::move(reversed)) : nullptr;
}

std::unique_ptr<Action> RepeatForever::clone() const {
    auto copy = m_part->clone();
    return copy ? create(std::move(copy)) : nullptr;
}

}  // namespace stage
