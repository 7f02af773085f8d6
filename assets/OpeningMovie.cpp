/*
 * Draws the opening movie frame by frame and times its sound from the same constants.
 * makeOpeningMovie prepares the felt, cards and chips once as cairo surfaces, then drawFrame
 * composes each picture from the time alone, so no state passes from one frame to the next. The
 * sprites and the finished frames go through one matcher, whose palette is also stored in the
 * movie. A changed deal, turn or chip time moves picture and sound together.
 */
#include "assets/OpeningMovie.h"

#include "assets/Canvas.h"
#include "assets/CardArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PotArt.h"
#include "assets/ShellMusic.h"
#include "assets/ShellRoomArt.h"
#include "assets/SoundSynth.h"
#include "assets/TableArt.h"
#include "assets/TextFace.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

constexpr double PI = 3.14159265358979323846;

// The times of the story, in seconds.
constexpr double TITLE_OUT = 3.4;
// Cards leave at 3.8, 4.25, 4.7, 5.15 and 5.6. A flight is shorter than a step, so one card is in
// the air at a time, and the last lands at 5.95, before the first turn at 6.4.
constexpr double FIRST_DEAL = 3.8;
constexpr double DEAL_STEP = 0.45;
constexpr double DEAL_FLIGHT = 0.35;
constexpr double FIRST_TURN = 6.4;
constexpr double TURN_STEP = 0.3;
constexpr double TURN_TIME = 0.25;
// The last card is open at 7.85. Chips leave from 8.4 to 9.9 and overlap, as a flight outlasts a
// step; the last lands at 10.35, before the title returns.
constexpr double FIRST_CHIP = 8.4;
constexpr double CHIP_STEP = 0.3;
constexpr double CHIP_FLIGHT = 0.45;
constexpr double TITLE_BACK = 10.8;
constexpr double FADE_OUT = 1.2;
constexpr int CARDS = 5;
constexpr int CHIPS = 6;

// Half a cosine wave, slow at both ends: 0.25 gives about 0.15 and 0.5 gives 0.5. The clamp holds
// the end values outside the span.
double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(PI * t);
}

// 0 before from, 1 after from + length, eased between.
double ramp(double now, double from, double length) {
    return ease((now - from) / length);
}

struct Sprites {
    cairo_surface_t* felt = nullptr;
    cairo_surface_t* back = nullptr;
    cairo_surface_t* faces[CARDS] = {};
    cairo_surface_t* chips[CHIPS] = {};

    // The struct owns its surfaces, so pass it by reference: a copy would destroy them twice.
    // Cairo ignores a null surface, so slots that were not filled do no harm.
    ~Sprites() {
        for (cairo_surface_t* s : {felt, back})
            cairo_surface_destroy(s);
        for (cairo_surface_t* s : faces)
            cairo_surface_destroy(s);
        for (cairo_surface_t* s : chips)
            cairo_surface_destroy(s);
    }
};

// Where the five board cards rest, and where the chips land.
double cardX(int i) {
    return MOVIE_WIDTH / 2.0 + (i - 2) * 60.0;
}
constexpr double CARD_Y = 100;
constexpr double POT_Y = 180;

