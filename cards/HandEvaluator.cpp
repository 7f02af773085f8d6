/*
 * Picks five cards from a longer list by valuing its five-card subsets one after another,
 * remembering the positions of the leader, and copying those cards out at the end.
 */
#include "cards/HandEvaluator.h"

#include "cards/CardList.h"
#include "cards/HandRules.h"

CardList& bestFiveOf(const CardList& cards, CardList& best, int high, int acesHigh, int acesLow,
                     int straightsAndFlushes) {
    if (cards.count <= 5) {
        best.assign(cards);
        return best;
    }
    // Starts at the worst end of the scale for the direction asked; if no subset beats it,
    // positions 0 to 4 stand.
    HandValue bestValue =
        high ? HandValue::make(HAND_HIGH_CARD, RANK_NONE) : HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);
    int bestAt[5] = {0, 1, 2, 3, 4};
    forEachFiveOf(cards.count, [&](const int* at) {
        const CardCode five[5] = {cards[at[0]], cards[at[1]], cards[at[2]], cards[at[3]], cards[at[4]]};
        const HandValue v = evaluateCards(five, 5, high, acesHigh, acesLow, straightsAndFlushes);
        // Strict on both sides, so a later subset of equal value does not displace the earlier
        // one.
        if (high ? v > bestValue : v < bestValue) {
            bestValue = v;
            for (int i = 0; i < 5; ++i)
                bestAt[i] = at[i];
        }
        return true;
    });
    // Built apart, so that the cards and the out list may be the same list.
    CardList chosen;
    for (int i = 0; i < 5; ++i)
        chosen.add(cards[bestAt[i]]);
    best = static_cast<CardList&&>(chosen);
    return best;
}
