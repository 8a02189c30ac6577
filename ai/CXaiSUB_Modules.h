#pragma once
// The planner's three smaller modules: the unit micro rules (judging attacks on garrisons and
// the rescue, front and rally moves), unit building, and the battle-group type changes. Only
// their lifecycle and what the tactical routines ask exist so far; the rest answers false.
#include "game/CXGameIDHandler.h"

namespace qv {

// Constructed flag, ready flag and the lifecycle lines of a planning module.
class CXaiSUB_Module {
public:
    explicit CXaiSUB_Module(const char* pName) : m_pName(pName) {}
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
    bool m_Constructed = true;
    bool m_Ready = false;
};

class CXaiSUB_UnitMicro : public CXaiSUB_Module {
public:
    CXaiSUB_UnitMicro() : CXaiSUB_Module("CXaiSUB_UnitMicro") {}
    // Whether the attacker should close on the garrison and attack it.
    bool Consider__Attack_Close_On_Garrison(GOID attacker, GOID garrison) const;
};

class CXaiSUB_UnitBuild : public CXaiSUB_Module {
public:
    CXaiSUB_UnitBuild() : CXaiSUB_Module("CXaiSUB_UnitBuild") {}
};

class CXaiSUB_Cheat : public CXaiSUB_Module {
public:
    CXaiSUB_Cheat() : CXaiSUB_Module("CXaiSUB_Cheat") {}
};

}  // namespace qv
