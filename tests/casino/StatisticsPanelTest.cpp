#include "ShellPanelsFixture.h"

#include "casino/PlayerFile.h"
#include "casino/StatisticsPanel.h"
#include "casino/StatisticsScrollDownButton.h"
#include "casino/StatisticsScrollUpButton.h"
#include "casino/StatisticsThumb.h"
#include "casino/StatisticsViewButton.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace {

using namespace shell;

TEST(FormatNumberTest, GroupsThousandsAndPutsLossesInParentheses) {
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1005, "1,005"},
        {-1500, "(1,500)"},
        {-999, "(999)"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {-20000, "(20,000)"},
        {42939672, "42,939,672"},
        {5000000000LL, "5,000,000,000"},
        {INT64_MIN, "(9,223,372,036,854,775,808)"},
    };
    for (const Case& c : cases) {
        char text[40];
        formatNumber(text, sizeof text, c.value);
        EXPECT_STREQ(text, c.text) << c.value;
    }
    char small[4];
    formatNumber(small, sizeof small, 123456);
    EXPECT_STREQ(small, "123") << "cut to the buffer, always ended";
}

class StatisticsPanelTest : public ShellPanelTest {
protected:
    StatisticsPanel& makePanel() {
        panel = new StatisticsPanel;
        panel->hide();
        panel->build();
        return *panel;
    }
    // A stored player with the figures given, in cents as the database keeps them.
    int16_t player(const char* name, int32_t cash, int32_t bank, int32_t casino = 0, int32_t friday = 0,
                   int32_t tournament = 0, int32_t prizes = 0, int32_t won = 0, int32_t lost = 0,
                   int loans = 0) {
        PlayerDatabase& db = game->playerDatabase;
        const int16_t slot = db.addPlayer(name, 1);
        db.cash[slot] = cash;
        db.bank[slot] = bank;
        db.winnings[slot][WINNINGS_CASINO] = casino;
        db.winnings[slot][WINNINGS_FRIDAY_NIGHT] = friday;
        db.winnings[slot][WINNINGS_TOURNAMENT] = tournament;
        db.tournamentWinnings[slot][0] = prizes;
        db.tournamentsWon[slot] = won;
        db.tournamentsLost[slot] = lost;
        for (int company = 0; company < loans; ++company)
            db.takeLoan(slot, company);
        return slot;
    }
    // Row r as shown: the name and the texts of the columns shown, the hidden ones left out.
    std::vector<std::string> row(int r) const {
        std::vector<std::string> texts;
        for (TextLabel* label : panel->rowLabels[r])
            if (label->isVisible())
                texts.push_back(label->text());
        return texts;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (int r = 0; r < StatisticsPanel::VISIBLE_ROWS; ++r)
            if (panel->rowLabels[r][0]->isVisible())
                shown.push_back(panel->rowLabels[r][0]->text());
        return shown;
    }
    void pressView(int view) { click(panel, panel->viewButtons[view]); }
    std::vector<bool> headersShown() const {
        std::vector<bool> shown;
        for (PictureView* header : panel->headers)
            shown.push_back(header->isVisible());
        return shown;
    }
    // A Hall record file of the kind with the name and stamp.
    void record(int16_t kind, const char* name, int32_t stamp, int32_t bank = 900000) {
        PlayerFile file;
        std::strncpy(file.name, name, PlayerFile::NAME_FIELD);
        file.cash = 100000;
        file.bank = bank;
        file.dateStamp = stamp;
        writeFile(std::string(name) + "1.QVR", file.encode(kind));
    }
    StatisticsPanel* panel = nullptr;
};

