// The game handler's game-state text: the writer, the two retrievers and the build that reads
// the retrieved records back into a game.
#include <algorithm>
#include <string>

#include "ai/CXaiSUB_Diplomacy.h"
#include "engine/core/CXFileHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameRoot.h"
#include "game/CXGameUnit.h"
#include "stage/files.h"
#include "worldmap/CXWorldmapNode.h"

namespace qv {

using namespace gamestate_records;

namespace {

// The build reads from record 3 on, so with fewer than four there is nothing to read.
constexpr int kMinRecords = 4;
// Past this many drop lines a build reports only how many more it dropped.
constexpr int kMaxDropLines = 20;

constexpr const char* kBuildLine = "Error - CXGameHandler::Build_Gamestate_From_Retrieved_GamestateData() - ";

// Read_Task takes these six fields back in the same order. A change here must be made there too,
// and it moves every field that follows a task in the unit record.
void Append_Task(CXString& text, const CXaiUnitTask& task) {
    Append_Field(text, task.m_Type);
    Append_Field(text, task.m_Count);
    Append_Field(text, task.m_TargetID);
    Append_Field(text, task.m_Reserved);
    Append_Field(text, task.m_TargetRow);
    Append_Field(text, task.m_TargetCol);
}

// The number of the task's first field is given by the caller. In a unit record the current task
// starts at 13 and ends at 18, so the previous one starts at 19.
CXaiUnitTask Read_Task(const CXStringArray& fields, int first) {
    CXaiUnitTask task;
    task.m_Type = Get_Field_Int(fields, first);
    task.m_Count = Get_Field_Int(fields, first + 1);
    task.m_TargetID = Get_Field_Int(fields, first + 2);
    task.m_Reserved = Get_Field_Int(fields, first + 3);
    task.m_TargetRow = Get_Field_Int(fields, first + 4);
    task.m_TargetCol = Get_Field_Int(fields, first + 5);
    return task;
}

// Kind, id, owner, row, column, type: the six fields every object record begins with.
void Append_Object_Head(CXString& text, const CXGameObject& object) {
    text += "#";
    Append_Field(text, object.m_Kind);
    Append_Field(text, object.m_ID);
    Append_Field(text, object.m_Owner);
    Append_Field(text, object.m_Tile.row);
    Append_Field(text, object.m_Tile.col);
    Append_Field(text, object.m_TypeID);
}

// Field numbers as Read_Unit_Record expects them: head 1-6, hit points 7, move points 8, moves
// made 9, experience 10, fought 11, healed 12, current task 13-18, previous task 19-24, in a group
// 25, group id 26, and the two reinforcement flags 27 and 28. The carry-over record uses the same
// numbers up to 11.
void Append_Unit_Record(CXString& text, const CXGameUnit& unit) {
    Append_Object_Head(text, unit);
    Append_Field(text, static_cast<std::int32_t>(unit.m_HealthPoints));
    Append_Field(text, static_cast<std::int32_t>(unit.m_MovePoints));
    Append_Field(text, static_cast<std::int32_t>(unit.m_MovesThisTurn));
    Append_Field(text, unit.m_Experiance);
    Append_Field(text, unit.m_FoughtThisTurn ? 1 : 0);
    Append_Field(text, unit.m_HealedThisTurn ? 1 : 0);
    Append_Task(text, unit.m_aiTask);
    Append_Task(text, unit.m_aiTaskPrevious);
    Append_Field(text, unit.m_bgInGroup ? 1 : 0);
    // An id left over from an earlier group is written as 0, and the reader applies the same rule.
    Append_Field(text, unit.m_bgInGroup ? unit.m_bgID : 0);
    Append_Field(text, unit.m_aiCallReinforcement ? 1 : 0);
    Append_Field(text, unit.m_aiUsedAsReinforcement ? 1 : 0);
    End_Record(text);
}

// After the shared head come hit points 7, move points 8, the reserved byte 9, the name 10 and the
// stored flag 11. The reserved byte keeps its place so that name and flag stay at their numbers.
void Append_Building_Record(CXString& text, const CXGameBuilding& building) {
    Append_Object_Head(text, building);
    Append_Field(text, static_cast<std::int32_t>(building.m_HealthPoints));
    Append_Field(text, static_cast<std::int32_t>(building.m_MovePoints));
    Append_Field(text, static_cast<std::int32_t>(building.m_Reserved));
    Append_Field(text, building.m_Name);
    Append_Field(text, building.m_Stored ? 1 : 0);
    End_Record(text);
}

// Move points left never exceed the object's maximum, whatever the text says.
std::uint8_t Stored_Move_Points(const CXStringArray& fields, int n, const CXGameObject& object) {
    // The value is limited before it is narrowed to a byte, so a large number cannot wrap round to
    // a small one. With a maximum of 4, a stored 9 gives 4 and a stored -1 gives 0. The object
    // must exist already, because the maximum is read from it.
    return static_cast<std::uint8_t>(std::clamp<std::int32_t>(Get_Field_Int(fields, n), 0, object.m_MaxMovePoints));
}

// Both must hold: the flag is set and the id lies between 0 and the last group id. An id equal to
// C_Max_BattleGroups is already out of range.
bool Is_Stored_BattleGroup(std::int32_t inGroup, std::int32_t group) {
    return inGroup != 0 && group >= 0 && group < CXGameUnit::C_Max_BattleGroups;
}

// Only a plain name may be joined to the writable folder.
bool Is_Plain_File_Name(const CXString& name) {
    const std::string& text = name.Get_Std_String();
    // Both kinds of slash are refused on every platform, so the name cannot lead into another
    // folder, and "." and ".." are refused because they name folders themselves. "save1.txt"
    // passes, "../save1.txt" does not.
    return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos &&
           text.find('\\') == std::string::npos;
}

// The drop lines of one build.
class CXDropReport {
public:
    void Note(std::size_t recordIndex, E_GAMESTATE_RECORD result) {
        // A record that was read or ignored is not a drop and does not count towards the limit.
        if (result == E_GAMESTATE_RECORD::READ || result == E_GAMESTATE_RECORD::IGNORED) return;
        // Counted before the limit is tested, so the count goes on after the log lines stop and
        // Finish can work out the rest.
        ++m_Drops;
        if (m_Drops > kMaxDropLines) return;
        CXString line(kBuildLine);
        line += "record ";
        line += static_cast<unsigned long>(recordIndex);
        line += " dropped - ";
        line += Get_Drop_Text(result);
        line += "\n\n";
        rootGame.Write_Log(line);
    }
    // To be called once, after the last Note. With 25 drops, Note has written 20 lines and this
    // adds one saying 5 more; with 20 or fewer it writes nothing.
    void Finish() const {
        if (m_Drops <= kMaxDropLines) return;
        CXString line(kBuildLine);
        line += m_Drops - kMaxDropLines;
        line += " more records dropped\n\n";
        rootGame.Write_Log(line);
    }

private:
    int m_Drops = 0;
};

}  // namespace

// ---- Writing ----

CXString CXGameHandler::Put_Current_GamestateData_Into_String(const CXString& mapName, int turn) const {
    // The map name has to come first, because the build skips the opening records by position and
    // not by header. The later sections are recognised by their headers. A handler that is not
    // ready gives an empty text.
    CXString text;
    if (!Is_Ready_To_Use()) return text;
    Append_Header(text, C_Header_MapName);
    text += "#";
    Append_Field(text, mapName);
    End_Record(text);
    Append_Header(text, C_Header_Turn);
    text += "#";
    Append_Field(text, turn);
    End_Record(text);
    Append_Header(text, C_Header_Players);
    for (const CXGamePlayer& player : m_Players) {
        if (player.Is_Ready_To_Use()) Append_Player_Record(text, player);
    }
    Append_Header(text, C_Header_Diplomacy);
    // Both diplomacy parts are strings made by their own classes. They are added as they come and
    // handed back whole on loading, without being split into fields here.
    text += m_DiplomacyHandler.Get_Current_Data__To_Save();
    Append_Header(text, C_Header_aiDiplomacy);
    // The header before this is written even when there is no opponent diplomacy, which leaves an
    // empty section.
    if (const CXaiSUB_Diplomacy* pAI = Get_aiSUB_Diplomacy()) text += pAI->Event_Save__Generate_String();
    Append_Header(text, C_Header_GameObjects);
    // Objects go out in ascending id order with their ids stored, and the build creates them again
    // under those ids. An object that is neither unit nor building leaves no record.
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameObject* pObject = Get_GameObject(id);
        if (pObject == nullptr || !pObject->Is_Ready_To_Use()) continue;
        if (const CXGameUnit* pUnit = Get_GameUnit_By_Index(id)) Append_Unit_Record(text, *pUnit);
        if (const CXGameBuilding* pBuilding = Get_GameBuilding_By_Index(id)) Append_Building_Record(text, *pBuilding);
    }
    return text;
}

