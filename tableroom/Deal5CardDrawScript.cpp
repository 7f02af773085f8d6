/*
 * Runs the deal of one network hand as a chain of states, a step per call of run(). SHUFFLE
 * repeats until the sync of the hand is in the mailbox, then SETUP_POT_INDEX fixes who plays, and
 * FIGURE_ANTE and DEAL each serve one seat per call, going round until they reach the dealer's
 * seat. The counts shared by these steps live in draw5Hand, and the table's current seat carries
 * the turn from call to call. Synchronising has to come before the pot places are numbered,
 * because both the seats and the dealer come from it.
 */
#include "tableroom/Deal5CardDrawScript.h"

#include "cards/Deck.h"
#include "engine/Game.h"
#include "engine/RandomPool.h"
#include "engine/Trace.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "table/TableGlobals.h"
#include "table/TableServices.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/Draw5Actions.h"
#include "tableroom/NetworkMailbox.h"
#include "tableroom/TableNetwork.h"

#include <algorithm>

namespace {

// A pass ends at the dealer's seat, so five passes bring five cards to each seat in the hand.
constexpr int DEAL_PASSES = 5;

// A seat that went all in on its ante still counts, so it gets its cards. A missing seat is simply
// not dealt in.
bool dealtIn(const Player* seat) {
    return seat && seat->getKind() != PLAYER_EMPTY &&
           (seat->isInHand() == IN_HAND_ACTIVE || seat->isInHand() == IN_HAND_ALL_IN);
}

// Seats run from 0 to 7 and wrap: 3 is followed by 4, and 7 by 0.
int32_t after(int32_t seat) {
    return seat >= 7 ? 0 : seat + 1;
}

// Acts only on a seat marked departed and clears the mark, so a second call does nothing. The
// caller uses it for seats left out of the deal, so a departed player who is dealt in keeps the
// seat for this hand.
void emptyDepartedSeat(Player* player) {
    if (!player->departed)
        return;
    player->departed = 0;
    player->setKind(PLAYER_EMPTY);
    player->setPersonality(-1);
    player->hideSeat();
}

} // namespace

void Deal5CardDrawScript::run(int newState) {
    Script::run(newState);
    PokerTable* table = theTable;
    if (!table) {
        endHandScript(*this);
        return;
    }
    switch (newState) {
    case SETUP:
        trace("Deal5CardDrawScript::SETUP\n");
        table->clearTableCards(1);
        table->setChipUnit(1);
        // deal() counts its passes up in here, so the counts of the hand before must be gone
        // first.
        draw5Hand = {};
        table->setCurrentSeat(table->getDealer());
        waitTicks(1);
        break;
    case SHUFFLE:
        trace("Deal5CardDrawScript::SHUFFLE\n");
        // While the sync is incomplete the state names itself as the next one and tries again a
        // tick later.
        if (!synchronise(*table)) {
            setNextState(SHUFFLE);
            waitTicks(1);
            return;
        }
        setNextState(SETUP_POT_INDEX);
        waitTicks(4);
        break;
    case SETUP_POT_INDEX:
        trace("Deal5CardDrawScript::SETUP_POT_INDEX\n");
        setupPotIndex(*table);
        break;
    case FIGURE_ANTE:
        trace("Deal5CardDrawScript::FIGURE_ANTE\n");
        figureAnte(*table);
        break;
    case DEAL:
        deal(*table);
        break;
    case CLEAN_UP:
    default:
        trace("Deal5CardDrawScript::CLEAN_UP\n");
        // Online, a deal that found no players also ends the network game, after the room to go to
        // next is set.
        if (TableNetwork* network = draw5Network(); network && draw5Hand.dealtIn == 0) {
            if (theGame)
                theGame->setNextRoom(ROOM_POKER_ZARN);
            network->gameClose();
        }
        endHandScript(*this);
        break;
    }
}

