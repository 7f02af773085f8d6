/*
 * Runs a betting round as a chain of short script steps, each of which sets the next state and the
 * wake time. A computer seat goes from turnSetup through decide and classify to perform, while a
 * human goes from decide to the panels and then straight to perform; followPotResult picks the
 * next seat or an exit. The steps share BettingTurnState and the table's current seat, so that
 * seat must be right before any amount routine runs. Seats hold money, while the pot counts chip
 * units, and the code converts between them at each crossing.
 */
#include "tableroom/BettingTurn.h"

#include "engine/CursorSprite.h"
#include "engine/DialogPanel.h"
#include "engine/Plane.h"
#include "engine/Script.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "table/TableGlobals.h"
#include "tableroom/PokerCharacter.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/RoomTurnPanels.h"
#include "tableroom/TableRoomGlobals.h"
#include "tableroom/TurnPanels.h"

#include <algorithm>

namespace {

PokerTable& table() {
    return *theTable;
}

// The seat is dereferenced unchecked, so the table's current seat must be an occupied one.
Player& currentSeat() {
    return *table().getSeat(table().getCurrentSeat());
}

// The value of one chip unit in money: with a unit of 5, a seat holding 100 has 20 units.
int32_t unit() {
    return table().getChipUnit();
}

void switchCursor(bool system) {
    if (!currentPokerRoom || !currentPokerRoom->plane || !currentPokerRoom->plane->cursor)
        return;
    if (system)
        currentPokerRoom->plane->cursor->useSystemCursor(0);
    else
        currentPokerRoom->plane->cursor->useSpriteCursor(0);
}

bool handValuesShown() {
    return table().tutorialMode || table().showHandsMode;
}

int advisedButton(AiAction advice) {
    switch (advice) {
    case AI_CHECK:
    case AI_CALL:
        return 1;
    case AI_BET:
    case AI_RAISE:
        return 2;
    case AI_FOLD:
        return 3;
    default:
        return 0;
    }
}

} // namespace

void moveToPotSeat(PokerTable& table, PotResult result) {
    // A result of 0 or more is a pot index, which is not a seat number and has to be mapped to
    // one; negative results are outcome codes.
    if (result >= 0)
        table.setCurrentSeat(table.seatOfPotIndex(result));
}

void stepToSeat(PokerTable& table, SeatWalk walk) {
    for (int step = 0; step < 8; ++step) {
        table.setCurrentSeat(table.nextSeat());
        const Player* seat = table.getSeat(table.getCurrentSeat());
        // An empty place counts as out of the hand, so no walk stops there.
        const int32_t inHand = seat ? seat->isInHand() : IN_HAND_OUT;
        const bool stops = walk == SEATS_ACTIVE    ? inHand == IN_HAND_ACTIVE
                           : walk == SEATS_PLAYING ? inHand == IN_HAND_ACTIVE || inHand == IN_HAND_ALL_IN
                                                   : inHand != IN_HAND_OUT;
        if (stops)
            return;
    }
}

void moveToFirstSeatAfterDealer(PokerTable& table, SeatWalk walk) {
    // The walk steps before it tests, so the dealer's own seat is the last one tried.
    table.setCurrentSeat(table.getDealer());
    stepToSeat(table, walk);
}

void hideAllActionLabels(PokerTable& table) {
    for (int i = 0; i < 8; ++i)
        if (Player* seat = table.getSeat(i))
            seat->hideActionLabels();
}

// state and rules are kept as references and must outlive this object, so a temporary will not do
// for either; the state numbers are copied.
BettingTurn::BettingTurn(BettingTurnState& turnState, const BettingTurnRules& turnRules,
                         const BettingTurnStates& turnStates)
    : state(turnState), rules(turnRules), states(turnStates) {}

TurnPanels& BettingTurn::panels() {
    // Looked up on first use and then kept. setPanels() with null makes the next call look up the
    // room's panels again.
    if (!panels_)
        panels_ = roomTurnPanels();
    return *panels_;
}

bool BettingTurn::run(Script& script, int step) {
    // The state numbers are set at run time, so this is a chain of tests and not a switch. The
    // hints state and the two exits have no step here: for them run() returns false and the play
    // script must act itself.
    if (step == states.blinds)
        blinds(script);
    else if (step == states.roundStart)
        roundStart(script);
    else if (step == states.turnSetup)
        turnSetup(script);
    else if (step == states.decide)
        decide(script);
    else if (step == states.humanChoice)
        humanChoice(script);
    else if (step == states.betAmount)
        betAmount(script);
    else if (step == states.classify)
        classifyAndReact(script);
    else if (step == states.perform)
        perform(script);
    else if (step == states.potResult)
        followPotResult(script);
    else if (step == states.uncalledBet)
        returnUncalledBet(script);
    else
        return false;
    return true;
}

