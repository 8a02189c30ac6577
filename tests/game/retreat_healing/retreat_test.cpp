/*
 * Checks when a unit falls back after a battle, which tile it goes to and what the retreat does to
 * its moves. The battle tests place a red and a blue unit, run Do_Battle and compare positions and
 * move points; the tile tests ask Get_AutoRetreat_Tile directly, without a battle. Healers,
 * scouts, archers and badly hurt units follow different rules, and melee or range and an own
 * settlement change the outcome. The last test shows that the move is offered to the application's
 * hooks first and carried out by the game rules if the hooks leave the unit where it was.
 */
#include <gtest/gtest.h>

#include "game/CXGameAppHooks.h"
#include "tests/game/battle/battle_fixture.h"
#include "worldmap/CXWorldmapNode.h"

namespace {

using battle_test::BattleTest;
using battle_test::kArcher;
using battle_test::kBlue;
using battle_test::kFort;
using battle_test::kMedium;
using battle_test::kPlain;
using battle_test::kRed;
using battle_test::kSword;
using qv::CXGameHandler;
using qv::CXRowCol;
using qv::GOID;

// Around the even-column tile (10,10): (9,9) (9,11) (10,9) (10,11) (9,10) (11,10), in this order.
constexpr CXRowCol kNorthWest{9, 9};
constexpr CXRowCol kNorthEast{9, 11};
constexpr CXRowCol kNorth{9, 10};
constexpr CXRowCol kSouth{11, 10};

class RetreatTest : public BattleTest {
protected:
    // The healer and scout types differ from the base type by one flag each, so a different
    // retreat can be put down to that flag.
    void SetUp() override {
        BattleTest::SetUp();
        qv::CXGameUnitType healer = Unit_Type();
        healer.m_IsHealer = true;
        m_Healer = Define_Extra_UnitType(healer);
        qv::CXGameUnitType scout = Unit_Type();
        scout.m_IsScout = true;
        m_Scout = Define_Extra_UnitType(scout);
        ASSERT_GE(m_Healer, 0);
        ASSERT_GE(m_Scout, 0);
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(kRed, kBlue, qv::E_DIPLOMACY_STATUS___WAR, false));
    }
    float Distance(const CXRowCol& a, const CXRowCol& b) const { return m_pMap->Get_Tile_Distance(a, b); }

    int m_Healer = -1;
    int m_Scout = -1;
};

// The rule is a static function of three numbers, so it is tested without a map or units.
TEST(RetreatDamageRules, Table) {
    // The cases sit on both sides of the limits. At 25 percent, 1 taken against 0 dealt is enough,
    // but at 30 it isn't. At 35 percent, 2 against 1 is enough and 2 against 2 isn't; at 36 it no
    // longer is. At 50 percent, 3 against 1 suffices, while at 55 it takes 4 against 2. At 61
    // percent even 10 against 0 does not cause a retreat.
    const struct {
        int health, taken, dealt;
        bool fallsBack;
    } cases[] = {
        {25, 1, 0, true},   {30, 1, 0, false},  {26, 1, 5, false}, {25, 0, 0, false},
        {35, 2, 1, true},   {35, 2, 2, false},  {36, 2, 1, false}, {50, 3, 1, true},
        {50, 3, 2, false},  {55, 4, 2, true},   {55, 3, 1, false}, {60, 4, 2, true},
        {61, 10, 0, false}, {60, 4, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CXGameHandler::Is_Retreat_Damage_Rule_Met(c.health, c.taken, c.dealt), c.fallsBack)
            << c.health << "% took " << c.taken << " dealt " << c.dealt;
    }
}

TEST_F(RetreatTest, HealerShotAtRangeFallsBackWithRefilledMoves) {
    const GOID archer = New_Unit(kRed, kHere, kArcher);
    const GOID healer = New_Unit(kBlue, kFar, m_Healer);
    // The healer starts with no move points and two moves made, so the refill and the reset of the
    // count are visible afterwards.
    U(healer).m_MovePoints = 0;
    U(healer).m_MovesThisTurn = 2;
    m_pGame->Do_Battle(archer, healer, kMedium);
    EXPECT_NE(U(healer).m_Tile, kFar);
    // Leaving the tile is not enough; the new one must be farther from the attacker.
    EXPECT_GT(Distance(U(healer).m_Tile, kHere), Distance(kFar, kHere));
    EXPECT_EQ(U(healer).m_MovePoints, U(healer).m_MaxMovePoints) << "not touched after the move";
    EXPECT_EQ(U(healer).m_MovesThisTurn, 0);
    EXPECT_EQ(U(archer).m_Tile, kHere);
}

