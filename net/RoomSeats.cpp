/*
 * Carries out the network game's seat requests on the table of the poker room on screen. Seats are
 * looked up through seatOf, so without a room, a table or such a seat the queries answer 0 or
 * false and the changes do nothing. The class keeps no state and reads currentPokerRoom afresh in
 * each call, so it can outlive any one room.
 */
#include "net/RoomSeats.h"

#include "engine/Script.h"
#include "engine/Trace.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TableRoomGlobals.h"

namespace {

// The personality a remote player's seat takes.
constexpr int32_t REMOTE_PERSONALITY = 12;
constexpr int32_t ACTION_SITS_IN = 200;
constexpr int32_t ACTION_SITS_OUT = 201;

// A non-null result also proves that currentPokerRoom and its table exist, which markLeft,
// seatNewcomer and playsThisHand rely on.
Player* seatOf(int seat) {
    if (!currentPokerRoom || !currentPokerRoom->table || seat < 0 || seat >= RoomPoker::SEATS)
        return nullptr;
    return currentPokerRoom->table->getSeat(seat);
}

} // namespace

bool RoomSeats::ready() const {
    return currentPokerRoom && currentPokerRoom->table;
}

bool RoomSeats::hasSeat(int seat) const {
    return seatOf(seat) != nullptr;
}

int32_t RoomSeats::money(int seat) const {
    const Player* player = seatOf(seat);
    return player ? player->getMoney() : 0;
}

void RoomSeats::setMoney(int seat, int32_t money, bool show) {
    if (Player* player = seatOf(seat)) {
        player->setMoney(money);
        if (show)
            player->showMoney();
    }
}

void RoomSeats::anteChoice(int seat, bool in) {
    // An answer read once the hand is dealt came too late for it (a newcomer's, whom the game
    // master counted as decided): the hand's seats stay as dealt.
    if (currentPokerRoom && currentPokerRoom->table && !currentPokerRoom->table->isHandOver()) {
        trace("RoomSeats: seat %d's ante choice came after the deal; ignored.\n", seat);
        return;
    }
    if (Player* player = seatOf(seat)) {
        player->setInHand(in ? 1 : 0);
        player->showAction(in ? ACTION_SITS_IN : ACTION_SITS_OUT, 0);
        // Set for both answers, because sitting out is a decision too.
        player->anteDecided = 1;
    }
}

void RoomSeats::markLeft(int seat) {
    if (Player* player = seatOf(seat)) {
        player->departed = 1;
        hideSeatButton(currentPokerRoom->tablePanels, seat);
    }
}

void RoomSeats::seatNewcomer(int seat) {
    Player* player = seatOf(seat);
    if (!player)
        return;
    player->departed = 0;
    // A newcomer counts as having decided, and as out of the hand, until anteChoice says
    // otherwise; its stack of 0 stands until setMoney brings the real one.
    player->anteDecided = 1;
    player->setKind(PLAYER_REMOTE);
    player->setPersonality(REMOTE_PERSONALITY);
    player->setMoney(0);
    player->setInHand(0);
    player->createNameLabel();
    player->showSeat();
    showSeatButton(currentPokerRoom->tablePanels, seat);
}

int32_t RoomSeats::dealer() const {
    return ready() ? currentPokerRoom->table->getDealer() : 0;
}

// A seat with a player in it is not enough: a hand must be running, and the player must have a pot
// index and still be in.
bool RoomSeats::playsThisHand(int seat) const {
    const Player* player = seatOf(seat);
    return player && !currentPokerRoom->table->isHandOver() && player->getPotIndex() >= 0 &&
           player->isInHand() != 0;
}

void RoomSeats::wakeTable() {
    if (currentPokerRoom && currentPokerRoom->script)
        currentPokerRoom->script->waitTicks(0);
}
