/*
 * Checks the names, colours and shield and flag cell indexes that CXAppPlayerDisplayData keeps for
 * each player slot. Set_All runs the four scenario setters with one campaign and scenario, and the
 * tests read the slots back through the getters. Slots or scenarios without content fall back to
 * construction values or to what was set before. The war texts come from static functions and need
 * no object.
 */
#include <gtest/gtest.h>

#include "game/CXAppPlayerDisplayData.h"

namespace {

using qv::CXAppPlayerDisplayData;
using qv::CXColor3B;

// Each setter fills its own kind of data, so leaving one out would mix values of two scenarios in
// the same object.
void Set_All(CXAppPlayerDisplayData& data, int campaign, int scenario) {
    data.Set_Player_Colors_For_Scenario(campaign, scenario);
    data.Set_Player_Names_For_Scenario(campaign, scenario);
    data.Set_Player_Shield_TexCell_Index_For_Scenario(campaign, scenario);
    data.Set_Player_Flag_TexCell_Index_For_Scenario(campaign, scenario);
}

TEST(PlayerDisplayData, ConstructionValues) {
    const CXAppPlayerDisplayData data;
    for (int p = 0; p < qv::C_Max_Players; ++p) {
        EXPECT_TRUE(data.Get_Player_Name(p).Is_Empty()) << p;
        EXPECT_EQ(data.Get_Player_Color(p), qv::C_Color_White) << p;
        EXPECT_EQ(data.Get_Player_Map_Color(p), qv::C_Color_White) << p;
        EXPECT_EQ(data.Get_Player_Shield_TexCell_Index(p), 0) << p;
        EXPECT_EQ(data.Get_Player_Flag_TexCell_Index(p), 0) << p;
    }
}

TEST(PlayerDisplayData, ChinaNowSetsPlayersZeroToFive) {
    CXAppPlayerDisplayData data;
    Set_All(data, 0, 1);
    EXPECT_EQ(data.Get_Player_Name(0), "Tarvish Zodu");
    EXPECT_EQ(data.Get_Player_Color(0), CXColor3B(64, 160, 255));
    // Player 0 is the one player here whose map colour differs from the player colour; players 1
    // to 5 use one value for both.
    EXPECT_EQ(data.Get_Player_Map_Color(0), CXColor3B(40, 255, 128));
    EXPECT_EQ(data.Get_Player_Shield_TexCell_Index(0), 0);
    EXPECT_EQ(data.Get_Player_Flag_TexCell_Index(0), 0);
    const char* names[] = {"Uighur Khanate", "Tangut Kingdom", "Tibet Kingdom", "Jin Empire", "Song Empire"};
    const CXColor3B colors[] = {{255, 140, 50}, {200, 100, 200}, {70, 180, 170}, {255, 80, 80}, {255, 255, 80}};
    const int flags[] = {3, 2, 1, 5, 6};
    // The arrays start at player 1, hence p - 1. Player 3 reads names[2], "Tibet Kingdom", with
    // shield 5 + 3 = 8 and flag 1; the flags follow no formula and are listed.
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(data.Get_Player_Name(p), names[p - 1]) << p;
        EXPECT_EQ(data.Get_Player_Color(p), colors[p - 1]) << p;
        EXPECT_EQ(data.Get_Player_Map_Color(p), colors[p - 1]) << p;
        EXPECT_EQ(data.Get_Player_Shield_TexCell_Index(p), 5 + p) << p;
        EXPECT_EQ(data.Get_Player_Flag_TexCell_Index(p), flags[p - 1]) << p;
    }
    for (int p : {6, 7}) {
        EXPECT_TRUE(data.Get_Player_Name(p).Is_Empty()) << p;
        EXPECT_EQ(data.Get_Player_Color(p), qv::C_Color_White) << p;
    }
}

TEST(PlayerDisplayData, ScenariosWithoutContentKeepThePreviousScenario) {
    CXAppPlayerDisplayData data;
    // Loads real content first, so that a setter which cleared or overwrote the slots for an
    // unknown scenario would be noticed below.
    Set_All(data, 0, 0);
    const int cases[][2] = {{0, 4}, {1, 0}, {0, -1}, {-1, 0}};
    for (const auto& c : cases) {
        Set_All(data, c[0], c[1]);
        EXPECT_EQ(data.Get_Player_Name(3), "Naiman Tribe") << c[0] << "/" << c[1];
        EXPECT_EQ(data.Get_Player_Color(3), CXColor3B(255, 140, 50));
        EXPECT_EQ(data.Get_Player_Shield_TexCell_Index(5), 5);
        EXPECT_EQ(data.Get_Player_Flag_TexCell_Index(5), 5);
    }
}

TEST(PlayerDisplayData, NamesOutsideTheEightSlots) {
    CXAppPlayerDisplayData data;
    data.Set_Player_Name(7, "Seventh");
    // Writes to 8 and -1 must be ignored without touching slot 7, the last valid one.
    data.Set_Player_Name(8, "Eighth");
    data.Set_Player_Name(-1, "None");
    EXPECT_EQ(data.Get_Player_Name(7), "Seventh");
    EXPECT_TRUE(data.Get_Player_Name(8).Is_Empty());
    EXPECT_TRUE(data.Get_Player_Name(-1).Is_Empty());
    // Reading outside the slots gives the same white and 0 as a slot never set, so a caller can't
    // tell the two apart.
    EXPECT_EQ(data.Get_Player_Map_Color(8), qv::C_Color_White);
    EXPECT_EQ(data.Get_Player_Shield_TexCell_Index(8), 0);
}

TEST(PlayerDisplayData, WarTexts) {
    EXPECT_EQ(CXAppPlayerDisplayData::Get_AI_Message__HumanDeclareWar(2, 0, 1),
              "You want to declare war?\nYou must go back to Mongolia. Understood?");
    EXPECT_EQ(CXAppPlayerDisplayData::Get_AI_Message__AIDeclareWar(4, 0, 3), "- These is not your lands.");
    // Each triple has a first number of 0, 6, 7 or -1, a second of 1, or a third of 4. The answer
    // is then a lone dash, not an empty text.
    const int none[][3] = {{0, 0, 0}, {6, 0, 0}, {7, 0, 2}, {1, 1, 0}, {1, 0, 4}, {-1, 0, 0}};
    for (const auto& c : none) {
        EXPECT_EQ(CXAppPlayerDisplayData::Get_AI_Message__HumanDeclareWar(c[0], c[1], c[2]), "-");
        EXPECT_EQ(CXAppPlayerDisplayData::Get_AI_Message__AIDeclareWar(c[0], c[1], c[2]), "-");
    }
}

}  // namespace
