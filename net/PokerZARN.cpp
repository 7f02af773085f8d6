/*
 * Carries a poker game between peers: it sends the local player's moves and the game master's
 * hand-start messages, and acts on incoming game messages once acceptable() has passed them. Bets,
 * discards, the deck seed, the dealer and the dealt-in seats go into the shared networkMailbox,
 * each with an arrived flag. Ante answers, stacks and departures change the seats at once through
 * NetSeats. The seed, dealer and hand seats that the game master sends go into its own mailbox
 * too, so that both sides work from the same values.
 */
#include "net/PokerZARN.h"

#include "engine/Trace.h"
#include "net/NetSeats.h"
#include "net/RoomSeats.h"
#include "platform/MessageBox.h"
#include "tableroom/NetworkMailbox.h"

#include <algorithm>
#include <cstring>

// Seats passed in stay the caller's and must outlive this object. Without them it makes a
// RoomSeats of its own, so exactly one of the two pointers is set.
PokerZARN::PokerZARN(std::unique_ptr<NetSession> session, NetSeats* seats)
    : NetGame("YarloPoker", std::move(session)), givenSeats(seats) {
    if (!givenSeats)
        roomSeats = new RoomSeats;
}

PokerZARN::~PokerZARN() {
    // Null when the caller gave its own seats, and then the delete does nothing.
    delete roomSeats;
}

NetSeats& PokerZARN::seats() {
    return givenSeats ? *givenSeats : *roomSeats;
}

// Repeats the choice made in seats(), which is not const and cannot be called here.
bool PokerZARN::seatsReady() const {
    return givenSeats ? givenSeats->ready() : roomSeats->ready();
}

void PokerZARN::startSession() {
    NetGame::startSession();
    // The others learn this player's stack from this message, so myChips must hold the stake
    // before the session starts.
    sendMessage(CHIPS_MESSAGE, &myChips, sizeof myChips);
}

bool PokerZARN::acceptable(const NetMessage& message, int gameMaster, const int present[8],
                           int32_t senderMoney) {
    const int sender = message.sender;
    // The index is checked before present is read with it; a message from an empty seat is refused
    // whatever its type.
    if (sender < 0 || sender >= MAX_PLAYERS || !present[sender])
        return false;
    auto flag = [](int32_t value) { return value == 0 || value == 1; };
    switch (message.type) {
    case DEAL_MESSAGE:
    case SYNC_DECKS:
        return sender == gameMaster;
    case DEALER_MESSAGE: {
        // The button passes on from the last hand's dealer, who may have left since: the deal moves
        // it on to a seat in the hand.
        const int32_t seat = message.intAt(0);
        return sender == gameMaster && seat >= 0 && seat < MAX_PLAYERS;
    }
    case JIP_MESSAGE:
    case HAND_SEATS_MESSAGE: {
        if (sender != gameMaster)
            return false;
        // HAND_SEATS_MESSAGE begins with the mask, so its eight stacks are values 1 to 8; in
        // JIP_MESSAGE they are values 0 to 7.
        const size_t first = message.type == HAND_SEATS_MESSAGE ? 1 : 0;
        if (first && (message.intAt(0) < 0 || message.intAt(0) > 0xFF))
            return false;
        for (size_t i = first; i < first + 8; ++i)
            if (message.intAt(i) < 0)
                return false;
        return true;
    }
    case REMOVE_PLAYER_MESSAGE: {
        const int32_t player = message.intAt(0);
        return sender == gameMaster && player >= 0 && player < MAX_PLAYERS;
    }
    case ANTE_MESSAGE:
        return flag(message.intAt(0));
    case BET_MESSAGE: {
        const int32_t action = message.intAt(0);
        if (action == 1 || action == 3)
            return true;
        const int32_t amount = message.intAt(1);
        // With 300 known as the sender's money, action 2 may carry 1 to 300. When the money is
        // unknown (-1) only the lower limit holds.
        return action == 2 && amount >= 1 && (senderMoney < 0 || amount <= senderMoney);
    }
    case DISCARD_MESSAGE:
        for (size_t i = 0; i < 5; ++i)
            if (!flag(message.intAt(i)))
                return false;
        return true;
    case CHIPS_MESSAGE:
        return message.intAt(0) >= 0;
    // A type without a case is refused, so a new game message needs a case here as well as in
    // handleGameMessage.
    default:
        return false;
    }
}

