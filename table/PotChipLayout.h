#pragma once

#include "table/MoneyText.h"

#include <cstdint>

enum ChipStyle : int32_t {
    CHIP_STYLE_PLAIN = 0,
    CHIP_STYLE_CASH = 1, // bank notes and coins, for the kitchen table
};

// At most this many chip pictures lie in the pot; later bets only change the pot label.
constexpr int32_t POT_CHIP_LIMIT = 50;
// Whether a bet adds a picture to the pot: a check adds none, nor does a bet once the pot is full.
inline bool potTakesChip(int32_t amountJustBet, int32_t chipsInUse) {
    return amountJustBet > 0 && chipsInUse < POT_CHIP_LIMIT;
}

// The chip sound, played with plain chips only.
constexpr int32_t SOUND_POT_CHIPS = 900;

// Where a chip picture goes and how it stacks.
struct PotChipSpot {
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 2;
};

// Chooses the pictures thrown into the pot and their places. The cash style remembers the pictures
// and places it used last so that one note does not land on the last ones; that memory lasts the
// whole run (shared ()), across tables.
class PotChipLayout {
public:
    // The picture for a bet of amount (whole dollars). Cash pictures are drawn with randomBelow.
    int32_t choosePicture(int32_t amount, ChipStyle style);
    // A spot for a picture of the given size, inside the pot area of the style; the board games keep
    // the middle of the table for the board cards. Plain chips and most cash are placed with
    // randomBelow draws; a few large notes have fixed points.
    PotChipSpot place(int32_t picture, int32_t width, int32_t height, ChipStyle style, bool boardGame);

    static PotChipLayout& shared();

private:
    static constexpr int CASH_CLASSES = 8;
    static constexpr int FIXED_CLASS = 6;

    int32_t lastCash_[CASH_CLASSES] = {};
    int32_t lastFixed_[4] = {}; // the fixed-point class remembers its last four
    int32_t recentX_[3] = {};
    int32_t recentY_[3] = {};

    void rememberSpot(int32_t x, int32_t y);
    bool nearRecentSpot(int32_t x, int32_t y) const;
};

// The pot label: "Pot $999", "Pot $1,000", "Pot $1,005,020".
MoneyText potLabelText(int32_t total);
