#pragma once

#include <cstddef>
#include <cstdint>

// The game families an observation block keeps apart, in the order of their tables in the block;
// the reserved group is carried with the block but nothing counts into it.
enum ObservedFamily : int16_t {
    OBSERVED_HOLDEM = 0,
    OBSERVED_OMAHA,
    OBSERVED_OMAHA_HI_LO,
    OBSERVED_SEVEN_STUD,
    OBSERVED_FIVE_STUD,
    OBSERVED_SEVEN_STUD_SPLIT,
    OBSERVED_DRAW,
    OBSERVED_LOWBALL,
    OBSERVED_CINCINNATI,
    OBSERVED_CRISS_CROSS,
    OBSERVED_RESERVED,
    OBSERVED_FAMILY_COUNT
};

// The byte offsets of one family's tables in the block (-1: the family has no such table).
struct ObservedCounts {
    int16_t handsDealt;
    int16_t sawFlop;
    int16_t wonUncalled;
    int16_t showdowns;
    int16_t showdownsByStartClass;
};

// What one seat has seen of how every seat plays: counters per game family, per observed seat 0..7
// and per table size 2..8 players. It is saved raw with the table, so its 3752 bytes are a file
// format: little-endian tables one after another, each seat-major.
class OpponentObservations {
public:
    static constexpr size_t BLOCK_SIZE = 3752;
    // 16-bit counters stop here; showdown counters halve their size's history on reaching the limit.
    static constexpr uint16_t COUNT_LIMIT = 0x2FFF;
    static constexpr uint8_t SHOWDOWN_LIMIT = 80;

    static const ObservedCounts& layout(ObservedFamily family);

    OpponentObservations();

    // Recorders about observed seat 0..7 at table size 2..8; each also counts at the sizes n - 1 and
    // n + 1 where they exist. Arguments out of range, or a family without that table, count nothing.
    void countHandDealt(ObservedFamily family, int16_t seat, int16_t n);
    void countSawFlop(ObservedFamily family, int16_t seat, int16_t n);
    void countUncalledWin(ObservedFamily family, int16_t seat, int16_t n);
    // Texas Hold'em also counts the shown hand's starting class 1..6 (another class counts only the
    // showdown).
    void countShowdown(ObservedFamily family, int16_t seat, int16_t n, int16_t startClass = 0);

    // The chance that the seat wins a hand uncalled: its record at size n smoothed toward a prior of
    // uncalledPrior percent of one hand in n, weighed as uncalledWeight hands (half of them in a tournament).
    double estimateUncalledRate(ObservedFamily family, int16_t seat, int16_t n, int16_t uncalledPrior,
                                int16_t uncalledWeight, bool tournament) const;
    // The chance that the Texas Hold'em opponent at seat holds a hand of startClass when he plays: the
    // reader's own play chances at size n (plus playChanceBase) as the prior, moved toward the classes
    // he has shown, the showdowns weighed against classWeight.
    double estimateHoldemStartClass(int16_t seat, int16_t startClass, int16_t n,
                                    const int16_t playChanceAtSize[6], int16_t playChanceBase,
                                    int16_t classWeight) const;

    // Forgets everything about seat in one family's tables, or in every table (reserved ones included).
    void clear(ObservedFamily family, int16_t seat);
    void clearAllAbout(int16_t seat);
    // Exchanges every counter kept about seat a with the one kept about seat b.
    void swapSeats(int16_t a, int16_t b);

    // Raw counters, for the estimates and the tests.
    uint16_t handsDealt(ObservedFamily family, int16_t seat, int16_t n) const;
    uint16_t sawFlop(ObservedFamily family, int16_t seat, int16_t n) const;
    uint16_t wonUncalled(ObservedFamily family, int16_t seat, int16_t n) const;
    uint8_t showdowns(ObservedFamily family, int16_t seat, int16_t n) const;
    uint8_t holdemShowdownsByStartClass(int16_t seat, int16_t startClass, int16_t n) const;

    // The block as saved. loadBytes takes a saved block (outside input): it refuses any size but
    // BLOCK_SIZE, keeping the block as it was, and brings every counter back within its limits.
    const uint8_t* bytes() const { return block; }
    void saveBytes(uint8_t out[BLOCK_SIZE]) const;
    bool loadBytes(const uint8_t* data, size_t size);

private:
    uint8_t block[BLOCK_SIZE];

    void bump16(int16_t table, int16_t seat, int16_t n);
    void countShowdownAt(const ObservedCounts& counts, int16_t seat, int16_t m, int16_t startClass);
    void halveAt(const ObservedCounts& counts, int16_t seat, int16_t m);
    void clampCounters();
};

static_assert(sizeof(OpponentObservations) == OpponentObservations::BLOCK_SIZE);
