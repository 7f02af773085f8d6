// Writes every drawn picture of poker.prf as a PNG, as the player sees it through the master palette
// with the default gamma, group sheets of the small pieces enlarged, table and panel mock-ups, and a
// contact sheet of all of them at 1x with their numbers.
//   art_preview <output folder>
#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/ContactSheet.h"
#include "assets/FontArt.h"
#include "assets/MasterPalette.h"
#include "assets/PngWriter.h"
#include "assets/TableLayout.h"
#include "assets/TextFace.h"
#include "assets/preview/PanelMockups.h"

#include <algorithm>
#include <cstdio>
#include <string>

using namespace assets;

namespace {

// Transparent pixels show as a grey check so that the sprite's own edge is visible.
Rgb shownPixel(const ArtPicture& picture, const Palette256& shown, int x, int y) {
    // The coordinates count the picture's own pixels, so the callers divide by their scale before
    // they ask.
    uint8_t index = picture.image.at(x, y);
    // Index 0 is see-through only in a texture whose withPalette is false; in other pictures it is
    // shown as an ordinary palette colour. The squares of the check are 4 picture pixels wide, so
    // they grow with the enlargement.
    if (index == 0 && picture.kind == PictureKind::Texture && !picture.withPalette)
        return ((x / 4 + y / 4) & 1) ? Rgb{150, 150, 150} : Rgb{110, 110, 110};
    return shown[index];
}

// Enlarges by repetition: each picture pixel becomes a block of scale by scale equal pixels, with
// no blending, so the colours stay those of the palette. Only picture.image is written, not the
// further cels.
bool writePicture(const std::string& path, const ArtPicture& picture, const Palette256& shown, int scale) {
    int w = picture.image.width * scale, h = picture.image.height * scale;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Whole-number division picks the source pixel: at scale 8, columns 0 to 7 read
            // picture column 0 and column 8 starts on picture column 1.
            Rgb c = shownPixel(picture, shown, x / scale, y / scale);
            // Rows follow each other without padding, three bytes to a pixel: in a picture 640
            // wide, x 2 in row 1 starts at byte (640 + 2) * 3 = 1926.
            size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
        }
    return writePng(path, w, h, rgb);
}

// A part of a picture enlarged three times, to judge texture and edges.
bool writeZoom(const std::string& path, const ArtPicture& picture, const Palette256& shown, int left, int top,
               int width, int height) {
    // The rectangle is given in picture pixels and has to lie inside the picture, as nothing here
    // clips it. The call in main takes 213 by 180 from row 300, which ends on row 479 and gives a
    // file of 639 by 540.
    const int scale = 3;
    std::vector<uint8_t> rgb(size_t(width * scale) * size_t(height * scale) * 3);
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            Rgb c = shownPixel(picture, shown, left + x / scale, top + y / scale);
            size_t i = (size_t(y) * size_t(width * scale) + size_t(x)) * 3;
            rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
        }
    return writePng(path, width * scale, height * scale, rgb);
}

