// Draws the ten opponents, speaks their lines and writes the character archive.
//   yarlo_make_characters DATA_FOLDER [--cache FOLDER]     writes DATA_FOLDER/chars/pokrchar.prf
//   yarlo_make_characters --speak K/N --cache FOLDER        speaks every Nth line from the Kth into the
//                                                           cache (the build runs N of these at once)
//   yarlo_make_characters --contact-sheet FILE.png          every character, both facings, every cel
//   yarlo_make_characters --review FOLDER                   the same enlarged, one sheet per character,
//                                                           and a table mock-up with seven of them
#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/CardArt.h"
#include "assets/CharacterArchive.h"
#include "assets/CharacterPainter.h"
#include "assets/CharacterVoices.h"
#include "assets/ContactSheet.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PngWriter.h"
#include "assets/SeatArt.h"
#include "assets/TableArt.h"
#include "assets/TableLayout.h"
#include "assets/TextFace.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>

using namespace assets;

namespace {

// Short names of the face cels for the sheet's labels ("+" the speaking cel).
const char* const FACE_NAMES[FACE_CEL_COUNT] = {
    "rest",  "blink",  "half",  "table",  "away",  "pleas",  "pleas+", "laugh",  "laugh+", "smug",   "smug+",
    "annoy", "annoy+", "surpr", "surpr+", "worry", "worry+", "bored",  "bored+", "bluff",  "bluff+", "conf",
    "conf+", "sad",    "sad+",  "talk",   "talk+", "wink",   "think",  "grim",   "grim+"};

// Every picture of the cast as contact-sheet entries: the figure at rest on both facings, the base,
// every face cel, and every pose cel (the first one of each pose on the right too).
std::vector<ArtPicture> sheetEntries(const std::vector<CharacterArt>& art) {
    // art and the cast are matched by index, so art must hold the characters in the order of
    // characterCast().
    std::vector<ArtPicture> entries;
    const std::vector<CharacterSpec>& cast = characterCast();
    for (size_t i = 0; i < art.size(); ++i) {
        const CharacterSpec& c = cast[i];
        const CharacterArt& a = art[i];
        const std::string who = c.name + " ";
        const Image8 rest = CharacterPainter::compose(a.base, a.faces[REST]);
        entries.push_back({c.id, who + "left", PictureKind::Texture, false, rest});
        entries.push_back(
            {c.id, who + "right", PictureKind::Texture, false, CharacterPainter::mirrored(rest)});
        entries.push_back({chars::basePicture(c.id), "base", PictureKind::Texture, false, a.base});
        for (int f = 0; f < FACE_CEL_COUNT; ++f)
            entries.push_back({chars::facePicture(c.id), std::to_string(f) + " " + FACE_NAMES[f],
                               PictureKind::Texture, false, a.faces[size_t(f)]});
        // Cel 0 of each pose is passed over; the entries begin at cel 1.
        for (size_t k = 0; k < a.poses.size(); ++k)
            for (size_t n = 1; n < a.poses[k].size(); ++n) {
                // Each pose takes two consecutive numbers, the left facing first: pose 2 is listed
                // under the base plus 4, and its mirrored cel under the base plus 5.
                entries.push_back({chars::idlePoseBase(c.id) + 2 * int(k), "cel " + std::to_string(n),
                                   PictureKind::Texture, false, a.poses[k][n]});
                if (n == 1)
                    entries.push_back({chars::idlePoseBase(c.id) + 2 * int(k) + 1, "right",
                                       PictureKind::Texture, false,
                                       CharacterPainter::mirrored(a.poses[k][n])});
            }
    }
    return entries;
}

// Pictures in a grid, enlarged, on felt green, for judging edges and expressions.
bool writeGrid(const std::string& path, const std::vector<const Image8*>& images, int columns, int scale,
               const Palette256& shown) {
    // Every cell is as large as the widest and the tallest picture in this call, so smaller
    // pictures sit at the top left of their cells and two sheets may differ in size.
    int cellW = 0, cellH = 0;
    for (const Image8* image : images)
        cellW = std::max(cellW, image->width), cellH = std::max(cellH, image->height);
    // Rounds up so that a partly filled last row still gets its space: 7 pictures in 6 columns
    // need 2 rows. columns must be above zero.
    const int gap = 4, rows = (int(images.size()) + columns - 1) / columns;
    // The extra gap closes the right and bottom edges. Gaps are enlarged too: 6 columns of
    // 100-pixel cells at scale 4 give (6 * 104 + 4) * 4 = 2512 pixels.
    const int w = (columns * (cellW + gap) + gap) * scale, h = (rows * (cellH + gap) + gap) * scale;
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < rgb.size(); i += 3)
        rgb[i] = 30, rgb[i + 1] = 110, rgb[i + 2] = 62;
    for (size_t n = 0; n < images.size(); ++n) {
        const Image8& image = *images[n];
        const int ox = gap + int(n % size_t(columns)) * (cellW + gap),
                  oy = gap + int(n / size_t(columns)) * (cellH + gap);
        // Walks the enlarged pixels and divides back to the source, so each source pixel becomes a
        // hard-edged block of scale by scale, with no smoothing to hide flaws at the edges.
        for (int y = 0; y < image.height * scale; ++y)
            for (int x = 0; x < image.width * scale; ++x) {
                const uint8_t index = image.at(x / scale, y / scale);
                // Index 0 is transparent here, so the green already in the buffer shows through.
                if (index == 0)
                    continue;
                const Rgb& c = shown[index];
                // ox and oy are in unscaled pixels and are multiplied only here; the final 3 is
                // the bytes per pixel.
                const size_t i = (size_t(oy * scale + y) * size_t(w) + size_t(ox * scale + x)) * 3;
                rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
            }
    }
    return writePng(path, w, h, rgb);
}

