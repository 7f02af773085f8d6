/*
 * A press moves the tournament panel one game forward through stepGame(1).
 */
#include "tableroom/NextGameButton.h"

#include "tableroom/TournamentPanel.h"

NextGameButton::NextGameButton(TournamentPanel& panel) : Button(0, 0), panel(panel) {}

void NextGameButton::primaryAction(int) {
    panel.stepGame(1);
}
