/*
 * Plays a seat's betting and discards in draw games. A betting decision first brings the seat's
 * memory up to date with hand class, bluff level, win estimate and intent, then acts on the
 * intent, which may change for the next action, and last fits the action to what the pot allows.
 * The intent lives on between actions of one betting interval, so a seat follows a plan rather
 * than starting anew. The discard step classifies the hand again and may disguise it, leaving
 * marks that later steer the choice of intent. What varies between games comes in through a
 * DrawAiGame table of personality accessors, numbers and functions.
 */
#include "opponents/decisions/DrawAi.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/BoardAi.h"
#include "table/BettingPot.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"

#include <algorithm>
#include <limits>

namespace {

using Memory = DrawAiSeatMemory;

// A personality percent c happens when c > r(100).
bool chance(int16_t percent) {
    // The draw is 0 to 99, so 0 percent never happens and 100 always does.
    return percent > randomBelow(100);
}

// Maps both the value and the bluff intents to grades 1 to 3, and other intents, such as calling
// down, to 0. It relies on the three intents of each kind having consecutive values.
int16_t gradeOf(int16_t intent) {
    if (intent >= DRAW_INTENT_VALUE_1 && intent <= DRAW_INTENT_VALUE_3)
        return static_cast<int16_t>(intent - DRAW_INTENT_VALUE_1 + 1);
    if (intent >= DRAW_INTENT_BLUFF_1 && intent <= DRAW_INTENT_BLUFF_3)
        return static_cast<int16_t>(intent - DRAW_INTENT_BLUFF_1 + 1);
    return 0;
}

bool isBluff(int16_t intent) {
    return intent >= DRAW_INTENT_BLUFF_1 && intent <= DRAW_INTENT_BLUFF_3;
}

int16_t ownPotIndex(const DrawAiView& view) {
    return view.potIndex[view.seat];
}

// The sure winner (and the near-sure one) bets, but slow-plays now and then while some other
// active seat has not checked exactly once this round. Facing a bet it raises while it may; the
// near-sure winner may also turn into a plain value bettor.
AiAction strongHandAct(const DrawAiView& view, const DrawAiGame& game, int16_t checkOdds, bool nearSure) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    player.setBetStyle(3);
    if (pot.canCheck()) {
        // One such seat is enough, and a single roll then settles it: a check once in checkOdds, 1
        // in 8 for the sure winner and 1 in 5 for the near-sure one. When each active opponent has
        // checked once, the seat bets without a roll.
        for (int16_t s = 0; s < DRAW_AI_SEATS; ++s)
            if (s != view.seat && view.active[s] && pot.checksThisRound(view.potIndex[s]) != 1)
                return randomBelow(checkOdds) == 0 ? AI_CHECK : AI_BET;
        return AI_BET;
    }
    if (!pot.canRaise())
        return AI_CALL;
    // Both rolls must pass, so a step-down chance of 30 percent gives about 9 percent. This action
    // is still a raise; the weaker plan counts from the seat's next one.
    if (nearSure && chance((player.*game.stepDownChance)()) && chance((player.*game.stepDownChance)()))
        Memory::intent[view.seat] = DRAW_INTENT_VALUE_3;
    return AI_RAISE;
}

// Intent 1 facing a bet: the pot's price against the estimate, blurred by the personality. At a
// Casino table before the draw only the looseness blurs it.
bool foldsOnPrice(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval, int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    const SeatPersonality& player = *view.player;
    const double ratio = drawAiCallRatio(view);
    const bool casinoBeforeDraw = firstInterval && view.venue == VENUE_CASINO;
    int16_t spread = 0;
    if (!casinoBeforeDraw) {
        const int16_t noise = (player.*game.potOddsNoise)();
        // The noise value is multiplied by 1 up to stillIn - 1, so a crowded pot blurs the price
        // more.
        spread =
            static_cast<int16_t>(noise * (randomBelow(static_cast<int16_t>(std::max(stillIn - 1, 0))) + 1));
    }
    // Two draws are added and one subtracted: a spread of 10 gives -9 to 18, leaning towards
    // folding because a higher v raises the bar below.
    int v = randomBelow(spread);
    v -= randomBelow(spread);
    v += randomBelow(spread);
    // Looseness is only subtracted, which lowers the bar and keeps a loose seat in.
    if (firstInterval)
        v -= randomBelow((player.*game.looseness)());
    if (casinoBeforeDraw) {
        // A call of no more than the small bet earns a second looseness draw, so cheap calls are
        // made more readily.
        if (pot.amountToCall() <= view.smallBet)
            v -= randomBelow((player.*game.looseness)());
        v -= randomBelow(static_cast<int16_t>((player.*game.looseness)() / 2));
    }
    // Keeps the bar at 0.05 or more. From -21 down it would be negative, and even a hand with an
    // estimate of zero would stay in.
    v = std::max(v, -19);
    // With v of 0 the seat folds at a ratio of 1 or less; with v of 4 the bar is 1.2, so a ratio
    // of 1.1 folds too.
    return 1 + 0.05 * v >= ratio;
}

