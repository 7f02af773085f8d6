/*
 * Turns the end state of a hand into the winner panel's contents. The winner's kind decides the
 * name shown and how the result is counted for the current player's slot; the texts and layout are
 * set before the panel opens with the calling script to wake. The menu marks are applied last,
 * while the panel is already up.
 */
#include "tableroom/TournamentWinnerSteps.h"

#include "table/MenuMarks.h"
#include "table/MoneyText.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/BettingTurn.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableRoomGlobals.h"
#include "tableroom/TournamentWinnerPanel.h"

void openTournamentWinnerPanel(Script& script, const BettingTurnState& hand) {
    PokerTable& table = *theTable;
    RoomPoker* room = currentPokerRoom;
    TournamentWinnerPanel* panel = room ? room->tournamentWinnerPanel : nullptr;
    Player* winner = table.getSeat(hand.tournamentWinner);
    if (!panel || !winner) {
        // Only the panel's OK would cue the script, so the zero wait takes its place. Nothing is
        // counted and the menu stays as it was.
        script.waitTicks(0);
        return;
    }
    const int16_t slot = table.casino().currentPlayer();
    if (winner->getKind() == PLAYER_HUMAN) {
        panel->setName(table.casino().currentPlayerName());
        room->shell.addTournamentWinnings(slot, table.getBuyIn(), 0);
        room->shell.countTournamentResult(slot, 1, 0);
    } else {
        panel->setName(winner->character ? winner->character->name() : "");
        room->shell.countTournamentResult(slot, 0, 0);
    }
    panel->setAmount(MoneyText(table.getBuyIn()));
    if (hand.tournamentPlace == 1) {
        panel->setSecondAmount(MoneyText(hand.winnerMoney));
        panel->setLayout(1);
    } else {
        // This layout hides the second label, so an amount left from an earlier tournament does
        // not show.
        panel->setLayout(0);
    }
    panel->open(&script);
    MenuMarks marks;
    marks.add(CMD_START_TOURNAMENT, MENU_MARK_ENABLE);
    marks.add(CMD_QUIT_TOURNAMENT, MENU_MARK_GREY);
    table.room().applyMenuMarks(marks);
}
