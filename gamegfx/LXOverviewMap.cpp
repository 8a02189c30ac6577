/*
 * Shows the provinces of one map as separate sprites, each named by its zero-based id, so that
 * colouring, fading and placing all find a province through Get_Province_Picture and pass over one
 * without a picture. RebuildGFX first lays the sprites out on a grid in random colours, then a
 * position text moves those it lists. The tint calls share m_TintedList and m_BaseOpacity:
 * stopping ends the fades of the latest list and restores the opacity given to the last rebuild.
 */
#include "gamegfx/LXOverviewMap.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/CXInternalRoot.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "stage/compound_actions.h"
#include "stage/property_actions.h"
#include "stage/ref.h"
#include "stage/sprite.h"

namespace qv {

constinit LXOverviewMap* pLXOverviewMap_C1S1 = nullptr;
constinit LXOverviewMap* pLXOverviewMap_C1S2 = nullptr;
constinit LXOverviewMap* pLXOverviewMap_C1S3 = nullptr;
constinit LXOverviewMap* pLXOverviewMap_C1S4 = nullptr;

namespace {

// Clamps before narrowing, so 300 becomes 255 and -5 becomes 0 instead of wrapping.
std::uint8_t To_Opacity(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

std::uint8_t Random_Channel() { return static_cast<std::uint8_t>(RandomNumberGenerator.Get_Random_Int(64, 255)); }

// A field ends with ","; text after the last "," is a field only when it is not empty.
CXStringArray Record_Fields(const CXString& record) {
    CXStringArray fields = record.GetAsStringArray(',');
    // Both "5,10,20," and "5,10,20" therefore give three fields. Only one trailing empty field is
    // dropped; empty fields further in keep their place.
    if (!fields.empty() && fields.back().Is_Empty()) fields.pop_back();
    return fields;
}

}  // namespace

LXOverviewMap* LXOverviewMap::create() { return stage::make<LXOverviewMap>(); }

LXOverviewMap::~LXOverviewMap() {
    // Clears whichever global still points at this layer, so code that tests these pointers for
    // null does not reach a destroyed map. create() does not set them.
    for (LXOverviewMap** ppMap : {&pLXOverviewMap_C1S1, &pLXOverviewMap_C1S2, &pLXOverviewMap_C1S3, &pLXOverviewMap_C1S4}) {
        if (*ppMap == this) *ppMap = nullptr;
    }
}

bool LXOverviewMap::init() {
    if (!stage::Layer::init()) return false;
    schedule_update();
    set_content_size(stage::Size{124.0f, 90.0f});
    set_position(500.0f, 250.0f);
    set_visible(false);
    return true;
}

void LXOverviewMap::update(float) {}

stage::Node* LXOverviewMap::Get_Province_Picture(int province) const {
    if (province < 0 || province >= C_Numof_Provinces) return nullptr;
    return child_by_name(std::to_string(province));
}

// Gives the grid place from RebuildGFX, not the place a position text may have moved the picture
// to. An id out of range yields a shared default point.
const CXPoint& LXOverviewMap::Get_Grid_Position(int province) const {
    static const CXPoint none;
    if (province < 0 || province >= C_Numof_Provinces) return none;
    return m_GridPositions[static_cast<std::size_t>(province)];
}

void LXOverviewMap::RebuildGFX(const CXPoint& position, float scale, int opacity, const CXString& positionFile) {
    remove_all_children(true);
    set_content_size(stage::Size{140.0f, 90.0f});
    set_position(position.x, position.y);
    set_scale(scale);
    m_BaseOpacity = opacity;
    for (int i = 0; i < C_Numof_Provinces; ++i) {
        const int row = i / C_Grid_Columns;
        const int column = i % C_Grid_Columns;
        // Rows run downwards from the top: row 0 lies at y 84 and row 1 at 70, while column 3 lies
        // at x 42.
        const CXPoint place(14.0f * static_cast<float>(column), 84.0f - 14.0f * static_cast<float>(row));
        // Frame names count from 1 but ids from 0, so province 37 uses gz_38.png. A missing frame
        // leaves that province without a child, and its stored grid position is not updated.
        stage::Sprite* pPicture = stage::Sprite::create_from_frame("gz_" + std::to_string(i + 1) + ".png");
        if (pPicture == nullptr) continue;
        m_GridPositions[static_cast<std::size_t>(i)] = place;
        pPicture->set_anchor(stage::Vec2{0.0f, 0.0f});
        pPicture->set_position(place.x, place.y);
        pPicture->set_visible(true);
        pPicture->set_scale(C_Picture_Scale);
        pPicture->set_opacity(To_Opacity(opacity));
        const std::uint8_t red = Random_Channel();
        const std::uint8_t green = Random_Channel();
        const std::uint8_t blue = Random_Channel();
        pPicture->set_color(stage::Color3{red, green, blue});
        add_child(pPicture, C_Picture_Z, std::to_string(i));
        pPicture->set_tag(i);
    }
    // Must come after the loop, since the records find their pictures by child name. An empty text
    // leaves the grid layout as it is.
    Load_GZ_PositionData(positionFile);
}

void LXOverviewMap::Load_GZ_PositionData(const CXString& file) {
    Apply_GZ_PositionData(rootInternal.Get_FileHandler().Get_TextFile_Content_As_String(file));
}

void LXOverviewMap::Apply_GZ_PositionData(const CXString& text) {
    if (text.Is_Empty()) return;
    CXString plain(text);
    for (char c : {'\n', '\r', '\t'}) plain.Trim_All_Chars(c);
    for (const CXString& record : plain.GetAsStringArray('#')) {
        const CXStringArray fields = Record_Fields(record);
        // A record holds id, x and y: "12,40,25," puts province 12 at (40, 25), "12,40" puts it at
        // (40, 0), and "12," has a single field and is skipped.
        if (fields.size() < 2) continue;
        stage::Node* pPicture = Get_Province_Picture(fields.Get_Element(0).ToInteger());
        if (pPicture == nullptr) continue;
        // A missing y reads as an empty field: 0.
        pPicture->set_position(static_cast<float>(fields.Get_Element(1).ToInteger()),
                               static_cast<float>(fields.Get_Element(2).ToInteger()));
    }
}

void LXOverviewMap::Tint_GZ_By_List(const CXList<int>& provinces, float duration, int opacityA, int opacityB) {
    // Tint_GZ_Stop_All knows only the latest list, so call it before tinting a different one.
    m_TintedList = provinces;
    const double seconds = std::max(0.0, static_cast<double>(duration));
    for (int province : m_TintedList) {
        stage::Node* pPicture = Get_Province_Picture(province);
        if (pPicture == nullptr) continue;
        // Starting at opacityB lets the first fade run from B to A and the second back to B, so
        // the loop repeats without a jump.
        pPicture->set_opacity(To_Opacity(opacityB));
        pPicture->run_action(stage::RepeatForever::create(stage::Sequence::of(
            stage::FadeTo::create(seconds, To_Opacity(opacityA)), stage::FadeTo::create(seconds, To_Opacity(opacityB)))));
    }
}

void LXOverviewMap::Tint_GZ_Stop_All() {
    for (int province : m_TintedList) {
        stage::Node* pPicture = Get_Province_Picture(province);
        if (pPicture == nullptr) continue;
        // Ends every action on the picture, a running colour pulse included, not just the fade.
        // The list is kept, so calling this again only repeats the reset.
        pPicture->stop_all_actions();
        pPicture->set_opacity(To_Opacity(m_BaseOpacity));
    }
}

}  // namespace qv
