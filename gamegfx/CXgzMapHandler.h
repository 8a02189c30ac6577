#pragma once
// The four province maps of the menus, one per scenario of the first campaign: scenarios won in
// green, the current one with the human's provinces pulsing green, the ones to come pale, and a
// frame marking the current one. They stay shown from the first main menu until gameplay starts.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"

namespace qv {

class LXOverviewMap;

// Where the maps sit on the main menu; on the campaign screen each sits higher.
inline constexpr CXPoint mapPosC0S0{570.0f, 274.0f};
inline constexpr CXPoint mapPosC0S1{596.0f, 178.0f};
inline constexpr CXPoint mapPosC0S2{440.0f, 216.0f};
inline constexpr CXPoint mapPosC0S3{309.0f, 180.0f};

class CXgzMapHandler {
public:
    static constexpr int C_Numof_Maps = 4;
    static constexpr float C_Campaign_Screen_Rise = 65.0f;
    static constexpr float C_Picture_Scale = 1.02f;
    static constexpr int C_Picture_Opacity = 128;
    static constexpr const char* C_New_Game_Owned = "37,48";

    CXgzMapHandler() = default;
    CXgzMapHandler(const CXgzMapHandler&) = delete;
    CXgzMapHandler& operator=(const CXgzMapHandler&) = delete;

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    void ReBuild(int campaign, int scenario, const CXString& owned);
    void Reset_GZ_Colors(int campaign, int scenario, const CXString& owned);
    void Reset_GZ_Colors_SS3__NEW_GAME(const CXString& owned);

    void Event_SS1_to_SS2();
    void Event_SS3_to_SS2();
    void Event_SS4_to_SS2();
    void Event_X_to_SS3(int campaign, int scenario, const CXString& owned);
    void Event_SS2_to_SS3__NewGame();
    void Event_X_to_SS4();
    void Event_SS2_HighScore_Show();
    void Event_SS2_HighScore_Hide();
    void Event_SS3_NewGameSettings_Show();
    void Event_SS3_NewGameSettings_Hide();

    // Province ids of an owned list: "," separated, a malformed entry reads 0, empty ones are none.
    static CXList<int> Parse_Owned_List(const CXString& owned);
    // The four layers of the scene, index = scenario; null where one does not exist.
    static std::array<LXOverviewMap*, C_Numof_Maps> Get_Maps();
    static const CXPoint& Get_Menu_Position(int map);

private:
    void ReBuild_From_Settings();
    void Move_To_Campaign_Screen() const;
    static void Set_All_Visible(bool visible);

    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
