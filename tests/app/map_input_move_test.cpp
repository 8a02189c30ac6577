// Selecting a tile, moving a unit and the battle sounds on the launched application.
#include "game/CXGameObjectType.h"
#include "game/CXGameObjectTypeHandler.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "stage/sprite.h"
#include "tests/app/map_input_fixture.h"

namespace app_test {
namespace {

using qv::APP;
using qv::CXRowCol;
using qv::GOID;

// Calls the application's tile, move and battle sound functions directly on the fixture's small
// map and checks the state they leave: selection, facing, camera, tile marker, walking path,
// movement points and played sound files. The tests act on the one global application, so a table
// row that depends on a setting sets it itself, and the table that moves units rebuilds the game
// for each row. Sound checks clear the recorded audio calls right before the action, so that
// Effects() holds only what this action played.
class MapInputMoveTest : public MapInputTest {
protected:
    // The tests only compare this count with zero, so they do not depend on how many primitives
    // one drawn path takes.
    static std::size_t Retreat_Lines() { return qv::root.GameGFXExtrasHandler.Get_Retreat_Node()->primitive_count(); }
};

TEST_F(MapInputMoveTest, AnOwnUnitTurnsOnEveryActivationUnlessAnEnemyIsNextToIt) {
    const int startB = Unit(kB).m_Facing;
    const int startA = Unit(kA).m_Facing;
    // B has no enemy beside it and alternates: a start facing of 5 gives 1, 5, 1, and a start of 1
    // gives 5, 1, 5. A at (5,5) has E at (4,5) beside it, so its facing must hold through the same
    // three rounds.
    for (int i = 1; i <= 3; ++i) {
        APP.Activate_Tile(tB, false, {0, 0});
        EXPECT_EQ(Unit(kB).m_Facing, i % 2 == 1 ? (startB == 1 ? 5 : 1) : startB) << i;
        APP.Activate_Tile(tA, false, {0, 0});
        EXPECT_EQ(Unit(kA).m_Facing, startA) << i;
    }
    // Other players' units never turn.
    const int startG = Unit(kG).m_Facing;
    // G belongs to the enemy but is in sight, so it does become the active object; only the
    // turning is reserved for the human's units.
    APP.Activate_Tile(tG, false, {0, 0});
    EXPECT_EQ(Active(), static_cast<int>(kG));
    EXPECT_EQ(Unit(kG).m_Facing, startG);
}

TEST_F(MapInputMoveTest, ActivatingCentresWithTheOffsetAndSelectsSettlementsUnseen) {
    // Moves the camera away first, so that the position checked below can only come from the
    // activation.
    Map().Set_Camera_Position({300, 300});
    // With true as the second argument the camera goes to the tile's centre plus the offset, here
    // 10 added to x and 20 taken from y.
    APP.Activate_Tile(tT, true, {10, -20});
    const qv::CXPoint camera = Renderer().Get_Camera_Position();
    EXPECT_FLOAT_EQ(camera.x, Centre(tT).x + 10);
    EXPECT_FLOAT_EQ(camera.y, Centre(tT).y - 20);
    EXPECT_EQ(Active(), static_cast<int>(kT));
    // A hidden unit is not selected; the selection stays as it was.
    APP.Activate_Tile(tF, false, {0, 0});
    EXPECT_EQ(Active(), static_cast<int>(kT));
    // The tile itself still becomes active, so the active tile and the active object can point to
    // different places.
    EXPECT_EQ(Map().Get_Active_Tile(), tF);
}

TEST_F(MapInputMoveTest, TheTileMarkerHidesOnlyForHiddenTilesOutsideTheHumansTurn) {
    struct SCase {
        const char* name;
        qv::POID inTurn;
        bool allInVision;
        CXRowCol tile;
        bool shown;
    };
    // The first row meets all conditions for hiding the marker. Each later row changes one of
    // them: the tile is in sight, everything is in vision, or it is the human's turn, and each
    // change alone is enough to show it.
    const SCase cases[] = {
        {"computer turn, hidden", kEnemy, false, tF, false},
        {"computer turn, seen", kEnemy, false, tG, true},
        {"computer turn, all in vision", kEnemy, true, tF, true},
        {"human turn, hidden", kHuman, false, tF, true},
    };
    const stage::Sprite* pMarker = Renderer().Get_Marker_Sprite();
    ASSERT_NE(pMarker, nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        APP.m_PlayerInTurn = c.inTurn;
        // The switch is set in both directions because it outlives a row: the third row turns it
        // on and the fourth needs it off again.
        if (c.allInVision) {
            Game().Get_VisionHandler().Enable_All_In_Vision();
        } else {
            Game().Get_VisionHandler().Disable_All_In_Vision();
        }
        APP.Activate_Tile(c.tile, false, {0, 0});
        EXPECT_EQ(pMarker->visible(), c.shown);
    }
}

TEST_F(MapInputMoveTest, NothingMovesForAnIdThatIsNoUnit) {
    // kS is an existing object but a settlement, so a valid id is not enough for a move; the
    // object must be a unit.
    for (const GOID id : {GOID{310}, GOID{-1}, kS, GOID{100}}) {
        const qv::SXMoveDoneData result = APP.Move_GameObject(id, tNextToA, qv::E_UNITMOVE_TYPE___ORDERED, false);
        EXPECT_FALSE(result.m_Moved) << id;
        // A refused move reports row 0 and column 0, which also name a tile, so m_Moved has to be
        // read before the coordinates.
        EXPECT_EQ(result.m_Row, 0);
        EXPECT_EQ(result.m_Col, 0);
    }
    EXPECT_TRUE(Effects().empty());
}

TEST_F(MapInputMoveTest, AMoveWalksThePathUnlessItJumps) {
    const CXRowCol twoAway(7, 5);
    const qv::SXMoveDoneData walked = APP.Move_GameObject(kA, twoAway, qv::E_UNITMOVE_TYPE___ORDERED, false);
    ASSERT_TRUE(walked.m_Moved);
    EXPECT_EQ(walked.m_Row, 7);
    EXPECT_EQ(walked.m_Col, 5);
    const qv::CXGameUnit& a = Unit(kA);
    // The unit belongs to the target tile as soon as the call returns, while m_IsWalking says that
    // the walk on screen is still to come.
    EXPECT_EQ(a.m_Tile, twoAway);
    EXPECT_TRUE(a.m_IsWalking);
    ASSERT_FALSE(a.m_WalkTilePath.empty());
    EXPECT_EQ(a.m_WalkTilePath.back(), twoAway);
    // The start has to be given as tA, because the unit's own tile is already the target and the
    // stored path ends there.
    const qv::CXList<qv::CXPoint> points =
        qv::root.PathfindHandler.Get_World_MovePoints_From_Path(tA, a.m_WalkTilePath, Map().Get_ID());
    // Without this check two empty lists would agree and the loop below would compare nothing.
    EXPECT_FALSE(points.empty());
    ASSERT_EQ(a.m_WalkPoints.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_FLOAT_EQ(a.m_WalkPoints[i].x, points[i].x);
        EXPECT_FLOAT_EQ(a.m_WalkPoints[i].y, points[i].y);
    }
    // One ordered move uses up the points of this unit.
    EXPECT_EQ(a.m_MovePoints, 0);

    // The last argument makes the unit jump: it still counts as walking, but both the tile path
    // and the point list stay empty, so code that reads them must accept empty lists.
    const qv::SXMoveDoneData jumped = APP.Move_GameObject(kB, CXRowCol(6, 10), qv::E_UNITMOVE_TYPE___ORDERED, true);
    ASSERT_TRUE(jumped.m_Moved);
    EXPECT_TRUE(Unit(kB).m_IsWalking);
    EXPECT_TRUE(Unit(kB).m_WalkTilePath.empty());
    EXPECT_TRUE(Unit(kB).m_WalkPoints.empty());
}

TEST_F(MapInputMoveTest, OnlyARetreatDrawsItsPath) {
    ASSERT_EQ(Retreat_Lines(), 0u);
    // B walks a path as well, which shows that walking alone draws nothing and that the battle
    // resolution type makes the difference.
    ASSERT_TRUE(APP.Move_GameObject(kB, CXRowCol(6, 10), qv::E_UNITMOVE_TYPE___ORDERED, false).m_Moved);
    EXPECT_EQ(Retreat_Lines(), 0u);
    Unit(kA).m_MovePoints = Unit(kA).m_MaxMovePoints;
    ASSERT_TRUE(APP.Move_GameObject(kA, tNextToA, qv::E_UNITMOVE_TYPE___BATTLE_RESOLUTION, false).m_Moved);
    EXPECT_GT(Retreat_Lines(), 0u);
}

TEST_F(MapInputMoveTest, AScoutWithThreeMovesGetsTheTypesPointsThenThreeOverItsMaximumThenNone) {
    const CXRowCol start(9, 6);
    // The last argument is the id of the new unit, which the moves below use.
    qv::CXGameUnit* pScout = Game().Create_GameObject_Unit(kHuman, start, kScout, true, 20);
    ASSERT_NE(pScout, nullptr);
    const int typePoints = qv::root.GameObjectTypeHandler.Get_GameUnitType_Pointer_By_ID(kScout)->m_MovePoints;
    const int maximum = pScout->m_MaxMovePoints;
    const CXRowCol steps[] = {{10, 6}, {11, 6}, {10, 6}};
    // After the first move the points come from the type, after the second from the unit's own
    // maximum plus 3, so a maximum of 4 would leave 7. The third move leaves none.
    const int expected[] = {typePoints, maximum + 3, 0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(APP.Move_GameObject(20, steps[i], qv::E_UNITMOVE_TYPE___ORDERED, false).m_Moved) << i;
        EXPECT_EQ(pScout->m_MovesThisTurn, i + 1);
        EXPECT_EQ(pScout->m_MovePoints, expected[i]) << "after move " << i + 1;
    }
}

TEST_F(MapInputMoveTest, AMoveSoundsByTypeOnlyWhereTheHumanSees) {
    struct SCase {
        const char* name;
        GOID unit;
        int type;
        CXRowCol to;
        const char* sound;  // null: silent
    };
    const SCase cases[] = {
        {"own infantry", kA, kInfantry, tNextToA, "sfx_moving_infantry_01.mp3"},
        {"own cavalry", kB, kCavalry, CXRowCol(6, 10), "sfx_moving_cavalry_01.mp3"},
        {"enemy seen leaving", kG, kInfantry, CXRowCol(9, 11), "sfx_moving_infantry_01.mp3"},
        {"enemy unseen both ends", kF, kCavalry, CXRowCol(11, 14), nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The moves change tiles and points, so each row needs a fresh game. The type is
        // overwritten after the rebuild, which would otherwise undo it.
        Build_Game();
        Unit(c.unit).m_TypeID = c.type;
        // Cleared after the rebuild, so that a sound played during setup cannot count as the
        // move's sound.
        Clear_Audio_Calls();
        ASSERT_TRUE(APP.Move_GameObject(c.unit, c.to, qv::E_UNITMOVE_TYPE___ORDERED, false).m_Moved);
        // Comparing whole lists also catches a second sound, and a null entry demands an empty
        // list.
        EXPECT_EQ(Effects(), c.sound == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
    }
}

TEST_F(MapInputMoveTest, TheBattleSoundFollowsDistanceAndCavalry) {
    // Unit 21 stands directly below F, so the last row is silent for lack of sight and not because
    // of the distance.
    ASSERT_NE(Game().Create_GameObject_Unit(kEnemy, CXRowCol(11, 14), kInfantry, true, 21), nullptr);
    struct SCase {
        const char* name;
        GOID attacker;
        int attackerType;
        GOID defender;
        int defenderType;
        const char* sound;
    };
    // B and G are two rows apart and both cavalry, yet the archer sound is expected: distance is
    // decided before the types. A and E are neighbours, so their rows depend on the types alone.
    const SCase cases[] = {
        {"at range", kB, kCavalry, kG, kCavalry, "sfx_b_archer.mp3"},
        {"both cavalry", kA, kCavalry, kE, kCavalry, "sfx_b_cavalry.mp3"},
        {"cavalry attacks infantry", kA, kCavalry, kE, kInfantry, "sfx_b_inf_cav.mp3"},
        {"infantry attacks cavalry", kA, kInfantry, kE, kCavalry, "sfx_b_inf_cav.mp3"},
        {"both infantry", kA, kInfantry, kE, kInfantry, "sfx_b_infantry.mp3"},
        {"out of sight", kF, kInfantry, 21, kInfantry, nullptr},
    };
    // No rebuild is needed here, because each row sets the types of both its units and nothing
    // moves.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Unit(c.attacker).m_TypeID = c.attackerType;
        Unit(c.defender).m_TypeID = c.defenderType;
        Clear_Audio_Calls();
        APP.Sfx_Play_Battle(c.attacker, c.defender);
        EXPECT_EQ(Effects(), c.sound == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.sound});
    }
}

TEST_F(MapInputMoveTest, TheComputerPlayersMarkersLeaveMovementModeAsItIs) {
    const qv::CXTileList move{tNextToA};
    const qv::CXTileList attack{tE};
    // The two lists are taken over as given, without movement mode being switched on, so filled
    // marker lists alone do not mean that the human is moving a unit.
    ASSERT_TRUE(APP.Enter_ai_MovementMode(kE, move, attack));
    EXPECT_FALSE(APP.m_MovementMode);
    EXPECT_EQ(APP.m_MovableTiles, move);
    EXPECT_EQ(APP.m_AttackableTiles, attack);
    // A settlement id is refused, since the markers belong to a unit.
    EXPECT_FALSE(APP.Enter_ai_MovementMode(kS, move, attack));
    ASSERT_TRUE(APP.Exit_ai_MovementMode());
    EXPECT_TRUE(APP.m_MovableTiles.empty());
    EXPECT_TRUE(APP.m_AttackableTiles.empty());
}

}  // namespace
}  // namespace app_test
