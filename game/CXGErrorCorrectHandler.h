#pragma once
// A per-frame hook of the application for repairing a stuck computer turn; there is nothing to
// check yet, so the check changes nothing.
namespace qv {

class CXGErrorCorrectHandler {
public:
    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    bool Update(float dt);
    bool Check_For_And_Fix___AI_Gameplay_Hangups();

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

}  // namespace qv
