#pragma once

#include "engine/Script.h"

class RoomAtm;

// The ATM's screens as states: the commands make it run a state at once; a state that ends without a
// wait leaves the script asleep until the next command. Waiting points (2, 9, 17, 19, 29) run the state
// after them when their wait ends.
class RoomAtmScript : public Script {
public:
    // States by number.
    enum : int {
        LOAD = 0,
        SHOW_KEYS = 1,
        WELCOME = 2,
        MAIN = 3,
        WITHDRAW_WAIT = 9,
        WITHDRAW = 10,
        WITHDRAW_SHOW = 11,
        WITHDRAW_TYPING = 12,
        INSUFFICIENT_FUNDS = 15,
        LOAN_GRANTED_WAIT = 17,
        WITHDRAWAL_DONE = 18,
        DEPOSIT_WAIT = 19,
        DEPOSIT = 20,
        DEPOSIT_SHOW = 21,
        DEPOSIT_TYPING = 22,
        NOT_ENOUGH_CASH = 25,
        DEPOSIT_DONE = 28,
        LOAN_REPAID_WAIT = 29,
        BALANCE = 30,
        LOANS = 40,
        COMPANIES = 41,
        LOAN_GRANTED = 45,
        LOAN_REPAID = 47,
        OFFER = 50,
        BACK_FROM_LOANS = 90,
        GOODBYE = 100,
        LEAVE = 101,
    };

    explicit RoomAtmScript(RoomAtm& room) : room(room) {}
    ~RoomAtmScript() override = default;

    void run(int newState) override;

    RoomAtm& room;

private:
    void load();
    void showKeys();
    void entryScreen(int depositing);
    void refusal(int depositing);
    void done(int depositing);
    void enterLoanScreens();
    void showCompanies();
    void showOffer();
    void backFromLoans();
};
