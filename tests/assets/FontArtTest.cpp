/*
 * Checks the drawn fonts from the side of a text label: the bytes go through the engine's font
 * reader, and the metrics and glyph rectangles that come out are held against the sheet's pixels.
 * The fonts are drawn once for the suite and only read afterwards; two tests draw a set of their
 * own, one with a special palette and one to compare with the shared set. Much of the checking
 * rests on a glyph's copied area being larger than its rectangle by the font's extra columns and
 * rows.
 */
#include "assets/FontArt.h"
#include "engine/FontResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace assets;

namespace {

// All four edges are inclusive, so left 5 and right 9 make 5 columns, and a glyph of no width has
// right one less than left.
struct Rect {
    int top, left, bottom, right;
    int width() const { return right - left + 1; }
};

// The font resource as the text labels read it.
struct ParsedFont {
    int sheet = 0, extraWidth = 0, extraHeight = 0, spacing = 0, lineHeight = 0, count = 0;
    std::vector<Rect> glyphs;

    int advance(unsigned char c) const { return glyphs[c].width() + spacing; }
    // The measured width of a one-line text: every advance, less the extra width once.
    int measure(const std::string& text) const {
        // With widths 6 and 7, no spacing and an extra width of 2, the text measures 13 - 2 = 11.
        // The characters are read as unsigned, since codes from 128 up could otherwise become
        // negative indexes.
        int width = 0;
        for (unsigned char c : text)
            width += advance(c);
        return width - extraWidth;
    }
};

ParsedFont parse(const FontResource& font) {
    ParsedFont f;
    uint16_t header[FONT_HEADER_WORDS] = {};
    GlyphRect glyphs[FONT_MAX_GLYPHS];
    // A resource the reader refuses comes back with a count of 0 and no glyphs, which the check
    // for 256 glyphs then reports.
    if (!readFontResource(font.bytes.data(), int(font.bytes.size()), header, glyphs))
        return f;
    f.sheet = header[FONT_SHEET];
    f.extraWidth = header[FONT_EXTRA_WIDTH];
    f.extraHeight = header[FONT_EXTRA_HEIGHT];
    f.spacing = header[FONT_SPACING];
    f.lineHeight = header[FONT_LINE_HEIGHT];
    f.count = header[FONT_GLYPH_COUNT];
    for (int i = 0; i < f.count; ++i)
        f.glyphs.push_back({glyphs[i].top, glyphs[i].left, glyphs[i].bottom, glyphs[i].right});
    return f;
}

class FontArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new std::vector<FontResource>(drawPokerFonts()); }
    static void TearDownTestSuite() {
        delete fonts;
        fonts = nullptr;
    }

    static const FontResource& font(int number) {
        for (const FontResource& f : *fonts)
            if (f.number == number)
                return f;
        // An unknown number is recorded as a failure, but the test goes on with the first font
        // because a reference has to be returned.
        ADD_FAILURE() << "no font " << number;
        return fonts->front();
    }

    static std::vector<FontResource>* fonts;
};

std::vector<FontResource>* FontArtTest::fonts = nullptr;

bool assignedCode(int code) {
    // Printable Windows-1252 codes: the ASCII ones, then everything from 128 up except the five
    // the code page leaves unassigned.
    static const std::set<int> unassigned = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    return (code >= 32 && code <= 126) || (code >= 128 && !unassigned.count(code));
}

} // namespace

TEST_F(FontArtTest, EveryFontTheGameAsksForIsThereWithItsSheet) {
    std::set<int> numbers;
    for (const FontResource& f : *fonts) {
        numbers.insert(f.number);
        const ParsedFont parsed = parse(f);
        EXPECT_EQ(f.bytes.size(), 12u + 256u * 8u) << "font " << f.number;
        EXPECT_EQ(parsed.count, 256) << "font " << f.number;
        EXPECT_EQ(parsed.sheet, 8000 + f.number);
        EXPECT_EQ(f.sheet.number, parsed.sheet);
        EXPECT_EQ(f.sheet.kind, PictureKind::Texture);
        EXPECT_EQ(f.sheet.image.pixels.size(), size_t(f.sheet.image.width) * size_t(f.sheet.image.height));
    }
    // An exact match, so an additional font number fails as well as a missing one; 4 and 9 must be
    // absent.
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13}));
}

