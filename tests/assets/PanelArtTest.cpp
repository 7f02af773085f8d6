// The panels' pictures: in the archive at their sizes and cels, and drawn to fit what the panels lay
// over them.
#include "assets/ButtonArt.h"
#include "assets/CardArt.h"
#include "assets/LabelPrinter.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PanelLayouts.h"
#include "assets/PanelStyle.h"
#include "assets/PortraitArt.h"
#include "assets/ShellPanelArt.h"
#include "assets/TablePanelArt.h"
#include "engine/CelBitmap.h"
#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "support/GeneratedArchive.h"

#include "support/PictureLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

using namespace assets;

namespace {

struct Expect {
    int first, last; // a run of numbers
    int width, height, cels;
};

// Every picture the two panel families draw.
const Expect panelPictures[] = {
    {2147, 2147, 41, 22, 3},   // tournament winner OK (pressed on cel 2)
    {2148, 2148, 89, 129, 1},  // tournament winner, one amount
    {2149, 2149, 89, 177, 1},  // two amounts
    {2345, 2345, 335, 240, 1}, // high scores
    {3160, 3161, 275, 321, 1}, // Hall of Fame and Hall of Shame notices
    {3163, 3163, 64, 24, 3},   // Hall notice OK (pressed on cel 2)
    {3310, 3310, 112, 95, 1},  // sit-in panel
    {3311, 3312, 100, 26, 2},  // I'm In, Sit Out
    {3315, 3315, 176, 100, 1}, // deal panel
    {3316, 3316, 96, 30, 2},   // Deal
    {3317, 3317, 52, 22, 3},   // ATM
    {3320, 3320, 400, 398, 1}, // seat selection
    {3322, 3323, 100, 70, 1},  // the player's portraits
    {3327, 3327, 72, 70, 2},   // portrait button
    {3335, 3335, 344, 316, 1}, // tournament panel
    {3600, 3600, 366, 184, 1}, // card-back panel
    {3610, 3614, 55, 72, 2},   // card-back buttons, sets 1-4
    {3620, 3624, 55, 72, 2},   {3630, 3634, 55, 72, 2},
    {3640, 3644, 55, 72, 2},   {3810, 3811, 60, 24, 2}, // next and previous set
    {8311, 8311, 73, 24, 3},                            // clear the high scores, in Cancel's place
    {8313, 8314, 15, 15, 4},                            // radio marker, check box
    {8315, 8316, 18, 16, 3},                            // next and previous arrows
    {8317, 8318, 16, 14, 3},                            // up and down arrows
    {8319, 8319, 16, 10, 2},                            // slider knob, scroll thumb
    {8325, 8325, 172, 239, 1},                          // select player
    {8326, 8327, 73, 24, 3},                            // Delete, New
    {8328, 8328, 170, 113, 1},                          // new player
    {8330, 8330, 278, 265, 1},                          // controls
    {8345, 8345, 248, 139, 1},                          // reset player
    {8346, 8346, 230, 132, 1},                          // confirmation
    {8360, 8360, 492, 298, 1},                          // statistics
    {8362, 8362, 223, 24, 1},                           // its column headings
    {8363, 8363, 60, 24, 1},   {8364, 8364, 223, 24, 1},
};

bool isBackground(int number) {
    for (const PanelLayout& layout : panelLayouts())
        if (layout.background == number)
            return true;
    return false;
}

// Drawing the panels with their fonts is slow under the sanitizers: once for the whole suite.
class PanelArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts_ = new std::vector<FontResource>(drawPokerFonts());
        pictures_ = drawPanels();
    }
    static void TearDownTestSuite() {
        delete pictures_;
        delete fonts_;
        pictures_ = nullptr;
        fonts_ = nullptr;
    }
    static std::vector<ArtPicture>* drawPanels() {
        PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
        auto* pictures = new std::vector<ArtPicture>;
        addPanelButtonPictures(*pictures);
        addTablePanelPictures(*pictures, matcher, *fonts_);
        addShellPanelPictures(*pictures, matcher, *fonts_);
        return pictures;
    }
    static const ArtPicture& find(int number) {
        const ArtPicture* p = findPicture(*pictures_, number);
        EXPECT_NE(p, nullptr) << number;
        static const ArtPicture none{0, "none", PictureKind::Texture, false, Image8(1, 1, 0)};
        return p ? *p : none;
    }
    static std::vector<ArtPicture>* pictures_;
    static std::vector<FontResource>* fonts_;
};

