/*
 * Plays whole hands in a running table room and checks what follows between them: the next deal,
 * the bankroll written to file, the Hall of Fame and Shame, and the no-cash box. A test body
 * queues named steps and waits, and play() at its end runs them in order, so code inside a lambda
 * runs later than the lines around it. Hands are held open by holdHand, which lets a step change
 * money or loans in mid-hand before the settlement sees them. Seat money is in dollars, while the
 * player database counts cents.
 */
#include "support/TableRoomGame.h"

#include "casino/PlayerDatabase.h"
#include "engine/InputEvent.h"
#include "engine/TextLabel.h"
#include "tableroom/HallMilestone.h"
#include "tableroom/HallNoticePanel.h"
#include "tableroom/NoCashMessage.h"
#include "tableroom/RoomPokerScript.h"

#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace tablegame;
using platform::MessageBoxAnswer;

// The live database of the running game, by reference, so a change made here is what the game
// itself sees at the end of the hand.
PlayerDatabase& players() {
    return TableRoomGame::game()->playerDatabase;
}

int16_t slot() {
    return TableRoomGame::game()->currentPlayer;
}

// The player file as a fresh program would read it.
PlayerDatabase storedPlayers() {
    // Scanning into a new object leaves the game's memory out of it: a value found here must have
    // reached the files.
    PlayerDatabase stored;
    stored.scanFiles();
    return stored;
}

class HandCycleTest : public TableRoomGame {
protected:
    // A hand dealt and held under way; the action runs during it; then the hand ends.
    void handWith(const std::string& name, std::function<void()> during) {
        // The release is a step of its own, so whatever the action sets is in place before the
        // hand can end.
        dealAndHold();
        step(name, std::move(during));
        step(name + ": the hand ends", [] { holdHand = false; });
    }
    // Releasing a hand does not finish it; results are checked after this wait, when the table is
    // ready for another deal.
    void nextHandAwaited(const std::string& name) { waitFor(name + ": between hands", waitingForTheDeal); }

    struct Milestone {
        const char* name;
        // In dollars, unlike the bank below: the fame case's 5001000 is $5,001,000, the shame
        // case's 2000 is $20.
        int32_t money;
        int32_t bankCents;
        // How many loans to take, counted up from company 0.
        int loans;
        // Caption and text joined by a colon and a space, as lastBox() gives them.
        const char* box;
        int background;
        const char* amount;
    };
    // Broken the bank or lost it all: the box between hands, a fresh table room, the Hall notice with
    // the figures from before the retirement, the record written and the player starting again.
    void reachMilestone(const Milestone& c) {
        atTheTable();
        handWith(c.name, [c] {
            // Set after the ante is paid. The pot goes to the first seat, not to the human, so
            // this amount stands when the hand ends.
            human()->setMoney(c.money);
            players().setBank(slot(), c.bankCents);
            for (int company = 0; company < c.loans; ++company)
                players().takeLoan(slot(), company);
            // The answer is queued before the box exists, because the box comes up between steps,
            // once the hand has ended.
            platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        });
        // The room is replaced on the way to the notice, so the room and its panel are tested
        // before the modal is compared.
        waitFor("the notice", [] {
            return room() && room()->hallNoticePanel &&
                   theGame->currentRoom->modal() == room()->hallNoticePanel;
        });
        // By now the player is already reset, so the amount on the notice can't be read back from
        // the database; it has to have been kept from before.
        step("the notice's contents", [this, c] {
            EXPECT_EQ(lastBox(), c.box);
            HallNoticePanel& notice = *room()->hallNoticePanel;
            EXPECT_EQ(notice.backgroundId, c.background);
            EXPECT_STREQ(notice.nameLabel->text(), "You");
            EXPECT_STREQ(notice.amountLabel->text(), c.amount);
            EXPECT_EQ(hallMilestone, 0);
            EXPECT_FALSE(tableBuilt()) << "the table waits for the player";
            EXPECT_TRUE(std::filesystem::exists(path("You1.QVR")));
            EXPECT_EQ(players().getCash(slot()), PlayerDatabase::START_CASH);
            EXPECT_EQ(players().getBank(slot()), PlayerDatabase::START_BANK);
            EXPECT_EQ(players().getLoanCount(slot()), 0);
        });
        // The picture saved next needs the notice on the screen, not just set as the modal.
        letFramesPass("the notice drawn");
        step("the notice seen", [this, c] {
            EXPECT_TRUE(saveFrame(std::string("hall-notice-") + c.name + ".png"));
            backend().character(backend().now, 13);
        });
        // The notice is itself a modal and may still be up, so it is excluded; otherwise this wait
        // could pass before it closes. A table already built also ends the wait.
        waitFor("the player", [] {
            return (isModalUp() && theGame->currentRoom->modal() != room()->hallNoticePanel) || tableBuilt();
        });
        step("the player chosen", [this] { chooseThePlayerOffered(); });
        waitFor("the fresh table", waitingForTheDeal);
        step("a fresh start", [] { EXPECT_EQ(human()->getMoney(), 1000); });
        EXPECT_EQ(play(), 0);
    }
};