void PokerZARN::handleGameMessage(const NetMessage& message) {
    NetSeats& table = seats();
    const int sender = message.sender;
    // Without a table or a seat there is no stack to hold a bet against, so the money goes in as
    // -1.
    const int32_t senderMoney = table.ready() && table.hasSeat(sender) ? table.money(sender) : -1;
    if (!acceptable(message, gameMasterIndex(), present, senderMoney)) {
        misbehaved(sender, "a message out of place or out of range");
        return;
    }
    NetworkMailbox& mailbox = networkMailbox;
    switch (message.type) {
    case ANTE_MESSAGE:
        // Someone who joined in progress takes no part in the current hand: antes, deals, bets,
        // discards and hand seats are dropped until JIP_MESSAGE clears the flag.
        if (joinedInProgress)
            return;
        trace("PokerZARN::ANTE_MESSAGE\n");
        if (table.hasSeat(sender))
            table.anteChoice(sender, message.intAt(0) == 1);
        break;
    case DEAL_MESSAGE:
        if (joinedInProgress)
            return;
        trace("PokerZARN::DEAL_MESSAGE\n");
        table.wakeTable();
        break;
    case BET_MESSAGE:
        if (joinedInProgress)
            return;
        trace("PokerZARN::BET_MESSAGE\n");
        // The mailbox has room for a single bet, which a second one would overwrite; messages are
        // put on hold as it is filled.
        holdMessages(1);
        mailbox.betArrived = 1;
        mailbox.betAction = message.intAt(0);
        // Written for action 2 only. After actions 1 and 3 betAmount still has its former value
        // and means nothing.
        if (mailbox.betAction == 2)
            mailbox.betAmount = message.intAt(1);
        break;
    // Seed and dealer come in two messages with an arrived flag each, and either one sets
    // deckSyncPending. A player still joining takes them too.
    case SYNC_DECKS:
        trace("PokerZARN::SYNC_DECKS\n");
        mailbox.deckSeed = message.intAt(0);
        mailbox.deckSyncPending = 1;
        mailbox.seedArrived = 1;
        break;
    case DISCARD_MESSAGE:
        if (joinedInProgress)
            return;
        trace("PokerZARN::DISCARD_MESSAGE\n");
        holdMessages(1);
        for (size_t i = 0; i < 5; ++i)
            mailbox.discardFlags[i] = message.intAt(i);
        mailbox.discardArrived = 1;
        break;
    case DEALER_MESSAGE:
        trace("PokerZARN::DEALER_MESSAGE\n");
        mailbox.dealerSeat = message.intAt(0);
        mailbox.deckSyncPending = 1;
        mailbox.dealerArrived = 1;
        break;
    case JIP_MESSAGE:
        if (!joinedInProgress)
            return;
        trace("PokerZARN::JIP_MESSAGE\n");
        for (int seat = 0; seat < MAX_PLAYERS; ++seat) {
            // Kept for empty seats as well, while the table's money changes only where a player is
            // present.
            seatChips[seat] = message.intAt(size_t(seat));
            if (present[seat] && table.hasSeat(seat))
                table.setMoney(seat, seatChips[seat], true);
        }
        table.wakeTable();
        joinedInProgress = 0;
        // The loop above may have put the game master's figure on the local seat; the player's own
        // stack goes back in its place.
        if (table.hasSeat(myPlayer))
            table.setMoney(myPlayer, myChips, false);
        break;
    case CHIPS_MESSAGE:
        // Noted even when the seat is playing and its money on the table has to stay as it is.
        seatChips[sender] = message.intAt(0);
        // A newcomer's chips read only once the game master has dealt it in with the money it
        // knew: the hand goes on with that.
        if (present[sender] && table.hasSeat(sender) && !table.playsThisHand(sender))
            table.setMoney(sender, seatChips[sender], true);
        break;
    case HAND_SEATS_MESSAGE: {
        if (joinedInProgress)
            return;
        trace("PokerZARN::HAND_SEATS_MESSAGE\n");
        int32_t money[8];
        for (size_t i = 0; i < 8; ++i)
            money[i] = message.intAt(i + 1);
        takeHandSeats(message.intAt(0), money);
        break;
    }
    case REMOVE_PLAYER_MESSAGE:
        if (message.intAt(0) != myPlayer)
            break;
        platform::messageBox("You have been removed from the game by the game master.", "Yarlo Poker",
                             platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Warning);
        postCommand(CMD_LEAVE_GAME);
        break;
    default:
        break;
    }
}

