/*
 * Keeps the per-tile province table and the province records, and tracks which province is active.
 * Table and records are separate: creating, releasing and clearing provinces changes both, while
 * Set_GameZone_Index_By_List writes the table alone. The active province depends on the table, not
 * on a record, and is checked against it when asked for. Initialize has to run before the table
 * can be read or changed.
 */
#include "game/CXGameZoneHandler.h"

#include <algorithm>

namespace qv {

namespace {

// Has to be asked before Cell, which checks no range: a column past the last one would land on a
// cell of the next row.
bool Is_In_Grid(const CXRowCol& tile) { return TILE_HELPERSYSTEM_ID_LEGAL(tile); }

}  // namespace

CXGameZoneHandler::~CXGameZoneHandler() {
    m_Constructed = false;
    m_Ready = false;
}

bool CXGameZoneHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    // The table starts out zeroed, and 0 is a real province, so every cell needs the marker for
    // none.
    m_Table.fill(C_No_GameZone);
    // No province of a game before a shutdown in the same process.
    m_Zones.fill(CXGameZone{});
    m_ActiveExists = false;
    m_ActiveIndex = C_No_GameZone;
    // One past the last province, meaning that no distance step is pending.
    m_DistanceCursor = C_Max_GameZones;
    m_Ready = true;
    return true;
}

bool CXGameZoneHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

// ---- Tables and records ----

bool CXGameZoneHandler::Has_GameZone_Index(const CXRowCol& tile) const {
    return Is_Ready_To_Use() && Is_In_Grid(tile) && m_Table[Cell(tile)] != C_No_GameZone;
}

int CXGameZoneHandler::Get_GameZone_Index(const CXRowCol& tile) const {
    // This 0 looks the same as province 0, so callers that may pass a tile outside the grid ask
    // Has_GameZone_Index first.
    if (!Is_Ready_To_Use() || !Is_In_Grid(tile)) return 0;
    return m_Table[Cell(tile)];
}

bool CXGameZoneHandler::Set_GameZone_Index_By_List(const CXTileList& tiles, int index) {
    if (!Is_Ready_To_Use()) return false;
    for (const CXRowCol& tile : tiles) {
        // The index is stored unchecked and no record is set up for it, so Exist_GameZone may
        // still say false.
        if (Is_In_Grid(tile)) m_Table[Cell(tile)] = index;
    }
    return true;
}

CXGameZone* CXGameZoneHandler::Get_GameZone_Pointer_By_ID(int index) {
    return Is_Valid_GameZone_Index(index) ? &Zone(index) : nullptr;
}

const CXGameZone* CXGameZoneHandler::Get_GameZone_Pointer_By_ID(int index) const {
    return Is_Valid_GameZone_Index(index) ? &Zone(index) : nullptr;
}

bool CXGameZoneHandler::Exist_GameZone(int index) const {
    return Is_Ready_To_Use() && Is_Valid_GameZone_Index(index) && Zone(index).Is_Ready_To_Use();
}

// Takes the tile over from any province it had. With all records in use it returns false and
// leaves the index argument alone. The new record's own tile list stays empty here.
bool CXGameZoneHandler::Create_GameZone(int& index, const CXRowCol& tile) {
    if (!Is_Ready_To_Use()) return false;
    for (int free = 0; free < C_Max_GameZones; ++free) {
        if (Zone(free).Is_Ready_To_Use() || !Zone(free).Setup(free)) continue;
        index = free;
        if (Is_In_Grid(tile)) m_Table[Cell(tile)] = free;
        return true;
    }
    return false;
}

bool CXGameZoneHandler::Release_GameZone(int index) {
    if (!Exist_GameZone(index)) return false;
    // Create_GameZone hands out the lowest free index again, so tiles still carrying it would fall
    // to the next province created. An active index is not touched here;
    // Exist_Active_GameZone_Index drops it when next asked.
    std::replace(m_Table.begin(), m_Table.end(), index, C_No_GameZone);
    return Zone(index).Release();
}

void CXGameZoneHandler::Clear_All_GameZones() {
    if (!Is_Ready_To_Use()) return;
    for (CXGameZone& zone : m_Zones) zone.Release();
    m_Table.fill(C_No_GameZone);
}

int CXGameZoneHandler::Get_Numof_Existing_Indexes() const {
    if (!Is_Ready_To_Use()) return 0;
    return static_cast<int>(
        std::count_if(m_Zones.begin(), m_Zones.end(), [](const CXGameZone& zone) { return zone.Is_Ready_To_Use(); }));
}

// Provinces 0 and 3 give "0\n3\n"; a ready handler without provinces gives an empty text.
CXString CXGameZoneHandler::Get_Existing_Indexes_As_String() const {
    if (!Is_Ready_To_Use()) return CXString("0");
    CXString text;
    for (int index = 0; index < C_Max_GameZones; ++index) {
        if (!Zone(index).Is_Ready_To_Use()) continue;
        text += index;
        text += "\n";
    }
    return text;
}

// ---- Active province ----

bool CXGameZoneHandler::Is_Index_On_Any_Tile(int index) const {
    return std::find(m_Table.begin(), m_Table.end(), index) != m_Table.end();
}

// Not const, because asking is also what drops an active province whose last tile has gone.
bool CXGameZoneHandler::Exist_Active_GameZone_Index() {
    if (!Is_Ready_To_Use()) return false;
    if (m_ActiveIndex == C_No_GameZone) {
        m_ActiveExists = false;
        return false;
    }
    if (!m_ActiveExists) return false;
    if (Is_Index_On_Any_Tile(m_ActiveIndex)) return true;
    m_ActiveExists = false;
    m_ActiveIndex = C_No_GameZone;
    return false;
}

void CXGameZoneHandler::Set_Active_GameZone_Index(int index) {
    // A refused index leaves the earlier active province in place.
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(index) || !Is_Index_On_Any_Tile(index)) return;
    m_ActiveExists = true;
    m_ActiveIndex = index;
}

bool CXGameZoneHandler::Clear_Active_GameZone_Index() {
    if (!Is_Ready_To_Use()) return false;
    m_ActiveExists = false;
    m_ActiveIndex = C_No_GameZone;
    return true;
}

bool CXGameZoneHandler::Get_Path_Between_GameZones(int a, int b, int& distance) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GameZone_Index(a) || !Is_Valid_GameZone_Index(b)) return false;
    // Reads only a's entry for b; b's entry for a is stored separately. The distance argument
    // keeps its value when the entry is not valid.
    const SXGameZoneDistance& entry = Zone(a).m_Distances[static_cast<std::size_t>(b)];
    if (entry.m_Valid) distance = entry.m_Distance;
    return entry.m_Valid;
}

}  // namespace qv
