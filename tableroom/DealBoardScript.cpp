/*
 * Takes a board game from empty table to dealt hole cards, one state per call. States 4 and 5
 * alternate until the antes are in, state 6 repeats once per hole card and state 7 once per board
 * card, and state 8 falls to the default branch, which ends the script. The turn state in
 * boardHand carries the pot's answers and the seat counts between calls, and the table's current
 * seat says whose turn it is.
 */
#include "tableroom/DealBoardScript.h"

#include "engine/RandomPool.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"
#include "tableroom/BoardHand.h"

namespace {

// There is no null check, so the current seat must hold a player. The seat moves made before each
// use look for seats in the hand.
Player& current(PokerTable& table) {
    return *table.getSeat(table.getCurrentSeat());
}

} // namespace

void DealBoardScript::run(int newState) {
    Script::run(newState);
    PokerTable& table = *theTable;
    BettingTurnState& turn = boardHand.turn;
    switch (state()) {
    case 0:
        seatsAndDealer();
        break;
    case 1:
        table.placeDealerButton();
        table.deck->shuffle();
        setNextState(2);
        waitTicks(0);
        break;
    case 2:
        table.pot.beginHand(int16_t(turn.dealtIn));
        table.updatePot(0);
        // Other venues skip the ante states and go straight to the hole cards.
        setNextState(table.getVenue() == VENUE_FRIDAY_NIGHT ? 3 : 6);
        waitTicks(0);
        break;
    case 3:
        table.pot.beginAnteRound(table.getAnte(), int16_t(current(table).getPotIndex()));
        setNextState(4);
        waitTicks(0);
        break;
    case 4: {
        BettingTurn ante(turn, BOARD_TURN_RULES);
        turn.potResult = ante.postAnte(table.getAnte());
        table.playChipSound();
        setNextState(5);
        waitTicks(15);
        break;
    }
    case 5:
        // A result of zero or more is the pot place that antes next; a negative one ends the
        // round.
        if (turn.potResult >= 0) {
            moveToPotSeat(table, turn.potResult);
            setNextState(4);
        } else {
            if (turn.potResult == POT_ALL_IN) {
                BettingTurn(turn, BOARD_TURN_RULES).giveBackUncalled();
                turn.noMoreBetting = 1;
            }
            // The antes have moved the current seat, so the deal needs it set back to the first
            // seat after the dealer.
            moveToFirstSeatAfterDealer(table, SEATS_IN_HAND);
            setNextState(6);
        }
        waitTicks(0);
        break;
    case 6:
        // The card's arrival wakes the script: no wait of its own.
        setNextState(6);
        table.dealCard(&current(table), 1, 0, this, 0, 0, 0);
        stepToSeat(table, SEATS_IN_HAND);
        // A pass is over when as many cards have gone out as seats were dealt in. Three seats with
        // two hole cards each take six runs of this state.
        if (++cardsThisPass >= turn.dealtIn) {
            cardsThisPass = 0;
            ++boardHand.dealPasses;
        }
        if (boardHand.dealPasses >= boardHoleCards(table)) {
            if (boardDealsCommunityCards(table)) {
                setNextState(8);
            } else {
                // The same counter now counts the board cards, so it must start again from zero.
                boardHand.dealPasses = 0;
                setNextState(7);
            }
        }
        break;
    case 7: {
        const bool crissCross = table.getDealKind() == DEAL_CRISS_CROSS;
        if (crissCross)
            table.dealCrissCrossCard(table.boardSeat, this);
        else
            table.dealCard(table.boardSeat, 1, 0, this, 1, 0, 0);
        ++boardHand.dealPasses;
        // Criss Cross gets five cards and the other board four. As in state 6, the next state is
        // only reached when something wakes the script.
        setNextState(boardHand.dealPasses < (crissCross ? 5 : 4) ? 7 : 8);
        break;
    }
    default:
        end();
        break;
    }
}

void DealBoardScript::seatsAndDealer() {
    PokerTable& table = *theTable;
    BettingTurnState& turn = boardHand.turn;
    table.clearTableCards(1);
    turn.dealtIn = turn.stillIn = turn.noMoreBetting = 0;
    for (int i = 0; i < 8; ++i) {
        Player* seat = table.getSeat(i);
        // Pot places are handed out without gaps in seat order: if seats 0, 3 and 5 can pay a
        // chip, they get 0, 1 and 2.
        if (seat && seat->getKind() != PLAYER_EMPTY && seat->getMoney() >= table.getChipUnit()) {
            BoardAiSeatMemory::roundAnalysed[i] = -1;
            seat->setInHand(IN_HAND_ACTIVE);
            seat->setPotIndex(turn.dealtIn);
            seat->updateMood();
            seat->countHand();
            ++turn.dealtIn;
            ++turn.stillIn;
        } else if (seat) {
            seat->setInHand(IN_HAND_OUT);
            seat->setPotIndex(-1);
        }
    }
    // Too few players: the script ends before a tournament hand is counted or the dealer moves.
    if (turn.dealtIn < 2) {
        setNextState(8);
        waitTicks(0);
        return;
    }
    if (table.isTournament()) {
        table.countTournamentHand();
        table.updateTournamentLabel();
    }
    table.showHandGameName();
    if (table.getGame() != GAME_DEALERS_CHOICE)
        table.moveDealerForHand();
    boardHand.dealPasses = 0;
    cardsThisPass = 0;
    moveToFirstSeatAfterDealer(table, SEATS_IN_HAND);
    setNextState(1);
    waitTicks(0);
}

void DealBoardScript::end() {
    PokerTable& table = *theTable;
    if (table.getDealKind() == DEAL_CINCINNATI)
        table.placeSplitMarker(randomBelow(4) + 1);
    // A sub-script's client is the script it runs under; ending it deletes this script.
    if (Script* parent = static_cast<Script*>(client)) {
        // This must come before the next call, which destroys the script.
        parent->waitTicks(0);
        parent->setSubScript(nullptr);
    }
}
