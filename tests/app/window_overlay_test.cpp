// The window picture overlays of the launched application: attached in order, their items
// placed from the units and settlements their windows are about, the battle marks, following
// the window's visibility and z-order, and three windows on screen.
#include <string>
#include <vector>

#include "app/CAppSys.h"
#include "app/CXGUIOverlayWindows.h"
#include "app/QVAppResourceIDs.h"
#include "app/QVAppWindows.h"
#include "engine/core/CXInternalRoot.h"
#include "engine/media/CXGUIWindowOverlayItem.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameUnit.h"
#include "gamegfx/CXGObjTexInfoProvider.h"
#include "stage/sprite.h"
#include "stage/sprite_batch.h"
#include "tests/app/app_fixture.h"
#include "tests/app/window_pictures_support.h"

namespace app_test {
namespace {

using qv::APP;

// Units take ids 0 and 1 and the settlement 240. SetUp passes these explicitly, so the tests can
// refer to the objects by constant.
constexpr qv::GOID C_Attacker = 0;
constexpr qv::GOID C_Defender = 1;
constexpr qv::GOID C_Settlement = 240;
// Unit and settlement types live in separate tables, so both using 1 is no clash. The two units
// need different types, so that a test can change one side without touching the other.
constexpr int C_Attacker_Type = 1;
constexpr int C_Defender_Type = 2;
constexpr int C_Settlement_Type = 1;

// Each test starts with two units of opposing players and one settlement, and with the ids in APP
// pointing at them. The overlays draw from those ids when a window is shown, so a test changes
// types or units first and opens the window afterwards.
class WindowOverlayTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        ASSERT_TRUE(Ensure_Gameplay_Windows_Built());
        // Players come before the objects because each object is created for a player number.
        for (qv::POID p = 0; p < 2; ++p) ASSERT_NE(Game().Create_GamePlayer("P", true, p), nullptr);
        ASSERT_NE(Game().Create_GameObject_Unit(0, {3, 3}, C_Attacker_Type, true, C_Attacker), nullptr);
        ASSERT_NE(Game().Create_GameObject_Unit(1, {3, 4}, C_Defender_Type, true, C_Defender), nullptr);
        ASSERT_NE(Game().Create_GameObject_Building(0, {5, 5}, C_Settlement_Type, true, C_Settlement), nullptr);
        // The attacker doubles as the moving unit, the choice unit and the take-over unit, so
        // changing its type alters the unit picture in all of those windows at once.
        APP.m_MovingUnit = C_Attacker;
        APP.m_Defender = C_Defender;
        APP.m_BuildingInfo_GOID = C_Settlement;
        APP.m_ActivationChoice_Unit = C_Attacker;
        APP.m_ActivationChoice_Building = C_Settlement;
        APP.m_TakeWindow_Unit = C_Attacker;
        APP.m_TakeWindow_Building = C_Settlement;
        // No id above is set for the heal window. Its picture is that of the attacker, made the
        // active object here.
        ASSERT_TRUE(Game().Activate_GameObject(C_Attacker, false));
    }
    void TearDown() override {
        // APP outlives the test, so its ids are reset before the base class tears down. Zero is
        // also the attacker's id in this fixture, so it does not by itself mean "no object".
        APP.m_MovingUnit = APP.m_Defender = APP.m_BuildingInfo_GOID = 0;
        APP.m_ActivationChoice_Unit = APP.m_ActivationChoice_Building = 0;
        APP.m_TakeWindow_Unit = APP.m_TakeWindow_Building = 0;
        GameplayTest::TearDown();
    }
    static qv::CXGameHandler& Game() { return qv::root.GameHandler; }
    // Dereferences the lookup directly, so the id must belong to an existing unit.
    static qv::CXGameUnit& Unit(qv::GOID id) { return *Game().Get_GameUnit_By_Index(id); }
    static qv::CXGUIWindowOverlayItem& Item(qv::CXID id) {
        qv::CXGUIWindowOverlayItem* pItem = qv::root.OverlayItemHandler.Get_Item_Pointer_By_ID(id);
        // A non-fatal check, because the fatal kind cannot be used in a function that returns a
        // value. The shared empty item below gives the caller a reference that stays valid after
        // the failure is recorded.
        EXPECT_NE(pItem, nullptr) << "item " << id;
        static qv::CXGUIWindowOverlayItem none;
        return pItem != nullptr ? *pItem : none;
    }
    static stage::Sprite& Sprite(qv::CXID id) { return *Item(id).Get_Sprite(); }
    // Converts the engine's rectangle to the stage's type, so that it can be compared with a
    // sprite's texture rectangle.
    static stage::Rect Cell_Rect(qv::CXID texture, int cell) {
        const qv::CXRect r = qv::rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(texture, cell);
        return {r.origin.x, r.origin.y, r.size.width, r.size.height};
    }
    // The expected place is the window's corner plus the base point plus the layer's offset times
    // k; the base point itself is not scaled. With a window at (100,50), base (130,199), offset
    // (5,6) and k 1.4 this gives (237, 257.4).
    static stage::Vec2 At(const qv::GXWindow& window, float bx, float by, qv::CXPoint offset, float k) {
        const qv::CXPoint p = window.Get_Screen_Position();
        return {p.x + bx + offset.x * k, p.y + by + offset.y * k};
    }
    // Shows the window as its callers do: hidden first, so that its overlay redraws.
    static void Open(qv::GXWindow& window) {
        window.Set_Visible(false);
        window.Set_Visible(true);
    }
    static stage::Texture* Horse_Texture() {
        return qv::rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(qv::IDTexture_UNIT_Horse_sheet_i0);
    }

