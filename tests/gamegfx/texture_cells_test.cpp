// Cells of the object-info and flag sheets and the unit-sheet groups.
#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

using Cells = qv::CXGObjTexInfoProvider;

TEST(TextureCellsTest, HitPointBar) {
    // The cell is the share of hit points in tenths, not cut down: 95 of 100 is 9.5 tenths and
    // gives 10, while 90 gives 9. A maximum of 0 yields 0 rather than a division by zero.
    const struct {
        int hp, max, cell;
    } cases[] = {{0, 0, 0}, {5, 0, 0}, {0, 10, 0}, {1, 10, 1}, {2, 10, 2}, {10, 10, 10}, {95, 100, 10}, {90, 100, 9}};
    for (const auto& c : cases) EXPECT_EQ(Cells::Get_TextureCell__Unit_HP(c.hp, c.max), c.cell) << c.hp << "/" << c.max;
}

TEST(TextureCellsTest, ExperienceLevelAndProgress) {
    // Each 1000 points raise the level cell by one from 47, and the rest moves the progress cell
    // through 26 to 45. So 1999 is 47 + 1 = 48, with its remaining 999 at 45. Negative experience
    // counts as 0.
    const struct {
        int exp, level, progress;
    } cases[] = {{-5, 47, 26}, {0, 47, 26}, {999, 47, 45}, {1000, 48, 26}, {1999, 48, 45}, {3000, 50, 26}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cells::Get_TextureCell__Unit_ExpLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(Cells::Get_TextureCell__Unit_ExpInc(c.exp), c.progress) << c.exp;
    }
}

class TextureCellsGameTest : public GfxTest {};

TEST_F(TextureCellsGameTest, CanAttackAndCanMoveCells) {
    const GOID own = New_Unit(kHuman, {3, 3});
    const GOID enemy = New_Unit(kEnemy, {3, 5});
    qv::CXGameObject& unit = Object(own);
    // A type with three moves per turn counts down as the unit moves.
    for (const auto& [moves, cell] : {std::pair{0, 14}, {1, 13}, {2, 12}}) {
        unit.m_MovesThisTurn = static_cast<std::uint8_t>(moves);
        EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasMoved(own, kHuman), cell) << moves;
    }
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasMoved(enemy, kHuman), 0);
    // The loop left two moves made, which gave cell 12, so the 0 now comes from the missing move
    // points alone.
    unit.m_MaxMovePoints = 0;
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasMoved(own, kHuman), 0);

    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasAttacked(own, kHuman), 11);
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasAttacked(enemy, kHuman), 0);
    unit.m_FoughtThisTurn = true;
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasAttacked(own, kHuman), 0);
    // The limit itself is no valid id and must be answered with 0.
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HasAttacked(qv::C_Max_GameObjects, kHuman), 0);
}

TEST_F(TextureCellsGameTest, UnitSheetGroupByPlayerCampaignAndScenario) {
    const struct {
        int campaign, scenario;
        POID player;
        int group;
    } cases[] = {{0, 0, 0, 2}, {0, 0, 1, 3}, {0, 1, 1, 4}, {0, 2, 5, 5}, {0, 3, 1, 6}, {0, 4, 1, 2},
                 {1, 0, 1, 2}, {1, 2, 3, 2}, {0, 0, 8, 0}, {0, 1, -1, 0}};
    // In campaign 0 the rivals' group is 3 + scenario for scenarios 0 to 3, so player 1 in
    // scenario 3 gets 6. Scenario 4 and campaign 1 fall back to 2, which is also player 0's group.
    // The ids 8 and -1 lie outside the players and give 0.
    for (const auto& c : cases) {
        m_Hooks.m_Play.m_Campaign = c.campaign;
        m_Hooks.m_Play.m_Scenario = c.scenario;
        EXPECT_EQ(m_Cells.Get_GameGFXItemGroup_Index__Unit_Player(c.player), c.group)
            << c.campaign << "/" << c.scenario << " player " << c.player;
    }
}

TEST_F(TextureCellsGameTest, FlagAndGoldCells) {
    const GOID unit = New_Unit(kEnemy, {3, 3});
    const GOID town = New_Building(kNeutral, {6, 6});
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_Flag(unit), m_Hooks.m_Display.Get_Player_Flag_TexCell_Index(kEnemy));
    EXPECT_EQ(m_Cells.Get_TextureCell__Building_Flag(town, kHuman),
              m_Hooks.m_Display.Get_Player_Flag_TexCell_Index(kNeutral));
    // A unit's id is no building, so the flag falls back to 0 and the gold mark below to its
    // default cell.
    EXPECT_EQ(m_Cells.Get_TextureCell__Building_Flag(unit, kHuman), 0);
    EXPECT_EQ(m_Cells.Get_TextureCell__Building_Gold(town), m_pTypes->Get_GameBuildingType_Pointer_By_ID(kTown)->m_TexCell_GoldMark);
    EXPECT_EQ(m_Cells.Get_TextureCell__Building_Gold(unit), qv::C_GObjInfo_Cell_Gold_Default);
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_Main(qv::CXGameObjectTypeHandler::C_Max_UnitTypes), 0);
    // A new unit has full hit points, hence the last cell of the bar.
    EXPECT_EQ(m_Cells.Get_TextureCell__Unit_HP_By_Object(unit), 10);
}

}  // namespace
}  // namespace gfx_test
