#pragma once
// Game events: what happened to players and objects. Creating and removing a player, a
// settlement or a unit writes one line into the game-event log; the other kinds write nothing.
#include <cstdint>
#include <string>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXString.h"

namespace qv {

enum E_GAMEEVENT___TYPE : std::uint8_t {
    E_GAMEEVENT___SCENARIO_START = 1,
    E_GAMEEVENT___GAME_END = 2,
    E_GAMEEVENT___TURN_END = 4,
    E_GAMEEVENT___PLAYER_CREATE = 7,
    E_GAMEEVENT___PLAYER_REMOVE = 8,
    E_GAMEEVENT___BUILDING_CREATE = 11,
    E_GAMEEVENT___BUILDING_REMOVE = 12,
    E_GAMEEVENT___UNIT_CREATE = 15,
    E_GAMEEVENT___UNIT_REMOVE = 16,
    E_GAMEEVENT___UNIT_EXPERIENCE = 19,
    E_GAMEEVENT___OBJECT_HEALTHPOINTS = 20,
};

struct SXGameEvent {
    std::uint8_t kind = 0;
    std::int32_t id = 0;      // the object id, or the player id for player events
    std::int32_t player = 0;  // the owner
    std::uint8_t row = 0;
    std::uint8_t col = 0;

    static SXGameEvent Make(E_GAMEEVENT___TYPE kind, std::int32_t id, std::int32_t player = 0,
                            const CXRowCol& tile = CXRowCol());
};

class CXGameRoot;

class CXGameEventHandler {
public:
    // Lines go to the game-event log of this root.
    explicit CXGameEventHandler(const CXGameRoot& root) : m_pRoot(&root) {}
    CXGameEventHandler(const CXGameEventHandler&) = delete;
    CXGameEventHandler& operator=(const CXGameEventHandler&) = delete;

    bool Setup();
    bool Release();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Writes the event's line, if its kind has one, to the game-event log; dropped when not ready.
    // Inside a batch the line waits for the batch's end.
    void Add_Event(const SXGameEvent& event) const;

    // Lines added between the outermost begin and its end are written as one piece at the end:
    // a whole game built or released costs one write instead of one per object, with the same
    // bytes in the log. Off, every line is written at once (the plain writer).
    void Begin_Batch() const;
    void End_Batch() const;
    void Set_Batching(bool on) { m_Batching = on; }

    // The line of an event; empty for a kind that writes none.
    static CXString Get_Event_Line(const SXGameEvent& event);

private:
    const CXGameRoot* m_pRoot;
    bool m_Constructed = true;
    bool m_Ready = false;
    bool m_Batching = true;
    // Batching does not change what the log receives, so a const owner may batch.
    mutable int m_BatchDepth = 0;
    mutable std::string m_BatchLines;
};

// A batch of the game root's game-event lines for the scope's lifetime.
class CXGameEventBatch {
public:
    explicit CXGameEventBatch(const CXGameEventHandler& handler) : m_Handler(handler) { m_Handler.Begin_Batch(); }
    ~CXGameEventBatch() { m_Handler.End_Batch(); }
    CXGameEventBatch(const CXGameEventBatch&) = delete;
    CXGameEventBatch& operator=(const CXGameEventBatch&) = delete;

private:
    const CXGameEventHandler& m_Handler;
};

}  // namespace qv
