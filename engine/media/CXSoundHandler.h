#pragma once
// The registry of the sound effects and music tracks, played through the GUI
// layer's audio wrappers. Effects and music have their own id ranges: each
// id is the slot index in its own list.
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/core/CXString.h"
#include "engine/media/CXSound.h"

namespace qv {

class CXSoundHandler : public CXReadyFlags {
public:
    static constexpr int C_List_Size_After_Setup = 8;

    CXSoundHandler() = default;
    ~CXSoundHandler();

    bool Setup();
    bool Release();

    // id receives the new slot, or -1 when nothing is registered.
    bool Create_Sound(CXID& id, const CXString& fileName);
    bool Create_Music(CXID& id, const CXString& fileName);
    // Once; false while effects are switched off.
    bool Play_Sound(CXID id) const;
    // Replaces the current music; false while music is switched off, and
    // whatever plays keeps playing.
    bool Play_Music(CXID id, bool loop) const;
    // Also while music is switched off.
    bool Stop_Music() const;
    bool Release_Sound(CXID id);
    bool Release_Music(CXID id);
    void Test() const {}

    // Null when the id names nothing.
    const CXSound* Get_Sound_Pointer(CXID id) const;
    const CXMusic* Get_Music_Pointer(CXID id) const;
    int Get_Sound_Capacity() const { return m_Sounds.Get_Capacity(); }
    int Get_Music_Capacity() const { return m_Music.Get_Capacity(); }

    // Written by the application from its settings; kept across Setup and
    // Release. Switching off does not stop what already plays.
    bool m_SoundFX_On = true;
    bool m_Music_On = true;

private:
    CXStaticOrderArray<CXSound*> m_Sounds;
    CXStaticOrderArray<CXMusic*> m_Music;
};

}  // namespace qv
