/*
 * Plays a draw hand from the turned-up cards to the payout, one state per call of run(). The path
 * is first betting, a discard and draw for each live seat, second betting, then a showdown
 * repeated while the pot has something to award. Steps usually name the next state and a wait; a
 * person's choice is polled by naming the same state again. The seat at work is the table's
 * current seat, and draw5Hand carries the counts from one state to the next, so both must be set
 * before the states that read them.
 */
#include "tableroom/Poker5CardDrawPlayScript.h"

#include "engine/DialogPanel.h"
#include "engine/RandomPool.h"
#include "engine/Trace.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "table/TableGlobals.h"
#include "table/TableServices.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/Draw5Actions.h"
#include "tableroom/Draw5MakePlayScript.h"
#include "tableroom/DrawChoice.h"
#include "tableroom/DrawSteps.h"
#include "tableroom/DrawTurnRules.h"
#include "tableroom/NetworkMailbox.h"
#include "tableroom/RoomDrawChoice.h"
#include "tableroom/RoomTurnPanels.h"
#include "tableroom/TableNetwork.h"

#include <algorithm>

namespace {

constexpr int32_t DRAW_LIMIT = 5;
constexpr int INTERVAL_PAUSE = 30;

bool occupied(const Player* seat) {
    return seat && seat->getKind() != PLAYER_EMPTY;
}

bool dealtIn(const Player* seat) {
    return occupied(seat) && seat->isInHand() != IN_HAND_OUT;
}

// An all-in seat is still live: it can no longer bet but takes its turn in the draw.
bool live(const Player* seat) {
    return dealtIn(seat) && seat->isInHand() != IN_HAND_FOLDED;
}

void hideAllActions(PokerTable& table) {
    for (int32_t s = 0; s < 8; ++s)
        if (Player* seat = table.getSeat(s))
            seat->hideActionLabels();
}

// Pot amounts are counted in chip units. A unit of zero or less counts as 1, so a win never
// multiplies out to nothing because of it.
int32_t unitOf(const PokerTable& table) {
    return std::max(table.getChipUnit(), 1);
}

// The current seat becomes the first seat after the dealer that passes the test.
template <typename Test> void firstAfterDealer(PokerTable& table, Test test) {
    // With dealer 5 the order tried is 6, 7, 0 and on to 5, so the dealer comes last. If no seat
    // passes, the current seat stays as it was.
    int32_t seat = table.getDealer();
    for (int i = 0; i < 8; ++i) {
        seat = seat >= 7 ? 0 : seat + 1;
        if (test(table.getSeat(seat))) {
            table.setCurrentSeat(seat);
            return;
        }
    }
}

void layOut(Player& seat) {
    seat.layoutHandFacing(seat.getKind() == PLAYER_HUMAN ? 1 : 0);
}

// With a chip unit of 25, a win of 12 units adds 300 to the player's money.
void payWinner(PokerTable& table, Player& winner, int32_t units) {
    winner.showBalloon();
    winner.addMoney(units * unitOf(table));
    winner.showMoney();
}

} // namespace

// Just the choice made by drawChoice() belongs to the script; objects given to setPanels() stay
// with their giver.
Poker5CardDrawPlayScript::~Poker5CardDrawPlayScript() {
    delete ownChoice;
}

void Poker5CardDrawPlayScript::setPanels(TurnPanels* turnPanels, DrawChoice* drawChoice) {
    panels = turnPanels;
    choice = drawChoice;
}

TurnPanels* Poker5CardDrawPlayScript::turnPanels() {
    if (!panels)
        panels = roomTurnPanels();
    return panels;
}

// The room's own choice is made on first use, so a caller that wants another must set it
// beforehand.
DrawChoice* Poker5CardDrawPlayScript::drawChoice() {
    if (!choice) {
        ownChoice = new RoomDrawChoice;
        choice = ownChoice;
    }
    return choice;
}

