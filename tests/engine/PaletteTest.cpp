/*
 * Exercises the palette from single entries up to a change of room. buildColourCube gamma-corrects
 * the middle entries and fills a 16 x 16 x 16 table of nearest indices, which blendColour then
 * reads, so the entries have to be set before the cube is built. Gamma and the choice between cube
 * and exact search are the globals gammaValue and estimateAlpha. The later tests load palettes
 * through a ResourceLibrary, where a failed load shows as a null data() and not as a null pointer.
 */
#include "engine/Palette.h"
#include "assets/ArchiveWriter.h"
#include "assets/ByteWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/CelBitmap.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using assets::Palette256;
using assets::Rgb;
using fixtures::MemoryArchives;
using fixtures::TestApplication;
using fixtures::TraceCapture;

namespace {

// Entries are stored blue, green, red, so index 2 is the red that many of the checks read.
void setEntry(PaletteResource& palette, int index, int red, int green, int blue) {
    palette.entries[index][0] = uint8_t(blue);
    palette.entries[index][1] = uint8_t(green);
    palette.entries[index][2] = uint8_t(red);
}

struct GammaScope {
    explicit GammaScope(double value) { gammaValue = value; }
    // Puts back a fixed 1.1 and not the value found at construction, so an inner scope would not
    // restore an outer one.
    ~GammaScope() { gammaValue = 1.1; }
};

TEST(PaletteTest, GammaCorrectsOnlyTheMiddleEntries) {
    for (double gamma : {1.0, 1.1}) {
        SCOPED_TRACE(gamma);
        GammaScope scope(gamma);
        Palette palette(0, nullptr);
        for (int i = 0; i < 256; ++i)
            setEntry(palette, i, 128, 10, 255);
        palette.buildColourCube();
        for (int i : {0, 9, 246, 255})
            EXPECT_EQ(palette.entries[i][2], 128) << i;
        // In storage order: blue, green, red. At 1.1 a channel becomes 255 * (v / 255)^(1 / 1.1),
        // cut to a whole number: 128 gives 136.3, so 136, and 10 gives 13.4, so 13. 255 stays 255
        // at either setting.
        const int expected[3] = {gamma == 1.0 ? 255 : 255, gamma == 1.0 ? 10 : 13, gamma == 1.0 ? 128 : 136};
        for (int i : {10, 100, 245})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(palette.entries[i][c], expected[c]) << i << "/" << c;
        // Once per palette, until the cube is marked unbuilt.
        palette.buildColourCube();
        // A second correction would lift 136 to about 144.
        EXPECT_EQ(palette.entries[100][2], expected[2]);
    }
}

TEST(PaletteTest, GammaSettingsThatWouldBreakColoursAreRefused) {
    struct Case {
        const char* text;
        double gamma;
    };
    // An expected 1.0 also marks the text as refused: the loop wants the trace exactly for those
    // rows, so an accepted "1.0" could not be added here as it stands.
    const Case cases[] = {{"1.1", 1.1}, {"0.8", 0.8}, {"2", 2.0}, {"0", 1.0},    {"abc", 1.0},
                          {"", 1.0},    {"-1", 1.0},  {"3", 1.0}, {"1e99", 1.0}, {"nan", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TraceCapture traces;
        EXPECT_DOUBLE_EQ(gammaFromSetting(c.text), c.gamma);
        EXPECT_EQ(traces.contains("not usable"), c.gamma == 1.0);
    }
    // A value refused at the cube keeps white white.
    GammaScope scope(50.0);
    // GammaScope writes the global directly and so bypasses gammaFromSetting; this covers the
    // check that buildColourCube makes for itself.
    TraceCapture traces;
    Palette palette(0, nullptr);
    setEntry(palette, 100, 255, 255, 255);
    palette.buildColourCube();
    EXPECT_EQ(palette.entries[100][0], 255);
    EXPECT_TRUE(traces.contains("not usable"));
}

TEST(PaletteTest, NearestColourTakesTheClosestWithinFifty) {
    Palette palette(0, nullptr);
    for (int i = 0; i < 256; ++i)
        setEntry(palette, i, 0, 0, 0);
    setEntry(palette, 12, 255, 0, 0);
    // The distance is the straight line through the three channels: (5, 10, 10) is 15 away, well
    // within fifty. The mid grey below is over 220 from both red and black, and index 0 is the
    // answer when nothing is near.
    EXPECT_EQ(nearestColour(palette.entries, 250, 10, 10), 12);
    EXPECT_EQ(nearestColour(palette.entries, 128, 128, 128), 0); // nothing near
    // Ties go to the lower index; a close match ends the walk early.
    setEntry(palette, 40, 200, 100, 100);
    setEntry(palette, 41, 200, 100, 100);
    setEntry(palette, 42, 180, 100, 100);
    // Entries 40 and 41 are both 20 away and 42 is 40 away.
    EXPECT_EQ(nearestColour(palette.entries, 220, 100, 100), 40);
    setEntry(palette, 30, 215, 105, 100);
    // Entry 30 is only 5 away, under the 10 that ends the walk, so 40, about 18 away, is not
    // reached.
    EXPECT_EQ(nearestColour(palette.entries, 215, 110, 100), 30);
}

TEST(PaletteTest, BlendingMixesChannelsAndLooksUpTheCube) {
    // A gamma of 1.0 keeps the grey ramp exact, so that an index from 3 up equals its grey level
    // in the numbers below.
    GammaScope scope(1.0);
    Palette palette(0, nullptr);
    for (int i = 0; i < 256; ++i)
        setEntry(palette, i, i, i, i);
    setEntry(palette, 1, 0, 0, 0);
    setEntry(palette, 2, 255, 255, 255);
    palette.buildColourCube();
    // Half of black over white: 127 in every channel, so cube cell (7, 7, 7), which holds the first
    // grey closer than 10 to (112, 112, 112).
    const int viaCube = blendColour(palette.entries, 1, 2, 128, 4, palette.colourCube);
    EXPECT_EQ(viaCube, palette.colourCube[7 * 256 + 7 * 16 + 7]);
    EXPECT_EQ(viaCube, 107);
    // With the estimate off, the mixed colour itself is searched for, not its cube cell. Grey 122
    // differs from 127 by 5 in each channel, a distance of 8.7; 121 would be 10.4 away.
    estimateAlpha = 0;
    EXPECT_EQ(blendColour(palette.entries, 1, 2, 128, 4, palette.colourCube), 122); // first within 10 of 127
    EXPECT_EQ(blendColour(palette.entries, 1, 2, 255, 4, palette.colourCube), 0);   // black, first at 0
    EXPECT_EQ(blendColour(palette.entries, 200, 2, 0, 4, palette.colourCube), 2);   // white
    estimateAlpha = 1;
    // Equal indices come back unmixed. Through the cube, grey 9 would fall into cell (0, 0, 0) and
    // turn into index 0.
    EXPECT_EQ(blendColour(palette.entries, 9, 9, 77, 4, palette.colourCube), 9);
}

TEST(PaletteTest, ReadsRiffPalettes) {
    Palette256 colours{};
    for (int i = 0; i < 256; ++i)
        colours[size_t(i)] = Rgb{uint8_t(i), 7, uint8_t(255 - i)};
    // 300 entries: the palette keeps 256.
    assets::ByteWriter many;
    many.put16(0x300);
    many.put16(300);
    for (int i = 0; i < 300; ++i)
        many.put32(0x00FFFFFFu);
    assets::ByteWriter claimsMore;
    // Claims 100 entries, which need 400 bytes, but only one entry of 4 bytes follows.
    claimsMore.put16(0x300);
    claimsMore.put16(100);
    claimsMore.put32(0);

    assets::ArchiveWriter writer;
    writer.add("PAL ", 1, assets::encodePalette(colours, 16));
    writer.add("PAL ", 2, assets::encodeRiff("PAL ", {{"data", many.bytes}}));
    writer.add("PAL ", 3, assets::encodeRiff("PAL ", {{"data", claimsMore.bytes}}));
    MemoryArchives memory;
    ResourceLibrary* library = memory.library({writer.bytes()});

    auto* sixteen = static_cast<Palette*>(library->get(RESOURCE_PALETTE, 1));
    ASSERT_NE(sixteen->data(), nullptr);
    EXPECT_EQ(sixteen->entries[15][2], 15);
    EXPECT_EQ(sixteen->entries[15][1], 7);
    // Colour 15 was written as red 15, green 7, blue 255 - 15 = 240, and comes back with blue
    // first.
    EXPECT_EQ(sixteen->entries[15][0], 240);
    EXPECT_EQ(sixteen->entries[15][3], 0);
    for (int i = 16; i < 256; ++i)
        EXPECT_EQ(sixteen->entries[i][0] | sixteen->entries[i][1] | sixteen->entries[i][2], 0) << i;

    auto* full = static_cast<Palette*>(library->get(RESOURCE_PALETTE, 2));
    EXPECT_EQ(full->entries[255][0], 255);

    TraceCapture traces;
    auto* damaged = static_cast<Palette*>(library->get(RESOURCE_PALETTE, 3));
    EXPECT_EQ(damaged->data(), nullptr);
    EXPECT_TRUE(traces.contains("Palette 3 is damaged"));
    // An id the archive does not hold still gives a Palette object, with no data.
    EXPECT_EQ(static_cast<Palette*>(library->get(RESOURCE_PALETTE, 4))->data(), nullptr);
    delete library;
}

// Room after room: the screen palette comes from the background's "PAL ", then the background
// texture installs its own colours into palette 0, which the cache hands out again next time.
TEST(PaletteTest, EveryRoomShowsItsOwnColours) {
    GammaScope scope(1.0);
    TestApplication app;
    MemoryArchives memory;
    assets::ArchiveWriter writer;
    Palette256 rooms[2] = {};
    for (int room = 0; room < 2; ++room) {
        // Entry 0 stays black in both rooms. The reds run in opposite directions, so colours left
        // over from the other room would show.
        for (int i = 1; i < 256; ++i)
            rooms[room][size_t(i)] = Rgb{uint8_t(room ? 255 - i : i), uint8_t(room * 100), uint8_t(i / 2)};
        assets::Image8 image(4, 4, uint8_t(20 + room));
        writer.add("TEX ", 3100 + room, assets::encodeTexture(image, rooms[room]));
        writer.add("PAL ", 3100 + room, assets::encodePalette(rooms[room]));
    }
    app.library = memory.library({writer.bytes()});

    for (int room = 0; room < 2; ++room) {
        SCOPED_TRACE(room);
        // The plane's palette step, then its background with the install flag.
        auto* backgroundPalette = static_cast<Palette*>(app.library->get(RESOURCE_PALETTE, 3100 + room));
        ASSERT_NE(backgroundPalette->data(), nullptr);
        // The application holds one reference to its palette. In the second pass this gives back
        // palette 0, which the first room's background had installed.
        if (app.palette)
            app.library->release(app.palette);
        app.palette = backgroundPalette;
        app.palette->realizeOnScreen();
        // Replaces app.palette with palette 0, so the checks below read app.palette and no longer
        // backgroundPalette.
        CelBitmap background(3100 + room, app.library, 1);
        ASSERT_NE(app.palette, nullptr);
        EXPECT_EQ(app.palette->id, 0);
        EXPECT_EQ(app.realized.back(), app.palette->serial);
        // The screen has this room's colours, and so does the cube that blends over them.
        for (int i : {10, 100, 245}) {
            EXPECT_EQ(app.palette->entries[i][2], rooms[room][size_t(i)].r) << i;
            EXPECT_EQ(app.palette->entries[i][1], rooms[room][size_t(i)].g) << i;
        }
        // The top four bits of each channel pick the cell. Room 0 has (100, 0, 50) at entry 100,
        // so (6, 0, 3) and cell 1539; room 1 has (155, 100, 50), so (9, 6, 3) and cell 2403. A
        // cube kept from the first room would still hold indices for the first room's colours.
        const int r = rooms[room][100].r >> 4, g = rooms[room][100].g >> 4, b = rooms[room][100].b >> 4;
        const int cell = app.palette->colourCube[r * 256 + g * 16 + b];
        EXPECT_EQ(cell, nearestColour(app.palette->entries, 16 * r, 16 * g, 16 * b));
    }
    delete app.library;
}

} // namespace
