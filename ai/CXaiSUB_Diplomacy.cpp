/*
 * Runs the computer players' side of diplomacy with the human. A pass first charges relations for
 * trespassing, then lets the scenario's row of the war table name at most one player, sets the war
 * status and queues a message that is shown when that player's thinking starts. Start_System has
 * to draw the thresholds before the first pass, and Do_Thinking stores the human's id that the war
 * rules read. War and peace events come in separately, to pay gold or note the turn.
 */
#include "ai/CXaiSUB_Diplomacy.h"

#include <algorithm>
#include <cstdlib>

#include "ai/CXaiSUB_Helper.h"
#include "engine/core/CXEngineLog.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"

namespace qv {

namespace {

// Not owned: whoever connects a module keeps it alive, and connecting another simply replaces the
// pointer.
constinit CXaiSUB_Diplomacy* g_pConnectedDiplomacy = nullptr;

// The ranges the five thresholds are drawn from, in drawing order.
constexpr std::array<std::array<int, 2>, 5> C_Threshold_Ranges{{{2, 3}, {4, 5}, {10, 12}, {18, 22}, {28, 32}}};

}  // namespace

// The players one scenario's war rule works on.
struct CXaiSUB_Diplomacy::SXaiWarRule {
    std::array<POID, 3> core;       // L
    std::array<POID, 3> pick;       // by a random draw mod 3
    std::array<POID, 3> provoked;   // before the first threshold
    std::array<POID, 3> candidate;  // the usual order
    std::array<POID, 2> pair;       // (E1, E2) when three are dead or at war
    std::array<POID, 5> longOrder;  // when four are
};

CXaiSUB_Diplomacy::~CXaiSUB_Diplomacy() {
    // The comparison matters when a newer module has been connected: destroying the old one must
    // not disconnect its successor.
    if (g_pConnectedDiplomacy == this) g_pConnectedDiplomacy = nullptr;
}

bool CXaiSUB_Diplomacy::Initialize() {
    if (!CXaiSUB_Module::Initialize()) return false;
    m_Flag = 0;
    m_Count = 0;
    return true;
}

// The first threshold is compared with the turn number, the other four with the human's settlement
// count. Without this draw or Set_Thresholds they are all 0, so no war would be held back by them.
bool CXaiSUB_Diplomacy::Start_System(int /*campaign*/, int /*scenario*/) {
    if (!Is_Ready_To_Use()) return false;
    for (std::size_t i = 0; i < m_Thresholds.size(); ++i) {
        m_Thresholds[i] = RandomNumberGenerator.Get_Random_Int(C_Threshold_Ranges[i][0], C_Threshold_Ranges[i][1]);
    }
    return true;
}

bool CXaiSUB_Diplomacy::Start_New_Scenario() {
    if (!Is_Ready_To_Use()) return false;
    m_Flag = 0;
    m_Count = 0;
    m_PeaceTreatyTurn.fill(0);
    return true;
}

bool CXaiSUB_Diplomacy::Do_Thinking(POID human, const Sai_Begin_Thinking_TempSave& play) {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    m_Human = human;
    // The queue lives from one pass to the next, so messages can still be shown while the computer
    // players take their turns.
    m_Messages.clear();
    if (m_pHooks != nullptr && m_pHooks->Exist_MsgBox_AIplay()) m_pHooks->MsgBox_AIplay_Hide(true);
    Do_Relation_Decrease_Unit_Trespassing();
    // Trespassing counts in all campaigns, but the war table covers only campaign 0.
    if (play.m_Campaign != 0) return true;
    POID player = 0;
    bool declares = false;
    switch (play.m_Scenario) {
        case 0: declares = C0S0__Declare_War___Should_Now(player); break;
        case 1: declares = C0S1__Declare_War___Should_Now(player); break;
        case 2: declares = C0S2__Declare_War___Should_Now(player); break;
        case 3: declares = C0S3__Declare_War___Should_Now(player); break;
        default: break;
    }
    if (!declares) return true;
    m_Count += 1;
    m_pGame->Get_DiplomacyHandler().Set_Diplomatic_Status(player, human, E_DIPLOMACY_STATUS___WAR, true);
    if (m_pHooks != nullptr) m_pHooks->Build_GameZone_Borders();
    m_Flag = 1;
    Add_Message_To_Queue(player, human, E_DIPLOMACY_STATUS___WAR);
    return true;
}

// Counts the human's units by the owner of the province they stand in, then lowers each such
// owner's relation once by that count, capped at 8: 3 units cost 3, 11 units cost 8. Players at
// war or allied with the human are left out, and so is the human's own land.
bool CXaiSUB_Diplomacy::Do_Relation_Decrease_Unit_Trespassing() {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    const POID human = m_pGame->Get_Human_Player_ID();
    std::array<int, C_Max_Players> counts{};
    const CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    for (const GOID id : m_pGame->Get_UnitList(human)) {
        const CXGameUnit* pUnit = m_pGame->Get_GameUnit_By_Index(id);
        if (pUnit == nullptr) continue;
        POID owner = C_No_Player;
        if (zones.Get_GameZone_Player_Owner(zones.Get_GameZone_Index(pUnit->m_Tile), owner) && Is_Valid_POID(owner)) {
            counts[static_cast<std::size_t>(owner)] += 1;
        }
    }
    CXDiplomacyHandler& diplomacy = m_pGame->Get_DiplomacyHandler();
    for (POID j = 0; j < C_Max_Players; ++j) {
        const int count = counts[static_cast<std::size_t>(j)];
        if (j == human || count <= 0 || diplomacy.Is_At_War(j, human) || diplomacy.Is_In_Alliance(j, human)) continue;
        diplomacy.Add_Value_To_Relation(j, human, -std::min(count, C_Max_Trespass_Penalty));
    }
    return true;
}

int CXaiSUB_Diplomacy::Relation(POID a, POID b) const {
    return m_pGame->Get_DiplomacyHandler().Get_Relation_As_Int(a, b);
}

// An ally of the human still counts as open; only death or an existing war rules a player out.
bool CXaiSUB_Diplomacy::Is_Open(POID player) const {
    return m_pGame->Is_Player_Alive(player) && !m_pGame->Get_DiplomacyHandler().Is_At_War(player, m_Human);
}

bool CXaiSUB_Diplomacy::Is_Human(POID player) const {
    const CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    return pPlayer != nullptr && pPlayer->m_IsHuman;
}

// The distance from zero is what scores, so relations of -6 and 6 both give 6 points.
int CXaiSUB_Diplomacy::Declare_War___Get_Rank_Points(POID player) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return 0;
    return std::abs(Relation(player, m_Human));
}

