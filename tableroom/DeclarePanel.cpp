/*
 * Runs the choice between high, low and both ways on a cross of cards. open stores the seat and
 * its six hand values, enables the lines allowed, then marks the advised choice through choose,
 * the same path that clicks on radios and lines take. choose keeps chosenDeclaration, chosenLine,
 * the radio marks and the seat's displayed hand in step. build must have created the controls
 * before open is called.
 */
#include "tableroom/DeclarePanel.h"

#include "engine/PanelHelpButton.h"
#include "engine/PictureView.h"
#include "table/BettingPot.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/DeclareButton.h"
#include "tableroom/DeclareLineButton.h"
#include "tableroom/PanelControls.h"

namespace {

struct Choice {
    int x, y, hitWidth;
    char key1, key2;
};
// Entry i serves choice i + 1, so the order must follow the DECLARE_CHOICE_ values: entry 3, at
// (33, 168), is Column, which is 4.
constexpr Choice CHOICE_TABLE[DeclarePanel::CHOICES] = {
    {9, 31, 50, '1', 'h'},   {9, 51, 50, '2', 'l'},    {9, 71, 80, '3', 'p'},
    {33, 168, 15, '4', 'c'}, {104, 168, 15, '5', 'r'},
};
constexpr int COLUMN_LINE_X = 25, COLUMN_LINE_Y = 101;
constexpr int ROW_LINE_X = 81, ROW_LINE_Y = 128;
// The lines' looks: every cel 1 while the line is worth declaring, 0 while it is not.
constexpr int LINE_AVAILABLE = 1, LINE_UNAVAILABLE = 0;

// Radio and drawn line are switched together, so the picture agrees with what can be chosen.
// Either pointer may be null.
void setLine(DeclareButton* radio, DeclareLineButton* line, bool available) {
    // The casts give both list elements one type, which a braced list in a range-for needs.
    for (Button* button : {static_cast<Button*>(radio), static_cast<Button*>(line)}) {
        if (!button)
            continue;
        if (available)
            button->enable();
        else
            button->disable();
    }
    if (line) {
        const int cel = available ? LINE_AVAILABLE : LINE_UNAVAILABLE;
        line->setCels(cel, cel, cel, cel);
    }
}

} // namespace

DeclarePanel::DeclarePanel(PokerTable& table) : DialogPanel(0, 0), table(table) {}

void DeclarePanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_HELP);
    if (helpButton)
        helpButton->helpId = HELP_CONTEXT;
    for (int16_t i = 0; i < CHOICES; ++i) {
        const Choice& c = CHOICE_TABLE[i];
        // The button carries i + 1 while the array is indexed by i; choiceButton undoes the shift.
        DeclareButton* radio = addKeyedControl(*this, new DeclareButton(*this, int16_t(i + 1)), RADIO_PICTURE,
                                               c.x, c.y, c.key1, c.key2);
        if (radio)
            radio->setWidth(c.hitWidth);
        choices[i] = radio;
    }
    columnLine = addControl(*this, new DeclareLineButton(*this, DECLARE_CHOICE_COLUMN), COLUMN_PICTURE,
                            COLUMN_LINE_X, COLUMN_LINE_Y);
    rowLine = addControl(*this, new DeclareLineButton(*this, DECLARE_CHOICE_ROW), ROW_PICTURE, ROW_LINE_X,
                         ROW_LINE_Y);
    for (PictureView** marker : {&declarationMarker, &lineMarker}) {
        *marker = new PictureView;
        if (*marker) {
            (*marker)->setPicture(ADVICE_PICTURE);
            addChild(*marker, 0);
        }
    }
}

// Returns null for a number outside 1 to 5, and also for a radio that was not created, so callers
// test the result.
DeclareButton* DeclarePanel::choiceButton(int16_t value) const {
    return value >= 1 && value <= CHOICES ? choices[value - 1] : nullptr;
}

// Besides enabling the controls, this picks the line that a plain Both will use. When either line
// is allowed it starts on the column. An unknown mode leaves the buttons and chosenLine as they
// were.
void DeclarePanel::setLines(int16_t lineMode) {
    DeclareButton* column = choiceButton(DECLARE_CHOICE_COLUMN);
    DeclareButton* row = choiceButton(DECLARE_CHOICE_ROW);
    switch (lineMode) {
    case LINES_COLUMN_ONLY:
        chosenLine = LINE_COLUMN;
        setLine(column, columnLine, true);
        setLine(row, rowLine, false);
        break;
    case LINES_ROW_ONLY:
        chosenLine = LINE_ROW;
        setLine(column, columnLine, false);
        setLine(row, rowLine, true);
        break;
    case LINES_EITHER:
        chosenLine = LINE_COLUMN;
        setLine(column, columnLine, true);
        setLine(row, rowLine, true);
        break;
    default:
        break;
    }
}

