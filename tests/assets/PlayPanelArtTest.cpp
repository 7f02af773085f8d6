#include "assets/PlayPanelArt.h"
#include "assets/LabelPrinter.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PlayPanelLayout.h"
#include "engine/CelBitmap.h"
#include "support/GeneratedArchive.h"

#include "support/PictureLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace assets;

namespace {

// Every picture of the play panels with its size and cels (one loop each).
struct Expect {
    int number;
    int width, height, cels;
};
const Expect EXPECTED[] = {
    {2105, 55, 72, 1},   // the draw panel's card placeholder
    {3300, 100, 167, 1}, // action panel
    {3301, 88, 23, 2},   // Call
    {3302, 88, 23, 2},   // Check
    {3303, 88, 23, 3},   // Raise
    {3304, 88, 23, 3},   // Open
    {3305, 88, 23, 2},   // Fold, also the match-pot panel's
    {3306, 88, 23, 3},   // the action panel's Help
    {3307, 92, 27, 1},   // advice frame round a key
    {3308, 19, 19, 1},   // advice frame round a radio
    {3330, 100, 82, 1},  // match-pot panel
    {3331, 88, 23, 2},   // Match
    {3400, 264, 179, 1}, // bet panel, felts, bet
    {3401, 92, 28, 2},   // Bet
    {3402, 92, 24, 2},   // Cancel
    {3403, 45, 23, 3},   // the bet panel's Help
    {3404, 45, 23, 2},   // Clear
    {3405, 264, 179, 1}, // bet panel, felts, raise
    {3410, 40, 54, 2},   {3420, 40, 54, 2}, {3430, 40, 54, 2}, {3440, 40, 54, 2}, // chips
    {3450, 40, 54, 2},   {3460, 40, 54, 2}, {3480, 40, 54, 2}, {3490, 40, 54, 2},
    {3500, 264, 179, 1}, // bet panel, kitchen table, bet
    {3505, 264, 179, 1}, // bet panel, kitchen table, raise
    {3510, 40, 54, 2},   {3520, 40, 54, 2}, {3530, 40, 54, 2}, {3540, 40, 54, 2}, // cash
    {3550, 40, 54, 2},   {3560, 40, 54, 2}, {3580, 40, 54, 2}, {3590, 40, 54, 2},
    {3800, 55, 72, 1},   // discard mark, over a card
    {3802, 327, 182, 1}, // draw panel
    {3806, 184, 316, 1}, // dealer's choice panel
    {3815, 31, 65, 4},   // the cross's column
    {3816, 170, 234, 1}, // declare panel
    {3817, 62, 36, 4},   // the cross's row
};

class PlayPanelArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
        fonts_ = new std::vector<FontResource>(drawPokerFonts());
        pictures_ = new std::vector<ArtPicture>;
        addPlayPanelPictures(*pictures_, matcher, *fonts_);
    }
    static void TearDownTestSuite() {
        delete pictures_;
        delete fonts_;
        pictures_ = nullptr;
        fonts_ = nullptr;
    }
    static const ArtPicture& picture(int number) {
        const ArtPicture* p = findPicture(*pictures_, number);
        EXPECT_NE(p, nullptr) << number;
        static const ArtPicture none{};
        return p ? *p : none;
    }
    static LabelPrinter printer(int font) { return LabelPrinter(*findFont(*fonts_, font)); }
    static std::vector<ArtPicture>* pictures_;
    static std::vector<FontResource>* fonts_;
};

std::vector<ArtPicture>* PlayPanelArtTest::pictures_ = nullptr;
std::vector<FontResource>* PlayPanelArtTest::fonts_ = nullptr;

bool clear(const Image8& image, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.at(x, y) != pal::BLACK)
                return false;
    return true;
}

bool inked(const Image8& image, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (image.at(x, y) == pal::BLACK)
                return false;
    return true;
}

