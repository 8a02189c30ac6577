// The sprites of units and settlements: the visual table, vision, the refresh cursor and walks.
#include <cmath>

#include "tests/gamegfx/gamegfx_fixture.h"

namespace gfx_test {
namespace {

using H = qv::CXGameGFXItemHandler;

// Braces do not allow narrowing from int, hence the casts; values outside 0 to 255 would wrap.
stage::Color3 C3(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// Tests name a sprite by its object and its entry, the index into the object's table of visuals.
// Units fill entries 0, 1, 5, 6, 8 and, with both marks, 9 and 10; settlements fill 0 to 3 with
// layers and 4 with the flag.
class ObjectSpritesTest : public GfxTest {
protected:
    // A position relative to the object's pixel position.
    stage::Vec2 Offset(GOID object, int entry) const {
        const stage::Vec2 p = Sprite(object, entry)->position();
        const qv::CXPoint at = m_pGame->Get_GameObject(object)->m_MapPosition;
        return {p.x - at.x, p.y - at.y};
    }
    // Offset reads through the sprite pointer, so a missing sprite has to stop here first. The
    // assertion leaves only this helper; the calling test goes on.
    void Expect_Offset(GOID object, int entry, float x, float y) const {
        ASSERT_NE(Sprite(object, entry), nullptr) << "entry " << entry;
        const stage::Vec2 d = Offset(object, entry);
        EXPECT_FLOAT_EQ(d.x, x) << "entry " << entry;
        EXPECT_FLOAT_EQ(d.y, y) << "entry " << entry;
    }
    // Lists the entries in use in ascending order. A hidden sprite still counts, so this tells
    // what exists and not what can be seen.
    std::vector<int> Present_Entries(GOID object) const {
        std::vector<int> entries;
        for (int i = 0; i < qv::CXGameObject::C_Numof_Visuals; ++i) {
            if (m_pGame->Get_GameObject(object)->m_Visuals[static_cast<std::size_t>(i)].inUse) entries.push_back(i);
        }
        return entries;
    }
};

TEST_F(ObjectSpritesTest, UnitVisualTableByFacing) {
    // Facings 1 and 5 mirror each other in the x offsets, while 3 centres mount and body. Facing 3
    // shares the mount cell of 1 but the body frame and the flipped experience mark of 5.
    const struct {
        int facing;
        float mountX, bodyX, expX;
        int mountCell;
        const char* frame;
        bool expFlipped;
    } cases[] = {{1, 3, 2, -26, 0, kFrameRight, false}, {5, -3, -2, 26, 1, kFrameLeft, true},
                 {3, 0, 0, 26, 0, kFrameLeft, true}};
    for (const auto& c : cases) {
        const GOID unit = New_Unit(kHuman, {3, 3});
        // Set before the refresh, which reads the facing to choose cells, frames and offsets.
        static_cast<qv::CXGameUnit&>(Object(unit)).m_Facing = c.facing;
        ASSERT_TRUE(Refresh(unit));
        EXPECT_EQ(Present_Entries(unit), (std::vector<int>{0, 1, 5, 6, 8, 9, 10})) << "facing " << c.facing;
        Expect_Offset(unit, H::E_VISUAL_UNIT_MOUNT, c.mountX, c.facing == 3 ? 0 : 1);
        Expect_Offset(unit, H::E_VISUAL_UNIT_BODY, c.bodyX, c.facing == 3 ? 0 : 5);
        Expect_Offset(unit, H::E_VISUAL_UNIT_EXP, c.expX, 31);
        Expect_Offset(unit, H::E_VISUAL_UNIT_HP, 0, -41);
        Expect_Offset(unit, H::E_VISUAL_UNIT_FLAG, 41, -12);
        Expect_Offset(unit, H::E_VISUAL_UNIT_CAN_ATTACK, -24, -31);
        Expect_Offset(unit, H::E_VISUAL_UNIT_CAN_MOVE, 24 - 15, -31);  // three moves left
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_MOUNT)->Get_Texture_Cell(), c.mountCell) << "facing " << c.facing;
        EXPECT_EQ(Sprite(unit, H::E_VISUAL_UNIT_MOUNT)->color(), C3(255, 245, 235));
        EXPECT_EQ(Sprite(unit, H::E_VISUAL_UNIT_BODY)->frame_name(), c.frame) << "facing " << c.facing;
        EXPECT_FLOAT_EQ(Sprite(unit, H::E_VISUAL_UNIT_BODY)->scale(), 0.9f);
        EXPECT_EQ(Sprite(unit, H::E_VISUAL_UNIT_EXP)->flip_x(), c.expFlipped);
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_HP)->Get_Texture_Cell(), 10);
        EXPECT_FLOAT_EQ(Sprite(unit, H::E_VISUAL_UNIT_HP)->scale(), 1.32f);
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_EXP)->Get_Texture_Cell(), 47);
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_CAN_ATTACK)->Get_Texture_Cell(), 11);
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_CAN_MOVE)->Get_Texture_Cell(), 14);
        const stage::Sprite* pFlag = Sprite(unit, H::E_VISUAL_UNIT_FLAG);
        EXPECT_FLOAT_EQ(pFlag->scale(), 0.7f);
        EXPECT_FLOAT_EQ(pFlag->rotation(), -6.0f);
        // The one running action is the waving, which only a unit's flag has.
        EXPECT_EQ(pFlag->running_actions(), 1u);
        EXPECT_EQ(pFlag->texture_rect(), Cell(m_FlagTex, m_Hooks.m_Display.Get_Player_Flag_TexCell_Index(kHuman)));
        // Frees the tile for the next facing's unit and leaves nothing behind for the count after
        // the loop.
        ASSERT_TRUE(m_pGame->Release_GameObject(unit));
    }
    EXPECT_EQ(m_Items.Get_Numof_Items(), 0) << "released with their objects through the hooks";
}

