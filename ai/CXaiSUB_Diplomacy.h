#pragma once
// The computer players' diplomacy: relations lowered by the human's trespassing units, the
// per-scenario rules by which one computer player declares war on the human, the messages of
// those declarations, the compensation gold paid when a war with the human begins, and its
// record in the game-state text. The diplomacy rules call its war and peace events.
#include <array>
#include <cstdint>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiSUB_Modules.h"
#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXDiplomacyHandler.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameHandler;
class CXaiSUB_Helper;

// Campaign, scenario and difficulty as a computer turn or a diplomacy pass was given them.
struct Sai_Begin_Thinking_TempSave {
    std::int32_t m_Campaign = 0;
    std::int32_t m_Scenario = 0;
    std::int32_t m_Difficulty = 0;
};

class CXaiSUB_Diplomacy : public CXaiSUB_Module {
public:
    static constexpr int C_Unjust_War_Gold = 150;
    static constexpr int C_Min_War_Gold = 40;
    static constexpr int C_Max_Trespass_Penalty = 8;

    CXaiSUB_Diplomacy() : CXaiSUB_Module("CXaiSUB_Diplomacy") {}
    virtual ~CXaiSUB_Diplomacy();

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }
    void Set_Helper(const CXaiSUB_Helper* pHelper) { m_pHelper = pHelper; }
    void Set_AppHooks(CXaiAppHooks* pHooks) { m_pHooks = pHooks; }

    // Also clears the flag and the count.
    bool Initialize();

    // Draws the five thresholds; the arguments are not used.
    bool Start_System(int campaign, int scenario);
    // Clears the flag, the count and the peace-treaty turns.
    bool Start_New_Scenario();
    // One game turn's pass: trespassing, then at most one war declared by the scenario's rule.
    bool Do_Thinking(POID human, const Sai_Begin_Thinking_TempSave& play);
    bool Do_Relation_Decrease_Unit_Trespassing();
    bool C0S0__Declare_War___Should_Now(POID& player) const;
    bool C0S1__Declare_War___Should_Now(POID& player) const;
    bool C0S2__Declare_War___Should_Now(POID& player) const;
    bool C0S3__Declare_War___Should_Now(POID& player) const;
    int Declare_War___Get_Rank_Points(POID player) const;

    // A war between a and b involving the human, a declaring; penalised when the human declared
    // it on a player without a common border. Pays the computer side. False unless ready and both
    // ids are 0..7.
    virtual bool Event_War_Declared(POID a, POID b, bool penalised);
    // A peace involving the human, with the first player of the status change.
    virtual bool Event_Peace_Treaty_With_Human(POID player);
    // Every offer of the human is refused.
    bool Get_Offer_Answer(POID from, POID to, E_DIPLOMACY_STATUS offer) const;
    bool Add_Message_To_Queue(POID player, POID other, E_DIPLOMACY_STATUS kind);
    bool Add_Messages_To_GUI_From_Player(POID player);
    bool Event_Player_aiThinking_Started(POID player);

    // "#" flag "," count "$" then the eight peace-treaty turns each ended by ",", then "\n";
    // empty when not ready.
    virtual CXString Event_Save__Generate_String() const;
    // The record without its "#"; what is missing or not a number reads 0.
    virtual bool Event_Load__Build_Data_From_String(const CXString& record);

    const CXList<SaiPlayMsg>& Get_Message_Queue() const { return m_Messages; }
    const std::array<int, 5>& Get_Thresholds() const { return m_Thresholds; }
    void Set_Thresholds(const std::array<int, 5>& thresholds) { m_Thresholds = thresholds; }

    std::int32_t m_Flag = 0;
    std::int32_t m_Count = 0;
    std::array<std::int32_t, C_Max_Players> m_PeaceTreatyTurn{};

private:
    struct SXaiWarRule;
    // Campaign 0, scenarios 0 to 3.
    static const std::array<SXaiWarRule, 4>& War_Rules();
    bool Declare_War___By_Rule(const SXaiWarRule& rule, POID& player) const;
    bool Is_Open(POID player) const;
    bool Is_Human(POID player) const;
    int Relation(POID a, POID b) const;
    int Pay_War_Compensation(POID player, bool penalised);

    CXGameHandler* m_pGame = nullptr;
    const CXaiSUB_Helper* m_pHelper = nullptr;
    CXaiAppHooks* m_pHooks = nullptr;
    POID m_Human = 0;
    CXList<SaiPlayMsg> m_Messages;
    std::array<int, 5> m_Thresholds{};
};

// The module that game code calls; null (the calls are skipped) until one is connected.
// A module disconnects itself when it goes.
void Connect_aiSUB_Diplomacy(CXaiSUB_Diplomacy* pModule);
CXaiSUB_Diplomacy* Get_aiSUB_Diplomacy();

}  // namespace qv
