#pragma once

namespace platform {
class Window;
}

// The commands of the menus and of the buttons that post one.
constexpr int CMD_EXIT = 40001;
constexpr int CMD_CONTROLS = 40214;
constexpr int CMD_CARD_BACKS = 48006;
constexpr int CMD_GREEN_FELT = 48002;
constexpr int CMD_WAREHOUSE = 48005;
constexpr int CMD_STATISTICS_CURRENT = 44041;
constexpr int CMD_HALL_OF_FAME = 44042;
constexpr int CMD_HALL_OF_SHAME = 44043;
constexpr int CMD_CHANGE_PLAYER = 40225;
constexpr int CMD_RESET_PLAYER = 40114;
constexpr int CMD_RESET_TABLE = 48010;
constexpr int CMD_ATM = 40217;
constexpr int CMD_SAVE_AND_EXIT = 48001;
constexpr int CMD_HELP_CURRENT_GAME = 48009;
constexpr int CMD_HELP_POKER = 44066;
constexpr int CMD_MONEY_MATTERS = 44071;
constexpr int CMD_HELP_5_CARD_DRAW = 44074;
constexpr int CMD_HELP_ATM = 44063;
constexpr int CMD_HELP_CONTENTS = 40105;
constexpr int CMD_HELP_INDEX = 40117;
constexpr int CMD_HELP_ON_HELP = 40116;
constexpr int CMD_ABOUT = 44077;
constexpr int CMD_LEAVE_CREDITS = 44076;
constexpr int CMD_START_NETWORK_GAME = 40069;
constexpr int CMD_QUIT_NETWORK_GAME = 40011;
constexpr int CMD_LEAVE_NETWORK_GAME = 40072;
constexpr int CMD_LEAVE_NETWORK = 40041;
constexpr int CMD_LEAVE_ATM = 43074;
constexpr int CMD_LAST_ATM = 43098;
constexpr int CMD_HIGH_SCORES_FIRST = 46011;
constexpr int CMD_HIGH_SCORES_LAST = 46070;
constexpr int CMD_TUTOR_FIRST = 44144;
constexpr int CMD_TUTOR_LAST = 44153;

// Carries out a command of the menus or of a button that posts one; the main window's commands
// come here. What would disturb a hand under way or a running tournament is refused with a box that
// names the action; unknown commands do nothing.
void handleMenuCommand(platform::Window* window, int command);

// Takes the check mark off every game item of the Casino and Friday Night menus.
void uncheckGameMenuItems(platform::Window* window);