TEST_F(ObjectSpritesTest, MountedArcherTurnsTheOtherWay) {
    const GOID unit = New_Unit(kHuman, {3, 3}, kHorseArcher);
    // The cells are the reverse of the ordinary mount, which shows 0 for facing 1 and 1 for facing
    // 5. The same unit is refreshed twice, so an existing sprite has to change its cell.
    for (const auto& [facing, cell] : {std::pair{1, 1}, {5, 0}}) {
        static_cast<qv::CXGameUnit&>(Object(unit)).m_Facing = facing;
        ASSERT_TRUE(Refresh(unit));
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_MOUNT)->Get_Texture_Cell(), cell) << facing;
    }
}

TEST_F(ObjectSpritesTest, BarColourByOwner) {
    const struct {
        POID owner;
        stage::Color3 colour;
    } cases[] = {{kHuman, C3(0, 255, 0)}, {kEnemy, C3(255, 32, 32)}, {kNeutral, C3(255, 255, 0)}};
    int col = 2;
    for (const auto& c : cases) {
        // The column moves on inside the initializer, so the three units stand apart in columns 4,
        // 6 and 8 of row 4.
        const GOID unit = New_Unit(c.owner, {4, col += 2});
        ASSERT_TRUE(Refresh(unit));
        EXPECT_EQ(Sprite(unit, H::E_VISUAL_UNIT_HP)->color(), c.colour) << "owner " << c.owner;
        // Only the viewer's units carry the two marks.
        EXPECT_EQ(Visual(unit, H::E_VISUAL_UNIT_CAN_ATTACK) != nullptr, c.owner == kHuman);
    }
}

