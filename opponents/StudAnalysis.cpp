#include "opponents/StudAnalysis.h"

#include "cards/HandEvaluator.h"
#include "opponents/HandAnalysis.h"

#include <algorithm>

namespace {

// Room for any hand a stud seat holds, Baseball's extra cards included, and three cards more.
constexpr int HAND_ROOM = 24;
constexpr int MOST_TO_COME = 3;

constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);

// The unseen cards laid out once in the order CardSet::takeNext gives them (spades, hearts, diamonds,
// clubs, each deuce to ace, then the wild cards), so that the enumerations walk an array.
struct UnseenCards {
    CardCode cards[64];
    int count = 0;

    explicit UnseenCards(CardSet set) {
        CardCode card;
        while (count < 64 && set.takeNext(card))
            cards[count++] = card;
    }
};

// A hand being completed: its fixed cards first, then the slots the enumeration fills.
struct Completion {
    CardCode cards[HAND_ROOM];
    int fixed = 0;

    explicit Completion(const CardList& list) : fixed(std::min<int>(list.count, HAND_ROOM - MOST_TO_COME)) {
        std::copy(list.cards, list.cards + fixed, cards);
    }
    CardCode* slots() { return cards + fixed; }
};

// Calls visit() once for every set of k cards of the pool (k 0..3), the set written into slots.
template <typename Visit> void forEachSet(const UnseenCards& pool, int k, CardCode* slots, Visit&& visit) {
    const CardCode* c = pool.cards;
    const int n = pool.count;
    switch (k) {
    case 0:
        visit();
        return;
    case 1:
        for (int a = 0; a < n; ++a) {
            slots[0] = c[a];
            visit();
        }
        return;
    case 2:
        for (int a = 0; a < n; ++a) {
            slots[0] = c[a];
            for (int b = a + 1; b < n; ++b) {
                slots[1] = c[b];
                visit();
            }
        }
        return;
    default:
        for (int a = 0; a < n; ++a) {
            slots[0] = c[a];
            for (int b = a + 1; b < n; ++b) {
                slots[1] = c[b];
                for (int d = b + 1; d < n; ++d) {
                    slots[2] = c[d];
                    visit();
                }
            }
        }
        return;
    }
}

int clampToCome(int k) {
    return std::clamp(k, 0, MOST_TO_COME);
}

// Every completion of our cards with toCome unseen cards, handed to count as an array.
template <typename Count>
void forEachCompletion(const CardList& own, CardSet unseen, int toCome, Count&& count) {
    const UnseenCards pool(unseen);
    Completion hand(own);
    const int k = clampToCome(toCome);
    forEachSet(pool, k, hand.slots(), [&] { count(hand.cards, hand.fixed + k); });
}

int sevenCardsToCome(int held) {
    return held <= 5 ? 2 : held == 6 ? 1 : 0;
}

int16_t categoryCounter(HandValue value) {
    switch (value.category()) {
    case HAND_FIVE_OF_A_KIND:
        return STUD_COUNT_FIVE_OF_A_KIND;
    case HAND_STRAIGHT_FLUSH:
        return STUD_COUNT_STRAIGHT_FLUSH;
    case HAND_FOUR_OF_A_KIND:
        return STUD_COUNT_FOUR_OF_A_KIND;
    case HAND_FULL_HOUSE:
        return STUD_COUNT_FULL_HOUSE;
    case HAND_FLUSH:
        return STUD_COUNT_FLUSH;
    case HAND_STRAIGHT:
        return STUD_COUNT_STRAIGHT;
    case HAND_THREE_OF_A_KIND:
        return STUD_COUNT_THREE_OF_A_KIND;
    case HAND_TWO_PAIR:
        return STUD_COUNT_TWO_PAIR;
    case HAND_PAIR:
        return STUD_COUNT_PAIR;
    default:
        return STUD_COUNT_HIGH_CARD;
    }
}

