#pragma once
// The builds of the four screens' windows, sprites and text nodes, each run once by its
// screen's Initialize. They ignore the toolkit's results: a failed set-up leaves its widget
// unbuilt and the build goes on.
namespace qv {

void Build_Windows_ss1intro();
void Build_Windows_ss2mainmenu();
void Build_Windows_ss3campaign();
void Build_Windows_ss4gameplay();

}  // namespace qv
