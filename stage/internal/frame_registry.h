#pragma once
// Engine-internal: the per-frame lists behind Node and FrameDriver. Nodes with an
// update or running actions are listed by raw pointer; a node that goes
// unlists itself, leaving a hole that is compacted before the next pass, so
// the lists may change while a pass runs.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {
class Node;
class RefCounted;
}  // namespace stage

namespace stage::detail {

class FrameRegistry {
public:
    // Frames begun so far; work registered during frame k starts in frame k + 1.
    std::uint64_t frame() const { return m_frame; }
    void begin_frame() { ++m_frame; }

    void add_update(Node& node);
    void remove_update(Node& node);
    void add_action_node(Node& node);
    void remove_action_node(Node& node);
    std::size_t update_count() const { return m_updates.size() - m_update_holes; }
    std::size_t action_node_count() const { return m_action_nodes.size() - m_action_holes; }

    void run_updates(float dt);
    void run_actions(double dt);

    void release_at_frame_end(RefCounted& object) { m_pending.push_back(&object); }
    std::size_t pending_releases() const { return m_pending.size(); }
    void drain_pending();

    // Back to frame 0 with empty lists (after the tree has gone).
    void reset();

private:
    static void compact(std::vector<Node*>& list, std::size_t& holes, int Node::*slot);

    std::uint64_t m_frame = 0;
    std::vector<Node*> m_updates;
    std::size_t m_update_holes = 0;
    std::vector<Node*> m_action_nodes;
    std::size_t m_action_holes = 0;
    std::vector<RefCounted*> m_pending;
    std::vector<RefCounted*> m_draining;
};

FrameRegistry& frame_registry();
// True once the engine state has been destroyed at exit: no frame ends any more.
bool engine_state_torn_down();

}  // namespace stage::detail
