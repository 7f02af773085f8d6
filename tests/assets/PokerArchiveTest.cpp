/*
 * Loads pictures, palettes and sounds from the generated poker archive through the engine's
 * library and checks what can be read back from them. Every test builds its own GeneratedArchive,
 * so no current palette or loaded resource is shared between tests. data() is usually required to
 * be non-null before sizes or cels are examined, because a failed ASSERT ends the test there while
 * a failed EXPECT lets it go on. Two tests also draw: one composes a background and saves it as a
 * PNG, the other copies button cels over a marked buffer.
 */
#include "assets/PngWriter.h"
#include "assets/SoundSynth.h"
#include "engine/CelBitmap.h"
#include "engine/DibBitmap.h"
#include "engine/MovableBlock.h"
#include "engine/Palette.h"
#include "engine/ResourceFile.h"
#include "engine/WaveSample.h"
#include "support/GeneratedArchive.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

TEST(PokerArchiveTest, HoldsTheEnginePicturesAndTableBackgrounds) {
    GeneratedArchive poker;
    // Checked first, so that an archive that did not open is reported as such and not as a list of
    // absent pictures.
    ASSERT_TRUE(static_cast<ResourceFile*>(poker.app.library->archives.items[0])->isOpen())
        << YARLO_POKER_ARCHIVE;
    for (int id = 3100; id <= 3103; ++id) {
        SCOPED_TRACE(id);
        Bitmap* background = poker.picture(id);
        ASSERT_NE(background->data(), nullptr);
        EXPECT_NE(dynamic_cast<CelBitmap*>(background), nullptr); // backgrounds must be textures
        EXPECT_EQ(background->width(), 640);
        EXPECT_EQ(background->height(), 480);
        // A background and its palette share one number, for example 3100 for both, and differ
        // only in the resource type.
        EXPECT_NE(poker.app.library->get(RESOURCE_PALETTE, id)->data(), nullptr);
    }
    Bitmap* wait = poker.picture(8060);
    ASSERT_NE(wait->data(), nullptr);
    EXPECT_EQ(dynamic_cast<CelBitmap*>(wait), nullptr); // drawn straight to the window: a BMP
    EXPECT_GE(wait->width(), 203);
    EXPECT_GE(wait->height(), 224);
    Bitmap* cursor = poker.picture(1);
    ASSERT_NE(cursor->data(), nullptr);
    EXPECT_GT(cursor->width(), 0);
    EXPECT_GT(cursor->height(), 0);
    Bitmap* textCursor = poker.picture(2);
    ASSERT_NE(textCursor->data(), nullptr);
    EXPECT_GT(textCursor->width(), 0);
    EXPECT_GT(textCursor->height(), 0);
    EXPECT_LE(textCursor->height(), 15);
}

TEST(PokerArchiveTest, HoldsCardsAndPicturesWithSeveralCels) {
    GeneratedArchive poker;
    for (int id : {2800, 2851, 2910, 2944}) {
        SCOPED_TRACE(id);
        Bitmap* card = poker.picture(id);
        ASSERT_NE(card->data(), nullptr);
        EXPECT_NE(dynamic_cast<CelBitmap*>(card), nullptr);
        EXPECT_EQ(card->width(), 55);
        EXPECT_EQ(card->height(), 72);
    }
    // The seat button and the card markers carry three cels in their one loop.
    for (int id : {3142, 3700, 3710}) {
        SCOPED_TRACE(id);
        auto* texture = dynamic_cast<CelBitmap*>(poker.picture(id));
        // The cast gives null for a picture of another class, so this stops the test before the
        // cel calls below use the pointer.
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->data(), nullptr);
        EXPECT_EQ(texture->loopCount(), 1);
        EXPECT_EQ(texture->celCount(), 3);
    }
}

