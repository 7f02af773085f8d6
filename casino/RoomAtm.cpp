/*
 * Runs a cash machine with withdrawals, deposits and loans from three companies. Button commands
 * arrive in command, which looks at the script's state and hands them to typeKey, clearKey,
 * enterKey, chooseCompany or answerYes; these change the figures and run the script at its next
 * state. loadFigures takes the amounts from the player database into static pairs of dollars and
 * cents, and storeTransaction writes them back. Transfers are worked out in 64-bit cents, with
 * centsOf joining a pair and split parting it again.
 */
#include "casino/RoomAtm.h"

#include "casino/PokerGame.h"
#include "casino/RoomAtmScript.h"
#include "engine/Button.h"
#include "engine/InputEvent.h"
#include "engine/SoundCue.h"
#include "engine/TextLabel.h"
#include "engine/Trace.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "table/TableServices.h"
#include "tableroom/TableMenus.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int MESSAGE_FRONT = 2703; // welcome, goodbye, main
constexpr int MESSAGE_ENTRY = 2704; // withdraw, deposit, balance
constexpr int MESSAGE_DONE = 2738;  // deposit done, withdrawal done
constexpr int MESSAGE_INSUFFICIENT = 2735;
constexpr int MESSAGE_NO_CASH = 2734;
constexpr int MESSAGE_LOAN = 2739; // granted, repaid
constexpr int LEAVE_PICTURE = 2705;
constexpr int WITHDRAW_PICTURE = 2706;
constexpr int DEPOSIT_PICTURE = 2707;
constexpr int BALANCE_PICTURE = 2708;
constexpr int LOANS_PICTURE = 2709;
constexpr int FIRST_DIGIT_PICTURE = 2710; // "1" to "9", then "0"
constexpr int POINT_PICTURE = 2720;
constexpr int CLEAR_PICTURE = 2721;
constexpr int ENTER_PICTURE = 2722;
constexpr int COMPANY_PICTURE[RoomAtm::COMPANIES] = {2731, 2732, 2733};
// Indexed by company like the pictures above, and not in key order: company 1 has picture 2732 and
// key '3'.
constexpr char COMPANY_KEY[RoomAtm::COMPANIES] = {'1', '3', '2'};
constexpr int LOAN_LEAVE_PICTURE = 2737;
constexpr int YES_PICTURE = 2729;
constexpr int NO_PICTURE = 2730;
constexpr int ALREADY_BORROWED_PICTURE = 2736;

constexpr int SOUND_CLEAR = 920;
constexpr int SOUND_ENTER = 922;
constexpr int SOUND_LEAVE = 923;
constexpr int SOUND_KEY = 924;
constexpr int SOUND_TRANSACTION = 925;

constexpr int AMOUNT_FONT = 3;
constexpr int LABEL_X = 119;
constexpr int AMOUNT_Y = 140;
constexpr int LOWERED_Y = 180;
constexpr int ENTRY_Y = 132;
constexpr int LABEL_WIDTH = 180;
constexpr int LABEL_HEIGHT = 19;
// The amounts stand in front of the message pictures they go with.
constexpr int LABEL_PRIORITY = 1;

// The "&Actions" menu, and where its loan items stand in it.
constexpr int LOAN_ITEMS = 4;

// The largest amount handled, in cents. The refusal texts name it as $9,999,999.99, and
// 999,999,999 cents still fit the int32_t used for storing.
constexpr int64_t CENTS_LIMIT = int64_t(RoomAtm::MAX_DOLLARS) * 100 + 99;

PokerGame* game() {
    return currentPokerGame();
}

// Null while there is no game, so callers test the result before using it.
PlayerDatabase* database() {
    PokerGame* g = game();
    return g ? &g->playerDatabase : nullptr;
}

void playSound(int sound) {
    if (theGame && theGame->soundCue)
        theGame->soundCue->play(sound, 0, nullptr);
}

// The inverse of split. Both parts must carry the same sign: -12 and -50 give -1250.
int64_t centsOf(int32_t dollars, int32_t cents) {
    return int64_t(dollars) * 100 + cents;
}

