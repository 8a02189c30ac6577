// The executable itself, run as a player would: bad folders and bad values
// end the run at once with one line and an exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/CXInternalRoot.h"
#include "platform/AppGUILayer.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

struct SRunResult {
    // Stays -1 when the pipe cannot be opened or the program is ended by a signal, so it matches
    // none of the statuses 0, 1 and 2 that the tests expect.
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built program through the shell and waits for its end. Single quotes keep spaces and
// empty strings as one argument each, so an argument must not contain a single quote itself.
SRunResult Run_Ironvaunt(const std::vector<std::string>& args) {
    std::string command = std::string(QV_BUILD_DIR) + "/ironvaunt";
    for (const std::string& arg : args) command += " '" + arg + "'";
    // popen passes on standard output only; the redirection brings the error lines into the same
    // text.
    command += " 2>&1";
    SRunResult result;
    FILE* pPipe = ::popen(command.c_str(), "r");
    if (pPipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pPipe)) > 0) result.output.append(buffer.data(), n);
    // Closed only after the output is read to its end, since closing earlier could stop the
    // program with a broken pipe. The raw value must be unpacked: an exit status of 2 arrives as
    // 512 on Linux.
    const int raw = ::pclose(pPipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

struct SFolderCase {
    std::string what;
    std::vector<std::string> args;
    // The whole output: this one line, or a line that begins with it when
    // the system's own reason varies.
    std::string line;
    bool prefix_only = false;
};

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!fs::exists(std::string(QV_BUILD_DIR) + "/ironvaunt")) GTEST_SKIP() << "ironvaunt not built";
        qv_test::write_file(tmp.file("plain_file"), "x");
    }

    std::string Path(const std::string& name) const { return tmp.file(name).string(); }
    // Runs headless for one frame, with the built resources unless given.
    static std::vector<std::string> Headless(std::vector<std::string> args) {
        std::vector<std::string> all{"--headless", "--frames", "1"};
        bool has_resources = false;
        // A caller's own --resources suppresses the default one, so the option is not given twice.
        for (const std::string& arg : args) has_resources = has_resources || arg == "--resources";
        if (!has_resources) args.insert(args.end(), {"--resources", Built_Resources()});
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    static std::string Built_Resources() { return std::string(QV_BUILD_DIR) + "/Resources"; }

    // Status 1 marks a folder or log the run cannot use; a bad command line ends with 2 instead.
    // Only EXPECT checks are used, so a failed case does not stop the caller's loop.
    static void Expect_Failure(const SFolderCase& c) {
        const SRunResult result = Run_Ironvaunt(c.args);
        EXPECT_EQ(result.status, 1) << c.what << "\n" << result.output;
        if (c.prefix_only) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // test for the prefix.
            EXPECT_EQ(result.output.rfind(c.line, 0), 0u) << c.what << "\n" << result.output;
            // The first newline must also be the last character, so there is exactly one line.
            // Empty output has already failed the prefix check.
            EXPECT_EQ(result.output.find('\n'), result.output.size() - 1) << c.what << ": one line\n" << result.output;
        } else {
            EXPECT_EQ(result.output, c.line + "\n") << c.what;
        }
    }

    qv_test::TempDir tmp;
};

TEST_F(CommandLineTest, AGoodRunLeavesNoProbeBehind) {
    // The folder "w" is not made here, so the run has to create it; otherwise the directory
    // iterator below would throw.
    const SRunResult result = Run_Ironvaunt(Headless({"--writable", Path("w")}));
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("1 headless frames run"), std::string::npos) << result.output;
    for (const auto& entry : fs::directory_iterator(tmp.file("w"))) {
        EXPECT_NE(entry.path().filename().string().rfind(".probe-", 0), 0u) << entry.path();
    }
}

