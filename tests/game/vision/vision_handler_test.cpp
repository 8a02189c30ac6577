// The per-player grids: updates, recalculation, what reaches the map node, the tile lists and
// the unknown-unit layer.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "platform/AppGameLayer.h"
#include "stage/ref.h"
#include "tests/game/vision/vision_fixture.h"

namespace vision_test {
namespace {

using VisionHandlerTest = VisionTest;

constexpr int kRuinType = 0;  // the shipped ruin

// A repeated push raises a tile's count and adds no new key, so the map's size is the number of
// distinct tiles pushed.
std::map<std::pair<int, int>, int> Count_Pushes(const gh_test::RecordingMap& map) {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& push : map.m_Pushes) ++counts[{push.tile.row, push.tile.col}];
    return counts;
}

TEST_F(VisionHandlerTest, IsTileInVisionRefusesPlayersAndTilesOutsideTheGrid) {
    // Player 0 must really see (0, 0); otherwise the refusals below could pass just because the
    // tile is unseen.
    ASSERT_NE(Unit(0, CXRowCol(0, 0), Type_Of_Range(1)), nullptr);
    ASSERT_TRUE(Vision().Is_Tile_In_Vision(0, CXRowCol(0, 0)));
    struct Case {
        POID player;
        CXRowCol tile;
    };
    // 8 is one past the last player, and 44 and 82 are one past the last row and column, so each
    // case breaks a single bound.
    const Case refused[] = {{8, CXRowCol(0, 0)}, {-1, CXRowCol(0, 0)}, {0, CXRowCol(44, 0)},
                            {0, CXRowCol(0, -1)}, {0, CXRowCol(-1, 0)}, {0, CXRowCol(0, 82)}};
    for (const Case& c : refused) EXPECT_FALSE(Vision().Is_Tile_In_Vision(c.player, c.tile)) << c.tile;
    EXPECT_TRUE(Vision().Get_Vision_Grid(8).empty());
    EXPECT_EQ(Vision().Get_Vision_Grid(0).size(), 44u * 82u);
}

TEST_F(VisionHandlerTest, SettlementSeesEverythingWithinThreeStepsPastMountains) {
    const CXRowCol home(20, 20);
    // Mountains on all six neighbours would shadow a unit's view from ring 2 outwards; a
    // settlement must look past them.
    for (int d = 0; d < 6; ++d) Set_Terrain(Walk(home, 1, d), true);
    ASSERT_NE(Building(1, home), nullptr);
    int seen = 0;
    for (const CXRowCol& t : m_pMap->Get_Surrounding_Tiles(home, 3)) seen += Vision().Is_Tile_In_Vision(1, t) ? 1 : 0;
    // Rings 1, 2 and 3 hold 6 + 12 + 18 = 36 tiles; the settlement's own tile is not among them
    // and is checked separately.
    EXPECT_EQ(seen, 36);
    EXPECT_TRUE(Vision().Is_Tile_In_Vision(1, home));
    EXPECT_FALSE(Vision().Is_Tile_In_Vision(1, Walk(home, 4, N)));
}

TEST_F(VisionHandlerTest, UnknownTypesSeeOnlyTheirOwnTileOrNothing) {
    // Range 5 has a type but no shape of its own, so it yields no tiles beyond the unit's own,
    // just like the missing type below.
    ASSERT_NE(Unit(2, CXRowCol(10, 10), Type_Of_Range(5)), nullptr);
    qv::CXGameUnit* pOdd = Unit(2, CXRowCol(30, 30), Type_Of_Range(2));
    ASSERT_NE(pOdd, nullptr);
    // The type changes behind the handler's back after the unit was placed, so the grid needs the
    // explicit update that follows.
    pOdd->m_TypeID = gh_test::kMissingUnitType;
    ASSERT_TRUE(Vision().Update_Player_Vision(2));
    EXPECT_EQ(Reference_Grid(2, true), Handler_Grid(2));
    const Grid grid = Handler_Grid(2);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), 1), 2) << "each unit its own tile only";
    qv::CXGameBuilding* pTown = Building(3, CXRowCol(5, 5));
    ASSERT_NE(pTown, nullptr);
    pTown->m_TypeID = gh_test::kMissingBuildingType;
    ASSERT_TRUE(Vision().Update_Player_Vision(3));
    const Grid none = Handler_Grid(3);
    EXPECT_EQ(std::count(none.begin(), none.end(), 1), 0) << "a settlement of an unknown type sees nothing";
}