bool CXGameHandler::Save_Current_GamestateData_To_File(const CXString& fileName, const CXString& mapName,
                                                       int turn) const {
    if (!Is_Ready_To_Use()) return false;
    // Tested before the text is built or a path is formed, so a refused name touches no file.
    if (!Is_Plain_File_Name(fileName)) {
        rootGame.Write_Log(CXString("Error -  CXGameHandler::Save_Data_To_File() - not a plain file name - ") + fileName +
                           "\n\n");
        return false;
    }
    const std::string path = stage::files().writable_path() + fileName.Get_Std_String();
    const CXString text = Put_Current_GamestateData_Into_String(mapName, turn);
    if (!stage::write_file_atomically(path, text.Get_Std_String())) {
        rootGame.Write_Log(CXString("Error -  CXGameHandler::Save_Data_To_File() - fp == 0 - \n") + CXString(path) +
                           "\n\n");
        return false;
    }
    rootGame.Write_Log(CXString("Success -  CXGameHandler::Save_Data_To_File() - ") + fileName + "\n\n");
    return true;
}

// ---- Retrieving ----

bool CXGameHandler::Retrieve_GamestateData_From_File(const CXString& fileName) {
    if (!Is_Ready_To_Use()) return false;
    // Emptied before the file is read, so records of an earlier text cannot mix with those of this
    // one.
    m_RetrievedRecords.clear();
    CXFileHandler reader;
    reader.Setup();
    // An empty or missing file leaves the retrieved flag as it was.
    if (!reader.Get_TextFile_Records(fileName, m_RetrievedRecords)) return false;
    m_GamestateRetrieved = true;
    return true;
}

