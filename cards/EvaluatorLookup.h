#pragma once

#include "cards/CardCode.h"
#include "cards/EvaluatorRows.h"
#include "cards/EvaluatorTables.h"
#include "cards/HandValue.h"

#include <atomic>
#include <cstdint>

// The common case of the table look-up behind evaluateHighHand and evaluateLowHand: five to seven
// cards, none wild, no suit of five in a high hand, the tables built. It is inline because the
// enumerations ask it for every hand they make, and a call costs about as much as the look-up
// itself. The tables and the key's layout are EvaluatorTables.cpp's.
namespace evaluator_tables {

struct CardKeys {
    uint64_t first[256]; // the first card's keys, which also carry the key's suit bias
    uint64_t other[256];
};
extern const CardKeys cardKeys;
// The key bits that send a hand off the common path, per setting: every bit until the setting's
// tables are built (a key always has its suit bias set), then wild cards, codes that are no card
// and, for a high hand, a suit of five or more.
extern std::atomic<uint64_t> rareBits[3];
// Added to the sum of five, six or seven cards' weights to give its slot in their table (modulo
// 2^32): the rows as the build packed them.
extern const uint32_t fiveRowOffsets[evaluator_rows::sizedRows(5)];
extern const uint32_t sixRowOffsets[evaluator_rows::sizedRows(6)];
extern const uint32_t sevenRowOffsets[evaluator_rows::sizedRows(7)];
// The value of every rank multiset of five, six or seven cards without wild cards, per setting.
extern HandValue fiveValues[3][evaluator_rows::SIZED_SLOTS[0]];
extern HandValue sixValues[3][evaluator_rows::SIZED_SLOTS[1]];
extern HandValue sevenValues[3][evaluator_rows::SIZED_SLOTS[2]];

// Every hand, the ones the inline path does not take among them.
HandValue lookUpApart(EvaluatorTableSetting setting, const CardCode* cards, int count);

inline HandValue lookUp(EvaluatorTableSetting setting, const CardCode* cards, int count) {
    if (static_cast<unsigned>(count - 5) > 2u)
        return lookUpApart(setting, cards, count);
    const uint64_t* keys = cardKeys.other;
    uint64_t key = cardKeys.first[cards[0].value] + keys[cards[1].value] + keys[cards[2].value] +
                   keys[cards[3].value] + keys[cards[4].value];
    if (count > 5)
        key += keys[cards[5].value];
    if (count > 6)
        key += keys[cards[6].value];
    if (key & rareBits[setting].load(std::memory_order_acquire))
        return lookUpApart(setting, cards, count);
    // The fields above the sum start at bit 32, and the sum stays below 2^25.
    const auto sum = static_cast<uint32_t>(key);
    const uint32_t row = sum >> evaluator_rows::SIZED_ROW_SHIFT;
    if (count == 7)
        return sevenValues[setting][sum + sevenRowOffsets[row]];
    if (count == 6)
        return sixValues[setting][sum + sixRowOffsets[row]];
    return fiveValues[setting][sum + fiveRowOffsets[row]];
}

} // namespace evaluator_tables
