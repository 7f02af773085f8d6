/*
 * Turns a seat's remembered intent and the state of the pot into a betting action, with percent
 * chances from its personality deciding many of the choices. boardAiActByIntent leads: graded
 * intents press on or go along, while INTENT_PRICE_RIGHT passes through foldTest, which weighs the
 * win estimate against the price, asks chooseIntent for a plan and comes back with it. Intent, win
 * estimate and bluff offset stay in BoardAiSeatMemory between calls, so the last two must be in
 * place before a plan is chosen.
 */
#include "opponents/decisions/BoardAi.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "table/BettingPot.h"

namespace {

// A personality percent c happens when c > r(100).
bool chance(int16_t percent) {
    return percent > randomBelow(100);
}

// Bet when free, else raise while raising is open, else call.
AiAction pressOn(const BettingPot& pot) {
    if (pot.canCheck())
        return AI_BET;
    return pot.canRaise() ? AI_RAISE : AI_CALL;
}

// Check when free, else call.
AiAction goAlong(const BettingPot& pot) {
    return pot.canCheck() ? AI_CHECK : AI_CALL;
}

AiAction checkOrSteal(const BoardAiView& view, const BoardAiAccessors& game) {
    return view.venue == VENUE_FRIDAY_NIGHT ? boardAiStealTest(view, game) : AI_CHECK;
}

// Intent 1: fold when the pot does not pay for the chance of winning; otherwise look for a plan.
AiAction foldTest(const BoardAiView& view, const BoardAiAccessors& game, bool lastRound, int16_t stillIn,
                  BoardAiChooseIntent chooseIntent) {
    const BettingPot& pot = *view.pot;
    const SeatPersonality& player = *view.player;
    if (pot.facingBet()) {
        // A ratio of chips: in whole numbers the price of a call would be 0 and the ratio a division by it.
        const double price = static_cast<double>(pot.amountToCall()) / pot.potTotal();
        // Chance of winning over price: 20 to call with a pot total of 100 is a price of 0.2, so
        // an estimate of 0.3 gives 1.5.
        const double ratio = BoardAiSeatMemory::winEstimate[view.seat] / price;
        const auto spread = static_cast<int16_t>((player.*game.potOddsNoise)() * (stillIn - 1));
        // Two draws are added and one taken away, so the noise leans towards folding: a spread of
        // 6 puts the bar between 0.5 and 2. Separate statements fix the order of the draws.
        int noise = randomBelow(spread);
        noise -= randomBelow(spread);
        noise += randomBelow(spread);
        if (1 + 0.1 * noise >= ratio)
            return AI_FOLD;
        // A nonzero answer must mean that the intent was replaced; with INTENT_PRICE_RIGHT still
        // stored, the next call would lead straight back here.
        if (chooseIntent(view, stillIn))
            return boardAiActByIntent(view, game, lastRound, stillIn, chooseIntent);
        if (chance((player.*game.callDownChance)()))
            BoardAiSeatMemory::intent[view.seat] = INTENT_CALL_DOWN;
        return AI_CALL;
    }
    if (chooseIntent(view, stillIn))
        return boardAiActByIntent(view, game, lastRound, stillIn, chooseIntent);
    return AI_CHECK;
}

} // namespace

// Value and bluff intents of equal strength share a grade: 5 in the value range and 12 in the
// bluff range both give 3. 0 means no grade.
int16_t boardAiGrade(int16_t intent) {
    if (intent >= INTENT_VALUE_1 && intent <= INTENT_VALUE_3)
        return static_cast<int16_t>(intent - 2);
    if (intent >= INTENT_BLUFF_1 && intent <= INTENT_BLUFF_3)
        return static_cast<int16_t>(intent - 9);
    return 0;
}

bool boardAiIsBluff(int16_t intent) {
    return intent >= INTENT_BLUFF_1 && intent <= INTENT_BLUFF_3;
}

