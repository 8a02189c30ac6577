/*
 * Copies a node tree into flat records and turns those records into text. inspect_tree starts
 * collect at the root, dump_record renders one record as a line, and dump_tree joins the lines of
 * a whole tree. Numbers, vectors and colours go through the format functions, so equal values read
 * the same wherever they are printed. A record also keeps a raw pointer to its node, usable only
 * while that node lives.
 */
#include "stage/inspect.h"

#include <cstdio>
#include <initializer_list>

#include "stage/action.h"

namespace stage {
namespace {

// Appends the node before its children, so the subtree of a record is the run of records after it
// with a greater depth.
void collect(const Node& node, int depth, std::vector<NodeRecord>& out) {
    NodeRecord r;
    r.node = &node;
    r.depth = depth;
    r.type = node.type_name();
    r.z = node.local_z();
    r.tag = node.tag();
    r.name = node.name();
    r.visible = node.visible();
    r.position = node.position();
    r.world_position = node.world_position();
    r.anchor = node.anchor();
    r.scale_x = node.scale_x();
    r.scale_y = node.scale_y();
    r.rotation = node.rotation();
    r.skew_x = node.skew_x();
    r.skew_y = node.skew_y();
    r.flip_x = node.flip_x();
    r.flip_y = node.flip_y();
    r.color = node.color();
    r.opacity = node.opacity();
    r.content_size = node.content_size();
    r.update_scheduled = node.update_scheduled();
    for (std::size_t i = 0; i < node.running_actions(); ++i) r.actions.emplace_back(node.running_action(i)->type_name());
    node.describe(r.properties);
    // The record is moved away here and must not be read afterwards. Appending before the
    // recursion is what puts a parent ahead of its children.
    out.push_back(std::move(r));
    for (const Node* child : node.children()) collect(*child, depth + 1, out);
}

// Built by appending: GCC 12 warns falsely about "(" + std::string chains.
std::string tuple_text(std::initializer_list<std::string> parts) {
    // The comma goes before every part but the first: "1" and "2" give "(1,2)", and an empty list
    // gives "()".
    std::string out = "(";
    bool first = true;
    for (const std::string& part : parts) {
        if (!first) out += ',';
        out += part;
        first = false;
    }
    out += ')';
    return out;
}

std::string pair_text(float a, float b) { return tuple_text({format_number(a), format_number(b)}); }

}  // namespace

// Searches in the order the properties were added, so the first of two equal keys wins. A property
// whose value is empty looks the same as a missing one.
std::string NodeRecord::property(std::string_view key) const {
    for (const Property& p : properties) {
        if (p.key == key) return p.value;
    }
    return {};
}

std::vector<NodeRecord> inspect_tree(const Node& root) {
    std::vector<NodeRecord> out;
    collect(root, 0, out);
    return out;
}

std::string dump_record(const NodeRecord& r) {
    // Depth 2 starts the line with four spaces. The line carries no newline of its own; dump_tree
    // adds it.
    std::string line(static_cast<std::size_t>(r.depth) * 2, ' ');
    line += r.type;
    line += " z=" + std::to_string(r.z);
    line += " tag=" + std::to_string(r.tag);
    line += " name=\"" + r.name + "\"";
    line += std::string(" visible=") + (r.visible ? "1" : "0");
    line += " pos=" + format_vec(r.position);
    line += " world=" + format_vec(r.world_position);
    line += " anchor=" + format_vec(r.anchor);
    line += " scale=" + pair_text(r.scale_x, r.scale_y);
    line += " rot=" + format_number(r.rotation);
    line += " skew=" + pair_text(r.skew_x, r.skew_y);
    line += std::string(" flip=(") + (r.flip_x ? "1" : "0") + "," + (r.flip_y ? "1" : "0") + ")";
    line += " color=" + format_color(r.color);
    line += " opacity=" + std::to_string(r.opacity);
    line += " size=" + pair_text(r.content_size.width, r.content_size.height);
    line += std::string(" update=") + (r.update_scheduled ? "1" : "0");
    line += " actions=" + std::to_string(r.actions.size());
    if (!r.actions.empty()) {
        line += "[";
        // Two actions A and B print as "actions=2[A,B]"; with none the brackets are left out and
        // only "actions=0" remains.
        for (std::size_t i = 0; i < r.actions.size(); ++i) line += (i ? "," : "") + r.actions[i];
        line += "]";
    }
    for (const Property& p : r.properties) line += " " + p.key + "=" + p.value;
    return line;
}

std::string dump_tree(const Node& root) {
    std::string text;
    for (const NodeRecord& r : inspect_tree(root)) text += dump_record(r) + "\n";
    return text;
}

// The result points into the caller's vector, so it is good only until that vector changes or
// goes.
const NodeRecord* find_record(const std::vector<NodeRecord>& records, std::string_view name) {
    for (const NodeRecord& r : records) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

std::string format_number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text(buffer);
    // The point stops the stripping, so zeros of the whole part stay: 100 goes "100.0000", "100.",
    // "100". Text without a point, such as that of an infinity, is left alone.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative such as -0.00001 rounds to "-0.0000" and is stripped to "-0", which would
    // differ from a plain zero.
    if (text == "-0") text = "0";
    return text;
}

std::string format_vec(Vec2 v) { return pair_text(v.x, v.y); }

std::string format_color(Color3 c) { return tuple_text({std::to_string(c.r), std::to_string(c.g), std::to_string(c.b)}); }

std::string format_color(Color4 c) {
    return tuple_text({std::to_string(c.r), std::to_string(c.g), std::to_string(c.b), std::to_string(c.a)});
}

}  // namespace stage