void Poker5CardDrawPlayScript::run(int newState) {
    // The base class runs first because a state below may replace the next state. FLIP_CARDS,
    // START_DISCARD and the pauses set none themselves and rely on what the base leaves.
    Script::run(newState);
    PokerTable* table = theTable;
    if (!table) {
        endHandScript(*this);
        return;
    }
    switch (newState) {
    case START_PLAY:
        trace("Poker5CardDrawPlayScript::START_PLAY\n");
        interval = 0;
        setNextState(draw5Hand.dealtIn > 0 ? FLIP_CARDS : FINISH_PLAY);
        waitTicks(4);
        break;
    case FLIP_CARDS:
        trace("Poker5CardDrawPlayScript::FLIP_CARDS\n");
        for (int32_t s = 0; s < 8; ++s) {
            Player* seat = table->getSeat(s);
            if (!dealtIn(seat))
                continue;
            // A remote hand is sorted unseen because a discard message names cards by position:
            // both machines need the same order. Computer hands keep the order of the deal.
            if (seat->getKind() == PLAYER_HUMAN)
                seat->sortAndLayout();
            else if (seat->getKind() == PLAYER_REMOTE)
                seat->sortHand();
        }
        waitTicks(4);
        break;
    case START_FIRST_BETTING_INTERVAL:
        trace("Poker5CardDrawPlayScript::START_FIRST_BETTING_INTERVAL\n");
        startInterval(*table, FIRST_BETTING_INTERVAL, END_FIRST_BETTING_INTERVAL);
        break;
    case FIRST_BETTING_INTERVAL:
    case SECOND_BETTING_INTERVAL:
        trace("Poker5CardDrawPlayScript::%s_BETTING_INTERVAL\n",
              newState == FIRST_BETTING_INTERVAL ? "FIRST" : "SECOND");
        interval = newState == FIRST_BETTING_INTERVAL ? 1 : 2;
        // The following state is found by adding 1, so each interval's END state must directly
        // follow it in the numbering.
        setNextState(newState + 1);
        setSubScript(new Draw5MakePlayScript(*this));
        if (draw5Hand.dealtIn >= 2)
            table->updatePot(0);
        break;
    case END_FIRST_BETTING_INTERVAL:
        trace("Poker5CardDrawPlayScript::END_FIRST_BETTING_INTERVAL\n");
        interval = 0;
        waitTicks(INTERVAL_PAUSE);
        break;
    case START_DISCARD:
        trace("Poker5CardDrawPlayScript::START_DISCARD\n");
        hideAllActions(*table);
        firstAfterDealer(*table, live);
        waitTicks(1);
        break;
    case DISCARD:
        discard(*table);
        break;
    case MAKE_DISCARD:
        makeDiscard(*table);
        break;
    case DRAW:
        draw(*table);
        break;
    case SORT_AFTER_DRAW:
        sortAfterDraw(*table);
        break;
    case END_DRAW:
        trace("Poker5CardDrawPlayScript::END_DRAW\n");
        waitTicks(INTERVAL_PAUSE);
        break;
    case START_SECOND_BETTING_INTERVAL:
        trace("Poker5CardDrawPlayScript::START_SECOND_BETTING_INTERVAL\n");
        startInterval(*table, SECOND_BETTING_INTERVAL, END_SECOND_BETTING_INTERVAL);
        break;
    case END_SECOND_BETTING_INTERVAL:
        trace("Poker5CardDrawPlayScript::END_SECOND_BETTING_INTERVAL\n");
        interval = 0;
        // Two or more hands go to the showdown. A single one is merely shown, and with none the
        // play finishes at once.
        if (draw5Hand.dealtIn >= 2) {
            setNextState(NEXT_SHOWDOWN);
        } else {
            if (draw5Hand.dealtIn == 1)
                showLoneHand(*table);
            setNextState(FINISH_PLAY);
        }
        waitTicks(INTERVAL_PAUSE);
        break;
    case NEXT_SHOWDOWN:
        trace("Poker5CardDrawPlayScript::NEXT_SHOWDOWN\n");
        hideAllActions(*table);
        // SHOWDOWN_RESULT comes back here, so this step repeats until beginShowdown() reports
        // nothing more to award.
        setNextState(table->pot.beginShowdown() ? SHOWDOWN_PLAYER : FINISH_PLAY);
        waitTicks(1);
        break;
    case SHOWDOWN_PLAYER:
        showdownPlayer(*table);
        break;
    case SHOWDOWN_RESULT:
        showdownResult(*table);
        break;
    case NO_CALL:
        noCall(*table);
        break;
    case FINISH_PLAY:
        trace("Poker5CardDrawPlayScript::FINISH_PLAY\n");
        setNextState(FINISH_PLAY_DONE);
        waitTicks(1);
        break;
    case FINISH_PLAY_DONE:
    default:
        finish(*table);
        break;
    }
}

void Poker5CardDrawPlayScript::startInterval(PokerTable& table, int playing, int skipped) {
    hideAllActions(table);
    // Betting needs two players who can still act. With three hands of which two are all-in, the
    // interval is skipped and play goes to its END state.
    if (draw5Hand.dealtIn >= 2 && table.pot.playersAbleToAct() >= 2) {
        firstAfterDealer(
            table, [](const Player* seat) { return occupied(seat) && seat->isInHand() == IN_HAND_ACTIVE; });
        const Player* first = table.getSeat(table.getCurrentSeat());
        // The pot numbers its players separately from the seats, so the opener is passed by pot
        // index.
        table.pot.beginRound(int16_t(first ? first->getPotIndex() : 0), DRAW5_RAISE_CAP);
        setNextState(playing);
    } else {
        setNextState(skipped);
    }
    waitTicks(1);
}

