/*
 * Sorts a five-card hand into a numbered class and turns a class into the cards to throw. One
 * classifier grades the hand as it stands through the evaluator; the other looks for a draw, using
 * suit counts and a bit mask of ranks. The caller passes either result, with the same hand in the
 * same order, to the discard function, since its flags go by position. The test against a pair of
 * jacks stands apart from the classes.
 */
#include "opponents/DrawHandClasses.h"

#include "cards/HandEvaluator.h"

#include <algorithm>
#include <bit>

namespace {

HandValue highValue(const CardList& hand) {
    return evaluateCards(hand.cards, hand.count, 1, 1, 1, 1);
}

// Caps the loops at five, so a longer list cannot write past the end of the flags array.
int cardsIn(const CardList& hand) {
    return std::min<int>(hand.count, DRAW_HAND_SIZE);
}

int highRankOf(CardCode card) {
    return card.rank().highRank();
}

bool isAce(CardCode card) {
    return card.rank() == CARD_RANK_ACE;
}

// Bit r set for each rank r present (2..14), an ace also as rank 1, so that runs and windows may
// start below the deuce.
uint32_t rankMask(const CardList& hand) {
    // For A 2 3 4 9 the bits set are 1, 2, 3, 4, 9 and 14.
    uint32_t mask = 0;
    for (int i = 0; i < cardsIn(hand); ++i) {
        mask |= 1u << highRankOf(hand[i]);
        if (isAce(hand[i]))
            mask |= 1u << RANK_LOW_ACE;
    }
    return mask;
}

struct Run {
    int length = 0;
    int top = 0;
};

// The longest run of consecutive ranks, the first found from rank 1 up.
Run longestRun(uint32_t mask) {
    Run best, current;
    for (int r = RANK_LOW_ACE; r <= RANK_ACE; ++r) {
        if (mask & (1u << r)) {
            ++current.length;
            current.top = r;
            // The strict comparison keeps the earlier of two equal runs. A gap resets just the
            // length, as the top is rewritten at the next rank present. An empty mask gives length
            // 0.
            if (current.length > best.length)
                best = current;
        } else {
            current.length = 0;
        }
    }
    return best;
}

uint32_t windowMask(int start) {
    // Start 1 covers ace to five with the ace low, and start 10 covers ten to ace.
    return ((1u << 5) - 1) << start;
}

// The highest five-rank window (start 1..10) that holds four of the ranks, or 0.
int highestFourRankWindow(uint32_t mask) {
    // Searching from the top prefers the higher draw: 3 5 6 7 9 fits both 3..7 and 5..9, and 5 is
    // returned, so the 3 is the card outside.
    for (int start = 10; start >= 1; --start)
        if (std::popcount(mask & windowMask(start)) == 4)
            return start;
    return 0;
}

bool inRanks(CardCode card, int low, int high) {
    const int r = highRankOf(card);
    // An ace ranks 14 here, so a range that starts at 1 has to admit it separately.
    return (r >= low && r <= high) || (isAce(card) && low == RANK_LOW_ACE);
}

// The position of the first card whose rank appears again later in the hand, or -1.
int firstCardOfAPair(const CardList& hand) {
    for (int i = 0; i < cardsIn(hand); ++i)
        for (int j = i + 1; j < cardsIn(hand); ++j)
            if (hand[i].rank() == hand[j].rank())
                return i;
    return -1;
}

SuitCode suitWithCount(const CardList& hand, int count) {
    for (uint8_t suit : {SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS, SUIT_SPADES}) {
        int n = 0;
        for (int i = 0; i < cardsIn(hand); ++i)
            n += hand[i].suit() == suit;
        // The count must match exactly, so five of a suit are not found when four are asked for.
        // Callers test for NO_CARD before using the result.
        if (n == count)
            return suit;
    }
    return SuitCode(NO_CARD);
}

// Throws every card whose rank is none of those kept (RANK_NONE keeps nothing).
void keepRanks(const CardList& hand, int flags[], HandRank a, HandRank b = RANK_NONE, HandRank c = RANK_NONE,
               HandRank d = RANK_NONE) {
    for (int i = 0; i < cardsIn(hand); ++i) {
        const HandRank r = hand[i].rank().highRank();
        // Matching goes by rank, so naming a pair's rank once keeps both its cards. Every position
        // is written, which replaces earlier flags.
        flags[i] = r != a && r != b && r != c && r != d;
    }
}

void keepSuit(const CardList& hand, int flags[], SuitCode suit) {
    for (int i = 0; i < cardsIn(hand); ++i)
        flags[i] = hand[i].suit() != suit;
}

void keepRankRange(const CardList& hand, int flags[], int low, int high) {
    for (int i = 0; i < cardsIn(hand); ++i)
        flags[i] = !inRanks(hand[i], low, high);
}

// A straight draw with a pair throws one card of the pair; without, the cards outside the draw.
void straightDrawFlags(const CardList& hand, DrawClass drawClass, int flags[]) {
    const int paired = firstCardOfAPair(hand);
    if (paired >= 0) {
        // Four ranks of a draw plus a pair fill the hand, so dropping one of the pair leaves the
        // draw whole: 5 5 6 7 8 throws the first 5.
        flags[paired] = 1;
        return;
    }
    const uint32_t mask = rankMask(hand);
    if (drawClass == DRAW_CLASS_OPEN_STRAIGHT) {
        const Run run = longestRun(mask);
        keepRankRange(hand, flags, run.top - 3, run.top);
        return;
    }
    // A 2 3 4 9 finds start 1, keeps ace to five and throws the 9. Without such a window the flags
    // stay as they were.
    if (const int start = highestFourRankWindow(mask))
        keepRankRange(hand, flags, start, start + 4);
}

} // namespace

