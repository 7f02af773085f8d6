#include "cards/EvaluatorTables.h"
#include "cards/EvaluatorLookup.h"
#include "cards/EvaluatorRows.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"
#include "cards/HandRules.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <mutex>

// How a hand is looked up. Each card adds a 64-bit increment to a key whose fields, each wide
// enough for seven cards, are:
//   bits  0..24  the sum of the cards' rank weights (RANK_WEIGHTS)
//   bits 32..35  wild cards
//   bits 36..39  codes that are no card
//   bits 44..59  cards per suit, a nibble each, starting at 3 so that bit 3 is set from five on;
//                a wild card counts in every suit, as it may join any flush
// The weights give every rank multiset of up to seven cards its own sum, and a perfect hash turns
// the sum into a slot of the value tables with one more read: the sum's low ROW_SHIFT bits stay,
// its row (the bits above) adds an offset that fits the rows' slots into one another.
// A repeated card (which no caller passes) may reach a sum no multiset has; every row, used or
// not, maps into the tables, so such a hand still reads inside them.
namespace {

using namespace evaluator_rows;
using namespace evaluator_tables;

constexpr uint64_t RANK_FIELD = (1ull << 25) - 1;
constexpr uint64_t SUIT_BIAS = 0x3333ull << SUIT_SHIFT;
constexpr uint64_t ONE_PER_SUIT = 0x1111ull << SUIT_SHIFT;
constexpr uint64_t WILD_ONE = 1ull << WILD_SHIFT;
constexpr uint64_t NO_CARD_ONE = 1ull << (WILD_SHIFT + 4);
static_assert(TABLE_MAX_SUBSET_CARDS * RANK_WEIGHTS[12] <= RANK_FIELD,
              "nine cards' weights stay in their field");
// Nine cards with their suit bias stay within a suit's nibble, and their wild cards in theirs.
static_assert(3 + TABLE_MAX_SUBSET_CARDS <= 15 && TABLE_MAX_SUBSET_CARDS <= 15);

// The key of each card code.
constexpr std::array<uint64_t, 256> makeCardKeys() {
    std::array<uint64_t, 256> keys{};
    for (int c = 0; c < 256; ++c) {
        const int rank = c & 0x0F;
        const int suit = c & 0xF0;
        if (rank == CARD_RANK_WILD) {
            keys[c] = WILD_ONE + ONE_PER_SUIT;
        } else if (rank <= CARD_RANK_ACE && suit >= SUIT_CLUBS && suit <= SUIT_SPADES) {
            const int mask = CardSet::maskIndex(SuitCode(static_cast<uint8_t>(suit)));
            keys[c] = RANK_WEIGHTS[rank] + (1ull << (SUIT_SHIFT + 4 * mask));
        } else {
            keys[c] = NO_CARD_ONE;
        }
    }
    return keys;
}

// The first card of a hand reads `first`, which also carries the suit bias, so that no addition
// is spent on it.
constexpr CardKeys makeBothCardKeys() {
    CardKeys both{};
    const std::array<uint64_t, 256> keys = makeCardKeys();
    for (int c = 0; c < 256; ++c) {
        both.first[c] = keys[c] + SUIT_BIAS;
        both.other[c] = keys[c];
    }
    return both;
}

} // namespace

namespace evaluator_tables {

const CardKeys cardKeys = makeBothCardKeys();
const uint32_t fiveRowOffsets[sizedRows(5)] = {
#include "EvaluatorSizedRowOffsets5.inc"
};
const uint32_t sixRowOffsets[sizedRows(6)] = {
#include "EvaluatorSizedRowOffsets6.inc"
};
const uint32_t sevenRowOffsets[sizedRows(7)] = {
#include "EvaluatorSizedRowOffsets7.inc"
};
std::atomic<uint32_t> fiveValues[3][SIZED_SLOTS[0]];
std::atomic<uint32_t> sixValues[3][SIZED_SLOTS[1]];
std::atomic<uint32_t> sevenValues[3][SIZED_SLOTS[2]];

} // namespace evaluator_tables

