#include "cards/HandEvaluator.h"
#include "cards/HandRules.h"

#include "support/CardText.h"
#include "support/EveryFiveCardHand.h"
#include "support/FullDeck.h"
#include "support/ReferenceEvaluator.h"

#include <gtest/gtest.h>

#include <random>

// The table look-up against the rules, which value a hand step by step: every five-card hand, and
// many random hands of six and seven cards, suits of five among them, for the settings the games
// use. The rank multisets alone are covered by EvaluatorTables.HoldEveryRankMultisetAsTheRulesValueIt.
namespace {

constexpr EvaluatorSwitches SETTINGS[] = {
    {true, true, true, true}, {false, true, true, false}, {false, false, true, false}};

// Counts the hands whose value differs from the rules' and reports the first few.
struct Mismatches {
    int count = 0;

    void check(const CardCode* cards, int n, const EvaluatorSwitches& s) {
        const HandValue value = evaluateCards(cards, n, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
        const HandValue rules =
            evaluateByRules(cards, n, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
        if (value != rules && ++count <= 5)
            ADD_FAILURE() << describeSwitches(s) << "\n  cards "
                          << describeCards(std::vector<CardCode>(cards, cards + n)) << "\n  value "
                          << describeValue(value) << ", rules " << describeValue(rules);
    }
};

TEST(EvaluatorEveryHand, ValuesEveryFiveCardHandAsTheRulesDo) {
    Mismatches mismatches;
    const int64_t hands = forEveryFiveCardHand([&](const CardList& hand) {
        for (const EvaluatorSwitches& s : SETTINGS)
            mismatches.check(hand.cards, hand.count, s);
    });
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(mismatches.count, 0);
}

TEST(EvaluatorEveryHand, ValuesRandomSixAndSevenCardHandsAsTheRulesDo) {
    std::mt19937 rng(20261227u);
    std::vector<CardCode> deck = fullDeck();
    // One hand in four drawn from two suits only, so that straight flushes and flushes of six and
    // seven cards come often.
    std::vector<CardCode> twoSuits(deck.begin() + 26, deck.end());
    Mismatches mismatches;
    for (int i = 0; i < 200000 && mismatches.count < 5; ++i) {
        const int n = 6 + i % 2;
        std::vector<CardCode>& from = i % 4 == 0 ? twoSuits : deck;
        CardCode hand[7];
        for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
            std::swap(from[k], from[std::uniform_int_distribution<size_t>(k, from.size() - 1)(rng)]);
            hand[k] = from[k];
        }
        for (const EvaluatorSwitches& s : SETTINGS)
            mismatches.check(hand, n, s);
    }
    EXPECT_EQ(mismatches.count, 0);
}

} // namespace