bool BettingTurn::isFriday() const {
    return theTable->getVenue() == VENUE_FRIDAY_NIGHT;
}

bool BettingTurn::isLate() const {
    // Without a lateRound rule every round counts as early.
    return rules.lateRound && rules.lateRound(state);
}

int32_t BettingTurn::fixedBet() const {
    return isLate() ? theTable->getBigBet() : theTable->getSmallBet();
}

int32_t BettingTurn::fixedRaise() const {
    return rules.fixedRaise ? rules.fixedRaise(state) : fixedBet();
}

int32_t BettingTurn::spreadMaxOfRound() const {
    return isLate() ? theTable->getSpreadMaxLate() : theTable->getSpreadMaxEarly();
}

// Moves money out of the seat only; the caller must still tell the pot and the table. The label
// has its own amount because a raise shows just the raise and not the call paid with it. A label
// of 0 shows nothing.
void BettingTurn::pay(Player& seat, int32_t units, int32_t label, int32_t labelUnits) {
    seat.subtractMoney(units * unit());
    seat.showMoney();
    if (label)
        seat.showAction(label, labelUnits * unit());
}

// The caller must have set state.moneyUnits from this seat, as that is what the seat pays. units
// is what the pot method expects, and the two differ for a raise: a seat with 10 units facing 4
// pays 10, but raiseAllIn gets 6.
PotResult BettingTurn::payAllIn(Player& seat, PotResult (BettingPot::*allIn)(int32_t), int32_t units) {
    pay(seat, state.moneyUnits, LABEL_ALL_IN, 0);
    seat.setInHand(IN_HAND_ALL_IN);
    const PotResult result = (table().pot.*allIn)(units);
    table().updatePot(state.moneyUnits * unit());
    state.clipClass = ACTION_CLASS_ALL_IN;
    return result;
}

PotResult BettingTurn::call(int classifyOnly) {
    Player& seat = currentSeat();
    BettingPot& pot = table().pot;
    state.moneyUnits = seat.getMoney() / unit();
    const int32_t owed = pot.amountToCall();
    // Owing exactly what the seat has is already all-in: 10 owed against 10 units is, 10 against
    // 11 is an ordinary call.
    const bool allIn = owed >= state.moneyUnits;
    if (classifyOnly) {
        state.clipClass = allIn ? ACTION_CLASS_ALL_IN : ACTION_CLASS_CALL;
        return POT_CLASSIFIED;
    }
    if (allIn)
        return payAllIn(seat, &BettingPot::callAllIn, state.moneyUnits);
    pay(seat, owed, LABEL_CALL, owed);
    // owed was read before this point, while the pot still had the call open, and is used again
    // for the table's total.
    const PotResult result = pot.call();
    table().updatePot(owed * unit());
    state.clipClass = ACTION_CLASS_CALL;
    return result;
}

PotResult BettingTurn::bet(int classifyOnly, int32_t units) {
    Player& seat = currentSeat();
    state.moneyUnits = seat.getMoney() / unit();
    if (units <= 0)
        units = fixedBet();
    const bool allIn = state.moneyUnits <= units;
    if (classifyOnly) {
        state.clipClass = allIn ? ACTION_CLASS_ALL_IN : ACTION_CLASS_BET;
        return POT_CLASSIFIED;
    }
    if (allIn)
        return payAllIn(seat, &BettingPot::betAllIn, state.moneyUnits);
    // The family's own label rule wins. Without one, only a first round away from Friday Night
    // shows a bet as a raise.
    int32_t label = LABEL_OPEN;
    if (rules.betLabel)
        label = rules.betLabel(state);
    else if (!isFriday() && (rules.firstRound ? rules.firstRound(state) : state.round == 0))
        label = LABEL_RAISE;
    pay(seat, units, label, units);
    const PotResult result = table().pot.bet(units);
    table().updatePot(units * unit());
    state.clipClass = ACTION_CLASS_BET;
    return result;
}

