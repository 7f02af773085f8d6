/*
 * Checks the panel buttons as raw palette indices, with 0 as the transparent one, so no palette is
 * set up. One test looks at numbers, sizes, transparency and the differences between cels. The
 * other draws everything twice and compares the pixels.
 */
#include "assets/ButtonArt.h"

#include <gtest/gtest.h>

using namespace assets;

TEST(ButtonArtTest, OkCancelAndHelpHaveFourDistinctCelsOfTheStandardSize) {
    const std::vector<ButtonPicture> buttons = drawPanelButtons();
    ASSERT_EQ(buttons.size(), 3u);
    // Matched by position, so the order in which the buttons are returned matters too.
    const int numbers[] = {8301, 8303, 8305};
    for (size_t b = 0; b < buttons.size(); ++b) {
        const ButtonPicture& button = buttons[b];
        EXPECT_EQ(button.number, numbers[b]);
        ASSERT_EQ(button.cels.size(), 4u);
        for (size_t c = 0; c < 4; ++c) {
            const Image8& cel = button.cels[c];
            SCOPED_TRACE("button " + std::to_string(button.number) + " cel " + std::to_string(c));
            ASSERT_EQ(cel.width, 73);
            ASSERT_EQ(cel.height, PANEL_BUTTON_HEIGHT);
            // Rounded corners are transparent; everything inside the rim is opaque, so that no
            // transparent hole shows the panel through the key.
            EXPECT_EQ(cel.at(0, 0), 0);
            EXPECT_EQ(cel.at(cel.width - 1, cel.height - 1), 0);
            // The two-pixel margin leaves out the rim and the rounded corners, where transparent
            // pixels are allowed.
            for (int y = 2; y < cel.height - 2; ++y)
                for (int x = 2; x < cel.width - 2; ++x)
                    ASSERT_NE(cel.at(x, y), 0) << x << "," << y;
            // Comparing each cel with those before it covers all six pairs of the four.
            for (size_t other = 0; other < c; ++other)
                EXPECT_NE(cel.pixels, button.cels[other].pixels) << "same as cel " << other;
        }
    }
    EXPECT_NE(buttons[0].cels[0].pixels, buttons[1].cels[0].pixels); // the labels differ
}

// Fails if the drawing depends on anything that changes between two calls, such as state left
// behind by the first.
TEST(ButtonArtTest, DrawingAgainGivesTheSamePixels) {
    const std::vector<ButtonPicture> a = drawPanelButtons(), b = drawPanelButtons();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t c = 0; c < a[i].cels.size(); ++c)
            EXPECT_EQ(a[i].cels[c].pixels, b[i].cels[c].pixels);
}
