#pragma once

#include "assets/FontArt.h"
#include "engine/FontResource.h"

#include <string>

namespace assets {

// Prints text into a picture with one of our bitmap fonts exactly as a text label of the game lays
// it out (its measuring, wrapping at the label's width and alignment flags; each glyph copied with
// its extra columns and rows, index 0 left out), so that words printed on a picture look like the
// labels drawn beside them, and a mock-up shows where a label's text falls.
class FontPrinter {
public:
    explicit FontPrinter(const FontResource& font);

    // False when the font's bytes do not read; such a printer prints nothing.
    bool readable() const { return readable_; }
    int lineHeight() const { return header_[FONT_LINE_HEIGHT]; }
    int advance(uint8_t code) const;
    // The size of the text block as a label of that width measures it (text in Windows-1252).
    void measure(const std::string& text, int labelWidth, int& width, int& height) const;
    // Prints into the label box at (x, y); ink outside the box or the picture is cut off.
    void print(Image8& target, int x, int y, int width, int height, int alignment,
               const std::string& text) const;

private:
    void measureFrom(const std::string& text, size_t from, int labelWidth, int& width, int& height) const;
    bool breaksBefore(const std::string& text, size_t next, int lineEnd, int labelWidth) const;

    uint16_t header_[FONT_HEADER_WORDS] = {};
    GlyphRect glyphs_[FONT_MAX_GLYPHS] = {};
    const Image8* sheet_;
    bool readable_ = false;
};

// The font of that number in a drawn set, or null.
const FontResource* fontNumbered(const std::vector<FontResource>& fonts, int number);

} // namespace assets
