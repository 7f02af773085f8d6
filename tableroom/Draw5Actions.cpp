/*
 * Carries out the betting moves of network 5 Card Draw for the table's current seat. Each move
 * updates the pot, the seat's money and its action label, and leaves the pot's answer in
 * draw5Hand.potResult, from which the turn script decides who plays next. The pot counts in chip
 * units while seats hold dollars, so the moves convert between the two with the table's chip unit.
 */
#include "tableroom/Draw5Actions.h"

#include "cards/HandEvaluator.h"
#include "engine/RandomPool.h"
#include "engine/Script.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SeatText.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableRoomGlobals.h"

namespace {

void paid(PokerTable& table, Player& seat) {
    seat.showMoney();
    table.updatePot(0);
    table.playChipSound();
}

void allIn(Player& seat) {
    seat.setInHand(IN_HAND_ALL_IN);
    seat.showAction(LABEL_ALL_IN, 0);
}

} // namespace

TableNetwork* draw5Network() {
    return currentPokerRoom ? currentPokerRoom->shell.network() : nullptr;
}

PotResult draw5Call(PokerTable& table) {
    Player& seat = *table.getSeat(table.getCurrentSeat());
    // At least 1, so the division below cannot be by zero.
    const int32_t unit = std::max(table.getChipUnit(), 1);
    const int32_t units = seat.getMoney() / unit;
    const int32_t toCall = table.pot.amountToCall();
    PotResult result;
    // Money that exactly covers the call also counts as all-in. With a unit of 5, $23 and 6 units
    // to call, the seat has 4 whole units: it calls all-in for 4, pays $20 and keeps the odd $3.
    if (units <= toCall) {
        result = table.pot.callAllIn(units);
        seat.subtractMoney(units * unit);
        allIn(seat);
    } else {
        result = table.pot.call();
        seat.subtractMoney(toCall * unit);
        seat.showAction(LABEL_CALL, 0);
    }
    paid(table, seat);
    draw5Hand.potResult = result;
    return result;
}

// dollars is the amount on top of the call, rounded down to whole units but never below one.
PotResult draw5Raise(PokerTable& table, int32_t dollars) {
    Player& seat = *table.getSeat(table.getCurrentSeat());
    const int32_t unit = std::max(table.getChipUnit(), 1);
    const int32_t units = std::max(dollars / unit, 1);
    const int32_t moneyUnits = seat.getMoney() / unit;
    PotResult result = draw5Hand.potResult;
    if (table.pot.canCheck()) {
        if (units < moneyUnits) {
            result = table.pot.bet(units);
            seat.subtractMoney(units * unit);
            seat.showAction(LABEL_OPEN, units * unit);
        } else {
            result = table.pot.betAllIn(moneyUnits);
            seat.subtractMoney(moneyUnits * unit);
            allIn(seat);
        }
    } else if (table.pot.canRaise()) {
        const int32_t toCall = table.pot.amountToCall();
        // The seat must keep something after call and raise, else it goes all-in. With 20 units, 4
        // to call and a raise of 6, 16 > 6 holds and it pays 10 units.
        if (moneyUnits - toCall > units) {
            result = table.pot.raise(units);
            seat.subtractMoney((units + toCall) * unit);
            seat.showAction(LABEL_RAISE, units * unit);
        } else {
            // The pot is told only the part above the call, while the seat pays all its whole
            // units: with 10 units, 4 to call and a raise of 8, that is raiseAllIn(6) and 10 units
            // paid. The floor of 0 covers a seat that cannot meet the call.
            result = table.pot.raiseAllIn(std::max(moneyUnits - toCall, 0));
            seat.subtractMoney(moneyUnits * unit);
            allIn(seat);
        }
    }
    paid(table, seat);
    draw5Hand.potResult = result;
    return result;
}

void draw5ComputerPlay(PokerTable& table) {
    Player& seat = *table.getSeat(table.getCurrentSeat());
    const int32_t unit = std::max(table.getChipUnit(), 1);
    if (table.pot.facingBet()) {
        // Raises by one unit on a roll of 0 out of four, and only with more money than the call
        // costs; otherwise it calls. It never folds.
        if (table.pot.canRaise() && randomBelow(4) == 0 && seat.getMoney() > table.pot.amountToCall() * unit)
            draw5Raise(table, unit);
        else
            draw5Call(table);
    } else if (table.pot.canCheck()) {
        if (randomBelow(4) == 0) {
            draw5Raise(table, unit);
        } else {
            draw5Hand.potResult = table.pot.check();
            seat.showAction(LABEL_CHECK, 0);
        }
    }
}

HandValue draw5HandValue(const Player& seat) {
    HandValue value;
    return evaluateHand(seat.handCards(), value, 1, 1, 1, 1);
}

void endHandScript(Script& script) {
    // A script without a parent is left as it is.
    if (auto* parent = static_cast<Script*>(script.client)) {
        parent->waitTicks(0);
        parent->setSubScript(nullptr);
    }
}
