#pragma once

#include "assets/Image8.h"

#include <cstdint>

namespace assets {

// The plan of the one master palette. Entries 0-9 and 246-255 are shown exactly as stored (the game
// never gamma-corrects them), so they hold the colours that must not shift: black, white, the UI greys
// and the card reds. Entries 10-245 are corrected at run time with the player's gamma; they hold
// ramps, dark to light, and are stored pre-compensated for the default gamma so that a player with
// the default setting sees the colours as designed.
namespace pal {

// Fixed entries (never corrected).
constexpr uint8_t BLACK = 0;   // fills; transparent in sprites
constexpr uint8_t INK = 1;     // opaque black for sprites and card pips
constexpr uint8_t OUTLINE = 2; // dark outline that sprite edges blend toward
constexpr uint8_t UI_DARK = 3; // bevel shadows
constexpr uint8_t UI_GREY = 4; // disabled text, frame lines
constexpr uint8_t UI_MID = 5;
constexpr uint8_t UI_LIGHT = 6;         // button faces
constexpr uint8_t CARD_RED = 7;         // hearts and diamonds
constexpr uint8_t CARD_RED_DARK = 8;    // anti-aliased edges of red pips toward the outline
constexpr uint8_t UI_GOLD = 9;          // title and highlight text
constexpr uint8_t UI_PALE = 246;        // bevel lights
constexpr uint8_t UI_FACE = 247;        // panel interiors
constexpr uint8_t CARD_IVORY = 248;     // card face paper
constexpr uint8_t CARD_RED_LIGHT = 249; // red pip edges toward the paper
constexpr uint8_t UI_YELLOW = 250;      // hover and text highlight
constexpr uint8_t UI_BLUE = 251;        // selection
constexpr uint8_t UI_GREEN = 252;       // "on" lamps
constexpr uint8_t UI_RED = 253;         // warnings
constexpr uint8_t UI_SILVER = 254;
constexpr uint8_t WHITE = 255;

// Corrected ramps: first entry and count, darkest first.
struct Ramp {
    uint8_t first;
    uint8_t count;
    constexpr uint8_t at(int i) const { return uint8_t(first + (i < 0 ? 0 : i >= count ? count - 1 : i)); }
    constexpr uint8_t last() const { return uint8_t(first + count - 1); }
};

constexpr Ramp GREY{10, 24};        // neutral grey, near black to near white
constexpr Ramp FELT_GREEN{34, 24};  // felt, green chips, cash ink
constexpr Ramp FELT_RED{58, 20};    // red felt, checked cloth, red chips
constexpr Ramp PANEL{78, 12};       // panel slate; entry 83 is the status-label fill
constexpr Ramp WOOD{90, 24};        // rails, tables, crates, frames
constexpr Ramp BRASS{114, 10};      // brass plates, gold trim
constexpr Ramp SKIN{124, 16};       // four skin tones of four shades each (shadow, mid, light, highlight)
constexpr Ramp HAIR{140, 12};       // black, brown, auburn, blond: three shades each
constexpr Ramp CLOTHES{152, 24};    // blues 6, purples 4, teals 4, khaki 4, mustard 4, pinks 2
constexpr Ramp CHIP{176, 16};       // yellow 3, orange 3, magenta 3, sky blue 3, bright red 2, bright green 2
constexpr Ramp CASH{192, 10};       // banknote grey-green
constexpr Ramp WARM_LIGHT{202, 12}; // lamp light, cream cloth, bulb glow
constexpr Ramp CONCRETE{214, 12};   // warm grey: concrete, dust, cardboard shadows
constexpr Ramp SPARE{226, 20};      // unassigned: black copies that no picture maps to; free for later ramps

constexpr uint8_t STATUS_FILL = 83; // the status labels' fill (light table text is printed on it)

// The gamma the player has unless the settings say otherwise; the stored ramps are compensated for it.
constexpr double DEFAULT_GAMMA = 1.1;

// True for the entries the game never corrects.
constexpr bool isFixed(int index) {
    return index < 10 || index > 245;
}

} // namespace pal

// The palette as the game shows it with the given gamma: entries 10-245 corrected the way the game
// corrects them, the fixed entries as stored.
Palette256 displayedPalette(const Palette256& stored, double gamma);

} // namespace assets
