#pragma once

#include "casino/HallRecordEntry.h"
#include "casino/PlayerDatabase.h"
#include "casino/StatisticsEntry.h"
#include "engine/DialogPanel.h"

#include <cstddef>
#include <cstdint>

class PictureView;
class StatisticsScrollDownButton;
class StatisticsScrollUpButton;
class StatisticsThumb;
class StatisticsViewButton;
class TextLabel;

// Kinds of opening: the stored players, or the records of the Hall of Fame or Shame.
constexpr int STATS_CURRENT = 0;
constexpr int STATS_HALL_OF_FAME = 6;
constexpr int STATS_HALL_OF_SHAME = 7;

// An amount as the statistics show it: thousands grouped, a negative one in parentheses, no sign
// of currency ("1,234,567", "(1,500)").
void formatNumber(char* buffer, size_t size, int64_t value);

// The statistics of the stored players or of the Hall records, seven rows at a time, in one of
// four views, each sorted by its own figure from the greatest down. Modal; made on the first
// Statistics command of a room.
class StatisticsPanel : public DialogPanel {
public:
    static constexpr int PANEL_X = 70;
    static constexpr int PANEL_Y = 80;
    static constexpr int BACKGROUND = 8360;
    static constexpr int VIEWS = 4;
    static constexpr int VISIBLE_ROWS = 7;
    static constexpr int COLUMNS = 4;
    // The thumb's way down the scroll bar.
    static constexpr int THUMB_X = 469;
    static constexpr int THUMB_TOP = 148;
    static constexpr int THUMB_TRAVEL = 82;

    StatisticsPanel();
    ~StatisticsPanel() override = default;

    void build();
    // Loads the rows of the kind and shows view 0.
    void open(int kind);
    void show();
    void showRows();

    // The buttons' actions.
    void selectView(int newView);
    void scrollUp();
    void scrollDown();

    StatisticsEntry rows[PlayerDatabase::STATISTICS_ROWS];
    int16_t order[PlayerDatabase::STATISTICS_ROWS] = {};
    HallRecordEntry hallRows[PlayerDatabase::HALL_ROWS];
    int16_t hallOrder[PlayerDatabase::HALL_ROWS] = {};
    int hall = STATS_CURRENT;
    int view = -1;
    int16_t rowCount = 0;
    int16_t top = 0;

    TextLabel* title = nullptr;
    StatisticsViewButton* viewButtons[VIEWS] = {};
    PictureView* headers[VIEWS] = {};
    StatisticsScrollUpButton* scrollUpButton = nullptr;
    StatisticsThumb* thumb = nullptr;
    StatisticsScrollDownButton* scrollDownButton = nullptr;
    TextLabel* rowLabels[VISIBLE_ROWS][1 + COLUMNS] = {};

private:
    bool isHall() const { return hall == STATS_HALL_OF_FAME || hall == STATS_HALL_OF_SHAME; }
    int16_t* shownOrder() { return isHall() ? hallOrder : order; }
    const char* nameOf(int16_t row) const;
    int64_t keyOf(int16_t row) const;
    // The figures of the row in the view's columns; answers how many there are.
    int columnsOf(int16_t row, int64_t (&values)[COLUMNS]) const;
    void sortRows();
    void scrolled();
};
