#pragma once

#include "cards/CardCode.h"

#include <cstdint>

struct CardList;

// A set of the 52 cards plus a count of wild cards: the computer players model the cards they
// cannot see with it and walk through them one by one.
struct CardSet {
    // Masks in the order spades, hearts, diamonds, clubs; bit r holds the card of rank code r.
    uint16_t suitMasks[4] = {};
    // CARD_WILD cards in the set, counted apart from the masks.
    uint8_t wildCount = 0;

    static constexpr int SPADES = 0;
    static constexpr int HEARTS = 1;
    static constexpr int DIAMONDS = 2;
    static constexpr int CLUBS = 3;
    static constexpr uint16_t FULL_SUIT = 0x1FFF;

    // Index of the mask holding a suit; any suit but spades, hearts and diamonds uses the clubs mask.
    static constexpr int maskIndex(SuitCode suit) {
        return suit == SUIT_SPADES     ? SPADES
               : suit == SUIT_HEARTS   ? HEARTS
               : suit == SUIT_DIAMONDS ? DIAMONDS
                                       : CLUBS;
    }
    static constexpr SuitCode maskSuit(int index) {
        constexpr uint8_t suits[4] = {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS};
        return SuitCode(suits[index]);
    }

    void fill();
    void add(CardCode card);
    void remove(CardCode card);
    void addHand(const CardList& hand);
    void removeHand(const CardList& hand);
    int contains(CardCode card) const;
    int takeNext(CardCode& card);
};