// The box round every inked pixel of every cel (the picture's own rectangle when nothing is inked).
struct Ink {
    int left, top, right, bottom;
};
Ink inkOf(const ArtPicture& p) {
    Ink ink{p.image.width, p.image.height, 0, 0};
    for (int cel = 0; cel < p.celCount(); ++cel)
        for (int y = 0; y < p.image.height; ++y)
            for (int x = 0; x < p.image.width; ++x)
                if (p.cel(cel).at(x, y) != pal::BLACK)
                    ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
    return ink.right > ink.left ? ink : Ink{0, 0, p.image.width, p.image.height};
}

struct Rect {
    int left, top, right, bottom; // right and bottom exclusive
    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool inside(const Rect& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
};

} // namespace

TEST_F(PlayPanelArtTest, EveryPictureHasItsNumberSizeAndCels) {
    for (const Expect& e : EXPECTED) {
        SCOPED_TRACE(e.number);
        const ArtPicture& p = picture(e.number);
        EXPECT_EQ(p.kind, PictureKind::Texture);
        EXPECT_FALSE(p.withPalette);
        ASSERT_EQ(p.celCount(), e.cels);
        for (int cel = 0; cel < p.celCount(); ++cel) {
            EXPECT_EQ(p.cel(cel).width, e.width) << "cel " << cel;
            EXPECT_EQ(p.cel(cel).height, e.height) << "cel " << cel;
        }
    }
    EXPECT_EQ(pictures_->size(), std::size(EXPECTED)); // nothing else, nothing twice
}

TEST_F(PlayPanelArtTest, TheGeneratedArchiveHoldsThemAsTheGameReadsThem) {
    GeneratedArchive poker;
    for (const Expect& e : EXPECTED) {
        SCOPED_TRACE(e.number);
        auto* texture = dynamic_cast<CelBitmap*>(poker.picture(e.number));
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->data(), nullptr);
        EXPECT_EQ(texture->loopCount(), 1);
        EXPECT_EQ(texture->celCount(), e.cels);
        EXPECT_EQ(texture->width(), e.width);
        EXPECT_EQ(texture->height(), e.height);
        poker.app.library->release(texture);
    }
}

TEST_F(PlayPanelArtTest, PanelBackgroundsAreOpaqueAndTellTheirModesAndSetsApart) {
    for (int number : {3300, 3330, 3400, 3405, 3500, 3505, 3802, 3806, 3816}) {
        const Image8& image = picture(number).image;
        EXPECT_TRUE(inked(image, 0, 0, image.width, image.height)) << number << " has a hole";
    }
    EXPECT_NE(picture(3400).image.pixels, picture(3405).image.pixels); // bet and raise wording
    EXPECT_NE(picture(3400).image.pixels, picture(3500).image.pixels); // felt and kitchen colours
    EXPECT_NE(picture(3405).image.pixels, picture(3505).image.pixels);
}

TEST_F(PlayPanelArtTest, EveryPanelFitsItsPlaceWithItsControlsBelowTheBandAndApart) {
    for (const PanelLayout& layout : playPanelLayouts()) {
        SCOPED_TRACE(layout.name);
        const ArtPicture& background = picture(layout.background);
        const int w = background.image.width, h = background.image.height;
        EXPECT_LE(layout.x + w, 640);
        EXPECT_LE(layout.y + h, 480);
        const Rect interior{4, 25, w - 4, h - 4}; // inside the frame, below the drag band
        std::vector<Rect> controls;
        for (const PanelView& view : layout.views) {
            SCOPED_TRACE(view.picture);
            const ArtPicture* p = findPicture(*pictures_, view.picture);
            // The radio marker and the cards are drawn elsewhere: their sizes are known.
            const bool radio = view.picture == 8313, card = view.picture >= 2800 && view.picture <= 2851;
            ASSERT_TRUE(p || radio || card);
            const int vw = radio ? playlayout::RADIO_SIZE : card ? 55 : p->image.width;
            const int vh = radio ? playlayout::RADIO_SIZE : card ? 72 : p->image.height;
            const Rect at{view.x, view.y, view.x + std::max(vw, view.hitWidth), view.y + vh};
            // What shows stays inside the frame and out of the band (a chip's picture may reach into
            // the frame where it is clear).
            const Ink ink = p ? inkOf(*p) : Ink{0, 0, vw, vh};
            const Rect shown{view.x + ink.left, view.y + ink.top, view.x + ink.right, view.y + ink.bottom};
            EXPECT_TRUE(shown.inside(interior)) << "at " << view.x << "," << view.y;
            EXPECT_LE(at.right, w - 4);
            // Marks lie over the controls they mark; the controls and their click areas never overlap.
            if (view.picture == 3307 || view.picture == 3308 || view.picture == 3800)
                continue;
            for (const Rect& other : controls)
                EXPECT_FALSE(at.overlaps(other)) << "at " << view.x << "," << view.y;
            controls.push_back(at);
        }
        if (layout.buttons != 0) { // the standard buttons' row: 24 high, 9 above the bottom edge
            const Rect row{4, h - 24 - 9, w - 4, h - 9};
            for (const Rect& other : controls)
                EXPECT_FALSE(row.overlaps(other));
        }
        for (const PanelText& label : layout.labels) {
            SCOPED_TRACE(label.sample);
            EXPECT_TRUE(
                (Rect{label.x, label.y, label.x + label.width, label.y + label.height}.inside(interior)));
            int textWidth = 0, textHeight = 0;
            printer(label.font).measure(label.sample, 10000, textWidth, textHeight);
            EXPECT_LE(textWidth, label.width);
            EXPECT_LE(textHeight, label.height);
        }
    }
}

