/*
 * Carries out the answer about the high scores: yes clears and refreshes them through the table,
 * no reopens the given score panel or else the current room's.
 */
#include "tableroom/ClearHighScoresQuestion.h"

#include "table/PokerTable.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TableRoomGlobals.h"

void ClearHighScoresQuestion::yes() {
    if (!theTable)
        return;
    theTable->clearHighScores();
    theTable->refreshHighScores();
}

void ClearHighScoresQuestion::no() {
    if (highScorePanel)
        openHighScorePanel(highScorePanel);
    else if (currentPokerRoom)
        openHighScorePanel(currentPokerRoom->highScorePanel);
}
