#pragma once

#include "cards/HandValue.h"
#include "opponents/StudAnalysis.h"

#include <algorithm>
#include <cstdint>

// The plans of the stud decisions, kept per seat.
enum StudAiIntent : int16_t {
    STUD_INTENT_PRICE_RIGHT = 1, // call if the price is right: the fold test and intent choice at each turn
    STUD_INTENT_CALL_DOWN = 2,   // check when free, call any bet
    STUD_INTENT_VALUE_1 = 3,     // bet or raise for value at grade 1, 2, 3
    STUD_INTENT_VALUE_2 = 4,
    STUD_INTENT_VALUE_3 = 5,
    STUD_INTENT_SURE_WINNER = 6,   // the last street: nothing the opponents may hold beats the hand
    STUD_INTENT_SURE_HALF = 7,     // split games: heads-up and sure of one half only
    STUD_INTENT_ACE_SHOWING = 8,   // Murder: the seat shows the ace of spades
    STUD_INTENT_SPLIT_CARD = 9,    // split games: the seat holds the split card in the hole
    STUD_INTENT_NEAR_CERTAIN = 10, // 7 Card Stud and Baseball: a near-certain win from the fifth street on
    STUD_INTENT_BLUFF_1 = 11,      // bluff at grade 1, 2, 3
    STUD_INTENT_BLUFF_2 = 12,
    STUD_INTENT_BLUFF_3 = 13,
};

constexpr int16_t STUD_AI_SEATS = 8;
// The lowest high value, the best possible hand of a seat out of the hand.
constexpr HandValue STUD_LOWEST_HAND = HandValue::make(HAND_HIGH_CARD, RANK_NONE);

// What the stud decisions remember of each seat between its turns: the analysis of its cards for one
// street, the estimate, the plan and the per-hand factors. The stud deal script sets streetAnalysed and
// potMatchedStreet to -1 for every seat it deals in (studAiForgetSeat), the redeal for all eight
// (studAiResetSeats); everything else is overwritten by the new hand's analyses. One set for the whole
// program: the decisions are made one at a time.
struct StudAiSeatMemory {
    // The street of the seat's last analysis, -1 a new hand.
    static inline int16_t streetAnalysed[STUD_AI_SEATS] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // The street on which the seat was asked to match the pot (Baseball), -1 none.
    static inline int16_t potMatchedStreet[STUD_AI_SEATS] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // Players still in when the street was analysed or the intent last reset.
    static inline int16_t stillInAtAnalysis[STUD_AI_SEATS] = {};
    static inline int16_t intent[STUD_AI_SEATS] = {};
    // A chance-like number: about 1 when nothing the opponents may hold beats the hand, 0..100.
    static inline double winEstimate[STUD_AI_SEATS] = {};
    // Pushes the seat toward bluffs; above 10 it starts to act.
    static inline int16_t bluffOffset[STUD_AI_SEATS] = {};
    // 0..10: how strong the seat's own up cards look to the table.
    static inline int16_t showingStrength[STUD_AI_SEATS] = {};
    // Drawn at each analysis: 1 with the chance that the hand beats what its up cards stand for.
    static inline int32_t strongerThanShown[STUD_AI_SEATS] = {};
    // Per-hand factors, drawn at the first street's analysis; neutral until then.
    static inline double handFactor[STUD_AI_SEATS] = {1, 1, 1, 1, 1, 1, 1, 1};
    static inline double opponentFactor[STUD_AI_SEATS][STUD_AI_SEATS] = {
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
    // Completions of the seat's own cards by final category (StudCategoryCount order).
    static inline int16_t completionCount[STUD_AI_SEATS][STUD_CATEGORY_COUNTS] = {};
    // For each opponent seat, his completions that beat, tie or lose to the seat's hand; the seat's own
    // entry holds the comparison with its own up cards. 7 Card Stud, Baseball, 5 Card Stud.
    static inline int32_t lossCount[STUD_AI_SEATS][STUD_AI_SEATS] = {};
    static inline int32_t tieCount[STUD_AI_SEATS][STUD_AI_SEATS] = {};
    static inline int32_t winCount[STUD_AI_SEATS][STUD_AI_SEATS] = {};
    // The split games: each opponent's completions by the outcome of the second half, then of the high
    // half (StudOutcome), and the seat's own completions by low (7 Card Stud Hi-Lo).
    static inline int32_t splitOutcomeCount[STUD_AI_SEATS][STUD_AI_SEATS][3][3] = {};
    static inline int16_t lowCompletionCount[STUD_AI_SEATS][STUD_LOW_COUNTS] = {};
    // The estimated shares of the high half and of the second half, rewritten by every estimate.
    static inline double highShare[STUD_AI_SEATS] = {};
    static inline double lowShare[STUD_AI_SEATS] = {};
    // Murder: some opponent in the hand shows the ace of spades.
    static inline int32_t aceOfSpadesShowing[STUD_AI_SEATS] = {};
    // 5 Card Stud: the best hand each seat's up cards make with one card not showing, refreshed at the
    // start of each betting round, and whether some other seat's beats the seat's own.
    static inline HandValue bestPossibleHand[STUD_AI_SEATS] = {
        STUD_LOWEST_HAND, STUD_LOWEST_HAND, STUD_LOWEST_HAND, STUD_LOWEST_HAND,
        STUD_LOWEST_HAND, STUD_LOWEST_HAND, STUD_LOWEST_HAND, STUD_LOWEST_HAND};
    static inline int32_t bestPossibleBeaten[STUD_AI_SEATS] = {};

    // Every seat back to the values above, as the program starts (resetGlobals, engine/Globals.h).
    static void reset() {
        setAll(streetAnalysed, int16_t(-1));
        setAll(potMatchedStreet, int16_t(-1));
        setAll(stillInAtAnalysis, int16_t(0));
        setAll(intent, int16_t(0));
        setAll(winEstimate, 0.0);
        setAll(bluffOffset, int16_t(0));
        setAll(showingStrength, int16_t(0));
        setAll(strongerThanShown, 0);
        setAll(handFactor, 1.0);
        setAll(opponentFactor, 1.0);
        setAll(completionCount, int16_t(0));
        setAll(lossCount, 0);
        setAll(tieCount, 0);
        setAll(winCount, 0);
        setAll(splitOutcomeCount, 0);
        setAll(lowCompletionCount, int16_t(0));
        setAll(highShare, 0.0);
        setAll(lowShare, 0.0);
        setAll(aceOfSpadesShowing, 0);
        setAll(bestPossibleHand, STUD_LOWEST_HAND);
        setAll(bestPossibleBeaten, 0);
    }

private:
    // Every element of an array of any rank.
    template <typename T, typename Element> static void setAll(T& array, Element value) {
        auto* first = reinterpret_cast<Element*>(&array);
        std::fill(first, first + sizeof array / sizeof(Element), value);
    }
};
