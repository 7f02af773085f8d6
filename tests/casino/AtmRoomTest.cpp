// The ATM as a player uses it: the whole program headless, from the table to the teller and back.
#include "support/RoomInput.h"
#include "support/TableRoomGame.h"

#include "casino/RoomAtm.h"
#include "casino/RoomAtmScript.h"
#include "engine/Button.h"
#include "engine/PanelOkButton.h"
#include "engine/PokerApp.h"
#include "engine/TextLabel.h"
#include "engine/Trace.h"
#include "engine/WaveResource.h"
#include "engine/WaveSound.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"
#include "table/GameList.h"
#include "tableroom/ActionPanel.h"
#include "tableroom/BetPanel.h"
#include "tableroom/DealButton.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/DeclarePanel.h"
#include "tableroom/DrawPanel.h"
#include "tableroom/FoldButton.h"
#include "tableroom/GameChoiceButton.h"
#include "tableroom/MatchPotButton.h"
#include "tableroom/MatchPotPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tablegame;
using platform::MessageBoxAnswer;
using S = RoomAtmScript;

// The ATM room while it is the current room, otherwise null. It is looked up anew at each use,
// because the program changes rooms while a test runs.
RoomAtm* atm() {
    return theGame ? dynamic_cast<RoomAtm*>(theGame->currentRoom) : nullptr;
}

// The script's state, or -1 when the ATM is not the current room or has no script. The waits rely
// on this, as they ask during the change of rooms too.
int atmState() {
    RoomAtm* room = atm();
    return room && room->script ? room->script->state() : -1;
}

void command(int id) {
    handleMenuCommand(nullptr, id);
}

// Runs at once the states that pass on at the next frame, so that a step can type straight away.
void settle() {
    // At most ten steps are run, so a script stuck in a passing state cannot hang the test. A
    // state of -1 is not in the list below and returns too, which keeps atm()->script from being
    // read when there is no room.
    for (int n = 0; n < 10; ++n) {
        const int state = atmState();
        // States that hold a message for a time, such as WELCOME or WITHDRAW_WAIT, are not in the
        // list, so a test still finds them after press().
        if (state != S::LOAD && state != S::SHOW_KEYS && state != S::WITHDRAW && state != S::WITHDRAW_SHOW &&
            state != S::DEPOSIT && state != S::DEPOSIT_SHOW && state != S::LOANS &&
            state != S::BACK_FROM_LOANS)
            return;
        atm()->script->stepNow();
    }
}

// Keys of the keypad as commands: digits, "." the point, "C" Clear, "E" Enter.
void press(const std::string& keys) {
    for (char key : keys) {
        // Zero has a command of its own while 1 to 9 follow one another from CMD_ATM_DIGIT_1, so
        // '7' becomes that command plus 6. Other characters would end up in the digit branch too,
        // so the strings must hold digits, '.', 'C' and 'E' alone.
        if (key == '.')
            command(CMD_ATM_POINT);
        else if (key == 'C')
            command(CMD_ATM_CLEAR);
        else if (key == 'E')
            command(CMD_ATM_ENTER);
        else
            command(key == '0' ? CMD_ATM_DIGIT_0 : CMD_ATM_DIGIT_1 + (key - '1'));
        settle();
    }
}

// Empty when there is no ATM or no label, so a wait can compare it at any time.
std::string amountShown() {
    return atm() && atm()->amountLabel ? atm()->amountLabel->text() : "";
}

int64_t bankCents() {
    return int64_t(RoomAtm::bankDollars) * 100 + RoomAtm::bankCents;
}

int64_t cashCents() {
    return int64_t(RoomAtm::cashDollars) * 100 + RoomAtm::cashCents;
}

// Sets the room's own figures from cents and leaves the player's file alone. Division and
// remainder both cut toward zero, so a debt of -550 becomes -5 dollars and -50 cents, each with
// the sign, and bankCents() adds them up to -550 again.
void setFigures(int64_t cash, int64_t bank) {
    RoomAtm::cashDollars = int32_t(cash / 100);
    RoomAtm::cashCents = int32_t(cash % 100);
    RoomAtm::bankDollars = int32_t(bank / 100);
    RoomAtm::bankCents = int32_t(bank % 100);
}

struct Stored {
    int32_t cash, bank;
    int16_t loans;
};

// A fresh database scans the files, so the result is what was really saved and not what the game
// holds in memory. Amounts are in cents.
Stored stored() {
    PlayerDatabase files;
    files.scanFiles();
    const int16_t slot = files.findPlayer("You");
    return {files.getCash(slot), files.getBank(slot), files.getLoanCount(slot)};
}

// A missing view counts as hidden, since some buttons exist on certain screens only.
bool shown(const DisplayObject* view) {
    return view && view->isVisible();
}

int soundHeard() {
    WaveSound* player = theApp ? theApp->soundPlayer : nullptr;
    return player && player->currentSound ? player->currentSound->id : 0;
}

