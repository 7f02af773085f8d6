/*
 * Bets in 5 Card Stud by counting how the seat's hand fares when each opponent's up cards are
 * completed with one unseen card. FIVE_STUD_AI_GAME hands the shared stud steps this game's
 * personality values and its own analysis, estimate and sure-winner test. These steps pass results
 * to each other through StudAiSeatMemory, so the counts that analyse stores must be there before
 * the estimate or the winner test reads them.
 */
#include "opponents/decisions/FiveStudAi.h"

#include "cards/HandEvaluator.h"
#include "opponents/SeatPersonality.h"
#include "opponents/StudAnalysis.h"

#include <numeric>

namespace {

using Memory = StudAiSeatMemory;

// Every comparison completes the opponent's one hole card.
constexpr int16_t HIDDEN = 1;

HandValue highValue(const CardList& cards) {
    return evaluateHighHand(cards.cards, cards.count);
}

void analyse(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    const CardList& own = view.own().hand;
    const CardList& ownUp = view.own().up;
    const CardSet unseen = studAiUnseenCards(view, own, false);
    fiveStudPotential(own, unseen, Memory::completionCount[seat]);
    for (int16_t s = 0; s < STUD_AI_SEATS; ++s) {
        // References into the seat memory, so the comparison below writes its results straight
        // there. Seats out of the hand are skipped and keep older counts; read a row only for a
        // seat still in.
        int32_t& losses = Memory::lossCount[seat][s];
        int32_t& ties = Memory::tieCount[seat][s];
        int32_t& wins = Memory::winCount[seat][s];
        if (s == seat) {
            // The seat's own row takes the table's side: the real hand is compared with what its
            // up cards could be hiding, as far as the others can tell. The share of wins then says
            // whether it holds more than it shows.
            studHandStrength(own, studAiHiddenFromOthers(unseen, own, ownUp), ownUp, HIDDEN, losses, ties,
                             wins);
            Memory::strongerThanShown[seat] = studAiStrongerThanShown(wins, losses + ties + wins);
            const int16_t showing = fiveStudShowingStrength(ownUp, street);
            // The marker is not a strength and must not be stored; the rating of an earlier street
            // stays in force instead.
            if (showing != STUD_SHOWING_UNCHANGED)
                Memory::showingStrength[seat] = showing;
        } else if (view.inHand[s]) {
            studHandStrength(own, unseen, view.cards[s].up, HIDDEN, losses, ties, wins);
        }
    }
}

void sureWinnerTests(const StudAiView& view, int16_t street) {
    const int16_t seat = view.seat;
    if (street < 5)
        return;
    bool unbeaten = true;
    // Zero losses against each opponent is enough, so a hand that can only be tied still counts as
    // a sure winner. Before street 5 the intent is left alone because cards are still to come.
    view.forEachOpponent([&](int16_t s, int16_t) { unbeaten = unbeaten && Memory::lossCount[seat][s] == 0; });
    if (unbeaten)
        Memory::intent[seat] = STUD_INTENT_SURE_WINNER;
}

// 1 less the share of all five-card hands above each category: two pair, three of a kind, straight,
// flush, full house, four of a kind.
constexpr double FIVE_CARD_HANDS = 2598960;
// 74628 of the 2598960 hands rank above two pair, about 2.9 percent, so completing two pair is
// worth 0.971. Only 40 rank above four of a kind, which is therefore worth nearly 1.
constexpr double BEATS_TWO_PAIR = 1 - 74628 / FIVE_CARD_HANDS;
constexpr double BEATS_THREE_OF_A_KIND = 1 - 19716 / FIVE_CARD_HANDS;
constexpr double BEATS_STRAIGHT = 1 - 9516 / FIVE_CARD_HANDS;
constexpr double BEATS_FLUSH = 1 - 4408 / FIVE_CARD_HANDS;
constexpr double BEATS_FULL_HOUSE = 1 - 664 / FIVE_CARD_HANDS;
constexpr double BEATS_FOUR_OF_A_KIND = 1 - 40 / FIVE_CARD_HANDS;

// The average worth of the hand's completions, each category weighted by how rarely it is beaten.
// With 1000 completions of which 40 are flushes and the rest weigh nothing, the result is about
// 0.040 on street 4, 0.016 on street 3 and 0.008 on street 2.
double improvement(const StudAiView& view, int16_t street) {
    const int16_t* c = Memory::completionCount[view.seat];
    const int32_t completions = std::accumulate(c, c + STUD_CATEGORY_COUNTS, 0);
    // No completions would mean dividing by zero. A hand already at two pair or better gets no
    // bonus, as its strength is in the win counts already.
    if (completions == 0 || highValue(view.own().hand).category() >= HAND_TWO_PAIR)
        return 0;
    const double term =
        (c[STUD_COUNT_THREE_OF_A_KIND] * BEATS_THREE_OF_A_KIND + c[STUD_COUNT_TWO_PAIR] * BEATS_TWO_PAIR +
         c[STUD_COUNT_STRAIGHT] * BEATS_STRAIGHT + c[STUD_COUNT_FLUSH] * BEATS_FLUSH +
         c[STUD_COUNT_FULL_HOUSE] * BEATS_FULL_HOUSE + c[STUD_COUNT_FOUR_OF_A_KIND] * BEATS_FOUR_OF_A_KIND +
         c[STUD_COUNT_STRAIGHT_FLUSH] + c[STUD_COUNT_FIVE_OF_A_KIND]) /
        completions;
    // Early on the cards to come are many, and so are the opponents' chances.
    return street == 2 ? term * 0.2 : street == 3 ? term * 0.4 : term;
}

} // namespace

