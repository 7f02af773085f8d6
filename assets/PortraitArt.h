#pragma once

#include "assets/Canvas.h"

namespace assets {

// A head-and-shoulders portrait of the size the seat selection and the player selection show them.
constexpr int PORTRAIT_WIDTH = 72;
constexpr int PORTRAIT_HEIGHT = 70;

// Who a portrait shows: the ten computer characters by personality number (1 Rosalind, 2 Thaddeus,
// 3 Mrs. Bramble, 4 Sully, 5 Felix, 6 Dunk, 7 Isla, 8 Moira, 9 Ozzie, 10 Lugnut), the player by sex
// (sex 0 a woman, sex 1 a man), or nobody (an empty chair).
enum class Sitter { Character, Player, Nobody };

// Draws the portrait with its backdrop into the canvas at (x, y), PORTRAIT_WIDTH x PORTRAIT_HEIGHT,
// in flat cartoon shades (outlines, one shadow tone), so that it maps to the palette without banding.
// `which` is the personality number for a character, the sex for the player.
void drawPortrait(const Canvas& canvas, double x, double y, Sitter sitter, int which);

// A character's name as the game gives it (personality 1-10).
const char* characterName(int personality);

} // namespace assets
