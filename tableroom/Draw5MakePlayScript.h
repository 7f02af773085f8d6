#pragma once

#include "engine/Script.h"

class Poker5CardDrawPlayScript;
class PokerTable;

// One turn of the current seat in a betting interval of network 5 Card Draw: the local human's
// panels, a remote player's move from its message (the gate opened for that player until it comes),
// or a computer's random choice.
class Draw5MakePlayScript : public Script {
public:
    enum State : int { IF_HUMAN = 0, MAKE_PLAY = 1, MAKE_BET = 2, IF_COMPUTER = 3, PLAY_CLEAN_UP = 4 };

    explicit Draw5MakePlayScript(Poker5CardDrawPlayScript& play) : play(play) {}
    void run(int newState) override;

private:
    void makePlay(PokerTable& table);
    void makeBet(PokerTable& table);
    void ifComputer(PokerTable& table);
    void cleanUp(PokerTable& table);

    Poker5CardDrawPlayScript& play;
    // The action and bet chosen by the human's panels, or taken from a remote player's message.
    int32_t action = 0;
    int32_t betResult = 0;
    int32_t bet = 0;
    bool remote = false;
};
