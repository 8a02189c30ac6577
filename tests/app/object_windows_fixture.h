#pragma once
// The launched application on the gameplay screen over a small land map, every window built and
// closed, player 0 the human: the settlement, unit-action and diplomacy windows are driven on it
// by touches and read back through their widgets.
#include "app/CAppSys.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/gui/GXConfigurableParent.h"
#include "game/CXGameHandler.h"
#include "tests/app/windows_fixture.h"

namespace qv {
class GXButton;
class GXImageGrid;
class GXLabel;
class GXWindow;
}  // namespace qv

namespace app_test {

class ObjectWindowsTest : public WindowsTest {
protected:
    static constexpr qv::POID kHuman = 0;

    void SetUp() override;
    void TearDown() override;
    static qv::CXGameHandler& Game() { return qv::root.GameHandler; }
    static qv::CXGamePlayer& Player(qv::POID id) { return *Game().Get_GamePlayer(id); }
    // A player record in use with the gold.
    static qv::CXGamePlayer& Add_Player(qv::POID id, int gold);
    static qv::CXGameBuilding& Add_Settlement(qv::POID owner, const qv::CXRowCol& tile, int type);
    static qv::CXGameUnit& Add_Unit(qv::POID owner, const qv::CXRowCol& tile, int type);
    static void Hide_All_Windows();

    // A touch at the widget's centre (at the cell's centre of a grid), then a frame.
    void Tap(const qv::GXConfigurableParent& widget);
    void Tap_Cell(const qv::GXImageGrid& grid, const qv::CXRowCol& cell);

    // The text colour a button's or label's text shows.
    static qv::CXColor3B Text_Color(const qv::GXConfigurableParent& widget);
    static qv::CXColor3B Text_Color(const qv::GXConfigurable& element);
    // The cell of the texture's list that a picture shows; -1 when none matches.
    static int Shown_Cell(const qv::GXConfigurable& element, qv::CXID texture);
    static const qv::GXConfigurable& Cell(const qv::GXConfigurableParent& grid, const qv::CXRowCol& cell);
};

}  // namespace app_test
