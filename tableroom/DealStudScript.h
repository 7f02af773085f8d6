#pragma once

#include "engine/Script.h"

// Starts every hand of the stud games: the seats that play (seven at most in the seven-card games),
// the dealer, the shuffle, the antes and the face-down cards. PokerStudPlayScript deals the streets.
class DealStudScript : public Script {
public:
    DealStudScript() = default;
    ~DealStudScript() override = default;
    void run(int newState) override;

    // The cards dealt in the current pass.
    int cardsThisPass = 0;

private:
    void chooseSeats();
    void end();
};