// Cairo applies the steps to the sprite in reverse: it is centred on the origin, squeezed, rotated
// and then moved to (cx, cy).
void paintCentred(cairo_t* cr, cairo_surface_t* sprite, double cx, double cy, double scaleX, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // A card halfway through its turn has scale 0, which cairo cannot invert and which would put
    // the context in an error state; the floor leaves a sliver instead.
    cairo_scale(cr, std::max(scaleX, 0.02), 1.0);
    cairo_set_source_surface(cr, sprite, -cairo_image_surface_get_width(sprite) / 2.0,
                             -cairo_image_surface_get_height(sprite) / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawFrame(const Canvas& canvas, const Sprites& sprites, double t) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, sprites.felt, 0, 0);
    cairo_paint(cr);

    // Cards fly in from the dealer's side, then turn one by one.
    for (int i = 0; i < CARDS; ++i) {
        const double dealt = FIRST_DEAL + i * DEAL_STEP;
        if (t < dealt)
            continue;
        const double flight = ramp(t, dealt, DEAL_FLIGHT);
        const double x = MOVIE_WIDTH / 2.0 + (cardX(i) - MOVIE_WIDTH / 2.0) * flight;
        const double y = -50 + (CARD_Y + 50) * flight;
        // The cards start tilted by 0.6, 0.3, 0, -0.3 and -0.6 radians and straighten as they
        // land, so they are upright before they turn.
        const double angle = (1 - flight) * (0.6 - 0.3 * i);
        // For the first card at 6.45 this is 0.2, so the back is drawn at 0.6 of its width; at 0.8
        // the face has opened to 0.6.
        const double turn = std::clamp((t - (FIRST_TURN + i * TURN_STEP)) / TURN_TIME, 0.0, 1.0);
        // A turn shrinks the back to its edge and opens the face from it.
        if (turn < 0.5)
            paintCentred(cr, sprites.back, x, y, 1 - 2 * turn, angle);
        else
            paintCentred(cr, sprites.faces[i], x, y, 2 * turn - 1, angle);
    }

    // Chips slide in from the seats and settle in a heap in the pot.
    for (int i = 0; i < CHIPS; ++i) {
        const double thrown = FIRST_CHIP + i * CHIP_STEP;
        if (t < thrown)
            continue;
        const double flight = ramp(t, thrown, CHIP_FLIGHT);
        // Even chips enter from the left and odd ones from the right; each later pair starts 12
        // higher, at 230, 218 and 206.
        const double fromX = i % 2 ? MOVIE_WIDTH + 20.0 : -20.0, fromY = 230.0 - 12 * (i / 2);
        // The resting places run from 27.5 left of the centre to 27.5 right of it, at heights 174,
        // 178 and 182 in turn.
        const double toX = MOVIE_WIDTH / 2.0 + (i - 2.5) * 11, toY = POT_Y + (i % 3) * 4 - 6;
        paintCentred(cr, sprites.chips[i], fromX + (toX - fromX) * flight, fromY + (toY - fromY) * flight, 1,
                     0);
    }

    // The title, at the start and again at the end.
    const double titleIn = ramp(t, 0.6, 1.2) * (1 - ramp(t, TITLE_OUT, 0.5));
    const double titleBack = ramp(t, TITLE_BACK, 0.8);
    // The first title is gone by 3.9 and the second starts at 10.8, so the two never mix.
    const double title = std::max(titleIn, titleBack);
    if (title > 0) {
        const double baseline = titleBack > 0 ? 52 : 132;
        // The group lets letters and shadows fade as one picture; faded one by one, the shadow
        // would show through the letters.
        cairo_push_group(cr);
        paintGoldTitle(canvas, 40, MOVIE_WIDTH / 2.0, baseline);
        if (titleBack > 0) {
            TextFace sans(FontStyle::SansBold);
            sans.use(canvas, 14);
            TextFace::centredPath(canvas, MOVIE_WIDTH / 2.0 + 1, 227, "Deal me in!");
            canvas.fillWith(Colour{0, 0, 0});
            TextFace::centredPath(canvas, MOVIE_WIDTH / 2.0, 226, "Deal me in!");
            canvas.fillWith(Colour{246, 238, 214});
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, title);
    }

    // In from black at the start, out to black at the end.
    const double dark = std::max(1 - ramp(t, 0, 0.8), ramp(t, MOVIE_SECONDS - FADE_OUT, FADE_OUT - 0.15));
    // The fade to black ends 0.15 early, at 13.85, because the last frame is at 13.93 and would
    // otherwise stop just short of full black.
    if (dark > 0) {
        cairo_set_source_rgba(cr, 0, 0, 0, dark);
        cairo_paint(cr);
    }
}

} // namespace

AviContent makeOpeningMovie() {
    const Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    PaletteMatcher matcher(shown);

    Sprites sprites;
    // The middle of the green felt table, where the board and the pot lie.
    const Image8 table = drawTableBackground(0, matcher);
    Image8 felt(MOVIE_WIDTH, MOVIE_HEIGHT);
    // The cut is centred across the table and starts 110 rows down, so the table must be at least
    // as wide as the movie and 110 rows taller.
    const int left = (table.width - MOVIE_WIDTH) / 2, top = 110;
    for (int y = 0; y < MOVIE_HEIGHT; ++y)
        for (int x = 0; x < MOVIE_WIDTH; ++x)
            felt.at(x, y) = table.at(left + x, top + y);
    sprites.felt = imageSurface(felt, matcher, false);
    sprites.back = imageSurface(drawCardBack(1, 0, matcher), matcher, true);
    const int faces[CARDS] = {0, 12, 11, 10, 9}; // ace, king, queen, jack, ten of spades
    for (int i = 0; i < CARDS; ++i)
        sprites.faces[i] = imageSurface(drawCardFace(0, faces[i], matcher), matcher, true);
    const int values[CHIPS] = {3, 4, 2, 3, 5, 4};
    for (int i = 0; i < CHIPS; ++i)
        sprites.chips[i] = imageSurface(drawPotChip(values[i], matcher), matcher, true);

    AviContent movie;
    movie.width = MOVIE_WIDTH;
    movie.height = MOVIE_HEIGHT;
    movie.rate = MOVIE_FRAMES_PER_SECOND;
    movie.scale = 1;
    movie.palette = shown;
    // 14 seconds at 15 frames give 210 frames, at times 0 to 13.93.
    const int frames = int(MOVIE_SECONDS * MOVIE_FRAMES_PER_SECOND);
    for (int f = 0; f < frames; ++f) {
        Canvas canvas(MOVIE_WIDTH, MOVIE_HEIGHT);
        drawFrame(canvas, sprites, double(f) / MOVIE_FRAMES_PER_SECOND);
        movie.frames.push_back(canvas.toOpaque(matcher, 0.0f));
    }

    // A card sounds when it leaves and again when its turn begins, ten times in rising order; a
    // chip sounds when it lands, the first at 8.85.
    std::vector<double> cards, chips;
    for (int i = 0; i < CARDS; ++i)
        cards.push_back(FIRST_DEAL + i * DEAL_STEP);
    for (int i = 0; i < CARDS; ++i)
        cards.push_back(FIRST_TURN + i * TURN_STEP);
    for (int i = 0; i < CHIPS; ++i)
        chips.push_back(FIRST_CHIP + i * CHIP_STEP + CHIP_FLIGHT);
    const std::vector<int16_t> pcm = movieSoundtrack(MOVIE_SECONDS, cards, chips);
    movie.soundRate = SOUND_RATE;
    movie.soundChannels = 1;
    movie.soundBits = 16;
    movie.sound = pcmBytes(pcm);
    return movie;
}

} // namespace assets
