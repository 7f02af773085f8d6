#pragma once

class Script;
struct BettingTurnState;

// The end of a tournament as every play script shows it: the winner's name and prize (and, when the
// result took the top high score, the winner's money) on the tournament winner panel, the result in
// the human's player record, and the tournament menu items back. The panel's OK wakes the script;
// without a panel or a winner the script goes on at once.
void openTournamentWinnerPanel(Script& script, const BettingTurnState& hand);