std::vector<ArtPicture>* PanelArtTest::pictures_ = nullptr;
std::vector<FontResource>* PanelArtTest::fonts_ = nullptr;

struct Box {
    int left, top, right, bottom; // right and bottom exclusive
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

} // namespace

TEST(PanelArchiveTest, HoldsEveryPanelPictureAsATextureOfOneLoopWithItsCelsAtItsSize) {
    GeneratedArchive poker;
    for (const Expect& e : panelPictures)
        for (int number = e.first; number <= e.last; ++number) {
            SCOPED_TRACE(number);
            auto* texture = dynamic_cast<CelBitmap*>(poker.picture(number));
            ASSERT_NE(texture, nullptr);
            ASSERT_NE(texture->data(), nullptr);
            EXPECT_EQ(texture->loopCount(), 1);
            ASSERT_EQ(texture->celCount(), e.cels);
            for (int cel = 0; cel < e.cels; ++cel) {
                texture->setCel(cel);
                EXPECT_EQ(texture->width(), e.width) << "cel " << cel;
                EXPECT_EQ(texture->height(), e.height) << "cel " << cel;
            }
            texture->setCel(0);
        }
}

TEST(PanelArchiveTest, LayoutsPlaceDeleteAndNewInThePlayerPanelAndNoOtherPanelPicture) {
    GeneratedArchive poker;
    // Delete stands over Cancel and New over OK, a row above them, clear of every other view.
    const struct { int number, x, y; } placed[] = {{8326, 89, 172}, {8327, 11, 172}};
    for (const auto& p : placed) {
        SCOPED_TRACE(p.number);
        Resource* layout = poker.app.library->get(RESOURCE_LAYOUT, p.number);
        ASSERT_NE(layout->data(), nullptr);
        ASSERT_EQ(layout->size, int(sizeof(LayoutRecord)));
        LayoutRecord record;
        std::memcpy(&record, layout->data(), sizeof record);
        EXPECT_EQ(record.x, p.x);
        EXPECT_EQ(record.y, p.y);
        EXPECT_EQ(record.width, PANEL_BUTTON_WIDTH);
        EXPECT_EQ(record.height, PANEL_BUTTON_HEIGHT);
        EXPECT_EQ(record.pictureId, p.number);
    }
    // A record with any other panel picture's number would move every view of that picture.
    for (const Expect& e : panelPictures)
        for (int number = e.first; number <= e.last; ++number)
            if (number != 8326 && number != 8327) {
                EXPECT_EQ(poker.app.library->get(RESOURCE_LAYOUT, number)->data(), nullptr) << number;
            }
}

TEST_F(PanelArtTest, EachFamilyDrawsExactlyItsPicturesWithTheirCels) {
    size_t count = 3; // OK, Cancel and Help were drawn first
    for (const Expect& e : panelPictures)
        for (int number = e.first; number <= e.last; ++number, ++count) {
            SCOPED_TRACE(number);
            const ArtPicture& p = find(number);
            EXPECT_EQ(p.kind, PictureKind::Texture);
            EXPECT_FALSE(p.withPalette); // panels draw against the room's palette
            EXPECT_EQ(p.celCount(), e.cels);
        }
    EXPECT_EQ(pictures_->size(), count);
}

