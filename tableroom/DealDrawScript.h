#pragma once

#include "engine/Script.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawTurnRules.h"

// The start of every draw-game hand: the players who can pay a chip join, the dealer button moves,
// the deck is shuffled, the pot opens, Friday Night tables take the antes, and five passes deal
// every seat in the hand five cards face down, the first to the seat after the dealer.
class DealDrawScript : public Script {
public:
    enum State : int {
        SEATING = 0,
        SHUFFLE = 1,
        OPEN_POT = 2,
        BEGIN_ANTES = 3,
        POST_ANTE = 4,
        NEXT_ANTE = 5,
        DEAL = 6,
        DONE = 8,
    };

    DealDrawScript() = default;
    ~DealDrawScript() override = default;

    void run(int newState) override;

    // Seats dealt to in the current pass.
    int dealtThisPass = 0;
    // For the antes.
    BettingTurn betting{drawTurn, DRAW_TURN_RULES, DRAW_TURN_STATES};

private:
    void seating();
    void nextAnte();
    void deal();
};
