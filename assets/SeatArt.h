#pragma once

#include "assets/Art.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// Sizes the table room's layout leaves for the seat and table furniture.
constexpr int NAME_PLATE_WIDTH = 96;  // the hand names start 98 right of the seat
constexpr int NAME_PLATE_HEIGHT = 44; // two 20-high labels at +7 and +22
constexpr int BALLOON_WIDTH = 28;
constexpr int BALLOON_HEIGHT = 21;
constexpr int MARKER_WIDTH = 13; // the visible strip of a fanned card
constexpr int MARKER_HEIGHT = 14;
constexpr int DEALER_BUTTON_SIZE = 20;
constexpr int SPLIT_MARKER_WIDTH = 13;
constexpr int SPLIT_MARKER_HEIGHT = 15; // ends on the top edge of the board card
constexpr int SEAT_BUTTON_WIDTH = 80;   // the figure's place: up to the seat's card fan
constexpr int SEAT_BUTTON_HEIGHT = 84;  // down to the name plate

// The name plate of colour scheme 0-3 (green felt, red felt, kitchen table, warehouse).
Image8 drawNamePlate(int scheme, PaletteMatcher& matcher);

// The plates, balloons, card markers, dealer button, split marker and seat button, in number order.
void addSeatPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher);

} // namespace assets
