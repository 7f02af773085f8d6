/*
 * Shows the players' figures, or those of a Hall of Fame or Shame, as a scrolling table with four
 * views. open loads the rows, counts them and sets up the scroll controls, then presses the first
 * view button. selectView sorts for the new view and repaints. The rows themselves stay where they
 * were loaded: sorting moves only a list of row indexes, and top says which entry of that list is
 * on the first visible line. Current and Hall rows are kept in separate arrays, and the kind given
 * to open decides which one is read.
 */
#include "casino/StatisticsPanel.h"

#include "casino/PanelControls.h"
#include "casino/PokerGame.h"
#include "casino/StatisticsScrollDownButton.h"
#include "casino/StatisticsScrollUpButton.h"
#include "casino/StatisticsThumb.h"
#include "casino/StatisticsViewButton.h"
#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "platform/AsciiCase.h"
#include "table/MoneyText.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

constexpr int RADIO_PICTURE = 8313;
constexpr int SCROLL_UP_PICTURE = 8317;
constexpr int THUMB_PICTURE = 8319;
constexpr int SCROLL_DOWN_PICTURE = 8318;
constexpr int VIEW_BUTTON_X[StatisticsPanel::VIEWS] = {32, 146, 260, 374};
constexpr int VIEW_BUTTON_Y = 62;
constexpr int VIEW_BUTTON_WIDTH = 78;
// The column headings of each view; view 0's is for the current statistics only.
constexpr int HEADER_PICTURE[StatisticsPanel::VIEWS] = {8362, 8363, 8363, 8364};
constexpr int HEADER_X[StatisticsPanel::VIEWS] = {241, 163, 163, 241};
constexpr int HEADER_Y = 106;
constexpr int SCROLL_UP_Y = 132;
constexpr int SCROLL_DOWN_Y = 240;
// Held, the scroll buttons repeat after half a second, ten times a second.
constexpr int REPEAT_DELAY = 30;
constexpr int REPEAT_INTERVAL = 6;
constexpr int ROW_TOP = 134;
constexpr int ROW_HEIGHT = 17;
constexpr int NAME_X = 12;
constexpr int NAME_WIDTH = 135;
constexpr int COLUMN_X[StatisticsPanel::COLUMNS] = {148, 230, 310, 389};
constexpr int COLUMN_WIDTH = 75;
constexpr int ROW_FONT = 10;
// The current player's own row stands out.
constexpr int OWN_ROW_FONT = 8;

void markView(Button* button, bool selected) {
    if (!button)
        return;
    if (selected)
        button->setCels(2, 3, 2, 2);
    else
        button->setCels(0, 1, 1, 0);
}

// The figures the views show, alike for a player's row and a Hall record's.
template <typename Row> int64_t keyOfRow(const Row& row, int view) {
    // One template serves both row types because they share these field names. Its result is both
    // the sort key and the first column of the view.
    switch (view) {
    case 1:
        return row.casinoWinnings;
    case 2:
        return row.fridayNightWinnings;
    case 3:
        return row.tournamentPlay;
    default:
        return row.netWorth;
    }
}

// Won of all played, in whole per cent rounded half up; 0 when none was played.
int64_t percentWon(int64_t won, int64_t played) {
    // Doubling both sides rounds without fractions: 1 of 8 gives 208 / 16 = 13, and 2 of 3 gives
    // 403 / 6 = 67.
    return played > 0 ? (200 * won + played) / (2 * played) : 0;
}

template <typename Row> int tournamentColumns(const Row& row, int64_t (&values)[StatisticsPanel::COLUMNS]) {
    // Widened before the addition, so two large 32-bit counts cannot overflow.
    const int64_t played = int64_t(row.tournamentsWon) + row.tournamentsLost;
    values[0] = row.tournamentPlay;
    values[1] = row.tournamentPrizes;
    values[2] = played;
    values[3] = percentWon(row.tournamentsWon, played);
    return 4;
}

} // namespace

// Writes a grouped number with negatives in parentheses: -1234 becomes (1,234) and 1234 becomes
// 1,234. Text too long for the buffer is cut and still ends in a zero.
void formatNumber(char* buffer, size_t size, int64_t value) {
    if (!buffer || size == 0)
        return;
    // The table's money text groups the digits; the statistics drop its sign and dollar sign.
    const MoneyText money(value);
    // Skips the minus and dollar signs of a negative amount, or the dollar sign alone. The pointer
    // reaches into money, which must live until the text is copied.
    const char* digits = money.text() + (value < 0 ? 2 : 1);
    std::snprintf(buffer, size, value < 0 ? "(%s)" : "%s", digits);
}

StatisticsPanel::StatisticsPanel() : DialogPanel(0, 1) {}

void StatisticsPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK);
    placeAt(PANEL_X, PANEL_Y);
    title = addLabel(*this, new TextLabel, 7, 10, 5, 164, 19, ALIGN_LEFT | ALIGN_VCENTER, 1);
    // A view's number is also the index of its button and its header, which selectView relies on.
    for (int v = 0; v < VIEWS; ++v) {
        StatisticsViewButton* button = addControl(*this, new StatisticsViewButton(this, v), RADIO_PICTURE,
                                                  VIEW_BUTTON_X[v], VIEW_BUTTON_Y);
        viewButtons[v] = button;
        markView(button, false);
        if (button)
            button->setWidth(VIEW_BUTTON_WIDTH);
        headers[v] = addControl(*this, new PictureView, HEADER_PICTURE[v], HEADER_X[v], HEADER_Y, 0);
    }
    scrollUpButton =
        addControl(*this, new StatisticsScrollUpButton(this), SCROLL_UP_PICTURE, THUMB_X, SCROLL_UP_Y);
    thumb = addControl(*this, new StatisticsThumb, THUMB_PICTURE, THUMB_X, THUMB_TOP);
    scrollDownButton =
        addControl(*this, new StatisticsScrollDownButton(this), SCROLL_DOWN_PICTURE, THUMB_X, SCROLL_DOWN_Y);
    for (Button* scroll : {static_cast<Button*>(scrollUpButton), static_cast<Button*>(scrollDownButton)})
        if (scroll)
            scroll->setRepeat(REPEAT_DELAY, REPEAT_INTERVAL);
    if (thumb)
        thumb->setCels(0, 1, 0, 0);
    for (int r = 0; r < VISIBLE_ROWS; ++r) {
        // Row 0 stands at 134 and row 2 at 134 + 2 * 17 = 168.
        const int y = ROW_TOP + ROW_HEIGHT * r;
        // Label 0 of a row holds the name and labels 1 to COLUMNS the figures, hence the 1 + c
        // here and in showRows.
        rowLabels[r][0] = addLabel(*this, new TextLabel, ROW_FONT, NAME_X, y, NAME_WIDTH, ROW_HEIGHT,
                                   ALIGN_LEFT | ALIGN_VCENTER, 0);
        for (int c = 0; c < COLUMNS; ++c)
            rowLabels[r][1 + c] = addLabel(*this, new TextLabel, ROW_FONT, COLUMN_X[c], y, COLUMN_WIDTH,
                                           ROW_HEIGHT, ALIGN_RIGHT | ALIGN_VCENTER, 0);
    }
}

void StatisticsPanel::open(int kind) {
    // No view has the number -1, so the next selectView sorts and paints the new rows even if it
    // picks the same view as before.
    view = -1;
    rowCount = 0;
    top = 0;
    // Must be set before isHall is asked, as it decides which arrays are filled and read.
    hall = kind;
    PokerGame* game = currentPokerGame();
    if (isHall()) {
        // Old rows are cleared first because the count below stops at the first empty name;
        // without a game the table is then empty.
        for (HallRecordEntry& row : hallRows)
            row = HallRecordEntry{};
        if (game && hall == STATS_HALL_OF_FAME)
            game->playerDatabase.listHallOfFame(hallRows);
        else if (game)
            game->playerDatabase.listHallOfShame(hallRows);
        while (rowCount < PlayerDatabase::HALL_ROWS && hallRows[rowCount].name[0]) {
            hallOrder[rowCount] = rowCount;
            ++rowCount;
        }
        if (title)
            title->setText(hall == STATS_HALL_OF_FAME ? "Hall of Fame Statistics"
                                                      : "Hall of Shame Statistics");
    } else {
        for (StatisticsEntry& row : rows)
            row = StatisticsEntry{};
        if (game)
            game->playerDatabase.listCurrentStatistics(rows);
        while (rowCount < PlayerDatabase::STATISTICS_ROWS && rows[rowCount].name[0]) {
            // The index list starts in load order and is sorted later by selectView.
            order[rowCount] = rowCount;
            ++rowCount;
        }
        if (title)
            title->setText("Current Statistics");
    }
    // When all the rows fit, the scroll buttons show cel 2 in every state and the thumb is hidden.
    const bool scrolls = rowCount > VISIBLE_ROWS;
    for (Button* scroll : {static_cast<Button*>(scrollUpButton), static_cast<Button*>(scrollDownButton)}) {
        if (!scroll)
            continue;
        if (scrolls)
            scroll->setCels(0, 1, 2, 0);
        else
            scroll->setCels(2, 2, 2, 2);
    }
    if (thumb) {
        if (scrolls) {
            thumb->moveTo(THUMB_X, THUMB_TOP);
            thumb->show();
        } else {
            thumb->hide();
        }
    }
    // Goes through the button's action, as a user's press would, to bring up view 0.
    if (viewButtons[0])
        viewButtons[0]->primaryAction(0);
}

// Calls Plane's show directly and not DialogPanel's.
void StatisticsPanel::show() {
    Plane::show();
}

