#pragma once

#include "engine/Script.h"

class RoomPoker;
class TextLabel;

// The table room's hand cycle, for as long as the room exists: a player is chosen and a Hall
// milestone announced, the table is built, and then hand after hand the deal panel (offline) or the
// players' ante decisions (online) lead to the deal script and the family's play script, both run
// as its sub-scripts.
class RoomPokerScript : public Script {
public:
    enum State : int {
        PLAYER_AND_MILESTONE = 0,
        BUILD_TABLE = 1,
        BETWEEN_HANDS = 2,
        ANTE_DECISIONS = 3,
        PLAY_HAND = 4,
        HAND_ENDED = 5,
        NEW_TABLE_ROOM = 6,
    };

    RoomPokerScript() = default;
    // The waiting label, if any, belongs to the room's plane, which goes first.
    ~RoomPokerScript() override = default;

    void run(int newState) override;

    // Shown while a network game already under way is joined; null otherwise.
    TextLabel* waitingLabel = nullptr;
    // Set at the end of the between-hands state: the next ante-decision state asks every seat.
    int firstPass = 0;

private:
    void playerAndMilestone(RoomPoker& room);
    void showHallNotice(RoomPoker& room);
    void buildTable(RoomPoker& room);
    void betweenHands(RoomPoker& room);
    void betweenHandsOffline(RoomPoker& room);
    void betweenHandsOnline(RoomPoker& room);
    void anteDecisions(RoomPoker& room);
    void playHand(RoomPoker& room);
    // A seat whose network player has left becomes empty.
    void refreshMoneyOfSeatsInHand(RoomPoker& room);
    void deleteWaitingLabel();
};
