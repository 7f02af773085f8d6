#pragma once

#include "opponents/StudPersonality.h"

// How a seat plays 5 Card Stud.
struct FiveStudPersonality : StudPersonality {
    void load(int16_t style);
};