// Cents split as the display keeps them: the cents take the sign of the dollars.
void split(int64_t cents, int32_t& dollars, int32_t& part) {
    // Division truncates toward zero, so -1250 gives -12 and -50. For -50 the dollars are 0 and
    // only the cents show the debt, which is why sign tests must look at both parts.
    dollars = int32_t(cents / 100);
    part = int32_t(cents % 100);
}

int64_t bankCentsTotal() {
    return centsOf(RoomAtm::bankDollars, RoomAtm::bankCents);
}

int64_t cashCentsTotal() {
    return centsOf(RoomAtm::cashDollars, RoomAtm::cashCents);
}

int64_t entryCentsTotal() {
    return centsOf(RoomAtm::entryDollars, RoomAtm::entryCents);
}

bool entryEmpty() {
    return RoomAtm::entryDollars == 0 && RoomAtm::entryCents == 0;
}

// The offers' total in dollars: a dollar more when the cents make one.
int64_t totalDollars() {
    // Bank $600.60 and cash $399.50 give 600 + 399 + 1 = 1000, because 60 + 50 is over 99.
    return int64_t(RoomAtm::bankDollars) + RoomAtm::cashDollars +
           (RoomAtm::bankCents + RoomAtm::cashCents > 99 ? 1 : 0);
}

// A stored amount the display cannot show is shown and used at its nearest allowed value.
int64_t withinDisplay(int64_t cents, int64_t lowest, const char* what) {
    const int64_t used = cents < lowest ? lowest : cents > CENTS_LIMIT ? CENTS_LIMIT : cents;
    if (used != cents)
        trace("ATM: %s of %lld cents, %lld used.\n", what, static_cast<long long>(cents),
              static_cast<long long>(used));
    return used;
}

// Creates a hidden button on the room's plane. The first character becomes the hotkey and the next
// the second hotkey; a third would replace the second, so give two at most.
Button* makeButton(RoomAtm& room, int picture, int command, int normal, int pressedCel,
                   std::initializer_list<char> keys) {
    auto* button = new Button(command, 0);
    if (!button)
        return nullptr;
    button->setPicture(picture);
    button->setCels(normal, pressedCel, normal, normal);
    button->setCel(normal);
    int n = 0;
    for (char key : keys) {
        if (n++ == 0)
            button->setHotkey(key);
        else
            button->setHotkey2(key);
    }
    button->plane = room.plane;
    button->hide();
    button->init();
    return button;
}

// A message picture: one cel whatever the state, and no action.
Button* makeMessage(RoomAtm& room, int picture, int cel) {
    Button* message = makeButton(room, picture, 0, cel, cel, {});
    if (message)
        message->disable();
    return message;
}

TextLabel* makeLabel(RoomAtm& room, int y) {
    auto* label = new TextLabel;
    if (!label)
        return nullptr;
    label->setFont(AMOUNT_FONT);
    label->setWidth(LABEL_WIDTH);
    label->setHeight(LABEL_HEIGHT);
    label->setAlignment(ALIGN_RIGHT | ALIGN_VCENTER);
    label->moveTo(LABEL_X, y);
    label->setPriority(LABEL_PRIORITY);
    label->plane = room.plane;
    label->hide();
    label->init();
    return label;
}

// Takes the pointer by reference so that the member itself becomes null. A repeated call then does
// nothing, and the null tests before showing or hiding stay valid.
template <typename V> void destroy(V*& view) {
    delete view;
    view = nullptr;
}

} // namespace

// These statics outlast the room object. init clears only the flags of the visit, while the
// amounts hold their old values until loadFigures or a transaction changes them. The two parts of
// an amount never have opposite signs.
int16_t RoomAtm::atmSlot = -1;
int32_t RoomAtm::bankDollars = 0;
int32_t RoomAtm::bankCents = 0;
int32_t RoomAtm::cashDollars = 0;
int32_t RoomAtm::cashCents = 0;
int32_t RoomAtm::entryDollars = 0;
int32_t RoomAtm::entryCents = 0;
int RoomAtm::pointEntered = 0;
int RoomAtm::keepEntry = 0;
int RoomAtm::companyLoans[RoomAtm::COMPANIES] = {};
int RoomAtm::loanOffered = 0;
int RoomAtm::repayOffered = 0;
int16_t RoomAtm::loanCompany = 0;
int RoomAtm::loanTaken = 0;
int RoomAtm::loanRepaid = 0;
int RoomAtm::leavingAtm = 0;

