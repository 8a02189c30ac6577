/*
 * Runs the settings store against real files in a temporary folder: values are set, flushed to
 * disk and read back after an engine reset, after damage to the file, and beside leftovers of an
 * interrupted write. The tests share the store returned by settings(), which works in whatever
 * folder stage::files() holds as writable, so that path has to be set before a flush can succeed.
 * A restart is played by stage::reset_for_tests() followed by setting the path again; the next
 * read then comes from disk. Log lines are caught with LogCapture, which has to exist before the
 * call that logs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "stage/files.h"
#include "stage/log.h"
#include "stage/settings.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/test_support.h"

namespace stage_test {
namespace {

using qv_test::TempDir;
using stage::settings;
using stage::SettingsStore;

// A saved game: large, full of the separators the game's own text uses, and
// every byte value.
std::string awkward_value() {
    // The first 256 bytes are the values 0 to 255 in order, so NUL, newline and bytes that are not
    // valid UTF-8 are present.
    std::string v;
    for (int i = 0; i < 256; ++i) v.push_back(static_cast<char>(i));
    // These five bytes bring the length to 261. A loop round adds ten fixed characters, the
    // current length in digits and one NUL, so the first round adds 14 bytes and gives 275. The
    // NUL is built with std::string(1, '\0') because appending the literal "\0" would add nothing.
    v += "\n#,$=";
    while (v.size() < 300 * 1024) v += "#1,2,$3=4\n" + std::to_string(v.size()) + std::string(1, '\0');
    return v;
}

class Settings : public StageTest {
protected:
    TempDir folder;
    // No separator is added here, so folder.str() has to end with one.
    std::string path() const { return folder.str() + SettingsStore::kFileName; }
    void SetUp() override {
        // The base call resets the engine, so the writable path is set after it.
        StageTest::SetUp();
        ASSERT_TRUE(stage::files().set_writable_path(folder.str()));
    }
};

TEST_F(Settings, LargeAwkwardValueSurvivesARestart) {
    const std::string value = awkward_value();
    // The length 13 is passed by hand; built from the literal alone, the string would stop at the
    // NUL and be just "key".
    const std::string key("key\0with,#$=\n", 13);
    settings().set("autosave", value);
    settings().set(key, "k");
    // An empty value is still an entry: has() finds it after the restart, and get() returns it,
    // not the fallback.
    settings().set("empty", "");
    ASSERT_TRUE(settings().flush());

    // A restart: nothing in memory, only the file.
    stage::reset_for_tests();
    ASSERT_TRUE(stage::files().set_writable_path(folder.str()));
    EXPECT_EQ(settings().get("autosave"), value);
    EXPECT_EQ(settings().get(key), "k");
    EXPECT_TRUE(settings().has("empty"));
    EXPECT_EQ(settings().get("empty", "fallback"), "");
    EXPECT_EQ(settings().size(), 3u);

    // Nothing calls reload() on this object; its first get() brings in the file by itself.
    SettingsStore fresh;  // a second reader of the same file
    EXPECT_EQ(fresh.get("autosave"), value);
}

TEST_F(Settings, GetSetEraseAndFallback) {
    // Asking with a fallback does not store the fallback, as has() shows next.
    EXPECT_EQ(settings().get("music", "-9876"), "-9876");
    EXPECT_FALSE(settings().has("music"));
    settings().set("music", "1");
    settings().set("music", "0");
    EXPECT_EQ(settings().get("music"), "0");
    settings().erase("music");
    EXPECT_FALSE(settings().has("music"));
    // Erasing an absent key is allowed and changes nothing.
    settings().erase("never there");
    EXPECT_EQ(settings().size(), 0u);
}

TEST_F(Settings, AMissingFileIsAnEmptyStoreAndALogLine) {
    stage::LogCapture log;
    // A missing file counts as success with no entries, unlike a damaged one, for which reload()
    // returns false.
    EXPECT_TRUE(settings().reload());
    EXPECT_EQ(settings().size(), 0u);
    EXPECT_TRUE(log.contains("no store at " + path()));
}

// One way to spoil a store file: apply takes the good bytes and returns the spoiled ones, and what
// names the case in failure messages.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> apply;
};

TEST_F(Settings, ADamagedFileIsDetectedKeptAndGivesAnEmptyStore) {
    settings().set("autosave", awkward_value());
    settings().set("music", "1");
    ASSERT_TRUE(settings().flush());
    // Every case starts from these bytes, so damage does not add up from one round to the next.
    const std::string good = qv_test::read_file(path());

    // The cases cover more than length: the flip changes one bit and keeps the size, while the
    // appended tail leaves all the good bytes in place.
    const Damage cases[] = {
        {"cut mid-write", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"cut inside the header", [](const std::string& s) { return s.substr(0, 10); }},
        {"cut by one byte", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"one byte flipped", [](const std::string& s) { std::string d = s; d[d.size() / 3] ^= 0x20; return d; }},
        {"bytes appended", [](const std::string& s) { return s + "tail"; }},
        {"another file", [](const std::string& s) { return "music=1\n" + s; }},
    };
    for (const Damage& c : cases) {
        qv_test::write_file(path(), c.apply(good));
        // A new capture for each round, so the count of one error below belongs to this case
        // alone.
        stage::LogCapture log;
        EXPECT_FALSE(settings().reload()) << c.what;
        // Before the first round both values are still in memory, so a size of 0 shows that a
        // failed reload also drops what was loaded before.
        EXPECT_EQ(settings().size(), 0u) << c.what;
        EXPECT_FALSE(settings().has("music")) << c.what;
        EXPECT_EQ(log.count(stage::LogLevel::Error), 1u) << c.what;
        EXPECT_TRUE(log.contains("is damaged")) << c.what;
        // The copy has to hold this round's bytes, so a later damaged file replaces the copy kept
        // from an earlier one.
        EXPECT_EQ(qv_test::read_file(path() + ".damaged"), c.apply(good)) << c.what << ": damaged bytes kept";
    }

    // The next flush writes a sound store again.
    settings().set("music", "0");
    ASSERT_TRUE(settings().flush());
    ASSERT_TRUE(settings().reload());
    EXPECT_EQ(settings().get("music"), "0");
}

TEST_F(Settings, AnInterruptedFlushLeavesTheOldStore) {
    settings().set("scenario", "2");
    ASSERT_TRUE(settings().flush());
    // A crash before the rename leaves only a temporary beside the store.
    qv_test::write_file(path() + ".tmp-abc123", "half a store");
    // The reload has to succeed with the temporary present: its contents are not taken for the
    // store.
    ASSERT_TRUE(settings().reload());
    EXPECT_EQ(settings().get("scenario"), "2");
}

TEST_F(Settings, OpeningTheStoreRemovesOnlyItsOwnStaleTemporaries) {
    settings().set("scenario", "3");
    ASSERT_TRUE(settings().flush());
    // The pattern is ".tmp-" and exactly six letters or digits. The near misses have five, seven,
    // a dot as the last character, or no dash.
    const std::string stale[] = {".tmp-abc123", ".tmp-ZZZZZZ", ".tmp-000000"};
    // Near misses of the pattern, and other files' temporaries, stay.
    const std::string kept[] = {".tmp-abc12", ".tmp-abc1234", ".tmp-abc12.", ".tmpabc123", ".damaged"};
    for (const std::string& suffix : stale) qv_test::write_file(path() + suffix, "half a store");
    for (const std::string& suffix : kept) qv_test::write_file(path() + suffix, "other");
    qv_test::write_file(folder.file("other.dat.tmp-abc123"), "not ours");
    // The name fits the pattern with "dir123", so only its being a directory saves it.
    std::filesystem::create_directory(path() + ".tmp-dir123");

    stage::reset_for_tests();
    ASSERT_TRUE(stage::files().set_writable_path(folder.str()));
    // Capture starts before the first get(), because that call opens the store and does the
    // cleaning that is logged.
    stage::LogCapture log;
    EXPECT_EQ(settings().get("scenario"), "3");

    // Three is the size of the stale list; the directory and the other file's temporary are not
    // counted.
    EXPECT_TRUE(log.contains("removed 3 stale temporary files"));
    for (const std::string& suffix : stale) EXPECT_FALSE(std::filesystem::exists(path() + suffix)) << suffix;
    for (const std::string& suffix : kept) EXPECT_TRUE(std::filesystem::exists(path() + suffix)) << suffix;
    EXPECT_TRUE(std::filesystem::exists(folder.file("other.dat.tmp-abc123")));
    EXPECT_TRUE(std::filesystem::is_directory(path() + ".tmp-dir123")) << "only files are removed";
}

TEST_F(Settings, FlushReplacesTheFileAndLeavesNoTemporary) {
    settings().set("a", "1");
    ASSERT_TRUE(settings().flush());
    settings().set("a", "2");
    settings().erase("missing");
    ASSERT_TRUE(settings().flush());
    int files = 0;
    // The folder is listed after two flushes; a temporary left by either would raise the count to
    // two or fail the name check.
    for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        ++files;
        EXPECT_EQ(e.path().filename(), SettingsStore::kFileName);
    }
    EXPECT_EQ(files, 1);
    SettingsStore reader;
    EXPECT_EQ(reader.get("a"), "2");
}

TEST_F(Settings, WithoutAWritableFolderFlushFails) {
    // This drops the writable path that SetUp had set.
    stage::files().reset();
    stage::LogCapture log;
    settings().set("a", "1");
    EXPECT_FALSE(settings().flush());
    EXPECT_TRUE(log.contains("no writable folder"));
}

TEST_F(Settings, TheStoreFollowsTheWritableFolder) {
    settings().set("where", "first");
    ASSERT_TRUE(settings().flush());
    TempDir other;
    ASSERT_TRUE(stage::files().set_writable_path(other.str()));
    // No reload is called: changing the folder is enough for the store to stop answering from the
    // old one. The value was flushed first, so it can be read again on the way back.
    EXPECT_FALSE(settings().has("where"));
    ASSERT_TRUE(stage::files().set_writable_path(folder.str()));
    EXPECT_EQ(settings().get("where"), "first");
}

TEST_F(Settings, EncodeDecodeRoundTripAndReasons) {
    const std::map<std::string, std::string> values{{"", ""}, {"a", std::string(1, '\0')}, {"b", awkward_value()}};
    std::map<std::string, std::string> back;
    std::string reason;
    ASSERT_TRUE(SettingsStore::decode(SettingsStore::encode(values), back, reason));
    EXPECT_EQ(back, values);
    // At this point back still holds the three decoded entries, so finding it empty shows that a
    // failed decode clears its output as well as giving a reason.
    EXPECT_FALSE(SettingsStore::decode("short", back, reason));
    EXPECT_TRUE(back.empty());
    EXPECT_FALSE(reason.empty());
}

}  // namespace
}  // namespace stage_test