TEST_F(PanelArtTest, ControlsFitTheirPanelsBelowTheDragBandWithoutOverlapping) {
    for (const PanelLayout& layout : panelLayouts()) {
        SCOPED_TRACE(layout.name);
        const Image8& background = find(layout.background).image;
        const int w = background.width, h = background.height;
        // The panel stays on the play area.
        EXPECT_GE(layout.x, 0);
        EXPECT_GE(layout.y, 0);
        EXPECT_LE(layout.x + w, 640);
        EXPECT_LE(layout.y + h, 480);

        std::vector<std::pair<int, Box>> views;
        for (const PanelView& view : layout.views) {
            const ArtPicture& p = find(view.picture);
            const int x = view.x < 0 && p.layout ? p.layout->x : view.x;
            const int y = view.x < 0 && p.layout ? p.layout->y : view.y;
            views.push_back(
                {view.picture, {x, y, x + std::max(p.image.width, view.hitWidth), y + p.image.height}});
        }
        const panel::StandardButtons at = panel::standardButtons(layout.buttons, w, PANEL_BUTTON_WIDTH);
        const int buttonTop = h - PANEL_BUTTON_HEIGHT - panel::BUTTON_MARGIN;
        for (int left : {at.ok, at.cancel, at.help})
            if (left >= 0)
                views.push_back(
                    {8301, {left, buttonTop, left + PANEL_BUTTON_WIDTH, buttonTop + PANEL_BUTTON_HEIGHT}});
        // Cancel's place shows a drawn key of the standard buttons' size.
        if (at.cancel >= 0) {
            const Image8& cancel = find(layout.cancelPicture).image;
            EXPECT_EQ(cancel.width, PANEL_BUTTON_WIDTH);
            EXPECT_EQ(cancel.height, PANEL_BUTTON_HEIGHT);
        }

        for (size_t i = 0; i < views.size(); ++i) {
            const auto& [picture, box] = views[i];
            SCOPED_TRACE(picture);
            EXPECT_GE(box.left, panel::FRAME);
            EXPECT_LE(box.right, w - panel::FRAME);
            EXPECT_GE(box.top, panel::DRAG_BAND);
            EXPECT_LE(box.bottom, h - panel::FRAME);
            for (size_t j = i + 1; j < views.size(); ++j) {
                // Portrait buttons lie over the player's portrait: its own, and the next one over the
                // portrait's clear columns.
                if (picture == 3322 && views[j].first == 3327)
                    continue;
                EXPECT_FALSE(box.overlaps(views[j].second)) << "overlaps " << views[j].first;
            }
        }
        for (const PanelText& label : layout.labels) {
            EXPECT_GE(label.x, 0) << label.sample;
            EXPECT_LE(label.x + label.width, w) << label.sample;
        }
    }
}

TEST_F(PanelArtTest, KnobsAndTheThumbTravelBetweenTheirArrowsWithoutTouchingThem) {
    const int arrow = find(8317).image.height, knob = find(8319).image.height;
    EXPECT_EQ(find(8318).image.height, arrow);
    const struct {
        int upTop, firstKnobTop, lastKnobTop, downTop;
    } ranges[] = {{58, 72, 152, 162}, {132, 148, 230, 240}}; // controls sliders, statistics scroll bar
    for (const auto& r : ranges) {
        EXPECT_LE(r.upTop + arrow, r.firstKnobTop);
        EXPECT_LE(r.lastKnobTop + knob, r.downTop);
    }
    // Arrows, knob and thumb make one column.
    EXPECT_EQ(find(8319).image.width, find(8317).image.width);
    // The previous and next arrows of the player panel stand 20 apart.
    EXPECT_LE(find(8316).image.width, 20);
}

TEST_F(PanelArtTest, WidenedClickAreasCoverWordsPrintedBesideThem) {
    for (const PanelLayout& layout : panelLayouts()) {
        const Image8& background = find(layout.background).image;
        for (const PanelView& view : layout.views) {
            const int width = find(view.picture).image.width, height = find(view.picture).image.height;
            const bool playersOwnName = layout.background == 3320 && view.x == 110 && view.y == 324;
            if (view.hitWidth <= width || playersOwnName) // the player's own name is a label
                continue;
            SCOPED_TRACE(std::string(layout.name) + " " + std::to_string(view.x) + "," +
                         std::to_string(view.y));
            // Some of the words' light ink lies in the widened part, and none above or below the row.
            int inked = 0;
            const Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
            for (int y = view.y; y < view.y + height; ++y)
                for (int x = view.x + width; x < view.x + view.hitWidth; ++x)
                    inked += relativeLuminance(shown[background.at(x, y)]) > 0.5;
            EXPECT_GT(inked, 20);
        }
    }
}

