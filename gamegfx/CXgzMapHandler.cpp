/*
 * Rebuilds, colours, places and hides four LXOverviewMap layers as the menus change. The layers
 * are fetched through global pointers on each call, so the handler keeps none of them and has to
 * expect nulls. A rebuild refills each layer with province pictures, frames it and then colours it
 * by progress; the events feed this from the settings store, from their arguments or from the
 * new-game defaults. The campaign screen position is applied after the rebuild, which puts the
 * maps back at their menu places. Events that rebuild or clear do nothing before Initialize has
 * succeeded, while those that only toggle visibility do not check it.
 */
#include "gamegfx/CXgzMapHandler.h"

#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXGameRoot.h"
#include "gamegfx/CXOverviewMapSupport.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/compound_actions.h"
#include "stage/draw_node.h"
#include "stage/property_actions.h"

namespace qv {
namespace {

constexpr float C_Pulse_Seconds = 0.6f;
const stage::Color4F C_Current_Frame{0.2f, 1.0f, 0.2f, 1.0f};
const stage::Color4F C_Other_Frame{0.0f, 0.0f, 0.5f, 0.35f};
constexpr stage::Vec2 C_Frame_Outline[] = {{0.0f, 0.0f}, {0.0f, 90.0f}, {124.0f, 90.0f}, {124.0f, 0.0f}};

// The bounds must lie within 0 to 255, or the cast to one byte would wrap the value.
std::uint8_t Draw(int low, int high) {
    return static_cast<std::uint8_t>(RandomNumberGenerator.Get_Random_Int(low, high));
}

stage::Color3 Won_Green() {
    const std::uint8_t green = Draw(200, 255);
    const std::uint8_t blue = Draw(80, 128);
    return {20, green, blue};
}

stage::Color3 Pale() {
    const std::uint8_t red = Draw(170, 200);
    const std::uint8_t green = Draw(110, 160);
    const std::uint8_t blue = Draw(110, 160);
    return {red, green, blue};
}

// One cycle takes 1.2 seconds: green drops by 80 and blue by 40, then both rise again by the same
// amounts. Starting from a Won_Green colour such as 200 and 80, the low point is 120 and 40, so no
// channel reaches zero and the two halves cancel exactly. Set the base colour before calling this,
// as the steps are offsets and not absolute colours.
void Pulse(stage::Node& picture) {
    picture.run_action(stage::RepeatForever::create(stage::Sequence::of(
        stage::TintBy::create(C_Pulse_Seconds, 0, -80, -40), stage::TintBy::create(C_Pulse_Seconds, 0, 80, 40))));
}

// The frame is a child of the map, so it moves, scales and disappears with it. It is added without
// a name, which keeps it out of the lookup of province pictures.
void Add_Frame(LXOverviewMap& map, bool current) {
    stage::DrawNode* pFrame = stage::DrawNode::create();
    if (pFrame == nullptr) return;
    pFrame->set_position(0.0f, 0.0f);
    pFrame->add_polyline(C_Frame_Outline, true, 1.0f, current ? C_Current_Frame : C_Other_Frame);
    map.add_child(pFrame, 0);
}

}  // namespace

// Returns false when already initialized; after a Shutdown it can succeed again.
bool CXgzMapHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    rootGame.Write_Log("Success - APP - CXgzMapHandler::Initialize()\n\n");
    return true;
}

bool CXgzMapHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    rootGame.Write_Log("Success - APP - CXgzMapHandler::Shutdown()\n\n");
    return true;
}

std::array<LXOverviewMap*, CXgzMapHandler::C_Numof_Maps> CXgzMapHandler::Get_Maps() {
    return {pLXOverviewMap_C1S1, pLXOverviewMap_C1S2, pLXOverviewMap_C1S3, pLXOverviewMap_C1S4};
}

// An index outside 0 to 3 falls back to the first position. The table is static, so the returned
// reference stays valid.
const CXPoint& CXgzMapHandler::Get_Menu_Position(int map) {
    static constexpr CXPoint positions[C_Numof_Maps] = {mapPosC0S0, mapPosC0S1, mapPosC0S2, mapPosC0S3};
    return positions[map >= 0 && map < C_Numof_Maps ? map : 0];
}

CXList<int> CXgzMapHandler::Parse_Owned_List(const CXString& owned) {
    CXList<int> provinces;
    for (const CXString& entry : owned.GetAsStringArray(',')) {
        if (!entry.Is_Empty()) provinces.push_back(entry.ToInteger());
    }
    return provinces;
}