TEST_F(ObjectSpritesTest, MarksFollowTurnFightAndGarrison) {
    const GOID unit = New_Unit(kHuman, {3, 3});
    // The two marks, entries 9 and 10, depend on who is in turn as well as on the owner, so the
    // viewer's own unit loses them during another player's turn.
    m_Hooks.m_InTurn = kEnemy;
    ASSERT_TRUE(Refresh(unit));
    EXPECT_EQ(Present_Entries(unit), (std::vector<int>{0, 1, 5, 6, 8})) << "none while the human is not in turn";
    m_Hooks.m_InTurn = kHuman;
    ASSERT_TRUE(Refresh(unit));
    EXPECT_EQ(Present_Entries(unit), (std::vector<int>{0, 1, 5, 6, 8, 9, 10}));
    m_Hooks.m_InTurn = kEnemy;
    ASSERT_TRUE(Refresh(unit));
    EXPECT_EQ(Present_Entries(unit), (std::vector<int>{0, 1, 5, 6, 8})) << "released at the next refresh";

    m_Hooks.m_InTurn = kHuman;
    qv::CXGameObject& u = Object(unit);
    u.m_FoughtThisTurn = true;
    // With the fight used up and no move points left, neither mark has anything to announce,
    // although the human is in turn.
    u.m_MovePoints = 0;
    ASSERT_TRUE(Refresh(unit));
    EXPECT_EQ(Present_Entries(unit), (std::vector<int>{0, 1, 5, 6, 8}));

    New_Building(kHuman, {8, 8});
    // This unit has neither fought nor moved; standing in its own settlement is what takes both
    // marks away.
    const GOID garrison = New_Unit(kHuman, {8, 8});
    ASSERT_TRUE(m_pGame->Is_GameUnit_Garrison(garrison));
    ASSERT_TRUE(Refresh(garrison));
    EXPECT_EQ(Present_Entries(garrison), (std::vector<int>{0, 1, 5, 6, 8}));
}

TEST_F(ObjectSpritesTest, SettlementLayersAndFlag) {
    const GOID town = New_Building(kEnemy, {5, 5});
    static_cast<qv::CXGameBuilding&>(Object(town)).m_ColorDecrease = qv::CXColor3B(10, 20, 30);
    New_Unit(kHuman, {5, 7});  // sees the town
    Update_Vision();
    ASSERT_TRUE(Refresh(town));
    EXPECT_EQ(Present_Entries(town), (std::vector<int>{0, 1, 2, 3, 4}));
    // In sight, layers 0 and 2 take the decrease off white, 255 - 10 = 245 for red, while layers 1
    // and 3 stay white.
    const stage::Color3 colours[4] = {C3(245, 235, 225), C3(255, 255, 255), C3(245, 235, 225), C3(255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Visual(town, i)->Get_Texture_Cell(), i);
        EXPECT_EQ(Sprite(town, i)->local_z(), i);
        EXPECT_EQ(Sprite(town, i)->color(), colours[i]) << "layer " << i;
        // Each layer is shifted right by its own number, so layer 3 stands 3 pixels from the
        // object's position.
        Expect_Offset(town, i, static_cast<float>(i), 0);
    }
    Expect_Offset(town, H::E_VISUAL_BUILDING_FLAG, 41, -12);
    EXPECT_EQ(Sprite(town, H::E_VISUAL_BUILDING_FLAG)->running_actions(), 0u) << "a settlement's flag does not wave";

    // A unit on the settlement takes the flag away while the settlement is seen...
    New_Unit(kEnemy, {5, 5});
    ASSERT_TRUE(Refresh(town));
    EXPECT_EQ(Visual(town, H::E_VISUAL_BUILDING_FLAG), nullptr);
    // ...but a foreign settlement out of sight shows it, darkened.
    m_pGame->Release_GameObject(m_pGame->Get_GameUnit_ID_At_Tile({5, 7}));
    // The unit that saw the town is gone. The tile lookup is renewed first and vision after it, so
    // that the refresh finds the town out of sight.
    Sync_Tile_Lookup();
    Update_Vision();
    ASSERT_TRUE(Refresh(town));
    // The enemy unit still stands on the tile, so it is the lost sight alone that brings the flag
    // back.
    ASSERT_NE(Visual(town, H::E_VISUAL_BUILDING_FLAG), nullptr);
    EXPECT_EQ(Sprite(town, H::E_VISUAL_BUILDING_FLAG)->color(), C3(200, 200, 200));
    // Darkening takes another 55 off each channel: 255 - 10 - 55 = 190 for this layer, and 200 for
    // the flag, which has no decrease.
    EXPECT_EQ(Sprite(town, 0)->color(), C3(190, 180, 170));
}

