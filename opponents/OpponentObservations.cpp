/*
 * Keeps a running record of how the players in eight seats play and turns it into chances.
 * Recorders check their arguments, then raise counters in a flat byte block whose positions come
 * from LAYOUT and the offset helpers. Showdown counts drive the ageing: when one reaches its
 * limit, the history of that seat at that size is halved. The estimates blend the counts with a
 * prior, so a seat with no record yields the prior alone. Loading a saved block replaces the
 * counters and then clamps them to the ranges the recorders and estimates depend on.
 */
#include "opponents/OpponentObservations.h"

#include "opponents/StartClassProbability.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr int16_t SEAT_COUNT = 8;
constexpr int16_t SMALLEST_TABLE = 2;
constexpr int16_t LARGEST_TABLE = 8;
constexpr int16_t START_CLASS_COUNT = 6;

// Bytes one observed seat takes in each kind of table.
constexpr int16_t ROW_16 = 14;
// One byte for each of the seven sizes 2..8. The 16-bit row doubles that to 14 and the class row
// holds six such groups, 42 bytes. LAYOUT is built on these widths, so neither can change alone.
constexpr int16_t ROW_8 = 7;
constexpr int16_t ROW_BY_CLASS = 42;

// Where each family's tables lie in the observation block.
const ObservedCounts LAYOUT[OBSERVED_FAMILY_COUNT] = {
    {0, 112, 224, 336, 392},      // Texas Hold'em
    {728, 840, 952, 1064, -1},    // Omaha Hold'em
    {1120, 1232, 1344, 1456, -1}, // Omaha Hold'em Hi-Lo
    {1512, -1, 1624, 1736, -1},   // seven-card stud
    {1792, -1, 1904, 2016, -1},   // 5 Card Stud
    {2072, -1, 2184, 2296, -1},   // seven-card stud split
    {2352, -1, 2464, 2576, -1},   // 5 Card Draw
    {2632, -1, 2744, 2856, -1},   // Lowball
    {2912, -1, 3024, 3136, -1},   // Cincinnati
    {3192, -1, 3304, 3416, -1},   // Criss Cross
    {3472, -1, 3584, 3696, -1},   // reserved: two 16-bit tables and one 8-bit table
};

bool validSeat(int16_t seat) {
    return seat >= 0 && seat < SEAT_COUNT;
}

bool validSize(int16_t n) {
    return n >= SMALLEST_TABLE && n <= LARGEST_TABLE;
}

// The enum has a fixed underlying type, so a cast integer can hold a value without an enumerator;
// this test keeps it from indexing past LAYOUT.
bool validFamily(ObservedFamily family) {
    return family >= 0 && family < OBSERVED_FAMILY_COUNT;
}

// Two bytes per size within a 14-byte seat row: the Texas Hold'em flop count of seat 3 at five
// players lies at 112 + 42 + 6 = 160. Nothing is checked here, so callers validate seat and size
// and avoid a table of -1.
int16_t offset16(int16_t table, int16_t seat, int16_t n) {
    return static_cast<int16_t>(table + ROW_16 * seat + 2 * (n - SMALLEST_TABLE));
}

int16_t offset8(int16_t table, int16_t seat, int16_t n) {
    return static_cast<int16_t>(table + ROW_8 * seat + (n - SMALLEST_TABLE));
}

// Classes follow one another within the seat's 42 bytes and sizes vary fastest: seat 3, class 2,
// five players gives 392 + 126 + 7 + 3 = 528.
int16_t offsetByClass(int16_t table, int16_t seat, int16_t startClass, int16_t n) {
    return static_cast<int16_t>(table + ROW_BY_CLASS * seat + 7 * (startClass - 1) + (n - SMALLEST_TABLE));
}

// Puts the value together from single bytes, low byte first, so a saved block reads the same
// whatever the machine's byte order or alignment rules.
uint16_t read16(const uint8_t* block, int16_t at) {
    return static_cast<uint16_t>(block[at] | block[at + 1] << 8);
}

void write16(uint8_t* block, int16_t at, uint16_t value) {
    block[at] = static_cast<uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<uint8_t>(value >> 8);
}

// Every table of a family with the bytes one seat takes in it, for the whole-row operations.
struct SeatRow {
    int16_t table;
    int16_t rowBytes;
};