TEST_F(StatisticsPanelTest, BuildPlacesThePanelItsViewsScrollBarAndRows) {
    openGame();
    makePanel();
    EXPECT_EQ(panel->bounds.left, 70);
    EXPECT_EQ(panel->bounds.top, 80);
    EXPECT_EQ(panel->backgroundId, StatisticsPanel::BACKGROUND);
    ASSERT_NE(panel->okButton, nullptr);
    EXPECT_EQ(panel->cancelButton, nullptr);
    const int viewX[] = {32, 146, 260, 374};
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(panel->viewButtons[v]->x(), viewX[v]);
        EXPECT_EQ(panel->viewButtons[v]->y(), 62);
        EXPECT_EQ(panel->viewButtons[v]->width(), 78);
        EXPECT_FALSE(panel->headers[v]->isVisible());
    }
    EXPECT_EQ(panel->headers[0]->pictureId(), 8362);
    EXPECT_EQ(panel->headers[1]->x(), 163);
    EXPECT_EQ(panel->headers[3]->pictureId(), 8364);
    EXPECT_EQ(panel->scrollUpButton->y(), 132);
    EXPECT_EQ(panel->scrollDownButton->y(), 240);
    EXPECT_EQ(panel->scrollUpButton->repeatDelay, 30);
    EXPECT_EQ(panel->scrollDownButton->repeatInterval, 6);
    EXPECT_EQ(panel->thumb->y(), 148);
    EXPECT_EQ(panel->rowLabels[6][0]->y(), 134 + 17 * 6);
    EXPECT_EQ(panel->rowLabels[0][4]->x(), 389);
    EXPECT_EQ(panel->rowLabels[0][1]->alignment(), 18);
    EXPECT_EQ(panel->title->fontId(), 7);
    for (int r = 0; r < 7; ++r)
        EXPECT_TRUE(row(r).empty());
}

TEST_F(StatisticsPanelTest, TheCurrentStatisticsShowEachViewsColumnsSortedByItsFigure) {
    openGame();
    // name, cash, bank, Casino, Friday Night, tournament, prizes, won, lost, loans
    player("Dee", 150099, 900050, 1234567800, -150000, 0, 0, 0, 0, 2);
    player("bea", 100000, 900000, -149, 20000000, 500000, 3000, 3, 1);
    player("Cal", 100000, 900000, -149, 150, -30000, 0, 2, 1);
    player("Abe", 100000, 900000, 5000, 0, 2000000, 10000, 0, 0);
    ASSERT_EQ(game->choosePlayer("Cal"), 2);
    makePanel();
    panel->open(STATS_CURRENT);
    panel->show();
    EXPECT_EQ(room->modal(), panel);
    EXPECT_STREQ(panel->title->text(), "Current Statistics");
    EXPECT_EQ(panel->rowCount, 4);
    EXPECT_EQ(headersShown(), (std::vector<bool>{true, false, false, false}));

    // Net worth, cash, bank (with the odd cents of the cash), loans; equal worths by name.
    EXPECT_EQ(names(), (std::vector<std::string>{"Abe", "bea", "Cal", "Dee"}));
    EXPECT_EQ(row(0), (std::vector<std::string>{"Abe", "0", "1,000", "9,000", "0"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"Dee", "(19,499)", "1,500", "9,001", "(20,000)"}));
    EXPECT_EQ(panel->rowLabels[2][0]->fontId(), 8) << "the current player's own row";
    EXPECT_EQ(panel->rowLabels[1][0]->fontId(), 10);

    struct View {
        int view;
        std::vector<std::string> names;
        std::vector<std::string> first;
        std::vector<bool> headers;
    };
    const View views[] = {
        {1, {"Dee", "Abe", "bea", "Cal"}, {"Dee", "12,345,678"}, {false, true, false, false}},
        {2, {"bea", "Cal", "Abe", "Dee"}, {"bea", "200,000"}, {false, false, true, false}},
        {3, {"Abe", "bea", "Dee", "Cal"}, {"Abe", "10,000", "10,000", "0", "0"}, {false, false, false, true}},
    };
    for (const View& v : views) {
        pressView(v.view);
        EXPECT_EQ(panel->view, v.view);
        EXPECT_EQ(names(), v.names) << v.view;
        EXPECT_EQ(row(0), v.first) << v.view;
        EXPECT_EQ(headersShown(), v.headers) << v.view;
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(panel->viewButtons[other]->cels[0], other == v.view ? 2 : 0);
    }
    // Rounded winnings: -149 cents is -$1, 150 is $2; tournaments: 3 of 4 won is 75 %, 2 of 3 is 67 %.
    EXPECT_EQ(row(1), (std::vector<std::string>{"bea", "2,000", "3,000", "4", "75"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"Cal", "(300)", "0", "3", "67"}));
    pressView(1);
    EXPECT_EQ(row(2), (std::vector<std::string>{"bea", "(1)"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"Cal", "(1)"})) << "equal winnings by name";

    // The selected view pressed again changes nothing.
    const std::vector<std::string> before = names();
    panel->rows[0].casinoWinnings = -999999;
    pressView(1);
    EXPECT_EQ(names(), before);
}