namespace {

// The key bits that send a hand off the common path, per setting: every bit until the setting's
// tables are built (a key always has its suit bias set), then RARE_KEY_BITS.
std::atomic<uint64_t> rareBits[3] = {~0ull, ~0ull, ~0ull};

// Added to a sum to give its slot in the table of every multiset (modulo 2^32).
constexpr uint32_t ROW_OFFSETS[ROWS] = {
#include "EvaluatorRowOffsets.inc"
};

// The value of every rank multiset with 0..TABLE_MAX_WILD wild cards, per setting, by its slot.
HandValue values[3][TABLE_MAX_WILD + 1][SLOTS];

// The suit's straight flush or flush with 0..3 wild cards in a high hand, by its rank codes.
HandValue suitValues[TABLE_MAX_WILD + 1][1 << 13];

uint32_t slotOf(uint64_t key) {
    // The fields above the sum start at bit 32, and the sum stays below 2^25.
    const auto sum = static_cast<uint32_t>(key);
    return sum + ROW_OFFSETS[sum >> ROW_SHIFT];
}

uint32_t placeOf(const RankCounts& m) {
    return slotOf(sumOf(m));
}

void buildSuitValues() {
    for (int wild = 0; wild <= TABLE_MAX_WILD; ++wild)
        for (int mask = 0; mask < (1 << 13); ++mask) {
            uint16_t ranks = static_cast<uint16_t>(mask << 2);
            if (mask & (1 << CARD_RANK_ACE))
                ranks |= 1u << RANK_LOW_ACE;
            suitValues[wild][mask] = suitHandValue(ranks, __builtin_popcount(mask), wild, true, true);
        }
}

// A hand of the multiset's ranks and the wild cards. Suits go round the four in turn, so that no
// suit holds more than two of the seven cards and no flush can arise: the suit tables add those.
int handOf(const RankCounts& m, int wild, CardCode* cards) {
    int n = 0;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < m.count[r]; ++c) {
            cards[n] = CardCode::compose(RankCode(static_cast<uint8_t>(r)), CardSet::maskSuit(n % 4));
            ++n;
        }
    for (int w = 0; w < wild; ++w)
        cards[n++] = CARD_WILD;
    return n;
}

void buildSettingTable(EvaluatorTableSetting setting) {
    auto& table = values[setting];
    const bool high = setting == TABLE_HIGH;
    const bool acesHigh = setting != TABLE_LOW_ACE_LOW;
    RankCounts m;
    for (int wild = 0; wild <= TABLE_MAX_WILD; ++wild)
        for (int size = 0; size + wild <= TABLE_MAX_CARDS; ++size)
            forEachMultiset(m, 0, 13, size, [&](RankCounts& hand) {
                HandValue& value = table[wild][placeOf(hand)];
                if (size + wild <= 5) {
                    CardCode cards[TABLE_MAX_CARDS];
                    const int n = handOf(hand, wild, cards);
                    value = evaluateByRules(cards, n, high, acesHigh, true, high);
                    return;
                }
                // More than five cards are worth the best (lowest) of their five-card subsets, which
                // is the best over the hands one card smaller, all of them already in the tables.
                // Their suits go round, so that no flush arises here: the suit tables add those.
                HandValue best = wild > 0 ? table[wild - 1][placeOf(hand)] : HandValue();
                bool any = wild > 0;
                for (int r = 0; r < 13; ++r) {
                    if (hand.count[r] == 0)
                        continue;
                    --hand.count[r];
                    const HandValue v = table[wild][placeOf(hand)];
                    ++hand.count[r];
                    if (!any || (high ? v > best : v < best))
                        best = v;
                    any = true;
                }
                value = best;
            });
}

// The word whose bytes are the value's, as the inline path reads it: the rank byte, a zero byte,
// the kickers.
constexpr uint32_t wordOf(HandValue v) {
    return v.rankByte | uint32_t(v.kickers) << 16;
}
static_assert(std::bit_cast<HandValue>(wordOf(HandValue::make(HAND_PAIR, RANK_TEN, RANK_NINE, RANK_TWO))) ==
              HandValue::make(HAND_PAIR, RANK_TEN, RANK_NINE, RANK_TWO));

// The tables of five, six and seven cards without wild cards, copied from the table of every
// multiset.
void buildSizedTables(EvaluatorTableSetting setting) {
    const uint32_t* rowOffsets[SIZED] = {fiveRowOffsets, sixRowOffsets, sevenRowOffsets};
    std::atomic<uint32_t>* sized[SIZED] = {fiveValues[setting], sixValues[setting], sevenValues[setting]};
    RankCounts m;
    for (int i = 0; i < SIZED; ++i)
        forEachMultiset(m, 0, 13, FIRST_SIZED + i, [&](RankCounts& hand) {
            const auto sum = static_cast<uint32_t>(sumOf(hand));
            const HandValue value = values[setting][0][placeOf(hand)];
            sized[i][sum + rowOffsets[i][sum >> SIZED_ROW_SHIFT]].store(wordOf(value),
                                                                        std::memory_order_relaxed);
        });
}

// Builds a setting's tables once; safe should two threads ask at the same time. Answers false
// when they cannot be built.
bool buildTablesFor(EvaluatorTableSetting setting) {
    static std::once_flag suits;
    std::call_once(suits, buildSuitValues);
    static std::once_flag once[3];
    std::call_once(once[setting], [setting] {
        buildSettingTable(setting);
        buildSizedTables(setting);
        rareBits[setting].store(RARE_KEY_BITS[setting], std::memory_order_release);
    });
    return true;
}

