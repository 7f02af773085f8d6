#pragma once

namespace assets {

// Where the table room puts things on the 640x480 background, so the backgrounds can light the
// places where seats, cards and the pot lie.
namespace table {

struct Box {
    double left, top, right, bottom;
    double centreX() const { return (left + right) / 2; }
    double centreY() const { return (top + bottom) / 2; }
};

// Name plate positions of seats 0-7 (clockwise from the top left); the figure sits 84 px above.
constexpr double SEAT_X[8] = {14, 218, 530, 539, 530, 321, 14, 2};
constexpr double SEAT_Y[8] = {95, 95, 95, 235, 375, 375, 375, 235};

// The whole area a seat uses: figure, name plate and a fan of up to seven cards (55 wide, 13 apart),
// dealt to the right of the seat on the left side of the table and to the left on the right side.
inline Box seatArea(int seat) {
    double x = SEAT_X[seat], y = SEAT_Y[seat];
    bool leftSide = seat <= 1 || seat >= 6;
    double cardsLeft = leftSide ? x + 86 : x - 75;
    double cardsRight = cardsLeft + 6 * 13 + 55;
    double left = leftSide ? x : cardsLeft;
    double right = leftSide ? cardsRight : x + 96;
    return Box{left, y - 84, right, y + 44};
}

// The pot: chips are thrown into this area and the pot and game names print across its top.
constexpr Box POT_AREA{208, 140, 499, 300};
// Board cards fan from (205,191).
constexpr Box BOARD{205, 191, 340, 263};

} // namespace table

} // namespace assets
