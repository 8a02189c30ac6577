#pragma once
// The scene-graph node. Children are kept (retained) by their parent and drawn
// in local z order, ties in order of arrival (adding, or the last z change).
//
// Placement: the node-to-parent transform is
//   translate(placed) * rotate * skew * scale * translate(-anchor_in_units)
// with anchor_in_units = anchor * content size, and placed = position when the
// anchor positions the node (the default: the anchor point lands on the
// position), or position + anchor_in_units when it does not (layers: the
// content origin lands on the position and the anchor is only the pivot).
// Rotation is in degrees, clockwise; skew in degrees (x: x += tan(skew_x) * y).
// Flips mirror the node's own picture only, never its children.
// Colour and opacity multiply down the tree.
//
// Updates and actions run on every node that has them, in or out of a scene,
// until stopped; removing a node with cleanup stops them in its whole subtree.
// A removed child is released at the end of the frame, so pointers to it stay
// valid until then.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/color.h"
#include "stage/geometry.h"
#include "stage/ref.h"

namespace stage {

class Action;
class GeometrySink;
struct DrawContext;
namespace detail {
class FrameRegistry;
}

inline constexpr int kNoTag = -1;

// One property a kind of node reports for inspection ("texture", "text", ...).
struct Property {
    std::string key;
    std::string value;
};

class Node : public RefCounted {
public:
    using UpdateFn = std::function<void(float dt)>;

    static Node* create();
    Node();
    // Second construction step, run by make<T>(); false makes creation fail.
    virtual bool init() { return true; }

    // Tree. Adding refuses null, a node that already has a parent and a node
    // that would become its own ancestor.
    bool add_child(Node* child);
    bool add_child(Node* child, int z);
    bool add_child(Node* child, int z, int tag);
    bool add_child(Node* child, int z, std::string name);
    bool remove_child(Node* child, bool cleanup = true);
    void remove_from_parent(bool cleanup = true);
    void remove_all_children(bool cleanup = true);
    Node* parent() const { return m_parent; }
    // Drawing order: local z, ties by arrival. Adding, removing or re-sorting
    // children invalidates the list, so do not change them while walking it.
    const std::vector<Node*>& children() const;
    std::size_t child_count() const { return m_children.size(); }
    // First in drawing order; kNoTag and "" find nothing.
    Node* child_by_tag(int tag) const;
    Node* child_by_name(std::string_view name) const;
    // Stops the actions and the update of this node and all below it.
    void cleanup();

    int local_z() const { return m_z; }
    // A new z moves the node behind the siblings that already have that z.
    void set_local_z(int z);
    int tag() const { return m_tag; }
    void set_tag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }
    std::int64_t user_tag() const { return m_user_tag; }
    void set_user_tag(std::int64_t value) { m_user_tag = value; }
    void* user_data() const { return m_user_data; }
    void set_user_data(void* data) { m_user_data = data; }

    // Visibility hides the whole subtree.
    bool visible() const { return m_visible; }
    void set_visible(bool visible) { m_visible = visible; }
    bool visible_in_tree() const;

    Vec2 position() const { return m_position; }
    void set_position(Vec2 p);
    void set_position(float x, float y) { set_position(Vec2{x, y}); }
    Vec2 anchor() const { return m_anchor; }
    void set_anchor(Vec2 anchor);
    bool anchor_positions() const { return m_anchor_positions; }
    void set_anchor_positions(bool on);
    // scale() is scale_x().
    float scale() const { return m_scale_x; }
    float scale_x() const { return m_scale_x; }
    float scale_y() const { return m_scale_y; }
    void set_scale(float s) { set_scale(s, s); }
    void set_scale(float sx, float sy);
    void set_scale_x(float sx) { set_scale(sx, m_scale_y); }
    void set_scale_y(float sy) { set_scale(m_scale_x, sy); }
    float rotation() const { return m_rotation; }
    void set_rotation(float degrees);
    float skew_x() const { return m_skew_x; }
    float skew_y() const { return m_skew_y; }
    void set_skew(float x_degrees, float y_degrees);
    void set_skew_x(float degrees) { set_skew(degrees, m_skew_y); }
    void set_skew_y(float degrees) { set_skew(m_skew_x, degrees); }
    bool flip_x() const { return m_flip_x; }
    bool flip_y() const { return m_flip_y; }
    void set_flip_x(bool on) { m_flip_x = on; }
    void set_flip_y(bool on) { m_flip_y = on; }
    Size content_size() const { return m_content_size; }
    virtual void set_content_size(Size size);

