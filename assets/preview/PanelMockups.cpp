/*
 * Puts panels together from their layouts and the drawn pictures and writes them as PNG files, to
 * be judged without running the game. A frame is built in palette indices: the table underneath,
 * then the panel's background, its views, its buttons and last its labels, each over the one
 * before. Only when the file is written are the indices turned into colours and enlarged. The two
 * public functions run this for their own family of layouts; the one for the play panels adds a
 * showdown scene and sheets of cels. Missing pieces are mostly passed over, so that the rest can
 * still be seen, and the result tells whether the work succeeded.
 */
#include "assets/preview/PanelMockups.h"

#include "assets/ButtonArt.h"
#include "assets/Canvas.h"
#include "assets/LabelPrinter.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PanelLayouts.h"
#include "assets/PanelStyle.h"
#include "assets/PlayPanelLayout.h"
#include "assets/PngWriter.h"
#include "engine/TextLabel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace assets {

namespace {

// Returns null for a number that is not in the list; the callers decide whether that is an error.
// The pointer leads into the caller's vector.
const ArtPicture* pictureOf(const std::vector<ArtPicture>& pictures, int number) {
    for (const ArtPicture& p : pictures)
        if (p.number == number)
            return &p;
    return nullptr;
}

// Copies a cel with its index 0 left out, as views draw.
void blit(Image8& frame, const Image8& image, int left, int top) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int fx = left + x, fy = top + y;
            const uint8_t index = image.at(x, y);
            // The test against the frame comes before the write, so a piece may hang over any edge
            // and only its inner part is drawn.
            if (index != 0 && fx >= 0 && fy >= 0 && fx < frame.width && fy < frame.height)
                frame.at(fx, fy) = index;
        }
}

// The rectangle is in frame pixels and must lie within the frame, as it is not clipped here. Each
// frame pixel becomes a block of scale by scale.
bool writeScaled(const std::string& path, const Image8& frame, const Palette256& shown, int left, int top,
                 int width, int height, int scale) {
    std::vector<uint8_t> rgb(size_t(width * scale) * size_t(height * scale) * 3);
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            const Rgb& c = shown[frame.at(left + x / scale, top + y / scale)];
            const size_t i = (size_t(y) * size_t(width * scale) + size_t(x)) * 3;
            rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
        }
    return writePng(path, width * scale, height * scale, rgb);
}

// The panels' radio marker belongs to the shell's art; where it is not drawn, a plain stand-in shows
// its place (cel 2 marked).
ArtPicture radioStandIn(const Palette256& shown) {
    PaletteMatcher matcher(shown);
    ArtPicture picture{8313, "Radio stand-in", PictureKind::Texture, false, {}};
    // Cels 0 and 1 get a dark centre, cels 2 and 3 a bright one, so a view that asks for a marked
    // cel can be told from an unmarked one.
    for (int cel = 0; cel < 4; ++cel) {
        Canvas c(15, 15);
        // The angle is just over two pi, so the circle closes. A radius of 7 around 7.5 leaves
        // half a pixel free on each side of the 15, and the inner disc of 5 leaves a ring 2 wide.
        cairo_arc(c.cr(), 7.5, 7.5, 7, 0, 6.2832);
        c.setColour(Colour{200, 170, 90});
        cairo_fill(c.cr());
        cairo_arc(c.cr(), 7.5, 7.5, 5, 0, 6.2832);
        c.setColour(cel >= 2 ? Colour{255, 214, 90} : Colour{40, 52, 72});
        cairo_fill(c.cr());
        Image8 image = c.toSprite(matcher, panel::EDGE, 0.0f);
        // The first cel belongs in image and only the later ones in cels.
        if (cel == 0)
            picture.image = image;
        else
            picture.cels.push_back(image);
    }
    return picture;
}

