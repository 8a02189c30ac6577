/*
 * Checks how color decreases get from a script text file to the settlements. A read removes
 * whitespace, splits the text at each # into records of an id and three color values, stores them
 * and applies them to the buildings that exist; a building created later gets its record at
 * creation. Stored records therefore matter long after the read: they survive failed reads, a
 * release of all objects and a shutdown, until a later successful read replaces them. Whether a
 * test stores its building before or after the read decides which of the two paths it checks.
 */
#include <string>

#include "game/CXGameBuilding.h"
#include "game/CXGameUnit.h"
#include "tests/game/income/income_fixture.h"

namespace income_test {
namespace {

using qv::CXColor3B;
using qv::CXScriptDataHandler;

constexpr const char* kFile = "gamestate_c1_s1.cbw";

class ScriptDataTest : public IncomeTest {
protected:
    void SetUp() override {
        IncomeTest::SetUp();
        ASSERT_TRUE(m_ScriptData.Initialize());
    }
    // Records name buildings by id, so the id is chosen here instead of being handed out. Each
    // call takes a new tile.
    qv::CXGameBuilding* Building_With_ID(GOID id) {
        return Stored_Building(1, Next_Tile(), id);
    }
    // A building with this id must exist, the pointer is used unchecked.
    CXColor3B Decrease_Of(GOID id) { return m_pGame->Get_GameBuilding_By_Index(id)->m_ColorDecrease; }
    void Expect_Record(std::size_t index, GOID id, CXColor3B color) {
        // Ends this helper before an index past the end is used; the calling test continues.
        ASSERT_LT(index, m_ScriptData.Get_Records().size());
        const qv::SXBuildingColorDecreaseRecord& record = m_ScriptData.Get_Records()[index];
        EXPECT_EQ(record.m_BuildingID, id) << "record " << index;
        EXPECT_EQ(CXColor3B(record.m_Red, record.m_Green, record.m_Blue), color) << "record " << index;
    }
};

TEST_F(ScriptDataTest, LifecycleLinesAndOneInitializeOnly) {
    EXPECT_TRUE(m_ScriptData.Is_Ready_To_Use());
    EXPECT_FALSE(m_ScriptData.Initialize());
    EXPECT_TRUE(m_ScriptData.Shutdown());
    EXPECT_FALSE(m_ScriptData.Shutdown());
    EXPECT_TRUE(qv_test::Ends_With(GameLog(), "Success - APP - CXScriptDataHandler::Initialize()\n\n"
                                              "Success - APP - CXScriptDataHandler::Shutdown()\n\n"));
}

TEST_F(ScriptDataTest, ReadsTheRecordsAndColoursTheSettlementsThatExist) {
    Building_With_ID(12);
    Building_With_ID(13);
    // The leading # leaves an empty first part, which gives no record, and the comma at the end of
    // each record adds no value.
    Write_Data_File(kFile, "#12,40,40,0,#13,20,20,20,");

    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));

    EXPECT_TRUE(m_ScriptData.Is_Data_Read());
    EXPECT_EQ(m_ScriptData.Get_FileName(), CXString(kFile));
    ASSERT_EQ(m_ScriptData.Get_Records().size(), 2u);
    Expect_Record(0, 12, {40, 40, 0});
    Expect_Record(1, 13, {20, 20, 20});
    EXPECT_EQ(Decrease_Of(12), CXColor3B(40, 40, 0));
    EXPECT_EQ(Decrease_Of(13), CXColor3B(20, 20, 20));
}

TEST_F(ScriptDataTest, FieldsReadAsTheFormatSays) {
    struct SCase {
        const char* pText;
        GOID id;
        CXColor3B color;
    };
    // In the second case the text becomes 12,3,4,5 once whitespace is gone, so the digits 1 and 2
    // join to id 12. In the third, 256 gives 0, 300 gives 300 - 256 = 44 and -1 gives 255. The
    // huge value stops at the largest int, whose low 8 bits are 255.
    const SCase cases[] = {
        {"#7,", 7, {0, 0, 0}},                         // missing fields read 0
        {"#1 2,\t3,\r\n4, 5", 12, {3, 4, 5}},         // whitespace anywhere is removed
        {"#8,256,300,-1", 8, {0, 44, 255}},           // only the low 8 bits count
        {"#9,abc,7x,", 9, {0, 7, 0}},                 // text that is not a number reads 0
        {"#10,1,2,3,4,5", 10, {1, 2, 3}},             // extra fields are ignored
        {"#11,99999999999,1,1", 11, {255, 1, 1}},     // a huge value saturates first
    };
    for (const SCase& c : cases) {
        Write_Data_File(kFile, c.pText);
        ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile)) << c.pText;
        // One record each time: a successful read replaces the earlier records instead of adding
        // to them. No building with these ids is needed for a record to be kept.
        ASSERT_EQ(m_ScriptData.Get_Records().size(), 1u) << c.pText;
        Expect_Record(0, c.id, c.color);
    }
}

