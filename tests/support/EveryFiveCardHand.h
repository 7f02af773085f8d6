#pragma once

#include "cards/CardList.h"
#include "support/FullDeck.h"

#include <cstdint>
#include <vector>

// Visits each of the 2,598,960 five-card hands once, as a list in deck order, and answers how many
// it visited. The first four cards are laid once per four and the fifth swapped, so the walk spends
// its time in the visit rather than in building lists.
template <typename Visit> int64_t forEveryFiveCardHand(Visit&& visit) {
    const std::vector<CardCode> deck = fullDeck();
    const int n = static_cast<int>(deck.size());
    int64_t hands = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d) {
                    CardList hand;
                    for (int i : {a, b, c, d})
                        hand.add(deck[i]);
                    for (int e = d + 1; e < n; ++e) {
                        hand.add(deck[e]);
                        visit(static_cast<const CardList&>(hand));
                        hand.remove(deck[e]);
                        ++hands;
                    }
                }
    return hands;
}
