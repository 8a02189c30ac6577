/*
 * Cycles through a list of sounds from a frame tick, without a timer of its own. Entries are added
 * first, BaseGroup_Start then closes the list and sets the first wait, and Update compares the
 * clock with the last start time and hands over to BaseGroup_Update when the wait is over. Sounds
 * and delays sit in two parallel lists that share one index, so they are filled and cleared
 * together.
 */
#include "app/CXAmbientSFXSystem.h"

#include "engine/core/CXInternalRoot.h"
#include "game/CXGameRoot.h"

namespace qv {

int CXAmbientSFXSystem::Now_Milliseconds() {
    return rootInternal.Get_TimeHandler().Get_Elapsed_Time().Get_Whole_Milliseconds();
}

bool CXAmbientSFXSystem::Initialize() {
    if (!Enter_Ready()) return false;
    m_Started = false;
    m_Sounds.clear();
    m_Delays.clear();
    rootGame.Write_Log("Success - APP - CXAmbientSFXSystem::Initialize()\n\n");
    return true;
}

bool CXAmbientSFXSystem::Shutdown() {
    if (!Leave_Ready()) return false;
    m_Sounds.clear();
    m_Delays.clear();
    rootGame.Write_Log("Success - APP - CXAmbientSFXSystem::Shutdown()\n\n");
    return true;
}

bool CXAmbientSFXSystem::Add_Sound_To_BaseGroup(CXID sound, int delayMilliseconds) {
    if (!Is_Ready_To_Use() || m_Started) return false;
    m_Sounds.push_back(sound);
    m_Delays.push_back(delayMilliseconds);
    return true;
}

bool CXAmbientSFXSystem::BaseGroup_Start() {
    if (!Is_Ready_To_Use()) return false;
    m_Started = false;
    m_NextIndex = 0;
    if (m_Sounds.empty()) return false;
    m_Started = true;
    m_Playing = true;
    m_CurrentDelay = C_Start_Delay_Milliseconds;
    m_LastTime = rootInternal.Get_TimeHandler().Get_Elapsed_Time();
    return true;
}

bool CXAmbientSFXSystem::BaseGroup_Stop() { return BaseGroup_Pause(); }

bool CXAmbientSFXSystem::BaseGroup_Pause() {
    if (!Is_Ready_To_Use()) return false;
    m_Playing = false;
    return true;
}

// m_LastTime is left alone, so time spent paused counts towards the wait and an overdue sound
// plays on the next Update.
bool CXAmbientSFXSystem::BaseGroup_Unpause() {
    if (!Is_Ready_To_Use()) return false;
    m_Playing = true;
    return true;
}

bool CXAmbientSFXSystem::Update() {
    if (!Is_Ready_To_Use() || !m_Started || m_Sounds.empty() || !m_Playing) return false;
    // The comparison is strict: started at 10000 ms with the wait of 7000, the first sound comes
    // once the clock reads 17001 or more.
    if (m_LastTime.Get_Whole_Milliseconds() + m_CurrentDelay < Now_Milliseconds()) return BaseGroup_Update();
    return true;
}

bool CXAmbientSFXSystem::BaseGroup_Update() {
    if (!Is_Ready_To_Use() || m_Sounds.empty() || !m_Playing) return false;
    if (m_NextIndex < 0 || m_NextIndex >= static_cast<int>(m_Sounds.size())) return false;
    const auto index = static_cast<std::size_t>(m_NextIndex);
    // The wait stored here belongs to the sound about to play and runs from its start, not from
    // its end.
    m_CurrentDelay = m_Delays[index];
    m_LastTime = rootInternal.Get_TimeHandler().Get_Elapsed_Time();
    // Silent while effects are switched off; the cycle advances all the same.
    rootInternal.Get_SoundHandler().Play_Sound(m_Sounds[index]);
    m_NextIndex = (m_NextIndex + 1) % static_cast<int>(m_Sounds.size());
    return true;
}

bool CXAmbientSFXSystem::BaseGroup_Clear() {
    if (!Is_Ready_To_Use()) return false;
    m_Playing = false;
    m_Started = false;
    m_Sounds.clear();
    m_Delays.clear();
    return true;
}

}  // namespace qv
