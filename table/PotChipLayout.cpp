/*
 * Turns one bet into a picture and a spot on the table for it. A caller asks choosePicture for the
 * picture of an amount, then passes that picture with its size to place, which reads the picture
 * number to decide between a fixed point and a random spot. With the cash style both calls update
 * memory held in the object, so their results depend on earlier bets. The plain style neither
 * reads nor changes that memory.
 */
#include "table/PotChipLayout.h"

#include "engine/RandomPool.h"
#include "table/MoneyText.h"

namespace {

constexpr int32_t PLAIN_CHIP_PICTURE_BELOW_5 = 3415;

struct PlainChip {
    int32_t from;
    int32_t picture;
};

// The plain chip for a bet: the first row whose amount the bet reaches; below 5, chip 3415.
constexpr PlainChip PLAIN_CHIPS[7] = {
    {25000, 3495}, {5000, 3485}, {1000, 3465}, {500, 3455}, {100, 3445}, {25, 3435}, {5, 3425},
};

// A class covers amounts from its own start up to the next row's start, and its pictures are
// numbered firstPicture up to firstPicture + pictures - 1.
struct CashClass {
    int32_t from; // smallest amount of the class
    int32_t firstPicture;
    int32_t pictures;
};

// The cash amount classes and the pictures each draws from.
constexpr CashClass CASH_CLASS_TABLE[8] = {
    {INT32_MIN, 3511, 3}, {5, 3521, 6},     {25, 3531, 6},   {100, 3541, 6},
    {500, 3551, 7},       {1000, 3561, 16}, {5000, 3581, 7}, {25000, 3591, 6},
};

// These repeat the 5000 row of CASH_CLASS_TABLE, which FIXED_CLASS also points at by index. Change
// them together, along with the two point tables, which hold one entry per picture.
constexpr int32_t FIRST_FIXED_PICTURE = 3581;
constexpr int32_t FIXED_PICTURES = 7;

struct Point {
    int32_t x, y;
};

// Where the notes 3581..3587 lie, at the board games and at the others.
constexpr Point FIXED_POINTS_BOARD[FIXED_PICTURES] = {
    {267, 197}, {253, 127}, {335, 109}, {424, 128}, {439, 226}, {388, 278}, {292, 251},
};
constexpr Point FIXED_POINTS_OTHER[FIXED_PICTURES] = {
    {207, 197}, {223, 127}, {335, 109}, {423, 117}, {429, 224}, {357, 277}, {261, 250},
};

struct Area {
    int32_t x0, x1, y0, y1;
};

// The pot areas of each chip style, at the board games and at the others.
constexpr Area PLAIN_AREA_BOARD = {315, 398, 193, 276};
constexpr Area PLAIN_AREA_OTHER = {275, 358, 193, 276};
constexpr Area CASH_AREA_BOARD = {286, 498, 113, 330};
constexpr Area CASH_AREA_OTHER = {208, 499, 140, 313};

constexpr int CASH_PLACEMENT_TRIES = 8;
constexpr int32_t CASH_SPACING = 30;

// The rows ascend, so the last one reached wins: 700 passes the rows from 5, 25, 100 and 500 and
// ends in class 4. The first row starts at INT32_MIN, so even zero or a negative amount has a
// class.
int cashClassOf(int32_t amount) {
    int found = 0;
    for (int i = 0; i < 8; ++i)
        if (amount >= CASH_CLASS_TABLE[i].from)
            found = i;
    return found;
}

// How many left edges fit: a picture wider than the area gets the area's first column, with no draw.
int16_t positionsIn(int32_t from, int32_t to, int32_t size) {
    // An area from 275 to 358 and a picture 34 wide give 358 - 34 - 275 + 1 = 50 left edges. The
    // cap keeps the count within the 16 bits it is returned in.
    const int32_t n = to - size - from + 1;
    return n > 0 ? static_cast<int16_t>(n > INT16_MAX ? INT16_MAX : n) : 0;
}

bool isFixedPicture(int32_t picture) {
    return picture >= FIRST_FIXED_PICTURE && picture < FIRST_FIXED_PICTURE + FIXED_PICTURES;
}

} // namespace

