#pragma once

#include <cstdint>

// What the table room asks of the network game while one exists (the room learns of it through
// ShellServices::network, null offline). The network game implements it.
class TableNetwork {
public:
    virtual ~TableNetwork() = default;

    // The game was already under way when the local player joined (WasGameRunning).
    virtual bool wasGameRunning() = 0;
    // The gate of the incoming messages: held or released, and whose move is awaited (-1 anybody's).
    virtual void holdMessages(int hold) = 0;
    virtual void setAwaitedPlayer(int32_t player) = 0;
    virtual int32_t gameMasterIndex() = 0;
    // The roster: whether player index holds a name, and the chips the messages recorded for it.
    virtual bool hasPlayer(int32_t index) = 0;
    virtual int32_t chipsOf(int32_t index) = 0;
    // Players who joined since the last hand: the flag, each one's mark, and clearing both.
    virtual bool someoneJoined() = 0;
    virtual bool isLateJoiner(int32_t index) = 0;
    virtual void clearJoiners() = 0;
    // The game master's messages of a new hand.
    virtual void sendDeckSync() = 0;
    virtual void sendJoinState() = 0;
    virtual void sendDealMessage() = 0;
    // The game master's seats of the coming deal: who is dealt in (a mask by seat) and each seat's
    // money.
    virtual void sendHandSeats(int32_t dealt, const int32_t money[8]) = 0;
    // The local player's discard (DISCARD_MESSAGE: five flags by card position); the incoming
    // messages are held after it.
    virtual void sendDiscard(const int32_t flags[5]) = 0;
    // Connected to the network service (NET_CONNECTED).
    virtual bool isConnected() = 0;
    virtual void gameClose() = 0;
    // The network game goes (theNetGame null).
    virtual void endGame() = 0;
    // The chat line at the table (made, Enter as its hotkey, shown at (110, 180)); gone with the room.
    virtual void openChatBox() = 0;
    virtual void closeChatBox() = 0;
};
