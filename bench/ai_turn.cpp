// Whole computer turns on the generated full scenario (310 objects, six players all at war, 70
// provinces with distances, rivers and bridges), played by the rules alone with the manual clock
// advanced by the pending delay before each frame. Planning is the start of thinking and every
// step routine's call; a frame is one paced update (a refill and an action). The counters give the median and worst planning time of a turn in ms, the worst
// frame in ms, refills per step, steps cut at 201 calls, and the pathfinder and forecast calls
// of the queries per turn. Times are the thread's processor time, less the cost of reading it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <utility>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "ai/QVaiTacticalQueries.h"
#include "game/CXGameHandler.h"
#include "tests/support/headless_ai.h"

namespace {

// The thread's processor time: on a shared machine it leaves out the time others take.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
    }
};

constexpr unsigned kSeed = 7u;
constexpr int kGameTurns = 4;
constexpr int kComputerPlayers = 5;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// What a pair of clock reads adds to the span between them (the reads are system calls): the
// least of many back-to-back pairs, taken off every timed span.
double Clock_Pair_Ms() {
    Clock::duration least = Clock::duration::max();
    for (int i = 0; i < 2000; ++i) {
        const auto a = Clock::now();
        least = std::min(least, Clock::now() - a);
    }
    return Ms(least);
}
double g_ClockPairMs = 0.0;

double Span_Ms(Clock::time_point start) { return std::max(0.0, Ms(Clock::now() - start) - g_ClockPairMs); }

// The schedule's routines, each timed into the planning time of the running turn.
std::array<qv::FXaiStepRoutine, qv::CXaiBRAIN::C_Numof_Steps + 1> g_Schedule{};
double g_RoutineMs = 0.0;

template <int Step>
bool Timed_Routine(qv::CXaiBRAIN& brain, qv::POID player) {
    const auto start = Clock::now();
    const bool queued = g_Schedule[Step](brain, player);
    g_RoutineMs += Span_Ms(start);
    return queued;
}

template <int... Steps>
void Time_Routines(qv::CXaiBRAIN& brain, std::integer_sequence<int, Steps...>) {
    ((g_Schedule[Steps + 1] = brain.Get_Step_Routine(Steps + 1)), ...);
    ((g_Schedule[Steps + 1] != nullptr ? brain.Set_Step_Routine(Steps + 1, Timed_Routine<Steps + 1>) : void()), ...);
}

struct STurnFigures {
    double planningMs = 0.0;
    double worstFrameMs = 0.0;
    int refills = 0;
    int cappedSteps = 0;
};

STurnFigures Play_Turn(qv_test::HeadlessAiGame& ai, qv::POID player) {
    STurnFigures figures;
    g_RoutineMs = 0.0;
    auto start = Clock::now();
    ai.Begin_Computer_Turn(player);
    const double beginMs = Span_Ms(start);
    while (ai.body.Is_GameControl_Active()) {
        const bool refill = ai.body.Get_Next_Index() >= static_cast<int>(ai.body.Get_Actions().size());
        const int step = ai.brain.Get_Step();
        const int repeat = ai.brain.Get_Repeat_Count();
        ai.Advance_Milliseconds(ai.body.Get_Delay());
        start = Clock::now();
        ai.body.Update_GameControl();
        const double ms = Span_Ms(start);
        figures.worstFrameMs = std::max(figures.worstFrameMs, ms);
        if (refill && ai.body.Is_GameControl_Active()) {
            figures.refills += 1;
            if (repeat == qv::CXaiBRAIN::C_Max_Step_Repeats && ai.brain.Get_Step() != step) figures.cappedSteps += 1;
        }
    }
    figures.planningMs = beginMs + g_RoutineMs;
    return figures;
}

void BM_ComputerTurns_FullScenario(benchmark::State& state) {
    std::vector<double> planning;
    double worstFrame = 0.0;
    long refills = 0;
    long capped = 0;
    qv::SXaiQueryCounters counters;
    g_ClockPairMs = Clock_Pair_Ms();
    for (auto _ : state) {
        qv_test::HeadlessAiGame ai({.folder = std::filesystem::temp_directory_path() / "ironvaunt_bench_ai_turn"});
        if (!qv_test::Build_Full_Scenario(ai, kSeed)) {
            state.SkipWithError("no scenario");
            return;
        }
        Time_Routines(ai.brain, std::make_integer_sequence<int, qv::CXaiBRAIN::C_Numof_Steps>());
        qv::aiX__Query_Counters() = {};
        for (int turn = 0; turn < kGameTurns; ++turn) {
            for (qv::POID p = 1; p <= kComputerPlayers; ++p) {
                const STurnFigures figures = Play_Turn(ai, p);
                planning.push_back(figures.planningMs);
                worstFrame = std::max(worstFrame, figures.worstFrameMs);
                refills += figures.refills;
                capped += figures.cappedSteps;
            }
            ai.Game().End_Turn();
        }
        counters = qv::aiX__Query_Counters();
    }
    std::sort(planning.begin(), planning.end());
    const double turns = static_cast<double>(planning.size());
    state.counters["clock_pair_us"] = g_ClockPairMs * 1000.0;
    state.counters["planning_median_ms"] = planning[planning.size() / 2];
    state.counters["planning_worst_ms"] = planning.back();
    state.counters["frame_worst_ms"] = worstFrame;
    state.counters["refills_per_step"] = static_cast<double>(refills) / (turns * qv::CXaiBRAIN::C_Numof_Steps);
    state.counters["steps_at_cap"] = static_cast<double>(capped);
    const double turnsOfOneGame = kGameTurns * kComputerPlayers;
    state.counters["pathfinder_per_turn"] = static_cast<double>(counters.pathfinder) / turnsOfOneGame;
    state.counters["forecast_per_turn"] = static_cast<double>(counters.forecast) / turnsOfOneGame;
}
BENCHMARK(BM_ComputerTurns_FullScenario)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
