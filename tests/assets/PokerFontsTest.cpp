// The generated fonts and the help file, read as the game reads them.
#include "assets/PngWriter.h"
#include "assets/PokerHelp.h"
#include "engine/DibBitmap.h"
#include "engine/FontResource.h"
#include "engine/Palette.h"
#include "engine/ResourceFile.h"
#include "engine/ResourceFixtures.h"
#include "engine/TextLabel.h"
#include "platform/HelpFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

using fixtures::TestApplication;

namespace {

struct GeneratedArchive {
    TestApplication app;
    GeneratedArchive() {
        app.library = new ResourceLibrary("no archive of this name");
        auto* archive = new ResourceFile;
        archive->open(YARLO_POKER_ARCHIVE, "rb");
        app.library->addArchive(archive);
    }
    ~GeneratedArchive() { delete app.library; }
};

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

// Labels in three of the fonts over the green felt, kept as a picture to look at.
TEST(PokerFontsTest, LabelsOnTheGreenFeltAreDrawnAndSavedAsAPicture) {
    GeneratedArchive poker;
    auto* palette = static_cast<Palette*>(poker.app.library->get(RESOURCE_PALETTE, 3100));
    ASSERT_NE(palette->data(), nullptr);
    poker.app.palette = palette;
    palette->realizeOnScreen();
    auto* felt = static_cast<DibBitmap*>(poker.app.library->get(RESOURCE_BITMAP, 3100));
    ASSERT_NE(felt->data(), nullptr);
    DibBitmap screen(640, 480);
    felt->copyRect(&screen, {0, 0, 640, 480}, {0, 0, 640, 480}, 0);

    struct Line {
        int font, x, y, width, height, alignment;
        const char* text;
    };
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
        TextLabel label;
        label.setFont(line.font);
        ASSERT_EQ(label.fontId(), line.font);
        label.setWidth(line.width);
        label.setHeight(line.height);
        label.setAlignment(line.alignment);
        label.setText(line.text);
        ASSERT_NE(label.picture, nullptr);
        for (int y = 0; y < line.height; ++y)
            for (int x = 0; x < line.width; ++x)
                inked += label.picture->getPixel(x, y) != 0;
        label.picture->copyRect(&screen, {line.x, line.y, line.x + line.width, line.y + line.height},
                                {0, 0, line.width, line.height}, 1);
    }
    EXPECT_GT(inked, 500);

    std::vector<uint8_t> rgb;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const uint8_t* colour = palette->entries[screen.getPixel(x, y)];
            rgb.insert(rgb.end(), {colour[2], colour[1], colour[0]});
        }
    const std::string path = std::string(YARLO_TEST_OUTPUT_DIR) + "/poker-labels-3100.png";
    ASSERT_TRUE(assets::writePng(path, 640, 480, rgb));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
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
