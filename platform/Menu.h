#pragma once

#include "platform/Rect.h"

#include <vector>

namespace platform {

class Window;

// A menu as data, the way the game writes its menu resources: one entry a line, in order.
// Level 0 entries are the items of the menu bar; an entry followed by entries one level deeper is a
// pop-up (a drop-down or a sub-menu) that holds them; an entry without text is a separator.
// Texts mark their mnemonic with "&".
struct MenuEntry {
    int level = 0;
    int id = 0; // the command posted when the item is chosen; 0 for pop-ups and separators
    const char* text = nullptr;
    unsigned flags = 0;
};

enum : unsigned { MENU_GREYED = 1, MENU_CHECKED = 2 };

// The program's menu resources by number; the table is copied.
void addMenuResource(int resourceId, const MenuEntry* entries, int count);
bool hasMenuResource(int resourceId);
// The menu the main window gets when it is made (the menu of its window class).
void setClassMenu(int resourceId);

// Loads a menu resource as the main window's menu bar, destroying the one before; false (and no
// change) when no such resource was added or there is no main window.
bool setMenuBar(int resourceId);
// The number of the menu bar's resource, 0 when there is none.
int menuBarResource();
void removeMenuBar();

// Items by command id, wherever they are in the menu bar; false when no item has the id.
bool enableMenuCommand(int command, bool enabled);
bool checkMenuCommand(int command, bool checked);
bool isMenuCommandEnabled(int command);
bool isMenuCommandChecked(int command);
// Takes the item out of its menu (until the menu bar is loaded again).
bool removeMenuCommand(int command);
// Takes out the item (command, pop-up or separator) at a position of the menu bar's drop-down at
// menuPosition, until the menu bar is loaded again; false when there is none.
bool removeMenuItemAt(int menuPosition, int itemPosition);
// Items of the menu bar itself by position from 0; false past the last.
bool enableMenuPosition(int position, bool enabled);
bool isMenuPositionEnabled(int position);
// Shows the menu bar's changes at once (they show with the next frame anyway).
void drawMenuBar();

// Where things are on the screen while menus are up (screen coordinates: the main window's client
// area starts at 0, 0; the menu bar has negative y). For tests and scripted input.
// Empty rectangles when there is no such item (or it is not open).
Rect menuBarItemRect(int position);
Rect openMenuItemRect(int command);
// The item at a position of an open menu: depth 1 is the drop-down, 2 its open sub-menu, ...
Rect openMenuItemRectAt(int depth, int position);
// Positions from the menu bar down to the item with the command (bar position, then the position in
// each pop-up); empty when no item has it.
std::vector<int> menuItemPath(int command);
// A menu loop is running (a drop-down is open or the menu bar is selected by F10).
bool isMenuOpen();

} // namespace platform
