#include "support/TablePanelRoom.h"

#include "engine/Globals.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelHelpButton.h"
#include "engine/PanelOkButton.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each of the table's panels over the green felt with its texts in place, saved as a PNG under the
// test's build folder to be looked at. Each must show its own background over the table.
class TablePanelPicturesTest : public TablePanelsTest {
protected:
    void SetUp() override {
        TablePanelsTest::SetUp();
        noLocalHelpFile = 0;
        casino.profile.values["LastPlayer"] = "Sebastiana";
        casino.name = "Sebastiana";
        buildTable();
        for (int i = 7; i >= 0; --i)
            if (seat(i).getKind() != PLAYER_EMPTY)
                seat(i).showSeat();
        frame(200);
        pump();
        felt = frameCopy();
    }

    std::vector<uint8_t> frameCopy() const {
        const size_t size = size_t(platform::screenWidth()) * size_t(PLAY_HEIGHT);
        return std::vector<uint8_t>(platform::composedFrame(), platform::composedFrame() + size);
    }

    // Saves the picture and answers which part of the panel's rectangle differs from the bare felt.
    double saveAndCompare(const Plane& panel, const std::string& name) {
        EXPECT_TRUE(savePng(name)) << name;
        const std::vector<uint8_t> now = frameCopy();
        const platform::Rect r = panel.bounds;
        EXPECT_GT(r.width(), 100) << name;
        EXPECT_GT(r.height(), 60) << name;
        int changed = 0, all = 0;
        for (int y = r.top; y < r.bottom && y < PLAY_HEIGHT; ++y)
            for (int x = r.left; x < r.right && x < PLAY_WIDTH; ++x, ++all) {
                const size_t at = size_t(y) * size_t(platform::screenWidth()) + size_t(x);
                changed += now[at] != felt[at];
            }
        return all ? double(changed) / all : 0;
    }

    std::vector<uint8_t> felt;
};

TEST_F(TablePanelPicturesTest, EachPanelShowsOverTheFelt) {
    room.openDealPanel();
    for (int i = 0; i < 8; ++i)
        room.showSeatButton(i);
    EXPECT_GT(saveAndCompare(*room.dealPanel, "panel-deal.png"), 0.5);
    room.hideDealPanel();

    SitOutPanel& sitIn = *room.sitOutPanels[5];
    sitIn.open(nullptr);
    EXPECT_GT(saveAndCompare(sitIn, "panel-sit-in.png"), 0.5);
    sitIn.hide();

    room.seatSelectPanel->open(3);
    EXPECT_GT(saveAndCompare(*room.seatSelectPanel, "panel-seat-selection.png"), 0.5);
    // The panel's picture puts its standard buttons where the seat selection names them.
    const DialogPanel& select = *room.seatSelectPanel;
    EXPECT_EQ(select.okButton->x(), 86);
    EXPECT_EQ(select.cancelButton->x(), 164);
    EXPECT_EQ(select.helpButton->x(), 242);
    EXPECT_EQ(select.okButton->y(), 365);
    room.seatSelectPanel->onCancel();

    casino.profile.values["CardSpeed"] = "1";
    casino.profile.values["Attitude"] = "4";
    room.controlsPanel->open();
    EXPECT_GT(saveAndCompare(*room.controlsPanel, "panel-controls.png"), 0.5);
    room.controlsPanel->onCancel();

    room.cardBackPanel->open();
    EXPECT_GT(saveAndCompare(*room.cardBackPanel, "panel-card-backs.png"), 0.5);
    room.cardBackPanel->onCancel();

    seat(5).setMoney(30000);
    TournamentPanel::lastBuyInLevel = 6;
    room.tournamentPanel->open();
    EXPECT_GT(saveAndCompare(*room.tournamentPanel, "panel-tournament.png"), 0.5);
    room.tournamentPanel->onCancel();

    casino.profile.values["PokerHighName_3_6_1"] = "Mrs. Bramble";
    casino.profile.values["PokerHighScore_3_6_1"] = "1234567";
    casino.profile.values["PokerHighName_3_6_2"] = "Sebastiana";
    casino.profile.values["PokerHighScore_3_6_2"] = "980000";
    casino.profile.values["PokerHighName_3_6_3"] = "Thaddeus";
    casino.profile.values["PokerHighScore_3_6_3"] = "45500";
    table->showHighScores(3, 6);
    EXPECT_GT(saveAndCompare(*room.highScorePanel, "panel-high-scores.png"), 0.5);
}

} // namespace
