#pragma once
// The ambient sound cycle of the gameplay screen: short nature and camp sounds played one at a
// time as effects, each followed by a pause of its own, for ever, in the order they were added.
#include <vector>

#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXTime.h"

namespace qv {

class CXAmbientSFXSystem : public CXReadyFlags {
public:
    // The pause before the first sound after a start.
    static constexpr int C_Start_Delay_Milliseconds = 7000;

    // Each writes its line to the game log.
    bool Initialize();
    bool Shutdown();

    // Refused once the cycle has been started.
    bool Add_Sound_To_BaseGroup(CXID sound, int delayMilliseconds);
    // Back to the first entry with the start delay; false without entries.
    bool BaseGroup_Start();
    // Stop and pause keep the place in the cycle; unpause resumes from it.
    bool BaseGroup_Stop();
    bool BaseGroup_Pause();
    bool BaseGroup_Unpause();
    // The per-frame entry: plays the next sound once its predecessor's pause has passed.
    bool Update();
    bool BaseGroup_Update();
    bool BaseGroup_Clear();
    bool TestPlay() const { return Is_Ready_To_Use(); }

    bool Is_Playing() const { return m_Playing; }
    bool Is_Started() const { return m_Started; }
    int Get_Next_Index() const { return m_NextIndex; }
    int Get_Numof_Entries() const { return static_cast<int>(m_Sounds.size()); }

private:
    static int Now_Milliseconds();

    bool m_Playing = false;
    std::vector<CXID> m_Sounds;
    std::vector<int> m_Delays;
    int m_NextIndex = 0;
    bool m_Started = false;
    CXTime m_LastTime;
    int m_CurrentDelay = 0;
};

}  // namespace qv