// The seed, the dealer and the seats of the game master's sync of this hand, all before anything
// depends on them: the pot's places are numbered from the dealer, so every peer pays the odd chip
// alike, and the seats dealt in are the game master's, whichever leave or join a peer took first.
bool Deal5CardDrawScript::synchronise(PokerTable& table) {
    NetworkMailbox& mailbox = networkMailbox;
    TableNetwork* network = draw5Network();
    if (network && network->gameMasterIndex() == table.casino().netMyPlayer()) {
        // The game master syncs every hand after the first (whose sync the table's build sent).
        if (!(mailbox.seedArrived && mailbox.dealerArrived))
            network->sendDeckSync();
        if (!mailbox.seatsArrived)
            sendHandSeats(table, *network);
    }
    // The game master passes the same test as its peers: it too goes on only once all three marks
    // are set in its own mailbox.
    if (network && !(mailbox.seedArrived && mailbox.dealerArrived && mailbox.seatsArrived)) {
        ++syncWaits;
        network->holdMessages(0);
        network->setAwaitedPlayer(network->gameMasterIndex());
        return false;
    }
    // The -1 makes setupPotIndex() leave the seats as they are. A mask of eight seats is at most
    // 255, so it is never mistaken for it.
    handSeats = network ? mailbox.handSeats : -1;
    if (table.deck) {
        // The new seed must be in the pool before the shuffle, or the peers would not get the same
        // card order.
        if (mailbox.deckSyncPending && table.deck->pool)
            table.deck->pool->reseed(uint32_t(mailbox.deckSeed));
        table.deck->resetCards();
        table.deck->shuffle();
    }
    table.restartDeck();
    if (mailbox.deckSyncPending) {
        // Keeps a received seat number usable as a seat: 9 would become 7, and -1 would become 0.
        table.setDealer(std::clamp(mailbox.dealerSeat, 0, 7));
        table.setCurrentSeat(table.getDealer());
    }
    // With the marks cleared, the next hand has to wait for its own sync instead of running on
    // this one.
    mailbox.deckSyncPending = 0;
    mailbox.seedArrived = 0;
    mailbox.dealerArrived = 0;
    mailbox.seatsArrived = 0;
    if (network)
        network->setAwaitedPlayer(-1);
    draw5Hand.dealtIn = 0;
    return true;
}

// The game master deals in the seats playing at its table whose players have not left.
void Deal5CardDrawScript::sendHandSeats(PokerTable& table, TableNetwork& network) {
    int32_t dealt = 0;
    int32_t money[8] = {};
    for (int32_t seat = 0; seat < 8; ++seat) {
        const Player* player = table.getSeat(seat);
        if (!player)
            continue;
        money[seat] = std::max(player->getMoney(), 0);
        // Bit n stands for seat n, so seats 0, 2 and 5 give 1 + 4 + 32 = 37. The money goes out
        // for seats that are not dealt in as well.
        if (player->getKind() != PLAYER_EMPTY && player->isInHand() == IN_HAND_ACTIVE && !player->departed)
            dealt |= 1 << seat;
    }
    network.sendHandSeats(dealt, money);
}

// The seats the game master deals in are in the hand here, with the master's money (a newcomer's
// chips may not have been read yet); a seat whose player left and is not dealt in is emptied.
void Deal5CardDrawScript::seatTheMastersPlayers(PokerTable& table) {
    const NetworkMailbox& mailbox = networkMailbox;
    const int32_t me = table.casino().netMyPlayer();
    for (int32_t seat = 0; seat < 8; ++seat) {
        Player* player = table.getSeat(seat);
        if (!player)
            continue;
        if (!(handSeats & (1 << seat))) {
            emptyDepartedSeat(player);
            player->setInHand(IN_HAND_OUT);
        } else if (player->getKind() == PLAYER_EMPTY) {
            trace("Deal5CardDrawScript: seat %d is dealt in by the game master but empty here.\n", seat);
        } else {
            player->setInHand(IN_HAND_ACTIVE);
            // The local player's own money is left alone; only the other seats take the master's
            // figure.
            if (seat != me && player->getMoney() != mailbox.handMoney[seat]) {
                player->setMoney(mailbox.handMoney[seat]);
                player->showMoney();
            }
        }
    }
}