    // Some pixel inside the sprite's box on screen passes the test.
    template <typename F>
    static bool Any_Pixel_In(const SDL_Surface& shot, const stage::Sprite& sprite, F&& test) {
        // The box is built around the sprite's position as its centre, so this suits sprites with
        // a (0.5, 0.5) anchor and not the battle marks, which are anchored at a corner.
        const float w = sprite.content_size().width * sprite.scale();
        const float h = sprite.content_size().height * sprite.scale();
        const stage::Vec2 c = sprite.position();
        // One pixel is left off at each edge. A height of 40 around y 100 is sampled from 81 up
        // to, but not including, 119.
        for (float y = c.y - h / 2 + 1; y < c.y + h / 2 - 1; y += 1.0f) {
            for (float x = c.x - w / 2 + 1; x < c.x + w / 2 - 1; x += 1.0f) {
                if (test(Pixel(shot, x, y))) return true;
            }
        }
        // Also the answer for a box two pixels wide or high or smaller, since no sample falls
        // inside it.
        return false;
    }
    // The thresholds leave some room for blending: red must be clearly present while green and
    // blue stay close to zero.
    static bool Is_Red_Only(const stage::Color4& c) { return c.r > 60 && c.g < 16 && c.b < 16; }
};

TEST_F(WindowOverlayTest, SevenOverlaysAttachInOrderAndASecondInitializeIsRefused) {
    // The order of the rows matters, since a row's index is the overlay ID expected for it.
    const struct {
        qv::CXGUIWindowOverlay* pOverlay;
        qv::GXWindow* pWindow;
    } attached[] = {
        {&qv::GUIWindowOverlay_DoBattle, &qv::win_S4_WDoBattle},
        {&qv::GUIWindowOverlay_GameObjectActivationChoice, &qv::win_S4_WGameObjectActivationChoice},
        {&qv::GUIWindowOverlay_BuildingInfo, &qv::win_S4_WBuildingInfo},
        {&qv::GUIWindowOverlay_BuildingRuinInfo, &qv::win_S4_WBuildingRuinInfo},
        {&qv::GUIWindowOverlay_HealUnit_EXP, &qv::win_S4_WHealUnit_EXP},
        {&qv::GUIWindowOverlay_BuildingTakeConfirm, &qv::win_S4_WBuildingTakeConfirm},
        {&qv::GUIWindowOverlay_BuildUnit, &qv::win_S4_WBuildUnit},
    };
    for (qv::CXID id = 0; id < 7; ++id) {
        SCOPED_TRACE(id);
        const auto& a = attached[id];
        EXPECT_TRUE(a.pOverlay->Is_Ready_To_Use());
        EXPECT_EQ(a.pOverlay->Get_ID(), id);
        EXPECT_TRUE(a.pWindow->m_OverlayAttached);
        EXPECT_EQ(a.pWindow->m_OverlayID, id);
    }
    // Of the two heal windows only the EXP one has an overlay.
    EXPECT_FALSE(qv::win_S4_WHealUnit_REC.m_OverlayAttached);
    // 8 battle items, 6 choice, 4 + 4 settlement, 2 heal, 6 take.
    EXPECT_EQ(qv::root.OverlayItemHandler.Get_Created_Count(), 30);
    // A refused second call must also leave the item count at 30, otherwise each overlay would own
    // a second set of sprites.
    for (const auto& a : attached) EXPECT_FALSE(a.pOverlay->Initialize());
    EXPECT_EQ(qv::root.OverlayItemHandler.Get_Created_Count(), 30);
    // The build-unit overlay draws nothing, on demand too.
    EXPECT_TRUE(qv::rootInternal.Get_WindowOverlayHandler().Update_All_OverlayItems(6));
}

