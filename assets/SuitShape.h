#pragma once

#include <cairo.h>

namespace assets {

// The four card suits in the order the card numbers use them.
enum class Suit { Spades = 0, Clubs = 1, Diamonds = 2, Hearts = 3 };

constexpr bool isRedSuit(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

// Adds a suit symbol to the current path, centred on (cx, cy), `height` pixels tall and about
// 0.9 x height wide, point or stem downwards. Every picture that shows a suit draws this one shape,
// so cards, balloons and backs agree.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double height);

} // namespace assets
