/*
 * Drives the ATM as a numbered state machine: run sets up the display for a state, and when its
 * wait ends the next number follows unless setNextState names another. Some screens call setState
 * before waiting, so the number after that one runs: the balance sets WELCOME (2) and ends up at
 * MAIN (3). The money, the offers and the flags are static members of RoomAtm, shared with the
 * room, whose views and labels the helpers here show and hide. A visit starts at LOAD and ends at
 * LEAVE.
 */
#include "casino/RoomAtmScript.h"

#include "casino/PokerGame.h"
#include "casino/RoomAtm.h"
#include "engine/Button.h"
#include "engine/PokerApp.h"
#include "engine/SoundCue.h"
#include "engine/WaveSound.h"
#include "platform/Menu.h"

#include <initializer_list>

namespace {

// Indexed by company number, as is COMPANY_VOICE. The pictures are not in ascending order, so an
// entry cannot be computed from the company.
constexpr int OFFER_BACKGROUND[RoomAtm::COMPANIES] = {2727, 2728, 2726};
constexpr int COMPANY_VOICE[RoomAtm::COMPANIES] = {9901, 9902, 9903};
// Company 1 speaks with this voice to a player of sex 0.
constexpr int SECOND_VOICE_OF_COMPANY_1 = 9907;
constexpr int SOUND_ALREADY_BORROWED = 921;
constexpr int FIRST_KEYPAD_COMMAND = CMD_ATM_DIGIT_1;
constexpr int LAST_KEYPAD_COMMAND = CMD_ATM_ENTER;

void enableItem(int command, bool enabled) {
    platform::enableMenuCommand(command, enabled);
}

// The keypad loop relies on consecutive command numbers, 43079 (digit 1) to 43091 (Enter): 13
// items, with 0, the point and Clear among them.
void enableTransactionItems(bool enabled) {
    for (int command : {CMD_ATM_WITHDRAW, CMD_ATM_DEPOSIT, CMD_ATM_BALANCE})
        enableItem(command, enabled);
    for (int command = FIRST_KEYPAD_COMMAND; command <= LAST_KEYPAD_COMMAND; ++command)
        enableItem(command, enabled);
}

void enableCompanyItems(bool enabled) {
    for (int company = 0; company < RoomAtm::COMPANIES; ++company)
        enableItem(CMD_ATM_COMPANY_0 + company, enabled);
}

void setShown(DisplayObject* view, bool shown) {
    RoomAtm::setShown(view, shown);
}

} // namespace

void RoomAtmScript::run(int newState) {
    Script::run(newState);
    // Asleep unless the state waits.
    wakeTick = 0;
    switch (newState) {
    case LOAD:
        load();
        break;
    case SHOW_KEYS:
        showKeys();
        break;
    case WELCOME:
        room.hideMessages();
        room.hideLabels();
        setShown(room.welcomeMessage, true);
        waitSeconds(4);
        break;
    case MAIN:
        room.hideMessages();
        room.hideLabels();
        setShown(room.mainMessage, true);
        break;
    // One-tick waits lead to typing: 10, 11, 12 for a withdrawal and 20, 21, 22 for a deposit. The
    // typing state sets no wait, so it stays until a command runs another.
    case WITHDRAW:
    case DEPOSIT:
        entryScreen(newState == DEPOSIT);
        waitTicks(1);
        break;
    case WITHDRAW_SHOW:
    case DEPOSIT_SHOW:
        waitTicks(1);
        break;
    case WITHDRAW_TYPING:
    case DEPOSIT_TYPING:
        room.showBalance(RoomAtm::entryDollars, RoomAtm::entryCents, 0);
        break;
    case INSUFFICIENT_FUNDS:
    case NOT_ENOUGH_CASH:
        refusal(newState == NOT_ENOUGH_CASH);
        break;
    case WITHDRAWAL_DONE:
    case DEPOSIT_DONE:
        done(newState == DEPOSIT_DONE);
        break;
    case BALANCE:
        room.hideMessages();
        room.hideLabels();
        setShown(room.balanceMessage, true);
        room.showBalance(RoomAtm::bankDollars, RoomAtm::bankCents, 0);
        // Only the number is set; WELCOME does not run and its message stays hidden. MAIN follows
        // after five seconds.
        setState(WELCOME);
        waitSeconds(5);
        break;
    case LOANS:
        enterLoanScreens();
        waitTicks(1);
        break;
    case COMPANIES:
        showCompanies();
        break;
    case LOAN_GRANTED:
        setShown(room.loanGrantedMessage, true);
        // The wait at 17 leads to WITHDRAWAL_DONE (18), which shows the entry as the amount paid
        // out, so the entry must first hold the loan's $1,000 cash.
        RoomAtm::entryDollars = RoomAtm::LOAN_CASH_DOLLARS;
        RoomAtm::entryCents = 0;
        setState(LOAN_GRANTED_WAIT);
        waitSeconds(3);
        break;
    case LOAN_REPAID:
        setShown(room.loanRepaidMessage, true);
        // From 29 the script goes on to BALANCE (30), which shows the bank's figure.
        setState(LOAN_REPAID_WAIT);
        waitSeconds(8);
        break;
    case OFFER:
        showOffer();
        break;
    case BACK_FROM_LOANS:
        backFromLoans();
        // Counting on from 90 would reach no case of the switch, so the next state is named.
        setNextState(SHOW_KEYS);
        waitTicks(1);
        break;
    case GOODBYE:
        room.hideMessages();
        room.hideLabels();
        setShown(room.goodbyeMessage, true);
        waitSeconds(2);
        break;
    case LEAVE:
        RoomAtm::atmSlot = -1;
        room.deleteScreen();
        RoomAtm::leavingAtm = 0;
        if (theGame)
            theGame->setNextRoom(ROOM_POKER);
        break;
    default:
        break;
    }
}