RoomAtm::RoomAtm() {
    if (theGame)
        theGame->setTitle("ATM");
    setBackground(BACKGROUND);
}

RoomAtm::~RoomAtm() {
    if (theGame)
        theGame->setTitle(nullptr);
    deleteScreen();
    deleteLoanButtons();
}

void RoomAtm::init() {
    // Cleared before the script is set: a leavingAtm left over from an earlier visit would make
    // command ignore all input.
    leavingAtm = 0;
    loanTaken = 0;
    loanRepaid = 0;
    RoomCasino::init();
    platform::setMenuBar(MENU_ATM);
    setScript(new RoomAtmScript(*this));
}

// Deletes any earlier set first, so calling it again leaks nothing. All the views start hidden and
// are shown later as the states need them.
void RoomAtm::buildScreen() {
    deleteScreen();
    welcomeMessage = makeMessage(*this, MESSAGE_FRONT, 0);
    mainMessage = makeMessage(*this, MESSAGE_FRONT, 2);
    goodbyeMessage = makeMessage(*this, MESSAGE_FRONT, 1);
    withdrawMessage = makeMessage(*this, MESSAGE_ENTRY, 0);
    depositMessage = makeMessage(*this, MESSAGE_ENTRY, 1);
    balanceMessage = makeMessage(*this, MESSAGE_ENTRY, 2);
    depositDoneMessage = makeMessage(*this, MESSAGE_DONE, 0);
    withdrawalDoneMessage = makeMessage(*this, MESSAGE_DONE, 1);
    insufficientFundsMessage = makeMessage(*this, MESSAGE_INSUFFICIENT, 0);
    notEnoughCashMessage = makeMessage(*this, MESSAGE_NO_CASH, 0);
    loanGrantedMessage = makeMessage(*this, MESSAGE_LOAN, 0);
    loanRepaidMessage = makeMessage(*this, MESSAGE_LOAN, 1);
    leaveButton = makeButton(*this, LEAVE_PICTURE, CMD_ATM_LEAVE, 0, 1, {char(KEY_ESCAPE), 'x'});
    withdrawButton = makeButton(*this, WITHDRAW_PICTURE, CMD_ATM_WITHDRAW, 0, 1, {'w'});
    depositButton = makeButton(*this, DEPOSIT_PICTURE, CMD_ATM_DEPOSIT, 0, 1, {'d'});
    balanceButton = makeButton(*this, BALANCE_PICTURE, CMD_ATM_BALANCE, 0, 1, {'b'});
    loansButton = makeButton(*this, LOANS_PICTURE, CMD_ATM_LOANS, 0, 1, {'l'});
    // Shares the Loans key's picture and hotkey but uses cels 2 and 3 and its own command. Whether
    // either is shown depends on loanOffered and repayOffered.
    repayButton = makeButton(*this, LOANS_PICTURE, CMD_ATM_REPAY, 2, 3, {'l'});
    for (int digit = 0; digit <= 9; ++digit) {
        // The pictures run 1 to 9, then 0; so do the commands.
        const int index = digit == 0 ? 9 : digit - 1;
        // Digit 7 has index 6 and picture 2716; digit 0 has index 9 and picture 2719.
        digitButtons[digit] = makeButton(*this, FIRST_DIGIT_PICTURE + index, CMD_ATM_DIGIT_1 + index, 0, 1,
                                         {char('0' + digit)});
    }
    pointButton = makeButton(*this, POINT_PICTURE, CMD_ATM_POINT, 0, 1, {'.'});
    clearButton = makeButton(*this, CLEAR_PICTURE, CMD_ATM_CLEAR, 0, 1, {char(KEY_BACKSPACE)});
    enterButton = makeButton(*this, ENTER_PICTURE, CMD_ATM_ENTER, 0, 1, {char(KEY_ENTER)});
    amountLabel = makeLabel(*this, AMOUNT_Y);
    entryLabel = makeLabel(*this, ENTRY_Y);
}

