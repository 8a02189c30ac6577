#pragma once
// The launched application with the first scenario of the campaign started as the campaign
// screen starts it, and the game-state text and the stored settings at hand to compare.
#include <string>

#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "game/CXGameHandler.h"
#include "engine/gui/GXConfigurableParent.h"
#include "tests/app/app_fixture.h"

namespace app_test {

class TurnTest : public AppTest {
protected:
    static constexpr int C_Frame_Ms = 50;

    // Launches and starts campaign 0 at the difficulty; false when it did not reach the
    // gameplay screen.
    bool Start_New_Campaign(int difficulty = 0);
    static qv::CXGameHandler& Game() { return qv::root.GameHandler; }
    static qv::CXGamePlayer& Human() { return *Game().Get_GamePlayer(qv::APP.m_HumanPlayer); }
    // The running game as the end of a turn saves it.
    static std::string Gamestate_Text();
    // The game-state text is of that game turn.
    static bool Holds_Turn(const std::string& text, int turn) {
        return text.find("#.....Turn.....\n#" + std::to_string(turn) + ",") != std::string::npos;
    }
    // What the game log holds so far.
    static std::string Game_Log();
    // Every settlement of the player passes to the new owner, without the conquest's events.
    static void Hand_Over_Settlements(qv::POID from, qv::POID to, int count);
    // A touch at the screen point, then a frame.
    void Tap(float x, float y);
    // At the widget's centre as the toolkit reports it.
    void Tap(const qv::GXConfigurableParent& widget);
    // At the tile's centre on the screen, through the map's camera and zoom, dragging the map
    // first when the tile is not in view.
    void Tap(const qv::CXRowCol& tile);
    static qv::CXPoint Tile_Screen_Point(const qv::CXRowCol& tile);
    // A finger drawn over the map, in small moves.
    void Drag(const qv::CXPoint& from, const qv::CXPoint& to);
    void Drag_Into_View(const qv::CXRowCol& tile);
    // Frames of dt ms until the computer players have played (capped); the frames run.
    int Frames_Until_Human_In_Turn(int maxFrames, int dt = 50);

    // End Turn and the confirm's Yes, touched where the toolkit shows them.
    void End_Turn_By_Touches();
    // Frames until the unit has walked its way (a failure when it still walks after the cap).
    void Wait_For_Walk(qv::GOID unit);
    // War on the player through the diplomacy window: his row, Declare War, Yes, Close.
    void Declare_War_By_Touches(qv::POID enemy);
};

}  // namespace app_test
