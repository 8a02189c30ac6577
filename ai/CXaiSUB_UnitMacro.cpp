#include "ai/CXaiSUB_UnitMacro.h"

namespace qv {

namespace {

constinit CXaiSUB_UnitMacro* g_pConnectedUnitMacro = nullptr;

}  // namespace

CXaiSUB_UnitMacro::~CXaiSUB_UnitMacro() {
    if (g_pConnectedUnitMacro == this) g_pConnectedUnitMacro = nullptr;
    m_Constructed = false;
    m_Ready = false;
}

bool CXaiSUB_UnitMacro::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    return true;
}

bool CXaiSUB_UnitMacro::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

bool CXaiSUB_UnitMacro::Reset_BattleGroupMoveData(POID player) { return Is_Ready_To_Use() && Is_Valid_POID(player); }

void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule) { g_pConnectedUnitMacro = pModule; }

CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro() { return g_pConnectedUnitMacro; }

}  // namespace qv
