/*
 * Exercises the player selection panel, and the naming panel it opens, through keys and clicks in
 * a scripted room. The tests follow a choice from the shown name to the game's current player, the
 * settings, the player files and, in the last two, the human's seat at a table. Players are added
 * before makeSelection, which already fills the name list and picks the name to show; a later
 * addition needs refresh. Message boxes take their answers from a script, so an answer is queued
 * before the key or click that raises the box.
 */
#include "ShellPanelsFixture.h"

#include "casino/DeletePlayerButton.h"
#include "casino/NewPlayerButton.h"
#include "casino/NextPlayerButton.h"
#include "casino/PreviousPlayerButton.h"
#include "casino/SexButtonFirst.h"
#include "casino/SexButtonSecond.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelOkButton.h"
#include "support/TableFakes.h"
#include "table/Player.h"
#include "table/SavedTableRecord.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace shell;
using platform::MessageBoxAnswer;

constexpr int LEFT = 0x25;
constexpr int RIGHT = 0x27;

// Adds nothing to the shared fixture; it gives these tests a group name of their own.
class SelectPlayerPanelTest : public ShellPanelTest {};

// A script that counts the frames it was woken on.
class Waiter : public Script {
public:
    // The first run has state 0 and is not noted, so wokenAt stays empty until something wakes the
    // script with a higher state.
    void run(int newState) override {
        Script::run(newState);
        if (newState > 0)
            wokenAt.push_back(theGame->frameTime());
    }
    std::vector<int> wokenAt;
};

TEST_F(SelectPlayerPanelTest, TheControlsStandWhereThePanelPutsThem) {
    openGame();
    makeSelection();
    // Picture 0 stands for a view without one: the name label is checked for place and width only
    // and never cast to PictureView.
    struct Case {
        const DisplayObject* view;
        int picture, x, y, width;
    } cases[] = {
        {select->firstSexRadio, 8313, 12, 105, 66},   {select->secondSexRadio, 8313, 88, 105, 56},
        {select->firstSexPicture, 3327, 12, 30, 72},  {select->secondSexPicture, 3327, 88, 30, 72},
        {select->previousButton, 8316, 104, 148, 16}, {select->nextButton, 8315, 124, 148, 16},
        {select->deleteButton, 8326, 10, 150, 50},    {select->newButton, 8327, 50, 150, 50},
        {select->nameLabel, 0, 10, 128, 146},
    };
    for (const Case& c : cases) {
        // Stops the test here, because the lines below would dereference a null view.
        ASSERT_NE(c.view, nullptr) << c.picture;
        EXPECT_EQ(c.view->x(), c.x) << c.picture;
        EXPECT_EQ(c.view->y(), c.y) << c.picture;
        EXPECT_EQ(c.view->width(), c.width) << c.picture;
        if (c.picture) {
            EXPECT_EQ(static_cast<const PictureView*>(c.view)->pictureId(), c.picture);
        }
    }
    EXPECT_EQ(select->backgroundId, SelectPlayerPanel::BACKGROUND);
    EXPECT_EQ(naming->backgroundId, NewPlayerPanel::BACKGROUND);
    EXPECT_NE(select->okButton, nullptr);
    EXPECT_NE(select->cancelButton, nullptr);
    EXPECT_EQ(select->bounds.left, 236);
    EXPECT_EQ(select->bounds.top, 100);
    EXPECT_EQ(naming->bounds.left, 238);
    EXPECT_EQ(naming->bounds.top, 150);
    EXPECT_EQ(select->nameLabel->fontId(), 2);
    EXPECT_EQ(select->nameLabel->alignment(), 48);
}

