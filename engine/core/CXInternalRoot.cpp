/*
 * Runs the life of the engine: logs first, then the handlers, the game root and the application,
 * with release going through its own fixed order. A table pairs each handler with its set-up and
 * release calls, so start-up, the undo after a failure and shutdown share one description. Setup
 * must succeed before Update or Release does anything. Log lines from the engine enter through
 * Write_Engine_Log and are routed to one of six files. The remaining methods forward to the GUI
 * and game layers, which may be absent.
 */
#include "engine/core/CXInternalRoot.h"

#include "engine/core/CXApplication.h"
#include "engine/core/CXExternalRoot.h"
#include "engine/core/QVLogFormat.h"
#include "game/CXGameRoot.h"
#include "platform/AppGUILayer.h"
#include "platform/AppGameLayer.h"
#include "stage/node.h"

namespace qv {

namespace {

// Indexes into the set-up table, which lists the handlers in set-up order.
enum E_ENGINE_HANDLER : int {
    // The values are compared as well as used as indexes: a smaller value means set up earlier,
    // which the undo in Setup_Handlers depends on.
    EH_TIME,
    EH_FILE,
    EH_GUI,
    EH_TEXTURE,
    EH_SPRITE,
    EH_FONT,
    EH_SCREENSCENE,
    EH_INPUT,
    EH_SOUND,
    EH_TEXTNODE,
    EH_WORLDMAP,
    EH_WINDOWOVERLAY,
    EH_KEYVALUE,
    EH_PARTICLE,
    EH_COUNT,
};

// The dispatcher and the screens go first: nothing may reach a handler that
// is already gone.
constexpr E_ENGINE_HANDLER C_Release_Order[EH_COUNT] = {
    EH_INPUT,    EH_SCREENSCENE, EH_PARTICLE, EH_KEYVALUE, EH_WINDOWOVERLAY,
    EH_WORLDMAP, EH_TEXTNODE,    EH_SOUND,    EH_FONT,     EH_SPRITE,
    EH_TEXTURE,  EH_GUI,         EH_FILE,     EH_TIME,
};

constexpr float C_WorldEditor_Min_Scale = 0.2f;

// Adds no space between the parts, so the start text must end with one. The two line ends leave a
// blank line after each report.
CXString Report_Line(const char* pStart, const char* pName) {
    CXString line(pStart);
    line += pName;
    line += "\n\n";
    return line;
}

}  // namespace

// One row of the table. The lambdas capture nothing, so they convert to plain function pointers
// and receive the root as an argument.
struct CXInternalRoot::SHandlerStep {
    const char* pLogName;
    bool (*setup)(CXInternalRoot&);
    bool (*release)(CXInternalRoot&);
};

// Does no range check: handler must be 0 to EH_COUNT - 1. The table is static, so the returned
// pointer stays valid.
const CXInternalRoot::SHandlerStep* CXInternalRoot::Find_Step(int handler) {
    using R = CXInternalRoot;
    // Row order must match E_ENGINE_HANDLER. EH_FONT is 5, so the sixth row has to be the font
    // handler; a swapped row would set up or release another handler than the one named. A row
    // left out would hold null function pointers.
    static constexpr SHandlerStep C_Steps[EH_COUNT] = {
        {"TimeHandler", [](R& r) { return r.m_TimeHandler.Setup(); },
         [](R& r) { return r.m_TimeHandler.Release(); }},
        {"FileHandler", [](R& r) { return r.m_FileHandler.Setup(); },
         [](R& r) { return r.m_FileHandler.Release(); }},
        {"GUIHandler", [](R& r) { return r.m_GUIHandler.Setup(); },
         [](R& r) { return r.m_GUIHandler.Release(); }},
        {"TextureHandler", [](R& r) { return r.m_TextureHandler.Setup(); },
         [](R& r) { return r.m_TextureHandler.Release(); }},
        {"SpriteHandler", [](R& r) { return r.m_SpriteHandler.Setup(); },
         [](R& r) { return r.m_SpriteHandler.Release(); }},
        {"FontHandler", [](R& r) { return r.m_FontHandler.Setup(); },
         [](R& r) { return r.m_FontHandler.Release(); }},
        {"ScreenSceneHandler", [](R& r) { return r.m_ScreenSceneHandler.Setup(); },
         [](R& r) { return r.m_ScreenSceneHandler.Release(); }},
        {"InputEventDispatcher", [](R& r) { return r.m_InputEventDispatcher.Setup(); },
         [](R& r) { return r.m_InputEventDispatcher.Release(); }},
        {"SoundHandler", [](R& r) { return r.m_SoundHandler.Setup(); },
         [](R& r) { return r.m_SoundHandler.Release(); }},
        {"TextNodeHandler", [](R& r) { return r.m_TextNodeHandler.Setup(); },
         [](R& r) { return r.m_TextNodeHandler.Release(); }},
        {"WorldmapHandler", [](R& r) { return r.m_WorldmapHandler.Setup(); },
         [](R& r) { return r.m_WorldmapHandler.Release(); }},
        {"GUIWindowOverlayHandler", [](R& r) { return r.m_WindowOverlayHandler.Setup(); },
         [](R& r) { return r.m_WindowOverlayHandler.Release(); }},
        {"FileKeyValueHandler", [](R& r) { return r.m_FileKeyValueHandler.Setup(); },
         [](R& r) { return r.m_FileKeyValueHandler.Release(); }},
        {"ParticleSystemHandler", [](R& r) { return r.m_ParticleSystemHandler.Setup(true); },
         [](R& r) { return r.m_ParticleSystemHandler.Release(); }},
    };
    return &C_Steps[handler];
}

CXInternalRoot::~CXInternalRoot() {
    // Done while the log members still exist, since members are destroyed only after this body
    // ends.
    Disconnect_Engine_Log_Sink(this);
    m_Constructed = false;
    m_Ready = false;
}

// Returns false when already set up. If a handler fails, m_Ready stays false, so Update and
// Release refuse to run, and neither the game root nor the application is started.
bool CXInternalRoot::Setup() {
    if (!m_Constructed || m_Ready) return false;
    Create_Logs();
    Write_Banners();
    // Connected after the banners and before the handlers, so that lines written during handler
    // set-up find their files created and headed.
    Connect_Engine_Log_Sink(this);
    if (!Setup_Handlers()) return false;
    Register_ScreenScene_Listeners();
    // Set before the game root and the application start, so code they run already sees a ready
    // root.
    m_Ready = true;
    Write_Log("Success - Setup InternalRoot\n\n");
    Setup_GameRoot();
    root.Connect_Game_Systems();
    if (pZorvekAppGlobal != nullptr) pZorvekAppGlobal->Initialize();
    return true;
}

void CXInternalRoot::Create_Logs() {
    // A log that cannot be created drops its lines; start-up goes on.
    m_LogMain.Create_File(C_Log_Main);
    m_LogMainError.Create_File(C_Log_Main_Error);
    m_LogExeError.Create_File(C_Log_Exe_Error);
    m_LogWorldmap.Create_File(C_Log_Worldmap);
    m_LogSprite.Create_File(C_Log_Sprite);
    m_LogTest.Create_File(C_Log_Test);
}

void CXInternalRoot::Write_Banners() const {
    const CXString start = Get_Log_Start_Banner();
    const CXString error = Get_Log_Error_Banner();
    // Uses Write directly rather than Write_To, which would report a failure at once, possibly
    // before the error log has its banner.
    for (const CXFileLog* pLog : {&m_LogMain, &m_LogWorldmap, &m_LogSprite, &m_LogTest}) pLog->Write(start);
    m_LogMainError.Write(error);
    m_LogExeError.Write(error);
    // Only now: a failure note must not come before the banner of the log it goes to.
    for (const CXFileLog* pLog : {&m_LogMain, &m_LogMainError, &m_LogExeError, &m_LogWorldmap, &m_LogSprite, &m_LogTest})
        pLog->Report_Failure(m_LogMainError, m_LogMain, "CXInternalRoot");
}

// The main error log gets its footer after the four ordinary logs, so a note about one of those
// failing still lands above it.
void CXInternalRoot::Write_Footers() const {
    const CXString footer = Get_Log_End_Footer();
    Write_To(m_LogMain, footer);
    Write_To(m_LogWorldmap, footer);
    Write_To(m_LogSprite, footer);
    Write_To(m_LogTest, footer);
    Write_To(m_LogMainError, footer);
    Write_To(m_LogExeError, footer);
}

bool CXInternalRoot::Setup_Handlers() {
    // Collected and written in one go after the last handler. When one fails these lines are
    // dropped and only the error line is written.
    CXString successLines;
    for (int handler = 0; handler < EH_COUNT; ++handler) {
        const SHandlerStep* pStep = Find_Step(handler);
        if (pStep->setup(*this)) {
            successLines += Report_Line("Success - Setup ", pStep->pLogName);
            continue;
        }
        // Undo this set-up only: the failing handler itself is left as it was.
        for (const E_ENGINE_HANDLER done : C_Release_Order) {
            // The release order is walked in full, but only handlers with a smaller value were set
            // up. If EH_SPRITE (4) fails, texture (3), GUI (2), file (1) and time (0) are
            // released, in that order.
            if (done < handler) Find_Step(done)->release(*this);
        }
        Write_Log(Report_Line("Error - Setup ", pStep->pLogName));
        return false;
    }
    Write_Log(successLines);
    // From here on the four logs that depend on this flag drop their lines until it is switched on
    // again. A failed set-up returns earlier and leaves the flag as it was.
    m_ExtendedLogging = false;
    return true;
}

// Passes pointers to members of this root, so it runs once the handlers are set up, and Release
// takes the listeners off before releasing any handler.
void CXInternalRoot::Register_ScreenScene_Listeners() {
    m_ScreenSceneHandler.Add_ScreenScene_Event_Listener(&m_GUIHandler);
    m_ScreenSceneHandler.Add_ScreenScene_Event_Listener(&m_TextNodeHandler);
    m_ScreenSceneHandler.Add_ScreenScene_Event_Listener(&m_WorldmapHandler);
    m_ScreenSceneHandler.Add_ScreenScene_Event_Listener(&m_SpriteHandler);
}

void CXInternalRoot::Setup_GameRoot() const {
    // A game root that fails is only reported; the application still starts.
    Write_Log(rootGame.Setup() ? "Success - Setup GameRoot\n\n" : "Error - Setup GameRoot\n\n");
}

// Listeners go first, so that nothing released below is still called with events. The game root
// follows while the handlers it may use are still set up, and the footers come last to close the
// logs after the final line. A second call returns false.
bool CXInternalRoot::Release() {
    if (!Is_Ready_To_Use()) return false;
    m_InputEventDispatcher.Remove_All_Listeners();
    m_ScreenSceneHandler.Remove_All_ScreenScene_Event_Listeners();
    Write_Log(rootGame.Release() ? "Success - Release GameRoot\n\n" : "Error - Release GameRoot\n\n");
    Release_Handlers();
    Write_Log("Success - Release InternalRoot\n\n");
    Write_Footers();
    m_Ready = false;
    return true;
}

// A handler that fails to release is reported, and the loop goes on with the rest.
void CXInternalRoot::Release_Handlers() {
    for (const E_ENGINE_HANDLER handler : C_Release_Order) {
        const SHandlerStep* pStep = Find_Step(handler);
        const bool released = pStep->release(*this);
        Write_Log(Report_Line(released ? "Success - Release " : "Error - Release ", pStep->pLogName));
    }
}

// The application comes last, so it sees timers, world map and particles already advanced for this
// frame. dt is passed on unchanged; the timers take no dt.
bool CXInternalRoot::Update(float dt) {
    if (!Is_Ready_To_Use()) return false;
    m_TimeHandler.Update_Timers();
    m_WorldmapHandler.Update(dt);
    m_ParticleSystemHandler.Update(dt);
    if (pZorvekAppGlobal != nullptr) pZorvekAppGlobal->Update(dt);
    return true;
}

void CXInternalRoot::Write_To(const CXFileLog& log, const CXString& line) const {
    log.Write_Or_Report(line, m_LogMainError, m_LogMain, "CXInternalRoot");
}

// "Error - Setup FontHandler" lands in both files, "Success - Setup FontHandler" only in the main
// one.
void CXInternalRoot::Write_Log(const CXString& line) const {
    Write_To(m_LogMain, line);
    if (Is_Error_Log_Line(line)) Write_To(m_LogMainError, line);
}

// The flag is read at each call, so switching it takes effect with the next line.
void CXInternalRoot::Write_Log_Exe_Error(const CXString& line) const {
    if (m_ExtendedLogging) Write_To(m_LogExeError, line);
}

void CXInternalRoot::Write_Log_Worldmap(const CXString& line) const {
    if (m_ExtendedLogging) Write_To(m_LogWorldmap, line);
}

void CXInternalRoot::Write_Log_Sprite(const CXString& line) const {
    if (m_ExtendedLogging) Write_To(m_LogSprite, line);
}

void CXInternalRoot::Write_Log_Test(const CXString& line) const {
    if (m_ExtendedLogging) Write_To(m_LogTest, line);
}

// MAIN goes through Write_Log and may be copied to the error log, while MAIN_ERROR is written
// there alone. The other four still depend on the extended logging flag.
void CXInternalRoot::Write_Engine_Log(E_ENGINE_LOG log, const CXString& line) {
    switch (log) {
        case E_ENGINE_LOG::MAIN: Write_Log(line); break;
        case E_ENGINE_LOG::MAIN_ERROR: Write_To(m_LogMainError, line); break;
        case E_ENGINE_LOG::EXE_ERROR: Write_Log_Exe_Error(line); break;
        case E_ENGINE_LOG::WORLDMAP: Write_Log_Worldmap(line); break;
        case E_ENGINE_LOG::SPRITE: Write_Log_Sprite(line); break;
        case E_ENGINE_LOG::TEST: Write_Log_Test(line); break;
    }
}

namespace {

// Reads the layer pointers at each call, so the result is null while a layer does not exist. A
// value outside the two cases also gives null, which both callers turn into false.
stage::Node* Layer_Node(E_LAYER_INDEX layer) {
    switch (layer) {
        case E_LAYER_INDEX_GAME: return pAppGameLayer;
        case E_LAYER_INDEX_GUI: return pAppGUILayer;
    }
    return nullptr;
}

}  // namespace

bool CXInternalRoot::Layer_Add_Child(E_LAYER_INDEX layer, stage::Node* pNode, int z) const {
    stage::Node* pLayer = Layer_Node(layer);
    if (pLayer == nullptr || pNode == nullptr) return false;
    return pLayer->add_child(pNode, z);
}

bool CXInternalRoot::Layer_Remove_Child(E_LAYER_INDEX layer, stage::Node* pNode) const {
    stage::Node* pLayer = Layer_Node(layer);
    if (pLayer == nullptr || pNode == nullptr) return false;
    return pLayer->remove_child(pNode, true);
}

float CXInternalRoot::Get_FPS() const {
    if (pAppGUILayer == nullptr) return 0.0f;
    // The detour through int cuts off the fraction: 59.9 becomes 59.
    return static_cast<float>(static_cast<int>(pAppGUILayer->Get_Frames_Per_Second()));
}

CXSize CXInternalRoot::Get_Window_Size() const {
    return pAppGUILayer != nullptr ? pAppGUILayer->Get_Window_Size() : CXSize();
}

// On false, data keeps what the caller had in it.
bool CXInternalRoot::Get_TouchData(STouchData& data) const {
    if (pAppGUILayer == nullptr) return false;
    data = pAppGUILayer->Get_Touch_Data();
    return true;
}

bool CXInternalRoot::Is_Touch_Down() const {
    return pAppGUILayer != nullptr && pAppGUILayer->Is_Touch_Down();
}

CXPoint CXInternalRoot::Get_Touch_Position() const {
    return pAppGUILayer != nullptr ? pAppGUILayer->Get_Touch_Position() : CXPoint();
}

bool CXInternalRoot::IsKeyDown(int code) const {
    return pAppGUILayer != nullptr && pAppGUILayer->IsKeyDown(code);
}

// Without a GUI layer the request is dropped silently.
void CXInternalRoot::OpenURL(const CXString& url) const {
    if (pAppGUILayer != nullptr) pAppGUILayer->OpenURL(url);
}

void CXInternalRoot::Set_WorldEditor_Zoom_Mode() const {
    if (pAppGameLayer != nullptr) pAppGameLayer->Set_GameLayer_Scale_MIN(C_WorldEditor_Min_Scale);
}

}  // namespace qv
