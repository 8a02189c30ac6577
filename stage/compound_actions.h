#pragma once
// Actions made of actions. A null part makes the factory refuse (null result,
// log line). Each part reads its start values when it starts: a Sequence
// starts a part when the one before finishes, passing on the time left over.
#include <memory>
#include <utility>
#include <vector>

#include "stage/action.h"

namespace stage {

using ActionList = std::vector<std::unique_ptr<Action>>;

class Sequence final : public Action {
public:
    static std::unique_ptr<Sequence> create(ActionList parts);
    template <class... A>
    static std::unique_ptr<Sequence> of(std::unique_ptr<A>... parts) {
        ActionList list;
        (list.push_back(std::move(parts)), ...);
        return create(std::move(list));
    }
    Sequence(Key, ActionList parts) : m_parts(std::move(parts)) {}

    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;
    // The reversed parts in reverse order.
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "Sequence"; }

private:
    ActionList m_parts;
    std::size_t m_current = 0;
};

// Runs its parts together; finishes with the longest.
class Spawn final : public Action {
public:
    static std::unique_ptr<Spawn> create(ActionList parts);
    template <class... A>
    static std::unique_ptr<Spawn> of(std::unique_ptr<A>... parts) {
        ActionList list;
        (list.push_back(std::move(parts)), ...);
        return create(std::move(list));
    }
    Spawn(Key, ActionList parts) : m_parts(std::move(parts)) {}

    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "Spawn"; }

private:
    ActionList m_parts;
};

// Runs its part a number of times (0 or more; a negative count is refused).
// A part of zero duration runs all its times in one step.
class Repeat final : public Action {
public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<Action> part, int times);
    Repeat(Key, std::unique_ptr<Action> part, int times) : m_part(std::move(part)), m_times(times) {}

    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "Repeat"; }
    int times() const { return m_times; }
    int completed() const { return m_completed; }

private:
    std::unique_ptr<Action> m_part;
    int m_times;
    int m_completed = 0;
};

// Restarts its part whenever it finishes, for ever. A part of zero duration
// runs once per step.
class RepeatForever final : public Action {
public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> part);
    RepeatForever(Key, std::unique_ptr<Action> part) : m_part(std::move(part)) {}

    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;
    std::unique_ptr<Action> reverse() const override;
    std::unique_ptr<Action> clone() const override;
    const char* type_name() const override { return "RepeatForever"; }
    long long cycles() const { return m_cycles; }

private:
    std::unique_ptr<Action> m_part;
    long long m_cycles = 0;
};

}  // namespace stage