TEST_F(WindowOverlayTest, TheBattlePictureTakesTheMountCellByArcherFlagAndTheFacingByRole) {
    // The attacker's type has first cell 4 and the defender's 6. Facing right, an archer takes the
    // second cell of the pair (5) and others the first (4); facing left it is the other way round,
    // 6 for an archer and 7 for others.
    const struct {
        bool attackerArcher, defenderArcher;
        int attackerCell, defenderCell;
    } cases[] = {
        {true, true, 5, 6},
        {false, false, 4, 7},
        {true, false, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.attackerArcher) + std::to_string(c.defenderArcher));
        // Both types must be changed before the window opens, because the picture is taken from
        // them at that moment.
        ScopedUnitType attacker(Unit_Type(C_Attacker_Type),
                                [&](qv::CXGameUnitType& t) { Make_Test_UnitType(t, c.attackerArcher, true, 4); });
        // The defender is made without the cavalry flag and still follows the archer rule, so in
        // this overlay the archer flag alone picks the cell. The unit sheet reverses the cells
        // only for mounted archers.
        ScopedUnitType defender(Unit_Type(C_Defender_Type),
                                [&](qv::CXGameUnitType& t) { Make_Test_UnitType(t, c.defenderArcher, false, 6); });
        Open(qv::win_S4_WDoBattle);
        const qv::FXGUIWindowOverlay_DoBattle& battle = qv::GUIWindowOverlay_DoBattle;
        const qv::GXWindow& window = qv::win_S4_WDoBattle;

        stage::Sprite& mount = Sprite(battle.m_Attacker.m_Mount);
        EXPECT_TRUE(mount.visible());
        EXPECT_EQ(mount.texture(), Horse_Texture());
        EXPECT_EQ(mount.texture_rect(), Cell_Rect(qv::IDTexture_UNIT_Horse_sheet_i0, c.attackerCell));
        // The offset (5,6) grows to (7, 8.4) at scale 1.4, which puts the mount at (137, 207.4)
        // from the window's corner.
        EXPECT_EQ(mount.position(), At(window, 130, 199, {5, 6}, 1.4f));
        EXPECT_EQ(mount.scale(), 1.4f);
        EXPECT_EQ(mount.anchor(), stage::Vec2(0.5f, 0.5f));
        EXPECT_EQ(mount.color(), (stage::Color3{215, 155, 55}));
        stage::Sprite& body = Sprite(battle.m_Attacker.m_Body);
        EXPECT_EQ(body.frame_name(), "tolvadin_1_b.png");
        EXPECT_EQ(body.position(), At(window, 130, 199, {9, 10}, 1.4f));

        // The left-facing side has its own offsets, (3,4) for the mount and (7,8) for the body, in
        // place of the attacker's (5,6) and (9,10).
        stage::Sprite& defenderMount = Sprite(battle.m_Defender.m_Mount);
        EXPECT_EQ(defenderMount.texture_rect(), Cell_Rect(qv::IDTexture_UNIT_Horse_sheet_i0, c.defenderCell));
        EXPECT_EQ(defenderMount.position(), At(window, 317, 199, {3, 4}, 1.4f));
        stage::Sprite& defenderBody = Sprite(battle.m_Defender.m_Body);
        EXPECT_EQ(defenderBody.frame_name(), "tolvadin_1_a.png");
        EXPECT_EQ(defenderBody.position(), At(window, 317, 199, {7, 8}, 1.4f));
        EXPECT_TRUE(defenderBody.visible());
    }
}

