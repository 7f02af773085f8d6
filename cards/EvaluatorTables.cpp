#include "cards/EvaluatorTables.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"
#include "cards/HandRules.h"
#include "engine/Memory.h"

#include <array>
#include <atomic>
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

constexpr int MAX_PER_RANK = 4;
// The smallest increasing weights, found by a greedy search, under which no two rank multisets
// of at most seven cards, four of a rank at most, have the same sum (the build checks it).
constexpr uint32_t RANK_WEIGHTS[13] = {1,     5,      24,     112,    521,     2247,   9244,
                                       30823, 103066, 250154, 667453, 1526359, 3453520};
constexpr int ROW_SHIFT = 9;
constexpr uint32_t ROW_SLOTS = 1u << ROW_SHIFT;
// Rows up to the largest sum any seven cards reach, repeated ones included.
constexpr uint32_t ROWS = ((TABLE_MAX_CARDS * RANK_WEIGHTS[12]) >> ROW_SHIFT) + 1;
// Slots of each value table: the packing of the rows uses about 129,200 and a last row reaches
// ROW_SLOTS beyond its offset; the build checks that they fit.
constexpr uint32_t SLOTS = 1u << 17;

constexpr int WILD_SHIFT = 32;
constexpr int SUIT_SHIFT = 44;
constexpr uint64_t RANK_FIELD = (1ull << 25) - 1;
constexpr uint64_t SUIT_BIAS = 0x3333ull << SUIT_SHIFT;
constexpr uint64_t SUIT_FIVE_BITS = 0x8888ull << SUIT_SHIFT;
constexpr uint64_t ONE_PER_SUIT = 0x1111ull << SUIT_SHIFT;
constexpr uint64_t WILD_ONE = 1ull << WILD_SHIFT;
constexpr uint64_t NO_CARD_ONE = 1ull << (WILD_SHIFT + 4);
constexpr uint64_t WILD_AND_NO_CARD_FIELD = 0xFFull << WILD_SHIFT;
static_assert(TABLE_MAX_CARDS * RANK_WEIGHTS[12] <= RANK_FIELD, "seven cards' weights stay in their field");

// Multisets of up to TABLE_MAX_CARDS cards over the 13 ranks, at most MAX_PER_RANK of each.
constexpr int multisetCount() {
    // ways[s]: multisets of exactly s cards over the ranks seen so far.
    int ways[TABLE_MAX_CARDS + 1] = {1};
    for (int r = 0; r < 13; ++r)
        for (int s = TABLE_MAX_CARDS; s >= 0; --s) {
            int total = 0;
            for (int c = 0; c <= MAX_PER_RANK && c <= s; ++c)
                total += ways[s - c];
            ways[s] = total;
        }
    int total = 0;
    for (int s = 0; s <= TABLE_MAX_CARDS; ++s)
        total += ways[s];
    return total;
}

constexpr int MULTISETS = multisetCount();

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
// is spent on it; one object, so that one base address serves both.
struct CardKeys {
    std::array<uint64_t, 256> first;
    std::array<uint64_t, 256> other;
};

constexpr CardKeys makeBothCardKeys() {
    CardKeys both{makeCardKeys(), makeCardKeys()};
    for (uint64_t& key : both.first)
        key += SUIT_BIAS;
    return both;
}

constexpr CardKeys cardKeys = makeBothCardKeys();

struct SettingTable {
    HandValue values[TABLE_MAX_WILD + 1][SLOTS];
};

// Every table of the look-up in one object, so that one base address serves them all.
struct LookupTables {
    // Added to a sum to give its slot (modulo 2^32).
    uint32_t rowOffsets[ROWS];
    // The suit's straight flush or flush with 0..3 wild cards in a high hand, by its rank codes.
    HandValue suitValues[TABLE_MAX_WILD + 1][1 << 13];
    SettingTable settings[3];
};
LookupTables tables;

// The key bits that send a hand off the common path, per setting: every bit until the
// setting's tables are built (a key always has its suit bias set), then wild cards, codes that
// are no card and, for a high hand, a suit of five or more.
std::atomic<uint64_t> rareBits[3] = {~0ull, ~0ull, ~0ull};

uint32_t slotOf(uint64_t key) {
    // The fields above the sum start at bit 32, and the sum stays below 2^25.
    const auto sum = static_cast<uint32_t>(key);
    return sum + tables.rowOffsets[sum >> ROW_SHIFT];
}

// Rank counts of one multiset over the 13 rank codes.
struct RankCounts {
    uint8_t count[13] = {};
    int size = 0;
};

uint64_t sumOf(const RankCounts& m) {
    uint64_t sum = 0;
    for (int r = 0; r < 13; ++r)
        sum += m.count[r] * RANK_WEIGHTS[r];
    return sum;
}

uint32_t placeOf(const RankCounts& m) {
    return slotOf(sumOf(m));
}

