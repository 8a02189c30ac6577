/*
 * Launches the application and lays a small, known game over it for the map input tests: a land
 * map, three players, six units and two settlements with fixed ids. SetUp does the slow work once
 * per test and ends in Build_Game, which a test may call again to get back to the same start
 * between its cases. The game, the windows and the input state are globals shared by the tests of
 * one program, so they are cleared both when a game is built and, for the windows, at the end. The
 * remaining helpers select units, refresh vision and read back results.
 */
#include "tests/app/map_input_fixture.h"

#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "app/QVWindowLayout.h"
#include "tests/app/windows_fixture.h"
#include "stage/audio.h"

#include <utility>

namespace app_test {
namespace {

// Movement mode is left first, while the moving unit's id is still set, and only then are the ids
// and flags cleared.
void APP_Reset() {
    qv::APP.Exit_MovementMode();
    qv::APP.m_MovingUnit = 0;
    qv::APP.m_MapDragged = false;
    qv::APP.m_AttackChosen = false;
    qv::APP.m_Defender = 0;
    qv::root.GameHandler.Deactivate_GameObject();
}

}  // namespace

// The steps depend on each other: the launch provides the map, and the types must be defined
// before Build_Game places units of them. A fatal failure here, also one inside Build_Game, keeps
// the test body from running.
void MapInputTest::SetUp() {
    AppTest::SetUp();
    ASSERT_TRUE(Launch());
    ASSERT_NE(qv::APP.worldmapHexa001, nullptr);
    ASSERT_TRUE(qv_test::Fill_Map(Map(), {kRows, kCols}));
    Build_Windows_If_Unbuilt();
    ASSERT_TRUE(Activate(qv::ss4gameplay));
    qv::APP.m_HumanPlayer = kHuman;
    qv::APP.m_PlayerInTurn = kHuman;

    qv::CXGameObjectTypeHandler& types = qv::root.GameObjectTypeHandler;
    // Copies type 0, which must exist, and overrides what the tests rely on; other fields keep the
    // catalogue's values. The variants below copy this one in turn, so scout, pike and archer
    // still count as infantry and only the cavalry does not.
    qv::CXGameUnitType plain = *types.Get_GameUnitType_Pointer_By_ID(0);
    plain.m_IsCavalry = false;
    plain.m_IsScout = false;
    plain.m_IsArcher = false;
    plain.m_IsInfantry = true;
    plain.m_IsPike = plain.m_IsSword = plain.m_IsAxe = false;
    plain.m_IsHealer = plain.m_IsCivilian = false;
    plain.m_AttackRange = 1;
    plain.m_VisionRange = 2;
    plain.m_MovePoints = 8;
    qv::CXGameUnitType cavalry = plain;
    cavalry.m_IsCavalry = true;
    cavalry.m_IsInfantry = false;
    qv::CXGameUnitType scout = plain;
    scout.m_IsScout = true;
    scout.m_ScoutMovesPerTurn = 3;
    scout.m_MovePoints = 6;
    qv::CXGameUnitType pike = plain;
    pike.m_IsPike = true;
    qv::CXGameUnitType archer = plain;
    archer.m_IsArcher = true;
    archer.m_AttackRange = 2;
    // The catalogue outlives a launch: an earlier test of this program may have defined them.
    for (const auto& [id, pType] : {std::pair{kInfantry, &plain}, std::pair{kCavalry, &cavalry},
                                    std::pair{kScout, &scout}, std::pair{kArcher, &archer},
                                    std::pair{kPike, &pike}}) {
        // An id that is already defined keeps its first definition.
        if (types.Get_GameUnitType_Pointer_By_ID(id) == nullptr) ASSERT_TRUE(types.Define_GameUnitType(id, *pType));
    }

    Build_Game();
}

// Old objects are released before new ones are created, so the fixed ids are free again. Every
// tile is laid anew because a test may have changed terrain.
void MapInputTest::Build_Game() {
    APP_Reset();
    for (qv::GXWindow* pWindow : Windows_Used()) pWindow->Set_Visible(false);
    qv::CXGameHandler& game = Game();
    ASSERT_TRUE(game.Reset_Data_Release_All_Objects());
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) ASSERT_TRUE(Map().Set_Tile(r, c, qv_test::Land_Tile({r, c})));
    }
    for (qv::POID p : {kHuman, kEnemy, kNeutral}) {
        qv::CXGamePlayer* pPlayer = game.Create_GamePlayer("P", true, p);
        ASSERT_NE(pPlayer, nullptr);
        pPlayer->m_IsAlive = true;
    }
    game.Get_GamePlayer(kHuman)->m_IsHuman = true;
    // Only the human and the enemy are put at war; no status is set for the neutral player.
    ASSERT_TRUE(game.Get_DiplomacyHandler().Set_Diplomatic_Status(kHuman, kEnemy, qv::E_DIPLOMACY_STATUS___WAR, false));
    struct SPlaced {
        qv::POID owner;
        qv::CXRowCol tile;
        qv::GOID id;
    };
    for (const SPlaced& u : {SPlaced{kHuman, tA, kA}, SPlaced{kHuman, tB, kB}, SPlaced{kEnemy, tE, kE},
                             SPlaced{kEnemy, tF, kF}, SPlaced{kEnemy, tG, kG}, SPlaced{kNeutral, tN, kN}}) {
        // All units start as infantry; a test that needs another type changes m_TypeID afterwards.
        ASSERT_NE(game.Create_GameObject_Unit(u.owner, u.tile, kInfantry, true, u.id), nullptr) << u.id;
    }
    ASSERT_NE(game.Create_GameObject_Building(kHuman, tS, 1, true, kS), nullptr);
    ASSERT_NE(game.Create_GameObject_Building(kEnemy, tT, 1, true, kT), nullptr);
    game.Update(0.0f);
    // Comes after all units and buildings are placed, so that vision takes them into account.
    Update_Vision();
    Clear_Audio_Calls();
}

