#include "opponents/LowballHandClasses.h"

#include "cards/HandEvaluator.h"

#include <algorithm>

namespace {

HandValue lowValue(const CardList& hand) {
    return evaluateCards(hand.cards, hand.count, 0, 0, 1, 0);
}

int top(const HandValue& v) {
    return v.topRank();
}
int k1(const HandValue& v) {
    return v.kicker1();
}
int k2(const HandValue& v) {
    return v.kicker2();
}
int k3(const HandValue& v) {
    return v.kicker3();
}

// A draw's class by the highest card it keeps: the group's first class for its lowest possible
// card, one class per rank up to ten, and one more for a jack or higher.
LowballClass drawClassByRank(LowballClass first, int lowestRank, int highestKept) {
    return static_cast<LowballClass>(first + std::clamp(highestKept - lowestRank, 0, RANK_JACK - lowestRank));
}

LowballClass drawOne(int highestKept) {
    return drawClassByRank(LOWBALL_CLASS_DRAW_ONE, RANK_FOUR, highestKept);
}
LowballClass drawTwo(int highestKept) {
    return drawClassByRank(LOWBALL_CLASS_DRAW_TWO, RANK_THREE, highestKept);
}
LowballClass drawThree(int highestKept) {
    return drawClassByRank(LOWBALL_CLASS_DRAW_THREE, RANK_TWO, highestKept);
}

// A no-pair low by its top card and second card: kings, queens and jacks in three bands of the
// second card, ten down to six one class per second card, then the wheel.
LowballClass noPairClass(int topRank, int second) {
    struct Band {
        int top;
        LowballClass first;
        int upperBound, lowerBound; // second card at least these for the first and second class
    };
    static constexpr Band BANDS[] = {{RANK_KING, 12, 10, 7}, {RANK_QUEEN, 15, 9, 7}, {RANK_JACK, 18, 9, 7}};
    for (const Band& band : BANDS)
        if (topRank >= band.top)
            return static_cast<LowballClass>(band.first + (second >= band.upperBound   ? 0
                                                           : second >= band.lowerBound ? 1
                                                                                       : 2));
    // Ten high starts at 21 with a nine second, nine high at 27 with an eight, and so on.
    static constexpr LowballClass FIRST_BY_TOP[] = {0, 0, 0, 0, 0, 0, 39, 36, 32, 27, 21};
    if (topRank <= RANK_FIVE)
        return LOWBALL_CLASS_WHEEL;
    const int best = topRank - 1;
    const int lowest = RANK_FOUR;
    return static_cast<LowballClass>(FIRST_BY_TOP[topRank] + std::clamp(best - second, 0, best - lowest));
}

int lowRankOf(CardCode card) {
    return card.rank().lowRank();
}

// Flags the cards of a rank in hand order: the first skip of them are kept, then at most count
// are thrown.
void throwRank(const CardList& hand, int flags[], int rank, int skip = 0, int count = 4) {
    const int n = std::min<int>(hand.count, DRAW_HAND_SIZE);
    for (int i = 0; i < n && count > 0; ++i) {
        if (lowRankOf(hand[i]) != rank)
            continue;
        if (skip > 0) {
            --skip;
            continue;
        }
        flags[i] = 1;
        --count;
    }
}

void throwFirst(const CardList& hand, int flags[], int rank) {
    throwRank(hand, flags, rank, 0, 1);
}

void drawOneFlags(const CardList& hand, const HandValue& v, int flags[]) {
    if (v.category() == HAND_HIGH_CARD)
        throwRank(hand, flags, top(v));
    else if (v.category() == HAND_PAIR)
        throwFirst(hand, flags, top(v));
}

void drawTwoFlags(const CardList& hand, const HandValue& v, int flags[]) {
    switch (v.category()) {
    case HAND_HIGH_CARD:
        throwRank(hand, flags, top(v));
        throwRank(hand, flags, k1(v));
        break;
    case HAND_PAIR:
        if (top(v) > k1(v)) {
            throwRank(hand, flags, top(v));
        } else {
            throwFirst(hand, flags, top(v));
            throwRank(hand, flags, k1(v));
        }
        break;
    case HAND_TWO_PAIR:
        throwFirst(hand, flags, top(v));
        throwFirst(hand, flags, k1(v));
        break;
    case HAND_THREE_OF_A_KIND:
        throwRank(hand, flags, top(v), 0, 2);
        break;
    default:
        break;
    }
}

void drawThreeFlags(const CardList& hand, const HandValue& v, int flags[]) {
    switch (v.category()) {
    case HAND_HIGH_CARD:
        throwRank(hand, flags, top(v));
        throwRank(hand, flags, k1(v));
        throwRank(hand, flags, k2(v));
        break;
    case HAND_PAIR:
        if (top(v) > k2(v)) {
            throwRank(hand, flags, top(v));
            throwRank(hand, flags, k1(v));
        } else {
            throwRank(hand, flags, k1(v));
            throwRank(hand, flags, k2(v));
            throwFirst(hand, flags, top(v));
        }
        break;
    case HAND_TWO_PAIR:
        // Kicker 1 is the lower pair, kicker 2 the odd card.
        if (k2(v) > top(v)) {
            throwRank(hand, flags, k2(v));
            throwFirst(hand, flags, top(v));
        } else {
            throwRank(hand, flags, top(v));
        }
        throwFirst(hand, flags, k1(v));
        break;
    case HAND_THREE_OF_A_KIND:
        if (top(v) > k1(v)) {
            throwRank(hand, flags, top(v));
        } else {
            throwRank(hand, flags, top(v), 1);
            throwRank(hand, flags, k1(v));
        }
        break;
    case HAND_FULL_HOUSE:
        throwRank(hand, flags, top(v), 1);
        throwFirst(hand, flags, k1(v));
        break;
    case HAND_FOUR_OF_A_KIND:
        throwRank(hand, flags, top(v), 1);
        break;
    default:
        break;
    }
}

} // namespace