PotResult BettingTurn::raise(int classifyOnly, int32_t units) {
    Player& seat = currentSeat();
    BettingPot& pot = table().pot;
    state.moneyUnits = seat.getMoney() / unit();
    const int32_t owed = pot.amountToCall();
    // Cleared before the early returns, so a raise that ends as a call leaves it false and
    // perform() does not count it.
    raised = false;
    // Nothing would remain after the call, so call() takes over and puts the seat all-in.
    if (owed >= state.moneyUnits)
        return call(classifyOnly);
    // Remembered before units is filled in, because the spread minimum below applies only to a
    // chosen amount.
    const bool explicitAmount = units > 0;
    if (!explicitAmount)
        units = fixedRaise();
    // With 20 units, 6 owed and a chosen raise of 20, the seat goes all-in with a raise of 14.
    // With 9 units, 6 owed, a chosen raise of 5 and a spread minimum of 5, only 3 would be left to
    // raise, so it calls 6 and keeps 3. A fixed raise has no such floor and goes all-in for the 3.
    if (owed + units >= state.moneyUnits) {
        if (explicitAmount && state.moneyUnits - owed < table().getSpreadMin())
            return call(classifyOnly);
        if (classifyOnly) {
            state.clipClass = ACTION_CLASS_ALL_IN;
            return POT_CLASSIFIED;
        }
        raised = true;
        return payAllIn(seat, &BettingPot::raiseAllIn, state.moneyUnits - owed);
    }
    if (classifyOnly) {
        state.clipClass = ACTION_CLASS_RAISE;
        return POT_CLASSIFIED;
    }
    raised = true;
    // With 4 owed and a raise of 4, the seat pays 8 and the table adds 8, but the label and the
    // pot's raise are given 4.
    pay(seat, owed + units, LABEL_RAISE, units);
    const PotResult result = pot.raise(units);
    table().updatePot((owed + units) * unit());
    state.clipClass = ACTION_CLASS_RAISE;
    return result;
}

PotResult BettingTurn::postBlind(int32_t units) {
    Player& seat = currentSeat();
    state.moneyUnits = seat.getMoney() / unit();
    if (state.moneyUnits <= units)
        return payAllIn(seat, &BettingPot::betAllIn, state.moneyUnits);
    pay(seat, units, LABEL_BLIND_OPEN, units);
    const PotResult result = table().pot.postBlind(units, 1);
    table().updatePot(units * unit());
    state.clipClass = ACTION_CLASS_BLIND;
    return result;
}

PotResult BettingTurn::postAnte(int32_t anteUnits) {
    Player& seat = currentSeat();
    state.moneyUnits = seat.getMoney() / unit();
    // This does not go through payAllIn(), so clipClass stays as it was: an ante is not an action
    // that picks a clip.
    if (anteUnits >= state.moneyUnits) {
        pay(seat, state.moneyUnits, LABEL_ALL_IN, 0);
        seat.setInHand(IN_HAND_ALL_IN);
        const PotResult result = table().pot.postAnteAllIn(state.moneyUnits);
        table().updatePot(state.moneyUnits * unit());
        return result;
    }
    pay(seat, anteUnits, 0, 0);
    const PotResult result = table().pot.postAnte();
    table().updatePot(anteUnits * unit());
    return result;
}

void BettingTurn::giveBackUncalled() {
    const BettingPot& pot = table().pot;
    if (pot.returnedAmount() <= 0)
        return;
    // The pot names the owner by pot index, so it is mapped to a seat first. The current seat
    // plays no part and does not move.
    Player* owner = table().getSeat(table().seatOfPotIndex(pot.returnedSeat()));
    if (!owner)
        return;
    owner->addMoney(pot.returnedAmount() * unit());
    owner->showMoney();
    table().updatePot(0);
}