void DeclarePanel::open(int16_t advice, int16_t lineMode, int32_t showHandNames, int32_t humanSeat,
                        HandValue bestHigh, HandValue bestLow, HandValue columnHigh, HandValue columnLow,
                        HandValue rowHigh, HandValue rowLow) {
    // The seat, the flag and the hands are stored first because choose, called below, reads them
    // to show the hand names.
    seat = humanSeat;
    showHands = showHandNames;
    const HandValue given[HANDS] = {bestHigh, bestLow, columnHigh, columnLow, rowHigh, rowLow};
    for (int i = 0; i < HANDS; ++i)
        hands[i] = given[i];
    // This must precede the advice check, which asks whether a radio is enabled, and choose, which
    // reads chosenLine for Both.
    setLines(lineMode);

    // A line the mode rules out is not pressed on the advice's word: Both takes the line left.
    if (advice == DECLARE_CHOICE_COLUMN || advice == DECLARE_CHOICE_ROW) {
        // With advice 4 (Column) and LINES_ROW_ONLY, the column radio is disabled, so the advice
        // becomes 3. choose(3) then marks Both together with Row, the line setLines selected.
        const DeclareButton* line = choiceButton(advice);
        if (!line || !line->isEnabled())
            advice = DECLARE_CHOICE_BOTH;
    }
    // No advice still needs a valid starting declaration, so High is marked but neither marker
    // gets a radio to point at.
    if (advice == 0) {
        choose(DECLARE_CHOICE_HIGH);
        placeAdviceMarker(declarationMarker, nullptr);
        placeAdviceMarker(lineMarker, nullptr);
    } else if (advice >= DECLARE_CHOICE_HIGH && advice <= DECLARE_CHOICE_BOTH) {
        choose(advice);
        placeAdviceMarker(declarationMarker, choiceButton(advice));
        placeAdviceMarker(lineMarker, nullptr);
    } else if (advice == DECLARE_CHOICE_COLUMN || advice == DECLARE_CHOICE_ROW) {
        // Advice for a line uses two markers, one at Both and one at the line, because choosing a
        // line also means declaring both ways.
        choose(advice);
        placeAdviceMarker(declarationMarker, choiceButton(DECLARE_CHOICE_BOTH));
        placeAdviceMarker(lineMarker, choiceButton(advice));
    }
    // Clears the result of an earlier opening, which a polling script would otherwise take as the
    // answer to this one.
    setResult(0);
    show();
}

// Every radio is set in one pass, so old marks cannot linger. Choices start at 1, so an alsoMarked
// of 0 adds no second mark.
void DeclarePanel::markOnly(int16_t value, int16_t alsoMarked) {
    for (int16_t v = 1; v <= CHOICES; ++v)
        if (DeclareButton* radio = choiceButton(v))
            markRadio(*radio, v == value || v == alsoMarked, 1);
}

// The declaration and marks are set whether or not hands are shown; a null player only skips the
// hand names. High and Low leave chosenLine alone, so pressing Row, High and then Both brings back
// Both with Row.
void DeclarePanel::choose(int16_t value) {
    Player* player = showHands ? table.getSeat(seat) : nullptr;
    switch (value) {
    case DECLARE_CHOICE_HIGH:
        chosenDeclaration = DECLARE_HIGH;
        markOnly(DECLARE_CHOICE_HIGH, 0);
        if (player) {
            player->showHandCategory(hands[BEST_HIGH]);
            player->hideHandNames();
        }
        break;
    case DECLARE_CHOICE_LOW:
        chosenDeclaration = DECLARE_LOW;
        markOnly(DECLARE_CHOICE_LOW, 0);
        if (player) {
            player->hideHandName();
            player->showLowHandValue(hands[BEST_LOW]);
        }
        break;
    case DECLARE_CHOICE_BOTH:
        chosenDeclaration = DECLARE_BOTH;
        markOnly(DECLARE_CHOICE_BOTH, chosenLine == LINE_ROW ? DECLARE_CHOICE_ROW : DECLARE_CHOICE_COLUMN);
        showLineHands(chosenLine);
        break;
    case DECLARE_CHOICE_COLUMN:
    case DECLARE_CHOICE_ROW:
        // A line is a both-ways declaration with its line named, so Both is marked along with it.
        chosenDeclaration = DECLARE_BOTH;
        chosenLine = value == DECLARE_CHOICE_ROW ? LINE_ROW : LINE_COLUMN;
        markOnly(DECLARE_CHOICE_BOTH, value);
        showLineHands(chosenLine);
        break;
    default:
        break;
    }
}

// Both-ways play uses one line for high and low, so the two values come from the same line and not
// from the BEST_ pair.
void DeclarePanel::showLineHands(int16_t line) {
    Player* player = showHands ? table.getSeat(seat) : nullptr;
    if (!player)
        return;
    const bool row = line == LINE_ROW;
    player->showHandCategory(hands[row ? ROW_HIGH : COLUMN_HIGH]);
    player->showLowHandValue(hands[row ? ROW_LOW : COLUMN_LOW]);
}
