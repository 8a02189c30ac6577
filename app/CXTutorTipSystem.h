#pragma once
// The tutorial: 23 tip pages shown one at a time in the gameplay screen's tip window, at most one
// by itself per turn, with a read-all mode that browses them without moving the automatic
// position. Each page's texts and pictures live on a layer of their own above the tip window.
#include <array>

#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"
#include "engine/core/CXTime.h"
#include "game/CXGameIDHandler.h"
#include "stage/ref.h"

namespace stage {
class Node;
}

namespace qv {

struct SXTutorTipPageRow;
struct SXTutorTipPictureRow;

struct CXTutorTip {
    int m_ID = 0;
    CXString m_Text_01;
    CXString m_Text_02;
    bool m_Flag = false;
    int m_Value = 0;
};

// Where the tip window stands: right of the left menu bar and just below the top bar, or centred
// on the screen in read-all mode. Sizes are truncated to whole numbers first.
CXPoint Get_TutorTip_Window_Position(bool readAll, CXSize screen, CXSize menuBar, CXSize topBar, CXSize tipWindow);
// A paragraph's texts joined with nothing between them.
CXString Get_TutorTip_Paragraph_Text(const char* pText, const char* pJoined);

class CXTutorTipSystem : public CXReadyFlags {
public:
    static constexpr int C_Numof_Slots = 32;
    static constexpr int C_Last_Page = 22;
    static constexpr int C_All_Shown = 23;
    static constexpr int C_Disabled = 10000;
    static constexpr int C_Page_Layer_Z_Above_Window = 8;

    CXTutorTipSystem() = default;
    ~CXTutorTipSystem();

    // The page to show next, the tip sheet and the local positions of the two texts and the
    // two pictures (first text, first picture, second text, second picture). Each writes its
    // line to the game log.
    bool Initialize(int tipIndex, CXID texture, const std::array<CXPoint, 4>& positions);
    bool Shutdown();

    // Shows page m_Tip_Index; unforced, only when no page was shown since the last turn event.
    // The player does not choose the page.
    bool Show_Tip(POID player, bool force);
    // Removes the page's content; the tip window stays as it is.
    bool Hide_Tip();
    bool Restart();
    bool Disable(int value);
    // True when the mode changed; entering keeps the position to restore on leaving.
    bool Set_ReadAll_Mode(bool on);
    bool ReadAll_Mode_Reset();
    // Keeps the page above the tip window after the window order changed.
    bool Event_ConfirmWindow_Show();
    bool On_Event_Start_Turn();
    bool On_Event_Continue_Game();
    bool Start_ShowTip_Delay();
    int Update();

    // Kept for completeness; nothing calls them.
    bool Add_Member(const CXTutorTip& tip, int slot);
    bool On_Event_Restart_Game();
    bool On_Event_Unit_Move();

    int Get_Tip_Index() const { return m_Tip_Index; }
    bool Is_ReadAll_Mode() const { return m_ReadAll; }
    bool Is_Shown_This_Turn() const { return m_ShownThisTurn; }
    stage::Node* Get_Page_Layer() const { return m_pPageLayer.get(); }

    // 0..22 the page to show next, 23 every page shown, 10000 tips off. The browser's buttons
    // move it directly.
    int m_Tip_Index = 0;

private:
    struct SXTipSlot {
        bool used = false;
        CXTutorTip tip;
    };

    void Clear_Turn_Flags();
    void Set_Delay_Start();
    void Remove_Page_Layer();
    void Place_Window() const;
    void Reset_Widgets() const;
    bool Build_Page_Layer(int page);
    static void Add_Paragraph(stage::Node& layer, const char* pText, const char* pJoined, int y);
    static void Add_Picture(stage::Node& layer, const SXTutorTipPictureRow& row);

    bool m_ShownThisTurn = false;
    bool m_UnitMoved = false;
    CXTime m_DelayStart;
    std::array<CXPoint, 4> m_Positions{};
    CXID m_Texture = 0;
    std::array<SXTipSlot, C_Numof_Slots> m_Slots{};
    int m_Saved_Tip_Index = 0;
    bool m_ReadAll = false;
    stage::Ref<stage::Node> m_pPageLayer;
};

}  // namespace qv
