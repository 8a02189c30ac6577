/*
 * Turns game events into text lines for the game-event log. Add_Event asks Get_Event_Line for the
 * text, which depends on a table row for the event's kind; without a row the line is empty and
 * nothing is written. Outside a batch the line goes straight to the root's log, inside one it
 * collects in m_BatchLines until the outermost End_Batch. Setup must have succeeded first, since
 * events added before it are dropped.
 */
#include "game/CXGameEventHandler.h"

#include "game/CXGameRoot.h"

namespace qv {

namespace {

// Titles are padded with underscores to 18 characters, their parenthesis included.
struct SXGameEventLineRow {
    std::uint8_t kind;
    const char* pTitle;
    // Adds owner, row and column to both the readable part and the NetString.
    bool withOwnerAndTile;
};

constexpr SXGameEventLineRow kGameEventLineTable[] = {
    {E_GAMEEVENT___PLAYER_CREATE, "____PLAYER_CREATE(", false},
    {E_GAMEEVENT___PLAYER_REMOVE, "____PLAYER_REMOVE(", false},
    {E_GAMEEVENT___BUILDING_CREATE, "__BUILDING_CREATE(", true},
    {E_GAMEEVENT___BUILDING_REMOVE, "__BUILDING_REMOVE(", false},
    {E_GAMEEVENT___UNIT_CREATE, "______UNIT_CREATE(", true},
    {E_GAMEEVENT___UNIT_REMOVE, "______UNIT_REMOVE(", false},
};

const SXGameEventLineRow* Find_Line_Row(std::uint8_t kind) {
    for (const SXGameEventLineRow& row : kGameEventLineTable) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

// Bytes are appended as characters by CXString; the log wants the numbers.
int As_Number(std::uint8_t value) { return static_cast<int>(value); }

}  // namespace

SXGameEvent SXGameEvent::Make(E_GAMEEVENT___TYPE kind, std::int32_t id, std::int32_t player, const CXRowCol& tile) {
    SXGameEvent event;
    event.kind = kind;
    event.id = id;
    event.player = player;
    // The 44 x 82 tiles of the rules tables fit a byte; a larger coordinate would wrap modulo 256.
    event.row = static_cast<std::uint8_t>(tile.row);
    event.col = static_cast<std::uint8_t>(tile.col);
    return event;
}

bool CXGameEventHandler::Setup() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    return true;
}

// Leaves an open batch alone: End_Batch does not test readiness, so lines already collected are
// still written.
bool CXGameEventHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

void CXGameEventHandler::Add_Event(const SXGameEvent& event) const {
    if (!Is_Ready_To_Use()) return;
    const CXString line = Get_Event_Line(event);
    if (line.Is_Empty()) return;
    // Tests the depth, not m_Batching, so switching batching off inside a batch takes effect only
    // after that batch ends.
    if (m_BatchDepth > 0) {
        m_BatchLines += line.Get_Std_String();
    } else {
        m_pRoot->Write_Log_GameEvent(line);
    }
}

void CXGameEventHandler::Begin_Batch() const {
    // With batching off the depth stays 0, and the matching End_Batch returns at its first test.
    if (m_Batching) ++m_BatchDepth;
}

void CXGameEventHandler::End_Batch() const {
    // The test for 0 comes before the decrement, so an unmatched end cannot make the depth
    // negative. From depth 2 the first end only lowers it to 1; the second reaches 0 and writes.
    if (m_BatchDepth == 0 || --m_BatchDepth > 0) return;
    if (!m_BatchLines.empty()) m_pRoot->Write_Log_GameEvent(CXString(m_BatchLines));
    // The storage stays for the next batch.
    m_BatchLines.clear();
}

// Unit 5 of player 2 created on tile 3/4 gives ______UNIT_CREATE(15)  id: 5, pid: 2, Row/Col: 3/4
// and the NetString 15,5,2,3,4, with its trailing comma. Its removal gives only 16,5, there.
CXString CXGameEventHandler::Get_Event_Line(const SXGameEvent& event) {
    const SXGameEventLineRow* pRow = Find_Line_Row(event.kind);
    if (pRow == nullptr) return CXString();
    const int kind = As_Number(event.kind);
    CXString line(pRow->pTitle);
    line += kind;
    line += ")  id: ";
    line += event.id;
    if (pRow->withOwnerAndTile) {
        line += ", pid: ";
        line += event.player;
        line += ", Row/Col: ";
        line += As_Number(event.row);
        line += "/";
        line += As_Number(event.col);
    }
    line += "  -  NetString: \"";
    line += kind;
    line += ",";
    line += event.id;
    line += ",";
    if (pRow->withOwnerAndTile) {
        line += event.player;
        line += ",";
        line += As_Number(event.row);
        line += ",";
        line += As_Number(event.col);
        line += ",";
    }
    line += "\"\n\n";
    return line;
}

}  // namespace qv