TEST_F(RetreatTest, ScoutGetsThreeExtraMovePoints) {
    const GOID archer = New_Unit(kRed, kHere, kArcher);
    const GOID scout = New_Unit(kBlue, kFar, m_Scout);
    m_pGame->Do_Battle(archer, scout, kMedium);
    EXPECT_NE(U(scout).m_Tile, kFar);
    // The three points come on top of the type's maximum, so move points can exceed
    // m_MaxMovePoints after a retreat. Code must not assume the maximum is an upper bound.
    EXPECT_EQ(U(scout).m_MovePoints, U(scout).m_MaxMovePoints + 3);
}

// Both units are nearly dead, yet neither moves: the retreat of badly hurt units applies in melee,
// not at range. Only special types such as the healer and the scout above leave their tile when
// shot from afar.
TEST_F(RetreatTest, NobodyFallsBackAtRange) {
    const GOID archer = New_Unit(kRed, kHere, kArcher, 2);
    const GOID d = New_Unit(kBlue, kFar, kPlain, 4);
    m_pGame->Do_Battle(archer, d, kMedium);
    // Guards the lines below, since a defender killed in the battle would no longer be in the
    // object table.
    ASSERT_NE(m_pGame->Get_GameObject(d), nullptr);
    EXPECT_LT(U(d).m_HealthPoints, 4);
    EXPECT_EQ(U(d).m_Tile, kFar);
    EXPECT_EQ(U(archer).m_Tile, kHere);
}

// A settlement does not hold an archer that is attacked in melee, whereas a swordsman stays, even
// one that starts with just 8 hit points.
TEST_F(RetreatTest, ArcherGarrisonLeavesInMeleeSwordsmanStays) {
    New_Building(kBlue, kNext, kFort);
    const GOID archer = New_Unit(kBlue, kNext, kArcher);
    const GOID a = New_Unit(kRed, kHere, kPlain);
    m_pGame->Do_Battle(a, archer, kMedium);
    EXPECT_NE(U(archer).m_Tile, kNext);
    EXPECT_EQ(U(a).m_Tile, kHere);

    const GOID sword = New_Unit(kBlue, kNext, kSword, 8);
    const GOID b = New_Unit(kRed, kFar, kPlain);
    m_pGame->Do_Battle(b, sword, kMedium);
    ASSERT_NE(m_pGame->Get_GameObject(sword), nullptr);
    EXPECT_EQ(U(sword).m_Tile, kNext);
}

// The defender drops from 10 to 4 hit points, low enough for the damage rule, while the attacker
// keeps too much health to fall back.
TEST_F(RetreatTest, BadlyHurtDefenderFallsBackInMelee) {
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, kNext, kPlain, 10);
    m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(U(d).m_HealthPoints, 4);
    EXPECT_NE(U(d).m_Tile, kNext);
    EXPECT_EQ(U(a).m_Tile, kHere) << "70 percent stays";
}

// The same rule applies to the attacker, but its turn ends with the retreat: move points are 0,
// unlike the healer, whose moves are refilled.
TEST_F(RetreatTest, BadlyHurtAttackerFallsBackAndIsDone) {
    const GOID a = New_Unit(kRed, kHere, kPlain, 10);
    const GOID d = New_Unit(kBlue, kNext, kPlain);
    m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(U(a).m_HealthPoints, 4);
    EXPECT_NE(U(a).m_Tile, kHere);
    EXPECT_EQ(U(a).m_MovePoints, 0);
    EXPECT_EQ(U(a).m_MovesThisTurn, 1);
    EXPECT_EQ(U(d).m_Tile, kNext);
}

// This archer has two reasons to leave, melee and low health, but an attacker standing on its own
// settlement stays. The defending archer in the garrison test above gets no such protection.
TEST_F(RetreatTest, AttackerOnItsOwnSettlementStays) {
    New_Building(kRed, kHere, kFort);
    const GOID a = New_Unit(kRed, kHere, kArcher, 10);
    const GOID d = New_Unit(kBlue, kNext, kPlain);
    m_pGame->Do_Battle(a, d, kMedium);
    EXPECT_EQ(U(a).m_Tile, kHere);
}

