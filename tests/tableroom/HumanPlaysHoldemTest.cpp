#include "support/TableRoomGame.h"

#include "engine/InputEvent.h"
#include "engine/PictureView.h"
#include "engine/TextLabel.h"
#include "table/GameList.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/CallButton.h"
#include "tableroom/RaiseButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace tablegame;

// Long enough for the computer players' turns and clips and a whole hand between two of the
// human's turns.
constexpr uint64_t A_HAND = 600000;

// "$1,234,567": the amounts as a player reads them.
std::string dollars(int64_t amount) {
    std::string digits = std::to_string(amount);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), ",");
    return "$" + digits;
}

class HumanPlaysHoldemTest : public TableRoomGame {
protected:
    static ActionPanel& actionPanel() { return *room()->actionPanel; }
    static BetPanel& betPanel() { return *room()->betPanel; }

    // The human's turn has come: the action panel is up. Between hands the next one is dealt.
    static bool humansTurn() {
        if (waitingForTheDeal()) {
            startHand();
            return false;
        }
        return room()->actionPanel->visible != 0;
    }

    // A Friday Night Texas Hold'em table played by the real deal and play scripts.
    void atAHoldemTable() {
        atTheTable();
        step("Texas Hold'em at Friday Night, its own scripts", [] {
            handleMenuCommand(nullptr, CMD_FRIDAY_TEXAS_HOLDEM);
            setHandScriptMakers(nullptr, nullptr);
            ASSERT_EQ(table()->getGame(), GAME_FRIDAY_TEXAS_HOLDEM);
        });
    }
    void waitLong(const std::string& name, std::function<bool()> ready) {
        step(
            name, std::move(ready), [] {}, A_HAND);
    }
    void press(char key) { backend().character(backend().now, key); }

    // What the panel must read at the human's turn, from the pot and the money.
    struct Reading {
        int32_t money = 0;
        int32_t owed = 0;
    };
    static Reading expectTexts() {
        Reading r;
        r.money = human()->getMoney();
        r.owed = std::min(table()->pot.amountToCall() * table()->getChipUnit(), r.money);
        const ActionPanel& a = actionPanel();
        EXPECT_EQ(a.callButton->pictureId(), r.owed > 0 ? 3301 : 3302);
        EXPECT_EQ(a.raiseButton->pictureId(), r.owed > 0 ? 3303 : 3304);
        EXPECT_STREQ(a.callLabel->text(), r.owed > 0 ? ("Call " + dollars(r.owed)).c_str() : "");
        EXPECT_STREQ(a.moneyLabel->text(), r.money > 0 ? dollars(r.money).c_str() : "");
        EXPECT_STREQ(a.raiseLabel->text(), r.owed > 0 ? "Raise" : "Open");
        EXPECT_EQ(a.raiseLabel->fontId(), a.raiseButton->isEnabled() ? 6 : 13);
        return r;
    }
};

