#include "opponents/StudAnalysis.h"

#include "cards/HandEvaluator.h"
#include "opponents/HandAnalysis.h"

#include <algorithm>

namespace {

// Room for any hand a stud seat holds, Baseball's extra cards included, and three cards more.
constexpr int HAND_ROOM = 24;
constexpr int MOST_TO_COME = 3;

constexpr CardCode QUEEN_OF_SPADES = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);

// A hand's suits as the evaluator counts them: a nibble per suit starting at 3, so that bit 3 is set from
// five cards on; a wild card counts in every suit, as it may join any flush.
constexpr uint32_t SUIT_BIAS = 0x3333;
constexpr uint32_t FIVE_OF_A_SUIT = 0x8888;
// Set in a hand's suit count when its completions must each be valued on their own.
constexpr uint32_t VALUE_EACH = 1u << 31;
// Cards a suit count holds without a nibble running over.
constexpr int MOST_SUIT_COUNTED = 12;

// The rank of a card in a rank multiset: 0..12 the rank code, 13 a wild card.
constexpr int RANKS_AND_WILD = 14;
// The rank multisets of k cards, k 0..3, numbered 0 .. cellsFor(k) - 1: with its ranks r1 <= r2 <= r3,
// a set's cell is r1 + C(r2 + 1, 2) + C(r3 + 2, 3), each card adding the part of its place.
constexpr int cellsFor(int k) {
    int cells = 1;
    for (int i = 0; i < k; ++i)
        cells = cells * (RANKS_AND_WILD + i) / (i + 1);
    return cells;
}
constexpr int CELLS = cellsFor(3);
constexpr int cellPart(int place, int rank) {
    return place == 0 ? rank : place == 1 ? rank * (rank + 1) / 2 : rank * (rank + 1) * (rank + 2) / 6;
}

bool isCardOrWild(CardCode card) {
    return card == CARD_WILD ||
           (card.rank() <= CARD_RANK_ACE && card.suit() >= SUIT_CLUBS && card.suit() <= SUIT_SPADES);
}

uint32_t suitCountOf(CardCode card) {
    return card == CARD_WILD ? 0x1111u : 1u << (4 * CardSet::maskIndex(card.suit()));
}

// The spades among a set of cards as bits, bit r for the spade of high rank r, and SPADES_WILD for a
// wild card.
constexpr int SPADES_WILD_BIT = 15;
constexpr uint32_t SPADES_WILD = 1u << SPADES_WILD_BIT;
constexpr uint32_t SPADE_RANKS = 0x7FFC;

uint32_t spadeBitOf(CardCode card) {
    if (card == CARD_WILD)
        return SPADES_WILD;
    return card.suit() == SUIT_SPADES ? 1u << card.rank().highRank() : 0;
}

// The high rank of the highest spade among the bits, 0 none.
uint8_t highestSpade(uint32_t spades) {
    // Bit 0 stands for no spade.
    return static_cast<uint8_t>(31 - __builtin_clz((spades & SPADE_RANKS) | 1));
}

uint8_t rankOf(CardCode card) {
    return card == CARD_WILD ? RANKS_AND_WILD - 1 : static_cast<uint8_t>(card.rank());
}

// The unseen cards laid out once by rank, deuce to ace and the wild cards last, each rank in the order
// CardSet::takeNext gives it: every set the enumerations take then comes with its ranks in rising order,
// and those ranks name one cell of a table of rank multisets.
struct UnseenCards {
    CardCode cards[64];
    // The part of the card's rank in a cell at each place of a set.
    uint16_t cellAt[3][64];
    uint32_t suits[64];
    uint32_t spades[64];
    uint32_t suitBit[64];
    int count = 0;

