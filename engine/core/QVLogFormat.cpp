/*
 * Builds the fixed text pieces of a log file as strings, leaving the writing to the caller, and
 * recognises error lines by their first five characters.
 */
#include "engine/core/QVLogFormat.h"

#include <string>

#include "engine/core/QVVersion.h"

namespace qv {

namespace {

constexpr int C_Banner_Rule_Length = 98;

CXString Rule_Line() { return CXString(std::string(C_Banner_Rule_Length, '_') + "\n"); }

CXString Banner(const char* pTitle) {
    CXString banner = Rule_Line();
    banner += "Zorvek Engine ";
    banner += Get_Version_Text();
    banner += "\n";
    banner += pTitle;
    banner += "\n";
    banner += Rule_Line();
    banner += "\n";
    return banner;
}

}  // namespace

bool Is_Error_Log_Line(const CXString& line) {
    static constexpr char kError[] = "ERROR";
    for (int i = 0; i < 5; ++i) {
        // Clearing bit 0x20 turns 'e' (0x65) into 'E' (0x45), so "Error" and "error" match too;
        // characters after the fifth are not looked at.
        const char folded = static_cast<char>(line.GetCharAtIndex(i) & ~0x20);
        if (folded != kError[i]) return false;
    }
    return true;
}

CXString Get_Log_Start_Banner() { return Banner("Logging Started"); }

CXString Get_Log_Error_Banner() { return Banner("Error Logging Started"); }

CXString Get_Log_End_Footer() {
    CXString footer("\n\n");
    for (int i = 0; i < 3; ++i) footer += Rule_Line();
    footer += "\nLogging Ended\n";
    return footer;
}

// The line starts with "Error", so Is_Error_Log_Line accepts it.
CXString Get_Log_Write_Failure_Line(const char* pOwner, const CXString& fileName) {
    CXString line("Error - ");
    line += pOwner;
    line += " - log cannot be written - ";
    line += fileName;
    line += "\n\n";
    return line;
}

}  // namespace qv
