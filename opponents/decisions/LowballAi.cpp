/*
 * Decides the betting and the discards of a Lowball seat by handing the shared draw steps a table
 * of Lowball values and callbacks. The analysis stores a class for the hand and whether it is a
 * draw in DrawAiSeatMemory, and the win estimate and the discards read them back from there. So
 * the class must be set before either runs, and the seat's hand factor must be drawn before an
 * estimate is made. The overloads without a view build one for the current seat first.
 */
#include "opponents/decisions/LowballAi.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/BoardAi.h"
#include "table/BettingPot.h"

#include <algorithm>

namespace {

using Memory = DrawAiSeatMemory;

// The strongest made lows take an intent whatever the estimate: the wheel is a sure winner, 6-5 and
// 6-4 near-sure, the sevens down to 7-6 near-sure by chance.
void strongLowIntent(int16_t seat) {
    // A class not listed here leaves the intent as it was. Only classes 36 to 38 use up a random
    // number; for 38 the values 0 to 7 out of ten pass, so 8 in 10.
    int16_t& intent = Memory::intent[seat];
    const LowballClass lowballClass = Memory::handClass[seat];
    if (lowballClass == LOWBALL_CLASS_WHEEL)
        intent = DRAW_INTENT_SURE_WINNER;
    else if (lowballClass == 40 || lowballClass == 39)
        intent = DRAW_INTENT_NEAR_SURE;
    else if (lowballClass == 38 && randomBelow(10) < 8)
        intent = DRAW_INTENT_NEAR_SURE;
    else if (lowballClass == 37 && randomBelow(10) < 7)
        intent = DRAW_INTENT_NEAR_SURE;
    else if (lowballClass == 36 && randomBelow(10) < 5)
        intent = DRAW_INTENT_NEAR_SURE;
}

// The best of the three draws by the seat's chances; a draw of more cards must promise strictly
// more to replace one of fewer.
LowballClass bestDraw(const DrawAiView& view) {
    const SeatPersonality& player = *view.player;
    // Stays -1 when none of the three draws is possible, which the caller takes as having no draw
    // to weigh.
    LowballClass best = -1;
    for (LowballClass draw :
         {lowballDrawOneClass(view.hand), lowballDrawTwoClass(view.hand), lowballDrawThreeClass(view.hand)})
        if (draw >= 0 && (best < 0 || player.lowballClassChance(draw) > player.lowballClassChance(best)))
            best = draw;
    return best;
}

// Fits the estimate to the table's callback by fixing prospect at 0; the analysis asks for the
// prospect itself.
double estimateAsDealt(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn) {
    return lowballAiWinEstimate(view, firstInterval, dealtIn, 0);
}

} // namespace

// The initializers must stay in the order in which DrawAiGame declares its members, or this does
// not compile.
const DrawAiGame LOWBALL_AI_GAME = {
    .looseness = &SeatPersonality::lowballLooseness,
    .potOddsNoise = &SeatPersonality::lowballPotOddsNoise,
    .callDownChance = &SeatPersonality::lowballCallDownChance,
    .continueChance = &SeatPersonality::lowballContinueChance,
    .stepDownChance = &SeatPersonality::lowballStepDownChance,
    .fallBackChance = &SeatPersonality::lowballFallBackChance,
    .passivityFactor = &SeatPersonality::lowballPassivityFactor,
    .raisePenalty = &SeatPersonality::lowballRaisePenalty,
    .bluffSpread = &SeatPersonality::lowballBluffSpread,
    .intentThreshold = &SeatPersonality::lowballIntentThreshold,
    .thresholdNoise = &SeatPersonality::lowballThresholdNoise,
    .handFactorBase = 80,
    .handFactorBound = 11,
    .deceptiveDraws = false,
    .continueByPlayers = false,
    .classify = &lowballAiAnalyseHand,
    .winEstimate = &estimateAsDealt,
    .strongHandIntent = &strongLowIntent,
};

void lowballAiAnalyseHand(const DrawAiView& view, int16_t firstInterval, int16_t n) {
    const int16_t seat = view.seat;
    // The made hand goes in first, with the draw mark cleared, because the estimate below reads
    // both; a mark left from before would make it skip the opponents.
    Memory::handClass[seat] = classifyLowballHand(view.hand);
    Memory::planIsDraw[seat] = 0;
    if (!firstInterval)
        return;
    const LowballClass draw = bestDraw(view);
    if (draw < 0)
        return;
    const double madeHand = lowballAiWinEstimate(view, 1, n, 1);
    // Chances are in thousandths: a draw of 450 counts 0.45 and beats a made hand estimated at
    // 0.4. Below 0.2 the made hand is given up even for a poorer draw, say 0.15 against 0.19.
    if (view.player->lowballClassChance(draw) * 0.001 > madeHand || madeHand < 0.2) {
        Memory::handClass[seat] = draw;
        Memory::planIsDraw[seat] = 1;
    }
}

