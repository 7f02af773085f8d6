/*
 * Plays one turn as a small state machine that waits by returning to the same state a tick later.
 * A human goes from IF_HUMAN through the panels polled in MAKE_PLAY and MAKE_BET; other seats go
 * to IF_COMPUTER, where a computer moves at once and a remote player's message is awaited and then
 * fed into the same two states. The paths meet in cleanUp, which reads draw5Hand.potResult, sets
 * the play script's next state and ends this script.
 */
#include "tableroom/Draw5MakePlayScript.h"

#include "engine/DialogPanel.h"
#include "engine/Trace.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "table/TableGlobals.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/Draw5Actions.h"
#include "tableroom/DrawSteps.h"
#include "tableroom/NetworkMailbox.h"
#include "tableroom/Poker5CardDrawPlayScript.h"
#include "tableroom/TableNetwork.h"
#include "tableroom/TurnPanels.h"

#include <algorithm>

namespace {

constexpr int COMPUTER_PAUSE = 30;

Player* currentSeat(PokerTable& table) {
    return table.getSeat(table.getCurrentSeat());
}

bool playing(const Player* seat) {
    return seat && seat->isInHand() == IN_HAND_ACTIVE;
}

} // namespace

void Draw5MakePlayScript::run(int newState) {
    Script::run(newState);
    PokerTable* table = theTable;
    // Without a table or a current seat the script ends at once, leaving the play script's next
    // state unchanged.
    if (!table || !currentSeat(*table)) {
        endHandScript(*this);
        return;
    }
    Player& seat = *currentSeat(*table);
    switch (newState) {
    case IF_HUMAN:
        trace("Draw5MakePlayScript::IF_HUMAN\n");
        // Both are reset because a cancelled bet comes back here, and the old choice must not be
        // read again.
        remote = false;
        action = 0;
        if (seat.getKind() == PLAYER_HUMAN && playing(&seat)) {
            const int32_t unit = std::max(table->getChipUnit(), 1);
            // A raise needs money beyond the call. With a unit of 5, $40 is 8 units, so facing 8
            // to call the panel is opened with 0 in place of RAISE_NETWORK.
            const bool cannotRaise =
                !table->pot.canCheck() && seat.getMoney() / unit <= table->pot.amountToCall();
            if (TurnPanels* panels = play.turnPanels())
                panels->openAction(cannotRaise ? 0 : ActionPanel::RAISE_NETWORK, 0, 0, 0);
            setNextState(MAKE_PLAY);
        } else {
            // This also takes a human seat that is folded or all-in; ifComputer then passes it by.
            setNextState(IF_COMPUTER);
        }
        waitTicks(1);
        break;
    case MAKE_PLAY:
        makePlay(*table);
        break;
    case MAKE_BET:
        makeBet(*table);
        break;
    case IF_COMPUTER:
        ifComputer(*table);
        break;
    case PLAY_CLEAN_UP:
    default:
        trace("Draw5MakePlayScript::PLAY_CLEAN_UP\n");
        cleanUp(*table);
        break;
    }
}

void Draw5MakePlayScript::makePlay(PokerTable& table) {
    Player& seat = *currentSeat(table);
    TurnPanels* panels = play.turnPanels();
    // Only a local turn reads the panel. A remote turn already has its action from ifComputer, and
    // reading here would overwrite it.
    if (!remote)
        action = panels ? panels->actionResult() : 0;
    // A seat whose player has left would never choose, so it folds. A choice already made still
    // stands.
    if (action == 0 && seat.departed)
        action = TURN_CHOICE_FOLD;
    switch (action) {
    case TURN_CHOICE_BET_RAISE: {
        if (remote) {
            setNextState(MAKE_BET);
            break;
        }
        const int32_t unit = std::max(table.getChipUnit(), 1);
        const bool facing = table.pot.facingBet() != 0;
        // Dollars left once the call is paid: $100 facing 4 units of 5 leaves $80 to raise with.
        const int32_t money = seat.getMoney() - (facing ? table.pot.amountToCall() * unit : 0);
        if (panels)
            panels->openBet(facing, money, unit, money, unit);
        setNextState(MAKE_BET);
        break;
    }
    case TURN_CHOICE_CHECK_CALL:
        if (table.pot.facingBet()) {
            draw5Call(table);
        } else if (table.pot.canCheck()) {
            draw5Hand.potResult = table.pot.check();
            seat.showAction(LABEL_CHECK, 0);
        }
        setNextState(PLAY_CLEAN_UP);
        break;
    case TURN_CHOICE_FOLD:
        seat.showAction(LABEL_FOLD, 0);
        seat.setInHand(IN_HAND_FOLDED);
        seat.hideCards();
        foldDrawHand(table, seat);
        // The pot's answer to the fold tells cleanUp whether play goes on, and with whom.
        draw5Hand.potResult = table.pot.fold();
        setNextState(PLAY_CLEAN_UP);
        break;
    default:
        // Nothing chosen yet, so the same state polls again on the next tick.
        setNextState(MAKE_PLAY);
        break;
    }
    waitTicks(1);
}