TEST_F(FontArtTest, GlyphsAndTheirExtraColumnsLieInsideTheSheetWithoutOverlapping) {
    for (const FontResource& f : *fonts) {
        const ParsedFont p = parse(f);
        const Image8& sheet = f.sheet.image;
        struct Area {
            int x0, y0, x1, y1; // exclusive ends: what a label copies for the glyph
        };
        std::vector<Area> areas;
        for (int code = 0; code < p.count; ++code) {
            const Rect& r = p.glyphs[size_t(code)];
            SCOPED_TRACE("font " + std::to_string(f.number) + " code " + std::to_string(code));
            ASSERT_GE(r.width(), 0);
            ASSERT_LE(r.top, r.bottom);
            // With left 10, right 15 and an extra width of 2 this covers columns 10 to 17, so x1
            // is 18. Areas that merely touch are allowed, but an overlap would put part of a
            // neighbouring glyph into the copy. Zero-width glyphs take part too, as their extra
            // columns are copied.
            const Area a{r.left, r.top, r.right + p.extraWidth + 1, r.bottom + p.extraHeight + 1};
            ASSERT_LE(a.x1, sheet.width);
            ASSERT_LE(a.y1, sheet.height);
            for (const Area& other : areas)
                ASSERT_FALSE(a.x0 < other.x1 && other.x0 < a.x1 && a.y0 < other.y1 && other.y0 < a.y1);
            areas.push_back(a);
        }
    }
}

TEST_F(FontArtTest, TextEndAndLineFeedTakeNoRoomAndDrawNothing) {
    for (const FontResource& f : *fonts) {
        const ParsedFont p = parse(f);
        for (int code : {0, 10}) {
            SCOPED_TRACE("font " + std::to_string(f.number) + " code " + std::to_string(code));
            const Rect& r = p.glyphs[size_t(code)];
            EXPECT_EQ(r.width(), 0);
            // With a width of 0, an advance of 0 also requires the font's spacing to be 0.
            EXPECT_EQ(p.advance(uint8_t(code)), 0);
            // A label still copies the extra columns of a zero-width glyph: they must be transparent.
            for (int y = r.top; y <= r.bottom + p.extraHeight; ++y)
                for (int x = r.left; x < r.left + p.extraWidth; ++x)
                    EXPECT_EQ(f.sheet.image.at(x, y), 0);
        }
    }
}

TEST_F(FontArtTest, PrintableCodesHaveRoomAndVisibleCodesHaveInk) {
    for (const FontResource& f : *fonts) {
        const ParsedFont p = parse(f);
        for (int code = 0; code < 256; ++code) {
            if (!assignedCode(code))
                continue;
            SCOPED_TRACE("font " + std::to_string(f.number) + " code " + std::to_string(code));
            const Rect& r = p.glyphs[size_t(code)];
            EXPECT_GT(r.width(), 0);
            // The space, the no-break space and the soft hyphen need room but may be without ink.
            const bool blank = code == ' ' || code == 0xA0 || code == 0xAD;
            if (blank)
                continue;
            int ink = 0;
            for (int y = r.top; y <= r.bottom + p.extraHeight; ++y)
                for (int x = r.left; x <= r.right + p.extraWidth; ++x)
                    ink += f.sheet.image.at(x, y) != 0;
            EXPECT_GT(ink, 0);
        }
    }
}