void RoomAtm::deleteScreen() {
    // A view added to buildScreen must be listed here as well, or it would leak when the screen is
    // rebuilt or the room destroyed.
    for (Button** message : {&welcomeMessage,       &mainMessage,           &goodbyeMessage,
                             &withdrawMessage,      &depositMessage,        &balanceMessage,
                             &depositDoneMessage,   &withdrawalDoneMessage, &insufficientFundsMessage,
                             &notEnoughCashMessage, &loanGrantedMessage,    &loanRepaidMessage,
                             &leaveButton,          &withdrawButton,        &depositButton,
                             &balanceButton,        &loansButton,           &repayButton,
                             &pointButton,          &clearButton,           &enterButton})
        destroy(*message);
    for (Button*& digit : digitButtons)
        destroy(digit);
    destroy(amountLabel);
    destroy(entryLabel);
}

// The loan screen's keys are a separate set that can be built and deleted without touching the
// main one. Its Leave key sends the same command as the main Leave key, and command tells them
// apart by the script's state.
void RoomAtm::buildLoanButtons() {
    deleteLoanButtons();
    for (int company = 0; company < COMPANIES; ++company)
        companyButtons[company] = makeButton(*this, COMPANY_PICTURE[company], CMD_ATM_COMPANY_0 + company, 0,
                                             1, {COMPANY_KEY[company]});
    loanLeaveButton = makeButton(*this, LOAN_LEAVE_PICTURE, CMD_ATM_LEAVE, 0, 1, {char(KEY_ESCAPE), 'x'});
    yesButton = makeButton(*this, YES_PICTURE, CMD_ATM_YES, 2, 3, {'y', 'a'});
    noButton = makeButton(*this, NO_PICTURE, CMD_ATM_NO, 2, 3, {'n', 'r'});
    alreadyBorrowed = makeMessage(*this, ALREADY_BORROWED_PICTURE, 0);
}

void RoomAtm::deleteLoanButtons() {
    for (Button*& company : companyButtons)
        destroy(company);
    destroy(loanLeaveButton);
    destroy(yesButton);
    destroy(noButton);
    destroy(alreadyBorrowed);
}

// Builds text such as $1,234,567.05. The dollars 1234567 are cut into 1, 234 and 567, and the
// precision in the format pads the later groups with zeros, so 1005 gives $1,005 and not $1,5.
std::string RoomAtm::amountText(int32_t dollars, int32_t cents) {
    // A debt under one dollar has 0 dollars and negative cents, so 0 and -50 must still give
    // -$0.50.
    const char* sign = dollars < 0 || (dollars == 0 && cents < 0) ? "-" : "";
    long shownCents = std::labs(long(cents));
    // A part outside its range is shown as zero, here for the cents and below for the dollars.
    if (shownCents > 99)
        shownCents = 0;
    long shownDollars = std::labs(long(dollars));
    if (shownDollars > MAX_DOLLARS)
        shownDollars = 0;
    char text[32];
    if (shownDollars < 1000)
        std::snprintf(text, sizeof text, "%s$%ld.%.2ld", sign, shownDollars, shownCents);
    else if (shownDollars < 1000000)
        std::snprintf(text, sizeof text, "%s$%ld,%.3ld.%.2ld", sign, shownDollars / 1000, shownDollars % 1000,
                      shownCents);
    else
        std::snprintf(text, sizeof text, "%s$%ld,%.3ld,%.3ld.%.2ld", sign, shownDollars / 1000000,
                      shownDollars / 1000 % 1000, shownDollars % 1000, shownCents);
    return text;
}

void RoomAtm::showBalance(int32_t dollars, int32_t cents, int lowered) {
    if (!amountLabel)
        return;
    const int y = lowered ? LOWERED_Y : AMOUNT_Y;
    // The label is moved only when it stands at the other height.
    if (amountLabel->y() != y)
        amountLabel->moveTo(LABEL_X, y);
    amountLabel->setText(amountText(dollars, cents).c_str());
    amountLabel->show();
}

void RoomAtm::showEntry(int32_t dollars, int32_t cents) {
    if (!entryLabel)
        return;
    entryLabel->setText(amountText(dollars, cents).c_str());
    entryLabel->show();
}

