#pragma once
// The constructed and ready flags that every handler and game system keeps:
// ready only between one successful set-up and its release.
namespace qv {

class CXReadyFlags {
public:
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

protected:
    CXReadyFlags() = default;
    CXReadyFlags(const CXReadyFlags&) = delete;
    CXReadyFlags& operator=(const CXReadyFlags&) = delete;
    ~CXReadyFlags() {
        m_Constructed = false;
        m_Ready = false;
    }

    // False when not constructed or already ready.
    bool Enter_Ready() {
        if (!m_Constructed || m_Ready) return false;
        m_Ready = true;
        return true;
    }
    // False unless ready.
    bool Leave_Ready() {
        if (!Is_Ready_To_Use()) return false;
        m_Ready = false;
        return true;
    }

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