// The 5 Card Stud personality values the shared steps read, in the order of BoardAiAccessors.
const StudAiGame FIVE_STUD_AI_GAME = {
    STUD_FAMILY_FIVE,
    {
        &SeatPersonality::fiveStudBluffSpread,
        &SeatPersonality::fiveStudRaisePenalty,
        &SeatPersonality::fiveStudPassivityFactor,
        &SeatPersonality::fiveStudContinueChance,
        &SeatPersonality::fiveStudStepDownChance,
        &SeatPersonality::fiveStudFallBackChance,
        &SeatPersonality::fiveStudCallDownChance,
        &SeatPersonality::fiveStudPotOddsNoise,
        &SeatPersonality::fiveStudIntentThreshold,
        &SeatPersonality::fiveStudThresholdNoise,
        &SeatPersonality::fiveStudRaiseWeightEarlier,
        &SeatPersonality::fiveStudCallWeightEarlier,
        &SeatPersonality::fiveStudRaiseWeightThisRound,
        &SeatPersonality::fiveStudCallWeightThisRound,
        1,
    },
    &SeatPersonality::fiveStudUncalledLimit,
    &SeatPersonality::fiveStudThirdStreetDivisor,
    &SeatPersonality::estimateFiveStudUncalledRate,
    2,
    5,
    &analyse,
    &fiveStudAiWinEstimate,
    &sureWinnerTests,
};

AiAction fiveStudAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                          int32_t smallBlind) {
    return studAiDecideWith(view, FIVE_STUD_AI_GAME, street, dealtIn, stillIn, smallBlind);
}

AiAction fiveStudAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind) {
    return studAiDecideAtTable(&FIVE_STUD_AI_GAME, street, dealtIn, stillIn, smallBlind);
}

double fiveStudAiWinEstimate(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t) {
    const int16_t seat = view.seat;
    int32_t& beaten = Memory::bestPossibleBeaten[seat];
    // Cleared at each estimate, since an opponent who caused it may have folded. Only a strictly
    // higher best possible hand sets it; an equal one does not.
    beaten = 0;
    view.forEachOpponent([&](int16_t s, int16_t) {
        if (Memory::bestPossibleHand[s] > Memory::bestPossibleHand[seat])
            beaten = 1;
    });
    return studAiEstimateFromCounts(view, FIVE_STUD_AI_GAME, dealtIn, improvement(view, street), 1);
}

int fiveStudAiChooseIntent(const StudAiView& view, int16_t street, int16_t stillIn) {
    return studAiChooseIntentWith(view, FIVE_STUD_AI_GAME, street, stillIn);
}

// The same cards are rated by street, as a holding impresses less when more cards are up. A pair
// with top rank nine gives 8 on street 3 and 6 on street 4; on street 5 it returns
// STUD_SHOWING_UNCHANGED, so analyse keeps the earlier rating.
int16_t fiveStudShowingStrength(const CardList& up, int16_t street) {
    const HandValue v = highValue(up);
    const HandCategory category = v.category();
    const int top = v.topRank();
    const bool pair = category == HAND_PAIR;
    switch (street) {
    case 2:
        return top == RANK_ACE ? 4 : top == RANK_KING ? 1 : 0;
    case 3:
        if (!pair)
            return 0;
        return top >= RANK_JACK ? 10 : top >= RANK_SEVEN ? 8 : 6;
    case 4:
        if (category >= HAND_THREE_OF_A_KIND)
            return 10;
        if (pair)
            return top >= RANK_KING ? 10 : top >= RANK_TEN ? 8 : 6;
        // Three up cards of one suit, or three without a gap, are a visible draw and rate below
        // any pair.
        return up.longestSuit() >= 3 || up.straightGaps() == 0 ? 4 : 0;
    default:
        if (category >= HAND_TWO_PAIR)
            return 10;
        if (pair)
            return top >= RANK_KING ? 6 : top >= RANK_TEN ? 4 : STUD_SHOWING_UNCHANGED;
        if (up.straightGaps() == 0)
            return 6;
        if (up.straightGaps() == 1)
            return 3;
        return up.longestSuit() >= 4 ? 7 : 0;
    }
}
