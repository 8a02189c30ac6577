#pragma once
// The record form shared by the game-state text and the unit carry-over text: a record starts
// with "#", each field ends with ",", numbers are plain decimal integers, nothing is escaped.
// Readers drop line feeds, carriage returns and tabs, split at "#", then split a record at ",".
#include <cstdint>

#include "engine/core/CXString.h"

namespace qv {

class CXGamePlayer;

// The section a record of the game-state text belongs to: the last header read before it.
enum class E_GAMESTATE_SECTION : std::uint8_t {
    NONE,
    TURN,
    PLAYERS,
    DIPLOMACY,
    AI_DIPLOMACY,
    OBJECTS,
};

// What the game-state reader did with one record.
enum class E_GAMESTATE_RECORD : std::uint8_t {
    READ,
    IGNORED,  // before the first header, or the computer opponent is not there to take it
    DROPPED_PLAYER_ID,
    DROPPED_DIPLOMACY_LIST,
    DROPPED_AI_DIPLOMACY_LIST,
    DROPPED_OBJECT_KIND,
    DROPPED_TOO_FEW_FIELDS,
    DROPPED_UNIT_TYPE,
    DROPPED_BUILDING_TYPE,
    DROPPED_OBJECT_ID,
    DROPPED_DUPLICATE_ID,
    DROPPED_OWNER,
    DROPPED_NO_HIT_POINTS,
    DROPPED_UNIT_TILE,
    DROPPED_BUILDING_TILE,
    DROPPED_NOT_CREATED,
};

namespace gamestate_records {

inline constexpr const char* C_Header_MapName = ".....MapName.....";
inline constexpr const char* C_Header_Turn = ".....Turn.....";
inline constexpr const char* C_Header_Players = ".....Players.....";
inline constexpr const char* C_Header_Diplomacy = ".....Diplomacy.....";
inline constexpr const char* C_Header_aiDiplomacy = ".....aiDiplomacy.....";
inline constexpr const char* C_Header_GameObjects = ".....GameObjects.....";
// The carry-over text's single player record.
inline constexpr const char* C_Header_Player = ".....Player.....";

inline constexpr int C_Unit_Fields = 28;
inline constexpr int C_Building_Fields = 11;
inline constexpr int C_CarryOver_Unit_Fields = 11;

// The section a header record selects; false for a record that is not one of the five headers.
bool Get_Section_Of_Header(const CXString& record, E_GAMESTATE_SECTION& section);
// Why a record was dropped, as it stands in the log line; empty for a record read or ignored.
const char* Get_Drop_Text(E_GAMESTATE_RECORD result);

// Element 0 is whatever stands before the first "#" (empty in a text of ours).
CXStringArray Split_Records(const CXString& text);
// The fields of a record; the empty piece after the last "," is no field.
CXStringArray Split_Fields(const CXString& record);
int Get_Field_Count(const CXStringArray& fields);
// Field n counted from 1: its leading decimal number, 0 when missing or not a number.
std::int32_t Get_Field_Int(const CXStringArray& fields, int n);
CXString Get_Field_Text(const CXStringArray& fields, int n);

// "#", the header, "\n".
void Append_Header(CXString& text, const char* pHeader);
// The value and its ",".
void Append_Field(CXString& text, std::int32_t value);
// A name without the characters that would split the text where it does not belong.
void Append_Field(CXString& text, const CXString& name);
void End_Record(CXString& text);

// id, name, gold, points, penalty active, penalty turns, build rotation index.
void Append_Player_Record(CXString& text, const CXGamePlayer& player);
// Fields 3 to 7 of a player record into the player; the name and id are the caller's.
void Read_Player_Figures(const CXStringArray& fields, CXGamePlayer& player);

}  // namespace gamestate_records

}  // namespace qv