// Calls visit for every multiset of the ranks first..first+ranks-1 of exactly `size` cards.
template <typename Visit> void forEachMultiset(RankCounts& m, int first, int ranks, int size, Visit&& visit) {
    if (ranks == 0) {
        if (size == 0)
            visit(m);
        return;
    }
    for (int c = 0; c <= MAX_PER_RANK && c <= size; ++c) {
        m.count[first] = static_cast<uint8_t>(c);
        m.size += c;
        forEachMultiset(m, first + 1, ranks - 1, size - c, visit);
        m.size -= c;
    }
    m.count[first] = 0;
}

// Scratch of the row packing, from the allocator and given back once the rows are placed.
struct RowPacking {
    uint32_t sums[MULTISETS];
    uint32_t rowStart[ROWS + 1];  // rows' first places in byRow, then one past their last
    uint32_t byRow[MULTISETS];    // the sums grouped by row, ascending within a row
    uint32_t order[ROWS];         // used rows, most sums first
    uint32_t nextFree[SLOTS + 1]; // a slot at or after which the first free one lies
};

// The first free slot at or after `slot`, shortening the chain it walked.
uint32_t firstFreeFrom(uint32_t* nextFree, uint32_t slot) {
    uint32_t free = slot;
    while (nextFree[free] != free)
        free = nextFree[free];
    while (nextFree[slot] != free) {
        const uint32_t next = nextFree[slot];
        nextFree[slot] = free;
        slot = next;
    }
    return free;
}

// Gives every row the offset that fits its sums into free slots: rows with the most sums first,
// each at the first fit from a window behind the row placed before it (a full first fit packs
// barely tighter at many times the cost). Answers false should the weights fail or the rows not
// fit, or without the scratch memory; the look-up then goes by the rules.
bool buildRows() {
    constexpr uint32_t WINDOW = 8000;
    auto* p = static_cast<RowPacking*>(memAlloc(sizeof(RowPacking)));
    if (!p)
        return false;
    RankCounts m;
    int n = 0;
    for (int size = 0; size <= TABLE_MAX_CARDS; ++size)
        forEachMultiset(m, 0, 13, size,
                        [&](const RankCounts& hand) { p->sums[n++] = static_cast<uint32_t>(sumOf(hand)); });

    std::memset(p->rowStart, 0, sizeof p->rowStart);
    for (int i = 0; i < MULTISETS; ++i)
        ++p->rowStart[(p->sums[i] >> ROW_SHIFT) + 1];
    for (uint32_t row = 0; row < ROWS; ++row)
        p->rowStart[row + 1] += p->rowStart[row];
    bool ok = true;
    {
        // Each row kept ascending by insertion (rows hold a few sums); the rows' next places
        // live in nextFree's storage until it is needed.
        static_assert(ROWS <= SLOTS);
        uint32_t* next = p->nextFree;
        for (uint32_t row = 0; row < ROWS; ++row)
            next[row] = p->rowStart[row];
        for (int i = 0; i < MULTISETS; ++i) {
            const uint32_t row = p->sums[i] >> ROW_SHIFT;
            uint32_t at = next[row]++;
            while (at > p->rowStart[row] && p->byRow[at - 1] > p->sums[i]) {
                p->byRow[at] = p->byRow[at - 1];
                --at;
            }
            if (at > p->rowStart[row] && p->byRow[at - 1] == p->sums[i])
                ok = false; // two multisets with one sum
            p->byRow[at] = p->sums[i];
        }
    }
    if (!ok) {
        memFree(p);
        return false;
    }
    // Rows by descending size, in row order within a size (a counting sort).
    uint32_t rowsOfSize[ROW_SLOTS + 1] = {};
    for (uint32_t row = 0; row < ROWS; ++row)
        ++rowsOfSize[p->rowStart[row + 1] - p->rowStart[row]];
    uint32_t used = 0;
    uint32_t firstOfSize[ROW_SLOTS + 1];
    for (int size = ROW_SLOTS; size >= 1; --size) {
        firstOfSize[size] = used;
        used += rowsOfSize[size];
    }
    for (uint32_t row = 0; row < ROWS; ++row) {
        const uint32_t size = p->rowStart[row + 1] - p->rowStart[row];
        if (size > 0)
            p->order[firstOfSize[size]++] = row;
        // An unused row maps onto the first slots: only repeated cards reach it.
        tables.rowOffsets[row] = 0u - (row << ROW_SHIFT);
    }

    for (uint32_t slot = 0; slot <= SLOTS; ++slot)
        p->nextFree[slot] = slot;
    uint32_t last = 0;
    for (uint32_t i = 0; i < used; ++i) {
        const uint32_t row = p->order[i];
        const uint32_t* first = p->byRow + p->rowStart[row];
        const uint32_t* end = p->byRow + p->rowStart[row + 1];
        const uint32_t lowest = *first & (ROW_SLOTS - 1);
        uint32_t offset = firstFreeFrom(p->nextFree, lowest) - lowest;
        if (last > WINDOW && offset < last - WINDOW)
            offset = last - WINDOW;
        // Moves on past every taken slot until one pass finds all of the row's slots free.
        for (bool moved = true; moved && ok;) {
            moved = false;
            for (const uint32_t* s = first; s != end; ++s) {
                const uint32_t at = offset + (*s & (ROW_SLOTS - 1));
                if (offset + ROW_SLOTS > SLOTS) {
                    ok = false;
                    break;
                }
                const uint32_t free = firstFreeFrom(p->nextFree, at);
                if (free != at) {
                    offset = free - (*s & (ROW_SLOTS - 1));
                    moved = true;
                }
            }
        }
        if (!ok)
            break;
        for (const uint32_t* s = first; s != end; ++s)
            p->nextFree[offset + (*s & (ROW_SLOTS - 1))] = offset + (*s & (ROW_SLOTS - 1)) + 1;
        tables.rowOffsets[row] = offset - (row << ROW_SHIFT);
        last = offset;
    }
    memFree(p);
    return ok;
}

