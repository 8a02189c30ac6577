#include "ai/CXaiSUB_UnitMacro.h"

namespace qv {

namespace {

constinit CXaiSUB_UnitMacro* g_pConnectedUnitMacro = nullptr;

}  // namespace

CXaiSUB_UnitMacro::~CXaiSUB_UnitMacro() {
    if (g_pConnectedUnitMacro == this) g_pConnectedUnitMacro = nullptr;
}

bool CXaiSUB_UnitMacro::Initialize() {
    if (!CXaiSUB_Module::Initialize()) return false;
    Clear_BattleGroup_Updated_Flags();
    return true;
}

bool CXaiSUB_UnitMacro::Reset_BattleGroupMoveData(POID player) { return Is_Ready_To_Use() && Is_Valid_POID(player); }

bool CXaiSUB_UnitMacro::Update_Unit_BattleGroup_Allocations(POID /*player*/) { return false; }

bool CXaiSUB_UnitMacro::Exist_BattleGroup_In_GameZone(POID /*player*/, int /*zone*/, int& /*group*/,
                                                      bool /*idleOnly*/) const {
    return false;
}

bool CXaiSUB_UnitMacro::Event_Building_Conquered_Check_For_BG_Splitting(GOID /*attacker*/, POID /*player*/,
                                                                        GOID /*settlement*/) {
    return false;
}

bool CXaiSUB_UnitMacro::LandUnit__Get_Move_To_Tile_To_Heal(POID /*player*/, GOID /*unit*/, CXRowCol& /*tile*/) const {
    return false;
}

bool CXaiSUB_UnitMacro::LandUnit__Get_Healer_Tile_To_Move_To(GOID /*unit*/, CXRowCol& /*tile*/) const { return false; }

void Connect_aiSUB_UnitMacro(CXaiSUB_UnitMacro* pModule) { g_pConnectedUnitMacro = pModule; }

CXaiSUB_UnitMacro* Get_aiSUB_UnitMacro() { return g_pConnectedUnitMacro; }

}  // namespace qv
