// A second run of each generator writes the same bytes as the build did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/support/test_support.h"
#include "tests/tools/content_fixture.h"

namespace content_test {
namespace {

TEST(GeneratorRuns, ASecondRunGivesTheSameBytes) {
    qv_test::TempDir out;
    for (const char* tool : {"gen_art", "gen_font", "gen_sound", "gen_scenario"}) {
        const std::filesystem::path exe = std::filesystem::path(QV_BUILD_DIR) / tool;
        ASSERT_TRUE(std::filesystem::exists(exe)) << tool;
        // A leak report would turn the exit status non-zero and fail the run, so leak detection is
        // switched off for the tool's process alone.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + exe.string() + " " + out.str();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out.str())) {
        if (!entry.is_regular_file()) continue;
        // The generators lay out their output like the Resources folder, so the path below the
        // temporary folder also finds the build's copy.
        const std::filesystem::path rel = std::filesystem::relative(entry.path(), out.str());
        EXPECT_EQ(qv_test::read_file(entry.path()), qv_test::read_file(Resources() / rel)) << rel;
        ++files;
    }
    // Without a lower bound, generators that wrote nothing would pass, as the loop would have
    // nothing to compare.
    EXPECT_GT(files, 80);
}

TEST(GeneratorRuns, AMissingFontFaceStopsWithOneLine) {
    qv_test::TempDir out;
    const std::filesystem::path exe = std::filesystem::path(QV_BUILD_DIR) / "gen_font";
    const std::string log = out.file("err.txt").string();
    // The faces folder is never created, and the error stream goes to a file so that its text can
    // be checked.
    const std::string command =
        exe.string() + " " + out.str() + " --faces " + out.file("nowhere").string() + " 2> " + log;
    EXPECT_NE(std::system(command.c_str()), 0);
    const std::string text = qv_test::read_file(log);
    EXPECT_NE(text.find("cannot read the font face"), std::string::npos) << text;
    // Counting line ends proves the message is a single finished line, with no further errors
    // after it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
}  // namespace content_test