// Adds the trip to the ATM, the way back and the saving of pictures to the table room fixture.
// Commands act at once, whereas clicks and typed characters go to the backend for a later time and
// need a wait before their effect is checked.
class AtmRoomTest : public TableRoomGame {
protected:
    // A click on the middle of a panel's control, a while from now.
    void clickIn(const DialogPanel& panel, const DisplayObject* view, uint64_t after) {
        ASSERT_NE(view, nullptr);
        const int x = panel.bounds.left + view->x() + view->width() / 2;
        // A control's position counts from its panel, so the panel's corner is added. The menu
        // bar's height is added as well, because the backend's clicks count from above the bar.
        const int y = panel.bounds.top + view->y() + view->height() / 2 + platform::menuBarHeight();
        backend().click(backend().now + after, x, y, platform::BUTTON_LEFT);
    }
    // At the table with the cash in dollars and the bank in cents, then to the ATM's main screen.
    void toTheAtm(int32_t cashDollars, int32_t bankCents) {
        // Cash at the table is in whole dollars and the bank in cents: toTheAtm(200, 100000) gives
        // $200.00 and $1,000.00. Both are set before the command, since the ATM starts from them.
        step("to the ATM", [=] {
            human()->setMoney(cashDollars);
            game()->playerDatabase.setBank(game()->currentPlayer, bankCents);
            command(CMD_ATM);
        });
        waitFor("the ATM's main screen", [] { return atmState() == S::MAIN; });
    }
    void leaveTheAtm() {
        step("leave", [] {
            command(CMD_ATM_LEAVE);
            ASSERT_EQ(atmState(), S::GOODBYE);
            // Nothing more is taken while the goodbye shows.
            for (int ignored : {CMD_ATM_LEAVE, CMD_ATM_WITHDRAW, CMD_ATM_LOANS, CMD_ATM_DIGIT_1})
                command(ignored);
            EXPECT_EQ(atmState(), S::GOODBYE);
        });
        waitFor("back at the table", waitingForTheDeal);
    }
    void saveScreen(const std::string& name) {
        letFramesPass(name + " drawn", 100);
        step(name + " saved", [this, name] { EXPECT_TRUE(saveFrame("atm-" + name + ".png")); });
    }
};

TEST_F(AtmRoomTest, TheKeypadFillsTheAmountFromTheRightAndThePointMakesDollars) {
    atTheTable();
    toTheAtm(100, 500000);
    // Digits fill the amount from the cents up, so 123 is $1.23. The first point turns what was
    // typed into dollars and later digits fill the cents from the right: 5.5 is $5.05, and 5.123
    // keeps the last two, $5.23. The point after 10000000 would need $10,000,000, more than the
    // display holds, so the amount stays $100,000.00. A tenth digit is dropped as well.
    step("type", [] {
        const struct {
            const char* keys;
            const char* shown;
        } cases[] = {
            {"50000", "$500.00"},
            {"5.5", "$5.05"},
            {"5.50", "$5.50"},
            {"5..5", "$5.05"},
            {"123", "$1.23"},
            {"123.45", "$123.45"},
            {"5.123", "$5.23"},
            {"100000.5", "$100,000.05"},
            {"10000000.", "$100,000.00"},
            {"1234567890", "$1,234,567.89"},
            {"12C", "$0.00"},
            {"7C3", "$0.03"},
        };
        for (const auto& c : cases) {
            // Withdraw pressed during an entry starts a new one, so no amount carries over into
            // the next case. It pays nothing either: the bank still holds 500000 at the end.
            command(CMD_ATM_WITHDRAW);
            settle();
            ASSERT_EQ(atmState(), S::WITHDRAW_TYPING) << c.keys;
            press(c.keys);
            EXPECT_EQ(amountShown(), c.shown) << c.keys;
            EXPECT_EQ(atmState(), S::WITHDRAW_TYPING) << c.keys;
        }
        // An empty entry: Clear and Enter go back to the main screen, Withdraw does nothing.
        for (const char* keys : {"C", "E"}) {
            command(CMD_ATM_DEPOSIT);
            settle();
            press(keys);
            EXPECT_EQ(atmState(), S::MAIN) << keys;
        }
        command(CMD_ATM_WITHDRAW);
        settle();
        command(CMD_ATM_WITHDRAW);
        EXPECT_EQ(atmState(), S::WITHDRAW_TYPING);
        EXPECT_EQ(bankCents(), 500000) << "nothing was entered";
    });
    leaveTheAtm();
    EXPECT_EQ(play(), 0);
}