TEST_F(RetreatTest, MeleeJudgedByTheBattlePositions) {
    // The healer falls back first; the archer that attacked it in melee still falls back.
    const GOID archer = New_Unit(kRed, kHere, kArcher);
    const GOID healer = New_Unit(kBlue, kNext, m_Healer);
    m_pGame->Do_Battle(archer, healer, kMedium);
    // Once the healer has moved away the two are no longer neighbours. If melee were worked out at
    // that point, the fight would look like one at range and the archer would stay, so the battle
    // positions have to be remembered before the first retreat.
    EXPECT_NE(U(healer).m_Tile, kNext);
    EXPECT_NE(U(archer).m_Tile, kHere);
    EXPECT_EQ(U(archer).m_MovePoints, 0);
}

TEST_F(RetreatTest, FarthestTileFromTheEnemy) {
    const GOID unit = New_Unit(kBlue, kHere, kPlain);
    const GOID enemy = New_Unit(kRed, kNext, kPlain);
    CXRowCol tile;
    ASSERT_TRUE(m_pGame->Get_AutoRetreat_Tile(unit, enemy, tile));
    EXPECT_EQ(tile, kNorthWest);
}

// Straight north is farthest from an enemy in the south, but a unit stands there. North-west and
// north-east are then equally far, and the first in neighbour order wins, which makes the choice
// repeatable.
TEST_F(RetreatTest, EqualDistanceTakesTheEarlierTile) {
    const GOID unit = New_Unit(kBlue, kHere, kPlain);
    const GOID enemy = New_Unit(kRed, kSouth, kPlain);
    New_Unit(kBlue, kNorth, kPlain);  // the farthest tile is taken
    // Confirms that the two tiles really tie; otherwise the result would say nothing about the
    // order.
    ASSERT_FLOAT_EQ(Distance(kNorthWest, kSouth), Distance(kNorthEast, kSouth));
    CXRowCol tile;
    ASSERT_TRUE(m_pGame->Get_AutoRetreat_Tile(unit, enemy, tile));
    EXPECT_EQ(tile, kNorthWest);
}

TEST_F(RetreatTest, TilesNextToEnemiesOnlyWhenNothingElse) {
    const GOID unit = New_Unit(kBlue, kHere, kPlain);
    const GOID enemy = New_Unit(kRed, kNext, kPlain);
    // An enemy north of the two northern tiles puts both next to an enemy.
    New_Unit(kRed, CXRowCol{8, 10}, kPlain);
    CXRowCol tile;
    ASSERT_TRUE(m_pGame->Get_AutoRetreat_Tile(unit, enemy, tile));
    // Checks the property and not a fixed tile: while a neighbour without an enemy beside it is
    // free, that one is preferred.
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Close_By(tile, 1, kBlue, false));

    // Every neighbour next to an enemy: the farthest free one is still taken.
    New_Unit(kRed, CXRowCol{11, 9}, kPlain);
    New_Unit(kRed, CXRowCol{11, 11}, kPlain);
    New_Unit(kRed, CXRowCol{10, 8}, kPlain);
    // Proves the setup: if one free neighbour had no enemy beside it, the search would pick that
    // tile and the fallback would not be reached.
    for (const CXRowCol& c : m_pMap->Get_Surrounding_Tiles(kHere, 1)) {
        if (!m_pGame->Is_GameUnit_Present_At_Tile(c)) {
            ASSERT_TRUE(m_pGame->Is_Enemy_GameUnit_Close_By(c, 1, kBlue, false)) << c.row << "," << c.col;
        }
    }
    ASSERT_TRUE(m_pGame->Get_AutoRetreat_Tile(unit, enemy, tile));
    // With no quiet tile left the choice goes by distance alone, giving the same tile as with a
    // single enemy.
    EXPECT_EQ(tile, kNorthWest);
}

