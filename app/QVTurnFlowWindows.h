#pragma once
// What the scenario start and the turn flow show in the gameplay bars and the main menu, and
// the steps they hand to the tutorial and the transfer window.
#include "game/CXGameIDHandler.h"

namespace qv {

// Main bar.
void Enable_MainMenu_NextUnit_Button();
void Show_Turn_Number_On_Main_Bar(int turn);
// The player's shield (cell 0 outside 0..7) and name in its colour (white outside 0..7).
void Show_Player_On_Main_Bar(POID player);
// The gold and points icons and labels, shown while the human is in turn.
void Show_Gold_And_Points_On_Main_Bar(bool visible);
// The main menu's first window, shown and active.
void Open_Main_Menu_Window();

// Outcome.
// The game-over or the scenario-completed window is open.
bool Is_Outcome_Window_Visible();
// The start-of-turn, objectives and income windows.
void Hide_Start_Of_Turn_Set();
void Open_GameOver_Window(int campaign, int scenario, int difficulty);

// What this flow hands to the parts built apart (CAppSysTurnSeams.cpp). The tutorial:
void Tutorial_Start_ShowTip_Delay();
void Tutorial_On_Event_Start_Turn();
void Tutorial_On_Event_Continue_Game();
void Tutorial_Restart();
void Tutorial_Hide_Tip();
void Tutorial_Show_Tutorial_Window();
void Tutorial_Show_BarsTutor_Windows();
// The transfer window's default unit list.
void Transfer_Make_Manual__listUnitData_default();
// The computer-turn message box, and with it the war box.
void Hide_Computer_Turn_Message_Box();
void Hide_Computer_Turn_Message_Boxes();
void Computer_Turn_Event_WStartNewTurn_Show();
bool Exists_War_Message_Box();
void Computer_Turn_Show_War_Message(POID declarer);
void Computer_Turn_Hide_War_Message();
// The map interaction's movement mode of a unit.
void Map_Enter_MovementMode(GOID unit);

}  // namespace qv