DrawClass classifyDrawHand(const CardList& hand) {
    const HandValue value = highValue(hand);
    const int top = value.topRank();
    // No pair gives 0 up to a ten, then 1 for a jack to 4 for an ace. Pairs run from 2 + 3 = 5 for
    // deuces to 17 for aces. Two pair and three of a kind take three classes each, split at jack
    // and ace.
    switch (value.category()) {
    case HAND_HIGH_CARD:
        return top >= RANK_JACK ? static_cast<DrawClass>(top - RANK_TEN) : 0;
    case HAND_PAIR:
        return static_cast<DrawClass>(top + 3);
    case HAND_TWO_PAIR:
        return top == RANK_ACE ? 20 : top >= RANK_JACK ? 19 : 18;
    case HAND_THREE_OF_A_KIND:
        return top == RANK_ACE ? 23 : top >= RANK_JACK ? 22 : 21;
    case HAND_STRAIGHT:
        return DRAW_CLASS_STRAIGHT;
    case HAND_FLUSH:
        return DRAW_CLASS_FLUSH;
    case HAND_FULL_HOUSE:
        return DRAW_CLASS_FULL_HOUSE;
    case HAND_FOUR_OF_A_KIND:
        return DRAW_CLASS_FOUR_OF_A_KIND;
    default:
        return DRAW_CLASS_STRAIGHT_FLUSH;
    }
}

DrawClass classifyDrawPlan(const CardList& hand) {
    const int16_t suited = hand.longestSuit();
    // Suits are examined first, so a hand with both a flush draw and a straight draw is classed as
    // the flush draw.
    if (suited == 4)
        return DRAW_CLASS_FOUR_FLUSH;
    // A flush is a made hand, as a straight is below.
    if (suited >= 5)
        return -1;
    const uint32_t mask = rankMask(hand);
    const Run run = longestRun(mask);
    if (run.length >= 5)
        return -1;
    // A run of four ending at the four or the ace can grow at one end only: A 2 3 4 needs a five
    // and J Q K A a ten. 5 6 7 8 takes a four or a nine.
    if (run.length == 4)
        return run.top == RANK_FOUR || run.top == RANK_ACE ? DRAW_CLASS_CLOSED_STRAIGHT
                                                           : DRAW_CLASS_OPEN_STRAIGHT;
    const int distinct = std::popcount(mask & ~(1u << RANK_LOW_ACE));
    // Catches the gap inside: 5 6 8 9 K has four ranks in 5..9 and lacks the seven.
    if (distinct >= 4 && highestFourRankWindow(mask))
        return DRAW_CLASS_CLOSED_STRAIGHT;
    return -1;
}

void drawDiscardFlags(const CardList& hand, DrawClass drawClass, int flags[DRAW_HAND_SIZE],
                      int16_t deception) {
    // Clearing first matters, since a straight, flush, full house, straight flush or -1 matches no
    // branch below and so stands pat.
    std::fill_n(flags, DRAW_HAND_SIZE, 0);
    if (deception == 0)
        return;
    const HandValue v = highValue(hand);
    const bool disguise = deception == 1 || deception == 2;
    if (drawClass >= 0 && drawClass < DRAW_CLASS_PAIR_OF_DEUCES) {
        // Three suited cards, when present, are kept in place of the top three ranks.
        if (deception == 2) {
            const SuitCode suit = suitWithCount(hand, 3);
            if (suit != NO_CARD) {
                keepSuit(hand, flags, suit);
                return;
            }
        }
        // With K Q 9 5 2, deception -1 throws 9 5 2, 2 throws 5 2 and 1 throws just the 2.
        keepRanks(hand, flags, v.topRank(), v.kicker1(), disguise ? v.kicker2() : HandRank(RANK_NONE),
                  deception == 1 ? v.kicker3() : HandRank(RANK_NONE));
    } else if (drawClass <= 17 && drawClass >= DRAW_CLASS_PAIR_OF_DEUCES) {
        // A pair goes the same way: -1 throws the three other cards, 2 keeps one kicker and 1
        // keeps two.
        keepRanks(hand, flags, v.topRank(), disguise ? v.kicker1() : HandRank(RANK_NONE),
                  deception == 1 ? v.kicker2() : HandRank(RANK_NONE));
    } else if (drawClass >= 18 && drawClass <= 20) {
        // Here the first kicker is the rank of the second pair, so the odd card goes.
        keepRanks(hand, flags, v.topRank(), v.kicker1());
    } else if (drawClass >= 21 && drawClass <= 23) {
        keepRanks(hand, flags, v.topRank(), deception == 2 ? HandRank(RANK_NONE) : v.kicker1());
    } else if (drawClass == DRAW_CLASS_FOUR_OF_A_KIND) {
        keepRanks(hand, flags, v.topRank());
    } else if (drawClass == DRAW_CLASS_FOUR_FLUSH) {
        const SuitCode suit = suitWithCount(hand, 4);
        if (suit != NO_CARD)
            keepSuit(hand, flags, suit);
    } else if (drawClass == DRAW_CLASS_OPEN_STRAIGHT || drawClass == DRAW_CLASS_CLOSED_STRAIGHT) {
        straightDrawFlags(hand, drawClass, flags);
    }
}

bool handBelowPairOfJacks(const CardList& hand) {
    // The bar is a pair of jacks without kickers, so J J 4 3 2 is not below it while a pair of
    // tens is.
    return highValue(hand) < HandValue::make(HAND_PAIR, RANK_JACK);
}
