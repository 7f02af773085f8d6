/*
 * Drives the reset-player panel with typed keys and checks the name it shows, the question it asks
 * and what a confirmed reset does to the stored player and to the human's seat. The question goes
 * to a recording asker, so a test plays the user's answer itself by calling yes or no on it.
 * Between OK and that answer the chosen name waits in the global pendingResetName, which the
 * fixture empties after each test. A table, where a test needs one, is built after choosePlayer,
 * because its seat 5 starts with the current player's cash.
 */
#include "ShellPanelsFixture.h"

#include "casino/ResetNextPlayerButton.h"
#include "casino/ResetPlayerPanel.h"
#include "casino/ResetPreviousPlayerButton.h"
#include "engine/PanelHelpButton.h"
#include "support/TableFakes.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace shell;
using platform::MessageBoxAnswer;

// typeKey takes these as the arrow keys; the values are the Windows virtual-key codes.
constexpr int LEFT = 0x25;
constexpr int RIGHT = 0x27;

// The room's confirmation panel as far as the reset-player panel sees it: the questions asked.
class RecordingAsker : public ConfirmAsker {
public:
    // Only the address is kept, so a question has to outlive this call: the tests answer it later
    // through asked[0].
    void ask(ConfirmQuestion& question) override { asked.push_back(&question); }
    std::vector<ConfirmQuestion*> asked;
};

class ResetPlayerPanelTest : public ShellPanelTest {
protected:
    // Needs openGame first. The asker is attached before any key is typed, so OK already has
    // somewhere to send its question.
    ResetPlayerPanel& makePanel() {
        panel = new ResetPlayerPanel;
        panel->placeAt(ResetPlayerPanel::PANEL_X, ResetPlayerPanel::PANEL_Y);
        panel->hide();
        panel->build();
        panel->setConfirmAsker(&asker);
        return *panel;
    }
    std::string shownName() const { return panel->nameLabel->text(); }
    // The table was built on the game's services, so it goes before the base class tears down.
    // Both globals are reset because they would otherwise carry a dangling table or a leftover
    // name into the next test. Deleting is harmless in tests that built no table, where the
    // pointer is still null.
    void TearDown() override {
        delete table;
        theTable = nullptr;
        pendingResetName[0] = 0;
        ShellPanelTest::TearDown();
    }
    ResetPlayerPanel* panel = nullptr;
    RecordingAsker asker;
    FakeRoom tableRoom;
    PokerTable* table = nullptr;
};

TEST_F(ResetPlayerPanelTest, ItsControlsStandWhereThePartPutsThem) {
    openGame();
    makePanel();
    EXPECT_EQ(panel->backgroundId, ResetPlayerPanel::BACKGROUND);
    // Written as plain numbers on purpose: makePanel places the panel by PANEL_X and PANEL_Y, so a
    // change to either constant shows up here.
    EXPECT_EQ(panel->bounds.left, 205);
    EXPECT_EQ(panel->bounds.top, 150);
    ASSERT_NE(panel->okButton, nullptr);
    ASSERT_NE(panel->cancelButton, nullptr);
    ASSERT_NE(panel->helpButton, nullptr);
    EXPECT_EQ(panel->helpButton->helpId, 17);
    EXPECT_EQ(panel->nameLabel->x(), 43);
    EXPECT_EQ(panel->nameLabel->y(), 59);
    EXPECT_EQ(panel->previousButton->x(), 151);
    EXPECT_EQ(panel->nextButton->x(), 175);
    EXPECT_EQ(panel->nextButton->y(), 79);
    EXPECT_EQ((std::vector<int>(panel->nextButton->cels, panel->nextButton->cels + 4)),
              (std::vector<int>{0, 1, 1, 0}));
}

