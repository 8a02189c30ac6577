#pragma once
// Peace, war and alliance between every pair of players, and how much each side has harmed the
// other (the relation, 0 best, -250 worst). The changing operations keep both tables symmetric;
// loading a saved game takes each direction as stored.
#include <array>
#include <cstdint>

#include "engine/core/CXList.h"
#include "engine/core/CXString.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameHandler;

enum E_DIPLOMACY_STATUS : std::int32_t {
    E_DIPLOMACY_STATUS___PEACE = 1,
    E_DIPLOMACY_STATUS___WAR = 2,
    E_DIPLOMACY_STATUS___ALLIANCE = 3,
};

class CXDiplomacyHandler {
public:
    static constexpr std::int32_t C_Relation_Start = -1;
    static constexpr std::int32_t C_Relation_Min = -250;
    static constexpr std::int32_t C_Relation_Max = 0;

    // Players, the human and the declare-war penalty are those of this game handler.
    explicit CXDiplomacyHandler(CXGameHandler& game);
    CXDiplomacyHandler(const CXDiplomacyHandler&) = delete;
    CXDiplomacyHandler& operator=(const CXDiplomacyHandler&) = delete;
    ~CXDiplomacyHandler();

    bool Initialize();
    bool Shutdown();
    bool Is_Ready_To_Use() const { return m_Constructed && m_Ready; }

    // Every pair gets the status (1..3, else refused) and the start relation.
    bool Reset(E_DIPLOMACY_STATUS status);
    // Both directions; a war or peace involving the human tells the computer opponent, and a war
    // the human declares on a player without a common border penalises that player. With adjust
    // the shared relation moves by -17, +34 or +52 twice.
    bool Set_Diplomatic_Status(POID a, POID b, E_DIPLOMACY_STATUS status, bool adjust);
    // relation[a][b] + amount held to -250..0, copied to relation[b][a].
    bool Add_Value_To_Relation(POID a, POID b, int amount);
    // Harm done by the human lowers its relation to the victim; the worse it is, the less.
    bool Event__Unit_Killed(POID killer, POID victim);
    bool Event__Province_Conquered(POID conqueror, POID loser);

    // 0 for an id outside 0..7 or a = b; needs no readiness.
    int Get_Relation_As_Int(POID a, POID b) const;
    // "Neutral", "Unfriendly", "Anger" or "Hatred"; empty when not ready or an id is invalid.
    CXString Get_Relation_As_String(POID a, POID b) const;
    // Both players alive, different and of that status; needs no readiness of its own.
    bool Is_At_War(POID a, POID b) const { return Has_Status_Between_Alive(a, b, E_DIPLOMACY_STATUS___WAR); }
    bool Is_In_Alliance(POID a, POID b) const {
        return Has_Status_Between_Alive(a, b, E_DIPLOMACY_STATUS___ALLIANCE);
    }
    int Get_Numof_Wars(POID player) const;
    int Get_Numof_Wars_By_List(POID player, const CXList<POID>& players) const;
    // status[a][b] as stored; 0 for an id outside 0..7.
    std::int32_t Get_Status(POID a, POID b) const;

    // "#", then "a,b,status,relation$" for a = 0..7 and b = 0..7, then "\n"; empty when not ready.
    CXString Get_Current_Data__To_Save() const;
    // The record without its "#"; entries naming players outside 0..7 are skipped, statuses are
    // held to 1..3 and relations to -250..0, missing fields read 0.
    bool Build_Current_Data__From_Load(const CXString& record);

private:
    using Table = std::array<std::array<std::int32_t, C_Max_Players>, C_Max_Players>;

    static bool Is_Status(std::int32_t status) {
        return status >= E_DIPLOMACY_STATUS___PEACE && status <= E_DIPLOMACY_STATUS___ALLIANCE;
    }
    static std::int32_t& At(Table& table, POID a, POID b) {
        return table[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }
    static std::int32_t At(const Table& table, POID a, POID b) {
        return table[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
    }
    void Fill(std::int32_t status);
    bool Has_Status_Between_Alive(POID a, POID b, std::int32_t status) const;
    void Handle_War_With_Human(POID a, POID b, POID human);
    // The amount of a harm event by the relation band; false when the actor is not the human.
    bool Apply_Harm(POID actor, POID other, int aboveMinus50, int downToMinus124, int below);
    void Load_Entry(const CXString& entry);

    CXGameHandler* m_pGame;
    bool m_Constructed = true;
    bool m_Ready = false;
    Table m_Status{};
    Table m_Relation{};
};

}  // namespace qv