// Packs the existing tables to the front of rows: five for Texas Hold'em, four for the Omaha
// families, three for the others. An entry of -1 has to be dropped, or a row operation on seat 0
// would write before the block.
int16_t seatRows(const ObservedCounts& counts, SeatRow rows[5]) {
    int16_t count = 0;
    const SeatRow all[5] = {{counts.handsDealt, ROW_16},
                            {counts.sawFlop, ROW_16},
                            {counts.wonUncalled, ROW_16},
                            {counts.showdowns, ROW_8},
                            {counts.showdownsByStartClass, ROW_BY_CLASS}};
    for (const SeatRow& row : all) {
        if (row.table >= 0)
            rows[count++] = row;
    }
    return count;
}

// A recorded count goes to the size played and to the sizes next to it, in this order.
int16_t sizesToCount(int16_t n, int16_t sizes[3]) {
    // The end sizes have one neighbour: n = 8 yields 8 and 7, while n = 5 yields 5, 4 and 6.
    int16_t count = 0;
    sizes[count++] = n;
    if (n > SMALLEST_TABLE)
        sizes[count++] = static_cast<int16_t>(n - 1);
    if (n < LARGEST_TABLE)
        sizes[count++] = static_cast<int16_t>(n + 1);
    return count;
}

// Every estimate is a chance: personality values or counters out of the usual range must not
// make it one that no decision expects.
double fraction(double value) {
    return value < 0.0 ? 0.0 : value > 1.0 ? 1.0 : value;
}

} // namespace

const ObservedCounts& OpponentObservations::layout(ObservedFamily family) {
    // A family out of range gets the reserved row, so the returned reference is valid for any
    // argument.
    return LAYOUT[validFamily(family) ? family : OBSERVED_RESERVED];
}

OpponentObservations::OpponentObservations() {
    std::memset(block, 0, sizeof block);
}

void OpponentObservations::bump16(int16_t table, int16_t seat, int16_t n) {
    int16_t sizes[3];
    int16_t count = sizesToCount(n, sizes);
    for (int16_t i = 0; i < count; ++i) {
        int16_t at = offset16(table, seat, sizes[i]);
        uint16_t value = static_cast<uint16_t>(read16(block, at) + 1);
        // The counter sticks at 12287 instead of wrapping, which would turn a long record into an
        // empty one.
        write16(block, at, value > COUNT_LIMIT ? COUNT_LIMIT : value);
    }
}

void OpponentObservations::countHandDealt(ObservedFamily family, int16_t seat, int16_t n) {
    // The reserved family does have an offset for this table, so it has to be excluded by name.
    if (validFamily(family) && family != OBSERVED_RESERVED && validSeat(seat) && validSize(n))
        bump16(LAYOUT[family].handsDealt, seat, n);
}

void OpponentObservations::countSawFlop(ObservedFamily family, int16_t seat, int16_t n) {
    if (validFamily(family) && LAYOUT[family].sawFlop >= 0 && validSeat(seat) && validSize(n))
        bump16(LAYOUT[family].sawFlop, seat, n);
}

void OpponentObservations::countUncalledWin(ObservedFamily family, int16_t seat, int16_t n) {
    if (validFamily(family) && family != OBSERVED_RESERVED && validSeat(seat) && validSize(n))
        bump16(LAYOUT[family].wonUncalled, seat, n);
}

void OpponentObservations::countShowdown(ObservedFamily family, int16_t seat, int16_t n, int16_t startClass) {
    if (!validFamily(family) || family == OBSERVED_RESERVED || !validSeat(seat) || !validSize(n))
        return;
    int16_t sizes[3];
    int16_t count = sizesToCount(n, sizes);
    for (int16_t i = 0; i < count; ++i)
        countShowdownAt(LAYOUT[family], seat, sizes[i], startClass);
}

void OpponentObservations::countShowdownAt(const ObservedCounts& counts, int16_t seat, int16_t m,
                                           int16_t startClass) {
    uint8_t& shown = block[offset8(counts.showdowns, seat, m)];
    // The count is at most 79 on entry and grows by one, so the equality test below can't be
    // stepped over.
    ++shown;
    if (counts.showdownsByStartClass >= 0 && startClass >= 1 && startClass <= START_CLASS_COUNT)
        ++block[offsetByClass(counts.showdownsByStartClass, seat, startClass, m)];
    // Every eighty showdowns at a size, the older history of that size counts half.
    if (shown == SHOWDOWN_LIMIT)
        halveAt(counts, seat, m);
}