    explicit UnseenCards(CardSet set) {
        CardCode taken[64];
        int n = 0;
        int start[RANKS_AND_WILD + 1] = {};
        while (n < 64 && set.takeNext(taken[n]))
            ++start[rankOf(taken[n++]) + 1];
        for (int r = 0; r < RANKS_AND_WILD; ++r)
            start[r + 1] += start[r];
        for (int i = 0; i < n; ++i) {
            const CardCode card = taken[i];
            const int r = rankOf(card);
            const int at = start[r]++;
            cards[at] = card;
            for (int place = 0; place < 3; ++place)
                cellAt[place][at] = static_cast<uint16_t>(cellPart(place, r));
            suits[at] = suitCountOf(card);
            spades[at] = spadeBitOf(card);
            suitBit[at] = card == CARD_WILD ? 0 : 1u << CardSet::maskIndex(card.suit());
        }
        count = n;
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

    // The fixed cards' suit count, or VALUE_EACH when the completions cannot be judged by it.
    uint32_t suitCount(int k) const {
        uint32_t count = SUIT_BIAS;
        if (fixed + k > MOST_SUIT_COUNTED)
            return VALUE_EACH;
        for (int i = 0; i < fixed; ++i) {
            if (!isCardOrWild(cards[i]))
                return VALUE_EACH;
            count += suitCountOf(cards[i]);
        }
        return count;
    }
};

int clampToCome(int k) {
    return std::clamp(k, 0, MOST_TO_COME);
}

// What the enumeration knows of one completion beyond its cards.
struct SetFacts {
    uint32_t suitCount; // the whole hand's suits as the evaluator counts them
    int cell;           // the enumerated cards' rank multiset
    uint32_t spades;    // their spade bits
    uint32_t suitsAt;   // their suits, a bit per suit (none for a wild card) in a nibble per card
};

// Every completion of the fixed cards with k unseen cards (k 0..3), handed to visit as an array whose
// last k cards are the enumerated ones, with its SetFacts.
template <typename Visit>
void forEachCompletion(const CardList& fixed, CardSet unseen, int toCome, Visit&& visit) {
    const UnseenCards pool(unseen);
    Completion hand(fixed);
    const int k = clampToCome(toCome);
    const int n = hand.fixed + k;
    const uint32_t held = hand.suitCount(k);
    CardCode* slots = hand.slots();
    const CardCode* c = pool.cards;
    const uint16_t* first = pool.cellAt[0];
    const uint16_t* second = pool.cellAt[1];
    const uint16_t* third = pool.cellAt[2];
    const uint32_t* suits = pool.suits;
    const uint32_t* spades = pool.spades;
    const uint32_t* suitBit = pool.suitBit;
    const int u = pool.count;
    switch (k) {
    case 0:
        visit(hand.cards, n, SetFacts{held, 0, 0, 0});
        return;
    case 1:
        for (int a = 0; a < u; ++a) {
            slots[0] = c[a];
            visit(hand.cards, n, SetFacts{held + suits[a], first[a], spades[a], suitBit[a]});
        }
        return;
    case 2:
        for (int a = 0; a < u; ++a) {
            slots[0] = c[a];
            const uint32_t withA = held + suits[a];
            const int cellA = first[a];
            for (int b = a + 1; b < u; ++b) {
                slots[1] = c[b];
                visit(hand.cards, n,
                      SetFacts{withA + suits[b], cellA + second[b], spades[a] | spades[b],
                               suitBit[a] | suitBit[b] << 4});
            }
        }
        return;
    default:
        for (int a = 0; a < u; ++a) {
            slots[0] = c[a];
            const uint32_t withA = held + suits[a];
            const int cellA = first[a];
            for (int b = a + 1; b < u; ++b) {
                slots[1] = c[b];
                const uint32_t withB = withA + suits[b];
                const int cellB = cellA + second[b];
                const uint32_t spadesB = spades[a] | spades[b];
                const uint32_t suitsB = suitBit[a] | suitBit[b] << 4;
                for (int d = b + 1; d < u; ++d) {
                    slots[2] = c[d];
                    visit(hand.cards, n,
                          SetFacts{withB + suits[d], cellB + third[d], spadesB | spades[d],
                                   suitsB | suitBit[d] << 8});
                }
            }
        }
        return;
    }
}

// A hand value as one number that compares as the value does.
uint32_t orderOf(HandValue value) {
    return static_cast<uint32_t>(value.rankByte) << 16 | value.kickers;
}

HandValue valueOfOrder(uint32_t order) {
    HandValue value;
    value.rankByte = static_cast<uint8_t>(order >> 16);
    value.kickers = static_cast<uint16_t>(order);
    return value;
}

bool fiveOfAKind(uint32_t order) {
    return (order >> 16 & 0xF0) == HAND_FIVE_OF_A_KIND;
}

// One number per rank multiset of the enumerated cards, worked out at its first completion.
class RankCells {
public:
    static constexpr uint32_t UNKNOWN = ~0u;

