// Move and attack markers, battle marks and the outlines.
#include <string>

#include "engine/media/CXMediaLayer.h"
#include "stage/label.h"
#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

using E = qv::CXGameGFXExtrasHandler;

// Adds the marker resources to the common fixture and counts results by looking at the game
// layer's children, not by asking the handler.
class MarkersTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        Init_Markers();
    }
    // Children of the game layer at that z with that engine type.
    int Count_On_Game_Layer(int z, const std::string& type) const {
        int count = 0;
        for (const stage::Node* pNode : qv::Media_Layer_Node(0)->children()) {
            if (pNode->local_z() == z && type == pNode->type_name()) ++count;
        }
        return count;
    }
    int Survivors() const { return Count_Sprites_With_Cell(0); }
    int Fallen() const { return Count_Sprites_With_Cell(1); }
    int Emitters() const { return Count_On_Game_Layer(E::C_Z_Emitter, "ParticleSystem"); }
    // Looks only at direct children of the layer. The move and attack icons use the same cells but
    // hang under their own batch node, so they are not counted. The match is by cell rectangle and
    // z, and nodes that are not sprites drop out through the null cast.
    int Count_Sprites_With_Cell(int cell) const {
        int count = 0;
        for (const stage::Node* pNode : qv::Media_Layer_Node(0)->children()) {
            const auto* pSprite = dynamic_cast<const stage::Sprite*>(pNode);
            if (pSprite != nullptr && pNode->local_z() == E::C_Z_Floor && pSprite->texture_rect() == Cell(m_IconTex, cell)) {
                ++count;
            }
        }
        return count;
    }
    qv::SXMoveAttackHexagonMark Mark(CXRowCol tile, bool attack) const {
        return {tile, attack ? qv::CXColor4f(1, 0, 0, 1) : qv::CXColor4f(0, 1, 0, 1), attack};
    }
    // The outcome is only reported to the marks. Neither unit is removed or hurt in the game, so a
    // test can let the same pair fight again after one of them "fell".
    bool Battle(GOID attacker, GOID defender, bool attackerKilled, bool defenderKilled) {
        qv::SXBattleDoneData done;
        done.m_AttackerKilled = attackerKilled ? 1 : 0;
        done.m_DefenderKilled = defenderKilled ? 1 : 0;
        return m_Extras.Show_Player_Attacking_HexagonMarkers(done, Object(attacker).m_Tile, attacker,
                                                             Object(defender).m_Tile, defender, kMap);
    }
};

