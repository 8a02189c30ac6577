#pragma once
// A launched program with the GUI sheet set, two screens, a journal of what
// the toolkit raised (callbacks, widget events, sounds in between) and a
// small widget of our own: n elements with a painted background each.
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GXConfigurable.h"
#include "engine/gui/GXConfigurableParent.h"
#include "engine/gui/GXGUIHandler.h"
#include "engine/gui/GXWindow.h"
#include "engine/gui/GXWindowParent.h"
#include "tests/engine/media/media_test_support.h"

namespace gui_test {

// Sheet cells: 0 fill 16 x 16, 1 horizontal edge 16 x 4, 2 vertical edge 4 x 16.
inline constexpr qv::GXIndexList C_Looks{3, 0, 1, 2};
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

private:
    std::vector<std::shared_ptr<void>> m_Kept;
};

}  // namespace gui_test
