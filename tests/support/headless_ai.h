#pragma once
// The computer opponent on a headless game, with a rules-only application: moves go through
// the pathfinder's steps and the rules' move, conquest gold follows the settlement type and the
// difficulty level, and the end of a turn is handed back to the test driver. Time runs on the
// engine's manual clock; the frame clock reads it. Free of any test framework, so benchmarks
// and the soak link it too.
//
//     qv_test::HeadlessAiGame ai({.human = 0});
//     qv_test::Build_Full_Scenario(ai, 7u);
//     ai.Play_Computer_Turn(1);
//
// A game's player 0 is the human unless the options say otherwise.
#include <cstdint>
#include <functional>

#include "ai/CXaiAppHooks.h"
#include "ai/CXaiBRAIN.h"
#include "ai/CXaiGFXRenderer.h"
#include "ai/CXaiPhysicalBODY.h"
#include "engine/core/CXFrameClock.h"
#include "game/CXAppDefineProvider.h"
#include "game/CXAppPlayerDisplayData.h"
#include "game/CXDifficultyHandler.h"
#include "game/CXGPathfindHandler.h"
#include "platform/AppGameLayer.h"
#include "stage/clock.h"
#include "stage/ref.h"
#include "stage/scene.h"
#include "tests/support/headless_game.h"

namespace qv_test {

// The rules' own seam: an ordered move walks this turn's steps of the pathfinder and ends with
// the rules' move; other moves (retreats) are left to the rules.
class RulesOnlyGameHooks : public HeadlessHooks {
public:
    bool Move_GameObject(qv::GOID object, const qv::CXRowCol& tile, qv::E_UNITMOVE_TYPE type, bool flag) override;

    qv::CXGameHandler* m_pGame = nullptr;
    qv::CXGPathfindHandler* m_pPathfind = nullptr;
    int m_Moves = 0;
};

// What the computer opponent asks of the application, answered by the rules alone.
class RulesOnlyAiHooks : public qv::CXaiAppHooks {
public:
    qv::SGamePlay_ss4_Data Get_GamePlay_Data() const override { return m_Play; }
    bool Activate_Tile(const qv::CXRowCol& tile, bool flag, const qv::CXPoint& offset) override;
    void End_Turn__For_Player() override;
    bool Get_GameLayer_Scale(float& scale) const override;
    bool Set_GameLayer_Scale(float scale) override;
    // The settlement type's conquest gold times the difficulty's human or computer factor, truncated.
    int Get_Player_Gold___Building_Conquer(qv::POID player, qv::GOID settlement, int difficulty) const override;

    qv::SGamePlay_ss4_Data m_Play;
    const qv::CXGameHandler* m_pGame = nullptr;
    const qv::CXDifficultyHandler* m_pDifficulty = nullptr;
    // Called at every end of a turn (the driver may start the next one from it).
    std::function<void()> m_OnEndTurn;
    int m_EndTurns = 0;
    int m_TilesActivated = 0;
    float m_Scale = 0.85f;
    bool m_HasGameLayer = true;
};

// The frame clock as the GUI layer keeps it, reading the engine's (manual) wall clock.
class ManualFrameClock : public qv::CXFrameClock {
public:
    ManualFrameClock();
    ~ManualFrameClock() override;
    qv::CXTime Get_Start_Time() const override { return m_Start; }
    qv::CXTime Get_Current_Frame_Time() const override;

private:
    qv::CXTime m_Start;
};

struct SXTurnStats {
    int updates = 0;  // paced updates that acted
    int refills = 0;
    bool ended = false;
};

class HeadlessAiGame {
public:
    explicit HeadlessAiGame(HeadlessGameOptions options = {});
    ~HeadlessAiGame();
    HeadlessAiGame(const HeadlessAiGame&) = delete;
    HeadlessAiGame& operator=(const HeadlessAiGame&) = delete;

    bool Is_Ready() const { return m_Ready; }
    qv::CXGameHandler& Game() { return world.game; }

    // Moves the manual clock on.
    void Advance_Milliseconds(int ms) { clock.advance_microseconds(static_cast<std::int64_t>(ms) * 1000); }
    // Begins the player's computer turn with the game's play setting.
    bool Begin_Computer_Turn(qv::POID player);
    // One frame after the clock moved on by the body's pending delay.
    bool Step_Frame();
    // Begins the turn and plays it to its end (at most maxFrames frames).
    SXTurnStats Play_Computer_Turn(qv::POID player, int maxFrames = 20000);

    stage::ManualClock clock;
    ManualFrameClock frameClock;
    HeadlessGame world;
    RulesOnlyGameHooks gameHooks;
    RulesOnlyAiHooks aiHooks;
    qv::CXGPathfindHandler pathfind;
    qv::CXDifficultyHandler difficulty;
    qv::CXAppDefineProvider provider;
    qv::CXAppPlayerDisplayData display;
    // The map layer the pathfinder draws its debug marks on, when no game layer exists yet.
    stage::Ref<AppGameLayer> gameLayer;
    stage::Ref<stage::Layer> guiLayer;
    qv::CXaiGFXRenderer renderer;
    qv::CXaiPhysicalBODY body;
    qv::CXaiBRAIN brain;

private:
    bool m_Ready = false;
};

// A full scenario of the seed: six players (player 0 the human) all at war, a 44 x 82 map of
// 70 provinces (distances and neighbours read from generated files) with hills, forests,
// mountains, swamps and rivers with and without roads (bridges), one settlement with a garrison
// in every province and 170 units in the field, 310 objects in all. The same seed gives the
// same game.
bool Build_Full_Scenario(HeadlessAiGame& ai, unsigned seed);

}  // namespace qv_test