bool CXGameHandler::Retrieve_GamestateData_From_String(const CXString& text) {
    if (!Is_Ready_To_Use()) return false;
    // An empty text is refused before anything is replaced, so records retrieved earlier remain
    // and can still be built.
    if (text.Is_Empty()) {
        rootGame.Write_Log("Error - CXGameHandler::Retrieve_GamestateData_From_String() - empty text\n\n");
        return false;
    }
    m_RetrievedRecords = Split_Records(text);
    m_GamestateRetrieved = true;
    return true;
}

// Gives an empty string while nothing is retrieved, which is also the case after a successful
// build. Indexes count as in the build, where records 1 and 2 name the map.
CXString CXGameHandler::Get_Retrieved_GamestateData_At_Line(int index) const {
    if (!Is_Ready_To_Use() || !m_GamestateRetrieved) return CXString();
    return m_RetrievedRecords.Get_Element(index);
}

// ---- Building ----

bool CXGameHandler::Has_Retrieved_Section(const char* pHeader) const {
    // The search starts at record 3, so a map that happens to be named like a header is not taken
    // for a section. With fewer than three records the start is held at the end of the list,
    // because an iterator moved past it would be invalid.
    return std::any_of(m_RetrievedRecords.begin() + std::min<std::ptrdiff_t>(3, std::ssize(m_RetrievedRecords)),
                       m_RetrievedRecords.end(),
                       [pHeader](const CXString& record) { return record.Get_Std_String() == pHeader; });
}