// The green felt with seven opponents at their seats' anchors (the human at seat 5), name plates,
// five-card hands and a board, as the table room lays them out.
bool writeTableMockup(const std::string& path, const std::vector<CharacterArt>& art,
                      const Palette256& shown) {
    // The matcher works on the displayed colours, the same palette that turns the indices back
    // into RGB below.
    PaletteMatcher matcher(shown);
    const Image8 felt = drawTableBackground(0, matcher);
    const Image8 plate = drawNamePlate(0, matcher);
    const Image8 back = drawCardBack(1, 0, matcher);
    std::vector<Rgb> frame(size_t(640) * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            frame[size_t(y) * 640 + size_t(x)] = shown[felt.at(x, y)];
    // Copies a picture into the frame, leaving out index 0 and whatever falls outside 640 by 480.
    // Later calls cover earlier ones, so the order of the calls is the stacking order.
    auto blit = [&](const Image8& image, int left, int top) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const int fx = left + x, fy = top + y;
                if (image.at(x, y) != 0 && fx >= 0 && fx < 640 && fy >= 0 && fy < 480)
                    frame[size_t(fy) * 640 + size_t(fx)] = shown[image.at(x, y)];
            }
    };
    // The highest index is 9, so art and the cast must have at least ten characters.
    const int seated[8] = {0, 2, 4, 6, 8, -1, 1, 9}; // cast index per seat; seat 5 is the human
    // One face cel per seat. The entry for seat 5 goes unused, and the one for seat 4 counts only
    // if the pose cel chosen below doesn't exist.
    const int showing[8] = {REST, PLEASED_TALK, SMUG, SURPRISED, REST, REST, WORRIED, LAUGH};
    const std::vector<CharacterSpec>& cast = characterCast();
    std::vector<std::pair<std::string, std::pair<int, int>>> names;
    for (int seat = 0; seat < 8; ++seat) {
        const int x = int(table::SEAT_X[seat]), y = int(table::SEAT_Y[seat]);
        // Seats 0, 1, 6 and 7 show the figure as drawn with the cards to its right; the others
        // show it mirrored with the cards to the left of the anchor.
        const bool left = seat <= 1 || seat >= 6;
        for (int n = 1; n <= 5; ++n) {
            // The cards step 13 pixels to the right, each over the one before: from x + 86 to x +
            // 138 on the left seats, and from x - 75 to x - 23 on the others.
            const int cx = n * 13 + x + (left ? 73 : -88);
            blit(seat == 5 ? drawCardFace(n % 4, 12 - n, matcher) : back, cx, y - 77);
        }
        // Drawn after the hand and before the figure, so the plate covers the cards and the figure
        // covers the plate where they meet.
        blit(plate, x, y);
        if (seated[seat] < 0) {
            // The human gets a plate and a name but no figure. The names are only collected here,
            // since the text is drawn once the frame is finished.
            names.push_back({"You", {x, y}});
            continue;
        }
        const CharacterArt& a = art[size_t(seated[seat])];
        // Seat 4 shows cel 2 of the first pose, so that a pose is seen at the table too. The size
        // check guards that index, and without the cel the seat falls back to its resting face.
        Image8 figure = seat == 4 && !a.poses.empty() && a.poses[0].size() > 2
                            ? a.poses[0][2]
                            : CharacterPainter::compose(a.base, a.faces[size_t(showing[seat])]);
        blit(left ? figure : CharacterPainter::mirrored(figure), x + 6, y - 84);
        names.push_back({cast[size_t(seated[seat])].name, {x, y}});
    }
    // The formulas only spread the cards: the second argument runs 4, 7, 10, 0, 3, with no
    // repeats. The left edges run from 205 to 257.
    for (int n = 0; n < 5; ++n)
        blit(drawCardFace((n + 1) % 4, (3 * n + 4) % 13, matcher), 192 + 13 * (n + 1), 191);

    // The finished frame moves to a Cairo canvas because the text is drawn by Cairo. Its smoothed
    // edges may take colours outside the palette, which is why the PNG is written from the surface
    // and not from the frame.
    Canvas canvas(640, 480);
    canvas.shade([&](int x, int y) { return toColour(frame[size_t(y) * 640 + size_t(x)]); });
    TextFace face(FontStyle::SansBold);
    face.use(canvas, 11);
    for (const auto& [name, at] : names) {
        cairo_move_to(canvas.cr(), at.first + 7, at.second + 20);
        canvas.setColour(Colour{240, 236, 220});
        cairo_show_text(canvas.cr(), name.c_str());
        cairo_move_to(canvas.cr(), at.first + 7, at.second + 35);
        cairo_show_text(canvas.cr(), "$1,000");
    }
    return writePng(path, 640, 480, surfaceRgb(canvas.surface()));
}

