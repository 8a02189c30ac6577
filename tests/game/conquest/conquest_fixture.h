/*
 * Prepares a game in which a conquest can be watched from inside. SetUp lets the battle fixture
 * build the map and the game, puts recording hooks in place of the fixture's own, loads the
 * provinces and defines the extra unit types. When the game reports a conquest, the hook reads the
 * game's state at that very moment and stores it, which lets a test tell the steps done before the
 * event from those done after it. A test names the object and tile to watch before it triggers the
 * conquest.
 */
#pragma once
// The battle fixture's headless game with provinces read from a province file (columns 0-9
// province 12, 10-19 province 13, 20-24 province 14, 25-29 none), hooks that record the
// application's conquest events and give a camera position, and two further unit types (healer
// and mounted archer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CXGameZoneHandler.h"
#include "game/CXTileExtraDataHandler.h"
#include "tests/game/battle/battle_fixture.h"

namespace conquest_test {

using qv::CXRowCol;
using qv::CXTileList;
using qv::GOID;
using qv::POID;
using battle_test::kBlue;
using battle_test::kHuman;
using battle_test::kRed;

inline constexpr int kWestProvince = 12;
inline constexpr int kMiddleProvince = 13;
inline constexpr int kEastProvince = 14;
inline constexpr int kNoProvinceFromCol = 25;

// The limits are exclusive: column 9 is still west, 10 is middle, 24 is east and 25 has no
// province.
inline int Province_Of_Column(int col) {
    if (col < 10) return kWestProvince;
    if (col < 20) return kMiddleProvince;
    if (col < kNoProvinceFromCol) return kEastProvince;
    return qv::C_No_GameZone;
}

class ConquestHooks : public battle_test::BattleHooks {
public:
    // What the conquest had done when it told the application.
    struct Conquest {
        POID newOwner;
        POID oldOwner;
        POID ownerSeen;      // of the conquered object
        int relationSeen;    // between the two players
        bool tileOwnedSeen;  // the province's first tile already had the new owner
        int goldSeen;        // of the new owner
    };
    // The event arrives in the middle of Do_Building_Conquered, so these values are an
    // intermediate state that can no longer be seen once the call returns. m_Watched must name a
    // living object and newOwner a valid player, as both lookups are used directly.
    void Event__Building_Conquered(POID newOwner, POID oldOwner) override {
        Conquest seen{newOwner, oldOwner, -1, 0, false, 0};
        if (m_pGame != nullptr) {
            seen.ownerSeen = m_pGame->Get_GameObject(m_Watched)->m_Owner;
            seen.relationSeen = m_pGame->Get_DiplomacyHandler().Get_Relation_As_Int(newOwner, oldOwner);
            POID owner = -1;
            // A tile without any owner counts as not handed over, the same as one that still has
            // another owner.
            seen.tileOwnedSeen = m_pGame->Get_TileExtraDataHandler().Get_Tile_Owner(m_WatchedTile, owner) &&
                                 owner == newOwner;
            seen.goldSeen = m_pGame->Get_GamePlayer(newOwner)->m_Gold;
        }
        m_Conquests.push_back(seen);
    }
    // The map node is ignored: whichever is asked for, the camera is where the test has put it.
    qv::CXPoint Get_Map_Camera_Position(qv::CXID /*mapNode*/) const override { return m_Camera; }

    const qv::CXGameHandler* m_pGame = nullptr;
    GOID m_Watched = 0;
    CXRowCol m_WatchedTile;
    std::vector<Conquest> m_Conquests;
    qv::CXPoint m_Camera;
};

class ConquestTest : public battle_test::BattleTest {
protected:
    // The base SetUp has to run first because it creates the map and the game that the hooks point
    // to. From Set_AppHooks on, the game talks to m_ConquestHooks, so tests here must change the
    // map, the clock or the camera on that object; changing m_BattleHooks would have no effect.
    void SetUp() override {
        BattleTest::SetUp();
        m_ConquestHooks.m_Human = kHuman;
        m_ConquestHooks.m_pMap = m_pMap.get();
        m_ConquestHooks.m_pGame = m_pGame.get();
        m_pGame->Set_AppHooks(&m_ConquestHooks);
        Load_Provinces();
        qv::CXGameUnitType healer = Unit_Type();
        healer.m_IsHealer = true;
        m_Healer = Define_Extra_UnitType(healer);
        qv::CXGameUnitType horseArcher = Unit_Type();
        horseArcher.m_IsArcher = true;
        horseArcher.m_IsCavalry = true;
        // The copied base type is infantry, so that mark is cleared to leave an archer that is
        // cavalry alone.
        horseArcher.m_IsInfantry = false;
        horseArcher.m_AttackRange = 2;
        m_HorseArcher = Define_Extra_UnitType(horseArcher);
        ASSERT_GE(m_Healer, 0);
        ASSERT_GE(m_HorseArcher, 0);
    }

    // Builds the province file in memory, one entry such as "#0,0,12," for each tile, and sends it
    // through the game's own loader. Tiles from column 25 on are left out of the file, which is
    // how they end up without a province.
    void Load_Provinces() {
        std::string text = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                const int province = Province_Of_Column(c);
                if (province == qv::C_No_GameZone) continue;
                text += "#" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(province) + ",";
            }
        }
        qv_test::write_file(m_Folder.file("bands.gzx"), text);
        ASSERT_TRUE(Zones().Load_From_File_And_Rebuild("bands.gzx"));
        ASSERT_TRUE(Zones().Update_GameZone_Player_Owner_All());
    }

    // Returns void because a failing ASSERT leaves the function with a plain return.
    void War(POID a, POID b) {
        ASSERT_TRUE(Diplomacy().Set_Diplomatic_Status(a, b, qv::E_DIPLOMACY_STATUS___WAR, false));
    }

    qv::CXGameZoneHandler& Zones() { return m_pGame->Get_GameZoneHandler(); }
    qv::CXTileExtraDataHandler& Tiles() { return m_pGame->Get_TileExtraDataHandler(); }
    qv::CXGameBuilding& B(GOID id) { return *m_pGame->Get_GameBuilding_By_Index(id); }

    ConquestHooks m_ConquestHooks;
    int m_Healer = -1;
    int m_HorseArcher = -1;
};

}  // namespace conquest_test