// Replaces the running game with the retrieved records. If nothing was retrieved it returns before
// touching the game. The later refusals come after the reset, so the old game is gone by then,
// while the records and the retrieved flag stay as they were.
bool CXGameHandler::Build_Gamestate_From_Retrieved_GamestateData() {
    if (!Is_Ready_To_Use() || !m_GamestateRetrieved) return false;
    // Declared before the reset and alive until the function returns, so it spans the whole build,
    // whichever return is taken.
    const CXGameEventBatch batch(rootGame.Get_GameEventHandler());
    Reset_Data_Release_All_Objects();
    // Whatever the text leaves out must not come from the game before.
    m_DiplomacyHandler.Reset(E_DIPLOMACY_STATUS___PEACE);
    m_Turn = 1;
    if (std::ssize(m_RetrievedRecords) < kMinRecords) {
        rootGame.Write_Log(CXString(kBuildLine) + "fewer than 4 records\n\n");
        return false;
    }
    // Without these the text was cut short or is not a game-state text at all.
    for (const char* pHeader : {C_Header_Players, C_Header_GameObjects}) {
        if (!Has_Retrieved_Section(pHeader)) {
            rootGame.Write_Log(CXString(kBuildLine) + "no " + pHeader + " section\n\n");
            return false;
        }
    }
    CXDropReport drops;
    // Until the first header is met, records belong to no section and are ignored without a drop
    // line.
    E_GAMESTATE_SECTION section = E_GAMESTATE_SECTION::NONE;
    // Records 1 and 2 name the map, which the caller has loaded already.
    for (std::size_t i = 3; i < m_RetrievedRecords.size(); ++i) {
        const CXString& record = m_RetrievedRecords[i];
        // A header only switches the section; the records behind it belong to that section until
        // the next header.
        if (Get_Section_Of_Header(record, section)) continue;
        // A dropped record is noted and the loop goes on, so one bad unit does not cost the rest
        // of the game. The build still returns true.
        drops.Note(i, Read_Gamestate_Record(section, record));
    }
    drops.Finish();
    // The text can be built only once; another build needs a new retrieval.
    m_RetrievedRecords.clear();
    m_GamestateRetrieved = false;
    // Done after the whole loop and not as each player is read, because the writer puts the
    // objects behind the players.
    for (POID id = 0; id < C_Max_Players; ++id) {
        if (m_Players[static_cast<std::size_t>(id)].Is_Ready_To_Use()) Update_Player_Alive(id);
    }
    return true;
}

// Sends a record to the reader of its section. Player and object records are split into fields
// first, while the diplomacy readers get the record whole. The result tells the drop report
// whether a line is due.
E_GAMESTATE_RECORD CXGameHandler::Read_Gamestate_Record(E_GAMESTATE_SECTION section, const CXString& record) {
    switch (section) {
        case E_GAMESTATE_SECTION::NONE: return E_GAMESTATE_RECORD::IGNORED;
        case E_GAMESTATE_SECTION::TURN: m_Turn = Get_Field_Int(Split_Fields(record), 1); return E_GAMESTATE_RECORD::READ;
        case E_GAMESTATE_SECTION::PLAYERS: return Read_Player_Record(Split_Fields(record));
        case E_GAMESTATE_SECTION::DIPLOMACY: return Read_Diplomacy_Record(record);
        case E_GAMESTATE_SECTION::AI_DIPLOMACY: return Read_aiDiplomacy_Record(record);
        case E_GAMESTATE_SECTION::OBJECTS: return Read_Object_Record(Split_Fields(record));
    }
    return E_GAMESTATE_RECORD::IGNORED;
}

E_GAMESTATE_RECORD CXGameHandler::Read_Player_Record(const CXStringArray& fields) {
    // Unlike the carry-over text, which only updates a player, this creates one under the stored
    // id. Failure to create it is reported as a bad player id, and its figures are then not read.
    CXGamePlayer* pPlayer = Create_GamePlayer(Get_Field_Text(fields, 2), true, Get_Field_Int(fields, 1));
    if (pPlayer == nullptr) return E_GAMESTATE_RECORD::DROPPED_PLAYER_ID;
    Read_Player_Figures(fields, *pPlayer);
    return E_GAMESTATE_RECORD::READ;
}