LowballClass classifyLowballHand(const CardList& hand) {
    const HandValue v = lowValue(hand);
    if (v.category() >= HAND_TWO_PAIR)
        return 0;
    if (v.category() == HAND_PAIR) {
        const int pair = top(v);
        if (pair == RANK_LOW_ACE)
            return 11;
        // Jacks to kings 1, then tens 2 down to deuces 10.
        return static_cast<LowballClass>(pair >= RANK_JACK ? 1 : 12 - pair);
    }
    return noPairClass(top(v), k1(v));
}

LowballClass lowballDrawOneClass(const CardList& hand) {
    const HandValue v = lowValue(hand);
    if (v.category() == HAND_HIGH_CARD)
        return drawOne(k1(v));
    if (v.category() == HAND_PAIR)
        return drawOne(std::max(top(v), k1(v)));
    return -1;
}

LowballClass lowballDrawTwoClass(const CardList& hand) {
    const HandValue v = lowValue(hand);
    switch (v.category()) {
    case HAND_HIGH_CARD:
        return drawTwo(k2(v));
    case HAND_PAIR:
        return top(v) > k1(v) ? drawTwo(k1(v)) : drawTwo(std::max(top(v), k2(v)));
    case HAND_TWO_PAIR:
        return drawTwo(std::max(top(v), k2(v)));
    case HAND_THREE_OF_A_KIND:
        return drawTwo(std::max(top(v), k1(v)));
    default:
        return -1;
    }
}

LowballClass lowballDrawThreeClass(const CardList& hand) {
    const HandValue v = lowValue(hand);
    switch (v.category()) {
    case HAND_HIGH_CARD:
        return drawThree(k3(v));
    case HAND_PAIR:
        return top(v) > k2(v) ? drawThree(k2(v)) : top(v) > k3(v) ? drawThree(top(v)) : drawThree(k3(v));
    case HAND_TWO_PAIR:
        return k2(v) > top(v) ? drawThree(top(v)) : drawThree(std::max(k1(v), k2(v)));
    case HAND_THREE_OF_A_KIND:
        return top(v) > k1(v) ? drawThree(k1(v)) : top(v) > k2(v) ? drawThree(top(v)) : drawThree(k2(v));
    case HAND_FULL_HOUSE:
    case HAND_FOUR_OF_A_KIND:
        return drawThree(std::max(top(v), k1(v)));
    default:
        return -1;
    }
}

void lowballDiscardFlags(const CardList& hand, LowballClass lowballClass, int flags[DRAW_HAND_SIZE]) {
    std::fill_n(flags, DRAW_HAND_SIZE, 0);
    if (lowballClass < LOWBALL_CLASS_DRAW_ONE || lowballClass > LOWBALL_CLASS_LAST)
        return;
    const HandValue v = lowValue(hand);
    if (lowballClass < LOWBALL_CLASS_DRAW_TWO)
        drawOneFlags(hand, v, flags);
    else if (lowballClass < LOWBALL_CLASS_DRAW_THREE)
        drawTwoFlags(hand, v, flags);
    else
        drawThreeFlags(hand, v, flags);
}
