#pragma once

#include "net/NetGame.h"

#include <cstdint>
#include <ctime>

class NetSeats;

// The poker kind of network game: the chips of the eight seats and the messages of network 5 Card
// Draw. The handlers leave what came in the network mailbox, or change the seats directly.
class PokerZARN : public NetGame {
public:
    static constexpr int32_t DEFAULT_CHIPS = 5000;
    static constexpr int CMD_LEAVE_GAME = 40072;

    // The seats are the table room's unless tests give their own.
    explicit PokerZARN(std::unique_ptr<NetSession> session, NetSeats* seats = nullptr);
    ~PokerZARN() override;

    void startSession() override;
    void handleGameMessage(const NetMessage& message) override;
    void playerLeft(int player) override;
    int playerJoined(int player) override;

    // The game master's messages of a hand's start and of a join; `seed` is the time of day unless
    // given.
    void sendDeckSync(int32_t seed = int32_t(std::time(nullptr)));
    void sendJoinState();
    void sendDealMessage();
    // The seats the game master deals in next (a mask) and the money of seats 0 to 7; kept in the
    // mailbox as the others keep it.
    void sendHandSeats(int32_t dealt, const int32_t money[8]);
    // The local player's moves, sent to the others.
    void sendAnte(bool in);
    void sendBet(int32_t action, int32_t amount);
    void sendDiscard(const int32_t flags[5]);
    void sendChat(const char* text);

    // The range checks of a message from a peer, by the roster and the sender's money (-1 unknown).
    static bool acceptable(const NetMessage& message, int gameMaster, const int present[8],
                           int32_t senderMoney);

    int32_t seatChips[8] = {};
    int32_t myChips = DEFAULT_CHIPS;

protected:
    bool seatsReady() const override;

private:
    NetSeats& seats();
    // The game master's seats of the coming deal, sent or read: into the mailbox, and the queued
    // moves of everyone dealt out dropped.
    void takeHandSeats(int32_t dealt, const int32_t money[8]);
    NetSeats* givenSeats = nullptr;
    NetSeats* roomSeats = nullptr;
};

// The money each seat of a network game starts with ("Money" game option).
inline int32_t networkStartingStake = PokerZARN::DEFAULT_CHIPS;
