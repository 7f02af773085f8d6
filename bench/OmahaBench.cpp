// Time of one Omaha or Omaha Hi-Lo decision, which the play script makes synchronously inside a frame.
// The slowest is the first turn of a betting round after the flop, when the seat's hand is judged
// against every two-card holding and the outs of the cards to come are counted; on the river each
// holding takes ten board triples, and Hi-Lo judges the lows as well. Later turns of the round
// reuse that analysis.
#include "bench/BenchTables.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/OmahaAi.h"

#include <benchmark/benchmark.h>

namespace {

// Eight seats: seats 0..6 have bet, raised and called; seat 7 is to act with A K J T, two hearts,
// on a board of 9, 2 and 5 of hearts and more.
struct OmahaTable : BoardAiBenchTable {
    explicit OmahaTable(int16_t boardCards) {
        view.hole = benchCards(
            {CardCode::compose(CARD_RANK_ACE, SUIT_HEARTS), CardCode::compose(CARD_RANK_KING, SUIT_HEARTS),
             CardCode::compose(CARD_RANK_JACK, SUIT_CLUBS), CardCode::compose(CARD_RANK_TEN, SUIT_SPADES)});
        const CardCode board[5] = {
            CardCode::compose(CARD_RANK_NINE, SUIT_HEARTS), CardCode::compose(CARD_RANK_TWO, SUIT_HEARTS),
            CardCode::compose(CARD_RANK_FIVE, SUIT_DIAMONDS), CardCode::compose(CARD_RANK_QUEEN, SUIT_CLUBS),
            CardCode::compose(CARD_RANK_FOUR, SUIT_SPADES)};
        for (int16_t i = 0; i < boardCards; ++i)
            view.board.add(board[i]);
    }
};

using Decide = AiAction (*)(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);

void firstTurn(benchmark::State& state, Decide decide) {
    const auto round = static_cast<int16_t>(state.range(0));
    OmahaTable table(round);
    int actions = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = -1;
        actions += decide(table.view, round, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

// The same with the board's last card changing every turn, so the holdings are valued afresh each
// time, as for the first seat to act after a card is dealt.
void firstTurnNewBoard(benchmark::State& state, Decide decide) {
    const auto round = static_cast<int16_t>(state.range(0));
    OmahaTable tables[2] = {OmahaTable(round), OmahaTable(round)};
    CardCode& last = tables[1].view.board.cards[round - 1];
    last = CardCode::compose(last.rank(), last.suit() == SUIT_CLUBS ? SUIT_SPADES : SUIT_CLUBS);
    int actions = 0, turn = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = -1;
        actions += decide(tables[turn++ & 1].view, round, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

void laterTurn(benchmark::State& state, Decide decide) {
    const auto round = static_cast<int16_t>(state.range(0));
    OmahaTable table(round);
    BoardAiSeatMemory::roundAnalysed[7] = -1;
    decide(table.view, round, 8, 8);
    int actions = 0;
    for (auto _ : state)
        actions += decide(table.view, round, 8, 8);
    benchmark::DoNotOptimize(actions);
}

void omahaFirstTurn(benchmark::State& state) {
    firstTurn(state, &omahaAiDecide);
}
void omahaHiLoFirstTurn(benchmark::State& state) {
    firstTurn(state, &omahaHiLoAiDecide);
}
void omahaFirstTurnNewBoard(benchmark::State& state) {
    firstTurnNewBoard(state, &omahaAiDecide);
}
void omahaHiLoFirstTurnNewBoard(benchmark::State& state) {
    firstTurnNewBoard(state, &omahaHiLoAiDecide);
}
void omahaHiLoLaterTurn(benchmark::State& state) {
    laterTurn(state, &omahaHiLoAiDecide);
}

// The argument is the round: the board cards dealt (3 the flop, 4 the turn, 5 the river).
BENCHMARK(omahaFirstTurn)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(omahaHiLoFirstTurn)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(omahaFirstTurnNewBoard)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(omahaHiLoFirstTurnNewBoard)->DenseRange(3, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(omahaHiLoLaterTurn)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
