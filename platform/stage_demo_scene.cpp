/*
 * Builds a demonstration scene and keeps it reacting to input. Build registers the sprite atlas
 * first, hangs a sky, a hex map, a text panel and labels under one root node, then adds the
 * listeners and starts the music. Things on the map are placed through tile_centre, so the ground,
 * grid lines, units and road stay aligned. The handlers find the map by its tag and the input
 * label by its name, which must match what Build assigned. The callbacks hold raw pointers to the
 * demo object and its nodes, so these must still exist whenever a callback runs.
 */
#include "platform/stage_demo_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "app/QVAppCellLists.h"
#include "engine/core/KeyCodes.h"
#include "stage/audio.h"
#include "stage/compound_actions.h"
#include "stage/draw_node.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/label.h"
#include "stage/log.h"
#include "stage/particles.h"
#include "stage/property_actions.h"
#include "stage/scene.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"
#include "stage/sprite_frames.h"

namespace qv {
namespace {

using stage::Vec2;

// The demonstration shows the game's own generated files.
constexpr char kAtlas[] = "unit_sheet_main.plist";
constexpr char kTitleFont[] = "verdana-26-o1.fnt";
constexpr char kTextFont[] = "verdana-18-o2.fnt";
constexpr char kMusic[] = "mfx_intro_MP3.mp3";
constexpr char kTapSound[] = "sfx_button_down_01.mp3";
constexpr char kGroundSheet[] = "worldmap_hex_sheet_001.png";
constexpr char kTileMarker[] = "hover-hex-yours.png";
constexpr char kFlagSheet[] = "player_flag_001.png";
constexpr char kCitySheet[] = "city_sheet_001.png";
constexpr char kUnitFrame[] = "tolvadin_1_a.png";
// Ground cells of the sheet and the cells of the flag and settlement sheets used here.
constexpr int kGrassCell = 4, kSeaCell = 1, kHillCell = 18, kFlagCell = 7, kTowerCell = 3;
// Divisor that turns a wanted size into a sprite scale: a width of 64 gives 64 / 98, about 0.65.
constexpr float kCellSize = 98.0f;

// The map patch: flat-topped hexagons in columns, odd columns half a tile lower.
constexpr int kColumns = 8;
constexpr int kRows = 5;
// The column step is three quarters of the tile width, the spacing at which flat-topped hexagons
// interlock.
constexpr float kTileW = 64.0f, kTileH = 56.0f, kColumnStep = 48.0f;
// Centre of column 0, row 0, the top left tile. The last column is centred at x = 58 + 7 * 48 =
// 394.
constexpr Vec2 kFirstTile{58.0f, 376.0f};
// The point the map zooms around; its x is midway between the first and last column centres, (58 +
// 394) / 2.
constexpr Vec2 kMapPivot{226.0f, 236.0f};
constexpr int kMapTag = 1;

// Terrain rows drawn as text: g grass, w water, h hill.
constexpr const char* kTerrain[kRows] = {
    "gghwwggh",
    "gggwwhgg",
    "hggwgggw",
    "gghwgghw",
    "gggwwggg",
};

// Rows count downwards while y grows upwards, hence the subtraction. Tile (1, 1) lies at x = 58 +
// 48 = 106 and y = 376 - 56 - 28 = 292, the 28 being the half-tile drop of an odd column.
Vec2 tile_centre(int column, int row) {
    const float odd = (column % 2) ? kTileH / 2.0f : 0.0f;
    return {kFirstTile.x + static_cast<float>(column) * kColumnStep, kFirstTile.y - static_cast<float>(row) * kTileH - odd};
}

// A letter without a case is drawn as grass, so a new terrain letter in kTerrain needs one here.
int terrain_cell(char code) {
    switch (code) {
        case 'w': return kSeaCell;
        case 'h': return kHillCell;
        default: return kGrassCell;
    }
}

// The rectangle of cell i of a sheet of the media table.
stage::Rect sheet_cell(const char* file, int cell) {
    for (const SXAppTextureRow& row : kAppTextureTable) {
        // Compares the characters of the names, not their addresses.
        if (std::string_view(row.pFile) != file) continue;
        const CXRect r = Build_Texture_RectList(row).Get_Child_By_Index(cell);
        return {r.origin.x, r.origin.y, r.size.width, r.size.height};
    }
    // A file that is not in the table yields a default rectangle.
    return {};
}

// Returns null without touching the parent when no sprite can be made; callers test for it before
// scaling or tinting.
stage::Sprite* add_cell_sprite(stage::Node& parent, const char* file, int cell, Vec2 at, int z) {
    stage::Sprite* sprite = stage::Sprite::create(file, sheet_cell(file, cell));
    if (!sprite) return nullptr;
    sprite->set_position(at);
    parent.add_child(sprite, z);
    return sprite;
}

// Takes the reverse before the action is moved into the sequence. It suits actions that have a
// reverse, such as the By kinds, because the base class gives null. The two halves cancel out, so
// the endless loop does not drift: a skew of 10 over 0.7 s and back repeats every 1.4 s.
std::unique_ptr<stage::Action> there_and_back(std::unique_ptr<stage::TimedAction> there) {
    auto back = there->reverse();
    return stage::RepeatForever::create(stage::Sequence::of(std::move(there), std::move(back)));
}

// Finds its picture by frame name, so the atlas must be registered before the map is built. Null
// means that nothing was added.
stage::Sprite* add_sprite(stage::Node& parent, const char* frame, Vec2 at, int z) {
    stage::Sprite* sprite = stage::Sprite::create_from_frame(frame);
    if (!sprite) return nullptr;
    sprite->set_position(at);
    parent.add_child(sprite, z);
    return sprite;
}

// The ground and the selection frame.
void add_tiles(stage::SpriteBatch& batch) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (stage::Sprite* tile = add_cell_sprite(batch, kGroundSheet, terrain_cell(kTerrain[row][column]),
                                                      tile_centre(column, row), 0)) {
                // Scaled two units beyond the tile size, so neighbours overlap slightly instead of
                // leaving hairline gaps: 66 / 98 is about 0.67 across and 58 / 98 about 0.59 down.
                tile->set_scale((kTileW + 2.0f) / kCellSize, (kTileH + 2.0f) / kCellSize);
            }
        }
    }
}