TEST_F(PanelArtTest, PrintedNamesAreTheLabelFontsOwnGlyphsWhereTheLabelsStand) {
    // Printing the same words again over the picture changes nothing only if they are already there,
    // glyph for glyph.
    const Image8& seats = find(3320).image;
    const struct {
        int markerX, markerY, personality;
    } names[] = {{18, 107, 1},  {110, 107, 5}, {201, 107, 4},  {294, 107, 7}, {18, 216, 6},
                 {110, 216, 2}, {202, 216, 8}, {294, 216, 10}, {18, 324, 9},  {294, 324, 3}};
    const LabelPrinter font6(*findFont(*fonts_, 6));
    for (const auto& n : names) {
        SCOPED_TRACE(characterName(n.personality));
        Image8 again = seats;
        font6.print(again, n.markerX + 16, n.markerY - 3, 80, 18, ALIGN_LEFT | ALIGN_VCENTER,
                    characterName(n.personality));
        EXPECT_TRUE(again.pixels == seats.pixels);
        // And something was printed: the same words in another place do change the picture.
        font6.print(again, n.markerX + 17, n.markerY - 3, 80, 18, ALIGN_LEFT | ALIGN_VCENTER,
                    characterName(n.personality));
        EXPECT_FALSE(again.pixels == seats.pixels);
    }
}

TEST_F(PanelArtTest, TitleBandsArePlainWhereTheTitleLabelsPrint) {
    // Panels whose code prints the title keep a flat band under it.
    for (int number : {3315, 8346, 8360}) {
        SCOPED_TRACE(number);
        const Image8& image = find(number).image;
        std::set<uint8_t> colours;
        for (int y = panel::FRAME; y < panel::DRAG_BAND; ++y)
            for (int x = panel::FRAME; x < image.width - panel::FRAME; ++x)
                colours.insert(image.at(x, y));
        EXPECT_EQ(colours.size(), 1u);
    }
    // The others print their own, in the title font's gold.
    for (int number : {3310, 3320, 3335, 3600, 2345, 8325, 8328, 8330, 8345}) {
        SCOPED_TRACE(number);
        const Image8& image = find(number).image;
        std::set<uint8_t> colours;
        for (int y = 5; y < 24; ++y)
            for (int x = 10; x < 60; ++x)
                colours.insert(image.at(x, y));
        EXPECT_GT(colours.size(), 2u);
    }
}

TEST_F(PanelArtTest, BackgroundsAreOpaqueAndTheHeadingsSitSeamlesslyOnTheirBand) {
    for (const PanelLayout& layout : panelLayouts()) {
        SCOPED_TRACE(layout.background);
        for (uint8_t index : find(layout.background).image.pixels) {
            ASSERT_NE(index, pal::BLACK);
            ASSERT_FALSE(index >= pal::SPARE.first && index <= pal::SPARE.last());
        }
    }
    const Image8& statistics = find(8360).image;
    const struct { int number, x, y; } headings[] = {{8362, 241, 106}, {8363, 163, 106}, {8364, 241, 106}};
    for (const auto& h : headings) {
        SCOPED_TRACE(h.number);
        const Image8& heading = find(h.number).image;
        // Its ground is the band beneath: its corners and most of its pixels.
        const uint8_t band = statistics.at(h.x, h.y);
        for (int y : {0, heading.height - 1})
            for (int x : {0, heading.width - 1})
                EXPECT_EQ(heading.at(x, y), statistics.at(h.x + x, h.y + y)) << x << "," << y;
        const auto ground = std::count(heading.pixels.begin(), heading.pixels.end(), band);
        EXPECT_GT(ground, long(heading.pixels.size()) * 2 / 3);
        EXPECT_LT(ground, long(heading.pixels.size())); // and the words are on it
    }
}

