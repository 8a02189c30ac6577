#pragma once
// A small game on the launched application's map: the human (0) with two units and a
// settlement, an enemy at war (1) with a unit next to the human's first unit, one in sight
// further off, one out of sight and a settlement, and a neutral player (2) with a unit.
//
//      col  2    5    8    10   12   14
//  row 1             T
//      3                   N
//      4         E
//      5         A         B
//      7                   G
//      8    S
//     10                             F
#include <string>
#include <vector>

#include "app/CAppSys.h"
#include "app/CSSScreens.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGameHandler.h"
#include "game/CXGameUnit.h"
#include "tests/app/app_fixture.h"
#include "tests/support/headless_game.h"
#include "worldmap/CXWorldmap2DRendererBase.h"
#include "worldmap/CXWorldmapNode.h"

namespace app_test {

class MapInputTest : public AppTest {
protected:
    static constexpr qv::POID kHuman = 0;
    static constexpr qv::POID kEnemy = 1;
    static constexpr qv::POID kNeutral = 2;
    static constexpr qv::GOID kA = 0, kB = 1, kE = 2, kF = 3, kG = 4, kN = 5;
    static constexpr qv::GOID kS = 240, kT = 241;
    static inline const qv::CXRowCol tA{5, 5}, tB{5, 10}, tE{4, 5}, tF{10, 14}, tG{7, 10}, tN{3, 10};
    static inline const qv::CXRowCol tS{8, 2}, tT{1, 8};
    // Free land next to A, and far away where A cannot go.
    static inline const qv::CXRowCol tNextToA{6, 5}, tFar{11, 0};
    // Types of our own in free slots after the shipped ones.
    static constexpr int kInfantry = 220, kCavalry = 221, kScout = 222, kArcher = 223, kPike = 224;
    static constexpr int kRows = 12, kCols = 16;

    void SetUp() override;
    void TearDown() override;
    // Puts the game back as described above: nothing selected, no movement mode, no drag.
    void Build_Game();

    static qv::CXGameHandler& Game() { return qv::root.GameHandler; }
    static qv::CXWorldmapNode& Map() { return *qv::APP.worldmapHexa001; }
    static qv::CXWorldmap2DRendererBase& Renderer() { return *qv::APP.worldmapHexa001->Get_Renderer(); }
    static qv::CXGameUnit& Unit(qv::GOID id) { return *Game().Get_GameUnit_By_Index(id); }
    static qv::CXPoint Centre(const qv::CXRowCol& tile) { return Map().Get_Tile_Mid_Position_LUP(tile); }
    // The active object, -1 when nothing is selected.
    static int Active();
    // Selects the unit with movement mode on.
    static void Select_Moving(qv::GOID unit);
    static void Update_Vision();
    // The windows these tests open or look at; hidden at the start and the end of every test.
    static std::vector<qv::GXWindow*> Windows_Used();
    // The gameplay screen as between two actions: only its two bars open.
    static void Show_Only_The_Bars();
    // The sounds played since the last clear, by file name.
    static std::vector<std::string> Effects();
};

}  // namespace app_test
