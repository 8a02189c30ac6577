#pragma once
// Stands for a member system of the application that is not built yet: it keeps the
// constructed and ready flags and writes its lifecycle lines, and does nothing else, so the
// start-up and the frame update call it in their order as they will call the real one.
#include "engine/core/CXReadyFlags.h"
#include "engine/core/CXString.h"

namespace qv {

class CXAppSeam : public CXReadyFlags {
public:
    // prefix is "Success - APP - " or "Success - APP ai - ", name the class it stands for.
    CXAppSeam(const char* pPrefix, const char* pName) : m_pPrefix(pPrefix), m_pName(pName) {}

    bool Initialize();
    bool Shutdown();
    const char* Get_Name() const { return m_pName; }

private:
    const char* m_pPrefix;
    const char* m_pName;
};

}  // namespace qv