// Card bits of a 4 x 16-bit mask, a lane per suit in the order of the key's suit nibbles; no bit
// for a wild card.
constexpr std::array<uint64_t, 256> makeCardBits() {
    std::array<uint64_t, 256> bits{};
    for (int c = 0; c < 256; ++c) {
        const int rank = c & 0x0F;
        const int suit = c & 0xF0;
        if (rank <= CARD_RANK_ACE && suit >= SUIT_CLUBS && suit <= SUIT_SPADES)
            bits[c] = 1ull << (16 * CardSet::maskIndex(SuitCode(static_cast<uint8_t>(suit))) + rank);
    }
    return bits;
}

// The mask bit of every card code.
constexpr std::array<uint64_t, 256> cardBits = makeCardBits();

// The straight flush or flush of every suit that makes five with the wild cards, when better
// than the hand's value without them. Rare enough to walk the cards again.
HandValue withSuits(const CardCode* cards, int count, int wild, uint64_t fives, HandValue value) {
    uint64_t mask = 0;
    for (int i = 0; i < count; ++i)
        mask |= cardBits[cards[i].value];
    for (int s = 0; s < 4; ++s)
        if (fives & (8ull << (SUIT_SHIFT + 4 * s))) {
            const HandValue suited = suitValues[wild][(mask >> (16 * s)) & 0x1FFF];
            if (suited > value)
                value = suited;
        }
    return value;
}

// One hand looked up for one setting; hands the tables do not hold go to the rules.
template <EvaluatorTableSetting SETTING> HandValue anyLookUp(const CardCode* cards, int count);

template <EvaluatorTableSetting SETTING>
[[gnu::noinline]] HandValue byRules(const CardCode* cards, int count) {
    constexpr bool high = SETTING == TABLE_HIGH;
    if (high || count <= TABLE_MAX_CARDS)
        return evaluateByRules(cards, count, high, SETTING != TABLE_LOW_ACE_LOW, true, high);
    // A low of more cards than the tables hold is the lowest of its seven-card subsets (every
    // five-card subset lies in one of them), and those are looked up.
    HandValue lowest;
    bool first = true;
    forEachSubsetOf(count, TABLE_MAX_CARDS, [&](const int* at) {
        CardCode seven[TABLE_MAX_CARDS];
        for (int i = 0; i < TABLE_MAX_CARDS; ++i)
            seven[i] = cards[at[i]];
        const HandValue v = anyLookUp<SETTING>(seven, TABLE_MAX_CARDS);
        if (first || v < lowest)
            lowest = v;
        first = false;
        return true;
    });
    return lowest;
}

// Every hand the common path does not take: the first of a setting (which builds its tables),
// wild cards, a suit of five or more in a high hand, codes that are no card. Kept out of line,
// so that the common path needs no registers saved.
template <EvaluatorTableSetting SETTING>
[[gnu::noinline]] HandValue rareLookUp(const CardCode* cards, int count, uint64_t key) {
    if (rareBits[SETTING].load(std::memory_order_acquire) == ~0ull && !buildTablesFor(SETTING))
        return byRules<SETTING>(cards, count);
    // The wild field and the no-card field above it, read as one: too many wild cards or any
    // code that is no card sends the hand to the rules.
    const auto wild = static_cast<unsigned>((key >> WILD_SHIFT) & 0xFF);
    if (wild > TABLE_MAX_WILD)
        return byRules<SETTING>(cards, count);
    if constexpr (SETTING == TABLE_HIGH) {
        // Five cards of a suit and at most two others make no full house nor four of a kind: the
        // suit's straight flush or flush is the hand, and only one suit can hold five.
        const uint64_t fives = key & SUIT_FIVE_BITS;
        if (fives && wild == 0) {
            uint64_t mask = 0;
            for (int i = 0; i < count; ++i)
                mask |= cardBits[cards[i].value];
            const int suit = (__builtin_ctzll(fives) - SUIT_SHIFT) / 4;
            return suitValues[0][(mask >> (16 * suit)) & 0x1FFF];
        }
        // A suit that makes five with the wild cards may give a straight flush or a flush.
        const HandValue value = values[SETTING][wild][slotOf(key)];
        if (fives)
            return withSuits(cards, count, static_cast<int>(wild), fives, value);
        return value;
    }
    return values[SETTING][wild][slotOf(key)];
}

