#pragma once
// A launched program with the GUI sheet set, two screens, a journal of what
// the toolkit raised (callbacks, widget events, sounds in between) and a
// small widget of our own: n elements with a painted background each.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXGUIHandler.h"
#include "engine/gui/GXWindow.h"
#include "engine/gui/GXWindowParent.h"
#include "tests/engine/media/media_test_support.h"

// Positions and sizes compared and printed by the GUI tests.
namespace qv {
inline bool operator==(const CXPoint& a, const CXPoint& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const CXSize& a, const CXSize& b) { return a.width == b.width && a.height == b.height; }
inline void PrintTo(const CXPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const CXSize& s, std::ostream* os) { *os << s.width << " x " << s.height; }
inline void PrintTo(const CXColor3B& c, std::ostream* os) {
    *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ")";
}
}  // namespace qv

namespace gui_test {

// Sheet cells: 0 fill 16 x 16, 1 horizontal edge 16 x 4, 2 vertical edge 4 x 16,
// 3 a button 60 x 30, 4 an icon 10 x 10, 5 and 6 two choices 20 x 20.
inline constexpr qv::GXIndexList C_Looks{3, 0, 1, 2};
inline constexpr qv::GXIndexList C_Button_Looks{1, 3, 4};
inline constexpr qv::GXIndexList C_Icon_Looks{1, 4};
inline constexpr qv::GXIndexList C_Choice_Looks{2, 5, 6};
// Picture cells: 0 32 x 32, 1 16 x 16, 2 24 x 24.
inline constexpr qv::GXIndexList C_Picture_Looks{1, 0};
// Glyph i: 4, 5 or 6 wide (i % 3), 10 high, below the three cells.
qv::CXRect Glyph_Cell(int index);

inline constexpr qv::CXColor3B C_Fill{200, 40, 40};
inline constexpr qv::CXColor3B C_Border{40, 40, 200};

// "begin cb 7", "click cb 7" (the tag id), "sound" (an effect played since
// the last entry), "event begin 3.1", "event end 3.1 in" / "out" (the
// widget's tag id and the element's index).
std::vector<std::string>& Journal();
void Note(const std::string& entry);
// Call before reading: turns sounds played since the last entry into entries.
const std::vector<std::string>& Read_Journal();
void Clear_Journal();
void Note_Begin(const qv::SGUIEventData& data);
void Note_Click(const qv::SGUIEventData& data);

class TestWidget : public qv::GXConfigurableParent {
public:
    // Each element: a painted background of the size at its own offset.
    bool Setup(qv::CXPoint position, const std::vector<qv::CXPoint>& offsets, qv::CXSize size);
    bool Release() override { return Leave_Ready(); }
    void Event_TouchBegin(qv::GXNode* pTouched) override;
    void Event_TouchEnd(qv::GXNode* pTouched, bool inside) override;
    // The element's index in this widget; -1 when it is not ours.
    int Index_Of(const qv::GXNode* pNode) const;
    std::string Name_Of(const qv::GXNode* pNode) const;
};

class GUITest : public media_test::MediaHandlerTest {
protected:
    static constexpr const char* C_Sheet = "gui_sheet.png";

    void SetUp() override;
    void TearDown() override;

    qv::GXGUIHandler& GUI() const { return qv::rootInternal.Get_GUIHandler(); }
    // A window of scene B, not painted unless asked.
    bool Window(qv::GXWindow& window, qv::CXID scene, qv::CXPoint at, qv::CXSize size, bool painted = false) const {
        return GUI().Setup_Window(window, scene, at, size, painted, C_Looks, 255, C_Fill, C_Border, 2);
    }
    bool Touch(qv::CXPoint begin, qv::CXPoint end) const {
        const bool began = GUI().Delegation_Event_Touch_Begin(begin);
        GUI().Delegation_Event_Touch_End(end);
        return began;
    }

    // Kept until after the release at tear-down, which still reaches them.
    template <typename T>
    T& New() {
        auto pNew = std::make_shared<T>();
        m_Kept.push_back(pNew);
        return *pNew;
    }

    qv::CXID sheet = -1;
    qv::CXID click = -1;
    // The media tests' tiny font, and a 64 x 64 picture with three cells.
    qv::CXID font = -1;
    qv::CXID picture = -1;

private:
    std::vector<std::shared_ptr<void>> m_Kept;
};

}  // namespace gui_test
