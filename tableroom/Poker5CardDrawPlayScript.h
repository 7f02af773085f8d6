#pragma once

#include "engine/Script.h"

class DrawChoice;
class PokerTable;
class TurnPanels;

// The hand of network 5 Card Draw after the deal, run alike on every peer: a betting interval, the
// draw (the local human on the draw panel, a remote player's discard from its message, a computer by
// a random rule), a second interval and the showdown.
class Poker5CardDrawPlayScript : public Script {
public:
    enum State : int {
        START_PLAY = 0,
        FLIP_CARDS = 1,
        START_FIRST_BETTING_INTERVAL = 2,
        FIRST_BETTING_INTERVAL = 3,
        END_FIRST_BETTING_INTERVAL = 4,
        START_DISCARD = 5,
        DISCARD = 6,
        MAKE_DISCARD = 7,
        DRAW = 8,
        SORT_AFTER_DRAW = 9,
        END_DRAW = 10,
        START_SECOND_BETTING_INTERVAL = 11,
        SECOND_BETTING_INTERVAL = 12,
        END_SECOND_BETTING_INTERVAL = 13,
        NEXT_SHOWDOWN = 14,
        SHOWDOWN_PLAYER = 15,
        SHOWDOWN_RESULT = 16,
        NO_CALL = 17,
        FINISH_PLAY = 18,
        FINISH_PLAY_DONE = 20,
    };

    ~Poker5CardDrawPlayScript() override;
    void run(int newState) override;

    // The human's panels; the table room's unless a test gives its own.
    void setPanels(TurnPanels* turnPanels, DrawChoice* drawChoice);
    TurnPanels* turnPanels();
    DrawChoice* drawChoice();

    // 0 none, 1 the first, 2 the second.
    int interval = 0;

private:
    void startInterval(PokerTable& table, int playing, int skipped);
    void discard(PokerTable& table);
    void makeDiscard(PokerTable& table);
    void draw(PokerTable& table);
    void sortAfterDraw(PokerTable& table);
    void showLoneHand(PokerTable& table);
    void showdownPlayer(PokerTable& table);
    void showdownResult(PokerTable& table);
    void noCall(PokerTable& table);
    void finish(PokerTable& table);
    void nextDiscardSeat(PokerTable& table);

    TurnPanels* panels = nullptr;
    DrawChoice* choice = nullptr;
    DrawChoice* ownChoice = nullptr;
};