TEST_F(ObjectSpritesTest, VisionHidesUnitsAndDarkensSettlements) {
    const GOID scout = New_Unit(kHuman, {3, 3});
    const GOID enemy = New_Unit(kEnemy, {3, 5});
    const GOID town = New_Building(kEnemy, {4, 4});
    const GOID ruin = New_Building(kEnemy, {2, 4}, kRuin);
    static_cast<qv::CXGameBuilding&>(Object(town)).m_ColorDecrease = qv::CXColor3B(10, 20, 30);
    // The ruin gets the same decrease as the town to show that it is ignored: its layers are plain
    // white in sight and plain 200 out of sight.
    static_cast<qv::CXGameBuilding&>(Object(ruin)).m_ColorDecrease = qv::CXColor3B(10, 20, 30);
    Update_Vision();
    for (const GOID id : {scout, enemy, town, ruin}) ASSERT_TRUE(Refresh(id));
    ASSERT_TRUE(m_Items.Update_For_Vision(kHuman, kMap));
    EXPECT_TRUE(Sprite(enemy, H::E_VISUAL_UNIT_BODY)->visible());

    // The scout walks away: the enemy goes from view in the same frame, the settlements darken.
    ASSERT_TRUE(m_pGame->Move_GameObject_To_Tile(scout, {15, 25}, true, false).m_Moved);
    Sync_Tile_Lookup();
    Update_Vision();
    // No object is refreshed after the move, so hiding and darkening have to come from this call
    // alone.
    ASSERT_TRUE(m_Items.Update_For_Vision(kHuman, kMap));
    EXPECT_FALSE(Object(enemy).m_Visible);
    // The sprites are only hidden and keep their entries, so they can be shown again without being
    // made anew.
    for (const int entry : {0, 1, 5, 6, 8}) EXPECT_FALSE(Sprite(enemy, entry)->visible()) << entry;
    // For a settlement this flag means being in sight and not being drawn: its layers stay visible
    // below.
    EXPECT_FALSE(Object(town).m_Visible);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Sprite(town, i)->visible());
        // Out of sight the decrease reaches all four layers, unlike in sight, where layers 1 and 3
        // stay white.
        EXPECT_EQ(Sprite(town, i)->color(), C3(190, 180, 170)) << "layer " << i;
        EXPECT_EQ(Sprite(ruin, i)->color(), C3(200, 200, 200)) << "layer " << i;
    }
    EXPECT_TRUE(Sprite(scout, H::E_VISUAL_UNIT_BODY)->visible()) << "the viewer's own units are not touched";

    ASSERT_TRUE(m_pGame->Get_VisionHandler().Enable_All_In_Vision());
    // Restores visibility and full colours from the kept sprites; nothing has moved or been
    // refreshed in between.
    ASSERT_TRUE(m_Items.Update_For_Vision(kHuman, kMap));
    EXPECT_TRUE(Sprite(enemy, H::E_VISUAL_UNIT_BODY)->visible());
    EXPECT_EQ(Sprite(town, 0)->color(), C3(245, 235, 225));
    EXPECT_EQ(Sprite(ruin, 0)->color(), C3(255, 255, 255));
}

TEST_F(ObjectSpritesTest, CursorResumesWithTheTwentySixthObject) {
    std::vector<GOID> ids;
    // Fills rows 0 to 14 of column 1 and then of column 3, so every unit has a tile of its own.
    for (int i = 0; i < 30; ++i) ids.push_back(New_Unit(kNeutral, {i % 15, 2 * (i / 15) + 1}));
    // One update refreshes at most 25 objects, here ids[0] to ids[24], and leaves the cursor on
    // the first one not done.
    ASSERT_TRUE(m_Items.Update(kHuman, kHuman, kMap, 0.016f));
    EXPECT_EQ(Present_Entries(ids[24]).empty(), false);
    EXPECT_TRUE(Present_Entries(ids[25]).empty());
    EXPECT_EQ(m_Items.Get_Refresh_Cursor(), ids[25]);
    // Takes the five that are left and stops at the end of the list, so a full round over 30
    // objects needs two updates.
    ASSERT_TRUE(m_Items.Update(kHuman, kHuman, kMap, 0.016f));
    EXPECT_FALSE(Present_Entries(ids[29]).empty());
    EXPECT_EQ(m_Items.Get_Refresh_Cursor(), 0) << "back to the start after the last id";
}

