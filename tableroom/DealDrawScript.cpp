/*
 * Prepares a draw hand and deals it, one state per call. Seating fills the counts in drawTurn that
 * the pot and the deal rely on, the ante states loop through the BettingTurn built on that same
 * state, and DEAL repeats once per card. The table's current seat carries the turn through antes
 * and deal. The last state wakes the parent script and hands control back to it.
 */
#include "tableroom/DealDrawScript.h"

#include "opponents/decisions/DrawAiSeatMemory.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawTurnRules.h"

namespace {

constexpr int DEAL_PASSES = 5;
constexpr int ANTE_CHIP_PAUSE = 15;

// Tests for not being out rather than for being active, so a seat that went all in on its ante is
// still dealt cards.
bool inHand(const PokerTable& table, int32_t seat) {
    const Player* player = table.getSeat(seat);
    return player && player->isInHand() != IN_HAND_OUT;
}

} // namespace

void DealDrawScript::run(int newState) {
    Script::run(newState);
    PokerTable* table = theTable;
    // Without a table the parent is still woken, or it would go on waiting for this script.
    if (!table) {
        if (auto* parent = static_cast<Script*>(client)) {
            parent->waitTicks(0);
            parent->setSubScript(nullptr);
        }
        return;
    }
    BettingTurnState& turn = drawTurn;
    switch (newState) {
    case SEATING:
        seating();
        break;
    case SHUFFLE:
        table->placeDealerButton();
        if (table->deck)
            table->deck->shuffle();
        waitTicks(0);
        break;
    case OPEN_POT:
        table->pot.beginHand(static_cast<int16_t>(turn.dealtIn));
        table->updatePot(0);
        drawHand.anteMultiplier = 1;
        setNextState(table->getVenue() == VENUE_FRIDAY_NIGHT ? BEGIN_ANTES : DEAL);
        waitTicks(0);
        break;
    case BEGIN_ANTES: {
        const Player* seat = table->getSeat(table->getCurrentSeat());
        table->pot.beginAnteRound(table->getAnte(), static_cast<int16_t>(seat ? seat->getPotIndex() : 0));
        waitTicks(0);
        break;
    }
    case POST_ANTE:
        // The result is kept in the shared turn state because the next seat is chosen in a later
        // call, after the pause for the chips.
        turn.potResult = drawPostAnte(betting);
        table->playChipSound();
        waitTicks(ANTE_CHIP_PAUSE);
        break;
    case NEXT_ANTE:
        nextAnte();
        break;
    case DEAL:
        deal();
        break;
    case DONE:
    default:
        if (auto* parent = static_cast<Script*>(client)) {
            parent->waitTicks(0);
            // Deletes this script: nothing may follow.
            parent->setSubScript(nullptr);
        }
        break;
    }
}

void DealDrawScript::seating() {
    PokerTable& table = *theTable;
    BettingTurnState& turn = drawTurn;
    table.clearTableCards(1);
    turn.noMoreBetting = 0;
    turn.dealtIn = 0;
    turn.stillIn = 0;
    for (int32_t s = 0; s < 8; ++s) {
        Player* player = table.getSeat(s);
        // The bluff marks are cleared ahead of the null check, so they are reset for a seat
        // without a player too.
        DrawAiSeatMemory::drawOneBluff[s] = 0;
        DrawAiSeatMemory::standPatBluff[s] = 0;
        if (!player)
            continue;
        player->openedPot = 0;
        player->cardsDrawn = -1;
        // One chip is the least needed to play. Those who qualify are numbered from 0 without
        // gaps, as beginHand() is given only their count.
        if (player->getKind() != PLAYER_EMPTY && player->getMoney() >= table.getChipUnit()) {
            DrawAiSeatMemory::intervalAnalysed[s] = 0;
            player->setInHand(IN_HAND_ACTIVE);
            player->setPotIndex(turn.dealtIn);
            player->updateMood();
            player->countHand();
            ++turn.dealtIn;
            ++turn.stillIn;
        } else {
            player->setInHand(IN_HAND_OUT);
            player->setPotIndex(-1);
        }
    }
    // With fewer than two players the hand is dropped before the tournament count and the dealer
    // change.
    if (turn.dealtIn < 2) {
        setNextState(DONE);
        waitTicks(0);
        return;
    }
    if (table.isTournament()) {
        table.countTournamentHand();
        table.updateTournamentLabel();
    }
    table.showHandGameName();
    // A Dealer's Choice dealer was chosen before the deal.
    if (table.getGame() != GAME_DEALERS_CHOICE)
        table.moveDealerForHand();
    drawHand.dealPass = 0;
    dealtThisPass = 0;
    moveToFirstSeatAfterDealer(table, SEATS_IN_HAND);
    setNextState(SHUFFLE);
    waitTicks(0);
}

// Goes back to POST_ANTE as long as another seat is found to pay, and otherwise on to the cards.
void DealDrawScript::nextAnte() {
    setNextState(nextAnteSeat(betting, false) ? POST_ANTE : DEAL);
    waitTicks(0);
}

void DealDrawScript::deal() {
    PokerTable& table = *theTable;
    const int32_t seat = table.getCurrentSeat();
    // A seat that is out is passed over without touching the pass count.
    if (!inHand(table, seat)) {
        table.setCurrentSeat(table.nextSeat());
        setNextState(DEAL);
        waitTicks(0);
        return;
    }
    // Counts cards, not seats passed: with four players the fourth card closes a pass, and the
    // twentieth brings dealPass to 5 and the deal to its end.
    if (++dealtThisPass >= drawTurn.dealtIn) {
        dealtThisPass = 0;
        ++drawHand.dealPass;
    }
    setNextState(drawHand.dealPass < DEAL_PASSES ? DEAL : DONE);
    // The turn moves on before the card leaves, so the next call finds the next seat; the card
    // itself goes to the seat remembered above.
    stepToSeat(table, SEATS_IN_HAND);
    // The card's arrival wakes the script.
    table.dealCard(table.getSeat(seat), 1, 0, this, 0, 0, 0);
}
