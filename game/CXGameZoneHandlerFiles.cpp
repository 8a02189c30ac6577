// The province file (tile -> province) and the province distance file, their readers and
// writers.
#include <string>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXFileHandler.h"
#include "game/CXGameZoneHandler.h"
#include "stage/files.h"
#include "worldmap/QVMapFile.h"

namespace qv {

namespace {

// Records before these positions are the headers, skipped by position.
constexpr int kFirstTileRecord = 4;
// The writers start each record with '#'. Counting the text before the first '#' as record 0, the
// tile file has headers at 1 to 3 and its first tile at 4, while the distance file has one header
// and its data from 2. A change to the headers in a writer must be matched here.
constexpr int kFirstDistanceRecord = 2;

constexpr const char* kTilesHeader = "#...Tiles...\n";

// The first three fields of a record as integers; false when one is missing.
bool Read_Three_Fields(const CXString& record, int& first, int& second, int& third) {
    const CXStringArray fields = record.GetAsStringArray(',');
    // Records end with a comma, so extra pieces after the third field are accepted.
    if (fields.size() < 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (fields.Get_Element(i).Is_Empty()) return false;
    }
    // The outputs are written only once all three fields have passed, so a rejected record leaves
    // the caller's values alone.
    first = fields.Get_Element(0).ToInteger();
    second = fields.Get_Element(1).ToInteger();
    third = fields.Get_Element(2).ToInteger();
    return true;
}

void Write_Main_And_Worldmap_Log(const CXString& line) {
    Write_Log(line);
    Write_Log_Worldmap(line);
}

void Log_Dropped_Records(const char* pOperation, int dropped, const CXString& fileName) {
    if (dropped == 0) return;
    CXString line("Error - CXGameZoneHandler::");
    line += pOperation;
    line += "() - records dropped: ";
    line += dropped;
    line += " - ";
    line += fileName;
    line += "\n\n";
    Write_Log(line);
}

bool Records_Of(const CXString& fileName, CXStringArray& records) {
    CXFileHandler reader;
    reader.Setup();
    return reader.Get_TextFile_Records(fileName, records);
}

// Writes into the writable folder under a plain name; the log lines name the operation.
bool Write_Into_Writable_Folder(const char* pOperation, const CXString& fileName, const CXString& text) {
    const CXString prefix = CXString("CXGameZoneHandler::") + pOperation + "() - ";
    // The name is appended directly to the folder path below, so anything but a plain file name is
    // refused before a path is built.
    if (!Is_Plain_File_Name(fileName)) {
        Write_Main_And_Worldmap_Log(CXString("Error.. -  ") + prefix + "not a plain file name - " + fileName + "\n\n");
        return false;
    }
    const std::string path = stage::files().writable_path() + fileName.Get_Std_String();
    if (!stage::write_file_atomically(path, text.Get_Std_String())) {
        // This text is logged for any failed write, whatever the cause.
        Write_Main_And_Worldmap_Log(CXString("Error.. -  ") + prefix + "fp == 0 - \n" + CXString(path) + "\n\n");
        return false;
    }
    Write_Main_And_Worldmap_Log(CXString("Success -  ") + prefix + fileName + "\n\n");
    return true;
}

}  // namespace

// Rebuilds the table from the file, then sets up the provinces it mentions. The old provinces are
// cleared before reading, so a failed read leaves the map without them. Tile lists and capitals
// are not filled here; Update_GameZone_Player_Owner_All derives them from the table.
bool CXGameZoneHandler::Load_From_File_And_Rebuild(const CXString& fileName) {
    if (!Is_Ready_To_Use()) return false;
    Clear_All_GameZones();
    CXStringArray records;
    if (!Records_Of(fileName, records)) return false;
    int dropped = 0;
    // A file with nothing after the headers runs no step here and still counts as loaded.
    for (int i = kFirstTileRecord; i < static_cast<int>(records.size()); ++i) {
        int row = 0;
        int col = 0;
        int index = 0;
        if (!Read_Three_Fields(records.Get_Element(i), row, col, index) ||
            !TILE_HELPERSYSTEM_ID_LEGAL(CXRowCol(row, col))) {
            ++dropped;
            continue;
        }
        // The province number is stored without a range check, so code that reads the table must
        // test it before using it as an index. If a tile occurs twice, the later record wins.
        m_Table[Cell(CXRowCol(row, col))] = index;
    }
    Log_Dropped_Records("Load_From_File_And_Rebuild", dropped, fileName);
    for (const std::int32_t index : m_Table) {
        // Many tiles share one province; the readiness test makes its Setup run for the first of
        // them only.
        if (Is_Valid_GameZone_Index(index) && !Zone(index).Is_Ready_To_Use()) Zone(index).Setup(index);
    }
    Clear_Active_GameZone_Index();
    if (m_BordersRedraw) m_BordersRedraw();
    return true;
}

// Writes every cell, including those without a province, so the file describes the full grid. Tile
// 3,7 in province 12 becomes "#3,7,12,".
bool CXGameZoneHandler::Save_To_File(const CXString& fileName) const {
    if (!Is_Ready_To_Use()) return false;
    CXString text("#...Rows,Columns...\n");
    text += "#";
    text += C_TileTable_Rows;
    text += ",";
    text += C_TileTable_Cols;
    text += ",\n";
    text += kTilesHeader;
    for (int cell = 0; cell < C_Numof_Cells; ++cell) {
        const CXRowCol tile = Tile_Of_Cell(cell);
        text += "#";
        text += tile.row;
        text += ",";
        text += tile.col;
        text += ",";
        text += m_Table[static_cast<std::size_t>(cell)];
        // No line break follows a tile record; the '#' of the next one is the only separator.
        text += ",";
    }
    return Write_Into_Writable_Folder("Save_To_File", fileName, text);
}

bool CXGameZoneHandler::Load_From_File__Distances(const CXString& fileName) {
    if (!Is_Ready_To_Use()) return false;
    // Old distances are reset before the file is opened, so they do not mix with the new ones, and
    // after a failed read no ready province has a valid distance.
    for (CXGameZone& zone : m_Zones) {
        if (zone.Is_Ready_To_Use()) zone.m_Distances.fill(SXGameZoneDistance{});
    }
    CXStringArray records;
    if (!Records_Of(fileName, records)) return false;
    int dropped = 0;
    for (int i = kFirstDistanceRecord; i < static_cast<int>(records.size()); ++i) {
        int a = 0;
        int b = 0;
        int distance = 0;
        // Both provinces must already exist, so the tile file has to be loaded first; otherwise
        // the records are dropped here.
        if (!Read_Three_Fields(records.Get_Element(i), a, b, distance) || !Exist_GameZone(a) || !Exist_GameZone(b)) {
            ++dropped;
            continue;
        }
        // Sets one direction only; the way back needs its own record. Being listed in the file is
        // what makes a distance valid.
        Zone(a).m_Distances[static_cast<std::size_t>(b)] = {true, distance};
    }
    Log_Dropped_Records("Load_From_File__Distances", dropped, fileName);
    Write_Main_And_Worldmap_Log(CXString("Success -  CXGameZoneHandler::Load_From_File__Distances() - ") + fileName +
                                "\n\n");
    return true;
}

bool CXGameZoneHandler::Save_To_File__Distances(const CXString& fileName) const {
    if (!Is_Ready_To_Use()) return false;
    CXString text(kTilesHeader);
    for (int a = 0; a < C_Max_GameZones; ++a) {
        if (!Zone(a).Is_Ready_To_Use()) continue;
        for (int b = 0; b < C_Max_GameZones; ++b) {
            const SXGameZoneDistance& entry = Zone(a).m_Distances[static_cast<std::size_t>(b)];
            // Pairs without a valid distance are left out, and the reader's reset makes them
            // invalid again on loading. A distance of 9 from province 3 to 12 becomes "#3,12,9,".
            if (!entry.m_Valid) continue;
            text += "#";
            text += a;
            text += ",";
            text += b;
            text += ",";
            text += entry.m_Distance;
            text += ",\n";
        }
    }
    return Write_Into_Writable_Folder("Save_To_File__Distances", fileName, text);
}

}  // namespace qv
