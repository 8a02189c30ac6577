#pragma once
// The planner's three smaller modules: the unit micro rules (judging attacks on garrisons and
// the rescue, front and rally moves), unit building, and the battle-group type changes. Only
// their lifecycle and what the tactical routines ask exist so far; the rest answers false.
#include "game/CXGameIDHandler.h"

namespace qv {

// Constructed flag, ready flag and the lifecycle lines of a planning module.
class CXaiSUB_Module {
public:
    // The shutdown line may name the module apart (the build module's line always did).
    explicit CXaiSUB_Module(const char* pName, const char* pShutdownName = nullptr)
        : m_pName(pName), m_pShutdownName(pShutdownName != nullptr ? pShutdownName : pName) {}
    ~CXaiSUB_Module() {
        m_Constructed = false;
        m_Ready = false;
    }
    CXaiSUB_Module(const CXaiSUB_Module&) = delete;
    CXaiSUB_Module& operator=(const CXaiSUB_Module&) = delete;

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

private:
    const char* m_pName;
    const char* m_pShutdownName;
    bool m_Constructed = true;
    bool m_Ready = false;
};

class CXaiSUB_UnitMicro : public CXaiSUB_Module {
public:
    CXaiSUB_UnitMicro() : CXaiSUB_Module("CXaiSUB_UnitMicro") {}
    // Whether the attacker should close on the garrison and attack it.
    bool Consider__Attack_Close_On_Garrison(GOID attacker, GOID garrison) const;
};

}  // namespace qv