// The value and bluff grades: press on while the continue chance passes, else go along or give up.
AiAction gradeAct(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval, int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    SeatPersonality& player = *view.player;
    // A reference, so changes below go straight into the seat's memory, and later tests in this
    // call see the new intent.
    int16_t& intent = Memory::intent[view.seat];
    const int16_t grade = gradeOf(intent);
    // Grade 0, the call down, skips the roll and goes to the passive part at the end.
    if (grade && chance(drawAiContinueChanceWith(view, game, firstInterval, grade, stillIn))) {
        player.setBetStyle(grade);
        // Tested before the intent can change: a bluff that can neither check nor raise has no way
        // to press on.
        if (isBluff(intent) && !pot.canCheck() && !pot.canRaise())
            return AI_FOLD;
        // A step down from either kind of grade lands on the value grade (or the call down) below.
        if (chance((player.*game.stepDownChance)()))
            intent = static_cast<int16_t>(grade + 1);
        else if (chance((player.*game.fallBackChance)()))
            intent = DRAW_INTENT_PRICE_RIGHT;
        if (pot.canCheck())
            return AI_BET;
        // Raises two times in three; otherwise it falls through to a call or a fold.
        if (pot.canRaise() && randomBelow(3) != 0)
            return AI_RAISE;
        if (grade == 3)
            return AI_CALL;
        // Reads the intent as it stands now: a bluff that has just stepped down or fallen back
        // calls, while one that kept its intent folds.
        return isBluff(intent) ? AI_FOLD : AI_CALL;
    }
    if (isBluff(intent) && !pot.canCheck())
        return AI_FOLD;
    // Reached by value grades and the call down, and by bluffs that can check for free. Without
    // the fallback the intent stays for the next action.
    if (chance((player.*game.fallBackChance)()))
        intent = DRAW_INTENT_PRICE_RIGHT;
    return pot.canCheck() ? AI_CHECK : AI_CALL;
}

// The intents a strong made hand takes whatever the estimate.
void strongHandIntent(int16_t seat) {
    // Runs just after the intent was set to the price-right one, so hands that match no case or
    // fail their roll keep that.
    int16_t& intent = Memory::intent[seat];
    switch (Memory::handClass[seat]) {
    case DRAW_CLASS_STRAIGHT_FLUSH:
        intent = DRAW_INTENT_SURE_WINNER;
        break;
    case DRAW_CLASS_FOUR_OF_A_KIND:
    case DRAW_CLASS_FULL_HOUSE:
        intent = DRAW_INTENT_NEAR_SURE;
        break;
    case DRAW_CLASS_FLUSH:
        // A flush is played as near sure four times in five and a straight three times in five, so
        // the same hand is not always bet alike.
        if (randomBelow(5) < 4)
            intent = DRAW_INTENT_NEAR_SURE;
        break;
    case DRAW_CLASS_STRAIGHT:
        if (randomBelow(5) < 3)
            intent = DRAW_INTENT_NEAR_SURE;
        break;
    default:
        break;
    }
}

// After a redeal of a Jacks or Better hand, a seat that may open tries a few times to open.
bool opensAfterRedeal(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn,
                      int32_t anteMultiplier) {
    // The range test relies on the order of the hand classes, from a pair of jacks up to a
    // straight flush.
    const int16_t handClass = Memory::handClass[view.seat];
    if (!firstInterval || anteMultiplier <= 1 || !view.pot->canCheck() ||
        handClass < DRAW_CLASS_PAIR_OF_JACKS || handClass > DRAW_CLASS_STRAIGHT_FLUSH)
        return false;
    SeatPersonality& player = *view.player;
    // Each further ante step adds a try, and so do each two seats not dealt in. A multiplier of 2
    // with two seats missing gives 2 tries; at an open chance of 30 percent one of them passes
    // about 51 percent of the time.
    const int32_t trials = anteMultiplier + (DRAW_AI_SEATS - dealtIn) / 2 - 1;
    for (int32_t i = 0; i < trials; ++i)
        if (chance(player.drawOpenChance())) {
            // The style is picked at random from 1 to 3, so the size of the opening bet need not
            // tell the strength of the hand.
            player.setBetStyle(static_cast<int16_t>(1 + randomBelow(3)));
            return true;
        }
    return false;
}

