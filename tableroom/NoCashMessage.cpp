/*
 * Picks one information box for the current player, or none. The bank is tested first, so with 100
 * or more there the loans go unmentioned; with 99 in the bank and two loans out, the loan text
 * appears. Without a poker room nothing happens.
 */
#include "tableroom/NoCashMessage.h"

#include "table/TableServices.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableRoomGlobals.h"

#include "platform/MessageBox.h"

namespace {

// Loans are taken from three companies.
constexpr int16_t LOAN_COMPANIES = 3;

} // namespace

void showNoCashMessage() {
    if (!currentPokerRoom)
        return;
    ShellServices& shell = currentPokerRoom->shell;
    const int16_t slot = shell.casino().currentPlayer();
    const char* text = nullptr;
    if (shell.getBank(slot) >= 100)
        text = "You have run out of cash, but have money available at the ATM.";
    else if (shell.getLoanCount(slot) < LOAN_COMPANIES)
        text = "You have run out of cash, but have loans available at the ATM.";
    if (text)
        platform::messageBox(text, "No Cash", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Information);
}
