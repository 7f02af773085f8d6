// Time of one Texas Hold'em decision, which the play script makes synchronously inside a frame. The
// slowest is the first turn of a betting round after the flop, when the seat's hand is analysed
// against every holding of every class; later turns of the round reuse that analysis.
#include "bench/BenchTables.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/HoldemAi.h"

#include <benchmark/benchmark.h>

namespace {

// Seat 7 holds A-J of hearts on a flop of 9 of hearts, 10 of clubs, 2 of hearts.
struct FlopTable : BoardAiBenchTable {
    FlopTable() {
        view.hole = benchCards(
            {CardCode::compose(CARD_RANK_ACE, SUIT_HEARTS), CardCode::compose(CARD_RANK_JACK, SUIT_HEARTS)});
        view.board = benchCards({CardCode::compose(CARD_RANK_NINE, SUIT_HEARTS),
                                 CardCode::compose(CARD_RANK_TEN, SUIT_CLUBS),
                                 CardCode::compose(CARD_RANK_TWO, SUIT_HEARTS)});
    }
};

void flopFirstTurn(benchmark::State& state) {
    FlopTable table;
    int actions = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = -1;
        actions += holdemAiDecide(table.view, 3, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

// The same with the flop's last card changing every turn, so the holdings are valued afresh each time,
// as for the first seat to act after the flop.
void flopFirstTurnNewBoard(benchmark::State& state) {
    FlopTable tables[2];
    tables[1].view.board.cards[2] = CardCode::compose(CARD_RANK_TWO, SUIT_CLUBS);
    int actions = 0, turn = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = -1;
        actions += holdemAiDecide(tables[turn++ & 1].view, 3, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

void flopLaterTurn(benchmark::State& state) {
    FlopTable table;
    BoardAiSeatMemory::roundAnalysed[7] = -1;
    holdemAiDecide(table.view, 3, 8, 8);
    int actions = 0;
    for (auto _ : state)
        actions += holdemAiDecide(table.view, 3, 8, 8);
    benchmark::DoNotOptimize(actions);
}

BENCHMARK(flopFirstTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(flopFirstTurnNewBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(flopLaterTurn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