// Before the draw a plan may replace the hand made.
void classifyWithPlan(const DrawAiView& view, int16_t firstInterval, int16_t stillIn) {
    drawAiClassify(view, firstInterval != 0, stillIn);
}

} // namespace

// The accessors are member pointers, called on the seat's personality each time a value is needed,
// so the shared steps read current values instead of copies.
const DrawAiGame DRAW_AI_GAME = {
    .looseness = &SeatPersonality::drawLooseness,
    .potOddsNoise = &SeatPersonality::drawPotOddsNoise,
    .callDownChance = &SeatPersonality::drawCallDownChance,
    .continueChance = &SeatPersonality::drawContinueChance,
    .stepDownChance = &SeatPersonality::drawStepDownChance,
    .fallBackChance = &SeatPersonality::drawFallBackChance,
    .passivityFactor = &SeatPersonality::drawPassivityFactor,
    .raisePenalty = &SeatPersonality::drawRaisePenalty,
    .bluffSpread = &SeatPersonality::drawBluffSpread,
    .intentThreshold = &SeatPersonality::drawIntentThreshold,
    .thresholdNoise = &SeatPersonality::drawThresholdNoise,
    .handFactorBase = 60,
    .handFactorBound = 21,
    .deceptiveDraws = true,
    .continueByPlayers = true,
    .classify = &classifyWithPlan,
    .winEstimate = &drawAiWinEstimate,
    .strongHandIntent = &strongHandIntent,
};

void drawAiDrawHandFactors(int16_t seat, const DrawAiGame& game) {
    // For this game four draws of 0 to 20 on top of 60 give a factor from 0.60 to 1.40, centred on
    // 1.
    int sum = game.handFactorBase;
    for (int i = 0; i < 4; ++i)
        sum += randomBelow(game.handFactorBound);
    Memory::handFactor[seat] = sum * 0.01;
    // One factor for each opponent, 0.25 to 1.75 and centred on 1, later scales how often this
    // seat believes that opponent bets without being called.
    for (double& factor : Memory::opponentFactor[seat]) {
        int opponent = 25;
        for (int i = 0; i < 3; ++i)
            opponent += randomBelow(51);
        factor = opponent * 0.01;
    }
}

void drawAiUpdateBluff(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval) {
    const SeatPersonality& player = *view.player;
    int raises = 0;
    view.forEachActiveOpponent(
        [&](int16_t, int16_t potIndex) { raises += view.pot->raisesThisHand(potIndex); });
    // Kept between intervals: the first one sets the level, the second lowers what is there.
    int16_t& bluff = Memory::bluff[view.seat];
    if (firstInterval) {
        const int16_t spread = (player.*game.bluffSpread)();
        // The added 1 makes the penalty value itself a possible draw.
        const auto penalty = static_cast<int16_t>((player.*game.raisePenalty)() + 1);
        int offset = randomBelow(spread);
        // One draw is multiplied by the number of raises, so with 3 raises and a draw of 4 the
        // level falls by 12.
        offset -= raises * randomBelow(penalty);
        offset -= randomBelow(spread);
        bluff = static_cast<int16_t>(offset);
    } else {
        const auto penalty = static_cast<int16_t>((player.*game.raisePenalty)() + 1);
        // The count covers the whole hand, so raises from before the draw weigh here again. A
        // level of 12 with 2 raises and a draw of 3 becomes 6.
        bluff = static_cast<int16_t>(bluff - raises * randomBelow(penalty));
    }
}

