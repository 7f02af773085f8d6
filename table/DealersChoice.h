#pragma once

#include "table/GameRules.h"
#include "table/PlayerKind.h"

#include <cstdint>

constexpr int TABLE_SEATS = 8;

// The seat after another round the table: 0 after the last, and after anything that names no seat.
constexpr int32_t seatAfter(int32_t seat) {
    return seat >= TABLE_SEATS - 1 || seat < 0 ? 0 : seat + 1;
}

// The dealer rotations of the table: the seat that dealt last in each (-1 while none has), and where
// a rotation starts while neither has started.
struct DealerRotations {
    int32_t mainRotationSeat = -1;
    int32_t fridayRotationSeat = -1;
    int32_t startSeat = 0;
};

// Moves one rotation to the seat that deals next: a rotation at -1 first starts from startSeat when
// the other rotation is at -1 too, else from the current dealer; then it moves to the next seat
// (0 after 7) and on until a seat in the hand. Answers the new rotation seat, the seat the dealer is
// then advanced to. With no seat in the hand the rotation stays where it started.
int32_t advanceRotation(int32_t& rotationSeat, int32_t otherRotationSeat, int32_t startSeat, int32_t dealer,
                        const int32_t (&inHand)[TABLE_SEATS]);

// What the Dealer's Choice step needs to know of a seat.
struct DealersChoiceSeat {
    PlayerKind kind = PLAYER_EMPTY;
    int32_t money = 0;
    int32_t personality = -1;
};

// The outcome of the step before each deal. The table carries it out in this order: the in-hand
// flags (when inHandSet), the dealer advanced to dealerSeat (when not -1), then either the rules of
// rulesGame or, when openPanel is set, the Dealer's Choice panel; result is what the deal button
// reads (1 deal now, 0 wait for the human dealer's choice).
struct DealersChoiceDecision {
    int32_t result = 1;
    bool inHandSet = false;
    int32_t inHand[TABLE_SEATS] = {};
    int32_t dealerSeat = -1;
    bool openPanel = false;
    GameIndex rulesGame = -1; // -1: the rules stay as they are
};

// The game a computer dealer picks, by its personality number and a draw below 10.
GameIndex dealersChoiceGameFor(int32_t personality, int32_t draw);

// Before each deal: at a Dealer's Choice table the seats holding at least the chip unit are put in
// the hand, the main rotation names the next dealer, and that dealer picks the game (a computer by
// its character with one randomBelow (10) draw, the human on the panel). Fewer than two seats in the
// hand deal Texas Hold'em at Friday Night and move no dealer. Any other game deals as it is.
DealersChoiceDecision chooseDealersChoiceGame(GameIndex game, const DealersChoiceSeat (&seats)[TABLE_SEATS],
                                              int32_t chipUnit, int32_t dealer, DealerRotations& rotations);
