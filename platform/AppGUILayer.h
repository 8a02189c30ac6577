#pragma once
// The GUI layer: the one place where platform input enters the system and
// where the frame loop starts. It keeps the frame clock and the
// frames-per-second figure, turns touches and keys into the engine's input
// events, keeps the table of held keys, builds the program's one scene and
// wraps the platform's audio player.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/CXFrameClock.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXInputEvent.h"
#include "engine/core/CXString.h"
#include "engine/core/CXTime.h"
#include "engine/core/STouchData.h"
#include "stage/input.h"
#include "stage/scene.h"

class AppGUILayer : public stage::Layer, public qv::CXFrameClock {
public:
    static constexpr int C_Key_Table_Size = 16384;
    static constexpr float C_Initial_FPS = 60.0f;

    // The application's own background and foreground hooks.
    using ApplicationHook = void (*)();

    // Builds the scene with all its layers and sets the layer globals.
    static stage::Scene* createScene();
    // Initialised and on the end-of-frame release; null when initialisation fails.
    static AppGUILayer* create();
    static void Set_Application_Hooks(ApplicationHook background, ApplicationHook foreground);
    // The resource sub-folders searched after the writable folder.
    static std::span<const char* const> Get_Search_Folders();

    AppGUILayer() = default;
    // Search paths, per-frame update, listeners, clock and tables.
    bool init() override;
    // The frame step: clock, frames per second, then the engine root's update.
    void update(float dt) override;

    void On_Touches_Began(const std::vector<stage::Touch>& touches);
    void On_Touches_Moved(const std::vector<stage::Touch>& touches);
    void On_Touches_Ended(const std::vector<stage::Touch>& touches);
    void On_Touches_Cancelled(const std::vector<stage::Touch>& touches);
    // Codes outside 0..16383 are ignored.
    void On_Key_Pressed(int code);
    void On_Key_Released(int code);

    // False for a code outside 0..16383.
    bool IsKeyDown(int code) const;
    qv::CXSize Get_Window_Size() const;
    void OpenURL(const qv::CXString& url) const;

    // The lowest layer of the sound system; a null file name does nothing.
    void Play_BackgroundMusic(const char* pFile, bool loop) const;
    // The preloaded data stays loaded.
    void Stop_BackgroundMusic() const;
    void Preload_BackgroundMusic(const char* pFile) const;
    // Once, pitch 1, pan 0, gain 1.
    void Play_SoundEffect(const char* pFile) const;
    void Preload_SoundEffect(const char* pFile) const;

    // Both forget every finger first, so an interrupted gesture leaves none down.
    void My_applicationDidEnterBackground();
    void My_applicationWillEnterForeground();

    void Set_Shutdown_Now() { m_ShutdownNow = true; }
    bool Is_Shutdown_Now() const { return m_ShutdownNow; }
    // Ends the frame driver and forgets the two layers.
    bool Shutdown();

    void Write_To_TestFile(const qv::CXString&) const {}
    void Test001() const {}
    void Test002() const {}

    float Get_Frames_Per_Second() const { return m_FramesPerSecond; }
    float Get_Frame_Delta() const { return m_FrameDelta; }
    qv::CXTime Get_Previous_Frame_Time() const { return m_PreviousFrameTime; }
    qv::STouchData Get_Touch_Data() const { return m_TouchData; }
    bool Is_Touch_Down() const { return m_TouchDown; }
    qv::CXPoint Get_Touch_Position() const { return m_LastTouchPosition; }

    qv::CXTime Get_Start_Time() const override { return m_StartTime; }
    qv::CXTime Get_Current_Frame_Time() const override { return m_CurrentFrameTime; }

    // Test seam: told of every position handed to the GUI handler.
    enum class E_GUI_DELEGATION { TOUCH_BEGIN, TOUCH_END };
    using GUIDelegationObserver = std::function<void(E_GUI_DELEGATION, qv::CXPoint)>;
    void Set_GUI_Delegation_Observer(GUIDelegationObserver observer) {
        m_GUIDelegationObserver = std::move(observer);
    }

    const char* type_name() const override { return "AppGUILayer"; }

protected:
    ~AppGUILayer() override;

private:
    void Set_Search_Paths() const;
    void Register_Listeners();
    void Reset_Clock_And_Tables();
    void Clear_Touch_Bytes();
    void Mark_Touches(const std::vector<stage::Touch>& touches, bool down);
    int Count_Touches_Down() const;
    void Delegate_To_GUI(E_GUI_DELEGATION what, qv::CXPoint position) const;

    stage::ListenerHandle m_TouchListener;
    stage::ListenerHandle m_KeyListener;
    stage::ListenerHandle m_MouseListener;
    bool m_ShutdownNow = false;
    float m_FrameDelta = 0.0f;
    qv::CXTime m_StartTime;
    qv::CXTime m_CurrentFrameTime;
    qv::CXTime m_PreviousFrameTime;
    float m_FramesPerSecond = C_Initial_FPS;
    float m_FrameCounter = 0.0f;
    float m_SecondsCounter = 0.0f;
    bool m_TouchDown = false;
    qv::CXPoint m_LastTouchPosition;
    // Two-finger mode and the five touch-id flags, always cleared together.
    qv::STouchData m_TouchData;
    std::array<std::uint8_t, C_Key_Table_Size> m_KeyTable{};
    // Stored, never read: no mouse event is dispatched.
    stage::MouseEvent m_LastMouseEvent;
    GUIDelegationObserver m_GUIDelegationObserver;
};

// The running scene; null before it is built and after it goes.
extern stage::Scene* pAppMainScene;
// Null before the scene is built, after Shutdown and after the layer goes.
extern AppGUILayer* pAppGUILayer;
