#include "cards/HandEvaluator.h"
#include "cards/HandRules.h"

#include "support/CardText.h"
#include "support/FullDeck.h"
#include "support/ReferenceEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Random hands: `count` cards of which `wild` are wild, the rest different real cards.
std::vector<CardCode> randomHand(std::mt19937& rng, int count, int wild) {
    static std::vector<CardCode> deck = fullDeck();
    std::vector<CardCode> hand;
    hand.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count - wild; ++i) {
        std::uniform_int_distribution<size_t> pick(static_cast<size_t>(i), deck.size() - 1);
        std::swap(deck[static_cast<size_t>(i)], deck[pick(rng)]);
        hand.push_back(deck[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < wild; ++i)
        hand.insert(hand.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(hand.size()))(rng),
                    CARD_WILD);
    return hand;
}

// The subset bestFiveOf must choose: the first five, in lexicographic order of positions, whose
// reference value no later subset beats strictly.
std::vector<CardCode> referenceBestFive(const std::vector<CardCode>& cards, EvaluatorSwitches s) {
    std::vector<CardCode> best;
    HandValue bestValue;
    forEachFiveCards(cards, [&](const std::vector<CardCode>& five) {
        const HandValue v = referenceValue(five, s);
        if (best.empty() || (s.high ? v > bestValue : v < bestValue)) {
            best = five;
            bestValue = v;
        }
    });
    return best;
}

struct RandomRun {
    EvaluatorSwitches switches;
    int hands;
};

class EvaluatorAgainstReference : public testing::TestWithParam<RandomRun> {};