void Draw5MakePlayScript::makeBet(PokerTable& table) {
    TurnPanels* panels = play.turnPanels();
    // For a remote turn betResult and bet were filled from the message, so the panels are left
    // out.
    if (!remote) {
        betResult = panels ? panels->betResult() : 0;
        bet = panels ? panels->chosenBet() : 0;
    }
    if (betResult == PANEL_OK) {
        draw5Raise(table, bet);
        setNextState(PLAY_CLEAN_UP);
    } else if (betResult == PANEL_CANCEL) {
        // Cancel returns to the first choice, where the action panel is opened again.
        setNextState(IF_HUMAN);
    } else {
        setNextState(MAKE_BET);
    }
    waitTicks(1);
}

void Draw5MakePlayScript::ifComputer(PokerTable& table) {
    Player& seat = *currentSeat(table);
    TableNetwork* network = draw5Network();
    if (seat.getKind() == PLAYER_COMPUTER && playing(&seat)) {
        draw5ComputerPlay(table);
        setNextState(PLAY_CLEAN_UP);
        // The pause comes after the move, which leaves its label on show before the turn passes
        // on.
        waitTicks(COMPUTER_PAUSE);
        return;
    }
    if (seat.getKind() == PLAYER_REMOTE && playing(&seat)) {
        NetworkMailbox& mailbox = networkMailbox;
        // Marks action and bet as coming from the network, so makePlay and makeBet do not replace
        // them with panel results.
        remote = true;
        // Tested before the mailbox, so a player who has left folds even if a bet has arrived.
        if (seat.departed) {
            action = TURN_CHOICE_FOLD;
            setNextState(MAKE_PLAY);
        } else if (mailbox.betArrived) {
            // The message is consumed here; left set, it would be taken as the next remote
            // player's move.
            mailbox.betArrived = 0;
            action = mailbox.betAction;
            // A bet or raise arrives with its amount, so it is given PANEL_OK and goes straight to
            // MAKE_BET. Other actions go through MAKE_PLAY.
            betResult = action == TURN_CHOICE_BET_RAISE ? PANEL_OK : 0;
            bet = mailbox.betAmount;
            setNextState(action == TURN_CHOICE_BET_RAISE ? MAKE_BET : MAKE_PLAY);
        } else {
            seat.showAction(LABEL_THINKING, 0);
            if (network) {
                network->holdMessages(0);
                network->setAwaitedPlayer(table.getCurrentSeat());
            }
            // Returns here each tick until the message arrives or the player leaves.
            setNextState(IF_COMPUTER);
        }
        waitTicks(1);
        return;
    }
    // A seat that cannot act, such as one folded or all-in, makes no move, so potResult stays as
    // the last move left it.
    setNextState(PLAY_CLEAN_UP);
    waitTicks(4);
}

void Draw5MakePlayScript::cleanUp(PokerTable& table) {
    const PotResult result = draw5Hand.potResult;
    // An interval other than 2 counts as the first.
    const int next = play.interval == 2 ? Poker5CardDrawPlayScript::SECOND_BETTING_INTERVAL
                                        : Poker5CardDrawPlayScript::FIRST_BETTING_INTERVAL;
    const int end = play.interval == 2 ? Poker5CardDrawPlayScript::END_SECOND_BETTING_INTERVAL
                                       : Poker5CardDrawPlayScript::END_FIRST_BETTING_INTERVAL;
    // A result of 0 or more is the pot index of the player to act next. Pot indexes and table
    // seats are numbered separately, so the current seat is advanced until it matches, with a
    // limit of eight steps to keep the loop finite.
    if (result >= 0) {
        play.setNextState(next);
        for (int i = 0; i < 8 && table.getCurrentSeat() != table.seatOfPotIndex(result); ++i)
            table.setCurrentSeat(table.nextSeat());
    } else if (result == POT_ONE_LEFT) {
        play.setNextState(Poker5CardDrawPlayScript::NO_CALL);
    } else {
        // Chips that no one could match go back to their owner, converted from units to dollars: 3
        // units of 5 return $15.
        if (result == POT_ALL_IN && table.pot.returnedAmount() > 0) {
            if (Player* owner = table.getSeat(table.seatOfPotIndex(table.pot.returnedSeat()))) {
                owner->addMoney(table.pot.returnedAmount() * std::max(table.getChipUnit(), 1));
                owner->showMoney();
            }
        }
        play.setNextState(end);
    }
    // Comes last because the parent deletes this script, so the play script's next state must
    // already be set.
    endHandScript(*this);
}
