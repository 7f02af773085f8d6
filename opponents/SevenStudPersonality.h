#pragma once

#include "opponents/StudPersonality.h"

// How a seat plays the seven-card stud games for the high hand alone (7 Card Stud, Baseball).
struct SevenStudPersonality : StudPersonality {
    void load(int16_t style);
};
