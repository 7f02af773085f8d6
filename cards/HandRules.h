#pragma once

#include "cards/CardCode.h"
#include "cards/HandValue.h"

#include <cstdint>

// The evaluator's rules worked out card by card, for every switch setting and any number of cards.
// The table-driven evaluator is built from these and falls back on them.
HandValue evaluateByRules(const CardCode* cards, int count, bool high, bool acesHigh, bool acesLow,
                          bool straightsAndFlushes);

// The straight flush or flush that one suit makes with the wild cards in a high hand, or a zero
// value when the suit and the wild cards are fewer than five. suitRanks has bit r set for a card
// of the suit at hand rank r, an ace setting both RANK_LOW_ACE and RANK_ACE.
HandValue suitHandValue(uint16_t suitRanks, int suitCards, int wild, bool acesHigh, bool acesLow);

// Calls visit(positions) for every subset of `size` of count cards (size at most 7), in
// lexicographic order of the positions; stops early when visit answers false.
template <typename Visit> void forEachSubsetOf(int count, int size, Visit&& visit) {
    int at[7] = {0, 1, 2, 3, 4, 5, 6};
    if (count < size)
        return;
    for (;;) {
        if (!visit(static_cast<const int*>(at)))
            return;
        int i = size - 1;
        while (i >= 0 && at[i] == count - size + i)
            --i;
        if (i < 0)
            return;
        ++at[i];
        for (int j = i + 1; j < size; ++j)
            at[j] = at[j - 1] + 1;
    }
}

template <typename Visit> void forEachFiveOf(int count, Visit&& visit) {
    forEachSubsetOf(count, 5, visit);
}
