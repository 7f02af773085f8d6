// The bitmap fonts: DejaVu glyphs rendered through FreeType onto one glyph sheet per font, with a
// dark drop shadow or outline so that the text reads on any background it is printed over (felts,
// plates, panels, buttons).
//
// A label measures a line as its advances less the font's extra width, yet copies every glyph with
// its extra columns, so ink in those columns runs past the measured line: right-aligned text gets
// clipped and centred text sits right of centre. Our fonts therefore keep no extra columns and no
// spacing: each glyph's rectangle is its advance, widened where the shadow or outline reaches
// further, and holds all of its ink. The measured line is then exactly the drawn one.
#include "assets/FontArt.h"

#include "assets/FontFace.h"
#include "assets/PaletteMapper.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace assets {

namespace {

enum class Edge {
    Shadow,  // one pixel down and right
    Outline, // one pixel all round (for text straight on the table backgrounds)
};

struct FontStyle {
    int number;
    const char* name;
    const char* file;
    int pixelSize;
    int lineHeight;
    Rgb ink;
    Rgb edgeColour;
    Edge edge;
};

// Sizes fit the label boxes the fonts are printed in; colours assume the calm, darkish panel
// interiors and plates of our art, and the dark edge keeps them readable on lighter ones too.
constexpr Rgb darkEdge{18, 14, 10};
// Every font of the archive: its number, use, face, sizes, colours and edge.
const FontStyle fontStyles[] = {
    {1, "Seat names", "DejaVuSansCondensed-Bold.ttf", 11, 14, {250, 240, 205}, darkEdge, Edge::Shadow},
    {2, "Labels", "DejaVuSans.ttf", 10, 14, {245, 238, 220}, darkEdge, Edge::Shadow},
    {3, "ATM display", "DejaVuSansMono-Bold.ttf", 15, 19, {140, 255, 160}, {8, 64, 28}, Edge::Shadow},
    {5, "Table text", "DejaVuSansCondensed-Bold.ttf", 10, 12, {255, 250, 230}, {8, 8, 8}, Edge::Outline},
    {6, "Action labels", "DejaVuSansCondensed-Bold.ttf", 10, 14, {255, 245, 215}, darkEdge, Edge::Shadow},
    {7, "Titles", "DejaVuSerifCondensed-Bold.ttf", 12, 16, {250, 212, 110}, {30, 20, 8}, Edge::Shadow},
    {8, "Own statistics row", "DejaVuSansCondensed.ttf", 11, 14, {255, 222, 80}, darkEdge, Edge::Shadow},
    {10, "Statistics rows", "DejaVuSansCondensed.ttf", 11, 14, {240, 235, 220}, darkEdge, Edge::Shadow},
    {11, "Hall notices", "DejaVuSerif-Bold.ttf", 16, 20, {255, 215, 100}, {40, 20, 0}, Edge::Outline},
    {12, "Chat", "DejaVuSansCondensed.ttf", 10, 13, {230, 238, 255}, darkEdge, Edge::Shadow},
    {13,
     "Greyed action labels",
     "DejaVuSansCondensed-Bold.ttf",
     10,
     14,
     {150, 150, 145},
     {40, 40, 40},
     Edge::Shadow},
};

constexpr int GLYPH_COUNT = 256;
constexpr int SHEET_COLUMNS = 16;

struct GlyphRect {
    int top = 0, left = 0, bottom = 0, right = 0; // inclusive, as the font resource stores them
};

// Codes drawn as blank space: control codes (Tab arrives in text fields as a character), DEL and
// the codes Windows-1252 leaves unassigned.
bool isBlankCode(int code) {
    return code < 32 || code == 127 || windows1252ToUnicode(uint8_t(code)) == 0;
}

uint8_t mix(uint8_t a, uint8_t b, int weightA) {
    return uint8_t((a * weightA + b * (255 - weightA) + 127) / 255);
}

void putU16(std::vector<uint8_t>& bytes, int value) {
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t((value >> 8) & 0xFF));
}

class FontDrawer {
public:
    FontDrawer(const FontStyle& style, const FontFace& face, PaletteMapper& mapper)
        : style(style), face(face), mapper(mapper) {
        pad = style.edge == Edge::Outline ? 1 : 0;
        extraHeight = std::max(0, pad + face.ascender() + face.descender() + 1 - style.lineHeight);
        baseline = pad + face.ascender();
        for (int code = 0; code < GLYPH_COUNT; ++code) {
            GlyphCoverage& g = glyphs[size_t(code)];
            g = face.render(unicodeOf(code));
            // A label copies only a glyph's own columns: ink that hangs left of the pen (J, T,
            // serifed A) moves right and the glyph widens. A shadow or outline reaching past the
            // advance first takes the blank columns left of the glyph (so that lines grow as little
            // as they can), then widens it: nothing is cut off and no ink lies outside the width
            // the label measures.
            if (g.width > 0) {
                const int overhang = -(pad + g.left);
                if (overhang > 0) {
                    g.left += overhang;
                    g.advance += overhang;
                }
                const InkColumns ink = inkColumns(g);
                const int shift = std::min(ink.first, std::max(0, ink.last + 1 - g.advance));
                g.left -= shift;
                g.advance = std::max(g.advance, ink.last - shift + 1);
            }
            maxAdvance = std::max(maxAdvance, g.advance);
        }
        spaceAdvance = glyphs[' '].advance;
    }