// Picks the stage from how many core wars, total wars and dead players there are, and each stage
// has its own threshold. The caller's player is written only when the result is true.
bool CXaiSUB_Diplomacy::Declare_War___By_Rule(const SXaiWarRule& rule, POID& player) const {
    if (!Is_Ready_To_Use() || m_pGame == nullptr) return false;
    const auto firstOpen = [this, &player](auto order) {
        for (const POID p : order) {
            if (Is_Open(p)) {
                player = p;
                return true;
            }
        }
        return false;
    };
    const CXList<POID> core(rule.core.begin(), rule.core.end());
    const CXDiplomacyHandler& diplomacy = m_pGame->Get_DiplomacyHandler();
    const int turn = m_pGame->Get_Turn();
    const int settlements = static_cast<int>(m_pGame->Get_BuildingList(m_Human).size());
    const bool coreAlive = m_pGame->All_Players_Alive_By_List(core);
    const int coreWars = diplomacy.Get_Numof_Wars_By_List(m_Human, core);
    // First stage: no core player is dead or at war with the human, so the provoked, core and pick
    // lists, which hold the same three players, need no Is_Open test.
    if (coreAlive && coreWars == 0) {
        if (turn < m_Thresholds[0]) {
            for (const POID p : rule.provoked) {
                // The provocation is measured against player 0, whoever is human.
                if (Relation(p, 0) < -1) {
                    player = p;
                    return true;
                }
            }
            return false;
        }
        std::array<int, 3> points{};
        for (std::size_t i = 0; i < 3; ++i) points[i] = Declare_War___Get_Rank_Points(rule.core[i]);
        // Looks for a strict maximum by comparing each entry with the other two, the index
        // wrapping round. Points 7, 4, 4 name the first player; 7, 7, 4 name nobody, and the
        // random draw below decides.
        for (std::size_t i = 0; i < 3; ++i) {
            if (points[i] > points[(i + 1) % 3] && points[i] > points[(i + 2) % 3]) {
                player = rule.core[i];
                return true;
            }
        }
        const int r = RandomNumberGenerator.Get_Random_Int(0, 100);
        // The remainder keeps the index within the three entries: a draw of 50 gives 50 % 3 = 2,
        // the third player.
        player = rule.pick[static_cast<std::size_t>(r % 3)];
        return true;
    }
    // Zero core wars was handled above, so this is exactly one. The next war waits for the human's
    // settlements to reach the second threshold, and firstOpen skips the player already fighting.
    if (coreAlive && coreWars <= 1) return settlements >= m_Thresholds[1] && firstOpen(rule.candidate);
    // Reached once a core player is dead or at least two are at war with the human. Wars with
    // players outside the core count too: one war and one dead player make 2, which needs the
    // third threshold.
    const int x = diplomacy.Get_Numof_Wars(m_Human) + m_pGame->Get_Numof_Players_Not_Alive();
    if (x <= 2) return settlements >= m_Thresholds[2] && firstOpen(rule.candidate);
    if (x == 3) {
        if (settlements < m_Thresholds[3]) return false;
        if (firstOpen(rule.candidate)) return true;
        const POID e1 = rule.pair[0];
        const POID e2 = rule.pair[1];
        POID named = C_No_Player;
        // The pair player with the lower relation to the human is preferred, and a tie goes to the
        // second. With -3 and -1 the first is named if alive, otherwise the second.
        if (Relation(e1, m_Human) < Relation(e2, m_Human)) {
            if (m_pGame->Is_Player_Alive(e1)) named = e1;
            else if (m_pGame->Is_Player_Alive(e2)) named = e2;
        } else if (m_pGame->Is_Player_Alive(e2)) {
            named = e2;
        }
        // A pair player already at war is not declared on again.
        if (named == C_No_Player || !Is_Open(named)) return false;
        player = named;
        return true;
    }
    if (x == 4) return settlements >= m_Thresholds[4] && firstOpen(rule.longOrder);
    return false;
}

