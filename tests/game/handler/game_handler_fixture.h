#pragma once
// A ready game handler on a small hex map with tile data only, the shipped type catalogue, and
// fakes for what the handler reaches outside itself: the application's hooks, the computer
// opponent's diplomacy module and the map node's tile recolouring.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/CXaiSUB_Diplomacy.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameHandler.h"
#include "game/CXGameObjectTypeHandler.h"
#include "game/CXGameUnit.h"
#include "tests/game/core/game_log_fixture.h"
#include "tests/support/headless_game.h"
#include "worldmap/CXWorldmapHexa2D.h"

namespace gh_test {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

inline constexpr qv::CXID kMapNodeID = 3;
inline constexpr int kUnitType = 0;      // a shipped unit type
inline constexpr int kOtherUnitType = 1;
inline constexpr int kMissingUnitType = 10;  // between two faction blocks: not defined
inline constexpr int kBuildingType = 1;  // a shipped settlement type
inline constexpr int kMissingBuildingType = 20;

// A map node without a renderer that records the tiles the rules recolour.
class RecordingMap : public qv::CXWorldmapHexa2D {
public:
    struct Push {
        CXRowCol tile;
        bool inVision;
    };
    bool Set_Vision_For_Tile(const CXRowCol& tile, bool inVision) override {
        m_Pushes.push_back({tile, inVision});
        return true;
    }
    std::vector<Push> m_Pushes;
};

// Also records the object sprites the rules release.
class FakeAppHooks : public qv_test::HeadlessHooks {
public:
    FakeAppHooks() {
        m_MapNodeID = kMapNodeID;
        m_Human = 0;
    }
    bool Release_All_GFXItem_In_List(qv::CXList<qv::CXID>& ids) override {
        m_ReleasedVisuals.insert(m_ReleasedVisuals.end(), ids.begin(), ids.end());
        return true;
    }

    std::vector<qv::CXID> m_ReleasedVisuals;
};

// Records the events the diplomacy rules send to the computer opponent.
class FakeDiplomacyModule : public qv::CXaiSUB_Diplomacy {
public:
    struct War {
        POID a;
        POID b;
        bool penalised;
        friend bool operator==(const War&, const War&) = default;
    };
    bool Event_War_Declared(POID a, POID b, bool penalised) override {
        m_Wars.push_back({a, b, penalised});
        return true;
    }
    bool Event_Peace_Treaty_With_Human(POID player) override {
        m_Peaces.push_back(player);
        return true;
    }
    std::vector<War> m_Wars;
    std::vector<POID> m_Peaces;
};

class GameHandlerTest : public qv_test::GameLogTest {
protected:
    // Land everywhere except one water tile and one mountain tile (land with the mountain bit).
    static constexpr int kRows = 20;
    static constexpr int kCols = 30;
    static constexpr CXRowCol kWater{5, 5};
    static constexpr CXRowCol kMountain{6, 6};

    void SetUp() override {
        GameLogTest::SetUp();
        Build_Map(kRows, kCols);
        ASSERT_TRUE(qv_test::Load_Shipped_Types(*m_pTypes));
        ASSERT_NE(m_pTypes->Get_GameUnitType_Pointer_By_ID(kUnitType), nullptr);
        ASSERT_EQ(m_pTypes->Get_GameUnitType_Pointer_By_ID(kMissingUnitType), nullptr);
        ASSERT_NE(m_pTypes->Get_GameBuildingType_Pointer_By_ID(kBuildingType), nullptr);
        m_Hooks.m_pMap = m_pMap.get();
        m_pGame->Set_AppHooks(&m_Hooks);
        m_pGame->Set_GameObjectTypeHandler(m_pTypes.get());
        ASSERT_TRUE(m_AI.Initialize());
        qv::Connect_aiSUB_Diplomacy(&m_AI);
        ASSERT_TRUE(m_pGame->Initialize(kMapNodeID));
    }

    void TearDown() override {
        qv::Connect_aiSUB_Diplomacy(nullptr);
        m_pGame->Shutdown();
        GameLogTest::TearDown();
    }

    void Build_Map(int rows, int cols) {
        m_pMap = std::make_unique<RecordingMap>();
        ASSERT_TRUE(qv_test::Build_Map(*m_pMap, qv::CXRowsCols(rows, cols), [](const CXRowCol& here) {
            qv::CXwmTile tile;
            tile.m_Data.Set_Land(!(here == kWater));
            tile.m_Data.Set_Mountain(here == kMountain);
            return tile;
        }));
        m_Hooks.m_pMap = m_pMap.get();
    }

    // Players 0..count-1, alive, in use.
    void Add_Players(int count) {
        for (POID id = 0; id < count; ++id) {
            qv::CXGamePlayer* pPlayer = m_pGame->Create_GamePlayer("P", true, id);
            ASSERT_NE(pPlayer, nullptr) << "player " << id;
            pPlayer->m_IsAlive = true;
        }
    }

    qv::CXGameUnit* Unit(POID owner, const CXRowCol& tile, int type = kUnitType) {
        return m_pGame->Create_GameObject_Unit(owner, tile, type, false, 0);
    }
    qv::CXGameBuilding* Building(POID owner, const CXRowCol& tile, int type = kBuildingType) {
        return m_pGame->Create_GameObject_Building(owner, tile, type, false, 0);
    }
    qv::CXGameUnit* Stored_Unit(POID owner, const CXRowCol& tile, GOID id, int type = kUnitType) {
        return m_pGame->Create_GameObject_Unit(owner, tile, type, true, id);
    }
    qv::CXGameBuilding* Stored_Building(POID owner, const CXRowCol& tile, GOID id, int type = kBuildingType) {
        return m_pGame->Create_GameObject_Building(owner, tile, type, true, id);
    }

    qv::CXGamePlayer& Player(POID id) { return *m_pGame->Get_GamePlayer(id); }
    qv::CXDiplomacyHandler& Diplomacy() { return m_pGame->Get_DiplomacyHandler(); }
    bool Object_ID_Used(GOID id) { return qv::rootGame.Get_ObjectIDHandler().Is_ID_Used(id); }

    std::unique_ptr<RecordingMap> m_pMap;
    std::unique_ptr<qv::CXGameObjectTypeHandler> m_pTypes = std::make_unique<qv::CXGameObjectTypeHandler>();
    FakeAppHooks m_Hooks;
    FakeDiplomacyModule m_AI;
    std::unique_ptr<qv::CXGameHandler> m_pGame = std::make_unique<qv::CXGameHandler>();
};

}  // namespace gh_test