// Each transaction is written to the player's file at once; a refusal changes nothing.
TEST_F(AtmRoomTest, WithdrawalsAndDepositsStopAtTheBankTheCashAndTheDisplaysLimits) {
    atTheTable();
    toTheAtm(200, 100000);
    step("transactions", [] {
        // In cents: $9,999,999.99, the largest amount for the cash and the bank alike.
        constexpr int64_t LIMIT = 999999999;
        const char* const noBox = "";
        // Amounts are in cents, and an empty box text means that no message box may open. Asking
        // for more than there is leads to the wait state of that transaction. Going past the limit
        // instead opens a box and returns to the welcome: LIMIT - 99 plus 99 reaches the limit,
        // plus 100 is refused.
        const struct {
            const char* name;
            int transaction;
            int64_t cash, bank;
            const char* keys;
            int state;
            int64_t cashAfter, bankAfter;
            const char* box;
        } cases[] = {
            {"the whole bank", CMD_ATM_WITHDRAW, 20000, 100000, "100000E", S::WELCOME, 120000, 0, noBox},
            {"a cent more than the bank", CMD_ATM_WITHDRAW, 20000, 100000, "100001E", S::WITHDRAW_WAIT, 20000,
             100000, noBox},
            {"from a bank in debt", CMD_ATM_WITHDRAW, 20000, -550, "1E", S::WITHDRAW_WAIT, 20000, -550,
             noBox},
            {"all the cash", CMD_ATM_DEPOSIT, 20000, 100000, "20000E", S::WELCOME, 0, 120000, noBox},
            {"a cent more than the cash", CMD_ATM_DEPOSIT, 20000, 100000, "20001E", S::DEPOSIT_WAIT, 20000,
             100000, noBox},
            {"the bank up to its limit", CMD_ATM_DEPOSIT, 20000, LIMIT - 99, "99E", S::WELCOME, 19901, LIMIT,
             noBox},
            {"the bank a cent past its limit", CMD_ATM_DEPOSIT, 20000, LIMIT - 99, "100E", S::WELCOME, 20000,
             LIMIT - 99,
             "ATM: The bank cannot take that deposit: your balance cannot go above $9,999,999.99."},
            {"the cash a cent past its limit", CMD_ATM_WITHDRAW, LIMIT - 99, 100000, "100E", S::WELCOME,
             LIMIT - 99, 100000,
             "ATM: The ATM cannot pay that out: your cash cannot go above $9,999,999.99."},
            {"a cent into a bank in debt", CMD_ATM_DEPOSIT, 20000, -550, "1E", S::WELCOME, 19999, -549,
             noBox},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // This changes the room's figures and not the file, which still holds what the last
            // completed transaction wrote. The file is read next so that a refusal can be compared
            // with it.
            setFigures(c.cash, c.bank);
            const Stored before = stored();
            if (*c.box)
                platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
            // lastBox() could still return the box of an earlier case, so the number of boxes
            // tells whether a new one opened.
            const size_t boxes = platform::shownMessageBoxes().size();
            command(c.transaction);
            settle();
            press(c.keys);
            EXPECT_EQ(atmState(), c.state);
            EXPECT_EQ(cashCents(), c.cashAfter);
            EXPECT_EQ(bankCents(), c.bankAfter);
            const bool told = platform::shownMessageBoxes().size() > boxes;
            EXPECT_EQ(told ? lastBox() : "", c.box);
            const Stored after = stored();
            // Each completed transaction in the table moves cash, so a changed cash figure marks
            // one. The file must then hold both new figures, or else exactly what it held before.
            const bool done = c.cashAfter != c.cash;
            EXPECT_EQ(after.cash, done ? c.cashAfter : before.cash);
            EXPECT_EQ(after.bank, done ? c.bankAfter : before.bank);
        }
    });
    // After a refusal the entry screen comes back empty, or with what was typed meanwhile.
    step("refused, then typed on", [] {
        setFigures(20000, 100000);
        command(CMD_ATM_WITHDRAW);
        settle();
        // The entry is $2,000.00 against a bank of $1,000.00. The refusal lowers the entry to the
        // bank's amount, and the amount label stands at 180 instead of 140 while the message
        // shows.
        press("200000E");
        ASSERT_EQ(atmState(), S::WITHDRAW_WAIT);
        EXPECT_TRUE(shown(atm()->insufficientFundsMessage));
        EXPECT_EQ(amountShown(), "$1,000.00") << "the bank, lowered";
        EXPECT_EQ(atm()->amountLabel->y(), 180);
        press("7");
        EXPECT_EQ(atmState(), S::WITHDRAW_TYPING);
        EXPECT_EQ(amountShown(), "$0.07");
        EXPECT_EQ(atm()->amountLabel->y(), 140);
    });
    waitFor("a refusal waits five seconds", [] { return atmState() == S::WITHDRAW_TYPING; });
    step("refused and left", [] {
        // The entry holds $0.07, so Clear empties it and stays on the screen. On an empty entry it
        // would go back to the main screen, and the next keys would not be a withdrawal.
        press("C");
        press("200000E");
    });
    waitFor("the withdraw screen again", [] { return atmState() == S::WITHDRAW_TYPING; });
    step("empty", [] { EXPECT_EQ(amountShown(), "$0.00"); });
    step("refused, then another transaction", [] {
        press("200000E");
        ASSERT_EQ(atmState(), S::WITHDRAW_WAIT);
        // Another key breaks off the wait after the refusal. The deposit that follows must show
        // neither the refused amount nor the one set below.
        command(CMD_ATM_BALANCE);
        // As the loan granted screen leaves its $1,000 as the entry.
        RoomAtm::entryDollars = 1000;
        command(CMD_ATM_DEPOSIT);
        settle();
        EXPECT_EQ(atmState(), S::DEPOSIT_TYPING);
        EXPECT_EQ(amountShown(), "$0.00") << "nothing of the refused entry";
    });
    leaveTheAtm();
    EXPECT_EQ(play(), 0);
}