    // Cells for sets of k cards (k 0..3).
    explicit RankCells(int k) { std::fill_n(cells_, cellsFor(k), UNKNOWN); }
    uint32_t& operator[](int cell) { return cells_[cell]; }
    template <typename Compute> uint32_t get(int cell, Compute&& compute) {
        uint32_t& known = cells_[cell];
        if (known == UNKNOWN)
            known = compute();
        return known;
    }

private:
    uint32_t cells_[CELLS];
};

// The high value of every completion of one hand, as an order. A completion where no suit can make five
// with the wild cards is worth what its ranks are worth, so one evaluation serves every such completion of
// the same ranks. Where suits make five, the value also rests on which enumerated cards belong to those
// suits, so the completions are valued once for each such marking of their ranks, unless their ranks
// make five of a kind, which no flush beats.
class HighValues {
public:
    explicit HighValues(int toCome) : ranks_(clampToCome(toCome)) {}

    uint32_t of(const CardCode* cards, int n, const SetFacts& set) {
        uint32_t& known = ranks_[set.cell];
        if ((set.suitCount & (FIVE_OF_A_SUIT | VALUE_EACH)) == 0) {
            if (known == RankCells::UNKNOWN)
                known = orderOf(evaluateHighHand(cards, n));
            return known;
        }
        if (known != RankCells::UNKNOWN && fiveOfAKind(known))
            return known;
        if (set.suitCount & VALUE_EACH)
            return orderOf(evaluateHighHand(cards, n));
        if (!suitedCleared_) {
            std::fill_n(suited_, SUITED_SLOTS, Suited{0, 0});
            suitedCleared_ = true;
        }
        const uint32_t key = suitedKey(set);
        Suited& slot = suited_[key * 2654435761u >> (32 - SUITED_BITS)];
        if (slot.key != key) {
            slot.key = key;
            slot.order = orderOf(evaluateHighHand(cards, n));
            if (fiveOfAKind(slot.order))
                known = slot.order;
        }
        return slot.order;
    }

private:
    static constexpr int SUITED_BITS = 10;
    static constexpr int SUITED_SLOTS = 1 << SUITED_BITS;
    // A key 0 is no completion's: every key counts the cell from 1.
    struct Suited {
        uint32_t key;
        uint32_t order;
    };

    // The cell, and the suits of the enumerated cards where those suits make five.
    static uint32_t suitedKey(const SetFacts& set) {
        const uint32_t c = set.suitCount;
        const uint32_t fives = (c >> 3 & 1) | (c >> 6 & 2) | (c >> 9 & 4) | (c >> 12 & 8);
        return static_cast<uint32_t>(set.cell + 1) << 12 | (set.suitsAt & fives * 0x111);
    }

    RankCells ranks_;
    // Cleared at the first completion that needs it: most hands have none.
    bool suitedCleared_ = false;
    Suited suited_[SUITED_SLOTS];
};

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
    HighValues values(toCome);
    forEachCompletion(own, unseen, toCome, [&](const CardCode* cards, int n, const SetFacts& set) {
        ++counts[categoryCounter(valueOfOrder(values.of(cards, n, set)))];
    });
}

