// A group of archers only that sets out to conquer has one unseen archer changed.
#include "ai/CXaiSUB_Cheat.h"
#include "tests/ai/ai_fixture.h"

namespace ai_test {
namespace {

// Puts kAI archers into group 3 by hand and calls the group change directly, so no conquest has to
// be started first.
class CheatTest : public AiTest {
protected:
    GOID Add_Grouped(const CXRowCol& tile, int type, int group = 3) {
        const GOID id = Add_Unit(kAI, tile, type);
        Unit(id).m_bgInGroup = true;
        Unit(id).m_bgID = group;
        return id;
    }
    bool Change(int group = 3) { return Brain().m_Cheat.Event__Initiate_Attack_GameZone__ChangeNotAllArcher_BG(kAI, group); }
    const qv::CXGameObjectTypeHandler& Types() const { return m_Ai.world.types; }
};

TEST_F(CheatTest, TheFirstUnseenArcherOfAnArcherGroupChanges) {
    const int archer = Find_Unit_Type(Types(), [](const qv::CXGameUnitType& t) { return t.m_IsArcher && !t.m_IsCavalry; });
    ASSERT_GE(archer, 0);
    Add_Unit(kHuman, {2, 1});
    Human_Sees_All(false);
    // The human's unit is already on the board, so this update brings its surroundings into vision
    // while distant tiles stay hidden, full sight being off.
    ASSERT_TRUE(Game().Get_VisionHandler().Update_Player_Vision(kHuman));
    // The seen archer is added first, so a change that simply took the first unit of the group
    // would fail the test.
    const GOID seen = Add_Grouped({2, 2}, archer);
    const GOID unseen = Add_Grouped({9, 12}, archer);
    const GOID last = Add_Grouped({10, 13}, archer);
    ASSERT_TRUE(Game().Get_VisionHandler().Is_Tile_In_Vision(kHuman, {2, 2}));
    ASSERT_FALSE(Game().Get_VisionHandler().Is_Tile_In_Vision(kHuman, {9, 12}));

    EXPECT_TRUE(Change());
    EXPECT_EQ(Unit(seen).m_TypeID, archer);
    EXPECT_EQ(Unit(unseen).m_TypeID, 20) << "player 1's foot type in the first scenario";
    EXPECT_EQ(Unit(last).m_TypeID, archer) << "one unit at most";

    // True does not mean that a unit changed: the group now holds a converted unit, so this call
    // leaves the last archer alone.
    EXPECT_TRUE(Change()) << "no longer all archers: nothing changes";
    EXPECT_EQ(Unit(last).m_TypeID, archer);
    EXPECT_FALSE(Change(9)) << "an empty group";
    Brain().m_Cheat.Shutdown();
    EXPECT_FALSE(Change());
}

}  // namespace
}  // namespace ai_test