// Adds up the checks of the other seats still in the hand, but one raise among them wipes the sum:
// the answer is then 0, and raiser, if given, gets the lowest seat that raised, else -1.
int16_t boardAiChecksBeforeRaise(const BoardAiView& view, int16_t* raiser) {
    if (raiser)
        *raiser = -1;
    int16_t checks = 0;
    for (int16_t s = 0; s < BOARD_AI_SEATS; ++s) {
        if (s == view.seat || !view.inHand[s])
            continue;
        checks = static_cast<int16_t>(checks + view.pot->checksThisRound(view.potIndex[s]));
        if (view.pot->raisesThisRound(view.potIndex[s]) > 0) {
            if (raiser)
                *raiser = s;
            return 0;
        }
    }
    return checks;
}

AiAction boardAiSureWinnerAct(const BoardAiView& view, int16_t slowPlayOdds) {
    const BettingPot& pot = *view.pot;
    view.player->setBetStyle(3);
    if (!pot.canCheck())
        return pot.canRaise() ? AI_RAISE : AI_CALL;
    return boardAiBetOrSlowPlay(view, slowPlayOdds);
}

// An opponent without exactly one check this round leaves room for a slow play, a check once in
// oneIn draws. When all have checked once, the seat bets without a draw.
AiAction boardAiBetOrSlowPlay(const BoardAiView& view, int16_t oneIn) {
    for (int16_t s = 0; s < BOARD_AI_SEATS; ++s) {
        if (s == view.seat || !view.inHand[s])
            continue;
        if (view.pot->checksThisRound(view.potIndex[s]) != 1)
            return randomBelow(oneIn) == 0 ? AI_CHECK : AI_BET;
    }
    return AI_BET;
}

AiAction boardAiStealTest(const BoardAiView& view, const BoardAiAccessors& game) {
    const int16_t checks = boardAiChecksBeforeRaise(view);
    // The + 1 lets the factor itself be drawn. With an offset of 4 and three checks, a draw of 2
    // gives 10 and a check, a draw of 3 gives 13 and a bet.
    const int16_t q = randomBelow(static_cast<int16_t>((view.player->*game.passivityFactor)() + 1));
    if (BoardAiSeatMemory::bluffOffset[view.seat] + checks * q > 10) {
        view.player->setBetStyle(static_cast<int16_t>(randomBelow(3) + 1));
        return AI_BET;
    }
    return AI_CHECK;
}

AiAction boardAiPreflopAct(const BoardAiView& view, const BoardAiAccessors& game) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    int16_t& intent = BoardAiSeatMemory::intent[view.seat];
    if (intent == INTENT_NONE) {
        if (pot.canCheck())
            return checkOrSteal(view, game);
        return AI_FOLD;
    }
    const int16_t grade = boardAiGrade(intent);
    if (grade && !boardAiIsBluff(intent) && chance((player.*game.continueChance)(grade))) {
        player.setBetStyle(grade);
        if (chance((player.*game.stepDownChance)()))
            --intent;
        return pressOn(pot);
    }
    // Intent 2, and a grade whose continue chance failed.
    if (pot.canCheck())
        return checkOrSteal(view, game);
    return AI_CALL;
}

int16_t boardAiRoundBluffOffset(const BoardAiView& view, const BoardAiAccessors& game, bool lastRound) {
    // Steal test and intent choice both need more than 10, so on the last round the opponents'
    // checks must supply the rest.
    if (lastRound)
        return 10;
    const SeatPersonality& player = *view.player;
    const int16_t spread = (player.*game.bluffSpread)();
    const auto penalty = static_cast<int16_t>((player.*game.raisePenalty)() + 1);
    int16_t raises = 0;
    view.forEachOpponent([&](int16_t, int16_t potIndex) {
        raises = static_cast<int16_t>(raises + view.pot->raisesThisHand(potIndex));
    });
    // One penalty draw is scaled by all the opponents' raises of the hand: draws of 50, 2 and 10
    // with two raises give 50 - 4 - 10 = 36.
    int offset = randomBelow(spread);
    offset -= randomBelow(penalty) * raises;
    offset -= randomBelow(spread);
    return static_cast<int16_t>(offset);
}

