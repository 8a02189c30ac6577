/*
 * Plays the launched game through touches and frames and reads its state back as text for
 * comparison. Start_New_Campaign has to succeed first, since the other helpers use the windows,
 * the map node and the players it brings up. Taps on widgets and tiles are worked out as screen
 * points and end in one touch followed by one frame. A tile is first dragged into the visible part
 * of the map and then located again, because the drag moves the camera. The waiting helpers step
 * frames until the game reaches a state or a cap is hit.
 */
#include "tests/app/turn_fixture.h"

#include <algorithm>
#include <cmath>

#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "app/QVScenarioFlow.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGCampaignHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "platform/AppGameLayer.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/input.h"
#include "worldmap/CXWorldmapNode.h"
#include "tests/app/windows_fixture.h"
#include "tests/support/test_support.h"

namespace app_test {

bool TurnTest::Start_New_Campaign(int difficulty) {
    if (!Launch()) return false;
    Build_Windows_If_Unbuilt();
    // Campaign and continue mode are read from the application, so they must be set before the
    // campaign screen's helper starts the game.
    qv::APP.m_NewGame_Campaign = 0;
    qv::APP.m_Campaign_Continue_Mode = 0;
    qv::Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(difficulty);
    return qv::ss4gameplay.Is_Active();
}

std::string TurnTest::Gamestate_Text() {
    const qv::CXGScenario* pScenario = qv::root.CampaignHandler.Get_Scenario_Pointer_By_ID(
        qv::APP.m_GamePlayData.m_Campaign, qv::APP.m_GamePlayData.m_Scenario);
    const qv::CXString map = pScenario != nullptr ? pScenario->m_MapFile : qv::CXString("not_set");
    return Game().Put_Current_GamestateData_Into_String(map, Game().Get_Turn()).Get_Std_String();
}

std::string TurnTest::Game_Log() {
    return qv_test::read_file(stage::files().writable_path() + qv::CXGameRoot::C_GameLog_Name);
}

// Only the owner field changes, so no gold, units or player status follow. The count is an upper
// limit: 100 passes on everything a player with fewer settlements has, and 0 or less passes on
// nothing.
void TurnTest::Hand_Over_Settlements(qv::POID from, qv::POID to, int count) {
    for (const qv::GOID id : Game().Get_BuildingList(from)) {
        if (count-- <= 0) break;
        Game().Get_GameBuilding_By_Index(id)->m_Owner = to;
    }
}

void TurnTest::Tap(float x, float y) {
    Touch_At(x, y);
    Step_Milliseconds(C_Frame_Ms);
}

void TurnTest::Tap(const qv::GXConfigurableParent& widget) {
    const qv::CXPoint at = widget.Get_Screen_Position();
    const qv::CXSize size = widget.Get_Size();
    Tap(at.x + size.width / 2.0f, at.y + size.height / 2.0f);
}

qv::CXPoint TurnTest::Tile_Screen_Point(const qv::CXRowCol& tile) {
    const qv::CXPoint map = qv::APP.worldmapHexa001->Get_Tile_Mid_Position_LUP(tile);
    const float scale = pAppGameLayer->Get_GameLayer_Scale();
    const stage::Size window = stage::driver().window_size();
    return qv::CXPoint((map.x - pAppGameLayer->Get_Camera_X()) * scale + window.width / 2.0f,
                       (map.y - pAppGameLayer->Get_Camera_Y()) * scale + window.height / 2.0f);
}

namespace {

// Where the map shows between the bars, the menu column and the minimap.
// The minimap takes x from 634 and y up to 120, so the view stops short of it.
constexpr qv::CXRect kMapView{130.0f, 70.0f, 500.0f, 340.0f};

bool In_Map_View(const qv::CXPoint& p) {
    return p.x >= kMapView.origin.x && p.x <= kMapView.origin.x + kMapView.size.width && p.y >= kMapView.origin.y &&
           p.y <= kMapView.origin.y + kMapView.size.height;
}

float Clamp_Into(float value, float low, float size) { return std::clamp(value, low, low + size); }

}  // namespace

void TurnTest::Drag(const qv::CXPoint& from, const qv::CXPoint& to) {
    constexpr int kSteps = 20;
    stage::input().inject_touches_began({{1, {from.x, from.y}}});
    // The same touch id runs through the whole gesture, and the last move already reaches the end
    // point. The frame comes only after the finger is lifted.
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        stage::input().inject_touches_moved({{1, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}});
    }
    stage::input().inject_touches_ended({{1, {to.x, to.y}}});
    Step_Milliseconds(C_Frame_Ms);
}

