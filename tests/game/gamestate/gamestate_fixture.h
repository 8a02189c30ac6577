#pragma once
// A game handler with a small game in it for the game-state and carry-over texts: players with
// gold, points, a declare-war penalty and build rotations, wars and an alliance, the computer
// opponent's diplomacy record, settlements with names, and units with hit points, experience,
// tasks, battle groups and flags; ids with gaps, the last id included.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/CXString.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace gs_test {

using gh_test::kBuildingType;
using gh_test::kOtherUnitType;
using gh_test::kUnitType;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

inline constexpr const char* kMapName = "worldmap_c1_s1.mpx";
inline constexpr int kRuinType = 0;

inline std::string Str(const qv::CXString& text) { return text.Get_Std_String(); }

class GamestateTest : public gh_test::GameHandlerTest {
protected:
    std::string Write() const { return Str(m_pGame->Put_Current_GamestateData_Into_String(kMapName, m_pGame->Get_Turn())); }

    // Retrieves and builds the text; the result of the build.
    bool Load(const std::string& text) {
        return m_pGame->Retrieve_GamestateData_From_String(text) && m_pGame->Build_Gamestate_From_Retrieved_GamestateData();
    }

    int Count_Players() const {
        int count = 0;
        for (POID id = 0; id < qv::C_Max_Players; ++id) count += m_pGame->Get_GamePlayer(id)->Is_Ready_To_Use() ? 1 : 0;
        return count;
    }
    int Count_Objects() const {
        int count = 0;
        for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) count += m_pGame->Get_GameObject(id) != nullptr ? 1 : 0;
        return count;
    }

    qv::CXGamePlayer& New_Player(POID id, const char* pName, int gold, int points) {
        qv::CXGamePlayer* pPlayer = m_pGame->Create_GamePlayer(pName, true, id);
        EXPECT_NE(pPlayer, nullptr) << "player " << id;
        pPlayer->m_Gold = gold;
        pPlayer->m_Points = points;
        return *pPlayer;
    }

    qv::CXGameBuilding& New_Building(GOID id, POID owner, const CXRowCol& tile, int type, const char* pName,
                                     bool stored) {
        qv::CXGameBuilding* pBuilding = Stored_Building(owner, tile, id, type);
        EXPECT_NE(pBuilding, nullptr) << "settlement " << id;
        pBuilding->m_Name = pName;
        pBuilding->m_Stored = stored;
        return *pBuilding;
    }

    qv::CXGameUnit& New_Unit(GOID id, POID owner, const CXRowCol& tile, int type) {
        qv::CXGameUnit* pUnit = Stored_Unit(owner, tile, id, type);
        EXPECT_NE(pUnit, nullptr) << "unit " << id;
        return *pUnit;
    }

    // Players 0, 1, 2 and 4 (slot 3 unused); objects 0, 1, 3, 4, 5, 9, 12 and 309.
    void Build_Fixture_Game() {
        m_pGame->Set_Turn(17);
        New_Player(0, "Tarvish Zodu", 1250, 35);
        qv::CXGamePlayer& keraits = New_Player(1, "Keraits", 310, 12);
        keraits.m_UnitBuildIndex = 5;
        New_Player(2, "Naimans", 0, 0).m_UnitBuildIndex = 11;
        New_Player(4, "Merkits", 75, 3);

        Diplomacy().Set_Diplomatic_Status(0, 1, qv::E_DIPLOMACY_STATUS___WAR, true);
        Diplomacy().Set_Diplomatic_Status(2, 4, qv::E_DIPLOMACY_STATUS___ALLIANCE, false);
        Diplomacy().Add_Value_To_Relation(0, 2, -130);
        // Set after the war: declaring it may have started a penalty of its own.
        keraits.m_DeclareWarPenalty = true;
        keraits.m_DeclareWarPenaltyTurns = 7;

        m_AI.m_Flag = 1;
        m_AI.m_Count = 3;
        m_AI.m_PeaceTreatyTurn = {0, 4, 0, 0, 9, 0, 0, 12};

        New_Building(0, 0, CXRowCol(2, 3), kBuildingType, "Karakorum", true);
        qv::CXGameUnit& garrison = New_Unit(1, 0, CXRowCol(2, 3), kUnitType);
        garrison.Set_HealthPoints(garrison.m_MaxHealthPoints - 3);
        garrison.Set_Experiance(450);
        garrison.m_FoughtThisTurn = true;
        garrison.m_aiCallReinforcement = true;

        New_Building(3, 1, CXRowCol(10, 12), kBuildingType + 1, "Ordu Baliq", false);
        qv::CXGameUnit& raider = New_Unit(4, 1, CXRowCol(10, 13), kOtherUnitType);
        raider.m_aiTask = {5, 2, 3, 0, 10, 12};
        raider.m_aiTaskPrevious = {2, 1, 0, 0, 3, 4};
        raider.m_bgInGroup = true;
        raider.m_bgID = 7;
        raider.m_MovePoints = 1;
        qv::CXGameUnit& guard = New_Unit(5, 1, CXRowCol(11, 13), kUnitType);
        guard.m_bgInGroup = true;
        guard.m_bgID = 63;
        guard.m_MovePoints = 0;
        guard.m_MovesThisTurn = 2;
        guard.m_HealedThisTurn = true;
        guard.m_aiUsedAsReinforcement = true;
        guard.Set_Experiance(3000);

        New_Building(9, 4, CXRowCol(15, 20), kRuinType, "Ruin", false);
        New_Unit(12, 2, CXRowCol(18, 28), kOtherUnitType).Set_Experiance(0);
        New_Building(309, 0, CXRowCol(19, 29), kBuildingType, "Almalik", true);
    }
};

}  // namespace gs_test
