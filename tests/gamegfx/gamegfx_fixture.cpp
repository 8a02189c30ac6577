/*
 * Joins a 20 x 30 map, object types, three players and the overlay handlers into one working set,
 * then lets tests place objects on it and inspect the sprites that result. Set-up runs from data
 * to display: map, types, hooks, game, players, handlers and finally the sprite groups, with later
 * steps holding pointers to earlier ones. New_Unit and New_Building return an ID; Visual follows
 * that ID to an overlay item, and Sprite goes on to its node. Tear-down releases the overlays
 * before the game and the game before the engine.
 */
#include "tests/gamegfx/gamegfx_fixture.h"

#include <stb/stb_image_write.h>

#include "engine/core/CXInternalRoot.h"
#include "game/CXGameObjectTypeHandler.h"
#include "stage/sprite_frames.h"
#include "stage/texture.h"
#include "tests/game/provinces/province_fixture.h"

namespace gfx_test {

namespace {

// Both layers mirror the x offset between the two points, 3 and -3 or 2 and -2, and the figure
// layer has its own height and scale, so a test can tell which layer and facing were applied. The
// frame names must match those Create_Sprite_Groups adds to the frame cache.
qv::CXGameUnitType Foot_Type() {
    qv::CXGameUnitType type;
    type.m_MovePoints = 3;
    type.m_MaxHealthPoints = 10;
    type.Set_UnitType_LTData(qv::CXGameUnitType::C_Layer_Ground, 0, qv::CXPoint(3, 1), qv::CXPoint(-3, 1), 1.0f);
    type.Set_UnitType_LTData(qv::CXGameUnitType::C_Layer_Figure, 0, qv::CXPoint(2, 5), qv::CXPoint(-2, 5), 0.9f);
    type.m_ColorDecrease = qv::CXColor3B(0, 10, 20);
    type.m_FrameFacingLeft = kFrameLeft;
    type.m_FrameFacingRight = kFrameRight;
    return type;
}

// Each layer takes its own index as texture cell and x offset: layer 2 shows cell 2 at (2, 0). A
// mixed-up layer therefore shows in both values. A ruin differs from a town only in its flag.
qv::CXGameBuildingType Town_Type(bool ruin) {
    qv::CXGameBuildingType type;
    type.m_IsRuin = ruin;
    for (int i = 0; i < qv::CXGameBuildingType::C_Numof_Layers; ++i) {
        auto& layer = type.m_Layers[static_cast<std::size_t>(i)];
        layer.m_Enabled = true;
        layer.m_TexCell = i;
        layer.m_Offset = qv::CXPoint(static_cast<float>(i), 0.0f);
        layer.m_Scale = 1.0f;
    }
    return type;
}

}  // namespace

void GfxTest::SetUp() {
    MediaHandlerTest::SetUp();
    m_pMap = std::make_unique<gh_test::RecordingMap>();
    ASSERT_TRUE(m_pMap->Setup(0, 0, 0, 0, 0, qv::CXSize(98.0f, 98.0f), qv::CXPoint(0.0f, 0.0f)));
    ASSERT_TRUE(m_pMap->Allocate_Memory(qv::CXRowsCols(kRows, kCols)));
    // All 600 tiles are land, so no test has to look for a suitable tile.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            qv::CXwmTile tile;
            tile.m_Data.Set_Land(true);
            ASSERT_TRUE(m_pMap->Set_Tile(r, c, tile));
        }
    }
    ASSERT_TRUE(m_Provider.Initialize());
    // The type table has to be ready before the provider fills it. The fixture's own four types
    // are added after that, in slots that are still free.
    ASSERT_TRUE(m_pTypes->Initialize());
    m_Provider.Build_UnitTypes(*m_pTypes);
    m_Provider.Build_BuildingTypes(*m_pTypes);
    // Starts as a copy of the foot type, so frames, offsets and points stay equal and only the
    // three class flags differ.
    qv::CXGameUnitType archer = Foot_Type();
    archer.m_IsCavalry = true;
    archer.m_IsInfantry = false;
    archer.m_IsArcher = true;
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(kFoot, Foot_Type()));
    ASSERT_TRUE(m_pTypes->Define_GameUnitType(kHorseArcher, archer));
    ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kTown, Town_Type(false)));
    ASSERT_TRUE(m_pTypes->Define_GameBuildingType(kRuin, Town_Type(true)));

    // The hooks keep plain pointers to members of this fixture. They are filled in before the game
    // is initialised, as the game reaches the map and the overlays through them.
    m_Hooks.m_pMap = m_pMap.get();
    m_Hooks.m_pItems = &m_Items;
    m_Hooks.m_Display.Set_Player_Flag_TexCell_Index_For_Scenario(0, 0);
    m_pGame->Set_AppHooks(&m_Hooks);
    m_pGame->Set_GameObjectTypeHandler(m_pTypes.get());
    ASSERT_TRUE(m_AI.Initialize());
    // This connection is global, not part of the game object, so TearDown has to clear it or it
    // would point to a destroyed module.
    qv::Connect_aiSUB_Diplomacy(&m_AI);
    ASSERT_TRUE(m_pGame->Initialize(kMap));
    // The IDs 0, 1 and 2 are those of kHuman, kEnemy and kNeutral. War is then set between the
    // first two only.
    for (POID id = 0; id < 3; ++id) {
        qv::CXGamePlayer* pPlayer = m_pGame->Create_GamePlayer("P", true, id);
        ASSERT_NE(pPlayer, nullptr);
        pPlayer->m_IsAlive = true;
    }
    ASSERT_TRUE(m_pGame->Get_DiplomacyHandler().Set_Diplomatic_Status(kHuman, kEnemy, qv::E_DIPLOMACY_STATUS___WAR, false));

    // These four handlers share a base class that takes the game, and they get it before their
    // Initialize. The floating texts are set up without a game.
    for (qv::CXGameGFXGameAccess* pAccess : std::initializer_list<qv::CXGameGFXGameAccess*>{&m_Cells, &m_Items, &m_Extras, &m_Borders}) {
        pAccess->Set_GameHandler(m_pGame.get());
    }
    m_Items.Set_ObjTexInfoProvider(&m_Cells);
    // The item handler refers to m_Cells, so m_Cells is made ready first and is shut down after
    // it.
    ASSERT_TRUE(m_Cells.Initialize());
    ASSERT_TRUE(m_Items.Initialize());
    ASSERT_TRUE(m_Extras.Initialize());
    ASSERT_TRUE(m_Borders.Initialize());
    m_Borders.Connect_Borders_Redraw_Hook(m_pGame->Get_GameZoneHandler());
    ASSERT_TRUE(m_Texts.Initialize());
    Create_Sprite_Groups();
}

