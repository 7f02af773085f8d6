/*
 * Builds a fixed list of panel descriptions, each with a background picture number, a place, its
 * views and its labels filled with sample texts. One builder per kind of panel turns a few
 * arguments into a PanelLayout, and makeLayouts calls the builders once for each state wanted.
 * Views are written as picture, x and y, then where needed a cel and a hit width; labels as font,
 * x, y, width, height, flags and text. Marks and frames are appended after the views they belong
 * to, so list order is also stacking order for code that lays the views down one by one.
 */
#include "assets/PlayPanelLayout.h"

#include "engine/TextLabel.h"

namespace assets {

// Entry i names the radio that dealersChoicePanel puts at y 34 + 16 * i, so "Cincinnati", entry 3,
// stands beside the radio at y 82. Order and count must stay in step with that loop, which runs to
// a literal 15.
const char* const DEALERS_CHOICE_GAMES[15] = {"Texas Hold'em",
                                              "Omaha Hold'em",
                                              "Omaha Hold'em Hi-Lo",
                                              "Cincinnati",
                                              "Criss Cross",
                                              "5 Card Stud",
                                              "7 Card Stud",
                                              "7 Card Stud Hi-Lo",
                                              "High Chicago",
                                              "The Bitch",
                                              "Murder",
                                              "Baseball",
                                              "5 Card Draw",
                                              "5 Card Draw Lowball",
                                              "5 Card Draw Jacks or Better"};

namespace {

using namespace playlayout;

constexpr int CENTRED = ALIGN_HCENTER | ALIGN_VCENTER; // the labels' flags 48
constexpr int RADIO = 8313;
constexpr int MARKED = 2;           // a radio's marked cel
constexpr int UNMARKED_PRESSED = 1; // also the disabled look of an unmarked radio
constexpr int ADVICE_FRAME = 3307, RADIO_FRAME = 3308;

// The action panel with its three buttons' pictures and cels, the three labels' texts and the raise
// label's font, and the advised button (1 call, 2 raise, 3 fold, 0 none).
PanelLayout actionPanel(const char* name, int x, int y, int call, int raise, int raiseCel,
                        const char* callText, const char* moneyText, const char* raiseText, int advice) {
    // Each label starts 2 pixels in from its key: the call key at (6, 64) has its text at (8, 66),
    // the raise key at (6, 89) has it at (8, 91). Raise cel 2 goes with a raise that is not
    // allowed, and its label then takes font 13 in place of 6.
    PanelLayout layout{.background = 3300,
                       .name = name,
                       .x = x,
                       .y = y,
                       .views = {{call, 6, 64}, {raise, 6, 89, raiseCel}, {3305, 6, 114}, {3306, 6, 139}},
                       .labels = {{6, 8, 66, 84, 19, CENTRED, callText},
                                  {2, 8, 41, 60, 19, CENTRED, moneyText},
                                  {raiseCel == 2 ? 13 : 6, 8, 91, 84, 19, CENTRED, raiseText}}};
    // The frame lies 2 pixels outside the advised key and follows the keys' pitch of 25: advice 3
    // gives y 62 + 50 = 112, round the key at 114. A value outside 1 to 3 adds no frame.
    if (advice >= 1 && advice <= 3)
        layout.views.push_back({ADVICE_FRAME, 4, 62 + 25 * (advice - 1)});
    return layout;
}

// Takes no arguments because the panel is shown in one state, with the frame round its upper key:
// (4, 27) is 2 pixels out from (6, 29).
PanelLayout matchPotPanel() {
    return {.background = 3330,
            .name = "match-pot",
            .x = 340,
            .y = 185,
            .views = {{3331, 6, 29}, {3305, 6, 53}, {ADVICE_FRAME, 4, 27}}};
}

// The bet panel of a colour set (0 the felts, 1 the kitchen table) in bet or raise mode.
PanelLayout betPanel(const char* name, int set, bool raise, const char* bet, const char* left) {
    // Background and chips count from this base, so a kitchen raise stands on 3500 + 5 = 3505. The
    // four keys, 3401 to 3404, are the same pictures in both sets.
    const int first = set == 0 ? 3400 : 3500;
    PanelLayout layout{.background = first + (raise ? 5 : 0),
                       .name = name,
                       .x = 340,
                       .y = 130,
                       .underlay = set == 0 ? 3100 : 3102,
                       .views = {{3402, 165, 146}, {3401, 165, 116}, {3404, 165, 92}, {3403, 212, 92}},
                       .labels = {{2, 167, 38, 90, 18, CENTRED, bet}, {2, 167, 70, 90, 18, CENTRED, left}}};
    // Offsets from the base, listed because they are not evenly spaced: there is no 70 between 60
    // and 80.
    const int chips[8] = {10, 20, 30, 40, 50, 60, 80, 90};
    // Four chips to a row, spaced by a chip's own 40 by 54 pixels so that neighbours touch. Chip 5
    // is in column 1 of row 1, at x 2 + 40 = 42 and y 40 + 54 = 94.
    for (int i = 0; i < 8; ++i)
        layout.views.push_back({first + chips[i], 2 + 40 * (i % 4), 40 + 54 * (i / 4)});
    return layout;
}

// The draw panel showing five cards (0 for the placeholder), the marked ones with the discard mark.
PanelLayout drawPanel(const char* name, const int (&cards)[5], const bool (&marked)[5]) {
    PanelLayout layout{.background = 3802, .name = name, .x = 165, .y = 140, .buttons = 1};
    for (int k = 0; k < 5; ++k) {
        layout.views.push_back({cards[k] ? cards[k] : 2105, DRAW_CARD_X[k], DRAW_CARD_Y});
        // The mark shares its card's place and directly follows it in the list, so a view's index
        // is not the card's index: with cards 2 and 4 marked, the last card is view 5 and its mark
        // view 6.
        if (marked[k])
            layout.views.push_back({3800, DRAW_CARD_X[k], DRAW_CARD_Y});
        layout.labels.push_back(
            {2, DRAW_CARD_X[k], DRAW_LABEL_Y, 55, 25, CENTRED, marked[k] ? "Discard" : "Hold"});
    }
    return layout;
}

// The declare panel with the marked choice (1 high, 2 low, 3 both with the column, 4 both with the
// row), the lines the line mode offers and the advice markers' places (x < 0: hidden).
PanelLayout declarePanel(const char* name, int choice, bool column, bool row, int markerX, int markerY,
                         int lineMarkerX, int lineMarkerY) {
    const bool both = choice >= 3;
    // Marked wins over enabled, so a choice whose line is not offered would still look marked.
    // Choice 3 with the column offered and the row not gives the five radios the cels 0, 0, 2, 2,
    // 1: Both and the column's radio are marked together.
    auto cel = [](bool marked, bool enabled) { return marked ? MARKED : enabled ? 0 : UNMARKED_PRESSED; };
    PanelLayout layout{.background = 3816,
                       .name = name,
                       .x = 295,
                       .y = 110,
                       .buttons = 4,
                       .views = {{3815, 25, 101, column ? 1 : 0},
                                 {3817, 81, 128, row ? 1 : 0},
                                 {RADIO, 9, 31, cel(choice == 1, true), 50},
                                 {RADIO, 9, 51, cel(choice == 2, true), 50},
                                 {RADIO, 9, 71, cel(both, true), 80},
                                 {RADIO, 33, 168, cel(choice == 3, column), 15},
                                 {RADIO, 104, 168, cel(choice == 4, row), 15}}};
    // The two frames are independent, and a negative x drops one whatever its y. A frame sits 2
    // pixels out from its radio: (7, 69) surrounds the Both radio at (9, 71).
    if (markerX >= 0)
        layout.views.push_back({RADIO_FRAME, markerX, markerY});
    if (lineMarkerX >= 0)
        layout.views.push_back({RADIO_FRAME, lineMarkerX, lineMarkerY});
    return layout;
}

PanelLayout dealersChoicePanel() {
    PanelLayout layout{.background = 3806, .name = "dealers-choice", .x = 245, .y = 50, .buttons = 1};
    for (int i = 0; i < 15; ++i)
        layout.views.push_back(
            {RADIO, CHOICE_X, CHOICE_TOP + CHOICE_PITCH * i, i == 0 ? MARKED : 0, CHOICE_HIT_WIDTH});
    return layout;
}

std::vector<PanelLayout> makeLayouts() {
    const int hand[5] = {2800 + 13 * 3 + 12, 2800 + 13 * 2 + 12, 2800 + 13 + 4, 2800 + 6, 2800 + 13 * 3 + 1};
    const int none[5] = {0, 0, 0, 0, 0};
    const bool marks[5] = {false, false, true, false, true}, unmarked[5] = {};
    return {
        // Facing $1,500 with $1,200: the call takes all the money and no raise is allowed.
        actionPanel("action", 340, 200, 3301, 3303, 2, "Call $1,200", "$1,200", "Raise", 0),
        actionPanel("action-long", 340, 200, 3301, 3303, 0, "Call $1,234,567", "$1,234,567", "Raise $80,000",
                    3),
        actionPanel("action-tutorial", 360, 100, 3302, 3304, 0, "", "$25,000", "Open $20", 2),
        matchPotPanel(),
        betPanel("bet", 0, false, "$10 (Min)", "$190"),
        betPanel("raise", 0, true, "$100,000 (Max)", "$1,234,567"),
        betPanel("bet-kitchen", 1, false, "$25", "$975"),
        betPanel("raise-kitchen", 1, true, "$50 (Max)", "$150"),
        drawPanel("draw", hand, marks),
        drawPanel("draw-placeholders", none, unmarked),
        declarePanel("declare", 3, true, false, 7, 69, 31, 166),
        declarePanel("declare-high", 1, true, true, 7, 29, -1, 0),
        dealersChoicePanel(),
    };
}

} // namespace

// The list is built on the first call and kept until the program ends, so callers may hold the
// reference. Later calls return the same list.
const std::vector<PanelLayout>& playPanelLayouts() {
    static const std::vector<PanelLayout> layouts = makeLayouts();
    return layouts;
}

} // namespace assets