// The active-tile ring over the ground.
void add_marker(stage::Node& map) {
    if (stage::Sprite* frame = stage::Sprite::create(kTileMarker)) {
        // The same tile on which add_objects places the blue unit.
        frame->set_position(tile_centre(5, 2));
        frame->set_scale(kTileW / kCellSize, kTileH / kCellSize);
        map.add_child(frame, 1);
        // FadeTo sets absolute opacities and is not a By action, so both directions are written
        // out instead of using there_and_back. One pulse takes 1.6 s.
        frame->run_action(stage::RepeatForever::create(
            stage::Sequence::of(stage::FadeTo::create(0.8, 120), stage::FadeTo::create(0.8, 255))));
    }
}

// Settlements, flags and units, above the grid lines.
void add_objects(stage::Node& objects) {
    for (const Vec2 at : {tile_centre(1, 1), tile_centre(6, 3)}) {
        if (stage::Sprite* tower = add_cell_sprite(objects, kCitySheet, kTowerCell, at + Vec2{0, 10}, 2)) {
            tower->set_scale(0.6f);
        }
    }
    struct FlagPlace {
        int column, row;
        stage::Color3 tint;
    };
    // These are the two settlement tiles from the loop above; move a tower and its flag together.
    const FlagPlace flags[] = {{1, 1, {220, 60, 50}}, {6, 3, {70, 110, 230}}};
    for (const FlagPlace& f : flags) {
        stage::Sprite* flag = add_cell_sprite(objects, kFlagSheet, kFlagCell, tile_centre(f.column, f.row) + Vec2{22, 30}, 3);
        if (!flag) continue;
        // With the anchor at the bottom centre, the position marks the foot of the flag, and the
        // sway leans the top around it.
        flag->set_anchor({0.5f, 0.0f});
        flag->set_color(f.tint);
        flag->run_action(there_and_back(stage::SkewBy::create(0.7, 10.0f, 0.0f)));
    }
    // Red walks to the river and back; blue faces it (mirrored); green lies rocked.
    if (stage::Sprite* red = add_sprite(objects, kUnitFrame, tile_centre(2, 1), 4)) {
        red->set_color({235, 90, 80});
        // The step (48, -28) leads from an even column to the next one in the same row: from (154,
        // 320) at tile (2, 1) to (202, 292) at tile (3, 1), which is water in kTerrain.
        red->run_action(there_and_back(stage::MoveBy::create(1.6, {kColumnStep, -kTileH / 2.0f})));
    }
    if (stage::Sprite* blue = add_sprite(objects, kUnitFrame, tile_centre(5, 2), 4)) {
        blue->set_color({110, 150, 255});
        blue->set_flip_x(true);
    }
    if (stage::Sprite* green = add_sprite(objects, kUnitFrame, tile_centre(6, 0), 4)) {
        green->set_color({120, 220, 120});
        // The closure keeps its own clock, and the angle is computed from the total time rather
        // than added up, so it stays within 12 either way. One swing takes 2 * pi / 2.5, about 2.5
        // s.
        green->schedule_update([green, t = 0.0f](float dt) mutable {
            t += dt;
            green->set_rotation(12.0f * std::sin(t * 2.5f));
        });
    }
}

