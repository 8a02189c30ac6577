#pragma once
// The steps that take a game onto the gameplay screen and off it again, shared by the
// campaign screen's start, the main menu's continue, the restarts and the game menu's leave.
// The button callbacks forward here.
#include "engine/core/CXString.h"

namespace qv {

// Loads the map, activates the gameplay screen and builds the retrieved game; false when a
// step failed. A failure once the map was touched leaves for the main menu, autosave kept.
bool Helper__CallBack_GUI___ss2_ss3___Start_Scenario__Common_Init(int campaign, int scenario, int difficulty);
// Brings every member system in step with the game just built; always true.
bool Helper__CallBack_GUI___Start_Scenario__Common_Init___After_Build_Gamestate(int campaign, int scenario,
                                                                                 int difficulty);
// Camera, zoom, tile marker and selection on the human's start tile; always true.
bool Helper__CallBack_GUI___Camera_Active_GameObject__Common_Init();
void Helper__CallBack_GUI___ss4gameplay__Restart_Scenario();

// The campaign screen's start with the difficulty chosen there (0..3).
void Helper__CallBack_GUI___ss3campaign__Start_Campaign_Goto__ss4gameplay(int difficultyChoice);
void Helper__CallBack_GUI___ss2mainmenu__Continue_Saved_Game();
// Saves the running game into autosave, then the common leave.
void Helper__CallBack_GUI___ss4gameplay__To_ss2mainmenu();
// Leaves the gameplay screen for the main menu without saving.
void CallBack_GUI___ss4gameplay__To_ss2mainmenu__Common();

}  // namespace qv
