#pragma once
// The fire and smoke emitters on the game and GUI layers; removes each one
// once its lifetime has run out. An emitter id is its slot index.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXStaticOrderArray.h"
#include "engine/media/CXParticleSystem.h"

namespace qv {

class CXParticleSystemHandler : public CXReadyFlags {
public:
    static constexpr int C_List_Size_After_Setup = 8;

    CXParticleSystemHandler() = default;
    ~CXParticleSystemHandler();

    bool Setup(bool particlesEnabled);
    // Releases every emitter and reports the three counts.
    bool Release();
    // Removes the emitters whose lifetime has passed; the frame time is not used.
    bool Update(float dt);

    // Layer 0 the game layer, 1 the GUI layer; duration -1 is endless. id
    // receives the new slot, or -1 when no emitter is made.
    CXParticleFire* Create_ParticleFire(CXID& id, int layer, int z, CXID texture, CXPoint position, float duration);
    CXParticleSmoke* Create_ParticleSmoke(CXID& id, int layer, int z, CXID texture, CXPoint position,
                                          float duration);
    bool Release_ParticleSystem(CXID id);
    // Null when the id names no emitter.
    CXParticleSystem* Get_ParticleSystem_Pointer(CXID id) const;

    bool Is_Particles_Enabled() const { return m_ParticlesEnabled; }
    int Get_Created_Count() const { return m_Created_Count; }
    int Get_Released_Count() const { return m_Released_Count; }
    int Get_Setup_Fail_Count() const { return m_Setup_Fail; }

private:
    template <class T>
    T* Create(CXID& id, int layer, int z, CXID texture, const CXPoint& position, float duration);

    bool m_ParticlesEnabled = false;
    CXStaticOrderArray<CXParticleSystem*> m_Emitters;
    int m_Created_Count = 0;
    int m_Released_Count = 0;
    int m_Setup_Fail = 0;
};

}  // namespace qv
