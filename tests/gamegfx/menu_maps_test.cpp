/*
 * Drives the handler of the four menu overview maps through its screen events and checks what the
 * maps show afterwards: province colours, pulsing pictures, frames, positions and visibility. The
 * maps are reached through the handler's static list, so a test looks at the same objects the
 * handler changes. Events without arguments take campaign, scenario and owned provinces from the
 * stored settings, so a test has to change a setting before it sends the event.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "gamegfx/CXgzMapHandler.h"
#include "gamegfx/LXOverviewMap.h"
#include "stage/draw_node.h"
#include "tests/gamegfx/overview_fixture.h"

namespace overview_test {
namespace {

using qv::CXgzMapHandler;
using qv::LXOverviewMap;

class MenuMapsTest : public OverviewMapTest {
protected:
    // The base fixture goes first because the maps must already be in the static list when the
    // handler starts. The settings then name scenario 2 and owned province 5, so map 2 is the
    // current one and its picture 5 is the one that pulses.
    void SetUp() override {
        OverviewMapTest::SetUp();
        for (LXOverviewMap* pMap : CXgzMapHandler::Get_Maps()) ASSERT_NE(pMap, nullptr) << "made by the scene build";
        ASSERT_TRUE(m_Handler.Initialize());
        Set_Setting("campaign", "0");
        Set_Setting("scenario", "2");
        Set_Setting("gzOwn", "5");
    }
    static LXOverviewMap& Map(int i) { return *CXgzMapHandler::Get_Maps()[static_cast<std::size_t>(i)]; }
    // Finds the frame by type, as the first child that is a DrawNode. Gives null for a map without
    // one, so callers assert before they use it.
    static const stage::DrawNode* Frame(int i) {
        for (stage::Node* pChild : Map(i).children()) {
            if (const auto* pFrame = dynamic_cast<const stage::DrawNode*>(pChild)) return pFrame;
        }
        return nullptr;
    }
    // The shades are drawn at random, so green and blue are checked against ranges and only red
    // has a fixed value.
    static bool Is_Green(const stage::Node& picture) {
        const stage::Color3 c = picture.color();
        return c.r == 20 && c.g >= 200 && c.b >= 80 && c.b <= 128;
    }
    static bool Is_Pale(const stage::Node& picture) {
        const stage::Color3 c = picture.color();
        return c.r >= 170 && c.r <= 200 && c.g >= 110 && c.g <= 160 && c.b >= 110 && c.b <= 160;
    }
    // Flattens map by map, so two results can be compared index by index: province 5 of map 2 is
    // entry 2 * 70 + 5 = 145.
    static std::vector<stage::Color3> Colors() {
        std::vector<stage::Color3> colors;
        for (int i = 0; i < 4; ++i) {
            for (int p = 0; p < LXOverviewMap::C_Numof_Provinces; ++p) colors.push_back(Map(i).Get_Province_Picture(p)->color());
        }
        return colors;
    }

    CXgzMapHandler m_Handler;
};

TEST_F(MenuMapsTest, ProgressOfTheFirstCampaign) {
    m_Handler.Event_SS1_to_SS2();
    const qv::CXPoint places[] = {qv::mapPosC0S0, qv::mapPosC0S1, qv::mapPosC0S2, qv::mapPosC0S3};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        LXOverviewMap& map = Map(i);
        EXPECT_TRUE(map.visible());
        EXPECT_EQ(map.position().x, places[i].x);
        EXPECT_EQ(map.position().y, places[i].y);
        EXPECT_EQ(map.child_count(), 71u) << "70 pictures and the frame";
        EXPECT_EQ(map.Get_Base_Opacity(), 128);
        for (int p = 0; p < LXOverviewMap::C_Numof_Provinces; ++p) {
            const stage::Node& picture = *map.Get_Province_Picture(p);
            const bool pulsing = i == 2 && p == 5;
            EXPECT_EQ(picture.running_actions(), pulsing ? 1u : 0u) << p;
            // The condition groups as (i < 2 || pulsing): maps 0 and 1 are finished and wholly
            // green, map 2 is green at province 5 alone, and map 3 is wholly pale.
            EXPECT_TRUE(i < 2 || pulsing ? Is_Green(picture) : Is_Pale(picture)) << p;
        }
        const stage::DrawNode* pFrame = Frame(i);
        ASSERT_NE(pFrame, nullptr);
        EXPECT_EQ(pFrame->local_z(), 0);
        ASSERT_EQ(pFrame->primitive_count(), 1u);
        EXPECT_TRUE(pFrame->primitives()[0].closed);
        EXPECT_EQ(pFrame->primitives()[0].color.g, i == 2 ? 1.0f : 0.0f) << "only the current map's frame is green";
    }
}

TEST_F(MenuMapsTest, GameplayEmptiesAndHidesThemAndTheHighScoreWindowShowsThemAgain) {
    m_Handler.Event_SS1_to_SS2();
    m_Handler.Event_X_to_SS4();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Map(i).visible());
        EXPECT_EQ(Map(i).child_count(), 0u);
    }
    m_Handler.Event_SS2_HighScore_Show();
    // The window is closed before the check, so this also proves that closing it does not hide the
    // maps again.
    m_Handler.Event_SS2_HighScore_Hide();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Map(i).visible());
    m_Handler.Event_SS3_NewGameSettings_Show();
    EXPECT_FALSE(Map(3).visible());
    m_Handler.Event_SS3_NewGameSettings_Hide();
    EXPECT_TRUE(Map(3).visible());
}

TEST_F(MenuMapsTest, MalformedOwnedEntryCountsAsProvinceZero) {
    // A field that is not a number becomes 0, while an empty field is dropped and adds nothing.
    EXPECT_EQ(CXgzMapHandler::Parse_Owned_List("37,x,48,,99"), (qv::CXList<int>{37, 0, 48, 99}));
    Set_Setting("scenario", "0");
    // Parses to 0, 48 and 99. There are only 70 pictures, so 99 has none and must be passed over
    // without harm.
    Set_Setting("gzOwn", "x,48,99");
    m_Handler.Event_SS3_to_SS2();
    EXPECT_EQ(Map(0).Get_Province_Picture(0)->running_actions(), 1u);
    EXPECT_EQ(Map(0).Get_Province_Picture(48)->running_actions(), 1u);
    EXPECT_TRUE(Is_Pale(*Map(0).Get_Province_Picture(1)));
}

TEST_F(MenuMapsTest, SecondCampaignGivesFramesOnly) {
    // The shades the rebuild alone draws with the same seed.
    qv::RandomNumberGenerator.Set_Seed(99);
    for (int i = 0; i < 4; ++i) Map(i).RebuildGFX(qv::CXPoint(), 1.0f, 128, "none.gzp");
    const std::vector<stage::Color3> rebuildOnly = Colors();

    Set_Setting("campaign", "1");
    // The same seed again makes the event's rebuild draw the same shades, so any difference below
    // would come from colouring done after the rebuild.
    qv::RandomNumberGenerator.Set_Seed(99);
    m_Handler.Event_SS4_to_SS2();
    const std::vector<stage::Color3> colors = Colors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        EXPECT_EQ(colors[i].r, rebuildOnly[i].r);
        EXPECT_EQ(colors[i].g, rebuildOnly[i].g);
        EXPECT_EQ(colors[i].b, rebuildOnly[i].b);
    }
    ASSERT_NE(Frame(2), nullptr);
    EXPECT_EQ(Map(2).Get_Province_Picture(5)->running_actions(), 0u);
}

TEST_F(MenuMapsTest, CampaignScreenRaisesTheMaps) {
    // The arguments win over the stored settings: scenario 2 is stored, yet map 1 gets the pulse,
    // at province 37.
    m_Handler.Event_X_to_SS3(0, 1, "37");
    EXPECT_EQ(Map(1).position().y, qv::mapPosC0S1.y + 65.0f);
    EXPECT_EQ(Map(1).Get_Province_Picture(37)->running_actions(), 1u);

    m_Handler.Event_SS2_to_SS3__NewGame();
    EXPECT_EQ(Map(0).position().x, qv::mapPosC0S0.x);
    EXPECT_EQ(Map(0).position().y, qv::mapPosC0S0.y + 65.0f);
    for (int province : {37, 48}) {
        EXPECT_EQ(Map(0).Get_Province_Picture(province)->running_actions(), 2u) << "coloured twice for a new game";
    }
    // Province 37 of map 1 was pulsing a moment ago; the new game has to return it to pale.
    EXPECT_TRUE(Is_Pale(*Map(1).Get_Province_Picture(37)));
}

TEST_F(MenuMapsTest, NotReadyHandlerLeavesTheMapsAlone) {
    ASSERT_TRUE(m_Handler.Shutdown());
    EXPECT_FALSE(m_Handler.Shutdown());
    m_Handler.Event_SS1_to_SS2();
    m_Handler.Event_X_to_SS3(0, 0, "1");
    EXPECT_EQ(Map(0).child_count(), 0u);
    EXPECT_FALSE(Map(0).visible());
    // Start and stop each succeed once and then refuse until the other has run.
    EXPECT_TRUE(m_Handler.Initialize());
    EXPECT_FALSE(m_Handler.Initialize());
}

}  // namespace
}  // namespace overview_test