// Hex outlines as segments and a road as a polyline.
stage::DrawNode* map_lines() {
    stage::DrawNode* lines = stage::DrawNode::create();
    // The counts come to 241 and 488: 240 hexagon edges plus the road, and two end points per edge
    // plus eight, enough for the seven road points.
    lines->reserve(kRows * kColumns * 6 + 1, kRows * kColumns * 12 + 8);
    // Half a unit smaller than the tile, so outlines of neighbouring tiles do not lie exactly on
    // each other.
    const float rx = kTileW / 2.0f - 0.5f, ry = kTileH / 2.0f - 0.5f;
    constexpr float kSin60 = 0.8660254f;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 c = tile_centre(column, row);
            for (int i = 0; i < 6; ++i) {
                const float a0 = static_cast<float>(i) * 3.14159265f / 3.0f, a1 = a0 + 3.14159265f / 3.0f;
                // Corners start at angle 0, which gives the flat top. Sine reaches just 0.866 at
                // the 60 degree corner, so dividing by it stretches that corner to the full ry of
                // 27.5.
                lines->add_segment(c + Vec2{rx * std::cos(a0), ry * std::sin(a0) / kSin60},
                                   c + Vec2{rx * std::cos(a1), ry * std::sin(a1) / kSin60}, 0.6f, {0.05f, 0.08f, 0.05f, 0.35f});
            }
        }
    }
    const Vec2 road[] = {tile_centre(0, 3), tile_centre(1, 2), tile_centre(2, 2), tile_centre(3, 1) + Vec2{0, 6},
                         tile_centre(4, 1), tile_centre(5, 1), tile_centre(6, 2)};
    lines->add_polyline(road, false, 4.0f, {0.55f, 0.42f, 0.25f, 0.85f});
    return lines;
}

// The z orders set the stacking: ground 0, grid and marker 1, objects 2, smoke 5, fire 6. A sprite
// that cannot be made is left out and the rest is still built.
stage::Layer* build_map() {
    stage::Layer* map = stage::Layer::create();
    // Anchors are fractions of the node's size, here taken as 800 by 480: about 0.28 and 0.49.
    // Zooming then leaves the pivot in place.
    map->set_anchor({kMapPivot.x / 800.0f, kMapPivot.y / 480.0f});
    // The batch is made from the same sheet that add_tiles cuts its cells from, with room for one
    // sprite per tile, 40 in total.
    if (stage::SpriteBatch* tiles = stage::SpriteBatch::create(kGroundSheet, kRows * kColumns)) {
        add_tiles(*tiles);
        map->add_child(tiles, 0, "tiles");
    }
    map->add_child(map_lines(), 1, "grid");
    add_marker(*map);
    stage::Node* objects = stage::Node::create();
    add_objects(*objects);
    map->add_child(objects, 2, "objects");
    // A camp fire with its smoke.
    const Vec2 camp = tile_centre(3, 3) + Vec2{0, -8};
    if (stage::ParticleSystem* smoke = stage::ParticleSystem::create_smoke()) {
        smoke->set_position(camp + Vec2{0, 18});
        smoke->set_scale(0.7f);
        map->add_child(smoke, 5, "smoke");
    }
    if (stage::ParticleSystem* fire = stage::ParticleSystem::create_fire()) {
        fire->set_position(camp);
        fire->set_scale(0.45f);
        map->add_child(fire, 6, "fire");
    }
    return map;
}

