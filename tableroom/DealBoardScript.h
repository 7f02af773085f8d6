#pragma once

#include "engine/Script.h"

// The start of every board-game hand: the seats that play, the dealer button, the shuffle, the
// pot opened with the antes (Friday Night), the hole cards, the face-down board of Cincinnati and
// Criss Cross and the Cincinnati split card. It then wakes the table room's script, which goes on
// with the play script.
class DealBoardScript : public Script {
public:
    DealBoardScript() = default;
    ~DealBoardScript() override = default;

    void run(int newState) override;

    // Seats served in the current hole-card pass.
    int32_t cardsThisPass = 0;

private:
    void seatsAndDealer();
    void end();
};
