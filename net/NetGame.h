#pragma once

#include "net/NetMessage.h"
#include "net/NetSession.h"

#include <cstdint>
#include <list>
#include <memory>

// The network session of the game: the roster of up to eight players (player numbers are seat
// numbers), the frames sent and received, and the queue of received messages handed out one at a
// time through the gate the play scripts open for the next move. It handles the generic messages
// itself (chat line, sound); the game's messages go to the derived class.
class NetGame {
public:
    static constexpr int NET_LOST = 0;
    static constexpr int NET_WAITING = 1;
    static constexpr int NET_CONNECTED = 2;
    static constexpr int NET_POLL_TICKS = 60;
    static constexpr int MAX_PLAYERS = NetSession::MAX_PLAYERS;
    static constexpr int NAME_RECORD = 64;
    // Leave network play (the session is lost).
    static constexpr int CMD_LEAVE_NETWORK = 40041;

    // Takes the session the connection step opened; null plays no network game (not connected).
    NetGame(const char* gameName, std::unique_ptr<NetSession> session);
    virtual ~NetGame();
    NetGame(const NetGame&) = delete;
    NetGame& operator=(const NetGame&) = delete;

    virtual void handleCustomMessage(int sender, const NetMessage& message);
    // The roster of the starting game; the queue is emptied.
    virtual void startSession();
    virtual void handleGameMessage(const NetMessage& message) = 0;
    virtual void playerLeft(int player);
    virtual int playerJoined(int player);

    void sendMessage(int type, const void* payload, size_t length);
    // The main loop's call: acts once the clock is more than NET_POLL_TICKS past its last act.
    void poll(int tick);
    // One act of the poll: session status, roster changes, at most one frame from each player, one
    // dispatch.
    void pollOnce();
    void holdMessages(int hold) { holdFlag = hold; }
    int isHeld() const { return holdFlag; }
    void dispatchOne();
    int connectStatus();
    // The lowest present player who did not join late; MAX_PLAYERS when there is none.
    int gameMasterIndex() const;
    bool isGameMaster() const { return gameMasterIndex() == myPlayer; }
    int presentCount() const;
    bool isConnected() const { return session != nullptr && connected; }
    const char* playerName(int player) const;
    void gameClose();
    NetSession* netSession() { return session.get(); }

    // The dispatch rule: whether a queued message may be taken now. `catchingUp`: joined in progress,
    // so the moves of the hand under way are dropped unread.
    static bool eligible(int type, int sender, int hold, int present, int awaited, bool seatsReady,
                         bool catchingUp = false);
    size_t queuedCount() const { return queue.size(); }

    int playerCount = 0;
    int myPlayer = 0;
    int awaitedPlayer = -1;
    char playerNames[MAX_PLAYERS][NAME_RECORD] = {};
    int someoneJoined = 0;
    int lateJoiner[MAX_PLAYERS] = {};
    int present[MAX_PLAYERS] = {};
    int joinedInProgress = 0;

protected:
    // Whether the seats the roster changes act on exist (the table is built).
    virtual bool seatsReady() const { return true; }
    // A peer that broke the protocol: logged; the host drops it from the session.
    void misbehaved(int player, const char* what);
    // Forgets the queued moves (bets and discards) of every player outside `players` (a mask).
    void dropQueuedMoves(unsigned players);
    // A menu command to the main window, as if chosen.
    static void postCommand(int commandId);

private:
    void readFrames();
    void enqueue(NetMessage message);
    void dropQueued(int player);
    void takeRosterMarksAhead(std::list<NetMessage>::iterator point);
    void takeRosterMark(const NetMessage& mark);
    void checkPlayers();
    void handleGeneric(const NetMessage& message);

    std::unique_ptr<NetSession> session;
    int holdFlag = 1;
    int connected = 0;
    int lastPollTick = 0;
    std::list<NetMessage> queue;
};

// The one network game, null offline.
extern NetGame* theNetGame;