void BettingTurn::blinds(Script& script) {
    PokerTable& t = table();
    BettingPot& pot = t.pot;
    moveToFirstSeatAfterDealer(t, SEATS_IN_HAND);
    cappedRaises = 0;
    // The pot's round starts at the seat that posts first, so the walk above has to come before
    // this.
    pot.beginRound(int16_t(currentSeat().getPotIndex()), state.dealtIn > 2 ? RAISE_CAP + 1 : RAISE_CAP);
    // With more than two seats dealt in there are two blinds; otherwise one seat posts a single
    // blind of the small bet.
    if (state.dealtIn > 2) {
        state.potResult = postBlind(t.getSmallBlind());
        t.playChipSound();
        // A negative result names no seat to post the second blind, so it goes straight to the
        // choice of the next state.
        if (state.potResult >= 0) {
            moveToPotSeat(t, state.potResult);
            Player& big = currentSeat();
            // Read again because the current seat has changed since postBlind() set it.
            state.moneyUnits = big.getMoney() / unit();
            const int32_t owed = pot.amountToCall();
            const int32_t smallBet = t.getSmallBet();
            // The big blind is a raise on top of the small one, so running short has two forms. A
            // seat that cannot pay more than it owes goes all-in as a call. One that can, but has
            // no more than the small bet, goes all-in as a raise: 3 units against 1 owed and a
            // small bet of 4 raise by 2.
            if (owed >= state.moneyUnits) {
                state.potResult = payAllIn(big, &BettingPot::callAllIn, state.moneyUnits);
            } else if (smallBet >= state.moneyUnits) {
                state.potResult = payAllIn(big, &BettingPot::raiseAllIn, state.moneyUnits - owed);
            } else {
                // With 1 owed and a small bet of 2, the seat pays 2 and the pot records a raise of
                // 1.
                const int32_t raisePart = smallBet - owed;
                pay(big, smallBet, LABEL_BLIND_RAISE, raisePart);
                state.potResult = pot.postBlindRaise(raisePart, 1);
                t.updatePot(smallBet * unit());
                state.clipClass = ACTION_CLASS_BLIND;
            }
        }
    } else {
        state.potResult = postBlind(t.getSmallBet());
    }
    t.playChipSound();
    if (state.potResult >= 0) {
        moveToPotSeat(t, state.potResult);
        // Skips roundStart, which would begin the pot's round again and lose the blinds' place in
        // it.
        script.setNextState(states.turnSetup);
    } else if (state.potResult == POT_ALL_IN) {
        script.setNextState(states.uncalledBet);
    } else {
        script.setNextState(states.roundStart);
    }
    script.waitTicks(0);
}

void BettingTurn::roundStart(Script& script) {
    PokerTable& t = table();
    // If no seat is active, the walk comes full circle to the dealer, who is not active either,
    // and the test below catches that.
    if (!state.noMoreBetting) {
        moveToFirstSeatAfterDealer(t, SEATS_ACTIVE);
        // A round with nobody left to act is dealt without betting, as after an all-in.
        if (currentSeat().isInHand() != IN_HAND_ACTIVE)
            state.noMoreBetting = 1;
    }
    if (state.noMoreBetting) {
        script.setNextState(states.roundOver);
        script.waitTicks(30);
        return;
    }
    // Reset together with the pot's round, as it counts the raises of one round only.
    cappedRaises = 0;
    t.pot.beginRound(int16_t(currentSeat().getPotIndex()), RAISE_CAP);
    script.setNextState(states.turnSetup);
    script.waitTicks(0);
}

void BettingTurn::turnSetup(Script& script) {
    Player& seat = currentSeat();
    // In tutorial mode a human seat also gets this, since decide() works out advice for it.
    // decide() puts the sprite cursor back.
    if (seat.getKind() != PLAYER_HUMAN || table().tutorialMode) {
        switchCursor(true);
        seat.showAction(LABEL_THINKING, 0);
    }
    script.setNextState(states.decide);
    script.waitTicks(0);
}

