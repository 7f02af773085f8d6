/*
 * Values a poker hand by exhaustive search, trading speed for simplicity. referenceValue settles
 * how aces and straights count, then hands each choice of five cards to bestOfCards, which splits
 * wild cards from real ones. bestWithWilds puts every useful rank in place of the wild cards and
 * lets plainValue classify each resulting hand, with straightOf finding straights; better picks
 * the winner at both levels of the search. The only state kept between calls is the table of
 * results in bestWithWilds, which has no lock. The describe functions turn cards, values and
 * switches into text.
 */
#include "support/ReferenceEvaluator.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

namespace {

struct Card {
    int rank; // rank code 0..12
    int suit; // 0..3
};

// The rank an ace counts at for pairs and kickers; 0 when neither ace switch is on (the ace
// then counts for nothing).
int groupRank(int code, EvaluatorSwitches s) {
    if (code != CARD_RANK_ACE)
        return code + 2;
    // When both switches are on the ace groups high, so a caller wanting the lower reading must
    // pass acesLow alone, as referenceValue does.
    return s.acesHigh ? RANK_ACE : s.acesLow ? RANK_LOW_ACE : RANK_NONE;
}

// The highest straight five definite cards make, 0 when none: each ace is tried high and low.
int straightOf(const Card* cards, EvaluatorSwitches s) {
    int aces[5];
    int aceCount = 0;
    for (int i = 0; i < 5; ++i)
        if (cards[i].rank == CARD_RANK_ACE)
            aces[aceCount++] = i;
    int best = 0;
    // Each bit of choice sets one ace low (1) or high (0); without aces the loop still runs once.
    // For A 2 3 4 5 the high reading spans too far, while the low one gives a straight topped by
    // 5.
    for (int choice = 0; choice < (1 << aceCount); ++choice) {
        int values[5];
        bool possible = true;
        for (int i = 0; i < 5; ++i)
            values[i] = cards[i].rank + 2;
        for (int a = 0; a < aceCount; ++a) {
            const bool low = choice & (1 << a);
            if (low ? !s.acesLow : !s.acesHigh)
                possible = false;
            values[aces[a]] = low ? RANK_LOW_ACE : RANK_ACE;
        }
        if (!possible)
            continue;
        std::sort(values, values + 5);
        // Five sorted values with no repeat and a spread of exactly 4 must be consecutive.
        if (std::adjacent_find(values, values + 5) == values + 5 && values[4] - values[0] == 4)
            best = std::max(best, values[4]);
    }
    return best;
}

// Up to five definite cards (repeats allowed, as wild cards may repeat a card) by the ordinary rules.
HandValue plainValue(const Card* cards, int m, EvaluatorSwitches s) {
    // Indexed by rank value, not rank code. An ace that counts for nothing is left out, so the
    // groups may cover fewer than m cards.
    int count[RANK_ACE + 1] = {};
    for (int i = 0; i < m; ++i)
        if (int r = groupRank(cards[i].rank, s))
            ++count[r];
    // Ranks of the groups, biggest group first, then highest rank.
    int ranks[5] = {};
    int sizes[5] = {};
    int groups = 0;
    // For K K 7 7 2 this leaves ranks 13, 7, 2, 0, 0 and sizes 2, 2, 1, 0, 0. The category tests
    // below read only the first two sizes, and the unused ranks stay 0.
    for (int size = 5; size >= 1; --size)
        for (int r = RANK_ACE; r >= RANK_LOW_ACE; --r)
            if (count[r] == size) {
                ranks[groups] = r;
                sizes[groups++] = size;
            }
    auto make = [](int category, const int* r) {
        auto h = [](int v) { return HandRank(static_cast<uint8_t>(v)); };
        return HandValue::make(HandCategory(static_cast<uint8_t>(category)), h(r[0]), h(r[1]), h(r[2]),
                               h(r[3]), h(r[4]));
    };

    bool flush = false;
    int straight = 0;
    if (s.straightsAndFlushes && m == 5) {
        flush = true;
        for (int i = 0; i < 5; ++i) {
            if (cards[i].suit != cards[0].suit)
                flush = false;
            // A wild card may stand for a card already held, so equal suits alone are not enough.
            for (int j = 0; j < i; ++j)
                if (cards[i].rank == cards[j].rank && cards[i].suit == cards[j].suit)
                    flush = false; // a flush is five different cards
        }
        straight = straightOf(cards, s);
    }
    // A straight is ranked by its top card alone; the other four places are 0.
    const int top[5] = {straight};
    if (sizes[0] == 5)
        return make(HAND_FIVE_OF_A_KIND, ranks);
    if (straight && flush)
        return make(HAND_STRAIGHT_FLUSH, top);
    if (sizes[0] == 4)
        return make(HAND_FOUR_OF_A_KIND, ranks);
    if (sizes[0] == 3 && sizes[1] == 2)
        return make(HAND_FULL_HOUSE, ranks);
    if (flush) {
        int flushRanks[5];
        for (int i = 0; i < 5; ++i)
            flushRanks[i] = groupRank(cards[i].rank, s);
        std::sort(flushRanks, flushRanks + 5, std::greater<int>());
        return make(HAND_FLUSH, flushRanks);
    }
    if (straight)
        return make(HAND_STRAIGHT, top);
    if (sizes[0] == 3)
        return make(HAND_THREE_OF_A_KIND, ranks);
    if (sizes[0] == 2 && sizes[1] == 2)
        return make(HAND_TWO_PAIR, ranks);
    if (sizes[0] == 2)
        return make(HAND_PAIR, ranks);
    return make(HAND_HIGH_CARD, ranks);
}

// Strict in both directions, so on a tie the value found first stays.
bool better(HandValue a, HandValue b, EvaluatorSwitches s) {
    return s.high ? a > b : a < b;
}

// The best value of real cards and `wild` wild cards that together are at most five. Suits only
// matter for a flush: the wild cards either all take the suit the real cards share, or break it.
HandValue bestWithWilds(const Card* cards, int realCount, int wild, EvaluatorSwitches s) {
    // Lives as long as the program and is never cleared. Its key must hold everything that can
    // change the result, so a new switch needs its own bit there.
    static std::unordered_map<uint64_t, HandValue> known;
    if (realCount < 0 || realCount > 5)
        return HandValue{};
    const int m = realCount + wild;
    Card real[5];
    bool oneSuit = true;
    for (int i = 0; i < realCount; ++i) {
        real[i] = cards[i];
        oneSuit = oneSuit && cards[i].suit == cards[0].suit;
    }
    // Suits can affect the value only when this is true, so the key stores this one flag instead
    // of the suits.
    const bool flushable = s.straightsAndFlushes && m == 5 && oneSuit;
    // Sorting gives the same key to the same ranks in whatever order they came.
    std::sort(real, real + realCount, [](Card a, Card b) { return a.rank < b.rank; });
    uint64_t key =
        (s.high ? 1 : 0) | (s.acesHigh ? 2 : 0) | (s.acesLow ? 4 : 0) | (s.straightsAndFlushes ? 8 : 0);
    // The switches take bits 0 to 3, the wild count starts at bit 4, the flush flag is bit 8 and
    // the real count starts at bit 9. Ranks follow from bit 12, four bits each, so five of them
    // end at bit 31.
    key |= uint64_t(wild) << 4 | uint64_t(flushable) << 8 | uint64_t(realCount) << 9;
    for (int i = 0; i < realCount; ++i)
        key |= uint64_t(real[i].rank) << (12 + 4 * i);
    if (auto found = known.find(key); found != known.end())
        return found->second;

    const int sharedSuit = realCount == 0 ? 0 : real[0].suit;
    // With both ace switches off an ace adds nothing to a group, so the wild cards stop at king.
    const int lastRank = s.acesHigh || s.acesLow ? CARD_RANK_ACE : CARD_RANK_KING;
    int wildRanks[5] = {};
    HandValue best;
    // The first candidate is taken without comparing, so the result does not depend on how a
    // default HandValue ranks, which matters most when the lowest hand wins.
    bool first = true;
    for (;;) {
        Card hand[5];
        for (int i = 0; i < realCount; ++i)
            hand[i] = real[i];
        for (int suited = 0; suited <= (flushable ? 1 : 0); ++suited) {
            for (int i = 0; i < wild; ++i) {
                // One step from the shared suit is enough to spoil a flush. With no real cards,
                // five wild cards get suits 0, 1, 2, 3, 0.
                const int breaking = realCount == 0 ? i % 4 : (sharedSuit + 1) % 4;
                hand[realCount + i] = {wildRanks[i], suited ? sharedSuit : breaking};
            }
            const HandValue v = plainValue(hand, m, s);
            if (first || better(v, best, s))
                best = v;
            first = false;
        }
        // Next choice of wild ranks, in non-decreasing order (the order of wild cards does not matter).
        int i = wild - 1;
        // With two wild cards and aces allowed, (0, 12) is followed by (1, 1), and the search ends
        // after (12, 12), 91 choices in all. With no wild cards i starts at -1, so the real cards
        // are valued just once.
        while (i >= 0 && wildRanks[i] == lastRank)
            --i;
        if (i < 0)
            break;
        ++wildRanks[i];
        for (int j = i + 1; j < wild; ++j)
            wildRanks[j] = wildRanks[i];
    }
    known[key] = best;
    return best;
}

// At most five cards, wild ones included.
HandValue bestOfCards(const CardCode* cards, int count, EvaluatorSwitches s) {
    Card real[5];
    int realCount = 0;
    // The real array has five places, so count must not exceed 5. The suit code is shifted and
    // lowered by one to fit the 0..3 range of Card.
    for (int i = 0; i < count; ++i)
        if (cards[i] != CARD_WILD)
            real[realCount++] = {cards[i].rank(), (cards[i].suit() >> 4) - 1};
    return bestWithWilds(real, realCount, count - realCount, s);
}

} // namespace

