#pragma once

class TurnPanels;

// The table room's action, bet and declare panels as the betting turn and the declarations use
// them, reached through currentPokerRoom at each call.
TurnPanels* roomTurnPanels();