// Numbers the pot places round the table from the seat after the dealer. With the dealer at 6 and
// seats 1, 4 and 6 playing, they get places 0, 1 and 2, and lastDealt ends as 6.
void Deal5CardDrawScript::setupPotIndex(PokerTable& table) {
    if (handSeats >= 0)
        seatTheMastersPlayers(table);
    int32_t seat = after(table.getDealer());
    for (int i = 0; i < 8; ++i, seat = after(seat)) {
        Player* player = table.getSeat(seat);
        if (player && player->getKind() != PLAYER_EMPTY && player->isInHand() == IN_HAND_ACTIVE) {
            player->setPotIndex(draw5Hand.dealtIn++);
            draw5Hand.lastDealt = seat;
        } else if (player) {
            player->setInHand(IN_HAND_OUT);
            player->setPotIndex(-1);
        }
    }
    // Leaving here also keeps the ante below from being divided by zero players.
    if (draw5Hand.dealtIn == 0) {
        setNextState(CLEAN_UP);
        waitTicks(1);
        return;
    }
    // The button moves on to a seat in the hand, in eight moves at most. This follows the
    // numbering, so the places still count from the synchronised dealer.
    for (int i = 0; i < 8 && !dealtIn(table.getSeat(table.getDealer())); ++i)
        table.advanceDealer();
    const int32_t unit = std::max(table.getChipUnit(), 1);
    // Counted in chip units, rounded down, but at least 1: a stake of 1000 with four players and a
    // unit of 1 gives 1000 / 10 / 4 = 25.
    const int32_t ante = std::max(table.casino().networkStartingStake() / 10 / draw5Hand.dealtIn / unit, 1);
    table.setAnte(ante);
    table.setCurrentSeat(after(table.getDealer()));
    // A lone player gets cards but pays no ante, and no pot is opened.
    if (draw5Hand.dealtIn >= 2) {
        table.pot.beginHand(int16_t(draw5Hand.dealtIn));
        table.pot.beginAnteRound(ante, 0);
        setNextState(FIGURE_ANTE);
    } else {
        setNextState(DEAL);
    }
    waitTicks(1);
}

void Deal5CardDrawScript::figureAnte(PokerTable& table) {
    const int32_t seat = table.getCurrentSeat();
    Player* player = table.getSeat(seat);
    if (dealtIn(player)) {
        const int32_t unit = std::max(table.getChipUnit(), 1);
        const int32_t ante = table.getAnte();
        const int32_t units = player->getMoney() / unit;
        PotResult result;
        // Having exactly the ante is already all in: with an ante of 25, a player with 26 units
        // keeps one, and a player with 25 stakes them all.
        if (units > ante) {
            player->subtractMoney(ante * unit);
            result = table.pot.postAnte();
        } else {
            player->subtractMoney(units * unit);
            player->showAction(LABEL_ALL_IN, 0);
            player->setInHand(IN_HAND_ALL_IN);
            result = table.pot.postAnteAllIn(std::max(units, 1));
        }
        player->showMoney();
        table.updatePot(0);
        // The pot names the owner of a returned stake by pot place and counts it in units, so both
        // are converted before the money goes back.
        if (result == POT_ALL_IN && table.pot.returnedAmount() > 0) {
            if (Player* owner = table.getSeat(table.seatOfPotIndex(table.pot.returnedSeat()))) {
                owner->addMoney(table.pot.returnedAmount() * unit);
                owner->showMoney();
            }
        }
        table.playChipSound();
    }
    table.setCurrentSeat(after(seat));
    // The round began after the dealer, so the dealer's seat is the last to pay.
    setNextState(seat == table.getDealer() ? DEAL : FIGURE_ANTE);
    waitTicks(1);
}

void Deal5CardDrawScript::deal(PokerTable& table) {
    table.placeDealerButton();
    if (draw5Hand.dealtIn >= 2)
        table.updatePot(0);
    const int32_t seat = table.getCurrentSeat();
    table.setCurrentSeat(after(seat));
    // The pass is counted at the dealer's seat even if that seat gets no card, and before the next
    // state is chosen. The fifth count leads to CLEAN_UP.
    if (seat == table.getDealer())
        ++draw5Hand.dealPass;
    setNextState(draw5Hand.dealPass < DEAL_PASSES ? DEAL : CLEAN_UP);
    Player* player = table.getSeat(seat);
    if (dealtIn(player)) {
        // The card's arrival wakes the script.
        table.dealCard(player, 1, 0, this, 0, 0, 0);
        return;
    }
    // No card is on its way to a seat that is out, so the script has to wake itself.
    waitTicks(0);
}
