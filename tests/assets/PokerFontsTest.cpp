// The generated fonts and the help file, read as the game reads them.
#include "assets/PngWriter.h"
#include "assets/PokerHelp.h"
#include "engine/DibBitmap.h"
#include "engine/FontResource.h"
#include "engine/Palette.h"
#include "engine/ResourceFile.h"
#include "engine/TextLabel.h"
#include "platform/HelpFile.h"
#include "support/GeneratedArchive.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

const int pokerFonts[] = {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13};

TEST(PokerFontsTest, EveryFontReadsAndItsGlyphsLieInsideItsSheet) {
    GeneratedArchive poker;
    for (int n : pokerFonts) {
        SCOPED_TRACE(n);
        Resource* font = poker.app.library->get(RESOURCE_FONT, n);
        ASSERT_NE(font->data(), nullptr);
        uint16_t header[FONT_HEADER_WORDS];
        GlyphRect glyphs[FONT_MAX_GLYPHS];
        ASSERT_EQ(readFontResource(font->bytes, font->size, header, glyphs), 1);
        EXPECT_EQ(header[FONT_GLYPH_COUNT], 256);
        auto* sheet = static_cast<DibBitmap*>(poker.app.library->get(RESOURCE_BITMAP, header[FONT_SHEET]));
        ASSERT_NE(sheet->data(), nullptr);
        GlyphRect clipped[FONT_MAX_GLYPHS];
        std::copy(glyphs, glyphs + FONT_MAX_GLYPHS, clipped);
        clipGlyphsToSheet(clipped, 256, sheet->width(), sheet->height());
        for (int c = 32; c < 127; ++c)
            EXPECT_GT(glyphWidth(clipped[c]), 0) << "code " << c;
        EXPECT_EQ(glyphWidth(clipped[0]), 0);
        EXPECT_EQ(glyphWidth(clipped['\n']), 0);
    }
}

// A line of text in a label of its own, placed on the screen at (x, y).
struct Line {
    int font, x, y, width, height, alignment;
    const char* text;
};

// The green felt, with its palette on the screen, to compose labels over.
struct Felt {
    Palette* palette = nullptr;
    DibBitmap screen{640, 480};

    explicit Felt(GeneratedArchive& poker) {
        palette = poker.showPalette(3100);
        EXPECT_NE(palette, nullptr);
        auto* felt = static_cast<DibBitmap*>(poker.app.library->get(RESOURCE_BITMAP, 3100));
        EXPECT_NE(felt->data(), nullptr);
        felt->copyRect(&screen, {0, 0, 640, 480}, {0, 0, 640, 480}, 0);
    }

    // Draws the line's label and answers how many of its pixels are inked.
    int draw(const Line& line) {
        TextLabel label;
        setUpLabel(label, line.font, line.width, line.height, line.alignment, line.text);
        EXPECT_EQ(label.fontId(), line.font);
        EXPECT_NE(label.picture, nullptr);
        int inked = 0;
        for (int y = 0; y < line.height; ++y)
            for (int x = 0; x < line.width; ++x)
                inked += label.picture->getPixel(x, y) != 0;
        label.picture->copyRect(&screen, {line.x, line.y, line.x + line.width, line.y + line.height},
                                {0, 0, line.width, line.height}, 1);
        return inked;
    }

    void save(const char* name) {
        std::vector<uint8_t> rgb;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const uint8_t* colour = palette->entries[screen.getPixel(x, y)];
                rgb.insert(rgb.end(), {colour[2], colour[1], colour[0]});
            }
        const std::string path = std::string(YARLO_TEST_OUTPUT_DIR) + "/" + name;
        ASSERT_TRUE(assets::writePng(path, 640, 480, rgb));
        EXPECT_GT(std::filesystem::file_size(path), 100u);
    }
};

// Labels in three of the fonts over the green felt, kept as a picture to look at.
TEST(PokerFontsTest, LabelsOnTheGreenFeltAreDrawnAndSavedAsAPicture) {
    GeneratedArchive poker;
    Felt felt(poker);
    const Line lines[] = {
        {5, 200, 150, 240, 20, ALIGN_HCENTER | ALIGN_TOP, "Pot $1,234,567"},
        {5, 200, 172, 240, 40, ALIGN_HCENTER | ALIGN_TOP, "Straight Flush\nA-K-9-4-2"},
        {7, 40, 230, 300, 19, ALIGN_LEFT | ALIGN_TOP, "Hall of Shame Statistics"},
        {2, 40, 255, 300, 40, ALIGN_LEFT | ALIGN_TOP, "Waiting for next hand to start... a line that wraps"},
        {11, 340, 230, 275, 30, ALIGN_RIGHT | ALIGN_TOP, "$5,000,000"},
        {2, 340, 265, 275, 18, ALIGN_RIGHT | ALIGN_TOP, "Caf\xE9 \xC0 la carte \x80 12"},
        {3, 435, 290, 180, 19, ALIGN_RIGHT | ALIGN_TOP, "-$9,999,999.99"},
    };
    int inked = 0;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.text);
        inked += felt.draw(line);
    }
    EXPECT_GT(inked, 500);
    felt.save("poker-labels-3100.png");
}

// The inked columns of a one-line label: first and last (-1 when none) and the number of pixels.
struct Ink {
    int first = -1, last = -1, pixels = 0;
};