TEST_F(VisionHandlerTest, ComputerChangesAreStoredButNotShownHumanChangesArePushed) {
    qv::CXGameUnit* pComputer = Unit(1, CXRowCol(10, 10), Type_Of_Range(2));
    qv::CXGameUnit* pHuman = Unit(0, CXRowCol(30, 60), Type_Of_Range(2));
    ASSERT_TRUE(pComputer && pHuman);
    // Placing the human unit has already pushed tiles; clearing them leaves the log to the moves
    // under test.
    m_pMap->m_Pushes.clear();
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(pComputer->m_ID, CXRowCol(11, 10), true, true).m_Moved);
    // The unit sees two tiles far. From row 11 it reaches row 13, while row 8, in reach from row
    // 10, is now three away, so the move must both add and remove tiles.
    EXPECT_TRUE(Vision().Is_Tile_In_Vision(1, CXRowCol(13, 10)));
    EXPECT_FALSE(Vision().Is_Tile_In_Vision(1, CXRowCol(8, 10)));
    EXPECT_TRUE(m_pMap->m_Pushes.empty());

    const Grid before = Handler_Grid(0);
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(pHuman->m_ID, CXRowCol(31, 60), true, true).m_Moved);
    const Grid after = Handler_Grid(0);
    int changed = 0;
    // Counting the cells that differ between the two grids gives the expected number of pushes; a
    // tile seen both before and after the move must not be sent again.
    for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i] ? 1 : 0;
    ASSERT_EQ(m_pMap->m_Pushes.size(), static_cast<std::size_t>(changed)) << "only changed tiles, once each";
    for (const auto& push : m_pMap->m_Pushes) {
        EXPECT_EQ(push.inVision, Vision().Is_Tile_In_Vision(0, push.tile)) << push.tile;
    }
}

TEST_F(VisionHandlerTest, RuinsSeeInAnUpdateButNotInARecalculation) {
    ASSERT_NE(Building(1, CXRowCol(20, 20), kRuinType), nullptr);
    // Placing the ruin runs an update, in which ruins see. The recalculation below rebuilds the
    // grids without them, so even the ruin's own tile goes dark. Reference_Grid's last argument
    // selects between these two rules.
    EXPECT_TRUE(Vision().Is_Tile_In_Vision(1, CXRowCol(22, 20)));
    ASSERT_TRUE(Vision().Recalculate_All_Player_Vision());
    EXPECT_FALSE(Vision().Is_Tile_In_Vision(1, CXRowCol(22, 20)));
    EXPECT_FALSE(Vision().Is_Tile_In_Vision(1, CXRowCol(20, 20)));
}

TEST_F(VisionHandlerTest, SetVisionPlayerPushesEveryGridTileOnceAlsoOffASmallerMap) {
    // The grid keeps its full 44 x 82 cells whatever the map's size, so most of the pushes
    // expected below are for tiles outside this 20 x 30 map.
    Build_Land_Map(20, 30);
    ASSERT_NE(Unit(2, CXRowCol(5, 5), Type_Of_Range(3)), nullptr);
    ASSERT_NE(Building(2, CXRowCol(15, 25)), nullptr);
    m_pMap->m_Pushes.clear();
    ASSERT_TRUE(Vision().Set_Vision_Player(2, true));
    EXPECT_EQ(Vision().Get_Vision_Player(), 2);
    const auto counts = Count_Pushes(*m_pMap);
    ASSERT_EQ(counts.size(), 44u * 82u);
    for (const auto& [tile, count] : counts) EXPECT_EQ(count, 1);
    for (const auto& push : m_pMap->m_Pushes) EXPECT_EQ(push.inVision, Vision().Is_Tile_In_Vision(2, push.tile));
    EXPECT_EQ(Handler_Grid(2), Reference_Grid(2, false));

    m_pMap->m_Pushes.clear();
    // Shows player 0's grid on the map without making player 0 the viewing player, hence the check
    // for player 2 afterwards.
    ASSERT_TRUE(Vision().Reset_Tile_Vision_To_Macth_Player_Vision(0));
    EXPECT_EQ(m_pMap->m_Pushes.size(), 44u * 82u);
    EXPECT_EQ(Vision().Get_Vision_Player(), 2) << "the viewing player stays";
}

