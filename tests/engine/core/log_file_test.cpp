/*
 * Checks the log file class on real files in a temporary folder: written text is in the file at
 * once, a closed log reopens by itself, and a log that cannot be written asks for a single report.
 * The files are read back while the log is still open, so text waiting in a buffer would show up
 * as missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/CXFile.h"
#include "stage/files.h"
#include "tests/support/test_support.h"

using qv::CXFileLog;

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stage::files().set_writable_path(root.str())); }

    std::string Read(const char* pName) const { return qv_test::read_file(root.file(pName)); }

    qv_test::TempDir root;
};

}  // namespace

TEST_F(LogFileTest, EveryLineIsInTheFileBeforeWriteReturns) {
    // Old contents are put there first to show that Create_File empties an existing file.
    qv_test::write_file(root.file("a.txt"), "old");
    CXFileLog log;
    ASSERT_TRUE(log.Create_File("a.txt"));
    EXPECT_EQ(Read("a.txt"), "");
    ASSERT_TRUE(log.Write("one\n"));
    EXPECT_EQ(Read("a.txt"), "one\n");
    ASSERT_TRUE(log.Write("two"));
    EXPECT_EQ(Read("a.txt"), "one\ntwo");
    EXPECT_FALSE(log.Take_Failure_Report());
}

TEST_F(LogFileTest, AClosedLogOpensAgainAndAppends) {
    CXFileLog log;
    ASSERT_TRUE(log.Create_File("b.txt"));
    ASSERT_TRUE(log.Write("first "));
    log.Close();
    // Write reopens the file by itself and adds to its end; creating it anew would lose "first ".
    ASSERT_TRUE(log.Write("second"));
    EXPECT_EQ(Read("b.txt"), "first second");
}

TEST_F(LogFileTest, ALogThatCannotBeWrittenAsksForOneReport) {
    // A folder where the file should be: it can be neither created nor opened.
    std::filesystem::create_directory(root.file("c.txt"));
    CXFileLog log;
    EXPECT_FALSE(log.Create_File("c.txt"));
    EXPECT_FALSE(log.Write("lost"));
    EXPECT_FALSE(log.Write("lost too"));
    // Taking the report clears the request, so two failed writes lead to one report.
    EXPECT_TRUE(log.Take_Failure_Report());
    EXPECT_FALSE(log.Take_Failure_Report());
    EXPECT_FALSE(CXFileLog().Take_Failure_Report()) << "nothing failed yet";
}

TEST_F(LogFileTest, AWriteThatFailsOnAnOpenLogIsRetriedAndReported) {
    // Writes to this device always fail, though it opens.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Makes the name "full" below resolve to /dev/full.
    ASSERT_TRUE(stage::files().set_writable_path("/dev/"));
    CXFileLog log;
    ASSERT_TRUE(log.Create_File("full"));
    EXPECT_FALSE(log.Write("line\n"));
    EXPECT_TRUE(log.Take_Failure_Report());
    // The write is tried again and fails again, but the report has already been taken and is not
    // asked for a second time.
    EXPECT_FALSE(log.Write("line\n"));
    EXPECT_FALSE(log.Take_Failure_Report());
}