TEST(PokerArchiveTest, GreenFeltComposesWithItsPalette) {
    GeneratedArchive poker;
    Palette* palette = poker.showPalette(3100);
    ASSERT_NE(palette, nullptr);
    Bitmap* felt = poker.picture(3100);
    ASSERT_NE(felt->data(), nullptr);
    DibBitmap screen(640, 480);
    // The last argument 0 makes a plain copy, so every screen pixel comes from the felt. The
    // button test passes 1 to copy with transparency.
    static_cast<DibBitmap*>(felt)->copyRect(&screen, platform::Rect{0, 0, 640, 480},
                                            platform::Rect{0, 0, 640, 480}, 0);

    std::vector<uint8_t> rgb;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Each pixel is an index into the palette, whose entries hold blue, green, red in that
            // order. Reading bytes 2, 1, 0 gives the red, green, blue order of the PNG, 3 bytes a
            // pixel and 921,600 in all.
            const uint8_t* colour = palette->entries[screen.getPixel(x, y)];
            rgb.insert(rgb.end(), {colour[2], colour[1], colour[0]});
        }
    const std::string path = std::string(YARLO_TEST_OUTPUT_DIR) + "/poker-3100.png";
    ASSERT_TRUE(assets::writePng(path, 640, 480, rgb));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(PokerArchiveTest, HoldsTheGameSoundsReadyToPlay) {
    GeneratedArchive poker;
    std::vector<int> numbers = {900, 903, 913};
    // Both ends are included, which adds ten numbers to the three above.
    for (int n = 9202; n <= 9211; ++n)
        numbers.push_back(n);
    for (int number : numbers) {
        SCOPED_TRACE(number);
        auto* sound = static_cast<WaveSample*>(poker.app.library->get(RESOURCE_WAVE, number));
        ASSERT_NE(sound->data(), nullptr);
        EXPECT_EQ(sound->formatCode, SOUND_16BIT_MONO);
        EXPECT_EQ(sound->rate, assets::SOUND_RATE);
        EXPECT_GT(sound->frames, 0u);
        EXPECT_GT(sound->passTicks(), 15);
        // Each get in this test is paired with a release once the checks are done.
        poker.app.library->release(sound);
    }
    // The same samples as the synthesizer made, with nothing of the file left over.
    for (const assets::SoundResource& made : assets::synthesizePokerSounds()) {
        auto* sound = static_cast<WaveSample*>(poker.app.library->get(RESOURCE_WAVE, made.number));
        ASSERT_NE(sound->samples, nullptr) << made.number;
        // A wave header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 for
        // the data chunk's tag and length. What remains must be exactly the samples held in
        // memory.
        EXPECT_EQ(sound->samples->size, made.bytes.size() - 44) << made.number;
        poker.app.library->release(sound);
    }
}

} // namespace

TEST(PokerArchiveTest, HoldsTheStandardPanelButtonsWithFourCelsAndTransparentCorners) {
    GeneratedArchive poker;
    // The palette is set before any button is fetched, so that one is in place when the cels are
    // drawn.
    poker.app.palette = static_cast<Palette*>(poker.app.library->get(RESOURCE_PALETTE, 3100));
    for (int id : {8301, 8303, 8305}) {
        SCOPED_TRACE(id);
        auto* button = dynamic_cast<CelBitmap*>(poker.picture(id));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->data(), nullptr);
        EXPECT_EQ(button->celCount(), 4);
        EXPECT_EQ(button->width(), 73);
        // Copied with transparency over a filled buffer, the rounded corner leaves the fill and the
        // middle covers it.
        for (int cel = 0; cel < 4; ++cel) {
            button->setCel(cel);
            DibBitmap under(button->width(), button->height());
            // Rows of a DIB may be padded beyond the visible width, so the fill covers stride
            // times height and not width times height.
            std::fill(under.pixels, under.pixels + size_t(under.stride) * size_t(under.height()), 250);
            const platform::Rect all{0, 0, button->width(), button->height()};
            button->copyRect(&under, all, all, 1);
            EXPECT_EQ(under.getPixel(0, 0), 250) << "cel " << cel;
            // For a width of 73 this looks at column 36. The check relies on the button's middle
            // not being drawn in index 250, the fill itself.
            EXPECT_NE(under.getPixel(button->width() / 2, button->height() / 2), 250) << "cel " << cel;
        }
    }
}