// The anchor picks which point of the text lies at the given position: {0, 1} is the top left
// corner, {0.5, 0.5} the centre. The fixed z of 10 puts labels above the panel, which Build's
// scene holds at 5.
stage::Label* add_label(stage::Node& parent, const char* font, const std::string& text, Vec2 at, Vec2 anchor,
                        stage::TextAlign align = stage::TextAlign::Left, float width = 0.0f) {
    stage::Label* label = stage::Label::create(font, text, align, width);
    if (!label) return nullptr;
    label->set_anchor(anchor);
    label->set_position(at);
    parent.add_child(label, 10);
    return label;
}

// The text column: a bordered panel with wrapped and aligned labels.
void build_panel(stage::Node& scene) {
    stage::DrawNode* panel = stage::DrawNode::create();
    // A rectangle from (488, 112) to (786, 412) with each corner cut off by 12 units.
    const Vec2 outline[] = {{500, 112}, {774, 112}, {786, 124}, {786, 400}, {774, 412}, {500, 412}, {488, 400}, {488, 124}};
    panel->add_polygon(outline, {0.04f, 0.05f, 0.10f, 0.72f}, 3.0f, {0.86f, 0.70f, 0.32f, 1.0f});
    panel->add_segment({504, 300}, {770, 300}, 1.0f, {0.86f, 0.70f, 0.32f, 0.6f});
    scene.add_child(panel, 5, "panel");

    // Text starting at x = 506 ends at 768, which leaves 18 units to the panel's edge on both
    // sides.
    const float width = 262.0f;
    add_label(scene, kTextFont,
              "Tap or click anywhere and flowers bloom there. Turn the mouse wheel, or hold Ctrl and drag, to pinch "
              "the map; keys 1 and 2 zoom too.",
              {506, 398}, {0, 1}, stage::TextAlign::Left, width);
    struct Aligned {
        const char* text;
        stage::TextAlign align;
        float y;
    };
    // The samples share one x and one width, so the alignment alone moves the text sideways.
    const Aligned lines[] = {{"left", stage::TextAlign::Left, 286},
                             {"centre", stage::TextAlign::Center, 266},
                             {"right", stage::TextAlign::Right, 246}};
    for (const Aligned& line : lines) {
        if (stage::Label* l = add_label(scene, kTextFont, line.text, {506, line.y}, {0, 1}, line.align, width)) {
            l->set_color({190, 210, 255});
        }
    }
}

// Coordinates are rounded to whole numbers, as in "tap at (400, 240)". snprintf cuts longer text
// to fit the buffer.
std::string point_text(const char* what, Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%s at (%.0f, %.0f)", what, p.x, p.y);
    return text;
}

}  // namespace

