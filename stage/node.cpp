/*
 * Implements the scene tree: ownership and order of children, cached placement, inherited colour,
 * and per-frame updates and actions. Adding a child or changing its z only marks the parent's list
 * as unsorted, and children() sorts it on the next read. Placement setters likewise mark the local
 * transform dirty, and local_transform() rebuilds it when asked, while world values are worked out
 * afresh by walking the parents. Updates and actions go through the shared frame registry, which a
 * node leaves in its destructor.
 */
#include "stage/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/action.h"
#include "stage/internal/frame_registry.h"
#include "stage/log.h"

namespace stage {
namespace {

// Shared by all nodes and only incremented, so a later stamp sorts behind an earlier one at equal
// z.
std::uint64_t g_next_arrival = 0;

float radians(float degrees) { return degrees * static_cast<float>(std::numbers::pi) / 180.0f; }

}  // namespace

Node* Node::create() { return make<Node>(); }

Node::Node() : m_arrival(++g_next_arrival) {}

Node::~Node() {
    auto& registry = detail::frame_registry();
    registry.remove_update(*this);
    registry.remove_action_node(*this);
    // A child may outlive this node if someone else retains it, so its parent pointer is cleared
    // before the reference taken in add_child is given up.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
}

// --- tree

bool Node::add_child(Node* child) { return child ? add_child(child, child->m_z) : add_child(child, 0); }

// The checks run before the first change made here, so a refused child keeps its parent, z and
// arrival. The fresh arrival stamp puts an accepted child last among siblings of equal z: with z
// values 0, 0, 1 present, a new child at 0 becomes third in drawing order.
bool Node::add_child(Node* child, int z) {
    if (!child) {
        log_error("add_child refused: the child is null");
        return false;
    }
    if (child->m_parent) {
        log_error("add_child refused: the child already has a parent");
        return false;
    }
    // The child has no parent at this point, so a cycle is only possible if it is this node itself
    // or the root above it.
    if (child == this || child->is_ancestor_of(this)) {
        log_error("add_child refused: the child would become its own ancestor");
        return false;
    }
    if (!accept_child(*child)) return false;
    child->retain();
    child->m_parent = this;
    child->m_z = z;
    child->m_arrival = ++g_next_arrival;
    m_children.push_back(child);
    m_children_unsorted = true;
    return true;
}

// The tag is written only after the child is accepted, so a refusal keeps the old one.
bool Node::add_child(Node* child, int z, int tag) {
    if (!add_child(child, z)) return false;
    child->m_tag = tag;
    return true;
}

bool Node::add_child(Node* child, int z, std::string name) {
    if (!add_child(child, z)) return false;
    child->m_name = std::move(name);
    return true;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->m_parent : nullptr; p; p = p->m_parent) {
        if (p == this) return true;
    }
    return false;
}

// The index must be valid. Erasing keeps the order of the rest, so the unsorted flag can stay as
// it is. Cleanup runs while the child still knows its parent but is no longer in the list.
void Node::detach_child_at(std::size_t index, bool cleanup) {
    Node* child = m_children[index];
    m_children.erase(m_children.begin() + static_cast<std::ptrdiff_t>(index));
    if (cleanup) child->cleanup();
    child->m_parent = nullptr;
    // The parent's reference goes at the end of the frame.
    child->release_at_frame_end();
}

bool Node::remove_child(Node* child, bool cleanup) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (!child || it == m_children.end()) return false;
    detach_child_at(static_cast<std::size_t>(it - m_children.begin()), cleanup);
    return true;
}

void Node::remove_from_parent(bool cleanup) {
    if (m_parent) m_parent->remove_child(this, cleanup);
}

// The swap empties the list first, so code reached through cleanup() finds no children here, and
// one pass replaces an erase per child.
void Node::remove_all_children(bool cleanup) {
    std::vector<Node*> children;
    children.swap(m_children);
    for (Node* child : children) {
        if (cleanup) child->cleanup();
        child->m_parent = nullptr;
        child->release_at_frame_end();
    }
    m_children_unsorted = false;
}

// Sorting happens inside a const call, so even a read may reorder the list. Ten additions in a row
// cost one sort at the next read.
const std::vector<Node*>& Node::children() const {
    if (m_children_unsorted) {
        // Arrival numbers are unique, so the order is total.
        std::sort(m_children.begin(), m_children.end(), [](const Node* l, const Node* r) {
            return l->m_z != r->m_z ? l->m_z < r->m_z : l->m_arrival < r->m_arrival;
        });
        m_children_unsorted = false;
    }
    return m_children;
}

// Looks at direct children only. Going through children() makes the lowest z win when several
// share a tag.
Node* Node::child_by_tag(int tag) const {
    if (tag == kNoTag) return nullptr;
    for (Node* child : children()) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::child_by_name(std::string_view name) const {
    if (name.empty()) return nullptr;
    for (Node* child : children()) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

// Works down the subtree without detaching anything. unschedule_update() also drops the stored
// function, so a node that is added again needs its function scheduled anew.
void Node::cleanup() {
    stop_all_actions();
    unschedule_update();
    for (Node* child : m_children) child->cleanup();
}

void Node::set_local_z(int z) {
    // Setting the same z keeps the node's place among its siblings, because no new arrival stamp
    // is taken.
    if (z == m_z) return;
    m_z = z;
    m_arrival = ++g_next_arrival;
    if (m_parent) m_parent->m_children_unsorted = true;
}

bool Node::visible_in_tree() const {
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) return false;
    }
    return true;
}

// --- placement

void Node::set_position(Vec2 p) {
    m_position = p;
    mark_transform_dirty();
}

void Node::set_anchor(Vec2 anchor) {
    m_anchor = anchor;
    mark_transform_dirty();
}