// Stored amounts the display cannot show are used at the nearest it can, never as nothing.
TEST_F(AtmRoomTest, OutOfRangeBalancesAreClampedToTheNearestAllowedValue) {
    atTheTable();
    toTheAtm(1000, 900000);
    step("balances beyond the display", [] {
        PlayerDatabase& players = game()->playerDatabase;
        const int16_t slot = game()->currentPlayer;
        // Amounts in cents, first as stored and then as the ATM must use them. The bank may go
        // down to -999999999, a debt, whereas cash stops at 0.
        const struct {
            int32_t bank, cash;
            int64_t bankUsed, cashUsed;
        } cases[] = {
            {-1500000000, 100000, -999999999, 100000},
            {1500000000, -5, 999999999, 0},
            {-999999999, 999999999, -999999999, 999999999},
            {-1, 2000000000, -1, 999999999},
        };
        std::string traced;
        // The sink collects trace text in a local string, so it has to be removed before the step
        // ends.
        setTraceSink([](const char* text, void* to) { *static_cast<std::string*>(to) += text; }, &traced);
        for (const auto& c : cases) {
            traced.clear();
            // Written straight into the database's arrays, so the out-of-range values arrive
            // without passing through a setter.
            players.bank[slot] = c.bank;
            players.cash[slot] = c.cash;
            atm()->loadFigures();
            EXPECT_EQ(bankCents(), c.bankUsed) << c.bank;
            EXPECT_EQ(cashCents(), c.cashUsed) << c.cash;
            const bool clamped = c.bankUsed != c.bank || c.cashUsed != c.cash;
            // The trace must begin with the ATM prefix when a figure was clamped. Otherwise the
            // string is empty or begins differently, find() does not return 0 and both sides are
            // false.
            EXPECT_EQ(traced.find("ATM: ") == 0, clamped) << traced;
        }
        setTraceSink(nullptr, nullptr);
        // The last case leaves a bank of -1 cent, whose dollars are 0, so the minus sign has to
        // come from the cents.
        EXPECT_EQ(RoomAtm::amountText(RoomAtm::bankDollars, RoomAtm::bankCents), "-$0.01");
        EXPECT_EQ(RoomAtm::amountText(-9999999, -99), "-$9,999,999.99");
        EXPECT_EQ(RoomAtm::amountText(10000000, 100), "$0.00") << "beyond the display's digits";
        // The stored figures are written back with the next transaction.
        players.bank[slot] = 1500000000;
        players.cash[slot] = 100000;
        atm()->loadFigures();
        // The transaction starts from the clamped bank, so taking out $1.00 leaves 999999899 in
        // the file rather than 1499999900.
        command(CMD_ATM_WITHDRAW);
        settle();
        press("100E");
        EXPECT_EQ(stored().bank, 999999999 - 100);
        // Back to a table that is no milestone.
        players.bank[slot] = PlayerDatabase::START_BANK;
        players.cash[slot] = PlayerDatabase::START_CASH;
    });
    leaveTheAtm();
    EXPECT_EQ(play(), 0);
}

TEST_F(AtmRoomTest, AlmostBrokePlayersBorrowOncePerVisitAndRichOnesRepay) {
    atTheTable();
    toTheAtm(400, 50000);
    step("a loan is offered", [] {
        // With $400 in cash and $500 in the bank a loan is offered and repayment is not.
        EXPECT_TRUE(shown(atm()->loansButton));
        EXPECT_FALSE(shown(atm()->repayButton));
        EXPECT_TRUE(platform::isMenuCommandEnabled(CMD_ATM_LOANS));
        EXPECT_FALSE(platform::isMenuCommandEnabled(CMD_ATM_REPAY));
        command(CMD_ATM_LOANS);
        settle();
        ASSERT_EQ(atmState(), S::COMPANIES);
        for (Button* company : atm()->companyButtons)
            EXPECT_TRUE(shown(company));
        EXPECT_FALSE(platform::isMenuCommandEnabled(CMD_ATM_WITHDRAW));
        EXPECT_EQ(atm()->backgroundId, RoomAtm::LOAN_BACKGROUND);
        command(CMD_ATM_COMPANY_0 + 2);
        ASSERT_EQ(atmState(), S::OFFER);
        EXPECT_EQ(atm()->backgroundId, 2726);
        EXPECT_TRUE(shown(atm()->yesButton));
        command(CMD_ATM_NO);
        EXPECT_EQ(atmState(), S::COMPANIES);
        command(CMD_ATM_COMPANY_0 + 2);
        command(CMD_ATM_YES);
        settle();
    });
    step("granted", [] {
        EXPECT_EQ(atmState(), S::LOAN_GRANTED_WAIT);
        EXPECT_TRUE(shown(atm()->loanGrantedMessage));
        // The loan is $10,000: $1,000 is paid out, taking the cash from 40000 to 140000 cents, and
        // $9,000 goes to the bank, from 50000 to 950000.
        EXPECT_EQ(cashCents(), 140000);
        EXPECT_EQ(bankCents(), 950000);
        const Stored after = stored();
        EXPECT_EQ(after.cash, 140000);
        EXPECT_EQ(after.bank, 950000);
        EXPECT_EQ(after.loans, 1);
        EXPECT_FALSE(shown(atm()->loansButton));
        EXPECT_TRUE(platform::menuItemPath(CMD_ATM_LOANS).empty()) << "the loan items are gone";
        EXPECT_TRUE(platform::menuItemPath(CMD_ATM_COMPANY_0).empty());
        EXPECT_FALSE(platform::menuItemPath(CMD_ATM_DIGIT_0).empty()) << "the number pad stays";
        // Sent directly although the menu item is gone: the room itself has to turn it down.
        command(CMD_ATM_LOANS);
        EXPECT_NE(atmState(), S::LOANS) << "one loan a visit";
    });
    waitFor("the cash handed out",
            [] { return atmState() == S::WELCOME && shown(atm()->withdrawalDoneMessage); });
    step("the amount", [] { EXPECT_EQ(std::string(atm()->entryLabel->text()), "$1,000.00"); });
    leaveTheAtm();
    // Rich again: $10,000 in the bank, $5,000 cash.
    toTheAtm(5000, 1000000);
    step("repayment is offered", [] {
        EXPECT_TRUE(shown(atm()->repayButton));
        EXPECT_FALSE(shown(atm()->loansButton));
        EXPECT_TRUE(platform::isMenuCommandEnabled(CMD_ATM_REPAY));
        command(CMD_ATM_REPAY);
        settle();
        ASSERT_EQ(atmState(), S::COMPANIES);
        EXPECT_FALSE(shown(atm()->companyButtons[0]));
        EXPECT_FALSE(shown(atm()->companyButtons[1]));
        EXPECT_TRUE(shown(atm()->companyButtons[2])) << "only the lender";
        command(CMD_ATM_COMPANY_0);
        EXPECT_EQ(atmState(), S::COMPANIES) << "no loan from that one";
        command(CMD_ATM_COMPANY_0 + 2);
        settle();
    });
    step("repaid", [] {
        EXPECT_EQ(atmState(), S::LOAN_REPAID_WAIT);
        // Repayment takes the whole $10,000 from the bank, 1000000 cents down to 0, and does not
        // touch the cash.
        EXPECT_EQ(bankCents(), 0);
        EXPECT_EQ(cashCents(), 500000);
        const Stored after = stored();
        EXPECT_EQ(after.bank, 0);
        EXPECT_EQ(after.loans, 0);
        EXPECT_FALSE(shown(atm()->repayButton));
        EXPECT_TRUE(platform::menuItemPath(CMD_ATM_REPAY).empty());
    });
    waitFor("the balance after eight seconds",
            [] { return atmState() == S::WELCOME && shown(atm()->balanceMessage); });
    // A deposit that makes the player rich enough brings the offer back, with the menu's loan items.
    // A deposit out of debt that makes the player rich enough brings the offer back with the menu's
    // loan items, and the Loans key gives its place to the Repay key.
    step("rich enough to repay again", [] {
        // The loan is entered directly and the figures are set by hand. With the bank at -$100 a
        // loan is offered despite $20,000 in cash. The deposit of $15,000 then gives -10000 +
        // 1500000 = 1490000 cents, enough for repayment.
        game()->playerDatabase.takeLoan(game()->currentPlayer, 0);
        setFigures(2000000, -10000);
        atm()->updateLoanOffer();
        atm()->showMainButtons();
        ASSERT_TRUE(shown(atm()->loansButton));
        command(CMD_ATM_DEPOSIT);
        settle();
        press("1500000E");
        EXPECT_EQ(bankCents(), 1490000);
        EXPECT_TRUE(RoomAtm::repayOffered);
        EXPECT_TRUE(shown(atm()->repayButton));
        EXPECT_FALSE(RoomAtm::loanOffered);
        EXPECT_FALSE(shown(atm()->loansButton));
        EXPECT_FALSE(platform::menuItemPath(CMD_ATM_REPAY).empty());
    });
    leaveTheAtm();
    EXPECT_EQ(play(), 0);
}

