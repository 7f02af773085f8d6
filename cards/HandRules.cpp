#include "cards/HandRules.h"

#include "cards/CardSet.h"

namespace {

// What the rules need to know of a hand: real cards per hand rank (an ace at RANK_ACE and/or
// RANK_LOW_ACE as the switches say), cards and ranks per suit, and the wild cards.
struct HandCounts {
    uint8_t rankCount[RANK_ACE + 1] = {};
    uint8_t suitCards[4] = {};
    uint16_t suitRanks[4] = {};
    int wild = 0;
    int cards = 0;
};

constexpr uint16_t rankBit(int rank) {
    return static_cast<uint16_t>(1u << rank);
}
constexpr uint16_t ACE_BITS = rankBit(RANK_ACE) | rankBit(RANK_LOW_ACE);

HandCounts countHand(const CardCode* cards, int count, bool acesHigh, bool acesLow) {
    HandCounts h;
    h.cards = count;
    for (int i = 0; i < count; ++i) {
        const RankCode rank = cards[i].rank();
        if (rank == CARD_RANK_WILD) {
            ++h.wild;
            continue;
        }
        // Rank codes 13 and 15 are no card; they count only in the number of cards.
        if (rank > CARD_RANK_ACE)
            continue;
        const int suit = CardSet::maskIndex(cards[i].suit());
        ++h.suitCards[suit];
        if (rank == CARD_RANK_ACE) {
            h.suitRanks[suit] |= ACE_BITS;
            if (acesHigh)
                ++h.rankCount[RANK_ACE];
            if (acesLow)
                ++h.rankCount[RANK_LOW_ACE];
        } else {
            h.suitRanks[suit] |= rankBit(rank + 2);
            ++h.rankCount[rank + 2];
        }
    }
    return h;
}

// The highest top t from top down to lowestTop for which the five ranks t-4..t are present or
// covered by the wild cards, one wild card for each missing rank; 0 when there is none.
int straightTop(uint16_t present, int wild, int top, int lowestTop) {
    for (int t = top; t >= lowestTop; --t) {
        const unsigned run = 0x1Fu << (t - 4);
        if (__builtin_popcount(run & ~static_cast<unsigned>(present)) <= wild)
            return t;
    }
    return 0;
}

int topRankOf(bool acesHigh) {
    return acesHigh ? RANK_ACE : RANK_KING;
}
int lowestStraightTop(bool acesLow) {
    return acesLow ? RANK_FIVE : RANK_SIX;
}
int lowestRankOf(bool acesLow) {
    return acesLow ? RANK_LOW_ACE : RANK_TWO;
}

HandValue makeValue(HandCategory category, int top, const int* kickers) {
    auto rank = [](int r) { return HandRank(static_cast<uint8_t>(r)); };
    return HandValue::make(category, rank(top), rank(kickers[0]), rank(kickers[1]), rank(kickers[2]),
                           rank(kickers[3]));
}

HandValue makeValue(HandCategory category, int top, int kicker = RANK_NONE) {
    const int kickers[4] = {kicker, RANK_NONE, RANK_NONE, RANK_NONE};
    return makeValue(category, top, kickers);
}

void sortDescending(int* ranks, int count) {
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && ranks[j] > ranks[j - 1]; --j) {
            const int t = ranks[j];
            ranks[j] = ranks[j - 1];
            ranks[j - 1] = t;
        }
}

// The flush one suit makes: its five best ranks from the top down, a wild card standing in for
// each missing one while they last.
HandValue flushOfSuit(uint16_t suitRanks, int wild, bool acesHigh, bool acesLow) {
    int ranks[5] = {};
    int chosen = 0;
    for (int r = topRankOf(acesHigh); r >= lowestRankOf(acesLow) && chosen < 5; --r) {
        if (suitRanks & rankBit(r))
            ranks[chosen++] = r;
        else if (wild > 0) {
            --wild;
            ranks[chosen++] = r;
        }
    }
    return makeValue(HAND_FLUSH, ranks[0], ranks + 1);
}

class Evaluation {
public:
    Evaluation(const HandCounts& counts, bool high, bool acesHigh, bool acesLow, bool straightsAndFlushes)
        : h(counts), high(high), acesHigh(acesHigh), acesLow(acesLow),
          straightsAndFlushes(straightsAndFlushes), top(topRankOf(acesHigh)),
          bottom(acesHigh ? RANK_TWO : RANK_LOW_ACE) {}

    HandValue value() const;

private:
    const HandCounts& h;
    bool high, acesHigh, acesLow, straightsAndFlushes;
    int top, bottom;

