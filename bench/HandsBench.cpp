// Whole hands per second on the virtual clock: the deal and play scripts, the betting turn, the
// opponents' decisions (or quick random ones) and the showdown, through the real table, with the
// simulation's checks off. The figure is hands per second of one core.
#include "support/HandSimulation.h"

#include <benchmark/benchmark.h>

namespace {

void playHands(benchmark::State& state, GameIndex game, int seats, bool realDecisions) {
    SimulationSetup setup;
    setup.game = game;
    setup.seats = seats;
    setup.level = 3;
    setup.seed = 7;
    setup.money = {2500, 1500, 600};
    setup.realDecisions = realDecisions;
    HandSimulation simulation(setup);
    int64_t hands = 0;
    for (auto _ : state) {
        const SimulationResult result = simulation.play(100, false);
        hands += result.hands;
        benchmark::DoNotOptimize(result.steps);
    }
    state.SetItemsProcessed(hands);
    state.counters["hands/s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(playHands, TexasHoldem4, GAME_TEXAS_HOLDEM, 4, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playHands, TexasHoldem8Friday, GAME_FRIDAY_TEXAS_HOLDEM, 8, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playHands, Omaha4, GAME_OMAHA, 4, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playHands, OmahaHiLo6Friday, GAME_FRIDAY_OMAHA_HI_LO, 6, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playHands, Cincinnati5, GAME_CINCINNATI, 5, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playHands, CrissCross5, GAME_CRISS_CROSS, 5, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(playHands, TexasHoldem6Quick, GAME_TEXAS_HOLDEM, 6, false)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