TEST_F(WindowOverlayTest, TheUnitPicturesOfTheOtherWindows) {
    // First cell 4 with the archer flag set gives mount cell 5 in each of the three windows.
    ScopedUnitType unit(Unit_Type(C_Attacker_Type), [](qv::CXGameUnitType& t) { Make_Test_UnitType(t, true, true, 4); });
    // Only the body's frame depends on the window: the heal window uses the right-facing one, the
    // other two the left-facing one. The mount cell and both offsets are the same in all three.
    const struct {
        qv::GXWindow* pWindow;
        const qv::SXOverlayUnitItems* pItems;
        float bx, by, k;
        const char* frame;
    } cases[] = {
        {&qv::win_S4_WHealUnit_EXP, &qv::GUIWindowOverlay_HealUnit_EXP.m_Unit, 170, 70, 1.0f, "tolvadin_1_b.png"},
        {&qv::win_S4_WGameObjectActivationChoice, &qv::GUIWindowOverlay_GameObjectActivationChoice.m_Unit, 60, 50, 0.9f,
         "tolvadin_1_a.png"},
        {&qv::win_S4_WBuildingTakeConfirm, &qv::GUIWindowOverlay_BuildingTakeConfirm.m_Unit, 100, 330, 1.2f,
         "tolvadin_1_a.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bx);
        Open(*c.pWindow);
        stage::Sprite& mount = Sprite(c.pItems->m_Mount);
        EXPECT_TRUE(mount.visible());
        EXPECT_EQ(mount.position(), At(*c.pWindow, c.bx, c.by, {5, 6}, c.k));
        EXPECT_EQ(mount.scale(), c.k);
        EXPECT_EQ(mount.texture_rect(), Cell_Rect(qv::IDTexture_UNIT_Horse_sheet_i0, 5));
        stage::Sprite& body = Sprite(c.pItems->m_Body);
        EXPECT_EQ(body.frame_name(), c.frame);
        // In the choice window, for example, the body stands at 60 + 9 * 0.9 = 68.1 across and 50
        // + 10 * 0.9 = 59 down.
        EXPECT_EQ(body.position(), At(*c.pWindow, c.bx, c.by, {9, 10}, c.k));
        c.pWindow->Set_Visible(false);
    }
}

TEST_F(WindowOverlayTest, ADisabledLayerShowsNothingInAnyWindow) {
    // From the battle window only the attacker is listed, since the defender has another type that
    // this test leaves alone.
    const struct {
        qv::GXWindow* pWindow;
        const qv::SXOverlayUnitItems* pItems;
    } windows[] = {
        {&qv::win_S4_WDoBattle, &qv::GUIWindowOverlay_DoBattle.m_Attacker},
        {&qv::win_S4_WHealUnit_EXP, &qv::GUIWindowOverlay_HealUnit_EXP.m_Unit},
        {&qv::win_S4_WGameObjectActivationChoice, &qv::GUIWindowOverlay_GameObjectActivationChoice.m_Unit},
        {&qv::win_S4_WBuildingTakeConfirm, &qv::GUIWindowOverlay_BuildingTakeConfirm.m_Unit},
    };
    // Layer 0 is the mount and layer 1 the body, so each pass switches off one of them and expects
    // the other to stay.
    for (const int disabled : {0, 1}) {
        ScopedUnitType unit(Unit_Type(C_Attacker_Type), [&](qv::CXGameUnitType& t) {
            Make_Test_UnitType(t, false, true, 4);
            t.m_Layers[static_cast<std::size_t>(disabled)].m_Enabled = false;
        });
        for (const auto& w : windows) {
            SCOPED_TRACE(std::to_string(disabled) + " " + std::to_string(w.pWindow->Get_ID()));
            Open(*w.pWindow);
            // With layer 0 disabled this expects a hidden mount and the next line a visible body;
            // with layer 1 disabled the two swap.
            EXPECT_EQ(Sprite(w.pItems->m_Mount).visible(), disabled != 0);
            EXPECT_EQ(Sprite(w.pItems->m_Body).visible(), disabled != 1);
            w.pWindow->Set_Visible(false);
        }
    }
}

TEST_F(WindowOverlayTest, SettlementLayersByWindowAndTheFirstLayerOfCell31) {
    // The settlement info window multiplies its own scale by the layer's, 0.9 * 2 = 1.8, while the
    // other three ignore the layer's scale. A first layer with cell 31 is drawn at 1.2 times the
    // window's scale everywhere, for example 0.85 * 1.2 = 1.02, and the layer's own 2 no longer
    // counts.
    const struct {
        qv::GXWindow* pWindow;
        const qv::SXOverlaySettlementItems* pItems;
        float bx, by, k;
        float scaleOfLayerScale2;
        float scaleOfCell31;
    } cases[] = {
        {&qv::win_S4_WBuildingInfo, &qv::GUIWindowOverlay_BuildingInfo.m_Settlement, 60, 154, 0.9f, 1.8f, 1.08f},
        {&qv::win_S4_WBuildingRuinInfo, &qv::GUIWindowOverlay_BuildingRuinInfo.m_Settlement, 60, 200, 0.85f, 0.85f, 1.02f},
        {&qv::win_S4_WGameObjectActivationChoice, &qv::GUIWindowOverlay_GameObjectActivationChoice.m_Settlement, 60, 155,
         0.9f, 0.9f, 1.08f},
        {&qv::win_S4_WBuildingTakeConfirm, &qv::GUIWindowOverlay_BuildingTakeConfirm.m_Settlement, 100, 100, 1.2f, 1.2f,
         1.44f},
    };
    for (const bool cell31 : {false, true}) {
        ScopedBuildingType settlement(Building_Type(C_Settlement_Type), [&](qv::CXGameBuildingType& t) {
            for (std::size_t i = 0; i < t.m_Layers.size(); ++i) {
                // Each layer gets its own cell, from 2 upwards, and its own x offset, so layers
                // drawn in the wrong order would be noticed.
                t.m_Layers[i] = {true, static_cast<int>(2 + i), {10.0f * i, -4.0f}, 2.0f};
            }
            if (cell31) t.m_Layers[0].m_TexCell = 31;
            // A gap in the middle shows that a disabled layer is hidden without the later layers
            // moving up into its place.
            t.m_Layers[2].m_Enabled = false;
        });
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(cell31) + " " + std::to_string(c.bx) + "," + std::to_string(c.by));
            Open(*c.pWindow);
            for (std::size_t i = 0; i < 4; ++i) {
                stage::Sprite& layer = Sprite(c.pItems->m_Layers[i]);
                EXPECT_EQ(layer.visible(), i != 2) << i;
                // For the disabled layer only its being hidden is checked; its position and cell
                // are left open.
                if (i == 2) continue;
                // Layer 1 in the info window, for example, lands at 60 + 10 * 0.9 = 69 across and
                // 154 - 4 * 0.9 = 150.4 down.
                EXPECT_EQ(layer.position(), At(*c.pWindow, c.bx, c.by, {10.0f * i, -4.0f}, c.k)) << i;
                EXPECT_EQ(layer.texture_rect(),
                          Cell_Rect(qv::IDTexture_CITY_sheet_001, cell31 && i == 0 ? 31 : static_cast<int>(2 + i)));
                // The scale can be a product of two floats, so a last-digit rounding difference
                // has to be allowed.
                EXPECT_FLOAT_EQ(layer.scale(), cell31 && i == 0 ? c.scaleOfCell31 : c.scaleOfLayerScale2) << i;
                EXPECT_EQ(layer.anchor(), stage::Vec2(0.5f, 0.5f));
                EXPECT_EQ(layer.local_z(), c.pWindow->Get_Batch_Node()->local_z() + 8);
            }
            c.pWindow->Set_Visible(false);
        }
    }
}

