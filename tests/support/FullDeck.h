#pragma once

#include "cards/CardCode.h"
#include "cards/CardList.h"

#include <vector>

// The 52 cards, clubs to spades, deuce to ace within each suit.
inline std::vector<CardCode> fullDeck() {
    std::vector<CardCode> deck;
    for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
        for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
            deck.push_back(CardCode::compose(rank, suit));
    return deck;
}

// Every two-card holding an opponent may have, each once, the slow way: the whole deck less the
// seat's cards and the board.
template <typename Visit> void forEachUnseenPair(const CardList& hole, const CardList& board, Visit&& visit) {
    const std::vector<CardCode> deck = fullDeck();
    auto seen = [&](CardCode c) { return hole.contains(c) || board.contains(c); };
    for (size_t i = 0; i < deck.size(); ++i)
        for (size_t j = i + 1; j < deck.size(); ++j) {
            if (seen(deck[i]) || seen(deck[j]))
                continue;
            CardList pair;
            pair.add(deck[i]);
            pair.add(deck[j]);
            visit(pair);
        }
}
