#pragma once

#include "cards/CardCode.h"
#include "cards/PlayingCard.h"

#include <cstdint>

// Cincinnati's split card: the board card 1..4, counted in the order dealt, whose suit splits the
// pot. The board seat's list holds the four board cards newest first.
inline int32_t splitCardListIndex(int32_t splitCard) {
    return 4 - splitCard;
}

struct SplitMarkerPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Where the split marker lies over split card n (1..4) of the board seat at (boardX, boardY).
SplitMarkerPoint splitMarkerPoint(int32_t splitCard, int32_t boardX, int32_t boardY);

// The suit that splits the pot, from the split card's face.
SuitCode splitSuitOf(const PlayingCard& card);
// 1 when the split card is an ace or an eight through a king, 0 for a deuce through a seven.
int32_t isSplitHigh(const PlayingCard& card);