TEST_F(PanelArtTest, KeysShowTheirStatesApart) {
    for (const Expect& e : panelPictures)
        for (int number = e.first; number <= e.last; ++number) {
            const ArtPicture& p = find(number);
            if (p.celCount() < 2 || isBackground(number) || number == 3327)
                continue;
            SCOPED_TRACE(number);
            // Rounded or clear corners, a solid middle.
            const Image8& cel = p.cel(0);
            EXPECT_EQ(cel.at(0, 0), pal::BLACK);
            EXPECT_NE(cel.at(cel.width / 2, cel.height / 2), pal::BLACK);
            if (number == 2147 || number == 3163) {
                // Shown as cels 0, 2, 2, 0: cel 2 is the pressed look, cel 1 a copy of it.
                EXPECT_NE(p.cel(0).pixels, p.cel(2).pixels);
                EXPECT_EQ(p.cel(1).pixels, p.cel(2).pixels);
                continue;
            }
            for (int a = 0; a < p.celCount(); ++a)
                for (int b = a + 1; b < p.celCount(); ++b)
                    EXPECT_NE(p.cel(a).pixels, p.cel(b).pixels) << "cels " << a << " and " << b;
        }
}

TEST_F(PanelArtTest, PortraitsAndCardBackButtonsShowWhatTheyChoose) {
    // The portrait button is clear, and pressed lights only a rim: the portrait shows through.
    const ArtPicture& button = find(3327);
    EXPECT_EQ(button.cel(0).pixels, std::vector<uint8_t>(button.cel(0).pixels.size(), pal::BLACK));
    const Image8& pressed = button.cel(1);
    EXPECT_NE(pressed.at(1, pressed.height / 2), pal::BLACK);
    for (int y = 6; y < pressed.height - 6; ++y)
        for (int x = 6; x < pressed.width - 6; ++x)
            ASSERT_EQ(pressed.at(x, y), pal::BLACK) << x << "," << y;
    // The player's portraits: the picture in the first 72 columns, nothing over the next portrait.
    for (int number : {3322, 3323}) {
        const Image8& portrait = find(number).image;
        for (int y = 0; y < portrait.height; ++y) {
            for (int x = 0; x < PORTRAIT_WIDTH; ++x)
                ASSERT_NE(portrait.at(x, y), pal::BLACK) << number << " " << x << "," << y;
            for (int x = PORTRAIT_WIDTH; x < portrait.width; ++x)
                ASSERT_EQ(portrait.at(x, y), pal::BLACK) << number << " " << x << "," << y;
        }
    }
    EXPECT_NE(find(3322).image.pixels, find(3323).image.pixels);
    // A back's button shows that back, lit round its edge while pressed.
    PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
    for (int set = 1; set <= 4; ++set)
        for (int back = 0; back < 5; ++back) {
            const ArtPicture& key = find(3600 + 10 * set + back);
            SCOPED_TRACE(key.number);
            EXPECT_EQ(key.image.pixels, drawCardBack(set, back, matcher).pixels);
            for (int x : {0, 1})
                EXPECT_EQ(key.cel(1).at(x, key.image.height / 2), pal::UI_GOLD);
            EXPECT_EQ(key.cel(1).at(2, key.image.height / 2), key.image.at(2, key.image.height / 2));
            EXPECT_EQ(key.cel(1).at(key.image.width / 2, key.image.height / 2),
                      key.image.at(key.image.width / 2, key.image.height / 2));
        }
}

TEST_F(PanelArtTest, DrawingAgainGivesTheSameBytes) {
    std::unique_ptr<std::vector<ArtPicture>> again(drawPanels());
    ASSERT_EQ(again->size(), pictures_->size());
    for (size_t i = 0; i < again->size(); ++i) {
        SCOPED_TRACE((*pictures_)[i].number);
        EXPECT_EQ((*again)[i].number, (*pictures_)[i].number);
        ASSERT_EQ((*again)[i].celCount(), (*pictures_)[i].celCount());
        for (int cel = 0; cel < (*again)[i].celCount(); ++cel)
            EXPECT_TRUE((*again)[i].cel(cel).pixels == (*pictures_)[i].cel(cel).pixels);
    }
}
