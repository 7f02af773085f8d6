#pragma once

#include "cards/CardCode.h"
#include "cards/CardList.h"
#include "cards/EvaluatorLookup.h"
#include "cards/HandRules.h"
#include "cards/HandValue.h"

// The value of any number of cards, wild cards (CARD_WILD) included: for a high hand (high
// non-zero) bigger is better, for a low hand smaller is better. acesHigh lets an ace count as
// RANK_ACE, acesLow as RANK_LOW_ACE (both: either way); straightsAndFlushes makes straights and
// flushes count in a high hand (they never count in a low one). Writes and answers the value.
inline HandValue& evaluateHand(const CardList& cards, HandValue& value, int high, int acesHigh, int acesLow,
                               int straightsAndFlushes);

// The same over a plain array of cards, for enumerations that keep their cards outside a list;
// evaluateHand is this over the list's storage.
inline HandValue evaluateCards(const CardCode* cards, int count, int high, int acesHigh, int acesLow,
                               int straightsAndFlushes);

// The fast entries the two above go through for the settings the games use (tables built on
// first use, no allocation): a high hand with the ace either way and straights and flushes, and
// a low hand with the ace low, or high or low when acesHigh is set. Always inline: the common case
// costs less than a call (EvaluatorLookup.h).
[[gnu::always_inline]] inline HandValue evaluateHighHand(const CardCode* cards, int count) {
    return evaluator_tables::lookUp(TABLE_HIGH, cards, count);
}
[[gnu::always_inline]] inline HandValue evaluateLowHand(const CardCode* cards, int count, bool acesHigh) {
    return evaluator_tables::lookUp(acesHigh ? TABLE_LOW_ACE_EITHER : TABLE_LOW_ACE_LOW, cards, count);
}

// The five cards that make the best (high) or lowest (low) hand, in their order in the list;
// of subsets of equal value the first in lexicographic order of positions wins. Five cards or
// fewer are copied as they are.
CardList& bestFiveOf(const CardList& cards, CardList& best, int high, int acesHigh, int acesLow,
                     int straightsAndFlushes);

inline HandValue evaluateCards(const CardCode* cards, int count, int high, int acesHigh, int acesLow,
                               int straightsAndFlushes) {
    if (high) {
        if (acesHigh && acesLow && straightsAndFlushes)
            return evaluateHighHand(cards, count);
    } else if (acesLow) {
        return evaluateLowHand(cards, count, acesHigh != 0);
    }
    return evaluateByRules(cards, count, high != 0, acesHigh != 0, acesLow != 0, straightsAndFlushes != 0);
}

inline HandValue& evaluateHand(const CardList& cards, HandValue& value, int high, int acesHigh, int acesLow,
                               int straightsAndFlushes) {
    value = evaluateCards(cards.cards, cards.count, high, acesHigh, acesLow, straightsAndFlushes);
    return value;
}
