/*
 * Lays out four menu bars as flat arrays of entries and hands them to the platform layer under the
 * numbers the rooms load them by. Depth carries the nesting: an entry belongs to the nearest entry
 * above it that is one level shallower, so the order within an array matters as much as its
 * contents. Three bars go over as they stand through addMenu; the table's is put together at run
 * time from a head, generated high-score sub-menus and a tail. The state flags are starting
 * values, for instance Normal mode checked and Quit Tournament greyed.
 */
#include "tableroom/TableMenus.h"

#include "platform/Menu.h"

#include <vector>

namespace {

using platform::MENU_CHECKED;
using platform::MENU_GREYED;
using platform::MenuEntry;

// One line a menu item: its depth, command id (0 for pop-ups and separators), text and state.
// An entry without text is a separator.

// Menu 15104, the table's menu bar, up to the high-score sub-menus.
const MenuEntry TABLE_MENU_HEAD[] = {
    {0, 0, "&Game", 0},
    {1, 40214, "&Controls", 0},
    {1, 48006, "C&hange Card Backs", 0},
    {1, 0, "&Background", 0},
    {2, 48002, "&Green Felt", 0},
    {2, 48003, "&Red Felt", 0},
    {2, 48004, "&Kitchen Table", 0},
    {2, 48005, "&Warehouse", 0},
    {1, 0, nullptr, 0},
    {1, 0, "&Statistics", 0},
    {2, 44041, "&Current", 0},
    {2, 0, nullptr, 0},
    {2, 44042, "Hall of &Fame", 0},
    {2, 44043, "Hall of &Shame", 0},
    {1, 40225, "Change &Player", 0},
    {1, 40114, "&Reset Player", 0},
    {1, 48010, "Reset &Table", 0},
    {1, 0, nullptr, 0},
    {1, 40217, "&ATM", 0},
    {1, 0, nullptr, 0},
    {1, 48001, "Sa&ve Current Game and Exit", 0},
    {1, 40001, "E&xit", 0},

    {0, 0, "&Casino", 0},
    {1, 0, "&Table Bet Limits", 0},
    {2, 44051, "$&5-$10 Structured", 0},
    {2, 44053, "$&25-$50 Structured", 0},
    {2, 44055, "$&100-$200 Structured", 0},
    {2, 44057, "$500-$1,000 S&tructured", 0},
    {2, 44059, "$2,000-$&4,000 Structured", 0},
    {2, 44060, "$10,000-$20,000 St&ructured", 0},
    {2, 0, "&Stakes Multiplier", 0},
    {3, 48011, "&Normal", 0},
    {3, 48012, "&Double", 0},
    {3, 48013, "&Triple", 0},
    {3, 48014, "&Quadruple", 0},
    {1, 0, nullptr, 0},
    {1, 40004, "T&exas Hold'em", 0},
    {1, 40007, "&Omaha Hold'em", 0},
    {1, 40008, "O&maha Hold'em Hi-Lo", 0},
    {1, 40006, "7 Card Stu&d", 0},
    {1, 40009, "7 Card Stud H&i-Lo", 0},
    {1, 40003, "5 Card D&raw", 0},
    {1, 44157, "5 Card Draw &Lowball", 0},

    {0, 0, "&Friday Night", 0},
    {1, 0, "&Table Bet Limits", 0},
    {2, 47001, "$&1-$10 Limits", 0},
    {2, 47003, "$&5-$50 Limits", 0},
    {2, 47005, "$&25-$250 Limits", 0},
    {2, 47007, "&100&-$1,000 &Limits", 0},
    {2, 47009, "$5&00-$5,000 Limits", 0},
    {2, 47010, "$2,500-$25,000 &L&imits", 0},
    {2, 0, "&Stakes Multiplier", 0},
    {3, 48015, "&Normal", 0},
    {3, 48016, "&Double", 0},
    {3, 48017, "&Triple", 0},
    {3, 48018, "&Quadruple", 0},
    {1, 0, nullptr, 0},
    {1, 44080, "T&exas Hold'em", 0},
    {1, 44081, "&Omaha Hold'em", 0},
    {1, 44082, "O&maha Hold'em Hi-Lo", 0},
    {1, 44169, "Ci&ncinnati", 0},
    {1, 44170, "Cri&ss Cross (Hi-Lo Declare)", 0},
    {1, 44083, "7 Card Stu&d", 0},
    {1, 44084, "7 Card Stud H&i-Lo", 0},
    {1, 44079, "5 &Card Stud", 0},
    {1, 44165, "&Baseball", 0},
    {1, 44166, "Hi&gh Chicago", 0},
    {1, 44167, "M&urder", 0},
    {1, 44168, "The Bitc&h", 0},
    {1, 44085, "5 Card D&raw", 0},
    {1, 44163, "5 Card Draw &Lowball", 0},
    {1, 44164, "5 Card Draw &Jacks or Better", 0},
    {1, 44172, "De&aler's Choice", 0},

    {0, 0, "&Tournament", 0},
    {1, 40200, "&Start Tournament", 0},
    {1, 40201, "&Quit Tournament", MENU_GREYED},
    {1, 0, nullptr, 0},
    {1, 0, "&High Scores", 0},
};

// The high-score sub-menus: one per tournament game, each with the five buy-in slots.
const char* const HIGH_SCORE_GAMES[] = {
    "&Texas Hold'em", "&Omaha Hold'em", "O&maha Hold'em Hi-Lo", "7 Card &Stud", "7 Card S&tud Hi-Lo",
    "5 Card D&raw",   "&Cincinnati",    "Cr&iss Cross",         "&Murder",      "&Dealer's Choice",
};
// Pairs a buy-in slot with its caption. The slot numbers and amounts agree with the levels and
// buy-ins of TOURNAMENT_LEVEL_TABLE in tableroom/TournamentPanel.cpp, so a change to one list
// calls for the same change in the other.
struct HighScoreSlot {
    // Counted from 1, and not the item's position in the sub-menu: 4 has no item, so the fourth
    // item carries slot 5. The number goes into the command id, which is why the gap has to be
    // kept.
    int slot;
    // The & stands before the character that picks the item from the keyboard. These differ within
    // the sub-menu (1, 5, 2, 0 and T), and a new item needs one that is still free.
    const char* text;
};
// The items of each high-score sub-menu: the buy-in slot each one shows, and its text.
const HighScoreSlot HIGH_SCORE_SLOTS[] = {
    {1, "$&1,000 Tournament"},   {2, "$&5,000 Tournament"},   {3, "$&25,000 Tournament"},
    {5, "$1&00,000 Tournament"}, {6, "$500,000 &Tournament"},
};
// Command id of slot 1 of the first game. A game takes a block of six ids though it shows five
// items: Texas Hold'em has 46011 to 46016 without 46014, Omaha starts at 46017, and Dealer's
// Choice, the tenth, ends at 46070. Other commands have to stay clear of this range.
constexpr int HIGH_SCORE_FIRST_ID = 46011;

// Menu 15104 after the high-score sub-menus.
const MenuEntry TABLE_MENU_TAIL[] = {
    {0, 0, "&Mode", 0},
    {1, 44141, "&Normal", MENU_CHECKED},
    {1, 48019, "&Display Hand Values", 0},
    {1, 44142, "&Tutorial", 0},
    {1, 0, nullptr, 0},
    {1, 0, "Tutorial &Character", 0},
    {2, 44150, "&Isla", MENU_GREYED},
    {2, 44149, "&Dunk", MENU_GREYED},
    {2, 44151, "&Moira", MENU_GREYED},
    {2, 44148, "&Felix", MENU_GREYED},
    {2, 44144, "&Rosalind", MENU_GREYED},
    {2, 44152, "&Ozzie", MENU_GREYED},
    {2, 44146, "Mrs. &Bramble", MENU_GREYED},
    {2, 44147, "&Sully", MENU_GREYED},
    {2, 44145, "&Thaddeus", MENU_GREYED},
    {2, 44153, "&Lugnut", MENU_GREYED},

    {0, 0, "&Network", 0},
    {1, 40069, "S&tart Network Game", 0},
    {1, 40011, "Q&uit Network Game", MENU_GREYED},

    {0, 0, "&Help", 0},
    {1, 48009, "Help on Current &Game", 0},
    {1, 44066, "Help on &Poker", 0},
    {1, 44071, "&Money Matters", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, 0},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
    {1, 0, nullptr, 0},
    {1, 44077, "&About Yarlo Poker", 0},
};

// Menu 118: the menu bar in network play.
const MenuEntry NETWORK_MENU[] = {
    {0, 0, "&Game", 0},
    {1, 40041, "&Leave Network", 0},
    {1, 0, nullptr, 0},
    {1, 40214, "&Controls", 0},
    {1, 0, nullptr, 0},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Network", 0},
    {1, 40069, "S&tart Network Game", MENU_GREYED},
    {1, 40011, "Q&uit Network Game", 0},
    {0, 0, "&Help", 0},
    {1, 44074, "Help on 5 Card &Draw", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, 0},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
    {1, 0, nullptr, 0},
    {1, 44077, "&About Yarlo Poker", 0},
};

// Menu 120: the menu bar of the credits.
const MenuEntry CREDITS_MENU[] = {
    {0, 0, "&Game", 0},
    {1, 44076, "&Leave Credits", 0},
    {1, 0, nullptr, 0},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Help", 0},
    {1, 44071, "&Money Matters", 0},
    {1, 40105, "&Contents", 0},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
};

// Menu 15108: the menu bar at the ATM.
const MenuEntry ATM_MENU[] = {
    {0, 0, "&Game", 0},
    {1, 43074, "&Leave ATM", 0},
    {1, 0, nullptr, 0},
    {1, 40001, "E&xit", 0},
    {0, 0, "&Actions", 0},
    {1, 43075, "&Withdraw", 0},
    {1, 43076, "&Deposit", 0},
    {1, 43077, "&Balance", 0},
    {1, 0, nullptr, 0},
    {1, 43078, "&Loans", MENU_GREYED},
    {1, 43098, "&Repay Loan", 0},
    {1, 0, "Loan &Companies", 0},
    {2, 43095, "&Auntie Bel's Money Market", MENU_GREYED},
    {2, 43097, "&Picket Fence Payouts", MENU_GREYED},
    {2, 43096, "Pi&ggy Bank Loans", MENU_GREYED},
    {2, 0, nullptr, 0},
    {2, 43093, "&Yes", MENU_GREYED},
    {2, 43094, "&No", MENU_GREYED},
    {1, 0, nullptr, 0},
    {1, 0, "&Number Pad", 0},
    {2, 43090, "&Clear", 0},
    {2, 43091, "&Enter", 0},
    {2, 0, nullptr, 0},
    {2, 43079, "&1", 0},
    {2, 43080, "&2", 0},
    {2, 43081, "&3", 0},
    {2, 43082, "&4", 0},
    {2, 43083, "&5", 0},
    {2, 43084, "&6", 0},
    {2, 43085, "&7", 0},
    {2, 43086, "&8", 0},
    {2, 43087, "&9", 0},
    {2, 43088, "&0", 0},
    {2, 43089, "&.", 0},
    {0, 0, "&Help", 0},
    {1, 44063, "Help on &ATM", 0},
    {1, 44071, "&Money Matters", 0},
    {1, 40105, "&Contents", 0},
    {1, 0, nullptr, 0},
    {1, 40117, "&Index...", 0},
    {1, 40116, "&Help on Help...", 0},
    {1, 0, nullptr, 0},
    {1, 44077, "About Yarlo &Poker", 0},
};

// Takes the array by reference so that the compiler supplies its length; a count written by hand
// could fall out of step when an entry is added.
template <size_t N> void addMenu(int id, const MenuEntry (&entries)[N]) {
    platform::addMenuResource(id, entries, static_cast<int>(N));
}

} // namespace

