/*
 * Checks that the stage library reports a version string with some text.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage/version.h"

TEST(StageVersion, IsNotEmpty) { EXPECT_FALSE(std::string(stage::version()).empty()); }
