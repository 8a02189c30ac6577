/*
 * Holds a status and a relation for each ordered pair of players and updates them as the game goes
 * on. A status change writes both directions, tells the computer opponent about war or peace with
 * the human, and may shift the relation; harm done by the human lowers it. Relation changes go
 * through one clamp, which holds them to the scale. Queries about war or alliance also ask the
 * game handler whether both players are alive. Saving writes the cells as text, and loading puts
 * them back without raising events.
 */
#include "game/CXDiplomacyHandler.h"

#include <algorithm>

#include "ai/CXaiSUB_Diplomacy.h"
#include "game/CXGameAppHooks.h"
#include "game/CXGameHandler.h"
#include "game/CXGameRoot.h"

namespace qv {

namespace {

// How far a status change with adjust moves the relation, per call in each direction.
int Get_Relation_Adjustment(E_DIPLOMACY_STATUS status) {
    switch (status) {
        case E_DIPLOMACY_STATUS___WAR: return -17;
        case E_DIPLOMACY_STATUS___PEACE: return 34;
        case E_DIPLOMACY_STATUS___ALLIANCE: return 52;
    }
    return 0;
}

// Takes a long long so that a stored value plus a large amount cannot overflow before it is
// clamped.
std::int32_t Clamp_Relation(long long relation) {
    return static_cast<std::int32_t>(std::clamp<long long>(relation, CXDiplomacyHandler::C_Relation_Min,
                                                           CXDiplomacyHandler::C_Relation_Max));
}

}  // namespace

// Filled before Initialize because Get_Status, Is_At_War and Get_Relation_As_Int do not ask for
// readiness.
CXDiplomacyHandler::CXDiplomacyHandler(CXGameHandler& game) : m_pGame(&game) { Fill(E_DIPLOMACY_STATUS___PEACE); }

CXDiplomacyHandler::~CXDiplomacyHandler() {
    m_Constructed = false;
    m_Ready = false;
}

void CXDiplomacyHandler::Fill(std::int32_t status) {
    for (auto& row : m_Status) row.fill(status);
    for (auto& row : m_Relation) row.fill(C_Relation_Start);
}

bool CXDiplomacyHandler::Initialize() {
    if (!m_Constructed || m_Ready) return false;
    Fill(E_DIPLOMACY_STATUS___PEACE);
    m_Ready = true;
    rootGame.Write_Log("Success - CXDiplomacyHandler::Initialize()\n\n");
    return true;
}

bool CXDiplomacyHandler::Shutdown() {
    if (!Is_Ready_To_Use()) return false;
    m_Ready = false;
    rootGame.Write_Log("Success - CXDiplomacyHandler::Shutdown()\n\n");
    return true;
}

// Writes the tables only: unlike Set_Diplomatic_Status it tells the computer opponent nothing and
// sets no penalty.
bool CXDiplomacyHandler::Reset(E_DIPLOMACY_STATUS status) {
    if (!Is_Ready_To_Use() || !Is_Status(status)) return false;
    Fill(status);
    return true;
}

// The old status is not compared, so setting the same one again repeats the events and, with
// adjust, the relation shift.
bool CXDiplomacyHandler::Set_Diplomatic_Status(POID a, POID b, E_DIPLOMACY_STATUS status, bool adjust) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(a) || !Is_Valid_POID(b) || a == b || !Is_Status(status)) return false;
    // Stored before the events below, so a status query made while they run sees the new state.
    At(m_Status, a, b) = status;
    At(m_Status, b, a) = status;
    const POID human = m_pGame->Get_Human_Player_ID();
    const bool withHuman = human != C_No_Player && (a == human || b == human);
    if (withHuman && status == E_DIPLOMACY_STATUS___WAR) Handle_War_With_Human(a, b, human);
    if (withHuman && status == E_DIPLOMACY_STATUS___PEACE) {
        if (CXaiSUB_Diplomacy* pAI = Get_aiSUB_Diplomacy()) pAI->Event_Peace_Treaty_With_Human(a);
    }
    if (adjust) {
        const int amount = Get_Relation_Adjustment(status);
        // The first call mirrors its result, so the second builds on it: a war at the start
        // relation of -1 gives -18, then -35. Peace after that gives -1, then 33, which is held to
        // 0.
        Add_Value_To_Relation(a, b, amount);
        Add_Value_To_Relation(b, a, amount);
    }
    return true;
}

void CXDiplomacyHandler::Handle_War_With_Human(POID a, POID b, POID human) {
    bool penalised = false;
    // The order of the ids counts: a is the side that declares. A war that a computer player
    // declares on the human arrives with a as that player and brings no penalty.
    if (a == human && !m_pGame->Get_GameZoneHandler().Has_Player_GameZone_Neighbour_With_Player(a, b)) {
        m_pGame->Set_DeclareWarPenalty_Active(b);
        penalised = true;
    }
    if (CXaiSUB_Diplomacy* pAI = Get_aiSUB_Diplomacy()) pAI->Event_War_Declared(a, b, penalised);
}

bool CXDiplomacyHandler::Add_Value_To_Relation(POID a, POID b, int amount) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(a) || !Is_Valid_POID(b)) return false;
    // Only the a to b direction is read. If a loaded game left the two directions different, the
    // other value is overwritten here.
    const std::int32_t relation = Clamp_Relation(static_cast<long long>(At(m_Relation, a, b)) + amount);
    At(m_Relation, a, b) = relation;
    At(m_Relation, b, a) = relation;
    return true;
}