// A table background with stand-ins for what the table room puts on it: figures, name plates,
// five-card fans, the board and the pot and hint lines, to judge the layout.
bool writeTableMockup(const std::string& path, const ArtPicture& picture, const Palette256& shown) {
    Canvas canvas(picture.image.width, picture.image.height);
    canvas.shade([&](int x, int y) { return toColour(shownPixel(picture, shown, x, y)); });
    cairo_t* cr = canvas.cr();
    TextFace face(FontStyle::SansBold);
    // The text calls below name no font, so the face has to be set on the canvas before them.
    face.use(canvas, 11);
    // The half-pixel offset puts the 1-wide outline on whole pixels. The path is 54 by 71 and the
    // stroke adds half a pixel on each side, so the card covers 55 by 72. The fill keeps the path
    // because the stroke needs it again.
    auto card = [&](double x, double y) {
        canvas.roundedRect(x + 0.5, y + 0.5, 54, 71, 4);
        canvas.setColour(Colour{250, 248, 240});
        cairo_fill_preserve(cr);
        canvas.setColour(Colour{40, 40, 40});
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    };
    for (int seat = 0; seat < 8; ++seat) {
        double x = table::SEAT_X[seat], y = table::SEAT_Y[seat];
        // Seats 0, 1, 6 and 7 fan their cards to the right of the figure, the others to the left.
        // With steps of 13, the cards start 86 to 138 right of the seat's x, or between 75 and 23
        // left of it.
        bool leftSide = seat <= 1 || seat >= 6;
        // The figure's box goes down before the cards because they may overlap: on a left seat it
        // reaches x + 100.5, while the first card starts at x + 86.
        cairo_rectangle(cr, x + 6.5, y - 83.5, 94, 83);
        canvas.setColour(Colour{120, 170, 255}, 0.35);
        cairo_fill(cr);
        for (int n = 1; n <= 5; ++n)
            card(n * 13 + x + (leftSide ? 73 : -88), y - 77);
        canvas.roundedRect(x, y, 96, 44, 5);
        canvas.setColour(Colour{30, 30, 34}, 0.85);
        cairo_fill(cr);
        canvas.setColour(Colour{240, 240, 240});
        cairo_move_to(cr, x + 6, y + 18);
        cairo_show_text(cr, ("Seat " + std::to_string(seat)).c_str());
        cairo_move_to(cr, x + 6, y + 34);
        cairo_show_text(cr, "$1,000");
    }
    for (int n = 0; n < 5; ++n)
        card(205 + n * 13 * 2, 191);
    // The board cards cover rows 191 to 262, so the first two lines start above them and the last
    // two below. The tests with == are exact, since these whole numbers are held exactly in a
    // double.
    for (double y : {160.0, 175.0, 264.0, 276.0}) {
        const char* text = y == 160 ? "Pot $12,345" : y == 175 ? "Texas Hold'em" : "Hint line text";
        TextFace::centredPath(canvas, 320, y + 14, text);
        canvas.setColour(Colour{0, 0, 0});
        cairo_set_line_width(cr, 2.5);
        // The outline is stroked before the fill, so the fill hides its inner half and leaves a
        // dark rim of about 1.25 pixels around letters of full weight.
        cairo_stroke_preserve(cr);
        canvas.setColour(Colour{255, 240, 150});
        cairo_fill(cr);
    }
    return writePng(path, canvas.width(), canvas.height(), surfaceRgb(canvas.surface()));
}

// A group of pictures enlarged on a felt-coloured ground, so that sprites are judged where they lie.
bool writeGroupSheet(const std::string& path, const std::vector<ArtPicture>& pictures, int first, int last,
                     int columns, int scale, const Palette256& shown) {
    // A picture is entered once for each of its cels, so the list has one entry per cell of the
    // sheet. The pointers lead into the caller's vector, which must not change while they are in
    // use.
    std::vector<const ArtPicture*> group;
    int cellW = 0, cellH = 0;
    for (const ArtPicture& p : pictures)
        if (p.number >= first && p.number <= last)
            for (int c = 0; c < p.celCount(); ++c) {
                group.push_back(&p);
                cellW = std::max(cellW, p.image.width);
                cellH = std::max(cellH, p.image.height);
            }
    // A range without pictures counts as success, and no file is written for it.
    if (group.empty())
        return true;
    const int gap = 4;
    // Rounds up, so that a last row that is only partly filled still gets its space: 52 entries in
    // 13 columns give 64 / 13 = 4 rows, 53 give 65 / 13 = 5.
    int rows = (int(group.size()) + columns - 1) / columns;
    int w = (columns * (cellW + gap) + gap) * scale, h = (rows * (cellH + gap) + gap) * scale;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    // The whole sheet is filled with felt first; the pixels of index 0 skipped below let it show
    // through.
    for (size_t i = 0; i < rgb.size(); i += 3)
        rgb[i] = 24, rgb[i + 1] = 96, rgb[i + 2] = 52;
    int celOfPrevious = 0;
    for (size_t n = 0; n < group.size(); ++n) {
        const ArtPicture& p = *group[n];
        // The entries of one picture stand next to each other, so a repeated pointer means its
        // next cel and a new pointer starts again at 0. The entries A, A, A, B give the cels 0, 1,
        // 2, 0.
        int cel = n > 0 && group[n - 1] == group[n] ? ++celOfPrevious : (celOfPrevious = 0);
        const Image8& image = p.cel(cel);
        // The cell's corner is counted in unenlarged pixels and multiplied by the scale below,
        // together with the gaps. With 8 columns and cells 20 wide, entry 9 falls in column 1 of
        // row 1, at ox = 4 + 24 = 28.
        int ox = gap + int(n % size_t(columns)) * (cellW + gap),
            oy = gap + int(n / size_t(columns)) * (cellH + gap);
        for (int y = 0; y < image.height * scale; ++y)
            for (int x = 0; x < image.width * scale; ++x) {
                uint8_t index = image.at(x / scale, y / scale);
                if (index == 0)
                    continue;
                const Rgb& c = shown[index];
                size_t i = (size_t(oy * scale + y) * size_t(w) + size_t(ox * scale + x)) * 3;
                rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
            }
    }
    return writePng(path, w, h, rgb);
}

