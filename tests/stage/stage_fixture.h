#pragma once
// Every stage test starts and ends with a fresh engine, and fails when a test
// leaves reference-counted objects behind.
#include <gtest/gtest.h>

#include <string>

#include "stage/frame_driver.h"
#include "stage/node.h"
#include "stage/reset.h"

namespace stage_test {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override { stage::reset_for_tests(); }
    void TearDown() override {
        stage::reset_for_tests();
        EXPECT_EQ(stage::RefCounted::live_objects(), 0u) << "objects outlived the test";
    }

    static void step(float dt) { ASSERT_TRUE(stage::driver().step(dt)); }

    // Names of the children in drawing order, e.g. "d b e a c".
    static std::string order(const stage::Node& parent) {
        std::string out;
        for (const stage::Node* child : parent.children()) out += (out.empty() ? "" : " ") + child->name();
        return out;
    }

    static stage::Node* named(const std::string& name) {
        stage::Node* node = stage::Node::create();
        node->set_name(name);
        return node;
    }
};

}  // namespace stage_test
