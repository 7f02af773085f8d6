#pragma once

#include <cstdint>

// The "FONT" resource: six header words, then one rectangle of the glyph sheet per character code.
constexpr int FONT_HEADER_WORDS = 6;
constexpr int FONT_MAX_GLYPHS = 256;
constexpr int FONT_GLYPH_BYTES = 8;

// Indices of the header words.
enum : int {
    FONT_SHEET = 0,        // number of the glyph sheet picture
    FONT_EXTRA_WIDTH = 1,  // columns copied right of each glyph (shadow or outline)
    FONT_EXTRA_HEIGHT = 2, // rows copied below each glyph
    FONT_SPACING = 3,      // added after each character
    FONT_LINE_HEIGHT = 4,
    FONT_GLYPH_COUNT = 5,
};

// One glyph's rectangle in the sheet, inclusive.
struct GlyphRect {
    uint16_t top = 0;
    uint16_t left = 0;
    uint16_t bottom = 0;
    uint16_t right = 0;
};

// Reads a font's bytes (already in this machine's byte order). Answers 0 and leaves both tables
// alone when the bytes are too short for their header or their glyph count, or the count is over
// 256. Glyphs past the count are cleared.
int readFontResource(const uint8_t* bytes, int size, uint16_t header[FONT_HEADER_WORDS],
                     GlyphRect glyphs[FONT_MAX_GLYPHS]);

// Empties every glyph whose rectangle does not lie inside a sheet of that size, so that no copy
// reads outside it and no width comes out negative or absurd.
void clipGlyphsToSheet(GlyphRect glyphs[FONT_MAX_GLYPHS], int count, int sheetWidth, int sheetHeight);

// A glyph's width in pixels (0 for an emptied glyph).
inline int glyphWidth(const GlyphRect& glyph) {
    const int width = int(glyph.right) - int(glyph.left) + 1;
    return width > 0 ? width : 0;
}
