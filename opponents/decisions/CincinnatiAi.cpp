/*
 * Decides a Cincinnati seat's turn by rating its cards once per betting round and then turning a
 * win estimate into an action. The ratings, estimate and intent live in static per-seat memory, so
 * a second turn in the same round reuses the ratings and only renews the estimate. The analysis
 * must run before the estimate, which reads what it stored. The action itself comes from the
 * shared home-game steps, which receive the accessor table, the fold noise and the intent choice
 * through a rules record, and it is then fitted to the pot.
 */
#include "opponents/decisions/CincinnatiAi.h"

#include "engine/RandomPool.h"
#include "opponents/SeatPersonality.h"
#include "opponents/decisions/HomeBoardAi.h"
#include "table/BettingPot.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"

#include <algorithm>

// The Cincinnati personality values the board-game steps read, in the order of BoardAiAccessors.
const BoardAiAccessors CINCINNATI_AI_ACCESSORS = {
    &SeatPersonality::cincinnatiBluffSpread,
    &SeatPersonality::cincinnatiRaisePenalty,
    &SeatPersonality::cincinnatiPassivityFactor,
    &SeatPersonality::cincinnatiContinueChance,
    &SeatPersonality::cincinnatiStepDownChance,
    &SeatPersonality::cincinnatiFallBackChance,
    &SeatPersonality::cincinnatiCallDownChance,
    &SeatPersonality::cincinnatiPotOddsNoise,
    &SeatPersonality::cincinnatiIntentThreshold,
    &SeatPersonality::cincinnatiThresholdNoise,
    &SeatPersonality::cincinnatiRaiseWeightEarlier,
    &SeatPersonality::cincinnatiCallWeightEarlier,
    &SeatPersonality::cincinnatiRaiseWeightThisRound,
    &SeatPersonality::cincinnatiCallWeightThisRound,
    1,
};

namespace {

using Memory = BoardAiSeatMemory;

constexpr int16_t LAST_ROUND = 4;

// Raises a negative bound to 0 before narrowing it; stillIn - 1 gives -1 when stillIn is 0.
int16_t below(int bound) {
    return randomBelow(static_cast<int16_t>(std::max(bound, 0)));
}

// Reaches the noise function through an untyped pointer. It points at the caller's split and
// itself sits on the caller's stack, so it must not be kept beyond the decision.
struct FoldNoiseContext {
    const CincinnatiSplit* split;
    int16_t round;
};

// Until the split card shows, the pot odds carry no spread by the players still in, and a loose seat
// stays in more readily, the more so the later the split card lies.
int cincinnatiFoldNoise(const BoardAiView& view, int16_t stillIn, const void* context) {
    const auto& c = *static_cast<const FoldNoiseContext*>(context);
    const SeatPersonality& player = *view.player;
    const bool shown = c.split->turned(c.round);
    const int16_t spread = player.cincinnatiPotOddsNoise();
    // Drawn even while the split card is hidden, when h ignores it; skipping the call could shift
    // every later draw.
    const int16_t players = below(stillIn - 1);
    const int16_t rounds = below(shown ? LAST_ROUND - c.round : 0);
    // In round 2 with the card shown, four players in and a spread of 5, players is 0..2 and
    // rounds 0..1, so h runs from 5 to 20.
    const auto h = shown ? static_cast<int16_t>((players + rounds + 1) * spread) : int16_t{0};
    // Two draws are added and one subtracted, so the noise leans above zero. Separate statements
    // fix the order of the draws, which a single expression would leave open.
    int noise = randomBelow(h);
    noise -= randomBelow(h);
    noise += randomBelow(h);
    if (!shown) {
        noise -= randomBelow(player.cincinnatiLooseness());
        // With a looseness of 10, card 1 can take off up to 18 in all, card 2 up to 13 and any
        // other card up to 9.
        if (c.split->card == 1)
            noise -= randomBelow(player.cincinnatiLooseness());
        else if (c.split->card == 2)
            noise -= randomBelow(static_cast<int16_t>(player.cincinnatiLooseness() / 2));
    }
    // The cap at 10 keeps the halved term from going negative. A spread of 4 in round 1 gives a
    // bound of 7, while a spread of 10 or more in round 4 gives 1, which takes nothing off.
    const int16_t q = std::min<int16_t>(spread, 10);
    noise -= below((10 - q) / 2 - c.round + 5);
    return noise;
}

// Writes the intent only when a threshold is passed, so the caller must set a default first. The
// split chance is tested before the standing and counts in any round. In round 2 a high standing
// is acted on one time in three, and that draw is made only once the standing has passed.
void chooseSureWinnerPlan(int16_t seat, int16_t round) {
    int16_t& intent = Memory::intent[seat];
    const double standing = Memory::standing[seat];
    if (Memory::splitChance[seat] > 0.9999)
        intent = round == LAST_ROUND ? INTENT_SURE_WINNER : INTENT_SPLIT_CERTAIN;
    else if (round == LAST_ROUND && standing > 0.99)
        intent = INTENT_CERTAIN_LAST;
    else if (round == 3 && standing > 0.99)
        intent = INTENT_CERTAIN_EARLY;
    else if (round == 2 && standing > 0.99 && randomBelow(3) == 0)
        intent = INTENT_CERTAIN_EARLY;
}

CincinnatiSplit splitOf(const PokerTable& table) {
    CincinnatiSplit split;
    split.card = static_cast<int16_t>(table.getSplitCard());
    table.getSplitSuit(split.suit);
    split.high = table.isSplitHigh() != 0;
    return split;
}

} // namespace

