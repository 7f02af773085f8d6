#include "net/NetGame.h"

#include "engine/Game.h"
#include "engine/SoundCue.h"
#include "engine/Trace.h"
#include "net/ChatBox.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstring>

NetGame* theNetGame = nullptr;

NetGame::NetGame(const char*, std::unique_ptr<NetSession> netSession) : session(std::move(netSession)) {
    theNetGame = this;
    connected = session ? 1 : 0;
}

NetGame::~NetGame() {
    if (theNetGame == this)
        theNetGame = nullptr;
    if (session)
        session->gameClose();
    session.reset();
    connected = 0;
    queue.clear();
}

void NetGame::handleCustomMessage(int, const NetMessage&) {}

void NetGame::startSession() {
    queue.clear();
    if (!session)
        return;
    playerCount = session->numberOfPlayers();
    myPlayer = session->myPlayerNumber();
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        std::memset(playerNames[player], 0, NAME_RECORD);
        present[player] = session->playerName(player, playerNames[player]) ? 1 : 0;
    }
    joinedInProgress = session->wasGameRunning() == 1 ? 1 : 0;
    std::fill(std::begin(lateJoiner), std::end(lateJoiner), 0);
}

void NetGame::dropQueued(int player) {
    queue.remove_if([player](const NetMessage& message) { return player == -1 || message.sender == player; });
}

void NetGame::playerLeft(int player) {
    if (player >= 0 && player < MAX_PLAYERS) {
        present[player] = 0;
        std::memset(playerNames[player], 0, NAME_RECORD);
    }
    dropQueued(player);
}

int NetGame::playerJoined(int player) {
    if (player < 0 || player >= MAX_PLAYERS)
        return 0;
    // The newcomer's own messages (its chips first) were read in behind its mark while the join
    // waited for its turn: they are kept, even where the member before it has to be let go first.
    if (present[player]) {
        std::list<NetMessage> newcomers;
        for (auto it = queue.begin(); it != queue.end();)
            it =
                it->sender == player ? (newcomers.push_back(std::move(*it)), queue.erase(it)) : std::next(it);
        playerLeft(player);
        queue.splice(queue.end(), newcomers);
        return playerJoined(player);
    }
    std::memset(playerNames[player], 0, NAME_RECORD);
    present[player] = session && session->playerName(player, playerNames[player]) ? 1 : 0;
    if (session)
        session->activateNewPlayer(player);
    return 1;
}

int NetGame::presentCount() const {
    return int(std::count_if(std::begin(present), std::end(present), [](int p) { return p != 0; }));
}

int NetGame::gameMasterIndex() const {
    for (int player = 0; player < MAX_PLAYERS; ++player)
        if (present[player] && !lateJoiner[player])
            return player;
    return MAX_PLAYERS;
}

const char* NetGame::playerName(int player) const {
    return player >= 0 && player < MAX_PLAYERS ? playerNames[player] : "";
}

void NetGame::sendMessage(int type, const void* payload, size_t length) {
    if (!isConnected() || type < 0 || type > 255 || length > size_t(NetSession::MAX_PAYLOAD))
        return;
    const std::vector<uint8_t> frame = buildFrame(type, payload, length);
    if (!session->send(frame.data(), frame.size()))
        trace("NetGame: a message of type %d could not be sent.\n", type);
}

void NetGame::gameClose() {
    if (session)
        session->gameClose();
}

int NetGame::connectStatus() {
    if (!isConnected())
        return NET_LOST;
    switch (session->gameConnectStatus()) {
    case NetSession::STATUS_WAITING:
        return NET_WAITING;
    case NetSession::STATUS_RUNNING:
        return NET_CONNECTED;
    case NetSession::STATUS_NEW_PLAYER: {
        const int player = session->newPlayersIndex();
        if (player == -1)
            return NET_LOST;
        NetMessage mark;
        mark.sender = player;
        mark.type = PLAYER_JOINED_MARK;
        enqueue(std::move(mark));
        return NET_CONNECTED;
    }
    default:
        return NET_LOST;
    }
}

void NetGame::poll(int tick) {
    if (!isConnected() || tick - lastPollTick <= NET_POLL_TICKS)
        return;
    lastPollTick = tick;
    pollOnce();
}

void NetGame::pollOnce() {
    if (!isConnected())
        return;
    const int status = connectStatus();
    if (status == NET_WAITING)
        return;
    if (status == NET_LOST) {
        postCommand(CMD_LEAVE_NETWORK);
        return;
    }
    checkPlayers();
    readFrames();
    dispatchOne();
}

// Every other number is asked, present or not, so that no roster change is left untaken.
void NetGame::checkPlayers() {
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        if (player == myPlayer || session->playerConnectStatus(player) != -1)
            continue;
        NetMessage mark;
        mark.sender = player;
        mark.type = PLAYER_LEFT_MARK;
        enqueue(std::move(mark));
    }
}

void NetGame::readFrames() {
    if (session->checkForAny() != 0)
        return;
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        if (player == myPlayer)
            continue;
        uint8_t head[256];
        const int size = session->peek(head, sizeof head, player);
        if (size < 0)
            continue;
        std::vector<uint8_t> frame(static_cast<size_t>(size));
        const int got = session->receive(frame.data(), int(frame.size()), player);
        NetMessage message;
        if (got != size || !readFrame(frame.data(), frame.size(), player, message)) {
            misbehaved(player, "a malformed or unknown frame");
            continue;
        }
        enqueue(std::move(message));
    }
}

