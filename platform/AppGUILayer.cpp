/*
 * Builds the scene and turns the platform's callbacks into engine work. createScene makes the
 * layers and fills their globals; the GUI layer's init sets up the search paths, the listeners and
 * the clock. Each frame enters through update, which refreshes the clock before the engine root
 * runs. Touches and keys enter through the listeners, which change the touch flags or the key
 * table first and then inform the GUI handler or the event dispatcher. The touch flags decide how
 * a gesture is treated, so a cancel and both application switches wipe them.
 */
#include "platform/AppGUILayer.h"

#include "stage/game_services.h"

#include <string>

#include "app/CXLayerSS4_MsgBoxAIMsgWar.h"
#include "app/CXLayerSS4_MsgBoxAIplay.h"
#include "app/CXUnitSheetRender.h"
#include "engine/core/CXInternalRoot.h"
#include "gamegfx/LXOverviewMap.h"
#include "platform/AppGameLayer.h"
#include "stage/audio.h"
#include "stage/clock.h"
#include "stage/files.h"
#include "stage/frame_driver.h"
#include "stage/game_services.h"
#include "stage/ref.h"
#include "stage/sprite_frames.h"

constinit stage::Scene* pAppMainScene = nullptr;
constinit AppGUILayer* pAppGUILayer = nullptr;

namespace {

// Searched after the writable folder, before the platform's own entries.
constexpr const char* C_Search_Folders[] = {
    "Font", "Texture", "Texture/GUI", "Texture/C1S1", "Sound", "Sound/Ambient", "Worldmap", "Gamestate", "Script",
};

constexpr const char* C_Atlas = "gz_c1s1.plist";
constexpr const char* C_Atlas_Image = "gz_c1s1.png";

// Kept outside the layer, so the hooks can be set before a layer exists and stay set when it goes.
constinit AppGUILayer::ApplicationHook g_BackgroundHook = nullptr;
constinit AppGUILayer::ApplicationHook g_ForegroundHook = nullptr;

// Forgets itself when the platform lets it go, so the global never dangles.
class AppMainScene final : public stage::Scene {
protected:
    ~AppMainScene() override {
        // A newer scene may already have taken the global; only the scene it still names may clear
        // it.
        if (pAppMainScene == this) pAppMainScene = nullptr;
    }
};

// Holds the address of a map's global rather than the map, so that the scene build can assign
// through it.
struct SOverviewMapSlot {
    qv::LXOverviewMap** ppMap;
    int z;
    int tag;
};

// Depths 30 to 33 put the maps above the GUI layer at 20 and below the next layer at 40. Tags 10
// to 13 stay clear of the 0 to 4 given to the other layers.
constexpr SOverviewMapSlot C_Overview_Maps[] = {
    {&qv::pLXOverviewMap_C1S1, 30, 10},
    {&qv::pLXOverviewMap_C1S2, 31, 11},
    {&qv::pLXOverviewMap_C1S3, 32, 12},
    {&qv::pLXOverviewMap_C1S4, 33, 13},
};

// A layer that failed to initialise is already gone: nothing is added.
template <class T>
T* Add_Layer(stage::Scene& scene, T* pLayer, int z, int tag, bool hidden) {
    if (pLayer == nullptr) return nullptr;
    scene.add_child(pLayer, z, tag);
    if (hidden) pLayer->set_visible(false);
    return pLayer;
}

qv::CXPoint To_Point(stage::Vec2 v) { return qv::CXPoint(v.x, v.y); }

qv::SXInputTouchEvent Single_Touch_Event(const stage::Touch& touch) {
    qv::SXInputTouchEvent event;
    event.firstTouch = true;
    event.position = To_Point(touch.location);
    event.previousPosition = To_Point(touch.previous);
    return event;
}

qv::SXInputTouchEvent Pinch_Event(const stage::Touch& first, const stage::Touch& second) {
    // The first finger fills the same fields as a single touch; the second only adds its own pair
    // of positions.
    qv::SXInputTouchEvent event = Single_Touch_Event(first);
    event.secondTouch = true;
    event.secondPosition = To_Point(second.location);
    event.secondPreviousPosition = To_Point(second.previous);
    return event;
}

qv::SXInputEvent Key_Event(int code) {
    qv::SXInputEvent event;
    event.keyCode = code;
    return event;
}

// Accepts exactly the valid indices of the key table, so each access by key code has to pass this
// test first.
bool Is_Key_Code(int code) { return code >= 0 && code < AppGUILayer::C_Key_Table_Size; }

qv::CXInputEventDispatcher& Dispatcher() { return qv::rootInternal.Get_InputEventDispatcher(); }

}  // namespace