TEST_F(ResetPlayerPanelTest, TheArrowsStepOverTheUsedSlotsAndWrap) {
    struct Step {
        int key;
        const char* shown;
    };
    struct Case {
        std::vector<int> slots;
        const char* start; // the "LastPlayer" setting
        std::vector<Step> steps;
    };
    // With nobody stored, either arrow gives "You"; with slot 7 alone, every step lands on it
    // again. Over slots 2, 5 and 17, starting at Slot5, left gives 2, right gives 5 and then 17,
    // the next right wraps to 2 and a left wraps back to 17.
    const Case cases[] = {
        {{}, "Bob", {{LEFT, "You"}, {RIGHT, "You"}}},
        {{7}, "Bob", {{LEFT, "Slot7"}, {RIGHT, "Slot7"}, {LEFT, "Slot7"}}},
        {{2, 5, 17},
         "Slot5",
         {{LEFT, "Slot2"}, {RIGHT, "Slot5"}, {RIGHT, "Slot17"}, {RIGHT, "Slot2"}, {LEFT, "Slot17"}}},
        // A name not stored counts as slot 0: previous starts from 19 downwards, next from 1.
        {{2, 5, 17}, "You", {{LEFT, "Slot17"}}},
        {{2, 5, 17}, "You", {{RIGHT, "Slot2"}}},
        {{0, 19}, "Slot0", {{LEFT, "Slot19"}, {RIGHT, "Slot0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        openGame(std::string("LastPlayer=") + c.start + "\n");
        if (!c.slots.empty()) {
            const int highest = *std::max_element(c.slots.begin(), c.slots.end());
            // A new player gets the lowest free slot, so gaps can only be made by filling up to
            // the highest slot wanted and deleting the rest. For 2, 5 and 17 that means adding 18
            // players and deleting 15.
            for (int slot = 0; slot <= highest; ++slot)
                ASSERT_EQ(game->playerDatabase.addPlayer(("Slot" + std::to_string(slot)).c_str(), 1), slot);
            for (int slot = 0; slot <= highest; ++slot)
                if (std::find(c.slots.begin(), c.slots.end(), slot) == c.slots.end())
                    game->playerDatabase.deletePlayer(int16_t(slot));
        }
        makePanel();
        panel->open();
        // The panel opens on the name from the setting even when no such player is stored, as with
        // "Bob" in the first two cases.
        EXPECT_EQ(shownName(), c.start);
        EXPECT_EQ(room->modal(), panel);
        for (const Step& s : c.steps) {
            typeKey(s.key);
            EXPECT_EQ(shownName(), s.shown);
        }
        // The next case opens a game of its own in the same folder. Player files left behind would
        // occupy slots there and spoil the slot numbers asserted above.
        delete game;
        game = nullptr;
        theGame = nullptr;
        delete app->mainWindow;
        app->mainWindow = nullptr;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".QVK")
                std::filesystem::remove(entry.path());
    }
}

TEST_F(ResetPlayerPanelTest, OkAsksTheConfirmationWhoseYesResetsThePlayerAndTheSeat) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 1}, {"Carl", 1}});
    PlayerDatabase& players = game->playerDatabase;
    // Stored cash is in hundredths while a seat holds whole units: 4321099 becomes 43210 at the
    // table, the 99 being dropped. Cash, bank and loan all get values that a reset must visibly
    // change.
    players.setCash(0, 4321099, WINNINGS_CASINO);
    players.setBank(0, 5);
    players.takeLoan(0, 1);
    ASSERT_EQ(game->choosePlayer("Bob"), 0);
    table = new PokerTable(tableRoom, game->services);
    table->init();
    ASSERT_EQ(table->getSeat(5)->getMoney(), 43210);
    makePanel();

    panel->open();
    // OK only closes the panel, notes the name and asks; the stored player is untouched until yes.
    typeKey(KEY_ENTER);
    EXPECT_EQ(panel->result(), PANEL_OK);
    EXPECT_EQ(panel->visible, 0);
    EXPECT_EQ(room->modal(), nullptr);
    EXPECT_STREQ(pendingResetName, "Bob");
    ASSERT_EQ(asker.asked.size(), 1u);
    ConfirmQuestion& question = *asker.asked[0];
    EXPECT_EQ(question.mode, CONFIRM_RESET_PLAYER);
    EXPECT_STREQ(question.title, "Reset Player");
    EXPECT_STREQ(question.lines[0], "Are you sure you want to reset");
    EXPECT_STREQ(question.lines[1], "Bob's");
    EXPECT_STREQ(question.lines[2], "bank and statistics?");

    // No brings the panel back with the last player's name; nothing changes.
    typeKey(RIGHT);
    // The arrow typed while the panel was hidden must not move the choice on to Carl, and the
    // result of the earlier OK is cleared.
    question.no();
    EXPECT_EQ(panel->visible, 1);
    EXPECT_EQ(panel->result(), 0);
    EXPECT_EQ(shownName(), "Bob");
    EXPECT_EQ(players.getCash(0), 4321099);

    typeKey(KEY_ENTER);
    // This is the same question object that was answered with no, so it must stay usable across a
    // second OK.
    question.yes();
    EXPECT_EQ(players.getCash(0), PlayerDatabase::START_CASH);
    EXPECT_EQ(players.getBank(0), PlayerDatabase::START_BANK);
    EXPECT_EQ(players.getLoanCount(0), 0);
    EXPECT_EQ(players.winnings[0][WINNINGS_CASINO], 0);
    EXPECT_EQ(players.changed[0], 1);
    EXPECT_EQ(table->getSeat(5)->getMoney(), 1000) << "the seat takes the fresh cash at once";
    EXPECT_STREQ(pendingResetName, "");
}

TEST_F(ResetPlayerPanelTest, AResetThatFailsIsToldAndLeavesTheSeatAndThePlayersAlone) {
    openGame("LastPlayer=You\n");
    addPlayers({{"Bob", 1}});
    PlayerDatabase& players = game->playerDatabase;
    players.setCash(0, 777700, WINNINGS_CASINO);
    ASSERT_EQ(game->choosePlayer("Bob"), 0);
    table = new PokerTable(tableRoom, game->services);
    table->init();
    // 5000 differs both from the 7777 that Bob's cash would give and from the 1000 of a fresh
    // player, so any refresh of the seat would be noticed.
    table->getSeat(5)->setMoney(5000);
    // Set again after choosePlayer so that the panel opens on a name that no stored player has.
    app->settings->writeString("LastPlayer", "You");
    makePanel();
    panel->open();
    ASSERT_EQ(shownName(), "You");
    typeKey(KEY_ENTER);
    ASSERT_EQ(asker.asked.size(), 1u);
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    // Called directly instead of through the question's yes, because the test wants the returned
    // code. The answer to the message box has to be scripted beforehand, as the box appears during
    // this call.
    EXPECT_EQ(panel->resetPendingPlayer(), DB_NOT_FOUND);
    const platform::MessageBoxRequest& box = platform::shownMessageBoxes().back();
    EXPECT_EQ(box.caption, "Reset Player");
    EXPECT_EQ(box.text, "No stored player is named \"You\"; nobody was reset.");
    EXPECT_EQ(table->getSeat(5)->getMoney(), 5000);
    EXPECT_EQ(players.getCash(0), 777700);

    // Cancel changes nothing and asks nothing.
    panel->open();
    // The count of questions stays at the one asked by the earlier OK.
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(panel->result(), PANEL_CANCEL);
    EXPECT_EQ(asker.asked.size(), 1u);
    EXPECT_EQ(players.getCash(0), 777700);
}

} // namespace