TEST_F(AtmRoomTest, EachCompanySpeaksItsOfferWhenTheAttitudeAllows) {
    atTheTable();
    toTheAtm(400, 50000);
    step("the offers", [] {
        gameSoundsOn = 1;
        // The loan from company 0 goes into the database and into the room's own list, which the
        // current visit is already using.
        game()->playerDatabase.takeLoan(game()->currentPlayer, 0);
        RoomAtm::companyLoans[0] = 1;
        command(CMD_ATM_LOANS);
        settle();
        // An attitude of 0 leaves just the key's click, 924, whereas the cases with 1, 4 and 9 let
        // another sound be heard. Company 1 has one for each sex, 9902 for 1 and 9907 for 0;
        // company 2 gives 9903 for both.
        const struct {
            int company, sex, attitude, heard;
        } cases[] = {
            {0, 1, 4, 921}, // already borrowed: the game's sound
            {0, 1, 0, 924}, // the key's click only
            {1, 1, 4, 9902}, {1, 0, 4, 9907}, {1, 0, 0, 924}, {2, 0, 1, 9903}, {2, 1, 9, 9903},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("company " + std::to_string(c.company) + " sex " + std::to_string(c.sex) +
                         " attitude " + std::to_string(c.attitude));
            game()->sex = c.sex;
            game()->attitude = c.attitude;
            command(CMD_ATM_COMPANY_0 + c.company);
            ASSERT_EQ(atmState(), S::OFFER);
            EXPECT_EQ(soundHeard(), c.heard);
            EXPECT_EQ(shown(atm()->alreadyBorrowed), c.company == 0);
            // The notice of an open loan is closed with Leave, an offer with No. Both return to
            // the list of companies.
            command(c.company == 0 ? CMD_ATM_LEAVE : CMD_ATM_NO);
            ASSERT_EQ(atmState(), S::COMPANIES);
        }
        command(CMD_ATM_LEAVE);
        settle();
        EXPECT_EQ(atm()->backgroundId, RoomAtm::BACKGROUND);
        // The menu follows the screen back.
        for (int item : {CMD_ATM_WITHDRAW, CMD_ATM_DEPOSIT, CMD_ATM_BALANCE, CMD_ATM_DIGIT_0, CMD_ATM_ENTER,
                         CMD_ATM_LOANS})
            EXPECT_TRUE(platform::isMenuCommandEnabled(item)) << item;
        for (int item : {CMD_ATM_COMPANY_0, CMD_ATM_COMPANY_0 + 1, CMD_ATM_COMPANY_0 + 2, CMD_ATM_YES,
                         CMD_ATM_NO, CMD_ATM_REPAY})
            EXPECT_FALSE(platform::isMenuCommandEnabled(item)) << item;
        EXPECT_EQ(atm()->companyButtons[0], nullptr) << "the loan buttons go with the loan screens";
    });
    leaveTheAtm();
    EXPECT_EQ(play(), 0);
}