// A layer that fails leaves its global null while the others are still built, so users of these
// globals must test them. Only a failed scene ends the build early, before any global is touched.
stage::Scene* AppGUILayer::createScene() {
    stage::Scene* pScene = stage::make<AppMainScene>();
    if (pScene == nullptr) return nullptr;
    pAppMainScene = pScene;
    pScene->set_tag(0);
    // The global is assigned after create has already run init, so code reached from init cannot
    // find the layer through it.
    pAppGUILayer = Add_Layer(*pScene, AppGUILayer::create(), 20, 0, false);
    pAppGameLayer = Add_Layer(*pScene, stage::make<AppGameLayer>(), 10, 1, false);
    qv::pLayerSS4_MsgBoxAIplay = Add_Layer(*pScene, stage::make<qv::CXLayerSS4_MsgBoxAIplay>(), 40, 2, true);
    qv::pLayerSS2_UnitSheetRender = Add_Layer(*pScene, stage::make<qv::CXUnitSheetRender>(), 100, 3, true);
    qv::pLayerSS4_MsgBoxAIMsgWar = Add_Layer(*pScene, qv::CXLayerSS4_MsgBoxAIMsgWar::create(), 4000, 4, true);
    for (const SOverviewMapSlot& slot : C_Overview_Maps) {
        *slot.ppMap = Add_Layer(*pScene, qv::LXOverviewMap::create(), slot.z, slot.tag, true);
    }
    return pScene;
}

AppGUILayer* AppGUILayer::create() { return stage::make<AppGUILayer>(); }

void AppGUILayer::Set_Application_Hooks(ApplicationHook background, ApplicationHook foreground) {
    g_BackgroundHook = background;
    g_ForegroundHook = foreground;
}

std::span<const char* const> AppGUILayer::Get_Search_Folders() { return C_Search_Folders; }

AppGUILayer::~AppGUILayer() {
    // init hands this layer out as the frame clock, so the link has to be cut before the time
    // fields go.
    qv::Disconnect_Frame_Clock(this);
    if (pAppGUILayer == this) pAppGUILayer = nullptr;
}

bool AppGUILayer::init() {
    if (!stage::Layer::init()) return false;
    m_ShutdownNow = false;
    // Has to come before the atlas is added below, because the atlas files are given by bare name
    // and are found through these paths.
    Set_Search_Paths();
    schedule_update();
    Register_Listeners();
    Reset_Clock_And_Tables();
    // Connected only after the reset, so a reader of the clock never meets times that are not yet
    // set.
    qv::Connect_Frame_Clock(this);
    // A missing atlas is reported by the platform; the layer works without it.
    stage::sprite_frames().add_atlas(C_Atlas, C_Atlas_Image);
    return true;
}

void AppGUILayer::Set_Search_Paths() const {
    stage::FileSystem& fs = stage::files();
    fs.clear_lookup_cache();
    std::vector<std::string> paths;
    // The list runs in order of precedence: a file in the writable folder hides one of the same
    // name in the resource folders, and those hide the platform's earlier entries.
    if (!fs.writable_path().empty()) paths.push_back(fs.writable_path());
    for (const char* pFolder : C_Search_Folders) paths.emplace_back(pFolder);
    const std::vector<std::string>& earlier = fs.search_paths();
    paths.insert(paths.end(), earlier.begin(), earlier.end());
    fs.set_search_paths(std::move(paths));
}

// The callbacks hold a bare pointer to this layer and must not run once it is gone. The handles
// are kept as members for that reason and end with the layer.
void AppGUILayer::Register_Listeners() {
    stage::InputDispatcher& input = stage::input();
    m_TouchListener = input.add_touch_listener({
        [this](const std::vector<stage::Touch>& t) { On_Touches_Began(t); },
        [this](const std::vector<stage::Touch>& t) { On_Touches_Moved(t); },
        [this](const std::vector<stage::Touch>& t) { On_Touches_Ended(t); },
        [this](const std::vector<stage::Touch>& t) { On_Touches_Cancelled(t); },
    });
    m_KeyListener = input.add_key_listener({
        [this](int code) { On_Key_Pressed(code); },
        [this](int code) { On_Key_Released(code); },
    });
    // Shared by the first three mouse callbacks; the fourth ignores its event and leaves the
    // remembered one as it was.
    const auto keep = [this](const stage::MouseEvent& e) { m_LastMouseEvent = e; };
    m_MouseListener = input.add_mouse_listener({keep, keep, keep, [](const stage::MouseEvent&) {}});
}

