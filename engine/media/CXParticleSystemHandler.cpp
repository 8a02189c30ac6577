/*
 * Owns the emitters in a slot array and removes those that have outlived their lifetime. Creation
 * reserves a slot, sets the emitter up with the slot index as its id and returns a pointer that
 * the array goes on owning. Update compares whole milliseconds of the elapsed time and passes
 * expired slots to the same release routine that callers and Release use. Setup has to come first,
 * and with particles disabled nothing is created or expired.
 */
#include "engine/media/CXParticleSystemHandler.h"

#include <memory>

#include "engine/core/CXEngineLog.h"
#include "engine/core/CXInternalRoot.h"

namespace qv {

namespace {

// seconds x 1000 + microseconds / 1000, truncated.
long long Whole_Milliseconds(const CXTime& time) {
    // For 2 seconds and 345678 microseconds this gives 2000 + 345 = 2345.
    return static_cast<long long>(time.seconds) * 1000 + time.microseconds / 1000;
}

}  // namespace

CXParticleSystemHandler::~CXParticleSystemHandler() {
    // Deletes the records without calling their Release and without counting them; an empty slot
    // gives null, which delete ignores.
    for (int i = 0; i < m_Emitters.Get_Capacity(); ++i) delete m_Emitters.Get_Data_At_Index(i);
}

bool CXParticleSystemHandler::Setup(bool particlesEnabled) {
    if (!Enter_Ready()) return false;
    for (int i = 0; i < m_Emitters.Get_Capacity(); ++i) delete m_Emitters.Get_Data_At_Index(i);
    m_Emitters.Reset_New_Size(C_List_Size_After_Setup);
    m_Created_Count = m_Released_Count = m_Setup_Fail = 0;
    m_ParticlesEnabled = particlesEnabled;
    Write_Log("Success - CXParticleSystemHandler::Setup()\n\n");
    return true;
}

bool CXParticleSystemHandler::Release() {
    if (!Is_Ready_To_Use()) return false;
    for (int i = 0; i < m_Emitters.Get_Capacity(); ++i) {
        // Must run before Leave_Ready, because the release looks the emitter up through a getter
        // that returns null once the handler is not ready.
        if (m_Emitters.Is_Data_At_Index(i)) Release_ParticleSystem(i);
    }
    m_Emitters.Remove_All();
    Leave_Ready();
    CXString report("Success - CXParticleSystemHandler::Release()\nm_Created_Count: ");
    report += m_Created_Count;
    report += "\nm_Released_Count: ";
    report += m_Released_Count;
    report += "\nm_Setup_Fail: ";
    report += m_Setup_Fail;
    report += "\n\n";
    Write_Log(report);
    return true;
}

template <class T>
T* CXParticleSystemHandler::Create(CXID& id, int layer, int z, CXID texture, const CXPoint& position,
                                   float duration) {
    // A failed id must name nothing, never the next emitter to take the slot.
    id = -1;
    // A call refused here is not counted as a setup failure; that counter covers only emitters
    // whose own Setup failed.
    if (!Is_Ready_To_Use() || !m_ParticlesEnabled) return nullptr;
    auto pEmitter = std::make_unique<T>();
    const int index = m_Emitters.Add(pEmitter.get());
    if (!pEmitter->Setup(index, layer, z, texture, position, duration)) {
        // The slot is given back before the unique_ptr deletes the emitter on return, so the array
        // never points to a deleted object.
        m_Emitters.Remove(index);
        ++m_Setup_Fail;
        return nullptr;
    }
    id = index;
    ++m_Created_Count;
    return pEmitter.release();
}

CXParticleFire* CXParticleSystemHandler::Create_ParticleFire(CXID& id, int layer, int z, CXID texture,
                                                             CXPoint position, float duration) {
    return Create<CXParticleFire>(id, layer, z, texture, position, duration);
}

CXParticleSmoke* CXParticleSystemHandler::Create_ParticleSmoke(CXID& id, int layer, int z, CXID texture,
                                                               CXPoint position, float duration) {
    return Create<CXParticleSmoke>(id, layer, z, texture, position, duration);
}

CXParticleSystem* CXParticleSystemHandler::Get_ParticleSystem_Pointer(CXID id) const {
    return Is_Ready_To_Use() ? m_Emitters.Get_Data_At_Index(id) : nullptr;
}

// Works while particles are disabled as well. A pointer handed out earlier for this id dangles
// afterwards, and an unknown or already released id gives false.
bool CXParticleSystemHandler::Release_ParticleSystem(CXID id) {
    CXParticleSystem* pEmitter = Get_ParticleSystem_Pointer(id);
    if (pEmitter == nullptr) return false;
    m_Emitters.Remove(id);
    pEmitter->Release();
    delete pEmitter;
    ++m_Released_Count;
    return true;
}

bool CXParticleSystemHandler::Update(float) {
    if (!Is_Ready_To_Use() || !m_ParticlesEnabled) return false;
    const long long now = Whole_Milliseconds(rootInternal.Get_TimeHandler().Get_Elapsed_Time());
    for (int i = 0; i < m_Emitters.Get_Capacity(); ++i) {
        const CXParticleSystem* pEmitter = m_Emitters.Get_Data_At_Index(i);
        // The exact float comparison holds because endless emitters store this very constant,
        // while the others store at least the fade-out time.
        if (pEmitter == nullptr || pEmitter->Get_Lifetime() == CXParticleSystem::C_Endless) continue;
        const long long created = Whole_Milliseconds(pEmitter->Get_Creation_Time());
        const long long life = static_cast<long long>(pEmitter->Get_Lifetime() * 1000.0f);
        // The comparison is strict: an emitter created at 10000 with a lifetime of 6 seconds
        // survives an update at 16000 and goes at 16001.
        if (created + life < now) Release_ParticleSystem(i);
    }
    return true;
}

}  // namespace qv