bool CXaiSUB_Diplomacy::C0S0__Declare_War___Should_Now(POID& player) const {
    return Declare_War___By_Rule(War_Rules()[0], player);
}
bool CXaiSUB_Diplomacy::C0S1__Declare_War___Should_Now(POID& player) const {
    return Declare_War___By_Rule(War_Rules()[1], player);
}
bool CXaiSUB_Diplomacy::C0S2__Declare_War___Should_Now(POID& player) const {
    return Declare_War___By_Rule(War_Rules()[2], player);
}
bool CXaiSUB_Diplomacy::C0S3__Declare_War___Should_Now(POID& player) const {
    return Declare_War___By_Rule(War_Rules()[3], player);
}

// A penalised declaration pays a flat 150 without asking the helper. Otherwise the helper's figure
// applies with a floor of 40: 25 becomes 40, while 90 stays 90. The caller must have checked the
// game pointer.
int CXaiSUB_Diplomacy::Pay_War_Compensation(POID player, bool penalised) {
    int gold = C_Unjust_War_Gold;
    if (!penalised) {
        const int formula = m_pHelper != nullptr ? m_pHelper->AIWarCompensation__Get_Gold(player) : 0;
        gold = std::max(C_Min_War_Gold, formula);
    }
    if (CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player)) pPlayer->m_Gold += gold;
    return gold;
}

// Gold goes to the computer side whichever side declared, but the message box opens only when the
// computer player did. A war between two computer players pays nothing and is logged as player 0
// with 0 gold.
bool CXaiSUB_Diplomacy::Event_War_Declared(POID a, POID b, bool penalised) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(a) || !Is_Valid_POID(b)) return false;
    if (m_pGame == nullptr) return true;
    POID reported = 0;
    int gold = 0;
    const bool aHuman = Is_Human(a);
    const bool bHuman = Is_Human(b);
    if (aHuman && !bHuman) {
        reported = b;
        gold = Pay_War_Compensation(b, penalised);
    } else if (!aHuman && bHuman) {
        reported = a;
        gold = Pay_War_Compensation(a, penalised);
        if (m_pHooks != nullptr && m_pHooks->Exist_MsgBox_AIMsgWar()) {
            m_pHooks->Set_Pending_War_Message(a);
            m_pHooks->MsgBox_AIMsgWar_Show(a);
        }
    }
    CXString line("AI war comp: ");
    line += reported;
    line += " - gold: ";
    line += gold;
    line += " - Turn: ";
    line += m_pGame->Get_Turn();
    line += "\n\n";
    const CXExtendedLoggingScope extended;
    Write_Log_Test(line);
    return true;
}