void AppGUILayer::Reset_Clock_And_Tables() {
    m_FramesPerSecond = C_Initial_FPS;
    // One reading serves all three times, so the first differences taken between them are exactly
    // zero.
    const qv::CXTime now = qv::Make_Time(stage::wall_time());
    m_StartTime = now;
    m_CurrentFrameTime = now;
    m_PreviousFrameTime = now;
    m_FrameCounter = 0.0f;
    m_SecondsCounter = 0.0f;
    m_TouchDown = false;
    m_LastTouchPosition = qv::CXPoint();
    Clear_Touch_Bytes();
    m_KeyTable.fill(0);
}

void AppGUILayer::update(float dt) {
    m_FrameDelta = dt;
    // Has to happen before the new reading, or the previous and the current time would be the
    // same.
    m_PreviousFrameTime = m_CurrentFrameTime;
    m_CurrentFrameTime = qv::Make_Time(stage::wall_time());
    m_SecondsCounter += dt;
    m_FrameCounter += 1.0f;
    // The rate changes only when a window of at least one second closes; until the first one does,
    // it stays at the initial 60. Dividing by the time really elapsed allows for windows that run
    // past the second.
    if (m_SecondsCounter >= 1.0f) {
        m_FramesPerSecond = m_FrameCounter / m_SecondsCounter;
        // This frame already opens the next window.
        m_FrameCounter = 1.0f;
        m_SecondsCounter = 0.0f;
    }
    // Runs last, so whatever the root sets off already sees this frame's time and delta.
    qv::rootInternal.Update(dt);
}

void AppGUILayer::Clear_Touch_Bytes() { m_TouchData = qv::STouchData(); }

void AppGUILayer::Mark_Touches(const std::vector<stage::Touch>& touches, bool down) {
    for (const stage::Touch& touch : touches) {
        // A touch whose id has no flag is passed over and therefore never counts as a finger down.
        if (touch.id >= 0 && touch.id < qv::C_Tracked_Touch_Count) m_TouchData.touchIdDown[touch.id] = down;
    }
}

int AppGUILayer::Count_Touches_Down() const {
    int count = 0;
    for (const bool down : m_TouchData.touchIdDown) count += down ? 1 : 0;
    return count;
}

void AppGUILayer::Delegate_To_GUI(E_GUI_DELEGATION what, qv::CXPoint position) const {
    qv::GXGUIHandler& gui = qv::rootInternal.Get_GUIHandler();
    if (what == E_GUI_DELEGATION::TOUCH_BEGIN) {
        gui.Delegation_Event_Touch_Begin(position);
    } else {
        gui.Delegation_Event_Touch_End(position);
    }
    // Told after the handler has returned, so the observer sees the state the GUI has reached by
    // then.
    if (m_GUIDelegationObserver) m_GUIDelegationObserver(what, position);
}

void AppGUILayer::On_Touches_Began(const std::vector<stage::Touch>& touches) {
    // The game services' panel lies above everything and takes every touch.
    if (stage::game_services().panel_open()) return;
    // Marked before the finger limit is tested, so a third finger is counted too and its lifting
    // is recognised later.
    Mark_Touches(touches, true);
    const int down = Count_Touches_Down();
    m_TouchData.twoFingerMode = down > 1;
    // A third finger starts nothing.
    if (down > 2) return;
    // A second finger landing on its own reaches this point with two down: the GUI handler gets a
    // begin, the dispatcher does not. Two fingers landing in one event switch two-finger mode on
    // and begin nothing.
    if (touches.size() != 1) return;
    const stage::Touch& touch = touches.front();
    m_TouchDown = true;
    m_LastTouchPosition = To_Point(touch.location);
    Delegate_To_GUI(E_GUI_DELEGATION::TOUCH_BEGIN, m_LastTouchPosition);
    if (!m_TouchData.twoFingerMode) Dispatcher().On_Touches_Begin(Single_Touch_Event(touch));
}

