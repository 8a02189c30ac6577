/*
 * Runs computer turns without a screen and builds a large scenario for them. A turn starts in the
 * brain; then each frame moves the clock by the body's delay and updates the body, and an ordered
 * move comes back through the game hooks to the pathfinder and the rules. The end of a turn
 * reaches the AI hooks as a counter, which Play_Computer_Turn compares with its earlier value. The
 * game has to be ready before a scenario is built on it.
 */
#include "tests/support/headless_ai.h"

#include <algorithm>
#include <fstream>
#include <span>
#include <string>

#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CXGameBuilding.h"
#include "game/CXGameObjectType.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameUnit.h"
#include "game/CXGameZoneHandler.h"
#include "game/CXTileExtraDataHandler.h"

namespace qv_test {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

// The last step must be the target itself: a path that ends short of it is refused whole, not
// walked partway. m_Moves goes up before the rules answer, so it also counts moves they then
// refuse.
bool RulesOnlyGameHooks::Move_GameObject(GOID object, const CXRowCol& tile, qv::E_UNITMOVE_TYPE type, bool /*flag*/) {
    if (type != qv::E_UNITMOVE_TYPE___ORDERED || m_pGame == nullptr || m_pPathfind == nullptr) return false;
    const qv::CXTileList steps = m_pPathfind->F1__Build__From_Movable_Tiles(object, tile, m_pGame->Get_MapNode_ID());
    if (steps.empty() || steps.back() != tile) return false;
    ++m_Moves;
    return m_pGame->Move_GameObject_To_Tile(object, tile, true, true).m_Moved;
}

bool RulesOnlyAiHooks::Activate_Tile(const CXRowCol& /*tile*/, bool /*flag*/, const qv::CXPoint& /*offset*/) {
    ++m_TilesActivated;
    return true;
}

// The count goes up before the callback, so a callback that starts the next turn already sees this
// one as ended.
void RulesOnlyAiHooks::End_Turn__For_Player() {
    ++m_EndTurns;
    if (m_OnEndTurn) m_OnEndTurn();
}

// Without a game layer scale is left untouched, so the caller has to look at the result first.
bool RulesOnlyAiHooks::Get_GameLayer_Scale(float& scale) const {
    if (!m_HasGameLayer) return false;
    scale = m_Scale;
    return true;
}

bool RulesOnlyAiHooks::Set_GameLayer_Scale(float scale) {
    if (!m_HasGameLayer) return false;
    m_Scale = scale;
    return true;
}

// The factor depends on who conquers, not on who loses the settlement. With 150 gold and a factor
// of 1.25 the product 187.5 gives 187. An unknown player, settlement or type, or a settlement the
// player already owns, gives 0; without a difficulty handler or a matching level the factor stays
// 1.
int RulesOnlyAiHooks::Get_Player_Gold___Building_Conquer(POID player, GOID settlement, int level) const {
    if (m_pGame == nullptr) return 0;
    const qv::CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(player);
    const qv::CXGameBuilding* pBuilding = m_pGame->Get_GameBuilding_By_Index(settlement);
    if (pPlayer == nullptr || pBuilding == nullptr || pBuilding->m_Owner == player) return 0;
    const qv::CXGameBuildingType* pType =
        m_pGame->Get_GameObjectTypeHandler()->Get_GameBuildingType_Pointer_By_ID(pBuilding->m_TypeID);
    if (pType == nullptr) return 0;
    float factor = 1.0f;
    if (const qv::CXDifficultyLevel* pLevel =
            m_pDifficulty != nullptr ? m_pDifficulty->Get_DifficultyLevel_Pointer(level) : nullptr) {
        factor = pPlayer->m_IsHuman ? pLevel->m_HumanBuildingGoldFactor : pLevel->m_AIBuildingGoldFactor;
    }
    return static_cast<int>(static_cast<float>(pType->m_ConquestGold) * factor);
}

namespace {

qv::CXTime To_CXTime(const stage::WallTime& t) {
    return qv::CXTime(static_cast<int>(t.seconds), t.microseconds);
}

}  // namespace

// The start time is read here, so the manual clock has to exist already. HeadlessAiGame declares
// clock before frameClock for that order, and destruction then runs the other way round.
ManualFrameClock::ManualFrameClock() : m_Start(To_CXTime(stage::wall_time())) { qv::Connect_Frame_Clock(this); }

ManualFrameClock::~ManualFrameClock() { qv::Disconnect_Frame_Clock(this); }

qv::CXTime ManualFrameClock::Get_Current_Frame_Time() const { return To_CXTime(stage::wall_time()); }

namespace {

// Applied before the world is constructed, since HeadlessGame reads its options in its
// constructor.
HeadlessGameOptions With_Human(HeadlessGameOptions options) {
    if (options.human == qv::C_No_Player) options.human = 0;
    options.diplomacyModule = false;  // the planner connects its own
    return options;
}

}  // namespace

// Any failed step returns early with m_Ready still false. The object is constructed even so, and
// its destructor then runs over parts that may never have been initialised.
HeadlessAiGame::HeadlessAiGame(HeadlessGameOptions options) : world(With_Human(std::move(options))) {
    if (!world.Is_Ready()) return;
    qv::CXGameHandler& game = world.game;
    // These hooks take the place of the world's own in the game, so the map, node and human that
    // HeadlessGame filled in are carried over.
    gameHooks.m_pMap = world.hooks.m_pMap;
    gameHooks.m_MapNodeID = world.hooks.m_MapNodeID;
    gameHooks.m_Human = world.hooks.m_Human;
    gameHooks.m_pGame = &game;
    gameHooks.m_pPathfind = &pathfind;
    game.Set_AppHooks(&gameHooks);
    pathfind.Set_GameHandler(&game);
    game.Set_PathfindHandler(&pathfind);
    // The global layer is filled only when nobody has set it; the destructor clears it only if it
    // is still this object's.
    if (pAppGameLayer == nullptr) {
        gameLayer = stage::make<AppGameLayer>();
        pAppGameLayer = gameLayer.get();
    }
    if (!pathfind.Initialize() || !difficulty.Initialize() || !provider.Initialize()) return;
    qv::Define_Difficulty_Levels(difficulty);
    game.Set_DifficultyHandler(&difficulty);
    aiHooks.m_pGame = &game;
    aiHooks.m_pDifficulty = &difficulty;
    guiLayer = stage::Layer::create();
    renderer.Set_GUI_Layer(guiLayer.get());
    renderer.Set_Player_Display_Data(&display);
    if (!renderer.Initialize()) return;
    renderer.m_Size = qv::CXSize(220.0f, 25.0f);
    brain.Set_GameHandler(&game);
    brain.Set_PathfindHandler(&pathfind);
    brain.Set_DifficultyHandler(&difficulty);
    brain.Set_AppHooks(&aiHooks);
    brain.Set_PhysicalBODY(&body);
    body.Set_Brain(&brain);
    body.Set_GameHandler(&game);
    body.Set_AppHooks(&aiHooks);
    body.Set_Renderer(&renderer);
    body.Set_DefineProvider(&provider);
    brain.Set_DefineProvider(&provider);
    // The brain and the body already point at each other here. The body is initialised only if the
    // brain succeeded.
    m_Ready = brain.Initialize() && body.Initialize();
}

HeadlessAiGame::~HeadlessAiGame() {
    body.Shutdown();
    brain.Shutdown();
    renderer.Shutdown();
    pathfind.Shutdown();
    // gameHooks and pathfind are declared after world, so they are destroyed before it, and
    // world's destructor still calls game.Shutdown(). The game is therefore turned back to the
    // world's own hooks and to no pathfinder while they all still exist.
    world.game.Set_PathfindHandler(nullptr);
    world.game.Set_AppHooks(&world.hooks);
    if (gameLayer.get() != nullptr && pAppGameLayer == gameLayer.get()) pAppGameLayer = nullptr;
    gameLayer = stage::Ref<AppGameLayer>();
    guiLayer = stage::Ref<stage::Layer>();
    // Comes after both references are dropped, so that releases still pending from them are
    // carried out here.
    stage::drain_pending_releases();
}

// The body takes control even if the brain declined to think; the result reports only the brain's
// answer.
bool HeadlessAiGame::Begin_Computer_Turn(POID player) {
    const qv::SGamePlay_ss4_Data play = aiHooks.Get_GamePlay_Data();
    const bool thinking = brain.Begin_Thinking(player, play.m_Campaign, play.m_Scenario, play.m_Difficulty);
    body.Begin_GameControl();
    return thinking;
}

// The clock moves first, so the delay the body asked for has already passed when it updates.
bool HeadlessAiGame::Step_Frame() {
    Advance_Milliseconds(body.Get_Delay());
    return body.Update_GameControl();
}

// Stops when the body gives up control or after maxFrames frames. ended is true if any turn ended
// meanwhile, including one that m_OnEndTurn started from inside the loop.
SXTurnStats HeadlessAiGame::Play_Computer_Turn(POID player, int maxFrames) {
    SXTurnStats stats;
    const int endTurnsBefore = aiHooks.m_EndTurns;
    Begin_Computer_Turn(player);
    for (int frame = 0; frame < maxFrames && body.Is_GameControl_Active(); ++frame) {
        const int stepBefore = brain.Get_Step();
        const int repeatBefore = brain.Get_Repeat_Count();
        // Taken before the frame, because the update changes both values. With five actions and a
        // next index of 5 the list is used up, so this frame has to go back to the brain; it
        // counts as a refill only if the brain's step or repeat count then moved.
        const bool refill = body.Get_Next_Index() >= static_cast<int>(body.Get_Actions().size());
        if (Step_Frame()) ++stats.updates;
        if (refill && (brain.Get_Step() != stepBefore || brain.Get_Repeat_Count() != repeatBefore)) ++stats.refills;
    }
    stats.ended = aiHooks.m_EndTurns > endTurnsBefore;
    return stats;
}

// ---- The full scenario ----

namespace {

constexpr int kProvinceRows = 7;
constexpr int kProvinceCols = 10;
constexpr int kProvinceHeight = 6;
constexpr int kProvinceWidth = 8;
constexpr int kPlayers = 6;
constexpr int kFieldUnits = 170;
// None of these is a settlement column (4, 12, 20 and so on up to 76), so no settlement stands in
// a river, though some lie right beside one.
constexpr int kRiverCols[] = {19, 43, 61};

// The grid covers 42 x 80 tiles of the 44 x 82 map, and the clamps give the rest to the last
// provinces. Tile (43, 81) gives row 7 and column 10, clamped to 6 and 9, which is province 69.
int Province_Of(const CXRowCol& t) {
    return std::min(t.row / kProvinceHeight, kProvinceRows - 1) * kProvinceCols +
           std::min(t.col / kProvinceWidth, kProvinceCols - 1);
}

// Lies inside the province it is computed from: province 23 gives (2 * 6 + 3, 3 * 8 + 4) = (15,
// 28), which Province_Of maps back to 23.
CXRowCol Settlement_Tile(int province) {
    return CXRowCol((province / kProvinceCols) * kProvinceHeight + 3, (province % kProvinceCols) * kProvinceWidth + 4);
}

// Ownership runs in vertical bands. Province columns 0 and 1 go to player 0, 2 and 3 to player 1,
// 4 to player 2, 5 and 6 to player 3, 7 and 8 to player 4, and 9 to player 5, so players 2 and 5
// hold half as many provinces as the others.
POID Owner_Of_Province(int province) { return static_cast<POID>((province % kProvinceCols) * kPlayers / kProvinceCols); }

// The 3 x 3 block around a settlement gets no random terrain, which leaves open ground around it
// except where a river passes.
bool Near_Settlement(const CXRowCol& t) {
    const CXRowCol s = Settlement_Tile(Province_Of(t));
    return std::abs(t.row - s.row) <= 1 && std::abs(t.col - s.col) <= 1;
}

void Paint_Terrain(qv::CXWorldmapHexa2D& map, qv::CXRandomNumberGenerator& random) {
    for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
        for (int c = 0; c < qv::C_TileTable_Cols; ++c) {
            const CXRowCol t(r, c);
            qv::CXwmTile tile;
            tile.m_Data.Set_Land(true);
            const bool river = std::find(std::begin(kRiverCols), std::end(kRiverCols), c) != std::end(kRiverCols);
            if (river) {
                tile.m_Data.Set_River(true);
                // Rows 2, 9, 16, 23, 30 and 37, so each river has six crossings.
                tile.m_Data.Set_Road(r % 7 == 2);  // a bridge
            } else if (!Near_Settlement(t)) {
                // One draw decides the tile and the ranges do not overlap, so a tile gets at most
                // one feature: 8 in 100 mountain, 8 hill, 10 forest, 5 swamp, and the rest plain
                // land.
                const int draw = random.Get_Random_Int(0, 99);
                tile.m_Data.Set_Mountain(draw < 8);
                tile.m_Data.Set_Hill(draw >= 8 && draw < 16);
                tile.m_Data.Set_Forrest(draw >= 16 && draw < 26);
                tile.m_Data.Set_Swamp(draw >= 26 && draw < 31);
            }
            map.Set_Tile(r, c, tile);
        }
    }
}

// The provinces go in through the handler's own file loaders. These get bare file names, so folder
// has to be the writable path that Setup_Game_Root set.
bool Write_Province_Files(qv::CXGameHandler& game, const std::filesystem::path& folder) {
    // The size is written out here while the loops use the table constants, so the two have to
    // agree.
    std::string tiles = "#...Rows,Columns...\n#44,82,\n#...Tiles...\n";
    for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
        for (int c = 0; c < qv::C_TileTable_Cols; ++c) {
            tiles += "#" + std::to_string(r) + "," + std::to_string(c) + "," + std::to_string(Province_Of({r, c})) + ",";
        }
    }
    std::string distances = "#...Rows,Columns...\n#...Tiles...\n";
    const int zones = kProvinceRows * kProvinceCols;
    for (int a = 0; a < zones; ++a) {
        for (int b = 0; b < zones; ++b) {
            if (a == b) continue;
            // Counts province steps along rows and columns, times 7 when written: from 0 to 23 it
            // is 2 + 3 = 5 steps, so 35. Both directions of a pair are written.
            const int d = std::abs(a / kProvinceCols - b / kProvinceCols) + std::abs(a % kProvinceCols - b % kProvinceCols);
            distances += "#" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(d * 7) + ",";
        }
    }
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before they are loaded.
    std::ofstream(folder / "full_scenario.gzx") << tiles;
    std::ofstream(folder / "full_scenario.gzd") << distances;
    qv::CXGameZoneHandler& handler = game.Get_GameZoneHandler();
    if (!handler.Load_From_File_And_Rebuild("full_scenario.gzx")) return false;
    if (!handler.Load_From_File__Distances("full_scenario.gzd")) return false;
    handler.Update_GameZone_Player_Owner_All();
    handler.Update_Building_GameZone_All();
    game.Get_TileExtraDataHandler().Calculate_Tile_At_Borders_And_Coast();
    return handler.Calculate_GameZone_Neighbours_All();
}

}  // namespace