// Eight or nine cards (Cincinnati): the best (high) or lowest (low) of the seven-card subsets, every
// five-card subset lying in one of them. A subset's key is the whole hand's less the keys of the
// cards it leaves out, so each costs a subtraction or two and the look-up. A high hand's flushes come
// from the whole hand's suits, each suit's best five among all its cards.
template <EvaluatorTableSetting SETTING>
[[gnu::noinline]] HandValue subsetLookUp(const CardCode* cards, int count) {
    constexpr bool high = SETTING == TABLE_HIGH;
    if (rareBits[SETTING].load(std::memory_order_acquire) == ~0ull && !buildTablesFor(SETTING))
        return byRules<SETTING>(cards, count);
    uint64_t keys[TABLE_MAX_SUBSET_CARDS];
    uint64_t whole = SUIT_BIAS;
    for (int i = 0; i < count; ++i) {
        keys[i] = cardKeys.other[cards[i].value];
        whole += keys[i];
    }
    // Too many wild cards, or a code that is no card (the field above), go to the rules.
    const auto wild = static_cast<unsigned>((whole >> WILD_SHIFT) & 0xFF);
    if (wild > TABLE_MAX_WILD)
        return byRules<SETTING>(cards, count);
    // Values compared as one number each, rank byte above kickers, so that the choice needs no branch.
    const auto& table = values[SETTING];
    auto orderOf = [&table](uint64_t subset) {
        const HandValue v = table[(subset >> WILD_SHIFT) & 0x0F][slotOf(subset)];
        return uint32_t(v.rankByte) << 16 | v.kickers;
    };
    uint32_t chosen = high ? 0 : ~0u;
    auto take = [&chosen](uint32_t order) {
        chosen = high ? std::max(chosen, order) : std::min(chosen, order);
    };
    if (count == TABLE_MAX_CARDS + 1) {
        for (int i = 0; i < count; ++i)
            take(orderOf(whole - keys[i]));
    } else {
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                take(orderOf(whole - keys[i] - keys[j]));
    }
    HandValue best;
    best.rankByte = static_cast<uint8_t>(chosen >> 16);
    best.kickers = static_cast<uint16_t>(chosen);
    if constexpr (high) {
        if (const uint64_t fives = whole & SUIT_FIVE_BITS)
            return withSuits(cards, count, static_cast<int>(wild), fives, best);
    }
    return best;
}

template <EvaluatorTableSetting SETTING> HandValue anyLookUp(const CardCode* cards, int count) {
    uint64_t key = 0;
    // Unrolled: the enumerations call with the same count again and again, most often seven.
    // clang-format off
    if (count == 7) {
        key = cardKeys.first[cards[0].value] + cardKeys.other[cards[1].value] + cardKeys.other[cards[2].value] +
              cardKeys.other[cards[3].value] + cardKeys.other[cards[4].value] + cardKeys.other[cards[5].value] +
              cardKeys.other[cards[6].value];
    } else switch (count) {
    case 6: key += cardKeys.other[cards[5].value]; [[fallthrough]];
    case 5: key += cardKeys.other[cards[4].value]; [[fallthrough]];
    case 4: key += cardKeys.other[cards[3].value]; [[fallthrough]];
    case 3: key += cardKeys.other[cards[2].value]; [[fallthrough]];
    case 2: key += cardKeys.other[cards[1].value]; [[fallthrough]];
    case 1: key += cardKeys.first[cards[0].value]; break;
    case 0: key = SUIT_BIAS; break;
    case 8: case 9: return subsetLookUp<SETTING>(cards, count);
    default: return byRules<SETTING>(cards, count);
    }
    // clang-format on
    // One test for every rare case, the tables not yet built among them.
    if (key & rareBits[SETTING].load(std::memory_order_acquire))
        return rareLookUp<SETTING>(cards, count, key);
    return values[SETTING][0][slotOf(key)];
}

} // namespace

HandValue evaluator_tables::rareLookUpApart(EvaluatorTableSetting setting, const CardCode* cards, int count,
                                            uint64_t key) {
    switch (setting) {
    case TABLE_HIGH:
        return rareLookUp<TABLE_HIGH>(cards, count, key);
    case TABLE_LOW_ACE_EITHER:
        return rareLookUp<TABLE_LOW_ACE_EITHER>(cards, count, key);
    default:
        return rareLookUp<TABLE_LOW_ACE_LOW>(cards, count, key);
    }
}

HandValue evaluator_tables::lookUpApart(EvaluatorTableSetting setting, const CardCode* cards, int count) {
    switch (setting) {
    case TABLE_HIGH:
        return anyLookUp<TABLE_HIGH>(cards, count);
    case TABLE_LOW_ACE_EITHER:
        return anyLookUp<TABLE_LOW_ACE_EITHER>(cards, count);
    default:
        return anyLookUp<TABLE_LOW_ACE_LOW>(cards, count);
    }
}