E_GAMESTATE_RECORD CXGameHandler::Read_Diplomacy_Record(const CXString& record) {
    // A list without a single '$' is dropped here, before the diplomacy handler sees it, so the
    // peace set at the start of the build remains.
    if (record.Get_Std_String().find('$') == std::string::npos) return E_GAMESTATE_RECORD::DROPPED_DIPLOMACY_LIST;
    m_DiplomacyHandler.Build_Current_Data__From_Load(record);
    return E_GAMESTATE_RECORD::READ;
}

E_GAMESTATE_RECORD CXGameHandler::Read_aiDiplomacy_Record(const CXString& record) {
    CXaiSUB_Diplomacy* pAI = Get_aiSUB_Diplomacy();
    // With no opponent diplomacy ready to take the data the record is ignored, not dropped, and so
    // uses up none of the drop lines. This is tested before the '$', so a damaged list goes
    // unreported in that case.
    if (pAI == nullptr || !pAI->Is_Ready_To_Use()) return E_GAMESTATE_RECORD::IGNORED;
    if (record.Get_Std_String().find('$') == std::string::npos) return E_GAMESTATE_RECORD::DROPPED_AI_DIPLOMACY_LIST;
    pAI->Event_Load__Build_Data_From_String(record);
    return E_GAMESTATE_RECORD::READ;
}

E_GAMESTATE_RECORD CXGameHandler::Read_Object_Record(const CXStringArray& fields) {
    switch (Get_Field_Int(fields, 1)) {
        case E_GAMEOBJECT_KIND___UNIT: return Read_Unit_Record(fields);
        case E_GAMEOBJECT_KIND___BUILDING: return Read_Building_Record(fields);
        default: return E_GAMESTATE_RECORD::DROPPED_OBJECT_KIND;
    }
}

// The checks units and buildings share: id, then duplicate, then owner. The id must be proved
// valid before it is used for the lookup. READ means only that nothing stands against the record;
// no object has been made yet.
E_GAMESTATE_RECORD CXGameHandler::Check_Stored_Object_Record(const CXStringArray& fields) const {
    const GOID id = Get_Field_Int(fields, 2);
    if (!Is_Valid_GOID(id)) return E_GAMESTATE_RECORD::DROPPED_OBJECT_ID;
    // The writer never repeats an id: a second record would take the first one's slot.
    if (Get_GameObject(id) != nullptr) return E_GAMESTATE_RECORD::DROPPED_DUPLICATE_ID;
    if (!Is_Valid_POID(Get_Field_Int(fields, 3))) return E_GAMESTATE_RECORD::DROPPED_OWNER;
    return E_GAMESTATE_RECORD::READ;
}