TEST_F(VisionHandlerTest, AllInVisionShowsEverythingUntilSwitchedOff) {
    ASSERT_NE(Unit(1, CXRowCol(10, 10), Type_Of_Range(2)), nullptr);
    // Makes player 1 the viewer, so switching the full view off later must bring back player 1's
    // grid and not the human's.
    ASSERT_TRUE(Vision().Set_Vision_Player(1, false));
    m_pMap->m_Pushes.clear();
    ASSERT_TRUE(Vision().Enable_All_In_Vision());
    EXPECT_TRUE(Vision().Is_All_In_Vision());
    ASSERT_EQ(m_pMap->m_Pushes.size(), 44u * 82u);
    for (const auto& push : m_pMap->m_Pushes) EXPECT_TRUE(push.inVision);
    m_pMap->m_Pushes.clear();
    // Enabling twice succeeds but sends nothing, since the map already shows every tile.
    EXPECT_TRUE(Vision().Enable_All_In_Vision()) << "already on";
    EXPECT_TRUE(m_pMap->m_Pushes.empty());

    ASSERT_NE(Unit(3, CXRowCol(30, 30), Type_Of_Range(1)), nullptr);
    // A range 1 unit sees its own tile and six neighbours, which makes 7 changed tiles.
    EXPECT_EQ(m_pMap->m_Pushes.size(), 7u) << "a computer player's changes show while everything is seen";
    for (const auto& push : m_pMap->m_Pushes) EXPECT_TRUE(push.inVision);

    m_pMap->m_Pushes.clear();
    ASSERT_TRUE(Vision().Disable_All_In_Vision());
    EXPECT_FALSE(Vision().Is_All_In_Vision());
    ASSERT_EQ(m_pMap->m_Pushes.size(), 44u * 82u);
    // The full view left the stored grids alone, so switching it off can restore what player 1
    // really sees, including the unseen tiles.
    for (const auto& push : m_pMap->m_Pushes) EXPECT_EQ(push.inVision, Vision().Is_Tile_In_Vision(1, push.tile));
}

TEST_F(VisionHandlerTest, EveryUpdateFailsWithoutMapNodeOrForPlayersAboveSeven) {
    ASSERT_NE(Unit(0, CXRowCol(10, 10)), nullptr);
    EXPECT_FALSE(Vision().Update_Player_Vision(8));
    EXPECT_FALSE(Vision().Set_Vision_Player(8, true));
    EXPECT_FALSE(Vision().Reset_Tile_Vision_To_Macth_Player_Vision(8));
    // The handler looks up the map through the hooks, while the fixture still owns the map and its
    // push log.
    m_Hooks.m_pMap = nullptr;
    m_pMap->m_Pushes.clear();
    EXPECT_FALSE(Vision().Update_Player_Vision(0));
    EXPECT_FALSE(Vision().Recalculate_All_Player_Vision());
    EXPECT_FALSE(Vision().Set_Vision_Player(0, true));
    EXPECT_FALSE(Vision().Enable_All_In_Vision());
    EXPECT_FALSE(Vision().Disable_All_In_Vision());
    EXPECT_FALSE(Vision().Reset_Tile_Vision_To_Macth_Player_Vision(0));
    EXPECT_TRUE(Vision().Is_Tile_In_Vision(0, CXRowCol(10, 10))) << "the grid is left as it was";
    EXPECT_FALSE(Vision().Is_All_In_Vision());

    // This handler was never initialized. The map is put back before it is asked, so its refusals
    // come from not being ready and not from a missing map.
    qv::CXwmVisionHandler idle(*m_pGame);
    m_Hooks.m_pMap = m_pMap.get();
    EXPECT_FALSE(idle.Update_Player_Vision(0));
    EXPECT_FALSE(idle.Recalculate_All_Player_Vision());
    EXPECT_FALSE(idle.Set_Vision_Player(0, false));
    EXPECT_FALSE(idle.Enable_All_In_Vision());
    EXPECT_FALSE(idle.Clear_UUVisibility_GFX());
    EXPECT_FALSE(idle.Shutdown());
    EXPECT_TRUE(m_pMap->m_Pushes.empty());
}

