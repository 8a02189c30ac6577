#pragma once
// The questions a computer turn's routines ask of the game state: which enemy to attack, where
// to move to attack, shoot, shield an archer or step away, and which own unit to send to help
// or to finish off a weak enemy. They only read; none queues anything. Candidates are searched
// in a fixed order (a tile's ring runs north-west, north-east, south-west, south-east, north,
// south) and the first of equal scores wins. Out arguments are written only on success.
#include "engine/core/CXGeometry.h"
#include "engine/core/CXList.h"
#include "game/CXGameIDHandler.h"

namespace qv {

class CXaiBRAIN;

bool aiX__Get_Best_Attack_Target___None_Ranged_Attack___ThisTurn(const CXaiBRAIN& brain, GOID attacker, GOID& target);
bool aiX__Get_Best_Target_To_Shoot_At_Distance_2(const CXaiBRAIN& brain, const CXRowCol& tile, POID owner,
                                                 GOID& target);
bool aiX__Get_Tile___Move_To_Attack_Enemy_None_Ranged___ThisTurn(const CXaiBRAIN& brain, GOID unit, CXTileList& path,
                                                                 GOID& target);
bool aiX__Get_Tile___Move_To_Defend_And_Block_Archer___ThisTurn(const CXaiBRAIN& brain, GOID unit, CXTileList& path);
bool aiX__Get_Tile___Archer_Move_To_Attack___ThisTurn(const CXaiBRAIN& brain, GOID archer, CXTileList& path);
bool aiX__Get_Tile___Archer_Move_Away_From_Adjacent_Enemy(const CXaiBRAIN& brain, GOID archer, CXTileList& path);
bool aiX__Check__Needed_Unit_Reinforcement(const CXaiBRAIN& brain, POID player, GOID unit, int friendRadius,
                                           int enemyRadius, int margin);
bool aiX__Consider_Call_Unit_Reinforcement(const CXaiBRAIN& brain, GOID unit, GOID& reinforcement, CXTileList& path);
bool aiX__Get_Unit_ID___To_Attack_Unit___Destroy_Enemy(const CXaiBRAIN& brain, POID player, GOID enemy,
                                                       GOID& attacker, CXTileList& path);

// Of the same family; no routine calls them.
bool aiX__Get_Closest_Friendly_City___Retreat_To___APPROX(const CXaiBRAIN& brain, GOID unit, GOID& settlement);
bool aiX__Exist_Unit___Targeting_Besieger(const CXaiBRAIN& brain, GOID unit);
bool aiX__Get_Tile___Unit_Retreat(const CXaiBRAIN& brain, GOID unit, GOID& settlement, CXRowCol& tile,
                                  CXTileList& path);
bool aiX__Get_Besieger_Unit___To_Target(const CXaiBRAIN& brain, GOID settlement, GOID& unit);
bool aiX__Get_Tile_Outside_Building___Not_Enemy_Adjacent(const CXaiBRAIN& brain, GOID unit, GOID settlement,
                                                         CXTileList& path);
bool aiX__Is_Unit_Waiting_To_Be_Healed__Build_No_New_Units(const CXaiBRAIN& brain, POID player);
bool aiX__Exist_Unit___Moving_To_Guard(const CXaiBRAIN& brain, GOID settlement);
bool aiX__Get_Closest_Friendly_City___APPROX(const CXaiBRAIN& brain, GOID unit, GOID& settlement);
bool aiX__Get_Unit_ID___To_Move_To_Guard_Building(const CXaiBRAIN& brain, GOID settlement, GOID& unit,
                                                  CXTileList& path);

// How often the queries asked the pathfinder and the battle forecast since the last reset.
struct SXaiQueryCounters {
    long pathfinder = 0;
    long forecast = 0;
};
SXaiQueryCounters& aiX__Query_Counters();

// This turn's steps of the unit to a tile it can reach, or empty.
CXTileList aiX__Path_Check(const CXaiBRAIN& brain, GOID unit, const CXRowCol& tile);

}  // namespace qv
