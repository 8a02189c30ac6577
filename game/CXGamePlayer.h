#pragma once
// One of the eight player slots of the game handler. The rules, the computer opponent and the
// screens read and write the fields directly; the type lists are filled by the type catalogue.
#include <cstdint>

#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGamePlayer {
public:
    static constexpr int C_UnitBuild_List_Length = 12;

    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }
    // The alive flag of a ready record.
    bool Is_Alive() const { return Is_Ready_To_Use() && m_IsAlive; }

    // Clears the figures and the four type lists and resets the opponent's battle-group movement
    // data of this player.
    bool Setup(POID id, const CXString& name);
    // Empties the known unit types and the settlement types and posts event 8.
    bool Release();

    // Append without checking for repeats.
    bool Add_UnitType(int type);
    bool Add_UnitType_CanBuild(int type);
    bool Add_UnitType_ScnTransition(int type);
    bool Add_BuildingType(int type);

    // The position in the twelve-entry build list; a value outside 0..11 (a stored game may
    // hold one) is set to 0 first.
    int Normalize_UnitBuild_Index();
    // One step on, from 11 back to 0.
    void Advance_UnitBuild_Index();

    POID m_ID = 0;
    CXString m_Name;
    std::int32_t m_Gold = 0;
    bool m_IsHuman = false;  // not stored; the application sets it after a game is built
    bool m_IsAlive = false;  // owns at least one settlement
    bool m_DoneThisTurn = false;
    std::int32_t m_Points = 0;
    CXList<int> m_UnitTypes;                // known, shown in the unit sheet
    CXList<int> m_UnitTypes_CanBuild;       // offered in the build window
    CXList<int> m_UnitTypes_ScnTransition;  // may follow the human into the next scenario
    CXList<int> m_BuildingTypes;
    bool m_DeclareWarPenalty = false;
    std::int32_t m_DeclareWarPenaltyTurns = 0;
    std::int32_t m_UnitBuildIndex = 0;

private:
    bool Append(CXList<int>& list, int type) const;

    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
