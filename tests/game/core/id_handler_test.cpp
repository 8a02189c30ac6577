/*
 * Checks how player and game object IDs are handed out, reserved and given back, running one set
 * of typed tests against both handlers. The fixture sets up a new handler for each test, and
 * Allocate takes the next ID and passes it back for comparison. The tests pin the lowest free ID
 * rule, the difference between reserving a free ID and one in use, and the refusals when the
 * handler is full, set up twice or not ready. A last plain test checks the limits of the two range
 * functions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <type_traits>

#include "game/CXGameIDHandler.h"

namespace {

using qv::CXGameObjectIDHandler;
using qv::CXGamePlayerIDHandler;

// The handler type is a template parameter, so the base is dependent and the test bodies have to
// reach its members through this->.
template <typename Handler>
class GameIDHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Handler.Setup("")); }

    // Starts from -99, which no test expects, so a failed allocation also shows up in the caller's
    // comparison. ASSERT_TRUE cannot be used here because it needs a function that returns void.
    int Allocate() {
        int id = -99;
        EXPECT_TRUE(m_Handler.Allocate_ID(id));
        return id;
    }

    Handler m_Handler;
};

using HandlerTypes = ::testing::Types<CXGamePlayerIDHandler, CXGameObjectIDHandler>;
TYPED_TEST_SUITE(GameIDHandlerTest, HandlerTypes);

// Gives the number of IDs a handler can hold. A type other than the player handler gets the object
// limit, so a third handler in HandlerTypes would need its own branch.
template <typename Handler>
constexpr int Count() {
    return std::is_same_v<Handler, CXGamePlayerIDHandler> ? qv::C_Max_Players : qv::C_Max_GameObjects;
}

TYPED_TEST(GameIDHandlerTest, LowestFreeIdFirstAndReuseAfterRelease) {
    for (int expected = 0; expected < 6; ++expected) EXPECT_EQ(this->Allocate(), expected);
    // With 0 to 5 taken, releasing 3 makes it the lowest free ID. Once it is taken again, the next
    // one is 6.
    this->m_Handler.Release_ID(3);
    EXPECT_EQ(this->Allocate(), 3);
    EXPECT_EQ(this->Allocate(), 6);
}

TYPED_TEST(GameIDHandlerTest, FullHandlerRefusesAndLeavesTheOutValue) {
    constexpr int count = Count<TypeParam>();
    for (int i = 0; i < count; ++i) EXPECT_EQ(this->Allocate(), i);
    int id = 12345;
    EXPECT_FALSE(this->m_Handler.Allocate_ID(id));
    EXPECT_EQ(id, 12345);
    // Every other ID is still in use, so the released one is the only ID that can come back.
    this->m_Handler.Release_ID(count - 1);
    EXPECT_EQ(this->Allocate(), count - 1);
}

TYPED_TEST(GameIDHandlerTest, ReservingAStoredIdLeavesTheLowerIdsFree) {
    // Takes the highest ID first: a reservation must not move the search for free IDs, which still
    // starts at 0.
    constexpr int last = Count<TypeParam>() - 1;
    bool newlyTaken = false;
    EXPECT_TRUE(this->m_Handler.GamestateLoaded_Allocate_This_ID(last, newlyTaken));
    EXPECT_TRUE(newlyTaken);
    EXPECT_TRUE(this->m_Handler.Is_ID_Used(last));
    EXPECT_FALSE(this->m_Handler.Is_ID_Used(0));
    EXPECT_EQ(this->Allocate(), 0);
}

TYPED_TEST(GameIDHandlerTest, ReservingAnIdInUseSucceedsButTakesNothingNew) {
    EXPECT_EQ(this->Allocate(), 0);
    // Starts as true so that the check shows the call itself writing false.
    bool newlyTaken = true;
    EXPECT_TRUE(this->m_Handler.GamestateLoaded_Allocate_This_ID(0, newlyTaken));
    EXPECT_FALSE(newlyTaken);
    // A creator whose set-up fails gives back only what it took: here nothing, so 0 stays used.
    if (newlyTaken) this->m_Handler.Release_ID(0);
    EXPECT_TRUE(this->m_Handler.Is_ID_Used(0));
    EXPECT_EQ(this->Allocate(), 1);
}

TYPED_TEST(GameIDHandlerTest, IdsOutOfRangeAreIgnored) {
    constexpr int count = Count<TypeParam>();
    // Both sides of the range and the extremes of int. Unlike Allocate_ID, which leaves its out
    // value alone on refusal, the reservation writes false to the flag.
    for (int id : {-1, count, count + 1, INT_MIN, INT_MAX}) {
        bool newlyTaken = true;
        EXPECT_FALSE(this->m_Handler.GamestateLoaded_Allocate_This_ID(id, newlyTaken)) << id;
        EXPECT_FALSE(newlyTaken) << id;
        EXPECT_FALSE(this->m_Handler.GamestateLoaded_Allocate_This_ID(id)) << id;
        this->m_Handler.Release_ID(id);
        EXPECT_FALSE(this->m_Handler.Is_ID_Used(id)) << id;
    }
    // None of the ignored calls marked an ID as used, so 0 is still the first one.
    EXPECT_EQ(this->Allocate(), 0);
}

TYPED_TEST(GameIDHandlerTest, ResetFreesEveryId) {
    this->Allocate();
    this->Allocate();
    this->m_Handler.Reset_All_ID();
    EXPECT_EQ(this->Allocate(), 0);
}

TYPED_TEST(GameIDHandlerTest, SecondSetupIsRefusedAndKeepsTheFlags) {
    this->Allocate();
    EXPECT_FALSE(this->m_Handler.Setup(""));
    EXPECT_TRUE(this->m_Handler.Is_ID_Used(0));
    EXPECT_EQ(this->Allocate(), 1);
}

TYPED_TEST(GameIDHandlerTest, NothingWorksWhileNotReady) {
    this->Allocate();
    // Release works once. After it, ID 0 reads as unused although it was allocated before.
    ASSERT_TRUE(this->m_Handler.Release());
    EXPECT_FALSE(this->m_Handler.Release());
    int id = 77;
    EXPECT_FALSE(this->m_Handler.Allocate_ID(id));
    EXPECT_EQ(id, 77);
    EXPECT_FALSE(this->m_Handler.GamestateLoaded_Allocate_This_ID(1));
    EXPECT_FALSE(this->m_Handler.Is_ID_Used(0));
    // A new set-up starts with every id free.
    ASSERT_TRUE(this->m_Handler.Setup(""));
    EXPECT_EQ(this->Allocate(), 0);
}

// Valid IDs run from 0 to 7 for the first function and up to 309 for the second. Negative values,
// down to INT_MIN, are refused.
TEST(GameIDRange, UnsignedTests) {
    EXPECT_TRUE(qv::Is_Valid_POID(0));
    EXPECT_TRUE(qv::Is_Valid_POID(7));
    EXPECT_FALSE(qv::Is_Valid_POID(8));
    EXPECT_FALSE(qv::Is_Valid_POID(-1));
    EXPECT_TRUE(qv::Is_Valid_GOID(309));
    EXPECT_FALSE(qv::Is_Valid_GOID(310));
    EXPECT_FALSE(qv::Is_Valid_GOID(INT_MIN));
}

}  // namespace
