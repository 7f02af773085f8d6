/*
 * Checks how TextLabel lays out, aligns, clips and paints text, and which font it ends up with.
 * Most tests put made-up fonts into the library, set font, size, colour or alignment, and then
 * call setText, which renders into the label's own bitmap. Results are read from measure, from the
 * pen position that rendering leaves, or from single pixels, where a SHADOW column follows the
 * INK. The last test takes a label through a room's plane and reads the window's buffer instead.
 */
#include "support/TextFixtures.h"

#include "engine/DibBitmap.h"
#include "engine/TextLabel.h"

#include <gtest/gtest.h>

#include <string>

using text::FontSpec;
using text::INK;
using text::SHADOW;
using text::TextTest;

namespace {

class TextLabelTest : public TextTest {};

class Room : public RoomBase {
public:
    Room() { setBackground(screen::BACKGROUND); }
};

// The measured width leaves out the font's one extra column: "AB" is 10 + 10 - 1 = 19, and empty
// text comes to 0 - 1 = -1.
struct LayoutCase {
    const char* what;
    std::string text;
    int width;
    int spacing;
    int lineFeedWidth;
    int measuredWidth, measuredHeight; // of the whole text
    int penX, penY;                    // after rendering
};

// Line height 10, extra width 1; every advance 10 (glyphs narrower by the spacing), the line
// feed's as the case says.
const LayoutCase layoutCases[] = {
    {"a line feed starts a line and is drawn at its start", "AB\nC", 128, 0, 4, 19, 20, 14, 10},
    {"wraps at the first character that crosses the edge, mid-word", "ABCD", 35, 0, 0, 29, 20, 10, 10},
    {"a character that just fits stays on the line", "ABC", 31, 0, 0, 29, 10, 30, 0},
    {"a full line that leaves no room for code 0 ends in a break", "ABC", 30, 2, 0, 29, 20, 0, 10},
    {"empty text is one line", "", 128, 0, 0, -1, 10, 0, 0},
    {"a trailing line feed leaves the pen on the next line", "AB\n", 128, 0, 0, 19, 20, 0, 10},
    {"three wrapped lines", "AAAAAAA", 30, 0, 0, 29, 30, 10, 20},
};

// A character that would carry the pen past the width starts a new line first. "ABCD" at width 35
// breaks before D, since 30 + 10 > 35, and ends at (10, 10). Filling the width exactly is allowed,
// so seven A's at width 30 fall into lines of 3, 3 and 1.
TEST_F(TextLabelTest, MeasuresAndWrapsAsTheBreakTestSays) {
    int number = 20; // a font of its own for each case: the library caches fonts by number
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(c.what);
        FontSpec spec = text::plainFont(++number);
        spec.spacing = c.spacing;
        // An advance is the glyph's width plus the spacing, so this brings each one to 10. Code 0
        // must be overwritten after the fill: it then advances by the spacing alone, and in the
        // case with spacing 2 that gives 30 + 2 > 30 and a break after the last character.
        spec.widths.fill(10 - c.spacing);
        spec.widths[0] = 0;
        spec.widths['\n'] = c.lineFeedWidth;
        useFonts({spec});
        TextLabel label;
        label.setFont(number);
        label.setWidth(c.width);
        label.setText(c.text.c_str());
        int w = 0, h = 0;
        label.measure(label.text(), w, h);
        EXPECT_EQ(w, c.measuredWidth);
        EXPECT_EQ(h, c.measuredHeight);
        EXPECT_EQ(label.textX(), c.penX);
        EXPECT_EQ(label.textY(), c.penY);
    }
}

TEST_F(TextLabelTest, LineFeedGlyphIsDrawnAtTheStartOfTheNextLine) {
    FontSpec spec = text::plainFont();
    spec.widths['\n'] = 4;
    useFonts({spec});
    TextLabel label;
    label.setText("AB\nC");
    // A and B side by side, then the shadow column; the line feed's 4 columns and C on line two.
    EXPECT_EQ(pixelAt(label, 0, 0), INK);
    EXPECT_EQ(pixelAt(label, 19, 9), INK);
    EXPECT_EQ(pixelAt(label, 20, 0), SHADOW);
    EXPECT_EQ(pixelAt(label, 21, 0), 0);
    EXPECT_EQ(pixelAt(label, 0, 10), INK);
    EXPECT_EQ(pixelAt(label, 13, 19), INK);
    EXPECT_EQ(pixelAt(label, 14, 10), SHADOW);
    EXPECT_EQ(pixelAt(label, 0, 20), 0);
}

struct AlignCase {
    int flags;
    int x, y; // of the first ink for "AB" (19 x 10) in the 128 x 64 label
};

