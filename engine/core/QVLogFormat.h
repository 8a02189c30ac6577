#pragma once
// The shared look of every log file, engine and game alike.
#include "engine/core/CXString.h"

namespace qv {

// The first five characters spell "ERROR" once bit 0x20 is cleared; a shorter
// line never matches.
bool Is_Error_Log_Line(const CXString& line);

// The banners and the footer that every log file starts and ends with.
CXString Get_Log_Start_Banner();
CXString Get_Log_Error_Banner();
CXString Get_Log_End_Footer();

// Said once on an error log when another log of the owner cannot be written.
CXString Get_Log_Write_Failure_Line(const char* pOwner, const CXString& fileName);

}  // namespace qv