void NetGame::enqueue(NetMessage message) {
    const int sender = message.sender;
    const auto held = std::count_if(queue.begin(), queue.end(),
                                    [sender](const NetMessage& queued) { return queued.sender == sender; });
    if (size_t(held) >= NetSession::QUEUE_CAP && message.type != PLAYER_LEFT_MARK &&
        message.type != PLAYER_JOINED_MARK) {
        misbehaved(sender, "more messages than are waited for");
        return;
    }
    queue.push_back(std::move(message));
}

void NetGame::postCommand(int commandId) {
    platform::Message command;
    command.kind = platform::MessageKind::Command;
    command.window = platform::mainWindow();
    command.code = commandId;
    platform::postMessage(command);
}

void NetGame::misbehaved(int player, const char* what) {
    trace("NetGame: player %d sent %s; ignored.\n", player, what);
    if (session && session->isHost())
        session->dropMember(player);
}

bool NetGame::eligible(int type, int sender, int hold, int present, int awaited, bool seatsReady,
                       bool catchingUp) {
    const bool open = hold == 0 && present != 0;
    switch (type) {
    // A move is taken only at its sender's turn: one taken early, between hands or during the deal,
    // would close the gate before the messages still awaited there and fill the mailbox for
    // whichever remote seat acts next.
    case BET_MESSAGE:
    case DISCARD_MESSAGE:
        return open && (awaited == sender || (catchingUp && awaited == -1));
    case MENU_MESSAGE:
    case 2:
    case 4:
        return open;
    case PLAYER_JOINED_MARK:
        return open && awaited == -1 && seatsReady;
    case PLAYER_LEFT_MARK:
        return open && (awaited == -1 || awaited == sender) && seatsReady;
    default:
        if (type >= 16 && type <= 127)
            return open && (awaited == -1 || awaited == sender);
        return true;
    }
}

namespace {

// Moves and roster marks keep their sender's order: none overtakes one held back before it.
bool keepsOrder(const NetMessage& message) {
    return message.type == PLAYER_LEFT_MARK || message.type == PLAYER_JOINED_MARK ||
           (message.type >= 16 && message.type <= 127);
}

unsigned senderBit(const NetMessage& message) {
    return message.sender >= 0 && message.sender < NetGame::MAX_PLAYERS ? 1u << message.sender : 0;
}

bool isRosterMark(const NetMessage& message) {
    return message.type == PLAYER_LEFT_MARK || message.type == PLAYER_JOINED_MARK;
}

} // namespace

void NetGame::takeRosterMark(const NetMessage& mark) {
    if (mark.type == PLAYER_LEFT_MARK)
        playerLeft(mark.sender);
    else
        playerJoined(mark.sender);
}

// The game master's seats of a deal name the roster it had taken when it sent them: the changes
// the stream put before them are taken here first, wherever the gate stood, so that every peer
// meets the deal with the same players seated. A mark behind a move of its own sender still waiting
// for its turn stays behind it.
void NetGame::takeRosterMarksAhead(std::list<NetMessage>::iterator point) {
    std::vector<NetMessage> marks;
    unsigned held = 0;
    for (auto it = queue.begin(); it != point;) {
        const unsigned bit = senderBit(*it);
        if (isRosterMark(*it) && !(held & bit) && it->sender != point->sender) {
            marks.push_back(std::move(*it));
            it = queue.erase(it);
            continue;
        }
        if (keepsOrder(*it))
            held |= bit;
        ++it;
    }
    for (const NetMessage& mark : marks)
        takeRosterMark(mark);
}

void NetGame::dropQueuedMoves(unsigned players) {
    queue.remove_if([players](const NetMessage& message) {
        return (message.type == BET_MESSAGE || message.type == DISCARD_MESSAGE) &&
               !(players & senderBit(message));
    });
}

void NetGame::dispatchOne() {
    const int count = presentCount();
    const bool ready = seatsReady();
    unsigned held = 0;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        const bool ordered = keepsOrder(*it);
        const unsigned bit = senderBit(*it);
        if ((ordered && (held & bit)) ||
            !eligible(it->type, it->sender, holdFlag, count, awaitedPlayer, ready, joinedInProgress != 0)) {
            if (ordered)
                held |= bit;
            continue;
        }
        if (it->type == HAND_SEATS_MESSAGE && it->sender == gameMasterIndex() && ready)
            takeRosterMarksAhead(it);
        const NetMessage message = std::move(*it);
        queue.erase(it);
        switch (message.type) {
        case PLAYER_LEFT_MARK:
        case PLAYER_JOINED_MARK:
            takeRosterMark(message);
            break;
        case MENU_MESSAGE:
        case CUSTOM_MESSAGE:
        case CHAT_MESSAGE:
        case SOUND_MESSAGE:
            handleGeneric(message);
            break;
        default:
            handleGameMessage(message);
            break;
        }
        return;
    }
}

void NetGame::handleGeneric(const NetMessage& message) {
    switch (message.type) {
    case CUSTOM_MESSAGE:
        handleCustomMessage(message.sender, message);
        break;
    case CHAT_MESSAGE:
        if (!message.payload.empty() && theChatBox)
            theChatBox->addLine(reinterpret_cast<const char*>(message.payload.data()));
        break;
    case SOUND_MESSAGE: {
        const int number = message.intAt(0);
        if (number < FIRST_PLAYER_SOUND || number > LAST_PLAYER_SOUND) {
            misbehaved(message.sender, "an unknown sound");
            break;
        }
        if (theGame && theGame->soundCue)
            theGame->soundCue->play(number, -1, nullptr);
        break;
    }
    default:
        // A menu command is never taken from another machine.
        break;
    }
}