    // Highest counted rank below `below`, other than the excluded ones; RANK_NONE when none.
    int nextCounted(int below, int exclude1 = RANK_NONE, int exclude2 = RANK_NONE) const {
        for (int r = below - 1; r >= bottom; --r)
            if (h.rankCount[r] > 0 && r != exclude1 && r != exclude2)
                return r;
        return RANK_NONE;
    }
    int highestCounted(int exclude1 = RANK_NONE, int exclude2 = RANK_NONE) const {
        return nextCounted(top + 1, exclude1, exclude2);
    }
    // Kickers below the main rank: slot i exists when the hand has more than minCards + i cards.
    void fillKickers(int* kickers, int slots, int minCards, int exclude1, int exclude2 = RANK_NONE) const {
        int below = top + 1;
        for (int i = 0; i < slots && h.cards > minCards + i; ++i) {
            kickers[i] = nextCounted(below, exclude1, exclude2);
            if (kickers[i] == RANK_NONE)
                return;
            below = kickers[i];
        }
    }

    HandValue lowWithWilds(HandCategory category, int mainRank, int* kickers, int firstSlot, int slots) const;
    HandValue lowHighCard(int mainRank, const int* kickers) const;
};

// A low hand's wild card never pairs: each fills the first empty kicker with the lowest rank the
// hand does not use yet, and the kickers stay in descending order.
HandValue Evaluation::lowWithWilds(HandCategory category, int mainRank, int* kickers, int firstSlot,
                                   int slots) const {
    bool used[RANK_ACE + 2] = {};
    used[mainRank] = true;
    for (int i = 0; i < 4; ++i)
        used[kickers[i]] = true;
    int* fill = kickers + firstSlot;
    for (int w = 0; w < h.wild; ++w) {
        int slot = 0;
        while (slot < slots && fill[slot] != RANK_NONE)
            ++slot;
        if (slot == slots)
            break;
        int r = lowestRankOf(acesLow);
        while (used[r])
            ++r;
        fill[slot] = r;
        used[r] = true;
    }
    sortDescending(fill, slots);
    return makeValue(category, mainRank, kickers);
}

// Without a pair, a low hand's wild cards become the lowest ranks not yet used, and all its
// ranks are listed from the top down.
HandValue Evaluation::lowHighCard(int mainRank, const int* kickers) const {
    int ranks[5] = {};
    int count = 0;
    bool used[RANK_ACE + 2] = {};
    if (mainRank != RANK_NONE)
        used[ranks[count++] = mainRank] = true;
    for (int i = 0; i < 4; ++i)
        if (kickers[i] != RANK_NONE)
            used[ranks[count++] = kickers[i]] = true;
    for (int w = 0; w < h.wild && count < 5; ++w) {
        int r = lowestRankOf(acesLow);
        while (used[r])
            ++r;
        used[ranks[count++] = r] = true;
    }
    sortDescending(ranks, count);
    return makeValue(HAND_HIGH_CARD, ranks[0], ranks + 1);
}

