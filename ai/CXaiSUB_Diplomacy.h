#pragma once
// The computer opponent's diplomacy module. For now it holds what the game side calls: the war
// and peace events of the diplomacy rules and its record in the game-state text. The opponent
// completes it (war compensation, the war message, peace-treaty turns) and connects its own
// instance.
#include <array>
#include <cstdint>

#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXaiSUB_Diplomacy {
public:
    CXaiSUB_Diplomacy() = default;
    CXaiSUB_Diplomacy(const CXaiSUB_Diplomacy&) = delete;
    CXaiSUB_Diplomacy& operator=(const CXaiSUB_Diplomacy&) = delete;
    virtual ~CXaiSUB_Diplomacy();

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // A war between a and b involving the human; penalised when the human declared it on a
    // player without a common border. False unless ready and both ids are 0..7.
    virtual bool Event_War_Declared(POID a, POID b, bool penalised);
    // A peace involving the human, with the first player of the status change.
    virtual bool Event_Peace_Treaty_With_Human(POID player);

    // "#" flag "," count "$" then the eight peace-treaty turns each ended by ",", then "\n";
    // empty when not ready.
    virtual CXString Event_Save__Generate_String() const;
    // The record without its "#"; takes what is present of flag, count and turns.
    virtual bool Event_Load__Build_Data_From_String(const CXString& record);

    std::int32_t m_Flag = 0;
    std::int32_t m_Count = 0;
    std::array<std::int32_t, C_Max_Players> m_PeaceTreatyTurn{};

private:
    bool m_Constructed = true;
    bool m_Ready = false;
};

// The module that game code calls; null (the calls are skipped) until one is connected.
// A module disconnects itself when it goes.
void Connect_aiSUB_Diplomacy(CXaiSUB_Diplomacy* pModule);
CXaiSUB_Diplomacy* Get_aiSUB_Diplomacy();

}  // namespace qv
