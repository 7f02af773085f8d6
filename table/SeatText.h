#pragma once

#include "cards/HandValue.h"

#include <cstdint>

// The action codes of a seat's two action lines.
enum ActionLabel : int32_t {
    LABEL_OPEN = 1,
    LABEL_RAISE = 2,
    LABEL_CALL = 3,
    LABEL_FOLD = 4,
    LABEL_CHECK = 5,
    LABEL_BLIND_OPEN = 6,
    LABEL_BLIND_RAISE = 7,
    LABEL_ALL_IN = 9,
    LABEL_MATCH_POT = 10,
    LABEL_THINKING = 99,
    LABEL_STAND_PAT = 100,
    LABEL_DRAW_BASE = 100, // + 1..5: "Draw 1" .. "Draw 5"
    LABEL_IM_IN = 200,
    LABEL_SIT_OUT = 201,
    LABEL_GAME_BASE = 1000, // + the game a Dealer's Choice dealer announces
};

struct ActionText {
    char line1[64] = {};
    char line2[64] = {}; // room for any amount MoneyText writes
    // The hand-name lines are hidden first: the sit-in answers and the announced games.
    bool hidesHandNames = false;
};

// The two lines of an action; an amount is written as the table writes money.
ActionText actionText(int32_t code, int32_t amount);

// "High Card" .. "5 Of A Kind"; empty for a value that is no category.
const char* handCategoryName(HandCategory category);
// "x" for no rank, the digit, "T", "J", "Q", "K", "A" (either ace); "?" otherwise.
char handRankLetter(HandRank rank);

struct HandValueText {
    char text[24] = {};
};
// A high-card value as its five rank letters "A-K-9-4-2", any other as its category's name.
HandValueText handValueText(HandValue value);
