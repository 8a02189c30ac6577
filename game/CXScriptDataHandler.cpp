/*
 * Reads colour decreases for settlements from a text file, keeps them as records and writes them
 * onto the buildings. A read replaces the whole record list and also updates the buildings that
 * exist at that moment. Buildings that come later are served by
 * Get_Data__GameBuilding_ColorDecreace, through the script data source that Initialize registers
 * with the game handler. The game handler must therefore be set before Initialize.
 */
#include "game/CXScriptDataHandler.h"

#include "engine/core/CXFileHandler.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

namespace {

// Only the low 8 bits of a decrease count: 256 reads as 0, 300 as 44.
std::uint8_t Low_Byte(const CXStringArray& fields, std::size_t index) {
    // A record may be cut short: missing colour fields mean no decrease.
    if (index >= fields.size()) return 0;
    return static_cast<std::uint8_t>(static_cast<unsigned int>(fields[index].ToInteger()) & 0xFFu);
}

}  // namespace

bool CXScriptDataHandler::Initialize() {
    if (!Enter_Ready()) return false;
    // Forgets the last file too, so Read_Updated_Data__GameBuilding_ColorDecreace refuses until a
    // new read succeeds.
    m_DataRead = false;
    m_FileName = CXString();
    // Nothing of a game before a release in the same process.
    m_Records.clear();
    if (m_pGame != nullptr) m_pGame->Set_ScriptDataSource(this);
    rootGame.Write_Log("Success - APP - CXScriptDataHandler::Initialize()\n\n");
    return true;
}

bool CXScriptDataHandler::Shutdown() {
    if (!Leave_Ready()) return false;
    rootGame.Write_Log("Success - APP - CXScriptDataHandler::Shutdown()\n\n");
    return true;
}

bool CXScriptDataHandler::Read_Data__GameBuilding_ColorDecreace(const CXString& fileName) {
    if (!Is_Ready_To_Use()) return false;
    CXFileHandler reader;
    reader.Setup();
    CXStringArray parts;
    // Whitespace anywhere is no part of the data; a missing file is an ordinary case.
    if (!reader.Get_TextFile_Records(fileName, parts, true, false)) return false;
    // Set only after the file was read, so a failed read keeps the previous records and file name.
    m_DataRead = true;
    m_FileName = fileName;
    m_Records.clear();
    // Settlements built before this read took the previous scenario's records.
    Clear_All_Decreases();
    for (const CXString& part : parts) {
        // Skips empty or one-character pieces, which hold no usable record.
        if (part.Get_Length() < 2) continue;
        const SXBuildingColorDecreaseRecord record = Parse_Record(part);
        if (!Is_Valid_GOID(record.m_BuildingID)) {
            rootGame.Write_Log(CXString("Error - CXScriptDataHandler::Read_Data__GameBuilding_ColorDecreace() - "
                                        "object id out of range - ") +
                               part + " - " + fileName + "\n\n");
            continue;
        }
        // Stored even when no such building exists yet, so that a later one can still look it up.
        m_Records.push_back(record);
        Apply_Record(record);
    }
    return true;
}

bool CXScriptDataHandler::Get_Data__GameBuilding_ColorDecreace(GOID building, CXColor3B& color) const {
    if (!Is_Ready_To_Use() || !Is_Valid_GOID(building)) return false;
    for (const SXBuildingColorDecreaseRecord& record : m_Records) {
        if (record.m_BuildingID != building) continue;
        color = CXColor3B(record.m_Red, record.m_Green, record.m_Blue);
        return true;
    }
    return false;
}

bool CXScriptDataHandler::Read_Updated_Data__GameBuilding_ColorDecreace() {
    if (!Is_Ready_To_Use() || !m_DataRead) return false;
    // A copy, because the read takes its argument by reference and assigns m_FileName while using
    // it.
    const CXString fileName = m_FileName;
    return Read_Data__GameBuilding_ColorDecreace(fileName);
}

CXString CXScriptDataHandler::Get_FileName_For_Gamestate(const CXString& gamestateFileName) {
    const std::string& name = gamestateFileName.Get_Std_String();
    // Without a "." find returns npos and substr keeps the whole name: "map1.txt" and "map1" both
    // give "map1.cbw".
    return CXString(name.substr(0, name.find('.'))) + C_FileName_Extension;
}

// Fields are id, red, green, blue: "12,10,300,5" gives building 12 with decreases 10, 44 and 5.
SXBuildingColorDecreaseRecord CXScriptDataHandler::Parse_Record(const CXString& part) {
    const CXStringArray fields = part.GetAsStringArray(',');
    SXBuildingColorDecreaseRecord record;
    if (!fields.empty()) record.m_BuildingID = fields[0].ToInteger();
    record.m_Red = Low_Byte(fields, 1);
    record.m_Green = Low_Byte(fields, 2);
    record.m_Blue = Low_Byte(fields, 3);
    return record;
}

void CXScriptDataHandler::Clear_All_Decreases() const {
    if (m_pGame == nullptr || !m_pGame->Is_Ready_To_Use()) return;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        if (CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(id)) pBuilding->m_ColorDecrease = CXColor3B(0, 0, 0);
    }
}

void CXScriptDataHandler::Apply_Record(const SXBuildingColorDecreaseRecord& record) const {
    if (m_pGame == nullptr || !m_pGame->Is_Ready_To_Use()) return;
    CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(record.m_BuildingID);
    // A building not ready is left alone; its record stays in m_Records.
    if (pBuilding == nullptr || !pBuilding->Is_Ready_To_Use()) return;
    pBuilding->m_ColorDecrease = CXColor3B(record.m_Red, record.m_Green, record.m_Blue);
}

}  // namespace qv
