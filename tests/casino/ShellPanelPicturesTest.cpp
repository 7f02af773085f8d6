// The shell's panels over the green felt in the generated archive's pictures, saved as PNG beside
// the test program for a look: the player selection, the new-player panel, the reset-player panel and
// the statistics in each of their views.

#include "ShellPanelsFixture.h"

#include "casino/ResetPlayerPanel.h"
#include "casino/StatisticsPanel.h"
#include "casino/StatisticsScrollDownButton.h"
#include "casino/StatisticsViewButton.h"
#include "support/MasterPaletteShown.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using namespace shell;

constexpr int FELT = 3100;

class ShellPanelPicturesTest : public ShellPanelTest {
protected:
    void SetUp() override {
        ShellPanelTest::SetUp();
        std::ifstream in(YARLO_POKER_ARCHIVE, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty());
        delete hooks.library;
        hooks.library = memory.library({bytes});
    }
    // The felt under the panels, in the colours a player sees.
    void openTable() {
        openGame("LastPlayer=Big Jim\n");
        room->setBackground(FELT);
        showMasterPalette();
        // name, cash, bank (cents), Casino and Friday Night winnings, tournaments won and lost
        struct Figures {
            const char* name;
            int32_t cash, bank, casino, friday, won, lost;
        } players[] = {
            {"Big Jim", 245050, 900000, 145050, 0, 1, 2},    {"Rosa", 100000, 2500000, 0, 1600000, 3, 1},
            {"Ted", 5000, 100000, -95000, -700000, 0, 4},    {"Mags", 1200000, 900000, 1100000, 0, 0, 0},
            {"Felix", 100000, 900000, 0, 0, 0, 0},           {"Dunk", 30000, 450000, -70000, 0, 1, 1},
            {"Isla", 180000, 1900000, 80000, 1000000, 2, 0}, {"Oz", 100000, 12345600, 0, 1134560, 0, 0},
        };
        PlayerDatabase& db = game->playerDatabase;
        for (const Figures& f : players) {
            const int16_t slot = db.addPlayer(f.name, 1);
            db.cash[slot] = f.cash;
            db.bank[slot] = f.bank;
            db.winnings[slot][WINNINGS_CASINO] = f.casino;
            db.winnings[slot][WINNINGS_FRIDAY_NIGHT] = f.friday;
            db.tournamentsWon[slot] = f.won;
            db.tournamentsLost[slot] = f.lost;
        }
        db.takeLoan(2, 0);
        ASSERT_EQ(game->choosePlayer("Big Jim"), 0);
    }
    // Draws what changed and saves the frame; the panel's middle is not the felt.
    void saveOver(const DialogPanel& panel, const std::string& name) {
        pump();
        const platform::Rect& r = panel.bounds;
        EXPECT_NE(screenAt((r.left + r.right) / 2, r.top + 12), screenAt(20, 240)) << name;
        const std::string file = std::string(YARLO_TEST_OUTPUT) + "/shell-" + name + ".png";
        EXPECT_TRUE(backend().saveFramePng(file)) << file;
        std::printf("frame: %s\n", file.c_str());
    }
};

TEST_F(ShellPanelPicturesTest, TheSelectionAndNewPlayerPanelsOverTheTable) {
    openTable();
    makeSelection();
    select->open(nullptr, 0, 0);
    EXPECT_EQ(shown(), "Big Jim");
    saveOver(*select, "select-player");

    typeKey('n');
    type("Big Jim");
    ASSERT_EQ(naming->visible, 1);
    saveOver(*naming, "new-player");
}

TEST_F(ShellPanelPicturesTest, TheResetPlayerPanelOverTheTable) {
    openTable();
    auto* panel = new ResetPlayerPanel;
    panel->placeAt(ResetPlayerPanel::PANEL_X, ResetPlayerPanel::PANEL_Y);
    panel->hide();
    panel->build();
    panel->open();
    EXPECT_STREQ(panel->nameLabel->text(), "Big Jim");
    saveOver(*panel, "reset-player");
}

TEST_F(ShellPanelPicturesTest, TheStatisticsInEachViewOverTheTable) {
    openTable();
    auto* panel = new StatisticsPanel;
    panel->hide();
    panel->build();
    panel->open(STATS_CURRENT);
    panel->show();
    for (int view = 0; view < StatisticsPanel::VIEWS; ++view) {
        click(panel, panel->viewButtons[view]);
        ASSERT_EQ(panel->view, view);
        // The last view scrolled a row down, the thumb at the bottom.
        if (view == 3)
            click(panel, panel->scrollDownButton);
        saveOver(*panel, "statistics-view" + std::to_string(view));
    }
}

} // namespace
