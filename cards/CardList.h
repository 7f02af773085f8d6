#pragma once

#include "cards/CardCode.h"

#include <cstdint>

// An ordered, growable list of cards: every hand, board and card selection of the game logic.
// A value class: copying a list copies its cards into storage of its own.
struct CardList {
    // The storage, from memAlloc; null while the list has never held a card or after clear.
    // Read freely; change only through the operations, which keep the storage rules.
    CardCode* cards = nullptr;
    // The number of cards, the first slots of the storage.
    int16_t count = 0;

    CardList() = default;
    CardList(const CardList& other);
    CardList(CardList&& other) noexcept;
    CardList& operator=(const CardList& other);
    CardList& operator=(CardList&& other) noexcept;
    ~CardList();

    void assign(const CardList& other);
    void clear();
    void add(CardCode card);
    void remove(CardCode card);
    int contains(CardCode card) const;
    void appendAll(const CardList& other);
    CardList unionWith(const CardList& other) const;
    CardList without(const CardList& other) const;
    void removeAll(const CardList& other);
    int16_t longestSuit() const;
    int16_t straightGaps() const;

    CardCode operator[](int index) const { return cards[index]; }
    const CardCode* begin() const { return cards; }
    const CardCode* end() const { return cards + count; }
};