// Without a database the old figures stay. The bank balance may be a debt, so its lower bound is
// -CENTS_LIMIT, while cash stops at zero. An adjusted amount is not written back here; it reaches
// the database with the next stored transaction.
void RoomAtm::loadFigures() {
    PlayerDatabase* players = database();
    if (!players)
        return;
    split(withinDisplay(players->getBank(atmSlot), -CENTS_LIMIT, "bank"), bankDollars, bankCents);
    split(withinDisplay(players->getCash(atmSlot), 0, "cash"), cashDollars, cashCents);
    for (int company = 0; company < COMPANIES; ++company)
        companyLoans[company] = players->hasLoan(atmSlot, company) != 0;
}

// Three things must hold: the bank alone covers LOAN_DOLLARS, bank and cash together make at least
// $15,000, and the database counts a loan. Bank $14,000.50 with cash $999.50 just meets the
// second, as the cents add a dollar.
bool RoomAtm::repaymentDue() {
    PlayerDatabase* players = database();
    return bankDollars >= LOAN_DOLLARS && totalDollars() >= 15000 && players &&
           players->getLoanCount(atmSlot) > 0;
}

void RoomAtm::removeLoanItems() {
    const std::vector<int> path = platform::menuItemPath(CMD_ATM_LOANS);
    // Goes on only if the Loans item is found directly inside a top-level menu. This keeps a
    // second call from removing other items once the loan items are gone.
    if (path.size() != 2)
        return;
    // Later items move up after a removal, so the same position is removed each time.
    for (int n = 0; n < LOAN_ITEMS; ++n)
        platform::removeMenuItemAt(path[0], path[1]);
}

// Offers a loan to a player in debt or with less than $1,000 in all: $600.00 and $399.99 count as
// 999 and qualify. Making the offer only sets the flag, and showMainButtons shows the key later.
// Ending it also hides the key and removes the menu items.
void RoomAtm::updateLoanOffer() {
    if (bankDollars < 0 || bankCents < 0 || totalDollars() < 1000) {
        loanOffered = 1;
        return;
    }
    loanOffered = 0;
    if (loansButton)
        loansButton->hide();
    removeLoanItems();
}

// Acts only when the answer differs from repayOffered, so the key and the menu are left alone
// while nothing changes.
void RoomAtm::updateRepayOffer() {
    const bool due = repaymentDue();
    if (repayOffered && !due) {
        repayOffered = 0;
        if (repayButton)
            repayButton->hide();
        removeLoanItems();
    } else if (!repayOffered && due) {
        repayOffered = 1;
        // The Loans key shares the Repay key's place: no longer offered, it gives way.
        updateLoanOffer();
        if (repayButton)
            repayButton->show();
        // Set last, because updateLoanOffer has just removed the loan items that the repay offer
        // needs.
        platform::setMenuBar(MENU_ATM);
    }
}

void RoomAtm::hideMessages() {
    for (Button* message :
         {welcomeMessage, mainMessage, goodbyeMessage, withdrawMessage, depositMessage, balanceMessage,
          depositDoneMessage, withdrawalDoneMessage, insufficientFundsMessage, notEnoughCashMessage,
          loanGrantedMessage, loanRepaidMessage})
        setShown(message, false);
}

void RoomAtm::hideLabels() {
    setShown(amountLabel, false);
    setShown(entryLabel, false);
}

void RoomAtm::showMainButtons() {
    for (Button* key :
         {leaveButton, withdrawButton, depositButton, balanceButton, pointButton, clearButton, enterButton})
        setShown(key, true);
    for (Button* digit : digitButtons)
        setShown(digit, true);
    // These two depend on their flags; the keys above are shown whatever the flags say.
    setShown(loansButton, loanOffered != 0);
    setShown(repayButton, repayOffered != 0);
}

void RoomAtm::hideMainButtons() {
    for (Button* key : {leaveButton, withdrawButton, depositButton, balanceButton, loansButton, repayButton,
                        pointButton, clearButton, enterButton})
        setShown(key, false);
    for (Button* digit : digitButtons)
        setShown(digit, false);
}

// The point flag must go with the amount. If it stayed set, the next digits would be taken as
// cents.
void RoomAtm::clearEntry() {
    entryDollars = 0;
    entryCents = 0;
    pointEntered = 0;
}

