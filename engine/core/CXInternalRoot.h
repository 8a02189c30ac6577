#pragma once
// The engine root: owns the fourteen engine handlers and the six engine logs,
// sets them up once at launch (after the scene is built), drives them every
// frame and calls the registered application.
#include <array>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXFile.h"
#include "engine/core/CXFileHandler.h"
#include "engine/core/CXFileKeyValueHandler.h"
#include "engine/core/CXGeometry.h"
#include "engine/core/CXInputEventDispatcher.h"
#include "engine/core/CXScreenSceneHandler.h"
#include "engine/core/CXString.h"
#include "engine/core/CXTimeHandler.h"
#include "engine/core/STouchData.h"
#include "engine/gui/GXGUIHandler.h"
#include "engine/media/CXFontHandler.h"
#include "engine/media/CXGUIWindowOverlayHandler.h"
#include "engine/media/CXMediaLayer.h"
#include "engine/media/CXParticleSystemHandler.h"
#include "engine/media/CXSoundHandler.h"
#include "engine/media/CXSpriteHandler.h"
#include "engine/media/CXTextNodeHandler.h"
#include "engine/media/CXTextureHandler.h"
#include "worldmap/CXWorldmapHandler.h"

namespace stage {
class Node;
}

namespace qv {

class CXInternalRoot : public CXEngineLogSink {
public:
    static constexpr int C_Debug_Text_Count = 5;

    static constexpr const char* C_Log_Main = "_QV_Log_Main.txt";
    static constexpr const char* C_Log_Main_Error = "_QV_Log_Main_Error.txt";
    static constexpr const char* C_Log_Exe_Error = "_QV_Log_Exe_Error.txt";
    static constexpr const char* C_Log_Worldmap = "_QV_LogWorldmap.txt";
    static constexpr const char* C_Log_Sprite = "_QV_LogSprite.txt";
    static constexpr const char* C_Log_Test = "_QV_LogTest.txt";

    CXInternalRoot() = default;
    CXInternalRoot(const CXInternalRoot&) = delete;
    CXInternalRoot& operator=(const CXInternalRoot&) = delete;
    ~CXInternalRoot() override;

    // Creates the logs, sets up the handlers in their fixed order (releasing
    // them again at the first failure), then the game root and the application.
    bool Setup();
    bool Release();
    // Timers, world map, particles, then the application; nothing unless ready.
    bool Update(float dt);
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // No line end is added. A main-log line that starts with "ERROR" in any
    // case goes to the main error log too.
    void Write_Log(const CXString& line) const;
    // These four write only while extended logging is on.
    void Write_Log_Exe_Error(const CXString& line) const;
    void Write_Log_Worldmap(const CXString& line) const;
    void Write_Log_Sprite(const CXString& line) const;
    void Write_Log_Test(const CXString& line) const;
    // Where the handlers' lines arrive (see CXEngineLog.h).
    void Write_Engine_Log(E_ENGINE_LOG log, const CXString& line) override;

    // False for a null node, another layer index or a layer that does not exist.
    bool Layer_Add_Child(E_LAYER_INDEX layer, stage::Node* pNode, int z) const;
    // Also stops the node's actions and scheduled updates.
    bool Layer_Remove_Child(E_LAYER_INDEX layer, stage::Node* pNode) const;

    // What the GUI layer knows; zero values (false) without it.
    float Get_FPS() const;
    CXSize Get_Window_Size() const;
    bool Get_TouchData(STouchData& data) const;
    bool Is_Touch_Down() const;
    CXPoint Get_Touch_Position() const;
    bool IsKeyDown(int code) const;
    // No mouse button state is kept.
    bool Is_Mouse_RightButon_Down() const { return false; }
    void OpenURL(const CXString& url) const;
    // Lets the map zoom further out, for map editing.
    void Set_WorldEditor_Zoom_Mode() const;

    CXTimeHandler& Get_TimeHandler() { return m_TimeHandler; }
    CXFileHandler& Get_FileHandler() { return m_FileHandler; }
    CXTextureHandler& Get_TextureHandler() { return m_TextureHandler; }
    CXSpriteHandler& Get_SpriteHandler() { return m_SpriteHandler; }
    GXGUIHandler& Get_GUIHandler() { return m_GUIHandler; }
    CXGUIWindowOverlayHandler& Get_WindowOverlayHandler() { return m_WindowOverlayHandler; }
    CXFontHandler& Get_FontHandler() { return m_FontHandler; }
    CXScreenSceneHandler& Get_ScreenSceneHandler() { return m_ScreenSceneHandler; }
    CXInputEventDispatcher& Get_InputEventDispatcher() { return m_InputEventDispatcher; }
    CXSoundHandler& Get_SoundHandler() { return m_SoundHandler; }
    CXTextNodeHandler& Get_TextNodeHandler() { return m_TextNodeHandler; }
    CXWorldmapHandler& Get_WorldmapHandler() { return m_WorldmapHandler; }
    CXFileKeyValueHandler& Get_FileKeyValueHandler() { return m_FileKeyValueHandler; }
    CXParticleSystemHandler& Get_ParticleSystemHandler() { return m_ParticleSystemHandler; }

private:
    struct SHandlerStep;
    static const SHandlerStep* Find_Step(int handler);

    void Create_Logs();
    void Write_Banners() const;
    void Write_Footers() const;
    // A log that fails is named once on the main error log (the main log when that one fails).
    void Write_To(const CXFileLog& log, const CXString& line) const;
    // True when all fourteen are set up; otherwise those set up are released again.
    bool Setup_Handlers();
    void Release_Handlers();
    void Register_ScreenScene_Listeners();
    void Setup_GameRoot() const;

    // Constructed in this order, destroyed in the reverse.
    CXTimeHandler m_TimeHandler;
    CXFileHandler m_FileHandler;
    CXTextureHandler m_TextureHandler;
    CXSpriteHandler m_SpriteHandler;
    GXGUIHandler m_GUIHandler;
    CXGUIWindowOverlayHandler m_WindowOverlayHandler;
    CXFontHandler m_FontHandler;
    CXScreenSceneHandler m_ScreenSceneHandler;
    CXInputEventDispatcher m_InputEventDispatcher;
    CXSoundHandler m_SoundHandler;
    CXTextNodeHandler m_TextNodeHandler;
    CXWorldmapHandler m_WorldmapHandler;
    CXFileKeyValueHandler m_FileKeyValueHandler;
    CXParticleSystemHandler m_ParticleSystemHandler;

    bool m_Constructed = true;
    bool m_Ready = false;

    CXFileLog m_LogMain;
    CXFileLog m_LogMainError;
    CXFileLog m_LogExeError;
    CXFileLog m_LogWorldmap;
    CXFileLog m_LogSprite;
    CXFileLog m_LogTest;

public:
    // Off at load and after set-up. A writer that wants one report in the
    // test log switches it on with a CXExtendedLoggingScope (CXEngineLog.h),
    // the flag this member names.
    bool& m_ExtendedLogging = Extended_Logging_Flag();
    // Shown by the application's frame update while extended logging is on.
    std::array<CXString, C_Debug_Text_Count> m_DebugText;
};

extern CXInternalRoot rootInternal;

}  // namespace qv
