#pragma once
// The launched application played as a player plays it, by touches only: through the intro and
// the main menu into the campaign (Continue Game when a game is saved, else a new campaign), and
// a human turn ended through the End Turn button and its confirm window, the computer players
// then playing their own turns; the tutorial's bars and tips are closed on the way. Frames run
// on the manual clock, a fixed time each.
//
//     stage::ManualClock clock;
//     qv_test::SXAppPlayer player(clock);
//     player.Enter_Game(continued);
//     while (player.End_Human_Turn()) {...}
//
// Free of any test framework: the application tests and the self-playing executable share it.
#include <string>

#include "stage/clock.h"

namespace qv {
class GXConfigurableParent;
class GXNode;
}

namespace qv_test {

class SXAppPlayer {
public:
    static constexpr int C_Frame_Ms = 50;
    // Frames one round of computer turns may take at the fastest speed.
    static constexpr int C_Computer_Turns_Frame_Cap = 4000;

    explicit SXAppPlayer(stage::ManualClock& clock) : m_Clock(clock) {}

    // One frame; false when the frame driver has ended.
    bool Step() const;
    void Tap_At(float x, float y) const;
    // A touch held down over a frame: the frame update closes the windows a touch closes (the
    // tutorial's bars, the taken-settlement window, the computer players' messages).
    void Hold_At(float x, float y) const;
    void Hold_On(const qv::GXNode& node) const;
    // At the widget's centre as the toolkit reports it; false when its window is not shown.
    bool Tap(const qv::GXConfigurableParent& widget) const;
    // From the intro to the human's first turn on the gameplay screen; continued tells which
    // way. False, with the reason in Problem(), when a screen or window did not come.
    bool Enter_Game(bool& continued);
    // The start-of-turn window, the tutorial's bars (they close only with a held touch) and its
    // tip; tips open again on later turns.
    void Close_Start_Of_Turn_Windows() const;
    // Closes the start-of-turn windows, ends the turn through its confirm window and runs the
    // frames until the human is in turn again or the scenario's end window shows. False when
    // the turn could not be ended or the computers did not finish within the cap.
    bool End_Human_Turn();
    // The victory or the defeat window shows.
    static bool Scenario_Ended();
    // The running game as the end of a turn saves it.
    static std::string Gamestate_Text();
    const std::string& Problem() const { return m_Problem; }

private:
    bool Fail(const std::string& why);

    stage::ManualClock& m_Clock;
    std::string m_Problem;
};

}  // namespace qv_test