int32_t PotChipLayout::choosePicture(int32_t amount, ChipStyle style) {
    if (style != CHIP_STYLE_CASH) {
        // The rows must stay in descending order because the first match returns: 120 fails 25000,
        // 5000, 1000 and 500, then takes 3445 at 100.
        for (const PlainChip& chip : PLAIN_CHIPS)
            if (amount >= chip.from)
                return chip.picture;
        return PLAIN_CHIP_PICTURE_BELOW_5;
    }

    const int cls = cashClassOf(amount);
    const CashClass& cash = CASH_CLASS_TABLE[cls];
    int32_t picture;
    if (cls == FIXED_CLASS) {
        auto usedLately = [this](int32_t p) {
            for (int32_t used : lastFixed_)
                if (used == p)
                    return true;
            return false;
        };
        // The redraw must be able to end: the class has seven pictures and at most four are
        // barred, so three or more remain. The memory starts as zeros, which match no picture.
        do
            picture = cash.firstPicture + randomBelow(int16_t(cash.pictures));
        while (usedLately(picture));
        // Shifts from the oldest entry down, so each value is copied before it is overwritten and
        // the fifth last picture becomes available again.
        for (int i = 3; i > 0; --i)
            lastFixed_[i] = lastFixed_[i - 1];
        lastFixed_[0] = picture;
    } else {
        // Only an immediate repeat within the same class is barred. This ends because every class
        // has at least three pictures; a class with a single picture would loop forever.
        do
            picture = cash.firstPicture + randomBelow(int16_t(cash.pictures));
        while (picture == lastCash_[cls]);
    }
    lastCash_[cls] = picture;
    return picture;
}

PotChipSpot PotChipLayout::place(int32_t picture, int32_t width, int32_t height, ChipStyle style,
                                 bool boardGame) {
    PotChipSpot spot;
    if (style != CHIP_STYLE_CASH) {
        const Area& area = boardGame ? PLAIN_AREA_BOARD : PLAIN_AREA_OTHER;
        const int16_t nx = positionsIn(area.x0, area.x1, width);
        const int16_t ny = positionsIn(area.y0, area.y1, height);
        // The mean of two draws heaps the chips in the middle of the area.
        spot.x = randomBelow(nx);
        // With 50 positions, draws of 10 and 41 give 275 + 51 / 2 = 300. Both draws are below nx,
        // so their mean is too and the picture stays inside the area.
        spot.x = area.x0 + (spot.x + randomBelow(nx)) / 2;
        spot.y = randomBelow(ny);
        spot.y = area.y0 + (spot.y + randomBelow(ny)) / 2;
        return spot;
    }

    if (isFixedPicture(picture)) {
        // The test above keeps the index within 0 to 6: 3581 takes the first point and 3587 the
        // last.
        const Point& point =
            (boardGame ? FIXED_POINTS_BOARD : FIXED_POINTS_OTHER)[picture - FIRST_FIXED_PICTURE];
        spot.x = point.x;
        spot.y = point.y;
        spot.priority = 3;
    } else {
        const Area& area = boardGame ? CASH_AREA_BOARD : CASH_AREA_OTHER;
        const int16_t nx = positionsIn(area.x0, area.x1, width);
        const int16_t ny = positionsIn(area.y0, area.y1, height);
        // A crowded pot may offer no free spot, so the search stops after eight tries and keeps
        // the last one drawn, near or not.
        for (int tries = 0; tries < CASH_PLACEMENT_TRIES; ++tries) {
            spot.x = area.x0 + randomBelow(nx);
            spot.y = area.y0 + randomBelow(ny);
            if (!nearRecentSpot(spot.x, spot.y))
                break;
        }
    }
    // Fixed points are remembered too, so that later random notes keep away from them.
    rememberSpot(spot.x, spot.y);
    return spot;
}

void PotChipLayout::rememberSpot(int32_t x, int32_t y) {
    for (int i = 2; i > 0; --i) {
        recentX_[i] = recentX_[i - 1];
        recentY_[i] = recentY_[i - 1];
    }
    recentX_[0] = x;
    recentY_[0] = y;
}

// A spot is near only when both distances are under 30: offsets of 29 and -29 count as near, 30
// and 0 do not. The initial (0, 0) entries lie outside both cash areas by more than that, so they
// never reject a spot.
bool PotChipLayout::nearRecentSpot(int32_t x, int32_t y) const {
    for (int i = 0; i < 3; ++i) {
        const int32_t dx = x - recentX_[i];
        const int32_t dy = y - recentY_[i];
        if (dx > -CASH_SPACING && dx < CASH_SPACING && dy > -CASH_SPACING && dy < CASH_SPACING)
            return true;
    }
    return false;
}

PotChipLayout& PotChipLayout::shared() {
    static PotChipLayout layout;
    return layout;
}

MoneyText potLabelText(int32_t total) {
    return MoneyText("Pot ", total);
}