TEST_F(HandCycleTest, HandAfterHandTheDealLeadsToThePlayScriptAndBack) {
    atTheTable();
    step("between hands", [] {
        EXPECT_EQ(handsDealt, 0);
        EXPECT_EQ(human()->getMoney(), 1000);
    });
    handWith("first hand", [] {
        // Eight seats ante $10: the human falls from 1000 to 990 and the pot holds 80. The first
        // seat, also at 990, then wins it and ends at 1070.
        EXPECT_EQ(human()->getMoney(), 990) << "the ante is in the pot";
        EXPECT_EQ(table()->pot.potTotal(), 80);
    });
    nextHandAwaited("first hand");
    step("after the first hand", [] {
        EXPECT_EQ(handsEnded, 1);
        EXPECT_EQ(table()->getSeat(0)->getMoney(), 1070) << "the pot went to the first seat";
        // $990 at the table is 99000 cents in the file.
        EXPECT_EQ(storedPlayers().getCash(0), 99000) << "the human's bankroll is written";
    });
    handWith("second hand", [] {});
    nextHandAwaited("second hand");
    step("after the second hand", [] { EXPECT_EQ(handsEnded, 2); });
    EXPECT_EQ(play(), 0);
}

// A family whose scripts are not built deals nothing and ends its hand at once: the table never
// stays in a hand nobody plays.
TEST_F(HandCycleTest, AFamilyWithoutItsScriptsEndsTheHandAtOnce) {
    atTheTable();
    step("deal without scripts", [] {
        // Every family as one whose scripts are not built yet.
        setHandScriptMakers([](GameFamily) -> Script* { return nullptr; },
                            [](GameFamily) -> Script* { return nullptr; });
        // The hand counts as begun right after this call, even with no script; its end comes
        // later, which is why the next step waits for it.
        startHand();
        EXPECT_EQ(table()->isHandOver(), 0);
    });
    waitFor("between hands again", [] { return waitingForTheDeal() && table()->isHandOver(); });
    EXPECT_EQ(play(), 0);
}

// The bank stays at its starting value, and $5,001,000 is $5,000,000 more than the $1,000 a new
// player sits down with.
TEST_F(HandCycleTest, BrokenTheBankLeadsToTheHallOfFameAndAFreshStart) {
    reachMilestone({"fame", 5001000, PlayerDatabase::START_BANK, 0, "Hall of Fame: You have broken the bank!",
                    3160, "$5,000,000"});
}

// Having lost it all does not mean having nothing: $50 at the table and $20 in the bank still
// count, with three loans taken.
TEST_F(HandCycleTest, LostItAllLeadsToTheHallOfShameAndAFreshStart) {
    reachMilestone({"shame", 50, 2000, 3, "Hall of Shame: You have lost it all!", 3161, "$39,930"});
}

// A Hall record that cannot be written is told before the notice, and the player starts again all
// the same.
TEST_F(HandCycleTest, AHallRecordThatCannotBeWrittenIsToldAndThePlayerStartsAgain) {
    // Takes every file name the record could use, before the game starts, so the write must fail.
    for (int n = 1; n <= 999; ++n)
        writeFile("You" + std::to_string(n) + ".QVR", "");
    atTheTable();
    // Two boxes follow this hand, the milestone and the failed record, so two answers are queued.
    handWith("fame", [] {
        human()->setMoney(5001000);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    });
    waitFor("the notice", [] { return room() && theGame->currentRoom->modal() == room()->hallNoticePanel; });
    step("told, reset, announced", [this] {
        const auto& boxes = platform::shownMessageBoxes();
        // Checked first because the lines below index back from the end.
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[boxes.size() - 2].caption, "Hall of Fame");
        EXPECT_EQ(boxes.back().caption, "Hall Record");
        EXPECT_EQ(boxes.back().text,
                  "You could not be saved: the file names You1.QVR to You999.QVR are all taken.");
        EXPECT_EQ(players().getCash(slot()), PlayerDatabase::START_CASH);
        EXPECT_STREQ(room()->hallNoticePanel->amountLabel->text(), "$5,000,000");
        backend().character(backend().now, 13);
    });
    waitFor("the player", [] {
        return (isModalUp() && theGame->currentRoom->modal() != room()->hallNoticePanel) || tableBuilt();
    });
    step("the player chosen", [this] { chooseThePlayerOffered(); });
    waitFor("the fresh table", waitingForTheDeal);
    EXPECT_EQ(play(), 0);
}