void RoomAtm::setShown(DisplayObject* view, bool shown) {
    if (!view)
        return;
    if (shown)
        view->show();
    else
        view->hide();
}

void RoomAtm::tellRefusal(const char* text) {
    platform::messageBox(text, "ATM", platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Information);
}

// Returns the typing state's number, or 0 in other states and without a script, so callers can use
// it both as a test and as the state.
int RoomAtm::typingState() const {
    const int state = script ? script->state() : -1;
    return state == RoomAtmScript::WITHDRAW_TYPING || state == RoomAtmScript::DEPOSIT_TYPING ? state : 0;
}

// Writes both amounts before the one save. The casts lose nothing because the amounts are kept
// within CENTS_LIMIT. The repay offer is checked last, as it depends on the new bank balance.
void RoomAtm::storeTransaction() {
    if (PlayerDatabase* players = database()) {
        players->setBank(atmSlot, int32_t(bankCentsTotal()));
        players->setCash(atmSlot, int32_t(cashCentsTotal()), WINNINGS_NONE);
        players->saveAll();
    }
    updateRepayOffer();
}

// Takes 0 to 9 for a digit and 10 for the point. An accepted key changes the entry and then runs
// the state after a waiting state or before a typing state, so the order of those state numbers
// must be kept.
void RoomAtm::typeKey(int key) {
    const int state = script ? script->state() : -1;
    const bool point = key == 10;
    if (state == RoomAtmScript::WITHDRAW_WAIT || state == RoomAtmScript::DEPOSIT_WAIT) {
        // The refusal cleared the entry: the key starts a new one.
        playSound(SOUND_KEY);
        if (point)
            pointEntered = 1;
        else
            entryCents = key;
        script->run(state + 1);
        return;
    }
    if (!typingState())
        return;
    playSound(SOUND_KEY);
    if (point) {
        // The point turns what was typed so far into whole dollars: 1, 2, 5 stand as $1.25 and
        // become $125.00. Above 99,999 the shift by two places would pass seven digits, so the key
        // is ignored, as is a second point.
        if (pointEntered || entryDollars > 99999)
            return;
        entryDollars = entryDollars * 100 + entryCents;
        entryCents = 0;
        pointEntered = 1;
    } else if (pointEntered) {
        // Only the last two digits after the point are kept: 1 and 2 give 12, and a further 5
        // pushes out the 1 and gives 25.
        entryCents = entryCents <= 9 ? entryCents * 10 + key : entryCents % 10 * 10 + key;
    } else {
        // The digits fill the amount from the right.
        if (entryDollars > 999999)
            return;
        // The dollars must be computed first, since they take the old tens digit of the cents. A 5
        // typed at $0.12 gives 0 * 10 + 1 dollars and 2 * 10 + 5 cents, so $1.25.
        entryDollars = entryDollars * 10 + entryCents / 10;
        entryCents = entryCents % 10 * 10 + key;
    }
    script->run(state - 1);
}

// The first press empties the entry, and a press on an empty entry returns to the main screen.
// Outside the typing states the key does nothing.
void RoomAtm::clearKey() {
    if (!typingState())
        return;
    playSound(SOUND_CLEAR);
    if (entryEmpty()) {
        script->run(RoomAtmScript::MAIN);
        return;
    }
    clearEntry();
    showBalance(entryDollars, entryCents, 0);
}

