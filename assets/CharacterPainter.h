#pragma once

#include "assets/CharacterShapes.h"
#include "assets/Image8.h"

#include <cairo.h>

namespace assets {

class PaletteMatcher;
struct Colour;

// Draws one character's head and body from its look, for the left seats (facing right, toward the
// table); the right seats get the same pictures mirrored.
class CharacterPainter {
public:
    CharacterPainter(const CharacterLook& look, PaletteMatcher& matcher);

    // The head with an expression: a face-view cel, figure::FACE_WIDTH x figure::FACE_HEIGHT.
    Image8 face(const Expression& expression) const;
    // The body with its arms and props: a whole-figure picture, transparent where the head goes.
    Image8 body(const Posture& posture) const;

    // A whole figure: the face cel behind the body, as the game draws the two views.
    static Image8 compose(const Image8& body, const Image8& face);
    static Image8 mirrored(const Image8& image);

private:
    Colour ink(uint8_t index) const;
    Tone skinTone() const;
    void fillStroke(cairo_t* cr, const Colour& fill, double line = 1.0) const;
    void outline(cairo_t* cr, double line = 1.0) const;

    // The head, in figure coordinates.
    void drawHead(cairo_t* cr, const Expression& e) const;
    void headPath(cairo_t* cr, double cx, double cy) const;
    void drawBackHair(cairo_t* cr, double cx, double cy) const;
    void drawFrontHair(cairo_t* cr, double cx, double cy) const;
    void drawHat(cairo_t* cr, double cx, double cy) const;
    void drawEye(cairo_t* cr, double x, double y, double scale, bool near, const Expression& e) const;
    void drawBrow(cairo_t* cr, double innerX, double outerX, double y, bool near, const Expression& e) const;
    void drawMouth(cairo_t* cr, double x, double y, const Expression& e) const;
    void drawFaceMarks(cairo_t* cr, double cx, double cy, const Expression& e) const;

    // The body.
    void drawTorso(cairo_t* cr, const Posture& posture) const;
    void drawArm(cairo_t* cr, const ArmPose& arm, bool left) const;
    void drawProp(cairo_t* cr, Prop prop, double x, double y, double angle, double phase) const;

    const CharacterLook& look;
    PaletteMatcher& matcher;
};

} // namespace assets