void boardAiDrawHandFactors(int16_t seat, bool withDrawFactor) {
    auto sumOfDraws = [](int base, int draws, int16_t bound) {
        int sum = base;
        for (int i = 0; i < draws; ++i)
            sum += randomBelow(bound);
        return sum * 0.01;
    };
    // Four draws of 0 to 20 on top of 60 give 0.60 to 1.40; the opponent factors below reach from
    // 0.25 to 1.75. Both centre on 1, with middle values likeliest.
    BoardAiSeatMemory::handFactor[seat] = sumOfDraws(60, 4, 21);
    if (withDrawFactor)
        BoardAiSeatMemory::drawFactor[seat] = sumOfDraws(60, 4, 21);
    for (int16_t i = 0; i < BOARD_AI_SEATS; ++i)
        BoardAiSeatMemory::opponentFactor[seat][i] = sumOfDraws(25, 3, 51);
}

void boardAiRevisitRound(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn,
                         BoardAiWinEstimate estimate) {
    const int16_t seat = view.seat;
    const int16_t intent = BoardAiSeatMemory::intent[seat];
    // Decided before the stored count is overwritten. A sure winner or a call-down keeps its plan
    // and the old count too, so the difference can still restart the plan once the intent has
    // changed.
    const bool planStartsOver = stillIn != BoardAiSeatMemory::stillInAtAnalysis[seat] &&
                                intent != INTENT_SURE_WINNER && intent != INTENT_CALL_DOWN;
    if (planStartsOver)
        BoardAiSeatMemory::stillInAtAnalysis[seat] = stillIn;
    BoardAiSeatMemory::winEstimate[seat] = estimate(view, round, dealtIn);
    if (planStartsOver)
        BoardAiSeatMemory::intent[seat] = INTENT_PRICE_RIGHT;
}

double boardAiBettingFactor(const BoardAiView& view, const BoardAiAccessors& game, int16_t potIndex) {
    const BettingPot& pot = *view.pot;
    const SeatPersonality& player = *view.player;
    const int raisesNow = pot.raisesThisRound(potIndex);
    const int callsNow = pot.callsThisRound(potIndex);
    // The hand's counts include this round, so subtracting keeps an action from being weighted
    // twice. One raise now at weight 20 and one earlier at weight 4 give 1 + 20 + 4 = 25.
    const int raisesBefore = pot.raisesThisHand(potIndex) - raisesNow;
    const int callsBefore = pot.callsThisHand(potIndex) - callsNow;
    return 1 + (player.*game.raiseWeightThisRound)() * raisesNow +
           (player.*game.callWeightEarlier)() * callsBefore +
           (player.*game.callWeightThisRound)() * callsNow +
           (player.*game.raiseWeightEarlier)() * raisesBefore;
}

bool boardAiIgnoresBetting(int16_t seat, int16_t opponent, double uncalledRate, double limit) {
    return BoardAiSeatMemory::opponentFactor[seat][opponent] * uncalledRate > limit;
}