// Carries out the typed transfer. An empty entry only returns to the main screen, and both
// refusals leave before a figure or the database is changed.
void RoomAtm::enterKey() {
    const int state = typingState();
    if (!state)
        return;
    playSound(SOUND_ENTER);
    if (entryEmpty()) {
        script->run(RoomAtmScript::MAIN);
        return;
    }
    // A withdrawal moves the entry from the bank to the cash, a deposit the other way.
    const bool withdrawing = state == RoomAtmScript::WITHDRAW_TYPING;
    // A free withdrawal neither checks nor lowers the bank balance. The flag is cleared only when
    // a withdrawal goes through, so a refused one leaves it set.
    const bool free = withdrawing && freeWithdrawalFlag != 0;
    const int64_t entry = entryCentsTotal();
    int64_t from = withdrawing ? bankCentsTotal() : cashCentsTotal();
    int64_t to = withdrawing ? cashCentsTotal() : bankCentsTotal();
    // Taking out the exact balance is allowed. With the bank at zero or in debt, a typed amount is
    // always larger, so an ordinary withdrawal is refused.
    if (!free && entry > from) {
        script->run(withdrawing ? RoomAtmScript::INSUFFICIENT_FUNDS : RoomAtmScript::NOT_ENOUGH_CASH);
        return;
    }
    if (to + entry > CENTS_LIMIT) {
        tellRefusal(withdrawing
                        ? "The ATM cannot pay that out: your cash cannot go above $9,999,999.99."
                        : "The bank cannot take that deposit: your balance cannot go above $9,999,999.99.");
        script->run(RoomAtmScript::WELCOME);
        return;
    }
    // Withdrawing $125.50 with $500.00 in the bank and $200.00 in cash takes from from 50000 to
    // 37450 and to from 20000 to 32550, so the bank shows $374.50 and the cash $325.50.
    to += entry;
    if (!free)
        from -= entry;
    // from and to are the bank and the cash for a withdrawal but the reverse for a deposit, so
    // they are put back in their places here.
    split(withdrawing ? from : to, bankDollars, bankCents);
    split(withdrawing ? to : from, cashDollars, cashCents);
    if (withdrawing)
        freeWithdrawalFlag = 0;
    storeTransaction();
    script->run(withdrawing ? RoomAtmScript::WITHDRAWAL_DONE : RoomAtmScript::DEPOSIT_DONE);
}

// Handles a company key in two ways. While a loan is offered it only remembers the company and
// shows the offer, which answerYes may then grant; otherwise it repays that company's loan at
// once.
void RoomAtm::chooseCompany(int company) {
    playSound(SOUND_KEY);
    loanCompany = int16_t(company);
    if (loanOffered) {
        script->run(RoomAtmScript::OFFER);
        return;
    }
    // The screen stays as it is if no repayment is due, this company has no loan open, or the bank
    // cannot cover it.
    if (!repayOffered || !companyLoans[company] || bankDollars < LOAN_DOLLARS)
        return;
    bankDollars -= LOAN_DOLLARS;
    // The loan is repaid in the database before storeTransaction, which counts the remaining loans
    // to decide whether repayment is still offered.
    if (PlayerDatabase* players = database())
        players->repayLoan(atmSlot, company);
    companyLoans[company] = 0;
    loanRepaid = 1;
    storeTransaction();
    script->run(RoomAtmScript::BACK_FROM_LOANS);
}

// Grants the loan from loanCompany, partly to the bank and partly in cash. The limits are tested
// before anything changes, so a refusal leaves no half-granted loan.
void RoomAtm::answerYes() {
    playSound(SOUND_KEY);
    if (int64_t(bankDollars) + LOAN_DOLLARS > MAX_DOLLARS ||
        cashCentsTotal() + int64_t(LOAN_CASH_DOLLARS) * 100 > CENTS_LIMIT) {
        tellRefusal("The loan cannot be granted: your balance and your cash cannot go above $9,999,999.99.");
        script->run(RoomAtmScript::BACK_FROM_LOANS);
        return;
    }
    PlayerDatabase* players = database();
    if (players)
        players->takeLoan(atmSlot, loanCompany);
    // Added in cents because the bank may be in debt. Adding $100 to -$50.25 in dollars alone
    // would leave 50 and -25, while 4975 cents split into 49 and 75.
    split(bankCentsTotal() + int64_t(LOAN_BANK_DOLLARS) * 100, bankDollars, bankCents);
    companyLoans[loanCompany] = 1;
    loanTaken = 1;
    // Cash is never below zero, so whole dollars can be added without touching the cents.
    cashDollars += LOAN_CASH_DOLLARS;
    if (players) {
        // Written after takeLoan, so the stored amounts end up equal to the figures held here.
        players->setBank(atmSlot, int32_t(bankCentsTotal()));
        players->setCash(atmSlot, int32_t(cashCentsTotal()), WINNINGS_NONE);
        players->saveAll();
    }
    // The loan lifts the total over $1,000: no second loan in this visit.
    updateLoanOffer();
    script->run(RoomAtmScript::BACK_FROM_LOANS);
}

