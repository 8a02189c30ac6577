// Headless screenshots of the generated art as the game shows it: a label of
// each font and a board at the start zoom with every terrain kind, units of
// every template for two owners and every settlement type. The PNG files go
// to the build's test_tmp folder for a look.
#include <map>

#include "game/QVUnitTypeCatalogue.h"
#include "game/SXScenarioPlayerTable.h"
#include "stage/label.h"
#include "stage/scene.h"
#include "stage/sdl/screenshot.h"
#include "stage/sprite.h"
#include "stage/sprite_frames.h"
#include "tests/tools/content_fixture.h"

namespace content_test {
namespace {

using stage::Vec2;

constexpr float kZoom = 0.85f;
constexpr stage::Color3 kOutOfVision{188, 198, 228};
const stage::Color4 kBack{90, 110, 90, 255};

std::string Shot_Path(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(QV_BUILD_DIR) / "test_tmp";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

stage::Rect Cell(const char* file, int cell) {
    for (const qv::SXAppTextureRow& row : qv::kAppTextureTable) {
        if (std::string(row.pFile) != file) continue;
        const qv::CXRect r = qv::Build_Texture_RectList(row).Get_Child_By_Index(cell);
        return {r.origin.x, r.origin.y, r.size.width, r.size.height};
    }
    return {};
}

class Screenshot : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        for (const qv::SXAppAtlasRow& atlas : qv::kAppAtlasTable) ASSERT_TRUE(stage::sprite_frames().add_atlas(atlas.pPlist));
        scene = stage::Scene::create();
        scene->add_child(stage::ColorLayer::create(kBack), -10);
        layer = stage::Node::create();
        layer->set_scale(kZoom);
        scene->add_child(layer);
    }
    void Shoot(const std::string& name) {
        shot = stage::sdl::render_offscreen(*scene);
        ASSERT_NE(shot, nullptr);
        stage::sdl::save_png(*shot, Shot_Path(name));
    }
    // The screen pixel of a layer point (y up).
    stage::Color4 At(Vec2 layerPoint) const {
        return stage::sdl::surface_pixel(*shot, int(layerPoint.x * kZoom), 480 - 1 - int(layerPoint.y * kZoom));
    }
    // The mean screen colour of a square around a layer point.
    Mean Patch(Vec2 p, int radius = 4) const {
        Mean m;
        const double n = (2 * radius + 1) * (2 * radius + 1);
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const stage::Color4 c = stage::sdl::surface_pixel(*shot, int(p.x * kZoom) + dx, 480 - 1 - int(p.y * kZoom) + dy);
                m.r += c.r / n;
                m.g += c.g / n;
                m.b += c.b / n;
            }
        }
        m.count = int(n);
        return m;
    }
    // A hex tile centre in layer units: flat-topped columns, odd ones half a tile lower.
    static Vec2 Tile(int col, int row) { return {49.0f + 73.5f * col, 515.0f - 98.0f * row - (col % 2) * 49.0f}; }

    stage::Sprite* Add(const char* file, int cell, Vec2 at, float scale = 1.0f, int z = 0) {
        stage::Sprite* s = stage::Sprite::create(file, Cell(file, cell));
        if (!s) return nullptr;
        s->set_position(at);
        s->set_scale(scale);
        layer->add_child(s, z);
        return s;
    }
    stage::Sprite* Add_Frame(const std::string& frame, Vec2 at, int z) {
        stage::Sprite* s = stage::Sprite::create_from_frame(frame);
        if (!s) return nullptr;
        s->set_position(at);
        layer->add_child(s, z);
        return s;
    }
    // A flag anchored at its pole's foot, as the object sprites place it.
    void Add_Flag(int cell, Vec2 at) {
        if (stage::Sprite* flag = Add("player_flag_001.png", cell, at + Vec2{41, -12}, 0.7f, 12)) flag->set_anchor({0.5f, 0.0f});
    }

    stage::Scene* scene = nullptr;
    stage::Node* layer = nullptr;
    stage::sdl::SurfacePtr shot;
};

TEST_F(Screenshot, LabelsAreWhiteInsideAnInkRing) {
    float y = 440;
    std::vector<std::pair<stage::Label*, const qv::SXAppFontRow*>> labels;
    for (const qv::SXAppFontRow& row : qv::kAppFontTable) {
        stage::Label* label = stage::Label::create(row.pFile, "I Ironvaunt: 1234 gold");
        ASSERT_NE(label, nullptr);
        label->set_anchor({0, 0});
        label->set_position(20, y);
        scene->add_child(label);
        labels.push_back({label, &row});
        y -= 60;
    }
    shot = stage::sdl::render_offscreen(*scene);
    ASSERT_NE(shot, nullptr);
    stage::sdl::save_png(*shot, Shot_Path("content_labels.png"));
    for (const auto& [label, row] : labels) {
        // Across the first 'I' at half its height: background, ink, white, ink, background.
        const int sy = 480 - 1 - int(label->position().y + row->lineHeight * 0.45f);
        std::string seen;
        for (int x = 18; x < 40; ++x) {
            const stage::Color4 c = stage::sdl::surface_pixel(*shot, x, sy);
            const char kind = c.r > 225 && c.g > 225 ? 'W' : (c.r < 80 && c.g < 80 ? 'K' : 'b');
            if (seen.empty() || seen.back() != kind) seen += kind;
        }
        // Smoothing leaves in-between shades; drop them.
        std::string strokes;
        for (char k : seen) {
            if (k != 'b' && (strokes.empty() || strokes.back() != k)) strokes += k;
        }
        EXPECT_NE(strokes.find("KWK"), std::string::npos) << row->pFile << ": " << seen;
    }
}