bool CXDiplomacyHandler::Apply_Harm(POID actor, POID other, int aboveMinus50, int downToMinus124, int below) {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(actor) || !Is_Valid_POID(other)) return false;
    const CXGamePlayer* pActor = m_pGame->Get_GamePlayer(actor);
    if (!pActor->Is_Ready_To_Use() || !pActor->m_IsHuman) return false;
    const std::int32_t relation = At(m_Relation, actor, other);
    // -49 still takes the first amount, -50 to -124 the second, and -125 and lower the third. A
    // conquest at -45 costs 10 and gives -55; the next one costs 7 and gives -62.
    const int amount = relation >= -49 ? aboveMinus50 : (relation >= -124 ? downToMinus124 : below);
    return Add_Value_To_Relation(actor, other, amount);
}

bool CXDiplomacyHandler::Event__Unit_Killed(POID killer, POID victim) { return Apply_Harm(killer, victim, -3, -2, -1); }

bool CXDiplomacyHandler::Event__Province_Conquered(POID conqueror, POID loser) {
    return Apply_Harm(conqueror, loser, -10, -7, -5);
}

int CXDiplomacyHandler::Get_Relation_As_Int(POID a, POID b) const {
    if (!Is_Valid_POID(a) || !Is_Valid_POID(b) || a == b) return 0;
    return At(m_Relation, a, b);
}

CXString CXDiplomacyHandler::Get_Relation_As_String(POID a, POID b) const {
    if (!Is_Ready_To_Use() || !Is_Valid_POID(a) || !Is_Valid_POID(b)) return CXString();
    const std::int32_t relation = At(m_Relation, a, b);
    // These bands are separate from those in Apply_Harm. From the start relation of -1, one
    // conquest gives -11, still "Neutral", and a second gives -21, "Unfriendly".
    if (relation >= -15) return "Neutral";
    if (relation >= -50) return "Unfriendly";
    if (relation >= -90) return "Anger";
    return "Hatred";
}

bool CXDiplomacyHandler::Has_Status_Between_Alive(POID a, POID b, std::int32_t status) const {
    if (!Is_Valid_POID(a) || !Is_Valid_POID(b) || a == b) return false;
    // Reads one direction only, which matters after loading, when the two may differ. A dead
    // player's wars stay stored but no longer count.
    return At(m_Status, a, b) == status && m_pGame->Is_Player_Alive(a) && m_pGame->Is_Player_Alive(b);
}

int CXDiplomacyHandler::Get_Numof_Wars(POID player) const {
    if (!Is_Valid_POID(player)) return 0;
    int wars = 0;
    for (POID other = 0; other < C_Max_Players; ++other) {
        if (other != player && Is_At_War(player, other)) ++wars;
    }
    return wars;
}

int CXDiplomacyHandler::Get_Numof_Wars_By_List(POID player, const CXList<POID>& players) const {
    if (!Is_Valid_POID(player)) return 0;
    // An id that stands twice in the list is counted twice; an invalid id is never at war and adds
    // nothing.
    return static_cast<int>(std::count_if(players.begin(), players.end(), [&](POID other) {
        return other != player && Is_At_War(player, other);
    }));
}

std::int32_t CXDiplomacyHandler::Get_Status(POID a, POID b) const {
    if (!Is_Valid_POID(a) || !Is_Valid_POID(b)) return 0;
    return At(m_Status, a, b);
}

// Both directions of a pair are written, and so is each player's pair with itself. War between
// players 0 and 1 at relation -35 gives "0,1,2,-35$" and later "1,0,2,-35$".
CXString CXDiplomacyHandler::Get_Current_Data__To_Save() const {
    CXString record;
    if (!Is_Ready_To_Use()) return record;
    record += "#";
    for (POID a = 0; a < C_Max_Players; ++a) {
        for (POID b = 0; b < C_Max_Players; ++b) {
            record += a;
            record += ",";
            record += b;
            record += ",";
            record += At(m_Status, a, b);
            record += ",";
            record += At(m_Relation, a, b);
            record += "$";
        }
    }
    record += "\n";
    return record;
}

// Pairs that the record does not name keep their present values. The result is true even when
// entries were skipped.
bool CXDiplomacyHandler::Build_Current_Data__From_Load(const CXString& record) {
    if (!Is_Ready_To_Use() || record.Is_Empty()) return false;
    for (const CXString& entry : record.GetAsStringArray('$')) {
        if (!entry.Is_Empty()) Load_Entry(entry);
    }
    return true;
}

void CXDiplomacyHandler::Load_Entry(const CXString& entry) {
    const CXStringArray fields = entry.GetAsStringArray(',');
    const POID a = fields.Get_Element(0).ToInteger();
    const POID b = fields.Get_Element(1).ToInteger();
    // At does not check its indices, so this test must come before both writes.
    if (!Is_Valid_POID(a) || !Is_Valid_POID(b)) return;
    // A damaged text must not leave a status the rules do not know or a relation off the scale.
    At(m_Status, a, b) = std::clamp<std::int32_t>(fields.Get_Element(2).ToInteger(), E_DIPLOMACY_STATUS___PEACE,
                                                  E_DIPLOMACY_STATUS___ALLIANCE);
    // Each entry sets its own direction only. For example, "0,1,9,-300" stores status 3 and
    // relation -250 for 0 towards 1 and leaves 1 towards 0 to its own entry.
    At(m_Relation, a, b) = Clamp_Relation(fields.Get_Element(3).ToInteger());
}

}  // namespace qv