TEST_F(ObjectSpritesTest, WalkAdvancesOnePointPer60MsAndEndsAtTheTileCentre) {
    const GOID unit = New_Unit(kHuman, {3, 3});
    ASSERT_TRUE(m_pGame->Activate_GameObject(unit, false));
    qv::CXGameObject& u = Object(unit);
    const qv::CXPoint centre = u.m_MapPosition;
    // The walk is set up by hand with one point far from the tile, so a step cannot be mistaken
    // for standing still.
    u.m_IsWalking = true;
    u.m_WalkPoints = {qv::CXPoint(10, 20)};
    u.m_WalkNextPointIndex = 0;
    u.m_WalkLastStepTime = 0;
    m_Hooks.m_Milliseconds = 60;
    ASSERT_TRUE(m_Items.Update_GameObject_Moving(kHuman, kHuman, kMap, 0.016f));
    EXPECT_FLOAT_EQ(u.m_MapPosition.x, centre.x) << "not yet: 60 ms have not passed";
    // The wait must be exceeded and not just reached, so the step comes at 61 and not at 60.
    m_Hooks.m_Milliseconds = 61;
    ASSERT_TRUE(m_Items.Update_GameObject_Moving(kHuman, kHuman, kMap, 0.016f));
    EXPECT_FLOAT_EQ(u.m_MapPosition.x, 10.0f);
    // Nothing has refreshed this unit before, so the moving update itself has to supply and place
    // its sprites.
    EXPECT_FLOAT_EQ(Sprite(unit, H::E_VISUAL_UNIT_HP)->position().y, 20.0f - 41.0f) << "the sprites follow";
    // Reaching the last point does not end the walk yet; the hook is told only by the next step,
    // which finds no further point.
    EXPECT_TRUE(m_Hooks.m_MovementModes.empty());

    // An empty point list ends at the first step.
    u.m_WalkPoints.clear();
    u.m_WalkNextPointIndex = 0;
    // The last step was at 61, so 139 ms have passed and the next one is due.
    m_Hooks.m_Milliseconds = 200;
    ASSERT_TRUE(m_Items.Update_GameObject_Moving(kHuman, kHuman, kMap, 0.016f));
    EXPECT_FALSE(u.m_IsWalking);
    EXPECT_TRUE(u.m_WalkTilePath.empty());
    // The end puts the unit back on its tile's centre, whatever point the walk had led to.
    EXPECT_FLOAT_EQ(u.m_MapPosition.x, centre.x);
    EXPECT_FLOAT_EQ(u.m_MapPosition.y, centre.y);
    EXPECT_EQ(m_Hooks.m_MovementModes, (std::vector<GOID>{unit}));
}

TEST_F(ObjectSpritesTest, MissingObjectOrMapNodeTouchesNothing) {
    const GOID unit = New_Unit(kHuman, {3, 3});
    // Each call spoils one argument, the map node or the object id, and keeps the others valid, so
    // every check is reached by itself.
    EXPECT_FALSE(m_Items.Update_GameObject_All_GFXItem(unit, kHuman, kHuman, kMap + 1));
    EXPECT_FALSE(m_Items.Update_GameObject_All_GFXItem(unit + 1, kHuman, kHuman, kMap));
    EXPECT_FALSE(m_Items.Update_GameObject_All_GFXItem(-1, kHuman, kHuman, kMap));
    EXPECT_FALSE(m_Items.Update_For_Vision(kHuman, kMap + 1));
    EXPECT_FALSE(m_Items.Update(kHuman, kHuman, kMap + 1, 0.016f));
    EXPECT_TRUE(Present_Entries(unit).empty());
    // A refused call must not leave a sprite behind that no object knows of.
    EXPECT_EQ(m_Items.Get_Numof_Items(), 0);
}