void countCategories(const CardList& own, CardSet unseen, int toCome, int16_t counts[STUD_CATEGORY_COUNTS]) {
    std::fill_n(counts, STUD_CATEGORY_COUNTS, int16_t(0));
    forEachCompletion(own, unseen, toCome, [&](const CardCode* cards, int n) {
        ++counts[categoryCounter(evaluateHighHand(cards, n))];
    });
}

// A hand value as one number that compares as the value does.
uint32_t orderOf(HandValue value) {
    return static_cast<uint32_t>(value.rankByte) << 16 | value.kickers;
}

// STUD_OPPONENT_BETTER, STUD_EQUAL or STUD_WE_BETTER, counted without a branch.
int16_t outcomeOf(HandValue ours, HandValue theirs, bool smallerWins) {
    const uint32_t o = orderOf(ours), t = orderOf(theirs);
    return static_cast<int16_t>(smallerWins ? (t > o) + (t >= o) : (t < o) + (t <= o));
}

// Every completion of the opponent's known cards with hidden unseen cards, handed to judge as an array
// whose last hidden cards are the enumerated ones.
template <typename Judge>
void forEachOpponentHand(CardSet unseen, const CardList& known, int16_t hidden, Judge&& judge) {
    const UnseenCards pool(unseen);
    Completion hand(known);
    const int k = clampToCome(hidden);
    forEachSet(pool, k, hand.slots(), [&] { judge(hand.cards, hand.fixed + k, k); });
}

// Both halves of every completion: the high hands, and the second half by the split value of each hand
// (smaller wins). splitLossTakesAll: an equal second half under a better opposing high hand counts as a
// loss of both halves.
template <typename SplitValue>
void splitStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                   int32_t counts[STUD_SPLIT_COUNTS], HandValue ownSplit, bool splitLossTakesAll,
                   SplitValue&& theirSplit) {
    std::fill_n(counts, STUD_SPLIT_COUNTS, 0);
    const HandValue ownHigh = evaluateHighHand(own.cards, own.count);
    forEachOpponentHand(unseen, known, hidden, [&](const CardCode* cards, int n, int k) {
        const int16_t high = outcomeOf(ownHigh, evaluateHighHand(cards, n), false);
        int16_t second = outcomeOf(ownSplit, theirSplit(cards, n, k), true);
        if (splitLossTakesAll && high == STUD_OPPONENT_BETTER && second == STUD_EQUAL)
            second = STUD_OPPONENT_BETTER;
        ++counts[studSplitIndex(second, high)];
    });
}

// The highest spade, card by card. Murder: the first wild card is the queen of spades; elsewhere wild
// cards belong to no suit.
struct HighSpade {
    uint8_t highest = 0; // the high rank of the highest spade, 0 none
    bool wildIsQueen = false;

    explicit HighSpade(bool murder) : wildIsQueen(murder) {}
    HighSpade(bool murder, const CardList& cards) : wildIsQueen(murder) {
        for (CardCode card : cards)
            add(card);
    }
    void add(CardCode card) {
        if (card == CARD_WILD) {
            if (wildIsQueen)
                highest = std::max<uint8_t>(highest, RANK_QUEEN);
            wildIsQueen = false;
        } else if (card.suit() == SUIT_SPADES) {
            highest = std::max<uint8_t>(highest, card.rank().highRank());
        }
    }
};

// The split value of the highest spade of each rank (index: its high rank; 0 no spade).
struct SpadeValues {
    HandValue of[RANK_ACE + 1];

    SpadeValues() {
        of[0] = highSpadeValue(nullptr, 0);
        for (uint8_t rank = RANK_TWO; rank <= RANK_ACE; ++rank) {
            const CardCode spade = CardCode::compose(HandRank(rank).toRankCode(), SUIT_SPADES);
            of[rank] = highSpadeValue(&spade, 1);
        }
    }
};

} // namespace

void sevenStudPotential(const CardList& own, CardSet unseen, int16_t counts[STUD_CATEGORY_COUNTS]) {
    countCategories(own, unseen, sevenCardsToCome(own.count), counts);
}

