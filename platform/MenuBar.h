#pragma once

// The menu bar of the main window and its menu loop; inside the layer only (the game uses Menu.h).

#include "platform/Backend.h"
#include "platform/Canvas.h"
#include "platform/Menu.h"

#include <string>
#include <vector>

namespace platform {

struct MenuNode {
    int id = 0;
    std::string text; // empty for a separator
    unsigned flags = 0;
    bool popup = false;
    std::vector<MenuNode> items;

    bool isSeparator() const { return text.empty() && !popup; }
    bool isGreyed() const { return (flags & MENU_GREYED) != 0; }
};

class MenuBar {
public:
    static constexpr int HEIGHT = 20;

    MenuBar(int resourceId, const std::vector<MenuEntry>& entries);

    int resourceId() const { return resourceId_; }
    MenuNode& root() { return root_; }
    MenuNode* find(int command);
    // Screen coordinates (the bar from -HEIGHT to 0, or from 0 to HEIGHT when it lies over the client
    // area in full screen).
    Rect barItemRect(int position);
    Rect openItemRect(int command);
    Rect openItemRectAt(int depth, int position);

    // The menu loop's state: the bar's selected item, then every open drop-down and sub-menu.
    bool isTracking() const { return tracking; }
    void startFromClick(int x, int y);
    // Alt with a letter: false when no item of the bar has that mnemonic.
    bool startFromMnemonic(char letter);
    void startFromF10();
    // One input event of the loop (frame pixels); false once the loop has ended.
    bool input(const RawEvent& event);
    // The command chosen when the loop ended, 0 for none; taken once.
    int takeChosen();
    void cancel() { tracking = false; }

    // Draws the bar into the top band of the frame, and the open menus over everything.
    void drawBar(Canvas& canvas);
    void drawOpenMenus(Canvas& canvas, int band);

private:
    struct Level {
        MenuNode* menu;
        int selected;
        Rect bounds; // of a drop-down or sub-menu on the screen; empty for the bar
    };

    void layoutBar();
    Rect layoutPopup(MenuNode& menu, int x, int y);
    Rect itemRect(const Level& level, int index);
    void selectBar(int position, bool drop, bool selectFirst);
    void openSubMenu(bool selectFirst);
    void moveSelection(int step);
    void activate(int depth, int index);
    bool hit(int x, int y, int& depth, int& index);
    void mnemonicInMenu(char letter);
    void end(int command);

    int resourceId_;
    MenuNode root_;
    std::vector<Rect> barRects;
    std::vector<Level> levels; // levels[0] is the bar
    bool tracking = false;
    bool dropped = false;
    int chosen = 0;
};

// What the window system does with a message after the window's procedure: opens the menus.
void menuDefaultAction(const Message& message);

} // namespace platform