// A scripted human plays hands through the action and bet panels: checks or calls, bets or raises
// with chips, folds, and cancels a raise before folding. At each turn the panel reads what is owed
// and the money; each choice moves the human's money by what it costs.
TEST_F(HumanPlaysHoldemTest, TheHumanChecksCallsRaisesAndFoldsThroughThePanels) {
    enum Move { CHECK_OR_CALL, BET_OR_RAISE, FOLD, CANCEL_THEN_FOLD };
    // The table's spread: bets of $5 to $25 before the flop and on it, to $50 on the turn and the
    // river. betText null: the chips reach the round's maximum.
    struct Turn {
        const char* name;
        Move move;
        const char* chips;
        const char* betText;
    };
    static const Turn plan[] = {
        {"check or call", CHECK_OR_CALL, "", ""},
        {"bet or raise the minimum", BET_OR_RAISE, "1", "$5 (Min)"},
        {"check or call again", CHECK_OR_CALL, "", ""},
        {"bet or raise two $5 chips", BET_OR_RAISE, "22", "$10"},
        {"bet or raise to the cap", BET_OR_RAISE, "44", nullptr},
        {"fold", FOLD, "", ""},
        {"cancel the raise, then fold", CANCEL_THEN_FOLD, "", ""},
    };
    atAHoldemTable();
    // Shared between the steps of one turn.
    static Reading reading;
    static int32_t expectedMoney = 0;
    static int calls = 0, checks = 0, bets = 0, folds = 0;
    calls = checks = bets = folds = 0;
    for (const Turn& turn : plan) {
        const std::string name = turn.name;
        waitLong(name + ": the human's turn", humansTurn);
        step(name + ": the panel reads the pot", [this, turn] {
            reading = expectTexts();
            expectedMoney = reading.money - reading.owed;
            const bool raising = turn.move == BET_OR_RAISE || turn.move == CANCEL_THEN_FOLD;
            if (raising && !actionPanel().raiseButton->isEnabled()) {
                // The pot allows no raise now: the human calls instead.
                press('c');
                return;
            }
            switch (turn.move) {
            case CHECK_OR_CALL:
                ++(reading.owed > 0 ? calls : checks);
                press('c');
                break;
            case FOLD:
                expectedMoney = reading.money;
                press('f');
                break;
            default:
                press(reading.owed > 0 ? 'r' : 'o');
                break;
            }
        });
        if (turn.move == BET_OR_RAISE || turn.move == CANCEL_THEN_FOLD) {
            waitFor(name + ": the bet panel or the call",
                    [] { return betPanel().visible || human()->getMoney() == expectedMoney; });
            step(name + ": the chips", [this, turn] {
                BetPanel& b = betPanel();
                if (!b.visible)
                    return;
                EXPECT_EQ(b.backgroundId, reading.owed > 0 ? 3405 : 3400);
                EXPECT_EQ(b.getBet(), 0);
                EXPECT_STREQ(b.moneyLeftLabel->text(), dollars(reading.money - reading.owed).c_str());
                if (turn.move == CANCEL_THEN_FOLD) {
                    press(char(KEY_ESCAPE));
                    return;
                }
                for (const char* chip = turn.chips; *chip; ++chip)
                    press(*chip);
            });
            waitFor(name + ": the bet built", [] { return !betPanel().visible || betPanel().getBet() > 0; });
            step(name + ": the bet placed", [this, turn] {
                BetPanel& b = betPanel();
                if (!b.visible || turn.move == CANCEL_THEN_FOLD)
                    return;
                const int32_t bet = b.getBet();
                EXPECT_EQ(b.minimum, 5);
                EXPECT_TRUE(b.maximum == 25 || b.maximum == 50) << b.maximum;
                if (turn.betText) {
                    EXPECT_STREQ(b.betLabel->text(), turn.betText);
                } else {
                    EXPECT_EQ(bet, b.maximum);
                    EXPECT_EQ(b.betLabel->text(), dollars(bet) + " (Max)");
                }
                EXPECT_STREQ(b.moneyLeftLabel->text(), dollars(reading.money - reading.owed - bet).c_str());
                expectedMoney -= bet;
                ++bets;
                press(char(KEY_ENTER));
            });
        }
        if (turn.move == CANCEL_THEN_FOLD) {
            waitFor(name + ": back to the action panel",
                    [] { return actionPanel().visible || human()->getMoney() == expectedMoney; });
            step(name + ": the same texts, then fold", [this] {
                if (!actionPanel().visible)
                    return;
                EXPECT_FALSE(betPanel().visible);
                const Reading again = expectTexts();
                EXPECT_EQ(again.owed, reading.owed);
                expectedMoney = reading.money;
                press('f');
            });
        }
        waitFor(name + ": paid",
                [] { return !actionPanel().visible && human()->getMoney() == expectedMoney; });
        if (turn.move == FOLD || turn.move == CANCEL_THEN_FOLD) {
            waitFor(name + ": folded", [] { return human()->isInHand() == IN_HAND_FOLDED; });
            step(name + ": counted", [] { ++folds; });
        }
    }
    waitLong("the last hand over", waitingForTheDeal);
    step("every kind of move made", [] {
        EXPECT_GE(calls + checks, 2);
        EXPECT_GE(bets, 2);
        EXPECT_GE(folds, 2);
    });
    EXPECT_EQ(play(), 0);
}

// In tutorial mode the human's turn comes with the advice marked on the panel and the hand named
// on the seat, and once the board is out, with the hint lines about it. The human calls until then.
TEST_F(HumanPlaysHoldemTest, InTutorialModeTheAdviceAndTheHintsShow) {
    atAHoldemTable();
    static bool hintsSeen = false;
    hintsSeen = false;
    waitLong("the first turn", humansTurn);
    letFramesPass("the turn drawn");
    step("the first turn saved", [this] { EXPECT_TRUE(saveFrame("table-tutorial-turn.png")); });
    for (int turn = 0; turn < 6; ++turn) {
        const std::string name = "turn " + std::to_string(turn);
        waitLong(name, humansTurn);
        step(name + ": advice and hints", [this] {
            const ActionPanel& a = actionPanel();
            EXPECT_EQ(a.bounds.left, 360);
            EXPECT_EQ(a.bounds.top, 100);
            EXPECT_TRUE(a.adviceMarker->isVisible());
            EXPECT_TRUE(human()->handNameLabel1.shown);
            if (hintsSeen || table()->boardSeat->cardCount() < 3) {
                press(hintsSeen ? 'f' : 'c');
                return;
            }
            EXPECT_TRUE(table()->hintLabel1.shown);
            EXPECT_GT(std::string(table()->hintLabel1.text).size(), 0u);
            hintsSeen = true;
            press('f');
        });
        waitLong(name + ": acted", [] { return !actionPanel().visible; });
    }
    waitLong("the hand over", waitingForTheDeal);
    step("the hints seen", [] { EXPECT_TRUE(hintsSeen); });
    EXPECT_EQ(play("TutorialMode=1\n"), 0);
}

} // namespace
