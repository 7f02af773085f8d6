/*
 * Paints panel backgrounds and keys on a cairo canvas, maps them to palette images, then prints
 * words into the mapped image. PlayPanelPainter holds the matcher, the fonts and one colour set,
 * and panelPicture runs those steps in order around two callbacks. Keys take the same path outside
 * the class: drawPlayKey picks a look for each state, has keyBody paint and map it, and goes back
 * to the painter for the word.
 */
#include "assets/PlayPanelKit.h"

#include "assets/LabelPrinter.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "engine/TextLabel.h"

#include <iterator>
#include <utility>

namespace assets {

// Filled by position, so the values must follow the field order of PanelColours. The field face
// takes shade 3 against the interior's 6, which makes fields look sunk.
PanelColours slatePanelColours() {
    return {pal::WOOD.at(16), pal::WOOD.at(6),  pal::WOOD.at(20), pal::WOOD.at(3),
            pal::PANEL.at(2), pal::PANEL.at(1), pal::BRASS.at(6), pal::PANEL.at(6),
            pal::PANEL.at(8), pal::PANEL.at(1), pal::PANEL.at(3)};
}

// Keeps references to the matcher and the font list, so both must outlive this painter and those
// made from it by withColours.
PlayPanelPainter::PlayPanelPainter(PaletteMatcher& matcher, const std::vector<FontResource>& fonts,
                                   const PanelColours& colours)
    : matcher_(matcher), fonts_(fonts), colours_(colours) {}

PlayPanelPainter PlayPanelPainter::withColours(const PanelColours& colours) const {
    return PlayPanelPainter(matcher_, fonts_, colours);
}

Colour PlayPanelPainter::entry(uint8_t index) const {
    return toColour(matcher_.colour(index));
}

Colour PlayPanelPainter::slate(int shade) const {
    return entry(pal::PANEL.at(shade));
}

Colour PlayPanelPainter::wood(int shade) const {
    return entry(pal::WOOD.at(shade));
}

Colour PlayPanelPainter::brass(int shade) const {
    return entry(pal::BRASS.at(shade));
}

void PlayPanelPainter::fill(const Canvas& canvas, int x, int y, int width, int height,
                            const Colour& colour) const {
    cairo_rectangle(canvas.cr(), x, y, width, height);
    canvas.setColour(colour);
    cairo_fill(canvas.cr());
}

void PlayPanelPainter::framedPanel(const Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const PanelColours& c = colours_;
    const int w = canvas.width(), h = canvas.height();
    const int f = playpanel::FRAME;
    // The frame lit from above, a bevelled outer edge, a dark line where it meets the inside.
    cairo_rectangle(cr, 0, 0, w, h);
    canvas.fillGradient({0, 0}, {0, double(h)}, entry(c.frameTop), entry(c.frameBottom));
    // One-pixel lines run through pixel centres: at 0.5 the stroke covers exactly pixel 0, while
    // on a whole coordinate it would be split between two pixels and blend.
    cairo_set_line_width(cr, 1);
    canvas.setColour(entry(c.frameLight));
    cairo_move_to(cr, 0.5, h - 1.0);
    cairo_line_to(cr, 0.5, 0.5);
    cairo_line_to(cr, w - 1.0, 0.5);
    cairo_stroke(cr);
    canvas.setColour(entry(c.frameDark));
    cairo_move_to(cr, 1.0, h - 0.5);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_line_to(cr, w - 0.5, 1.0);
    cairo_stroke(cr);
    // With f = 4 this stroke lies on the frame's innermost pixel, row and column 3. The fills
    // below start at 4 and leave it uncovered.
    canvas.setColour(entry(pal::OUTLINE));
    cairo_rectangle(cr, f - 0.5, f - 0.5, w - 2 * f + 1, h - 2 * f + 1);
    cairo_stroke(cr);

    // The title band, closed by a brass rule with its shadow above it.
    fill(canvas, f, f, w - 2 * f, playpanel::DRAG_BAND - f, entry(c.band));
    // The band ends at row 24, the shadow takes row 25 and the rule row 26, which is why
    // INTERIOR_TOP is 27.
    fill(canvas, f, playpanel::DRAG_BAND, w - 2 * f, 1, entry(c.bandShadow));
    fill(canvas, f, playpanel::DRAG_BAND + 1, w - 2 * f, 1, entry(c.rule));

    // The interior, with a faint light edge at its top and left.
    fill(canvas, f, playpanel::INTERIOR_TOP, w - 2 * f, h - playpanel::INTERIOR_TOP - f, entry(c.interior));
    fill(canvas, f, playpanel::INTERIOR_TOP, w - 2 * f, 1, entry(c.interiorLight));
    fill(canvas, f, playpanel::INTERIOR_TOP, 1, h - playpanel::INTERIOR_TOP - f, entry(c.interiorLight));
}

void PlayPanelPainter::field(const Canvas& canvas, int x, int y, int width, int height) const {
    // Three overlapping fills, so their order matters. For a box at 7, 40 of 62 by 21, light stays
    // visible in column 68 and row 60, shadow in column 7 and row 40, and the face covers columns
    // 8 to 67 and rows 41 to 59.
    fill(canvas, x, y, width, height, entry(colours_.interiorLight));
    fill(canvas, x, y, width - 1, height - 1, entry(colours_.fieldShadow));
    fill(canvas, x + 1, y + 1, width - 2, height - 2, entry(colours_.fieldFace));
}

Image8 PlayPanelPainter::panelPicture(int width, int height, const std::function<void(const Canvas&)>& shapes,
                                      const std::function<void(Image8&)>& words) const {
    Canvas canvas(width, height);
    framedPanel(canvas);
    if (shapes)
        shapes(canvas);
    // Words are written into palette pixels, so they must wait for this mapping, while shapes need
    // the canvas and come before it. Either callback may be empty.
    Image8 image = canvas.toOpaque(matcher_, 0.0f);
    if (words)
        words(image);
    return image;
}

void PlayPanelPainter::print(Image8& image, int font, int x, int y, int width, int height, int alignment,
                             const std::string& text) const {
    // If the font is not found, the image stays as it was.
    if (const FontResource* resource = findFont(fonts_, font))
        LabelPrinter(*resource).print(image, x, y, width, height, alignment, text);
}

int PlayPanelPainter::textWidth(int font, const std::string& text) const {
    const FontResource* resource = findFont(fonts_, font);
    if (!resource)
        return 0;
    int width = 0, height = 0;
    LabelPrinter(*resource).measure(text, 10000, width, height);
    return width;
}

void PlayPanelPainter::title(Image8& image, const std::string& text) const {
    // The box covers rows 5 to 23, one row inside the band at top and bottom.
    print(image, playpanel::TITLE_FONT, 10, 5, image.width - 20, 19, ALIGN_LEFT | ALIGN_VCENTER, text);
}

namespace {

const Colour KEY_OUTLINE{20, 14, 8};

// How a key's body looks in one state.
struct KeyLook {
    Colour top, bottom; // body gradient
    Colour light, dark; // bevel edges
};

// The normal look of each finish; walnut is the standard buttons' own.
KeyLook normalLook(KeyFinish finish) {
    switch (finish) {
    case KeyFinish::Mahogany:
        return {{140, 60, 44}, {84, 30, 22}, {222, 150, 118}, {52, 18, 12}};
    case KeyFinish::Baize:
        return {{44, 128, 70}, {16, 72, 40}, {120, 196, 140}, {8, 36, 20}};
    case KeyFinish::Walnut:
        break;
    }
    return {{132, 92, 52}, {78, 50, 26}, {214, 172, 112}, {48, 30, 14}};
}

// Pressed, a key is lit from below, as if pushed into the panel; disabled, its colour drains out.
KeyLook lookOf(KeyFinish finish, int cel) {
    const KeyLook normal = normalLook(finish);
    // Top and bottom swap, as do light and dark, and each is dimmed. Walnut's red runs from about
    // 70 down to 112 at the bottom, against 132 to 78 normally.
    if (cel == 1)
        return {scaleColour(normal.bottom, 0.9f), scaleColour(normal.top, 0.85f),
                scaleColour(normal.dark, 0.83f), scaleColour(normal.light, 0.7f)};
    // The finish is ignored here, so disabled keys look alike whatever their finish.
    if (cel == 2)
        return {{104, 96, 88}, {74, 68, 62}, {150, 142, 132}, {52, 48, 44}};
    return normal;
}

Image8 keyBody(const PlayPanelPainter& painter, const PlayKey& key, const KeyLook& look) {
    const int w = key.width, h = key.height;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.cr();
    // Dark rim, then the body inset by one pixel with its gradient.
    canvas.roundedRect(0, 0, w, h, 4);
    canvas.setColour(KEY_OUTLINE);
    cairo_fill(cr);
    canvas.roundedRect(1, 1, w - 2, h - 2, 3);
    canvas.fillGradient({0, 1}, {0, double(h - 1)}, look.top, look.bottom);
    // Bevel: light along the top and left inside the rim, dark along the bottom and right.
    cairo_set_line_width(cr, 1);
    canvas.setColour(look.light);
    cairo_move_to(cr, 2.5, h - 3.0);
    cairo_line_to(cr, 2.5, 2.5);
    cairo_line_to(cr, w - 3.0, 2.5);
    cairo_stroke(cr);
    canvas.setColour(look.dark);
    cairo_move_to(cr, 3.0, h - 2.5);
    cairo_line_to(cr, w - 2.5, h - 2.5);
    cairo_line_to(cr, w - 2.5, 3.0);
    cairo_stroke(cr);
    // The rim's colour is also the edge colour, so the partly covered corner pixels blend into the
    // rim.
    return canvas.toSprite(painter.matcher(), KEY_OUTLINE, 0.0f);
}

} // namespace

std::vector<Image8> drawPlayKey(const PlayPanelPainter& painter, const PlayKey& key, int cels) {
    std::vector<Image8> images;
    for (int cel = 0; cel < cels && cel < 3; ++cel) {
        Image8 image = keyBody(painter, key, lookOf(key.finish, cel));
        if (!key.word.empty()) {
            // A pressed key's word moves down and right with the face.
            const int shift = cel == 1 ? 1 : 0;
            painter.print(image, cel == 2 ? playpanel::GREYED_FONT : playpanel::KEY_FONT, 2 + shift,
                          2 + shift, key.width - 4, key.height - 4, ALIGN_HCENTER | ALIGN_VCENTER, key.word);
        }
        images.push_back(std::move(image));
    }
    return images;
}

ArtPicture playKeyPicture(const PlayPanelPainter& painter, int number, const std::string& name,
                          const PlayKey& key, int cels) {
    // Needs cels of at least 1: the first image becomes the picture itself and the rest its cels,
    // so asking for 3 puts 2 in picture.cels.
    std::vector<Image8> images = drawPlayKey(painter, key, cels);
    ArtPicture picture{number, name, PictureKind::Texture, false, std::move(images.front())};
    picture.cels.assign(std::make_move_iterator(images.begin() + 1), std::make_move_iterator(images.end()));
    return picture;
}

} // namespace assets
