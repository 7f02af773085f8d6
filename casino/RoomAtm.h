#pragma once

#include "tableroom/RoomCasino.h"

#include <cstdint>
#include <string>

class Button;
class DisplayObject;
class TextLabel;

// Commands of the ATM's keys and menu items.
constexpr int CMD_ATM_LEAVE = 43074;
constexpr int CMD_ATM_WITHDRAW = 43075;
constexpr int CMD_ATM_DEPOSIT = 43076;
constexpr int CMD_ATM_BALANCE = 43077;
constexpr int CMD_ATM_LOANS = 43078;
constexpr int CMD_ATM_DIGIT_1 = 43079; // to 43087 for 9
constexpr int CMD_ATM_DIGIT_0 = 43088;
constexpr int CMD_ATM_POINT = 43089;
constexpr int CMD_ATM_CLEAR = 43090;
constexpr int CMD_ATM_ENTER = 43091;
constexpr int CMD_ATM_YES = 43093;
constexpr int CMD_ATM_NO = 43094;
constexpr int CMD_ATM_COMPANY_0 = 43095; // 43096 company 1, 43097 company 2
constexpr int CMD_ATM_REPAY = 43098;

// The automatic teller: the current player moves money between the bank and the cash, reads the
// balance, borrows from the three loan companies when almost broke and repays when rich. The screen is
// a display of message pictures with one or two amounts, transaction keys, a keypad and a menu bar that
// mirrors them; every key and item is a command, which drives the room's script (RoomAtmScript). Each
// transaction is saved at once.
class RoomAtm : public RoomCasino {
public:
    static constexpr int BACKGROUND = 2701;
    static constexpr int LOAN_BACKGROUND = 2725;
    static constexpr int COMPANIES = 3;
    // A loan: $9,000 to the bank and $1,000 cash; repaying takes $10,000 from the bank.
    static constexpr int32_t LOAN_DOLLARS = 10000;
    static constexpr int32_t LOAN_BANK_DOLLARS = 9000;
    static constexpr int32_t LOAN_CASH_DOLLARS = 1000;
    // The display and the player files hold seven dollar digits, for the bank and the cash alike.
    static constexpr int32_t MAX_DOLLARS = 9999999;

    RoomAtm();
    // The plain title; the screen and the loan buttons go before the base's teardown.
    ~RoomAtm() override;

    void init() override;
    // The only entry of the user's input: keys and menu items alike.
    void command(int commandId) override;

    void buildScreen();
    void deleteScreen();
    void buildLoanButtons();
    void deleteLoanButtons();
    // The amount into the amount label, at y 140 or lowered to y 180; the entry into the entry label.
    void showBalance(int32_t dollars, int32_t cents, int lowered);
    void showEntry(int32_t dollars, int32_t cents);
    void updateLoanOffer();
    void updateRepayOffer();

    // The display's text of an amount: "-$1,234.56".
    static std::string amountText(int32_t dollars, int32_t cents);
    // The repayment rule: a loan open, $10,000 in the bank and $15,000 in all.
    static bool repaymentDue();

    // The working figures, kept from visit to visit (the first state of each visit reloads the money).
    static int16_t atmSlot;
    static int32_t bankDollars, bankCents;
    static int32_t cashDollars, cashCents;
    static int32_t entryDollars, entryCents;
    static int pointEntered;
    static int keepEntry;
    static int companyLoans[COMPANIES];
    static int loanOffered;
    static int repayOffered;
    static int16_t loanCompany;
    static int loanTaken, loanRepaid;
    static int leavingAtm;

    // The display.
    Button* welcomeMessage = nullptr;
    Button* mainMessage = nullptr;
    Button* goodbyeMessage = nullptr;
    Button* withdrawMessage = nullptr;
    Button* depositMessage = nullptr;
    Button* balanceMessage = nullptr;
    Button* depositDoneMessage = nullptr;
    Button* withdrawalDoneMessage = nullptr;
    Button* insufficientFundsMessage = nullptr;
    Button* notEnoughCashMessage = nullptr;
    Button* loanGrantedMessage = nullptr;
    Button* loanRepaidMessage = nullptr;
    TextLabel* amountLabel = nullptr;
    TextLabel* entryLabel = nullptr;
    // The keys; digitButtons by the digit's value.
    Button* leaveButton = nullptr;
    Button* withdrawButton = nullptr;
    Button* depositButton = nullptr;
    Button* balanceButton = nullptr;
    Button* loansButton = nullptr;
    Button* repayButton = nullptr;
    Button* digitButtons[10] = {};
    Button* pointButton = nullptr;
    Button* clearButton = nullptr;
    Button* enterButton = nullptr;
    // The loan screens.
    Button* companyButtons[COMPANIES] = {};
    Button* loanLeaveButton = nullptr;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Button* alreadyBorrowed = nullptr;

    // What the script and the commands share.
    // The current player's money and loans from the database; amounts the display cannot show are
    // used at their nearest allowed value, with a trace line.
    void loadFigures();
    void hideMessages();
    void hideLabels();
    void showMainButtons();
    void hideMainButtons();
    // The figures into the database, saved at once; then the repayment offer is worked out again.
    void storeTransaction();
    // The keypad's key (0..9, or 10 for the point).
    void typeKey(int key);
    void clearKey();
    void enterKey();
    void chooseCompany(int company);
    void answerYes();
    static void clearEntry();
    // Shows or hides a view that may be missing.
    static void setShown(DisplayObject* view, bool shown);
    // A refusal the display has no message for.
    static void tellRefusal(const char* text);

private:
    // The loan items (positions 4 to 7 of "&Actions") leave the menu bar until it is loaded again.
    static void removeLoanItems();
    int typingState() const;
};
