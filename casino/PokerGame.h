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

    // The table's background and palette: 3100 + the colour scheme (green felt, red felt, kitchen
    // table, warehouse).
    static constexpr int TABLE_BACKGROUND = 3100;
    // The "ColorScheme" setting, 0 to 3.
    int colorScheme() const;
};