double drawAiCallRatio(const DrawAiView& view) {
    // In chips, not whole numbers: the price of a call is a fraction of the pot.
    const double toCall = view.pot->amountToCall();
    const double total = view.pot->potTotal();
    // A free call gets an endless ratio, which the price test can never fold. An empty pot gets 0,
    // which it always folds, as its bar is at least 0.05.
    constexpr double FREE = std::numeric_limits<double>::infinity();
    if (toCall <= 0)
        return FREE;
    if (total <= 0)
        return 0;
    // An estimate of 0.3 for a call of 10 into a pot of 40 gives 0.3 / 0.25 = 1.2, better than the
    // price asks.
    return Memory::estimate[view.seat] / (toCall / total);
}

int drawAiChooseIntentWith(const DrawAiView& view, const DrawAiGame& game, int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    const SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    // The others' checks this round, unless one of them raised.
    int checks = 0;
    bool raised = false;
    view.forEachActiveOpponent([&](int16_t, int16_t potIndex) {
        checks += pot.checksThisRound(potIndex);
        raised = raised || pot.raisesThisRound(potIndex) > 0;
    });
    // A raise from one opponent cancels the checks of the others as a sign of weakness.
    if (raised)
        checks = 0;
    const auto passivity = static_cast<int16_t>((player.*game.passivityFactor)() + 1);
    const int x = checks * randomBelow(passivity) + Memory::bluff[seat];
    const double estimate = Memory::estimate[seat];
    // A level of 10 or less adds nothing; 25 adds 0.15. Just the bluff grades use this raised
    // figure.
    const double bluffEstimate = x > 10 ? estimate + (x - 10) * 0.01 : estimate;

    const int16_t t3 = (player.*game.intentThreshold)(3);
    const int16_t t2 = (player.*game.intentThreshold)(2);
    const int16_t t1 = (player.*game.intentThreshold)(1);
    const int16_t noise = (player.*game.thresholdNoise)();
    const int16_t m1 = randomBelow(noise);
    const int16_t m2 = randomBelow(noise);
    // The base is an even share of the pot, blurred by a few percent. With four still in and no
    // noise it is 0.25, and a threshold of 20 then asks for an estimate above 0.45.
    const double base = (1 + 0.01 * (m2 - m1)) / std::max<int16_t>(stillIn, 1);
    const double grade3 = t3 * 0.01 + base;
    const double grade2 = t2 * 0.01 + base;
    const double grade1 = t1 * 0.01 + base;

    // A disguised draw this hand follows through with its bluff ahead of the weaker value grades.
    const bool standPat = game.deceptiveDraws && Memory::standPatBluff[seat];
    const bool drewOne = game.deceptiveDraws && Memory::drawOneBluff[seat];
    // The tests run from strong to weak and the first that passes wins, so real strength is tried
    // before the raised bluff figure.
    int16_t chosen = 0;
    if (estimate > grade3)
        chosen = DRAW_INTENT_VALUE_3;
    else if (standPat)
        chosen = DRAW_INTENT_BLUFF_3;
    else if (estimate > grade2)
        chosen = DRAW_INTENT_VALUE_2;
    else if (drewOne)
        chosen = DRAW_INTENT_BLUFF_2;
    else if (estimate > grade1)
        chosen = DRAW_INTENT_VALUE_1;
    else if (bluffEstimate > grade3)
        chosen = DRAW_INTENT_BLUFF_3;
    else if (bluffEstimate > grade2)
        chosen = DRAW_INTENT_BLUFF_2;
    else if (bluffEstimate > grade1)
        chosen = DRAW_INTENT_BLUFF_1;
    // On 0 the stored intent is left alone, and the caller goes on with the price-right play.
    if (!chosen)
        return 0;
    Memory::intent[seat] = chosen;
    return 1;
}

int16_t drawAiContinueChanceWith(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval,
                                 int16_t grade, int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    const int c = (view.player->*game.continueChance)(grade);
    // After the draw, with no bet to meet, the chance moves halfway to certainty: 40 becomes 70.
    if (!firstInterval && pot.canCheck())
        return static_cast<int16_t>(c + (100 - c) / 2);
    if (!game.continueByPlayers)
        return static_cast<int16_t>(c);
    // Counts the opponents beyond the first plus the seat's own raises this round. Three still in
    // and one raise give 2: a chance of 60 becomes 40 before the draw and 30 after it.
    const int k = stillIn + pot.raisesThisRound(ownPotIndex(view)) - 2;
    int reduced = c;
    if (firstInterval) {
        if (k == 2)
            reduced = 2 * c / 3;
        else if (k == 3)
            reduced = c / 2;
        else if (k > 3)
            reduced = c / 3;
    } else {
        if (k == 1)
            reduced = 2 * c / 3;
        else if (k == 2)
            reduced = c / 2;
        else if (k == 3)
            reduced = c / 3;
        else if (k > 3)
            reduced = c / 4;
    }
    return static_cast<int16_t>(reduced);
}

