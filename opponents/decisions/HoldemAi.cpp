/*
 * Decides Hold'em betting in two stages that keep their plan per seat in BoardAiSeatMemory. Before
 * the flop, random rolls against the personality's play chance turn the starting hand into an
 * intent. Afterwards, counts of the holdings that beat, tie or lose to the seat's hand become a
 * win estimate, and the shared board steps act on it. roundAnalysed marks which round the plan
 * belongs to, so a full analysis is made on the first turn of a round and later turns build on it.
 * Either way the action passes through boardAiLegalAction last.
 */
#include "opponents/decisions/HoldemAi.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "opponents/HoldemAnalysis.h"
#include "opponents/SeatPersonality.h"
#include "table/BettingPot.h"
#include "table/PokerTable.h"

#include <cmath>

// The Hold'em personality values the board-game steps read, in the order of BoardAiAccessors.
const BoardAiAccessors HOLDEM_AI_ACCESSORS = {
    &SeatPersonality::holdemBluffSpread,
    &SeatPersonality::holdemRaisePenalty,
    &SeatPersonality::holdemPassivityFactor,
    &SeatPersonality::holdemContinueChance,
    &SeatPersonality::holdemStepDownChance,
    &SeatPersonality::holdemFallBackChance,
    &SeatPersonality::holdemCallDownChance,
    &SeatPersonality::holdemPotOddsNoise,
    &SeatPersonality::holdemIntentThreshold,
    &SeatPersonality::holdemThresholdNoise,
    &SeatPersonality::holdemRaiseWeightEarlier,
    &SeatPersonality::holdemCallWeightEarlier,
    &SeatPersonality::holdemRaiseWeightThisRound,
    &SeatPersonality::holdemCallWeightThisRound,
    1,
};

namespace {

using Memory = BoardAiSeatMemory;

constexpr int16_t RIVER = 5;

// The whole percent of a play chance read as a fraction, times scale (100 or 10). The fraction is a
// whole percent over 100, so a hair of rounding must not cost a point.
int wholePart(double fraction, int scale) {
    // For example, 0.29 * 100 comes out just under 29 in floating point and would floor to 28; the
    // small addend brings it back to 29.
    return static_cast<int>(std::floor(fraction * scale + 1e-6));
}

void rateStartingHand(const BoardAiView& view, int16_t dealtIn, int16_t stillIn) {
    SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    const int16_t k = player.holdemBluffSpread();
    // The difference of two draws clusters around zero: with k = 10 it runs from -9 to 9, and
    // halving toward zero stores -4 to 4. Separate statements fix the order in which the random
    // numbers are used.
    int offset = randomBelow(k);
    offset -= randomBelow(k);
    Memory::bluffOffset[seat] = static_cast<int16_t>(offset / 2);

    const StartClass startClass = holdemStartClass(view.hole);
    Memory::startingHand[seat] = startClass;
    // Marks the starting hand as rated. holdemAiPreflop rates only while this is nonzero, so later
    // turns before the flop keep the intent chosen here.
    Memory::roundAnalysed[seat] = 0;

    const double playChance = player.holdemPreflopPlayChance(startClass, dealtIn);
    // A chance of 30 percent passes for the rolls 0 to 29. At 0 the hand is never played, at 100
    // it always is.
    if (wholePart(playChance, 100) <= randomBelow(100)) {
        Memory::intent[seat] = INTENT_NONE;
        return;
    }
    // Fewer players still in and a looser style mean more trials, each a tenth as likely to succeed.
    const int trials = startClass + player.holdemLooseness() - stillIn + 9;
    // With class 2, looseness 3 and 6 players still in there are 8 trials; a play chance of 0.5
    // gives each a 5 percent success. A count of zero or less skips the loop, which leaves the
    // plan to call down.
    int successes = 0;
    for (int i = 0; i < trials; ++i)
        if (wholePart(player.holdemPreflopPlayChance(startClass, dealtIn), 10) > randomBelow(100))
            ++successes;
    Memory::intent[seat] = successes >= 5   ? INTENT_VALUE_3
                           : successes >= 3 ? INTENT_VALUE_2
                           : successes >= 1 ? INTENT_VALUE_1
                                            : INTENT_CALL_DOWN;
}

void drawSuitedBoardFactors(const BoardAiView& view) {
    SeatPersonality& player = *view.player;
    auto factor = [&](int16_t (SeatPersonality::*spread)() const) {
        // Two draws are summed, so middling factors are likelier than extreme ones: a spread of 4
        // gives 1.0 to 1.6. They stay in separate statements because the operands of one sum have
        // no fixed order of evaluation.
        int sum = randomBelow((player.*spread)());
        sum += randomBelow((player.*spread)());
        return 1 + 0.1 * sum;
    };
    Memory::suitedBoardFactor3[view.seat] = factor(&SeatPersonality::holdemSuitedBoardSpread3);
    Memory::suitedBoardFactor4[view.seat] = factor(&SeatPersonality::holdemSuitedBoardSpread4);
}

void analyseRound(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    const int16_t seat = view.seat;
    if (round < RIVER) {
        int32_t strong, raises, within, nothing;
        holdemHandPotential(view.hole, view.board, strong, raises, within, nothing);
        // Of the four results only the strong outs are kept. On the river the old value remains,
        // but the estimate no longer reads it.
        Memory::strongDrawOuts[seat] = strong;
    }
    Memory::bluffOffset[seat] = boardAiRoundBluffOffset(view, HOLDEM_AI_ACCESSORS, round >= RIVER);
    holdemHandStrengthByClass(view.hole, view.board, Memory::lossCount[seat], Memory::tieCount[seat],
                              Memory::winCount[seat]);
    Memory::roundAnalysed[seat] = round;
    Memory::stillInAtAnalysis[seat] = stillIn;
    // Drawn once, on the first round with a board, and reused on rounds 4 and 5. This must come
    // before the estimate, which multiplies by these factors.
    if (round == 3) {
        boardAiDrawHandFactors(seat, true);
        drawSuitedBoardFactors(view);
    }
    Memory::winEstimate[seat] = holdemAiWinEstimate(view, round, dealtIn);
    // Each new round drops the previous plan; only the river test below can replace this one here.
    Memory::intent[seat] = INTENT_PRICE_RIGHT;

    // On the river a hand that no holding beats (ties aside) cannot lose.
    if (round == RIVER) {
        bool beaten = false;
        for (int16_t row = 0; row < BOARD_AI_CLASS_ROWS; ++row)
            beaten = beaten || Memory::lossCount[seat][row] != 0;
        if (!beaten)
            Memory::intent[seat] = INTENT_SURE_WINNER;
    }
}

} // namespace