TEST_F(SelectPlayerPanelTest, AFirstStartShowsYouWithTheSexOfTheSettingAndOnlyOkLeadsOn) {
    // With no setting the marked sex is expected to be 1; "Sex=0" turns it to 0. The expectations
    // below tell the two passes apart by whether the string is empty.
    for (const char* sex : {"", "Sex=0\n"}) {
        SCOPED_TRACE(sex);
        openGame(sex);
        makeSelection();
        // The room's script has run and sleeps until the panel wakes it.
        auto* waiter = new Waiter;
        room->setScript(waiter);
        runTo(101);
        // The waiter is handed over as the script to wake once the panel is done.
        select->open(waiter, 1, 0);
        EXPECT_EQ(shown(), "You");
        EXPECT_EQ(markedSex(), *sex ? 0 : 1);
        EXPECT_FALSE(select->cancelButton->isEnabled());
        EXPECT_EQ(room->modal(), select);

        typeKey(KEY_ESCAPE);
        EXPECT_EQ(select->visible, 1) << "no Cancel while a player must be chosen";
        EXPECT_EQ(playerNotChosen, 1);
        // Nine more frames pass, to show that the refused Escape did not wake the room either.
        runTo(110);
        EXPECT_TRUE(waiter->wokenAt.empty());

        // Nobody is stored yet, so OK has to create "You" in slot 0 with the marked sex before
        // making it the current player.
        typeKey(KEY_ENTER);
        EXPECT_EQ(select->visible, 0);
        EXPECT_EQ(select->result(), PANEL_OK);
        EXPECT_EQ(playerNotChosen, 0);
        EXPECT_EQ(game->currentPlayer, 0);
        EXPECT_STREQ(game->currentPlayerName, "You");
        EXPECT_EQ(game->playerDatabase.getSex(0), *sex ? 0 : 1);
        EXPECT_EQ(setting("LastPlayer"), "You");
        runTo(112);
        // Enter was typed at frame 110, and the wake arrives at 111, exactly once.
        EXPECT_EQ(waiter->wokenAt, std::vector<int>{111}) << "woken on the next frame";
        // The second pass must be a first start again, so the game, the window and the file
        // written for "You" all go.
        delete game;
        game = nullptr;
        theGame = nullptr;
        delete app->mainWindow;
        app->mainWindow = nullptr;
        std::filesystem::remove(path("You1.QVK"));
    }
}

TEST_F(SelectPlayerPanelTest, NamesRunInOrderIgnoringCaseAndTheArrowsWrapAround) {
    openGame("LastPlayer=Carl\n");
    // The slots follow the order of adding, Bob 0, alice 1, Carl 2, while the list is sorted by
    // name. A plain byte comparison would put "alice" last, since capitals come before small
    // letters.
    addPlayers({{"Bob", 1}, {"alice", 0}, {"Carl", 1}});
    makeSelection();
    select->open(nullptr, 0, 0);
    ASSERT_EQ(select->nameCount, 3);
    EXPECT_STREQ(select->names[0], "alice");
    EXPECT_STREQ(select->names[1], "Bob");
    EXPECT_STREQ(select->names[2], "Carl");
    EXPECT_EQ(shown(), "Carl");
    // Starting from Carl, the last of three: right wraps to alice, left wraps back to Carl, left
    // gives Bob. The clicks then go previous to alice, previous with a wrap to Carl, next with a
    // wrap to alice and next to Bob. The next flag matters only where key is 0.
    struct Step {
        int key; // 0: a click on the arrow of the direction below
        bool next;
        const char* name;
        int sex;
    } steps[] = {
        {RIGHT, true, "alice", 0}, {LEFT, false, "Carl", 1}, {LEFT, false, "Bob", 1}, {0, false, "alice", 0},
        {0, false, "Carl", 1},     {0, true, "alice", 0},    {0, true, "Bob", 1},
    };
    for (const Step& s : steps) {
        // The two arrows are of different classes, so one is cast to their common base to give the
        // conditional a single type.
        if (s.key)
            typeKey(s.key);
        else
            click(select, s.next ? static_cast<DisplayObject*>(select->nextButton) : select->previousButton);
        EXPECT_EQ(shown(), s.name);
        EXPECT_EQ(markedSex(), s.sex) << s.name;
        // Stepping to a player also puts that player's sex into the game, not just on the radios.
        EXPECT_EQ(game->sex, s.sex) << s.name;
    }

    // A shown name that is not stored: previous gives the first name, next the last.
    select->showName("Zed");
    select->previousPlayer();
    EXPECT_EQ(shown(), "alice");
    select->showName("Zed");
    select->nextPlayer();
    EXPECT_EQ(shown(), "Carl");
}