void CXgzMapHandler::ReBuild(int campaign, int scenario, const CXString& owned) {
    const std::array<LXOverviewMap*, C_Numof_Maps> maps = Get_Maps();
    for (int i = 0; i < C_Numof_Maps; ++i) {
        LXOverviewMap* pMap = maps[static_cast<std::size_t>(i)];
        if (pMap == nullptr) continue;
        pMap->remove_all_children(true);
        pMap->RebuildGFX(Get_Menu_Position(i), C_Picture_Scale, C_Picture_Opacity, C_Province_Position_File);
        pMap->Show();
        // Has to follow RebuildGFX, which removes all children and would take the frame with it.
        // The campaign is not looked at here: the frame is bright wherever the index equals the
        // scenario.
        Add_Frame(*pMap, i == scenario);
    }
    // Colouring comes last because it needs the new pictures and replaces the random colours
    // RebuildGFX gave them.
    Reset_GZ_Colors(campaign, scenario, owned);
}

// With scenario 2, maps 0 and 1 turn green throughout, map 2 is pale except for its owned
// provinces, which pulse green, and map 3 is wholly pale. Each picture draws its own shade, so
// neighbouring provinces stay distinguishable.
void CXgzMapHandler::Reset_GZ_Colors(int campaign, int scenario, const CXString& owned) {
    const CXList<int> ownedProvinces = Parse_Owned_List(owned);
    // For another campaign or a scenario outside 0 to 3 the pictures keep whatever colours they
    // have.
    if (campaign != 0 || scenario < 0 || scenario >= C_Numof_Maps) return;
    const std::array<LXOverviewMap*, C_Numof_Maps> maps = Get_Maps();
    for (int i = 0; i < C_Numof_Maps; ++i) {
        LXOverviewMap* pMap = maps[static_cast<std::size_t>(i)];
        if (pMap == nullptr) continue;
        for (int province = 0; province < LXOverviewMap::C_Numof_Provinces; ++province) {
            stage::Node* pPicture = pMap->Get_Province_Picture(province);
            if (pPicture == nullptr) continue;
            const bool pulsing = i == scenario && ownedProvinces.Is_In_List(province);
            pPicture->set_color(i < scenario || pulsing ? Won_Green() : Pale());
            if (pulsing) Pulse(*pPicture);
        }
    }
}

void CXgzMapHandler::Reset_GZ_Colors_SS3__NEW_GAME(const CXString& owned) { Reset_GZ_Colors(0, 0, owned); }

void CXgzMapHandler::ReBuild_From_Settings() {
    if (!Is_Ready_To_Use()) return;
    ReBuild(Read_Setting_As_Int("campaign"), Read_Setting_As_Int("scenario"), Read_Setting("gzOwn"));
}

// Positions are computed from the menu table and not from where a map is now, so a repeated call
// does not raise it further. The first map goes from y 274 to 339.
void CXgzMapHandler::Move_To_Campaign_Screen() const {
    const std::array<LXOverviewMap*, C_Numof_Maps> maps = Get_Maps();
    for (int i = 0; i < C_Numof_Maps; ++i) {
        LXOverviewMap* pMap = maps[static_cast<std::size_t>(i)];
        const CXPoint& place = Get_Menu_Position(i);
        if (pMap != nullptr) pMap->set_position(place.x, place.y + C_Campaign_Screen_Rise);
    }
}

void CXgzMapHandler::Set_All_Visible(bool visible) {
    for (LXOverviewMap* pMap : Get_Maps()) {
        if (pMap != nullptr) pMap->set_visible(visible);
    }
}

void CXgzMapHandler::Event_SS1_to_SS2() { ReBuild_From_Settings(); }
void CXgzMapHandler::Event_SS3_to_SS2() { ReBuild_From_Settings(); }
void CXgzMapHandler::Event_SS4_to_SS2() { ReBuild_From_Settings(); }

void CXgzMapHandler::Event_X_to_SS3(int campaign, int scenario, const CXString& owned) {
    if (!Is_Ready_To_Use()) return;
    ReBuild(campaign, scenario, owned);
    Move_To_Campaign_Screen();
}

void CXgzMapHandler::Event_SS2_to_SS3__NewGame() {
    if (!Is_Ready_To_Use()) return;
    ReBuild(0, 0, C_New_Game_Owned);
    Reset_GZ_Colors_SS3__NEW_GAME(C_New_Game_Owned);
    Move_To_Campaign_Screen();
}

void CXgzMapHandler::Event_X_to_SS4() {
    if (!Is_Ready_To_Use()) return;
    for (LXOverviewMap* pMap : Get_Maps()) {
        if (pMap == nullptr) continue;
        // The pictures and frame are dropped, not just hidden, so the maps need a ReBuild before
        // they can be shown with content again.
        pMap->remove_all_children(true);
        pMap->Hide();
    }
}

void CXgzMapHandler::Event_SS2_HighScore_Show() { Set_All_Visible(false); }
void CXgzMapHandler::Event_SS2_HighScore_Hide() { Set_All_Visible(true); }
void CXgzMapHandler::Event_SS3_NewGameSettings_Show() { Set_All_Visible(false); }
void CXgzMapHandler::Event_SS3_NewGameSettings_Hide() { Set_All_Visible(true); }

}  // namespace qv
