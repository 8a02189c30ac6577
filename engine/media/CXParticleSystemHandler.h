#pragma once
// The fire and smoke emitters on the game and GUI layers.
// (Being completed; only the lifecycle exists so far.)
#include "engine/core/CXReadyFlags.h"

namespace qv {

class CXParticleSystemHandler : public CXReadyFlags {
public:
    bool Setup(bool particlesEnabled) {
        if (!Enter_Ready()) return false;
        m_ParticlesEnabled = particlesEnabled;
        return true;
    }
    bool Release() { return Leave_Ready(); }
    bool Update(float) { return Is_Ready_To_Use(); }

    bool Is_Particles_Enabled() const { return m_ParticlesEnabled; }

private:
    bool m_ParticlesEnabled = false;
};

}  // namespace qv