void fiveStudPotential(const CardList& own, CardSet unseen, int16_t counts[STUD_CATEGORY_COUNTS]) {
    const int held = own.count;
    countCategories(own, unseen, held <= 2 ? 3 : 5 - std::min(held, 5), counts);
}

void lowPotential(const CardList& own, CardSet unseen, int16_t counts[STUD_LOW_COUNTS]) {
    std::fill_n(counts, STUD_LOW_COUNTS, int16_t(0));
    forEachCompletion(own, unseen, sevenCardsToCome(own.count), [&](const CardCode* cards, int n) {
        const HandValue low = lowHandValue(cards, n);
        // Five distinct ranks are topped by a five at the least.
        const int top = low.topRank();
        ++counts[low.category() == HAND_HIGH_CARD && top >= RANK_FIVE ? top - RANK_FIVE
                                                                      : STUD_LOW_COUNT_NONE];
    });
}

HandValue& bestHandWithOneMore(const CardList& cards, HandValue& best, CardSet unseen) {
    best = HandValue::make(HAND_HIGH_CARD, RANK_NONE);
    forEachCompletion(cards, unseen, 1, [&](const CardCode* hand, int n) {
        const HandValue value = evaluateHighHand(hand, n);
        if (value > best)
            best = value;
    });
    return best;
}

void studHandStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t& losses, int32_t& ties, int32_t& wins) {
    losses = ties = wins = 0;
    const HandValue ours = evaluateHighHand(own.cards, own.count);
    forEachOpponentHand(unseen, known, hidden, [&](const CardCode* cards, int n, int) {
        const HandValue theirs = evaluateHighHand(cards, n);
        if (theirs > ours)
            ++losses;
        else if (theirs == ours)
            ++ties;
        else
            ++wins;
    });
}

void studHiLoStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t counts[STUD_SPLIT_COUNTS]) {
    // The low ranks of the known cards once; each completion adds its hidden cards' ranks.
    uint32_t knownRanks = 0;
    for (CardCode card : known)
        knownRanks |= lowRankBit(card);
    splitStrength(own, unseen, known, hidden, counts, lowHandValue(own), false,
                  [knownRanks](const CardCode* cards, int n, int k) {
                      uint32_t ranks = knownRanks;
                      for (int i = n - k; i < n; ++i)
                          ranks |= lowRankBit(cards[i]);
                      const HandValue low = lowOfRankBits(ranks);
                      return low != WORST_SPLIT_VALUE ? low : lowHandValue(cards, n);
                  });
}

void murderStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                    int32_t counts[STUD_SPLIT_COUNTS]) {
    const SpadeValues spadeValues;
    const HighSpade knownSpade(true, known);
    splitStrength(own, unseen, known, hidden, counts, spadeValues.of[HighSpade(true, own).highest], true,
                  [&](const CardCode* cards, int n, int k) {
                      HighSpade spade = knownSpade;
                      for (int i = n - k; i < n; ++i)
                          spade.add(cards[i]);
                      return spadeValues.of[spade.highest];
                  });
}

void theBitchStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t counts[STUD_SPLIT_COUNTS]) {
    const HandValue knownQueen = queenOfSpadesValue(known);
    const HandValue queen = queenOfSpadesValue(&QUEEN_OF_SPADES, 1);
    splitStrength(own, unseen, known, hidden, counts, queenOfSpadesValue(own), true,
                  [&](const CardCode* cards, int n, int k) {
                      for (int i = n - k; i < n; ++i)
                          if (cards[i] == QUEEN_OF_SPADES)
                              return queen;
                      return knownQueen;
                  });
}

void highChicagoStrength(const CardList& own, CardSet unseen, const CardList& ownHole, const CardList& known,
                         int16_t hidden, int32_t counts[STUD_SPLIT_COUNTS]) {
    const SpadeValues spadeValues;
    splitStrength(own, unseen, known, hidden, counts, highSpadeValue(ownHole), true,
                  [&](const CardCode* cards, int n, int k) {
                      HighSpade spade(false);
                      for (int i = n - k; i < n; ++i)
                          spade.add(cards[i]);
                      return spadeValues.of[spade.highest];
                  });
}
