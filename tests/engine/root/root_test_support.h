#pragma once
// Shared by the engine-root and platform tests: an application that counts
// its calls, a listener that records what the input dispatcher broadcasts,
// and a fixture with a fresh engine stand-in and a fresh writable folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CXApplication.h"
#include "engine/core/CXInputEventListener.h"
#include "engine/core/CXInternalRoot.h"
#include "stage/files.h"
#include "stage/reset.h"
#include "tests/engine/core/log_capture.h"
#include "tests/support/test_support.h"

namespace qv_test {

class CountingApplication : public qv::CXApplication {
public:
    bool Initialize() override {
        ++initializeCalls;
        if (onInitialize) onInitialize();
        return true;
    }
    bool Update(float dt) override {
        ++updateCalls;
        lastDt = dt;
        return true;
    }

    std::function<void()> onInitialize;
    int initializeCalls = 0;
    int updateCalls = 0;
    float lastDt = 0.0f;
};

enum class E_HEARD { BEGIN, END, DRAG, PINCH, KEY_DOWN, KEY_UP };

struct SHeard {
    E_HEARD what;
    qv::SXInputTouchEvent touch;
    qv::SXInputEvent key;
};

class RecordingListener : public qv::CXInputEventListener {
public:
    void On_Touches_Begin(const qv::SXInputTouchEvent& e) override { Touch(E_HEARD::BEGIN, e); }
    void On_Touches_End(const qv::SXInputTouchEvent& e) override { Touch(E_HEARD::END, e); }
    void On_Touch_DragMove(const qv::SXInputTouchEvent& e) override { Touch(E_HEARD::DRAG, e); }
    void On_Touches_PinchMove(const qv::SXInputTouchEvent& e) override { Touch(E_HEARD::PINCH, e); }
    void On_MouseRight_Down(const qv::SXInputEvent&) override {}
    void On_MouseRight_Up(const qv::SXInputEvent&) override {}
    void On_MouseRight_Clicked(const qv::SXInputEvent&) override {}
    void On_Key_Down(const qv::SXInputEvent& e) override { heard.push_back({E_HEARD::KEY_DOWN, {}, e}); }
    void On_Key_Up(const qv::SXInputEvent& e) override { heard.push_back({E_HEARD::KEY_UP, {}, e}); }

    std::vector<E_HEARD> Kinds() const {
        std::vector<E_HEARD> kinds;
        for (const SHeard& h : heard) kinds.push_back(h.what);
        return kinds;
    }

    std::vector<SHeard> heard;

private:
    void Touch(E_HEARD what, const qv::SXInputTouchEvent& e) { heard.push_back({what, e, {}}); }
};

class EngineRootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        stage::reset_for_tests();
        ASSERT_TRUE(stage::files().set_writable_path(dir.str()));
        // Lines an earlier test left pending are not this test's.
        { LogCapture drop; }
        qv::ZorvekRun(&app);
    }

    void TearDown() override {
        if (qv::rootInternal.Is_Ready_To_Use()) qv::rootInternal.Release();
        qv::ZorvekRun(nullptr);
        stage::reset_for_tests();
    }

    std::string Log(const char* pName) const { return read_file(dir.file(pName)); }
    std::string Main_Log() const { return Log(qv::CXInternalRoot::C_Log_Main); }
    std::string Main_Error_Log() const { return Log(qv::CXInternalRoot::C_Log_Main_Error); }

    TempDir dir;
    CountingApplication app;
};

// The fourteen handlers' log names in set-up order.
inline const std::vector<std::string>& Handler_Log_Names() {
    static const std::vector<std::string> names = {
        "TimeHandler",       "FileHandler",         "GUIHandler",      "TextureHandler",
        "SpriteHandler",     "FontHandler",         "ScreenSceneHandler", "InputEventDispatcher",
        "SoundHandler",      "TextNodeHandler",     "WorldmapHandler", "GUIWindowOverlayHandler",
        "FileKeyValueHandler", "ParticleSystemHandler",
    };
    return names;
}

// The overlay handler writes its own lines as it is set up and released,
// before the root's lines for it.
inline const char* Overlay_Handler_Setup_Line() { return "Success - CXGUIWindowOverlayHandler::Initialize()\n\n"; }
inline const char* Overlay_Handler_Release_Line() { return "Success - CXGUIWindowOverlayHandler::Shutdown()\n\n"; }

// The particle handler writes its own lines: at set-up, before the root's
// collected block, and at release, before the root's line for it.
inline const char* Particle_Handler_Setup_Line() { return "Success - CXParticleSystemHandler::Setup()\n\n"; }
inline const char* Particle_Handler_Empty_Release_Report() {
    return "Success - CXParticleSystemHandler::Release()\n"
           "m_Created_Count: 0\nm_Released_Count: 0\nm_Setup_Fail: 0\n\n";
}

// The GUI handler's counts at its release, before the root's line for it;
// also written when a later handler's failure releases it during start-up.
inline const char* GUI_Handler_Empty_Release_Report() {
    return "GUI - Configurable new/delete: 0/0\n"
           "GUI - systemStaticLabel new/delete: 0/0\n"
           "GUI - systemPaintedRectangle new/delete: 0/0\n"
           "GUI - ConfigurableParent setup/release: 0/0\n\n"
           "GUI - WindowParentWindow setup/release: 0/0\n\n";
}

}  // namespace qv_test
