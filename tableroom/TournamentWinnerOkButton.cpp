/*
 * Passes the button's action on to its panel's acknowledge(); without a panel it does nothing.
 */
#include "tableroom/TournamentWinnerOkButton.h"

#include "tableroom/TournamentWinnerPanel.h"

TournamentWinnerOkButton::TournamentWinnerOkButton(TournamentWinnerPanel* panel)
    : Button(0, 0), panel(panel) {}

void TournamentWinnerOkButton::primaryAction(int) {
    if (panel)
        panel->acknowledge();
}
