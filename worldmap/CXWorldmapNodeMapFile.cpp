// The map node's file reader and writer.
#include <string>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXFileHandler.h"
#include "stage/files.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"
#include "worldmap/QVGridLimits.h"
#include "worldmap/QVMapFile.h"

namespace qv {
namespace {

void Write_Main_And_Worldmap(const CXString& line) {
    Write_Log(line);
    Write_Log_Worldmap(line);
}

// Gives, for example, "Error -  CXWorldmapNode::Load_Data_From_File() - no file handler - "
// followed by the name and a blank line.
CXString Operation_Line(const char* start, const char* operation, const char* what, const CXString& name) {
    CXString line(start);
    line += "CXWorldmapNode::";
    line += operation;
    line += "() - ";
    line += what;
    line += name;
    line += "\n\n";
    return line;
}

// Called after the upper bound was tested; 0 and less become 2 on allocation.
int To_Grid_Count(long long value) { return value <= 0 ? 0 : static_cast<int>(value); }

}  // namespace

// Records and flag are dropped together, so the flag does not claim data that is gone.
void CXWorldmapNode::Forget_File_Data() {
    m_FileRecords.clear();
    m_FileDataLoaded = false;
}

bool CXWorldmapNode::Load_Data_From_File(const CXString& fileName) {
    if (!Is_Ready_To_Use()) return false;
    // Done before reading, so that a failed load cannot leave an earlier file's records marked as
    // loaded.
    Forget_File_Data();
    if (m_pFileHandler == nullptr) {
        Write_Log(Operation_Line("Error -  ", "Load_Data_From_File", "no file handler - ", fileName));
        return false;
    }
    if (!m_pFileHandler->Get_TextFile_Records(fileName, m_FileRecords)) return false;
    m_FileDataLoaded = true;
    // Set as soon as the text is read, so it names this file even if Load_Grid_From_File then
    // refuses its size.
    m_FileName = fileName;
    return true;
}

// The shared part of both loaders; the operation name serves only the log lines. The size is
// checked before Allocate_Memory, so a file with a missing or too large size is refused while the
// current grid is still untouched.
bool CXWorldmapNode::Load_Grid_From_File(const CXString& fileName, bool extend, E_WOED_DIRECTION side,
                                         int n, const char* operation) {
    if (!Load_Data_From_File(fileName)) return false;
    CXRowsCols fileSize;
    if (!Read_MapFile_Size_Record(m_FileRecords, fileSize)) {
        // Without it the old grid would be rebuilt and reported as this file.
        Write_Main_And_Worldmap(Operation_Line("Error -  ", operation, "no size record - ", fileName));
        Forget_File_Data();
        return false;
    }
    // Wider than int, so adding n to a huge size from the file cannot overflow before the limit is
    // tested.
    long long rows = fileSize.rows;
    long long cols = fileSize.cols;
    CXRowCol shift(0, 0);
    if (extend) {
        if (side == E_WOED_DIRECTION::TOP || side == E_WOED_DIRECTION::BOTTOM) rows += n;
        if (side == E_WOED_DIRECTION::RIGHT || side == E_WOED_DIRECTION::LEFT) cols += n;
        // New rows at the top or columns at the left push the file's tiles along; at the bottom or
        // right they need no shift. A 20 x 30 file extended by 5 at the left becomes 20 x 35 with
        // a shift of (0, 5).
        if (side == E_WOED_DIRECTION::TOP) shift.row = n;
        if (side == E_WOED_DIRECTION::LEFT) shift.col = n;
    }
    // Has to come before To_Grid_Count, which narrows the values to int.
    if (rows > C_Max_Map_Rows || cols > C_Max_Map_Cols) {
        Write_Main_And_Worldmap(Operation_Line("Error -  ", operation, "size above 256 x 256 - ", fileName));
        Forget_File_Data();
        return false;
    }
    if (!Allocate_Memory(CXRowsCols(To_Grid_Count(rows), To_Grid_Count(cols)))) {
        Write_Main_And_Worldmap(Operation_Line("Error -  ", operation, "Allocate_Memory() == false", fileName));
        Forget_File_Data();
        return false;
    }
    // Takes the node's own size, not the requested one, because allocation may have raised a
    // count.
    Apply_MapFile_Tile_Records(m_FileRecords, shift, CXRowsCols(m_Rows, m_Cols), m_Tiles);
    Refresh_Terrain_Flags();
    // The records are needed until the tiles are filled; from here on the grid holds the data.
    Forget_File_Data();
    Do_Speedy_Lookup_Calculations();
    Calculate_Map_Pixel_Size();
    Calculate_And_Save_Tile_Positions();
    return true;
}

// Uses the renderer without a test, so callers check it first. The update of all tiles follows
// once every layer has been built.
void CXWorldmapNode::Build_All_Sprites() {
    m_pRenderer->Build_BoardSurround_Sprites();
    m_pRenderer->Build_Layer_01();
    m_pRenderer->Build_Layer_02();
    m_pRenderer->Build_Layer_03();
    m_pRenderer->Build_Layer_04();
    m_pRenderer->Build_Layer_Hexagon_Outline();
    m_pRenderer->Update_All_Tiles();
}

bool CXWorldmapNode::Load_And_Build_From_File(const CXString& fileName, bool extend, E_WOED_DIRECTION side,
                                              int n) {
    if (!Is_Ready_To_Use()) return false;
    // Tested before loading, so that a map which could not be drawn does not replace the current
    // one.
    if (m_pRenderer == nullptr) {
        Write_Main_And_Worldmap(
            Operation_Line("Error.. -  ", "Load_And_Build_From_File", "m_pRenderer == 0 - ", fileName));
        return false;
    }
    if (!Load_Grid_From_File(fileName, extend, side, n, "Load_And_Build_From_File")) return false;
    Build_All_Sprites();
    Write_Main_And_Worldmap(Operation_Line("Success -  ", "Load_And_Build_From_File", "", fileName));
    return true;
}

bool CXWorldmapNode::Load_Tile_Data_From_File(const CXString& fileName, bool extend, E_WOED_DIRECTION side,
                                              int n) {
    if (!Is_Ready_To_Use()) return false;
    // Fills the grid without Build_All_Sprites, which is why no renderer is asked for here.
    if (!Load_Grid_From_File(fileName, extend, side, n, "Load_Tile_Data_From_File")) return false;
    Write_Main_And_Worldmap(Operation_Line("Success -  ", "Load_Tile_Data_From_File", "", fileName));
    return true;
}

bool CXWorldmapNode::Save_To_File(const CXString& fileName) const {
    if (!Is_Ready_To_Use()) return false;
    // The name is appended to the writable folder as it stands, so one with a path in it could
    // lead out of that folder.
    if (!Is_Plain_File_Name(fileName)) {
        // The log lines say Save_To_File_Layer01, not this method's name; search the logs for
        // that.
        Write_Main_And_Worldmap(
            Operation_Line("Error.. -  ", "Save_To_File_Layer01", "not a plain file name - ", fileName));
        return false;
    }
    const CXString text = Build_MapFile_Text(CXRowsCols(m_Rows, m_Cols), m_Tiles);
    const std::string& folder = stage::files().writable_path();
    // No separator is put between the two, so the folder has to end with one.
    const std::string path = folder + fileName.Get_Std_String();
    // No writable folder would put the file wherever the process runs.
    if (folder.empty() || !stage::write_file_atomically(path, text.Get_Std_String())) {
        Write_Main_And_Worldmap(
            Operation_Line("Error.. -  ", "Save_To_File_Layer01", "fp == 0 - \n", CXString(path)));
        return false;
    }
    Write_Main_And_Worldmap(Operation_Line("Success -  ", "Save_To_File_Layer01", "", fileName));
    return true;
}

}  // namespace qv