// Terrain, gold and field units all draw from one generator in sequence, so adding, removing or
// moving a draw changes the game of every seed. On false the game is left partly built.
bool Build_Full_Scenario(HeadlessAiGame& ai, unsigned seed) {
    if (!ai.Is_Ready()) return false;
    qv::CXRandomNumberGenerator random;
    random.Set_Seed(static_cast<long>(seed));
    qv::CXGameHandler& game = ai.Game();
    Paint_Terrain(ai.world.map, random);
    for (POID p = 0; p < kPlayers; ++p) {
        qv::CXGamePlayer* pPlayer = game.Create_GamePlayer("P", true, p);
        if (pPlayer == nullptr) return false;
        pPlayer->m_IsAlive = true;
        pPlayer->m_IsHuman = p == 0;
        pPlayer->m_Gold = 300 + random.Get_Random_Int(0, 400);
    }
    const qv::SGamePlay_ss4_Data play = ai.aiHooks.m_Play;
    // The span runs over C_Max_Players consecutive entries from player 0, so the players must lie
    // side by side in memory. The call comes before the field units read their owner's
    // m_UnitTypes.
    ai.provider.Init_UnitTypes_For_GamePlayer_Objects(play.m_Campaign, play.m_Scenario,
                                                      std::span<qv::CXGamePlayer>(game.Get_GamePlayer(0), qv::C_Max_Players));
    game.Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___WAR);
    const int zones = kProvinceRows * kProvinceCols;
    for (int z = 0; z < zones; ++z) {
        // The last argument numbers the objects without overlap: settlements 0 to 69, garrisons 70
        // to 139, field units from 140.
        if (game.Create_GameObject_Building(Owner_Of_Province(z), Settlement_Tile(z), 1, true, z) == nullptr) return false;
    }
    for (int z = 0; z < zones; ++z) {
        const POID owner = Owner_Of_Province(z);
        int type = 0;
        ai.provider.Get_UnitType_Garrison(play.m_Campaign, play.m_Scenario, owner, type);
        if (game.Create_GameObject_Unit(owner, Settlement_Tile(z), type, true, zones + z) == nullptr) return false;
    }
    for (int i = 0; i < kFieldUnits; ++i) {
        // The province is drawn and the owner follows from it, so players with two province
        // columns get about twice as many field units.
        const int z = random.Get_Random_Int(0, zones - 1);
        const POID owner = Owner_Of_Province(z);
        const qv::CXList<int>& types = game.Get_GamePlayer(owner)->m_UnitTypes;
        const int type = types.empty() ? 0 : types[static_cast<std::size_t>(random.Get_Random_Int(0, static_cast<int>(types.size()) - 1))];
        const CXRowCol centre = Settlement_Tile(z);
        // A unit that finds no place in 200 attempts is left out without failing the build. Each
        // attempt draws again, so rejected tiles also shift the later draws.
        for (int attempt = 0; attempt < 200; ++attempt) {
            // The range reaches just past the province: around (3, 4) it covers rows 0 to 6 and
            // columns 0 to 8, and row 6 and column 8 belong to its neighbours. A unit can thus
            // start on another player's land.
            const CXRowCol t(centre.row + random.Get_Random_Int(-3, 3), centre.col + random.Get_Random_Int(-4, 4));
            if (!qv::TILE_HELPERSYSTEM_ID_LEGAL(t) || !game.Can_Place_Unit_At_Tile(t)) continue;
            if (ai.world.map.Is_Tile_Mountain(t.row, t.col) || ai.world.map.Is_Tile_Swamp(t.row, t.col) ||
                game.Is_GameBuilding_Present_At_Tile(t)) {
                continue;
            }
            if (qv::CXGameUnit* pUnit = game.Create_GameObject_Unit(owner, t, type, true, 2 * zones + i)) {
                pUnit->m_Experiance = random.Get_Random_Int(0, 300);
                // Takes off at most half the maximum: 100 points leave 50 to 100. The lower bound
                // of 1 keeps the unit alive.
                pUnit->m_HealthPoints = static_cast<std::uint8_t>(
                    std::max(1, pUnit->m_MaxHealthPoints - random.Get_Random_Int(0, pUnit->m_MaxHealthPoints / 2)));
                // Every fourth index joins a group: i = 12 gets id 12 % 9 = 3, so ids run from 0
                // to 8 whoever the owner is.
                if (i % 4 == 0) {
                    pUnit->m_bgInGroup = true;
                    pUnit->m_bgID = i % 9;
                }
                break;
            }
        }
    }
    // Comes after the settlements are placed, because the zone updates inside go over the game's
    // buildings.
    if (!Write_Province_Files(game, ai.world.Folder())) return false;
    game.Get_VisionHandler().Set_Vision_Player(0, true);
    // It plays as the first scenario of the first campaign.
    return ai.brain.m_UnitBuild.Build_Data(0, 0);
}

}  // namespace qv_test