stage::Node* StageDemo::Build() {
    // Must come before build_map, whose units look up their frames by name. A failure is only
    // logged, and the rest of the scene is still built.
    if (!stage::sprite_frames().add_atlas(kAtlas)) stage::log_warning("demo: no atlas, the map stays empty");

    stage::Node* scene = stage::Node::create();
    if (!scene) return nullptr;
    scene->set_content_size(stage::Size{stage::kDesignSize.width, stage::kDesignSize.height});
    m_root = scene;
    scene->add_child(stage::GradientLayer::create({24, 34, 78, 255}, {150, 96, 70, 255}), -10, "sky");
    stage::DrawNode* stars = stage::DrawNode::create();
    // Remainders scatter the stars the same way in every run, inside x 0 to 800 and y 430 to 478.
    // Star 6 lands at x = 825 - 800 = 25 and y = 430 + 30 = 460.
    for (int i = 0; i < 24; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 137.5f, 800.0f), y = 430.0f + std::fmod(static_cast<float>(i) * 53.0f, 48.0f);
        stars->add_dot({x, y}, 1.0f + static_cast<float>(i % 3) * 0.5f, {1.0f, 0.95f, 0.8f, 0.8f});
    }
    scene->add_child(stars, -5, "stars");
    scene->add_child(build_map(), 1, kMapTag);
    build_panel(*scene);

    if (stage::Label* title = add_label(*scene, kTitleFont, "Ironvaunt", {400, 458}, {0.5f, 0.5f})) {
        title->set_color({255, 214, 120});
        // The centred anchor makes the title pulse in place, growing by 8 percent and shrinking
        // back every 2.4 s.
        title->run_action(there_and_back(stage::ScaleBy::create(1.2, 1.08f)));
    }
    add_label(*scene, kTextFont, "stage demo", {400, 432}, {0.5f, 0.5f});
    if (stage::Label* input = add_label(*scene, kTextFont, "input: none yet", {506, 200}, {0, 1}, stage::TextAlign::Left, 262)) {
        // show_input looks the label up by this name; without it the text would reach the log but
        // not the screen.
        input->set_name("input");
        input->set_color({170, 255, 170});
    }
    stage::ParticleSystem* bloom = stage::ParticleSystem::create_flower();
    if (bloom) {
        bloom->set_position(690, 160);
        bloom->set_scale(0.8f);
        bloom->set_duration(0.5f);
        scene->add_child(bloom, 20, "bloom");
    }
    // Counts frames and restarts the flower once more than two seconds have gathered. The timer
    // lives in the closure, which is why the lambda is mutable, and bloom may be null.
    scene->schedule_update([this, bloom, since = 0.0f](float dt) mutable {
        ++m_updates;
        since += dt;
        if (bloom && since > 2.0f) {
            bloom->restart();
            since = 0.0f;
        }
    });

    stage::TouchListener touch;
    touch.began = [this, scene](const std::vector<stage::Touch>& touches) {
        // A single finger is a tap; two fingers are left to the pinch in the moved handler.
        if (touches.size() != 1) return;
        const Vec2 at = touches[0].location;
        show_input(point_text("tap", at));
        if (stage::ParticleSystem* burst = stage::ParticleSystem::create_flower()) {
            burst->set_position(at);
            burst->set_scale(0.35f);
            burst->set_duration(0.15f);
            // Without this, finished bursts would pile up in the scene, one per tap.
            burst->set_remove_when_done(true);
            scene->add_child(burst, 30);
        }
        // The horizontal position steers the sound: across x 0 to 800 the pitch runs from 0.8 to
        // 1.2 and the pan from -1 to 1. A tap at x = 600 gives 1.1 and 0.5.
        stage::audio().play_effect(kTapSound, 0.8f + at.x / 800.0f * 0.4f, at.x / 400.0f - 1.0f, 0.8f);
    };
    touch.moved = [this, scene](const std::vector<stage::Touch>& touches) {
        if (touches.size() != 2) return;
        const float before = (touches[1].previous - touches[0].previous).length();
        const float now = (touches[1].location - touches[0].location).length();
        stage::Node* map = scene->child_by_tag(kMapTag);
        // before is the divisor below, so two fingers that were on the same point are skipped.
        if (!map || before <= 0.0f) return;
        // Scales by the change in finger distance since the last move: from 100 to 120 units
        // apart, a scale of 1.0 becomes 1.2. The clamp holds it between half and double size.
        map->set_scale(std::clamp(map->scale() * now / before, 0.5f, 2.0f));
        show_input(point_text("pinch", (touches[0].location + touches[1].location) * 0.5f));
    };
    // The handle goes into a member, so it outlives this function along with the demo object.
    m_touch = stage::input().add_touch_listener(touch);

    stage::KeyListener keys;
    keys.pressed = [this, scene](int code) {
        show_input("key " + std::to_string(code) + " pressed");
        stage::Node* map = scene->child_by_tag(kMapTag);
        // The two factors are inverses, so pressing one key and then the other restores the scale
        // unless a limit was hit.
        if (map && (code == KEY_1 || code == KEY_2)) map->set_scale(std::clamp(map->scale() * (code == KEY_1 ? 1.1f : 1.0f / 1.1f), 0.5f, 2.0f));
    };
    m_keys = stage::input().add_key_listener(keys);

    stage::audio().preload_effect(kTapSound);
    stage::audio().play_music(kMusic, true);
    return scene;
}

// The text is stored and logged before the label is looked up, so last_input() is current even
// when no label exists. The cast gives null for a node of another type.
void StageDemo::show_input(const std::string& text) {
    m_last_input = text;
    stage::log_info("demo: " + text);
    if (!m_root) return;
    if (auto* label = dynamic_cast<stage::Label*>(m_root->child_by_name("input"))) label->set_string("input: " + text);
}

}  // namespace qv
