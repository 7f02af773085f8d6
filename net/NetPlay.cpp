/*
 * Passes the network calls of the game object and the table room on to the one network game in
 * theNetGame. The poker calls look that game up afresh each time and, when there is none, do
 * nothing or return a neutral value. Nothing is cached here: chips, joiner marks and the awaited
 * player live in the network game itself.
 */
#include "net/NetPlay.h"

#include "casino/PokerGame.h"
#include "net/ChatBox.h"
#include "net/PokerZARN.h"
#include "net/RoomPokerZarn.h"

namespace {

// Null both when no network game exists and when it is of another kind, so callers test the result
// before using it.
PokerZARN* game() {
    return dynamic_cast<PokerZARN*>(theNetGame);
}

bool validPlayer(int32_t index) {
    return index >= 0 && index < NetGame::MAX_PLAYERS;
}

} // namespace

NetPlay::~NetPlay() {
    closeChatBox();
    delete theNetGame;
    // Another object may have been installed since, and its pointer has to stay.
    if (networkPlay == this)
        networkPlay = nullptr;
}

RoomBase* NetPlay::makeWaitingRoom() {
    const auto* poker = currentPokerGame();
    return new RoomPokerZarn(int16_t(poker ? poker->colorScheme() : 0));
}

TableNetwork* NetPlay::tableNetwork() {
    return game() ? this : nullptr;
}

int32_t NetPlay::myPlayer() const {
    return game() ? game()->myPlayer : 0;
}

const char* NetPlay::playerName(int32_t player) const {
    return game() ? game()->playerName(player) : "";
}

int32_t NetPlay::startingStake() const {
    return networkStartingStake;
}

int32_t NetPlay::myChips() const {
    return game() ? game()->myChips : 0;
}

void NetPlay::setMyChips(int32_t chips) {
    if (PokerZARN* net = game())
        net->myChips = chips;
}

// Goes through the base pointer, so a network game that is not poker is polled too.
void NetPlay::poll(int tick) {
    if (theNetGame)
        theNetGame->poll(tick);
}

// What value holds depends on the move: a yes or no for the ante, a number sent as four raw bytes
// for a removal or a sound. Only the bet reads amount.
void NetPlay::sendMove(Move move, int32_t value, int32_t amount) {
    PokerZARN* net = game();
    if (!net)
        return;
    switch (move) {
    case MOVE_ANTE:
        net->sendAnte(value != 0);
        break;
    case MOVE_REMOVE_PLAYER:
        net->sendMessage(REMOVE_PLAYER_MESSAGE, &value, sizeof value);
        break;
    case MOVE_BET:
        net->sendBet(value, amount);
        break;
    case MOVE_SOUND:
        net->sendMessage(SOUND_MESSAGE, &value, sizeof value);
        break;
    }
}

bool NetPlay::wasGameRunning() {
    PokerZARN* net = game();
    return net && net->netSession() && net->netSession()->wasGameRunning() == 1;
}

void NetPlay::holdMessages(int hold) {
    if (PokerZARN* net = game())
        net->holdMessages(hold);
}

void NetPlay::setAwaitedPlayer(int32_t player) {
    if (PokerZARN* net = game())
        net->awaitedPlayer = player;
}

// Without a game the answer is one past the last seat, so it equals no valid index.
int32_t NetPlay::gameMasterIndex() {
    return game() ? game()->gameMasterIndex() : NetGame::MAX_PLAYERS;
}

// The range check comes before the array access, so a seat number outside the table reads as
// empty.
bool NetPlay::hasPlayer(int32_t index) {
    return game() && validPlayer(index) && game()->present[index] != 0;
}

int32_t NetPlay::chipsOf(int32_t index) {
    return game() && validPlayer(index) ? game()->seatChips[index] : 0;
}

bool NetPlay::someoneJoined() {
    return game() && game()->someoneJoined != 0;
}

bool NetPlay::isLateJoiner(int32_t index) {
    return game() && validPlayer(index) && game()->lateJoiner[index] != 0;
}

void NetPlay::clearJoiners() {
    if (PokerZARN* net = game()) {
        net->someoneJoined = 0;
        for (auto& mark : net->lateJoiner)
            mark = 0;
    }
}

void NetPlay::sendDeckSync() {
    if (PokerZARN* net = game())
        net->sendDeckSync();
}

void NetPlay::sendJoinState() {
    if (PokerZARN* net = game())
        net->sendJoinState();
}

void NetPlay::sendDealMessage() {
    if (PokerZARN* net = game())
        net->sendDealMessage();
}

void NetPlay::sendHandSeats(int32_t dealt, const int32_t money[8]) {
    if (PokerZARN* net = game())
        net->sendHandSeats(dealt, money);
}

void NetPlay::sendDiscard(const int32_t flags[5]) {
    if (PokerZARN* net = game())
        net->sendDiscard(flags);
}

bool NetPlay::isConnected() {
    return game() && game()->isConnected();
}

void NetPlay::gameClose() {
    if (PokerZARN* net = game())
        net->gameClose();
}

void NetPlay::endGame() {
    delete theNetGame;
}

void NetPlay::openChatBox() {
    if (theChatBox)
        return;
    auto* box = new ChatBox;
    box->setHotkey(13);
    box->show();
    box->init();
    box->place(110, 180);
}

void NetPlay::closeChatBox() {
    delete theChatBox;
}

// The object is built on the first call and lives until the program exits; a repeated call only
// points networkPlay at it again.
void installNetworkPlay() {
    static NetPlay play;
    networkPlay = &play;
}