TEST_F(ScriptDataTest, ARecordWithOnlyAnIdClearsTheDecrease) {
    // Set by hand first, so the zero below proves that missing color fields are applied as 0 and
    // do not leave the old color in place.
    Building_With_ID(7)->m_ColorDecrease = CXColor3B(30, 30, 30);
    Write_Data_File(kFile, "#7,");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    EXPECT_EQ(Decrease_Of(7), CXColor3B(0, 0, 0));
}

TEST_F(ScriptDataTest, ShortPartsAreSkippedAndTextBeforeTheFirstRecordCounts) {
    // Splits into "5,1,1,1", "3", an empty part, "4,2,2,2" and another empty part. The bare 3 is
    // dropped, while an id followed by a comma, as in "7,", counts as a record.
    Write_Data_File(kFile, "5,1,1,1#3##4,2,2,2#");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    ASSERT_EQ(m_ScriptData.Get_Records().size(), 2u);
    Expect_Record(0, 5, {1, 1, 1});
    Expect_Record(1, 4, {2, 2, 2});
}

TEST_F(ScriptDataTest, ARecordTwiceLeavesTheLaterOnExistingAndTheFirstForNewSettlements) {
    Building_With_ID(20);
    Write_Data_File(kFile, "#20,10,10,10#20,50,60,70#21,1,2,3#21,9,9,9");

    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    // Existing buildings end up with the last record for their id, as if each were applied in
    // turn.
    EXPECT_EQ(Decrease_Of(20), CXColor3B(50, 60, 70));

    // The game handler asks the script data when it creates a settlement.
    ASSERT_NE(Building_With_ID(21), nullptr);
    // A new building gets the first matching record, so the order of duplicates has the opposite
    // effect here.
    EXPECT_EQ(Decrease_Of(21), CXColor3B(1, 2, 3));
}

TEST_F(ScriptDataTest, AMissingOrEmptyFileKeepsThePreviousScenariosRecords) {
    Write_Data_File(kFile, "#30,5,6,7");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    // Nothing is left once the whitespace is removed, so this file counts as having no data.
    Write_Data_File("empty.cbw", " \r\n\t ");
    const std::string logBefore = GameLog();

    EXPECT_FALSE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace("gamestate_c1_s2.cbw"));
    EXPECT_FALSE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace("empty.cbw"));

    EXPECT_EQ(GameLog(), logBefore) << "a missing file is no error";
    EXPECT_EQ(m_ScriptData.Get_FileName(), CXString(kFile));
    ASSERT_EQ(m_ScriptData.Get_Records().size(), 1u);
    // Created after both failed reads, so its color shows that the earlier records still answer.
    ASSERT_NE(Building_With_ID(30), nullptr);
    EXPECT_EQ(Decrease_Of(30), CXColor3B(5, 6, 7));
}

TEST_F(ScriptDataTest, ASecondScenarioLeavesNoDarkeningOfTheFirstOnUnlistedSettlements) {
    Building_With_ID(12);
    Building_With_ID(13);
    Write_Data_File(kFile, "#12,40,40,0#13,20,20,20");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));

    // The next scenario's settlements are built before its script data is read: they take the
    // first scenario's records.
    ASSERT_TRUE(m_pGame->Reset_Data_Release_All_Objects());
    Building_With_ID(12);
    Building_With_ID(13);
    // Confirms that building 12 really is darkened by the old records. Without this the zero
    // expected below would prove nothing.
    ASSERT_EQ(Decrease_Of(12), CXColor3B(40, 40, 0));
    Write_Data_File("gamestate_c1_s2.cbw", "#13,5,5,5");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace("gamestate_c1_s2.cbw"));

    // The new file does not list 12, so the read has to clear buildings without a record as well
    // as color the listed ones.
    EXPECT_EQ(Decrease_Of(12), CXColor3B(0, 0, 0));
    EXPECT_EQ(Decrease_Of(13), CXColor3B(5, 5, 5));
}