TEST_F(CommandLineTest, AWritableFolderThatCannotBeWrittenEndsTheRun) {
    const std::string file = Path("plain_file");
    const std::string prefix = "ironvaunt: cannot write to the writable folder ";
    // A path that leads to or through a plain file fails with the same system reason for any user,
    // so those lines are compared whole. The reason for /proc can vary, so only its beginning is.
    const SFolderCase cases[] = {
        // Refused even to root.
        {"a system folder", Headless({"--writable", "/proc"}), prefix + "/proc: ", true},
        {"a file", Headless({"--writable", file}), prefix + file + ": Not a directory"},
        {"below a file", Headless({"--writable", file + "/sub"}), prefix + file + "/sub: Not a directory"},
    };
    for (const SFolderCase& c : cases) Expect_Failure(c);
}

TEST_F(CommandLineTest, ReadOnlyFoldersAndLogsEndTheRunWhenNotRoot) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders and files";
    const std::string locked = Path("locked");
    fs::create_directory(locked);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    const std::string logs = Path("logs");
    const std::string log = qv::CXInternalRoot::C_Log_Main;
    qv_test::write_file(tmp.file("logs/" + log), "old");
    // Only the log is read-only; its folder stays writable. This case therefore passes the folder
    // check and has to be caught when the log is opened.
    ASSERT_EQ(::chmod((logs + "/" + log).c_str(), 0444), 0);

    const SFolderCase cases[] = {
        {"a read-only folder", Headless({"--writable", locked}),
         "ironvaunt: cannot write to the writable folder " + locked + ": Permission denied"},
        {"a read-only log", Headless({"--writable", logs}),
         "ironvaunt: cannot write the log " + log + " in the writable folder " + logs + ": Permission denied"},
    };
    // The permission reset after the loop runs even when a case fails, because Expect_Failure
    // never returns from the test.
    for (const SFolderCase& c : cases) Expect_Failure(c);
    ::chmod(locked.c_str(), 0755);
}

TEST_F(CommandLineTest, AMissingOrIncompleteResourceFolderEndsTheRun) {
    const std::string empty = Path("empty");
    fs::create_directory(empty);
    // Every search folder but the last one.
    const std::string partial = Path("partial");
    const auto folders = AppGUILayer::Get_Search_Folders();
    // An empty list would leave back() below without an element to return.
    ASSERT_FALSE(folders.empty());
    // Missing parents are created too, so this relies on the last folder not being the parent of
    // an earlier one; otherwise nothing would be lacking.
    for (std::size_t i = 0; i + 1 < folders.size(); ++i) fs::create_directories(partial + "/" + folders[i]);
    std::string all;
    // Joined in list order with a comma and a space, as the message must show them: three folders
    // a, b and c become "a, b, c".
    for (const char* pFolder : folders) all += (all.empty() ? "" : ", ") + std::string(pFolder);

    const std::string writable = Path("w");
    const std::string prefix = "ironvaunt: the resource folder ";
    const SFolderCase cases[] = {
        {"missing", Headless({"--resources", Path("absent"), "--writable", writable}),
         prefix + Path("absent") + " does not exist"},
        {"a file", Headless({"--resources", Path("plain_file"), "--writable", writable}),
         prefix + Path("plain_file") + " is no folder"},
        {"empty", Headless({"--resources", empty, "--writable", writable}),
         prefix + empty + " lacks the search folders " + all},
        {"one folder short", Headless({"--resources", partial, "--writable", writable}),
         prefix + partial + " lacks the search folders " + folders.back()},
    };
    for (const SFolderCase& c : cases) Expect_Failure(c);
}

TEST_F(CommandLineTest, AnEmptyValueIsABadCommandLine) {
    for (const char* pOption : {"--writable", "--screenshot", "--resources"}) {
        // The quoting in Run_Ironvaunt hands over the empty string as an argument of its own, so
        // the option has a value that is empty, not absent. Headless is bypassed to keep the
        // tested option last.
        const SRunResult result = Run_Ironvaunt({"--headless", "--frames", "1", pOption, ""});
        EXPECT_EQ(result.status, 2) << pOption << "\n" << result.output;
        // Only the start of the usage text is compared, so its option list can change freely.
        EXPECT_EQ(result.output.rfind(std::string("ironvaunt: ") + pOption + " needs a value\nUsage: ironvaunt", 0),
                  0u)
            << result.output;
    }
}

}  // namespace
