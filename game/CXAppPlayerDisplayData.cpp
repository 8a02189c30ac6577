/*
 * Copies the scenario's player rows into per-player arrays and serves them back by player id. The
 * four scenario setters share one walk over the rows and differ only in the fields they store, so
 * they can be called in any order. The arrays have room for eight players while a scenario fills
 * at most six, so entries 6 and 7 keep their defaults or a name given through Set_Player_Name. The
 * war texts bypass the arrays and are looked up at each call.
 */
#include "game/CXAppPlayerDisplayData.h"

#include "game/QVScenarioPlayers.h"

namespace qv {

namespace {

constexpr int C_Numof_Scenario_Players = 6;

CXColor3B To_Color(const SXContentColor& color) { return CXColor3B(color.r, color.g, color.b); }

// Calls apply(player, row) for players 0 to 5 of a scenario with content.
template <typename Apply>
void For_Each_Scenario_Player(int campaign, int scenario, Apply apply) {
    // Without content no row is applied, so the values set for an earlier scenario stay in place.
    if (!Has_Scenario_Player_Content(campaign, scenario)) return;
    for (int player = 0; player < C_Numof_Scenario_Players; ++player) {
        SXScenarioPlayer row{};
        // A player whose row is not found keeps its earlier values. The index stays within 0 to 5,
        // which is why the callbacks can use it on the eight-element arrays unchecked.
        if (Get_Scenario_Player(campaign, scenario, player, row)) apply(static_cast<std::size_t>(player), row);
    }
}

}  // namespace

void CXAppPlayerDisplayData::Set_Player_Colors_For_Scenario(int campaign, int scenario) {
    For_Each_Scenario_Player(campaign, scenario, [this](std::size_t p, const SXScenarioPlayer& row) {
        m_Colors[p] = To_Color(row.color);
        m_MapColors[p] = To_Color(row.mapColor);
    });
}

void CXAppPlayerDisplayData::Set_Player_Names_For_Scenario(int campaign, int scenario) {
    For_Each_Scenario_Player(campaign, scenario, [this](std::size_t p, const SXScenarioPlayer& row) {
        Set_Player_Name(static_cast<POID>(p), row.pName);
    });
}

void CXAppPlayerDisplayData::Set_Player_Shield_TexCell_Index_For_Scenario(int campaign, int scenario) {
    For_Each_Scenario_Player(campaign, scenario,
                             [this](std::size_t p, const SXScenarioPlayer& row) { m_ShieldCells[p] = row.shieldCell; });
}

void CXAppPlayerDisplayData::Set_Player_Flag_TexCell_Index_For_Scenario(int campaign, int scenario) {
    For_Each_Scenario_Player(campaign, scenario,
                             [this](std::size_t p, const SXScenarioPlayer& row) { m_FlagCells[p] = row.flagCell; });
}

CXString CXAppPlayerDisplayData::Get_Player_Name(POID player) const {
    // The id is tested before Slot, whose cast would turn -1 into a huge index.
    return Is_Valid_POID(player) ? m_Names[Slot(player)] : CXString();
}

void CXAppPlayerDisplayData::Set_Player_Name(POID player, const CXString& name) {
    if (Is_Valid_POID(player)) m_Names[Slot(player)] = name;
}

CXColor3B CXAppPlayerDisplayData::Get_Player_Color(POID player) const {
    return Is_Valid_POID(player) ? m_Colors[Slot(player)] : C_Color_White;
}

CXColor3B CXAppPlayerDisplayData::Get_Player_Map_Color(POID player) const {
    return Is_Valid_POID(player) ? m_MapColors[Slot(player)] : C_Color_White;
}

int CXAppPlayerDisplayData::Get_Player_Shield_TexCell_Index(POID player) const {
    return Is_Valid_POID(player) ? m_ShieldCells[Slot(player)] : 0;
}

int CXAppPlayerDisplayData::Get_Player_Flag_TexCell_Index(POID player) const {
    return Is_Valid_POID(player) ? m_FlagCells[Slot(player)] : 0;
}

CXString CXAppPlayerDisplayData::Get_AI_Message__HumanDeclareWar(POID player, int campaign, int scenario) {
    // The player comes first in this method but last in the table lookup.
    return CXString(Get_Scenario_HumanDeclareWar_Text(campaign, scenario, player));
}

CXString CXAppPlayerDisplayData::Get_AI_Message__AIDeclareWar(POID player, int campaign, int scenario) {
    return CXString(Get_Scenario_AIDeclareWar_Text(campaign, scenario, player));
}

}  // namespace qv