void Poker5CardDrawPlayScript::nextDiscardSeat(PokerTable& table) {
    // The test comes before the seat moves on: the round began after the dealer, so the dealer's
    // turn is the last. Seats that are not live must pass through here too, or a folded dealer
    // would never end the round.
    const bool last = table.getCurrentSeat() == table.getDealer();
    table.setCurrentSeat(table.nextSeat());
    setNextState(last ? END_DRAW : DISCARD);
}

void Poker5CardDrawPlayScript::discard(PokerTable& table) {
    trace("Poker5CardDrawPlayScript::DISCARD\n");
    Player* seat = table.getSeat(table.getCurrentSeat());
    // Both counts restart for each seat. A departed remote player therefore reaches DRAW with no
    // discards and is shown as standing pat.
    draw5Hand.redrawn = 0;
    draw5Hand.discarded = 0;
    if (!live(seat)) {
        nextDiscardSeat(table);
        waitTicks(0);
        return;
    }
    switch (seat->getKind()) {
    case PLAYER_HUMAN:
        if (DrawChoice* panel = drawChoice())
            panel->open(DRAW_LIMIT, nullptr);
        setNextState(MAKE_DISCARD);
        waitTicks(1);
        return;
    case PLAYER_REMOTE: {
        NetworkMailbox& mailbox = networkMailbox;
        if (seat->departed) {
            setNextState(DRAW);
        } else if (mailbox.discardArrived) {
            // The flag is cleared as the message is used, so the same discard is not applied to a
            // later turn.
            mailbox.discardArrived = 0;
            // Flag k marks the panel's card k, which shows hand position 4 - k.
            int flags[5] = {};
            for (int k = 0; k < 5; ++k)
                flags[4 - k] = mailbox.discardFlags[k] != 0;
            draw5Hand.discarded = discardFlaggedCards(table, *seat, flags);
            layOut(*seat);
            setNextState(DRAW);
        } else {
            // Nothing has come yet: let messages in, name the awaited seat, and look again a tick
            // later through the same state.
            seat->showAction(LABEL_THINKING, 0);
            if (TableNetwork* network = draw5Network()) {
                network->holdMessages(0);
                network->setAwaitedPlayer(table.getCurrentSeat());
            }
            setNextState(DISCARD);
        }
        waitTicks(1);
        return;
    }
    case PLAYER_COMPUTER: {
        // One g serves all five cards, so the whole hand leans toward many or few discards. With g
        // at 4, a card goes when its own number is 4 or less; from 9 up, numbers below 10 all
        // pass.
        const int16_t g = randomBelow(12);
        int flags[5] = {};
        for (int position = 4; position >= 0; --position)
            flags[position] = randomBelow(10) <= g ? 1 : 0;
        draw5Hand.discarded = discardFlaggedCards(table, *seat, flags);
        layOut(*seat);
        setNextState(DRAW);
        waitTicks(4);
        return;
    }
    default:
        nextDiscardSeat(table);
        waitTicks(0);
        return;
    }
}

void Poker5CardDrawPlayScript::makeDiscard(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    DrawChoice* panel = drawChoice();
    // Until the panel answers PANEL_OK this state repeats each tick and changes nothing.
    if (!panel || panel->result() != PANEL_OK) {
        setNextState(MAKE_DISCARD);
        waitTicks(1);
        return;
    }
    trace("Poker5CardDrawPlayScript::MAKE_DISCARD\n");
    int flags[5] = {};
    readDrawMarks(*panel, flags);
    // The message keeps the panel's card order, unlike the hand positions in flags. The receiving
    // side turns it round: message[0] becomes position 4.
    int32_t message[5] = {};
    for (int k = 0; k < 5; ++k)
        message[k] = panel->discardFlag(k) ? 1 : 0;
    draw5Hand.discarded = discardFlaggedCards(table, *seat, flags);
    layOut(*seat);
    if (TableNetwork* network = draw5Network())
        network->sendDiscard(message);
    // Clearing the used answer keeps an old PANEL_OK from being taken for the next one.
    panel->clearResult();
    setNextState(DRAW);
    waitTicks(1);
}

