#pragma once

// The program's menu resources: the table's menu bar (15104), network play's (118), the credits'
// (120) and the ATM's (15108), as the rooms load them by number.

constexpr int MENU_TABLE = 15104;
constexpr int MENU_NETWORK = 118;
constexpr int MENU_CREDITS = 120;
constexpr int MENU_ATM = 15108;

// Adds the four menus to the program's menu resources.
void registerTableMenus();
