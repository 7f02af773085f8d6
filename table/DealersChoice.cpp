/*
 * Settles who deals next and which game is dealt at a Dealer's Choice table.
 * chooseDealersChoiceGame flags the seats in the hand, hands those flags to advanceRotation to
 * find the dealer, and for a computer dealer has dealersChoiceGameFor turn a personality and a
 * random draw into a game. The only state that outlives a call is the main rotation seat in the
 * caller's DealerRotations; the rest goes back in the returned decision.
 */
#include "table/DealersChoice.h"

#include "engine/RandomPool.h"

namespace {

// Choices 1, 2 and 3 of the computer characters 1..10.
constexpr GameIndex CHARACTER_CHOICES[10][3] = {
    {GAME_CRISS_CROSS, GAME_FRIDAY_LOWBALL, GAME_FRIDAY_7_CARD_STUD_HI_LO},            // 1
    {GAME_FRIDAY_7_CARD_STUD_HI_LO, GAME_FRIDAY_7_CARD_STUD, GAME_FRIDAY_5_CARD_DRAW}, // 2
    {GAME_FRIDAY_7_CARD_STUD, GAME_5_CARD_STUD, GAME_FRIDAY_7_CARD_STUD_HI_LO},        // 3
    {GAME_CINCINNATI, GAME_CRISS_CROSS, GAME_MURDER},                                  // 4
    {GAME_JACKS_OR_BETTER, GAME_BASEBALL, GAME_CRISS_CROSS},                           // 5
    {GAME_FRIDAY_TEXAS_HOLDEM, GAME_FRIDAY_OMAHA_HI_LO, GAME_FRIDAY_OMAHA},            // 6
    {GAME_FRIDAY_5_CARD_DRAW, GAME_JACKS_OR_BETTER, GAME_FRIDAY_LOWBALL},              // 7
    {GAME_MURDER, GAME_CRISS_CROSS, GAME_FRIDAY_LOWBALL},                              // 8
    {GAME_BASEBALL, GAME_HIGH_CHICAGO, GAME_THE_BITCH},                                // 9
    {GAME_CINCINNATI, GAME_THE_BITCH, GAME_FRIDAY_OMAHA},                              // 10
};

} // namespace

int32_t advanceRotation(int32_t& rotationSeat, int32_t otherRotationSeat, int32_t startSeat, int32_t dealer,
                        const int32_t (&inHand)[TABLE_SEATS]) {
    if (rotationSeat == -1)
        rotationSeat = otherRotationSeat == -1 ? startSeat : dealer;
    // Bounded: a hand without seats must not spin forever.
    int32_t seat = rotationSeat;
    for (int step = 0; step < TABLE_SEATS; ++step) {
        // The eighth step comes back to the starting seat, so a lone seat in the hand is still
        // found. From seat 6, with 2 and 6 in the hand, it tries 7, 0 and 1 and stops at 2.
        seat = seatAfter(seat);
        if (inHand[seat]) {
            rotationSeat = seat;
            break;
        }
    }
    return rotationSeat;
}

GameIndex dealersChoiceGameFor(int32_t personality, int32_t draw) {
    // Draws 0 to 4 take the first choice, 5 to 7 the second, 8 and up the third. Personality 4
    // with a draw of 6 gives Criss Cross.
    const int choice = draw <= 4 ? 0 : draw <= 7 ? 1 : 2;
    if (personality < 1 || personality > 10)
        return GAME_FRIDAY_5_CARD_DRAW;
    return CHARACTER_CHOICES[personality - 1][choice];
}

DealersChoiceDecision chooseDealersChoiceGame(GameIndex game, const DealersChoiceSeat (&seats)[TABLE_SEATS],
                                              int32_t chipUnit, int32_t dealer, DealerRotations& rotations) {
    DealersChoiceDecision decision;
    if (game != GAME_DEALERS_CHOICE)
        return decision;

    decision.inHandSet = true;
    int seatsInHand = 0;
    for (int seat = 0; seat < TABLE_SEATS; ++seat) {
        decision.inHand[seat] = seats[seat].kind != PLAYER_EMPTY && seats[seat].money >= chipUnit;
        seatsInHand += decision.inHand[seat];
    }
    // Returns before the rotation is touched and with result still 1, so the turn to deal is not
    // used up.
    if (seatsInHand < 2) {
        decision.rulesGame = GAME_FRIDAY_TEXAS_HOLDEM;
        return decision;
    }

    const int32_t newDealer = advanceRotation(rotations.mainRotationSeat, rotations.fridayRotationSeat,
                                              rotations.startSeat, dealer, decision.inHand);
    decision.dealerSeat = newDealer;
    // Two or more seats are in the hand here, so the rotation has stopped on one of them and
    // newDealer is a valid index.
    if (seats[newDealer].kind == PLAYER_HUMAN) {
        decision.openPanel = true;
        decision.result = 0;
        return decision;
    }
    decision.rulesGame = dealersChoiceGameFor(seats[newDealer].personality, randomBelow(10));
    return decision;
}