TEST_F(MarkersTest, MixedMarkList) {
    const GOID unit = New_Unit(kHuman, {5, 5});
    const GOID enemy = New_Unit(kEnemy, {5, 6});
    // Two moves, then two attacks: (5, 6) holds the enemy and (6, 6) is empty, which separates
    // what depends on the attack flag from what depends on a target.
    const qv::CXList<qv::SXMoveAttackHexagonMark> marks{Mark({4, 5}, false), Mark({6, 5}, false), Mark({5, 6}, true),
                                                        Mark({6, 6}, true)};
    ASSERT_TRUE(m_Extras.Add_To_MoveAttack_HexagonMarkers(unit, marks, kMap, 2.0f, false));
    const auto& m = m_Extras.Get_MoveAttack_HexagonMarkers();
    // One line for each hexagon side: 4 marks x 6 sides = 24.
    EXPECT_EQ(m.m_pDrawNode_HexOutline->primitive_count(), 4u * 6u);
    ASSERT_EQ(m.m_pSpriteBatch_Bottom->child_count(), 4u);
    ASSERT_EQ(m.m_pSpriteBatch_Icon->child_count(), 4u);
    // Both batches keep their children in list order, so index i stands for the same mark in the
    // list, the floor sprites and the icons.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const bool attack = marks[i].attack;
        const auto* pFloor = static_cast<const stage::Sprite*>(m.m_pSpriteBatch_Bottom->children()[i]);
        const auto* pIcon = static_cast<const stage::Sprite*>(m.m_pSpriteBatch_Icon->children()[i]);
        EXPECT_EQ(pFloor->texture_rect(), Cell(m_FloorTex, attack ? 1 : 0)) << i;
        EXPECT_EQ(pFloor->opacity(), attack ? 32 : 40) << i;
        EXPECT_FLOAT_EQ(pFloor->scale(), 2.7f);
        EXPECT_EQ(pIcon->texture_rect(), Cell(m_IconTex, attack ? 0 : 2)) << i;
        EXPECT_EQ(pIcon->opacity(), attack ? 255 : 210) << i;
        EXPECT_FLOAT_EQ(pIcon->scale(), attack ? 1.2f : 0.9f);
        const qv::CXPoint c = m_pMap->Get_Tile_Mid_Position_LUP(marks[i].tile);
        // Icons sit a twentieth of the 98 unit tile height above the middle: 4.9.
        EXPECT_FLOAT_EQ(pIcon->position().y, c.y + 98.0f / 20.0f);
    }
    // Only the attack tile that holds a unit gets the forecast damage.
    ASSERT_EQ(m.m_pLayerLabels->child_count(), 1u);
    const auto* pLabel = static_cast<const stage::Label*>(m.m_pLayerLabels->children()[0]);
    // The expected damage is calculated with the arguments the marker should use, so the test
    // holds when battle values change. A damage of 12 would read "-12".
    const qv::SXBattleData forecast =
        m_pGame->Calculate_Battle_Data(unit, Object(unit).m_Tile, enemy, Object(enemy).m_Tile, m_Hooks.m_Play.m_Difficulty);
    EXPECT_EQ(pLabel->string(), "-" + std::to_string(forecast.m_Defender.m_Damage));
    EXPECT_EQ(pLabel->opacity(), 240);
    EXPECT_EQ(pLabel->color(), (stage::Color3{255, 64, 64}));
    EXPECT_EQ(pLabel->local_z(), 100);

    ASSERT_TRUE(m_Extras.Add_To_MoveAttack_HexagonMarkers(unit, marks, kMap, 2.0f, true));
    EXPECT_EQ(m.m_pLayerLabels->child_count(), 0u) << "no labels with the flag";
    EXPECT_EQ(m.m_pSpriteBatch_Bottom->child_count(), 4u) << "each call replaces the set";

    // The map ID is wrong here, yet the old markers are gone too: clearing comes before the check
    // that fails.
    EXPECT_FALSE(m_Extras.Add_To_MoveAttack_HexagonMarkers(unit, marks, kMap + 1, 2.0f, false));
    EXPECT_EQ(m.m_pSpriteBatch_Bottom->child_count(), 0u) << "a failed set leaves the markers cleared";
    // An ID above those created in this test stands for a unit that does not exist.
    EXPECT_FALSE(m_Extras.Add_To_MoveAttack_HexagonMarkers(enemy + 1, marks, kMap, 2.0f, false));
}

TEST_F(MarkersTest, BattleMarksBySurvivors) {
    const GOID a = New_Unit(kHuman, {5, 5});
    const GOID near = New_Unit(kEnemy, {5, 6});
    const GOID far = New_Unit(kEnemy, {5, 7});
    // With nobody killed, the adjacent pair gets two emitters and the pair two tiles apart only
    // one. Each death adjacent to the attacker takes one away: one death leaves one emitter, two
    // leave none.
    const struct {
        GOID defender;
        bool attackerKilled, defenderKilled;
        int survivors, fallen, emitters;
    } cases[] = {{near, false, false, 2, 0, 2}, {far, false, false, 2, 0, 1}, {near, true, true, 0, 2, 0},
                 {near, false, true, 1, 1, 1}};
    // The clock stands still through the loop, so nothing expires. The counts match only because
    // each battle first removes the marks and emitters of the one before.
    for (const auto& c : cases) {
        ASSERT_TRUE(Battle(a, c.defender, c.attackerKilled, c.defenderKilled));
        EXPECT_EQ(Survivors(), c.survivors) << c.defender << c.attackerKilled << c.defenderKilled;
        EXPECT_EQ(Fallen(), c.fallen) << c.defender << c.attackerKilled << c.defenderKilled;
        EXPECT_EQ(Emitters(), c.emitters) << c.defender << c.attackerKilled << c.defenderKilled;
        // Six sides make one hexagon, not one for each unit.
        EXPECT_EQ(m_Extras.Get_BattleMarks_Node()->primitive_count(), 6u);
    }
}

