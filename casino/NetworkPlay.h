#pragma once

#include <cstdint>

class RoomBase;
class TableNetwork;

// Network play as the game object reaches it: the layer above the casino installs it; without it the
// game plays offline only.
class NetworkPlay {
public:
    virtual ~NetworkPlay() = default;

    // Room 9020, the network waiting room.
    virtual RoomBase* makeWaitingRoom() = 0;
    // The network game while one exists, else null.
    virtual TableNetwork* tableNetwork() = 0;
    virtual int32_t myPlayer() const = 0;
    virtual const char* playerName(int32_t player) const = 0;
    virtual int32_t startingStake() const = 0;
    virtual int32_t myChips() const = 0;
    virtual void setMyChips(int32_t chips) = 0;
    // The main loop's frame.
    virtual void poll(int tick) = 0;

    // The local player's messages from the table's panels: the sit-in answer (1 in, 0 out), the game
    // master's removal of a player, and a betting choice with its amount (after which the incoming
    // messages are held); and the Alt+digit sound played. Nothing is sent without a network game.
    enum Move : int { MOVE_ANTE, MOVE_REMOVE_PLAYER, MOVE_BET, MOVE_SOUND };
    virtual void sendMove(Move move, int32_t value, int32_t amount) = 0;
};

// Null when no network play is linked in.
inline NetworkPlay* networkPlay = nullptr;