// Enter released with Shift, Ctrl and Alt held pays the next withdrawal without the bank.
TEST_F(AtmRoomTest, TheHiddenFreeWithdrawalPaysWithoutTheBankUpToTheCashLimit) {
    atTheTable();
    toTheAtm(100, 1000);
    auto clickEnterHeld = [] {
        // The modifiers travel in the mouse event, which a menu command lacks, so the events are
        // sent to the room itself at the button's middle. Press and release both carry them.
        Button* enter = atm()->enterButton;
        const int x = enter->x() + enter->width() / 2, y = enter->y() + enter->height() / 2;
        const int held = MOD_SHIFT | MOD_CTRL | MOD_ALT | MOD_LEFT_BUTTON;
        sendMouse(*atm(), nullptr, EVENT_MOUSE_DOWN, x, y, held);
        sendMouse(*atm(), nullptr, EVENT_MOUSE_UP, x, y, held);
    };
    step("on the deposit screen", [&] {
        command(CMD_ATM_DEPOSIT);
        settle();
        press("500");
        // On the deposit screen the flag is set but the deposit is an ordinary one: 500 cents
        // move, leaving 9500 in cash and 1500 in the bank.
        clickEnterHeld();
        EXPECT_EQ(freeWithdrawalFlag, 1);
    });
    // The Enter from a click is handled later than one sent as a command, so its result has to be
    // waited for.
    waitFor("the deposit made", [] { return atmState() == S::WELCOME; });
    step("kept for the withdrawal", [&] {
        EXPECT_EQ(freeWithdrawalFlag, 1);
        EXPECT_EQ(cashCents(), 9500);
        EXPECT_EQ(bankCents(), 1500);
        command(CMD_ATM_WITHDRAW);
        settle();
        // $1,234.56 against $15.00 in the bank, which would be refused without the flag. The paid
        // withdrawal uses the flag up.
        press("123456E");
        EXPECT_EQ(atmState(), S::WELCOME);
        EXPECT_EQ(cashCents(), 9500 + 123456);
        EXPECT_EQ(bankCents(), 1500) << "the bank is not asked";
        EXPECT_EQ(freeWithdrawalFlag, 0);
        EXPECT_EQ(stored().cash, 9500 + 123456);
    });
    step("up to the cash limit", [&] {
        // Leaves room for 99999 cents, so 100000 goes one cent past the limit.
        setFigures(999999999 - 99999, 1500);
        command(CMD_ATM_WITHDRAW);
        settle();
        press("100000");
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        clickEnterHeld();
    });
    waitFor("the Enter handled", [] { return atmState() == S::WELCOME; });
    step("refused", [] {
        EXPECT_EQ(cashCents(), 999999999 - 99999);
        EXPECT_EQ(lastBox(), "ATM: The ATM cannot pay that out: your cash cannot go above $9,999,999.99.");
        // The flag waits for a withdrawal that is paid.
        EXPECT_EQ(freeWithdrawalFlag, 1);
        // The flag is global and the refusal leaves it set, so it would carry over into a later
        // withdrawal.
        freeWithdrawalFlag = 0;
    });
    leaveTheAtm();
    EXPECT_EQ(play(), 0);
}