// Halves all counters of one seat at one size together, which roughly keeps their ratios while
// newer hands gain influence. 80 showdowns become 40, so the next halving comes after forty more.
// Each count rounds down alike, so a class count can't end above the showdown count.
void OpponentObservations::halveAt(const ObservedCounts& counts, int16_t seat, int16_t m) {
    for (int16_t table : {counts.handsDealt, counts.sawFlop, counts.wonUncalled}) {
        if (table >= 0) {
            int16_t at = offset16(table, seat, m);
            write16(block, at, static_cast<uint16_t>(read16(block, at) >> 1));
        }
    }
    block[offset8(counts.showdowns, seat, m)] >>= 1;
    if (counts.showdownsByStartClass >= 0) {
        for (int16_t k = 1; k <= START_CLASS_COUNT; ++k)
            block[offsetByClass(counts.showdownsByStartClass, seat, k, m)] >>= 1;
    }
}

double OpponentObservations::estimateUncalledRate(ObservedFamily family, int16_t seat, int16_t n,
                                                  int16_t uncalledPrior, int16_t uncalledWeight,
                                                  bool tournament) const {
    if (!validSize(n))
        return 0.0;
    // The size test has to come first because n divides here. A prior of 30 at six players gives
    // 0.3 / 6 = 0.05.
    double prior = fraction(uncalledPrior * 0.01 / n);
    if (!validFamily(family) || family == OBSERVED_RESERVED || !validSeat(seat))
        return prior;
    uint16_t dealt = handsDealt(family, seat, n);
    if (dealt == 0)
        return prior;
    // A smaller weight lets the observed hands count for more. Whole-number halving turns 1 into
    // 0, so the floor of 1 prevents a division by zero.
    int16_t weight = tournament ? static_cast<int16_t>(uncalledWeight / 2) : uncalledWeight;
    if (weight < 1)
        weight = 1;
    // With a prior of 0.05, weight 12, 24 hands dealt and 3 won uncalled: (0.05 + 0.25) / (2 + 1)
    // = 0.10, between the prior and the observed 0.125.
    return fraction((prior + wonUncalled(family, seat, n) / static_cast<double>(weight)) /
                    (dealt / static_cast<double>(weight) + 1.0));
}

double OpponentObservations::estimateHoldemStartClass(int16_t seat, int16_t startClass, int16_t n,
                                                      const int16_t playChanceAtSize[6],
                                                      int16_t playChanceBase, int16_t classWeight) const {
    if (startClass < 1 || startClass > START_CLASS_COUNT)
        return 0.0;
    double sum = 0.0;
    // Adds up, over the six classes, the chance of being dealt the class times the chance of
    // playing it. Dividing one class's term by this sum gives the chance of that class once the
    // hand is played.
    for (int16_t i = 1; i <= START_CLASS_COUNT; ++i)
        sum += startClassProbability(i) * (playChanceAtSize[i - 1] * 0.01 + playChanceBase * 0.01);
    double prior = sum > 0.0
                       ? fraction(startClassProbability(startClass) *
                                  (playChanceAtSize[startClass - 1] * 0.01 + playChanceBase * 0.01) / sum)
                       : 0.0;
    if (!validSeat(seat) || !validSize(n) || classWeight < 1)
        return prior;

    uint8_t shown = showdowns(OBSERVED_HOLDEM, seat, n);
    // The test avoids 0 / 0. With nothing shown the confidence below is 0 too, so the result is
    // the prior.
    double shownShare =
        shown > 0 ? holdemShowdownsByStartClass(seat, startClass, n) / static_cast<double>(shown) : 0.0;
    double confidence = shown / static_cast<double>(classWeight);
    // With 20 showdowns, 5 of them in this class, a class weight of 10 and a prior of 0.10: (2 *
    // 0.25 + 0.10) / 3 = 0.20.
    return fraction((confidence * shownShare + prior) / (confidence + 1.0));
}

void OpponentObservations::clear(ObservedFamily family, int16_t seat) {
    if (!validFamily(family) || !validSeat(seat))
        return;
    SeatRow rows[5];
    int16_t count = seatRows(LAYOUT[family], rows);
    // A seat's row is contiguous in each table, so one memset covers all its sizes, and in the
    // class table all six classes.
    for (int16_t i = 0; i < count; ++i)
        std::memset(block + rows[i].table + rows[i].rowBytes * seat, 0,
                    static_cast<size_t>(rows[i].rowBytes));
}

void OpponentObservations::clearAllAbout(int16_t seat) {
    for (int16_t family = 0; family < OBSERVED_FAMILY_COUNT; ++family)
        clear(static_cast<ObservedFamily>(family), seat);
}