void TurnTest::Drag_Into_View(const qv::CXRowCol& tile) {
    const qv::CXPoint centre(kMapView.origin.x + kMapView.size.width / 2.0f, kMapView.origin.y + kMapView.size.height / 2.0f);
    for (int attempt = 0; attempt < 8 && !In_Map_View(Tile_Screen_Point(tile)); ++attempt) {
        const qv::CXPoint at = Tile_Screen_Point(tile);
        // The map follows the finger once it is 40 points away from where it began.
        const float dx = centre.x - at.x;
        const float dy = centre.y - at.y;
        // The length cannot be zero: the loop runs only while the tile is out of view, and the
        // centre is always in view.
        const float length = std::sqrt(dx * dx + dy * dy);
        // The drag is 48 longer than the distance, which makes up for the 40 points before the map
        // follows and leaves 8 to spare. The path is laid evenly around the centre: a tile at x
        // 780 on the centre's height needs 400 to the left, so the finger goes from 604 to 156.
        // Longer paths are cut at the view's edges, which is why several attempts may be needed.
        const float reach = length + 48.0f;
        const qv::CXPoint from(Clamp_Into(centre.x - dx / length * reach / 2.0f, kMapView.origin.x, kMapView.size.width),
                               Clamp_Into(centre.y - dy / length * reach / 2.0f, kMapView.origin.y, kMapView.size.height));
        const qv::CXPoint to(Clamp_Into(from.x + dx / length * reach, kMapView.origin.x, kMapView.size.width),
                             Clamp_Into(from.y + dy / length * reach, kMapView.origin.y, kMapView.size.height));
        Drag(from, to);
    }
}

void TurnTest::Tap(const qv::CXRowCol& tile) {
    Drag_Into_View(tile);
    const qv::CXPoint at = Tile_Screen_Point(tile);
    Tap(at.x, at.y);
}

// Returns 0 when the human already has the turn. A result equal to maxFrames means the cap was
// reached, so callers must check that the result is below it.
int TurnTest::Frames_Until_Human_In_Turn(int maxFrames, int dt) {
    int frames = 0;
    while (frames < maxFrames && (qv::APP.m_PlayerInTurn != qv::APP.m_HumanPlayer || qv::APP.Is_AI_In_Control())) {
        Step_Milliseconds(dt);
        ++frames;
    }
    return frames;
}

void TurnTest::End_Turn_By_Touches() {
    Tap(qv::btn_S4_WMainMenu_02);
    ASSERT_TRUE(qv::win_S4_WEndTurnConfirm.Is_Visible());
    Tap(qv::btn_S4_WEndTurnConfirm__Yes);
}

void TurnTest::Wait_For_Walk(qv::GOID unit) {
    constexpr int kWalkFrameCap = 200;
    for (int frame = 0; frame < kWalkFrameCap; ++frame) {
        // The unit is looked up again in each frame because it may disappear on its way, which
        // counts as having stopped. The cap of 200 frames is 10 seconds of game time.
        const qv::CXGameUnit* pUnit = Game().Get_GameUnit_By_Index(unit);
        if (pUnit == nullptr || !pUnit->m_IsWalking) return;
        Step_Milliseconds(C_Frame_Ms);
    }
    ADD_FAILURE() << "unit " << unit << " still walks";
}

void TurnTest::Declare_War_By_Touches(qv::POID enemy) {
    constexpr int kDiplomacyRows = 5;
    Tap(qv::btn_S4_WMainMenu_05);
    ASSERT_TRUE(qv::win_S4_WDiplomacy.Is_Visible());
    int row = -1;
    // The rows hold players in an order of their own, so the row is searched by player. It must be
    // tapped before Declare War, which acts on the selected row.
    for (int r = 0; r < kDiplomacyRows && row < 0; ++r) {
        if (qv::APP.m_Diplomacy_Row_POID[static_cast<std::size_t>(r)] == enemy) row = r;
    }
    ASSERT_GE(row, 0) << "player " << enemy << " has a row";
    const qv::CXRect rowRect = qv::list_S4_WDiplomacy_Player.Get_Child_By_Index(row)->Get_Screen_Rect();
    Tap(rowRect.origin.x + rowRect.size.width / 2.0f, rowRect.origin.y + rowRect.size.height / 2.0f);
    Tap(qv::btn_S4_WDiplomacy_DeclareWar);
    ASSERT_TRUE(qv::win_S4_WDiplomacyConfirm_YourAction.Is_Visible());
    Tap(qv::btn_S4_WDiplomacyConfirm_YourAction__Yes);
    Tap(qv::btn_S4_WDiplomacy_Close);
    ASSERT_EQ(Game().Get_DiplomacyHandler().Get_Status(qv::APP.m_HumanPlayer, enemy), qv::E_DIPLOMACY_STATUS___WAR)
        << "war on player " << enemy;
    ASSERT_FALSE(qv::win_S4_WDiplomacy.Is_Visible());
}

}  // namespace app_test
