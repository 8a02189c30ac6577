#pragma once
// What the planner's modules share: their constructed and ready flags and lifecycle lines.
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

}  // namespace qv