// "AB" leaves 128 - 19 = 109 columns and 64 - 10 = 54 rows free. Right and bottom use all of that,
// centring half, with 109 / 2 cut to 54. Where flags compete, right beats left, bottom beats top,
// and centring beats right and bottom.
TEST_F(TextLabelTest, AlignsTheBlockAndTheLastFlagOfADirectionWins) {
    useFonts({text::plainFont()});
    const AlignCase cases[] = {
        {ALIGN_LEFT | ALIGN_TOP, 0, 0},
        {ALIGN_RIGHT | ALIGN_BOTTOM, 109, 54},
        {ALIGN_HCENTER | ALIGN_VCENTER, 54, 27},
        {0, 0, 0},
        {ALIGN_LEFT | ALIGN_RIGHT, 109, 0},
        {ALIGN_RIGHT | ALIGN_HCENTER | ALIGN_TOP | ALIGN_BOTTOM, 54, 54},
        {ALIGN_BOTTOM | ALIGN_VCENTER, 0, 27},
    };
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.flags);
        TextLabel label;
        label.setAlignment(c.flags);
        label.setText("AB");
        EXPECT_EQ(firstInk(label, c.y), c.x);
        // A row without ink just above shows that c.y is the top of the block and not a row inside
        // it.
        if (c.y > 0) {
            EXPECT_EQ(firstInk(label, c.y - 1), -1);
        }
    }
}

// A line is placed by the widest line from itself to the end, not by its own width. In the
// right-aligned text the first line is 60 wide but starts at 128 - 100 = 28, because a line of 100
// follows; the last starts at 128 - 30 = 98.
TEST_F(TextLabelTest, CentredAndRightAlignedLinesFollowTheWidestLineStillToCome) {
    FontSpec spec = text::plainFont();
    spec.extraWidth = 0;
    useFonts({spec});
    TextLabel centred;
    centred.setAlignment(ALIGN_HCENTER | ALIGN_TOP);
    centred.setText("AAAAAAAAAA\nAAAAAA"); // 100 and 60
    EXPECT_EQ(firstInk(centred, 0), 14);
    EXPECT_EQ(firstInk(centred, 10), 34);

    TextLabel right;
    right.setAlignment(ALIGN_RIGHT | ALIGN_TOP);
    right.setText("AAAAAA\nAAAAAAAAAA\nAAA"); // 60, 100, 30
    EXPECT_EQ(firstInk(right, 0), 28);
    EXPECT_EQ(firstInk(right, 10), 28);
    EXPECT_EQ(firstInk(right, 20), 98);
}