double lowballAiWinEstimate(const DrawAiView& view, int16_t firstInterval, int16_t n, int prospect) {
    const SeatPersonality& player = *view.player;
    const BettingPot& pot = *view.pot;
    const int16_t seat = view.seat;
    // The limit shrinks as n grows; the floor of 1 keeps the division valid when n is 0.
    const double limit = player.lowballUncalledLimit() / std::max<int16_t>(n, 1);
    const double chance = player.lowballClassChance(Memory::handClass[seat]) * 0.001;
    double p = 1;
    view.forEachActiveOpponent([&](int16_t opponent, int16_t potIndex) {
        const double rate =
            Memory::opponentFactor[seat][opponent] * player.estimateLowballUncalledRate(opponent, n);
        // An opponent who wins uncalled too often has his betting ignored. This equals a strength
        // of 1 in the formula below.
        if (rate > limit) {
            p *= chance;
        } else {
            int raises, calls, raisesBefore = 0, callsBefore = 0, checks = 0;
            if (firstInterval) {
                raises = pot.raisesThisHand(potIndex);
                calls = pot.callsThisHand(potIndex);
            } else {
                raises = pot.raisesThisRound(potIndex);
                calls = pot.callsThisRound(potIndex);
                // The hand totals include this round, so it is taken off: 3 raises in the hand
                // with 1 this round leave 2 earlier ones.
                raisesBefore = pot.raisesThisHand(potIndex) - raises;
                callsBefore = pot.callsThisHand(potIndex) - calls;
            }
            // Must come before the prospect step zeroes the counts, or an opponent who has bet
            // would also be credited with his checks.
            if (raises == 0 && calls == 0)
                checks = firstInterval ? pot.checksThisHand(potIndex) : pot.checksThisRound(potIndex);
            if (prospect) {
                callsBefore = calls;
                raisesBefore = raises;
                raises = calls = 0;
            }
            const int32_t drawnCards = view.cardsDrawn[opponent];
            double drawn = 0;
            // A prospect gives every opponent a weight, an unknown (negative) count being treated
            // as standing pat. After the draw a negative count adds nothing.
            if (prospect)
                drawn = drawnCards == 1   ? player.lowballEstimateWeight6()
                        : drawnCards >= 2 ? player.lowballEstimateWeight7()
                                          : player.lowballEstimateWeight5();
            else if (!firstInterval && drawnCards >= 0)
                drawn = drawnCards == 0   ? player.lowballEstimateWeight5()
                        : drawnCards == 1 ? player.lowballEstimateWeight6()
                                          : player.lowballEstimateWeight7();
            // One accessor at a time, in the order of the sum: a mood may randomize a value. The
            // checks are weighed by a fraction of the looseness, not a whole-number quotient.
            double strength = 1;
            strength += player.lowballEstimateWeight4() * calls;
            strength += player.lowballEstimateWeight3() * raises;
            strength += player.lowballEstimateWeight2() * callsBefore;
            strength += player.lowballEstimateWeight1() * raisesBefore;
            strength -= player.lowballLooseness() * checks / 35.0;
            strength += drawn;
            // Strength scales the chance of losing to this opponent: with chance 0.7 and strength
            // 1.5 the factor is 1 - 0.3 * 1.5 = 0.55.
            p *= 1 - (1 - chance) * strength;
        }
        // Strength 4 in that example would give -0.2. Clamping after each opponent keeps two
        // negative factors from multiplying into a positive chance.
        p = std::max(p, 0.0);
    });
    // A draw is rated by its own class chance alone, replacing whatever the loop worked out.
    if (Memory::planIsDraw[seat])
        p = chance;
    return std::min(Memory::handFactor[seat] * p, 100.0);
}

int lowballAiChooseIntent(const DrawAiView& view, int16_t stillIn) {
    return drawAiChooseIntentWith(view, LOWBALL_AI_GAME, stillIn);
}

AiAction lowballAiDecide(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn, int16_t stillIn) {
    drawAiCurrentPlayer = view.player;
    drawAiAnalyse(view, LOWBALL_AI_GAME, firstInterval, dealtIn, stillIn);
    // The intent's action may not be open in the pot, so it is fitted to the pot last.
    return boardAiLegalAction(*view.pot, drawAiActByIntent(view, LOWBALL_AI_GAME, firstInterval, stillIn));
}

AiAction lowballAiDecide(int16_t firstInterval, int16_t dealtIn, int16_t stillIn) {
    DrawAiView view;
    if (!drawAiCurrentSeatView(view))
        return AI_CHECK;
    return lowballAiDecide(view, firstInterval, dealtIn, stillIn);
}

void lowballAiChooseDiscards(const DrawAiView& view, int flags[DRAW_HAND_SIZE], int16_t stillIn) {
    drawAiCurrentPlayer = view.player;
    // The analysis multiplies by the hand factor, so a seat not yet analysed before the draw needs
    // its factors drawn here.
    if (Memory::intervalAnalysed[view.seat] != 1)
        drawAiDrawHandFactors(view.seat, LOWBALL_AI_GAME);
    // Classifies again with the players still in, so the hand may switch between made low and draw
    // since the betting; the flags follow this latest class.
    lowballAiAnalyseHand(view, 1, stillIn);
    lowballDiscardFlags(view.hand, Memory::handClass[view.seat], flags);
}

void lowballAiChooseDiscards(int flags[DRAW_HAND_SIZE], int16_t stillIn) {
    // Cleared first so that without a current seat no card is thrown.
    std::fill_n(flags, DRAW_HAND_SIZE, 0);
    DrawAiView view;
    if (drawAiCurrentSeatView(view))
        lowballAiChooseDiscards(view, flags, stillIn);
}
