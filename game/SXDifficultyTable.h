/*
 * Sets the gold, reward and damage numbers of the four difficulty levels, one row per level, with
 * a separate row of defaults. The level's index is also its row position.
 */
#pragma once
// Shipped content as data: one row per entry, in catalogue order.
namespace qv {

struct SXDifficultyLevelRow {
    int index;
    const char* pName;
    // False only in the defaults, which tells a filled level from an untouched one.
    bool defined;
    int firstInteger;
    int secondInteger;
    float incomeDisplayFactor;
    // Rises with the level: 0.4, 0.4, 0.5, 0.6.
    float computerGoldFactor;
    float minimumComputerShare;
    float humanStartGoldFactor;
    float computerStartGoldFactor;
    float humanSettlementGoldFactor;
    float computerSettlementGoldFactor;
    float compensationFactor;
    float thirdFactor;
    float completionRewardFactor;
    float fourthFactor;
    // The only setting besides index and name that separates Easier (-1) from Medium (0).
    float humanDamageAdjustment;
    // Falls from 1 on the two lower levels to 0 on Hard and -1 on Hardest.
    float computerDamageAdjustment;
};

inline constexpr int kNumDifficultyLevels = 4;

// What a level holds before the shipped values are set (its index aside).
inline constexpr SXDifficultyLevelRow kDifficultyLevelDefaults = {
    0, "Unknown", false, 15, 25, 1.0f, 1.0f, 30.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 1.0f, 35.0f, 0.0f, 0.0f};

inline constexpr SXDifficultyLevelRow kDifficultyLevelTable[kNumDifficultyLevels] = {
    {0, "Easier", true, 15, 25, 1.0f, 0.4f, 15.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.82f, 0.8f, 1.0f, 1.0f, -1.0f, 1.0f},
    {1, "Medium", true, 15, 25, 1.0f, 0.4f, 15.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.82f, 0.8f, 1.0f, 1.0f, 0.0f, 1.0f},
    {2, "Hard", true, 15, 25, 1.0f, 0.5f, 15.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.82f, 0.8f, 1.0f, 1.0f, 0.0f, 0.0f},
    {3, "Hardest", true, 15, 25, 1.0f, 0.6f, 18.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.82f, 0.8f, 1.0f, 1.0f, 0.0f, -1.0f},
};

}  // namespace qv
