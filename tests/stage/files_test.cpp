/*
 * Tests file lookup, reading and writing against real files on disk. The fixture points the shared
 * files() object at two temporary folders, one for packaged resources and one for writable data,
 * and the tests then put files there and check which path or bytes come back. The search list, the
 * writable folder and a cache of found paths all live in that shared object, so a test that
 * changes the disk under a path it has already looked up must clear the cache. The last tests
 * cover two free functions, the default writable folder and the atomic write.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "stage/files.h"
#include "stage/log.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/test_support.h"

namespace stage_test {
namespace {

using qv_test::TempDir;
using qv_test::write_file;
using stage::files;

class Files : public StageTest {
protected:
    // The expected paths are built as str() plus a name, which relies on str() ending in a
    // separator.
    TempDir resources;
    TempDir writable;
    // The base set-up runs first so that nothing it prepares can overwrite the two folders set
    // here. A fatal failure in SetUp makes gtest skip the test body, so no test runs with a wrong
    // writable folder.
    void SetUp() override {
        StageTest::SetUp();
        files().set_resource_root(resources.str());
        ASSERT_TRUE(files().set_writable_path(writable.str()));
    }
};

TEST_F(Files, DefaultSearchOrderIsWritableThenResources) {
    EXPECT_EQ(files().search_paths(), (std::vector<std::string>{writable.str(), resources.str()}));
    write_file(resources.file("config.txt"), "packaged");
    // The writable folder is searched first but holds no such file, so the lookup falls through to
    // the second entry.
    EXPECT_EQ(files().full_path("config.txt"), resources.str() + "config.txt");
}

TEST_F(Files, AFileInTheWritableFolderShadowsThePackagedOne) {
    write_file(resources.file("Gamestate/c1s1.stx"), "packaged");
    write_file(writable.file("c1s1.stx"), "saved");
    std::vector<std::string> paths = files().search_paths();
    // The order becomes writable, Gamestate, resource root. The packaged file can be found by its
    // bare name through the Gamestate entry alone, since the root holds it one folder deeper.
    paths.insert(paths.begin() + 1, "Gamestate");  // writable first, then a resource folder
    files().set_search_paths(paths);
    std::string text;
    ASSERT_TRUE(files().read_file("c1s1.stx", text));
    EXPECT_EQ(text, "saved");

    std::filesystem::remove(writable.file("c1s1.stx"));
    // The first read cached the path of the saved file. Without this call the lookup would still
    // give that path, which no longer exists.
    files().clear_lookup_cache();
    ASSERT_TRUE(files().read_file("c1s1.stx", text));
    EXPECT_EQ(text, "packaged");
}

TEST_F(Files, EntriesAreSearchedInOrderRelativeOnesUnderTheRoot) {
    write_file(resources.file("Texture/a.png"), "texture a");
    write_file(resources.file("Texture/GUI/a.png"), "gui a");
    write_file(resources.file("Texture/GUI/b.png"), "gui b");
    write_file(resources.file("Sound/Ambient/wind.mp3"), "wind");
    files().set_search_paths({"Texture/GUI", "Texture", "Sound"});
    // a.png exists under both Texture/GUI and Texture, and the entry listed first wins.
    EXPECT_EQ(files().full_path("a.png"), resources.str() + "Texture/GUI/a.png");
    EXPECT_EQ(files().full_path("b.png"), resources.str() + "Texture/GUI/b.png");
    // A name may carry folders of its own: it is joined to each entry in turn, here Sound plus
    // Ambient/wind.mp3.
    EXPECT_EQ(files().full_path("Ambient/wind.mp3"), resources.str() + "Sound/Ambient/wind.mp3") << "sub-folder";
    EXPECT_EQ(files().full_path("missing.png"), "");
    EXPECT_EQ(files().full_path(""), "");
    EXPECT_EQ(files().full_path("Texture"), "") << "a folder is not a file";

    // An absolute name comes back unchanged if the file exists and gives an empty string if it
    // does not.
    const std::string absolute = resources.str() + "Texture/a.png";
    EXPECT_EQ(files().full_path(absolute), absolute);
    EXPECT_EQ(files().full_path(resources.str() + "nope.png"), "");
    // A NUL byte ends a name for the system: such a name names no file, not the file before it.
    for (const std::string& cut : {std::string("a.png\0x", 7), std::string("Texture/a.png\0", 14), absolute + '\0'}) {
        // The lengths 7 and 14 keep the NUL inside the strings. Built from the bare literals they
        // would stop at it and become valid names of existing files.
        EXPECT_EQ(files().full_path(cut), "");
    }
}

TEST_F(Files, TheCacheKeepsFoundPathsUntilCleared) {
    write_file(resources.file("x.txt"), "x");
    const std::string found = files().full_path("x.txt");
    ASSERT_FALSE(found.empty());
    std::filesystem::remove(found);
    // A cached path is returned without another look at the disk, so it can name a file that is
    // gone.
    EXPECT_EQ(files().full_path("x.txt"), found) << "cached";
    files().clear_lookup_cache();
    EXPECT_EQ(files().full_path("x.txt"), "");
    // Misses are not cached: a file written later is found at once.
    write_file(writable.file("x.txt"), "new");
    EXPECT_EQ(files().full_path("x.txt"), writable.str() + "x.txt");
}

TEST_F(Files, ReadFileIsExactAndEmptyWhenMissing) {
    std::string bytes;
    // All 256 byte values, NUL and line ends included, show that nothing is translated or cut
    // short.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    write_file(resources.file("bin"), bytes);
    std::string out = "junk";
    ASSERT_TRUE(files().read_file("bin", out));
    EXPECT_EQ(out, bytes);
    // The old content proves that a failed read empties the output instead of leaving it alone.
    out = "junk";
    EXPECT_FALSE(files().read_file("none", out));
    EXPECT_EQ(out, "");
    write_file(resources.file("empty"), "");
    // An empty file and a missing one both give empty output, so the return value alone tells them
    // apart.
    EXPECT_TRUE(files().read_file("empty", out));
    EXPECT_EQ(out, "");
}

TEST_F(Files, TheWritableFolderIsCreatedAndEndsInASeparator) {
    const std::string nested = writable.str() + "a/b/c";
    ASSERT_TRUE(files().set_writable_path(nested));
    EXPECT_EQ(files().writable_path(), nested + "/");
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    // Surplus separators at the end collapse to one, so the same folder has a single spelling.
    ASSERT_TRUE(files().set_writable_path(nested + "//"));
    EXPECT_EQ(files().writable_path(), nested + "/");
    EXPECT_EQ(files().search_paths().front(), nested + "/");

    stage::LogCapture log;
    write_file(writable.file("plain_file"), "x");
    // A plain file already has this name, so no folder can be made there. Both refusals keep the
    // earlier writable path.
    EXPECT_FALSE(files().set_writable_path(writable.str() + "plain_file"));
    EXPECT_FALSE(files().set_writable_path(""));
    EXPECT_EQ(files().writable_path(), nested + "/");
    EXPECT_EQ(log.count(stage::LogLevel::Error), 2u);
}

// Sets an environment variable for one scope.
class EnvOverride {
public:
    // A null value removes the variable. The old value is copied before the change because setenv
    // may invalidate the pointer that getenv returned.
    EnvOverride(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was not set before is removed again, not left as an empty string.
    ~EnvOverride() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    // Kept as a pointer, not a copy, so the name must outlive the object; the literals used here
    // do.
    const char* m_name;
    // Empty means the variable did not exist, which differs from one that was set to an empty
    // string.
    std::optional<std::string> m_old;
};

TEST_F(Files, DefaultWritableFolderFollowsXdg) {
    // HOME stays fixed for the whole test, while each block below sets XDG_DATA_HOME and restores
    // it on leaving.
    EnvOverride home("HOME", "/home/player");
    {
        EnvOverride xdg("XDG_DATA_HOME", "/data/xdg/");
        EXPECT_EQ(stage::default_writable_folder(), "/data/xdg/ironvaunt/");
    }
    {
        EnvOverride xdg("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
        EXPECT_EQ(stage::default_writable_folder(), "/home/player/.local/share/ironvaunt/");
    }
    {
        EnvOverride xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(stage::default_writable_folder(), "/home/player/.local/share/ironvaunt/");
    }
}

TEST_F(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    const std::string target = writable.str() + "store.bin";
    write_file(target, "old contents");
    // The length 12 is 3 letters, the NUL and 8 letters, so a write that stopped at the NUL would
    // lose data.
    ASSERT_TRUE(stage::write_file_atomically(target, std::string("new\0contents", 12)));
    EXPECT_EQ(qv_test::read_file(target), std::string("new\0contents", 12));
    int entries = 0;
    // The comparison adds 1 for an entry that is not the target, so a leftover temporary file
    // makes the count non-zero.
    for (const auto& e : std::filesystem::directory_iterator(writable.path())) entries += e.path().string() != target;
    EXPECT_EQ(entries, 0) << "no temporary left beside the target";

    stage::LogCapture log;
    // The atomic write does not create missing parent folders: it returns false and logs one
    // error.
    EXPECT_FALSE(stage::write_file_atomically(writable.str() + "no/such/folder/f", "x"));
    EXPECT_EQ(log.count(stage::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace stage_test
