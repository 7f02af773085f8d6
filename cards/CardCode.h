#pragma once

#include <cstdint>

// The one-byte card values the game logic works in: a suit in the high nibble, a rank in the low one.

// Rank of a card: the low nibble, also the bit number of the rank in a card set's suit mask.
struct RankCode {
    uint8_t value = 0;

    constexpr RankCode() = default;
    constexpr RankCode(uint8_t v) : value(v) {}
    constexpr operator uint8_t() const { return value; }

    // The rank as a hand value counts it with aces high (the wild card too counts as an ace).
    constexpr struct HandRank highRank() const;
    // The rank with aces low; the wild card counts as a king.
    constexpr struct HandRank lowRank() const;
};

// Suit of a card: the high nibble.
struct SuitCode {
    uint8_t value = 0;

    constexpr SuitCode() = default;
    constexpr SuitCode(uint8_t v) : value(v) {}
    constexpr operator uint8_t() const { return value; }
};

// The rank scale inside hand values: 1 an ace counted low, 2..14 deuce to ace, 0 none.
struct HandRank {
    uint8_t value = 0;

    constexpr HandRank() = default;
    constexpr HandRank(uint8_t v) : value(v) {}
    constexpr operator uint8_t() const { return value; }

    constexpr RankCode toRankCode() const;
};

constexpr uint8_t CARD_RANK_TWO = 0;
constexpr uint8_t CARD_RANK_THREE = 1;
constexpr uint8_t CARD_RANK_FOUR = 2;
constexpr uint8_t CARD_RANK_FIVE = 3;
constexpr uint8_t CARD_RANK_SIX = 4;
constexpr uint8_t CARD_RANK_SEVEN = 5;
constexpr uint8_t CARD_RANK_EIGHT = 6;
constexpr uint8_t CARD_RANK_NINE = 7;
constexpr uint8_t CARD_RANK_TEN = 8;
constexpr uint8_t CARD_RANK_JACK = 9;
constexpr uint8_t CARD_RANK_QUEEN = 10;
constexpr uint8_t CARD_RANK_KING = 11;
constexpr uint8_t CARD_RANK_ACE = 12;
constexpr uint8_t CARD_RANK_WILD = 14;

constexpr uint8_t SUIT_CLUBS = 0x10;
constexpr uint8_t SUIT_DIAMONDS = 0x20;
constexpr uint8_t SUIT_HEARTS = 0x30;
constexpr uint8_t SUIT_SPADES = 0x40;
constexpr uint8_t SUIT_WILD = 0x60;

constexpr uint8_t NO_CARD = 0xFF;
constexpr uint8_t CARD_WILD = CARD_RANK_WILD + SUIT_WILD;

constexpr uint8_t RANK_NONE = 0;
constexpr uint8_t RANK_LOW_ACE = 1;
constexpr uint8_t RANK_TWO = 2;
constexpr uint8_t RANK_THREE = 3;
constexpr uint8_t RANK_FOUR = 4;
constexpr uint8_t RANK_FIVE = 5;
constexpr uint8_t RANK_SIX = 6;
constexpr uint8_t RANK_SEVEN = 7;
constexpr uint8_t RANK_EIGHT = 8;
constexpr uint8_t RANK_NINE = 9;
constexpr uint8_t RANK_TEN = 10;
constexpr uint8_t RANK_JACK = 11;
constexpr uint8_t RANK_QUEEN = 12;
constexpr uint8_t RANK_KING = 13;
constexpr uint8_t RANK_ACE = 14;

constexpr HandRank RankCode::highRank() const {
    return value < CARD_RANK_ACE ? HandRank(value + 2) : HandRank(RANK_ACE);
}

constexpr HandRank RankCode::lowRank() const {
    if (value == CARD_RANK_WILD)
        return HandRank(RANK_KING);
    return value < CARD_RANK_ACE ? HandRank(value + 2) : HandRank(RANK_LOW_ACE);
}

constexpr RankCode HandRank::toRankCode() const {
    return value == RANK_LOW_ACE ? RankCode(CARD_RANK_ACE) : RankCode(value - 2);
}

// These wrappers convert to their byte, so they compare as unsigned bytes.

// One card: suit + rank, NO_CARD for an empty slot, CARD_WILD for a card made wild.
struct CardCode {
    uint8_t value = NO_CARD;

    constexpr CardCode() = default;
    constexpr CardCode(uint8_t v) : value(v) {}
    constexpr operator uint8_t() const { return value; }

    static constexpr CardCode compose(RankCode rank, SuitCode suit) {
        return CardCode(rank.value + suit.value);
    }
    constexpr void set(RankCode rank, SuitCode suit) { value = rank.value + suit.value; }
    constexpr void setSuit(SuitCode suit) { value = (value & 0x0F) | suit.value; }
    constexpr void setRank(RankCode rank) { value = (value & 0xF0) | rank.value; }
    constexpr SuitCode suit() const { return SuitCode(value & 0xF0); }
    constexpr RankCode rank() const { return RankCode(value & 0x0F); }
};
