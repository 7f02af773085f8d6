// Time of one draw-game decision, which the play script makes synchronously inside a frame. The
// slowest are the first turns before the draw, when the hand is classified and weighed against every
// other seat: 5 Card Draw weighs a draw plan against the made hand, Lowball the best of three draws
// against the made low; and the discard choices, which classify the hand again.
#include "bench/BenchTables.h"
#include "cards/CardList.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/DrawAi.h"
#include "opponents/decisions/DrawAiSeatMemory.h"
#include "opponents/decisions/LowballAi.h"
#include "table/BettingPot.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Eight seats before the draw: seats 0..6 have bet, raised and called; seat 7 is to act.
struct FirstIntervalTable {
    std::unique_ptr<SeatPersonality> players[DRAW_AI_SEATS];
    BettingPot pot;
    DrawAiView view;

    explicit FirstIntervalTable(CardList hand) {
        for (auto& p : players)
            p = std::make_unique<SeatPersonality>();
        betRaisedAndCalled(pot, DRAW_AI_SEATS);
        for (int16_t s = 0; s < DRAW_AI_SEATS; ++s) {
            view.active[s] = true;
            view.potIndex[s] = s;
        }
        view.seat = 7;
        view.player = players[7].get();
        view.pot = &pot;
        view.smallBet = 10;
        view.hand = hand;
    }
};

// Ace high with four hearts: the plan is weighed against the made hand.
CardList fourFlush() {
    return benchCards(
        {CardCode::compose(CARD_RANK_ACE, SUIT_HEARTS), CardCode::compose(CARD_RANK_NINE, SUIT_HEARTS),
         CardCode::compose(CARD_RANK_FIVE, SUIT_HEARTS), CardCode::compose(CARD_RANK_TWO, SUIT_HEARTS),
         CardCode::compose(CARD_RANK_KING, SUIT_SPADES)});
}

// K-7-5-3-2: the made low against the draws of one, two and three cards.
CardList kingSeven() {
    return benchCards(
        {CardCode::compose(CARD_RANK_KING, SUIT_CLUBS), CardCode::compose(CARD_RANK_SEVEN, SUIT_DIAMONDS),
         CardCode::compose(CARD_RANK_FIVE, SUIT_HEARTS), CardCode::compose(CARD_RANK_THREE, SUIT_SPADES),
         CardCode::compose(CARD_RANK_TWO, SUIT_CLUBS)});
}

void drawFirstTurn(benchmark::State& state) {
    FirstIntervalTable table(fourFlush());
    int actions = 0;
    for (auto _ : state) {
        DrawAiSeatMemory::intervalAnalysed[7] = 0;
        actions += drawAiDecide(table.view, 1, 8, 8, 1);
    }
    benchmark::DoNotOptimize(actions);
}

void drawLaterTurn(benchmark::State& state) {
    FirstIntervalTable table(fourFlush());
    drawAiDecide(table.view, 1, 8, 8, 1);
    int actions = 0;
    for (auto _ : state)
        actions += drawAiDecide(table.view, 1, 8, 8, 1);
    benchmark::DoNotOptimize(actions);
}

void drawDiscards(benchmark::State& state) {
    FirstIntervalTable table(fourFlush());
    int flags[DRAW_HAND_SIZE];
    for (auto _ : state) {
        DrawAiSeatMemory::intervalAnalysed[7] = 0;
        drawAiChooseDiscards(table.view, flags, 8);
        benchmark::DoNotOptimize(flags);
    }
}

void lowballFirstTurn(benchmark::State& state) {
    FirstIntervalTable table(kingSeven());
    int actions = 0;
    for (auto _ : state) {
        DrawAiSeatMemory::intervalAnalysed[7] = 0;
        actions += lowballAiDecide(table.view, 1, 8, 8);
    }
    benchmark::DoNotOptimize(actions);
}

void lowballDiscards(benchmark::State& state) {
    FirstIntervalTable table(kingSeven());
    int flags[DRAW_HAND_SIZE];
    for (auto _ : state) {
        DrawAiSeatMemory::intervalAnalysed[7] = 0;
        lowballAiChooseDiscards(table.view, flags, 8);
        benchmark::DoNotOptimize(flags);
    }
}

BENCHMARK(drawFirstTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawLaterTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(drawDiscards)->Unit(benchmark::kMicrosecond);
BENCHMARK(lowballFirstTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(lowballDiscards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