    Color3 color() const { return m_color; }
    void set_color(Color3 color) { m_color = color; }
    std::uint8_t opacity() const { return m_opacity; }
    void set_opacity(std::uint8_t opacity) { m_opacity = opacity; }
    // Own value multiplied by every ancestor's that passes it down.
    Color3 displayed_color() const;
    std::uint8_t displayed_opacity() const;
    // False for kinds whose colour is their own fill (colour layers), so that
    // their fill does not tint what lies on them.
    virtual bool passes_color_down() const { return true; }

    const Affine& local_transform() const;
    Affine world_transform() const;
    Vec2 node_to_world(Vec2 p) const;
    Vec2 world_to_node(Vec2 p) const;
    // Where the position lands in the world.
    Vec2 world_position() const;
    // The content rectangle in the parent's space.
    Rect bounding_box() const;

    // Per-frame update: the virtual update(dt) runs once per frame, after the
    // updates scheduled before it (registration order). The default update
    // calls the function given to schedule_update, if any. A node scheduled
    // while a frame runs is first updated in the next frame.
    void schedule_update();
    void schedule_update(UpdateFn fn);
    void unschedule_update();
    bool update_scheduled() const { return m_update_slot >= 0; }
    virtual void update(float dt);

    // Actions start at once (their start values are read now) and advance
    // from the next frame step on; a finished action is dropped. A null
    // action is refused (null result and a log line).
    Action* run_action(std::unique_ptr<Action> action);
    void stop_action(const Action* action);
    void stop_actions_by_tag(int tag);
    void stop_all_actions();
    std::size_t running_actions() const { return m_actions.size(); }
    const Action* running_action(std::size_t index) const;
    Action* action_by_tag(int tag) const;

    // The node's own picture; the renderer calls it for every visible node in
    // drawing order (children are separate calls).
    virtual void draw(GeometrySink& sink, const DrawContext& ctx) const {
        (void)sink;
        (void)ctx;
    }
    // Asked last before a child is added; false refuses it (the kind logs why).
    virtual bool accept_child(Node& child) {
        (void)child;
        return true;
    }

    // Inspection: the kind's name and its own properties (later kinds add
    // texture, rectangle, text, primitives).
    virtual const char* type_name() const { return "Node"; }
    virtual void describe(std::vector<Property>& out) const;

protected:
    ~Node() override;

private:
    friend class detail::FrameRegistry;

    struct RunningAction {
        std::unique_ptr<Action> action;
        std::uint64_t since_frame = 0;
    };

    bool is_ancestor_of(const Node* other) const;
    void mark_transform_dirty() { m_transform_dirty = true; }
    void detach_child_at(std::size_t index, bool cleanup);
    void step_actions(double dt, std::uint64_t frame);

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;  // sorted lazily by children()
    mutable bool m_children_unsorted = false;
    int m_z = 0;
    std::uint64_t m_arrival = 0;
    int m_tag = kNoTag;
    std::string m_name;
    std::int64_t m_user_tag = 0;
    void* m_user_data = nullptr;

    bool m_visible = true;
    bool m_anchor_positions = true;
    bool m_flip_x = false;
    bool m_flip_y = false;
    Vec2 m_position;
    Vec2 m_anchor;
    float m_scale_x = 1.0f;
    float m_scale_y = 1.0f;
    float m_rotation = 0.0f;
    float m_skew_x = 0.0f;
    float m_skew_y = 0.0f;
    Size m_content_size;
    Color3 m_color = kWhite;
    std::uint8_t m_opacity = 255;
    mutable bool m_transform_dirty = true;
    mutable Affine m_local;

    UpdateFn m_update_fn;
    int m_update_slot = -1;
    std::uint64_t m_update_since = 0;
    std::vector<RunningAction> m_actions;
    int m_action_slot = -1;
};

}  // namespace stage
