/*
 * Checks that the key code table has 62 entries and that no code occurs twice, and pins a few
 * constants to their numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/KeyCodes.h"

TEST(KeyCodes, TableIsCompleteAndDistinct) {
    // A set drops repeats, so one shared code would leave 61 values here.
    const std::set<int> codes(std::begin(qv::C_Key_Codes), std::end(qv::C_Key_Codes));
    EXPECT_EQ(std::size(qv::C_Key_Codes), 62u);
    EXPECT_EQ(codes.size(), 62u);
    EXPECT_EQ(qv::KEY_1, 77);
    EXPECT_EQ(qv::KEY_2, 78);
    EXPECT_EQ(qv::KEY_PAUSE, 1);
    EXPECT_EQ(qv::KEY_F12, 58);
    EXPECT_EQ(qv::KEY_SPACE, 59);
    EXPECT_EQ(qv::KEY_0, 76);
    EXPECT_EQ(qv::KEY_A, 124);
    EXPECT_EQ(qv::KEY_Z, 149);
    EXPECT_EQ(qv::KEY_DOWN_ARROW, 29);
}
