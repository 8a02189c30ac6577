#pragma once
// The gold reports of a turn: what a player or the computer players' pool earns, and the
// weak-opponent compensation that the computer opponent reports every fifth turn.
namespace qv {

// Compensation gold and its three parts, in the order the computer opponent fills them.
struct CAIWeakCompGoldData {
    float m_Gold = 0.0f;
    float m_Gold_Original = 0.0f;
    float m_Gold_NWars_Change = 0.0f;
    float m_Gold_LateTurn_Decrease = 0.0f;
};

struct CGoldIncomeData {
    float m_Total = 0.0f;        // the gold to pay
    float m_Settlements = 0.0f;  // the part of it that comes from settlements
    float m_AIWeakComp_Gold = 0.0f;
    float m_AIWeakComp_Gold_Original = 0.0f;
    float m_AIWeakComp_Gold_NWars_Change = 0.0f;
    float m_AIWeakComp_Gold_LateTurn_Decrease = 0.0f;
};

}  // namespace qv
