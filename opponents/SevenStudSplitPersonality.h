#pragma once

#include "opponents/StudPersonality.h"

// How a seat plays the seven-card stud games that split the pot (7 Card Stud Hi-Lo, High Chicago,
// Murder, The Bitch).
struct SevenStudSplitPersonality : StudPersonality {
    void load(int16_t style);
};