// A label's sample printed as the label prints it; a sample wider than its label is reported.
void printLabel(Image8& frame, const std::vector<FontResource>& fonts, int font, int x, int y, int width,
                int height, int alignment, const char* text, const char* where) {
    // A label whose font is not among the fonts is left out without a report.
    const FontResource* resource = findFont(fonts, font);
    if (!resource)
        return;
    const LabelPrinter printer(*resource);
    int textWidth = 0, textHeight = 0;
    // Measured against a width of 10000 and not the label's own, so that the result can exceed the
    // label and be noticed. A sample that is too wide is only reported; it is still printed and
    // does not count as a failure.
    printer.measure(text, 10000, textWidth, textHeight);
    if (textWidth > width)
        std::printf("%s: \"%s\" in font %d is %d wide, its label %d\n", where, text, font, textWidth, width);
    printer.print(frame, x, y, width, height, alignment, text);
}

using Finder = std::function<const ArtPicture*(int number)>;

// One panel on its table with its views, standard buttons and labels, as `base`.png, and the panel
// alone enlarged `scale` times as `base`-<scale>x.png.
bool writeMockup(const PanelLayout& layout, const Finder& find, const std::vector<FontResource>& fonts,
                 const Palette256& shown, const std::string& base, int scale) {
    const ArtPicture* underlay = find(layout.underlay);
    const ArtPicture* background = find(layout.background);
    // Without the table or the panel's background nothing can be placed, so no file is written and
    // the mock-up fails.
    if (!underlay || !background) {
        std::fprintf(stderr, "no picture %d or %d for the %s panel\n", layout.underlay, layout.background,
                     layout.name);
        return false;
    }
    bool ok = true;
    Image8 frame = underlay->image;
    const int px = layout.x, py = layout.y;
    // The panel's size comes from its background picture; the layout gives only its place on the
    // table.
    const int w = background->image.width, h = background->image.height;
    // In tutorial mode the table's hint lines print under the panels.
    if (std::strstr(layout.name, "tutorial")) {
        // These lines are printed before the panel's background, so that the panel covers them
        // where they meet.
        printLabel(frame, fonts, 5, 0, 160, 640, 20, ALIGN_HCENTER | ALIGN_VCENTER, "Pot $1,240", "table");
        printLabel(frame, fonts, 5, 0, 264, 640, 20, ALIGN_HCENTER | ALIGN_VCENTER,
                   "Straight Flush, Four Of A Kind Possible", "table");
        printLabel(frame, fonts, 5, 0, 276, 640, 20, ALIGN_HCENTER | ALIGN_VCENTER,
                   "Full House Possible, Flush Likely", "table");
    }
    blit(frame, background->image, px, py);
    for (const PanelView& view : layout.views) {
        const ArtPicture* p = find(view.picture);
        if (!p) {
            // A missing view makes the result false, but the other views are still drawn and the
            // files still written.
            std::fprintf(stderr, "no picture %d in the %s panel\n", view.picture, layout.name);
            ok = false;
            continue;
        }
        // A negative view.x means that the picture's own layout gives the place, for y as well as
        // x. Both lines therefore test view.x; a picture without a layout keeps the view's numbers
        // as they are.
        const int x = view.x < 0 && p->layout ? p->layout->x : view.x;
        const int y = view.x < 0 && p->layout ? p->layout->y : view.y;
        // A cel number past the picture's last falls back to cel 0.
        blit(frame, p->cel(view.cel < p->celCount() ? view.cel : 0), px + x, py + y);
    }
    const panel::StandardButtons at = panel::standardButtons(layout.buttons, w, PANEL_BUTTON_WIDTH);
    const int buttonTop = py + h - PANEL_BUTTON_HEIGHT - panel::BUTTON_MARGIN;
    // Each pair is a button's x within the panel and its picture. A negative x means that the
    // panel does not have that button, and a button without a picture is left out without an
    // error.
    const int standard[3][2] = {{at.ok, 8301}, {at.cancel, layout.cancelPicture}, {at.help, 8305}};
    for (const auto& button : standard)
        if (button[0] >= 0)
            if (const ArtPicture* p = find(button[1]))
                blit(frame, p->image, px + button[0], buttonTop);
    for (const PanelText& label : layout.labels)
        printLabel(frame, fonts, label.font, px + label.x, py + label.y, label.width, label.height,
                   label.alignment, label.sample, layout.name);
    // The first file shows the whole table at its own size, the second only the panel's rectangle,
    // enlarged. Having ok at the end lets both be written even after a view was missing.
    ok = writeScaled(base + ".png", frame, shown, 0, 0, 640, 480, 1) &&
         writeScaled(base + "-" + std::to_string(scale) + "x.png", frame, shown, px, py, w, h, scale) && ok;
    std::printf("%s.png\n", base.c_str());
    return ok;
}