void RoomAtmScript::load() {
    PokerGame* game = currentPokerGame();
    RoomAtm::atmSlot = game ? game->currentPlayer : int16_t(-1);
    room.buildScreen();
    RoomAtm::keepEntry = 0;
    // Without a player the visit ends at once: LEAVE takes down the screen just built, and the
    // return skips the one-tick wait that would bring on SHOW_KEYS.
    if (RoomAtm::atmSlot < 0) {
        run(LEAVE);
        return;
    }
    room.loadFigures();
    // The figures must be loaded before this test, which judges them. At most one offer results: a
    // repayment that is due rules out a new loan, otherwise updateLoanOffer decides about the loan
    // and the repayment offer is dropped.
    if (RoomAtm::repaymentDue()) {
        RoomAtm::loanOffered = 0;
        RoomAtm::repayOffered = 1;
    } else {
        room.updateLoanOffer();
        RoomAtm::repayOffered = 0;
    }
    waitTicks(1);
}

void RoomAtmScript::showKeys() {
    room.showMainButtons();
    if (RoomAtm::loanOffered) {
        enableItem(CMD_ATM_LOANS, true);
        enableItem(CMD_ATM_REPAY, false);
    }
    if (RoomAtm::repayOffered) {
        enableItem(CMD_ATM_REPAY, true);
        enableItem(CMD_ATM_LOANS, false);
    }
    int next = WELCOME;
    // Each flag is cleared as it is used, so a loan's outcome is announced once and the next pass
    // goes to WELCOME.
    if (RoomAtm::loanTaken) {
        RoomAtm::loanTaken = 0;
        next = LOAN_GRANTED;
    } else if (RoomAtm::loanRepaid) {
        RoomAtm::loanRepaid = 0;
        next = LOAN_REPAID;
    }
    setNextState(next);
    waitTicks(1);
}

void RoomAtmScript::entryScreen(int depositing) {
    room.hideMessages();
    room.hideLabels();
    setShown(depositing ? room.depositMessage : room.withdrawMessage, true);
    // The flag is used up here, so it spares the entry for one pass only.
    if (RoomAtm::keepEntry)
        RoomAtm::keepEntry = 0;
    else
        RoomAtm::clearEntry();
}

void RoomAtmScript::refusal(int depositing) {
    setShown(depositing ? room.depositMessage : room.withdrawMessage, false);
    setShown(depositing ? room.notEnoughCashMessage : room.insufficientFundsMessage, true);
    // The player sees the figure that limits the transaction: the cash for a deposit, the bank for
    // a withdrawal.
    if (depositing)
        room.showBalance(RoomAtm::cashDollars, RoomAtm::cashCents, 1);
    else
        room.showBalance(RoomAtm::bankDollars, RoomAtm::bankCents, 1);
    // Cleared before the wait, not after it: keepEntry stops the entry screen that follows (10 or
    // 20) from clearing again, so anything put into the entry in these five seconds is kept.
    RoomAtm::clearEntry();
    RoomAtm::keepEntry = 1;
    setState(depositing ? DEPOSIT_WAIT : WITHDRAW_WAIT);
    waitSeconds(5);
}

