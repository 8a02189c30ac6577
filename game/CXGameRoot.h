#pragma once
// The game side's root: the three game logs and the player id, object id and game-event
// handlers. One global, rootGame, set up by the engine root right after its own handlers.
#include "engine/core/CXFile.h"
#include "engine/core/CXString.h"
#include "game/CXGameEventHandler.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameRoot {
public:
    CXGameRoot() : m_GameEventHandler(*this) {}
    CXGameRoot(const CXGameRoot&) = delete;
    CXGameRoot& operator=(const CXGameRoot&) = delete;
    ~CXGameRoot();

    // Creates (truncates) the three logs in the writable folder and sets up the handlers.
    bool Setup();
    bool Release();
    // Nothing to do each frame; tells whether the root is usable.
    bool Update(float dt) const;
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Every line goes to the game log, whatever the engine's extended logging says; a line
    // starting with "error" in any case goes to the game error log too. Dropped when not ready.
    void Write_Log(const CXString& line) const;
    void Write_Log_GameEvent(const CXString& line) const;

    void Add_GameEvent(const SXGameEvent& event) const { m_GameEventHandler.Add_Event(event); }

    CXGamePlayerIDHandler& Get_PlayerIDHandler() { return m_PlayerIDHandler; }
    CXGameObjectIDHandler& Get_ObjectIDHandler() { return m_ObjectIDHandler; }
    CXGameEventHandler& Get_GameEventHandler() { return m_GameEventHandler; }

    static constexpr const char* C_GameLog_Name = "_QV_Game.txt";
    static constexpr const char* C_GameEventLog_Name = "_QV_GameEvent.txt";
    static constexpr const char* C_GameErrorLog_Name = "_QV_GameError.txt";

private:
    bool Setup_Handlers();
    void Write_Game_Log(const CXString& line) const;
    // A log that fails is named once on the game error log (the game log when that one fails).
    void Write_To(const CXFileLog& log, const CXString& line) const;

    CXGamePlayerIDHandler m_PlayerIDHandler;
    CXGameObjectIDHandler m_ObjectIDHandler;
    CXGameEventHandler m_GameEventHandler;
    bool m_Constructed = true;
    bool m_Ready = false;
    CXFileLog m_GameLog;
    CXFileLog m_GameErrorLog;
    CXFileLog m_GameEventLog;
};

extern CXGameRoot rootGame;

}  // namespace qv
