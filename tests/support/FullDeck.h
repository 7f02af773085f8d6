#pragma once

#include "cards/CardCode.h"

#include <vector>

// The 52 cards, clubs to spades, deuce to ace within each suit.
inline std::vector<CardCode> fullDeck() {
    std::vector<CardCode> deck;
    for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
        for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
            deck.push_back(CardCode::compose(rank, suit));
    return deck;
}
