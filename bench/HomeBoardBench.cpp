// Time of one Cincinnati or Criss Cross decision, which the play script makes synchronously inside a
// frame. The slow turn is a seat's first of a betting round, when its cards are analysed: Cincinnati
// takes the best five of up to eight cards and counts straight draws; Criss Cross also enumerates an
// opponent's lows against both lines and the lows the cards to come may make. Later turns of the round
// only renew the estimate. The declaration of a seat that did not bet the last round analyses afresh.
#include "bench/BenchTables.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/CincinnatiAi.h"
#include "opponents/decisions/CrissCrossAi.h"
#include "opponents/decisions/CrissCrossDeclare.h"

#include <benchmark/benchmark.h>

namespace {

CardCode card(uint8_t rank, uint8_t suit) {
    return CardCode::compose(rank, suit);
}

// A Friday Night table with antes; seat 7 holds A-2-J of hearts and the 5 of clubs.
struct EightSeats : BoardAiBenchTable {
    EightSeats() : BoardAiBenchTable(5) {
        view.venue = VENUE_FRIDAY_NIGHT;
        view.hole = benchCards({card(CARD_RANK_ACE, SUIT_HEARTS), card(CARD_RANK_TWO, SUIT_HEARTS),
                                card(CARD_RANK_FIVE, SUIT_CLUBS), card(CARD_RANK_JACK, SUIT_HEARTS)});
    }
};

const CardCode CINCINNATI_BOARD[4] = {card(CARD_RANK_NINE, SUIT_HEARTS), card(CARD_RANK_TEN, SUIT_CLUBS),
                                      card(CARD_RANK_FOUR, SUIT_SPADES), card(CARD_RANK_KING, SUIT_HEARTS)};

void cincinnatiFirstTurn(benchmark::State& state) {
    const auto round = static_cast<int16_t>(state.range(0));
    EightSeats table;
    for (int16_t i = 0; i < round; ++i)
        table.view.board.add(CINCINNATI_BOARD[i]);
    CincinnatiSplit split;
    split.card = 2;
    split.suit = SuitCode(SUIT_CLUBS);
    int actions = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = static_cast<int16_t>(round - 1);
        actions += cincinnatiAiDecide(table.view, split, round, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

// Dealt top, left, bottom, right, centre.
const CardCode CROSS[5] = {card(CARD_RANK_FOUR, SUIT_CLUBS), card(CARD_RANK_SIX, SUIT_SPADES),
                           card(CARD_RANK_EIGHT, SUIT_DIAMONDS), card(CARD_RANK_SEVEN, SUIT_HEARTS),
                           card(CARD_RANK_QUEEN, SUIT_HEARTS)};

CrissCrossLines crossAt(int16_t round) {
    CrissCrossLines lines;
    const int column[3] = {0, 2, 4}, row[3] = {1, 3, 4};
    for (int i : column)
        if (round > i)
            lines.column.add(CROSS[i]);
    for (int i : row)
        if (round > i)
            lines.row.add(CROSS[i]);
    return lines;
}

void crissCrossFirstTurn(benchmark::State& state) {
    const auto round = static_cast<int16_t>(state.range(0));
    EightSeats table;
    const CrissCrossLines lines = crossAt(round);
    int actions = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = static_cast<int16_t>(round - 1);
        actions += crissCrossAiDecide(table.view, lines, round, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

void crissCrossLaterTurn(benchmark::State& state) {
    EightSeats table;
    const CrissCrossLines lines = crossAt(2);
    BoardAiSeatMemory::roundAnalysed[7] = 1;
    crissCrossAiDecide(table.view, lines, 2, 8, 8);
    int actions = 0;
    for (auto _ : state)
        actions += crissCrossAiDecide(table.view, lines, 2, 8, 8);
    benchmark::DoNotOptimize(actions);
}

void crissCrossDeclareAfresh(benchmark::State& state) {
    EightSeats table;
    const CrissCrossLines lines = crossAt(5);
    int declared = 0;
    for (auto _ : state) {
        BoardAiSeatMemory::roundAnalysed[7] = 4;
        HiLoDeclaration declaration;
        CrissCrossLine line = CRISS_CROSS_COLUMN;
        crissCrossAiDeclare(table.view, lines, declaration, line);
        declared += static_cast<int>(declaration) + static_cast<int>(line);
    }
    benchmark::DoNotOptimize(declared);
}

BENCHMARK(cincinnatiFirstTurn)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(crissCrossFirstTurn)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
BENCHMARK(crissCrossLaterTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(crissCrossDeclareAfresh)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