    FontResource draw() {
        const int columnWidth = maxAdvance + 1;
        const int rowHeight = style.lineHeight + extraHeight + 1;
        // Column 0 stays empty so that a zero-width glyph (right = left - 1) never needs a negative right.
        Image8 sheet(1 + SHEET_COLUMNS * columnWidth, (GLYPH_COUNT / SHEET_COLUMNS) * rowHeight, 0);
        std::array<GlyphRect, GLYPH_COUNT> rects{};
        for (int code = 0; code < GLYPH_COUNT; ++code) {
            const int x = 1 + (code % SHEET_COLUMNS) * columnWidth;
            const int y = (code / SHEET_COLUMNS) * rowHeight;
            const int width = advanceOf(code);
            rects[size_t(code)] = {y, x, y + style.lineHeight - 1, x + width - 1};
            if (width > 0 && !isBlankCode(code) && face.hasGlyph(unicodeOf(code)))
                paintGlyph(sheet, glyphs[size_t(code)], x, y, width);
        }

        FontResource font;
        font.number = style.number;
        font.name = style.name;
        font.sheet = {fontSheetNumber(style.number), std::string(style.name) + " glyphs",
                      PictureKind::Texture, false, std::move(sheet)};
        std::vector<uint8_t>& bytes = font.bytes;
        putU16(bytes, font.sheet.number);
        putU16(bytes, 0); // extra width: the shadow or outline lies inside each glyph's rectangle
        putU16(bytes, extraHeight);
        putU16(bytes, 0); // spacing: the advance is built into each glyph's width
        putU16(bytes, style.lineHeight);
        putU16(bytes, GLYPH_COUNT);
        for (const GlyphRect& r : rects) {
            putU16(bytes, r.top);
            putU16(bytes, r.left);
            putU16(bytes, r.bottom);
            putU16(bytes, r.right);
        }
        return font;
    }

private:
    static uint32_t unicodeOf(int code) {
        return isBlankCode(code) ? ' ' : windows1252ToUnicode(uint8_t(code));
    }

    int advanceOf(int code) const {
        // Code 0 is measured at the end of every text and a line feed starts each following line:
        // both must take no room.
        if (code == 0 || code == 10)
            return 0;
        if (isBlankCode(code) || !face.hasGlyph(unicodeOf(code)))
            return spaceAdvance;
        return glyphs[size_t(code)].advance;
    }

    // Ink coverage of the glyph at cell position (x, y), the pen standing at (pad, baseline).
    int inkAt(const GlyphCoverage& g, int x, int y) const {
        const int gx = x - pad - g.left, gy = y - baseline - g.top;
        if (gx < 0 || gy < 0 || gx >= g.width || gy >= g.height)
            return 0;
        return g.at(gx, gy);
    }

    int edgeAt(const GlyphCoverage& g, int x, int y) const {
        if (style.edge == Edge::Shadow)
            return inkAt(g, x - 1, y - 1);
        int most = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                most = std::max(most, inkAt(g, x + dx, y + dy));
        return most;
    }

    // Binary transparency: a cell pixel is painted where the glyph and its edge together cover enough.
    bool painted(const GlyphCoverage& g, int x, int y) const {
        const int ink = inkAt(g, x, y);
        const int edge = edgeAt(g, x, y);
        return ink + edge * (255 - ink) / 255 >= 80;
    }

    struct InkColumns {
        int first = 0, last = -1;
    };

    // The first and last cell columns the glyph paints, its edge included.
    InkColumns inkColumns(const GlyphCoverage& g) const {
        InkColumns ink{pad + g.left + g.width + 2, -1}; // the shadow or outline reaches one further
        for (int x = 0; x < pad + g.left + g.width + 2; ++x)
            for (int y = 0; y < style.lineHeight + extraHeight; ++y)
                if (painted(g, x, y)) {
                    ink.first = std::min(ink.first, x);
                    ink.last = std::max(ink.last, x);
                }
        if (ink.last < 0)
            ink.first = 0;
        return ink;
    }

    void paintGlyph(Image8& sheet, const GlyphCoverage& g, int cellX, int cellY, int width) {
        if (g.coverage.empty())
            return;
        for (int y = 0; y < style.lineHeight + extraHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                // Partly covered edge pixels blend toward the dark edge colour, never toward whatever
                // the text is printed on.
                if (!painted(g, x, y))
                    continue;
                const int ink = inkAt(g, x, y);
                const Rgb colour{mix(style.ink.r, style.edgeColour.r, ink),
                                 mix(style.ink.g, style.edgeColour.g, ink),
                                 mix(style.ink.b, style.edgeColour.b, ink)};
                sheet.at(cellX + x, cellY + y) = mapper.indexOf(colour);
            }
        }
    }

    const FontStyle& style;
    const FontFace& face;
    PaletteMapper& mapper;
    std::array<GlyphCoverage, GLYPH_COUNT> glyphs;
    int pad = 0;
    int extraHeight = 0;
    int baseline = 0;
    int maxAdvance = 0;
    int spaceAdvance = 0;
};

} // namespace

std::vector<FontResource> drawPokerFonts() {
    return drawPokerFonts(masterPalette());
}

std::vector<FontResource> drawPokerFonts(const Palette256& palette) {
    std::vector<FontResource> fonts;
    PaletteMapper mapper(palette);
    for (const FontStyle& style : fontStyles) {
        FontFace face(dejaVuFile(style.file), style.pixelSize);
        if (!face.isOpen()) {
            std::fprintf(stderr,
                         "Cannot open the font %s (install fonts-dejavu-core and fonts-dejavu-extra).\n",
                         dejaVuFile(style.file).c_str());
            return {};
        }
        fonts.push_back(FontDrawer(style, face, mapper).draw());
    }
    return fonts;
}

} // namespace assets
