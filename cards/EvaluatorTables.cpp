#include "cards/EvaluatorTables.h"

#include "cards/CardSet.h"
#include "cards/HandEvaluator.h"
#include "cards/HandRules.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

// How a hand is looked up. Each card adds a 64-bit increment to a key whose fields, each wide
// enough for seven cards, are:
//   bits  0..9   the counts of rank codes 0..3 as base-5 digits (part A)
//   bits 10..19  the counts of rank codes 4..7 as base-5 digits (part B)
//   bits 20..22  the cards of part A
//   bits 23..35  the counts of rank codes 8..12 as base-5 digits (part C)
//   bits 36..39  wild cards
//   bits 40..43  codes that are no card
//   bits 44..59  cards per suit, a nibble each, starting at 3 so that bit 3 is set from five on;
//                a wild card counts in every suit, as it may join any flush
// The rank multisets are laid out by part A, then part B, then part C, each part's multisets in
// order of size, so that the place of a hand's ranks is the sum of three small look-ups:
//   tables.placeA[A] + tables.placeB[size of A, B] + tables.placeC[C]
// where the size of A (which decides how many cards B and C may still hold) and B are read
// together as bits 10..22. The three tables take 36 KB together, so they stay in the nearest
// caches and only the value itself is a far read.
// A repeated card (which no caller passes) can carry one digit into the next; every entry that
// no hand of different cards reaches is 0, so such a hand still reads inside the tables.
namespace {

constexpr int PART_B_FIRST = 4;
constexpr int PART_C_FIRST = 8;
constexpr int PART_C_SHIFT = 23;
constexpr uint64_t PART_A_FIELD = 0x3FF;
constexpr uint64_t SIZE_A_AND_B_FIELD = 0x1FFF;
constexpr uint64_t PART_C_FIELD = 0x1FFF;
constexpr int PART_B_SHIFT = 10;
constexpr int SIZE_A_SHIFT = 20;
constexpr int MAX_PER_RANK = 4;
constexpr int WILD_SHIFT = 36;
constexpr int SUIT_SHIFT = 44;
constexpr uint64_t SUIT_BIAS = 0x3333ull << SUIT_SHIFT;
constexpr uint64_t SUIT_FIVE_BITS = 0x8888ull << SUIT_SHIFT;
constexpr uint64_t ONE_PER_SUIT = 0x1111ull << SUIT_SHIFT;
constexpr uint64_t WILD_ONE = 1ull << WILD_SHIFT;
constexpr uint64_t NO_CARD_ONE = 1ull << (WILD_SHIFT + 4);

// Rank multisets of `ranks` ranks, at most MAX_PER_RANK of each, of every size up to `size`.
constexpr int multisetsUpTo(int ranks, int size) {
    // ways[s]: multisets of exactly s cards over the ranks seen so far.
    int ways[TABLE_MAX_CARDS + 1] = {1};
    for (int r = 0; r < ranks; ++r)
        for (int s = TABLE_MAX_CARDS; s >= 0; --s) {
            int total = 0;
            for (int c = 0; c <= MAX_PER_RANK && c <= s; ++c)
                total += ways[s - c];
            ways[s] = total;
        }
    int total = 0;
    for (int s = 0; s <= size; ++s)
        total += ways[s];
    return total;
}

constexpr int ENTRIES = multisetsUpTo(13, TABLE_MAX_CARDS);
static_assert(multisetsUpTo(13 - PART_B_FIRST, TABLE_MAX_CARDS) < 65536, "places within part A are 16-bit");

constexpr int power5(int e) {
    return e == 0 ? 1 : 5 * power5(e - 1);
}

constexpr std::array<uint64_t, 256> makeCardKeys() {
    std::array<uint64_t, 256> keys{};
    for (int c = 0; c < 256; ++c) {
        const int rank = c & 0x0F;
        const int suit = c & 0xF0;
        if (rank == CARD_RANK_WILD) {
            keys[c] = WILD_ONE + ONE_PER_SUIT;
        } else if (rank <= CARD_RANK_ACE && suit >= SUIT_CLUBS && suit <= SUIT_SPADES) {
            const int mask = CardSet::maskIndex(SuitCode(static_cast<uint8_t>(suit)));
            uint64_t rankKey;
            if (rank < PART_B_FIRST)
                rankKey = uint64_t(power5(rank)) + (1ull << SIZE_A_SHIFT);
            else if (rank < PART_C_FIRST)
                rankKey = uint64_t(power5(rank - PART_B_FIRST)) << PART_B_SHIFT;
            else
                rankKey = uint64_t(power5(rank - PART_C_FIRST)) << PART_C_SHIFT;
            keys[c] = rankKey + (1ull << (SUIT_SHIFT + 4 * mask));
        } else {
            keys[c] = NO_CARD_ONE;
        }
    }
    return keys;
}

constexpr std::array<uint64_t, 256> cardKeys = makeCardKeys();

struct SettingTable {
    HandValue values[TABLE_MAX_WILD + 1][ENTRIES];
};

// Every table of the look-up in one object, so that one base address serves them all.
struct LookupTables {
    uint32_t placeA[PART_A_FIELD + 1];
    uint16_t placeB[SIZE_A_AND_B_FIELD + 1];
    uint16_t placeC[PART_C_FIELD + 1];
    // The suit's straight flush or flush with 0..3 wild cards in a high hand, by its rank codes.
    HandValue suitValues[TABLE_MAX_WILD + 1][1 << 13];
    SettingTable settings[3];
};
LookupTables tables;
// Set once a setting's tables are complete; the look-up tests it before every read.
std::atomic<bool> tablesReady[3];

// Rank counts of one multiset over the 13 rank codes.
struct RankCounts {
    uint8_t count[13] = {};
    int size = 0;
};

// A part's base-5 key: the counts of ranks first..first+ranks-1.
int partKey(const RankCounts& m, int first, int ranks) {
    int key = 0;
    for (int r = first + ranks - 1; r >= first; --r)
        key = key * 5 + m.count[r];
    return key;
}

int partSize(const RankCounts& m, int first, int ranks) {
    int size = 0;
    for (int r = first; r < first + ranks; ++r)
        size += m.count[r];
    return size;
}

int placeOf(const RankCounts& m) {
    const int sizeA = partSize(m, 0, PART_B_FIRST);
    return static_cast<int>(tables.placeA[partKey(m, 0, PART_B_FIRST)]) +
           tables.placeB[(sizeA << PART_B_SHIFT) + partKey(m, PART_B_FIRST, PART_C_FIRST - PART_B_FIRST)] +
           tables.placeC[partKey(m, PART_C_FIRST, 13 - PART_C_FIRST)];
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

void buildPlaces() {
    constexpr int ranksB = PART_C_FIRST - PART_B_FIRST;
    constexpr int ranksC = 13 - PART_C_FIRST;
    RankCounts m;
    int next = 0;
    for (int size = 0; size <= TABLE_MAX_CARDS; ++size)
        forEachMultiset(m, PART_C_FIRST, ranksC, size, [&](const RankCounts& c) {
            tables.placeC[partKey(c, PART_C_FIRST, ranksC)] = static_cast<uint16_t>(next++);
        });
    for (int sizeA = 0; sizeA <= TABLE_MAX_CARDS; ++sizeA) {
        int offset = 0;
        for (int size = 0; size + sizeA <= TABLE_MAX_CARDS; ++size)
            forEachMultiset(m, PART_B_FIRST, ranksB, size, [&](const RankCounts& b) {
                tables.placeB[(sizeA << PART_B_SHIFT) + partKey(b, PART_B_FIRST, ranksB)] =
                    static_cast<uint16_t>(offset);
                offset += multisetsUpTo(ranksC, TABLE_MAX_CARDS - sizeA - size);
            });
    }
    int base = 0;
    for (int size = 0; size <= TABLE_MAX_CARDS; ++size)
        forEachMultiset(m, 0, PART_B_FIRST, size, [&](const RankCounts& a) {
            tables.placeA[partKey(a, 0, PART_B_FIRST)] = static_cast<uint32_t>(base);
            base += multisetsUpTo(13 - PART_B_FIRST, TABLE_MAX_CARDS - size);
        });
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

// Builds a setting's tables once; safe should two threads ask at the same time.
void buildTablesFor(EvaluatorTableSetting setting) {
    static const bool placesBuilt = (buildPlaces(), buildSuitValues(), true);
    (void)placesBuilt;
    static std::once_flag once[3];
    std::call_once(once[setting], [setting] {
        buildSettingTable(setting);
        tablesReady[setting].store(true, std::memory_order_release);
    });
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

constexpr std::array<uint64_t, 256> cardBits = makeCardBits();

// The straight flush or flush of every suit that makes five with the wild cards, when better
// than the hand's value without them. Rare enough to walk the cards again.
[[gnu::noinline]] HandValue withSuits(const CardCode* cards, int count, int wild, uint64_t fives,
                                      HandValue value) {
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

// The first look-up of a setting builds its tables. Kept out of line, like every rare path of
// the look-up, so that the common path needs no registers saved.
template <EvaluatorTableSetting SETTING>
[[gnu::noinline]] HandValue buildAndLookUp(const CardCode* cards, int count) {
    buildTablesFor(SETTING);
    return lookUp<SETTING>(cards, count);
}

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

template <EvaluatorTableSetting SETTING> HandValue lookUp(const CardCode* cards, int count) {
    uint64_t key = SUIT_BIAS;
    // Unrolled: the enumerations call with the same count again and again, most often seven.
    // clang-format off
    if (count == 7) {
        key += cardKeys[cards[0].value] + cardKeys[cards[1].value] + cardKeys[cards[2].value] +
               cardKeys[cards[3].value] + cardKeys[cards[4].value] + cardKeys[cards[5].value] +
               cardKeys[cards[6].value];
    } else switch (count) {
    case 6: key += cardKeys[cards[5].value]; [[fallthrough]];
    case 5: key += cardKeys[cards[4].value]; [[fallthrough]];
    case 4: key += cardKeys[cards[3].value]; [[fallthrough]];
    case 3: key += cardKeys[cards[2].value]; [[fallthrough]];
    case 2: key += cardKeys[cards[1].value]; [[fallthrough]];
    case 1: key += cardKeys[cards[0].value]; [[fallthrough]];
    case 0: break;
    default: return byRules<SETTING>(cards, count);
    }
    // clang-format on
    // The wild field and the no-card field above it, read as one: too many wild cards or any
    // code that is no card sends the hand to the rules.
    const auto wild = static_cast<unsigned>((key >> WILD_SHIFT) & 0xFF);
    if (wild > TABLE_MAX_WILD)
        return byRules<SETTING>(cards, count);
    if (!tablesReady[SETTING].load(std::memory_order_acquire))
        return buildAndLookUp<SETTING>(cards, count);

    const SettingTable& table = tables.settings[SETTING];
    const uint32_t place = tables.placeA[key & PART_A_FIELD] +
                           tables.placeB[(key >> PART_B_SHIFT) & SIZE_A_AND_B_FIELD] +
                           tables.placeC[(key >> PART_C_SHIFT) & PART_C_FIELD];
    HandValue value;
    // One four-byte move rather than a field at a time.
    std::memcpy(static_cast<void*>(&value), &table.values[wild][place], sizeof value);
    if constexpr (SETTING == TABLE_HIGH) {
        // A suit that makes five with the wild cards may give a straight flush or a flush.
        const uint64_t fives = key & SUIT_FIVE_BITS;
        if (fives)
            return withSuits(cards, count, static_cast<int>(wild), fives, value);
    }
    return value;
}

} // namespace

HandValue evaluateHighHand(const CardCode* cards, int count) {
    return lookUp<TABLE_HIGH>(cards, count);
}

HandValue evaluateLowHand(const CardCode* cards, int count, bool acesHigh) {
    return acesHigh ? lookUp<TABLE_LOW_ACE_EITHER>(cards, count) : lookUp<TABLE_LOW_ACE_LOW>(cards, count);
}
