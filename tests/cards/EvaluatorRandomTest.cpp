#include "cards/HandEvaluator.h"

#include "CardText.h"
#include "ReferenceEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Random hands: `count` cards of which `wild` are wild, the rest different real cards.
std::vector<CardCode> randomHand(std::mt19937& rng, int count, int wild) {
    static std::vector<CardCode> deck = [] {
        std::vector<CardCode> cards;
        for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
            for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
                cards.push_back(CardCode::compose(rank, suit));
        return cards;
    }();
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

} // namespace
