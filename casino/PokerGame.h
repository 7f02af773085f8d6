#pragma once

#include "engine/Game.h"

// The poker game object: chooses the first room and builds every room by number.
class PokerGame : public Game {
public:
    PokerGame();
    ~PokerGame() override = default;

    void changeRoom(int roomNumber) override;

    // The program's game factory.
    static Game* create();
};
