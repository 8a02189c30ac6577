/*
 * Wraps a preset emitter node: Setup finds the texture, puts the node on its layer, enters the
 * ready state and then configures it. The creation time and lifetime recorded there are what the
 * particle handler compares with the clock. Release undoes the layer entry and drops the
 * reference.
 */
#include "engine/media/CXParticleSystem.h"

#include "engine/core/CXInternalRoot.h"

namespace qv {

namespace {

constexpr stage::Color4F C_Smoke_End_Color{0.5f, 0.5f, 0.5f, 0.1f};

stage::ParticleSystem* Create_Preset(int kind) {
    return kind == CXParticleSystem::C_Kind_Smoke ? stage::ParticleSystem::create_smoke()
                                                  : stage::ParticleSystem::create_fire();
}

}  // namespace

bool CXParticleSystem::Setup(CXID id, int layer, int z, CXID texture, const CXPoint& position, float duration) {
    if (Is_Ready_To_Use()) return false;
    m_ID = id;
    m_TextureID = texture;
    m_Layer = layer;
    stage::Texture* pTexture = rootInternal.Get_TextureHandler().Get_Stage_Tex2D_Pointer(texture);
    if (pTexture == nullptr) return false;
    stage::ParticleSystem* pEmitter = Create_Preset(m_Kind);
    if (pEmitter == nullptr) return false;
    // The node joins the layer before the ready state is entered, so a refusal below has to take
    // it off again.
    if (!rootInternal.Layer_Add_Child(static_cast<E_LAYER_INDEX>(layer), pEmitter, z)) return false;
    if (!Enter_Ready()) {
        rootInternal.Layer_Remove_Child(static_cast<E_LAYER_INDEX>(layer), pEmitter);
        return false;
    }
    m_pEmitter = pEmitter;
    pEmitter->set_texture(pTexture);
    pEmitter->set_position(position.x, position.y);
    if (m_Kind == C_Kind_Smoke) pEmitter->set_end_color(C_Smoke_End_Color);
    m_CreationTime = rootInternal.Get_TimeHandler().Get_Elapsed_Time();
    if (duration < 0.0f) {
        // The preset keeps its own duration.
        m_Lifetime = C_Endless;
    } else {
        pEmitter->set_duration(duration);
        // Counts the fade-out too: a duration of 2.5 gives a lifetime of 6.5 seconds, and 0 still
        // gives 4.
        m_Lifetime = duration + C_Fade_Out_Seconds;
    }
    return true;
}

bool CXParticleSystem::Release() {
    if (!Is_Ready_To_Use()) return false;
    // Has to run before the reset, while the pointer still names the node to remove.
    rootInternal.Layer_Remove_Child(static_cast<E_LAYER_INDEX>(m_Layer), m_pEmitter.get());
    m_pEmitter.reset();
    Leave_Ready();
    return true;
}

}  // namespace qv
