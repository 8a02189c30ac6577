#pragma once
// A launched engine without a window (game and GUI layers, texture and font services) with a
// small headless game on it, test sheets for every sprite group, and the five overlay handlers
// ready and connected to that game through the application's hooks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/CXAppDefineProvider.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXGameObjectType.h"
#include "gamegfx/CXGFXGameZoneBorderHandler.h"
#include "gamegfx/CXGFXTempSpawnHandler.h"
#include "gamegfx/CXGObjTexInfoProvider.h"
#include "gamegfx/CXGameGFXExtrasHandler.h"
#include "gamegfx/CXGameGFXItemHandler.h"
#include "tests/engine/media/media_test_support.h"
#include "tests/game/handler/game_handler_fixture.h"

namespace gfx_test {

using qv::CXID;
using qv::CXRowCol;
using qv::GOID;
using qv::POID;

inline constexpr POID kHuman = 0;
inline constexpr POID kEnemy = 1;
inline constexpr POID kNeutral = 2;
inline constexpr qv::CXID kMap = gh_test::kMapNodeID;
// Types in free slots: a foot unit with three moves, a mounted archer, a settlement with four
// layers and a ruin.
inline constexpr int kFoot = 11;
inline constexpr int kHorseArcher = 12;
inline constexpr int kTown = 21;
inline constexpr int kRuin = 22;
inline constexpr const char* kFrameLeft = "u_left";
inline constexpr const char* kFrameRight = "u_right";

// The application as the overlays see it.
class GfxHooks : public gh_test::FakeAppHooks {
public:
    POID Get_Player_In_Turn_ID() const override { return m_InTurn; }
    qv::SGamePlay_ss4_Data Get_GamePlay_Data() const override { return m_Play; }
    const qv::CXAppPlayerDisplayData* Get_Player_Display_Data() const override { return &m_Display; }
    qv::CXWorldmapNode* Get_App_Worldmap_Node() const override { return m_AppHasMap ? m_pMap : nullptr; }
    void Enter_Movement_Mode(GOID unit) override { m_MovementModes.push_back(unit); }
    bool Update_GameObject_All_GFXItem(GOID object, CXID mapNode) override {
        return m_pItems != nullptr && m_pItems->Update_GameObject_All_GFXItem(object, m_Human, m_InTurn, mapNode);
    }
    bool Release_All_GFXItem_In_List(qv::CXList<CXID>& ids) override {
        return m_pItems != nullptr && m_pItems->Release_All_GFXItem_In_List(ids);
    }

    POID m_InTurn = kHuman;
    qv::SGamePlay_ss4_Data m_Play{1, 0, 1};  // campaign 1: every unit on the main sheet
    qv::CXAppPlayerDisplayData m_Display;
    bool m_AppHasMap = true;
    std::vector<GOID> m_MovementModes;
    qv::CXGameGFXItemHandler* m_pItems = nullptr;
};

class GfxTest : public media_test::MediaHandlerTest {
protected:
    static constexpr int kRows = 20;
    static constexpr int kCols = 30;

    void SetUp() override;
    void TearDown() override;

    // A w x h picture of one colour.
    void Write_Color_Png(const std::string& name, int width, int height, unsigned char r, unsigned char g,
                         unsigned char b) const;
    // A registered texture of count cells of w x h side by side (count 0: no cell list).
    CXID Texture(const std::string& name, int count, int w, int h, unsigned char r = 255, unsigned char g = 255,
                 unsigned char b = 255);
    void Create_Sprite_Groups();
    void Init_Markers();

    GOID New_Unit(POID owner, const CXRowCol& tile, int type = kFoot);
    GOID New_Building(POID owner, const CXRowCol& tile, int type = kTown);
    qv::CXGameObject& Object(GOID id) { return *m_pGame->Get_GameObject(id); }
    // The item of a visual entry; null when the entry is empty.
    const qv::CXGameGFXItem* Visual(GOID object, int entry) const;
    const stage::Sprite* Sprite(GOID object, int entry) const;
    bool Refresh(GOID object) { return m_Items.Update_GameObject_All_GFXItem(object, kHuman, m_Hooks.m_InTurn, kMap); }
    void Update_Vision() { ASSERT_TRUE(m_pGame->Get_VisionHandler().Update_Player_Vision(kHuman)); }
    // The cell rectangle of a registered texture, for comparing with a sprite's.
    stage::Rect Cell(CXID texture, int cell) const;
    void Sync_Tile_Lookup() { m_pGame->Update(0.0f); }
    // Writes a province file giving each map tile the province zoneOf names (none for a
    // negative value), loads it and lists the provinces' tiles and owners.
    void Load_Provinces(const std::function<int(int, int)>& zoneOf);

    std::unique_ptr<gh_test::RecordingMap> m_pMap;
    qv::CXAppDefineProvider m_Provider;
    std::unique_ptr<qv::CXGameObjectTypeHandler> m_pTypes = std::make_unique<qv::CXGameObjectTypeHandler>();
    std::unique_ptr<qv::CXGameHandler> m_pGame = std::make_unique<qv::CXGameHandler>();
    gh_test::FakeDiplomacyModule m_AI;
    GfxHooks m_Hooks;

    qv::CXGObjTexInfoProvider m_Cells;
    qv::CXGameGFXItemHandler m_Items;
    qv::CXGameGFXExtrasHandler m_Extras;
    qv::CXGFXGameZoneBorderHandler m_Borders;
    qv::CXGFXTempSpawnHandler m_Texts;

    CXID m_CityTex = -1;
    CXID m_MountTex = -1;
    CXID m_InfoTex = -1;
    CXID m_FlagTex = -1;
    CXID m_FloorTex = -1;
    CXID m_IconTex = -1;
};

}  // namespace gfx_test
