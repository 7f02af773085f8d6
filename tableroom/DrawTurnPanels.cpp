/*
 * Passes the action panel's arguments through unless a Friday Night jacks-to-open round can still
 * be checked; there it replaces raise amount and first round with -1 and 0, and the seat's hand
 * decides the bar.
 */
#include "tableroom/DrawTurnPanels.h"

#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/DrawSteps.h"
#include "tableroom/DrawTurnRules.h"

void DrawTurnPanels::openAction(int32_t raiseAmount, int32_t firstRound, int32_t openingBarred,
                                int32_t advice) {
    const PokerTable* table = theTable;
    if (table && table->getVenue() == VENUE_FRIDAY_NIGHT && jacksToOpen(*table) && table->pot.canCheck()) {
        const Player* seat = table->getSeat(table->getCurrentSeat());
        raiseAmount = -1;
        firstRound = 0;
        openingBarred = seat && seatBelowPairOfJacks(*seat) ? 1 : 0;
    }
    panels.openAction(raiseAmount, firstRound, openingBarred, advice);
}
