#pragma once
// A launched program without a window: the delegate's launch has built the
// scene and set up the engine root; the frames are stepped by the test.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/CXInternalRoot.h"
#include "platform/AppDelegate.h"
#include "platform/AppGUILayer.h"
#include "stage/frame_driver.h"
#include "stage/input.h"
#include "stage/log.h"
#include "tests/engine/root/root_test_support.h"

namespace qv_test {

struct SGUITouch {
    AppGUILayer::E_GUI_DELEGATION what;
    qv::CXPoint position;
};

class LaunchedFixture : public EngineRootFixture {
protected:
    void SetUp() override {
        EngineRootFixture::SetUp();
        ASSERT_TRUE(delegate.on_launch());
        ASSERT_NE(pAppGUILayer, nullptr);
        ASSERT_TRUE(qv::rootInternal.Is_Ready_To_Use());
        ASSERT_TRUE(qv::rootInternal.Get_InputEventDispatcher().Add_Listener(&listener));
        pAppGUILayer->Set_GUI_Delegation_Observer(
            [this](AppGUILayer::E_GUI_DELEGATION what, qv::CXPoint p) { gui.push_back({what, p}); });
    }

    void TearDown() override {
        if (pAppGUILayer != nullptr) pAppGUILayer->Set_GUI_Delegation_Observer(nullptr);
        EngineRootFixture::TearDown();
    }

    static void Began(std::vector<stage::TouchPoint> touches) { stage::input().inject_touches_began(touches); }
    static void Moved(std::vector<stage::TouchPoint> touches) { stage::input().inject_touches_moved(touches); }
    static void Ended(std::vector<stage::TouchPoint> touches) { stage::input().inject_touches_ended(touches); }

    static qv::STouchData Touch_Data() {
        qv::STouchData data;
        EXPECT_TRUE(qv::rootInternal.Get_TouchData(data));
        return data;
    }

    // The platform's own lines (such as the missing picture atlas) stay here.
    stage::LogCapture platformLog;
    AppDelegate delegate;
    RecordingListener listener;
    std::vector<SGUITouch> gui;
};

}  // namespace qv_test
