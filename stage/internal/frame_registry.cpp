/*
 * Runs the updates and actions of listed nodes and gives back references held until a frame ends.
 * Each node stores its own index in either list, or -1 when it is not listed, so adding twice does
 * nothing and removal needs no search.
 */
#include "stage/internal/frame_registry.h"

#include <utility>

#include "stage/action.h"
#include "stage/node.h"

namespace stage::detail {

void FrameRegistry::add_update(Node& node) {
    if (node.m_update_slot >= 0) return;
    node.m_update_slot = static_cast<int>(m_updates.size());
    // Marks the frame of registration: a node added in frame 5 is skipped by run_updates until the
    // counter reaches 6.
    node.m_update_since = m_frame;
    m_updates.push_back(&node);
}

void FrameRegistry::remove_update(Node& node) {
    if (node.m_update_slot < 0) return;
    // Nulling the entry instead of erasing it keeps the other nodes' slots and the index of a
    // running pass correct.
    m_updates[static_cast<std::size_t>(node.m_update_slot)] = nullptr;
    node.m_update_slot = -1;
    ++m_update_holes;
}

void FrameRegistry::add_action_node(Node& node) {
    if (node.m_action_slot >= 0) return;
    node.m_action_slot = static_cast<int>(m_action_nodes.size());
    m_action_nodes.push_back(&node);
}

void FrameRegistry::remove_action_node(Node& node) {
    if (node.m_action_slot < 0) return;
    m_action_nodes[static_cast<std::size_t>(node.m_action_slot)] = nullptr;
    node.m_action_slot = -1;
    ++m_action_holes;
}

// Keeps the order and rewrites each slot: [A, null, C] becomes [A, C], with C moving from slot 2
// to 1.
void FrameRegistry::compact(std::vector<Node*>& list, std::size_t& holes, int Node::*slot) {
    if (holes == 0) return;
    std::size_t out = 0;
    for (Node* node : list) {
        if (!node) continue;
        node->*slot = static_cast<int>(out);
        list[out++] = node;
    }
    list.resize(out);
    holes = 0;
}

void FrameRegistry::run_updates(float dt) {
    compact(m_updates, m_update_holes, &Node::m_update_slot);
    // Only those listed before the pass: later ones start next frame.
    const std::size_t count = m_updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = m_updates[i];
        if (node && node->m_update_since != m_frame) node->update(dt);
    }
}

void FrameRegistry::run_actions(double dt) {
    compact(m_action_nodes, m_action_holes, &Node::m_action_slot);
    const std::size_t count = m_action_nodes.size();
    // Walks by index because a step may append nodes and reallocate the list; those lie past count
    // and wait for the next pass.
    for (std::size_t i = 0; i < count; ++i) {
        Node* node = m_action_nodes[i];
        if (!node) continue;
        node->step_actions(dt, m_frame);
        if (node->m_actions.empty()) remove_action_node(*node);
    }
}

void FrameRegistry::drain_pending() {
    // Releases may free nodes whose destructors hand more references back.
    while (!m_pending.empty()) {
        // Swapping leaves m_pending free to take new references while this batch is walked.
        m_draining.swap(m_pending);
        for (RefCounted* object : m_draining) object->release();
        m_draining.clear();
    }
}

void FrameRegistry::reset() {
    drain_pending();
    // Nodes that outlive the reset need slot -1, or a later add would take them for listed and
    // return early.
    for (Node* node : m_updates) {
        if (node) node->m_update_slot = -1;
    }
    for (Node* node : m_action_nodes) {
        if (!node) continue;
        node->m_action_slot = -1;
        node->m_actions.clear();
    }
    m_updates.clear();
    m_action_nodes.clear();
    m_update_holes = 0;
    m_action_holes = 0;
    m_frame = 0;
}

}  // namespace stage::detail