Ink inkOf(const TextLabel& label, int width, int height) {
    Ink ink;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (label.picture->getPixel(x, y) != 0) {
                if (ink.first < 0)
                    ink.first = x;
                ink.last = x;
                ++ink.pixels;
            }
    return ink;
}

// A label measures a line by its glyphs' advances but draws each glyph with its shadow or outline:
// in our fonts the two must agree, or right-aligned text loses its last columns and centred text
// sits off centre.
TEST(PokerFontsTest, AlignedLinesKeepTheirInkInsideTheLabelAndAgainstItsEdges) {
    GeneratedArchive poker;
    const Felt felt(poker);             // glyph sheets decode against the screen palette
    const int width = 211, height = 30; // odd: centring has a column to spare
    for (int font : pokerFonts) {
        for (const char* text : {"$5,000,000", "Straight Flush", "Mrs. Bramble", "-$9,999,999.99", "Hold"}) {
            SCOPED_TRACE("font " + std::to_string(font) + ": " + text);
            Ink ink[3];
            const int alignments[3] = {ALIGN_LEFT, ALIGN_HCENTER, ALIGN_RIGHT};
            for (int i = 0; i < 3; ++i) {
                TextLabel label;
                setUpLabel(label, font, width, height, alignments[i] | ALIGN_TOP, text);
                ASSERT_NE(label.picture, nullptr);
                ink[i] = inkOf(label, width, height);
            }
            const Ink& left = ink[0];
            const Ink& centred = ink[1];
            const Ink& right = ink[2];
            ASSERT_GT(left.pixels, 0);
            // Nothing is cut off: the same ink, the same span, wherever the line is placed.
            EXPECT_EQ(centred.pixels, left.pixels);
            EXPECT_EQ(right.pixels, left.pixels);
            EXPECT_EQ(centred.last - centred.first, left.last - left.first);
            EXPECT_EQ(right.last - right.first, left.last - left.first);
            // A leading sign keeps the blank columns of its cell in the monospaced ATM font.
            if (text[0] != '-') {
                EXPECT_LE(left.first, 1);
            }
            EXPECT_GE(right.last, width - 2);
            // Centred within a column: the margins left and right differ by at most one.
            EXPECT_LE(std::abs(centred.first - (width - 1 - centred.last)), 1);
        }
    }
}

// Lines right-aligned and centred between guide marks, to look at.
TEST(PokerFontsTest, RightAlignedAndCentredLabelsAreSavedAsAPicture) {
    GeneratedArchive poker;
    Felt felt(poker);
    // The guide marks in the reddest colour of the palette, to stand out from felt and text.
    uint8_t guide = 1;
    for (int i = 1; i < 256; ++i) {
        const uint8_t* c = felt.palette->entries[i];
        const uint8_t* best = felt.palette->entries[guide];
        if (c[2] - c[1] - c[0] > best[2] - best[1] - best[0])
            guide = uint8_t(i);
    }
    const auto mark = [&](int x, int y) { felt.screen.fill({x, y, x + 1, y + 1}, guide); };
    const struct {
        int font;
        const char* text;
    } rows[] = {
        {2, "$1,234,567"},    {3, "-$9,999,999.99"}, {5, "Straight Flush"},
        {7, "Hall of Shame"}, {11, "$5,000,000"},
    };
    int y = 40;
    for (const auto& row : rows) {
        for (const Line& line : {Line{row.font, 60, y, 240, 24, ALIGN_RIGHT | ALIGN_TOP, row.text},
                                 Line{row.font, 340, y, 240, 24, ALIGN_HCENTER | ALIGN_TOP, row.text}}) {
            // Marks just outside the label's left and right edges and at its middle.
            for (int x : {line.x - 1, line.x + line.width, line.x + line.width / 2})
                for (int dy = -4; dy < 0; ++dy)
                    mark(x, line.y + dy);
            for (int dy = 0; dy < line.height; ++dy) {
                mark(line.x - 1, line.y + dy);
                mark(line.x + line.width, line.y + dy);
            }
            EXPECT_GT(felt.draw(line), 0);
        }
        y += 40;
    }
    felt.save("poker-alignment-3100.png");
}

TEST(PokerFontsTest, TheHelpFileHasATopicForEveryContextTheGameOpens) {
    platform::HelpFile help;
    std::string error;
    ASSERT_TRUE(help.load(YARLO_POKER_HELP, error)) << error;
    for (int context : {1,
                        8,
                        17,
                        39,
                        51,
                        70,
                        71,
                        78,
                        79,
                        80,
                        81,
                        82,
                        83,
                        84,
                        85,
                        86,
                        87,
                        88,
                        89,
                        90,
                        92,
                        93,
                        94,
                        115,
                        117,
                        119,
                        platform::HELP_TOPIC_CONTENTS,
                        platform::HELP_TOPIC_INDEX,
                        platform::HELP_TOPIC_HELP_ON_HELP}) {
        SCOPED_TRACE(context);
        const platform::HelpTopic* topic = help.topic(context);
        ASSERT_NE(topic, nullptr);
        EXPECT_FALSE(topic->title.empty());
        EXPECT_GT(topic->text.size(), 80u);
    }
    // Every link of every topic leads to a topic of the file.
    for (const platform::HelpTopic& topic : help.topics) {
        std::istringstream in(topic.text);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("> ", 0) != 0)
                continue;
            const std::string name = line.substr(2, line.find(' ', 2) - 2);
            EXPECT_NE(help.topic(platform::helpContextOf(name)), nullptr) << topic.title << ": " << name;
        }
    }
}

} // namespace
