/*
 * Checks the amount text and the reset of the room's globals on their own, then the confirmation,
 * tournament winner and Hall notice panels at a running table. The panel tests queue their work: a
 * step opens a panel and checks its contents, showFor saves a picture, a step presses a key, and
 * waitFor holds the later steps until the answer has taken effect. play() then runs the whole
 * queue. Objects used by several steps are static, so they outlive the step that sets them up.
 */
#include "support/TableRoomGame.h"

#include "engine/Globals.h"
#include "engine/IniFile.h"
#include "engine/PokerApp.h"
#include "engine/ProfileFile.h"
#include "engine/TextLabel.h"
#include "tableroom/ConfirmPanel.h"
#include "tableroom/HallMilestone.h"
#include "tableroom/HallNoticeOkButton.h"
#include "tableroom/HallNoticePanel.h"
#include "tableroom/RoomPokerScript.h"
#include "tableroom/TournamentWinnerOkButton.h"
#include "tableroom/TournamentWinnerPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tablegame;

TEST(HallAmountTextTest, TheMagnitudeInWholeDollarsWithThousandsGroups) {
    struct Case {
        int64_t amount;
        const char* text;
    };
    // The sign is dropped, so -39930 reads like 39930. In the last case one operand is widened
    // before the addition: 2147483647 twice is 4294967294, divided by 100 is 42949672, and less
    // 10000 is 42939672.
    for (const Case& c : {Case{0, "$0"}, Case{999, "$999"}, Case{-999, "$999"}, Case{1000, "$1,000"},
                          Case{-39930, "$39,930"}, Case{999999, "$999,999"}, Case{1000000, "$1,000,000"},
                          Case{5000000, "$5,000,000"}, Case{42939672, "$42,939,672"},
                          // The largest cash and bank of a player, which a 32-bit sum would turn negative.
                          Case{(int64_t(INT32_MAX) + INT32_MAX) / 100 - 10000, "$42,939,672"}}) {
        char text[48];
        hallAmountText(c.amount, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.amount;
    }
}

TEST(TableRoomGlobalsTest, TheResetForgetsTheRoomAndTheMilestone) {
    // Any address that is not null will do to show that the reset clears the pointer; the test
    // never follows it.
    currentPokerRoom = reinterpret_cast<RoomPoker*>(&hallMilestone);
    hallMilestone = 2;
    resetGlobals();
    EXPECT_EQ(currentPokerRoom, nullptr);
    EXPECT_EQ(hallMilestone, 0);
}

// A question that counts its answers.
class CountedQuestion : public ConfirmQuestion {
public:
    // Counters instead of flags, so that an answer delivered twice would show.
    void yes() override { ++yeses; }
    void no() override { ++noes; }
    int yeses = 0;
    int noes = 0;
};

// A script that a panel wakes.
class Sleeper : public Script {
public:
    // Adds nothing to Script::run, since the test looks only at wakeTick to tell whether the panel
    // woke the script.
    void run(int newState) override { Script::run(newState); }
};

class NoticePanelsTest : public TableRoomGame {
protected:
    // Lets frames pass first, so that the picture holds the panel as drawn. The name is copied
    // into the step, which runs after this function has returned.
    void showFor(const std::string& picture) {
        letFramesPass(picture + " drawn");
        step(picture, [this, picture] { EXPECT_TRUE(saveFrame(picture)); });
    }
    static ConfirmPanel& confirm() { return *room()->confirmPanel; }
    static ProfileFile& settings() { return *theApp->settings; }
};

TEST_F(NoticePanelsTest, TheConfirmationAsksAQuestionAndItsAnswersDoWhatTheQuestionSays) {
    atTheTable();
    static CountedQuestion question;
    // A static keeps its counts if the test is run again in the same process, so it starts fresh
    // here.
    question = CountedQuestion();
    step("a question of its own", [] {
        question.mode = CONFIRM_RESET_PLAYER;
        std::snprintf(question.title, sizeof question.title, "Reset Player");
        std::snprintf(question.lines[0], sizeof question.lines[0], "Are you sure you want to reset");
        std::snprintf(question.lines[1], sizeof question.lines[1], "%s's", "Bob");
        std::snprintf(question.lines[2], sizeof question.lines[2], "bank and statistics?");
        room()->confirmation.ask(question);
        EXPECT_EQ(theGame->currentRoom->modal(), room()->confirmPanel);
        EXPECT_EQ(confirm().mode, CONFIRM_RESET_PLAYER);
        // 0 means not answered yet; the answer later turns it into PANEL_CANCEL or PANEL_OK.
        EXPECT_EQ(confirm().result(), 0);
        EXPECT_STREQ(confirm().titleLabel->text(), "Reset Player");
        EXPECT_STREQ(confirm().lineLabels[1]->text(), "Bob's");
        EXPECT_EQ(confirm().backgroundId, ConfirmPanel::BACKGROUND);
    });
    showFor("confirm-reset-player.png");
    // Character 27 is Escape and answers no; 13, used further down, is Enter and answers yes.
    step("no", [this] { backend().character(backend().now, 27); });
    waitFor("answered no", [] { return question.noes == 1; });
    step("no changes nothing else", [] {
        EXPECT_EQ(question.yeses, 0);
        EXPECT_EQ(confirm().result(), PANEL_CANCEL);
        EXPECT_EQ(theGame->currentRoom->modal(), nullptr);
        // The same object is asked again without clearing its counts, which is why noes is still
        // expected to be 1 after the yes.
        room()->confirmation.ask(question);
    });
    step("yes", [this] { backend().character(backend().now, 13); });
    waitFor("answered yes", [] { return question.yeses == 1; });
    step("yes once", [] {
        EXPECT_EQ(question.noes, 1);
        EXPECT_EQ(confirm().result(), PANEL_OK);
    });

    // Clearing the high scores of the tournament on show.
    step("scores on show", [] {
        // The key holds the same 4 and 2 that showHighScores gets below, so the entry belongs to
        // the scores on show, the ones a yes will clear.
        settings().writeInt("PokerHighScore_4_2_1", 50000);
        settings().writeString("PokerHighName_4_2_1", "Bob");
        table()->showHighScores(4, 2);
        confirm().ask("Are you sure you want to\nclear the high scores for\nthis tournament?",
                      CONFIRM_CLEAR_HIGH_SCORES, "Clear High Scores");
        EXPECT_STREQ(confirm().titleLabel->text(), "Clear High Scores");
        // A text given in one piece is not spread over the line labels: the second one is empty
        // and no longer holds "Bob's" from the question before.
        EXPECT_STREQ(confirm().lineLabels[1]->text(), "");
        EXPECT_EQ(confirm().mode, CONFIRM_CLEAR_HIGH_SCORES);
    });
    showFor("confirm-clear-high-scores.png");
    step("no keeps them", [this] { backend().character(backend().now, 27); });
    waitFor("answered", [] { return confirm().result() == PANEL_CANCEL; });
    step("kept", [] {
        EXPECT_EQ(settings().getInt("PokerHighScore_4_2_1", -1), 50000);
        confirm().ask("Clear?", CONFIRM_CLEAR_HIGH_SCORES, "Clear High Scores");
    });
    step("yes clears them", [this] { backend().character(backend().now, 13); });
    waitFor("answered", [] { return confirm().result() == PANEL_OK; });
    step("cleared", [] {
        char name[16];
        settings().getString("PokerHighName_4_2_1", "?", name, sizeof name);
        EXPECT_STREQ(name, "Empty");
        // Clearing writes an empty entry instead of removing it: a missing key would give the
        // defaults, -1 here and "?" for the name.
        EXPECT_EQ(settings().getInt("PokerHighScore_4_2_1", -1), 0);
        EXPECT_EQ(table()->highScoreGame, 4) << "the same table is shown again";
        EXPECT_EQ(table()->highScoreLevel, 2);
    });
    EXPECT_EQ(play(), 0);
}

// One amount or two: the background, the OK button's place and the second amount follow; the OK pays
// the buy-in to the winner, ends the tournament and wakes the waiting script.
TEST_F(NoticePanelsTest, TheTournamentWinnerPanelPaysThePrizeAndWakesTheScript) {
    atTheTable();
    static Sleeper* sleeper = nullptr;
    struct Layout {
        int twoAmounts;
        int background;
        int okY;
        const char* picture;
    };
    // The loop only queues the steps of both rounds, so each step that needs the layout takes its
    // own copy.
    for (const Layout& layout : {Layout{0, 2148, 98, "tournament-winner.png"},
                                 Layout{1, 2149, 146, "tournament-winner-high-score.png"}}) {
        step(std::string("a tournament won ") + layout.picture, [layout] {
            table()->startTournament(16, 5000, 0);
            table()->tournamentWinner = 3;
            table()->getSeat(3)->setMoney(40000);
            TournamentWinnerPanel& panel = *room()->tournamentWinnerPanel;
            panel.setLayout(layout.twoAmounts);
            panel.setName("Felix");
            panel.setAmount("$5,000");
            panel.setSecondAmount("$40,000");
            // The first round's script can go now: that round ended with the panel's scriptToWake
            // at null, so the panel no longer points to it.
            delete sleeper;
            sleeper = new Sleeper;
            panel.open(sleeper);
            EXPECT_EQ(theGame->currentRoom->modal(), &panel);
            EXPECT_EQ(panel.backgroundId, layout.background);
            EXPECT_EQ(panel.winnerOkButton->x(), 24);
            EXPECT_EQ(panel.winnerOkButton->y(), layout.okY);
            EXPECT_EQ(panel.secondAmountLabel->isVisible(), layout.twoAmounts);
            EXPECT_STREQ(panel.nameLabel->text(), "Felix");
            // Still 0 while the panel is open; only the OK may wake the script.
            EXPECT_EQ(sleeper->wakeTick, 0);
        });
        showFor(layout.picture);
        step("OK", [this] { backend().character(backend().now, ' '); });
        // The end of the tournament is the sign that the OK has done its work, so the checks on
        // the panel and the script wait for it.
        waitFor("the prize paid", [] { return !table()->isTournament(); });
        step("after the OK", [] {
            EXPECT_EQ(theGame->currentRoom->modal(), nullptr);
            EXPECT_NE(sleeper->wakeTick, 0) << "the script is woken";
            EXPECT_EQ(room()->tournamentWinnerPanel->scriptToWake, nullptr);
        });
    }
    step("done", [] {
        delete sleeper;
        sleeper = nullptr;
    });
    EXPECT_EQ(play(), 0);
}

TEST_F(NoticePanelsTest, TheHallNoticeShowsTheHallOfItsStatus) {
    atTheTable();
    step("statuses", [] {
        HallNoticePanel& notice = *room()->hallNoticePanel;
        // Only status 1 has a background of its own; 2 and 0 share the other. Ending on 0 shows
        // that it does not fall back to the picture of status 1.
        for (int16_t status : {1, 2, 0}) {
            notice.setHall(status);
            EXPECT_EQ(notice.backgroundId, status == 1 ? 3160 : 3161) << status;
        }
        // The places and the font do not depend on the status, so they are checked once, after the
        // last change.
        EXPECT_EQ(notice.hallOkButton->x(), 197);
        EXPECT_EQ(notice.hallOkButton->y(), 288);
        EXPECT_EQ(notice.nameLabel->fontId(), 11);
        EXPECT_EQ(notice.amountLabel->y(), 178);
    });
    EXPECT_EQ(play(), 0);
}

} // namespace