// Every layout of a family, as `folder`/`prefix`<name>.
bool writeMockups(const std::vector<PanelLayout>& layouts, const std::vector<ArtPicture>& pictures,
                  const std::vector<FontResource>& fonts, const Palette256& shown, const std::string& folder,
                  const char* prefix, int scale) {
    const ArtPicture standIn = radioStandIn(shown);
    const Finder find = [&](int number) {
        const ArtPicture* p = pictureOf(pictures, number);
        return p || number != standIn.number ? p : &standIn;
    };
    bool ok = true;
    for (const PanelLayout& layout : layouts)
        ok = writeMockup(layout, find, fonts, shown, folder + "/" + prefix + layout.name, scale) && ok;
    return ok;
}

// Every cel of the listed pictures in a row each, enlarged on the panels' slate, so that keys, chips and
// markers are judged in all their states.
bool writeCelSheet(const std::string& path, const std::vector<ArtPicture>& pictures,
                   const std::vector<int>& numbers, const Palette256& shown, int scale) {
    // Works in two passes, the first to find the sheet's size and the second to draw. Both leave
    // out missing numbers, so the rows fit the height that was summed up. A picture 20 wide with 4
    // cels needs 4 + 4 * 24 = 100 in width.
    const int gap = 4;
    int width = gap, height = gap;
    for (int number : numbers)
        if (const ArtPicture* p = pictureOf(pictures, number)) {
            width = std::max(width, gap + p->celCount() * (p->image.width + gap));
            height += p->image.height + gap;
        }
    Image8 sheet(width, height, pal::PANEL.at(6));
    int y = gap;
    for (int number : numbers)
        if (const ArtPicture* p = pictureOf(pictures, number)) {
            for (int cel = 0; cel < p->celCount(); ++cel)
                blit(sheet, p->cel(cel), gap + cel * (p->image.width + gap), y);
            y += p->image.height + gap;
        }
    return writeScaled(path, sheet, shown, 0, 0, width, height, scale);
}

