// The game handler's unit carry-over text: the human's player record and surviving units, kept
// from one scenario of a campaign to the next.
#include <algorithm>

#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"

namespace qv {

using namespace gamestate_records;

namespace {

// Both readers of the text stop at this count before they look at a header: one returns an empty
// list, the other false.
constexpr int kMinCarryOverRecords = 3;

// The readers fetch fields by number, so this order is part of the format: kind is field 1, id 2,
// owner 3, row 4, column 5, type 6, hit points 7, move points 8, moves made 9, experience 10 and
// the fought flag 11. A field put in between would shift all those behind it, and
// Get_CarryOver_Unit would then read the wrong figures as type and experience.
void Append_CarryOver_Unit_Record(CXString& text, const CXGameUnit& unit) {
    text += "#";
    Append_Field(text, unit.m_Kind);
    Append_Field(text, unit.m_ID);
    Append_Field(text, unit.m_Owner);
    Append_Field(text, unit.m_Tile.row);
    Append_Field(text, unit.m_Tile.col);
    Append_Field(text, unit.m_TypeID);
    Append_Field(text, static_cast<std::int32_t>(unit.m_HealthPoints));
    Append_Field(text, static_cast<std::int32_t>(unit.m_MovePoints));
    Append_Field(text, static_cast<std::int32_t>(unit.m_MovesThisTurn));
    Append_Field(text, unit.m_Experiance);
    Append_Field(text, unit.m_FoughtThisTurn ? 1 : 0);
    End_Record(text);
}

// A complete unit record with hit points left; anything else in the units section is skipped.
bool Is_CarryOver_Unit_Record(const CXStringArray& fields) {
    // Kind is tested first, so a building's record fails at once, however many fields it has. A
    // unit cut short fails on the count, and one with 0 or negative hit points fails on field 7.
    return Get_Field_Int(fields, 1) == E_GAMEOBJECT_KIND___UNIT && Get_Field_Count(fields) >= C_CarryOver_Unit_Fields &&
           Get_Field_Int(fields, 7) > 0;
}

// Only type and experience go into the list; id, tile, hit points and moves stay behind in the
// record. Experience is held between 0 and the unit maximum, so a stored -5 becomes 0.
SGameUnit_ScnTrans_Data Get_CarryOver_Unit(const CXStringArray& fields) {
    SGameUnit_ScnTrans_Data unit;
    unit.m_UnitType = Get_Field_Int(fields, 6);
    unit.m_Experiance = std::clamp(Get_Field_Int(fields, 10), 0, CXGameUnit::C_Max_Experiance);
    return unit;
}

// Where a record of the carry-over text stands; false for a record that is not one of its headers.
bool Get_CarryOver_Section(const CXString& record, bool& inUnits, bool& inPlayer) {
    // A record that is no header leaves both flags alone, so the section last opened stays in
    // force for the records after it. Callers start with both flags false, which makes them skip
    // whatever stands before the first header.
    if (record.Get_Std_String() == C_Header_Player) {
        inUnits = false;
        inPlayer = true;
        return true;
    }
    if (record.Get_Std_String() == C_Header_GameObjects) {
        inUnits = true;
        inPlayer = false;
        return true;
    }
    return false;
}

}  // namespace

// An empty text means the handler was not ready or the player id was invalid. A player without
// units still gets both headers and the player record. Units are written in ascending id order,
// and that order later decides which start tile each one receives.
CXString CXGameHandler::Put_Current_PlayerAndUnit_GamestateData_Into_String(POID player) const {
    CXString text;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return text;
    Append_Header(text, C_Header_Player);
    Append_Player_Record(text, m_Players[static_cast<std::size_t>(player)]);
    Append_Header(text, C_Header_GameObjects);
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
        if (pUnit != nullptr && pUnit->Is_Ready_To_Use() && pUnit->m_Owner == player) {
            Append_CarryOver_Unit_Record(text, *pUnit);
        }
    }
    return text;
}