void registerTableMenus() {
    // The head ends on the High Scores pop-up at depth 1, with nothing under it yet. What is
    // appended next at depth 2 becomes its content, so no other entry may come between.
    std::vector<MenuEntry> table(std::begin(TABLE_MENU_HEAD), std::end(TABLE_MENU_HEAD));
    // Position in HIGH_SCORE_GAMES, counted from 0. It goes into the command ids, so listing the
    // names in another order would change which ids a game's items send.
    int game = 0;
    for (const char* name : HIGH_SCORE_GAMES) {
        table.push_back({2, 0, name, 0});
        // Fills the game's pop-up with its items one level deeper. For the third game, Omaha
        // Hold'em Hi-Lo, game is 2, and its $100,000 item in slot 5 gets 46011 + 6 * 2 + 4 =
        // 46027.
        for (const HighScoreSlot& slot : HIGH_SCORE_SLOTS)
            table.push_back({3, HIGH_SCORE_FIRST_ID + 6 * game + (slot.slot - 1), slot.text, 0});
        ++game;
    }
    // The tail opens with Mode at depth 0, which ends both the High Scores branch and the
    // Tournament menu. The ten games have added sixty entries by now, six apiece with the pop-up
    // itself.
    table.insert(table.end(), std::begin(TABLE_MENU_TAIL), std::end(TABLE_MENU_TAIL));
    // A vector has no length in its type for addMenu to deduce, so pointer and count are passed
    // directly.
    platform::addMenuResource(MENU_TABLE, table.data(), static_cast<int>(table.size()));
    addMenu(MENU_NETWORK, NETWORK_MENU);
    addMenu(MENU_CREDITS, CREDITS_MENU);
    addMenu(MENU_ATM, ATM_MENU);
}