// Sorts a command by the script's state. The comparisons rely on the order of the state numbers:
// from GOODBYE on all input is ignored, and from LOANS up to there only the loan commands count.
void RoomAtm::command(int commandId) {
    if (leavingAtm || !script)
        return;
    const int state = script->state();
    if (state >= RoomAtmScript::GOODBYE)
        return;
    if (state >= RoomAtmScript::LOANS) {
        const bool choosing = state == RoomAtmScript::COMPANIES;
        const bool offering = state == RoomAtmScript::OFFER;
        // Leave goes back one step: from an offer to the companies, and from the companies out of
        // the loan screens.
        if (commandId == CMD_ATM_LEAVE && (choosing || offering)) {
            playSound(SOUND_LEAVE);
            script->run(offering ? RoomAtmScript::COMPANIES : RoomAtmScript::BACK_FROM_LOANS);
        } else if (commandId >= CMD_ATM_COMPANY_0 && commandId < CMD_ATM_COMPANY_0 + COMPANIES && choosing) {
            chooseCompany(commandId - CMD_ATM_COMPANY_0);
        } else if (offering && !companyLoans[loanCompany]) {
            // Yes and No count only if the chosen company has no loan open, so the same company
            // cannot lend twice.
            if (commandId == CMD_ATM_YES) {
                answerYes();
            } else if (commandId == CMD_ATM_NO) {
                playSound(SOUND_KEY);
                script->run(RoomAtmScript::COMPANIES);
            }
        }
        return;
    }
    if (commandId >= CMD_ATM_DIGIT_1 && commandId <= CMD_ATM_POINT) {
        // The digit commands run 1 to 9, then 0, so 7 is six after CMD_ATM_DIGIT_1. Zero needs its
        // own case, because the formula would give 10, which means the point.
        const int key = commandId == CMD_ATM_POINT     ? 10
                        : commandId == CMD_ATM_DIGIT_0 ? 0
                                                       : commandId - CMD_ATM_DIGIT_1 + 1;
        typeKey(key);
        return;
    }
    // The transactions wait for the keys to be up.
    const bool keysUp = state >= RoomAtmScript::SHOW_KEYS;
    // Only the entry screen a refusal returns to keeps what was typed; a transaction chosen in the
    // meantime starts afresh.
    if (keysUp && commandId != CMD_ATM_CLEAR && commandId != CMD_ATM_ENTER)
        keepEntry = 0;
    switch (commandId) {
    case CMD_ATM_CLEAR:
        clearKey();
        break;
    case CMD_ATM_ENTER:
        enterKey();
        break;
    case CMD_ATM_WITHDRAW:
    case CMD_ATM_DEPOSIT: {
        const bool withdrawing = commandId == CMD_ATM_WITHDRAW;
        const int typing = withdrawing ? RoomAtmScript::WITHDRAW_TYPING : RoomAtmScript::DEPOSIT_TYPING;
        // Choosing the same transaction again on its empty typing screen does nothing. With an
        // amount typed it starts over.
        if (!keysUp || (state == typing && entryEmpty()))
            break;
        playSound(SOUND_TRANSACTION);
        script->run(withdrawing ? RoomAtmScript::WITHDRAW : RoomAtmScript::DEPOSIT);
        break;
    }
    case CMD_ATM_BALANCE:
        if (!keysUp)
            break;
        playSound(SOUND_TRANSACTION);
        script->run(RoomAtmScript::BALANCE);
        break;
    case CMD_ATM_LOANS:
    case CMD_ATM_REPAY:
        // Either command opens the loan screen while either offer stands; chooseCompany then
        // decides between lending and repaying.
        if (!keysUp || !(loanOffered || repayOffered))
            break;
        playSound(SOUND_TRANSACTION);
        script->run(RoomAtmScript::LOANS);
        break;
    case CMD_ATM_LEAVE:
        playSound(SOUND_LEAVE);
        // Set before the script runs on, so that further commands are dropped during the goodbye.
        // Leaving does not wait for the keys to be up, unlike the transactions.
        leavingAtm = 1;
        script->run(RoomAtmScript::GOODBYE);
        break;
    default:
        break;
    }
}
