#pragma once

#include <cstdint>

class ProfileFile;

// What the table's panels ask of the game object and of the network game beyond what the table
// model's services give: the user settings the controls and seat-selection panels change, the
// network game's master and the two messages the sit-in panel and the seat buttons send. The
// casino shell implements it; the controls panel also serves rooms that have no table.
class PanelServices {
public:
    virtual ~PanelServices() = default;

    // The "Settings" section of "POKER.INI"; null when there is none.
    virtual ProfileFile* settings() = 0;
    // The game object's sex setting: 1 seats the human as personality 12 with portrait 3323.
    virtual int32_t sex() const = 0;
    virtual void setCardSpeed(int32_t speed) = 0;
    virtual void setAttitude(int32_t attitude) = 0;

    // The network game: the lowest present player who is not a late joiner (8 when none), and the
    // local player's sit-in answer (ANTE_MESSAGE: 1 in, 0 out) and the game master's removal of a
    // player (REMOVE_PLAYER_MESSAGE) sent to every peer. Nothing is sent offline.
    virtual int32_t netGameMaster() const = 0;
    virtual void sendAnteChoice(int32_t sitIn) = 0;
    virtual void sendRemovePlayer(int32_t player) = 0;
    // The local player's betting choice (BET_MESSAGE: the ActionChoice and the amount in dollars)
    // sent to every peer, after which the network game holds its incoming messages.
    virtual void sendBet(int32_t choice, int32_t amount) = 0;
};