void OpponentObservations::swapSeats(int16_t a, int16_t b) {
    if (!validSeat(a) || !validSeat(b) || a == b)
        return;
    for (const ObservedCounts& counts : LAYOUT) {
        SeatRow rows[5];
        int16_t count = seatRows(counts, rows);
        for (int16_t i = 0; i < count; ++i) {
            uint8_t* rowA = block + rows[i].table + rows[i].rowBytes * a;
            uint8_t* rowB = block + rows[i].table + rows[i].rowBytes * b;
            // Exchanging whole rows as bytes needs no decoding, so 8-bit and 16-bit tables share
            // this loop.
            for (int16_t j = 0; j < rows[i].rowBytes; ++j) {
                uint8_t kept = rowA[j];
                rowA[j] = rowB[j];
                rowB[j] = kept;
            }
        }
    }
}

uint16_t OpponentObservations::handsDealt(ObservedFamily family, int16_t seat, int16_t n) const {
    // Unlike the recorders, this read accepts the reserved family, whose tables hold whatever a
    // loaded block carried.
    if (!validFamily(family) || !validSeat(seat) || !validSize(n))
        return 0;
    return read16(block, offset16(LAYOUT[family].handsDealt, seat, n));
}

uint16_t OpponentObservations::sawFlop(ObservedFamily family, int16_t seat, int16_t n) const {
    if (!validFamily(family) || LAYOUT[family].sawFlop < 0 || !validSeat(seat) || !validSize(n))
        return 0;
    return read16(block, offset16(LAYOUT[family].sawFlop, seat, n));
}

uint16_t OpponentObservations::wonUncalled(ObservedFamily family, int16_t seat, int16_t n) const {
    if (!validFamily(family) || !validSeat(seat) || !validSize(n))
        return 0;
    return read16(block, offset16(LAYOUT[family].wonUncalled, seat, n));
}

uint8_t OpponentObservations::showdowns(ObservedFamily family, int16_t seat, int16_t n) const {
    if (!validFamily(family) || !validSeat(seat) || !validSize(n))
        return 0;
    return block[offset8(LAYOUT[family].showdowns, seat, n)];
}

uint8_t OpponentObservations::holdemShowdownsByStartClass(int16_t seat, int16_t startClass, int16_t n) const {
    if (!validSeat(seat) || !validSize(n) || startClass < 1 || startClass > START_CLASS_COUNT)
        return 0;
    return block[offsetByClass(LAYOUT[OBSERVED_HOLDEM].showdownsByStartClass, seat, startClass, n)];
}

void OpponentObservations::saveBytes(uint8_t out[BLOCK_SIZE]) const {
    std::memcpy(out, block, BLOCK_SIZE);
}

bool OpponentObservations::loadBytes(const uint8_t* data, size_t size) {
    if (data == nullptr || size != BLOCK_SIZE)
        return false;
    std::memcpy(block, data, BLOCK_SIZE);
    // Has to follow the copy and precede any recording, since the recorders rely on counters
    // already being in range.
    clampCounters();
    return true;
}

// A saved block is outside input: bring every counter back within the limits the recorders keep, so
// that the halving still fires and the rates and class shares stay fractions.
void OpponentObservations::clampCounters() {
    // Stops before the reserved family, whose bytes stay as loaded.
    for (int16_t family = 0; family < OBSERVED_RESERVED; ++family) {
        const ObservedCounts& counts = LAYOUT[family];
        for (int16_t seat = 0; seat < SEAT_COUNT; ++seat) {
            for (int16_t n = SMALLEST_TABLE; n <= LARGEST_TABLE; ++n) {
                // No flop is seen and no hand won in a hand that was not dealt.
                const int16_t dealtAt = offset16(counts.handsDealt, seat, n);
                if (read16(block, dealtAt) > COUNT_LIMIT)
                    write16(block, dealtAt, COUNT_LIMIT);
                // Read again after the clamp, so flops and wins are held to the corrected total:
                // 20000 dealt and 15000 won both become 12287.
                const uint16_t dealt = read16(block, dealtAt);
                for (int16_t table : {counts.sawFlop, counts.wonUncalled}) {
                    if (table >= 0 && read16(block, offset16(table, seat, n)) > dealt)
                        write16(block, offset16(table, seat, n), dealt);
                }
                uint8_t& shown = block[offset8(counts.showdowns, seat, n)];
                // It becomes 79, not 80, because recording adds one before testing for equality:
                // from 80 it would go to 81 and miss the halving.
                if (shown >= SHOWDOWN_LIMIT)
                    shown = SHOWDOWN_LIMIT - 1;
                if (counts.showdownsByStartClass < 0)
                    continue;
                for (int16_t k = 1; k <= START_CLASS_COUNT; ++k) {
                    uint8_t& byClass = block[offsetByClass(counts.showdownsByStartClass, seat, k, n)];
                    if (byClass > shown)
                        byClass = shown;
                }
            }
        }
    }
}
