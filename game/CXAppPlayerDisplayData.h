#pragma once
// How the players of the running scenario are shown: names, label and map colours, shield and
// flag cells, and the computer players' war texts. Set at every scenario start; content exists
// for campaign 0, scenarios 0 to 3, players 0 to 5; elsewhere the set operations change nothing.
#include <array>

#include "engine/core/CXColor.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXAppPlayerDisplayData {
public:
    void Set_Player_Colors_For_Scenario(int campaign, int scenario);
    void Set_Player_Names_For_Scenario(int campaign, int scenario);
    void Set_Player_Shield_TexCell_Index_For_Scenario(int campaign, int scenario);
    void Set_Player_Flag_TexCell_Index_For_Scenario(int campaign, int scenario);

    // Empty outside 0 to 7.
    CXString Get_Player_Name(POID player) const;
    // Ignored outside 0 to 7.
    void Set_Player_Name(POID player, const CXString& name);
    // White outside 0 to 7.
    CXColor3B Get_Player_Color(POID player) const;
    CXColor3B Get_Player_Map_Color(POID player) const;
    // 0 outside 0 to 7.
    int Get_Player_Shield_TexCell_Index(POID player) const;
    int Get_Player_Flag_TexCell_Index(POID player) const;

    // "You want to declare war?", a line feed and the reply of a computer player; "-" elsewhere.
    static CXString Get_AI_Message__HumanDeclareWar(POID player, int campaign, int scenario);
    // A computer player's reason for declaring war on the human; "-" elsewhere.
    static CXString Get_AI_Message__AIDeclareWar(POID player, int campaign, int scenario);

private:
    static std::size_t Slot(POID player) { return static_cast<std::size_t>(player); }

    std::array<CXString, C_Max_Players> m_Names{};
    std::array<CXColor3B, C_Max_Players> m_Colors{C_Color_White, C_Color_White, C_Color_White, C_Color_White,
                                                  C_Color_White, C_Color_White, C_Color_White, C_Color_White};
    std::array<CXColor3B, C_Max_Players> m_MapColors{m_Colors};
    std::array<int, C_Max_Players> m_ShieldCells{};
    std::array<int, C_Max_Players> m_FlagCells{};
};

}  // namespace qv
