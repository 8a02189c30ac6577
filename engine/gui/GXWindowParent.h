#pragma once
// A tab window: child windows of which one shows at a time, and a row of tab
// headers (a GUI sheet sprite with a bitmap-font title each) above them.
#include <vector>

#include "engine/core/CXColor.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/gui/GXNode.h"
#include "stage/ref.h"

namespace stage {
class DrawNode;
class Label;
class Sprite;
}  // namespace stage

namespace qv {

class GXWindow;

class GXWindowParent : public GXNode, public GXUserTag, public GXEventInterface, public GXSoundInterface {
public:
    static constexpr int C_List_Size_After_Setup = 8;
    static constexpr CXColor3B C_Title_Active{255, 255, 255};
    static constexpr CXColor3B C_Title_Inactive{160, 160, 160};

    GXWindowParent() = default;
    ~GXWindowParent() override;

    // The first two looks are the inactive and the active header cell.
    bool Setup(int id, CXPoint position, CXSize size, GXIndexList looks, unsigned char fillAlpha, CXColor3B fill,
               CXColor3B border, unsigned char borderWidth);
    bool Release() override;
    void Set_Screen_Position(const CXPoint& position) override;
    void Set_Local_Position(const CXPoint&) override {}
    void Update_Position_Parent_Changed(const CXPoint&) override {}
    void Set_Visible(bool visible) override;
    void _Set_Z_Order(int z) override;
    void Event_TouchBegin(GXNode*) override {}
    void Event_TouchEnd(GXNode*, bool) override {}

    // False for a window that a tab window already holds.
    bool Add_Child(GXWindow* pWindow, CXID font, CXString title);
    void Set_Active_Window_Child(GXWindow* pWindow);
    // The first header under the point selects its child.
    void Local_Objects_Touched(CXPoint point);
    GXWindow* Get_Child_From_Index(int index) const { return m_Children.Get_Data_At_Index(index); }
    GXWindow* Get_Active_Child() const { return m_pActiveChild; }
    int Get_Header_Count() const { return static_cast<int>(m_Headers.size()); }

private:
    struct SHeader {
        CXString title;
        stage::Ref<stage::Sprite> pSprite;
        stage::Ref<stage::Label> pLabel;
    };

    void Place_Headers() const;
    CXRect Get_Header_Rect(int index) const;

    CXStaticOrderArray<GXWindow*> m_Children;
    CXColor3B m_FillColor;
    CXColor3B m_BorderColor;
    unsigned char m_FillAlpha = 0;
    unsigned char m_BorderWidth = 0;
    stage::Ref<stage::DrawNode> m_pOutline;
    CXSize m_HeaderSize;
    int m_ActiveChildIndex = 0;
    GXWindow* m_pActiveChild = nullptr;
    std::vector<SHeader> m_Headers;
    CXRect m_HeaderCellInactive;
    CXRect m_HeaderCellActive;
};

}  // namespace qv