// Every check runs before the unit is created, so a dropped record leaves nothing behind in the
// game. The first check that fails gives the reason in the log: a record with an unknown type and
// a bad id is reported for its type.
E_GAMESTATE_RECORD CXGameHandler::Read_Unit_Record(const CXStringArray& fields) {
    if (Get_Field_Count(fields) < C_Unit_Fields) return E_GAMESTATE_RECORD::DROPPED_TOO_FEW_FIELDS;
    const int type = Get_Field_Int(fields, 6);
    // Without a type table no type can be found, so every unit that reaches this check is dropped
    // for its type.
    if (m_pTypes == nullptr || m_pTypes->Get_GameUnitType_Pointer_By_ID(type) == nullptr) {
        return E_GAMESTATE_RECORD::DROPPED_UNIT_TYPE;
    }
    if (const E_GAMESTATE_RECORD check = Check_Stored_Object_Record(fields); check != E_GAMESTATE_RECORD::READ) {
        return check;
    }
    // Units only: the building reader has no such test, so a building with 0 hit points is still
    // created.
    if (Get_Field_Int(fields, 7) <= 0) return E_GAMESTATE_RECORD::DROPPED_NO_HIT_POINTS;
    const CXRowCol tile(Get_Field_Int(fields, 4), Get_Field_Int(fields, 5));
    if (!Can_Place_Unit_At_Tile(tile)) return E_GAMESTATE_RECORD::DROPPED_UNIT_TILE;
    // The stored id from field 2 goes along with the flag set to true, where the carry-over text
    // passes false and 0.
    CXGameUnit* pUnit = Create_GameObject_Unit(Get_Field_Int(fields, 3), tile, type, true, Get_Field_Int(fields, 2));
    if (pUnit == nullptr) return E_GAMESTATE_RECORD::DROPPED_NOT_CREATED;
    // From here on the stored figures replace those from creation. Move points can be read only
    // now, because their limit is the new unit's own maximum.
    pUnit->Set_HealthPoints(Get_Field_Int(fields, 7));
    pUnit->m_MovePoints = Stored_Move_Points(fields, 8, *pUnit);
    pUnit->m_MovesThisTurn = game_object::To_Byte(Get_Field_Int(fields, 9));
    pUnit->Set_Experiance(Get_Field_Int(fields, 10));
    pUnit->m_FoughtThisTurn = Get_Field_Int(fields, 11) != 0;
    pUnit->m_HealedThisTurn = Get_Field_Int(fields, 12) != 0;
    pUnit->m_aiTask = Read_Task(fields, 13);
    pUnit->m_aiTaskPrevious = Read_Task(fields, 19);
    // A group id the opponent cannot hold leaves the unit outside any group.
    pUnit->m_bgInGroup = Is_Stored_BattleGroup(Get_Field_Int(fields, 25), Get_Field_Int(fields, 26));
    // Depends on the flag set just before it. With field 25 at 1 and a valid id in field 26 the id
    // is kept; if either fails, the unit gets 0, as the writer stores for a unit outside a group.
    pUnit->m_bgID = pUnit->m_bgInGroup ? Get_Field_Int(fields, 26) : 0;
    pUnit->m_aiCallReinforcement = Get_Field_Int(fields, 27) != 0;
    pUnit->m_aiUsedAsReinforcement = Get_Field_Int(fields, 28) != 0;
    return E_GAMESTATE_RECORD::READ;
}

// Follows the same path as a unit: all checks first, creation next, stored figures last. The field
// count, the type table and the tile test are those for buildings.
E_GAMESTATE_RECORD CXGameHandler::Read_Building_Record(const CXStringArray& fields) {
    if (Get_Field_Count(fields) < C_Building_Fields) return E_GAMESTATE_RECORD::DROPPED_TOO_FEW_FIELDS;
    const int type = Get_Field_Int(fields, 6);
    if (m_pTypes == nullptr || m_pTypes->Get_GameBuildingType_Pointer_By_ID(type) == nullptr) {
        return E_GAMESTATE_RECORD::DROPPED_BUILDING_TYPE;
    }
    if (const E_GAMESTATE_RECORD check = Check_Stored_Object_Record(fields); check != E_GAMESTATE_RECORD::READ) {
        return check;
    }
    const CXRowCol tile(Get_Field_Int(fields, 4), Get_Field_Int(fields, 5));
    // Buildings have a placement rule of their own, separate from the one used for units.
    if (!Can_Place_Stored_Building_At_Tile(tile)) return E_GAMESTATE_RECORD::DROPPED_BUILDING_TILE;
    CXGameBuilding* pBuilding =
        Create_GameObject_Building(Get_Field_Int(fields, 3), tile, type, true, Get_Field_Int(fields, 2));
    if (pBuilding == nullptr) return E_GAMESTATE_RECORD::DROPPED_NOT_CREATED;
    pBuilding->Set_HealthPoints(Get_Field_Int(fields, 7));
    pBuilding->m_MovePoints = Stored_Move_Points(fields, 8, *pBuilding);
    // Field 9, the reserved byte, is not read back: it stays 0.
    pBuilding->m_Name = Get_Field_Text(fields, 10);
    pBuilding->m_Stored = Get_Field_Int(fields, 11) != 0;
    return E_GAMESTATE_RECORD::READ;
}

}  // namespace qv