TEST_F(SelectPlayerPanelTest, TheLastPlayerIsShownWhenStoredElseTheFirstName) {
    struct Case {
        const char* settings;
        const char* shown;
    };
    // "Gone" is not stored, so the first name in sorted order appears. "BOB" is found as Bob
    // because the lookup ignores case, yet it is shown in the spelling of the setting.
    for (const Case& c : {Case{"LastPlayer=Bob\n", "Bob"}, Case{"LastPlayer=Gone\n", "alice"},
                          Case{"", "alice"}, Case{"LastPlayer=BOB\n", "BOB"}}) {
        openGame(c.settings);
        addPlayers({{"Bob", 0}, {"alice", 1}});
        makeSelection();
        // The name is already there before open is called.
        EXPECT_EQ(shown(), c.shown) << c.settings;
        EXPECT_TRUE(select->cancelButton->isEnabled());
        // OK on a name that differs from the stored one only in case chooses the stored player.
        select->open(nullptr, 0, 0);
        typeKey(KEY_ENTER);
        EXPECT_EQ(game->currentPlayer, game->playerDatabase.findPlayer(c.shown));
        // Confirming must not create a player from a stale setting.
        EXPECT_EQ(game->playerDatabase.findPlayer("Gone"), DB_NOT_FOUND);
        delete game;
        game = nullptr;
        theGame = nullptr;
        delete app->mainWindow;
        app->mainWindow = nullptr;
        // Otherwise the next case would find these players already stored when it adds them again.
        for (const char* file : {"Bob1.QVK", "alice1.QVK"})
            std::filesystem::remove(path(file));
    }
}

TEST_F(SelectPlayerPanelTest, NewIsRefusedWithTwentyPlayersAndOpensTheNamePanelOtherwise) {
    openGame();
    // Nineteen players leave one place free, so New still opens the naming panel; the twentieth,
    // P19, is added further down.
    for (int i = 0; i < 19; ++i)
        ASSERT_GE(game->playerDatabase.addPlayer(("P" + std::to_string(i)).c_str(), 1), 0);
    makeSelection();
    select->open(nullptr, 0, 0);
    typeKey('n');
    EXPECT_EQ(select->visible, 0);
    EXPECT_EQ(naming->visible, 1);
    EXPECT_EQ(room->modal(), naming);
    // Cancelling the naming panel leads back to the selection, not out to the room.
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(select->visible, 1);

    ASSERT_GE(game->playerDatabase.addPlayer("P19", 1), 0);
    // P19 was added behind the panel's back, so its list has to be read again.
    select->refresh();
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    click(select, select->newButton);
    ASSERT_FALSE(platform::shownMessageBoxes().empty());
    const platform::MessageBoxRequest& box = platform::shownMessageBoxes().back();
    EXPECT_EQ(box.text, "No more room for new players.  Try deleting some first.");
    EXPECT_EQ(box.caption, "New Player");
    EXPECT_EQ(box.icon, platform::MessageBoxIcon::Information);
    EXPECT_EQ(select->visible, 1);
    EXPECT_EQ(naming->visible, 0);
}

TEST_F(SelectPlayerPanelTest, DeleteAsksRemovesThePlayerWithItsFileAndShowsTheFirstName) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 0}, {"Carl", 1}, {"alice", 1}});
    // The files have to exist first, or their absence after the deletion would prove nothing.
    ASSERT_EQ(game->playerDatabase.saveAll(), DB_OK);
    makeSelection();
    select->open(nullptr, 0, 0);
    ASSERT_EQ(shown(), "Bob");

    // Cancel in the question keeps the player.
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Cancel);
    typeKey('d');
    const platform::MessageBoxRequest& box = platform::shownMessageBoxes().back();
    EXPECT_EQ(box.text, "Are you sure you want to delete this player?");
    EXPECT_EQ(box.caption, "Delete Player");
    EXPECT_EQ(box.buttons, platform::MessageBoxButtons::OkCancel);
    EXPECT_EQ(box.icon, platform::MessageBoxIcon::Question);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_GE(game->playerDatabase.findPlayer("Bob"), 0);
    EXPECT_TRUE(std::filesystem::exists(path("Bob1.QVK")));

    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    // The button does the same as the key d used above; this time the question is answered with
    // OK.
    click(select, select->deleteButton);
    EXPECT_EQ(game->playerDatabase.findPlayer("Bob"), DB_NOT_FOUND);
    EXPECT_FALSE(std::filesystem::exists(path("Bob1.QVK")));
    EXPECT_EQ(select->nameCount, 2);
    // After a deletion the first remaining name is shown, alice of alice and Carl, and the radios
    // follow with her sex.
    EXPECT_EQ(shown(), "alice");
    EXPECT_EQ(markedSex(), 1);
    // Bob was only the name in the setting; choosePlayer was never called, so losing him forces no
    // new choice.
    EXPECT_TRUE(select->cancelButton->isEnabled()) << "Bob was not the current player";

    // A name that is not stored: Delete steps back as previous does, asking nothing.
    const size_t boxes = platform::shownMessageBoxes().size();
    select->showName("You");
    typeKey('d');
    EXPECT_EQ(shown(), "alice");
    EXPECT_EQ(platform::shownMessageBoxes().size(), boxes);

    // The last ones gone, the panel shows "You".
    for (int i = 0; i < 2; ++i) {
        // Each deletion asks once, so each needs an answer of its own. alice goes first, then
        // Carl.
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        typeKey('d');
    }
    EXPECT_EQ(select->nameCount, 0);
    EXPECT_EQ(shown(), "You");
}