TEST_P(EvaluatorAgainstReference, AgreesOnRandomHands) {
    const EvaluatorSwitches s = GetParam().switches;
    std::mt19937 rng(20261221u + (s.high ? 1 : 0) + (s.acesHigh ? 2 : 0) + (s.acesLow ? 4 : 0) +
                     (s.straightsAndFlushes ? 8 : 0));
    int failures = 0;
    for (int i = 0; i < GetParam().hands && failures < 5; ++i) {
        // Mostly one to seven cards, sometimes the nine of the widest games.
        const int count = i % 50 == 0 ? std::uniform_int_distribution<int>(8, 9)(rng)
                                      : std::uniform_int_distribution<int>(1, 7)(rng);
        // Now and then the many wild cards of a Baseball hand.
        const int wild = i % 100 == 1 && count >= 4
                             ? std::uniform_int_distribution<int>(4, std::min(7, count))(rng)
                             : std::uniform_int_distribution<int>(0, std::min(3, count))(rng);
        const std::vector<CardCode> hand = randomHand(rng, count, wild);
        const CardList list = cardList(hand);
        HandValue value;
        evaluateHand(list, value, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
        const HandValue expected = referenceValue(hand, s);
        if (value != expected) {
            ++failures;
            ADD_FAILURE() << describeSwitches(s) << "\n  cards " << describeCards(hand) << "\n  value "
                          << describeValue(value) << ", expected " << describeValue(expected);
        }
        if (count > 5 && i % 8 == 0) {
            CardList best;
            bestFiveOf(list, best, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
            const std::vector<CardCode> expectedBest = referenceBestFive(hand, s);
            if (cardVector(best) != expectedBest) {
                ++failures;
                ADD_FAILURE() << describeSwitches(s) << "\n  bestFiveOf " << describeCards(hand)
                              << "\n  gave " << describeCards(cardVector(best)) << ", expected "
                              << describeCards(expectedBest);
            }
        }
    }
}

// The three settings the games use get the most hands; every other setting is checked as well.
INSTANTIATE_TEST_SUITE_P(
    Settings, EvaluatorAgainstReference,
    testing::Values(RandomRun{{true, true, true, true}, 80000}, RandomRun{{false, true, true, false}, 50000},
                    RandomRun{{false, false, true, false}, 50000},
                    RandomRun{{true, true, false, true}, 15000}, RandomRun{{true, false, true, true}, 15000},
                    RandomRun{{true, false, false, true}, 5000}, RandomRun{{true, true, true, false}, 10000},
                    RandomRun{{true, true, false, false}, 5000}, RandomRun{{true, false, true, false}, 5000},
                    RandomRun{{true, false, false, false}, 5000},
                    RandomRun{{false, true, false, false}, 10000},
                    RandomRun{{false, false, false, false}, 5000}, RandomRun{{false, true, true, true}, 5000},
                    RandomRun{{false, false, true, true}, 5000}));

// Every rank multiset the tables hold, with every number of wild cards they hold, looked up as
// the rules value it: a slot that two multisets shared would show here, where random hands
// might miss it. Suits go round, so that without wild cards no flush arises and the rank look-up alone
// answers.
TEST(EvaluatorTables, HoldEveryRankMultisetAsTheRulesValueIt) {
    const EvaluatorSwitches settings[] = {
        {true, true, true, true}, {false, true, true, false}, {false, false, true, false}};
    constexpr uint8_t suits[4] = {SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS, SUIT_SPADES};
    int counts[13] = {};
    int mismatches = 0;
    int hands = 0;
    // Visits the multisets of ranks `rank`..12 of at most `room` cards.
    auto visit = [&](auto&& self, int rank, int room) -> void {
        if (rank == 13) {
            CardCode cards[7];
            int n = 0;
            for (int r = 0; r < 13; ++r)
                for (int c = 0; c < counts[r]; ++c, ++n)
                    cards[n] = CardCode::compose(static_cast<uint8_t>(r), suits[n % 4]);
            for (int wild = 0; wild <= room && wild <= 3; ++wild) {
                for (int w = 0; w < wild; ++w)
                    cards[n + w] = CARD_WILD;
                // The wild cards' tables share the slots: the high one stands for them all.
                for (const EvaluatorSwitches& s : settings) {
                    if (wild > 0 && !s.high)
                        break;
                    const HandValue fast =
                        evaluateCards(cards, n + wild, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
                    if (!(fast == evaluateByRules(cards, n + wild, s.high, s.acesHigh, s.acesLow,
                                                  s.straightsAndFlushes)) &&
                        ++mismatches <= 5)
                        ADD_FAILURE() << describeCards(std::vector<CardCode>(cards, cards + n + wild));
                }
                ++hands;
            }
            return;
        }
        for (int c = 0; c <= 4 && c <= room; ++c) {
            counts[rank] = c;
            self(self, rank + 1, room - c);
        }
        counts[rank] = 0;
    };
    visit(visit, 0, 7);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(hands, 76155); // every multiset of up to seven cards, and more with wild cards
}

} // namespace

// Eight and nine cards (Cincinnati) are valued from the seven-card tables: a large random sample,
// wild cards and flushes among them, must agree with the rules for the settings the games use.
TEST(EvaluatorTables, ValueEightAndNineCardsAsTheRulesDo) {
    const EvaluatorSwitches settings[] = {
        {true, true, true, true}, {false, true, true, false}, {false, false, true, false}};
    std::mt19937 rng(20261227u);
    for (const EvaluatorSwitches& s : settings) {
        int failures = 0;
        for (int i = 0; i < 12000 && failures < 5; ++i) {
            const int count = 8 + i % 2;
            // Mostly none, up to the three the tables hold, and now and then four, which they do not.
            const int wild = i % 40 == 0 ? 4 : i % 3 == 0 ? std::uniform_int_distribution<int>(1, 3)(rng) : 0;
            std::vector<CardCode> hand = randomHand(rng, count, wild);
            // A suit of five or more in one hand of four, for the flushes and straight flushes.
            if (i % 4 == 1)
                for (size_t k = 0; k < 5 && k < hand.size(); ++k)
                    if (hand[k] != CARD_WILD)
                        hand[k].setSuit(SUIT_HEARTS);
            std::sort(hand.begin(), hand.end());
            if (std::adjacent_find(hand.begin(), hand.end(), [](CardCode a, CardCode b) {
                    return a == b && a != CARD_WILD;
                }) != hand.end())
                continue; // the suit change repeated a card
            std::shuffle(hand.begin(), hand.end(), rng);
            const HandValue value =
                evaluateCards(hand.data(), count, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
            const HandValue expected =
                evaluateByRules(hand.data(), count, s.high, s.acesHigh, s.acesLow, s.straightsAndFlushes);
            if (value != expected) {
                ++failures;
                ADD_FAILURE() << describeSwitches(s) << "\n  cards " << describeCards(hand) << "\n  value "
                              << describeValue(value) << ", expected " << describeValue(expected);
            }
        }
    }
}
