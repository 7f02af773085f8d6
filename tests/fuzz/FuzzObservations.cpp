// An observation block from the fuzzer's bytes (3752 of them; then the reading seat's personality, a
// tournament flag and recorder calls of three bytes each), loaded into a seat: every counter must lie
// within what play can produce, and every estimate the decisions read must be a chance.
#include "FuzzSupport.h"

#include "opponents/SeatPersonality.h"

#include <cmath>
#include <cstring>

namespace {

using fuzz::require;

constexpr size_t BLOCK = OpponentObservations::BLOCK_SIZE;

class FuzzedSeat : public SeatPersonality {
public:
    bool tournament = false;
    bool tableTournamentRunning() const override { return tournament; }
};

// Families that count, and one past them (which must count nothing).
constexpr int COUNTED_FAMILIES = OBSERVED_RESERVED;

constexpr unsigned EVERY_SEAT = 0xFF;

// The counters of the seats in the mask (bit i for seat i).
void requireWithinPlay(const OpponentObservations& seen, unsigned seats = EVERY_SEAT) {
    for (int f = 0; f < COUNTED_FAMILIES; ++f) {
        const auto family = ObservedFamily(f);
        for (int16_t seat = 0; seat < 8; ++seat)
            for (int16_t n = 2; n <= 8 && (seats >> seat & 1); ++n) {
                require(seen.handsDealt(family, seat, n) <= OpponentObservations::COUNT_LIMIT &&
                            seen.sawFlop(family, seat, n) <= OpponentObservations::COUNT_LIMIT &&
                            seen.wonUncalled(family, seat, n) <= OpponentObservations::COUNT_LIMIT,
                        "a 16-bit counter stops at its limit");
                const int shown = seen.showdowns(family, seat, n);
                require(shown < OpponentObservations::SHOWDOWN_LIMIT,
                        "showdowns stay below the halving point");
                if (family == OBSERVED_HOLDEM)
                    for (int16_t k = 1; k <= 6; ++k)
                        require(seen.holdemShowdownsByStartClass(seat, k, n) <= shown,
                                "a starting class is shown no more often than hands are");
            }
    }
}

void requireChance(double p, const char* promise) {
    require(std::isfinite(p) && p >= 0.0 && p <= 1.0, promise);
}

void requireChances(const FuzzedSeat& seat) {
    using Estimate = double (SeatPersonality::*)(int16_t, int16_t) const;
    static constexpr Estimate uncalled[] = {
        &SeatPersonality::estimateHoldemUncalledRate,
        &SeatPersonality::estimateOmahaUncalledRate,
        &SeatPersonality::estimateOmahaHiLoUncalledRate,
        &SeatPersonality::estimateSevenStudUncalledRate,
        &SeatPersonality::estimateSevenStudSplitUncalledRate,
        &SeatPersonality::estimateFiveStudUncalledRate,
        &SeatPersonality::estimateDrawUncalledRate,
        &SeatPersonality::estimateLowballUncalledRate,
        &SeatPersonality::estimateCincinnatiUncalledRate,
        &SeatPersonality::estimateCrissCrossUncalledRate,
    };
    for (int16_t observed = -1; observed <= 8; ++observed)
        for (int16_t n = 1; n <= 9; ++n) {
            for (Estimate estimate : uncalled)
                requireChance((seat.*estimate)(observed, n), "an uncalled-win rate is a chance");
            for (int16_t k = 0; k <= 7; ++k)
                requireChance(seat.estimateHoldemStartClass(observed, k, n),
                              "a starting-class estimate is a chance");
        }
}

// One recorder call: which, of which family (one past the reserved too), about which seat at which size.
// Answers the seats whose counters it may change: every seat when an argument is out of range, where a
// slip would land in another seat's counters.
unsigned record(OpponentObservations& seen, const uint8_t call[3]) {
    const auto family = ObservedFamily((call[0] >> 3) % (OBSERVED_FAMILY_COUNT + 1));
    const auto seat = int16_t(int8_t(call[1]) % 10);
    const auto n = int16_t(int8_t(call[2]) % 10);
    switch (call[0] & 7) {
    case 0:
        seen.countHandDealt(family, seat, n);
        break;
    case 1:
        seen.countSawFlop(family, seat, n);
        break;
    case 2:
        seen.countUncalledWin(family, seat, n);
        break;
    case 3:
        seen.countShowdown(family, seat, n, int16_t(call[2] >> 4));
        break;
    case 4:
        seen.clear(family, seat);
        break;
    case 5:
        seen.swapSeats(seat, n);
        break;
    case 6:
        seen.clearAllAbout(seat);
        break;
    default:
        // Many showdowns at once: the halving must keep every count in step.
        for (int i = 0; i < 90; ++i)
            seen.countShowdown(family, seat, n, int16_t(1 + i % 6));
        break;
    }
    const bool swap = (call[0] & 7) == 5;
    const bool inRange =
        family < COUNTED_FAMILIES && seat >= 0 && seat < 8 && (swap ? n >= 0 && n < 8 : n >= 2 && n <= 8);
    if (!inRange)
        return EVERY_SEAT;
    return swap ? 1u << seat | 1u << n : 1u << seat;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedSeat seat;
    OpponentObservations& seen = seat.observationBlock();
    if (size < BLOCK) {
        require(!seen.loadBytes(data, size), "a block of the wrong size is refused");
        for (size_t i = 0; i < BLOCK; ++i)
            require(seen.bytes()[i] == 0, "a refused block leaves the seat's as it was");
        return 0;
    }
    require(seen.loadBytes(data, BLOCK), "a block of its size is taken");
    const uint8_t* control = data + BLOCK;
    const size_t controlSize = size - BLOCK;
    seat.setPersonality(controlSize > 0 ? 1 + control[0] % 10 : 1);
    seat.applyPersonality();
    seat.tournament = controlSize > 1 && (control[1] & 1);

    requireWithinPlay(seen);
    uint8_t saved[BLOCK];
    seen.saveBytes(saved);
    require(seen.loadBytes(saved, BLOCK) && std::memcmp(seen.bytes(), saved, BLOCK) == 0,
            "a loaded block saves and loads unchanged");
    requireChances(seat);

    // The counters are checked after every call that changed the block, the seats it was about first.
    bool changed = false;
    for (size_t at = 2; at + 3 <= controlSize && at < 2 + 3 * 64; at += 3) {
        std::memcpy(saved, seen.bytes(), BLOCK);
        const unsigned seats = record(seen, control + at);
        if (std::memcmp(saved, seen.bytes(), BLOCK) == 0)
            continue;
        changed = true;
        requireWithinPlay(seen, seats);
    }
    if (changed) {
        requireWithinPlay(seen);
        requireChances(seat);
    }
    return 0;
}
