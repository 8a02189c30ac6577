#pragma once
// Test-facing inspection: what a tree would show, without pixels. Records come
// depth first, children in drawing order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "stage/node.h"

namespace stage {

struct NodeRecord {
    const Node* node = nullptr;
    int depth = 0;
    std::string type;
    int z = 0;
    int tag = kNoTag;
    std::string name;
    bool visible = true;
    Vec2 position;
    Vec2 world_position;
    Vec2 anchor;
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    float rotation = 0.0f;
    float skew_x = 0.0f;
    float skew_y = 0.0f;
    bool flip_x = false;
    bool flip_y = false;
    Color3 color;
    std::uint8_t opacity = 255;
    Size content_size;
    bool update_scheduled = false;
    std::vector<std::string> actions;  // kinds of the running actions
    std::vector<Property> properties;  // what the node's kind adds (Node::describe)

    // The value of a kind's property, "" when absent.
    std::string property(std::string_view key) const;
};

std::vector<NodeRecord> inspect_tree(const Node& root);
// One line per node, indented two spaces per level:
//   Layer z=10 tag=1 name="map" visible=1 pos=(0,0) world=(0,0) anchor=(0,0)
//   scale=(1,1) rot=0 skew=(0,0) flip=(0,0) color=(255,255,255) opacity=255
//   size=(800,480) update=0 actions=1[MoveBy] fill=(0,0,0,128)
std::string dump_tree(const Node& root);
std::string dump_record(const NodeRecord& record);

// The first record with that name, null when none.
const NodeRecord* find_record(const std::vector<NodeRecord>& records, std::string_view name);

// Short stable number text: at most four decimals, no trailing zeros, no "-0".
std::string format_number(double value);
std::string format_vec(Vec2 v);
std::string format_color(Color3 c);
std::string format_color(Color4 c);

}  // namespace stage
