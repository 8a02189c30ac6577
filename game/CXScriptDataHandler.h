#pragma once
// The per-scenario script data: colour decreases of chosen settlements, read from a small
// packaged text at the start of a scenario and kept for the settlements created later.
#include <cstdint>

#include "engine/core/CXColor.h"
#include "engine/core/CXList.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"
#include "game/CXGameScriptDataSource.h"

namespace qv {

class CXGameHandler;

// One record of the file: a settlement by its object id and what is taken off its colour.
struct SXBuildingColorDecreaseRecord {
    GOID m_BuildingID = 0;
    std::uint8_t m_Red = 0;
    std::uint8_t m_Green = 0;
    std::uint8_t m_Blue = 0;
};

class CXScriptDataHandler : public CXReadyFlags, public CXGameScriptDataSource {
public:
    static constexpr const char* C_FileName_Extension = ".cbw";

    CXScriptDataHandler() = default;

    // The settlements the records colour; Initialize hands it this handler as its script data.
    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }

    // Also registers itself as the game handler's script data. Each writes its line to the
    // game log; the records survive a shutdown.
    bool Initialize();
    bool Shutdown();

    // A missing or empty file changes nothing and logs nothing. Otherwise every settlement that
    // exists now loses its decrease, then the records are replaced in file order and applied to
    // them; a record whose id cannot name an object is dropped with a log line.
    bool Read_Data__GameBuilding_ColorDecreace(const CXString& fileName);
    // The first record for the settlement wins.
    bool Get_Data__GameBuilding_ColorDecreace(GOID building, CXColor3B& color) const override;
    // The last file read successfully, read again.
    bool Read_Updated_Data__GameBuilding_ColorDecreace();

    // The script data that belongs to a game-state file: its name up to the first "." and
    // ".cbw" (appended when the name has no ".").
    static CXString Get_FileName_For_Gamestate(const CXString& gamestateFileName);

    bool Is_Data_Read() const { return m_DataRead; }
    const CXString& Get_FileName() const { return m_FileName; }
    const CXList<SXBuildingColorDecreaseRecord>& Get_Records() const { return m_Records; }

private:
    static SXBuildingColorDecreaseRecord Parse_Record(const CXString& part);
    void Clear_All_Decreases() const;
    void Apply_Record(const SXBuildingColorDecreaseRecord& record) const;

    bool m_DataRead = false;
    CXString m_FileName;
    CXList<SXBuildingColorDecreaseRecord> m_Records;
    CXGameHandler* m_pGame = nullptr;
};

}  // namespace qv