TEST_F(ScriptDataTest, ARecordForAUnitChangesNothingButStays) {
    // Id 40 is in range but belongs to a unit, so the building lookup gives null and applying the
    // record must skip it.
    qv::CXGameUnit* pUnit = Stored_Unit(1, Next_Tile(), 40);
    ASSERT_NE(pUnit, nullptr);
    Write_Data_File(kFile, "#40,10,10,10");

    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));

    EXPECT_EQ(m_pGame->Get_GameBuilding_By_Index(40), nullptr);
    EXPECT_EQ(m_ScriptData.Get_Records().size(), 1u);
}

TEST_F(ScriptDataTest, IdsThatNameNoObjectAreDroppedWithALogLine) {
    Write_Data_File(kFile, "#310,1,1,1#-1,2,2,2#309,3,3,3");

    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));

    ASSERT_EQ(m_ScriptData.Get_Records().size(), 1u);
    // The range decides, not whether an object exists: 309 is the last valid index and is kept
    // although nothing is stored there, while 310 and -1 are dropped.
    Expect_Record(0, 309, {3, 3, 3});
    EXPECT_TRUE(qv_test::Contains(ErrorLog(), "object id out of range - 310,1,1,1"));
    EXPECT_TRUE(qv_test::Contains(ErrorLog(), "object id out of range - -1,2,2,2"));
    // A marker color: a failed lookup must leave the caller's value as it was.
    CXColor3B color(9, 9, 9);
    EXPECT_FALSE(m_ScriptData.Get_Data__GameBuilding_ColorDecreace(310, color));
    EXPECT_FALSE(m_ScriptData.Get_Data__GameBuilding_ColorDecreace(-1, color));
    EXPECT_EQ(color, CXColor3B(9, 9, 9));
}

TEST_F(ScriptDataTest, NotReadyReadsNothingAndAnswersNothing) {
    Write_Data_File(kFile, "#3,1,1,1");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    ASSERT_TRUE(m_ScriptData.Shutdown());
    // Two records instead of one, so a read that went through despite the shutdown would change
    // the record count.
    Write_Data_File(kFile, "#4,1,1,1#5,1,1,1");

    EXPECT_FALSE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    EXPECT_FALSE(m_ScriptData.Read_Updated_Data__GameBuilding_ColorDecreace());
    CXColor3B color(9, 9, 9);
    EXPECT_FALSE(m_ScriptData.Get_Data__GameBuilding_ColorDecreace(3, color));
    EXPECT_EQ(color, CXColor3B(9, 9, 9));
    EXPECT_EQ(m_ScriptData.Get_Records().size(), 1u) << "the records stay";

    // A new start forgets which file was read.
    ASSERT_TRUE(m_ScriptData.Initialize());
    EXPECT_FALSE(m_ScriptData.Is_Data_Read());
    // Rereading depends on the remembered name, so it fails even though the file is still there
    // and the handler is ready.
    EXPECT_FALSE(m_ScriptData.Read_Updated_Data__GameBuilding_ColorDecreace());
}

TEST_F(ScriptDataTest, ReadingAgainTakesTheRememberedFile) {
    EXPECT_FALSE(m_ScriptData.Read_Updated_Data__GameBuilding_ColorDecreace()) << "nothing read yet";
    Write_Data_File(kFile, "#3,1,1,1");
    ASSERT_TRUE(m_ScriptData.Read_Data__GameBuilding_ColorDecreace(kFile));
    // Same name, new content: the reread must go back to the file and not reapply the stored
    // records.
    Write_Data_File(kFile, "#3,7,7,7#4,1,1,1");

    ASSERT_TRUE(m_ScriptData.Read_Updated_Data__GameBuilding_ColorDecreace());

    ASSERT_EQ(m_ScriptData.Get_Records().size(), 2u);
    Expect_Record(0, 3, {7, 7, 7});
}

// The name is built by a static function, so no handler or fixture is needed. With two endings, as
// in .stx.bak, both are replaced, and a name without a dot just gets .cbw added.
TEST(ScriptDataFileName, NamedAfterTheGamestateFile) {
    const struct {
        const char* pGamestate;
        const char* pScript;
    } cases[] = {
        {"gamestate_c1_s1.stx", "gamestate_c1_s1.cbw"},
        {"gamestate_c2_s1.stx.bak", "gamestate_c2_s1.cbw"},
        {"plain", "plain.cbw"},
        {"", ".cbw"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CXScriptDataHandler::Get_FileName_For_Gamestate(c.pGamestate), CXString(c.pScript)) << c.pGamestate;
    }
}

}  // namespace
}  // namespace income_test
