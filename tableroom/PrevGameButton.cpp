/*
 * Steps the tournament panel one game back on the button's primary action.
 */
#include "tableroom/PrevGameButton.h"

#include "tableroom/TournamentPanel.h"

PrevGameButton::PrevGameButton(TournamentPanel& panel) : Button(0, 0), panel(panel) {}

void PrevGameButton::primaryAction(int) {
    panel.stepGame(-1);
}