AiAction cincinnatiAiDecide(const BoardAiView& view, const CincinnatiSplit& split, int16_t round,
                            int16_t dealtIn, int16_t stillIn) {
    boardAiCurrentPlayer = view.player;
    const int16_t seat = view.seat;
    if (Memory::roundAnalysed[seat] != round) {
        // The bluff offset moves with the raises only once the split card shows.
        homeBoardAiBeginRound(view, CINCINNATI_AI_ACCESSORS, round, stillIn, false, split.turned(round));
        // The order matters: the estimate reads the fresh ratings, and the sure-winner plan may
        // replace the default intent, so it has to come after it.
        cincinnatiAiAnalyseHand(view, split, round);
        Memory::winEstimate[seat] = cincinnatiAiWinEstimate(view, split, round, dealtIn);
        Memory::intent[seat] = INTENT_PRICE_RIGHT;
        chooseSureWinnerPlan(seat, round);
    } else {
        // The cards are the same as at the seat's first turn of the round, but the betting has
        // moved on, so only the estimate is made again.
        homeBoardAiRestartPlanAfterFold(seat, stillIn);
        Memory::winEstimate[seat] = cincinnatiAiWinEstimate(view, split, round, dealtIn);
    }

    const FoldNoiseContext context = {&split, round};
    HomeBoardRules rules;
    rules.game = &CINCINNATI_AI_ACCESSORS;
    rules.chooseIntent = &cincinnatiAiChooseIntent;
    rules.round = round;
    rules.lastRound = round >= LAST_ROUND;
    rules.halveContinueBefore = 3;
    rules.foldNoise = &cincinnatiFoldNoise;
    rules.foldNoiseContext = &context;
    return boardAiLegalAction(*view.pot, homeBoardAiActByIntent(view, rules, stillIn));
}

AiAction cincinnatiAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn) {
    // Only a table with a seat to act has a decision to make.
    if (!theTable || !theTable->getSeat(theTable->getCurrentSeat()))
        return AI_CHECK;
    BoardAiView view = boardAiViewOf(*theTable, static_cast<int16_t>(theTable->getCurrentSeat()));
    // Replaces the whole board hand from the view with the turned cards, so the rating doesn't see
    // cards still face down.
    view.board = theTable->boardSeat ? theTable->boardSeat->cincinnatiTurnedCards(round) : CardList();
    return cincinnatiAiDecide(view, splitOf(*theTable), round, dealtIn, stillIn);
}

void cincinnatiAiAnalyseHand(const BoardAiView& view, const CincinnatiSplit& split, int16_t round) {
    const CincinnatiRating rating = cincinnatiRateHand(view.hole, view.board, round, split);
    Memory::standing[view.seat] = rating.standing;
    Memory::splitChance[view.seat] = rating.splitChance;
    Memory::drawPotential[view.seat] = rating.drawPotential;
}

// Multiplies one chance per opponent, starting from 1, so with no opponents only the draw bonus
// and the hand factor move the result.
double cincinnatiAiWinEstimate(const BoardAiView& view, const CincinnatiSplit& split, int16_t round,
                               int16_t dealtIn) {
    const SeatPersonality& player = *view.player;
    const int16_t seat = view.seat;
    // The floor of 1 prevents a division by zero.
    const double limit = player.cincinnatiUncalledLimit() / std::max<int16_t>(dealtIn, 1);
    const bool shown = split.turned(round);
    const double standing = Memory::standing[seat];
    const double splitChance = Memory::splitChance[seat];

    double chance = 1;
    view.forEachOpponent([&](int16_t opponent, int16_t potIndex) {
        double high = standing, half = splitChance;
        const double rate = player.estimateCincinnatiUncalledRate(opponent, dealtIn);
        if (!boardAiIgnoresBetting(seat, opponent, rate, limit)) {
            // Checks count only while the split card is still face down.
            const double betting = homeBoardAiBettingFactor(view, CINCINNATI_AI_ACCESSORS, potIndex,
                                                            &SeatPersonality::cincinnatiLooseness, !shown);
            // Betting scales the seat's shortfall from certainty: a standing of 0.8 against a
            // factor of 1.5 becomes 1 - 0.2 * 1.5 = 0.7. A factor above 5 would go below zero and
            // is held at 0.
            high = std::max(0.0, 1 - (1 - standing) * betting);
            half = std::max(0.0, 1 - (1 - splitChance) * betting);
        }
        // While the card is hidden, a half of 0.5 is neutral: 0.6 high with 0.7 half gives 1.0.
        // Once it shows, the better side weighs four to one: 0.9 and 0.4 give 0.8.
        if (!shown)
            chance *= high + 2 * (half - 0.5);
        else
            chance *= 0.2 * (4 * std::max(high, half) + std::min(high, half));
        // Without this, two negative factors would multiply into a positive chance.
        if (chance < 0)
            chance = 0;
    });
    // The draw bonus is added after the product, so it survives a chance of 0 and can lift the
    // result above 1. A potential of 0.3 at a scale of 50 adds 0.15 before the hand factor.
    return Memory::handFactor[seat] *
           (chance + Memory::drawPotential[seat] * player.cincinnatiDrawBonusScale() * 0.01);
}

// Binds the accessor table so that the shared choice fits the two-argument callback in the rules.
int cincinnatiAiChooseIntent(const BoardAiView& view, int16_t stillIn) {
    return boardAiChooseIntentWith(view, CINCINNATI_AI_ACCESSORS, stillIn);
}