// A showdown on the green felt, to judge the balloons and card markers where the seats put them: a
// winner's balloon, both halves of a high-low pot stacked on one seat, a split-suit balloon, the
// Omaha Hi-Lo high and low markers and the stud hole-card markers.
bool writeShowdownMockup(const std::string& path, const std::vector<ArtPicture>& pictures,
                         const std::vector<FontResource>& fonts, const Palette256& shown) {
    const ArtPicture* felt = pictureOf(pictures, 3100);
    // Unlike a missing card or balloon further down, a missing felt makes this mock-up fail.
    if (!felt)
        return false;
    Image8 frame = felt->image;
    const int seatX[8] = {14, 218, 530, 539, 530, 321, 14, 2},
              seatY[8] = {95, 95, 95, 235, 375, 375, 375, 235};
    // Draws nothing for a missing picture and takes cel 0 where the cel does not exist.
    auto put = [&](int number, int cel, int x, int y) {
        if (const ArtPicture* p = pictureOf(pictures, number))
            blit(frame, p->cel(cel < p->celCount() ? cel : 0), x, y);
    };
    const int seats[4] = {0, 2, 4, 6};
    for (int seat : seats) {
        const int x = seatX[seat], y = seatY[seat];
        const bool left = seat <= 1 || seat >= 6;
        // Seat 6 shows a stud hand, hence seven cards.
        const int cards = seat == 6 ? 7 : 5;
        for (int n = 1; n <= cards; ++n) {
            const int cx = x + (left ? 73 : -88) + 13 * n, cy = y - 77;
            // The formula only spreads the cards over the 52 numbers, wrapping at the end: for
            // seat 4 and n 5 it gives 53 % 52 = 1, picture 2801.
            put(2800 + (seat * 7 + n * 5) % 52, 0, cx, cy);
            // The high row marks cards 1 to 3 with 3700 and the rest with 3710; the low row marks
            // only card 1 with 3700.
            if (seat == 4) // Omaha Hi-Lo: high hand (cel 0, 19 down) and low hand (cel 1, 37 down)
                put(n <= 3 ? 3700 : 3710, 0, cx, cy + 19), put(n >= 2 ? 3710 : 3700, 1, cx, cy + 37);
            if (seat == 6 && (n <= 2 || n == 7)) // stud hole cards (cel 2, 21 down)
                put(n <= 3 ? 3700 : 3710, 2, cx, cy + 21);
        }
        put(3105, 0, x, y);
        // The balloon's offset depends on the side of the table, like that of the fan.
        const int balloonX = x + (left ? 5 : 68);
        if (seat == 0)
            put(3470, 0, balloonX, y - 22);
        // Stacked balloons stand 21 apart, the upper at y - 43 and the lower at the place a single
        // balloon takes.
        if (seat == 2)
            put(3471, 0, balloonX, y - 43), put(3472, 0, balloonX, y - 22);
        if (seat == 4)
            put(3471, 0, balloonX, y - 43), put(3475, 0, balloonX, y - 22);
        if (seat == 6)
            put(3473, 0, balloonX, y - 22);
        const char* names[8] = {"Rosalind", "", "Thaddeus", "", "Mrs. Bramble", "", "Sully", ""};
        // The two label boxes are 20 high but only 15 apart, so they overlap by 5 rows; the text
        // is centred in each.
        printLabel(frame, fonts, 1, x + 5, y + 7, 86, 20, ALIGN_HCENTER | ALIGN_VCENTER, names[seat], "seat");
        printLabel(frame, fonts, 1, x + 5, y + 22, 86, 20, ALIGN_HCENTER | ALIGN_VCENTER, "$12,500", "seat");
    }
    return writeScaled(path, frame, shown, 0, 0, 640, 480, 1);
}

} // namespace

bool writePanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                       const Palette256& shown, const std::string& folder) {
    return writeMockups(panelLayouts(), pictures, fonts, shown, folder, "mockup-", 2);
}

bool writePlayPanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                           const Palette256& shown, const std::string& folder) {
    // The layouts are done first and their result is tested last below, so a faulty panel does not
    // hold back the other sheets. Among those sheets, the first that fails ends the chain.
    const bool ok = writeMockups(playPanelLayouts(), pictures, fonts, shown, folder, "play-", 3);
    // The order in these lists is the order of the rows on the sheets, from the top down.
    const std::vector<int> keys = {3301, 3302, 3303, 3304, 3305, 3306, 3331, 3401, 3402, 3403, 3404};
    const std::vector<int> chips = {3410, 3420, 3430, 3440, 3450, 3460, 3480, 3490,
                                    3510, 3520, 3530, 3540, 3550, 3560, 3580, 3590};
    const std::vector<int> marks = {3307, 3308, 3815, 3817, 3800, 2105};
    return writeShowdownMockup(folder + "/play-showdown.png", pictures, fonts, shown) &&
           writeCelSheet(folder + "/play-keys.png", pictures, keys, shown, 3) &&
           writeCelSheet(folder + "/play-chips.png", pictures, chips, shown, 3) &&
           writeCelSheet(folder + "/play-marks.png", pictures, marks, shown, 4) && ok;
}

} // namespace assets