AiAction drawAiActByIntent(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval,
                           int16_t stillIn) {
    const BettingPot& pot = *view.pot;
    const int16_t intent = Memory::intent[view.seat];
    if (intent == DRAW_INTENT_SURE_WINNER)
        return strongHandAct(view, game, 8, false);
    if (intent == DRAW_INTENT_NEAR_SURE)
        return strongHandAct(view, game, 5, true);
    if (intent == DRAW_INTENT_PRICE_RIGHT) {
        if (pot.facingBet()) {
            // The price comes first, so a hand that is too dear folds before a new grade or bluff
            // can be chosen for it.
            if (foldsOnPrice(view, game, firstInterval, stillIn))
                return AI_FOLD;
            if (!drawAiChooseIntentWith(view, game, stillIn)) {
                // The call down takes effect from the next action. It is no longer the price-right
                // intent, so the price test is skipped from then on, until a fallback brings it
                // back.
                if (chance((view.player->*game.callDownChance)()))
                    Memory::intent[view.seat] = DRAW_INTENT_CALL_DOWN;
                return AI_CALL;
            }
        } else if (!drawAiChooseIntentWith(view, game, stillIn)) {
            return AI_CHECK;
        }
    }
    // Also reached when a grade was chosen just above; the new intent is then played in this same
    // action.
    return gradeAct(view, game, firstInterval, stillIn);
}

double drawAiWinEstimate(const DrawAiView& view, int16_t firstInterval, int16_t n) {
    const SeatPersonality& player = *view.player;
    const BettingPot& pot = *view.pot;
    const int16_t seat = view.seat;
    const int16_t handClass = Memory::handClass[seat];
    const double limit = player.drawUncalledLimit() / std::max<int16_t>(n, 1);
    // The personality stores the class chance in thousandths, so 850 means 0.85 against one
    // opponent.
    const double chance = player.drawClassChance(handClass) * 0.001;
    // An opener's own betting is taken for strength, so the others' answers to it weigh double.
    const int own = view.openedPot[seat] ? 2 : 1;
    double p = 1;
    view.forEachActiveOpponent([&](int16_t opponent, int16_t potIndex) {
        const double rate =
            Memory::opponentFactor[seat][opponent] * player.estimateDrawUncalledRate(opponent, n);
        // An opponent judged to bet without being called too often is not believed: the plain
        // class chance counts and the betting is left out.
        if (rate > limit) {
            p *= chance;
        } else {
            int raises, calls, raisesBefore = 0, callsBefore = 0, checks = 0;
            if (firstInterval) {
                raises = pot.raisesThisHand(potIndex);
                calls = pot.callsThisHand(potIndex);
            } else {
                // After the draw this round's raises and calls count double, and those from before
                // the draw are kept apart under their own weights.
                raises = 2 * pot.raisesThisRound(potIndex);
                calls = 2 * pot.callsThisRound(potIndex);
                raisesBefore = pot.raisesThisHand(potIndex) - pot.raisesThisRound(potIndex);
                callsBefore = pot.callsThisHand(potIndex) - pot.callsThisRound(potIndex);
            }
            raises *= own;
            calls *= own;
            // Checks count as weakness only before the draw, and only for an opponent who has
            // neither raised nor called.
            if (firstInterval && raises == 0 && calls == 0)
                checks = pot.checksThisHand(potIndex);
            double drawn = 0;
            if (!firstInterval) {
                switch (view.cardsDrawn[opponent]) {
                case 0:
                    drawn = player.drawEstimateWeight5();
                    break;
                case 1:
                    drawn = player.drawEstimateWeight6();
                    break;
                case 2:
                    drawn = player.drawEstimateWeight7();
                    break;
                case 3:
                    drawn = player.drawEstimateWeight8();
                    break;
                default:
                    break;
                }
            }
            // One accessor at a time, in the order of the sum: a mood may randomize a value.
            double strength = 1;
            strength += player.drawEstimateWeight4() * calls;
            strength -= 0.01 * player.drawLooseness() * checks;
            strength += player.drawEstimateWeight2() * callsBefore;
            strength += player.drawEstimateWeight3() * raises;
            strength += player.drawEstimateWeight1() * raisesBefore;
            strength += drawn;
            if (view.openedPot[opponent])
                strength += player.drawEstimateWeight8();
            // Strength scales the chance of losing: a chance of 0.9 with a strength of 1.5 gives 1
            // - 0.1 * 1.5 = 0.85.
            p *= 1 - (1 - chance) * strength;
        }
        // Great strength can push the product below zero. Without the floor, two negative factors
        // would multiply back into a good chance.
        p = std::max(p, 0.0);
        // Whoever opened a Jacks or Better pot and stayed holds jacks at least.
        if (!firstInterval && view.openedPot[opponent] && handClass < DRAW_CLASS_PAIR_OF_QUEENS)
            p = 0;
    });
    // For a hand still to be drawn to, the plan's chance replaces the whole product, whatever the
    // opponents did.
    if (Memory::planIsDraw[seat])
        p = chance;
    // The hand factor is applied last and can lift the result above 1, so this is a score to
    // compare with thresholds and not a strict probability.
    return std::min(Memory::handFactor[seat] * p, 100.0);
}

