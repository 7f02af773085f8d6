/*
 * Draws the shared look of the panels: frame, title band, sunken fields, group boxes and printed
 * text. Shapes are painted in true colour on a Canvas, finish turns them into palette entries, and
 * text is printed on the resulting Image8. panelPicture runs these stages in that order around the
 * caller's own shapes and words. Colours are named by palette index and looked up through the
 * matcher, so the canvas is painted in the colours it will be matched against.
 */
#include "assets/PanelStyle.h"

#include "assets/LabelPrinter.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"

namespace assets {

namespace panel {

// Returns left edges only. For a panel 300 wide and buttons of 80, style 3 puts OK at 68 and
// Cancel at 153, while style 5 gives 25, 110 and 195. An odd width rounds down, and positions a
// style does not use are left as constructed.
StandardButtons standardButtons(int style, int panelWidth, int buttonWidth) {
    // As the panels place them: the gaps are 2 and 3 beside the middle of a pair, 5 in a row of three.
    const int half = panelWidth / 2;
    StandardButtons at;
    switch (style) {
    case 1:
        at.ok = half - buttonWidth / 2;
        break;
    case 2:
        at.help = half - buttonWidth / 2;
        break;
    case 3:
        at.ok = half - buttonWidth - 2;
        at.cancel = half + 3;
        break;
    case 4:
        at.ok = half - buttonWidth - 2;
        at.help = half + 3;
        break;
    case 5:
        at.cancel = half - buttonWidth / 2;
        at.ok = at.cancel - buttonWidth - 5;
        at.help = at.cancel + buttonWidth + 5;
        break;
    default:
        break;
    }
    return at;
}

} // namespace panel

// Values are matched to the struct's members by position, and since all are palette indexes, a
// changed order would swap colours without an error.
PanelColours slatePanelColours() {
    return {pal::WOOD.at(16), pal::WOOD.at(6),  pal::WOOD.at(20), pal::WOOD.at(3),
            pal::PANEL.at(2), pal::PANEL.at(1), pal::BRASS.at(6), pal::PANEL.at(6),
            pal::PANEL.at(8), pal::PANEL.at(1), pal::PANEL.at(3)};
}

PanelPainter::PanelPainter(PaletteMatcher& matcher, const std::vector<FontResource>& fonts,
                           const PanelColours& colours)
    : matcher_(matcher), fonts_(fonts), colours_(colours) {}

// Leaves this painter as it is and returns another with the same matcher and fonts.
PanelPainter PanelPainter::withColours(const PanelColours& colours) const {
    return PanelPainter(matcher_, fonts_, colours);
}

Colour PanelPainter::entry(uint8_t index) const {
    return toColour(matcher_.colour(index));
}

Colour PanelPainter::slate(int shade) const {
    return entry(pal::PANEL.at(shade));
}

Colour PanelPainter::wood(int shade) const {
    return entry(pal::WOOD.at(shade));
}

// A shade outside the ramp is held at its nearest end: brass(12) gives the last of the ten, entry
// 123.
Colour PanelPainter::brass(int shade) const {
    return entry(pal::BRASS.at(shade));
}

void PanelPainter::fill(const Canvas& canvas, int x, int y, int width, int height,
                        const Colour& colour) const {
    cairo_rectangle(canvas.cr(), x, y, width, height);
    canvas.setColour(colour);
    cairo_fill(canvas.cr());
}

void PanelPainter::framedPanel(const Canvas& canvas) const {
    cairo_t* cr = canvas.cr();
    const PanelColours& c = colours_;
    const int w = canvas.width(), h = canvas.height();
    const int f = panel::FRAME;
    // The frame lit from above, with a bevelled outer edge and a dark line where it meets the inside.
    cairo_rectangle(cr, 0, 0, w, h);
    // The gradient covers the whole panel, and the band and the interior are laid over it later,
    // so only the border keeps it.
    canvas.fillGradient({0, 0}, {0, double(h)}, entry(c.frameTop), entry(c.frameBottom));
    cairo_set_line_width(cr, 1);
    canvas.setColour(entry(c.frameLight));
    // Lines run through pixel centres, at .5, so a stroke one wide fills one row or column instead
    // of smearing over two.
    cairo_move_to(cr, 0.5, h - 1.0);
    cairo_line_to(cr, 0.5, 0.5);
    cairo_line_to(cr, w - 1.0, 0.5);
    cairo_stroke(cr);
    canvas.setColour(entry(c.frameDark));
    cairo_move_to(cr, 1.0, h - 0.5);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_line_to(cr, w - 0.5, 1.0);
    cairo_stroke(cr);
    canvas.setColour(entry(pal::OUTLINE));
    // This line falls on the frame's innermost pixel on each side, just outside the area filled
    // below, so those fills do not cover it.
    cairo_rectangle(cr, f - 0.5, f - 0.5, w - 2 * f + 1, h - 2 * f + 1);
    cairo_stroke(cr);

    // The title band, closed by a rule with its shadow above it.
    fill(canvas, f, f, w - 2 * f, panel::DRAG_BAND - f, entry(c.band));
    fill(canvas, f, panel::DRAG_BAND, w - 2 * f, 1, entry(c.bandShadow));
    // The rule is the row after the shadow. INTERIOR_TOP has to follow directly: a later start
    // would leave a strip of the frame's gradient, an earlier one would cover the rule.
    fill(canvas, f, panel::DRAG_BAND + 1, w - 2 * f, 1, entry(c.rule));

    // The interior, with a faint light edge at its top and left.
    fill(canvas, f, panel::INTERIOR_TOP, w - 2 * f, h - panel::INTERIOR_TOP - f, entry(c.interior));
    fill(canvas, f, panel::INTERIOR_TOP, w - 2 * f, 1, entry(c.interiorLight));
    fill(canvas, f, panel::INTERIOR_TOP, 1, h - panel::INTERIOR_TOP - f, entry(c.interiorLight));
}

// Three fills, each over the last, leave a sunken edge: of a 10 by 6 field, 8 by 4 stays as face,
// with shadow at the top and left and light at the right and bottom.
void PanelPainter::field(const Canvas& canvas, int x, int y, int width, int height) const {
    fill(canvas, x, y, width, height, entry(colours_.interiorLight));
    fill(canvas, x, y, width - 1, height - 1, entry(colours_.fieldShadow));
    fill(canvas, x + 1, y + 1, width - 2, height - 2, entry(colours_.fieldFace));
}

// Engraved: a light line under a dark one, a pixel down and right; the legend's gap in the
// interior's own colour.
void PanelPainter::groupBox(const Canvas& canvas, int x, int y, int width, int height, int legendX,
                            int legendWidth) const {
    cairo_t* cr = canvas.cr();
    cairo_set_line_width(cr, 1);
    canvas.setColour(entry(colours_.interiorLight));
    cairo_rectangle(cr, x + 1.5, y + 1.5, width - 2, height - 2);
    cairo_stroke(cr);
    canvas.setColour(entry(colours_.fieldFace));
    cairo_rectangle(cr, x + 0.5, y + 0.5, width - 2, height - 2);
    cairo_stroke(cr);
    // Three rows cover both top lines, and the gap reaches 3 past the legend on each side: a
    // legend at 20, 40 wide, clears 17 to 62. It must come after the strokes.
    if (legendWidth > 0)
        fill(canvas, legendX - 3, y, legendWidth + 6, 3, entry(colours_.interior));
}

Image8 PanelPainter::finish(const Canvas& canvas) const {
    return canvas.toOpaque(matcher_, 0.0f);
}

// Words come after the conversion so that the matcher does not alter their pixels. Either callback
// may be empty; calling an empty one would throw, hence the tests.
Image8 PanelPainter::panelPicture(int width, int height, const std::function<void(const Canvas&)>& shapes,
                                  const std::function<void(Image8&)>& words) const {
    Canvas canvas(width, height);
    framedPanel(canvas);
    if (shapes)
        shapes(canvas);
    Image8 image = finish(canvas);
    if (words)
        words(image);
    return image;
}

// A font that is not in the list prints nothing, and textWidth then answers 0, so a caller gets no
// other sign of it.
void PanelPainter::print(Image8& image, int font, int x, int y, int width, int height, int alignment,
                         const std::string& text) const {
    if (const FontResource* resource = findFont(fonts_, font))
        LabelPrinter(*resource).print(image, x, y, width, height, alignment, text);
}

int PanelPainter::textWidth(int font, const std::string& text) const {
    const FontResource* resource = findFont(fonts_, font);
    if (!resource)
        return 0;
    int width = 0, height = 0;
    LabelPrinter(*resource).measure(text, 10000, width, height);
    return width;
}

void PanelPainter::title(Image8& image, const std::string& text) const {
    // The box keeps 10 pixels free on both sides, so a picture 300 wide leaves 280 for the title.
    print(image, panel::TITLE_FONT, 10, 5, image.width - 20, 19, panel::LEFT, text);
}

} // namespace assets
