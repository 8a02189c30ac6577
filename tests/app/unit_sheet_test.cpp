// The unit sheet of the launched scene: both facings of each known unit type in rows of three,
// the mount cells by facing, and the sheet on screen.
#include <string>
#include <vector>

#include "app/CAppSys.h"
#include "app/CXUnitSheetRender.h"
#include "app/QVAppResourceIDs.h"
#include "engine/core/CXInternalRoot.h"
#include "game/CXGamePlayer.h"
#include "stage/sprite.h"
#include "tests/app/app_fixture.h"
#include "tests/app/window_pictures_support.h"

namespace app_test {
namespace {

class UnitSheetTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        ASSERT_NE(qv::pLayerSS2_UnitSheetRender, nullptr);
        ASSERT_NE(qv::root.GameHandler.Create_GamePlayer("Human", true, 0), nullptr);
    }
    static qv::CXUnitSheetRender& Sheet() { return *qv::pLayerSS2_UnitSheetRender; }
    static void Know(const std::vector<int>& types) {
        qv::CXGamePlayer* pPlayer = qv::root.GameHandler.Get_GamePlayer(0);
        pPlayer->m_UnitTypes.assign(types.begin(), types.end());
    }
    static stage::Sprite* Child(std::size_t i) { return dynamic_cast<stage::Sprite*>(Sheet().children().at(i)); }
    static stage::Rect Mount_Rect(int cell) {
        const qv::CXRect r =
            qv::rootInternal.Get_TextureHandler().Get_Rect_From_Texture_RectList(qv::IDTexture_UNIT_Horse_sheet_i0, cell);
        return {r.origin.x, r.origin.y, r.size.width, r.size.height};
    }
};

TEST_F(UnitSheetTest, TypesStandInRowsOfThreeEachTwiceWithTheMountCellByFacing) {
    // Types 1 and 2 a plain horse unit and a horse archer, 3 a foot archer.
    ScopedUnitType plain(Unit_Type(1), [](qv::CXGameUnitType& t) { Make_Test_UnitType(t, false, true, 4); });
    ScopedUnitType horseArcher(Unit_Type(2), [](qv::CXGameUnitType& t) { Make_Test_UnitType(t, true, true, 6); });
    ScopedUnitType footArcher(Unit_Type(3), [](qv::CXGameUnitType& t) { Make_Test_UnitType(t, true, false, 8); });
    ASSERT_TRUE(plain.Exists() && horseArcher.Exists() && footArcher.Exists());
    Know({1, 1, 3, 2, 1, 1, 1, 1, 1, 1});

    Sheet().Show(0);

    EXPECT_TRUE(Sheet().visible());
    ASSERT_EQ(Sheet().children().size(), 40u);
    const struct {
        int index;
        float x, y;
        int leftCell, rightCell;
    } cases[] = {
        {0, 90, 100, 5, 4},
        {2, 570, 100, 9, 8},
        // The fourth type opens the second row; a cavalry archer's cells the other way round.
        {3, 90, 220, 6, 7},
        {6, 90, 340, 5, 4},
        // The tenth continues the third row.
        {9, 810, 340, 5, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const std::size_t first = static_cast<std::size_t>(c.index) * 4;
        stage::Sprite* pMountLeft = Child(first);
        stage::Sprite* pMountRight = Child(first + 1);
        stage::Sprite* pBodyLeft = Child(first + 2);
        stage::Sprite* pBodyRight = Child(first + 3);
        ASSERT_TRUE(pMountLeft && pMountRight && pBodyLeft && pBodyRight);
        EXPECT_EQ(pMountLeft->position(), stage::Vec2(c.x + 3.0f, c.y + 4.0f));
        EXPECT_EQ(pMountRight->position(), stage::Vec2(c.x + 100.0f + 5.0f, c.y + 6.0f));
        EXPECT_EQ(pBodyLeft->position(), stage::Vec2(c.x + 7.0f, c.y + 8.0f));
        EXPECT_EQ(pBodyRight->position(), stage::Vec2(c.x + 100.0f + 9.0f, c.y + 10.0f));
        EXPECT_EQ(pMountLeft->texture_rect(), Mount_Rect(c.leftCell));
        EXPECT_EQ(pMountRight->texture_rect(), Mount_Rect(c.rightCell));
        EXPECT_EQ(pBodyLeft->frame_name(), "tolvadin_1_a.png");
        EXPECT_EQ(pBodyRight->frame_name(), "tolvadin_1_b.png");
        // Engine defaults: centred, unscaled, untinted.
        EXPECT_EQ(pBodyLeft->anchor(), stage::Vec2(0.5f, 0.5f));
        EXPECT_EQ(pMountLeft->scale(), 1.0f);
    }

    Sheet().Hide();
    EXPECT_FALSE(Sheet().visible());
    EXPECT_EQ(Sheet().children().size(), 40u);
}

TEST_F(UnitSheetTest, MissingTypesAndFramesAndADisabledMountAreLeftOut) {
    ScopedUnitType noMount(Unit_Type(1), [](qv::CXGameUnitType& t) {
        Make_Test_UnitType(t, false, false, 4);
        t.m_Layers[0].m_Enabled = false;
        // The body layer's flag is not consulted; an unknown frame is left out.
        t.m_Layers[1].m_Enabled = false;
        t.m_FrameFacingRight = "no_such_frame.png";
    });
    // 229 names no type: it takes no place in the row.
    Know({229, 1, 1});
    Sheet().Rebuild_GFX(0);
    ASSERT_EQ(Sheet().children().size(), 2u);
    EXPECT_EQ(Child(0)->position(), stage::Vec2(90.0f + 7.0f, 108.0f));
    EXPECT_EQ(Child(1)->position(), stage::Vec2(330.0f + 7.0f, 108.0f));
}

TEST_F(UnitSheetTest, AnEmptyListOrAnUnknownPlayerLeavesTheSheetEmpty) {
    Know({4, 5, 6});
    Sheet().Rebuild_GFX(0);
    ASSERT_FALSE(Sheet().children().empty());
    for (const qv::POID player : {8, 9, -1}) {
        SCOPED_TRACE(player);
        Sheet().Rebuild_GFX(0);
        Sheet().Rebuild_GFX(player);
        EXPECT_TRUE(Sheet().children().empty());
    }
    Know({});
    Sheet().Rebuild_GFX(0);
    EXPECT_TRUE(Sheet().children().empty());
}

TEST_F(UnitSheetTest, TheSheetOnScreen) {
    ScopedUnitType horseArcher(Unit_Type(2), [](qv::CXGameUnitType& t) { Make_Test_UnitType(t, true, true, 6); });
    Know({4, 5, 2, 2, 6});
    Sheet().Show(0);
    Step_Milliseconds(16);
    const stage::sdl::SurfacePtr pShot = Screenshot("unit_sheet");
    ASSERT_NE(pShot, nullptr);
    EXPECT_EQ(Pixel(*pShot, 20.0f, 460.0f), (stage::Color4{80, 180, 80, 255}));
    // Something of the horse archer's left-facing copy covers its place in the first row.
    EXPECT_NE(Pixel(*pShot, 570.0f + 3.0f, 104.0f), (stage::Color4{80, 180, 80, 255}));
    Sheet().Hide();
}

}  // namespace
}  // namespace app_test
