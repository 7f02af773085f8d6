#pragma once

#include "cards/CardList.h"

#include <cstring>
#include <string>
#include <vector>

// Cards written as text for the tests: "As Td 2c", "W" for a wild card. Suit letters c d h s.
inline std::vector<CardCode> cardVector(const char* text) {
    static const char ranks[] = "23456789TJQKA";
    std::vector<CardCode> cards;
    for (const char* p = text; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        if (*p == 'W') {
            cards.push_back(CARD_WILD);
            ++p;
            continue;
        }
        const auto rank = static_cast<uint8_t>(std::strchr(ranks, p[0]) - ranks);
        const uint8_t suit = p[1] == 'c'   ? SUIT_CLUBS
                             : p[1] == 'd' ? SUIT_DIAMONDS
                             : p[1] == 'h' ? SUIT_HEARTS
                                           : SUIT_SPADES;
        cards.push_back(CardCode::compose(rank, suit));
        p += 2;
    }
    return cards;
}

inline CardList cardList(const std::vector<CardCode>& cards) {
    CardList list;
    for (CardCode c : cards)
        list.add(c);
    return list;
}

inline CardList cardList(const char* text) {
    return cardList(cardVector(text));
}

inline std::vector<CardCode> cardVector(const CardList& list) {
    return std::vector<CardCode>(list.begin(), list.end());
}

// The deck position of a card written as text ("Kc"), as the table's deck keeps its cards: 13 x suit
// (spades, clubs, diamonds, hearts) + face (ace, deuce .. king).
inline int deckPosition(const char* card) {
    static const char faces[] = "A23456789TJQK";
    static const char suits[] = "scdh";
    return 13 * static_cast<int>(std::strchr(suits, card[1]) - suits) +
           static_cast<int>(std::strchr(faces, card[0]) - faces);
}