// Results are ignored on purpose: a test may have shut handlers down itself, and a second Shutdown
// returns false. The overlays go while the game they point to still exists, and the engine
// underneath goes last.
void GfxTest::TearDown() {
    m_Texts.Shutdown();
    m_Borders.Shutdown();
    m_Extras.Shutdown();
    m_Items.Shutdown();
    m_Cells.Shutdown();
    qv::Connect_aiSUB_Diplomacy(nullptr);
    m_pGame->Shutdown();
    m_pGame.reset();
    MediaHandlerTest::TearDown();
}

void GfxTest::Write_Color_Png(const std::string& name, int width, int height, unsigned char r, unsigned char g,
                              unsigned char b) const {
    // The buffer starts at 255 and the loop writes three of every four bytes, so alpha stays 255
    // and the picture is opaque.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
    }
    const std::string path = resources.file(name).string();
    ASSERT_NE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4), 0) << path;
}

// With count 4 and cells of 40 x 40 the picture is 160 x 40 and cell 3 starts at x 120. Count 0
// still gives a picture one cell wide, because a width of zero could not be written. A failure is
// recorded with EXPECT, as ASSERT cannot be used in a function that returns a value.
CXID GfxTest::Texture(const std::string& name, int count, int w, int h, unsigned char r, unsigned char g,
                      unsigned char b) {
    Write_Color_Png(name, std::max(count, 1) * w, h, r, g, b);
    qv::CXRectList cells;
    for (int i = 0; i < count; ++i) cells.Add_Child(qv::CXRect(static_cast<float>(i * w), 0.0f, static_cast<float>(w), static_cast<float>(h)));
    CXID id = -1;
    EXPECT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(id, name, cells)) << name;
    return id;
}

// Needs an initialised item handler, so SetUp calls it last.
void GfxTest::Create_Sprite_Groups() {
    m_CityTex = Texture("gfx_city.png", 4, 40, 40, 170, 120, 60);
    m_MountTex = Texture("gfx_mount.png", 2, 40, 24, 120, 90, 60);
    m_InfoTex = Texture("gfx_info.png", 51, 36, 6);
    m_FlagTex = Texture("gfx_flag.png", 8, 12, 10, 60, 90, 230);
    Write_Color_Png("gfx_units.png", 64, 32, 40, 50, 140);
    // Units are drawn by frame name, not by cell number. The 64 x 32 sheet is therefore loaded
    // here and cut into two 32 x 32 halves, left at x 0 and right at x 32, under the names the
    // unit types use.
    stage::Texture* pUnits = stage::textures().add_image("gfx_units.png");
    ASSERT_NE(pUnits, nullptr);
    ASSERT_TRUE(stage::sprite_frames().add_frame(kFrameLeft, pUnits, stage::Rect{0, 0, 32, 32}));
    ASSERT_TRUE(stage::sprite_frames().add_frame(kFrameRight, pUnits, stage::Rect{32, 0, 32, 32}));
    ASSERT_TRUE(m_Items.Create_BatchSystem(qv::CXGameGFXItemHandler::E_GROUP_SETTLEMENT, m_CityTex, 11));
    ASSERT_TRUE(m_Items.Create_BatchSystem(qv::CXGameGFXItemHandler::E_GROUP_PLAYER_FLAG, m_FlagTex, 12));
    ASSERT_TRUE(m_Items.Create_BatchSystem(qv::CXGameGFXItemHandler::E_GROUP_MOUNT, m_MountTex, 13));
    ASSERT_TRUE(m_Items.Create_BatchSystem_By_File(2, "gfx_units.png", 14));
    ASSERT_TRUE(m_Items.Create_BatchSystem(qv::CXGameGFXItemHandler::E_GROUP_OBJECT_INFO, m_InfoTex, 20));
}