TEST_F(WindowOverlayTest, TheBattleMarksAndANewBarAfterAFight) {
    ScopedUnitType attacker(Unit_Type(C_Attacker_Type), [](qv::CXGameUnitType& t) { Make_Test_UnitType(t, false, true, 4); });
    // The two sides are set apart on purpose: the attacker has full health and 2000 experience,
    // which is the third level cell, and the defender half health and the first level.
    Unit(C_Attacker).m_Experiance = 2000;
    Unit(C_Defender).Set_HealthPoints(Unit(C_Defender).m_MaxHealthPoints / 2);
    Open(qv::win_S4_WDoBattle);
    const qv::FXGUIWindowOverlay_DoBattle& battle = qv::GUIWindowOverlay_DoBattle;
    const qv::GXWindow& window = qv::win_S4_WDoBattle;
    // dx and dy count straight from the window's corner. The marks are anchored at their own
    // corner, so their scale does not shift them.
    const struct {
        qv::CXID item;
        float dx, dy;
        int cell;
        float scale;
        stage::Color3 color;
    } marks[] = {
        {battle.m_ID_Attacker_HP, 87, 128, qv::C_GObjInfo_Cell_HP_Full, 1.8f, {0, 255, 0}},
        {battle.m_ID_Defender_HP, 274, 128, qv::CXGObjTexInfoProvider::Get_TextureCell__Unit_HP(
                                                Unit(C_Defender).m_HealthPoints, Unit(C_Defender).m_MaxHealthPoints),
         1.8f, {255, 16, 16}},
        {battle.m_ID_Attacker_Exp, 89, 220, qv::C_GObjInfo_Cell_ExpLevel_First + 2, 1.2f, {255, 255, 255}},
        {battle.m_ID_Defender_Exp, 276, 220, qv::C_GObjInfo_Cell_ExpLevel_First, 1.2f, {255, 255, 255}},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.dx);
        stage::Sprite& mark = Sprite(m.item);
        EXPECT_TRUE(mark.visible());
        EXPECT_EQ(mark.position(), stage::Vec2(window.Get_Screen_Position().x + m.dx, window.Get_Screen_Position().y + m.dy));
        EXPECT_EQ(mark.texture_rect(), Cell_Rect(qv::IDTexture_GOBJINFO_sheet_001, m.cell));
        EXPECT_EQ(mark.scale(), m.scale);
        EXPECT_EQ(mark.color(), m.color);
        EXPECT_EQ(mark.anchor(), stage::Vec2(0.0f, 0.0f));
    }

    // Hiding keeps the items as they are; the next opening draws the new hit points.
    const stage::Rect before = Sprite(battle.m_ID_Defender_HP).texture_rect();
    qv::win_S4_WDoBattle.Set_Visible(false);
    EXPECT_FALSE(Sprite(battle.m_ID_Defender_HP).visible());
    Unit(C_Defender).Set_HealthPoints(1);
    // Hiding a window that is already hidden must not redraw either, although the hit points have
    // changed by now.
    qv::win_S4_WDoBattle.Set_Visible(false);
    EXPECT_EQ(Sprite(battle.m_ID_Defender_HP).texture_rect(), before);
    // Going from hidden to visible is what triggers the redraw, so only now does the bar for one
    // hit point appear.
    qv::win_S4_WDoBattle.Set_Visible(true);
    EXPECT_EQ(Sprite(battle.m_ID_Defender_HP).texture_rect(),
              Cell_Rect(qv::IDTexture_GOBJINFO_sheet_001,
                        qv::CXGObjTexInfoProvider::Get_TextureCell__Unit_HP(1, Unit(C_Defender).m_MaxHealthPoints)));
}