TEST_F(PlayPanelArtTest, TheTutorialActionPanelEndsAboveTheFirstHintLine) {
    // The hint label at y 264, 20 high, centres its line: the panel at (360,100) must end above it.
    const int hintTextTop = 264 + (20 - printer(5).lineHeight()) / 2;
    EXPECT_LE(100 + picture(3300).image.height, hintTextTop);
}

TEST_F(PlayPanelArtTest, KeysUnderTheCallAndRaiseLabelsArePlain) {
    // The labels (84x19, 2 in from the key's corner) print the words: under them each row of the key
    // is one colour, so nothing fights the text, in every cel.
    for (int number : {3301, 3303, 3304}) {
        const ArtPicture& key = picture(number);
        for (int cel = 0; cel < key.celCount(); ++cel) {
            const Image8& image = key.cel(cel);
            for (int y = 4; y < 19; ++y)
                for (int x = 4; x < 84; ++x)
                    ASSERT_EQ(image.at(x, y), image.at(4, y))
                        << number << " cel " << cel << " at " << x << "," << y;
        }
    }
    // Open and Raise carry the same label: only their colour tells them apart.
    EXPECT_NE(picture(3303).image.pixels, picture(3304).image.pixels);
    // Check prints its word where the call label would.
    EXPECT_NE(picture(3301).image.pixels, picture(3302).image.pixels);
}

TEST_F(PlayPanelArtTest, KeysAreRoundedAndEveryCelLooksDifferent) {
    for (int number : {3301, 3302, 3303, 3304, 3305, 3306, 3331, 3401, 3402, 3403, 3404}) {
        const ArtPicture& key = picture(number);
        for (int cel = 0; cel < key.celCount(); ++cel) {
            const Image8& image = key.cel(cel);
            EXPECT_EQ(image.at(0, 0), pal::BLACK) << number;
            EXPECT_EQ(image.at(image.width - 1, image.height - 1), pal::BLACK) << number;
            EXPECT_TRUE(inked(image, 2, 2, image.width - 2, image.height - 2)) << number << " cel " << cel;
            for (int other = 0; other < cel; ++other)
                EXPECT_NE(image.pixels, key.cel(other).pixels)
                    << number << " cels " << other << " and " << cel;
        }
    }
}

