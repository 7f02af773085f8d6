#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The plans of the draw-game decisions (5 Card Draw, Jacks or Better and Lowball), kept per seat
// for a betting interval.
enum DrawAiIntent : int16_t {
    DRAW_INTENT_PRICE_RIGHT = 1, // no plan: check, or call when the price is right
    DRAW_INTENT_CALL_DOWN = 2,   // call (or check) to the end of the interval
    DRAW_INTENT_VALUE_1 = 3,     // bet for value at grade 1, 2, 3
    DRAW_INTENT_VALUE_2 = 4,
    DRAW_INTENT_VALUE_3 = 5,
    DRAW_INTENT_SURE_WINNER = 6,
    DRAW_INTENT_NEAR_SURE = 7,
    DRAW_INTENT_BLUFF_1 = 8, // bluff at grade 1, 2, 3
    DRAW_INTENT_BLUFF_2 = 9,
    DRAW_INTENT_BLUFF_3 = 10,
};

constexpr int16_t DRAW_AI_SEATS = 8;

// What the draw-game decisions remember of each seat during a hand: the class of its cards, the
// estimate and the plan of the interval, and the per-hand factors. The draw deal script clears
// intervalAnalysed and the two deceptive-draw flags of the seats it deals in; the redeal of a Jacks
// or Better hand clears intervalAnalysed of all eight. One set for the whole program: the decisions
// are made one at a time, and 5 Card Draw and Lowball share it.
struct DrawAiSeatMemory {
    // The betting interval last analysed: 1 before the draw, 2 after, 0 nothing yet this hand.
    static inline int16_t intervalAnalysed[DRAW_AI_SEATS] = {};
    static inline int16_t stillInSeen[DRAW_AI_SEATS] = {};
    static inline int16_t intent[DRAW_AI_SEATS] = {};
    // A DrawClass (Lowball: a LowballClass); planIsDraw when it is a draw rather than the hand made.
    static inline int16_t handClass[DRAW_AI_SEATS] = {};
    static inline int16_t planIsDraw[DRAW_AI_SEATS] = {};
    // The win estimate, 0 up to 100.
    static inline double estimate[DRAW_AI_SEATS] = {};
    static inline int16_t bluff[DRAW_AI_SEATS] = {};
    // Per-hand factors, drawn at the seat's first analysis of a hand; neutral until then.
    static inline double handFactor[DRAW_AI_SEATS] = {1, 1, 1, 1, 1, 1, 1, 1};
    static inline double opponentFactor[DRAW_AI_SEATS][DRAW_AI_SEATS] = {
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
    // The seat disguised its draw this hand: it drew one card, or stood pat, on a weak hand.
    static inline int16_t drawOneBluff[DRAW_AI_SEATS] = {};
    static inline int16_t standPatBluff[DRAW_AI_SEATS] = {};

    // Every seat back to the values above, as the program starts (resetGlobals, engine/Globals.h).
    static void reset() {
        fill(intervalAnalysed, int16_t(0));
        fill(stillInSeen, int16_t(0));
        fill(intent, int16_t(0));
        fill(handClass, int16_t(0));
        fill(planIsDraw, int16_t(0));
        fill(estimate, 0.0);
        fill(bluff, int16_t(0));
        fill(handFactor, 1.0);
        for (double(&row)[DRAW_AI_SEATS] : opponentFactor)
            fill(row, 1.0);
        fill(drawOneBluff, int16_t(0));
        fill(standPatBluff, int16_t(0));
    }

private:
    template <typename T, std::size_t N> static void fill(T (&array)[N], T value) {
        std::fill_n(array, N, value);
    }
};
