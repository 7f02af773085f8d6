#include "assets/LabelPrinter.h"
#include "assets/FontArt.h"
#include "engine/DibBitmap.h"
#include "engine/Palette.h"
#include "engine/TextLabel.h"
#include "support/GeneratedArchive.h"

#include <gtest/gtest.h>

using namespace assets;

// Words printed on a picture land exactly where, and as, a text label would draw them.
TEST(LabelPrinterTest, PrintsWhatATextLabelDrawsPixelForPixel) {
    GeneratedArchive poker;
    // The glyph sheets are matched to the palette on the screen: the master palette, as at the table.
    ASSERT_NE(poker.showPalette(3100), nullptr);
    const std::vector<FontResource> fonts = drawPokerFonts();
    const struct {
        int font, width, height, alignment;
        const char* text;
    } cases[] = {
        {2, 154, 15, ALIGN_HCENTER | ALIGN_VCENTER, "$2,500-$25,000"},
        {6, 80, 18, ALIGN_LEFT | ALIGN_VCENTER, "Mrs. Bramble"},
        {10, 75, 17, ALIGN_RIGHT | ALIGN_VCENTER, "(1,234,567)"},
        {7, 210, 40, ALIGN_LEFT | ALIGN_BOTTOM, "Reset Player"},
        {2, 210, 72, ALIGN_HCENTER | ALIGN_TOP,
         "Are you sure you want to\nclear the high scores for\nthis tournament?"},
        {2, 60, 44, ALIGN_LEFT | ALIGN_TOP,
         "a line that wraps where it crosses the edge"}, // wraps, then is cut off
        {11, 275, 30, ALIGN_HCENTER | ALIGN_VCENTER, "Sebastiana"},
        {5, 77, 20, ALIGN_HCENTER | ALIGN_VCENTER, "Mrs. Bramble"}, // wider than its box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextLabel label;
        setUpLabel(label, c.font, c.width, c.height, c.alignment, c.text);
        ASSERT_EQ(label.fontId(), c.font);
        ASSERT_NE(label.picture, nullptr);
        Image8 printed(c.width, c.height, 0);
        LabelPrinter(*findFont(fonts, c.font)).print(printed, 0, 0, c.width, c.height, c.alignment, c.text);
        int inked = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(printed.at(x, y), label.picture->getPixel(x, y)) << x << "," << y;
                inked += printed.at(x, y) != 0;
            }
        EXPECT_GT(inked, 0);
    }
}

// Words printed on pictures and the mock-ups' labels must come out exactly as the game's labels draw
// them, or a caption would not line up with the label beside it.
TEST(LabelPrinterTest, PrintsThePanelsCaptionsWhereTheGamesLabelDrawsThem) {
    GeneratedArchive poker;
    // A texture copies through the screen palette, which is the room background's.
    poker.app.palette = static_cast<Palette*>(poker.app.library->get(RESOURCE_PALETTE, 3100));
    const std::vector<FontResource> fonts = drawPokerFonts();
    struct Case {
        int font, width, height, alignment;
        const char* text;
    };
    const Case cases[] = {
        {6, 84, 19, ALIGN_HCENTER | ALIGN_VCENTER, "Call $1,234,567"},
        {2, 60, 19, ALIGN_HCENTER | ALIGN_VCENTER, "$1,200"},
        {12, 135, 15, ALIGN_LEFT | ALIGN_VCENTER, "5 Card Draw Jacks or Better"},
        {7, 80, 19, ALIGN_LEFT | ALIGN_VCENTER, "Dealer's Choice"},            // cut at the right edge
        {2, 70, 40, ALIGN_RIGHT | ALIGN_BOTTOM, "Left after raise\nand more"}, // wraps and breaks
        {5, 94, 20, ALIGN_HCENTER | ALIGN_TOP, "Straight Flush"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLabel label;
        label.setFont(c.font);
        ASSERT_EQ(label.fontId(), c.font);
        label.setWidth(c.width);
        label.setHeight(c.height);
        label.setAlignment(c.alignment);
        label.setText(c.text);
        ASSERT_NE(label.picture, nullptr);
        Image8 printed(c.width, c.height, 0);
        LabelPrinter(*findFont(fonts, c.font)).print(printed, 0, 0, c.width, c.height, c.alignment, c.text);
        int inked = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(printed.at(x, y), label.picture->getPixel(x, y)) << x << "," << y;
                inked += printed.at(x, y) != 0;
            }
        EXPECT_GT(inked, 20);
    }
}