void buildSuitValues() {
    for (int wild = 0; wild <= TABLE_MAX_WILD; ++wild)
        for (int mask = 0; mask < (1 << 13); ++mask) {
            uint16_t ranks = static_cast<uint16_t>(mask << 2);
            if (mask & (1 << CARD_RANK_ACE))
                ranks |= 1u << RANK_LOW_ACE;
            tables.suitValues[wild][mask] = suitHandValue(ranks, __builtin_popcount(mask), wild, true, true);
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
    SettingTable& table = tables.settings[setting];
    const bool high = setting == TABLE_HIGH;
    const bool acesHigh = setting != TABLE_LOW_ACE_LOW;
    RankCounts m;
    for (int wild = 0; wild <= TABLE_MAX_WILD; ++wild)
        for (int size = 0; size + wild <= TABLE_MAX_CARDS; ++size)
            forEachMultiset(m, 0, 13, size, [&](RankCounts& hand) {
                HandValue& value = table.values[wild][placeOf(hand)];
                if (high || size + wild <= 5) {
                    CardCode cards[TABLE_MAX_CARDS];
                    const int n = handOf(hand, wild, cards);
                    value = evaluateByRules(cards, n, high, acesHigh, true, high);
                    return;
                }
                // A low of more than five cards is the lowest of its five-card subsets, which is
                // the lowest over the hands one card smaller, all of them already in the tables.
                HandValue lowest = wild > 0 ? table.values[wild - 1][placeOf(hand)] : HandValue();
                bool any = wild > 0;
                for (int r = 0; r < 13; ++r) {
                    if (hand.count[r] == 0)
                        continue;
                    --hand.count[r];
                    const HandValue v = table.values[wild][placeOf(hand)];
                    ++hand.count[r];
                    if (!any || v < lowest)
                        lowest = v;
                    any = true;
                }
                value = lowest;
            });
}

// Builds a setting's tables once; safe should two threads ask at the same time. Answers false
// when they cannot be built.
bool buildTablesFor(EvaluatorTableSetting setting) {
    static const bool rowsBuilt = buildRows() && (buildSuitValues(), true);
    if (!rowsBuilt)
        return false;
    static std::once_flag once[3];
    std::call_once(once[setting], [setting] {
        buildSettingTable(setting);
        const uint64_t rare = WILD_AND_NO_CARD_FIELD | (setting == TABLE_HIGH ? SUIT_FIVE_BITS : 0);
        rareBits[setting].store(rare, std::memory_order_release);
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
            const HandValue suited = tables.suitValues[wild][(mask >> (16 * s)) & 0x1FFF];
            if (suited > value)
                value = suited;
        }
    return value;
}

// One hand looked up for one setting; hands the tables do not hold go to the rules.
template <EvaluatorTableSetting SETTING> HandValue lookUp(const CardCode* cards, int count);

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
        const HandValue v = lookUp<SETTING>(seven, TABLE_MAX_CARDS);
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
    const HandValue value = tables.settings[SETTING].values[wild][slotOf(key)];
    if constexpr (SETTING == TABLE_HIGH) {
        // A suit that makes five with the wild cards may give a straight flush or a flush.
        const uint64_t fives = key & SUIT_FIVE_BITS;
        if (fives)
            return withSuits(cards, count, static_cast<int>(wild), fives, value);
    }
    return value;
}

template <EvaluatorTableSetting SETTING> HandValue lookUp(const CardCode* cards, int count) {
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
    default: return byRules<SETTING>(cards, count);
    }
    // clang-format on
    // One test for every rare case, the tables not yet built among them.
    if (key & rareBits[SETTING].load(std::memory_order_acquire))
        return rareLookUp<SETTING>(cards, count, key);
    return tables.settings[SETTING].values[0][slotOf(key)];
}

} // namespace

HandValue evaluateHighHand(const CardCode* cards, int count) {
    return lookUp<TABLE_HIGH>(cards, count);
}

HandValue evaluateLowHand(const CardCode* cards, int count, bool acesHigh) {
    return acesHigh ? lookUp<TABLE_LOW_ACE_EITHER>(cards, count) : lookUp<TABLE_LOW_ACE_LOW>(cards, count);
}