TEST_F(VisionHandlerTest, HumanUnitTilesAndUnknownUnitsNearThem) {
    // Human units at (20, 20); 7 x 98 pixels reach about seven tiles.
    ASSERT_NE(Unit(0, CXRowCol(20, 20), Type_Of_Range(1)), nullptr);
    // Six columns from the human unit is beyond its range of 1 but within the reach of about seven
    // tiles.
    const CXRowCol hidden(20, 26);   // unseen, near
    const CXRowCol seen(20, 21);     // in sight
    const CXRowCol far(20, 40);      // too far
    const CXRowCol onTown(22, 25);   // unseen but on a settlement
    ASSERT_NE(Unit(1, hidden), nullptr);
    ASSERT_NE(Unit(2, seen), nullptr);
    ASSERT_NE(Unit(1, far), nullptr);
    ASSERT_NE(Building(3, onTown), nullptr);
    ASSERT_NE(Unit(3, onTown), nullptr);
    // Player 4 is given no units here; updating that player still refreshes both lists, which
    // describe the human and not the updated player.
    ASSERT_TRUE(Vision().Update_Player_Vision(4));
    EXPECT_EQ(Vision().Get_HumanUnit_Tiles(), qv::CXTileList({CXRowCol(20, 20)}));
    EXPECT_EQ(Vision().Get_UnknownUnit_Tiles(), qv::CXTileList({hidden}));

    // With a human who has no units there is nothing to measure distance from, so both lists must
    // be emptied, not left with the old entries.
    m_Hooks.m_Human = 5;
    ASSERT_TRUE(Vision().Update_Player_Vision(0));
    EXPECT_TRUE(Vision().Get_HumanUnit_Tiles().empty());
    EXPECT_TRUE(Vision().Get_UnknownUnit_Tiles().empty());
}