AiAction boardAiActByIntent(const BoardAiView& view, const BoardAiAccessors& game, bool lastRound,
                            int16_t stillIn, BoardAiChooseIntent chooseIntent) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    int16_t& intent = BoardAiSeatMemory::intent[view.seat];
    if (intent == INTENT_SURE_WINNER)
        return boardAiSureWinnerAct(view, 8);
    if (intent == INTENT_PRICE_RIGHT)
        return foldTest(view, game, lastRound, stillIn, chooseIntent);

    const int16_t grade = boardAiGrade(intent);
    if (grade) {
        int16_t c = (player.*game.continueChance)(grade);
        // On the last round a free bet is taken more readily.
        if (lastRound && pot.canCheck())
            c = static_cast<int16_t>(c + (100 - c) / 2);
        if (chance(c)) {
            player.setBetStyle(grade);
            // With raising closed a bluff could only call, which puts no pressure on anyone.
            if (boardAiIsBluff(intent) && !pot.canCheck() && !pot.canRaise())
                return AI_FOLD;
            // The second chance is drawn only when the first fails: 70 and 40 give 70% a step
            // down, 12% a fall back and 18% no change.
            if (chance((player.*game.stepDownChance)()))
                intent = static_cast<int16_t>(grade + 1);
            else if (chance((player.*game.fallBackChance)()))
                intent = INTENT_PRICE_RIGHT;
            return pressOn(pot);
        }
    }
    // Intent 2, and a grade whose continue chance failed: a bluff never pays to see a bet.
    if (boardAiIsBluff(intent) && !pot.canCheck())
        return AI_FOLD;
    // Takes effect at the next decision: this time the seat still checks or calls without a price
    // test.
    if (chance((player.*game.fallBackChance)()))
        intent = INTENT_PRICE_RIGHT;
    return goAlong(pot);
}

int boardAiChooseIntentWith(const BoardAiView& view, const BoardAiAccessors& game, int16_t stillIn) {
    const SeatPersonality& player = *view.player;
    const int16_t checks = boardAiChecksBeforeRaise(view);
    const int16_t m = static_cast<int16_t>(
        randomBelow(static_cast<int16_t>((player.*game.passivityFactor)() + 1)) * checks * game.checksWeight);
    const int16_t b = static_cast<int16_t>(BoardAiSeatMemory::bluffOffset[view.seat] + m);
    const double estimate = BoardAiSeatMemory::winEstimate[view.seat];
    const double bluffEstimate = b > 10 ? estimate + (b - 10) * 0.01 : estimate;

    const int16_t t3 = (player.*game.intentThreshold)(3);
    const int16_t t2 = (player.*game.intentThreshold)(2);
    const int16_t t1 = (player.*game.intentThreshold)(1);
    const int16_t k = (player.*game.thresholdNoise)();
    const int16_t a = randomBelow(k);
    const int16_t a2 = randomBelow(k);
    // The base is an even share with noise: four players and a2 - a = 20 give 1.2 / 4 = 0.30.
    // Values of 40, 25 and 10 then make thresholds of 0.70, 0.55 and 0.40, so an estimate of 0.60
    // earns value grade 2.
    const double base = (1 + 0.01 * (a2 - a)) / stillIn;
    const double thresholds[3] = {0.01 * t3 + base, 0.01 * t2 + base, 0.01 * t1 + base};

    int16_t& intent = BoardAiSeatMemory::intent[view.seat];
    for (int i = 0; i < 3; ++i)
        if (estimate > thresholds[i]) {
            intent = static_cast<int16_t>(INTENT_VALUE_3 - i);
            return 1;
        }
    // The plain estimate has failed all three thresholds by now, so only a plan that needs the
    // bonus is marked a bluff. Without a bonus nothing matches and the intent stays as it was.
    for (int i = 0; i < 3; ++i)
        if (bluffEstimate > thresholds[i]) {
            intent = static_cast<int16_t>(INTENT_BLUFF_3 - i);
            return 1;
        }
    return 0;
}

// Fits an answer to the pot: a fold becomes a check when that is free, a bet facing a bet becomes
// a call, not a raise, and a check facing a bet becomes a call.
AiAction boardAiLegalAction(const BettingPot& pot, AiAction action) {
    const bool free = pot.canCheck();
    switch (action) {
    case AI_FOLD:
        return free ? AI_CHECK : AI_FOLD;
    case AI_BET:
        return free ? AI_BET : AI_CALL;
    case AI_RAISE:
        return pot.canRaise() ? AI_RAISE : goAlong(pot);
    default:
        return goAlong(pot);
    }
}