// The base class hears of the departure even when there is no table or seat to mark.
void PokerZARN::playerLeft(int player) {
    NetSeats& table = seats();
    if (table.ready() && table.hasSeat(player))
        table.markLeft(player);
    NetGame::playerLeft(player);
}

int PokerZARN::playerJoined(int player) {
    someoneJoined = 1;
    NetGame::playerJoined(player);
    NetSeats& table = seats();
    if (player >= 0 && player < MAX_PLAYERS) {
        if (table.ready())
            table.seatNewcomer(player);
        // Set even before the table exists, when there is no seat to fill yet.
        lateJoiner[player] = 1;
    }
    return 1;
}

// The values are stored first and sent from the mailbox, so the game master and its peers share
// one seed and one dealer. Before the table is ready the dealer goes out as seat 0.
void PokerZARN::sendDeckSync(int32_t seed) {
    NetworkMailbox& mailbox = networkMailbox;
    mailbox.deckSyncPending = 1;
    mailbox.deckSeed = seed;
    mailbox.dealerSeat = seats().ready() ? seats().dealer() : 0;
    mailbox.seedArrived = mailbox.dealerArrived = 1;
    sendMessage(SYNC_DECKS, &mailbox.deckSeed, 4);
    sendMessage(DEALER_MESSAGE, &mailbox.dealerSeat, 4);
}

void PokerZARN::sendJoinState() {
    int32_t money[8] = {};
    NetSeats& table = seats();
    for (int seat = 0; seat < MAX_PLAYERS; ++seat)
        money[seat] = table.ready() && table.hasSeat(seat) ? table.money(seat) : 0;
    sendMessage(JIP_MESSAGE, money, sizeof money);
}

void PokerZARN::sendDealMessage() {
    sendMessage(DEAL_MESSAGE, nullptr, 0);
}

void PokerZARN::sendHandSeats(int32_t dealt, const int32_t money[8]) {
    // Nine values, the mask and then the stacks of seats 0 to 7: the layout that the
    // HAND_SEATS_MESSAGE case reads back.
    int32_t payload[9] = {dealt};
    std::copy(money, money + 8, payload + 1);
    sendMessage(HAND_SEATS_MESSAGE, payload, sizeof payload);
    takeHandSeats(dealt, money);
}

void PokerZARN::takeHandSeats(int32_t dealt, const int32_t money[8]) {
    NetworkMailbox& mailbox = networkMailbox;
    mailbox.handSeats = dealt;
    std::copy(money, money + 8, mailbox.handMoney);
    mailbox.seatsArrived = 1;
    // Nobody dealt out can have a move of this hand: what such a player sent is out of place.
    dropQueuedMoves(unsigned(dealt));
}

void PokerZARN::sendAnte(bool in) {
    const int32_t flag = in ? 1 : 0;
    sendMessage(ANTE_MESSAGE, &flag, 4);
}

void PokerZARN::sendBet(int32_t action, int32_t amount) {
    const int32_t move[2] = {action, amount};
    sendMessage(BET_MESSAGE, move, sizeof move);
    holdMessages(1);
}

void PokerZARN::sendDiscard(const int32_t flags[5]) {
    sendMessage(DISCARD_MESSAGE, flags, 5 * sizeof(int32_t));
    holdMessages(1);
}

void PokerZARN::sendChat(const char* text) {
    // The text must not be null. What is longer than CHAT_TEXT_MAX is cut there, and the zero
    // added below ends the line even then.
    const size_t length = std::min(std::strlen(text), CHAT_TEXT_MAX);
    std::vector<char> line(text, text + length);
    line.push_back(0);
    sendMessage(CHAT_MESSAGE, line.data(), line.size());
}
