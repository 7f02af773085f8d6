/*
 * Decides the bets of a seat in a high-low game played with two crossing lines of board cards. On
 * a seat's first decision of a round its cards are analysed with both lines, the chances go into
 * the seat's memory, and the win estimate and a fresh intent are formed from them. Later decisions
 * in that round keep the analysis and the plan, and renew the estimate from the betting so far.
 * The shared home-board steps then turn intent and estimate into an action. The estimate also
 * leaves a both-ways mark that the declaration reads after the last round.
 */
#include "opponents/decisions/CrissCrossAi.h"

#include "engine/RandomPool.h"
#include "opponents/CrissCrossRating.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/HomeBoardAi.h"
#include "table/BettingPot.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"

#include <algorithm>
#include <cmath>

// The Criss Cross personality values the board-game steps read, in the order of BoardAiAccessors.
const BoardAiAccessors CRISS_CROSS_AI_ACCESSORS = {
    &SeatPersonality::crissCrossBluffSpread,
    &SeatPersonality::crissCrossRaisePenalty,
    &SeatPersonality::crissCrossPassivityFactor,
    &SeatPersonality::crissCrossContinueChance,
    &SeatPersonality::crissCrossStepDownChance,
    &SeatPersonality::crissCrossFallBackChance,
    &SeatPersonality::crissCrossCallDownChance,
    &SeatPersonality::crissCrossPotOddsNoise,
    &SeatPersonality::crissCrossIntentThreshold,
    &SeatPersonality::crissCrossThresholdNoise,
    &SeatPersonality::crissCrossRaiseWeightEarlier,
    &SeatPersonality::crissCrossCallWeightEarlier,
    &SeatPersonality::crissCrossRaiseWeightThisRound,
    &SeatPersonality::crissCrossCallWeightThisRound,
    1,
};

namespace {

using Memory = BoardAiSeatMemory;

constexpr int16_t LAST_ROUND = 5;

// Before any card is turned the pot odds carry no spread by the players still in, and a loose seat
// stays in more readily.
int crissCrossFoldNoise(const BoardAiView& view, int16_t stillIn, const void* context) {
    const int16_t round = *static_cast<const int16_t*>(context);
    const SeatPersonality& player = *view.player;
    // With four still in this draws 0 to 2, so the spread below is one to three times the noise
    // value. The clamp keeps the bound from going negative.
    const int16_t players = randomBelow(static_cast<int16_t>(std::max(stillIn - 1, 0)));
    const auto h =
        round == 0 ? int16_t{0} : static_cast<int16_t>((players + 1) * player.crissCrossPotOddsNoise());
    // Two draws are added and one is taken away, so the noise leans upward: with h of 10 it runs
    // from -9 to 18.
    int noise = randomBelow(h);
    noise -= randomBelow(h);
    noise += randomBelow(h);
    if (round == 0)
        noise -= randomBelow(player.crissCrossLooseness());
    return noise;
}

// A near-certain low or high hand bets through; before the last two rounds only now and then.
void chooseSureWinnerPlan(int16_t seat, int16_t round) {
    // A reference into the seat's memory: when no test passes, the intent the caller stored stays
    // as it was.
    int16_t& intent = Memory::intent[seat];
    const double low = Memory::splitChance[seat];
    const double high = Memory::standing[seat];
    if (round == LAST_ROUND) {
        if (low > 0.9999 || high > 0.9999)
            intent = INTENT_SURE_WINNER;
        else if (low > 0.99 || high > 0.99)
            intent = INTENT_CERTAIN_LAST;
    } else if (round == 4) {
        if (low > 0.99 || high > 0.99)
            intent = INTENT_CERTAIN_EARLY;
    } else if (round == 3 || round == 2) {
        const auto odds = static_cast<int16_t>(round == 3 ? 2 : 3);
        // Each half rolls for itself, so a hand near certain of both gets two tries: in round 3
        // that makes 3 in 4 rather than 1 in 2.
        if ((low > 0.99 && randomBelow(odds) == 0) || (high > 0.99 && randomBelow(odds) == 0))
            intent = INTENT_CERTAIN_EARLY;
    }
}

// 0.5 to the power m, 1 for m of 0 or less: the chance that m opponents all miss.
double halfToThe(int m) {
    // The guard matters with no opponents, where the estimate asks for m of -1. For m of 3 the
    // result is 0.125.
    return m >= 1 ? std::ldexp(1.0, -m) : 1.0;
}

} // namespace

CrissCrossLines crissCrossLinesOf(const PokerTable& table, int16_t turned) {
    CrissCrossLines lines;
    // Without a board seat both lines stay empty.
    if (table.boardSeat) {
        lines.column = table.boardSeat->crissCrossLineCards(0, turned);
        lines.row = table.boardSeat->crissCrossLineCards(1, turned);
    }
    return lines;
}