// Own units block tiles just as enemies do. With the six neighbours occupied the search returns
// false, and the output tile must not be used.
TEST_F(RetreatTest, NoTileLeavesTheUnit) {
    const GOID unit = New_Unit(kBlue, kHere, kPlain);
    const GOID enemy = New_Unit(kRed, kNext, kPlain);
    for (const CXRowCol& c : m_pMap->Get_Surrounding_Tiles(kHere, 1)) {
        if (!m_pGame->Is_GameUnit_Present_At_Tile(c)) New_Unit(kBlue, c, kPlain);
    }
    CXRowCol tile;
    EXPECT_FALSE(m_pGame->Get_AutoRetreat_Tile(unit, enemy, tile));
}

// The last argument decides whether enemies inside their own settlements are passed over: with
// true the garrison is ignored until it steps out to the northern tile.
TEST_F(RetreatTest, EnemyCloseByIgnoresEnemiesInTheirSettlements) {
    New_Building(kRed, kNext, kFort);
    const GOID garrison = New_Unit(kRed, kNext, kPlain);
    const GOID unit = New_Unit(kBlue, kHere, kPlain);
    EXPECT_TRUE(m_pGame->Is_Enemy_GameUnit_Close_By(unit, 1, false));
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Close_By(unit, 1, true));
    // Seen from red, the enemy is the blue unit on the queried tile itself, and it is not counted;
    // the search covers the tiles around it.
    EXPECT_FALSE(m_pGame->Is_Enemy_GameUnit_Close_By(kHere, 1, kRed, false)) << "the tile itself is excluded";
    m_pGame->Move_GameObject_To_Tile(garrison, kNorth, true, false);
    EXPECT_TRUE(m_pGame->Is_Enemy_GameUnit_Close_By(unit, 1, true));
}

// The tile offered is a direct neighbour of the settlement. A unit that isn't in a settlement is
// refused, so callers need to check the result before using the tile.
TEST_F(RetreatTest, EjectFromSettlement) {
    New_Building(kBlue, kHere, kFort);
    const GOID unit = New_Unit(kBlue, kHere, kPlain);
    const GOID outside = New_Unit(kBlue, kFar, kPlain);
    CXRowCol tile;
    ASSERT_TRUE(m_pGame->Get_Eject_GameUnit_From_Building_Tile(unit, tile));
    EXPECT_TRUE(m_pMap->Is_Neighbour_Tiles(tile, kHere));
    EXPECT_FALSE(m_pGame->Get_Eject_GameUnit_From_Building_Tile(outside, tile));
}

// Records each move request and returns an empty result without touching the unit, playing an
// application that ignores the request.
class MoveHooks : public battle_test::BattleHooks {
public:
    qv::SXMoveDoneData Move_GameObject(GOID object, const CXRowCol& tile, qv::E_UNITMOVE_TYPE type,
                                       bool flag) override {
        m_Moves.push_back({object, tile, type, flag});
        return {};
    }
    struct Move {
        GOID object;
        CXRowCol tile;
        qv::E_UNITMOVE_TYPE type;
        bool flag;
    };
    std::vector<Move> m_Moves;
};

TEST_F(RetreatTest, RetreatGoesThroughTheApplicationsMove) {
    MoveHooks hooks;
    hooks.m_pMap = m_pMap.get();
    m_pGame->Set_AppHooks(&hooks);
    const GOID a = New_Unit(kRed, kHere, kPlain);
    const GOID d = New_Unit(kBlue, kNext, kPlain, 10);
    m_pGame->Do_Battle(a, d, kMedium);
    // One retreat must lead to exactly one request; the assert also protects the element access
    // below.
    ASSERT_EQ(hooks.m_Moves.size(), 1u);
    EXPECT_EQ(hooks.m_Moves[0].object, d);
    EXPECT_EQ(hooks.m_Moves[0].type, qv::E_UNITMOVE_TYPE___BATTLE_RESOLUTION);
    EXPECT_FALSE(hooks.m_Moves[0].flag);
    // The tile offered to the hook is also the one used when the game moves the unit itself, so
    // both paths end in the same place.
    EXPECT_EQ(U(d).m_Tile, hooks.m_Moves[0].tile) << "moved by the rules when the application does not";
    // The local hooks object dies at the end of this test, so the fixture's hooks are put back
    // before the handler is left with a dangling pointer.
    m_pGame->Set_AppHooks(&m_BattleHooks);
}

}  // namespace