TEST_F(SelectPlayerPanelTest, SexChosenAndCancelledIsForgottenChosenAndConfirmedIsKept) {
    openGame("Sex=1\nLastPlayer=Bob\n");
    addPlayers({{"Bob", 1}});
    makeSelection();
    select->open(nullptr, 0, 0);
    ASSERT_EQ(markedSex(), 1);

    click(select, select->firstSexPicture);
    EXPECT_EQ(markedSex(), 0) << "the portrait acts as its radio";
    EXPECT_EQ(game->sex, 0);
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(select->result(), PANEL_CANCEL);
    EXPECT_EQ(select->visible, 0);
    // Cancel brings back the sex that was in effect when the panel opened; the stored player was
    // not touched in the meantime.
    EXPECT_EQ(game->sex, 1);
    EXPECT_EQ(markedSex(), 1);
    EXPECT_EQ(game->playerDatabase.getSex(0), 1);

    select->open(nullptr, 0, 0);
    click(select, select->firstSexRadio);
    // A click on the words beside the radio counts too; on the marked radio it changes nothing.
    send(EVENT_MOUSE_DOWN, 12 + 60, 110, MOD_LEFT_BUTTON, select);
    // x is 72, still inside the first radio, which starts at 12 and is 66 wide.
    send(EVENT_MOUSE_UP, 12 + 60, 110, MOD_LEFT_BUTTON, select);
    EXPECT_EQ(markedSex(), 0);
    typeKey(KEY_ENTER);
    // Only OK carries the marked sex into the stored player and the setting.
    EXPECT_EQ(game->playerDatabase.getSex(0), 0);
    EXPECT_EQ(setting("Sex"), "0");
    EXPECT_EQ(markedSex(), 0);
}

TEST_F(SelectPlayerPanelTest, DeletingTheCurrentPlayerAtTheTableTakesCancelAway) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 1}, {"Carl", 1}});
    // This makes Bob the current player, which sets this deletion apart from the earlier one that
    // left Cancel enabled.
    ASSERT_EQ(game->choosePlayer("Bob"), 0);
    makeSelection();
    select->open(nullptr, 0, 1);
    ASSERT_TRUE(select->cancelButton->isEnabled());
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    typeKey('d');
    // With the current player gone there is nobody to go back to, so the panel now insists on a
    // choice and Escape has no effect.
    EXPECT_EQ(select->mustChoose, 1);
    EXPECT_FALSE(select->cancelButton->isEnabled());
    EXPECT_EQ(shown(), "Carl");
    typeKey(KEY_ESCAPE);
    EXPECT_EQ(select->visible, 1);
    typeKey(KEY_ENTER);
    EXPECT_STREQ(game->currentPlayerName, "Carl");
    // Carl keeps slot 1; deleting Bob from slot 0 does not move the others up.
    EXPECT_EQ(game->currentPlayer, 1);
}

