#include "cards/CardList.h"

#include "engine/Memory.h"

#include <cstring>

namespace {

// Storage grows in blocks of seven cards: a seven-card hand fits one block.
constexpr int BLOCK = 7;

// New storage of the given number of slots, every slot NO_CARD; null when memory is exhausted.
CardCode* newStorage(int slots) {
    auto* storage = static_cast<CardCode*>(memAlloc(static_cast<size_t>(slots) * sizeof(CardCode)));
    if (storage)
        std::memset(static_cast<void*>(storage), NO_CARD, static_cast<size_t>(slots) * sizeof(CardCode));
    return storage;
}

int slotsFor(int count) {
    return (count + BLOCK - 1) / BLOCK * BLOCK;
}

} // namespace

CardList::CardList(const CardList& other) {
    assign(other);
}

CardList::CardList(CardList&& other) noexcept : cards(other.cards), count(other.count) {
    other.cards = nullptr;
    other.count = 0;
}

CardList& CardList::operator=(const CardList& other) {
    assign(other);
    return *this;
}

CardList& CardList::operator=(CardList&& other) noexcept {
    if (this != &other) {
        clear();
        cards = other.cards;
        count = other.count;
        other.cards = nullptr;
        other.count = 0;
    }
    return *this;
}

CardList::~CardList() {
    clear();
}

void CardList::assign(const CardList& other) {
    if (this == &other)
        return;
    clear();
    if (other.count == 0)
        return;
    // Out of memory leaves the list empty; the allocator has already told the user.
    cards = newStorage(slotsFor(other.count));
    if (!cards)
        return;
    std::memcpy(static_cast<void*>(cards), other.cards, static_cast<size_t>(other.count) * sizeof(CardCode));
    count = other.count;
}

void CardList::clear() {
    memFree(cards);
    cards = nullptr;
    count = 0;
}

void CardList::add(CardCode card) {
    if (count == INT16_MAX)
        return;
    // The storage is a whole number of blocks holding at least count cards, so it is full
    // exactly when count is a non-zero multiple of the block (or there is none yet).
    if (!cards || (count > 0 && count % BLOCK == 0)) {
        CardCode* grown = newStorage(count + BLOCK);
        // Out of memory drops the card and keeps the list as it was.
        if (!grown)
            return;
        if (count > 0)
            std::memcpy(static_cast<void*>(grown), cards, static_cast<size_t>(count) * sizeof(CardCode));
        memFree(cards);
        cards = grown;
    }
    cards[count++] = card;
}

void CardList::remove(CardCode card) {
    for (int i = 0; i < count; ++i) {
        if (cards[i] == card) {
            --count;
            cards[i] = cards[count];
            cards[count] = CardCode();
            return;
        }
    }
}

int CardList::contains(CardCode card) const {
    for (int i = 0; i < count; ++i)
        if (cards[i] == card)
            return 1;
    return 0;
}

void CardList::appendAll(const CardList& other) {
    // A list appended to itself adds its cards once.
    const int n = other.count;
    for (int i = 0; i < n; ++i)
        add(other.cards[i]);
}

CardList CardList::unionWith(const CardList& other) const {
    CardList result(other);
    result.appendAll(*this);
    return result;
}

CardList CardList::without(const CardList& other) const {
    CardList result(*this);
    result.removeAll(other);
    return result;
}

void CardList::removeAll(const CardList& other) {
    if (this == &other) {
        count = 0;
        return;
    }
    for (int i = 0; i < other.count; ++i)
        remove(other.cards[i]);
}

int16_t CardList::longestSuit() const {
    // Wild cards (and anything but the four suits) count for no suit.
    int perSuit[4] = {};
    for (int i = 0; i < count; ++i) {
        const SuitCode suit = cards[i].suit();
        if (suit >= SUIT_CLUBS && suit <= SUIT_SPADES)
            ++perSuit[(suit >> 4) - 1];
    }
    int longest = 0;
    for (int n : perSuit)
        if (n > longest)
            longest = n;
    return static_cast<int16_t>(longest);
}

namespace {

// Missing ranks inside the run of the present ranks lo..hi of the hand-rank scale.
int gapsBetween(const bool* present, int lo, int hi) {
    int gaps = 0;
    int previous = -1;
    for (int r = lo; r <= hi; ++r) {
        if (!present[r])
            continue;
        if (previous >= 0)
            gaps += r - previous - 1;
        previous = r;
    }
    return gaps;
}

} // namespace

int16_t CardList::straightGaps() const {
    bool present[RANK_ACE + 1] = {};
    bool hasAce = false;
    for (int i = 0; i < count; ++i) {
        const RankCode rank = cards[i].rank();
        present[rank.highRank()] = true;
        if (rank == CARD_RANK_ACE) {
            present[RANK_LOW_ACE] = true;
            hasAce = true;
        }
    }
    const int aceHigh = gapsBetween(present, RANK_TWO, RANK_ACE);
    const int aceLow = gapsBetween(present, RANK_LOW_ACE, RANK_KING);
    int gaps = aceHigh < aceLow ? aceHigh : aceLow;
    // A run that holds an ace can only be extended at one end.
    if (gaps == 0 && hasAce)
        gaps = 1;
    return static_cast<int16_t>(gaps);
}