// Returns the first picture with the number, or null. The pointer leads into the vector and is
// good only as long as that is left unchanged.
const ArtPicture* findPicture(const std::vector<ArtPicture>& pictures, int number) {
    for (const ArtPicture& p : pictures)
        if (p.number == number)
            return &p;
    return nullptr;
}

// A whole table frame as a player sees it between deals: background, name plates, a fanned hand at
// the human's seat, face-down hands at the others, the board, the dealer button, a balloon, markers
// and the pot. Everything is our drawn pictures, laid where the table room lays them.
bool writeTableFrame(const std::string& path, const std::vector<ArtPicture>& pictures, int scheme,
                     const Palette256& shown) {
    // Without a background for the scheme there is no frame to write, and that is not counted as a
    // failure.
    const ArtPicture* background = findPicture(pictures, 3100 + scheme);
    if (!background)
        return true;
    std::vector<Rgb> frame(size_t(640) * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            frame[size_t(y) * 640 + size_t(x)] = shown[background->image.at(x, y)];
    // Leaves out a missing picture or cel without a report, so a frame can still be written from
    // incomplete art. Pixels of index 0 and those beyond the frame's edges are skipped.
    auto blit = [&](int number, int cel, int left, int top) {
        const ArtPicture* p = findPicture(pictures, number);
        if (!p || cel >= p->celCount())
            return;
        const Image8& image = p->cel(cel);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                int fx = left + x, fy = top + y;
                uint8_t index = image.at(x, y);
                if (index != 0 && fx >= 0 && fx < 640 && fy >= 0 && fy < 480)
                    frame[size_t(fy) * 640 + size_t(fx)] = shown[index];
            }
    };
    const int human = 5, emptySeat = 3, dealer = 1;
    const int dealerX[8] = {21, 225, 600, 609, 600, 391, 21, 9},
              dealerY[8] = {75, 75, 75, 215, 355, 355, 355, 215};
    // A card's number is 2800 plus 13 for each suit before its own plus its rank, counted from the
    // ace as 0: 2800 + 13 + 4 is the five of the second suit.
    const int hand[5] = {2800 + 26 + 12, 2800 + 39 + 12, 2800 + 11, 2800 + 13 + 4,
                         2800 + 39 + 1}; // K K Q 5 2
    for (int seat = 0; seat < 8; ++seat) {
        int x = int(table::SEAT_X[seat]), y = int(table::SEAT_Y[seat]);
        bool leftSide = seat <= 1 || seat >= 6;
        // The empty seat gets this one picture and no cards or plate; the label loop further down
        // passes over it too.
        if (seat == emptySeat) {
            blit(3142, 0, x + 6, y - 84);
            continue;
        }
        for (int n = 1; n <= 5; ++n) {
            int cx = n * 13 + x + (leftSide ? 73 : -88), cy = y - 77;
            // The four schemes show the backs 2910, 2920, 2930 and 2940. Each card is laid 13 to
            // the right of the one before and over it, so the order from left to right matters.
            blit(seat == human ? hand[n - 1] : 2910 + 10 * (scheme % 4), 0, cx, cy);
            // The first two cards of the human's hand carry a marker. It is drawn right after its
            // own card, so that the next card covers whatever reaches under it.
            if (seat == human && n <= 2)
                blit(3700, 2, cx, cy + 21);
        }
        blit(3105 + scheme, 0, x, y);
    }
    // The button and the balloon come after all seats, so that no card or plate is painted over
    // them.
    blit(3115, 0, dealerX[dealer], dealerY[dealer]);
    blit(3470, 0, int(table::SEAT_X[0]) + 5, int(table::SEAT_Y[0]) - 22);
    // King, seven, ten, ace and jack, by the same numbering as the hand; none of them is also in
    // the hand.
    const int board[5] = {2800 + 13 + 12, 2800 + 26 + 6, 2800 + 9, 2800, 2800 + 39 + 10};
    for (int n = 1; n <= 5; ++n)
        blit(board[n - 1], 0, 192 + 13 * n, 191);
    blit(3122, 0, 192 + 13 * 2, 176);
    // The pot: chips heaped to the middle, or loose cash on the kitchen table.
    uint32_t seed = 12345;
    // Gives a number from 0 to n - 1, so n must be positive. The seed starts at the same value in
    // each frame, which keeps the pot comparable between runs. The shift drops the lowest bits,
    // which repeat in short cycles in a generator of this kind.
    auto draw = [&](int n) {
        seed = seed * 1664525U + 1013904223U;
        return int((seed >> 8) % uint32_t(n));
    };
    if (scheme == 2) {
        const int cash[] = {3511, 3523, 3534, 3542, 3553, 3561, 3565, 3592};
        for (int number : cash) {
            const ArtPicture* p = findPicture(pictures, number);
            // The picture's size is taken off the range, so that the whole of it stays between 286
            // and 498 across and 113 and 330 down. For one 100 wide, draw(112) gives at most 111,
            // and the right edge ends at 497 at the latest.
            if (p)
                blit(number, 0, 286 + draw(498 - 286 - p->image.width),
                     113 + draw(330 - 113 - p->image.height));
        }
    } else {
        const int chips[] = {3415, 3425, 3425, 3435, 3435, 3435, 3445,
                             3445, 3455, 3465, 3485, 3495, 3425, 3445};
        for (int number : chips) {
            // These are the numbers of places for a piece of 24 by 18 between 315 and 398 across
            // and 193 and 276 down: nx is 60 and ny is 66. Half the sum of two draws falls near
            // the middle more often than near the ends, which heaps the chips.
            int nx = 398 - 24 - 315 + 1, ny = 276 - 18 - 193 + 1;
            blit(number, 0, 315 + (draw(nx) + draw(nx)) / 2, 193 + (draw(ny) + draw(ny)) / 2);
        }
    }
    // Labels as the fonts print them, approximately.
    Canvas canvas(640, 480);
    // The frame is copied to the canvas here, so the pieces have to be in place by now; a later
    // blit would not reach the file.
    canvas.shade([&](int x, int y) { return toColour(frame[size_t(y) * 640 + size_t(x)]); });
    cairo_t* cr = canvas.cr();
    TextFace face(FontStyle::SansCondensedBold);
    const char* names[8] = {"Mrs. Bramble", "Doc", "Lucky Lou", "", "Vinnie", "You", "Sally", "Big Al"};
    for (int seat = 0; seat < 8; ++seat) {
        if (seat == emptySeat)
            continue;
        double x = table::SEAT_X[seat], y = table::SEAT_Y[seat];
        face.use(canvas, 11);
        for (int line = 0; line < 2; ++line) {
            std::string text = line == 0 ? names[seat] : "$12,500";
            // The text is centred on x + 48, with baselines at y + 21 for the name and y + 36 for
            // the money.
            TextFace::centredPath(canvas, x + 48, y + 7 + 15 * line + 14, text);
            canvas.setColour(Colour{0, 0, 0});
            cairo_set_line_width(cr, 2);
            cairo_stroke_preserve(cr);
            canvas.setColour(Colour{250, 240, 205});
            cairo_fill(cr);
        }
    }
    face.use(canvas, 10);
    for (double y : {160.0, 175.0}) {
        TextFace::centredPath(canvas, 320, y + 14, y == 160 ? "Pot $1,240" : "Texas Hold'em");
        canvas.setColour(Colour{0, 0, 0});
        cairo_set_line_width(cr, 2.5);
        cairo_stroke_preserve(cr);
        canvas.setColour(Colour{255, 250, 230});
        cairo_fill(cr);
    }
    return writePng(path, 640, 480, surfaceRgb(canvas.surface()));
}

} // namespace

