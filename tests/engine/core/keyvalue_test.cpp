/*
 * Checks that the key-value store keeps its strings in the shared stage settings and answers with
 * the marker "-9876" when it has nothing to give. The settings are reached through a global
 * accessor, so each test gets a new temporary folder and a reload to keep values from leaking in
 * from the test before.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXFileKeyValueHandler.h"
#include "stage/files.h"
#include "stage/settings.h"
#include "tests/support/test_support.h"

using qv::CXFileKeyValueHandler;
using qv::CXString;

namespace {

class KeyValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path has to change before the reload, so that the reload looks in the new folder.
        ASSERT_TRUE(stage::files().set_writable_path(folder.str()));
        stage::settings().reload();
        ASSERT_TRUE(store.Setup());
    }

    qv_test::TempDir folder;
    CXFileKeyValueHandler store;
};

}  // namespace

TEST_F(KeyValueTest, MissingAndEmptyValuesReadAsTheMarker) {
    EXPECT_EQ(CXFileKeyValueHandler::FKV_NOT_EXIST, "-9876");
    EXPECT_EQ(store.Get_Value_By_Key("music"), "-9876");
    ASSERT_TRUE(store.Set_Value_By_Key("music", "1"));
    EXPECT_EQ(store.Get_Value_By_Key("music"), "1");
    // Storing an empty string succeeds, but a reader cannot tell it from a missing key.
    ASSERT_TRUE(store.Set_Value_By_Key("music", ""));
    EXPECT_EQ(store.Get_Value_By_Key("music"), CXFileKeyValueHandler::FKV_NOT_EXIST);
    EXPECT_EQ(store.Get_Value_By_Key(""), "-9876");
}

TEST_F(KeyValueTest, EmptyKeyIsRefused) {
    EXPECT_FALSE(store.Set_Value_By_Key("", "value"));
    EXPECT_FALSE(stage::settings().has(""));
}

TEST_F(KeyValueTest, NotReadyStoresAndReadsNothing) {
    CXFileKeyValueHandler idle;
    EXPECT_FALSE(idle.Set_Value_By_Key("k", "v"));
    EXPECT_FALSE(stage::settings().has("k"));
    ASSERT_TRUE(store.Set_Value_By_Key("k", "v"));
    // Both handlers work on the same settings, and the key is there. The marker comes back only
    // because this handler was not set up.
    EXPECT_EQ(idle.Get_Value_By_Key("k"), "-9876");
    EXPECT_FALSE(store.Setup());
    EXPECT_TRUE(store.Release());
    EXPECT_FALSE(store.Release());
    EXPECT_EQ(store.Get_Value_By_Key("k"), "-9876");
}

TEST_F(KeyValueTest, LargeValueWithRecordCharactersSurvivesARestart) {
    std::string value;
    // Mixes separators, line breaks, tabs, quotes and equals signs, which would break a file
    // format that does not escape them.
    const std::string piece = "#12,-3,name,\n$7,8,$\r\t=\"";
    while (value.size() < 300 * 1024) value += piece;
    // The zero byte is added with a counted constructor, since a plain literal would end at it.
    // The text after it shows whether a value is cut off there.
    value += std::string(1, '\0') + "end";
    ASSERT_TRUE(store.Set_Value_By_Key("autosave", CXString(value)));
    ASSERT_TRUE(store.Set_Value_By_Key("campaign", "2"));
    // A new run: the store is read again from its file.
    ASSERT_TRUE(stage::settings().reload());
    CXFileKeyValueHandler next_run;
    ASSERT_TRUE(next_run.Setup());
    EXPECT_EQ(next_run.Get_Value_By_Key("autosave").Get_Std_String(), value);
    EXPECT_EQ(next_run.Get_Value_By_Key("campaign"), "2");
}