TEST_F(WindowOverlayTest, TheItemsLieEightAboveTheWindow) {
    qv::GXWindow& window = qv::win_S4_WDoBattle;
    Open(window);
    const qv::FXGUIWindowOverlay_DoBattle& battle = qv::GUIWindowOverlay_DoBattle;
    // All eight battle items are checked, since one left behind after a change of order could end
    // up under its own window.
    const qv::CXID items[] = {battle.m_Attacker.m_Mount, battle.m_Attacker.m_Body, battle.m_Defender.m_Mount,
                              battle.m_Defender.m_Body,  battle.m_ID_Attacker_HP,  battle.m_ID_Defender_HP,
                              battle.m_ID_Attacker_Exp,  battle.m_ID_Defender_Exp};
    for (const qv::CXID item : items) EXPECT_EQ(Sprite(item).local_z(), window.Get_Batch_Node()->local_z() + 8);
    // The window stays open here, so the items have to follow the new order without being redrawn
    // by an opening.
    window._Set_Z_Order(300);
    for (const qv::CXID item : items) EXPECT_EQ(Sprite(item).local_z(), window.Get_Batch_Node()->local_z() + 8);
    // Fixes the absolute value as well: the batch node lies one above the order set, so 300 + 1 +
    // 8 = 309.
    EXPECT_EQ(Sprite(items[0]).local_z(), 309);
}