// Reads the carry-over text without changing the game. A unit record must pass the completeness
// test and its type must be in the player's own list of carried types. The owner field is not
// compared with the player, since the writer puts in units of one player only.
CXList<SGameUnit_ScnTrans_Data> CXGameHandler::Get_UnitList_SavedGSData_ScenarioTransition_Ongoing(
    POID player, const CXString& text) const {
    CXList<SGameUnit_ScnTrans_Data> units;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return units;
    const CXStringArray records = Split_Records(text);
    if (std::ssize(records) < kMinCarryOverRecords) return units;
    const CXList<int>& carried = m_Players[static_cast<std::size_t>(player)].m_UnitTypes_ScnTransition;
    bool inUnits = false;
    bool inPlayer = false;
    for (const CXString& record : records) {
        if (Get_CarryOver_Section(record, inUnits, inPlayer) || !inUnits) continue;
        const CXStringArray fields = Split_Fields(record);
        if (!Is_CarryOver_Unit_Record(fields)) continue;
        const SGameUnit_ScnTrans_Data unit = Get_CarryOver_Unit(fields);
        if (carried.Is_In_List(unit.m_UnitType)) units.push_back(unit);
    }
    return units;
}

// Applies the same type list to the units now in the game instead of to a saved text. Experience
// is taken from the unit as it stands, without the clamp used for text.
CXList<SGameUnit_ScnTrans_Data> CXGameHandler::Get_UnitList_ScenarioTransition_Ongoing(POID player) const {
    CXList<SGameUnit_ScnTrans_Data> units;
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return units;
    const CXList<int>& carried = m_Players[static_cast<std::size_t>(player)].m_UnitTypes_ScnTransition;
    for (GOID id = 0; id < C_Max_GameObjects; ++id) {
        const CXGameUnit* pUnit = Get_GameUnit_By_Index(id);
        if (pUnit == nullptr || !pUnit->Is_Ready_To_Use() || pUnit->m_Owner != player) continue;
        if (carried.Is_In_List(pUnit->m_TypeID)) units.push_back({pUnit->m_TypeID, pUnit->m_Experiance});
    }
    return units;
}

// Works on the game that is already set up: the player record overwrites the figures of an
// existing player, and each accepted unit is created on the next tile of the list. With five good
// unit records and three tiles, the first three units are placed and the fourth ends the loop. The
// result is true even if no unit was placed, and the list of carried types is not consulted here.
bool CXGameHandler::Update_Gamestate_With_CampaignPlayerAndUnits_From_String(const CXString& text,
                                                                            const CXTileList& tiles) {
    if (!Is_Ready_To_Use()) return false;
    const CXStringArray records = Split_Records(text);
    if (std::ssize(records) < kMinCarryOverRecords) return false;
    std::size_t cursor = 0;
    bool inUnits = false;
    bool inPlayer = false;
    for (const CXString& record : records) {
        if (Get_CarryOver_Section(record, inUnits, inPlayer)) continue;
        const CXStringArray fields = Split_Fields(record);
        if (inPlayer) {
            // The player is looked up by field 1 and never created here; a record with an id the
            // game does not have is passed over.
            CXGamePlayer* pPlayer = Get_GamePlayer(Get_Field_Int(fields, 1));
            if (pPlayer == nullptr) continue;
            pPlayer->m_Name = Get_Field_Text(fields, 2);
            Read_Player_Figures(fields, *pPlayer);
            continue;
        }
        if (!inUnits || !Is_CarryOver_Unit_Record(fields)) continue;
        const int type = Get_Field_Int(fields, 6);
        // Tested before a tile is taken, so a record with an unknown type does not use up a start
        // tile.
        if (m_pTypes == nullptr || m_pTypes->Get_GameUnitType_Pointer_By_ID(type) == nullptr) continue;
        // This leaves the whole loop, not just the units section. The writer puts the player
        // record first, so it has been read by then.
        if (cursor >= tiles.size()) break;
        // The cursor moves on even when creation fails, so a tile that was refused is not tried
        // again for the next unit. The id in field 2 is not passed on.
        CXGameUnit* pUnit = Create_GameObject_Unit(Get_Field_Int(fields, 3), tiles[cursor++], type, false, 0);
        if (pUnit == nullptr) continue;
        // Set after creation, so the figures of the record replace those the new unit started
        // with. Move points, moves made and the fought flag are in the record but are not
        // restored.
        pUnit->Set_HealthPoints(Get_Field_Int(fields, 7));
        pUnit->Set_Experiance(Get_Field_Int(fields, 10));
    }
    return true;
}

}  // namespace qv
