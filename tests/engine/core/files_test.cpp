/*
 * Tests reading through CXFileHandler and writing through CXFileText, CXFileBinary and the
 * handler's slots, using real files in a temporary folder. The fixture points the shared stage
 * file system at a writable and a packaged folder, searched in that order. Reading strips carriage
 * returns and may split the text at a separator, and record reading cleans it further. Writes land
 * in the writable folder, where the tests read the bytes back directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXFile.h"
#include "engine/core/CXFileHandler.h"
#include "stage/files.h"
#include "tests/engine/core/log_capture.h"
#include "tests/support/test_support.h"

using qv::CXFileBinary;
using qv::CXFileHandler;
using qv::CXFileText;
using qv::CXString;

namespace {

// A packaged folder and a writable folder, searched writable first.
class FilesTest : public ::testing::Test {
protected:
    // The file system object is shared, so each test points it at its own folders again. The roots
    // must be set before the search paths, which are built from them, and the cache is cleared so
    // that no earlier lookup answers for the new folders.
    void SetUp() override {
        stage::FileSystem& fs = stage::files();
        fs.set_resource_root((root.path() / "res").string());
        ASSERT_TRUE(fs.set_writable_path(root.str() + "writable"));
        fs.set_search_paths({fs.writable_path(), fs.resource_root()});
        fs.clear_lookup_cache();
        ASSERT_TRUE(handler.Setup());
    }

    void Package(const std::string& name, const std::string& bytes) {
        qv_test::write_file(root.path() / "res" / name, bytes);
        // The file is written behind the file system's back, so a remembered lookup of this name
        // has to be dropped.
        stage::files().clear_lookup_cache();
    }

    std::string Writable(const std::string& name) const {
        return qv_test::read_file(root.path() / "writable" / name);
    }

    // Declared first and so destroyed last: the handler and the log capture are gone before the
    // folder object is.
    qv_test::TempDir root;
    qv_test::LogCapture log;
    CXFileHandler handler;
};

}  // namespace

TEST_F(FilesTest, CarriageReturnsAreRemoved) {
    Package("lines.txt", "#1,2,\r\n#3,4,\r\n\rx");
    // Carriage returns go wherever they stand, including the lone one before x, not just in front
    // of a line feed.
    EXPECT_EQ(handler.Get_TextFile_Content_As_String("lines.txt"), "#1,2,\n#3,4,\nx");
    const qv::CXStringArray parts = handler.Get_TextFile_Content_As_StringArray("lines.txt", '#');
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], "");
    EXPECT_EQ(parts[2], "3,4,\nx");
}

TEST_F(FilesTest, WritableFolderShadowsAPackagedFile) {
    Package("Gamestate/state.stx", "packaged");
    EXPECT_EQ(handler.Get_TextFile_Content_As_String("Gamestate/state.stx"), "packaged");
    qv_test::write_file(root.path() / "writable" / "Gamestate" / "state.stx", "mine");
    // The name was already looked up as the packaged file. Clearing the cache makes the next read
    // search again and find the writable copy first.
    stage::files().clear_lookup_cache();
    EXPECT_EQ(handler.Get_TextFile_Content_As_String("Gamestate/state.stx"), "mine");
}

TEST_F(FilesTest, MissingFileGivesEmptyTextAndTheReaderLogsIt) {
    EXPECT_EQ(handler.Get_TextFile_Content_As_String("nowhere.txt"), "");
    EXPECT_TRUE(handler.Get_TextFile_Content_As_StringArray("nowhere.txt", '#').empty());
    // The two plain readers stay silent about a missing file. Only Get_TextFile_Records reports
    // it, and its last argument can turn that off.
    EXPECT_EQ(log.Text(), "");
    // The old entry shows that a failed read empties the output array.
    qv::CXStringArray records{"stale"};
    EXPECT_FALSE(handler.Get_TextFile_Records("nowhere.txt", records));
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(log.Text(), "Error -  dataStr.Empty() - nowhere.txt");
    log.lines.clear();
    EXPECT_FALSE(handler.Get_TextFile_Records("nowhere.txt", records, false, false));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(FilesTest, RecordsDropLineBreaksAndTabs) {
    Package("map.mpx", "#.....Turn.....,\r\n#1,\t2,\n#3 ,4,\n");
    qv::CXStringArray records;
    ASSERT_TRUE(handler.Get_TextFile_Records("map.mpx", records));
    // The text starts with the separator, so record 0 is empty, record 1 holds the heading and
    // data begins at record 2.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], "");
    EXPECT_EQ(records[1], ".....Turn.....,");
    EXPECT_EQ(records[2], "1,2,");
    EXPECT_EQ(records[3], "3 ,4,");
    // The third argument also removes blanks: "3 ,4," becomes "3,4,". The array is refilled, not
    // extended, so index 3 still names the same record.
    ASSERT_TRUE(handler.Get_TextFile_Records("map.mpx", records, true));
    EXPECT_EQ(records[3], "3,4,");
    const qv::CXStringArray fields = records[2].GetAsStringArray(',');
    // Each record ends in a comma, so two values split into three fields, the last one empty.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2], "");
}

TEST_F(FilesTest, NotReadyReadsNothing) {
    Package("x.txt", "data");
    CXFileHandler idle;
    EXPECT_EQ(idle.Get_TextFile_Content_As_String("x.txt"), "");
    EXPECT_TRUE(idle.Get_TextFile_Content_As_StringArray("x.txt", ',').empty());
    // The fixture has already set this handler up, so another Setup is refused. After Release it
    // reads nothing, like the idle one.
    EXPECT_FALSE(handler.Setup());
    EXPECT_TRUE(handler.Release());
    EXPECT_FALSE(handler.Release());
    EXPECT_EQ(handler.Get_TextFile_Content_As_String("x.txt"), "");
}

TEST_F(FilesTest, TextFileTruncatesOnCreateAndAppendsOnWrite) {
    CXFileText first;
    ASSERT_TRUE(first.Create_File("_log.txt"));
    EXPECT_EQ(first.Get_Path(), CXString(stage::files().writable_path()) + "_log.txt");
    EXPECT_EQ(first.Get_Kind(), qv::CXFile::C_Kind_Text);
    EXPECT_TRUE(first.Write("one\n"));
    // Within one created file each write appends to the one before.
    EXPECT_TRUE(first.Write("two"));
    EXPECT_EQ(Writable("_log.txt"), "one\ntwo");
    // The next run creates the file again: empty.
    CXFileText second;
    // Creating an existing name empties the file.
    ASSERT_TRUE(second.Create_File("_log.txt"));
    EXPECT_EQ(Writable("_log.txt"), "");
    EXPECT_TRUE(second.Write("three"));
    EXPECT_EQ(Writable("_log.txt"), "three");
}

TEST_F(FilesTest, UncreatedFilesRefuseWrites) {
    CXFileText unnamed;
    EXPECT_FALSE(unnamed.Create_File(""));
    EXPECT_FALSE(unnamed.Write("x"));
    EXPECT_EQ(unnamed.Get_Name(), "");
    CXFileText never;
    EXPECT_FALSE(never.Write("x"));
    CXFileText blocked;
    // Missing folders are not made along the way, so creation fails and later writes are refused.
    EXPECT_FALSE(blocked.Create_File("no_such_folder/file.txt"));
    EXPECT_FALSE(blocked.Is_Created());
    EXPECT_FALSE(blocked.Write("x"));
}

TEST_F(FilesTest, BinaryFileWritesDecimalText) {
    CXFileBinary file;
    ASSERT_TRUE(file.Create_File("numbers.bin"));
    EXPECT_EQ(file.Get_Kind(), 1u);
    EXPECT_TRUE(file.Write(-12));
    EXPECT_TRUE(file.Write(7));
    // Numbers are written as decimal text with nothing between them, so -12 and 7 read back as
    // -127.
    EXPECT_EQ(Writable("numbers.bin"), "-127");
}

TEST_F(FilesTest, HandlerSlotsKeepTheirKinds) {
    qv::CXID text = -1;
    qv::CXID binary = -1;
    ASSERT_TRUE(handler.Create_TextFile(text, "t.txt"));
    ASSERT_TRUE(handler.Create_BinaryFile(binary, "b.bin"));
    EXPECT_EQ(text, 0);
    EXPECT_EQ(binary, 1);
    EXPECT_TRUE(handler.WriteText(text, "hello"));
    // Both kinds share one row of ids, and each write checks the kind of its slot. A mismatched
    // call fails and adds nothing to the file.
    EXPECT_FALSE(handler.WriteText(binary, "hello"));
    EXPECT_TRUE(handler.WriteBinary(binary, 5));
    EXPECT_FALSE(handler.WriteBinary(text, 5));
    // Ids 0 and 1 are in use, so 2 is the first id without a file.
    EXPECT_FALSE(handler.WriteText(2, "x"));
    EXPECT_FALSE(handler.WriteText(-1, "x"));
    EXPECT_EQ(Writable("t.txt"), "hello");
    EXPECT_EQ(Writable("b.bin"), "5");
    // A failed creation frees its slot and leaves the id alone.
    qv::CXID failed = 77;
    EXPECT_FALSE(handler.Create_TextFile(failed, ""));
    EXPECT_EQ(failed, 77);
    qv::CXID next = -1;
    ASSERT_TRUE(handler.Create_TextFile(next, "n.txt"));
    // Id 2 comes next because the failed creation did not keep its slot.
    EXPECT_EQ(next, 2);
}