AiAction holdemAiDecide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    boardAiCurrentPlayer = view.player;
    const AiAction action = round == 0 ? holdemAiPreflop(view, round, dealtIn, stillIn)
                                       : holdemAiPostflop(view, round, dealtIn, stillIn);
    return boardAiLegalAction(*view.pot, action);
}

AiAction holdemAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn) {
    // Only a table with a seat to act has a decision to make.
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat()))
        return AI_CHECK;
    const BoardAiView view = boardAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    return holdemAiDecide(view, round, dealtIn, stillIn);
}

AiAction holdemAiPreflop(const BoardAiView& view, int16_t, int16_t dealtIn, int16_t stillIn) {
    if (Memory::roundAnalysed[view.seat] != 0)
        rateStartingHand(view, dealtIn, stillIn);
    return boardAiPreflopAct(view, HOLDEM_AI_ACCESSORS);
}

AiAction holdemAiPostflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    const int16_t seat = view.seat;
    // The first turn of a round does the full analysis. Later turns only revisit it, with the
    // estimate passed in so that the shared step can refresh it for this game.
    if (Memory::roundAnalysed[seat] != round)
        analyseRound(view, round, dealtIn, stillIn);
    else
        boardAiRevisitRound(view, round, dealtIn, stillIn, &holdemAiWinEstimate);
    return boardAiActByIntent(view, HOLDEM_AI_ACCESSORS, round >= RIVER, stillIn, &holdemAiChooseIntent);
}

double holdemAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn) {
    const SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    const double limit = player.holdemUncalledLimit() / dealtIn;

    // An opponent's betting counts for more when the board shows a flush the seat has not made.
    const CardList cards = view.board.unionWith(view.hole);
    const HandValue own = evaluateHighHand(cards.cards, cards.count);
    const int16_t boardSuit = view.board.longestSuit();
    double suitedFactor = 1;
    // A seat with a flush or better needs no correction. Five suited board cards need no case,
    // since they already give the seat a flush.
    if (own.category() < HandCategory(HAND_FLUSH)) {
        if (boardSuit == 3)
            suitedFactor = Memory::suitedBoardFactor3[seat];
        else if (boardSuit == 4)
            suitedFactor = Memory::suitedBoardFactor4[seat];
    }

    double chance = 1;
    view.forEachOpponent([&](int16_t opponent, int16_t potIndex) {
        // Indexed by start class 1 to 6, so element 0 is unused; the count rows in memory start at
        // 0, hence k - 1 below.
        double weight[7];
        const double rate = player.estimateHoldemUncalledRate(opponent, dealtIn);
        // Where betting says nothing about the opponent, each class gets its plain probability.
        // Otherwise the personality's estimate is scaled up or down by the betting.
        if (boardAiIgnoresBetting(seat, opponent, rate, limit)) {
            for (int16_t k = 1; k <= 6; ++k)
                weight[k] = startClassProbability(k);
        } else {
            const double betting = boardAiBettingFactor(view, HOLDEM_AI_ACCESSORS, potIndex) * suitedFactor;
            for (int16_t k = 1; k <= 6; ++k)
                weight[k] = player.estimateHoldemStartClass(opponent, k, dealtIn) * betting;
        }
        for (int16_t k = 6; k >= 1; --k) {
            const double losses = Memory::lossCount[seat][k - 1];
            const double ties = Memory::tieCount[seat][k - 1];
            // With weight 0.2, 10 losses, 8 ties and 2 wins, the loss share is (10 + 2) / 20 = 0.6
            // and the chance is multiplied by 0.88. A class with no possible holdings is skipped,
            // which avoids dividing by zero.
            const double holdings = losses + ties + Memory::winCount[seat][k - 1];
            // A tie counts a quarter of a loss; counted as ratios, not whole numbers.
            if (holdings > 0)
                chance *= 1 - weight[k] * (losses + ties / 4) / holdings;
            // A betting factor can push a weight above 1 and turn the product negative. Clamping
            // inside the loop stops a second negative factor from making it positive again.
            if (chance < 0)
                chance = 0;
        }
    });

    // The round number equals the board cards out, so 50 - round is the number of cards the seat
    // cannot see: 47 on round 3, 46 on round 4. On the river no draw is left and no bonus is
    // added.
    double estimate = Memory::handFactor[seat] * chance;
    if (round < RIVER)
        estimate += player.holdemDrawBonusScale() * Memory::drawFactor[seat] * Memory::strongDrawOuts[seat] /
                    static_cast<double>(50 - round);
    return estimate;
}

// Binds the Hold'em accessors, giving this step the form in which holdemAiPostflop passes it to
// boardAiActByIntent.
int holdemAiChooseIntent(const BoardAiView& view, int16_t stillIn) {
    return boardAiChooseIntentWith(view, HOLDEM_AI_ACCESSORS, stillIn);
}