TEST_F(PlayPanelArtTest, AdviceFramesRingTheirControlAndLeaveItClear) {
    // Laid 2 pixels up and left of a key, the frame covers none of the key's pixels and rings it.
    const Image8& frame = picture(3307).image;
    for (int number : {3301, 3303, 3305, 3331}) {
        const Image8& key = picture(number).image;
        ASSERT_EQ(frame.width, key.width + 4);
        ASSERT_EQ(frame.height, key.height + 4);
        for (int y = 0; y < key.height; ++y)
            for (int x = 0; x < key.width; ++x)
                if (key.at(x, y) != pal::BLACK) {
                    ASSERT_EQ(frame.at(x + 2, y + 2), pal::BLACK) << number << " at " << x << "," << y;
                }
    }
    EXPECT_TRUE(inked(frame, 5, 0, frame.width - 5, 2)); // the corners are rounded
    EXPECT_TRUE(inked(frame, 5, frame.height - 2, frame.width - 5, frame.height));
    EXPECT_TRUE(inked(frame, 0, 5, 2, frame.height - 5));
    EXPECT_TRUE(inked(frame, frame.width - 2, 5, frame.width, frame.height - 5));
    // The same round a 15-pixel radio marker at (2,2).
    const Image8& ring = picture(3308).image;
    for (int y = 0; y < ring.height; ++y)
        for (int x = 0; x < ring.width; ++x) {
            const double dx = x + 0.5 - 9.5, dy = y + 0.5 - 9.5;
            if (dx * dx + dy * dy <= 7.0 * 7.0) {
                ASSERT_EQ(ring.at(x, y), pal::BLACK) << x << "," << y;
            }
        }
    EXPECT_TRUE(inked(ring, 8, 0, 11, 1) && inked(ring, 8, 18, 11, 19));
    EXPECT_TRUE(inked(ring, 0, 8, 1, 11) && inked(ring, 18, 8, 19, 11));
}

TEST_F(PlayPanelArtTest, TheDiscardMarkLeavesTheCardIndexReadable) {
    const Image8& mark = picture(3800).image;
    EXPECT_TRUE(clear(mark, 0, 0, 14, 23));                    // the rank and suit in the corner
    EXPECT_TRUE(clear(mark, 41, 49, mark.width, mark.height)); // and upside down in the other
    EXPECT_FALSE(clear(mark, 0, 23, mark.width, 49));
}

TEST_F(PlayPanelArtTest, CrossLinesShowWhetherTheyCanBeNamed) {
    for (int number : {3815, 3817}) {
        const ArtPicture& line = picture(number);
        EXPECT_NE(line.cel(0).pixels, line.cel(1).pixels) << number;
        // Before the panel first opens the button shows its default cels: they repeat the two looks.
        EXPECT_EQ(line.cel(2).pixels, line.cel(0).pixels) << number;
        EXPECT_EQ(line.cel(3).pixels, line.cel(1).pixels) << number;
    }
}

TEST_F(PlayPanelArtTest, ChipsSinkWhenPressedAndDifferBySetAndValue) {
    std::set<std::vector<uint8_t>> looks;
    for (int first : {3400, 3500})
        for (int offset : {10, 20, 30, 40, 50, 60, 80, 90}) {
            const ArtPicture& chip = picture(first + offset);
            EXPECT_EQ(chip.image.at(0, 0), pal::BLACK) << first + offset;
            EXPECT_NE(chip.cel(0).pixels, chip.cel(1).pixels) << first + offset;
            looks.insert(chip.image.pixels);
        }
    EXPECT_EQ(looks.size(), 16u);
}

TEST_F(PlayPanelArtTest, EveryGameNameEndsInsideItsRadiosHitArea) {
    // Radio i at (13, 34 + 16 i) takes clicks 150 pixels to its right; its game's name is printed
    // beside it.
    const Image8& panel = picture(3806).image;
    const Image8 plain = [] {
        PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
        std::vector<FontResource> none;
        std::vector<ArtPicture> wordless;
        addPlayPanelPictures(wordless, matcher, none);
        return findPicture(wordless, 3806)->image;
    }();
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(DEALERS_CHOICE_GAMES[i]);
        const int top = 34 + 16 * i;
        int first = panel.width, last = -1;
        for (int y = top; y < top + 16; ++y)
            for (int x = 0; x < panel.width; ++x)
                if (panel.at(x, y) != plain.at(x, y))
                    first = std::min(first, x), last = std::max(last, x);
        EXPECT_GE(first, 13 + 15); // right of the radio
        EXPECT_GT(last, first);
        EXPECT_LE(last, 13 + 150); // the hit area's edges take clicks too
    }
}