// An empty hand gets a high card value with no rank. The switches are passed by value, so changing
// them here does not reach the caller.
HandValue referenceValue(const std::vector<CardCode>& cards, EvaluatorSwitches s) {
    if (cards.empty())
        return HandValue::make(HAND_HIGH_CARD, RANK_NONE);
    if (!s.high) {
        s.straightsAndFlushes = false;
        // Every ace of the hand counts the same way, whichever gives the lower hand.
        if (s.acesHigh && s.acesLow) {
            // Each call turns on just one ace switch, so it cannot enter this branch again. Taking
            // the minimum after both full searches keeps one hand from mixing high and low aces.
            const HandValue aceHigh = referenceValue(cards, {false, true, false, false});
            const HandValue aceLow = referenceValue(cards, {false, false, true, false});
            return std::min(aceHigh, aceLow);
        }
    }
    if (cards.size() <= 5)
        return bestOfCards(cards.data(), static_cast<int>(cards.size()), s);
    HandValue best;
    bool first = true;
    // Seven cards give 21 choices of five. Wild cards are chosen like any others, so each choice
    // may hold a different number of them.
    forEachFiveCards(cards, [&](const std::vector<CardCode>& five) {
        const HandValue v = bestOfCards(five.data(), 5, s);
        if (first || better(v, best, s))
            best = v;
        first = false;
    });
    return best;
}

// Writes cards separated by spaces, such as "Kh W 2c", where W is a wild card.
std::string describeCards(const std::vector<CardCode>& cards) {
    static const char ranks[] = "23456789TJQKA";
    // Suit codes shifted right by four start at 1 for clubs, so the question mark fills index 0.
    static const char suits[] = "?cdhs";
    std::string text;
    for (CardCode c : cards) {
        if (!text.empty())
            text += ' ';
        if (c == CARD_WILD)
            text += "W";
        else {
            text += ranks[c.rank()];
            text += suits[c.suit() >> 4];
        }
    }
    return text;
}

// Prints the rank byte and the kickers in hexadecimal, so two values that differ in either field
// can be told apart in a failure message.
std::string describeValue(HandValue value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %04X", value.rankByte, value.kickers);
    return text;
}

std::string describeSwitches(EvaluatorSwitches s) {
    // Each switch prints as 0 or 1, so the text is 49 characters long and fits with its
    // terminator.
    char text[80];
    std::snprintf(text, sizeof text, "high=%d acesHigh=%d acesLow=%d straightsAndFlushes=%d", s.high,
                  s.acesHigh, s.acesLow, s.straightsAndFlushes);
    return text;
}
