#pragma once
// Unit building of the computer players: each player's fixed twelve-entry build order, its
// settlement-guard type, and the ranking of the settlements to build in.
#include <array>
#include <cstdint>
#include <vector>

#include "ai/CXaiSUB_Modules.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXGameHandler;

// One build-order row of a scenario of the first campaign, position 0 first.
struct SXaiBuildOrderRow {
    std::int32_t m_Scenario;
    std::int32_t m_Row;
    std::array<std::int32_t, 12> m_Types;
    std::int32_t m_GuardType;
};

// A settlement of the ranking and its points.
struct SXaiRankedBuilding {
    GOID m_ID;
    int m_Points;
};

class CXaiSUB_UnitBuild : public CXaiSUB_Module {
public:
    static constexpr int C_Numof_Rows = 8;
    static constexpr int C_Order_Length = 12;
    static constexpr int C_Orders_Begin = 8;
    static constexpr int C_Guards_Begin = C_Orders_Begin + C_Numof_Rows * C_Order_Length;
    static constexpr int C_Data_Length = C_Guards_Begin + 6;
    static constexpr int C_Numof_Scenarios = 4;
    static constexpr int C_Max_Field_Units = 40;

    CXaiSUB_UnitBuild() : CXaiSUB_Module("CXaiSUB_UnitBuild", "CXaiSUBUnitBuild") {}

    void Set_GameHandler(CXGameHandler* pGame) { m_pGame = pGame; }

    // The orders of campaign 0, scenarios 0..3; other settings keep what is there.
    bool Build_Data(int campaign, int scenario);
    const std::array<std::int32_t, C_Data_Length>& Get_Data() const { return m_Data; }

    bool UnitType__Check_Next(POID player, int& type);
    bool UnitType__Allocate(POID player, int& type);
    bool UnitType__BuildingGuard__Check_Next(POID player, int& type) const;
    bool UnitType__BuildingGuard__Allocate(POID player, int& type) const;
    void UnitType__BuildingGuard__Calculate_Next(POID /*player*/) const {}

    int Construction_Get_RankPoints_Building(POID player, GOID settlement) const;
    // Every intact settlement of the player with its points, best first; the provinces' counts
    // come from one walk over the units.
    std::vector<SXaiRankedBuilding> Construction_Rank_Buildings(POID player) const;
    // Best first; written to the test log.
    CXList<GOID> Construction_Get_Ranked_Building_List(POID player) const;
    bool Construction_Get_Building_To_Build_In(POID player, GOID& settlement) const;
    // The best ranked settlement with a free tile for a unit of the type; placing is what
    // the build itself needs, so a full settlement is passed over rather than chosen.
    bool Construction_Get_Building_To_Build_In(POID player, int unitType, GOID& settlement) const;

private:
    bool Row_Of(POID player, int& row) const;

    CXGameHandler* m_pGame = nullptr;
    std::array<std::int32_t, C_Data_Length> m_Data{};
};

// The twenty rows of the first campaign.
const std::array<SXaiBuildOrderRow, 20>& Get_aiBuildOrder_Rows();

class CXaiBRAIN;
// Step 43: one unit of the build order in the best settlement that can place it.
bool BRAIN__Build_Units(CXaiBRAIN& brain, POID player);

}  // namespace qv