AiAction crissCrossAiDecide(const BoardAiView& view, const CrissCrossLines& lines, int16_t round,
                            int16_t dealtIn, int16_t stillIn) {
    boardAiCurrentPlayer = view.player;
    const int16_t seat = view.seat;
    if (Memory::roundAnalysed[seat] != round) {
        homeBoardAiBeginRound(view, CRISS_CROSS_AI_ACCESSORS, round, stillIn, true, true);
        crissCrossAiAnalyseHand(view, lines, round);
        // Must follow the analysis, whose chances it reads from the seat's memory.
        Memory::winEstimate[seat] = crissCrossAiWinEstimate(view, round, dealtIn);
        // Set before the sure-winner test, which overwrites it just for near-certain hands.
        Memory::intent[seat] = INTENT_PRICE_RIGHT;
        chooseSureWinnerPlan(seat, round);
    } else {
        homeBoardAiRestartPlanAfterFold(seat, stillIn);
        // The turned cards are the same within a round, so the analysis stands, but the betting
        // the estimate reads has moved on.
        Memory::winEstimate[seat] = crissCrossAiWinEstimate(view, round, dealtIn);
    }

    HomeBoardRules rules;
    rules.game = &CRISS_CROSS_AI_ACCESSORS;
    rules.chooseIntent = &crissCrossAiChooseIntent;
    rules.round = round;
    rules.lastRound = round >= LAST_ROUND;
    rules.foldNoise = &crissCrossFoldNoise;
    // Points at this call's own parameter; the noise function casts it back to int16_t, so the two
    // types must stay the same.
    rules.foldNoiseContext = &round;
    return boardAiLegalAction(*view.pot, homeBoardAiActByIntent(view, rules, stillIn));
}

AiAction crissCrossAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn) {
    // Only a table with a seat to act has a decision to make.
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat()))
        return AI_CHECK;
    const BoardAiView view = boardAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    return crissCrossAiDecide(view, crissCrossLinesOf(*theTable, round), round, dealtIn, stillIn);
}

void crissCrossAiAnalyseHand(const BoardAiView& view, const CrissCrossLines& lines, int16_t round) {
    const CrissCrossRating rating = crissCrossRateHand(view.hole, lines.column, lines.row, round);
    const int16_t seat = view.seat;
    // From here on standing is the chance for the high half and splitChance the chance for the low
    // half.
    Memory::standing[seat] = rating.standing;
    Memory::splitChance[seat] = rating.splitChance;
    Memory::columnLowChance[seat] = rating.columnLowChance;
    Memory::rowLowChance[seat] = rating.rowLowChance;
    Memory::highOnColumn[seat] = rating.highOnColumn;
    Memory::highOnRow[seat] = rating.highOnRow;
    Memory::drawPotential[seat] = rating.drawPotential;
}

double crissCrossAiWinEstimate(const BoardAiView& view, int16_t, int16_t dealtIn) {
    const SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    const double limit = player.crissCrossUncalledLimit() / std::max<int16_t>(dealtIn, 1);
    const double standing = Memory::standing[seat];
    const double low = Memory::splitChance[seat];
    const double columnLow = Memory::columnLowChance[seat];
    const double rowLow = Memory::rowLowChance[seat];
    // The low of the line that also carries the best high hand: what playing both ways rests on.
    const double lineLow = columnLow > rowLow ? (Memory::highOnColumn[seat] ? columnLow : rowLow)
                                              : (Memory::highOnRow[seat] ? rowLow : columnLow);

    // Products over the opponents: winning one half outright, a softer version that never falls
    // below 0.5 per opponent, and winning both halves.
    double oneHalf = 1, atLeastHalf = 1, bothHalves = 1;
    int opponents = 0;
    view.forEachOpponent([&](int16_t opponent, int16_t potIndex) {
        ++opponents;
        double betting = 1;
        const double rate = player.estimateCrissCrossUncalledRate(opponent, dealtIn);
        if (!boardAiIgnoresBetting(seat, opponent, rate, limit))
            betting = homeBoardAiBettingFactor(view, CRISS_CROSS_AI_ACCESSORS, potIndex,
                                               &SeatPersonality::crissCrossLooseness, true);
        // Betting scales the chance of losing: 0.8 with a factor of 2 becomes 0.6. A factor of 6
        // would give -0.2, hence the floor at zero.
        const double high = std::max(0.0, 1 - (1 - standing) * betting);
        const double half = std::max(0.0, 1 - (1 - low) * betting);
        const double both = std::max(0.0, 1 - (1 - lineLow) * betting);
        oneHalf *= std::max(high, half);
        atLeastHalf *= 0.5 * std::max(high, half) + 0.5;
        // The weaker of the two chances weighs 3/5 and the better 2/5: 0.9 and 0.5 give 0.66.
        bothHalves *= 0.2 * (3 * std::min(high, both) + 2 * std::max(high, both));
    });

    const double draws = Memory::drawPotential[seat] * player.crissCrossDrawBonusScale() * 0.005;
    // With one opponent the middle term drops out, leaving 0.25 + 0.5 * (draws + oneHalf). With
    // three the weights are 0.0625, 0.375 and 0.125.
    const double estimate = 0.5 * halfToThe(opponents) +
                            0.5 * (1 - halfToThe(opponents - 1)) * (draws + atLeastHalf) +
                            halfToThe(opponents) * (draws + oneHalf);
    const bool playBoth = bothHalves > 0.1 && estimate < bothHalves;
    // Written on each estimate, so the mark follows the latest betting. The hand factor scales the
    // result afterwards and has no say in this choice.
    Memory::bothWays[seat] = playBoth;
    return (playBoth ? bothHalves : estimate) * Memory::handFactor[seat];
}

int crissCrossAiChooseIntent(const BoardAiView& view, int16_t stillIn) {
    return boardAiChooseIntentWith(view, CRISS_CROSS_AI_ACCESSORS, stillIn);
}
