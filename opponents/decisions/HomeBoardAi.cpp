#include "opponents/decisions/HomeBoardAi.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "table/BettingPot.h"

#include <algorithm>

namespace {

using Memory = BoardAiSeatMemory;

// The fold test's noise never goes below this, so a ratio of 0.05 or less always folds.
constexpr int LOWEST_NOISE = -19;

// A personality percent c happens when c > r(100).
bool chance(int16_t percent) {
    return percent > randomBelow(100);
}

// The grade of an intent that bets: the value and bluff grades, and the near-certain plans 7 and 9,
// which bet as grade 3.
int16_t betGrade(int16_t intent) {
    if (intent == INTENT_SPLIT_CERTAIN || intent == INTENT_CERTAIN_EARLY)
        return 3;
    return boardAiGrade(intent);
}

// What a call costs against what the pot holds, as a real ratio (a whole-number division gives 0).
double callPrice(const BettingPot& pot) {
    const int total = pot.potTotal();
    return total > 0 ? static_cast<double>(pot.amountToCall()) / total : 1.0;
}

// Near-certain on the last round: bet, slow-playing now and then; facing a bet, raise and perhaps
// let the plan cool to a grade-3 value bet.
AiAction certainOnLastRoundAct(const BoardAiView& view, const BoardAiAccessors& game) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    player.setBetStyle(3);
    if (pot.canCheck())
        return boardAiSureWinnerAct(view, 5);
    if (!pot.canRaise())
        return AI_CALL;
    if (chance((player.*game.stepDownChance)()) && chance((player.*game.stepDownChance)()))
        Memory::intent[view.seat] = INTENT_VALUE_3;
    return AI_RAISE;
}

// Intent 1: fold when the pot does not pay for the chance of winning; otherwise look for a plan.
AiAction priceRightAct(const BoardAiView& view, const HomeBoardRules& rules, int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    if (pot.facingBet()) {
        const int noise = std::max(rules.foldNoise(view, stillIn, rules.foldNoiseContext), LOWEST_NOISE);
        const double ratio = Memory::winEstimate[view.seat] / callPrice(pot);
        if (1 + 0.05 * noise >= ratio)
            return AI_FOLD;
        if (rules.chooseIntent(view, stillIn))
            return homeBoardAiActByIntent(view, rules, stillIn);
        if (chance((player.*rules.game->callDownChance)()))
            Memory::intent[view.seat] = INTENT_CALL_DOWN;
        return AI_CALL;
    }
    if (rules.chooseIntent(view, stillIn))
        return homeBoardAiActByIntent(view, rules, stillIn);
    return AI_CHECK;
}

// Each new betting round after the first: r(raise penalty + 1) for every raise this round of the
// other players in the hand.
void lowerOffsetByRaises(const BoardAiView& view, const BoardAiAccessors& game) {
    int16_t raises = 0;
    view.forEachOpponent([&](int16_t, int16_t potIndex) {
        raises = static_cast<int16_t>(raises + view.pot->raisesThisRound(potIndex));
    });
    const auto penalty = static_cast<int16_t>((view.player->*game.raisePenalty)() + 1);
    int16_t& offset = Memory::bluffOffset[view.seat];
    offset = static_cast<int16_t>(offset - randomBelow(penalty) * raises);
}

} // namespace

AiAction homeBoardAiActByIntent(const BoardAiView& view, const HomeBoardRules& rules, int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    const BoardAiAccessors& game = *rules.game;
    int16_t& intent = Memory::intent[view.seat];
    if (intent == INTENT_SURE_WINNER)
        return boardAiSureWinnerAct(view, 8);
    if (intent == INTENT_CERTAIN_LAST)
        return certainOnLastRoundAct(view, game);
    if (intent == INTENT_PRICE_RIGHT)
        return priceRightAct(view, rules, stillIn);

    const int16_t grade = betGrade(intent);
    if (grade) {
        int16_t c = (player.*game.continueChance)(grade);
        // A free bet on the last round is taken more readily; facing a bet early, less.
        if (rules.lastRound && pot.canCheck())
            c = static_cast<int16_t>(c + (100 - c) / 2);
        else if (rules.round < rules.halveContinueBefore && intent != INTENT_SPLIT_CERTAIN && !pot.canCheck())
            c = static_cast<int16_t>(c / 2);
        if (chance(c)) {
            player.setBetStyle(grade);
            if (boardAiIsBluff(intent) && !pot.canCheck() && !pot.canRaise())
                return AI_FOLD;
            // The split-half plan holds to the end.
            if (intent != INTENT_SPLIT_CERTAIN) {
                if (chance((player.*game.stepDownChance)()))
                    intent = static_cast<int16_t>(grade + 1);
                else if (chance((player.*game.fallBackChance)()))
                    intent = INTENT_PRICE_RIGHT;
            }
            if (pot.canCheck())
                return AI_BET;
            if (!pot.canRaise())
                return AI_CALL;
            if (randomBelow(2) != 0)
                return AI_RAISE;
            if (grade == 3)
                return intent == INTENT_CERTAIN_EARLY ? AI_RAISE : AI_CALL;
            return boardAiIsBluff(intent) ? AI_FOLD : AI_CALL;
        }
    }
    // Intent 2, and a grade whose continue chance failed: a bluff never pays to see a bet.
    if (boardAiIsBluff(intent) && !pot.canCheck())
        return AI_FOLD;
    if (chance((player.*game.fallBackChance)()))
        intent = INTENT_PRICE_RIGHT;
    return pot.canCheck() ? AI_CHECK : AI_CALL;
}

void homeBoardAiBeginRound(const BoardAiView& view, const BoardAiAccessors& game, int16_t round,
                           int16_t stillIn, bool withDrawFactor, bool lowerBluffOffset) {
    const int16_t seat = view.seat;
    if (round == 0) {
        boardAiDrawHandFactors(seat, withDrawFactor);
        Memory::bluffOffset[seat] = boardAiRoundBluffOffset(view, game, false);
    } else if (lowerBluffOffset) {
        lowerOffsetByRaises(view, game);
    }
    Memory::roundAnalysed[seat] = round;
    Memory::stillInAtAnalysis[seat] = stillIn;
}

void homeBoardAiRestartPlanAfterFold(int16_t seat, int16_t stillIn) {
    const int16_t intent = Memory::intent[seat];
    const bool kept =
        intent == INTENT_CALL_DOWN || (intent >= INTENT_SURE_WINNER && intent <= INTENT_CERTAIN_EARLY);
    if (stillIn == Memory::stillInAtAnalysis[seat] || kept)
        return;
    Memory::stillInAtAnalysis[seat] = stillIn;
    Memory::intent[seat] = INTENT_PRICE_RIGHT;
}

double homeBoardAiBettingFactor(const BoardAiView& view, const BoardAiAccessors& game, int16_t potIndex,
                                int16_t (SeatPersonality::*looseness)() const, bool countChecks) {
    const BettingPot& pot = *view.pot;
    double factor = boardAiBettingFactor(view, game, potIndex);
    // Checks make an opponent look weaker, the more so to a loose seat.
    if (countChecks && pot.callsThisRound(potIndex) == 0 && pot.raisesThisRound(potIndex) == 0)
        factor -= (view.player->*looseness)() * pot.checksThisRound(potIndex) / 35.0;
    return factor;
}
