/*
 * Brings up the three game logs and then the player id, object id and event handlers, and takes
 * the handlers down in the opposite order. The logs come first so that the outcome of each later
 * step can be reported. The public write methods drop lines unless the root is ready; the private
 * ones have no such check, because Setup has to report a failed handler before the root counts as
 * ready.
 */
#include "game/CXGameRoot.h"

#include <string>

#include "engine/core/QVLogFormat.h"

namespace qv {

namespace {

// One line of the set-up or release report, e.g. "Success - Setup GameEventHandler\n\n".
CXString Report_Line(bool success, const char* pStep, const char* pName) {
    // The "Error - " prefix matters: it is what makes Write_Game_Log copy the line to the error
    // log as well.
    CXString line(success ? "Success - " : "Error - ");
    line += pStep;
    line += " ";
    line += pName;
    line += "\n\n";
    return line;
}

}  // namespace

// Does not call Release, so the log footers are written only when Release has run before.
CXGameRoot::~CXGameRoot() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXGameRoot::Setup() {
    if (!m_Constructed || m_Ready) return false;
    // A log that cannot be created drops its lines; the game runs on.
    m_GameLog.Create_File(C_GameLog_Name);
    m_GameEventLog.Create_File(C_GameEventLog_Name);
    m_GameErrorLog.Create_File(C_GameErrorLog_Name);
    m_GameLog.Write(Get_Log_Start_Banner());
    m_GameEventLog.Write(Get_Log_Start_Banner());
    m_GameErrorLog.Write(Get_Log_Error_Banner());
    // Only now: a failure note must not come before the banner of the log it goes to.
    for (const CXFileLog* pLog : {&m_GameLog, &m_GameEventLog, &m_GameErrorLog}) pLog->Report_Failure(m_GameErrorLog, m_GameLog, "CXGameRoot");
    // The root stays not ready after a failure, so Setup may be called again.
    if (!Setup_Handlers()) return false;
    m_Ready = true;
    Write_Game_Log("Success - Setup GameRoot\n\n");
    return true;
}

bool CXGameRoot::Setup_Handlers() {
    const bool playerOk = m_PlayerIDHandler.Setup(CXString());
    // Each step runs only when the one before it succeeded, so the first false flag names the
    // failure. If the object ids fail, the event handler is never set up, only the player ids are
    // released, and "GameObjectIDHandler" is reported.
    const bool objectOk = playerOk && m_ObjectIDHandler.Setup(CXString());
    const bool eventOk = objectOk && m_GameEventHandler.Setup();
    if (!eventOk) {
        // Give back what this call set up, so that a later attempt can succeed.
        if (objectOk) m_ObjectIDHandler.Release();
        if (playerOk) m_PlayerIDHandler.Release();
        const char* pFailed = !playerOk   ? "GamePlayerIDHandler"
                              : !objectOk ? "GameObjectIDHandler"
                                          : "GameEventHandler";
        Write_Game_Log(Report_Line(false, "Setup", pFailed));
        return false;
    }
    CXString collected = Report_Line(true, "Setup", "GamePlayerIDHandler");
    collected += Report_Line(true, "Setup", "GameObjectIDHandler");
    collected += Report_Line(true, "Setup", "GameEventHandler");
    Write_Game_Log(collected);
    return true;
}

bool CXGameRoot::Release() {
    if (!Is_Ready_To_Use()) return false;
    struct SXStep {
        const char* pName;
        bool ok;
    };
    // Entries of a braced list are evaluated in order, so the event handler is released first and
    // the player ids last. A step that fails does not stop the others; its flag only changes its
    // report line.
    const SXStep steps[3] = {{"GameEventHandler", m_GameEventHandler.Release()},
                             {"GameObjectIDHandler", m_ObjectIDHandler.Release()},
                             {"GamePlayerIDHandler", m_PlayerIDHandler.Release()}};
    for (const SXStep& step : steps) Write_Game_Log(Report_Line(step.ok, "Release", step.pName));
    Write_Game_Log("Success - Release GameRoot\n\n");
    Write_To(m_GameLog, Get_Log_End_Footer());
    Write_To(m_GameEventLog, Get_Log_End_Footer());
    Write_To(m_GameErrorLog, Get_Log_End_Footer());
    // Cleared after the footers, so that Write_Log adds nothing below them from here on.
    m_Ready = false;
    return true;
}

bool CXGameRoot::Update(float /*dt*/) const { return Is_Ready_To_Use(); }

void CXGameRoot::Write_Log(const CXString& line) const {
    if (Is_Ready_To_Use()) Write_Game_Log(line);
}

void CXGameRoot::Write_Log_GameEvent(const CXString& line) const {
    if (Is_Ready_To_Use()) Write_To(m_GameEventLog, line);
}

void CXGameRoot::Write_Game_Log(const CXString& line) const {
    Write_To(m_GameLog, line);
    if (Is_Error_Log_Line(line)) Write_To(m_GameErrorLog, line);
}

void CXGameRoot::Write_To(const CXFileLog& log, const CXString& line) const {
    log.Write_Or_Report(line, m_GameErrorLog, m_GameLog, "CXGameRoot");
}

}  // namespace qv
