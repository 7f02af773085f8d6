/*
 * Outlines each suit from Bézier curves and arcs in unit coordinates with y downwards, which
 * suitPath scales and moves to the requested place. Nothing is filled or stroked here: the
 * outlines join the caller's current path, and spades and clubs rely on overlapping parts merging
 * when it is filled.
 */
#include "assets/SuitShape.h"

#include <cmath>

namespace assets {

namespace {

// The flared stem under spades and clubs, in unit coordinates (the symbol spans -0.5..0.5).
void stem(cairo_t* cr) {
    // Clockwise, as every other part, so that the parts add up under the winding rule.
    // A sturdy neck: a hairline one would vanish at pip size.
    cairo_move_to(cr, 0.08, 0.12);
    cairo_curve_to(cr, 0.09, 0.32, 0.17, 0.44, 0.28, 0.5);
    cairo_line_to(cr, -0.28, 0.5);
    cairo_curve_to(cr, -0.17, 0.44, -0.09, 0.32, -0.08, 0.12);
    cairo_close_path(cr);
}

void lobe(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the circle's
    // start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

} // namespace

void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double height) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The height must not be zero, since Cairo rejects a singular matrix. With cy 50 and height
    // 20, the heart's tip at y 0.5 lands at 60.
    cairo_scale(cr, height, height);
    switch (suit) {
    case Suit::Hearts:
        cairo_move_to(cr, 0, 0.5);
        cairo_curve_to(cr, -0.12, 0.3, -0.47, 0.08, -0.47, -0.17);
        cairo_curve_to(cr, -0.47, -0.42, -0.15, -0.55, 0, -0.3);
        cairo_curve_to(cr, 0.15, -0.55, 0.47, -0.42, 0.47, -0.17);
        cairo_curve_to(cr, 0.47, 0.08, 0.12, 0.3, 0, 0.5);
        cairo_close_path(cr);
        break;
    case Suit::Diamonds:
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.1, -0.32, 0.24, -0.14, 0.38, 0);
        cairo_curve_to(cr, 0.24, 0.14, 0.1, 0.32, 0, 0.5);
        cairo_curve_to(cr, -0.1, 0.32, -0.24, 0.14, -0.38, 0);
        cairo_curve_to(cr, -0.24, -0.14, -0.1, -0.32, 0, -0.5);
        cairo_close_path(cr);
        break;
    case Suit::Spades:
        cairo_move_to(cr, 0, -0.5);
        cairo_curve_to(cr, 0.12, -0.3, 0.47, -0.12, 0.47, 0.1);
        cairo_curve_to(cr, 0.47, 0.33, 0.17, 0.4, 0.02, 0.2);
        cairo_line_to(cr, -0.02, 0.2);
        cairo_curve_to(cr, -0.17, 0.4, -0.47, 0.33, -0.47, 0.1);
        cairo_curve_to(cr, -0.47, -0.12, -0.12, -0.3, 0, -0.5);
        cairo_close_path(cr);
        // The stem starts at y 0.12, above the body's notch at 0.2, so no gap shows.
        stem(cr);
        break;
    case Suit::Clubs:
        lobe(cr, 0, -0.24, 0.225);
        lobe(cr, -0.25, 0.09, 0.225);
        lobe(cr, 0.25, 0.09, 0.225);
        // The lower lobes' centres are 0.5 apart but their radii total 0.45; this triangle covers
        // the gap.
        cairo_move_to(cr, 0, -0.1);
        cairo_line_to(cr, 0.16, 0.12);
        cairo_line_to(cr, -0.16, 0.12);
        cairo_close_path(cr);
        stem(cr);
        break;
    }
    // Restores only the matrix; the path keeps its transformed points, so a later stroke's line
    // width is not scaled by height.
    cairo_restore(cr);
}

} // namespace assets
