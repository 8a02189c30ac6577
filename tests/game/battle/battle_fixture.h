#pragma once
// The headless game of the handler tests with battle types of known values in free type slots,
// the shipped difficulty levels, and hooks that record sprite refreshes and kill events.
#include <gtest/gtest.h>

#include <vector>

#include "game/CXDifficultyHandler.h"
#include "game/CXGameObjectType.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace battle_test {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

// Unit types in the free slots 11..19, settlement types in 21..23. Every unit type has 20 hit
// points, attack 4 and defence 4 unless it says otherwise: plain melee costs 6 hit points each.
enum : int {
    kPlain = 11,
    kPikeHeavy = 12,
    kCavalryLight = 13,
    kSword = 14,
    kAxe = 15,
    kArcher = 16,  // ranged 3
    kCivilian = 17,  // attack 1
    kShip = 18,       // moves on water only
    kHeavyHorse = 19  // cavalry, attack 16
};
enum : int { kFort = 21 /* bonus 20 */, kRuinType = 22 /* ruin, bonus 30 */, kOpenVillage = 23 /* bonus 0 */ };

inline constexpr POID kHuman = 0;
inline constexpr POID kRed = 1;
inline constexpr POID kBlue = 2;
inline constexpr int kMedium = 1;  // no damage adjustments for anyone

class BattleHooks : public gh_test::FakeAppHooks {
public:
    bool Update_GameObject_All_GFXItem(GOID object, qv::CXID mapNode) override {
        m_SpriteUpdates.push_back(object);
        m_LastMapNode = mapNode;
        return true;
    }
    void Event__Enemy_Unit_Killed() override { ++m_KillEvents; }

    std::vector<GOID> m_SpriteUpdates;
    qv::CXID m_LastMapNode = 0;
    int m_KillEvents = 0;
};

class BattleTest : public gh_test::GameHandlerTest {
protected:
    // Two neighbouring tiles (an even column and the tile to its south-east) and one two steps off.
    static constexpr CXRowCol kHere{10, 10};
    static constexpr CXRowCol kNext{10, 11};
    static constexpr CXRowCol kFar{10, 12};

    void SetUp() override {
        GameHandlerTest::SetUp();
        Add_Players(3);
        Player(kHuman).m_IsHuman = true;
        Define_Types();
        ASSERT_TRUE(m_Difficulty.Initialize());
        qv::Define_Difficulty_Levels(m_Difficulty);
        m_pGame->Set_DifficultyHandler(&m_Difficulty);
        m_BattleHooks.m_Human = kHuman;
        m_BattleHooks.m_pMap = m_pMap.get();
        m_pGame->Set_AppHooks(&m_BattleHooks);
    }

    void TearDown() override {
        m_pGame->Shutdown();
        m_pGame->Set_AppHooks(&m_Hooks);
        GameHandlerTest::TearDown();
    }

    static qv::CXGameUnitType Unit_Type() {
        qv::CXGameUnitType type;
        type.m_Attack = 4.0f;
        type.m_Defence = 4.0f;
        type.m_MaxHealthPoints = 20;
        return type;
    }

    void Define_Types() {
        qv::CXGameUnitType plain = Unit_Type();
        qv::CXGameUnitType pike = Unit_Type();
        pike.m_IsPike = true;
        pike.m_WeightClass = 2;
        qv::CXGameUnitType cavalry = Unit_Type();
        cavalry.m_IsInfantry = false;
        cavalry.m_IsCavalry = true;
        qv::CXGameUnitType sword = Unit_Type();
        sword.m_IsSword = true;
        qv::CXGameUnitType axe = Unit_Type();
        axe.m_IsAxe = true;
        qv::CXGameUnitType archer = Unit_Type();
        archer.m_IsArcher = true;
        archer.m_RangedAttack = 3.0f;
        archer.m_AttackRange = 2;
        qv::CXGameUnitType civilian = Unit_Type();
        civilian.m_IsCivilian = true;
        civilian.m_Attack = 1.0f;
        qv::CXGameUnitType ship = Unit_Type();
        ship.m_TerrainClass = qv::E_TERRAIN_CLASS___NOT_LAND;
        qv::CXGameUnitType heavyHorse = cavalry;
        heavyHorse.m_Attack = 16.0f;
        heavyHorse.m_WeightClass = 2;
        const struct {
            int id;
            const qv::CXGameUnitType& type;
        } units[] = {{kPlain, plain},   {kPikeHeavy, pike},      {kCavalryLight, cavalry},
                     {kSword, sword},   {kAxe, axe},             {kArcher, archer},
                     {kCivilian, civilian}, {kShip, ship},       {kHeavyHorse, heavyHorse}};
        for (const auto& u : units) ASSERT_TRUE(m_pTypes->Define_GameUnitType(u.id, u.type)) << u.id;

        qv::CXGameBuildingType fort;
        fort.m_BattleDefenceBonus = 20;
        qv::CXGameBuildingType ruin;
        ruin.m_BattleDefenceBonus = 30;
        ruin.m_IsRuin = true;
        qv::CXGameBuildingType open;
        open.m_BattleDefenceBonus = 0;
        ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kFort, fort));
        ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kRuinType, ruin));
        ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kOpenVillage, open));
    }

    // Adds terrain bits to a land tile of the map.
    void Set_Terrain(const CXRowCol& tile, bool river, bool road, bool hill, bool forest, bool swamp = false) {
        qv::CXwmTile t = m_pMap->Get_Tile(tile.row, tile.col);
        t.m_Data.Set_River(river);
        t.m_Data.Set_Road(road);
        t.m_Data.Set_Hill(hill);
        t.m_Data.Set_Forrest(forest);
        t.m_Data.Set_Swamp(swamp);
        ASSERT_TRUE(m_pMap->Set_Tile(tile.row, tile.col, t));
    }

    // Defines a further unit type in the first free slot; its id, or -1.
    int Define_Extra_UnitType(const qv::CXGameUnitType& type) {
        for (int id = 0; id < qv::CXGameObjectTypeHandler::C_Max_UnitTypes; ++id) {
            if (m_pTypes->Get_GameUnitType_Pointer_By_ID(id) == nullptr) {
                return m_pTypes->Define_GameUnitType(id, type) ? id : -1;
            }
        }
        return -1;
    }

    GOID New_Unit(POID owner, const CXRowCol& tile, int type, int healthPoints = -1) {
        qv::CXGameUnit* pUnit = Unit(owner, tile, type);
        EXPECT_NE(pUnit, nullptr) << "unit of type " << type;
        if (pUnit == nullptr) return -1;
        if (healthPoints >= 0) pUnit->Set_HealthPoints(healthPoints);
        return pUnit->m_ID;
    }
    GOID New_Building(POID owner, const CXRowCol& tile, int type) {
        qv::CXGameBuilding* pBuilding = Building(owner, tile, type);
        EXPECT_NE(pBuilding, nullptr) << "settlement of type " << type;
        return pBuilding != nullptr ? pBuilding->m_ID : -1;
    }
    qv::CXGameUnit& U(GOID id) { return *m_pGame->Get_GameUnit_By_Index(id); }

    qv::SXBattleData Forecast(GOID attacker, GOID defender, int difficulty = kMedium) {
        return m_pGame->Calculate_Battle_Data(attacker, U(attacker).m_Tile, defender, U(defender).m_Tile, difficulty);
    }

    qv::CXDifficultyHandler m_Difficulty;
    BattleHooks m_BattleHooks;
};

}  // namespace battle_test
