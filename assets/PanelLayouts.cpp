/*
 * Builds a fixed table of panel layouts: for each panel its background picture, its place, its
 * views and its labels with sample texts. Each builder starts from panelAt and then assigns its
 * lists; rows made in loops are appended after that, since an assignment replaces the whole list.
 * panelLayouts collects the results once and hands out the same list on each call. The layouts
 * keep bare pointers to their texts, so names and samples must be string literals or live as long.
 */
#include "assets/PanelLayouts.h"

#include "engine/TextLabel.h"

namespace assets {

namespace {

constexpr int RADIO = 8313;
constexpr int CHECK_BOX = 8314;
constexpr int NEXT = 8315, PREVIOUS = 8316, UP = 8317, DOWN = 8318, KNOB = 8319;
constexpr int PORTRAIT_BUTTON = 3327;
constexpr int MARKED = 2; // a radio's marked cel

constexpr int LEFT_MIDDLE = ALIGN_LEFT | ALIGN_VCENTER;   // 17
constexpr int RIGHT_MIDDLE = ALIGN_RIGHT | ALIGN_VCENTER; // 18
constexpr int CENTRED = ALIGN_HCENTER | ALIGN_VCENTER;    // 48
constexpr int LEFT_TOP = ALIGN_LEFT | ALIGN_TOP;          // 5
constexpr int CENTRED_TOP = ALIGN_HCENTER | ALIGN_TOP;    // 36

const char* const LONG_NAME = "Sebastiana"; // ten letters, the most a player's name has

// Fields not passed here keep the struct's defaults, so a builder sets them only where its panel
// differs, as highScorePanel does with its Cancel picture.
PanelLayout panelAt(int background, const char* name, int x, int y, int buttons = 0) {
    PanelLayout layout;
    layout.background = background;
    layout.name = name;
    layout.x = x;
    layout.y = y;
    layout.buttons = buttons;
    return layout;
}

PanelLayout dealPanel() {
    PanelLayout layout = panelAt(3315, "deal", 267, 193);
    layout.views = {{3316, 13, 60}, {3317, 116, 64}};
    layout.labels = {{7, 10, 5, 164, 19, LEFT_MIDDLE, "5 Card Draw Jacks..."},
                     {2, 5, 26, 154, 15, CENTRED, "Friday Night"},
                     {2, 5, 41, 154, 15, CENTRED, "$2,500-$25,000"}};
    return layout;
}

PanelLayout sitInPanel() {
    PanelLayout layout = panelAt(3310, "sit-in", 268, 191);
    layout.views = {{3311, 6, 29}, {3312, 6, 61}};
    return layout;
}

PanelLayout seatSelectionPanel() {
    struct Choice {
        // The places are written out because the columns are not evenly spaced, and the last row
        // is listed at x 18, 294, 110 and 202, so array order is not screen order.
        int markerX, markerY, width, pictureX, pictureY;
    };
    // The twelve choices' markers (with the width of the name beside them) and portrait buttons.
    const Choice choices[12] = {{18, 107, 61, 19, 35},    {110, 107, 62, 111, 35},  {201, 107, 40, 203, 35},
                                {294, 107, 43, 295, 35},  {18, 216, 39, 19, 144},   {110, 216, 60, 111, 144},
                                {202, 216, 52, 203, 144}, {294, 216, 55, 295, 144}, {18, 324, 35, 19, 252},
                                {294, 324, 79, 295, 252}, {110, 324, 75, 111, 252}, {202, 324, 56, 203, 252}};
    PanelLayout layout = panelAt(3320, "seat-selection", 130, 30, 5);
    // This view takes the same place as the eleventh choice's portrait, (111, 252), and the label
    // below starts beside that choice's marker at (110, 324).
    layout.views = {{3322, 111, 252}};
    layout.labels = {{6, 126, 321, 80, 18, LEFT_MIDDLE, LONG_NAME}};
    for (const Choice& c : choices) {
        // The comparison needs c to be a reference into the array; with a copy the addresses would
        // differ and no radio would be marked.
        const bool first = &c == &choices[0];
        // The width reaches over the name printed beside the marker, so it differs from choice to
        // choice.
        layout.views.push_back({RADIO, c.markerX, c.markerY, first ? MARKED : 0, c.width});
        layout.views.push_back({PORTRAIT_BUTTON, c.pictureX, c.pictureY});
    }
    return layout;
}

PanelLayout tournamentPanel() {
    PanelLayout layout = panelAt(3335, "tournament", 147, 56, 5);
    layout.views = {{PREVIOUS, 261, 56}, {NEXT, 285, 56}};
    layout.labels = {{2, 37, 35, 266, 18, CENTRED, "Omaha Hold'em Hi-Lo"}};
    // The rows are 35 apart; the click widths grow down the list from 253 to 320, and the first
    // row is shown as chosen.
    const int y[5] = {110, 145, 180, 215, 250}, hit[5] = {253, 267, 290, 306, 320};
    for (int i = 0; i < 5; ++i)
        layout.views.push_back({RADIO, 20, y[i], i == 0 ? MARKED : 0, hit[i]});
    return layout;
}

PanelLayout cardBackPanel() {
    PanelLayout layout = panelAt(3600, "card-back", 140, 140);
    layout.views = {{3811, 60, 150}, {3810, 134, 150}, {8303, 248, 150}};
    // The gaps vary between 66 and 69, so the places are listed rather than computed. Pictures
    // 3610 to 3614 follow from left to right.
    const int x[5] = {19, 87, 153, 222, 291};
    for (int b = 0; b < 5; ++b)
        layout.views.push_back({3610 + b, x[b], 47});
    return layout;
}

PanelLayout highScorePanel() {
    PanelLayout layout = panelAt(2345, "high-score", 155, 130, 3);
    layout.cancelPicture = 8311;
    layout.labels = {{2, 0, 33, 335, 18, CENTRED, "Omaha Hold'em Hi-Lo -- $500,000 Tournament"}};
    const char* names[5] = {"Mrs. Bramble", LONG_NAME, "Thaddeus", "Empty", "Empty"};
    const char* amounts[5] = {"$1,234,567", "$980,000", "$45,500", "$0", "$0"};
    // Rows start at 63, 92, 121, 150 and 179. Counting from 1 fits the formula, while the sample
    // arrays start at 0, hence n - 1. Names end at x 193 and amounts run from 225 to 315, so the
    // columns stay apart.
    for (int n = 1; n <= 5; ++n) {
        layout.labels.push_back({2, 43, 34 + 29 * n, 150, 18, LEFT_MIDDLE, names[n - 1]});
        layout.labels.push_back({2, 225, 34 + 29 * n, 90, 18, RIGHT_MIDDLE, amounts[n - 1]});
    }
    return layout;
}

PanelLayout confirmPanel() {
    PanelLayout layout = panelAt(8346, "confirmation", 210, 155, 3);
    // The three lines of the question have boxes 72 high that start only 20 apart and so overlap;
    // top alignment starts each line at its own y of 36, 56 or 76.
    layout.labels = {{7, 11, 9, 210, 18, LEFT_TOP, "Reset Player"},
                     {2, 10, 36, 210, 72, CENTRED_TOP, "Are you sure you want to reset"},
                     {2, 10, 56, 210, 72, CENTRED_TOP, "Sebastiana's"},
                     {2, 10, 76, 210, 72, CENTRED_TOP, "bank and statistics?"}};
    return layout;
}

// Both notices share one geometry; only the background, the name and the sample amount differ, so
// a moved label moves in both.
PanelLayout hallNotice(bool fame) {
    PanelLayout layout = panelAt(fame ? 3160 : 3161, fame ? "hall-of-fame" : "hall-of-shame", 183, 70);
    layout.views = {{3163, 197, 288}};
    layout.labels = {{11, 0, 100, 275, 30, CENTRED, LONG_NAME},
                     {11, 0, 178, 275, 20, CENTRED, fame ? "$5,000,000" : "$39,930"}};
    return layout;
}

PanelLayout winnerPanel(bool twoAmounts) {
    PanelLayout layout =
        panelAt(twoAmounts ? 2149 : 2148, twoAmounts ? "winner-two-amounts" : "winner", 275, 172);
    // With a second amount this view sits 48 lower, at 146 instead of 98, the same distance as
    // between the first amount at 74 and the second at 122.
    layout.views = {{2147, 24, twoAmounts ? 146 : 98}};
    layout.labels = {{5, 6, 37, 77, 20, CENTRED, "Mrs. Bramble"}, {5, 6, 74, 77, 20, CENTRED, "$500,000"}};
    if (twoAmounts)
        layout.labels.push_back({5, 6, 122, 77, 20, CENTRED, "$1,234,567"});
    return layout;
}

PanelLayout controlsPanel() {
    // Card speed 1 and attitude 4, as a fresh settings file opens them.
    PanelLayout layout = panelAt(8330, "controls", 211, 95, 5);
    // Each column has its arrows at 58 and 162 with the knob between them; the knob heights, 81
    // and 116, show the two opening settings.
    layout.views = {{UP, 71, 58},
                    {KNOB, 71, 81},
                    {DOWN, 71, 162},
                    {UP, 191, 58},
                    {KNOB, 191, 116},
                    {DOWN, 191, 162},
                    {CHECK_BOX, 10, 202, MARKED, 112}};
    return layout;
}

PanelLayout resetPlayerPanel() {
    PanelLayout layout = panelAt(8345, "reset-player", 205, 150, 5);
    layout.views = {{PREVIOUS, 151, 79}, {NEXT, 175, 79}};
    layout.labels = {{2, 43, 59, 146, 18, CENTRED, LONG_NAME}};
    return layout;
}

PanelLayout selectPlayerPanel() {
    // Delete (8326) and New (8327) stand where their layout records put them.
    PanelLayout layout = panelAt(8325, "select-player", 236, 100, 3);
    // Each radio shares its x with the portrait above it, 12 or 88, and the right-hand one is
    // shown as chosen.
    layout.views = {{PORTRAIT_BUTTON, 12, 30},
                    {PORTRAIT_BUTTON, 88, 30},
                    {RADIO, 12, 105, 0, 66},
                    {RADIO, 88, 105, MARKED, 56},
                    {PREVIOUS, 104, 148},
                    {NEXT, 124, 148},
                    {8326, -1, 0},
                    {8327, -1, 0}};
    layout.labels = {{2, 10, 128, 146, 18, CENTRED, LONG_NAME}};
    return layout;
}

PanelLayout newPlayerPanel() {
    PanelLayout layout = panelAt(8328, "new-player", 238, 150, 3);
    layout.labels = {{2, 14, 38, 138, 18, CENTRED, LONG_NAME}};
    return layout;
}

PanelLayout statisticsPanel() {
    PanelLayout layout = panelAt(8360, "statistics", 70, 80, 1);
    layout.views = {{8362, 241, 106}, {UP, 469, 132}, {KNOB, 469, 148}, {DOWN, 469, 240}};
    layout.labels = {{7, 10, 5, 164, 19, LEFT_MIDDLE, "Hall of Shame Statistics"}};
    // The four radios are 114 apart and take clicks over 78 pixels, which leaves 36 between one
    // area and the next.
    const int viewX[4] = {32, 146, 260, 374};
    for (int v = 0; v < 4; ++v)
        layout.views.push_back({RADIO, viewX[v], 62, v == 0 ? MARKED : 0, 78});
    const char* names[7] = {"Mrs. Bramble", LONG_NAME, "Thaddeus", "Bob", "alice", "Carl", "Dunk"};
    const char* figures[4] = {"(1,234,567)", "1,234,567", "999,999", "(50,000)"};
    // Each figure column is 75 wide and right-aligned; the last ends at x 464, five short of the
    // scroll arrows at 469.
    const int columns[4] = {148, 230, 310, 389};
    for (int r = 0; r < 7; ++r) {
        // Rows are as high as their spacing, so they touch without overlapping: the first starts
        // at 134 and the last ends at 253.
        const int y = 134 + 17 * r;
        // The current player's own row is printed in the highlight font.
        const int font = r == 1 ? 8 : 10;
        layout.labels.push_back({font, 12, y, 135, 17, LEFT_MIDDLE, names[r]});
        for (int c = 0; c < 4; ++c)
            layout.labels.push_back({font, columns[c], y, 75, 17, RIGHT_MIDDLE, figures[(r + c) % 4]});
    }
    return layout;
}

} // namespace

const std::vector<PanelLayout>& panelLayouts() {
    // Built on the first call and kept until the program ends, so references to the list stay
    // valid.
    static const std::vector<PanelLayout> layouts = {
        dealPanel(),        sitInPanel(),        seatSelectionPanel(), tournamentPanel(),
        cardBackPanel(),    highScorePanel(),    confirmPanel(),       hallNotice(true),
        hallNotice(false),  winnerPanel(false),  winnerPanel(true),    controlsPanel(),
        resetPlayerPanel(), selectPlayerPanel(), newPlayerPanel(),     statisticsPanel(),
    };
    return layouts;
}

} // namespace assets