TEST_F(Screenshot, BoardReadsAtTheStartZoom) {
    // Row 0 in vision, row 1 out of it: sea, grass, steppe, hill, swamp.
    const int grounds[] = {1, 4, 8, 18, 12};
    for (int out = 0; out < 2; ++out) {
        for (int k = 0; k < 5; ++k) {
            for (int c = 0; c < 2; ++c) {
                const int col = k * 2 + c;
                stage::Sprite* s = Add("worldmap_hex_sheet_001.png", grounds[k], Tile(col, out), 1.02f);
                if (s && out) s->set_color(kOutOfVision);
            }
        }
    }
    // The rest: grass under units of every template for two owners.
    for (int row = 2; row < 6; ++row) {
        for (int col = 0; col < 11; ++col) Add("worldmap_hex_sheet_001.png", 4, Tile(col, row), 1.02f);
    }
    struct Placed {
        Vec2 at;
        qv::SXContentColor colour;
    };
    std::vector<Placed> units;
    std::map<int, int> perTemplate;
    int slot = 0;
    for (const qv::SXUnitTypeCatalogueEntry& e : qv::Expand_UnitType_Ids()) {
        const int base = qv::kFactionBlockTable[e.blockIndex].baseId;
        qv::SXContentColor colour = qv::kScenarioHumanPlayer.color;
        int flag = qv::kScenarioHumanPlayer.flagCell;
        for (const qv::SXScenarioComputerPlayerRow& p : qv::kScenarioComputerPlayerTable) {
            if (qv::kScenarioBlockBaseTable[p.scenario][p.player] == base) {
                colour = p.color;
                flag = p.flagCell;
            }
        }
        if (perTemplate[e.templateIndex] >= 2 || (perTemplate[e.templateIndex] == 1 && base != 0 && e.id < 20)) continue;
        if (perTemplate[e.templateIndex] == 1 && units.size() && colour.r == units.back().colour.r &&
            colour.g == units.back().colour.g) continue;
        ++perTemplate[e.templateIndex];
        // Every other column, so a flag never hides under the next unit.
        const Vec2 at = Tile((slot % 6) * 2, 2 + slot / 6);
        ++slot;
        const qv::SXUnitTemplateRow& t = qv::kUnitTemplateTable[e.templateIndex];
        const qv::SXContentPoint horse = t.layers[0].offsetFacingLeft, body = t.layers[1].offsetFacingLeft;
        Add("unit_horse_sheet_001.png", t.layers[0].textureCell, at + Vec2{horse.x, horse.y}, 1.0f, 13);
        ASSERT_NE(Add_Frame(qv::Build_UnitType_Frame_Name(e.id, false), at + Vec2{body.x, body.y}, 14), nullptr);
        Add_Flag(flag, at);
        units.push_back({at, colour});
    }
    EXPECT_EQ(perTemplate.size(), std::size(qv::kUnitTemplateTable));
    Shoot("content_board_units.png");

    Mean seen[2][5];
    for (int out = 0; out < 2; ++out) {
        for (int k = 0; k < 5; ++k) seen[out][k] = Patch(Tile(k * 2, out));
    }
    for (int out = 0; out < 2; ++out) {
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 5; ++b) {
                EXPECT_GE(Distance(seen[out][a], seen[out][b]), out ? 30 : 40) << a << " / " << b << (out ? " out of vision" : "");
            }
        }
    }
    for (const Placed& u : units) {
        // The banner's middle: the pole's foot is at (41, -12), the cloth in the upper half.
        const stage::Color4 c = At(u.at + Vec2{41 - 7, -12 + 51 * 0.7f * 0.75f});
        EXPECT_LE(std::abs(c.r - u.colour.r) + std::abs(c.g - u.colour.g) + std::abs(c.b - u.colour.b), 60)
            << "flag at " << u.at.x << "," << u.at.y;
    }
}

TEST_F(Screenshot, EverySettlementTypeStandsOnItsTile) {
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 11; ++col) Add("worldmap_hex_sheet_001.png", 8 + (col + row) % 4, Tile(col, row), 1.02f);
    }
    int slot = 0;
    for (const qv::SXBuildingTypeRow& type : qv::kBuildingTypeTable) {
        const Vec2 at = Tile((slot % 6) * 2, slot / 6 * 2);
        ++slot;
        int z = 11;
        for (const qv::SXBuildingLayerRow& l : type.layers) {
            if (!l.enabled) continue;
            Add("city_sheet_001.png", l.textureCell, at + Vec2{l.offset.x, l.offset.y}, l.scale, z++);
        }
        Add_Flag(0, at);
    }
    Shoot("content_board_settlements.png");
    // Each settlement shows something other than the ground at its centre or on its layers.
    slot = 0;
    for (const qv::SXBuildingTypeRow& type : qv::kBuildingTypeTable) {
        const Vec2 at = Tile((slot % 6) * 2, slot / 6 * 2);
        ++slot;
        int standing = 0;
        for (int dy = -15; dy <= 15; ++dy) {
            for (int dx = -15; dx <= 15; ++dx) {
                const stage::Color4 c = stage::sdl::surface_pixel(*shot, int(at.x * kZoom) + dx, 480 - 1 - int(at.y * kZoom) + dy);
                standing += Distance(Mean{double(c.r), double(c.g), double(c.b), 1}, Mean{190, 170, 108, 1}) > 70;
            }
        }
        EXPECT_GT(standing, 31 * 31 / 10) << type.pName;
    }
}

}  // namespace
}  // namespace content_test
