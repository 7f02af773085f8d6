#include "assets/FontPrinter.h"
#include "engine/DibBitmap.h"
#include "engine/Palette.h"
#include "engine/TextLabel.h"
#include "support/GeneratedArchive.h"

#include <gtest/gtest.h>

using namespace assets;

// Words printed on pictures and the mock-ups' labels must come out exactly as the game's labels draw
// them, or a caption would not line up with the label beside it.
TEST(FontPrinterTest, PrintsEveryPixelWhereTheGamesLabelDrawsIt) {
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
        FontPrinter(*fontNumbered(fonts, c.font))
            .print(printed, 0, 0, c.width, c.height, c.alignment, c.text);
        int inked = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(printed.at(x, y), label.picture->getPixel(x, y)) << x << "," << y;
                inked += printed.at(x, y) != 0;
            }
        EXPECT_GT(inked, 20);
    }
}
