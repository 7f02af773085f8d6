/*
 * Answers questions about games from constant tables: title, venue and menu command, the name a
 * hand is dealt under, the stored game to start with, and the menu marks a selection needs. The
 * title, venue and command lookups share findGame over the GAMES table, and gameOfMenuCommand
 * searches the same table the other way. handGameName and addGameMenuMarks work from the numeric
 * ranges of the game indexes instead, so they depend on the order of those numbers. Nothing here
 * keeps state; addGameMenuMarks writes only to the marks it is given.
 */
#include "table/GameList.h"

#include "table/TableLimits.h"

namespace {

// One row of the GAMES table. A command of 0 means that no menu item selects the game.
struct GameEntry {
    GameIndex game;
    const char* title;
    const char* venue;
    int32_t command;
};

constexpr const char* CASINO = "Casino";
constexpr const char* FRIDAY_NIGHT = "Friday Night";

// Every game the menus offer: its title and venue on the deal panel, and its menu command.
constexpr GameEntry GAMES[] = {
    {GAME_TEXAS_HOLDEM, "Texas Hold'em", CASINO, CMD_GAME_TEXAS_HOLDEM},
    {GAME_OMAHA, "Omaha Hold'em", CASINO, CMD_GAME_OMAHA},
    {GAME_OMAHA_HI_LO, "Omaha Hold'em Hi-Lo", CASINO, CMD_GAME_OMAHA_HI_LO},
    {GAME_7_CARD_STUD, "7 Card Stud", CASINO, CMD_GAME_7_CARD_STUD},
    {GAME_7_CARD_STUD_HI_LO, "7 Card Stud Hi-Lo", CASINO, CMD_GAME_7_CARD_STUD_HI_LO},
    {GAME_5_CARD_DRAW, "5 Card Draw", CASINO, CMD_GAME_5_CARD_DRAW},
    {GAME_LOWBALL, "5 Card Draw Lowball", CASINO, CMD_GAME_LOWBALL},
    {GAME_FRIDAY_TEXAS_HOLDEM, "Texas Hold'em", FRIDAY_NIGHT, CMD_FRIDAY_TEXAS_HOLDEM},
    {GAME_FRIDAY_OMAHA, "Omaha Hold'em", FRIDAY_NIGHT, CMD_FRIDAY_OMAHA},
    {GAME_FRIDAY_OMAHA_HI_LO, "Omaha Hold'em Hi-Lo", FRIDAY_NIGHT, CMD_FRIDAY_OMAHA_HI_LO},
    {GAME_FRIDAY_7_CARD_STUD, "7 Card Stud", FRIDAY_NIGHT, CMD_FRIDAY_7_CARD_STUD},
    {GAME_FRIDAY_7_CARD_STUD_HI_LO, "7 Card Stud Hi-Lo", FRIDAY_NIGHT, CMD_FRIDAY_7_CARD_STUD_HI_LO},
    {GAME_FRIDAY_5_CARD_DRAW, "5 Card Draw", FRIDAY_NIGHT, CMD_FRIDAY_5_CARD_DRAW},
    {GAME_FRIDAY_LOWBALL, "5 Card Draw Lowball", FRIDAY_NIGHT, CMD_FRIDAY_LOWBALL},
    // The deal panel's title line is too narrow for the full name.
    {GAME_JACKS_OR_BETTER, "5 Card Draw Jacks...", FRIDAY_NIGHT, CMD_FRIDAY_JACKS_OR_BETTER},
    {GAME_5_CARD_STUD, "5 Card Stud", FRIDAY_NIGHT, CMD_FRIDAY_5_CARD_STUD},
    {GAME_BASEBALL, "Baseball", FRIDAY_NIGHT, CMD_FRIDAY_BASEBALL},
    {GAME_HIGH_CHICAGO, "High Chicago", FRIDAY_NIGHT, CMD_FRIDAY_HIGH_CHICAGO},
    {GAME_MURDER, "Murder", FRIDAY_NIGHT, CMD_FRIDAY_MURDER},
    {GAME_THE_BITCH, "The Bitch", FRIDAY_NIGHT, CMD_FRIDAY_THE_BITCH},
    {GAME_CINCINNATI, "Cincinnati", FRIDAY_NIGHT, CMD_FRIDAY_CINCINNATI},
    {GAME_CRISS_CROSS, "Criss Cross", FRIDAY_NIGHT, CMD_FRIDAY_CRISS_CROSS},
    {GAME_DEALERS_CHOICE, "Dealer's Choice", FRIDAY_NIGHT, CMD_FRIDAY_DEALERS_CHOICE},
    {GAME_NETWORK_5_CARD_DRAW, "5 Card Draw", "", 0},
};

// A linear search that matches on the game field, so the order of the rows does not matter. The
// result points into the constant table and stays valid; an index without a row, such as 22, gives
// null.
const GameEntry* findGame(GameIndex game) {
    for (const GameEntry& entry : GAMES)
        if (entry.game == game)
            return &entry;
    return nullptr;
}

// The hand names of the seven games that both venues play, then of the games 14..21.
constexpr const char* SHARED_GAME_NAMES[7] = {
    "Texas Hold'em",     "Omaha Hold'em", "Omaha Hold'em Hi-Lo", "7 Card Stud",
    "7 Card Stud Hi-Lo", "5 Card Draw",   "5 Card Draw Lowball",
};
// Indexed by the game minus 14, so the order must follow the game numbers: Cincinnati, game 20, is
// entry 6.
constexpr const char* FRIDAY_GAME_NAMES[8] = {
    "5 Card Draw Jacks or Better",
    "5 Card Stud",
    "Baseball",
    "High Chicago",
    "Murder",
    "The Bitch",
    "Cincinnati",
    "   Criss Cross", // the blanks centre it as the label's font lays it out
};

// Adds ten marks of one kind, six for the limits and four for the stakes. The limit commands are
// listed one by one, while the stakes commands are counted up from the first and so must be four
// consecutive numbers.
void addVenueItems(const int32_t (&limitItems)[6], int32_t firstStakesItem, MenuMarkKind kind,
                   MenuMarks& marks) {
    for (int32_t item : limitItems)
        marks.add(item, kind);
    for (int32_t m = 0; m < 4; ++m)
        marks.add(firstStakesItem + m, kind);
}

// The "Table Bet Limits" items of each venue, one per level in use.
constexpr int32_t CASINO_LIMIT_ITEMS[6] = {CMD_CASINO_LIMIT_1, CMD_CASINO_LIMIT_3, CMD_CASINO_LIMIT_5,
                                           CMD_CASINO_LIMIT_7, CMD_CASINO_LIMIT_9, CMD_CASINO_LIMIT_10};
constexpr int32_t FRIDAY_LIMIT_ITEMS[6] = {CMD_FRIDAY_LIMIT_1, CMD_FRIDAY_LIMIT_3, CMD_FRIDAY_LIMIT_5,
                                           CMD_FRIDAY_LIMIT_7, CMD_FRIDAY_LIMIT_9, CMD_FRIDAY_LIMIT_10};

} // namespace

