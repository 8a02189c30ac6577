#pragma once
// Where the engine handlers send their log lines. The engine root connects the
// sink that owns the six log files; lines written before that are kept and
// handed over on connection, in order.
#include "engine/core/CXString.h"

namespace qv {

enum class E_ENGINE_LOG : int {
    MAIN = 0,
    MAIN_ERROR = 1,
    EXE_ERROR = 2,
    WORLDMAP = 3,
    SPRITE = 4,
    TEST = 5,
};

inline constexpr int C_Engine_Log_Count = 6;

class CXEngineLogSink {
public:
    virtual ~CXEngineLogSink() = default;
    // The line exactly as the handler passed it; the sink decides about files,
    // copies to the error log and extended logging.
    virtual void Write_Engine_Log(E_ENGINE_LOG log, const CXString& line) = 0;
};

// Connecting hands every kept line to the sink first. A null sink disconnects;
// lines are then kept again until the next connection.
void Connect_Engine_Log_Sink(CXEngineLogSink* pSink);
void Disconnect_Engine_Log_Sink(CXEngineLogSink* pSink);
bool Is_Engine_Log_Sink_Connected();
// Number of lines kept while no sink is connected.
int Get_Engine_Log_Pending_Count();

void Write_Engine_Log(E_ENGINE_LOG log, const CXString& line);

void Write_Log(const CXString& line);
void Write_Log_Main_Error(const CXString& line);
void Write_Log_Exe_Error(const CXString& line);
void Write_Log_Worldmap(const CXString& line);
void Write_Log_Sprite(const CXString& line);
void Write_Log_Test(const CXString& line);

// The extended-logging flag: while it is on, the exe-error, world-map, sprite and test logs
// receive lines. The engine root shows it as its member m_ExtendedLogging.
bool& Extended_Logging_Flag();
inline bool Is_Extended_Logging_On() { return Extended_Logging_Flag(); }

// Switches extended logging on for its lifetime and then restores what was set before, for a
// writer that wants one report in the test log.
class CXExtendedLoggingScope {
public:
    CXExtendedLoggingScope() : m_Saved(Extended_Logging_Flag()) { Extended_Logging_Flag() = true; }
    ~CXExtendedLoggingScope() { Extended_Logging_Flag() = m_Saved; }
    CXExtendedLoggingScope(const CXExtendedLoggingScope&) = delete;
    CXExtendedLoggingScope& operator=(const CXExtendedLoggingScope&) = delete;

private:
    bool m_Saved;
};

}  // namespace qv
