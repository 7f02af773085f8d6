/*
 * Opens the table's panels one after another, saves a picture of each and checks that it really
 * covers the table. The fixture builds the table, shows its seats and keeps a copy of that frame;
 * each later frame is compared with the copy inside the panel's own rectangle. The first test
 * takes the panels the room already has, the second makes those of hand play itself. A panel is
 * closed before the next one opens, so that a picture shows one panel alone.
 */
#include "support/TablePanelRoom.h"

#include "engine/Globals.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelHelpButton.h"
#include "engine/PanelOkButton.h"
#include "table/Player.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/MakePanel.h"
#include "tableroom/MatchPotPanel.h"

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
        // The stored last player and the casino's current name agree, and both are set before the
        // table is built.
        casino.profile.values["LastPlayer"] = "Sebastiana";
        casino.name = "Sebastiana";
        buildTable();
        for (int i = 7; i >= 0; --i)
            if (seat(i).getKind() != PLAYER_EMPTY)
                seat(i).showSeat();
        // The seats have to be drawn before the copy is taken, or they would count as part of a
        // panel's change.
        frame(200);
        pump();
        felt = frameCopy();
    }

    // A copy and not a pointer, as the composed frame changes with the next drawing. It takes one
    // byte a pixel in rows as wide as the screen, for the height of the play area.
    std::vector<uint8_t> frameCopy() const {
        const size_t size = size_t(platform::screenWidth()) * size_t(PLAY_HEIGHT);
        return std::vector<uint8_t>(platform::composedFrame(), platform::composedFrame() + size);
    }

    // Saves the picture and answers which part of the panel's rectangle differs from the bare felt.
    double saveAndCompare(const Plane& panel, const std::string& name) {
        EXPECT_TRUE(savePng(name)) << name;
        const std::vector<uint8_t> now = frameCopy();
        const platform::Rect r = panel.bounds;
        // A share alone would let a panel of a few pixels pass, so its size is checked as well.
        EXPECT_GE(r.width(), 100) << name;
        EXPECT_GT(r.height(), 60) << name;
        int changed = 0, all = 0;
        // Only the part inside the play area counts. For a panel of 200 by 100 with 15,000 pixels
        // changed the answer is 15,000 / 20,000 = 0.75.
        for (int y = r.top; y < r.bottom && y < PLAY_HEIGHT; ++y)
            for (int x = r.left; x < r.right && x < PLAY_WIDTH; ++x, ++all) {
                const size_t at = size_t(y) * size_t(platform::screenWidth()) + size_t(x);
                // A panel pixel that happens to have the felt's colour index counts as unchanged,
                // which is why the tests ask for more than half and not for all.
                changed += now[at] != felt[at];
            }
        // A panel wholly outside the play area answers 0 and so fails the test.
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
    // The three buttons stand 78 pixels apart.
    EXPECT_EQ(select.okButton->x(), 86);
    EXPECT_EQ(select.cancelButton->x(), 164);
    EXPECT_EQ(select.helpButton->x(), 242);
    EXPECT_EQ(select.okButton->y(), 365);
    room.seatSelectPanel->onCancel();

    // The profile keeps its values as text; they are in place before the panel opens, so that it
    // can show them.
    casino.profile.values["CardSpeed"] = "1";
    casino.profile.values["Attitude"] = "4";
    room.controlsPanel->open();
    EXPECT_GT(saveAndCompare(*room.controlsPanel, "panel-controls.png"), 0.5);
    room.controlsPanel->onCancel();

    room.cardBackPanel->open();
    EXPECT_GT(saveAndCompare(*room.cardBackPanel, "panel-card-backs.png"), 0.5);
    room.cardBackPanel->onCancel();

    seat(5).setMoney(30000);
    // A static member, so the level is set on the class and not on the room's panel.
    TournamentPanel::lastBuyInLevel = 6;
    room.tournamentPanel->open();
    EXPECT_GT(saveAndCompare(*room.tournamentPanel, "panel-tournament.png"), 0.5);
    room.tournamentPanel->onCancel();

    // The first two numbers of the key are the ones given to showHighScores below, 3 and 6; the
    // last is the place in the list, 1 to 3.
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

namespace {

// The panels of hand play open on the table in their places, the human with five cards and a bet
// to face.
TEST_F(TablePanelPicturesTest, EachHandPlayPanelShowsOverTheFelt) {
    constexpr int HUMAN = 5;
    table->setChipUnit(1);
    table->setCurrentSeat(HUMAN);
    table->limits.spreadMin = 10;
    seat(HUMAN).setMoney(1250);
    // The pot is taken through hand, round and bet in this order, so that the panels open with 20
    // to face.
    table->pot.beginHand(3);
    table->pot.beginRound(0, 3);
    table->pot.bet(20);
    table->dealCard(&seat(HUMAN), 5, 1, nullptr, 0, 0, 0);
    PanelServices* services = &room.services;

    auto* action = makePanel<ActionPanel>(ActionPanel::PANEL_X, ActionPanel::PANEL_Y, *table, services);
    action->open(-1, 0, 0, CHOICE_BET_RAISE);
    EXPECT_GT(saveAndCompare(*action, "panel-action.png"), 0.5);
    action->hide();

    auto* bet = makePanel<BetPanel>(BetPanel::PANEL_X, BetPanel::PANEL_Y, *table, services);
    // The mode is chosen before opening, and the chip is added to the panel once it is open.
    bet->setRaiseMode();
    bet->open(1230, 10, 100, 0);
    bet->addChip(25);
    EXPECT_GT(saveAndCompare(*bet, "panel-bet.png"), 0.5);
    // The same panel stays open while its colours and mode change, so the second picture shows
    // that it redraws itself without being opened again.
    bet->setColourSet1();
    bet->setOpenMode();
    EXPECT_GT(saveAndCompare(*bet, "panel-bet-kitchen.png"), 0.5);
    bet->hide();

    auto* draw = makePanel<DrawPanel>(DrawPanel::PANEL_X, DrawPanel::PANEL_Y, *table);
    // One flag for each of the five cards: the advice marks the first and the fourth.
    const int32_t advice[5] = {1, 0, 0, 1, 0};
    EXPECT_TRUE(draw->open(3, advice));
    EXPECT_GT(saveAndCompare(*draw, "panel-draw.png"), 0.5);
    draw->hide();

    auto* declare = makePanel<DeclarePanel>(DeclarePanel::PANEL_X, DeclarePanel::PANEL_Y, *table);
    // The six values come in pairs, a stronger hand and then a high card one: king flush with six,
    // ten straight with seven, queens up with eight.
    declare->open(DECLARE_CHOICE_ROW, LINES_EITHER, 1, HUMAN, HandValue::make(HAND_FLUSH, RANK_KING),
                  HandValue::make(HAND_HIGH_CARD, RANK_SIX), HandValue::make(HAND_STRAIGHT, RANK_TEN),
                  HandValue::make(HAND_HIGH_CARD, RANK_SEVEN), HandValue::make(HAND_TWO_PAIR, RANK_QUEEN),
                  HandValue::make(HAND_HIGH_CARD, RANK_EIGHT));
    EXPECT_GT(saveAndCompare(*declare, "panel-declare.png"), 0.5);
    declare->hide();

    auto* choice =
        makePanel<DealersChoicePanel>(DealersChoicePanel::PANEL_X, DealersChoicePanel::PANEL_Y, *table);
    choice->open();
    choice->mark(4);
    EXPECT_GT(saveAndCompare(*choice, "panel-dealers-choice.png"), 0.5);
    // The qualified name runs the base class's version alone, without virtual dispatch, to close
    // the panel.
    choice->DialogPanel::onOK();

    auto* match = makePanel<MatchPotPanel>(MatchPotPanel::PANEL_X, MatchPotPanel::PANEL_Y);
    // The last panel may stay open, as no picture follows.
    match->open(MATCH_POT_MATCH);
    EXPECT_GT(saveAndCompare(*match, "panel-match-pot.png"), 0.5);
}

} // namespace