TEST_F(StatisticsPanelTest, MoneyIsSummedWithoutOverflow) {
    openGame();
    player("Rich", INT32_MAX, INT32_MAX, INT32_MAX, INT32_MIN);
    makePanel();
    panel->open(STATS_CURRENT);
    panel->show();
    EXPECT_EQ(row(0), (std::vector<std::string>{"Rich", "42,939,672", "21,474,836", "21,474,836", "0"}));
    pressView(2);
    EXPECT_EQ(row(0), (std::vector<std::string>{"Rich", "(21,474,836)"}));
}

TEST_F(StatisticsPanelTest, EightPlayersScrollOneRowAndTheThumbFollows) {
    openGame();
    for (int i = 0; i < 8; ++i)
        player(("P" + std::to_string(i)).c_str(), 100000 + 100 * (8 - i), 900000);
    makePanel();
    panel->open(STATS_CURRENT);
    panel->show();
    EXPECT_TRUE(panel->thumb->isVisible());
    EXPECT_EQ(panel->scrollDownButton->cels[0], 0);
    EXPECT_EQ(names().front(), "P0");
    EXPECT_EQ(names().size(), 7u);

    struct Step {
        bool down;
        int top, thumbY;
        const char* first;
    } steps[] = {{true, 1, 230, "P1"}, {true, 1, 230, "P1"}, {false, 0, 148, "P0"}, {false, 0, 148, "P0"}};
    for (const Step& s : steps) {
        click(panel, s.down ? static_cast<DisplayObject*>(panel->scrollDownButton) : panel->scrollUpButton);
        EXPECT_EQ(panel->top, s.top);
        EXPECT_EQ(panel->thumb->y(), s.thumbY);
        EXPECT_EQ(names().front(), s.first);
    }

    // Held, the down button repeats after 30 ticks and then every 6 ticks.
    send(EVENT_MOUSE_DOWN, 470, 242, MOD_LEFT_BUTTON, panel);
    EXPECT_EQ(panel->top, 0);
    runTo(theGame->frameTime() + 31);
    EXPECT_EQ(panel->top, 1);
    send(EVENT_MOUSE_UP, 470, 242, MOD_LEFT_BUTTON, panel);

    // Fewer than eight rows: both arrows look disabled, the thumb is hidden, nothing scrolls.
    game->playerDatabase.deletePlayer(7);
    panel->open(STATS_CURRENT);
    panel->show();
    EXPECT_FALSE(panel->thumb->isVisible());
    for (Button* arrow :
         {static_cast<Button*>(panel->scrollUpButton), static_cast<Button*>(panel->scrollDownButton)})
        EXPECT_EQ((std::vector<int>(arrow->cels, arrow->cels + 4)), (std::vector<int>{2, 2, 2, 2}));
    click(panel, panel->scrollDownButton);
    EXPECT_EQ(panel->top, 0);
    // Each opening starts again from the top, in view 0.
    EXPECT_EQ(panel->view, 0);
}

TEST_F(StatisticsPanelTest, HallListsShowTheirRecordsNetWorthOnlyInViewZero) {
    openGame();
    for (int i = 0; i < 50; ++i)
        record(FILE_HALL_OF_FAME, ("F" + std::to_string(100 + i)).c_str(), 199741500 + i, 900000 + 100 * i);
    record(FILE_HALL_OF_SHAME, "Shamed", 199741600, 0);
    makePanel();
    panel->open(STATS_HALL_OF_FAME);
    panel->show();
    EXPECT_STREQ(panel->title->text(), "Hall of Fame Statistics");
    EXPECT_EQ(panel->rowCount, 50);
    EXPECT_EQ(headersShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(row(0), (std::vector<std::string>{"F149", "49"}));
    for (int i = 0; i < 43; ++i)
        click(panel, panel->scrollDownButton);
    EXPECT_EQ(panel->top, 43);
    EXPECT_EQ(panel->thumb->y(), 230);
    EXPECT_EQ(names().front(), "F106");
    EXPECT_EQ(names().back(), "F100");
    click(panel, panel->scrollDownButton);
    EXPECT_EQ(panel->top, 43);
    pressView(3);
    EXPECT_EQ(row(0).size(), 5u);
    EXPECT_EQ(headersShown(), (std::vector<bool>{false, false, false, true}));

    panel->open(STATS_HALL_OF_SHAME);

    panel->show();
    EXPECT_STREQ(panel->title->text(), "Hall of Shame Statistics");
    EXPECT_EQ(names(), std::vector<std::string>{"Shamed"});
    EXPECT_EQ(row(0), (std::vector<std::string>{"Shamed", "(9,000)"}));
    EXPECT_EQ(panel->rowLabels[0][0]->fontId(), 10);
}

} // namespace