TEST_F(WindowOverlayTest, AMissingFrameOrObjectKeepsThePreviousPicture) {
    // A first opening with the type unchanged gives the sprite a real frame to fall back on.
    Open(qv::win_S4_WDoBattle);
    const qv::FXGUIWindowOverlay_DoBattle& battle = qv::GUIWindowOverlay_DoBattle;
    const std::string frame = Sprite(battle.m_Attacker.m_Body).frame_name();
    // An empty name here would mean nothing had been drawn, and the later comparison would prove
    // nothing.
    ASSERT_FALSE(frame.empty());
    {
        ScopedUnitType attacker(Unit_Type(C_Attacker_Type), [](qv::CXGameUnitType& t) {
            Make_Test_UnitType(t, false, true, 4);
            t.m_FrameFacingRight = "no_such_frame.png";
        });
        Open(qv::win_S4_WDoBattle);
        // The overlay keeps the earlier frame when the new one is unknown, unlike the unit sheet,
        // which leaves such a copy out.
        EXPECT_EQ(Sprite(battle.m_Attacker.m_Body).frame_name(), frame);
        EXPECT_TRUE(Sprite(battle.m_Attacker.m_Body).visible());
    }
    // Without a defender nothing is redrawn; showing brings back the last pictures.
    const stage::Vec2 mountAt = Sprite(battle.m_Attacker.m_Mount).position();
    qv::win_S4_WDoBattle.Set_Visible(false);
    // The fixture creates only the objects 0, 1 and 240, so 7 names no unit.
    APP.m_Defender = 7;
    // Moving the window makes a redraw detectable, because fresh pictures would be placed from the
    // new corner. An unchanged position therefore proves that none took place.
    qv::win_S4_WDoBattle.Set_Screen_Position({20, 100});
    qv::win_S4_WDoBattle.Set_Visible(true);
    EXPECT_TRUE(Sprite(battle.m_Attacker.m_Mount).visible());
    EXPECT_EQ(Sprite(battle.m_Attacker.m_Mount).position(), mountAt);
    // The failed redraw is reported to a direct caller, while showing the window goes ahead
    // regardless.
    EXPECT_FALSE(qv::GUIWindowOverlay_DoBattle.Update_All_OverlayItems());
}

// The first shipped type that is cavalry with a mount, an archer or not.
int Shipped_Cavalry(bool archer) {
    // The lowest matching id wins. Ids without a type return null and are passed over before the
    // pointer is used.
    for (int id = 0; id < qv::CXGameObjectTypeHandler::C_Max_UnitTypes; ++id) {
        const qv::CXGameUnitType* pType = Unit_Type(id);
        if (pType != nullptr && pType->m_IsCavalry && pType->m_IsArcher == archer && pType->m_Layers[0].m_Enabled &&
            pType->m_Layers[1].m_Enabled) {
            return id;
        }
    }
    // Callers must check for -1 before using the result as a type id.
    return -1;
}

