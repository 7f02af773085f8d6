/*
 * Drives a running table room to check the panels of hand play: their positions, their pictures
 * and the Dealer's Choice selection. Each test first lists its steps and waits, and play() then
 * runs them in that order inside the game. The lambdas therefore look up the room and table when
 * they run, which matters once a test has left one room and entered another. A result of 0 from
 * play() is part of every test.
 */
#include "support/TableRoomGame.h"

#include "engine/Game.h"
#include "engine/Globals.h"
#include "engine/InputEvent.h"
#include "table/GameList.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/ChipButton.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/GameChoiceButton.h"
#include "tableroom/MatchPotPanel.h"
#include "tableroom/MenuCommands.h"
#include "tableroom/RoomPoker.h"

#include <gtest/gtest.h>

namespace {

using namespace tablegame;

class PlayPanelsRoomTest : public TableRoomGame {};

// Gives the index of the choice whose first cel is 2, -1 when there is none, and 99 once a second
// one is found. Expecting 11 thus also proves that no other choice is marked.
int markedChoice() {
    const DealersChoicePanel& panel = *TableRoomGame::room()->dealersChoicePanel;
    int marked = -1;
    for (int i = 0; i < DealersChoicePanel::CHOICES; ++i)
        if (panel.choices[i]->cels[0] == 2)
            marked = marked < 0 ? i : 99;
    return marked;
}

// The table room makes every panel of hand play, hidden, in its place; the kitchen table gives the
// bet panel its own pictures at once, and the other backgrounds take them back.
TEST_F(PlayPanelsRoomTest, TheRoomMakesThePanelsInTheirPlacesAndTheKitchenTableRepaintsTheBetPanel) {
    atTheTable();
    step("the panels", [] {
        RoomPoker& r = *room();
        struct Place {
            const char* name;
            const DialogPanel* panel;
            int x, y;
        };
        for (const Place& p :
             {Place{"action", r.actionPanel, 340, 200}, Place{"match pot", r.matchPotPanel, 340, 185},
              Place{"bet", r.betPanel, 340, 130}, Place{"draw", r.drawPanel, 165, 140},
              Place{"dealer's choice", r.dealersChoicePanel, 245, 50},
              Place{"declare", r.declarePanel, 295, 110}}) {
            SCOPED_TRACE(p.name);
            // A failed ASSERT returns from this lambda only, which keeps the lines below from
            // reading through a null panel.
            ASSERT_NE(p.panel, nullptr);
            EXPECT_EQ(p.panel->bounds.left, p.x);
            EXPECT_EQ(p.panel->bounds.top, p.y);
            EXPECT_FALSE(p.panel->visible);
        }
        EXPECT_EQ(r.betPanel->backgroundId, 3400);
        EXPECT_EQ(r.betPanel->chips[0]->pictureId(), 3410);
    });
    // Scheme 2 is entered twice and left for two different backgrounds, so both the repainting and
    // the way back are checked.
    for (int scheme : {2, 3, 2, 0}) {
        // The scheme is captured by value because the lambda runs in play(), after this loop has
        // ended.
        step("background " + std::to_string(scheme), [scheme] {
            handleMenuCommand(nullptr, CMD_GREEN_FELT + scheme);
            const BetPanel& bet = *room()->betPanel;
            // Scheme 2 shifts both numbers by 100: background 3500 and chip 3590, against 3400 and
            // 3490 for the others.
            const int set = scheme == 2 ? 100 : 0;
            EXPECT_EQ(bet.backgroundId, 3400 + set);
            EXPECT_EQ(bet.chips[7]->pictureId(), 3490 + set);
        });
    }
    EXPECT_EQ(play(), 0);
}

// In tutorial mode the action panel stands higher, clear of the hint lines.
TEST_F(PlayPanelsRoomTest, InTutorialModeTheActionPanelStandsHigher) {
    atTheTable();
    step("the action panel", [] {
        EXPECT_EQ(table()->tutorialMode, 1);
        EXPECT_EQ(room()->actionPanel->bounds.left, 360);
        EXPECT_EQ(room()->actionPanel->bounds.top, 100);
    });
    // The setting is handed over here, yet the step above sees it, since no step runs before
    // play().
    EXPECT_EQ(play("TutorialMode=1\n"), 0);
}

// A human dealer at Dealer's Choice picks the game on the panel; OK deals it, and the next table
// room, after a visit to the ATM, offers the same game again.
TEST_F(PlayPanelsRoomTest, TheHumanDealerPicksTheGameAndTheChoiceOutlivesTheRoom) {
    atTheTable();
    step("Dealer's Choice, the human to deal", [] {
        handleMenuCommand(nullptr, CMD_FRIDAY_DEALERS_CHOICE);
        ASSERT_EQ(table()->getGame(), GAME_DEALERS_CHOICE);
        room()->services.openDealersChoicePanel();
        EXPECT_EQ(theGame->currentRoom->modal(), room()->dealersChoicePanel);
        // The first choice is marked at the start, so the 11 found later cannot be a default.
        EXPECT_EQ(markedChoice(), 0);
        room()->dealersChoicePanel->choices[11]->primaryAction(0);
        EXPECT_EQ(markedChoice(), 11);
    });
    step("OK", [this] { backend().character(backend().now, char(KEY_ENTER)); });
    waitFor("Baseball dealt", [] { return handsDealt == 1; });
    step("this hand's rules", [] {
        // Choice 11 sets the rules for this hand only in getRulesGame(); getGame() still answers
        // Dealer's Choice.
        EXPECT_EQ(table()->getRulesGame(), GAME_BASEBALL);
        EXPECT_EQ(table()->getGame(), GAME_DEALERS_CHOICE);
        EXPECT_FALSE(room()->dealersChoicePanel->visible);
    });
    waitFor("between hands", waitingForTheDeal);
    step("to the ATM", [] { handleMenuCommand(nullptr, CMD_ATM); });
    waitFor("the ATM", [] { return theGame->currentRoomId() == ROOM_ATM; });
    step("back", [] { handleMenuCommand(nullptr, CMD_LEAVE_ATM); });
    waitFor("back at the table", waitingForTheDeal);
    step("the same game offered", [] {
        // Nothing is clicked this time, so the mark must come from the choice made before the ATM.
        room()->services.openDealersChoicePanel();
        EXPECT_EQ(markedChoice(), 11);
    });
    step("OK", [this] { backend().character(backend().now, char(KEY_ENTER)); });
    // The count runs on across the two rooms, so the second deal makes it 2.
    waitFor("dealt again", [] { return handsDealt == 2; });
    EXPECT_EQ(play(), 0);
}

} // namespace