void drawAiClassify(const DrawAiView& view, bool withPlan, int16_t stillIn) {
    const int16_t seat = view.seat;
    // Class and plan mark are set for the made hand first, because the estimate used in the
    // comparison below reads both.
    Memory::handClass[seat] = classifyDrawHand(view.hand);
    Memory::planIsDraw[seat] = 0;
    if (!withPlan)
        return;
    const DrawClass plan = classifyDrawPlan(view.hand);
    // A negative plan means there is none. Otherwise the draw replaces the made hand only if its
    // class chance beats the made hand's estimate against the betting so far.
    if (plan >= 0 && view.player->drawClassChance(plan) * 0.001 > drawAiWinEstimate(view, 1, stillIn)) {
        Memory::handClass[seat] = plan;
        Memory::planIsDraw[seat] = 1;
    }
}

int drawAiChooseIntent(const DrawAiView& view, int16_t stillIn) {
    return drawAiChooseIntentWith(view, DRAW_AI_GAME, stillIn);
}

int16_t drawAiContinueChance(const DrawAiView& view, int16_t firstInterval, int16_t grade, int16_t stillIn) {
    return drawAiContinueChanceWith(view, DRAW_AI_GAME, firstInterval, grade, stillIn);
}

int16_t drawAiDrawDeception(const DrawAiView& view) {
    const int16_t seat = view.seat;
    const SeatPersonality& player = *view.player;
    // Cleared before any return, so a mark from an earlier hand cannot steer this one.
    Memory::drawOneBluff[seat] = 0;
    Memory::standPatBluff[seat] = 0;
    // A result of -1 means no disguise; 0, 1 or 2 is the number of cards to draw for show.
    if (Memory::planIsDraw[seat] || view.allIn[seat])
        return -1;
    // Each test reads the spread again: a mood may change it.
    auto bluffPasses = [&](int16_t first, int16_t second) {
        // Both rolls must pass: with bounds of 600 and 200 a spread of 20 gives 1/30 * 1/10, once
        // in 300.
        return randomBelow(first) < player.drawBluffSpread() &&
               randomBelow(second) < player.drawBluffSpread();
    };
    switch (evaluateHighHand(view.hand.cards, view.hand.count).category()) {
    case HAND_FOUR_OF_A_KIND:
        // Stands pat half the time without setting a bluff mark, since the hand bets on its own
        // strength.
        return randomBelow(2) == 0 ? 0 : -1;
    case HAND_THREE_OF_A_KIND:
        return randomBelow(20) < player.drawDeceptionLevel() ? 2 : -1;
    case HAND_TWO_PAIR:
        if (bluffPasses(600, 200)) {
            Memory::standPatBluff[seat] = 1;
            return 0;
        }
        return -1;
    case HAND_PAIR:
    case HAND_HIGH_CARD:
        if (randomBelow(80) < player.drawDeceptionLevel())
            return 2;
        // The weak hands get two separate tries, first at drawing one card and then at standing
        // pat; the mark set here later allows a grade 2 bluff, the other a grade 3 one.
        if (bluffPasses(1200, 400)) {
            Memory::drawOneBluff[seat] = 1;
            return 1;
        }
        if (bluffPasses(1200, 400)) {
            Memory::standPatBluff[seat] = 1;
            return 0;
        }
        return -1;
    default:
        return -1;
    }
}

