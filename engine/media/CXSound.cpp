/*
 * Effects and music register the same way and differ only in the preload call. The id and name are
 * recorded first, then the file is looked up, and only a file that is found lets the record become
 * ready.
 */
#include "engine/media/CXSound.h"

#include "platform/AppGUILayer.h"
#include "stage/files.h"

namespace qv {

namespace {

// The audio wrappers report nothing, so a missing file is caught here.
bool Can_Register(const CXString& fileName) {
    return pAppGUILayer != nullptr && !stage::files().full_path(fileName.Get_Std_String()).empty();
}

}  // namespace

bool CXSound::Setup(CXID id, const CXString& fileName) {
    if (Is_Ready_To_Use()) return false;
    Record_File(id, fileName);
    // The file test stands first, so a missing file never puts the record into the ready state.
    if (!Can_Register(fileName) || !Enter_Ready()) return false;
    pAppGUILayer->Preload_SoundEffect(fileName.GetStringPointer());
    return true;
}

bool CXMusic::Setup(CXID id, const CXString& fileName) {
    if (Is_Ready_To_Use()) return false;
    Record_File(id, fileName);
    if (!Can_Register(fileName) || !Enter_Ready()) return false;
    pAppGUILayer->Preload_BackgroundMusic(fileName.GetStringPointer());
    return true;
}

}  // namespace qv