void Poker5CardDrawPlayScript::draw(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    // The labels for one to five cards must follow LABEL_STAND_PAT in order, as the count is added
    // to it.
    seat->showAction(LABEL_STAND_PAT + draw5Hand.discarded, 0);
    if (draw5Hand.redrawn >= draw5Hand.discarded) {
        setNextState(SORT_AFTER_DRAW);
        waitTicks(4);
        return;
    }
    // One card is dealt per visit. With two discards, the first visit makes redrawn 1 and returns
    // to DRAW; the second makes it 2 and goes on to the sort. The next state is set before
    // dealCard(), since the card's arrival resumes the script.
    ++draw5Hand.redrawn;
    setNextState(draw5Hand.redrawn < draw5Hand.discarded ? DRAW : SORT_AFTER_DRAW);
    // The card's arrival wakes the script.
    table.dealCard(seat, 1, 0, this, 0, 0, 0);
}

void Poker5CardDrawPlayScript::sortAfterDraw(PokerTable& table) {
    Player* seat = table.getSeat(table.getCurrentSeat());
    if (seat->getKind() == PLAYER_HUMAN &&
        (seat->isInHand() == IN_HAND_ACTIVE || seat->isInHand() == IN_HAND_ALL_IN))
        seat->sortHand();
    layOut(*seat);
    nextDiscardSeat(table);
    waitTicks(4);
}

void Poker5CardDrawPlayScript::showLoneHand(PokerTable& table) {
    Player* seat = table.getSeat(draw5Hand.lastDealt);
    if (!seat)
        return;
    seat->hideActionLabels();
    seat->sortAndLayout();
    seat->showHandCategory(draw5HandValue(*seat));
}

void Poker5CardDrawPlayScript::showdownPlayer(PokerTable& table) {
    // A negative index means no hand is left to show, and the result follows.
    const int16_t potIndex = table.pot.nextToShow();
    Player* seat = potIndex >= 0 ? table.getSeat(table.seatOfPotIndex(potIndex)) : nullptr;
    if (!seat) {
        setNextState(SHOWDOWN_RESULT);
        waitTicks(10);
        return;
    }
    trace("Poker5CardDrawPlayScript::SHOWDOWN_PLAYER\n");
    seat->sortAndLayout();
    const HandValue value = draw5HandValue(*seat);
    seat->showHandCategory(value);
    // The pot needs the value of each shown hand before awardPot() can compare them.
    table.pot.setHand(potIndex, value);
    setNextState(SHOWDOWN_PLAYER);
    waitTicks(4);
}

void Poker5CardDrawPlayScript::showdownResult(PokerTable& table) {
    trace("Poker5CardDrawPlayScript::SHOWDOWN_RESULT\n");
    const PotResult result = table.pot.awardPot(1);
    // A split is tested first, then a single winner, whose pot index is the result itself. Other
    // negative results pay nobody. Each sharer's part is read with amountWon().
    if (result == POT_SPLIT) {
        for (int16_t n = table.pot.nextUnpaidSeat(); n >= 0; n = table.pot.nextUnpaidSeat())
            if (Player* winner = table.getSeat(table.seatOfPotIndex(n)))
                payWinner(table, *winner, table.pot.amountWon(n));
    } else if (result >= 0) {
        if (Player* winner = table.getSeat(table.seatOfPotIndex(result)))
            payWinner(table, *winner, table.pot.amountWon(int16_t(result)));
    }
    setNextState(NEXT_SHOWDOWN);
    waitSeconds(6);
}

void Poker5CardDrawPlayScript::noCall(PokerTable& table) {
    trace("Poker5CardDrawPlayScript::NO_CALL\n");
    // The whole pot goes to the first live seat without its hand being shown or valued.
    const int16_t potIndex = table.pot.firstLiveSeat();
    if (Player* winner = table.getSeat(table.seatOfPotIndex(potIndex)))
        payWinner(table, *winner, table.pot.potTotal());
    setNextState(FINISH_PLAY);
    const int32_t speed = table.casino().cardSpeed();
    // Speeds 0, 1 and 2 wait 1, 2 and 3 seconds; other values wait 4.
    waitSeconds(speed >= 0 && speed <= 2 ? speed + 1 : 4);
}

void Poker5CardDrawPlayScript::finish(PokerTable& table) {
    trace("Poker5CardDrawPlayScript::FINISH_PLAY_DONE\n");
    for (int32_t s = 0; s < 8; ++s)
        if (Player* seat = table.getSeat(s); occupied(seat))
            seat->setInHand(IN_HAND_ACTIVE);
    table.advanceDealer();
    table.recordHumanResult();
    table.setHandOver();
    // Ending the script comes last, after the dealer, the human's result and the table's hand-over
    // mark are settled.
    endHandScript(*this);
}
