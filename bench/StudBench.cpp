// Time of one stud decision, which the play script makes synchronously inside a frame. The slowest is
// the first turn of a street, when the seat's cards are compared with every completion of each
// opponent's hidden cards; on the seventh street those are three cards, the split games judge every
// completion twice, and Baseball values a completion of four wild cards or more by the rules. Later
// turns of a street reuse the analysis.
#include "opponents/decisions/StudAi.h"
#include "opponents/decisions/StudAiSeatMemory.h"
#include "support/StudAiTable.h"

#include <benchmark/benchmark.h>

namespace {

// Up to seven seats on the seventh street (5 Card Stud: the second): seat 0 decides facing a bet and a
// raise; every other seat has bet, raised or called.
struct StudTable : StudAiTable {
    StudTable(GameIndex game, int16_t seats) : StudAiTable(seats, game) {
        static const char* const HOLE[7] = {"Ah 2d 5c", "Kd Kc 7s", "Qh Jh 9d", "Tc Td 3s",
                                            "8s 8c 4d", "6h 6d Js", "9c 9h 2c"};
        static const char* const UP[7] = {"3h 4s 6c Th", "Ks 2h 7d Jd", "As Qd 5s 2s", "Ts 4h 3c 8d",
                                          "Qc 5h 7c Jc", "6s 4c Ad 5d", "Kh 8h Qs 9s"};
        static const char* const FIVE_HOLE[7] = {"Ah", "Kd", "Qh", "Tc", "8s", "6h", "9c"};
        static const char* const FIVE_UP[7] = {"3h", "Ks", "Ad", "Td", "Qc", "6s", "Kh"};
        // Baseball with wild cards showing: completions of four wild cards and more are valued by the rules.
        static const char* const WILD_UP[3] = {"3h 4s 6c Th", "Ks 3d 9h Jd", "As 9c 5s 2s"};
        static const char* const WILD_HOLE[3] = {"Ah 2d 5c", "Kd Kc 7s", "Qh Jh 8d"};
        const bool five = view.fiveCardStud();
        const bool wildShowing = view.baseball() && seats == 3;
        for (int16_t s = 0; s < seats; ++s)
            deal(s,
                 five          ? FIVE_HOLE[s]
                 : wildShowing ? WILD_HOLE[s]
                               : HOLE[s],
                 five          ? FIVE_UP[s]
                 : wildShowing ? WILD_UP[s]
                               : UP[s]);
        pot.beginRound(static_cast<int16_t>(1 % seats), RAISE_CAP);
        pot.bet(10);
        if (seats > 2)
            pot.raise(10);
        for (int16_t s = 3; s < seats; ++s)
            pot.call();
    }
};

// Arguments: the game, the players dealt in.
void firstTurnOfTheStreet(benchmark::State& state) {
    const auto game = static_cast<GameIndex>(state.range(0));
    const auto seats = static_cast<int16_t>(state.range(1));
    StudTable table(game, seats);
    const int16_t street = table.view.dealKind == DEAL_FIVE_STUD ? 2 : 7;
    // The evaluator builds its tables at first use, before the timing.
    int actions = studAiDecide(table.view, street, seats, seats, 5);
    for (auto _ : state) {
        StudAiSeatMemory::streetAnalysed[0] = -1;
        actions += studAiDecide(table.view, street, seats, seats, 5);
    }
    benchmark::DoNotOptimize(actions);
}

void laterTurnOfTheStreet(benchmark::State& state) {
    const auto game = static_cast<GameIndex>(state.range(0));
    const auto seats = static_cast<int16_t>(state.range(1));
    StudTable table(game, seats);
    StudAiSeatMemory::streetAnalysed[0] = -1;
    studAiDecide(table.view, 7, seats, seats, 5);
    int actions = 0;
    for (auto _ : state)
        actions += studAiDecide(table.view, 7, seats, seats, 5);
    benchmark::DoNotOptimize(actions);
}

BENCHMARK(firstTurnOfTheStreet)
    ->ArgNames({"game", "seats"})
    ->ArgsProduct({{GAME_7_CARD_STUD_HI_LO}, {2, 3, 4, 7}})
    ->ArgsProduct({{GAME_MURDER, GAME_HIGH_CHICAGO}, {2, 3, 4}})
    ->Args({GAME_THE_BITCH, 3})
    ->Args({GAME_7_CARD_STUD, 3})
    ->Args({GAME_BASEBALL, 3})
    ->Args({GAME_5_CARD_STUD, 2})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(laterTurnOfTheStreet)->Args({GAME_7_CARD_STUD_HI_LO, 3})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