// Random games played move by move: every grid equals the plain scan after each update,
// and only the human's changes reach the map.
TEST_F(VisionHandlerTest, GridsMatchThePlainScanThroughRandomMoves) {
    // The fixed seed repeats the same game on each run with the same library, so a reported move
    // number can be found again.
    std::mt19937 random(7u);
    std::bernoulli_distribution mountain(0.2);
    // The terrain is finished before any object is placed, because changing a mountain later would
    // alter shadows without an update.
    for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
        for (int c = 0; c < qv::C_TileTable_Cols; ++c) Set_Terrain(CXRowCol(r, c), mountain(random));
    }
    std::uniform_int_distribution<int> row(0, qv::C_TileTable_Rows - 1);
    std::uniform_int_distribution<int> col(0, qv::C_TileTable_Cols - 1);
    std::uniform_int_distribution<int> owner(0, 5);
    std::uniform_int_distribution<int> range(0, 5);
    std::vector<GOID> units;
    for (int i = 0; i < 120; ++i) {
        // A random tile may refuse the unit, and Unit then returns null; just the ids that exist
        // are kept. The check for more than 80 below ensures that enough were placed.
        if (qv::CXGameUnit* p = Unit(owner(random), CXRowCol(row(random), col(random)), Type_Of_Range(range(random)))) {
            units.push_back(p->m_ID);
        }
    }
    for (int i = 0; i < 30; ++i) {
        // Each fifth attempt is a ruin, so the updates meet both kinds of settlement; an attempt
        // on an unsuitable tile is simply dropped.
        Building(owner(random), CXRowCol(row(random), col(random)), i % 5 == 0 ? kRuinType : gh_test::kBuildingType);
    }
    ASSERT_GT(units.size(), 80u);
    for (POID p = 0; p < 6; ++p) ASSERT_TRUE(Vision().Update_Player_Vision(p));
    std::uniform_int_distribution<std::size_t> pick(0, units.size() - 1);
    int unknownSeen = 0;
    for (int move = 0; move < 200; ++move) {
        const GOID id = units[pick(random)];
        const POID who = m_pGame->Get_GameObject(id)->m_Owner;
        const Grid before = Handler_Grid(0);
        m_pMap->m_Pushes.clear();
        const CXRowCol to(row(random), col(random));
        if (!m_pGame->Can_Place_Unit_At_Tile(to)) continue;
        ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(id, to, true, false).m_Moved);
        // A move updates the mover's owner, so that player's grid is compared, with ruins seeing.
        // The unknown list is compared after every move, because either a human or another
        // player's unit may have changed it.
        ASSERT_EQ(Handler_Grid(who), Reference_Grid(who, true)) << "move " << move;
        ASSERT_EQ(Vision().Get_UnknownUnit_Tiles(), Reference_Unknown_Tiles(0)) << "move " << move;
        // Counts the moves with a non-empty list; without the check after the loop, comparing
        // empty lists throughout would pass unnoticed.
        unknownSeen += Vision().Get_UnknownUnit_Tiles().empty() ? 0 : 1;
        // Player 0 is the human; other players' moves change their stored grids but must not reach
        // the map.
        if (who != 0) {
            EXPECT_TRUE(m_pMap->m_Pushes.empty());
            continue;
        }
        const Grid after = Handler_Grid(0);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < after.size(); ++i) changed += before[i] != after[i] ? 1 : 0;
        EXPECT_EQ(m_pMap->m_Pushes.size(), changed);
    }
    EXPECT_GT(unknownSeen, 0);
    // The query itself at reaches from none to the whole map, and at the edge: the two factors
    // whose reaches lie closest around the distance from an unseen unit to its nearest human
    // unit (the least that reaches it, and the float below).
    std::vector<float> factors = {-1.0f, 0.0f, 1.0f, 2.5f, 7.0f, 20.0f, 1000.0f};
    const qv::CXSize size = m_pMap->Get_Tile_Size();
    const float mean = (size.width + size.height) / 2.0f;
    const qv::CXTileList unknown = Reference_Unknown_Tiles(0, 7.0f);
    for (std::size_t i = 0; i < unknown.size() && i < 6; ++i) {
        float nearest = std::numeric_limits<float>::infinity();
        // The closest human unit decides whether a tile is listed, so the least distance marks the
        // point where the answer flips.
        for (const CXRowCol& own : Vision().Get_HumanUnit_Tiles()) {
            nearest = std::min(nearest, m_pMap->Get_Tile_Distance(own, unknown[i]));
        }
        // The division rounds, so factor * mean may land on either side of nearest. The first loop
        // steps up until the product reaches it, the second steps down while a smaller float still
        // does. With a mean of 98 and a distance of 588 this ends at 6, whose product is 588,
        // while the next float below 6 falls short.
        float factor = nearest / mean;
        while (factor * mean < nearest) factor = std::nextafter(factor, 1e30f);
        while (std::nextafter(factor, 0.0f) * mean >= nearest) factor = std::nextafter(factor, 0.0f);
        // The first factor must include the tile and the second must leave it out, which catches a
        // < used in place of <= or a reach computed with different rounding.
        factors.push_back(factor);
        factors.push_back(std::nextafter(factor, 0.0f));
    }
    // Seven factors are fixed, so more than seven proves that at least one unseen unit supplied an
    // exact boundary.
    ASSERT_GT(factors.size(), 7u);
    for (const float factor : factors) {
        EXPECT_EQ(m_pGame->Get_TileList_UnitUnknownVisibility(0, Vision().Get_HumanUnit_Tiles(), factor),
                  Reference_Unknown_Tiles(0, factor))
            << "factor " << factor;
    }
    ASSERT_TRUE(Vision().Recalculate_All_Player_Vision());
    // Ruins do not see after a recalculation, hence false. The loop covers all eight grids, also
    // those of players 6 and 7, who were given no objects here.
    for (POID p = 0; p < 8; ++p) EXPECT_EQ(Handler_Grid(p), Reference_Grid(p, false)) << "player " << p;
}