TEST_F(HandCycleTest, TheNoCashBoxTellsWhereMoneyIsLeft) {
    atTheTable();
    step("the box by bank and loans", [] {
        struct Case {
            int32_t bankCents;
            int loans;
            const char* text;
        };
        // A dollar in the bank is announced even with three loans out. With 50 cents the box
        // points to loans while fewer than three are taken, and with three no box comes.
        for (const Case& c : {Case{100, 3, "You have run out of cash, but have money available at the ATM."},
                              Case{50, 2, "You have run out of cash, but have loans available at the ATM."},
                              Case{50, 0, "You have run out of cash, but have loans available at the ATM."},
                              Case{50, 3, nullptr}}) {
            players().setBank(slot(), c.bankCents);
            // Sets every company one way or the other, so no loan carries over: two loans after
            // three means company 2 is repaid.
            for (int company = 0; company < 3; ++company) {
                if (company < c.loans)
                    players().takeLoan(slot(), company);
                else
                    players().repayLoan(slot(), company);
            }
            // The count shows a box that should not have come as well as one that is missing. An
            // answer is queued only where a box is due.
            const size_t before = platform::shownMessageBoxes().size();
            if (c.text)
                platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
            showNoCashMessage();
            ASSERT_EQ(platform::shownMessageBoxes().size(), before + (c.text ? 1 : 0)) << c.bankCents;
            if (c.text) {
                EXPECT_EQ(platform::shownMessageBoxes().back().caption, "No Cash");
                EXPECT_EQ(platform::shownMessageBoxes().back().text, c.text);
                EXPECT_EQ(platform::shownMessageBoxes().back().icon, platform::MessageBoxIcon::Information);
            }
        }
        // Back to no loans and a full bank, so the box after the next hand must speak of money at
        // the ATM.
        for (int company = 0; company < 3; ++company)
            players().repayLoan(slot(), company);
        players().setBank(slot(), PlayerDatabase::START_BANK);
    });
    // Between hands the box comes for a seated player out of cash, never for one who stood up or
    // plays a tournament.
    handWith("out of cash", [] {
        // No whole dollar is left at the seat, while 99 cents remain in the player's cash and must
        // still be there after the hand.
        human()->setMoney(0);
        players().setCash(slot(), 99, WINNINGS_NONE);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    });
    nextHandAwaited("out of cash");
    step("told", [] {
        EXPECT_EQ(players().getCash(slot()), 99);
        EXPECT_EQ(lastBox(), "No Cash: You have run out of cash, but have money available at the ATM.");
    });
    // The number of boxes so far is parked in seat 1's reserve, since a local variable would be
    // gone by the step that compares it.
    handWith("stood up", [] {
        const size_t boxes = platform::shownMessageBoxes().size();
        human()->setKind(PLAYER_EMPTY);
        // Counted after the hand.
        table()->getSeat(1)->setReserve(int32_t(boxes));
    });
    nextHandAwaited("stood up");
    step("not told", [] {
        EXPECT_EQ(platform::shownMessageBoxes().size(), size_t(table()->getSeat(1)->getReserve()));
        // Clears the borrowed reserve and seats the human again at seat 5 before the tournament
        // starts.
        table()->getSeat(1)->setReserve(0);
        table()->getSeat(5)->setKind(PLAYER_HUMAN);
        table()->startTournament(16, 10, 0);
    });
    handWith("in a tournament", [] {
        // Both money and reserve go to zero, so the human has nothing left to play with and the
        // missing box is due to the tournament.
        human()->setMoney(0);
        human()->setReserve(0);
        table()->getSeat(1)->setReserve(int32_t(platform::shownMessageBoxes().size()));
    });
    nextHandAwaited("in a tournament");
    step("not told in a tournament", [] {
        EXPECT_EQ(players().getCash(slot()), 99);
        EXPECT_EQ(platform::shownMessageBoxes().size(), size_t(table()->getSeat(1)->getReserve()));
    });
    EXPECT_EQ(play(), 0);
}

} // namespace