// Returns the exit status 2 for main to pass on, apart from the 1 used for failed writes.
int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s DATA_FOLDER [--cache FOLDER] | --contact-sheet FILE.png | --review FOLDER\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder, cache, sheet, review;
    // parts stays 0 unless --speak sets it, and that 0 is what selects the drawing modes below.
    int part = -1, parts = 0;
    for (int i = 1; i < argc; ++i) {
        // An option that comes last, without its value, matches no branch because of its leading
        // dash and ends in the usage message. So does a second folder.
        if (std::strcmp(argv[i], "--cache") == 0 && i + 1 < argc)
            cache = argv[++i];
        else if (std::strcmp(argv[i], "--speak") == 0 && i + 1 < argc &&
                 std::sscanf(argv[++i], "%d/%d", &part, &parts) == 2 && parts > 0 && part >= 0 &&
                 part < parts)
            continue;
        else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            sheet = argv[++i];
        else if (std::strcmp(argv[i], "--review") == 0 && i + 1 < argc)
            review = argv[++i];
        else if (folder.empty() && argv[i][0] != '-')
            folder = argv[i];
        else
            return usage(argv[0]);
    }
    if (parts > 0) {
        // The spoken samples are not kept in this mode, so the cache is its only result and must
        // be given.
        if (cache.empty())
            return usage(argv[0]);
        std::error_code error;
        std::filesystem::create_directories(cache, error);
        CharacterVoices voices(cache);
        int index = 0;
        for (const CharacterSpec& character : characterCast())
            for (const Line& line : character.lines)
                if (index++ % parts == part)
                    voices.speak(character.voice, line.text);
        return 0;
    }
    // A cache alone asks for no output. The folder, the sheet and the review may be combined, and
    // are then made from one drawing of the cast.
    if (folder.empty() && sheet.empty() && review.empty())
        return usage(argv[0]);

    const auto started = std::chrono::steady_clock::now();
    // The drawing runs on its own threads while the lines are spoken (the speech library is used from
    // this thread alone).
    std::future<std::vector<CharacterArt>> drawing = std::async(std::launch::async, drawCast);
    const Palette256& palette = masterPalette();
    // The review pictures use these gamma-adjusted colours, while the contact sheet is handed the
    // master palette itself.
    const Palette256 shown = displayedPalette(palette, pal::DEFAULT_GAMMA);
    // Stays empty without a data folder, as only the archive needs the voices.
    std::vector<std::vector<std::vector<int16_t>>> spoken;
    CharacterVoices voices(cache);
    if (!folder.empty()) {
        std::error_code error;
        if (!cache.empty())
            std::filesystem::create_directories(cache, error); // without it the lines are only slower
        spoken = speakAllLines(voices);
    }
    // Waits for the drawing to finish and rethrows an exception raised in it. Everything below
    // needs the pictures, and get may be called only once.
    const std::vector<CharacterArt> art = drawing.get();

    if (!folder.empty()) {
        std::error_code error;
        // The error is not looked at here: if the folder can't be made, writing the archive fails
        // and ends the run with 1.
        std::filesystem::create_directories(folder + "/chars", error);
        const ArchiveWriter archive = buildCharacterArchive(art, spoken);
        if (!archive.write(folder + "/chars/pokrchar.prf"))
            return 1;
        // Measured from before the drawing started, so it covers drawing, speaking and writing the
        // archive, but not the sheets that follow.
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("chars/pokrchar.prf: %zu resources (%d lines spoken, %d from the cache) in %.1f s\n",
                    archive.count(), voices.synthesized(), voices.cached(), seconds);
    }
    if (!sheet.empty()) {
        if (!writeContactSheet(sheetEntries(art), palette, sheet)) {
            std::fprintf(stderr, "cannot write %s\n", sheet.c_str());
            return 1;
        }
        std::printf("contact sheet: %s\n", sheet.c_str());
    }
    if (!review.empty()) {
        std::error_code error;
        std::filesystem::create_directories(review, error);
        const std::vector<CharacterSpec>& cast = characterCast();
        // A failed picture doesn't stop the others; the failure is gathered here and reported once
        // at the end.
        bool ok = true;
        for (size_t i = 0; i < art.size(); ++i) {
            const CharacterArt& a = art[i];
            const Image8 rest = CharacterPainter::compose(a.base, a.faces[REST]);
            const Image8 restRight = CharacterPainter::mirrored(rest);
            // Holds pointers only, so rest, restRight and art must stay alive and unmoved until
            // this character's sheets are written.
            std::vector<const Image8*> images = {&rest, &restRight, &a.base};
            for (const Image8& f : a.faces)
                images.push_back(&f);
            for (const auto& pose : a.poses)
                for (size_t n = 1; n < pose.size(); ++n)
                    images.push_back(&pose[n]);
            // Twelve pictures a sheet, four times their size.
            for (size_t from = 0, page = 1; from < images.size(); from += 12, ++page) {
                // The end is clamped to the list, so 40 pictures give sheets of 12, 12, 12 and 4.
                // Pages count from 1 in the file names.
                const std::vector<const Image8*> slice(
                    images.begin() + long(from), images.begin() + long(std::min(images.size(), from + 12)));
                ok &= writeGrid(review + "/character-" + std::to_string(cast[i].id) + "-" +
                                    std::to_string(page) + ".png",
                                slice, 6, 4, shown);
            }
        }
        ok &= writeTableMockup(review + "/table-mockup.png", art, shown);
        if (!ok) {
            std::fprintf(stderr, "cannot write the review pictures in %s\n", review.c_str());
            return 1;
        }
        std::printf("review pictures: %s\n", review.c_str());
    }
    return 0;
}