void AppGUILayer::On_Touches_Moved(const std::vector<stage::Touch>& touches) {
    if (stage::game_services().panel_open()) return;
    if (Count_Touches_Down() > 2) return;
    // The number of touches in the event decides, not the number of fingers down: with two fingers
    // down and only one of them moving, the dispatcher gets a drag instead of a pinch.
    if (touches.size() == 1) {
        m_LastTouchPosition = To_Point(touches.front().location);
        Dispatcher().On_Touch_DragMove(Single_Touch_Event(touches.front()));
    } else if (touches.size() == 2) {
        Dispatcher().On_Touches_PinchMove(Pinch_Event(touches[0], touches[1]));
    }
}

void AppGUILayer::On_Touches_Ended(const std::vector<stage::Touch>& touches) {
    if (stage::game_services().panel_open()) {
        stage::game_services().panel_touch_ended();
        return;
    }
    Mark_Touches(touches, false);
    // Two fingers lifted one after the other leave first 1 and then 0 down. Both times the GUI
    // handler gets an end and the dispatcher gets none, as two-finger mode is still on. From three
    // fingers, the first lift leaves 2 and stops at the next line.
    const int down = Count_Touches_Down();
    if (down > 1) return;
    m_TouchDown = false;
    if (touches.size() == 1) {
        const stage::Touch& touch = touches.front();
        m_LastTouchPosition = To_Point(touch.location);
        Delegate_To_GUI(E_GUI_DELEGATION::TOUCH_END, m_LastTouchPosition);
        // After a two-finger gesture the listeners see no end.
        if (!m_TouchData.twoFingerMode) Dispatcher().On_Touches_End(Single_Touch_Event(touch));
    }
    // Cleared only after the dispatch above, which needs the mode of the gesture just finishing.
    // It waits for the last finger, so the one that remains is not taken for a single touch.
    if (down == 0) m_TouchData.twoFingerMode = false;
}

void AppGUILayer::On_Touches_Cancelled(const std::vector<stage::Touch>& touches) {
    // Handled as an end first, so that the GUI handler can get its touch end; the wipe afterwards
    // also forgets fingers the cancel did not name.
    On_Touches_Ended(touches);
    Clear_Touch_Bytes();
}

void AppGUILayer::On_Key_Pressed(int code) {
    if (!Is_Key_Code(code)) return;
    // Set before the event goes out, so a listener that asks IsKeyDown finds the key held; a
    // release clears it first in the same way.
    m_KeyTable[static_cast<std::size_t>(code)] = 1;
    Dispatcher().On_Key_Down(Key_Event(code));
}

void AppGUILayer::On_Key_Released(int code) {
    if (!Is_Key_Code(code)) return;
    m_KeyTable[static_cast<std::size_t>(code)] = 0;
    Dispatcher().On_Key_Up(Key_Event(code));
}

bool AppGUILayer::IsKeyDown(int code) const {
    return Is_Key_Code(code) && m_KeyTable[static_cast<std::size_t>(code)] != 0;
}

qv::CXSize AppGUILayer::Get_Window_Size() const {
    const stage::Size size = stage::driver().window_size();
    return qv::CXSize(size.width, size.height);
}

void AppGUILayer::OpenURL(const qv::CXString& url) const { stage::driver().open_url(url.Get_Std_String()); }

void AppGUILayer::Play_BackgroundMusic(const char* pFile, bool loop) const {
    if (pFile != nullptr) stage::audio().play_music(pFile, loop);
}

void AppGUILayer::Stop_BackgroundMusic() const { stage::audio().stop_music(); }

void AppGUILayer::Preload_BackgroundMusic(const char* pFile) const {
    if (pFile != nullptr) stage::audio().preload_music(pFile);
}

void AppGUILayer::Play_SoundEffect(const char* pFile) const {
    if (pFile != nullptr) stage::audio().play_effect(pFile, 1.0f, 0.0f, 1.0f);
}

void AppGUILayer::Preload_SoundEffect(const char* pFile) const {
    if (pFile != nullptr) stage::audio().preload_effect(pFile);
}

void AppGUILayer::My_applicationDidEnterBackground() {
    Clear_Touch_Bytes();
    if (g_BackgroundHook != nullptr) g_BackgroundHook();
}

void AppGUILayer::My_applicationWillEnterForeground() {
    Clear_Touch_Bytes();
    if (g_ForegroundHook != nullptr) g_ForegroundHook();
}

// Nothing is destroyed here directly. The layers' destructors compare the globals with themselves
// and so leave the nulls alone. pAppMainScene keeps its value until the scene itself goes.
bool AppGUILayer::Shutdown() {
    stage::driver().end();
    pAppGameLayer = nullptr;
    pAppGUILayer = nullptr;
    return true;
}
