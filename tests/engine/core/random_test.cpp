/*
 * Pins the generator's raw draws to fixed numbers and checks the ranges built on top of them. Each
 * test sets its own seed, so the loops give the same result on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/CXRandomNumberGenerator.h"

using qv::CXRandomNumberGenerator;

TEST(RandomTest, ClassicFortyEightBitSequence) {
    CXRandomNumberGenerator rng;
    rng.Set_Seed(0);
    // The first draws of the classic generator seeded with 0.
    EXPECT_EQ(rng.Next_Draw(), 366850414);
    EXPECT_EQ(rng.Next_Draw(), 1610402240);
    EXPECT_EQ(rng.Next_Draw(), 206956554);
    // Seeding again after three draws must start over, so the next draw depends on 12345 alone.
    rng.Set_Seed(12345);
    EXPECT_EQ(rng.Next_Draw(), 483889296);
}

TEST(RandomTest, SameSeedSameSequence) {
    CXRandomNumberGenerator a;
    CXRandomNumberGenerator b;
    a.Set_Seed(12345);
    b.Set_Seed(12345);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Get_Random_Int(0, 1000), b.Get_Random_Int(0, 1000));
}

TEST(RandomTest, RangesIncludeBothEnds) {
    CXRandomNumberGenerator rng;
    rng.Set_Seed(7);
    std::set<int> seen_n;
    std::set<int> seen_ab;
    // Both ranges, 0 to 5 and -3 to 2, hold six values. The number of draws is large enough for
    // each value to turn up, both ends included.
    for (int i = 0; i < 2000; ++i) {
        const int n = rng.Get_Random_Int(5);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 5);
        seen_n.insert(n);
        const int ab = rng.Get_Random_Int(-3, 2);
        ASSERT_GE(ab, -3);
        ASSERT_LE(ab, 2);
        seen_ab.insert(ab);
    }
    EXPECT_EQ(seen_n.size(), 6u);
    EXPECT_EQ(seen_ab.size(), 6u);
}

TEST(RandomTest, DegenerateArguments) {
    CXRandomNumberGenerator rng;
    rng.Set_Seed(99);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(rng.Get_Random_Int(0), 0);
        // A negative limit gives 0, and a range with equal or reversed ends gives its first
        // argument, as 7 for (7, 3).
        EXPECT_EQ(rng.Get_Random_Int(-1), 0);
        EXPECT_EQ(rng.Get_Random_Int(INT_MIN), 0);
        EXPECT_EQ(rng.Get_Random_Int(5, 5), 5);
        EXPECT_EQ(rng.Get_Random_Int(7, 3), 7);
        // This range holds 2^32 values, more than an int can count. No int would be a wrong
        // answer, so the result is left unchecked and only the call matters.
        const int wide = rng.Get_Random_Int(INT_MIN, INT_MAX);
        const int top = rng.Get_Random_Int(INT_MAX - 1, INT_MAX);
        EXPECT_TRUE(top == INT_MAX - 1 || top == INT_MAX);
        (void)wide;
        // From 0 to INT_MAX there are 2^31 values, one more than INT_MAX, so adding 1 to the limit
        // as an int would overflow.
        const int n = rng.Get_Random_Int(INT_MAX);
        EXPECT_GE(n, 0);
    }
}
