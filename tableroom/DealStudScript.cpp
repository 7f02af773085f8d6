/*
 * Seats the players of a stud hand, takes the antes and deals the face-down cards, one state per
 * call. chooseSeats() does all the seating in the first call, states 4 and 5 loop over the antes,
 * and state 6 repeats once per card. The hand state from studHand() and the table's current seat
 * link the calls. Any state past 6 ends the script and wakes its parent.
 */
#include "tableroom/DealStudScript.h"

#include "opponents/decisions/StudAi.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/StudSeats.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/StudHandState.h"
#include "tableroom/StudTurnRules.h"

namespace {

constexpr int SEATS = 8;

} // namespace

// Works in two rounds: the first admits whoever can pay a chip, the second numbers those who
// remain after any have been sat out. The dealer is placed in between, since the search for who
// sits out comes after it.
void DealStudScript::chooseSeats() {
    PokerTable& table = *theTable;
    StudHandState& hand = studHand();
    table.clearTableCards(1);
    hand.noMoreBetting = 0;
    hand.dealtIn = 0;
    hand.stillIn = 0;
    for (int seat = 0; seat < SEATS; ++seat) {
        Player* player = table.getSeat(seat);
        if (!player)
            continue;
        if (player->getKind() != PLAYER_EMPTY && player->getMoney() >= table.getChipUnit()) {
            studAiForgetSeat(int16_t(seat));
            player->setInHand(IN_HAND_ACTIVE);
            player->setPotIndex(hand.dealtIn++);
        } else {
            player->setInHand(IN_HAND_OUT);
            player->setPotIndex(-1);
        }
    }
    // run() reads the same count and goes straight to the end.
    if (hand.dealtIn < 2)
        return;

    table.showHandGameName();
    // Dealer's Choice chose the dealer of its hand already.
    if (table.getGame() != GAME_DEALERS_CHOICE)
        table.moveDealerForHand();
    table.placeDealerButton();

    hand.dealPasses = 0;
    table.setCurrentSeat(table.getDealer());
    stepToSeat(*theTable, SEATS_IN_HAND);

    if (table.getDealKind() == DEAL_SEVEN_STUD) {
        // Seven cards each for eight players would take 56 of the 52 cards, while seven players
        // need 49. The loop gives up if no seat is offered to sit out.
        while (hand.dealtIn > 7) {
            const int32_t seat = studSeatToSitOut(table);
            if (seat < 0)
                break;
            table.getSeat(seat)->setInHand(IN_HAND_OUT);
            --hand.dealtIn;
        }
        // The first seat dealt to may have been the one sat out.
        table.setCurrentSeat(table.getDealer());
        stepToSeat(*theTable, SEATS_IN_HAND);
    }

    // Sitting a seat out leaves a gap in the first numbering. If place 3 of 0 to 7 goes, the
    // recount closes the rest up to 0 to 6, which matches the count given to beginHand().
    hand.dealtIn = 0;
    hand.stillIn = 0;
    for (int seat = 0; seat < SEATS; ++seat) {
        Player* player = table.getSeat(seat);
        if (!player)
            continue;
        if (player->isInHand() == IN_HAND_ACTIVE) {
            player->setPotIndex(hand.dealtIn);
            // Done in this round and not the first, so a player who was sat out has no hand
            // counted.
            player->updateMood();
            player->countHand();
            ++hand.dealtIn;
            ++hand.stillIn;
        } else {
            player->setPotIndex(-1);
        }
    }
    if (table.isTournament()) {
        table.countTournamentHand();
        table.updateTournamentLabel();
    }
}

void DealStudScript::end() {
    if (auto* parent = static_cast<Script*>(client)) {
        parent->waitTicks(0);
        parent->setSubScript(nullptr); // deletes this script
    }
}

void DealStudScript::run(int newState) {
    Script::run(newState);
    PokerTable* table = theTable;
    if (!table) {
        end();
        return;
    }
    StudHandState& hand = studHand();
    switch (newState) {
    case 0:
        chooseSeats();
        cardsThisPass = 0;
        setNextState(hand.dealtIn < 2 ? 7 : 1);
        waitTicks(0);
        break;
    case 1:
        if (table->deck)
            table->deck->shuffle();
        setNextState(2);
        waitTicks(0);
        break;
    case 2:
        table->pot.beginHand(int16_t(hand.dealtIn));
        table->updatePot(0);
        setNextState(3);
        waitTicks(0);
        break;
    case 3: {
        const Player* player = table->getSeat(table->getCurrentSeat());
        // Antes are taken here at every venue. Place 0 stands in if the current seat has no
        // player.
        table->pot.beginAnteRound(table->getAnte(), int16_t(player ? player->getPotIndex() : 0));
        setNextState(4);
        waitTicks(0);
        break;
    }
    case 4:
        hand.potResult = BettingTurn(hand, studTurnRules()).postAnte(table->getAnte());
        table->playChipSound();
        setNextState(5);
        waitTicks(15);
        break;
    case 5:
        // Both results end the ante round and bring the turn back to the first seat after the
        // dealer. All in also returns the part nobody matched and stops betting for the hand.
        if (hand.potResult == POT_ROUND_OVER || hand.potResult == POT_ALL_IN) {
            table->setCurrentSeat(table->getDealer());
            stepToSeat(*theTable, SEATS_IN_HAND);
            if (hand.potResult == POT_ALL_IN) {
                BettingTurn(hand, studTurnRules()).giveBackUncalled();
                hand.noMoreBetting = 1;
            }
            setNextState(6);
        } else if (hand.potResult >= 0) {
            // The result is a pot place, not a seat number, and has to be converted.
            table->setCurrentSeat(table->seatOfPotIndex(hand.potResult));
            setNextState(4);
        } else {
            // Nobody left to ante: the cards are dealt all the same.
            table->setCurrentSeat(table->getDealer());
            stepToSeat(*theTable, SEATS_IN_HAND);
            setNextState(6);
        }
        waitTicks(0);
        break;
    case 6: {
        Player* player = table->getSeat(table->getCurrentSeat());
        // The player to serve was fetched first, so the turn can move on before the card is dealt.
        stepToSeat(*theTable, SEATS_IN_HAND);
        if (++cardsThisPass == hand.dealtIn) {
            cardsThisPass = 0;
            ++hand.dealPasses;
        }
        // Five-card stud deals one face-down card each and the other kinds two: with six players
        // that is 6 or 12 runs of this state.
        const int passes = table->getDealKind() == DEAL_FIVE_STUD ? 1 : 2;
        setNextState(hand.dealPasses < passes ? 6 : 7);
        // The card's movement wakes the script.
        wakeTick = 0;
        table->dealCard(player, 1, 0, this, 0, FACEUP_NONE, 0);
        break;
    }
    default:
        end();
        break;
    }
}