// Exits with 2 on a wrong call, with 1 if something could not be written and with 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    // Gamma changes only the colours shown. The pictures keep their palette indices, so the
    // checksums below do not depend on it.
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    std::vector<ArtPicture> pictures = drawPokerPictures();
    bool ok = true;
    for (const ArtPicture& p : pictures) {
        // Small pictures are also written enlarged, so every pixel can be judged.
        int scale = p.image.width < 64 ? 8 : 1;
        std::string path = folder + "/" + std::to_string(p.number) + ".png";
        // The call stands before ok, so that an earlier failure does not keep the remaining
        // pictures from being written.
        ok = writePicture(path, p, shown, scale) && ok;
        // A checksum per picture, to compare builds: the same code must give the same bytes.
        uint32_t hash = 2166136261U;
        // This is the 32-bit FNV-1a hash over the palette indices of the first image; a change in
        // a further cel does not show in it.
        for (uint8_t b : p.image.pixels)
            hash = (hash ^ b) * 16777619U;
        std::printf("%s %dx%d %08x\n", path.c_str(), p.image.width, p.image.height, hash);
        if (p.number >= 3100 && p.number <= 3103)
            ok = writeTableMockup(folder + "/" + std::to_string(p.number) + "-layout.png", p, shown) &&
                 writeZoom(folder + "/" + std::to_string(p.number) + "-zoom.png", p, shown, 0, 300, 213,
                           180) &&
                 ok;
    }
    // The numbers are the first and last picture, both included, then the columns and the scale. A
    // sheet that fails ends the chain, but ok stands last, so failures before this point do not
    // stop the sheets.
    ok = writeGroupSheet(folder + "/faces.png", pictures, 2800, 2851, 13, 2, shown) &&
         writeGroupSheet(folder + "/backs.png", pictures, 2910, 2944, 10, 3, shown) &&
         writeGroupSheet(folder + "/chips.png", pictures, 3415, 3495, 8, 4, shown) &&
         writeGroupSheet(folder + "/cash.png", pictures, 3511, 3596, 8, 2, shown) &&
         writeGroupSheet(folder + "/furniture.png", pictures, 3105, 3142, 6, 3, shown) &&
         writeGroupSheet(folder + "/balloons.png", pictures, 3470, 3476, 7, 5, shown) &&
         writeGroupSheet(folder + "/markers.png", pictures, 3700, 3710, 6, 6, shown) &&
         writeGroupSheet(folder + "/panel-controls.png", pictures, 8313, 8319, 8, 6, shown) &&
         writeGroupSheet(folder + "/panel-keys-sit-in.png", pictures, 3311, 3312, 4, 3, shown) &&
         writeGroupSheet(folder + "/panel-keys-deal.png", pictures, 3316, 3317, 4, 3, shown) &&
         writeGroupSheet(folder + "/panel-keys-player.png", pictures, 8326, 8327, 3, 3, shown) &&
         writeGroupSheet(folder + "/panel-keys-card-backs.png", pictures, 3810, 3811, 4, 3, shown) &&
         writeGroupSheet(folder + "/panel-keys-ok.png", pictures, 2147, 2147, 3, 3, shown) &&
         writeGroupSheet(folder + "/panel-keys-hall.png", pictures, 3163, 3163, 3, 3, shown) &&
         writeGroupSheet(folder + "/panel-keys-clear.png", pictures, 8311, 8311, 3, 3, shown) &&
         writeGroupSheet(folder + "/panel-portraits.png", pictures, 3322, 3327, 4, 3, shown) &&
         writeGroupSheet(folder + "/panel-back-buttons.png", pictures, 3610, 3644, 10, 2, shown) && ok;
    for (int scheme = 0; scheme < 4; ++scheme)
        ok = writeTableFrame(folder + "/frame-" + std::to_string(scheme) + ".png", pictures, scheme, shown) &&
             ok;
    ok = writePanelMockups(pictures, drawPokerFonts(), shown, folder) && ok;
    ok = writePlayPanelMockups(pictures, drawPokerFonts(), shown, folder) && ok;
    std::string sheet = folder + "/contact-sheet.png";
    ok = writeContactSheet(pictures, shown, sheet) && ok;
    std::printf("%s\n", sheet.c_str());
    // The palette itself, 16 entries to a row.
    std::vector<uint8_t> swatches(256 * 256 * 3);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Each entry fills a square of 16 by 16: the pixel at x 40, y 20 shows entry 1 * 16 +
            // 2 = 18.
            const Rgb& c = shown[(y / 16) * 16 + x / 16];
            size_t i = (size_t(y) * 256 + size_t(x)) * 3;
            swatches[i] = c.r, swatches[i + 1] = c.g, swatches[i + 2] = c.b;
        }
    ok = writePng(folder + "/palette.png", 256, 256, swatches) && ok;
    if (!ok)
        std::fprintf(stderr, "some pictures could not be written to %s\n", folder.c_str());
    return ok ? 0 : 1;
}