TEST_F(ObjectSpritesTest, ReleasingAllSpritesLetsTheNextRefreshesRecreateThem) {
    const GOID first = New_Unit(kHuman, {3, 3});
    const GOID second = New_Unit(kEnemy, {3, 5});
    ASSERT_TRUE(Refresh(first));
    ASSERT_TRUE(Refresh(second));
    ASSERT_TRUE(m_Items.Release_All_GFXItem());
    EXPECT_EQ(m_Items.Get_Numof_Items(), 0);
    // The objects' tables are cleared together with the store. Ids are given out again, so an old
    // entry would later point at another object's sprite.
    EXPECT_TRUE(Present_Entries(first).empty());
    EXPECT_TRUE(Object(first).Get_All_Visual_ID_As_List().empty());

    // The second unit now takes the ids the first one had.
    ASSERT_TRUE(Refresh(second));
    ASSERT_TRUE(Refresh(first));
    const qv::CXList<CXID> firstIds = Object(first).Get_All_Visual_ID_As_List();
    const qv::CXList<CXID> secondIds = Object(second).Get_All_Visual_ID_As_List();
    // The human's unit has 7 sprites and the enemy's 5, having no marks. A total of 12 shows that
    // none is missing or left over.
    EXPECT_EQ(m_Items.Get_Numof_Items(), static_cast<int>(firstIds.size() + secondIds.size()));
    for (const CXID id : firstIds) EXPECT_FALSE(secondIds.Is_In_List(id)) << "shared sprite " << id;
    // With a shared sprite, the later refresh would have dragged it away from the other unit.
    Expect_Offset(first, H::E_VISUAL_UNIT_HP, 0, -41);
    Expect_Offset(second, H::E_VISUAL_UNIT_HP, 0, -41);
}

TEST_F(ObjectSpritesTest, BattleFacingRefreshesThroughTheHooks) {
    const GOID a = New_Unit(kHuman, {3, 3});
    const GOID b = New_Unit(kEnemy, {3, 4});
    // No refresh is called in this test, so the sprites can only come from the game calling its
    // hooks.
    ASSERT_TRUE(m_pGame->Set_Facing_Each_other(a, b, true));
    EXPECT_FALSE(Present_Entries(a).empty());
    EXPECT_FALSE(Present_Entries(b).empty());
}

TEST_F(ObjectSpritesTest, ItemStoreAndBatches) {
    qv::CXID id = -1;
    EXPECT_FALSE(m_Items.Create_GFXItem(id, 30, 0, qv::CXPoint())) << "a group without a batch";
    EXPECT_FALSE(m_Items.Create_GFXItem(id, 2, qv::CXString("no_such_frame"), qv::CXPoint()));
    // Slot 32 lies past the end of the batch slots, while slot 0 already holds the batch checked
    // below.
    EXPECT_FALSE(m_Items.Create_BatchSystem(32, m_CityTex, 0));
    EXPECT_FALSE(m_Items.Create_BatchSystem(0, m_CityTex, 0)) << "slot in use";
    EXPECT_EQ(m_Items.Get_Batch_Node(0)->local_z(), 71);
    std::vector<qv::CXID> ids;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(m_Items.Create_GFXItem(id, H::E_GROUP_OBJECT_INFO, i, qv::CXPoint(1, 2)));
        ids.push_back(id);
    }
    // The ids start at 0, so the failed creations above have used none up.
    EXPECT_EQ(ids, (std::vector<qv::CXID>{0, 1, 2, 3, 4, 5})) << "the store grows past its first 4 slots";
    EXPECT_EQ(m_Items.Get_Batch_Node(H::E_GROUP_OBJECT_INFO)->child_count(), 6u);
    qv::CXList<qv::CXID> some{1, 3, 99};
    // Id 99 does not exist and is passed over without failing the list, so 6 - 2 = 4 sprites
    // remain.
    EXPECT_TRUE(m_Items.Release_All_GFXItem_In_List(some));
    EXPECT_EQ(m_Items.Get_Numof_Items(), 4);
    // Released alone, an id that is already gone is reported as a failure, unlike in a list.
    EXPECT_FALSE(m_Items.Release_GFXItem(1));
    ASSERT_TRUE(m_Items.Shutdown());
    const std::string log = Log(qv::CXGameRoot::C_GameLog_Name);
    // Both sides of each pair must match: the list gave back two of the six sprites and Shutdown
    // the other four, along with all five batches.
    EXPECT_TRUE(qv_test::Contains(log, "Success - CXGameGFXItemHandler::Shutdown()\nBatch Create/Release: 5/5\n\n"
                                       "Visual: Create/Release:\n6/6\nVisual: BatchAdd/BatchRemove:\n6/6\n\n\n"))
        << log;
}

}  // namespace
}  // namespace gfx_test