// SetUp does not call this. A marker test calls it after SetUp, when the extras handler is
// initialised.
void GfxTest::Init_Markers() {
    m_FloorTex = Texture("gfx_floor.png", 2, 30, 26, 255, 255, 255);
    // Cell 0 marks an attack or a survivor, cell 1 a fallen unit and cell 2 a move.
    m_IconTex = Texture("gfx_icon.png", 3, 16, 16, 250, 230, 90);
    Write_Font("verdana-24-bold");
    Write_Picture("stars.png", 8, 8);
    ASSERT_TRUE(m_Extras.Init_MoveAttack_HexagonMarkers(m_FloorTex, m_IconTex));
    ASSERT_TRUE(m_Extras.Init_Player_Attacking_HexagonMarkers(m_IconTex));
    ASSERT_TRUE(m_Extras.Init_RetreatPathOutline());
    ASSERT_TRUE(m_Extras.Init_HealerTileAreaOutline());
    ASSERT_TRUE(m_Extras.Init_Test_Markers());
}

GOID GfxTest::New_Unit(POID owner, const CXRowCol& tile, int type) {
    qv::CXGameUnit* pUnit = m_pGame->Create_GameObject_Unit(owner, tile, type, false, 0);
    EXPECT_NE(pUnit, nullptr) << "unit of type " << type;
    // A new object is not in the tile lookup until the game updates. The step is 0.0f, so no game
    // time passes.
    Sync_Tile_Lookup();
    return pUnit != nullptr ? pUnit->m_ID : -1;
}

// Follows the same rule as New_Unit: a refused creation is recorded as a failure and gives -1,
// which must not be passed on to Object or Visual.
GOID GfxTest::New_Building(POID owner, const CXRowCol& tile, int type) {
    qv::CXGameBuilding* pBuilding = m_pGame->Create_GameObject_Building(owner, tile, type, false, 0);
    EXPECT_NE(pBuilding, nullptr) << "settlement of type " << type;
    Sync_Tile_Lookup();
    return pBuilding != nullptr ? pBuilding->m_ID : -1;
}

// Calls zoneOf twice for a tile that has a province, so it must give the same answer each time.
// Owners are worked out in a separate step after loading, which depends on the settlements and
// units already placed.
void GfxTest::Load_Provinces(const std::function<int(int, int)>& zoneOf) {
    std::string text = province_test::kGzxHeader;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (zoneOf(r, c) >= 0) text += province_test::Tile_Record(r, c, zoneOf(r, c));
        }
    }
    qv_test::write_file(dir.file("provinces.gzx"), text);
    qv::CXGameZoneHandler& zones = m_pGame->Get_GameZoneHandler();
    ASSERT_TRUE(zones.Load_From_File_And_Rebuild("provinces.gzx"));
    ASSERT_TRUE(zones.Update_GameZone_Player_Owner_All());
}

// The object must exist and the entry must be within its visuals, as neither is checked. An entry
// not in use gives null without asking the item handler, since its ID may be left over.
const qv::CXGameGFXItem* GfxTest::Visual(GOID object, int entry) const {
    const qv::SXGameObjectVisual& visual = m_pGame->Get_GameObject(object)->m_Visuals[static_cast<std::size_t>(entry)];
    return visual.inUse ? m_Items.Get_GFXItem(visual.id) : nullptr;
}

// Null can mean an empty entry or an item that has no sprite.
const stage::Sprite* GfxTest::Sprite(GOID object, int entry) const {
    const qv::CXGameGFXItem* pItem = Visual(object, entry);
    return pItem != nullptr ? pItem->Get_Sprite() : nullptr;
}

stage::Rect GfxTest::Cell(CXID texture, int cell) const { return qv::Get_Texture_Cell_Rect(texture, cell); }

}  // namespace gfx_test