void BettingTurn::decide(Script& script) {
    PokerTable& t = table();
    Player& seat = currentSeat();
    const BettingPot& pot = t.pot;
    state.moneyUnits = seat.getMoney() / unit();
    const bool friday = isFriday();
    auto askDecision = [&](AiAction& into) {
        t.room().setWaitCursor(true);
        // Without a decide rule the answer is a fold.
        into = rules.decide ? rules.decide(state) : AI_FOLD;
        if (friday && (into == AI_BET || into == AI_RAISE))
            seat.setRaiseAmount(seat.chooseBet(t.getSpreadMin(), spreadMaxOfRound()));
        t.room().setWaitCursor(false);
    };
    // Set when the human cancels the bet panel: the action panel reopens with the earlier advice,
    // and the decision is not asked for again.
    if (state.keepAdvice) {
        state.keepAdvice = 0;
        state.chosenAction = AI_NO_ADVICE;
    } else if (seat.getKind() == PLAYER_HUMAN) {
        state.advice = AI_NO_ADVICE;
        if (t.tutorialMode)
            askDecision(state.advice);
        state.chosenAction = AI_NO_ADVICE;
    } else {
        askDecision(state.chosenAction);
    }
    switchCursor(false);

    // From here AI_NO_ADVICE in chosenAction means that the choice is still to come from the
    // panels.
    if (state.chosenAction == AI_NO_ADVICE) {
        const int32_t owed = pot.amountToCall();
        int32_t raiseAmount = 0;
        int32_t firstRound = 0;
        if (friday) {
            // Friday Night has no fixed raise to pass, so this is only a sign: -1 when the seat
            // can check or has more than the call, 0 when it cannot bet.
            raiseAmount = pot.canCheck() || state.moneyUnits > owed ? -1 : 0;
        } else {
            // The most the seat can add, turned into money. With a fixed raise of 4, 10 units, 8
            // owed and a chip unit of 5, it is 2 units, passed as 10; a seat that cannot cover the
            // call gets 0.
            raiseAmount = std::max(0, std::min(fixedRaise(), state.moneyUnits - owed)) * unit();
            firstRound = (rules.firstRound ? rules.firstRound(state) : state.round == 0) ? 1 : 0;
        }
        panels().openAction(raiseAmount, firstRound, 0, advisedButton(state.advice));
        // The hints state is the play script's own step, so the script has to lead on to
        // humanChoice itself.
        if (handValuesShown() && states.hints >= 0) {
            seat.hideActionLabels();
            script.setNextState(states.hints);
        } else {
            script.setNextState(states.humanChoice);
        }
        script.waitTicks(0);
        return;
    }

    if (friday && (state.chosenAction == AI_BET || state.chosenAction == AI_RAISE))
        state.raiseUnits = seat.getRaiseAmount();
    seat.hideActionLabels();
    // A seat too short for the smallest bet checks. This comes before checkChosenAction(), which
    // turns that check into a call if there is a bet to meet.
    if (friday && state.chosenAction == AI_BET && state.moneyUnits < t.getSpreadMin())
        state.chosenAction = AI_CHECK;
    // Settled before classify, so that the clip played there fits the action that perform()
    // carries out.
    checkChosenAction();
    script.setNextState(states.classify);
    script.waitTicks(0);
}

void BettingTurn::humanChoice(Script& script) {
    PokerTable& t = table();
    const BettingPot& pot = t.pot;
    switch (panels().actionResult()) {
    case TURN_CHOICE_BET_RAISE:
        state.chosenAction = pot.canCheck() ? AI_BET : AI_RAISE;
        if (!isFriday()) {
            // The Casino amount is fixed, so the bet panel is skipped and perform() passes 0
            // units.
            script.setNextState(states.perform);
            break;
        }
        {
            const Player& seat = currentSeat();
            const bool advisedBet = state.advice == AI_BET || state.advice == AI_RAISE;
            const int32_t initial = advisedBet ? seat.getRaiseAmount() * unit() : 0;
            const bool raising = pot.facingBet();
            // The panel works in money, and for a raise only in what is left after the call: 100
            // held with 4 units owed at a unit of 5 offers 80.
            const int32_t money = raising ? seat.getMoney() - pot.amountToCall() * unit() : seat.getMoney();
            panels().openBet(raising, money, t.getSpreadMin() * unit(), spreadMaxOfRound() * unit(), initial);
        }
        script.setNextState(states.betAmount);
        break;
    case TURN_CHOICE_CHECK_CALL:
        state.chosenAction = pot.canCheck() ? AI_CHECK : AI_CALL;
        script.setNextState(states.perform);
        break;
    case TURN_CHOICE_FOLD:
        state.chosenAction = AI_FOLD;
        script.setNextState(states.perform);
        break;
    default:
        // No answer yet, so the same state runs again and keeps polling.
        script.setNextState(states.humanChoice);
        break;
    }
    script.waitTicks(0);
}

void BettingTurn::betAmount(Script& script) {
    const int32_t result = panels().betResult();
    if (result == PANEL_OK) {
        // Back from money to units, without the call: 20 chosen at a unit of 5 is 4 units. For a
        // raise, raise() adds what is owed.
        state.raiseUnits = panels().chosenBet() / unit();
        script.setNextState(states.perform);
    } else if (result == PANEL_CANCEL) {
        state.keepAdvice = 1;
        script.setNextState(states.decide);
    } else {
        script.setNextState(states.betAmount);
    }
    script.waitTicks(0);
}

int32_t BettingTurn::clipFor(int16_t clipClass) const {
    return rules.reactionClip ? rules.reactionClip(state, clipClass) : -1;
}