// STUD_OPPONENT_BETTER, STUD_EQUAL or STUD_WE_BETTER, counted without a branch.
int16_t outcomeOf(uint32_t ours, uint32_t theirs, bool smallerWins) {
    return static_cast<int16_t>(smallerWins ? (theirs > ours) + (theirs >= ours)
                                            : (theirs < ours) + (theirs <= ours));
}

// Both halves of every completion: the high hands, and the outcome of the second half, which
// secondOutcome gives for each completion. splitLossTakesAll: an equal second half under a better
// opposing high hand counts as a loss of both halves.
template <typename SecondOutcome>
void splitStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                   int32_t counts[STUD_SPLIT_COUNTS], bool splitLossTakesAll, SecondOutcome&& secondOutcome) {
    // Counted here rather than through counts, which the compiler must take to alias the tables.
    int32_t counted[STUD_SPLIT_COUNTS] = {};
    const uint32_t ownHigh = orderOf(evaluateHighHand(own.cards, own.count));
    const int k = clampToCome(hidden);
    HighValues highs(k);
    forEachCompletion(known, unseen, k, [&](const CardCode* cards, int n, const SetFacts& set) {
        const int16_t high = outcomeOf(ownHigh, highs.of(cards, n, set), false);
        int16_t second = secondOutcome(cards, n, k, set);
        if (splitLossTakesAll && high == STUD_OPPONENT_BETTER && second == STUD_EQUAL)
            second = STUD_OPPONENT_BETTER;
        ++counted[studSplitIndex(second, high)];
    });
    std::copy_n(counted, STUD_SPLIT_COUNTS, counts);
}

// The split value of a highest spade (its high rank; 0 no spade).
HandValue spadeValue(uint8_t highest) {
    if (highest == 0)
        return highSpadeValue(nullptr, 0);
    const CardCode spade = CardCode::compose(HandRank(highest).toRankCode(), SUIT_SPADES);
    return highSpadeValue(&spade, 1);
}

// The outcome of the second half against our split value for every highest spade (index: its high
// rank; 0 no spade).
struct SpadeOutcomes {
    int16_t of[RANK_ACE + 1] = {};

    explicit SpadeOutcomes(HandValue ours) {
        const uint32_t order = orderOf(ours);
        for (uint8_t rank = 0; rank <= RANK_ACE; ++rank)
            if (rank == 0 || rank >= RANK_TWO)
                of[rank] = outcomeOf(order, orderOf(spadeValue(rank)), true);
    }
};

// The highest spade, card by card. Murder: the first wild card is the queen of spades; elsewhere wild
// cards belong to no suit.
struct HighSpade {
    uint8_t highest = 0; // the high rank of the highest spade, 0 none
    bool wildIsQueen = false;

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
    // A low is made of ranks alone: one valuation for each rank multiset.
    const int toCome = sevenCardsToCome(own.count);
    RankCells counters(toCome);
    forEachCompletion(own, unseen, toCome, [&](const CardCode* cards, int n, const SetFacts& set) {
        ++counts[counters.get(set.cell, [&] {
            const HandValue low = lowHandValue(cards, n);
            // Five distinct ranks are topped by a five at the least.
            const int top = low.topRank();
            return static_cast<uint32_t>(
                low.category() == HAND_HIGH_CARD && top >= RANK_FIVE ? top - RANK_FIVE : STUD_LOW_COUNT_NONE);
        })];
    });
}

HandValue& bestHandWithOneMore(const CardList& cards, HandValue& best, CardSet unseen) {
    uint32_t bestOrder = orderOf(HandValue::make(HAND_HIGH_CARD, RANK_NONE));
    HighValues values(1);
    forEachCompletion(cards, unseen, 1, [&](const CardCode* hand, int n, const SetFacts& set) {
        bestOrder = std::max(bestOrder, values.of(hand, n, set));
    });
    best = valueOfOrder(bestOrder);
    return best;
}

void studHandStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t& losses, int32_t& ties, int32_t& wins) {
    int32_t outcomes[3] = {};
    const uint32_t ours = orderOf(evaluateHighHand(own.cards, own.count));
    HighValues values(hidden);
    forEachCompletion(known, unseen, hidden, [&](const CardCode* cards, int n, const SetFacts& set) {
        ++outcomes[outcomeOf(ours, values.of(cards, n, set), false)];
    });
    losses = outcomes[STUD_OPPONENT_BETTER];
    ties = outcomes[STUD_EQUAL];
    wins = outcomes[STUD_WE_BETTER];
}

void studHiLoStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t counts[STUD_SPLIT_COUNTS]) {
    // The low ranks of the known cards once; each completion adds its hidden cards' ranks.
    uint32_t knownRanks = 0;
    for (CardCode card : known)
        knownRanks |= lowRankBit(card);
    const uint32_t ownLow = orderOf(lowHandValue(own));
    // A low is made of ranks alone: one valuation for each rank multiset.
    RankCells lows(clampToCome(hidden));
    splitStrength(
        own, unseen, known, hidden, counts, false,
        [&](const CardCode* cards, int n, int k, const SetFacts& set) {
            return static_cast<int16_t>(lows.get(set.cell, [&] {
                uint32_t ranks = knownRanks;
                for (int i = n - k; i < n; ++i)
                    ranks |= lowRankBit(cards[i]);
                const HandValue low = lowOfRankBits(ranks);
                return static_cast<uint32_t>(outcomeOf(
                    ownLow, orderOf(low != WORST_SPLIT_VALUE ? low : lowHandValue(cards, n)), true));
            }));
        });
}

void murderStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                    int32_t counts[STUD_SPLIT_COUNTS]) {
    const SpadeOutcomes outcomes(spadeValue(HighSpade(true, own).highest));
    const HighSpade knownSpade(true, known);
    const uint32_t knownBits = knownSpade.highest ? 1u << knownSpade.highest : 0;
    // A wild card among the hidden ones is the queen of spades unless the known cards hold one.
    const uint32_t wildIsQueen = knownSpade.wildIsQueen ? 1 : 0;
    splitStrength(own, unseen, known, hidden, counts, true,
                  [&](const CardCode*, int, int, const SetFacts& set) {
                      const uint32_t queen = (set.spades >> SPADES_WILD_BIT & wildIsQueen) << RANK_QUEEN;
                      return outcomes.of[highestSpade(set.spades | knownBits | queen)];
                  });
}

void theBitchStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t counts[STUD_SPLIT_COUNTS]) {
    const uint32_t ours = orderOf(queenOfSpadesValue(own));
    const int16_t withQueen = outcomeOf(ours, orderOf(queenOfSpadesValue(&QUEEN_OF_SPADES, 1)), true);
    const int16_t withKnown = outcomeOf(ours, orderOf(queenOfSpadesValue(known)), true);
    splitStrength(own, unseen, known, hidden, counts, true,
                  [&](const CardCode*, int, int, const SetFacts& set) {
                      return set.spades & 1u << RANK_QUEEN ? withQueen : withKnown;
                  });
}

void highChicagoStrength(const CardList& own, CardSet unseen, const CardList& ownHole, const CardList& known,
                         int16_t hidden, int32_t counts[STUD_SPLIT_COUNTS]) {
    const SpadeOutcomes outcomes(highSpadeValue(ownHole));
    // Only the hidden cards count, and wild cards belong to no suit here.
    splitStrength(own, unseen, known, hidden, counts, true,
                  [&](const CardCode*, int, int, const SetFacts& set) {
                      return outcomes.of[highestSpade(set.spades)];
                  });
}