void MapInputTest::TearDown() {
    // A released window keeps its last visibility; the next launch must not find it open.
    for (qv::GXWindow* pWindow : Windows_Used()) pWindow->Set_Visible(false);
    AppTest::TearDown();
}

// A window that a test opens must be listed here, or neither Build_Game nor TearDown will close
// it.
std::vector<qv::GXWindow*> MapInputTest::Windows_Used() {
    return {&qv::win_S4_WDoBattle,       &qv::win_S4_WDoBattleInfo,          &qv::win_S4_WBattleBonusInfoAttacker,
            &qv::win_S4_WBattleBonusInfoDefender, &qv::win_S4_WBuildingConqueredNew, &qv::win_S4_WEndTurnConfirm,
            &qv::win_S4_WHealUnit_EXP,   &qv::win_S4_WHealUnit_REC,          &qv::win_S4_WTutorTip,
            &qv::win_S4_WBuildingInfo,   &qv::win_S4_WBuildingRuinInfo,      &qv::win_S4_WGameObjectActivationChoice};
}

// Gives -1 when nothing is active, hence the signed result.
int MapInputTest::Active() {
    return Game().Has_Active_GameObject() ? static_cast<int>(Game().Get_Active_GameObject_ID()) : -1;
}

void MapInputTest::Select_Moving(qv::GOID unit) {
    ASSERT_TRUE(Game().Activate_GameObject(unit, false));
    qv::APP.Enter_MovementMode(unit);
}

void MapInputTest::Update_Vision() {
    for (qv::POID p : {kHuman, kEnemy, kNeutral}) Game().Get_VisionHandler().Update_Player_Vision(p);
}

// Hides every other gameplay window in the layout table and leaves those of other screens alone.
void MapInputTest::Show_Only_The_Bars() {
    for (const qv::SXLayoutWindow& row : qv::kLayoutWindows) {
        const bool bar = row.pWindow == &qv::win_S4_WMainTop || row.pWindow == &qv::win_S4_WMainBottom;
        if (row.screen == qv::E_LayoutScreen::ss4gameplay) row.pWindow->Set_Visible(bar);
    }
}

// Names of the effects played since the last clearing, in call order; other audio calls are left
// out.
std::vector<std::string> MapInputTest::Effects() {
    std::vector<std::string> out;
    for (const stage::AudioCall& call : stage::recording_audio()->calls()) {
        if (call.op == stage::AudioOp::PlayEffect) out.push_back(call.name);
    }
    return out;
}

}  // namespace app_test
