#pragma once

namespace qv {
// Version text of the game.
const char* Get_Version_Text();
}