void Node::set_anchor_positions(bool on) {
    m_anchor_positions = on;
    mark_transform_dirty();
}

void Node::set_scale(float sx, float sy) {
    m_scale_x = sx;
    m_scale_y = sy;
    mark_transform_dirty();
}

void Node::set_rotation(float degrees) {
    m_rotation = degrees;
    mark_transform_dirty();
}

void Node::set_skew(float x_degrees, float y_degrees) {
    m_skew_x = x_degrees;
    m_skew_y = y_degrees;
    mark_transform_dirty();
}

void Node::set_content_size(Size size) {
    m_content_size = size;
    mark_transform_dirty();
}

const Affine& Node::local_transform() const {
    if (!m_transform_dirty) return m_local;
    // With anchor (0.5, 0.5) and size 100 x 40 the pivot is (50, 20). At position (10, 10),
    // unscaled and unrotated, the content origin lands on (-40, -10) if the anchor positions the
    // node, and on (10, 10) if not.
    const Vec2 pivot{m_anchor.x * m_content_size.width, m_anchor.y * m_content_size.height};
    const Vec2 placed = m_anchor_positions ? m_position : m_position + pivot;
    // Clockwise rotation in a y-up space.
    const float r = radians(m_rotation);
    const float cos_r = std::cos(r), sin_r = std::sin(r);
    const Affine rotate{cos_r, -sin_r, sin_r, cos_r, 0.0f, 0.0f};
    const Affine skew{1.0f, std::tan(radians(m_skew_y)), std::tan(radians(m_skew_x)), 1.0f, 0.0f, 0.0f};
    const Affine scale{m_scale_x, 0.0f, 0.0f, m_scale_y, 0.0f, 0.0f};
    m_local = Affine::translation(placed) * rotate * skew * scale * Affine::translation(-pivot);
    m_transform_dirty = false;
    return m_local;
}

Affine Node::world_transform() const {
    Affine world = local_transform();
    // Each parent goes on the left, so a point passes through the nearest transform first. Nothing
    // is cached here, which is why moving a parent need not mark its descendants dirty.
    for (const Node* p = m_parent; p; p = p->m_parent) world = p->local_transform() * world;
    return world;
}

Vec2 Node::node_to_world(Vec2 p) const { return world_transform().apply(p); }
Vec2 Node::world_to_node(Vec2 p) const { return world_transform().inverse().apply(p); }
Vec2 Node::world_position() const { return m_parent ? m_parent->node_to_world(m_position) : m_position; }

Rect Node::bounding_box() const {
    return local_transform().apply(Rect{0.0f, 0.0f, m_content_size.width, m_content_size.height});
}

// The node's own colour counts regardless of passes_color_down(), which is asked of ancestors
// only. An ancestor that says false is skipped, but those above it still multiply in.
Color3 Node::displayed_color() const {
    Color3 c = m_color;
    for (const Node* p = m_parent; p; p = p->m_parent) {
        if (p->passes_color_down()) c = multiply(c, p->m_color);
    }
    return c;
}

std::uint8_t Node::displayed_opacity() const {
    std::uint8_t o = m_opacity;
    for (const Node* p = m_parent; p; p = p->m_parent) {
        if (p->passes_color_down()) o = multiply_channel(o, p->m_opacity);
    }
    return o;
}

// --- updates

void Node::schedule_update() { detail::frame_registry().add_update(*this); }

void Node::schedule_update(UpdateFn fn) {
    m_update_fn = std::move(fn);
    schedule_update();
}

void Node::unschedule_update() {
    detail::frame_registry().remove_update(*this);
    m_update_fn = nullptr;
}

void Node::update(float dt) {
    if (m_update_fn) m_update_fn(dt);
}

// --- actions

Action* Node::run_action(std::unique_ptr<Action> action) {
    if (!action) {
        log_error("run_action refused: the action is null");
        return nullptr;
    }
    // The raw pointer is taken before the move empties the unique_ptr, and it is usable until the
    // action is dropped.
    Action* raw = action.get();
    raw->start(*this);
    auto& registry = detail::frame_registry();
    m_actions.push_back({std::move(action), registry.frame()});
    registry.add_action_node(*this);
    return raw;
}

void Node::step_actions(double dt, std::uint64_t frame) {
    for (RunningAction& running : m_actions) {
        // An action stamped with frame 7 is skipped by the step for frame 7, so it never advances
        // in the frame that started it.
        if (running.since_frame != frame) running.action->step(dt);
    }
    std::erase_if(m_actions, [](const RunningAction& r) { return r.action->done(); });
}

void Node::stop_action(const Action* action) {
    std::erase_if(m_actions, [action](const RunningAction& r) { return r.action.get() == action; });
    // With no actions left, the node has no reason to stay registered for stepping.
    if (m_actions.empty()) detail::frame_registry().remove_action_node(*this);
}

void Node::stop_actions_by_tag(int tag) {
    std::erase_if(m_actions, [tag](const RunningAction& r) { return r.action->tag() == tag; });
    if (m_actions.empty()) detail::frame_registry().remove_action_node(*this);
}

void Node::stop_all_actions() {
    m_actions.clear();
    detail::frame_registry().remove_action_node(*this);
}

const Action* Node::running_action(std::size_t index) const {
    return index < m_actions.size() ? m_actions[index].action.get() : nullptr;
}

Action* Node::action_by_tag(int tag) const {
    // Actions are kept in starting order, so the earliest one wins when tags repeat.
    for (const RunningAction& r : m_actions) {
        if (r.action->tag() == tag) return r.action.get();
    }
    return nullptr;
}

void Node::describe(std::vector<Property>&) const {}

}  // namespace stage
