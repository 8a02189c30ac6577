#include <gtest/gtest.h>

#include <cstdlib>

#include "stage/property_actions.h"
#include "stage/scene.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

using stage::Node;
using stage::RefCounted;

// Counts its own destruction.
class Watched : public Node {
public:
    explicit Watched(int* deaths) : m_deaths(deaths) {}

protected:
    ~Watched() override { ++*m_deaths; }

private:
    int* m_deaths;
};

class EndOfFrameRelease : public StageTest {
protected:
    int deaths = 0;
    Watched* watched() { return stage::make<Watched>(&deaths); }
};

TEST_F(EndOfFrameRelease, ANodeNobodyKeepsGoesAtTheEndOfTheFrame) {
    Watched* node = watched();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->ref_count(), 1);
    EXPECT_EQ(stage::pending_releases(), 1u);
    EXPECT_EQ(deaths, 0);
    step(0.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(RefCounted::live_objects(), 0u);
}

TEST_F(EndOfFrameRelease, AChildIsKeptByItsParent) {
    Node* parent = Node::create();
    stage::Ref<Node> keep(parent);
    Watched* child = watched();
    parent->add_child(child);
    step(0.0f);
    step(0.0f);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(child->ref_count(), 1);
    keep.reset();
    EXPECT_EQ(deaths, 1) << "the parent's last reference took the child with it";
}

TEST_F(EndOfFrameRelease, ARemovedChildLivesUntilTheEndOfTheFrame) {
    Node* parent = Node::create();
    stage::Ref<Node> keep(parent);
    Watched* child = watched();
    child->set_name("still here");
    parent->add_child(child);
    step(0.0f);

    child->remove_from_parent();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(child->name(), "still here");
    step(0.0f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(EndOfFrameRelease, ARemovedChildAddedAgainInTheSameFrameStays) {
    Node* a = Node::create();
    Node* b = Node::create();
    stage::Ref<Node> keep_a(a), keep_b(b);
    Watched* child = watched();
    a->add_child(child);
    step(0.0f);
    child->remove_from_parent();
    b->add_child(child);
    step(0.0f);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(child->parent(), b);
}

TEST_F(EndOfFrameRelease, ARefKeepsANodeAcrossFrames) {
    stage::Ref<Watched> keep(watched());
    step(0.0f);
    step(0.0f);
    EXPECT_EQ(deaths, 0);
    stage::Ref<Watched> copy = keep;
    EXPECT_EQ(keep->ref_count(), 2);
    keep.reset();
    EXPECT_EQ(deaths, 0);
    copy.reset();
    EXPECT_EQ(deaths, 1);
}

TEST_F(EndOfFrameRelease, DestroyedWhileScheduledIsSafe) {
    stage::Ref<Node> parent(Node::create());
    Watched* victim = watched();
    stage::Ref<Watched> victim_ref(victim);
    int victim_updates = 0;
    victim->schedule_update([&](float) { ++victim_updates; });
    victim->run_action(stage::MoveBy::create(1.0, {1.0f, 0.0f}));
    parent->schedule_update([&](float) { victim_ref.reset(); });
    step(0.0f);  // both were scheduled before this frame; the parent came later in order
    EXPECT_EQ(victim_updates, 1);
    step(0.1f);  // the pending reference went at the end of the first frame
    EXPECT_EQ(deaths, 1);
    step(0.1f);
    EXPECT_EQ(victim_updates, 1);
}

TEST_F(EndOfFrameRelease, AnEarlierUpdateThatFreesALaterNodeSkipsIt) {
    stage::Ref<Node> first(Node::create());
    Watched* second = watched();
    stage::Ref<Watched> second_ref(second);
    step(0.0f);  // drop the creation reference: the Ref is the only one now
    int second_updates = 0;
    first->schedule_update([&](float) { second_ref.reset(); });
    second->schedule_update([&](float) { ++second_updates; });
    second->run_action(stage::MoveBy::create(1.0, {1.0f, 0.0f}));
    step(0.1f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(second_updates, 0);
}

// Built at load, before the engine state, so destroyed after it at exit, as the program's
// globals that keep widgets and their nodes are: it drops its nodes once no frame will end.
constinit int g_LateDeaths = 0;

struct SLateHolder {
    Node* pParent = nullptr;
    Node* pChild = nullptr;
    ~SLateHolder() {
        if (pChild == nullptr) return;
        pChild->remove_from_parent(true);
        pChild->release();
        pParent->release();
        // Both must be gone by now; a release left for a frame end that never comes is not.
        if (g_LateDeaths != 2) std::_Exit(3);
    }
};
SLateHolder g_LateHolder;

TEST(EngineTeardown, NodesDroppedAfterTheEngineStateIsGoneAreFreedAtOnce) {
    EXPECT_EXIT(
        {
            stage::reset_for_tests();
            g_LateHolder.pParent = stage::make<Watched>(&g_LateDeaths);
            g_LateHolder.pChild = stage::make<Watched>(&g_LateDeaths);
            g_LateHolder.pParent->retain();
            g_LateHolder.pChild->retain();
            g_LateHolder.pParent->add_child(g_LateHolder.pChild);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace stage_test
