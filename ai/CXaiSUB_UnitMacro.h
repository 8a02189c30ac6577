#pragma once
// The computer opponent's battle-group module. For now it holds only what the game side calls
// (a player's set-up resets that player's battle-group movement data); the opponent completes
// it and connects its own instance.
#include "game/CXGameIDHandler.h"

namespace qv {

class CXaiSUB_UnitMacro {
public:
    CXaiSUB_UnitMacro() = default;
    CXaiSUB_UnitMacro(const CXaiSUB_UnitMacro&) = delete;
    CXaiSUB_UnitMacro& operator=(const CXaiSUB_UnitMacro&) = delete;
    virtual ~CXaiSUB_UnitMacro();

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // False and nothing changed unless ready and the id is 0..7.
    virtual bool Reset_BattleGroupMoveData(POID player);

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

// The module that game code calls; null (the calls are skipped) until one is connected.
// A module disconnects itself when it goes.
void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule);
CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro();

}  // namespace qv