void StatisticsPanel::selectView(int newView) {
    if (newView < 0 || newView >= VIEWS)
        return;
    // Done before the early return, so pressing the button of the current view keeps it marked.
    markView(viewButtons[newView], true);
    if (view == newView)
        return;
    view = newView;
    for (int v = 0; v < VIEWS; ++v) {
        if (v != view)
            markView(viewButtons[v], false);
        if (!headers[v])
            continue;
        // View 0 has four columns for current players but only net worth for a Hall, so its
        // heading is left out there.
        const bool shown = v == view && !(v == 0 && isHall());
        if (shown)
            headers[v]->show();
        else
            headers[v]->hide();
    }
    // The sort reads the view through keyOf, so view must be set already. The scroll position
    // stays as it was.
    sortRows();
    showRows();
}

// row is an index into the loaded rows, taken from the sorted list, and not a line on the screen.
// The same holds for keyOf and columnsOf.
const char* StatisticsPanel::nameOf(int16_t row) const {
    return isHall() ? hallRows[row].name : rows[row].name;
}

int64_t StatisticsPanel::keyOf(int16_t row) const {
    return isHall() ? keyOfRow(hallRows[row], view) : keyOfRow(rows[row], view);
}

// Rearranges the index list for the current view. Keys 500, 900, 500 put the 900 first, then the
// two 500s by name, ignoring case.
void StatisticsPanel::sortRows() {
    int16_t* list = shownOrder();
    // Selection: the greatest key first; of equal keys, the name that comes first.
    for (int i = 0; i < rowCount; ++i) {
        int best = i;
        for (int j = i + 1; j < rowCount; ++j) {
            const int64_t key = keyOf(list[j]), bestKey = keyOf(list[best]);
            if (key > bestKey ||
                (key == bestKey && platform::compareIgnoringCase(nameOf(list[j]), nameOf(list[best])) < 0))
                best = j;
        }
        std::swap(list[i], list[best]);
    }
}

// Fills values from the left and returns how many were set; showRows paints only that many and
// leaves the other labels hidden.
int StatisticsPanel::columnsOf(int16_t row, int64_t (&values)[COLUMNS]) const {
    if (isHall()) {
        const HallRecordEntry& record = hallRows[row];
        if (view == 3)
            return tournamentColumns(record, values);
        values[0] = keyOfRow(record, view);
        return 1;
    }
    const StatisticsEntry& player = rows[row];
    switch (view) {
    case 0:
        values[0] = player.netWorth;
        values[1] = player.cash;
        values[2] = player.bank;
        values[3] = player.loans;
        return 4;
    case 3:
        return tournamentColumns(player, values);
    default:
        values[0] = keyOfRow(player, view);
        return 1;
    }
}

void StatisticsPanel::showRows() {
    // Everything is hidden first, since another view may use fewer columns and a short list fewer
    // rows.
    for (auto& row : rowLabels)
        for (TextLabel* label : row)
            if (label)
                label->hide();
    const PokerGame* game = currentPokerGame();
    const int16_t* list = shownOrder();
    // Stops at the last visible line or the end of the list, whichever comes first.
    for (int r = 0; r < VISIBLE_ROWS && top + r < rowCount; ++r) {
        const int16_t row = list[top + r];
        if (TextLabel* name = rowLabels[r][0]) {
            // Only current statistics mark the player's own row, and the name must match in letter
            // case too.
            const bool own = !isHall() && game && std::strcmp(rows[row].name, game->currentPlayerName) == 0;
            name->setFont(own ? OWN_ROW_FONT : ROW_FONT);
            name->setText(nameOf(row));
            name->show();
        }
        int64_t values[COLUMNS] = {};
        const int columns = columnsOf(row, values);
        for (int c = 0; c < columns; ++c) {
            TextLabel* label = rowLabels[r][1 + c];
            if (!label)
                continue;
            char text[32];
            formatNumber(text, sizeof text, values[c]);
            label->setText(text);
            label->show();
        }
    }
}

void StatisticsPanel::scrollUp() {
    if (top > 0) {
        --top;
        scrolled();
    }
}

void StatisticsPanel::scrollDown() {
    // The last top position leaves a full page: 14 rows with 10 visible would stop at 4. With
    // fewer rows than lines the limit is negative and nothing moves.
    if (top < rowCount - VISIBLE_ROWS) {
        ++top;
        scrolled();
    }
}

void StatisticsPanel::scrolled() {
    // Multiplying before dividing keeps the fraction: with four rows out of sight, top 1 puts the
    // thumb a quarter of the way down. The divisor is at least 1, because top can only have moved
    // when there are more rows than lines.
    if (thumb)
        thumb->moveTo(THUMB_X, THUMB_TOP + top * THUMB_TRAVEL / (rowCount - VISIBLE_ROWS));
    showRows();
}