// The fifteen games of the Dealer's Choice panel, top to bottom.
const GameIndex DEALERS_CHOICE_PANEL_GAMES[DEALERS_CHOICE_PANEL_CHOICES] = {
    GAME_FRIDAY_TEXAS_HOLDEM,
    GAME_FRIDAY_OMAHA,
    GAME_FRIDAY_OMAHA_HI_LO,
    GAME_CINCINNATI,
    GAME_CRISS_CROSS,
    GAME_5_CARD_STUD,
    GAME_FRIDAY_7_CARD_STUD,
    GAME_FRIDAY_7_CARD_STUD_HI_LO,
    GAME_HIGH_CHICAGO,
    GAME_THE_BITCH,
    GAME_MURDER,
    GAME_BASEBALL,
    GAME_FRIDAY_5_CARD_DRAW,
    GAME_FRIDAY_LOWBALL,
    GAME_JACKS_OR_BETTER,
};

const char* gameTitle(GameIndex game) {
    const GameEntry* entry = findGame(game);
    // Null and an empty text mean different things in these lookups: network play has a row with
    // an empty venue, while an unknown game has no row at all.
    return entry ? entry->title : nullptr;
}

const char* gameVenueText(GameIndex game) {
    const GameEntry* entry = findGame(game);
    return entry ? entry->venue : nullptr;
}

int32_t gameMenuCommand(GameIndex game) {
    const GameEntry* entry = findGame(game);
    return entry ? entry->command : 0;
}

bool gameOfMenuCommand(int32_t command, GameIndex& game) {
    for (const GameEntry& entry : GAMES) {
        // The network row carries command 0, so without the first test a command of 0 would select
        // network play. When nothing matches, game keeps the value the caller gave it.
        if (entry.command != 0 && entry.command == command) {
            game = entry.game;
            return true;
        }
    }
    return false;
}

// Takes the game whose rules are in force, not the one selected: Dealer's Choice itself has no
// name here and gives the empty text. Unlike gameTitle it does not return null.
const char* handGameName(GameIndex rulesGame) {
    if (rulesGame >= GAME_TEXAS_HOLDEM && rulesGame <= GAME_LOWBALL)
        return SHARED_GAME_NAMES[rulesGame];
    // The Friday Night copies reuse the shared names by offset: game 9 gives entry 2, Omaha
    // Hold'em Hi-Lo.
    if (rulesGame >= GAME_FRIDAY_TEXAS_HOLDEM && rulesGame <= GAME_FRIDAY_LOWBALL)
        return SHARED_GAME_NAMES[rulesGame - GAME_FRIDAY_TEXAS_HOLDEM];
    if (rulesGame >= GAME_JACKS_OR_BETTER && rulesGame <= GAME_CRISS_CROSS)
        return FRIDAY_GAME_NAMES[rulesGame - GAME_JACKS_OR_BETTER];
    return "";
}

GameIndex storedGame(int32_t value) {
    // The network index -1 is caught by the lower bound, so a stored value cannot start a table in
    // network play.
    if (value < 0 || value > GAME_DEALERS_CHOICE || value == GAME_RESERVED)
        return DEFAULT_STORED_GAME;
    return value;
}

void addGameMenuMarks(GameIndex game, MenuMarks& marks) {
    bool casino = game >= GAME_TEXAS_HOLDEM && game <= GAME_LOWBALL;
    // Dealer's Choice is tested apart from the range because 22 lies between it and Criss Cross
    // and must not count as a game.
    bool fridayNight =
        (game >= GAME_FRIDAY_TEXAS_HOLDEM && game <= GAME_CRISS_CROSS) || game == GAME_DEALERS_CHOICE;
    // Past this point exactly one of the two flags is set, which lets the calls below choose their
    // marks from casino alone.
    if (!casino && !fridayNight)
        return;
    // Both venues are marked on each call, twenty marks in all, so the result does not depend on
    // which venue was enabled before.
    addVenueItems(CASINO_LIMIT_ITEMS, CMD_STAKES_1, casino ? MENU_MARK_ENABLE : MENU_MARK_GREY, marks);
    addVenueItems(FRIDAY_LIMIT_ITEMS, CMD_STAKES_5, casino ? MENU_MARK_GREY : MENU_MARK_ENABLE, marks);
}
