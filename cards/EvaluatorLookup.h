#pragma once

#include "cards/CardCode.h"
#include "cards/EvaluatorRows.h"
#include "cards/EvaluatorTables.h"
#include "cards/HandValue.h"

#include <atomic>
#include <bit>
#include <cstdint>

// The common case of the table look-up behind evaluateHighHand and evaluateLowHand: five to seven
// cards, none wild, no suit of five in a high hand, the tables built. It is inline because the
// enumerations ask it for every hand they make, and a call costs about as much as the look-up
// itself. The tables and the key's layout are EvaluatorTables.cpp's.
namespace evaluator_tables {

// The fields of a hand's key that the common path tests (EvaluatorTables.cpp tells them all).
constexpr int WILD_SHIFT = 32;
constexpr int SUIT_SHIFT = 44;
constexpr uint64_t SUIT_FIVE_BITS = 0x8888ull << SUIT_SHIFT;
constexpr uint64_t WILD_AND_NO_CARD_FIELD = 0xFFull << WILD_SHIFT;
// The key bits that send a hand off the common path once the setting's tables are built: wild
// cards, codes that are no card and, for a high hand, a suit of five or more.
constexpr uint64_t RARE_KEY_BITS[3] = {WILD_AND_NO_CARD_FIELD | SUIT_FIVE_BITS, WILD_AND_NO_CARD_FIELD,
                                       WILD_AND_NO_CARD_FIELD};

struct CardKeys {
    uint64_t first[256]; // the first card's keys, which also carry the key's suit bias
    uint64_t other[256];
};
extern const CardKeys cardKeys;
// Added to the sum of five, six or seven cards' weights to give its slot in their table (modulo
// 2^32): the rows as the build packed them.
extern const uint32_t fiveRowOffsets[evaluator_rows::sizedRows(5)];
extern const uint32_t sixRowOffsets[evaluator_rows::sizedRows(6)];
extern const uint32_t sevenRowOffsets[evaluator_rows::sizedRows(7)];
// The value of every rank multiset of five, six or seven cards without wild cards, per setting, as
// the bytes of its HandValue; 0 until the setting's tables are built (no hand is worth 0). Read
// and written as atomics, so that a first use on two threads at once is sound.
extern std::atomic<uint32_t> fiveValues[3][evaluator_rows::SIZED_SLOTS[0]];
extern std::atomic<uint32_t> sixValues[3][evaluator_rows::SIZED_SLOTS[1]];
extern std::atomic<uint32_t> sevenValues[3][evaluator_rows::SIZED_SLOTS[2]];

// Every hand, the ones the inline path does not take among them; the first of a setting builds
// its tables.
HandValue lookUpApart(EvaluatorTableSetting setting, const CardCode* cards, int count);
// A hand whose key has rare bits: wild cards, a suit of five in a high hand, codes that are no
// card.
HandValue rareLookUpApart(EvaluatorTableSetting setting, const CardCode* cards, int count, uint64_t key);

// Always inline, so that the setting is a constant where it is asked for.
[[gnu::always_inline]] inline HandValue lookUp(EvaluatorTableSetting setting, const CardCode* cards,
                                               int count) {
    if (static_cast<unsigned>(count - 5) > 2u)
        return lookUpApart(setting, cards, count);
    // Added in pairs, so that the sum waits on three additions rather than six.
    const uint64_t* keys = cardKeys.other;
    const uint64_t firstFour = (cardKeys.first[cards[0].value] + keys[cards[1].value]) +
                               (keys[cards[2].value] + keys[cards[3].value]);
    uint64_t key;
    if (count == 5)
        key = firstFour + keys[cards[4].value];
    else if (count == 6)
        key = firstFour + (keys[cards[4].value] + keys[cards[5].value]);
    else
        key = firstFour + ((keys[cards[4].value] + keys[cards[5].value]) + keys[cards[6].value]);
    if (key & RARE_KEY_BITS[setting])
        return rareLookUpApart(setting, cards, count, key);
    // The fields above the sum start at bit 32, and the sum stays below 2^25.
    const auto sum = static_cast<uint32_t>(key);
    const uint32_t row = sum >> evaluator_rows::SIZED_ROW_SHIFT;
    const std::atomic<uint32_t>& slot = count == 7   ? sevenValues[setting][sum + sevenRowOffsets[row]]
                                        : count == 6 ? sixValues[setting][sum + sixRowOffsets[row]]
                                                     : fiveValues[setting][sum + fiveRowOffsets[row]];
    const uint32_t value = slot.load(std::memory_order_relaxed);
    if (value == 0)
        return lookUpApart(setting, cards, count);
    return std::bit_cast<HandValue>(value);
}

} // namespace evaluator_tables
