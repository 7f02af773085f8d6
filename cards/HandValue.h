/*
 * Packs a poker hand's worth into one byte and one 16-bit word so that plain integer comparison
 * ranks hands. The category fills the high nibble of the byte and the top rank the low one, with
 * up to four kickers following in order of weight. set and make pack these, the accessors unpack
 * them, and the ordering reads the byte before the word.
 */
#pragma once

#include "cards/CardCode.h"

#include <compare>
#include <cstdint>

// The category of a hand: the high nibble of a hand value's first byte.
struct HandCategory {
    uint8_t value = 0;

    constexpr HandCategory() = default;
    // Implicit both ways, so the plain byte constants below can be passed straight to set and
    // make.
    constexpr HandCategory(uint8_t v) : value(v) {}
    constexpr operator uint8_t() const { return value; }
};

// The numeric order is the ranking order, and each low nibble stays zero to leave room for the top
// rank.
constexpr uint8_t HAND_HIGH_CARD = 0x10;
constexpr uint8_t HAND_PAIR = 0x20;
constexpr uint8_t HAND_FOUR_FLUSH = 0x30;
constexpr uint8_t HAND_TWO_PAIR = 0x40;
constexpr uint8_t HAND_THREE_OF_A_KIND = 0x50;
constexpr uint8_t HAND_STRAIGHT = 0x60;
constexpr uint8_t HAND_DOG = 0x70;
constexpr uint8_t HAND_TIGER = 0x80;
constexpr uint8_t HAND_FLUSH = 0x90;
constexpr uint8_t HAND_FULL_HOUSE = 0xA0;
constexpr uint8_t HAND_FOUR_OF_A_KIND = 0xB0;
constexpr uint8_t HAND_STRAIGHT_FLUSH = 0xC0;
constexpr uint8_t HAND_DOG_FLUSH = 0xD0;
constexpr uint8_t HAND_TIGER_FLUSH = 0xE0;
constexpr uint8_t HAND_FIVE_OF_A_KIND = 0xF0;
// The whole first byte of an ace-high straight flush.
constexpr uint8_t HAND_ROYAL_FLUSH = 0xCE;

// A hand's worth in four bytes: for high hands bigger is better, for low hands smaller is better.
struct HandValue {
    // A default value has category 0, so it compares below every category listed above.
    uint8_t rankByte = 0;
    uint16_t kickers = 0;

    constexpr HandValue() = default;

    constexpr void set(HandCategory category, HandRank top, HandRank k1 = RANK_NONE, HandRank k2 = RANK_NONE,
                       HandRank k3 = RANK_NONE, HandRank k4 = RANK_NONE) {
        // Every rank must fit in 0..15, or it carries into its neighbour. A flush of ranks 13, 11,
        // 9, 4, 2 gives 0x90 + 13 = 0x9D and kickers 0xB942.
        rankByte = static_cast<uint8_t>(category.value + top.value);
        kickers = static_cast<uint16_t>(((k1.value * 16 + k2.value) * 16 + k3.value) * 16 + k4.value);
    }
    static constexpr HandValue make(HandCategory category, HandRank top, HandRank k1 = RANK_NONE,
                                    HandRank k2 = RANK_NONE, HandRank k3 = RANK_NONE,
                                    HandRank k4 = RANK_NONE) {
        HandValue v;
        v.set(category, top, k1, k2, k3, k4);
        return v;
    }

    constexpr HandCategory category() const { return HandCategory(rankByte & 0xF0); }
    constexpr HandRank topRank() const { return HandRank(rankByte & 0x0F); }
    constexpr HandRank kicker1() const { return HandRank((kickers >> 12) & 0x0F); }
    constexpr HandRank kicker2() const { return HandRank((kickers >> 8) & 0x0F); }
    constexpr HandRank kicker3() const { return HandRank((kickers >> 4) & 0x0F); }
    constexpr HandRank kicker4() const { return HandRank(kickers & 0x0F); }

    constexpr bool operator==(const HandValue& other) const = default;
    // Kickers count only between equal categories and top ranks: 0x9D with 0x0000 still beats 0x9C
    // with 0xFFFF.
    constexpr auto operator<=>(const HandValue& other) const {
        if (auto c = rankByte <=> other.rankByte; c != 0)
            return c;
        return kickers <=> other.kickers;
    }
};
