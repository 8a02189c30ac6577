// Damaged and hand-edited game-state texts: each is refused with its log line or loads without
// the record that cannot be applied. Run under the sanitizers, none may crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CXFileKeyValueHandler.h"
#include "tests/game/gamestate/gamestate_fixture.h"

namespace {

using gs_test::GamestateTest;
using gs_test::Str;
using qv::CXRowCol;
using qv_test::Contains;

// Records 1 to 16; 2 players, 4 objects.
const std::string kHead =
    "#.....MapName.....\n"
    "#map.mpx,\n"
    "#.....Turn.....\n"
    "#4,\n"
    "#.....Players.....\n"
    "#0,Tarvish,500,3,0,0,2,\n"
    "#1,Keraits,200,1,1,6,4,\n";
// Entries end with a $, two of them in this record. The cases that leave the $ out expect the
// whole record to be dropped.
const std::string kDiplomacy =
    "#.....Diplomacy.....\n"
    "#0,1,2,-5$1,0,2,-5$\n";
const std::string kAiDiplomacy =
    "#.....aiDiplomacy.....\n"
    "#1,3$0,4,0,0,9,0,0,12,\n";
// Settlement 0 and unit 1 share tile (2,3), while unit 3 stands alone on (10,13). The cases about
// occupied tiles and used ids rely on these positions, so moving an object here changes what they
// test.
const std::string kObjects =
    "#.....GameObjects.....\n"
    "#2,0,0,2,3,1,0,0,0,Karakorum,1,\n"
    "#1,1,0,2,3,0,10,3,0,450,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,\n"
    "#2,2,1,10,12,1,0,0,0,Ordu,0,\n"
    "#1,3,1,10,13,1,10,3,0,100,0,0,0,1,0,0,0,0,0,1,0,0,0,0,1,7,0,0,\n";
// The sections must keep this order, because the record numbers below are counted through it.
const std::string kBase = kHead + kDiplomacy + kAiDiplomacy + kObjects;
constexpr int kBasePlayers = 2;
constexpr int kBaseObjects = 4;
constexpr int kAppended = 17;         // the index of a record added at the end
constexpr int kAfterPlayers = 8;      // the index of a record added after the players
// Counted by hand: map name 1 and 2, turn 3 and 4, players 5 to 7, diplomacy 8 and 9, computer
// diplomacy 10 and 11, objects 12 to 16. A record added to one of the base texts shifts the
// numbers behind it.
constexpr int kDiplomacyRecord = 9;
constexpr int kAiDiplomacyRecord = 11;
constexpr int kLastUnitRecord = 16;

// Builds a complete unit record of 28 fields. The defaults for type and hit points are valid, so a
// case spoils just the argument it is about.
std::string Unit_Record(int id, int owner, int row, int col, int type = 0, int hitPoints = 10) {
    return "#1," + std::to_string(id) + "," + std::to_string(owner) + "," + std::to_string(row) + "," +
           std::to_string(col) + "," + std::to_string(type) + "," + std::to_string(hitPoints) +
           ",3,0,100,0,0,0,1,0,0,0,0,0,1,0,0,0,0,0,0,0,0,\n";
}

// Builds a complete settlement record of 11 fields, one more than the short record that is
// expected to be dropped.
std::string Building_Record(int id, int owner, int row, int col, int type = 1) {
    return "#2," + std::to_string(id) + "," + std::to_string(owner) + "," + std::to_string(row) + "," +
           std::to_string(col) + "," + std::to_string(type) + ",0,0,0,Camp,0,\n";
}

// Puts the record straight after the last player, which makes it record 8 and still part of the
// players section.
std::string With_Player(const std::string& record) { return kHead + record + kDiplomacy + kAiDiplomacy + kObjects; }

// The log line for one skipped record; the rest of the text still loads. It is matched in full,
// with both line ends, so a change of wording in the game must be repeated here.
std::string Dropped(int record, const std::string& reason) {
    return "Error - CXGameHandler::Build_Gamestate_From_Retrieved_GamestateData() - record " + std::to_string(record) +
           " dropped - " + reason + "\n\n";
}

// The log line for a text that is turned down as a whole, hence without a record number.
std::string Refused(const std::string& reason) {
    return "Error - CXGameHandler::Build_Gamestate_From_Retrieved_GamestateData() - " + reason + "\n\n";
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Retrieving and building are expected separately, because a text such as "0" can be split into
// records and still be refused by the build. The counts describe the game after both steps.
struct SDamagedCase {
    std::string name;
    std::string text;
    bool retrieved;
    bool built;
    int players;
    int objects;
    std::string line;  // empty: the text loads without a drop
};

std::vector<SDamagedCase> Damaged_Cases() {
    // Cuts off the last 14 of the 28 fields of unit 3, leaving a record that starts well but ends
    // early. That unit is lost and the other three objects load.
    const std::string truncatedUnit = kBase.substr(0, kBase.rfind("0,0,0,0,0,1,0,0,0,0,1,7,0,0,\n"));
    const std::string beforeObjects = kHead + kDiplomacy + kAiDiplomacy;
    const std::string noPlayers = "#.....MapName.....\n#m,\n#.....Turn.....\n#4,\n" + kDiplomacy + kObjects;
    // Cuts the final "0," together with the line end and then restores the line end, so 27 fields
    // remain and the record is otherwise sound.
    const std::string shortUnit = Unit_Record(20, 0, 4, 4).substr(0, Unit_Record(20, 0, 4, 4).rfind("0,\n")) + "\n";
    const std::string shortBuilding = "#2,20,0,4,4,1,0,0,0,Camp,\n";
    const int loaded = kBaseObjects;
    // Object cases mostly use id 20 and tile (4,4), both free in the base text, so that one fault
    // alone explains the drop. Row 20 and column 30 lie off the map, and (5,5) is water. In the
    // last case substr(19) removes the 19 characters of the map name header with its line end, so
    // the stray records sit inside the map name section and are passed over without a log line.
    return {
        {"text truncated inside the last unit", truncatedUnit, true, true, kBasePlayers, loaded - 1,
         Dropped(kLastUnitRecord, "too few fields")},
        {"text truncated before the objects", beforeObjects, true, false, 0, 0,
         Refused("no .....GameObjects..... section")},
        {"text truncated inside the objects header", beforeObjects + "#.....Game", true, false, 0, 0,
         Refused("no .....GameObjects..... section")},
        {"text without players", noPlayers, true, false, 0, 0, Refused("no .....Players..... section")},
        {"the text 0", "0", true, false, 0, 0, Refused("fewer than 4 records")},
        {"an empty autosave read from the store", Str(qv::CXFileKeyValueHandler::FKV_NOT_EXIST), true, false, 0, 0,
         Refused("fewer than 4 records")},
        {"an empty text", "", false, false, 0, 0,
         "Error - CXGameHandler::Retrieve_GamestateData_From_String() - empty text\n\n"},
        {"diplomacy without its $ list", kHead + "#.....Diplomacy.....\n#0,1,2,-5,\n" + kAiDiplomacy + kObjects, true,
         true, kBasePlayers, loaded, Dropped(kDiplomacyRecord, "diplomacy record without its $ list")},
        {"computer diplomacy without its $ list", kHead + kDiplomacy + "#.....aiDiplomacy.....\n#1,3,\n" + kObjects,
         true, true, kBasePlayers, loaded,
         Dropped(kAiDiplomacyRecord, "computer diplomacy record without its $ list")},
        {"player id 8", With_Player("#8,X,0,0,0,0,0,\n"), true, true, kBasePlayers, loaded,
         Dropped(kAfterPlayers, "player id outside 0..7 or already used")},
        {"player id -1", With_Player("#-1,X,0,0,0,0,0,\n"), true, true, kBasePlayers, loaded,
         Dropped(kAfterPlayers, "player id outside 0..7 or already used")},
        {"repeated player id", With_Player("#1,Again,0,0,0,0,0,\n"), true, true, kBasePlayers, loaded,
         Dropped(kAfterPlayers, "player id outside 0..7 or already used")},
        {"object id 310", kBase + Unit_Record(310, 0, 4, 4), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "object id outside 0..309")},
        {"object id -1", kBase + Building_Record(-1, 0, 4, 4), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "object id outside 0..309")},
        {"unit owner 8", kBase + Unit_Record(20, 8, 4, 4), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "owner outside 0..7")},
        {"unit owner -1", kBase + Unit_Record(20, -1, 4, 4), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "owner outside 0..7")},
        {"settlement owner 8", kBase + Building_Record(20, 8, 4, 4), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "owner outside 0..7")},
        {"settlement with a unit's id", kBase + Building_Record(3, 0, 15, 15), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "object id already used")},
        {"unit with a settlement's id", kBase + Unit_Record(0, 0, 15, 15), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "object id already used")},
        {"unknown unit type", kBase + Unit_Record(20, 0, 4, 4, gh_test::kMissingUnitType), true, true, kBasePlayers,
         loaded, Dropped(kAppended, "unit type not defined")},
        {"negative unit type", kBase + Unit_Record(20, 0, 4, 4, -1), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit type not defined")},
        {"unknown settlement type", kBase + Building_Record(20, 0, 4, 4, gh_test::kMissingBuildingType), true, true,
         kBasePlayers, loaded, Dropped(kAppended, "settlement type not defined")},
        {"unit with 27 fields", kBase + shortUnit, true, true, kBasePlayers, loaded,
         Dropped(kAppended, "too few fields")},
        {"settlement with 10 fields", kBase + shortBuilding, true, true, kBasePlayers, loaded,
         Dropped(kAppended, "too few fields")},
        {"a second unit on a tile", kBase + Unit_Record(20, 0, 10, 13), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit tile not free land on the map")},
        {"unit on water", kBase + Unit_Record(20, 0, 5, 5), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit tile not free land on the map")},
        {"unit below the map", kBase + Unit_Record(20, 0, 20, 4), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit tile not free land on the map")},
        {"unit at a negative column", kBase + Unit_Record(20, 0, 4, -2), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit tile not free land on the map")},
        {"settlement on a settlement", kBase + Building_Record(20, 0, 2, 3), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "settlement tile off the map or already a settlement")},
        {"settlement right of the map", kBase + Building_Record(20, 0, 2, 30), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "settlement tile off the map or already a settlement")},
        {"settlement at a huge row", kBase + Building_Record(20, 0, 2147483647, 3), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "settlement tile off the map or already a settlement")},
        {"unit with 0 hit points", kBase + Unit_Record(20, 0, 4, 4, 0, 0), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit without hit points")},
        {"unit with negative hit points", kBase + Unit_Record(20, 0, 4, 4, 0, -5), true, true, kBasePlayers, loaded,
         Dropped(kAppended, "unit without hit points")},
        {"object kind 3", kBase + "#3,20,0,4,4,0,\n", true, true, kBasePlayers, loaded,
         Dropped(kAppended, "object kind other than 1 or 2")},
        {"empty record among the objects", kBase + "#\n", true, true, kBasePlayers, loaded,
         Dropped(kAppended, "object kind other than 1 or 2")},
        // Not damage: a stored settlement may stand under a unit.
        {"settlement under a unit", kBase + Building_Record(20, 1, 10, 13), true, true, kBasePlayers, loaded + 1, ""},
        {"records before the first header", "#.....MapName.....\n#m,\n#junk,\n#1,5,0,4,4,0,\n" + kHead.substr(19) +
                                                 kDiplomacy + kAiDiplomacy + kObjects,
         true, true, kBasePlayers, loaded, ""},
    };
}

class DamagedInputTest : public GamestateTest {};

TEST_F(DamagedInputTest, EachIsRefusedOrLoadsWithoutItsRecord) {
    // If the base text failed to load, each case built on it would fail for the wrong reason.
    ASSERT_TRUE(Load(kBase)) << "the base text itself is sound";
    EXPECT_EQ(Count_Players(), kBasePlayers);
    EXPECT_EQ(Count_Objects(), kBaseObjects);
    for (const SDamagedCase& c : Damaged_Cases()) {
        // Adds the case name to each failure reported in this pass of the loop.
        SCOPED_TRACE(c.name);
        // Nothing left retrieved from the case before, and no game.
        ASSERT_TRUE(Load(kBase));
        // Needed for the empty text: a build with nothing retrieved keeps the current game, so
        // without this reset the base game's 2 players and 4 objects would be counted instead of
        // 0.
        ASSERT_TRUE(m_pGame->Reset_Data_Release_All_Objects());
        // The log keeps growing across cases, so only what is written from here on belongs to this
        // case.
        const std::size_t logStart = GameLog().size();
        const bool retrieved = m_pGame->Retrieve_GamestateData_From_String(c.text);
        EXPECT_EQ(retrieved, c.retrieved);
        // Called even when retrieving failed; the build must then return false, and without an
        // error line of its own, since a single one is allowed below.
        EXPECT_EQ(m_pGame->Build_Gamestate_From_Retrieved_GamestateData(), c.built);
        EXPECT_EQ(Count_Players(), c.players);
        EXPECT_EQ(Count_Objects(), c.objects);
        // Id 20 may exist only after the one case that loads its extra object; a dropped record
        // must not leave an object behind.
        EXPECT_EQ(m_pGame->Get_GameObject(20) != nullptr, c.name == "settlement under a unit");
        const std::string log = GameLog().substr(logStart);
        if (c.line.empty()) {
            EXPECT_FALSE(Contains(log, "Error")) << log;
        } else {
            // The first count wants the exact line once, the second rules out further errors. A
            // dropped record that also upset a later one would fail here.
            EXPECT_EQ(Count(log, c.line), 1) << log;
            EXPECT_EQ(Count(log, "Error - "), 1) << "one line per damaged record: " << log;
        }
        // Whatever loaded writes a text that loads again unchanged.
        if (c.built) {
            // Compares two written texts and not c.text, because the dropped record is missing
            // from what the game writes. A difference would mean that the damage left something
            // behind that doesn't survive a save and load.
            const std::string text = Write();
            ASSERT_TRUE(Load(text));
            EXPECT_EQ(Write(), text);
        }
    }
}

TEST_F(DamagedInputTest, DropLinesAlsoReachTheGameErrorLog) {
    ASSERT_TRUE(Load(kBase + Unit_Record(20, 8, 4, 4)));
    // The same line has to appear in a second log, which the table test doesn't look at.
    EXPECT_TRUE(Contains(ErrorLog(), Dropped(kAppended, "owner outside 0..7")));
}

TEST_F(DamagedInputTest, DuplicateIdKeepsTheFirstObjectInItsSlotAndTheLookup) {
    // Id 3 already belongs to the unit at (10,13), so the settlement must be dropped before it
    // changes anything.
    ASSERT_TRUE(Load(kBase + Building_Record(3, 0, 15, 15)));
    const qv::CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(3);
    ASSERT_NE(pUnit, nullptr);
    EXPECT_EQ(pUnit->m_Tile, CXRowCol(10, 13));
    // The checks cover the slot, both tiles and the used-id mark, since dropping the second object
    // must not clear the id that the first one still holds.
    EXPECT_FALSE(m_pGame->Is_GameBuilding_Present_At_Tile(CXRowCol(15, 15)));
    EXPECT_EQ(m_pGame->Get_GameUnit_ID_At_Tile(CXRowCol(10, 13)), 3);
    EXPECT_TRUE(Object_ID_Used(3));
}

TEST_F(DamagedInputTest, ARefusedTextLeavesNoGameBehind) {
    Build_Fixture_Game();
    ASSERT_GT(Count_Objects(), 0);
    // This text has no objects section, so it is refused, yet the fixture's game must be gone as
    // well. That differs from a build without any retrieved text, which keeps the game.
    EXPECT_FALSE(Load("#.....MapName.....\n#m,\n#.....Turn.....\n#9,\n#.....Players.....\n#0,A,0,0,0,0,0,\n"));
    EXPECT_EQ(Count_Players(), 0);
    EXPECT_EQ(Count_Objects(), 0);
    for (qv::GOID id = 0; id < qv::C_Max_GameObjects; ++id) EXPECT_FALSE(Object_ID_Used(id)) << id;
    // The turn is back at 1 and not at the 9 given in the refused text.
    EXPECT_EQ(m_pGame->Get_Turn(), 1);
}

TEST_F(DamagedInputTest, MissingDiplomacyListLeavesPeaceNotTheGameBefore) {
    Build_Fixture_Game();
    // Makes sure there is a war to forget; without it the check for peace would pass even if the
    // old diplomacy had stayed.
    ASSERT_EQ(Diplomacy().Get_Status(0, 1), qv::E_DIPLOMACY_STATUS___WAR);
    ASSERT_TRUE(Load(kHead + "#.....Diplomacy.....\n#0,1,2,-5,\n" + kAiDiplomacy + kObjects));
    // Covers each ordered pair, a player with himself included, so a status left over in one
    // direction only would show up too.
    for (qv::POID a = 0; a < qv::C_Max_Players; ++a) {
        for (qv::POID b = 0; b < qv::C_Max_Players; ++b) {
            EXPECT_EQ(Diplomacy().Get_Status(a, b), qv::E_DIPLOMACY_STATUS___PEACE) << a << "," << b;
        }
    }
}

TEST_F(DamagedInputTest, ManyBadRecordsAreCountedAfterTwentyLines) {
    std::string text = kBase;
    // The 25 records carry ids 100 to 124 and are records 17 to 41. They share a tile, but the bad
    // owner keeps each one off it, so the reason is the same for all.
    for (int i = 0; i < 25; ++i) text += Unit_Record(100 + i, 9, 4, 4);
    const std::size_t logStart = GameLog().size();
    ASSERT_TRUE(Load(text));
    const std::string log = GameLog().substr(logStart);
    EXPECT_EQ(Count(log, "dropped - owner outside 0..7"), 20);
    // The twentieth and last line written in full is for record 17 + 19 = 36; records 37 to 41
    // appear only as the "5 more" in the closing line.
    EXPECT_TRUE(Contains(log, Dropped(kAppended + 19, "owner outside 0..7")));
    EXPECT_TRUE(
        Contains(log, "Error - CXGameHandler::Build_Gamestate_From_Retrieved_GamestateData() - 5 more records dropped\n\n"));
}

TEST_F(DamagedInputTest, BuildNeedsARetrievedText) {
    EXPECT_FALSE(m_pGame->Build_Gamestate_From_Retrieved_GamestateData());
    ASSERT_TRUE(Load(kBase));
    // A successful build uses up the records, so a second build needs a new
    // Retrieve_GamestateData_From_String first.
    EXPECT_FALSE(m_pGame->Build_Gamestate_From_Retrieved_GamestateData()) << "the records were consumed";
    EXPECT_EQ(Count_Objects(), kBaseObjects) << "a refused build without a text keeps the game";
}

TEST_F(DamagedInputTest, RetrievedRecordsCanBeReadByLine) {
    EXPECT_TRUE(m_pGame->Get_Retrieved_GamestateData_At_Line(1).Is_Empty()) << "nothing retrieved";
    ASSERT_TRUE(m_pGame->Retrieve_GamestateData_From_String("#.....MapName.....\r\n#map\t.mpx,\n"));
    // The text is split at each #, and record 0 is whatever stands before the first one, here
    // nothing. That is why the record numbers in this file start at 1.
    EXPECT_EQ(Str(m_pGame->Get_Retrieved_GamestateData_At_Line(0)), "");
    EXPECT_EQ(Str(m_pGame->Get_Retrieved_GamestateData_At_Line(1)), ".....MapName.....");
    // The tab is removed from within the record, and line ends, with or without a carriage return,
    // don't show up in the records either.
    EXPECT_EQ(Str(m_pGame->Get_Retrieved_GamestateData_At_Line(2)), "map.mpx,");
    EXPECT_TRUE(m_pGame->Get_Retrieved_GamestateData_At_Line(3).Is_Empty());
    EXPECT_TRUE(m_pGame->Get_Retrieved_GamestateData_At_Line(-1).Is_Empty());
    // Records 0, 1 and 2 make three, below the minimum of four.
    EXPECT_FALSE(m_pGame->Build_Gamestate_From_Retrieved_GamestateData()) << "three records";
    // Unlike a successful build, a refused one leaves the records readable.
    EXPECT_EQ(Str(m_pGame->Get_Retrieved_GamestateData_At_Line(1)), ".....MapName.....") << "kept after a refusal";
}

}  // namespace