void RoomAtmScript::done(int depositing) {
    room.hideMessages();
    room.hideLabels();
    setShown(depositing ? room.depositDoneMessage : room.withdrawalDoneMessage, true);
    // Two amounts appear, the bank balance in the lowered label and the transaction in the entry
    // label, so the entry must still be intact when this state runs.
    room.showBalance(RoomAtm::bankDollars, RoomAtm::bankCents, 1);
    room.showEntry(RoomAtm::entryDollars, RoomAtm::entryCents);
    setState(WELCOME);
    waitSeconds(5);
}

// The menu mirrors the keys, so its transaction items are disabled along with hiding the keys;
// backFromLoans enables them again.
void RoomAtmScript::enterLoanScreens() {
    enableTransactionItems(false);
    enableItem(CMD_ATM_LOANS, false);
    enableItem(CMD_ATM_REPAY, false);
    room.hideMessages();
    room.hideLabels();
    room.hideMainButtons();
    room.setBackground(RoomAtm::LOAN_BACKGROUND);
    room.buildLoanButtons();
}

void RoomAtmScript::showCompanies() {
    // Drops an earlier outcome, so that showKeys does not announce it if the player leaves without
    // a new loan or repayment.
    RoomAtm::loanTaken = 0;
    RoomAtm::loanRepaid = 0;
    enableItem(CMD_ATM_YES, false);
    enableItem(CMD_ATM_NO, false);
    for (Button* view : {room.yesButton, room.noButton, room.alreadyBorrowed, room.loanLeaveButton})
        setShown(view, false);
    room.setBackground(RoomAtm::LOAN_BACKGROUND);
    // The qualifier matters: plain COMPANIES in this class is the state 41, not the count 3.
    for (int company = 0; company < RoomAtm::COMPANIES; ++company) {
        // A loan offer shows all the companies, a repayment only the creditors: with companyLoans
        // {0, 1, 0} and only repayOffered set, just company 1 and its item 43096 appear.
        const bool shown = RoomAtm::loanOffered || (RoomAtm::repayOffered && RoomAtm::companyLoans[company]);
        setShown(room.companyButtons[company], shown);
        if (shown)
            enableItem(CMD_ATM_COMPANY_0 + company, true);
    }
    setShown(room.loanLeaveButton, true);
}

void RoomAtmScript::showOffer() {
    // Indexes the company tables below, so it must be 0 to 2 before OFFER runs.
    const int company = RoomAtm::loanCompany;
    enableCompanyItems(false);
    for (Button* view : room.companyButtons)
        setShown(view, false);
    setShown(room.loanLeaveButton, false);
    room.setBackground(OFFER_BACKGROUND[company]);
    const bool borrowed = RoomAtm::companyLoans[company] != 0;
    if (borrowed) {
        setShown(room.alreadyBorrowed, true);
        setShown(room.loanLeaveButton, true);
    } else {
        setShown(room.yesButton, true);
        setShown(room.noButton, true);
        enableItem(CMD_ATM_YES, true);
        enableItem(CMD_ATM_NO, true);
    }
    PokerGame* game = currentPokerGame();
    // Below attitude 1 the offer is silent; its views and menu items are already set.
    if (!game || game->attitude < 1)
        return;
    if (borrowed) {
        if (game->soundCue)
            game->soundCue->play(SOUND_ALREADY_BORROWED, 0, nullptr);
        return;
    }
    // Company 1 plays 9907 when sex is 0 and 9902 otherwise; companies 0 and 2 have one voice
    // each.
    const int voice = company == 1 && game->sex == 0 ? SECOND_VOICE_OF_COMPANY_1 : COMPANY_VOICE[company];
    if (theApp && theApp->soundPlayer)
        theApp->soundPlayer->play(voice, nullptr, 0);
}

// The loan and repayment items are left alone here, because showKeys runs next and sets them from
// the offers.
void RoomAtmScript::backFromLoans() {
    enableTransactionItems(true);
    if (RoomAtm::loanOffered || RoomAtm::repayOffered) {
        enableCompanyItems(false);
        enableItem(CMD_ATM_YES, false);
        enableItem(CMD_ATM_NO, false);
    }
    room.deleteLoanButtons();
    room.setBackground(RoomAtm::BACKGROUND);
}