// A new player's first visit, by the mouse and the keyboard: the deal panel's ATM button, a withdrawal,
// a loan, its repayment, and back to the same table. Every screen is saved as a picture.
TEST_F(AtmRoomTest, FromTheDealPanelToTheAtmAndBackToTheSameTable) {
    atTheTable();
    struct Seat {
        int kind;
        int32_t money;
    };
    // Static because the steps that fill and compare it do not capture it; the first step clears
    // it in case the test is repeated.
    static std::vector<Seat> seats;
    // Unlike clickIn() this adds no panel offset, since the ATM's controls count from the room's
    // corner. A hidden control fails here, where the cause is plain, and not in a later wait.
    auto click = [this](DisplayObject* view) {
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        const int x = view->x() + view->width() / 2;
        const int y = view->y() + view->height() / 2 + platform::menuBarHeight();
        backend().click(backend().now + 50, x, y, platform::BUTTON_LEFT);
    };
    auto type = [this](const std::string& keys) {
        // Characters are queued 30 apart, so the entry is still incomplete when the step returns,
        // and a wait for its result has to follow.
        uint64_t at = backend().now + 1;
        for (char key : keys)
            backend().character(at += 30, key == 'E' ? int(KEY_ENTER) : int(key));
    };
    step("the ATM button", [this] {
        seats.clear();
        for (int32_t seat = 0; seat < 8; ++seat) {
            Player* player = table()->getSeat(seat);
            seats.push_back({player ? player->getKind() : -1, player ? player->getMoney() : 0});
        }
        ASSERT_NE(room()->dealPanel, nullptr);
        backend().character(backend().now + 1, 'a');
    });
    waitFor("the welcome", [] { return atm() && shown(atm()->welcomeMessage); });
    saveScreen("welcome");
    waitFor("the main screen", [] { return atmState() == S::MAIN; });
    saveScreen("main");
    step("withdraw", [&] { click(atm()->withdrawButton); });
    waitFor("the withdraw screen", [] { return atmState() == S::WITHDRAW_TYPING; });
    step("type", [&] { type("25000"); });
    waitFor("typed", [] { return amountShown() == "$250.00"; });
    saveScreen("withdraw");
    step("enter", [&] { click(atm()->enterButton); });
    waitFor("paid", [] { return shown(atm() ? atm()->withdrawalDoneMessage : nullptr); });
    saveScreen("withdrawal-done");
    step("balance", [&] { type("b"); });
    waitFor("the balance", [] { return atm() && shown(atm()->balanceMessage); });
    saveScreen("balance");
    step("deposit too much", [&] { type("d"); });
    waitFor("the deposit screen", [] { return atmState() == S::DEPOSIT_TYPING; });
    step("type", [&] { type("99999999E"); });
    waitFor("not enough cash", [] { return atm() && shown(atm()->notEnoughCashMessage); });
    saveScreen("not-enough-cash");
    step("withdraw too much", [&] { type("w"); });
    waitFor("the withdraw screen", [] { return atmState() == S::WITHDRAW_TYPING; });
    step("type", [&] { type("99999999E"); });
    waitFor("insufficient funds", [] { return atm() && shown(atm()->insufficientFundsMessage); });
    saveScreen("insufficient-funds");
    // Almost broke: the rest of the bank to the table's cash... and the cash spent.
    step("almost broke", [] {
        setFigures(50000, 40000);
        atm()->updateLoanOffer();
        command(CMD_ATM_BALANCE);
        settle();
        // The keys show the offer again from the next look at them.
        atm()->showMainButtons();
    });
    step("loans", [&] { click(atm()->loansButton); });
    waitFor("the companies", [] { return atmState() == S::COMPANIES; });
    saveScreen("companies");
    step("Auntie Bel's", [&] { type("1"); });
    waitFor("the offer", [] { return atmState() == S::OFFER; });
    saveScreen("offer-0");
    step("yes", [&] { click(atm()->yesButton); });
    waitFor("granted", [] { return atm() && shown(atm()->loanGrantedMessage); });
    saveScreen("loan-granted");
    step("the loan", [] {
        // The 50000 and 40000 set earlier, plus $1,000 in cash and $9,000 in the bank.
        EXPECT_EQ(cashCents(), 150000);
        EXPECT_EQ(bankCents(), 940000);
    });
    // Other offers and the notice of a loan already open.
    for (int company : {1, 2, 0}) {
        step("offer " + std::to_string(company), [company] {
            // A loan was already taken on this visit, so the offer is switched on by hand to reach
            // the loan screens again.
            RoomAtm::loanOffered = 1;
            command(CMD_ATM_LOANS);
            settle();
            command(CMD_ATM_COMPANY_0 + company);
        });
        saveScreen(company == 0 ? "already-borrowed" : "offer-" + std::to_string(company));
        step("back", [company] {
            // Two steps back: from the offer or the notice to the companies, then to the main
            // screen. The offer is cleared before settle() runs that last change.
            command(company == 0 ? CMD_ATM_LEAVE : CMD_ATM_NO);
            command(CMD_ATM_LEAVE);
            RoomAtm::loanOffered = 0;
            settle();
        });
    }
    // Rich enough to repay.
    step("rich", [] {
        // $6,000 in cash and $10,000 in the bank, the sum that repayment takes.
        setFigures(600000, 1000000);
        atm()->updateRepayOffer();
    });
    waitFor("the main screen", [] { return atmState() == S::MAIN; });
    saveScreen("repay-offered");
    step("repay", [&] { type("l"); });
    waitFor("the lender", [] { return atmState() == S::COMPANIES; });
    saveScreen("repay-companies");
    step("Auntie Bel's", [&] { click(atm()->companyButtons[0]); });
    waitFor("repaid", [] { return atm() && shown(atm()->loanRepaidMessage); });
    saveScreen("loan-repaid");
    step("repaid", [] {
        EXPECT_EQ(bankCents(), 0);
        EXPECT_EQ(stored().loans, 0);
    });
    step("deposit", [&] { type("d"); });
    waitFor("the deposit screen", [] { return atmState() == S::DEPOSIT_TYPING; });
    step("type", [&] { type("12345E"); });
    waitFor("deposited", [] { return atm() && shown(atm()->depositDoneMessage); });
    saveScreen("deposit-done");
    step("leave", [&] { click(atm()->leaveButton); });
    waitFor("goodbye", [] { return atm() && shown(atm()->goodbyeMessage); });
    saveScreen("goodbye");
    waitFor("back at the table", waitingForTheDeal);
    step("the same table", [] {
        EXPECT_EQ(platform::menuBarResource(), MENU_TABLE);
        for (int32_t seat = 0; seat < 8; ++seat) {
            Player* player = table()->getSeat(seat);
            const int kind = player ? player->getKind() : -1;
            EXPECT_EQ(kind, seats[size_t(seat)].kind) << seat;
            // The human is left out because the ATM changed that money; the others must hold what
            // they had before.
            if (kind != PLAYER_HUMAN && player) {
                EXPECT_EQ(player->getMoney(), seats[size_t(seat)].money) << seat;
            }
        }
        // The table counts whole dollars: 600000 - 12345 = 587655 cents become $5,876, and the 55
        // cents stay in the file.
        EXPECT_EQ(human()->getMoney(), stored().cash / 100) << "the new cash";
        EXPECT_EQ(stored().cash, 600000 - 12345);
    });
    // And the next hand is dealt there.
    step("deal", [this] { backend().character(backend().now + 1, 'd'); });
    waitFor("the next hand", [] { return human() && human()->cardCount() > 0; });
    EXPECT_EQ(play(), 0);
}