bool CXaiSUB_Diplomacy::Event_Peace_Treaty_With_Human(POID player) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    m_PeaceTreatyTurn[static_cast<std::size_t>(player)] = m_pGame != nullptr ? m_pGame->Get_Turn() : 0;
    return true;
}

bool CXaiSUB_Diplomacy::Get_Offer_Answer(POID /*from*/, POID /*to*/, E_DIPLOMACY_STATUS /*offer*/) const {
    return false;
}

bool CXaiSUB_Diplomacy::Add_Message_To_Queue(POID player, POID other, E_DIPLOMACY_STATUS kind) {
    if (!Is_Ready_To_Use()) return false;
    m_Messages.push_back(SaiPlayMsg{player, other, kind});
    return true;
}

bool CXaiSUB_Diplomacy::Add_Messages_To_GUI_From_Player(POID player) {
    if (!Is_Ready_To_Use()) return false;
    if (m_pHooks == nullptr || !m_pHooks->Exist_MsgBox_AIplay()) return true;
    // The same margin of 6 is kept on the left and below the top bar: a window 768 high with a bar
    // of 40 gives 722.
    const float top = m_pHooks->Get_Window_Size().height - m_pHooks->Get_TopBar_Height() - 6.0f;
    // Shown messages stay in the queue, so a second call for the same player before the next pass
    // adds them again.
    for (const SaiPlayMsg& message : m_Messages) {
        if (message.m_Player != player) continue;
        m_pHooks->MsgBox_AIplay_Add_Message(message);
        m_pHooks->MsgBox_AIplay_Show(CXPoint(6.0f, top));
    }
    return true;
}

bool CXaiSUB_Diplomacy::Event_Player_aiThinking_Started(POID player) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(player)) return false;
    Add_Messages_To_GUI_From_Player(player);
    return true;
}

// Flag 1, count 2 and a treaty with player 3 on turn 7 give "#1,2$0,0,0,7,0,0,0,0," and a newline.
// Thresholds and queued messages are not part of the record.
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

// Splits at "$" first, then each half at commas. A non-zero flag is stored as 1.
bool CXaiSUB_Diplomacy::Event_Load__Build_Data_From_String(const CXString& record) {
    if (!Is_Ready_To_Use() || record.Is_Empty()) return false;
    const CXStringArray parts = record.GetAsStringArray('$');
    const CXString head = parts.Get_Element(0);
    if (!head.Is_Empty()) {
        const CXStringArray fields = head.GetAsStringArray(',');
        m_Flag = fields.Get_Element(0).ToInteger() != 0 ? 1 : 0;
        m_Count = fields.Get_Element(1).ToInteger();
    }
    const CXString tail = parts.Get_Element(1);
    if (!tail.Is_Empty()) {
        const CXStringArray turns = tail.GetAsStringArray(',');
        // Both bounds are needed: the comma after the last turn may yield an extra element, and a
        // shorter list leaves the later entries as they were.
        for (std::size_t i = 0; i < m_PeaceTreatyTurn.size() && i < turns.size(); ++i) {
            m_PeaceTreatyTurn[i] = turns[i].ToInteger();
        }
    }
    return true;
}

// Columns follow the struct's field order. In each row the first four lists must hold the same
// three players, because the first stage names them unchecked. The long order is the candidate
// list followed by the pair reversed, so it covers players 1 to 5 once each.
const std::array<CXaiSUB_Diplomacy::SXaiWarRule, 4>& CXaiSUB_Diplomacy::War_Rules() {
    static const std::array<SXaiWarRule, 4> rules{{
        {{1, 2, 4}, {1, 2, 4}, {4, 1, 2}, {4, 1, 2}, {5, 3}, {4, 1, 2, 3, 5}},
        {{1, 2, 4}, {1, 2, 4}, {1, 2, 4}, {1, 2, 4}, {5, 3}, {1, 2, 4, 3, 5}},
        {{1, 4, 5}, {1, 4, 5}, {1, 5, 4}, {1, 5, 4}, {2, 3}, {1, 5, 4, 3, 2}},
        {{1, 3, 4}, {1, 3, 4}, {1, 3, 4}, {1, 3, 4}, {5, 2}, {1, 3, 4, 2, 5}},
    }};
    return rules;
}

void Connect_aiSUB_Diplomacy(CXaiSUB_Diplomacy* pModule) { g_pConnectedDiplomacy = pModule; }

CXaiSUB_Diplomacy* Get_aiSUB_Diplomacy() { return g_pConnectedDiplomacy; }

}  // namespace qv
