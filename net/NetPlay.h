#pragma once

#include "casino/NetworkPlay.h"
#include "tableroom/TableNetwork.h"

// Network play as the game object and the table room reach it, over the one network game.
class NetPlay : public NetworkPlay, public TableNetwork {
public:
    ~NetPlay() override;

    RoomBase* makeWaitingRoom() override;
    TableNetwork* tableNetwork() override;
    int32_t myPlayer() const override;
    const char* playerName(int32_t player) const override;
    int32_t startingStake() const override;
    int32_t myChips() const override;
    void setMyChips(int32_t chips) override;
    void poll(int tick) override;
    void sendMove(Move move, int32_t value, int32_t amount) override;

    bool wasGameRunning() override;
    void holdMessages(int hold) override;
    void setAwaitedPlayer(int32_t player) override;
    int32_t gameMasterIndex() override;
    bool hasPlayer(int32_t index) override;
    int32_t chipsOf(int32_t index) override;
    bool someoneJoined() override;
    bool isLateJoiner(int32_t index) override;
    void clearJoiners() override;
    void sendDeckSync() override;
    void sendJoinState() override;
    void sendDealMessage() override;
    void sendHandSeats(int32_t dealt, const int32_t money[8]) override;
    void sendDiscard(const int32_t flags[5]) override;
    bool isConnected() override;
    void gameClose() override;
    void endGame() override;
    void openChatBox() override;
    void closeChatBox() override;
};

// Installs network play for the program's game object (once, before it is made).
void installNetworkPlay();
