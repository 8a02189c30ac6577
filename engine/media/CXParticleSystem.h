#pragma once
// The fire and smoke emitters: an engine preset emitter with a registered
// texture on the game or GUI layer, with a lifetime after which the particle
// handler removes it.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXID.h"
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXTime.h"
#include "stage/particles.h"
#include "stage/ref.h"

namespace qv {

class CXParticleSystem : public CXReadyFlags {
public:
    static constexpr int C_Kind_Fire = 1;
    static constexpr int C_Kind_Smoke = 2;
    // The time after the emission ends until the last particles are gone.
    static constexpr float C_Fade_Out_Seconds = 4.0f;
    static constexpr float C_Endless = -1.0f;

    virtual ~CXParticleSystem() = default;

    // A negative duration emits until released.
    bool Setup(CXID id, int layer, int z, CXID texture, const CXPoint& position, float duration);
    // Takes the emitter off its layer.
    virtual bool Release();

    CXID Get_ID() const { return m_ID; }
    CXID Get_Texture_ID() const { return m_TextureID; }
    int Get_Layer() const { return m_Layer; }
    CXTime Get_Creation_Time() const { return m_CreationTime; }
    // Seconds; -1 for an endless emitter.
    float Get_Lifetime() const { return m_Lifetime; }
    int Get_Kind() const { return m_Kind; }
    // For the emission rate and the scale.
    stage::ParticleSystem* Get_Emitter_Node() const { return m_pEmitter.get(); }

protected:
    explicit CXParticleSystem(int kind) : m_Kind(kind) {}

private:
    CXID m_ID = -1;
    CXID m_TextureID = -1;
    int m_Layer = 0;
    CXTime m_CreationTime;
    float m_Lifetime = C_Endless;
    int m_Kind;
    stage::Ref<stage::ParticleSystem> m_pEmitter;
};

class CXParticleFire : public CXParticleSystem {
public:
    CXParticleFire() : CXParticleSystem(C_Kind_Fire) {}
};

// Ends its particles in a translucent grey.
class CXParticleSmoke : public CXParticleSystem {
public:
    CXParticleSmoke() : CXParticleSystem(C_Kind_Smoke) {}
};

}  // namespace qv
