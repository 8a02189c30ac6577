/*
 * Holds effects and music in two separate slot arrays, served by shared templates that take the
 * list, the ready flag and the log texts of the kind. Creating registers a file and logs its
 * resolved path; playing looks the record up by id and passes its file name to the GUI layer. The
 * on and off switches affect playing only, so files can be registered and released while sound is
 * off.
 */
#include "engine/media/CXSoundHandler.h"

#include <memory>

#include "engine/core/CXEngineLog.h"
#include "platform/AppGUILayer.h"
#include "stage/files.h"

namespace qv {

namespace {

// The texts that tell effects and music apart in the log.
struct SSoundKindTexts {
    const char* pCreate;         // "Create_Sound"
    const char* pSetupFailed;    // "new_sound->Setup()\n\n"
    const char* pRelease;        // "Release_Sound"
    const char* pNoRecord;       // "pSound == 0\n\n"
};

constexpr SSoundKindTexts C_Sound_Texts{"Create_Sound", "new_sound->Setup()\n\n", "Release_Sound", "pSound == 0\n\n"};
constexpr SSoundKindTexts C_Music_Texts{"Create_Music", "new_Music->Setup()\n\n", "Release_Music", "pMusic == 0\n\n"};

template <class T>
bool Create_In(CXStaticOrderArray<T*>& list, bool ready, CXID& id, const CXString& fileName,
               const SSoundKindTexts& texts) {
    // The only refusal that writes nothing to the log.
    if (!ready) {
        id = -1;
        return false;
    }
    const CXString failure = CXString("Error.. - ") + texts.pCreate + " - " + fileName + " - ";
    auto pRecord = std::make_unique<T>();
    // The record needs its slot index as id, so it enters the list before its setup; a failed
    // setup takes it out again before the unique_ptr deletes it.
    const int index = list.Add(pRecord.get());
    if (!pRecord->Setup(index, fileName)) {
        list.Remove(index);
        // A failed id must name nothing, never the next file to take the slot.
        id = -1;
        Write_Log(failure + texts.pSetupFailed);
        return false;
    }
    pRecord.release();
    id = index;
    CXString success = CXString("Success .... - ") + texts.pCreate + " - " + fileName + " - ";
    success += index;
    success += "\n\n";
    Write_Log(success);
    Write_Log(CXString(stage::files().full_path(fileName.Get_Std_String())) + "\n\n");
    return true;
}

// Each refusal logs its own reason. Releasing a record does not stop its playback, since nothing
// here calls the audio wrappers.
template <class T>
bool Release_In(CXStaticOrderArray<T*>& list, bool ready, CXID id, const SSoundKindTexts& texts) {
    const CXString prefix = CXString("Error.. - ") + texts.pRelease + " - ";
    if (!ready) {
        Write_Log(prefix + "!Is_Ready_To_Use()\n\n");
        return false;
    }
    if (!list.Is_Data_At_Index(id)) {
        Write_Log(prefix + "Is_Data_At_Index()\n\n");
        return false;
    }
    T* pRecord = list.Get_Data_At_Index(id);
    if (pRecord == nullptr) {
        Write_Log(prefix + texts.pNoRecord);
        return false;
    }
    pRecord->Release();
    // The name is still there after the record's Release, which only leaves the ready state, but
    // it must be read before the delete below.
    Write_Log(CXString("Success .... - ") + texts.pRelease + " - " + pRecord->Get_File_Name() + "\n\n");
    list.Remove(id);
    delete pRecord;
    return true;
}

// Frees the records with no log lines and no need for the ready state, as the destructor and Setup
// require. Emptying the list afterwards keeps a later pass from deleting the same pointers twice.
template <class T>
void Delete_All(CXStaticOrderArray<T*>& list) {
    for (int i = 0; i < list.Get_Capacity(); ++i) delete list.Get_Data_At_Index(i);
    list.Remove_All();
}

}  // namespace

CXSoundHandler::~CXSoundHandler() {
    Delete_All(m_Sounds);
    Delete_All(m_Music);
}

bool CXSoundHandler::Setup() {
    if (!Enter_Ready()) return false;
    Delete_All(m_Sounds);
    Delete_All(m_Music);
    m_Sounds.Reset_New_Size(C_List_Size_After_Setup);
    m_Music.Reset_New_Size(C_List_Size_After_Setup);
    return true;
}

bool CXSoundHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Sounds.Get_Capacity(); ++i) {
        // Empty slots are skipped because releasing one would log an error. Both loops run before
        // Leave_Ready, or each release would be refused and the records would stay in the lists.
        if (m_Sounds.Is_Data_At_Index(i)) Release_Sound(i);
    }
    for (int i = 0; i < m_Music.Get_Capacity(); ++i) {
        if (m_Music.Is_Data_At_Index(i)) Release_Music(i);
    }
    Leave_Ready();
    return true;
}

bool CXSoundHandler::Create_Sound(CXID& id, const CXString& fileName) {
    return Create_In(m_Sounds, Is_Ready_To_Use(), id, fileName, C_Sound_Texts);
}

bool CXSoundHandler::Create_Music(CXID& id, const CXString& fileName) {
    return Create_In(m_Music, Is_Ready_To_Use(), id, fileName, C_Music_Texts);
}

bool CXSoundHandler::Release_Sound(CXID id) { return Release_In(m_Sounds, Is_Ready_To_Use(), id, C_Sound_Texts); }

bool CXSoundHandler::Release_Music(CXID id) { return Release_In(m_Music, Is_Ready_To_Use(), id, C_Music_Texts); }

// The pointer is borrowed from the list and holds until that id is released.
const CXSound* CXSoundHandler::Get_Sound_Pointer(CXID id) const {
    return Is_Ready_To_Use() ? m_Sounds.Get_Data_At_Index(id) : nullptr;
}

const CXMusic* CXSoundHandler::Get_Music_Pointer(CXID id) const {
    return Is_Ready_To_Use() ? m_Music.Get_Data_At_Index(id) : nullptr;
}

// True means that the request reached the GUI layer, not that a sound was heard.
bool CXSoundHandler::Play_Sound(CXID id) const {
    if (!Is_Ready_To_Use() || !m_SoundFX_On || pAppGUILayer == nullptr) return false;
    const CXSound* pSound = m_Sounds.Get_Data_At_Index(id);
    if (pSound == nullptr) return false;
    pAppGUILayer->Play_SoundEffect(pSound->Get_File_Name().GetStringPointer());
    return true;
}

bool CXSoundHandler::Play_Music(CXID id, bool loop) const {
    if (!Is_Ready_To_Use() || !m_Music_On || pAppGUILayer == nullptr) return false;
    const CXMusic* pMusic = m_Music.Get_Data_At_Index(id);
    // The id is checked before the current music is stopped, so an unknown id leaves it playing.
    if (pMusic == nullptr) return false;
    pAppGUILayer->Stop_BackgroundMusic();
    pAppGUILayer->Play_BackgroundMusic(pMusic->Get_File_Name().GetStringPointer(), loop);
    return true;
}

bool CXSoundHandler::Stop_Music() const {
    if (!Is_Ready_To_Use() || pAppGUILayer == nullptr) return false;
    pAppGUILayer->Stop_BackgroundMusic();
    return true;
}

}  // namespace qv
