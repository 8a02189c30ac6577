/*
 * Writes and reads text records: the append functions build a record field by field, and the split
 * functions cut a text into records and a record into fields, which the getters read by number.
 * Records have to pass through Split_Records before they are compared with the section headers,
 * because the line feed written after a header would spoil the match. No state is kept between
 * calls, so remembering the current section is up to the caller.
 */
#include "game/QVGamestateRecords.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/CXGamePlayer.h"

namespace qv {

namespace gamestate_records {

namespace {

struct SXSectionHeader {
    const char* pHeader;
    E_GAMESTATE_SECTION section;
};

constexpr SXSectionHeader kSectionHeaders[] = {
    {C_Header_Turn, E_GAMESTATE_SECTION::TURN},
    {C_Header_Players, E_GAMESTATE_SECTION::PLAYERS},
    {C_Header_Diplomacy, E_GAMESTATE_SECTION::DIPLOMACY},
    {C_Header_aiDiplomacy, E_GAMESTATE_SECTION::AI_DIPLOMACY},
    {C_Header_GameObjects, E_GAMESTATE_SECTION::OBJECTS},
};

struct SXDropText {
    E_GAMESTATE_RECORD result;
    const char* pText;
};

constexpr SXDropText kDropTexts[] = {
    {E_GAMESTATE_RECORD::DROPPED_PLAYER_ID, "player id outside 0..7 or already used"},
    {E_GAMESTATE_RECORD::DROPPED_DIPLOMACY_LIST, "diplomacy record without its $ list"},
    {E_GAMESTATE_RECORD::DROPPED_AI_DIPLOMACY_LIST, "computer diplomacy record without its $ list"},
    {E_GAMESTATE_RECORD::DROPPED_OBJECT_KIND, "object kind other than 1 or 2"},
    {E_GAMESTATE_RECORD::DROPPED_TOO_FEW_FIELDS, "too few fields"},
    {E_GAMESTATE_RECORD::DROPPED_UNIT_TYPE, "unit type not defined"},
    {E_GAMESTATE_RECORD::DROPPED_BUILDING_TYPE, "settlement type not defined"},
    {E_GAMESTATE_RECORD::DROPPED_OBJECT_ID, "object id outside 0..309"},
    {E_GAMESTATE_RECORD::DROPPED_DUPLICATE_ID, "object id already used"},
    {E_GAMESTATE_RECORD::DROPPED_OWNER, "owner outside 0..7"},
    {E_GAMESTATE_RECORD::DROPPED_NO_HIT_POINTS, "unit without hit points"},
    {E_GAMESTATE_RECORD::DROPPED_UNIT_TILE, "unit tile not free land on the map"},
    {E_GAMESTATE_RECORD::DROPPED_BUILDING_TILE, "settlement tile off the map or already a settlement"},
    {E_GAMESTATE_RECORD::DROPPED_NOT_CREATED, "object not created"},
};

// Characters that would end a field or a record, or vanish on reading.
constexpr std::array<char, 6> kNotInNames = {'#', ',', '$', '\n', '\r', '\t'};

}  // namespace

// The whole record has to equal the header, so one extra space makes it ordinary data. On false
// the section is left as it was, which lets a caller pass its current one for every record.
bool Get_Section_Of_Header(const CXString& record, E_GAMESTATE_SECTION& section) {
    for (const SXSectionHeader& header : kSectionHeaders) {
        if (record.Get_Std_String() == header.pHeader) {
            section = header.section;
            return true;
        }
    }
    return false;
}

const char* Get_Drop_Text(E_GAMESTATE_RECORD result) {
    for (const SXDropText& drop : kDropTexts) {
        if (drop.result == result) return drop.pText;
    }
    return "";
}

CXStringArray Split_Records(const CXString& text) {
    CXString cleaned(text);
    // Cleaning comes before the split, so line breaks inside a record vanish too and a record may
    // span several lines.
    cleaned.Trim_All_Chars('\n');
    cleaned.Trim_All_Chars('\r');
    cleaned.Trim_All_Chars('\t');
    return cleaned.GetAsStringArray('#');
}

CXStringArray Split_Fields(const CXString& record) {
    CXStringArray fields = record.GetAsStringArray(',');
    // Since each field ends with a comma, "5,7," splits into "5", "7" and an empty piece; dropping
    // that gives a count of 2. Only one piece goes.
    if (!fields.empty() && fields.back().Is_Empty()) fields.pop_back();
    return fields;
}

int Get_Field_Count(const CXStringArray& fields) { return static_cast<int>(fields.size()); }

std::int32_t Get_Field_Int(const CXStringArray& fields, int n) {
    // Read in place: a load asks for thousands of fields.
    if (n < 1 || n > Get_Field_Count(fields)) return 0;
    return fields[static_cast<std::size_t>(n - 1)].ToInteger();
}

CXString Get_Field_Text(const CXStringArray& fields, int n) { return fields.Get_Element(n - 1); }

void Append_Header(CXString& text, const char* pHeader) {
    text += "#";
    text += pHeader;
    text += "\n";
}

void Append_Field(CXString& text, std::int32_t value) {
    text += value;
    text += ",";
}

void Append_Field(CXString& text, const CXString& name) {
    std::string cleaned = name.Get_Std_String();
    // The characters are removed, not replaced: "A#1,B" is stored as "A1B". A name left empty
    // still gets its comma, so later fields keep their numbers.
    std::erase_if(cleaned, [](char c) { return std::find(kNotInNames.begin(), kNotInNames.end(), c) != kNotInNames.end(); });
    text += CXString(cleaned);
    text += ",";
}

void End_Record(CXString& text) { text += "\n"; }

// The order here fixes the field numbers in Read_Player_Figures: gold is written third and read as
// field 3. A field inserted in the middle would shift those after it.
void Append_Player_Record(CXString& text, const CXGamePlayer& player) {
    text += "#";
    Append_Field(text, player.m_ID);
    Append_Field(text, player.m_Name);
    Append_Field(text, player.m_Gold);
    Append_Field(text, player.m_Points);
    Append_Field(text, player.m_DeclareWarPenalty ? 1 : 0);
    Append_Field(text, player.m_DeclareWarPenaltyTurns);
    Append_Field(text, player.m_UnitBuildIndex);
    End_Record(text);
}

void Read_Player_Figures(const CXStringArray& fields, CXGamePlayer& player) {
    player.m_Gold = Get_Field_Int(fields, 3);
    player.m_Points = Get_Field_Int(fields, 4);
    // Only exactly 1 turns the penalty on; a missing field reads as 0 and leaves it off.
    player.m_DeclareWarPenalty = Get_Field_Int(fields, 5) == 1;
    // A negative count would hold the penalty far beyond its limit.
    player.m_DeclareWarPenaltyTurns = std::max(Get_Field_Int(fields, 6), 0);
    const std::int32_t rotation = Get_Field_Int(fields, 7);
    // An index outside the build list starts again at 0; the length itself is already outside.
    player.m_UnitBuildIndex = rotation >= 0 && rotation < CXGamePlayer::C_UnitBuild_List_Length ? rotation : 0;
}

}  // namespace gamestate_records

}  // namespace qv
