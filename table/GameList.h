#pragma once

#include "table/GameRules.h"
#include "table/MenuMarks.h"

#include <cstdint>

// The game menu items, one per game a table can be switched to.
constexpr int32_t CMD_GAME_5_CARD_DRAW = 40003;
constexpr int32_t CMD_GAME_TEXAS_HOLDEM = 40004;
constexpr int32_t CMD_GAME_7_CARD_STUD = 40006;
constexpr int32_t CMD_GAME_OMAHA = 40007;
constexpr int32_t CMD_GAME_OMAHA_HI_LO = 40008;
constexpr int32_t CMD_GAME_7_CARD_STUD_HI_LO = 40009;
constexpr int32_t CMD_GAME_LOWBALL = 44157;
constexpr int32_t CMD_FRIDAY_5_CARD_STUD = 44079;
constexpr int32_t CMD_FRIDAY_TEXAS_HOLDEM = 44080;
constexpr int32_t CMD_FRIDAY_OMAHA = 44081;
constexpr int32_t CMD_FRIDAY_OMAHA_HI_LO = 44082;
constexpr int32_t CMD_FRIDAY_7_CARD_STUD = 44083;
constexpr int32_t CMD_FRIDAY_7_CARD_STUD_HI_LO = 44084;
constexpr int32_t CMD_FRIDAY_5_CARD_DRAW = 44085;
constexpr int32_t CMD_FRIDAY_LOWBALL = 44163;
constexpr int32_t CMD_FRIDAY_JACKS_OR_BETTER = 44164;
constexpr int32_t CMD_FRIDAY_BASEBALL = 44165;
constexpr int32_t CMD_FRIDAY_HIGH_CHICAGO = 44166;
constexpr int32_t CMD_FRIDAY_MURDER = 44167;
constexpr int32_t CMD_FRIDAY_THE_BITCH = 44168;
constexpr int32_t CMD_FRIDAY_CINCINNATI = 44169;
constexpr int32_t CMD_FRIDAY_CRISS_CROSS = 44170;
constexpr int32_t CMD_FRIDAY_DEALERS_CHOICE = 44172;

// The game that a table read from the settings or a saved table starts with when the stored one
// is not a game of the menus.
constexpr GameIndex DEFAULT_STORED_GAME = GAME_FRIDAY_5_CARD_DRAW;

// The deal panel's title of a game; null for a value that names no game.
const char* gameTitle(GameIndex game);
// The deal panel's venue line: "Casino", "Friday Night", empty for network play; null for no game.
const char* gameVenueText(GameIndex game);
// The menu command of a game; 0 for network play and for a value that names no game.
int32_t gameMenuCommand(GameIndex game);
// The game a game menu command selects; false when the command is not a game item.
bool gameOfMenuCommand(int32_t command, GameIndex& game);
// The name of the game a hand is dealt as, by the game whose rules are in force; empty for others.
const char* handGameName(GameIndex rulesGame);

// A stored game ("FavoritePoker" or a saved table): 22, below 0 or above 23 become 5 Card Draw at
// Friday Night.
GameIndex storedGame(int32_t value);

// The menu changes that selecting a game makes: the limit and stakes items of its venue enabled and
// those of the other venue greyed; nothing for network play or a value that names no game.
void addGameMenuMarks(GameIndex game, MenuMarks& marks);

// The fifteen games of the Dealer's Choice panel, top to bottom.
constexpr int DEALERS_CHOICE_PANEL_CHOICES = 15;
extern const GameIndex DEALERS_CHOICE_PANEL_GAMES[DEALERS_CHOICE_PANEL_CHOICES];
