/*
 * Plays whole scenarios with a computer in every seat and checks the game after each round. AiSoak
 * starts a generated or shipped scenario, then repeats rounds: each player's turn runs frame by
 * frame, the rules end the turn, and the objects, the tile lookup and the saved text are checked.
 * The text check goes through ReadingGame, a second game that borrows the global modules and id
 * registers and puts them back. The first fault or a decided game stops the run, and the report
 * carries the result out. Text_Hash, Check_Soak_Objects and Read_And_Write_Gamestate also serve
 * callers on their own.
 */
#include "tests/support/soak.h"

#include <cstdio>
#include <span>
#include <vector>

#include "ai/CXaiSUB_Diplomacy.h"
#include "ai/CXaiSUB_UnitMacro.h"
#include "engine/core/CXRandomNumberGenerator.h"
#include "game/CGoldIncomeData.h"
#include "game/CXGameObject.h"
#include "game/CXGamePlayer.h"
#include "game/CXGameRoot.h"
#include "game/CXPlayerIncomeHandler.h"
#include "game/QVCampaignContent.h"
#include "tests/support/headless_ai.h"
#include "tests/support/scenario_start.h"

namespace qv_test {

using qv::CXRowCol;
using qv::GOID;
using qv::POID;

// 64-bit FNV-1a: each byte is XORed in before the multiplication, which wraps modulo 2^64. The
// bytes are taken as unsigned, so characters above 127 hash alike whether or not plain char is
// signed. Empty text gives the starting value, "cbf29ce484222325"; leading zeros are kept, so the
// result has 16 digits and the buffer needs 17.
std::string Text_Hash(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

namespace {

constexpr const char* kGeneratedMapName = "full_scenario.mpx";
// The id the rules treat as the human's. A computer plays this seat too, but conquest, vision,
// starting gold and the outcome still single it out.
constexpr POID kHuman = 0;
constexpr int kCompensationTurns = 5;

std::string At(int turn, POID player) { return "turn " + std::to_string(turn) + " player " + std::to_string(player); }

// The rules' side of the application: whose turn it is, the game played, and what a conquest
// does to the loser.
class SoakGameHooks : public RulesOnlyGameHooks {
public:
    POID Get_Player_In_Turn_ID() const override { return m_InTurn; }
    qv::SGamePlay_ss4_Data Get_GamePlay_Data() const override { return m_Play; }
    // The loser is paid compensation before the test for remaining settlements, so the payment is
    // made for the last one as well. With none left his units are released and he is marked dead.
    // Player 0 is exempt from both, so he can be without settlements and still be alive.
    void Event__Building_Conquered(POID /*newOwner*/, POID oldOwner) override {
        if (oldOwner == m_Human || !qv::Is_Valid_POID(oldOwner) || m_pGame == nullptr) return;
        if (m_pBrain != nullptr) m_pBrain->m_Helper.Give_AI_GameZone_Lost_Gold_Compensation(oldOwner);
        if (!m_pGame->Get_BuildingList(oldOwner).empty()) return;
        m_pGame->Release_All_Player_Units(oldOwner);
        if (qv::CXGamePlayer* pPlayer = m_pGame->Get_GamePlayer(oldOwner)) pPlayer->m_IsAlive = false;
    }

    qv::CXaiBRAIN* m_pBrain = nullptr;
    POID m_InTurn = kHuman;
    qv::SGamePlay_ss4_Data m_Play;
};

// A second game on a copy of the map, with a computer-diplomacy module of its own, that the
// saved text is read into. The rules reach the opponent's modules through one connection each,
// so the reading game's module is connected only while it reads and writes. The player and
// object ids are one register for every game: the playing game's are put back after the
// reading game used them, else its next units would find no free id.
class ReadingGame {
public:
    // Tiles are copied one by one into a node of its own, so reading a text leaves the playing map
    // alone. The source map must therefore be filled before this runs. Any failed step leaves
    // m_Ready false, and Read_And_Write then answers with an empty string.
    explicit ReadingGame(const qv::CXWorldmapNode& map) {
        const auto copy = [&map](const CXRowCol& t) { return map.Get_Tile(t.row, t.col); };
        m_Ready = Build_Map(m_Map, qv::CXRowsCols(map.Get_Numof_Rows(), map.Get_Numof_Cols()), copy) &&
                  Load_Shipped_Types(m_Types);
        if (!m_Ready) return;
        m_Hooks.m_pMap = &m_Map;
        m_Hooks.m_Human = kHuman;
        m_Diplomacy.Set_GameHandler(&m_Game);
        m_Game.Set_AppHooks(&m_Hooks);
        m_Game.Set_GameObjectTypeHandler(&m_Types);
        m_Ready = m_Diplomacy.Initialize();
        Connected([this] { m_Ready = m_Ready && m_Game.Initialize(m_Hooks.m_MapNodeID); });
    }
    // Shutting down runs under Connected as well, because it may touch the shared id registers
    // that the playing game still relies on.
    ~ReadingGame() {
        Connected([this] { m_Game.Shutdown(); });
        m_Diplomacy.Shutdown();
    }

    // The text read and written again, or "" when it is refused.
    std::string Read_And_Write(const std::string& text, const qv::CXString& mapName) {
        std::string again;
        Connected([&] {
            // Retrieving and building must both succeed before anything is written. The text is
            // written with the turn number just read, so a turn lost in reading shows up as a
            // difference.
            if (m_Ready && m_Game.Retrieve_GamestateData_From_String(qv::CXString(text)) &&
                m_Game.Build_Gamestate_From_Retrieved_GamestateData()) {
                again = m_Game.Put_Current_GamestateData_Into_String(mapName, m_Game.Get_Turn()).Get_Std_String();
            }
        });
        return again;
    }

private:
    // Runs the work with this game's diplomacy module connected and no battle-group module, then
    // puts the playing game's modules and ids back.
    template <typename F>
    void Connected(F work) {
        qv::CXaiSUB_Diplomacy* pPlaying = qv::Get_aiSUB_Diplomacy();
        qv::CXaiSUB_UnitMacro* pGroups = qv::Get_aiSUB_UnitMacro();
        // Copies, not references: the work changes the registers in place, and the copies are
        // assigned back afterwards. The module pointers may be null, in which case null is what
        // gets connected again.
        const qv::CXGamePlayerIDHandler players = qv::rootGame.Get_PlayerIDHandler();
        const qv::CXGameObjectIDHandler objects = qv::rootGame.Get_ObjectIDHandler();
        qv::Connect_aiSUB_Diplomacy(&m_Diplomacy);
        qv::Connect_aiSUB_UnitMacro(nullptr);
        work();
        qv::Connect_aiSUB_Diplomacy(pPlaying);
        qv::Connect_aiSUB_UnitMacro(pGroups);
        qv::rootGame.Get_PlayerIDHandler() = players;
        qv::rootGame.Get_ObjectIDHandler() = objects;
    }

    bool m_Ready = false;
    qv::CXWorldmapHexa2D m_Map;
    HeadlessHooks m_Hooks;
    qv::CXGameObjectTypeHandler m_Types;
    qv::CXaiSUB_Diplomacy m_Diplomacy;
    qv::CXGameHandler m_Game;
};

}  // namespace

// Builds a reading game for this one call and tears it down again, which suits a single check. The
// soak keeps one alive across its turns instead of copying the map each time.
std::string Read_And_Write_Gamestate(const qv::CXWorldmapNode& map, const std::string& text, const std::string& mapName) {
    ReadingGame reading(map);
    return reading.Read_And_Write(text, qv::CXString(mapName));
}

namespace {

class AiSoak {
public:
    explicit AiSoak(const SXSoakOptions& options)
        : m_Options(options), m_Ai({.folder = {}, .logsDropLines = true, .human = kHuman}) {}

    // A failed start returns the report without a final text. Once started, the text is taken even
    // when a fault ended the loop, so the state at the fault can be looked at.
    SXSoakReport Run() {
        if (!Start()) return m_Report;
        for (int turn = 0; turn < m_Options.turns && m_Report.Sound() && m_Report.ended.empty(); ++turn) {
            Play_Game_Turn();
        }
        m_Report.finalText = Text();
        return m_Report;
    }

private:
    qv::CXGameHandler& Game() { return m_Ai.Game(); }
    std::string Text() const {
        return m_Ai.world.game.Put_Current_GamestateData_Into_String(m_MapName, m_Ai.world.game.Get_Turn()).Get_Std_String();
    }
    // Keeps the first fault, since later ones may just follow from it. Returning false lets a
    // caller report and leave in one statement.
    bool Fail(const std::string& why) {
        if (m_Report.fault.empty()) m_Report.fault = why;
        return false;
    }

    bool Start() {
        if (!m_Ai.Is_Ready()) return Fail("the headless computer opponent did not start");
        // Seeded before the scenario is started, so that random draws made during the start repeat
        // with the same seed too.
        qv::RandomNumberGenerator.Set_Seed(static_cast<long>(m_Options.seed));
        // A negative scenario number is raised to 0, so a generated game uses row 0 wherever a
        // scenario row is looked up, such as for the victory threshold.
        m_Play = {.m_Campaign = 0, .m_Scenario = std::max(m_Options.scenario, 0), .m_Difficulty = m_Options.difficulty};
        m_Ai.aiHooks.m_Play = m_Play;
        Connect_Hooks();
        if (!m_Income.Initialize()) return Fail("the income handler did not start");
        if (!(m_Options.scenario == C_Soak_Generated_Scenario ? Start_Generated() : Start_Shipped())) return false;
        // Every record plays as a computer; the rules' human id stays 0.
        for (POID p = 0; p < qv::C_Max_Players; ++p) {
            // A shipped start sets this flag on player 0, so clearing it has to wait until the
            // start is over.
            if (qv::CXGamePlayer* pPlayer = Game().Get_GamePlayer(p)) pPlayer->m_IsHuman = false;
        }
        // Made after the start because its constructor copies the map's tiles. The check that
        // follows covers the starting position before a turn is played.
        m_Reading = std::make_unique<ReadingGame>(m_Ai.world.map);
        return Check_Turn(0);
    }

    // The harness's hooks already know the map, game and pathfinding. Their pointers are carried
    // over before these hooks replace them on the game; without that the rules would find no map
    // node. The brain is added so that a conquest can pay compensation.
    void Connect_Hooks() {
        const RulesOnlyGameHooks& rules = m_Ai.gameHooks;
        m_Hooks.m_pMap = rules.m_pMap;
        m_Hooks.m_MapNodeID = rules.m_MapNodeID;
        m_Hooks.m_Human = rules.m_Human;
        m_Hooks.m_pGame = rules.m_pGame;
        m_Hooks.m_pPathfind = rules.m_pPathfind;
        m_Hooks.m_pBrain = &m_Ai.brain;
        m_Hooks.m_Play = m_Play;
        Game().Set_AppHooks(&m_Hooks);
        m_Income.Set_GameHandler(&Game());
        m_Income.Set_DifficultyHandler(&m_Ai.difficulty);
    }

    // The generated scenario keeps every pair of players at war: only the opponent's systems start.
    bool Start_Generated() {
        if (!Build_Full_Scenario(m_Ai, m_Options.seed)) return Fail("the generated scenario was not built");
        m_MapName = kGeneratedMapName;
        return Start_Opponent(false);
    }

    // A shipped scenario started in the application's order, as far as the rules go.
    bool Start_Shipped() {
        const qv::SXScenarioRow* pRow = qv::Get_Scenario_Row(0, m_Options.scenario);
        if (pRow == nullptr) return Fail("no shipped scenario " + std::to_string(m_Options.scenario));
        Use_Resource_Folder(m_Options.resources);
        ScenarioStart start(m_Ai.world);
        if (start.Run(*pRow) != E_START_STEP::NONE) return Fail("the shipped scenario did not start");
        m_MapName = pRow->pMapFile;
        // Covers the player records from player 0 to the last slot as one block, so they must lie
        // next to each other in the game handler.
        std::span<qv::CXGamePlayer> players(Game().Get_GamePlayer(0), qv::C_Max_Players);
        m_Ai.provider.Init_UnitTypes_For_GamePlayer_Objects(m_Play.m_Campaign, m_Play.m_Scenario, players);
        m_Ai.provider.Init_BuildingTypes_For_GamePlayer_Objects(m_Play.m_Campaign, m_Play.m_Scenario, players);
        Game().Get_VisionHandler().Set_Vision_Player(kHuman, true);
        if (!Start_Opponent(true)) return false;
        const qv::CXDifficultyLevel* pLevel = m_Ai.difficulty.Get_DifficultyLevel_Pointer(m_Play.m_Difficulty);
        // A difficulty without a level record leaves the gold unscaled, with a factor of 1.
        Game().Adjust_All_AI_Players_Gold_By_Modifier(pLevel != nullptr ? pLevel->m_AIStartGoldFactor : 1.0f);
        // Set after the opponent's start and the scaling, so neither changes the amount. It comes
        // from scenario row 0, whichever scenario is played.
        if (qv::CXGamePlayer* pHuman = Game().Get_GamePlayer(kHuman)) pHuman->m_Gold = qv::Get_Scenario_Row(0, 0)->startGold;
        return true;
    }

    // The order matters: the peace reset follows the rules' own scenario start, which could
    // otherwise replace it, and comes before the diplomacy module starts, so that the module
    // begins from the relations in force.
    bool Start_Opponent(bool peace) {
        qv::CXaiBRAIN& brain = m_Ai.brain;
        if (!brain.m_Diplomacy.Start_System(m_Play.m_Campaign, m_Play.m_Scenario)) return Fail("Start_System failed");
        Game().Get_VisionHandler().Update_Player_Vision(kHuman);
        if (!brain.m_UnitBuild.Build_Data(m_Play.m_Campaign, m_Play.m_Scenario)) return Fail("Build_Data failed");
        if (!Game().Start_New_Scenario()) return Fail("the rules did not start the scenario");
        if (peace) Game().Get_DiplomacyHandler().Reset(qv::E_DIPLOMACY_STATUS___PEACE);
        if (!brain.m_Diplomacy.Start_New_Scenario()) return Fail("Start_New_Scenario of the diplomacy failed");
        return true;
    }

    // One round: player 0 opens it while he is alive, otherwise the next player found does. The
    // rules' End_Turn runs once, after the last player, and not at all after a fault. The turn
    // number is read at the top, so messages and outcome name the round just played even after
    // End_Turn.
    void Play_Game_Turn() {
        const int turn = Game().Get_Turn();
        POID player = kHuman;
        bool more = Game().Get_GamePlayer(kHuman) != nullptr && Game().Get_GamePlayer(kHuman)->Is_Alive();
        if (!more) more = Game().Get_Next_Player_In_Turn(kHuman, player, false);
        m_RoundOpener = player;
        while (more && m_Report.Sound()) {
            if (!Play_Player_Turn(turn, player)) return;
            more = Game().Get_Next_Player_In_Turn(player, player, false);
        }
        if (!m_Report.Sound()) return;
        if (!Game().End_Turn()) {
            Fail("End_Turn failed in " + At(turn, player));
            return;
        }
        m_Report.gameTurns += 1;
        if (!Check_Turn(turn)) return;
        Check_Outcome(turn);
    }

    // One computer turn: the start of the turn, vision, then the body on the manual clock.
    bool Play_Player_Turn(int turn, POID player) {
        m_Hooks.m_InTurn = player;
        Game().Update_Player_Start_Turn(player);
        Game().Get_VisionHandler().Update_Player_Vision(player);
        // The counter runs on through the whole game, so one turn's share is a difference: 7
        // before and 8 after is one proper ending. A difference of 0 means the body stopped
        // without ending the turn, and 2 that it ended it twice; both are faults.
        const int endsBefore = m_Ai.aiHooks.m_EndTurns;
        m_Ai.Begin_Computer_Turn(player);
        for (int frame = 0; frame < m_Options.maxFramesPerTurn && m_Ai.body.Is_GameControl_Active(); ++frame) {
            // The application's frame rebuilds the tile lookup as well.
            Game().Update(0.0f);
            m_Ai.Step_Frame();
        }
        if (m_Ai.body.Is_GameControl_Active()) {
            return Fail(At(turn, player) + ": not ended after " + std::to_string(m_Options.maxFramesPerTurn) + " frames");
        }
        const int ends = m_Ai.aiHooks.m_EndTurns - endsBefore;
        if (ends != 1) return Fail(At(turn, player) + ": ended through End_Turn__For_Player " + std::to_string(ends) + " times");
        // A turn over the body's update limit is noted in the report but does not stop the run,
        // unlike one that uses up its frames.
        if (m_Ai.body.Get_Update_Count() > qv::CXaiPhysicalBODY::C_Max_Updates_Per_Turn) {
            m_Report.cutTurns.push_back({turn, player});
        }
        m_Report.computerTurns += 1;
        End_Turn_For_Player(turn, player);
        return true;
    }

    // What the application does when a turn ends, for the player whose turn it was. The round's
    // diplomacy and gold follow the human's turn, or the first turn of the round once he is out.
    void End_Turn_For_Player(int turn, POID player) {
        if (qv::CXGamePlayer* pPlayer = Game().Get_GamePlayer(player)) pPlayer->m_DoneThisTurn = true;
        // Without this return, diplomacy and income would run once per player instead of once per
        // round.
        if (player != m_RoundOpener) return;
        m_Ai.brain.Do_Diplomacy();
        // Turns divisible by five fetch real compensation data; the others pass an empty record.
        // Turn 10 pays it, turn 12 does not.
        const qv::CAIWeakCompGoldData compensation =
            turn % kCompensationTurns == 0 ? m_Ai.brain.m_Helper.AIWeakCompensation_Get_Data() : qv::CAIWeakCompGoldData{};
        m_Income.Event_New_Turn_Give_AI_Player_Gold(m_Play, compensation);
    }

    // Player 0 losing leaves the others playing; the game ends with his victory or when one
    // player alone holds settlements.
    void Check_Outcome(int turn) {
        const std::size_t owned = Game().Get_BuildingList(kHuman).size();
        // Zero stands for "not lost yet", so the first turn without settlements is kept and later
        // ones do not overwrite it.
        if (owned == 0 && m_Report.playerZeroLostTurn == 0) m_Report.playerZeroLostTurn = turn;
        // The test for more than zero keeps a player without settlements from winning on a
        // threshold of zero.
        if (owned > 0 && static_cast<int>(owned) >= qv::Get_Scenario_Row(0, m_Play.m_Scenario)->victoryThreshold) {
            m_Report.ended = "player 0 completed the scenario in turn " + std::to_string(turn);
            return;
        }
        // Counts the players who own settlements and remembers the last one. If player 0 has none
        // and player 3 has all 12, the count is 1 and the game ends in player 3's name; with two
        // owners it goes on.
        int holders = 0;
        POID holder = kHuman;
        for (POID p = 0; p < qv::C_Max_Players; ++p) {
            if (Game().Get_BuildingList(p).empty()) continue;
            ++holders;
            holder = p;
        }
        if (holders <= 1) {
            m_Report.ended = "only player " + std::to_string(holder) + " holds settlements in turn " + std::to_string(turn);
        }
    }

    bool Check_Turn(int turn) {
        const std::string where = "after turn " + std::to_string(turn) + ": ";
        if (const std::string why = Check_Soak_Objects(Game()); !why.empty()) return Fail(where + why);
        const std::string text = Text();
        // A refused text comes back empty and so differs from the original, which means one
        // comparison catches both a failed reading and a changed value.
        if (m_Reading->Read_And_Write(text, m_MapName) != text) {
            return Fail(where + "the game-state text does not read into a fresh game and write back the same");
        }
        return true;
    }

    SXSoakOptions m_Options;
    // Declared before m_Ai, so it is destroyed after it: the game holds a pointer to these hooks
    // and may still call them while shutting down. m_Reading is declared after m_Ai and goes
    // first, while the playing game is still there.
    SoakGameHooks m_Hooks;
    HeadlessAiGame m_Ai;
    qv::CXPlayerIncomeHandler m_Income;
    std::unique_ptr<ReadingGame> m_Reading;
    // The first player to play in the game turn under way.
    POID m_RoundOpener = kHuman;
    qv::SGamePlay_ss4_Data m_Play;
    qv::CXString m_MapName;
    SXSoakReport m_Report;
};

}  // namespace

// Returns the first broken rule as text, or an empty string when all hold. The update comes first
// because it rebuilds the tile lookup; without it the comparison below would run against old
// positions. Two tables are then filled from the object slots and compared with the lookup tile by
// tile.
std::string Check_Soak_Objects(qv::CXGameHandler& game) {
    game.Update(0.0f);
    const qv::CXGameobjectTileLookup& lookup = game.Get_GameobjectTileLookup();
    std::vector<GOID> units(static_cast<std::size_t>(qv::C_TileTable_Rows * qv::C_TileTable_Cols), -1);
    std::vector<GOID> buildings(units.size(), -1);
    for (GOID id = 0; id < qv::C_Max_GameObjects; ++id) {
        const qv::CXGameObject* pObject = game.Get_GameObject(id);
        if (pObject == nullptr || !pObject->Is_Ready_To_Use()) continue;
        if (pObject->m_ID != id) return "the object in slot " + std::to_string(id) + " has id " + std::to_string(pObject->m_ID);
        // A free id would be handed out again: the next object created would find its slot taken.
        if (!qv::rootGame.Get_ObjectIDHandler().Is_ID_Used(id)) {
            return "object " + std::to_string(id) + " holds an id the register has free";
        }
        const CXRowCol& t = pObject->m_Tile;
        // Must stay ahead of the indexing below, which has no bounds check of its own.
        if (!qv::TILE_HELPERSYSTEM_ID_LEGAL(t)) return "object " + std::to_string(id) + " stands off the map";
        // Units and settlements are kept apart, so a unit may stand in a settlement, while two
        // units or two settlements on one tile are a fault.
        std::vector<GOID>& cells = pObject->m_Kind == qv::E_GAMEOBJECT_KIND___UNIT ? units : buildings;
        // Row-major index: with 82 columns, row 2, column 5 is cell 2 * 82 + 5 = 169.
        GOID& cell = cells[static_cast<std::size_t>(t.row * qv::C_TileTable_Cols + t.col)];
        if (cell != -1) return "objects " + std::to_string(cell) + " and " + std::to_string(id) + " share a tile";
        cell = id;
    }
    for (int r = 0; r < qv::C_TileTable_Rows; ++r) {
        for (int c = 0; c < qv::C_TileTable_Cols; ++c) {
            const CXRowCol t(r, c);
            const GOID unit = units[static_cast<std::size_t>(r * qv::C_TileTable_Cols + c)];
            const GOID building = buildings[static_cast<std::size_t>(r * qv::C_TileTable_Cols + c)];
            // Compared both ways: a unit the lookup misses and one it reports on an empty tile are
            // both wrong. The id is asked for only where a unit was found, as an empty tile has
            // none to compare.
            const bool unitRight = lookup.Is_GameUnit_Present_At_Tile(t) == (unit != -1) &&
                                   (unit == -1 || lookup.Get_GameUnit_ID_At_Tile(t) == unit);
            const bool buildingRight = lookup.Is_GameBuilding_Present_At_Tile(t) == (building != -1) &&
                                       (building == -1 || lookup.Get_GameBuilding_ID_At_Tile(t) == building);
            if (!unitRight || !buildingRight) {
                return "the tile lookup is wrong at " + std::to_string(r) + "," + std::to_string(c);
            }
        }
    }
    return "";
}

// The soak lives for this one call; the report is returned by value and outlasts it.
SXSoakReport Run_Ai_Soak(const SXSoakOptions& options) { return AiSoak(options).Run(); }

}  // namespace qv_test
