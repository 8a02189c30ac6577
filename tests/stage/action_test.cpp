/*
 * Runs actions on a node and checks its properties after chosen time steps. An action changes
 * nothing when it is handed to run_action; it advances only in a step, and leaves the node's
 * running count when it finishes. Compound actions share out the time of a step among their parts,
 * so the tests use steps that end in the middle of a part or cross several. Factories return
 * owning pointers that are moved into a compound or a node, which is why reverses and clones are
 * made beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "stage/compound_actions.h"
#include "stage/log.h"
#include "stage/property_actions.h"
#include "tests/stage/stage_fixture.h"

namespace stage_test {
namespace {

using stage::Action;
using stage::MoveBy;
using stage::Node;
using stage::Vec2;

class Actions : public StageTest {
protected:
    Node* node = nullptr;
    // The node is put in no scene, so this reference is what keeps it alive between the steps.
    stage::Ref<Node> keep;
    void SetUp() override {
        StageTest::SetUp();
        node = Node::create();
        keep.reset(node);
    }
    void TearDown() override {
        // The node is let go before the base fixture takes the stage down.
        keep.reset();
        StageTest::TearDown();
    }
    // One frame for each entry; a zero entry is a frame too.
    void steps(const std::vector<float>& dts) {
        for (float dt : dts) step(dt);
    }
};

// x is the expected position after all of dts, and finished tells whether the action should be
// gone by then.
struct UnevenCase {
    const char* what;
    std::vector<float> dts;
    float x;
    bool finished;
};

TEST_F(Actions, MoveByOverUnevenSteps) {
    const UnevenCase cases[] = {
        {"even quarters", {0.25f, 0.25f, 0.25f, 0.25f}, 100.0f, true},
        {"with zero steps", {0.0f, 0.5f, 0.0f, 0.5f, 0.0f}, 100.0f, true},
        {"one long step", {1.5f}, 100.0f, true},
        {"tenths", {0.1f, 0.2f, 0.3f, 0.4f}, 100.0f, true},
        {"part way", {0.3f, 0.3f}, 60.0f, false},
        {"only zero steps", {0.0f, 0.0f}, 0.0f, false},
    };
    // The cases share one node, so each first clears its actions and position. Two steps of 0.3
    // make 0.6 of the one-second move, so x is 60 and the action still runs; a single step of 1.5
    // stops at 100.
    for (const UnevenCase& c : cases) {
        node->stop_all_actions();
        node->set_position(0.0f, 0.0f);
        node->run_action(MoveBy::create(1.0, {100.0f, 0.0f}));
        steps(c.dts);
        EXPECT_NEAR(node->position().x, c.x, 1e-3f) << c.what;
        EXPECT_EQ(node->running_actions(), c.finished ? 0u : 1u) << c.what;
    }
}

// x of a node going 0 -> 100 -> 0 with one second per leg, repeated.
float triangle(double t) {
    // The path repeats every two seconds. For t = 2.5 the phase is 0.5 and x is 50; for t = 1.25
    // the node is on its way back at 100 * 0.75 = 75.
    const double phase = std::fmod(t, 2.0);
    return static_cast<float>(phase <= 1.0 ? 100.0 * phase : 100.0 * (2.0 - phase));
}

TEST_F(Actions, SequenceInsideRepeatForeverCarriesLeftoverTime) {
    auto there = MoveBy::create(1.0, {100.0f, 0.0f});
    // Has to be made before the next line moves the original away.
    auto back = there->reverse();
    node->run_action(stage::RepeatForever::create(stage::Sequence::of(std::move(there), std::move(back))));
    // The steps end inside legs, on their borders and beyond them: 3.9 goes from t = 5.05 to 8.95
    // and crosses the leg ends at 6, 7 and 8. Any time lost at a border would show in every later
    // position.
    const float dts[] = {0.5f, 0.0f, 0.75f, 1.25f, 0.3f, 2.2f, 0.0f, 0.05f, 3.9f, 0.016f};
    double t = 0.0;
    for (float dt : dts) {
        step(dt);
        t += dt;
        EXPECT_NEAR(node->position().x, triangle(t), 2e-3f) << "at t=" << t;
    }
    EXPECT_EQ(node->running_actions(), 1u);
    EXPECT_NEAR(node->position().y, 0.0f, 1e-6f);
}

TEST_F(Actions, SequencePassesLeftoverTimeToTheNextAction) {
    node->run_action(stage::Sequence::of(MoveBy::create(1.0, {100.0f, 0.0f}), MoveBy::create(1.0, {0.0f, 100.0f})));
    // The first move uses 1.0 of the step; the 0.25 left over takes the second a quarter of its
    // way, to y = 25.
    step(1.25f);
    EXPECT_NEAR(node->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(node->position().y, 25.0f, 1e-3f);
    step(0.75f);
    EXPECT_NEAR(node->position().y, 100.0f, 1e-3f);
    EXPECT_EQ(node->running_actions(), 0u);
}

TEST_F(Actions, ZeroDurationCompletesInTheNextStepEvenAZeroStep) {
    node->run_action(stage::MoveTo::create(0.0, {5.0f, 6.0f}));
    EXPECT_EQ(node->position(), (Vec2{0.0f, 0.0f})) << "not at run time";
    step(0.0f);
    EXPECT_EQ(node->position(), (Vec2{5.0f, 6.0f}));
    EXPECT_EQ(node->running_actions(), 0u);
}

TEST_F(Actions, NegativeDurationsAndNullPartsAreRefused) {
    using Factory = std::function<std::unique_ptr<Action>()>;
    // Each factory call is wrapped so that it runs inside the loop, under its own log capture. A
    // NaN duration is listed because it compares false with everything, so a plain test for less
    // than zero would let it through. In the Sequence and Spawn cases the bad duration makes the
    // inner factory return null, and the compound then refuses that null part.
    const std::pair<const char*, Factory> cases[] = {
        {"MoveTo", [] { return stage::MoveTo::create(-1.0, {}); }},
        {"MoveBy", [] { return MoveBy::create(-0.5, {}); }},
        {"ScaleTo", [] { return stage::ScaleTo::create(-1.0, 2.0f); }},
        {"ScaleBy", [] { return stage::ScaleBy::create(-1.0, 2.0f); }},
        {"FadeTo", [] { return stage::FadeTo::create(-1.0, 0); }},
        {"FadeOut", [] { return stage::FadeOut::create(-1.0); }},
        {"TintBy", [] { return stage::TintBy::create(-1.0, 1, 1, 1); }},
        {"SkewBy", [] { return stage::SkewBy::create(-1.0, 1.0f, 1.0f); }},
        {"MoveBy", [] { return MoveBy::create(std::nan(""), {}); }},
        {"Sequence", [] { return stage::Sequence::of(MoveBy::create(1.0, {}), MoveBy::create(-1.0, {})); }},
        {"Spawn", [] { return stage::Spawn::of(MoveBy::create(-1.0, {})); }},
        {"Repeat", [] { return stage::Repeat::create(nullptr, 2); }},
        {"Repeat", [] { return stage::Repeat::create(MoveBy::create(1.0, {}), -1); }},
        {"RepeatForever", [] { return stage::RepeatForever::create(nullptr); }},
    };
    for (const auto& [kind, make] : cases) {
        // Created anew for each case, so a kind named by an earlier one cannot satisfy the check.
        stage::LogCapture log;
        EXPECT_EQ(make(), nullptr) << kind;
        EXPECT_TRUE(log.contains(kind)) << kind << ": the log line names the kind";
    }
    stage::LogCapture log;
    EXPECT_EQ(node->run_action(nullptr), nullptr);
    EXPECT_EQ(log.count(stage::LogLevel::Error), 1u);
    EXPECT_EQ(node->running_actions(), 0u);
}

TEST_F(Actions, SpawnRunsTogetherAndFinishesWithTheLongest) {
    node->run_action(stage::Sequence::of(
        stage::Spawn::of(MoveBy::create(1.0, {100.0f, 0.0f}), MoveBy::create(2.0, {0.0f, 100.0f})),
        MoveBy::create(1.0, {10.0f, 0.0f})));
    // The short move is complete and the long one is half done.
    step(1.0f);
    EXPECT_NEAR(node->position().x, 100.0f, 1e-3f);
    EXPECT_NEAR(node->position().y, 50.0f, 1e-3f);
    step(1.5f);  // the spawn ends at 2.0; half a second goes to the last move
    EXPECT_NEAR(node->position().x, 105.0f, 1e-3f);
    EXPECT_NEAR(node->position().y, 100.0f, 1e-3f);
}

TEST_F(Actions, RepeatRunsItsCountAcrossSteps) {
    node->run_action(stage::Repeat::create(MoveBy::create(0.5, {10.0f, 0.0f}), 3));
    // 0.8 seconds are one full run of 0.5 and 0.3 of the second: 10 + 10 * 0.6 = 16.
    steps({0.4f, 0.4f});
    EXPECT_NEAR(node->position().x, 16.0f, 1e-3f);
    // This makes 1.6 seconds in all, past the 1.5 of three runs, so it ends at 30 and the surplus
    // is dropped.
    step(0.8f);
    EXPECT_NEAR(node->position().x, 30.0f, 1e-3f);
    EXPECT_EQ(node->running_actions(), 0u);
}

TEST_F(Actions, InstantPartsRepeatAllAtOnceOrOncePerStep) {
    // A counted repeat of an instant part does all its runs within one step, even a zero step.
    node->run_action(stage::Repeat::create(MoveBy::create(0.0, {1.0f, 0.0f}), 3));
    step(0.0f);
    EXPECT_FLOAT_EQ(node->position().x, 3.0f);
    EXPECT_EQ(node->running_actions(), 0u);

    // An endless repeat of an instant part could never use up a step's time, so it runs once per
    // step whatever the dt: three steps give y = 3.
    node->run_action(stage::RepeatForever::create(MoveBy::create(0.0, {0.0f, 1.0f})));
    steps({0.0f, 0.5f, 0.0f});
    EXPECT_FLOAT_EQ(node->position().y, 3.0f);
    EXPECT_EQ(node->running_actions(), 1u);

    node->stop_all_actions();
    node->run_action(stage::Repeat::create(MoveBy::create(1.0, {1.0f, 0.0f}), 0));
    step(0.0f);
    EXPECT_EQ(node->running_actions(), 0u) << "zero times finishes at once";
}

TEST_F(Actions, ByActionsReverseBackToTheStart) {
    node->set_scale(1.5f);
    node->set_color({100, 100, 100});
    auto grow = stage::ScaleBy::create(1.0, 2.0f, 4.0f);
    // Each reverse is taken while its original is still here; the sequences below move the
    // originals away.
    auto shrink = grow->reverse();
    auto tint = stage::TintBy::create(1.0, 50, -50, 10);
    auto untint = tint->reverse();
    auto skew = stage::SkewBy::create(1.0, 30.0f, -10.0f);
    auto unskew = skew->reverse();
    // The three sequences run side by side, each on a property of its own.
    node->run_action(stage::Sequence::of(std::move(grow), std::move(shrink)));
    node->run_action(stage::Sequence::of(std::move(tint), std::move(untint)));
    node->run_action(stage::Sequence::of(std::move(skew), std::move(unskew)));
    step(1.0f);
    // The factors multiply the starting scale of 1.5: by 2 for x and by 4 for y, giving 3 and 6.
    EXPECT_FLOAT_EQ(node->scale_x(), 3.0f);
    EXPECT_FLOAT_EQ(node->scale_y(), 6.0f);
    // The tint adds to each channel: 100 + 50, 100 - 50 and 100 + 10.
    EXPECT_EQ(node->color(), (stage::Color3{150, 50, 110}));
    EXPECT_NEAR(node->skew_x(), 30.0f, 1e-4f);
    step(1.0f);
    EXPECT_FLOAT_EQ(node->scale_x(), 1.5f);
    EXPECT_FLOAT_EQ(node->scale_y(), 1.5f);
    EXPECT_EQ(node->color(), (stage::Color3{100, 100, 100}));
    EXPECT_NEAR(node->skew_x(), 0.0f, 1e-4f);
    EXPECT_NEAR(node->skew_y(), 0.0f, 1e-4f);
    EXPECT_EQ(node->running_actions(), 0u);
}

TEST_F(Actions, OnlyByActionsHaveAReverse) {
    stage::LogCapture log;
    EXPECT_EQ(stage::MoveTo::create(1.0, {})->reverse(), nullptr);
    EXPECT_EQ(stage::FadeOut::create(1.0)->reverse(), nullptr);
    // Undoing a scale needs the inverse of its factor, and zero has none.
    EXPECT_EQ(stage::ScaleBy::create(1.0, 0.0f)->reverse(), nullptr) << "zero factor";
    // A sequence can be reversed only if its parts can, and ScaleTo cannot.
    EXPECT_EQ(stage::Sequence::of(MoveBy::create(1.0, {}), stage::ScaleTo::create(1.0, 2.0f))->reverse(), nullptr);
    // One error for each of the four refusals; the sequence does not add a second one for its
    // part.
    EXPECT_EQ(log.count(stage::LogLevel::Error), 4u);
    EXPECT_NE(stage::Repeat::create(MoveBy::create(1.0, {}), 2)->reverse(), nullptr);
}

TEST_F(Actions, ToActionsAtHalfAndAtTheEnd) {
    node->set_opacity(200);
    node->set_scale(1.0f);
    node->run_action(stage::FadeTo::create(1.0, 100));
    node->run_action(stage::ScaleTo::create(1.0, 3.0f, 0.0f));
    node->run_action(stage::MoveTo::create(1.0, {-10.0f, 20.0f}));
    // Half way from the values at the start: opacity 200 to 100 gives 150, scale x 1 to 3 gives 2,
    // and scale y 1 to 0 gives 0.5.
    step(0.5f);
    EXPECT_EQ(node->opacity(), 150);
    EXPECT_FLOAT_EQ(node->scale_x(), 2.0f);
    EXPECT_FLOAT_EQ(node->scale_y(), 0.5f);
    EXPECT_NEAR(node->position().x, -5.0f, 1e-4f);
    step(0.5f);
    EXPECT_EQ(node->opacity(), 100);
    EXPECT_EQ(node->position(), (Vec2{-10.0f, 20.0f}));
    // Starts from the current opacity of 100, not from full.
    node->run_action(stage::FadeOut::create(0.25));
    step(0.25f);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, TintClampsToTheChannelRange) {
    node->set_color({250, 5, 128});
    node->run_action(stage::TintBy::create(1.0, 100, -100, 0));
    step(1.0f);
    // 250 + 100 and 5 - 100 leave the range of a channel and are held at 255 and 0 instead of
    // wrapping round.
    EXPECT_EQ(node->color(), (stage::Color3{255, 0, 128}));
}

TEST_F(Actions, StopAllAndStopByTag) {
    // The node owns the action; the returned pointer is borrowed and must not be used once the
    // action has been stopped.
    Action* tagged = node->run_action(MoveBy::create(1.0, {100.0f, 0.0f}));
    tagged->set_tag(7);
    node->run_action(MoveBy::create(1.0, {0.0f, 100.0f}));
    EXPECT_EQ(node->action_by_tag(7), tagged);
    node->stop_actions_by_tag(7);
    EXPECT_EQ(node->running_actions(), 1u);
    step(0.5f);
    // The action was stopped before its first step, so it never moved the node.
    EXPECT_FLOAT_EQ(node->position().x, 0.0f);
    EXPECT_NEAR(node->position().y, 50.0f, 1e-3f);
    node->stop_all_actions();
    EXPECT_EQ(node->running_actions(), 0u);
    // Stopping leaves the node where it was, at y = 50, and further steps do not move it.
    step(0.5f);
    EXPECT_NEAR(node->position().y, 50.0f, 1e-3f);
}

TEST_F(Actions, AnActionRunFromAnUpdateStartsInTheNextFrame) {
    // The condition lets the callback start one move only: in the second frame an action is
    // already running.
    node->schedule_update([this](float) {
        if (node->running_actions() == 0 && node->position().x == 0.0f) node->run_action(MoveBy::create(1.0, {100.0f, 0.0f}));
    });
    step(0.5f);
    // The update ran during this step, but the new action got none of its time.
    EXPECT_FLOAT_EQ(node->position().x, 0.0f);
    EXPECT_EQ(node->running_actions(), 1u);
    step(0.5f);
    EXPECT_NEAR(node->position().x, 50.0f, 1e-3f);
}

TEST_F(Actions, AStoppedLoopDoesNotStep) {
    node->run_action(MoveBy::create(1.0, {100.0f, 0.0f}));
    stage::driver().stop_loop();
    // Goes to the driver directly because the result matters: false means that no frame was run.
    EXPECT_FALSE(stage::driver().step(0.5f));
    EXPECT_FLOAT_EQ(node->position().x, 0.0f);
    stage::driver().restart_loop();
    step(0.5f);
    // The half second asked for while stopped is not made up, so x is 50 and not 100.
    EXPECT_NEAR(node->position().x, 50.0f, 1e-3f);
}

TEST_F(Actions, AClonedActionIsFreshAndIndependent) {
    auto original = stage::Sequence::of(MoveBy::create(1.0, {10.0f, 0.0f}), MoveBy::create(1.0, {0.0f, 10.0f}));
    // Cloned before the original is moved into the node.
    auto copy = original->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->duration(), 2.0);
    node->run_action(std::move(original));
    stage::Ref<Node> other(Node::create());
    other->run_action(std::move(copy));
    step(1.5f);
    // Both sequences are half way through their second move. Had they shared progress, one of the
    // nodes would stand elsewhere.
    EXPECT_NEAR(node->position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(other->position().y, 5.0f, 1e-3f);
}

TEST_F(Actions, DurationsOfCompounds) {
    EXPECT_DOUBLE_EQ(stage::Spawn::of(MoveBy::create(1.0, {}), MoveBy::create(3.0, {}))->duration(), 3.0);
    EXPECT_DOUBLE_EQ(stage::Repeat::create(MoveBy::create(0.5, {}), 4)->duration(), 2.0);
    EXPECT_TRUE(std::isinf(stage::RepeatForever::create(MoveBy::create(0.5, {}))->duration()));
    // Infinity times zero would be NaN in floating point, so a count of zero has to give 0 by
    // itself.
    EXPECT_DOUBLE_EQ(stage::Repeat::create(stage::RepeatForever::create(MoveBy::create(1.0, {})), 0)->duration(), 0.0);
}

}  // namespace
}  // namespace stage_test