TEST_F(FontArtTest, TheLongestTextsFitTheirLabels) {
    const struct {
        int font;
        const char* text;
        int width, height;
    } cases[] = {
        {1, "Mrs. Bramble", 86, 20},
        {1, "$1,000,000", 86, 20},
        {2, "$10,000-$100,000", 154, 15},
        {2, "$1,234,567", 60, 19},
        {2, "$100,000 (Max)", 90, 18},
        {3, "-$9,999,999.99", 180, 19},
        {5, "Straight Flush", 94, 20},
        {5, "Blind Raise :", 83, 20},
        {5, "$1,000,000", 80, 20},
        {5, "Waiting for next hand to start...", 210, 25},
        {5, "Tournament 16/32", 640, 12},
        {6, "Call $1,234,567", 84, 19},
        {6, "Raise $80,000", 84, 19},
        {7, "Hall of Shame Statistics", 164, 18},
        {7, "5 Card Draw Lowball", 164, 18},
        {8, "(1,234,567)", 75, 17},
        {10, "(1,234,567)", 75, 17},
        {11, "$5,000,000", 275, 20},
        {12, "Mrs. Bramble: nice hand, everybody!", 420, 14},
        {13, "Raise $80,000", 84, 19},
    };
    for (const auto& c : cases) {
        // A font has one line height, so its lowest label sets the limit: font 5 must stay within
        // 12 because of the tournament line, although its other labels are 20 or more high.
        const ParsedFont p = parse(font(c.font));
        EXPECT_LE(p.measure(c.text), c.width) << "font " << c.font << ": " << c.text;
        EXPECT_LE(p.lineHeight, c.height) << "font " << c.font;
    }
}

TEST_F(FontArtTest, HighlightAndGreyedFontsKeepTheMetricsOfTheirPlainOnes) {
    for (auto [variant, plain] : {std::pair{8, 10}, std::pair{13, 6}}) {
        const ParsedFont a = parse(font(variant)), b = parse(font(plain));
        EXPECT_EQ(a.lineHeight, b.lineHeight);
        EXPECT_EQ(a.extraWidth, b.extraWidth);
        // Equal advances mean that a label can change between the two fonts without its text
        // shifting; the sheets must still differ, or the change couldn't be seen.
        for (int code = 0; code < 256; ++code)
            EXPECT_EQ(a.advance(uint8_t(code)), b.advance(uint8_t(code))) << variant << " code " << code;
        EXPECT_NE(font(variant).sheet.image.pixels, font(plain).sheet.image.pixels);
    }
}

TEST_F(FontArtTest, ColoursComeFromTheGivenPaletteAndNeverAsTheTransparentIndex) {
    // Entry 0 is black like entry 1; only 1 (black) and 2 (white) are near the fonts' colours.
    Palette256 palette;
    // Blue fills the entries that no letter should pick. With black at both 0 and 1, a
    // nearest-colour search that starts at 0 would choose the transparent index and the outline
    // would vanish.
    palette.fill(Rgb{0, 0, 255});
    palette[0] = Rgb{0, 0, 0};
    palette[1] = Rgb{0, 0, 0};
    palette[2] = Rgb{255, 255, 255};
    const std::vector<FontResource> drawn = drawPokerFonts(palette);
    ASSERT_FALSE(drawn.empty());
    const auto found =
        std::find_if(drawn.begin(), drawn.end(), [](const FontResource& f) { return f.number == 5; });
    ASSERT_NE(found, drawn.end());
    const FontResource& tableText = *found; // light letters in a black outline
    const ParsedFont p = parse(tableText);
    std::map<int, int> used;
    const Rect& r = p.glyphs['H'];
    for (int y = r.top; y <= r.bottom + p.extraHeight; ++y)
        for (int x = r.left; x <= r.right + p.extraWidth; ++x)
            ++used[tableText.sheet.image.at(x, y)];
    EXPECT_GT(used[1], 0); // the outline
    EXPECT_GT(used[2], 0); // the letter
    EXPECT_GT(used[0], 0); // the space around it
    // The three lookups above add their keys if absent, so this can only fail on a fourth index,
    // meaning a colour from the blue entries.
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(FontArtTest, DrawingAgainGivesTheSameBytes) {
    const std::vector<FontResource> again = drawPokerFonts();
    // Sizes are compared first, since the loop below indexes both sets and also expects the same
    // order.
    ASSERT_EQ(again.size(), fonts->size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].bytes, (*fonts)[i].bytes);
        EXPECT_EQ(again[i].sheet.image.pixels, (*fonts)[i].sheet.image.pixels);
    }
}