TEST_F(TextLabelTest, TextLargerThanTheLabelIsClippedToItsBitmap) {
    useFonts({text::plainFont()});
    // Right-aligned in a label narrower than one glyph: the start is left of the bitmap.
    TextLabel narrow;
    narrow.setWidth(6);
    narrow.setHeight(4);
    narrow.setAlignment(ALIGN_RIGHT | ALIGN_TOP);
    // The glyph measures 10 - 1 = 9, so it starts at 6 - 9 = -3 and the bitmap shows its columns 3
    // to 8, all ink.
    narrow.setText("W");
    ASSERT_NE(narrow.picture, nullptr);
    EXPECT_EQ(narrow.picture->width(), 6);
    EXPECT_EQ(narrow.picture->height(), 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(pixelAt(narrow, x, y), INK) << x << "," << y;

    // Many more lines than fit: the rows below the bitmap are simply not drawn.
    TextLabel tall;
    tall.setWidth(20);
    tall.setHeight(15);
    tall.setColor(7);
    // Two A's fill a line of 20, so 40 make 20 lines and the pen ends at y = 19 * 10 = 190: layout
    // runs on to the end of the text although drawing stops at row 15.
    tall.setText(std::string(40, 'A').c_str());
    EXPECT_EQ(tall.picture->height(), 15);
    EXPECT_EQ(tall.textX(), 20);
    EXPECT_EQ(tall.textY(), 190);
    EXPECT_EQ(pixelAt(tall, 0, 14), INK);
    EXPECT_EQ(pixelAt(tall, 19, 14), INK);

    // Sizes that leave no pixels at all draw nothing and break nothing.
    for (int size : {0, -3}) {
        TextLabel empty;
        empty.setWidth(size);
        empty.setText("AB\nC");
        empty.setHeight(size);
        empty.setText("ABC");
        EXPECT_LE(empty.width(), 0);
    }
}

TEST_F(TextLabelTest, FillsWithItsColourAndRendersOnEveryChange) {
    useFonts({text::plainFont()});
    TextLabel label;
    label.setColor(83);
    label.setText("A");
    EXPECT_EQ(pixelAt(label, 50, 50), 83);
    EXPECT_EQ(pixelAt(label, 5, 5), INK);
    label.setText("AA");
    EXPECT_EQ(pixelAt(label, 15, 5), INK);
    label.setText(nullptr); // no text: the bitmap keeps what it shows
    EXPECT_STREQ(label.text(), "");
    EXPECT_EQ(pixelAt(label, 15, 5), INK);
    label.setText("");
    EXPECT_EQ(pixelAt(label, 5, 5), 83);
    label.setWidth(40);
    label.setText("A");
    EXPECT_EQ(label.picture->width(), 40);
    EXPECT_EQ(label.width(), 40);
}

TEST_F(TextLabelTest, MissingOrDamagedFontsFallBackToFontTwo) {
    FontSpec two = text::plainFont(2);
    FontSpec five = text::plainFont(5);
    five.lineHeight = 7;
    FontSpec tooMany = text::plainFont(6);
    tooMany.glyphCount = 257;
    std::vector<uint8_t> shortBytes = text::fontBytes(text::plainFont(7));
    shortBytes.resize(shortBytes.size() - 1);
    useFonts({two, five, tooMany}, {{7, shortBytes}, {8, {1, 2, 3}}});

    TextLabel label;
    EXPECT_EQ(label.fontId(), 2);
    label.setFont(5);
    EXPECT_EQ(label.fontId(), 5);
    EXPECT_EQ(label.fontHeader[FONT_LINE_HEIGHT], 7);
    for (int missing : {9, 6, 7, 8}) {
        SCOPED_TRACE(missing);
        // Going back to font 5, with its line height of 7, makes each fallback visible; coming
        // from font 2, a request that changed nothing would look the same.
        label.setFont(5);
        label.setFont(missing);
        EXPECT_EQ(label.fontId(), 2);
        EXPECT_EQ(label.fontHeader[FONT_LINE_HEIGHT], 10);
        EXPECT_NE(label.fontPicture, nullptr);
    }
}

TEST_F(TextLabelTest, GlyphsReachingOutsideTheirSheetAreEmptied) {
    FontSpec spec = text::plainFont();
    // A header of 12 bytes is followed by 8 bytes per character, so the entry of 'B' (66) starts
    // at 12 + 8 * 66 = 540. The bytes are altered after encoding, and the archive has to carry the
    // glyph sheet along with them.
    std::vector<uint8_t> bytes = text::fontBytes(spec);
    // 'B' reaches far past the sheet's right edge, 'C' below its bottom.
    const size_t b = 12 + 8 * 'B', c = 12 + 8 * 'C';
    bytes[b + 6] = 0xFF, bytes[b + 7] = 0xEF;
    bytes[c + 4] = 0x40, bytes[c + 5] = 0;
    assets::ArchiveWriter writer;
    writer.add("FONT", 2, bytes);
    writer.add("TEX ", text::sheetNumber(spec), text::sheetBytes(spec));
    hooks.library->addArchive(memory.open(writer.bytes()));

    TextLabel label;
    EXPECT_EQ(label.advanceOf('A'), 10);
    EXPECT_EQ(label.advanceOf('B'), 0);
    EXPECT_EQ(label.advanceOf('C'), 0);
    // The emptied glyphs advance by 0, so only the two A's move the pen, to 20.
    label.setText("ABCA");
    EXPECT_EQ(label.textX(), 20);
    EXPECT_EQ(firstInk(label, 0), 0);
}

TEST_F(TextLabelTest, WithoutAnyFontNothingIsDrawnAndNothingBreaks) {
    TextLabel label;
    EXPECT_EQ(label.fontId(), 2);
    EXPECT_EQ(label.fontPicture, nullptr);
    label.setText("Nothing to draw with");
    EXPECT_EQ(label.picture, nullptr);
    label.setFont(7);
    EXPECT_EQ(label.fontId(), 2);
}

TEST_F(TextLabelTest, AnInitialisedLabelShowsItsTextOnThePlane) {
    useFonts({text::plainFont()});
    MainWindow& window = open();
    Room* room = enter(new Room);
    auto* label = new TextLabel;
    label->plane = room->plane;
    label->moveTo(100, 50);
    label->setText("AB");
    label->init();
    label->show();
    pump();
    EXPECT_EQ(bufferAt(window, 100, 50), INK);
    EXPECT_EQ(bufferAt(window, 119, 50), INK);
    EXPECT_EQ(bufferAt(window, 120, 50), SHADOW);
    // Index 0 of the label is transparent: the background shows around the glyphs.
    EXPECT_EQ(bufferAt(window, 121, 50), 1);
    // The shorter text must also replace the old one on the plane: the shadow moves from 120 to
    // 110, and 112, which was part of B, shows the background again.
    label->setText("A");
    pump();
    EXPECT_EQ(bufferAt(window, 110, 50), SHADOW);
    EXPECT_EQ(bufferAt(window, 112, 50), 1);
}

} // namespace