// The table in a room of its own: the human at seat 5 with the current player's cash.
class SelectPlayerAtTableTest : public ShellPanelTest {
protected:
    // Call it after choosePlayer, since the table fills seat 5 from the current player. Building
    // the table also sets theTable, through which the panel's effects on the seats are expected to
    // arrive.
    void seat() {
        table = new PokerTable(tableRoom, game->services);
        table->init();
        ASSERT_EQ(theTable, table);
    }
    // The table is deleted ahead of the base class's own cleanup because it uses the game's
    // services, and the global is cleared so that no later test meets a dead table.
    void TearDown() override {
        delete table;
        theTable = nullptr;
        ShellPanelTest::TearDown();
    }
    // Valid only after seat(), as the table is null until then.
    Player& human() { return *table->getSeat(5); }
    FakeRoom tableRoom;
    PokerTable* table = nullptr;
};

TEST_F(SelectPlayerAtTableTest, ChangingPlayerSeatsTheNewOneWithHisCashAfterSavingTheOld) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 1}, {"Carl", 0}});
    // 250075 in hundredths becomes 2500 at the seat; the odd 75 does not reach the table.
    game->playerDatabase.setCash(1, 250075, WINNINGS_NONE);
    ASSERT_EQ(game->choosePlayer("Bob"), 0);
    seat();
    ASSERT_EQ(human().getKind(), PLAYER_HUMAN);
    ASSERT_EQ(human().getMoney(), 1000);
    // Differs from the 1000 Bob sat down with, so the 123400 found in his record later can only
    // have come from the table.
    human().setMoney(1234);
    makeSelection();
    select->open(nullptr, 0, 1);
    typeKey(RIGHT);
    ASSERT_EQ(shown(), "Carl");
    typeKey(KEY_ENTER);

    EXPECT_EQ(game->playerDatabase.getCash(0), 123400) << "Bob's money from the table";
    EXPECT_STREQ(game->currentPlayerName, "Carl");
    EXPECT_EQ(human().getKind(), PLAYER_HUMAN);
    EXPECT_EQ(human().getMoney(), 2500);
    EXPECT_EQ(human().getPersonality(), 11) << "Carl's sex is 0";
    // Carl has no saved game, so he is put straight into seat 5 of the running table and there is
    // nothing to resume.
    EXPECT_EQ(game->resumeTable, nullptr);
    EXPECT_TRUE(tableRoom.dealPanelShown);
    // Bob must not remain anywhere: seat 5 is the only human one.
    for (int seatNumber = 0; seatNumber < 8; ++seatNumber)
        if (seatNumber != 5) {
            EXPECT_NE(table->getSeat(seatNumber)->getKind(), PLAYER_HUMAN) << seatNumber;
        }
}

TEST_F(SelectPlayerAtTableTest, ChangingToAPlayerWithASavedGameRebuildsTheTableFromIt) {
    openGame("LastPlayer=Bob\n");
    addPlayers({{"Bob", 1}, {"Carl", 1}});
    ASSERT_EQ(game->choosePlayer("Bob"), 0);
    auto* saved = new SavedTableRecord;
    std::snprintf(saved->playerName, sizeof saved->playerName, "Carl");
    // The human's money in the record is 1000, the amount a new player such as Carl has at a
    // table.
    saved->kind[2] = PLAYER_HUMAN;
    saved->personality[2] = 12;
    saved->money[2] = 1000;
    saved->stakesMultiplier = 3;
    // Slot 1 is Carl's, and the record's name has to match the slot's player or the save is
    // refused.
    ASSERT_EQ(game->playerDatabase.saveAllWithGame(1, saved), DB_OK);
    releaseSavedTable(saved);
    // Built while Bob is current, and he has no saved game, so Carl's file is still waiting when
    // the panel switches to him.
    seat();
    makeSelection();
    select->open(nullptr, 0, 1);
    typeKey(RIGHT);
    typeKey(KEY_ENTER);

    // The saved game is not applied to the running table. It waits in resumeTable while the game
    // is sent to the poker room, where a new table can be built from it.
    ASSERT_NE(game->resumeTable, nullptr);
    EXPECT_EQ(game->resumeTable->stakesMultiplier, 3);
    EXPECT_EQ(game->nextRoomId, ROOM_POKER);
    // This differs from the previous test, where the new player was seated at once.
    EXPECT_EQ(human().getKind(), PLAYER_EMPTY) << "the table is left empty for the rebuilt one";
}

} // namespace