void BettingTurn::classifyAndReact(Script& script) {
    // Nothing is paid in this step. The amount routines run in their classify-only form, so the
    // reaction can start before perform() moves the money.
    switch (state.chosenAction) {
    case AI_CHECK:
        state.clipClass = ACTION_CLASS_CHECK;
        break;
    case AI_BET:
        bet(1, 0);
        break;
    case AI_CALL:
        call(1);
        break;
    case AI_RAISE:
        raise(1, 0);
        break;
    default:
        state.clipClass = ACTION_CLASS_FOLD;
        break;
    }
    script.setNextState(states.perform);
    const int32_t clip = state.clipClass == ACTION_CLASS_BLIND ? -1 : clipFor(state.clipClass);
    // A seat without a character, or an action without a clip, goes on at once.
    PokerCharacter* character = PokerCharacter::ofSeat(&currentSeat());
    if (clip >= 0 && character)
        character->reactClip(&script, clip);
    else
        script.waitTicks(0);
}

// The pot is the referee: an action it would refuse or misread becomes the one it allows.
void BettingTurn::checkChosenAction() {
    const BettingPot& pot = table().pot;
    AiAction& action = state.chosenAction;
    // The order matters, as each test works on the result of the one before. A bet made against
    // another bet becomes a raise here, and if the pot allows no more raises the next test makes
    // it a call.
    if (action == AI_BET && pot.facingBet())
        action = AI_RAISE;
    else if (action == AI_RAISE && !pot.facingBet())
        action = AI_BET;
    if (action == AI_RAISE && !pot.canRaise())
        action = AI_CALL;
    if (action == AI_CHECK && pot.facingBet())
        action = AI_CALL;
    else if (action == AI_CALL && !pot.facingBet())
        action = AI_CHECK;
    // With a spread of 1 to 5, a chosen 8 becomes 5. The clamp needs the minimum to be no greater
    // than the round's maximum.
    if (isFriday() && (action == AI_BET || action == AI_RAISE))
        state.raiseUnits = std::clamp(state.raiseUnits, table().getSpreadMin(), spreadMaxOfRound());
}

void BettingTurn::perform(Script& script) {
    PokerTable& t = table();
    Player& seat = currentSeat();
    if (handValuesShown()) {
        seat.hideHandName();
        seat.hideHandNames();
        seat.hideMarkers();
        t.hideHints();
    }
    // A human's choice arrives here without passing decide()'s check. For a computer seat this
    // second pass finds an action that already fits.
    checkChosenAction();
    const int32_t units = isFriday() ? state.raiseUnits : 0;
    // Read before the action, since an all-in or a fold changes how many seats can still act.
    const int16_t ableBefore = t.pot.playersAbleToAct();
    switch (state.chosenAction) {
    case AI_CHECK:
        state.potResult = t.pot.check();
        seat.showAction(LABEL_CHECK, 0);
        break;
    case AI_BET:
        state.potResult = bet(0, units);
        t.playChipSound();
        break;
    case AI_CALL:
        state.potResult = call(0);
        t.playChipSound();
        break;
    case AI_RAISE:
        state.potResult = raise(0, units);
        // A raise that turned into a call is not counted, nor is one made with only two seats able
        // to act.
        if (ableBefore > 2 && raised)
            ++cappedRaises;
        t.playChipSound();
        break;
    // Any value not handled above is played as a fold.
    default:
        seat.setInHand(IN_HAND_FOLDED);
        seat.hideCards();
        seat.showAction(LABEL_FOLD, 0);
        state.potResult = t.pot.fold();
        // Only a fold lowers this count; a seat that went all-in still has a claim on the pot.
        --state.stillIn;
        break;
    }
    script.setNextState(states.potResult);
    script.waitTicks(20);
}

void BettingTurn::followPotResult(Script& script) {
    switch (state.potResult) {
    case POT_ROUND_OVER:
        script.setNextState(states.roundOver);
        break;
    case POT_ONE_LEFT:
        script.setNextState(states.handWon);
        break;
    case POT_ALL_IN:
        script.setNextState(states.uncalledBet);
        break;
    default:
        // Moves the table's current seat only when the result names one. Other negative codes
        // leave it alone and end the round.
        moveToPotSeat(table(), state.potResult);
        script.setNextState(state.potResult >= 0 ? states.turnSetup : states.roundOver);
        break;
    }
    script.waitTicks(0);
}

void BettingTurn::returnUncalledBet(Script& script) {
    giveBackUncalled();
    // Makes each later roundStart() go straight to its exit. Nothing in this class clears it
    // again, so it lasts until the owner of the state resets it.
    state.noMoreBetting = 1;
    script.setNextState(states.roundOver);
    script.waitTicks(4);
}