AiAction drawAiDecide(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn, int16_t stillIn,
                      int32_t anteMultiplier) {
    drawAiCurrentPlayer = view.player;
    // Comes before both ways of acting, as the opening test and the intent read the hand class it
    // stores.
    drawAiAnalyse(view, DRAW_AI_GAME, firstInterval, dealtIn, stillIn);
    AiAction action = opensAfterRedeal(view, firstInterval, dealtIn, anteMultiplier)
                          ? AI_BET
                          : drawAiActByIntent(view, DRAW_AI_GAME, firstInterval, stillIn);
    action = boardAiLegalAction(*view.pot, action);
    // Jacks or Better: less than a pair of jacks may not open the pot.
    if (action == AI_BET && firstInterval && view.openRule == OPEN_JACKS_OR_BETTER &&
        handBelowPairOfJacks(view.hand))
        action = AI_CHECK;
    return action;
}

AiAction drawAiDecide(int16_t firstInterval, int16_t dealtIn, int16_t stillIn, int32_t anteMultiplier) {
    DrawAiView view;
    if (!drawAiCurrentSeatView(view))
        return AI_CHECK;
    return drawAiDecide(view, firstInterval, dealtIn, stillIn, anteMultiplier);
}

void drawAiChooseDiscards(const DrawAiView& view, int flags[DRAW_HAND_SIZE], int16_t stillIn) {
    drawAiCurrentPlayer = view.player;
    // If the betting before the draw was analysed, its factors are kept, so the seat judges the
    // hand by the same measure; otherwise they are drawn now.
    if (Memory::intervalAnalysed[view.seat] != 1)
        drawAiDrawHandFactors(view.seat, DRAW_AI_GAME);
    drawAiClassify(view, true, stillIn);
    // Needs the classification above, because a hand that plans to draw is not disguised.
    const int16_t deception = drawAiDrawDeception(view);
    drawDiscardFlags(view.hand, Memory::handClass[view.seat], flags, deception);
}

void drawAiChooseDiscards(int flags[DRAW_HAND_SIZE], int16_t stillIn) {
    // Cleared first, so a caller without a seat to act gets no discards instead of leftover
    // values.
    std::fill_n(flags, DRAW_HAND_SIZE, 0);
    DrawAiView view;
    if (drawAiCurrentSeatView(view))
        drawAiChooseDiscards(view, flags, stillIn);
}

bool drawAiCurrentSeatView(DrawAiView& view) {
    // Only a table with a seat to act has a decision to make.
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat()))
        return false;
    view = drawAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    return true;
}

void drawAiAnalyse(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval, int16_t dealtIn,
                   int16_t stillIn) {
    const int16_t seat = view.seat;
    const int16_t interval = firstInterval ? 1 : 2;
    int16_t& intent = Memory::intent[seat];
    if (Memory::intervalAnalysed[seat] != interval) {
        // Drawn before the classification, whose plan test already multiplies by the hand factor.
        // The second interval keeps the factors of the first.
        if (firstInterval)
            drawAiDrawHandFactors(seat, game);
        game.classify(view, firstInterval, stillIn);
        drawAiUpdateBluff(view, game, firstInterval);
        Memory::intervalAnalysed[seat] = interval;
        Memory::stillInSeen[seat] = stillIn;
        Memory::estimate[seat] = game.winEstimate(view, firstInterval, dealtIn);
        intent = DRAW_INTENT_PRICE_RIGHT;
        // Comes after the reset to the price-right intent, which would otherwise wipe out the plan
        // of a strong hand.
        game.strongHandIntent(seat);
    } else if (stillIn != Memory::stillInSeen[seat] && intent != DRAW_INTENT_CALL_DOWN &&
               intent != DRAW_INTENT_SURE_WINNER && intent != DRAW_INTENT_NEAR_SURE) {
        // A change in the number still in makes the seat plan anew, while the bluff level stays.
        // Hands already calling down or playing as sure or near-sure winners keep their plan and
        // just renew the estimate.
        Memory::stillInSeen[seat] = stillIn;
        game.classify(view, firstInterval, stillIn);
        Memory::estimate[seat] = game.winEstimate(view, firstInterval, dealtIn);
        intent = DRAW_INTENT_PRICE_RIGHT;
    } else {
        Memory::estimate[seat] = game.winEstimate(view, firstInterval, dealtIn);
    }
}
