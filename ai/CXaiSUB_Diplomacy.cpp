#include "ai/CXaiSUB_Diplomacy.h"

namespace qv {

namespace {

constinit CXaiSUB_Diplomacy* g_pConnectedDiplomacy = nullptr;

}  // namespace

CXaiSUB_Diplomacy::~CXaiSUB_Diplomacy() {
    if (g_pConnectedDiplomacy == this) g_pConnectedDiplomacy = nullptr;
    m_Constructed = false;
    m_Ready = false;
}

bool CXaiSUB_Diplomacy::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    m_Ready = true;
    return true;
}

bool CXaiSUB_Diplomacy::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    return true;
}

bool CXaiSUB_Diplomacy::Event_War_Declared(POID a, POID b, bool /*penalised*/) {
    return Is_Ready_To_Use() && Is_Valid_POID(a) && Is_Valid_POID(b);
}

bool CXaiSUB_Diplomacy::Event_Peace_Treaty_With_Human(POID player) {
    return Is_Ready_To_Use() && Is_Valid_POID(player);
}

CXString CXaiSUB_Diplomacy::Event_Save__Generate_String() const {
    CXString record;
    if (!Is_Ready_To_Use()) return record;
    record += "#";
    record += m_Flag;
    record += ",";
    record += m_Count;
    record += "$";
    for (const std::int32_t turn : m_PeaceTreatyTurn) {
        record += turn;
        record += ",";
    }
    record += "\n";
    return record;
}

bool CXaiSUB_Diplomacy::Event_Load__Build_Data_From_String(const CXString& record) {
    if (!Is_Ready_To_Use() || record.Is_Empty()) return false;
    const CXStringArray parts = record.GetAsStringArray('$');
    const CXStringArray head = parts.Get_Element(0).GetAsStringArray(',');
    if (!head.empty()) m_Flag = head.Get_Element(0).ToInteger() != 0 ? 1 : 0;
    if (head.size() > 1) m_Count = head.Get_Element(1).ToInteger();
    const CXStringArray turns = parts.Get_Element(1).GetAsStringArray(',');
    for (std::size_t i = 0; i < m_PeaceTreatyTurn.size() && i < turns.size(); ++i) {
        if (turns[i].Is_Empty()) break;
        m_PeaceTreatyTurn[i] = turns[i].ToInteger();
    }
    return true;
}

void Connect_aiSUB_Diplomacy(CXaiSUB_Diplomacy* pModule) { g_pConnectedDiplomacy = pModule; }

CXaiSUB_Diplomacy* Get_aiSUB_Diplomacy() { return g_pConnectedDiplomacy; }

}  // namespace qv