TEST_F(MarkersTest, BattleMarksLastOneAndAHalfSecondsAndAreReleasedOnce) {
    const GOID a = New_Unit(kHuman, {5, 5});
    const GOID b = New_Unit(kEnemy, {5, 6});
    // The test sets the clock by hand. The battle at 1000 would end its marks at 2500, the one at
    // 2000 at 3500.
    m_Hooks.m_Milliseconds = 1000;
    ASSERT_TRUE(Battle(a, b, false, false));
    m_Hooks.m_Milliseconds = 2000;
    ASSERT_TRUE(Battle(a, b, false, true));
    EXPECT_EQ(Survivors(), 1);
    EXPECT_EQ(Fallen(), 1);
    // 2600 lies between the two ends, so marks still present prove that the second battle
    // restarted the time.
    m_Hooks.m_Milliseconds = 2600;
    ASSERT_TRUE(m_Extras.Update(0.016f));
    EXPECT_EQ(Survivors() + Fallen(), 2) << "1.5 s after the first battle, but not after the second";
    m_Hooks.m_Milliseconds = 3501;
    ASSERT_TRUE(m_Extras.Update(0.016f));
    EXPECT_EQ(Survivors() + Fallen(), 0);
    EXPECT_EQ(m_Extras.Get_BattleMarks_Node()->primitive_count(), 0u);
    EXPECT_EQ(Emitters(), 1) << "the emitters stay until the next battle";
    // Marks that have expired must not be released again in later frames. A steady number of live
    // objects over three updates shows that nothing more is freed or made.
    const std::size_t live = stage::RefCounted::live_objects();
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(m_Extras.Update(0.016f));
    EXPECT_EQ(stage::RefCounted::live_objects(), live);
    ASSERT_TRUE(Battle(a, b, false, false));
    EXPECT_EQ(Survivors(), 2) << "the next battle starts fresh";
}

TEST_F(MarkersTest, Outlines) {
    const GOID unit = New_Unit(kHuman, {5, 5});
    // Calls add up: two tiles and then one more give 3 x 6 = 18 sides.
    ASSERT_TRUE(m_Extras.Create_Retreat_Path_Outline(qv::CXTileList{{5, 5}, {5, 6}}, kMap));
    ASSERT_TRUE(m_Extras.Create_Retreat_Path_Outline(qv::CXTileList{{5, 7}}, kMap));
    EXPECT_EQ(m_Extras.Get_Retreat_Node()->primitive_count(), 18u) << "not cleared first";

    // The healer outline lasts only while some object is active, so a unit is activated before the
    // updates below.
    ASSERT_TRUE(m_pGame->Activate_GameObject(unit, false));
    ASSERT_TRUE(m_Extras.Create_Healer_TileArea_Outline({5, 5}, kMap));
    // 18 is the outer border of a tile with its six neighbours: 7 x 6 = 42 sides, less 12 shared
    // ones counted twice.
    EXPECT_EQ(m_Extras.Get_Healer_Node()->primitive_count(), 18u);
    // The count falls below 18, so this call replaces the earlier outline, unlike the retreat
    // path, which adds to it.
    ASSERT_TRUE(m_Extras.Create_Healer_TileArea_Outline({0, 0}, kMap));
    EXPECT_LT(m_Extras.Get_Healer_Node()->primitive_count(), 18u) << "edges off the map are left out";
    ASSERT_TRUE(m_Extras.Update(0.016f));
    EXPECT_GT(m_Extras.Get_Healer_Node()->primitive_count(), 0u);
    ASSERT_TRUE(m_pGame->Deactivate_GameObject());
    ASSERT_TRUE(m_Extras.Update(0.016f));
    EXPECT_EQ(m_Extras.Get_Healer_Node()->primitive_count(), 0u) << "cleared once nothing is active";

    ASSERT_TRUE(m_Extras.Add_Test_Markers(qv::CXTileList{{1, 1}, {2, 2}}, qv::CXSize(10, 10), qv::CXColor4f(1, 1, 0, 1)));
    // A test marker is one primitive for each tile, not six sides.
    EXPECT_EQ(m_Extras.Get_Test_Node()->primitive_count(), 2u);
    ASSERT_TRUE(m_Extras.Clear_Test_Markers());
    EXPECT_EQ(m_Extras.Get_Test_Node()->primitive_count(), 0u);
    EXPECT_FALSE(m_Extras.Create_Retreat_Path_Outline(qv::CXTileList{{5, 5}}, kMap + 1));
}

TEST_F(MarkersTest, InitWithoutTexturesLogsTheFailure) {
    // A fresh handler is used because the fixture's own already has its markers set up.
    qv::CXGameGFXExtrasHandler other;
    ASSERT_TRUE(other.Initialize());
    // The floor texture is valid and 120 is not a registered ID, so the failure must come from the
    // icon, as the logged text says.
    EXPECT_FALSE(other.Init_MoveAttack_HexagonMarkers(m_FloorTex, 120));
    EXPECT_TRUE(qv_test::Contains(Log(qv::CXGameRoot::C_GameLog_Name),
                                  "Error - CXGameGFXExtrasHandler::Initialize() - icon_texID - tex2D == 0\n\n"));
    // The failed marker set-up leaves the handler itself initialised, so Shutdown still succeeds.
    EXPECT_TRUE(other.Shutdown());
}

}  // namespace
}  // namespace gfx_test