HandValue Evaluation::value() const {
    const int n = h.cards;
    const int w = h.wild;

    int mainRank = RANK_NONE, mainCount = 0;
    for (int r = top; r >= bottom; --r)
        if (h.rankCount[r] > mainCount) {
            mainCount = h.rankCount[r];
            mainRank = r;
        }
    int secondRank = RANK_NONE, secondCount = 0;
    for (int r = top; r >= bottom; --r)
        if (r != mainRank && h.rankCount[r] > secondCount) {
            secondCount = h.rankCount[r];
            secondRank = r;
        }
    // Wild cards with no real card to join become the best rank there is.
    if (high && mainCount == 0 && w > 0)
        mainRank = top;

    // In a high hand the wild cards join the main group; in a low one they never pair.
    const int joining = high ? w : 0;
    const int groupSize = mainCount + joining;
    if (groupSize >= 5) {
        // With many wild cards a smaller but higher group may reach five as well (5 5 5 K K and
        // three wild cards are five kings, not five fives).
        for (int r = top; r > mainRank; --r)
            if (h.rankCount[r] + joining >= 5)
                return makeValue(HAND_FIVE_OF_A_KIND, r);
        return makeValue(HAND_FIVE_OF_A_KIND, mainRank);
    }

    int straight = 0;
    bool flush = false;
    if (straightsAndFlushes && n >= 5) {
        uint16_t present = 0;
        for (int r = RANK_LOW_ACE; r <= RANK_ACE; ++r)
            if (h.rankCount[r] > 0)
                present |= rankBit(r);
        straight = straightTop(present, joining, top, lowestStraightTop(acesLow));
        for (int s = 0; s < 4; ++s)
            if (h.suitCards[s] + joining >= 5)
                flush = true;
        if (straight && flush) {
            int best = 0;
            for (int s = 0; s < 4; ++s)
                if (h.suitCards[s] + w >= 5) {
                    const int t = straightTop(h.suitRanks[s], w, top, lowestStraightTop(acesLow));
                    if (t > best)
                        best = t;
                }
            if (best)
                return makeValue(HAND_STRAIGHT_FLUSH, best);
        }
    }

    if (groupSize == 4) {
        int kicker = RANK_NONE;
        if (!high && w > 0) {
            kicker = lowestRankOf(acesLow);
            if (kicker == mainRank)
                ++kicker;
        } else if (n > 4) {
            kicker = highestCounted(mainRank);
        }
        return makeValue(HAND_FOUR_OF_A_KIND, mainRank, kicker);
    }

    if (groupSize == 3 && secondCount >= 2) {
        int pair = secondRank;
        if (secondCount > 2)
            for (int r = top; r >= bottom; --r)
                if (r != mainRank && h.rankCount[r] >= 2) {
                    pair = r;
                    break;
                }
        return makeValue(HAND_FULL_HOUSE, mainRank, pair);
    }

    if (flush) {
        // Of equal flushes the first suit in mask order wins; they are equal values anyway.
        HandValue best;
        for (int s = 0; s < 4; ++s)
            if (h.suitCards[s] + joining >= 5) {
                const HandValue v = flushOfSuit(h.suitRanks[s], joining, acesHigh, acesLow);
                if (v > best)
                    best = v;
            }
        return best;
    }

    if (straight)
        return makeValue(HAND_STRAIGHT, straight);

    const bool lowWilds = !high && w > 0;
    int kickers[4] = {RANK_NONE, RANK_NONE, RANK_NONE, RANK_NONE};
    if (groupSize == 3) {
        fillKickers(kickers, 2, 3, mainRank);
        if (lowWilds)
            return lowWithWilds(HAND_THREE_OF_A_KIND, mainRank, kickers, 0, 2);
        return makeValue(HAND_THREE_OF_A_KIND, mainRank, kickers);
    }
    if (mainCount == 2 && secondCount == 2) {
        kickers[0] = secondRank;
        if (n > 4)
            kickers[1] = highestCounted(mainRank, secondRank);
        if (lowWilds)
            return lowWithWilds(HAND_TWO_PAIR, mainRank, kickers, 1, 1);
        return makeValue(HAND_TWO_PAIR, mainRank, kickers);
    }
    if (groupSize == 2) {
        fillKickers(kickers, 3, 2, mainRank);
        if (lowWilds)
            return lowWithWilds(HAND_PAIR, mainRank, kickers, 0, 3);
        return makeValue(HAND_PAIR, mainRank, kickers);
    }
    fillKickers(kickers, 4, 1, mainRank);
    if (lowWilds)
        return lowHighCard(mainRank, kickers);
    return makeValue(HAND_HIGH_CARD, mainRank, kickers);
}

} // namespace

HandValue suitHandValue(uint16_t suitRanks, int suitCards, int wild, bool acesHigh, bool acesLow) {
    if (suitCards + wild < 5)
        return HandValue();
    const int t = straightTop(suitRanks, wild, topRankOf(acesHigh), lowestStraightTop(acesLow));
    if (t)
        return makeValue(HAND_STRAIGHT_FLUSH, t);
    return flushOfSuit(suitRanks, wild, acesHigh, acesLow);
}

HandValue evaluateByRules(const CardCode* cards, int count, bool high, bool acesHigh, bool acesLow,
                          bool straightsAndFlushes) {
    if (count <= 0)
        return makeValue(HAND_HIGH_CARD, RANK_NONE);
    if (!high) {
        // Straights and flushes never count in a low hand.
        straightsAndFlushes = false;
        if (count > 5) {
            HandValue lowest;
            bool first = true;
            forEachFiveOf(count, [&](const int* at) {
                const CardCode five[5] = {cards[at[0]], cards[at[1]], cards[at[2]], cards[at[3]],
                                          cards[at[4]]};
                const HandValue v = evaluateByRules(five, 5, false, acesHigh, acesLow, false);
                if (first || v < lowest)
                    lowest = v;
                first = false;
                return true;
            });
            return lowest;
        }
        // An ace counts high or low, whichever makes the lower hand.
        if (acesHigh && acesLow) {
            const HandValue aceHigh = evaluateByRules(cards, count, false, true, false, false);
            const HandValue aceLow = evaluateByRules(cards, count, false, false, true, false);
            return aceLow < aceHigh ? aceLow : aceHigh;
        }
    }
    const HandCounts counts = countHand(cards, count, acesHigh, acesLow);
    return Evaluation(counts, high, acesHigh, acesLow, straightsAndFlushes).value();
}