// Hands played by the real scripts first leave the table with what a Dealer's Choice hand and a
// change of game leave behind: the human dealt Baseball from the dealer's choice panel, then a hand
// of 7 Card Stud. The table the ATM returns to still deals from its Deal button.
TEST_F(AtmRoomTest, TheDealButtonDealsAfterHandsOfDealersChoiceAndTheAtm) {
    constexpr uint64_t HANDS = 3600000;
    static int baseballChoice = -1;
    static bool baseballDealt = false;
    static bool computerChose = false;
    static uint64_t choiceClicked = 0;
    // Statics keep their values when the test is repeated in one process, so they are set again
    // here. The lambdas below use them without capturing them.
    baseballChoice = -1;
    baseballDealt = computerChose = false;
    choiceClicked = 0;
    for (int i = 0; i < DealersChoicePanel::CHOICES; ++i)
        if (DEALERS_CHOICE_PANEL_GAMES[i] == GAME_BASEBALL)
            baseballChoice = i;
    ASSERT_GE(baseballChoice, 0);
    // The human deals from the Deal button, checks or calls at each turn and, as dealer, picks
    // Baseball; the Baseball that counts follows a hand whose game a computer dealer chose.
    auto playAsTheHuman = [this] {
        RoomPoker* r = room();
        // Set once a hand of another game is in progress, which is how a computer dealer's choice
        // is recognised: the human picks nothing but Baseball.
        if (!table()->isHandOver() && table()->getRulesGame() != GAME_BASEBALL)
            computerChose = true;
        if (waitingForTheDeal()) {
            for (ObjectListNode* node = r->dealPanel->views.head; node; node = node->next)
                if (auto* button = dynamic_cast<DealButton*>(static_cast<DisplayObject*>(node->item)))
                    clickIn(*r->dealPanel, button, 1);
        } else if (r->dealersChoicePanel && r->dealersChoicePanel->visible &&
                   backend().now > choiceClicked + 200) {
            // The OK click is queued 39 after the choice, so the choice is made first. The panel
            // is not clicked again until more than 200 has passed, since this function runs again
            // while the two clicks are still waiting.
            DealersChoicePanel& panel = *r->dealersChoicePanel;
            clickIn(panel, panel.choices[baseballChoice], 1);
            clickIn(panel, panel.okButton, 40);
            choiceClicked = backend().now;
            // A Baseball choice with no other game before it does not count, and the hands go on
            // until one does.
            baseballDealt = computerChose;
        } else if (r->actionPanel && r->actionPanel->visible) {
            backend().character(backend().now + 1, 'c');
        } else if ((r->drawPanel && r->drawPanel->visible) || (r->declarePanel && r->declarePanel->visible)) {
            backend().character(backend().now + 1, int(KEY_ENTER));
        } else if (r->matchPotPanel && r->matchPotPanel->visible) {
            // Folds instead of matching the pot, by calling the button directly and not by a
            // queued click.
            r->matchPotPanel->foldButton->primaryAction(0);
        }
    };
    atTheTable();
    step("Dealer's Choice at Friday Night, the real scripts", [] {
        handleMenuCommand(nullptr, CMD_FRIDAY_DEALERS_CHOICE);
        setHandScriptMakers(nullptr, nullptr);
    });
    step(
        "hands until the human has dealt Baseball",
        [playAsTheHuman, underWay = false]() mutable {
            // Stays true once the Baseball hand has been seen in progress. Waiting for the deal is
            // not enough by itself, as the table also waits before the hand. The lambda is mutable
            // because it keeps this between calls.
            underWay = underWay ||
                       (baseballDealt && !table()->isHandOver() && table()->getRulesGame() == GAME_BASEBALL);
            if (underWay && waitingForTheDeal())
                return true;
            playAsTheHuman();
            return false;
        },
        [] {}, HANDS);
    step("7 Card Stud", [] {
        handleMenuCommand(nullptr, CMD_GAME_7_CARD_STUD);
        ASSERT_EQ(table()->getGame(), GAME_7_CARD_STUD);
    });
    step(
        "a hand of 7 Card Stud",
        [playAsTheHuman, underWay = false]() mutable {
            // The same latch: it keeps the step from ending at once, while the table is still
            // waiting before the hand.
            underWay = underWay || !table()->isHandOver();
            if (underWay && waitingForTheDeal())
                return true;
            playAsTheHuman();
            return false;
        },
        [] {}, HANDS);
    step("the ATM button", [this] { backend().character(backend().now + 1, 'a'); });
    waitFor("the ATM's main screen", [] { return atmState() == S::MAIN; });
    step("withdraw", [] {
        for (const char* amount : {"500E", "50000E"}) {
            command(CMD_ATM_WITHDRAW);
            settle();
            press(amount);
            settle();
        }
    });
    // The last withdrawal may still show its result, which is the WELCOME state; leaving is
    // possible from either.
    waitFor("the main screen again", [] { return atmState() == S::MAIN || atmState() == S::WELCOME; });
    step("leave", [] { command(CMD_ATM_LEAVE); });
    waitFor("back at the table", waitingForTheDeal);
    step("deal", [this] { backend().character(backend().now + 1, 'd'); });
    waitFor("the next hand dealt", [] { return human() && human()->cardCount() > 0; });
    EXPECT_EQ(play(), 0);
}

} // namespace