TEST_F(WindowOverlayTest, ThePreviewShowsBothUnitsWithTheirMountsTinted) {
    // A shipped horse archer attacks a shipped horseman; the attacker's mount is tinted red only.
    const int archerType = Shipped_Cavalry(true);
    // The two searches differ in the archer flag, so they cannot return the same type and the two
    // colour changes below do not overwrite each other.
    const int horsemanType = Shipped_Cavalry(false);
    ASSERT_GE(archerType, 0);
    ASSERT_GE(horsemanType, 0);
    // The existing units are switched to the shipped types before the window opens, so real
    // pictures are drawn in place of test ones.
    Unit(C_Attacker).m_TypeID = archerType;
    Unit(C_Defender).m_TypeID = horsemanType;
    // The decrease is taken away from white: (0,255,255) leaves (255,0,0), so only red survives,
    // and (0,0,0) leaves the full (255,255,255) checked below for the defender.
    ScopedUnitType attacker(Unit_Type(archerType),
                            [](qv::CXGameUnitType& t) { t.m_ColorDecrease = qv::CXColor3B(0, 255, 255); });
    ScopedUnitType defender(Unit_Type(horsemanType),
                            [](qv::CXGameUnitType& t) { t.m_ColorDecrease = qv::CXColor3B(0, 0, 0); });
    Open(qv::win_S4_WDoBattle);
    Step_Milliseconds(16);
    const stage::sdl::SurfacePtr pShot = Screenshot("overlay_battle_preview");
    ASSERT_NE(pShot, nullptr);
    const qv::FXGUIWindowOverlay_DoBattle& battle = qv::GUIWindowOverlay_DoBattle;
    // The attacker's mount in red only; the defender's untinted.
    EXPECT_TRUE(Any_Pixel_In(*pShot, Sprite(battle.m_Attacker.m_Mount), Is_Red_Only));
    EXPECT_EQ(Sprite(battle.m_Defender.m_Mount).color(), (stage::Color3{255, 255, 255}));
    // A pixel whose blue exceeds its red by more than 60 cannot come from the red-only mount, so
    // it shows that the defender's own picture was drawn.
    EXPECT_TRUE(Any_Pixel_In(*pShot, Sprite(battle.m_Defender.m_Body), [](const stage::Color4& c) { return c.b > c.r + 60; }));
}

// Without a frame step: the frame update closes these windows when no touch keeps them open.
TEST_F(WindowOverlayTest, TheInfoWindowShowsItsSettlementAndTheHealWindowItsUnit) {
    // Makes a test for "clearly not the background". The colour is captured by value because the
    // returned function outlives the parameter. The channel differences are summed: 20, 20 and 30
    // make 70 and pass, three times 20 makes 60 and does not.
    const auto Differs_From = [](const stage::Color4& ground) {
        return [ground](const stage::Color4& c) {
            return std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > 60;
        };
    };
    qv::win_S4_WBuildingInfo.Set_Visible(true);
    stage::sdl::SurfacePtr pShot = Screenshot("overlay_settlement_info");
    ASSERT_NE(pShot, nullptr);
    const qv::CXPoint info = qv::win_S4_WBuildingInfo.Get_Screen_Position();
    // The window's ground colour is sampled eight pixels in from its corner, so the test does not
    // depend on a fixed colour.
    const auto Differs_From_Info = Differs_From(Pixel(*pShot, info.x + 8.0f, info.y + 8.0f));
    // Counted because the loop skips hidden layers and would pass without checking anything if all
    // of them were hidden.
    int shown = 0;
    for (const qv::CXID layer : qv::GUIWindowOverlay_BuildingInfo.m_Settlement.m_Layers) {
        if (!Sprite(layer).visible()) continue;
        ++shown;
        EXPECT_TRUE(Any_Pixel_In(*pShot, Sprite(layer), Differs_From_Info));
    }
    EXPECT_GT(shown, 0);
    // Closed before the next picture is taken, so that this window cannot cover the heal window.
    qv::win_S4_WBuildingInfo.Set_Visible(false);

    qv::win_S4_WHealUnit_EXP.Set_Visible(true);
    pShot = Screenshot("overlay_heal");
    ASSERT_NE(pShot, nullptr);
    const qv::CXPoint heal = qv::win_S4_WHealUnit_EXP.Get_Screen_Position();
    const qv::SXOverlayUnitItems& healed = qv::GUIWindowOverlay_HealUnit_EXP.m_Unit;
    // Fatal on purpose: for a hidden body, the pixel search would be looking at whatever else is
    // drawn in that area.
    ASSERT_TRUE(Sprite(healed.m_Body).visible());
    // The ground is sampled again from the new picture, since the heal window need not have the
    // same colour there as the info window.
    EXPECT_TRUE(Any_Pixel_In(*pShot, Sprite(healed.m_Body), Differs_From(Pixel(*pShot, heal.x + 8.0f, heal.y + 8.0f))));
}

}  // namespace
}  // namespace app_test
