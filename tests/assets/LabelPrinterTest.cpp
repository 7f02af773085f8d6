#include "assets/LabelPrinter.h"
#include "assets/FontArt.h"
#include "engine/DibBitmap.h"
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
