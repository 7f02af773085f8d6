#pragma once

#include "assets/Art.h"
#include "assets/Canvas.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// A plain chip thrown into the pot, seen from above at a slant: 24x18.
constexpr int POT_CHIP_WIDTH = 24;
constexpr int POT_CHIP_HEIGHT = 18;

// The eight pot chip pictures by value class (0: bets under $5, 1: $5, 2: $25, 3: $100, 4: $500,
// 5: $1,000, 6: $5,000, 7: $25,000 and more) and their numbers (3475 is a balloon, so it is skipped).
constexpr int POT_CHIP_CLASSES = 8;
constexpr int potChipNumber(int valueClass) {
    constexpr int numbers[POT_CHIP_CLASSES] = {3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495};
    return numbers[valueClass];
}

// The kitchen table's cash pictures, by amount class: first number and count.
struct CashClass {
    int first;
    int count;
};
constexpr CashClass CASH_CLASSES[8] = {{3511, 3}, {3521, 6},  {3531, 6}, {3541, 6},
                                       {3551, 7}, {3561, 16}, {3581, 7}, {3591, 6}};

// A chip's colours by value class: its body and the stripes on its edge.
struct ChipColours {
    Colour body, stripe;
};
const ChipColours& chipColours(int valueClass);

Image8 drawPotChip(int valueClass, PaletteMatcher& matcher);
// Picture `index` of cash class `cashClass`: loose notes for small bets, banded bundles for large.
Image8 drawCash(int cashClass, int index, PaletteMatcher& matcher);

// One thing lying in a cash picture: a loose note or a banded bundle, centred on (x, y).
struct CashItem {
    bool bundle;
    int denomination;
    double x, y, angle; // angle in radians
};
class TextFace;
// Draws it on the canvas in the face the notes print their values in.
void drawCashItem(const Canvas& canvas, const TextFace& font, const CashItem& item);

// The pot chips and the cash pictures, in number order.
void addPotPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher);

} // namespace assets
