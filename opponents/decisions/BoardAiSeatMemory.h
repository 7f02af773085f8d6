#pragma once

#include "opponents/OmahaAnalysis.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The plans of the board-game decisions (Hold'em, Omaha, Cincinnati, Criss Cross), kept per seat.
enum BoardAiIntent : int16_t {
    INTENT_NONE = 0,        // pre-flop: not worth playing (check when free, else fold)
    INTENT_PRICE_RIGHT = 1, // call if the price is right; the fold test runs at each turn
    INTENT_CALL_DOWN = 2,   // check when free, call any bet
    INTENT_VALUE_1 = 3,     // bet or raise for value at grade 1, 2, 3
    INTENT_VALUE_2 = 4,
    INTENT_VALUE_3 = 5,
    INTENT_SURE_WINNER = 6,   // sure winner on the last betting round
    INTENT_SPLIT_CERTAIN = 7, // Cincinnati: the split-card half is near-certain before the last round
    INTENT_CERTAIN_LAST = 8,  // near-certain hand on the last round
    INTENT_CERTAIN_EARLY = 9, // near-certain hand before the last round
    INTENT_BLUFF_1 = 10,      // bluff at grade 1, 2, 3
    INTENT_BLUFF_2 = 11,
    INTENT_BLUFF_3 = 12,
};

constexpr int16_t BOARD_AI_SEATS = 8;
constexpr int16_t BOARD_AI_CLASS_ROWS = 6;

// What the board-game decisions remember of each seat between its turns: the analysis of its cards
// for one betting round, the estimate, the plan and the per-hand factors. The board deal script
// sets roundAnalysed to -1 for every seat it deals in; everything else is overwritten by the new
// hand's analyses. One set for the whole program: the decisions are made one at a time.
struct BoardAiSeatMemory {
    static inline int16_t roundAnalysed[BOARD_AI_SEATS] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // Players still in when the round was analysed or the intent last reset.
    static inline int16_t stillInAtAnalysis[BOARD_AI_SEATS] = {};
    static inline int16_t intent[BOARD_AI_SEATS] = {};
    // A chance-like number, usually 0..1, a little above with a draw bonus.
    static inline double winEstimate[BOARD_AI_SEATS] = {};
    // Pushes the seat toward bluffs and steals; above 10 it starts to act.
    static inline int16_t bluffOffset[BOARD_AI_SEATS] = {};
    // Per-hand factors, drawn at the first analysis after the flop; neutral until then.
    static inline double handFactor[BOARD_AI_SEATS] = {1, 1, 1, 1, 1, 1, 1, 1};
    static inline double drawFactor[BOARD_AI_SEATS] = {1, 1, 1, 1, 1, 1, 1, 1};
    static inline double opponentFactor[BOARD_AI_SEATS][BOARD_AI_SEATS] = {
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
    // Hold'em: how much more an opponent's betting counts on a board of three or four of a suit.
    static inline double suitedBoardFactor3[BOARD_AI_SEATS] = {1, 1, 1, 1, 1, 1, 1, 1};
    static inline double suitedBoardFactor4[BOARD_AI_SEATS] = {1, 1, 1, 1, 1, 1, 1, 1};
    // Hold'em: the starting class 1..6 of the seat's hole cards.
    static inline int16_t startingHand[BOARD_AI_SEATS] = {};
    // Opponent holdings that beat, tie or lose to the seat's hand; Hold'em row k - 1 holds class k.
    static inline int32_t lossCount[BOARD_AI_SEATS][BOARD_AI_CLASS_ROWS] = {};
    static inline int32_t tieCount[BOARD_AI_SEATS][BOARD_AI_CLASS_ROWS] = {};
    static inline int32_t winCount[BOARD_AI_SEATS][BOARD_AI_CLASS_ROWS] = {};
    // Hold'em: unseen cards that would lift the hand to a straight or better.
    static inline int32_t strongDrawOuts[BOARD_AI_SEATS] = {};
    // Cincinnati and Criss Cross.
    static inline double standing[BOARD_AI_SEATS] = {};
    static inline double splitChance[BOARD_AI_SEATS] = {};
    static inline double drawPotential[BOARD_AI_SEATS] = {};
    // Omaha: the outcomes of the board cards to come by what they let the seat make (OmahaOut), and
    // for Hi-Lo by the low they allow (OmahaLowOut).
    static inline int32_t highOuts[BOARD_AI_SEATS][OMAHA_OUTS] = {};
    static inline int32_t lowOuts[BOARD_AI_SEATS][OMAHA_LOW_OUTS] = {};
    // Criss Cross: the low chances of each line, the line of the best high hand, and whether the last
    // estimate played for both halves on one line.
    static inline double columnLowChance[BOARD_AI_SEATS] = {};
    static inline double rowLowChance[BOARD_AI_SEATS] = {};
    static inline int32_t highOnColumn[BOARD_AI_SEATS] = {};
    static inline int32_t highOnRow[BOARD_AI_SEATS] = {};
    static inline int32_t bothWays[BOARD_AI_SEATS] = {};

    // Every seat back to the values above, as the program starts (resetGlobals, engine/Globals.h).
    static void reset() {
        fill(roundAnalysed, int16_t(-1));
        fill(stillInAtAnalysis, int16_t(0));
        fill(intent, int16_t(INTENT_NONE));
        fill(winEstimate, 0.0);
        fill(bluffOffset, int16_t(0));
        fill(handFactor, 1.0);
        fill(drawFactor, 1.0);
        fill(opponentFactor, 1.0);
        fill(suitedBoardFactor3, 1.0);
        fill(suitedBoardFactor4, 1.0);
        fill(startingHand, int16_t(0));
        fill(lossCount, 0);
        fill(tieCount, 0);
        fill(winCount, 0);
        fill(strongDrawOuts, 0);
        fill(standing, 0.0);
        fill(splitChance, 0.0);
        fill(drawPotential, 0.0);
        fill(highOuts, 0);
        fill(lowOuts, 0);
        fill(columnLowChance, 0.0);
        fill(rowLowChance, 0.0);
        fill(highOnColumn, 0);
        fill(highOnRow, 0);
        fill(bothWays, 0);
    }

private:
    template <typename T, std::size_t N> static void fill(T (&array)[N], T value) {
        std::fill_n(array, N, value);
    }
    template <typename T, std::size_t N, std::size_t M> static void fill(T (&array)[N][M], T value) {
        for (T(&row)[M] : array)
            std::fill_n(row, M, value);
    }
};
