// Evaluations per second of the hand evaluator on random hands, the inner loop of every
// computer decision. The hands are dealt before timing; each run walks the same hands.
#include "cards/CardList.h"
#include "cards/HandEvaluator.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int HAND_COUNT = 1 << 16;

struct Setting {
    int high, acesHigh, acesLow, straightsAndFlushes;
};
constexpr Setting HIGH = {1, 1, 1, 1};
constexpr Setting EIGHT_OR_BETTER_LOW = {0, 1, 1, 0};
constexpr Setting LOWBALL = {0, 0, 1, 0};

// HAND_COUNT hands of `count` different cards, `wild` of them replaced by wild cards.
std::vector<CardList> dealHands(int count, int wild, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<CardCode> deck;
    for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
        for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
            deck.push_back(CardCode::compose(rank, suit));
    std::vector<CardList> hands(HAND_COUNT);
    for (CardList& hand : hands) {
        for (int i = 0; i < count; ++i) {
            std::uniform_int_distribution<size_t> pick(static_cast<size_t>(i), deck.size() - 1);
            std::swap(deck[static_cast<size_t>(i)], deck[pick(rng)]);
            hand.add(i < wild ? CardCode(CARD_WILD) : deck[static_cast<size_t>(i)]);
        }
    }
    return hands;
}

void evaluateLists(benchmark::State& state, int count, int wild, Setting s) {
    const std::vector<CardList> hands =
        dealHands(count, wild, 1234u + static_cast<unsigned>(count * 8 + wild));
    HandValue value;
    evaluateHand(hands[0], value, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes); // builds the tables
    uint32_t sum = 0;
    for (auto _ : state) {
        for (const CardList& hand : hands) {
            evaluateHand(hand, value, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
            sum += value.rankByte + value.kickers;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * HAND_COUNT);
}

// The same hands packed in one array, through the entry point over plain card arrays.
void evaluateArrays(benchmark::State& state, int count, int wild, Setting s) {
    const std::vector<CardList> hands =
        dealHands(count, wild, 1234u + static_cast<unsigned>(count * 8 + wild));
    std::vector<CardCode> cards;
    for (const CardList& hand : hands)
        cards.insert(cards.end(), hand.begin(), hand.end());
    evaluateCards(cards.data(), count, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
    uint32_t sum = 0;
    for (auto _ : state) {
        for (size_t at = 0; at < cards.size(); at += static_cast<size_t>(count)) {
            const HandValue v =
                evaluateCards(&cards[at], count, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
            sum += v.rankByte + v.kickers;
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * HAND_COUNT);
}

BENCHMARK_CAPTURE(evaluateLists, High5, 5, 0, HIGH);
BENCHMARK_CAPTURE(evaluateLists, High7, 7, 0, HIGH);
BENCHMARK_CAPTURE(evaluateLists, EightOrBetterLow7, 7, 0, EIGHT_OR_BETTER_LOW);
BENCHMARK_CAPTURE(evaluateLists, Lowball7, 7, 0, LOWBALL);
BENCHMARK_CAPTURE(evaluateLists, High7TwoWild, 7, 2, HIGH);
// Eight and nine cards (Cincinnati): the best of their seven-card subsets in the tables.
BENCHMARK_CAPTURE(evaluateLists, High8, 8, 0, HIGH);
BENCHMARK_CAPTURE(evaluateLists, High9, 9, 0, HIGH);
BENCHMARK_CAPTURE(evaluateLists, EightOrBetterLow9, 9, 0, EIGHT_OR_BETTER_LOW);
BENCHMARK_CAPTURE(evaluateArrays, High5, 5, 0, HIGH);
BENCHMARK_CAPTURE(evaluateArrays, High6, 6, 0, HIGH);
BENCHMARK_CAPTURE(evaluateArrays, High7, 7, 0, HIGH);
BENCHMARK_CAPTURE(evaluateArrays, EightOrBetterLow7, 7, 0, EIGHT_OR_BETTER_LOW);
BENCHMARK_CAPTURE(evaluateArrays, Lowball7, 7, 0, LOWBALL);
BENCHMARK_CAPTURE(evaluateArrays, High7TwoWild, 7, 2, HIGH);

} // namespace

BENCHMARK_MAIN();