// An object on every tile of small maps, most of them near the edge, with mountains: both updates
// give the plain scan's grids for settlements and every range.
TEST_F(VisionHandlerTest, GridsMatchThePlainScanOnSmallMapsWithObjectsEverywhere) {
    struct Case {
        int rows;
        int cols;
        double mountains;
        unsigned seed;
    };
    const Case cases[] = {{13, 17, 0.25, 3u}, {9, 8, 0.5, 4u}, {5, 4, 0.2, 5u}};
    for (const Case& c : cases) {
        // Objects from the previous, larger map must go first, or they would keep their tiles and
        // could stand outside the next map.
        for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) m_pGame->Release_GameObject(id);
        Build_Land_Map(c.rows, c.cols);
        std::mt19937 random(c.seed);
        std::bernoulli_distribution mountain(c.mountains);
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.cols; ++col) {
                const int i = r * c.cols + col;
                Set_Terrain(CXRowCol(r, col), mountain(random));
                // The tile index picks the object: i = 8 gives player 2 a settlement, i = 9 gives
                // player 3 a unit of range 3. For units, owner and range are the same number.
                if (i % 4 == 0) {
                    ASSERT_NE(Building((i / 4) % 6, CXRowCol(r, col)), nullptr);
                } else {
                    ASSERT_NE(Unit(i % 6, CXRowCol(r, col), Type_Of_Range(i % 6)), nullptr);
                }
            }
        }
        for (POID p = 0; p < 6; ++p) {
            // Objects were placed while later tiles still lacked their mountains, so their first
            // view may be outdated; this update sees the finished terrain.
            ASSERT_TRUE(Vision().Update_Player_Vision(p));
            EXPECT_EQ(Handler_Grid(p), Reference_Grid(p, true)) << c.rows << "x" << c.cols << " player " << p;
        }
        ASSERT_TRUE(Vision().Recalculate_All_Player_Vision());
        for (POID p = 0; p < 6; ++p) {
            EXPECT_EQ(Handler_Grid(p), Reference_Grid(p, false)) << c.rows << "x" << c.cols << " player " << p;
        }
    }
}

// With a game layer the handler hangs its (empty) unknown-unit layer on it and takes it off again.
TEST_F(VisionHandlerTest, UnknownUnitLayerLivesOnTheGameLayer) {
    stage::Ref<AppGameLayer> gameLayer(stage::make<AppGameLayer>());
    ASSERT_TRUE(gameLayer);
    // The global is a plain pointer that keeps nothing alive; gameLayer holds the object for the
    // length of the test.
    pAppGameLayer = gameLayer.get();
    {
        qv::CXwmVisionHandler vision(*m_pGame);
        ASSERT_TRUE(vision.Initialize());
        // A second Initialize is refused, so a ready handler cannot hang up a second layer.
        EXPECT_FALSE(vision.Initialize());
        stage::Layer* pLayer = vision.Get_UnknownUnit_Layer();
        ASSERT_NE(pLayer, nullptr);
        EXPECT_EQ(pLayer->parent(), gameLayer.get());
        EXPECT_EQ(pLayer->local_z(), qv::CXwmVisionHandler::C_UnknownUnit_Layer_Z);
        // The handler's layer starts empty, so a child is added by hand to give the clearing
        // something to remove.
        ASSERT_TRUE(pLayer->add_child(stage::Node::create()));
        ASSERT_TRUE(vision.Clear_UUVisibility_GFX());
        EXPECT_EQ(pLayer->child_count(), 0u);
        // Shutdown takes the layer off its parent and forgets it, so the calls below must fail and
        // not touch an old pointer.
        EXPECT_TRUE(vision.Shutdown());
        EXPECT_EQ(gameLayer->child_count(), 0u);
        EXPECT_EQ(vision.Get_UnknownUnit_Layer(), nullptr);
        EXPECT_FALSE(vision.Clear_UUVisibility_GFX());
        EXPECT_FALSE(vision.Shutdown()) << "no longer ready";
    }
    // The handler's scope has ended by now; the global is cleared before gameLayer goes, so later
    // tests do not find a dangling pointer.
    pAppGameLayer = nullptr;
    stage::drain_pending_releases();
}

}  // namespace
}  // namespace vision_test
