#pragma once

#include "assets/FontArt.h"
#include "engine/FontResource.h"

#include <string>

namespace assets {

// Prints text with one of our bitmap fonts the way the game's text labels lay it out (the same
// measuring, wrapping and alignment flags, the glyphs copied with their extra columns and rows,
// index 0 left transparent), so that words printed on a picture match the labels drawn beside them
// and a mock-up shows exactly where a label's text will fall.
class LabelPrinter {
public:
    explicit LabelPrinter(const FontResource& font);

    // False when the font's bytes do not read; such a printer prints nothing.
    bool readable() const { return readable_; }
    int lineHeight() const { return header_[FONT_LINE_HEIGHT]; }
    int extraWidth() const { return header_[FONT_EXTRA_WIDTH]; }
    int extraHeight() const { return header_[FONT_EXTRA_HEIGHT]; }
    int advance(uint8_t code) const;
    // The size of the block as a label of that width measures it (text in Windows-1252).
    void measure(const std::string& text, int labelWidth, int& width, int& height) const;
    // Prints into a label box at (x, y) of the picture; ink outside the box or the picture is cut off.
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
const FontResource* findFont(const std::vector<FontResource>& fonts, int number);

} // namespace assets
