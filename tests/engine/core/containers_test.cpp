/*
 * Checks the slot containers CXStaticOrderArray and CXIndexFreeArray, and the lookups of CXList
 * and CXTileList. Both slot containers hand out integer ids: a freed slot is remembered as the
 * next candidate, a scan finds other free slots, and growth comes only when none is left. The
 * tests expect exact ids, capacities and hints after a fixed sequence of calls, so the order of
 * adds and removes is part of each case. Refused calls are expected to leave contents and output
 * variables as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXIndexFreeArray.h"
#include "engine/core/CXList.h"
#include "engine/core/CXStaticOrderArray.h"
#include "tests/engine/core/log_capture.h"

using qv::CXIndexFreeArray;
using qv::CXStaticOrderArray;

namespace {

// Only the addresses matter: the tests store pointers to these ints and compare them, and never
// read the values. An index passed to Object has to stay below 64; the highest one used is 40.
int g_Objects[64];

int* Object(int i) { return &g_Objects[i]; }

// Fills every slot of a fresh array and returns the ids handed out.
std::vector<int> Add_N(CXStaticOrderArray<int*>& array, int n) {
    std::vector<int> ids;
    for (int i = 0; i < n; ++i) ids.push_back(array.Add(Object(i)));
    return ids;
}

}  // namespace

TEST(CXStaticOrderArrayTest, GrowsByHalfAndDoublesWhenSmall) {
    CXStaticOrderArray<int*> array;
    EXPECT_EQ(array.Get_Capacity(), 4);
    std::vector<int> capacities;
    for (int i = 0; i < 41; ++i) {
        // With nothing removed, ids follow the order of adding.
        EXPECT_EQ(array.Add(Object(i)), i);
        if (capacities.empty() || capacities.back() != array.Get_Capacity())
            capacities.push_back(array.Get_Capacity());
    }
    // The capacity 4 doubles to 8, then each step adds half, rounded down: 8 + 4 = 12, 12 + 6 =
    // 18, 18 + 9 = 27, 27 + 13 = 40, 40 + 20 = 60. The last step is forced by the 41st element.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 18, 27, 40, 60}));
    EXPECT_EQ(array.Get_Numof_Elements(), 41);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(array.Get_Data_At_Index(i), Object(i));
}

TEST(CXStaticOrderArrayTest, HintReusesTheFreedSlotThenScansThenGrows) {
    CXStaticOrderArray<int*> array;
    EXPECT_EQ(Add_N(array, 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(array.Remove(1));
    EXPECT_EQ(array.Get_Next_Free_Hint(), 1);
    EXPECT_EQ(array.Add(Object(9)), 1);
    // Filling the hinted slot moves the hint on by one without looking at that slot. The hint is a
    // first guess, not a promise that the slot is free.
    EXPECT_EQ(array.Get_Next_Free_Hint(), 2);
    // Slot 2 is used and none is free: the array grows to 8.
    EXPECT_EQ(array.Add(Object(10)), 4);
    EXPECT_EQ(array.Get_Capacity(), 8);
    // Growth puts the element in the first new slot, 4, and the hint follows it to 5.
    EXPECT_EQ(array.Get_Next_Free_Hint(), 5);
    EXPECT_EQ(array.Get_Data_At_Index(1), Object(9));
}

TEST(CXStaticOrderArrayTest, ScanTakesTheFirstFreeSlotWithoutMovingTheHint) {
    CXStaticOrderArray<int*> array;
    Add_N(array, 4);
    EXPECT_TRUE(array.Remove(2));
    // The latest removal sets the hint, so the order of these two lines decides that slot 0 is
    // refilled before slot 2.
    EXPECT_TRUE(array.Remove(0));
    EXPECT_EQ(array.Add(Object(5)), 0);  // the hint, then advanced to 1
    EXPECT_EQ(array.Get_Next_Free_Hint(), 1);
    EXPECT_EQ(array.Add(Object(6)), 2);  // slot 1 used: scan finds 2
    EXPECT_EQ(array.Get_Next_Free_Hint(), 1);
}

TEST(CXStaticOrderArrayTest, BadIndexesChangeNothing) {
    CXStaticOrderArray<int*> array;
    Add_N(array, 2);
    EXPECT_TRUE(array.Remove(0));
    EXPECT_EQ(array.Get_Next_Free_Hint(), 0);
    array.Add(Object(7));  // hint advances to 1
    EXPECT_TRUE(array.Remove(1));
    // The slot is already empty, so a second removal fails and must not lower the element count
    // again.
    EXPECT_FALSE(array.Remove(1));
    EXPECT_FALSE(array.Remove(-1));
    // The capacity is 4, so 4 is the first index past the slots. Slot 3, tested below, is in range
    // but was never filled.
    EXPECT_FALSE(array.Remove(4));
    EXPECT_EQ(array.Get_Next_Free_Hint(), 1);
    EXPECT_EQ(array.Get_Data_At_Index(1), nullptr);
    EXPECT_EQ(array.Get_Data_At_Index(-1), nullptr);
    EXPECT_EQ(array.Get_Data_At_Index(4), nullptr);
    EXPECT_FALSE(array.Is_Data_At_Index(3));
    EXPECT_EQ(array.Get_Numof_Elements(), 1);
}

TEST(CXStaticOrderArrayTest, ResetAndRemoveAll) {
    CXStaticOrderArray<int*> array;
    Add_N(array, 3);
    // A request for size 0 still leaves two slots, and the three stored elements are dropped.
    array.Reset_New_Size(0);
    EXPECT_EQ(array.Get_Capacity(), 2);
    EXPECT_EQ(array.Get_Numof_Elements(), 0);
    array.Reset_New_Size(16);
    EXPECT_EQ(array.Get_Capacity(), 16);
    Add_N(array, 5);
    array.Remove_All();
    EXPECT_EQ(array.Get_Numof_Elements(), 0);
    // Clearing also resets the hint, so ids start from 0 again.
    EXPECT_EQ(array.Get_Next_Free_Hint(), 0);
    EXPECT_EQ(array.Add(Object(1)), 0);
}

TEST(CXStaticOrderArrayTest, ErrorHookWritesToTheMainLog) {
    qv_test::LogCapture capture;
    qv::CXStaticOrderArray_Write_Error_To_Log("Error - slot\n\n");
    // A null message writes no line, so the capture holds just the first one, with its line breaks
    // intact.
    qv::CXStaticOrderArray_Write_Error_To_Log(nullptr);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].first, qv::E_ENGINE_LOG::MAIN);
    EXPECT_EQ(capture.lines[0].second, "Error - slot\n\n");
}

TEST(CXIndexFreeArrayTest, SetupLimits) {
    CXIndexFreeArray too_big;
    // The largest accepted capacity is 99999. A refused Setup leaves the array not ready.
    EXPECT_FALSE(too_big.Setup(100000, false));
    EXPECT_FALSE(too_big.Is_Ready_To_Use());
    CXIndexFreeArray negative;
    EXPECT_FALSE(negative.Setup(-1, true));
    CXIndexFreeArray largest;
    EXPECT_TRUE(largest.Setup(99999, false));
    // An array that is already set up refuses another Setup and keeps its capacity. Release
    // likewise succeeds only once.
    EXPECT_FALSE(largest.Setup(10, false));
    EXPECT_EQ(largest.Get_Capacity(), 99999);
    EXPECT_TRUE(largest.Release());
    EXPECT_FALSE(largest.Release());
}

TEST(CXIndexFreeArrayTest, NotReadyRefusesEverything) {
    CXIndexFreeArray array;
    // No allocation returns -7, so finding it afterwards shows that the failed call did not write
    // to the output.
    int out = -7;
    EXPECT_FALSE(array.Allocate_Index(&out));
    EXPECT_EQ(out, -7);
    EXPECT_FALSE(array.Deallocate_Index(0));
    ASSERT_TRUE(array.Setup(4, false));
    EXPECT_FALSE(array.Allocate_Index(nullptr));
}

TEST(CXIndexFreeArrayTest, OrderAndFullNonGrowable) {
    CXIndexFreeArray array;
    ASSERT_TRUE(array.Setup(4, false));
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) {
        int out = -1;
        ASSERT_TRUE(array.Allocate_Index(&out));
        ids.push_back(out);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    int out = -7;
    EXPECT_FALSE(array.Allocate_Index(&out));
    EXPECT_EQ(out, -7);
    EXPECT_EQ(array.Get_Used_Count(), 4);

    // A freed index is handed out once, then allocation scans from 0.
    EXPECT_TRUE(array.Deallocate_Index(3));
    // The later release replaces the remembered index, so 1 is handed out next. Index 3 is then
    // found by the scan.
    EXPECT_TRUE(array.Deallocate_Index(1));
    EXPECT_FALSE(array.Deallocate_Index(1));
    EXPECT_FALSE(array.Deallocate_Index(4));
    EXPECT_FALSE(array.Deallocate_Index(-1));
    // Only the two valid releases count, 4 - 2 = 2. The repeated and the out-of-range ones change
    // nothing.
    EXPECT_EQ(array.Get_Used_Count(), 2);
    ASSERT_TRUE(array.Allocate_Index(&out));
    EXPECT_EQ(out, 1);
    ASSERT_TRUE(array.Allocate_Index(&out));
    EXPECT_EQ(out, 3);
    EXPECT_FALSE(array.Allocate_Index(&out));
}

TEST(CXIndexFreeArrayTest, GrowableGrowsLikeTheSlotArray) {
    CXIndexFreeArray array;
    ASSERT_TRUE(array.Setup(4, true));
    std::vector<int> capacities;
    for (int i = 0; i < 13; ++i) {
        int out = -1;
        ASSERT_TRUE(array.Allocate_Index(&out));
        EXPECT_EQ(out, i);
        if (capacities.empty() || capacities.back() != array.Get_Capacity())
            capacities.push_back(array.Get_Capacity());
    }
    // The thirteenth index no longer fits into 12, which brings the capacity to 18.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 18}));
    EXPECT_EQ(array.Get_Used_Count(), 13);
}

TEST(CXIndexFreeArrayTest, EmptyGrowableStillGrows) {
    CXIndexFreeArray array;
    // Adding half of the capacity, or doubling it, would leave zero at zero, so growth from an
    // empty array needs a minimum step. A fixed array of size zero, tested below, can never hand
    // out an index.
    ASSERT_TRUE(array.Setup(0, true));
    int first = -1;
    int second = -1;
    ASSERT_TRUE(array.Allocate_Index(&first));
    ASSERT_TRUE(array.Allocate_Index(&second));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    CXIndexFreeArray fixed;
    ASSERT_TRUE(fixed.Setup(0, false));
    EXPECT_FALSE(fixed.Allocate_Index(&first));
}

TEST(CXListTest, OutOfRangeReadLeavesTheOutputAlone) {
    qv::CXList<int> list{10, 20, 30};
    int out = -1;
    EXPECT_TRUE(list.Get_Element_By_ID(2, out));
    EXPECT_EQ(out, 30);
    // The reset lets one check below cover both failed reads.
    out = -1;
    EXPECT_FALSE(list.Get_Element_By_ID(3, out));
    EXPECT_FALSE(list.Get_Element_By_ID(-1, out));
    EXPECT_EQ(out, -1);
    EXPECT_TRUE(list.Is_In_List(20));
    EXPECT_FALSE(list.Is_In_List(25));
}

TEST(CXTileListTest, FallbackTileAndPresence) {
    qv::CXTileList tiles{{3, 4}, {5, 6}};
    EXPECT_EQ(tiles.Get_Element_By_Index(1), qv::CXRowCol(5, 6));
    // A bad index gives tile (0, 0). A list can hold that tile too, so the result alone does not
    // tell a caller that the index was wrong.
    EXPECT_EQ(tiles.Get_Element_By_Index(-1), qv::CXRowCol(0, 0));
    EXPECT_EQ(tiles.Get_Element_By_Index(2), qv::CXRowCol(0, 0));
    EXPECT_TRUE(tiles.Is_In_List({3, 4}));
    // Row and column are compared in their own places, so the swapped pair is a different tile.
    EXPECT_FALSE(tiles.Is_In_List({4, 3}));
}
