/*
 * Walks the four-level table of CXDifficultyHandler through its life. Lookups give null before
 * Initialize, default levels after it, the shipped values once Define_Difficulty_Levels has run,
 * and null again after Shutdown. The first two tests compare whole levels through Expect_Level;
 * the others check return values and index limits. The last one drives a single CXDifficultyLevel
 * without a handler.
 */
#include <gtest/gtest.h>

#include "game/CXDifficultyHandler.h"

namespace {

using qv::CXDifficultyHandler;
using qv::CXDifficultyLevel;

// Holds just the fields whose values differ among the tested levels; fields equal in defaults and
// shipped levels are constants in Expect_Level.
struct LevelValues {
    const char* pName;
    float aiGold;
    float aiMinimumShare;
    float compensation;
    float factor4;
    float humanDamage;
    float aiDamage;
};

// The index is streamed into the messages so that a failure inside a loop names its level. A level
// that departs from one of the constants here needs a new member in LevelValues.
void Expect_Level(const CXDifficultyLevel& level, int index, const LevelValues& v) {
    EXPECT_EQ(level.m_Index, index);
    EXPECT_EQ(level.m_Name, v.pName) << index;
    EXPECT_EQ(level.m_Int1, 15) << index;
    EXPECT_EQ(level.m_Int2, 25) << index;
    EXPECT_FLOAT_EQ(level.m_IncomeDisplayFactor, 1.0f) << index;
    EXPECT_FLOAT_EQ(level.m_AIGoldFactor, v.aiGold) << index;
    EXPECT_FLOAT_EQ(level.m_AIMinimumShare, v.aiMinimumShare) << index;
    EXPECT_FLOAT_EQ(level.m_HumanStartGoldFactor, 1.0f) << index;
    EXPECT_FLOAT_EQ(level.m_AIStartGoldFactor, 1.0f) << index;
    EXPECT_FLOAT_EQ(level.m_HumanBuildingGoldFactor, 1.0f) << index;
    EXPECT_FLOAT_EQ(level.m_AIBuildingGoldFactor, 1.0f) << index;
    EXPECT_FLOAT_EQ(level.m_CompensationFactor, v.compensation) << index;
    EXPECT_FLOAT_EQ(level.m_Factor3, 0.8f) << index;
    EXPECT_FLOAT_EQ(level.m_CompletionRewardFactor, 1.0f) << index;
    EXPECT_FLOAT_EQ(level.m_Factor4, v.factor4) << index;
    EXPECT_FLOAT_EQ(level.m_HumanDamageAdjustment, v.humanDamage) << index;
    EXPECT_FLOAT_EQ(level.m_AIDamageAdjustment, v.aiDamage) << index;
}

TEST(DifficultyHandler, TheFourShippedLevels) {
    CXDifficultyHandler handler;
    ASSERT_TRUE(handler.Initialize());
    qv::Define_Difficulty_Levels(handler);
    // Filled by position, so reordering the float members of LevelValues would still compile but
    // compare wrong fields. Row 3 reads as AI gold 0.6, minimum share 18, compensation 0.82,
    // factor4 1, human damage 0, AI damage -1.
    const LevelValues shipped[4] = {{"Easier", 0.4f, 15.0f, 0.82f, 1.0f, -1.0f, 1.0f},
                                    {"Medium", 0.4f, 15.0f, 0.82f, 1.0f, 0.0f, 1.0f},
                                    {"Hard", 0.5f, 15.0f, 0.82f, 1.0f, 0.0f, 0.0f},
                                    {"Hardest", 0.6f, 18.0f, 0.82f, 1.0f, 0.0f, -1.0f}};
    for (int i = 0; i < 4; ++i) {
        const CXDifficultyLevel* pLevel = handler.Get_DifficultyLevel_Pointer(i);
        ASSERT_NE(pLevel, nullptr) << i;
        EXPECT_TRUE(pLevel->m_Defined) << i;
        Expect_Level(*pLevel, i, shipped[i]);
    }
}

TEST(DifficultyHandler, DefaultsUntilTheShippedValuesAreSet) {
    CXDifficultyHandler handler;
    ASSERT_TRUE(handler.Initialize());
    for (int i = 0; i < 4; ++i) {
        const CXDifficultyLevel* pLevel = handler.Get_DifficultyLevel_Pointer(i);
        ASSERT_NE(pLevel, nullptr) << i;
        // Ready and defined are separate states: Initialize makes a level ready, and m_Defined
        // stays false until values are set.
        EXPECT_FALSE(pLevel->m_Defined) << i;
        EXPECT_TRUE(pLevel->Is_Ready_To_Use()) << i;
        Expect_Level(*pLevel, i, {"Unknown", 1.0f, 30.0f, 1.0f, 35.0f, 0.0f, 0.0f});
    }
}

TEST(DifficultyHandler, RefusesIndexesOutOfRange) {
    CXDifficultyHandler handler;
    // Both indexes are valid after Initialize, so null here comes from the missing setup and not
    // from the range check.
    for (int i : {0, 3}) EXPECT_EQ(handler.Get_DifficultyLevel_Pointer(i), nullptr) << "before Initialize";
    ASSERT_TRUE(handler.Initialize());
    // -1 and 4 are the nearest misses on either side of the valid range 0 to 3.
    for (int i : {-1, 4, 5, INT32_MIN}) EXPECT_EQ(handler.Get_DifficultyLevel_Pointer(i), nullptr) << i;
    const CXDifficultyHandler& constHandler = handler;
    EXPECT_EQ(constHandler.Get_DifficultyLevel_Pointer(4), nullptr);
    EXPECT_NE(constHandler.Get_DifficultyLevel_Pointer(3), nullptr);
}

TEST(DifficultyHandler, SecondInitializeKeepsTheDefinedValues) {
    CXDifficultyHandler handler;
    ASSERT_TRUE(handler.Initialize());
    qv::Define_Difficulty_Levels(handler);
    EXPECT_FALSE(handler.Initialize());
    EXPECT_EQ(handler.Get_DifficultyLevel_Pointer(2)->m_Name, "Hard");
}

TEST(DifficultyHandler, ShutdownReleasesTheLevels) {
    CXDifficultyHandler handler;
    EXPECT_FALSE(handler.Shutdown());
    ASSERT_TRUE(handler.Initialize());
    // Fetched before Shutdown because the lookup returns null afterwards. Reading it later needs
    // the level object to stay in memory past Shutdown.
    CXDifficultyLevel* pLevel = handler.Get_DifficultyLevel_Pointer(1);
    ASSERT_TRUE(handler.Shutdown());
    EXPECT_FALSE(pLevel->Is_Ready_To_Use());
    EXPECT_EQ(handler.Get_DifficultyLevel_Pointer(1), nullptr);
    EXPECT_FALSE(handler.Shutdown());
    qv::Define_Difficulty_Levels(handler);  // skips every missing level
}

TEST(DifficultyLevel, SetupOnceAndReleaseTellsWhatItFound) {
    CXDifficultyLevel level;
    EXPECT_FALSE(level.Release());
    ASSERT_TRUE(level.Setup(2));
    EXPECT_EQ(level.m_Index, 2);
    EXPECT_EQ(level.m_Name, "Unknown");
    // A refused second Setup must leave the first index, 2, in place.
    EXPECT_FALSE(level.Setup(3));
    EXPECT_EQ(level.m_Index, 2);
    EXPECT_TRUE(level.Release());
    EXPECT_FALSE(level.Release());
}

}  // namespace
