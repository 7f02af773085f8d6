/*
 * Keeps the menus as a tree built from a flat list of entries with levels, and lets mouse and
 * keyboard walk it. While the menus are in use, a stack of open levels describes them: level 0 is
 * the bar, level 1 the drop-down, deeper ones its sub-menus, each with its selected item. A click,
 * an Alt letter or F10 on the main window starts tracking through menuDefaultAction, and
 * runMenuLoop then feeds events to the bar until tracking ends and posts the chosen command. The
 * levels point into the tree, so items must not be removed while tracking. The functions after the
 * class work on the current bar and answer false, zero or empty when there is none.
 */
#include "platform/Menu.h"

#include "platform/AsciiCase.h"
#include "platform/MenuBar.h"
#include "platform/MessageQueue.h"
#include "platform/PlatformState.h"
#include "platform/Screen.h"
#include "platform/UiFont.h"
#include "platform/Window.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int BAR_PADDING = 7;
constexpr int POPUP_BORDER = 3;
constexpr int ITEM_HEIGHT = 18;
constexpr int SEPARATOR_HEIGHT = 8;
constexpr int GUTTER = 20; // the check mark's column left of the text, the arrow's right of it
constexpr int MIN_POPUP_WIDTH = 60;

// Builds the items of one level from entries[i] on, while they are at that level or deeper.
void buildItems(MenuNode& into, const std::vector<MenuEntry>& entries, size_t& i, int level) {
    // The index is shared by all depths of the recursion, so a caller goes on where its sub-menu
    // ended. Levels 0, 1, 1, 0 give two items on the bar, the first with two items in its pop-up;
    // the second 0 ends the inner loop.
    while (i < entries.size() && entries[i].level >= level) {
        if (entries[i].level > level) {
            ++i; // an entry deeper than its pop-up allows belongs nowhere
            continue;
        }
        MenuNode node;
        node.id = entries[i].id;
        node.text = entries[i].text ? entries[i].text : "";
        node.flags = entries[i].flags;
        ++i;
        // Only an entry exactly one level deeper makes this item a pop-up. After a jump from 0 to
        // 2 the item stays a plain one, and the loop skips the deeper entry.
        if (i < entries.size() && entries[i].level == level + 1) {
            node.popup = true;
            buildItems(node, entries, i, level + 1);
        }
        into.items.push_back(std::move(node));
    }
}

// Searches depth first and answers the first match. The ids of pop-ups and separators are not
// looked at, so only real commands are found. The pointer holds until the items around it are
// added to or removed.
MenuNode* findIn(MenuNode& menu, int command) {
    for (MenuNode& item : menu.items) {
        if (!item.popup && !item.isSeparator() && item.id == command)
            return &item;
        if (item.popup)
            if (MenuNode* found = findIn(item, command))
                return found;
    }
    return nullptr;
}

bool removeFrom(MenuNode& menu, int command) {
    for (auto it = menu.items.begin(); it != menu.items.end(); ++it) {
        if (!it->popup && !it->isSeparator() && it->id == command) {
            menu.items.erase(it);
            // Returns at once, since erasing makes the iterator useless. Only the first item with
            // the command goes; a second one would need another call.
            return true;
        }
        if (it->popup && removeFrom(*it, command))
            return true;
    }
    return false;
}

// Collects positions on the way down and takes each back when its branch fails, so after a false
// answer the path is as it was. The second item of the third menu gives 2, 1.
bool pathTo(const MenuNode& menu, int command, std::vector<int>& path) {
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const MenuNode& item = menu.items[i];
        path.push_back(static_cast<int>(i));
        if ((!item.popup && !item.isSeparator() && item.id == command) ||
            (item.popup && pathTo(item, command, path)))
            return true;
        path.pop_back();
    }
    return false;
}

int itemHeight(const MenuNode& item) {
    return item.isSeparator() ? SEPARATOR_HEIGHT : ITEM_HEIGHT;
}

// Greyed items can be selected, so the keyboard can rest on them; activate is what refuses them.
bool selectable(const MenuNode& item) {
    return !item.isSeparator();
}

// Null when there is no bar. The menu loop asks again each time instead of keeping the pointer,
// because an event handled meanwhile may remove or replace the bar.
MenuBar* bar() {
    return state().menuBar.get();
}

// The menu loop: the main window hears that it starts and ends; the chosen command is posted.
void runMenuLoop() {
    MenuBar* menus = bar();
    Window* main = mainWindow();
    PlatformState& s = state();
    // The flag keeps a message handled inside the loop from starting a second loop within it.
    if (!menus || !main || s.inMenuLoop)
        return;
    s.inMenuLoop = true;
    Message message;
    message.window = main;
    message.kind = MessageKind::EnterMenuLoop;
    sendMessage(*main, message);
    const CursorShape shape = cursor();
    setCursor(CursorShape::Arrow);
    presentScreen();
    // The loop lasts as long as a bar exists and is tracking. When the pump answers false the
    // menus are cancelled, provided the bar is still there.
    while (bar() && bar()->isTracking())
        if (!pumpModalLoop([](const RawEvent& event) { return bar() && bar()->input(event); }) && bar())
            bar()->cancel();
    messageQueue().restoreKept();
    setCursor(shape);
    // Zero stands for no command, whether the menus were closed without a choice or the bar has
    // gone.
    const int command = bar() ? bar()->takeChosen() : 0;
    s.inMenuLoop = false;
    // Looked up again, since the main window may have been destroyed during the loop. Then there
    // is nobody to tell, and a chosen command is dropped.
    main = mainWindow();
    if (!main)
        return;
    message.window = main;
    message.kind = MessageKind::ExitMenuLoop;
    sendMessage(*main, message);
    // The command is posted, not sent, and only after ExitMenuLoop: the main window hears that the
    // menus have closed before it acts on the choice.
    if (command) {
        Message chosen;
        chosen.kind = MessageKind::Command;
        chosen.window = main;
        chosen.code = command;
        postMessage(chosen);
    }
    presentScreen();
}

} // namespace

MenuBar::MenuBar(int resourceId, const std::vector<MenuEntry>& entries) : resourceId_(resourceId) {
    size_t i = 0;
    buildItems(root_, entries, i, 0);
    // The root counts as a pop-up whose items are the titles on the bar, so the same tree
    // functions serve the bar and the menus.
    root_.popup = true;
}

MenuNode* MenuBar::find(int command) {
    return findIn(root_, command);
}

// Places the titles side by side, each as wide as its text plus 7 pixels on both sides: a text of
// 30 takes 44. The rectangles are in client coordinates, where the bar lies above y 0. They are
// computed again before use because the items can change.
void MenuBar::layoutBar() {
    UiFont& font = UiFont::regular();
    barRects.clear();
    int x = 0;
    for (const MenuNode& item : root_.items) {
        const int width = font.textWidth(item.text, true) + 2 * BAR_PADDING;
        barRects.push_back({x, -menuBand(), x + width, HEIGHT - menuBand()});
        x += width;
    }
}

Rect MenuBar::barItemRect(int position) {
    layoutBar();
    if (position < 0 || position >= static_cast<int>(barRects.size()))
        return {};
    return barRects[position];
}

// Only computes the rectangle; the caller opens the level. A longest text of 80 gives a width of
// 80 + 40 + 6 = 126, and two items with a separator a height of 6 + 36 + 8 = 50.
Rect MenuBar::layoutPopup(MenuNode& menu, int x, int y) {
    UiFont& font = UiFont::regular();
    int width = MIN_POPUP_WIDTH;
    int height = 2 * POPUP_BORDER;
    for (const MenuNode& item : menu.items) {
        width = std::max(width, font.textWidth(item.text, true) + 2 * GUTTER + 2 * POPUP_BORDER);
        height += itemHeight(item);
    }
    // Kept on the screen: moved left or up when it would run off.
    const int screenRight = std::max(state().imageWidth, screenWidth());
    const int screenBottom = screenHeight();
    // A pop-up 126 wide that would start at 600 on a screen of 640 starts at 514 instead. One
    // wider than the screen starts at 0 and runs off the right.
    if (x + width > screenRight)
        x = std::max(0, screenRight - width);
    if (y + height > screenBottom)
        y = std::max(-menuBand(), screenBottom - height);
    return {x, y, x + width, y + height};
}

// Adds up the heights above the item, because separators are lower than other items. The index
// must be valid: the items are read without a check.
Rect MenuBar::itemRect(const Level& level, int index) {
    int y = level.bounds.top + POPUP_BORDER;
    for (int i = 0; i < index; ++i)
        y += itemHeight(level.menu->items[i]);
    return {level.bounds.left + POPUP_BORDER, y, level.bounds.right - POPUP_BORDER,
            y + itemHeight(level.menu->items[index])};
}

// Looks only at menus that are open now, from the drop-down on; a command in a closed menu, or on
// the bar itself, gives an empty rectangle.
Rect MenuBar::openItemRect(int command) {
    for (size_t depth = 1; depth < levels.size(); ++depth) {
        const Level& level = levels[depth];
        for (size_t i = 0; i < level.menu->items.size(); ++i) {
            const MenuNode& item = level.menu->items[i];
            if (!item.popup && !item.isSeparator() && item.id == command)
                return itemRect(level, static_cast<int>(i));
        }
    }
    return {};
}

Rect MenuBar::openItemRectAt(int depth, int position) {
    if (depth < 1 || depth >= static_cast<int>(levels.size()) || position < 0 ||
        position >= static_cast<int>(levels[depth].menu->items.size()))
        return {};
    return itemRect(levels[depth], position);
}

// Starts the stack again with the bar alone, which closes whatever was open. Level 0 gets no
// bounds, as the bar is found by barRects. A position out of range or an item without a menu
// leaves only the selection on the bar.
void MenuBar::selectBar(int position, bool drop, bool selectFirst) {
    layoutBar();
    levels.clear();
    levels.push_back({&root_, position, {}});
    dropped = false;
    if (!drop || position < 0 || position >= static_cast<int>(root_.items.size()))
        return;
    MenuNode& item = root_.items[position];
    // A greyed item of the bar stays shut.
    if (!item.popup || item.isGreyed())
        return;
    dropped = true;
    // Hangs the menu from the lower left corner of its title, which is why layoutBar has to run
    // first. A selection of -1 means that no item is selected yet.
    levels.push_back({&item, -1, layoutPopup(item, barRects[position].left, barRects[position].bottom)});
    if (selectFirst)
        moveSelection(1);
}

void MenuBar::openSubMenu(bool selectFirst) {
    Level& level = levels.back();
    // The bar's own menus are opened by selectBar, so this works only from a drop-down or deeper.
    if (level.selected < 0 || levels.size() < 2)
        return;
    MenuNode& item = level.menu->items[level.selected];
    if (!item.popup || item.isGreyed())
        return;
    const Rect at = itemRect(level, level.selected);
    // Overlaps the parent's border and starts one border above the item, so the first entry is
    // level with the item it opens from. The push may move the levels in memory, so the reference
    // to the parent level must not be used after it.
    levels.push_back(
        {&item, -1, layoutPopup(item, level.bounds.right - POPUP_BORDER, at.top - POPUP_BORDER)});
    if (selectFirst)
        moveSelection(1);
}

void MenuBar::moveSelection(int step) {
    Level& level = levels.back();
    const int count = static_cast<int>(level.menu->items.size());
    if (count == 0)
        return;
    int index = level.selected;
    // Goes round at the ends and passes over separators: of 5 items, a step of 1 from item 4 gives
    // (4 + 1 + 5) % 5 = 0. Without a selection it starts at the first or the last item. Counting
    // the tries ends the search in a menu of separators only.
    for (int tries = 0; tries < count; ++tries) {
        index = index < 0 ? (step > 0 ? 0 : count - 1) : (index + step + count) % count;
        if (selectable(level.menu->items[index])) {
            level.selected = index;
            return;
        }
    }
}

void MenuBar::startFromClick(int x, int y) {
    // Tracking is switched on for the title that was hit and off again below if there is none, so
    // the caller can tell by it whether to run the loop.
    tracking = true;
    chosen = 0;
    layoutBar();
    for (size_t i = 0; i < barRects.size(); ++i)
        if (barRects[i].contains(x, y)) {
            selectBar(static_cast<int>(i), true, false);
            return;
        }
    tracking = false;
}

// The first title with the letter wins. A greyed title still starts tracking, but selectBar leaves
// its menu shut.
bool MenuBar::startFromMnemonic(char letter) {
    letter = lowerAscii(letter);
    for (size_t i = 0; i < root_.items.size(); ++i)
        if (mnemonicOf(root_.items[i].text) == letter) {
            tracking = true;
            chosen = 0;
            selectBar(static_cast<int>(i), true, true);
            return true;
        }
    return false;
}

void MenuBar::startFromF10() {
    if (root_.items.empty())
        return;
    tracking = true;
    chosen = 0;
    // Selects the first title without dropping its menu; Up, Down or Enter can drop it then.
    selectBar(0, false, false);
}

// Clears the levels but keeps the command for takeChosen, which runMenuLoop calls once the loop is
// over. Zero closes the menus without a choice.
void MenuBar::end(int command) {
    tracking = false;
    dropped = false;
    levels.clear();
    chosen = command;
}

int MenuBar::takeChosen() {
    const int command = chosen;
    // Cleared on reading, so that a choice is delivered once.
    chosen = 0;
    return command;
}

// Choosing an item: a sub-menu opens, an enabled command ends the loop, a greyed one does nothing.
void MenuBar::activate(int depth, int index) {
    // Closes every level below the item's own. This has to come before openSubMenu, which works on
    // the deepest level and its selection. Callers pass the depth of an open level, so the stack
    // never grows here.
    levels.resize(depth + 1);
    levels[depth].selected = index;
    MenuNode& item = levels[depth].menu->items[index];
    if (item.isSeparator() || item.isGreyed())
        return;
    if (item.popup)
        openSubMenu(true);
    else
        end(item.id);
}

bool MenuBar::hit(int x, int y, int& depth, int& index) {
    // The deepest menu is tried first, because it is drawn over its parents where they overlap. A
    // point on a menu's border counts as a hit with index -1, so it does not fall through to what
    // lies beneath. On a miss depth and index are left alone.
    for (int d = static_cast<int>(levels.size()) - 1; d >= 1; --d) {
        if (!levels[d].bounds.contains(x, y))
            continue;
        depth = d;
        index = -1;
        for (size_t i = 0; i < levels[d].menu->items.size(); ++i)
            if (itemRect(levels[d], static_cast<int>(i)).contains(x, y))
                index = static_cast<int>(i);
        return true;
    }
    for (size_t i = 0; i < barRects.size(); ++i)
        if (barRects[i].contains(x, y)) {
            depth = 0;
            index = static_cast<int>(i);
            return true;
        }
    return false;
}

void MenuBar::mnemonicInMenu(char letter) {
    letter = lowerAscii(letter);
    const int depth = static_cast<int>(levels.size()) - 1;
    // With only the bar selected, the letter picks a title as Alt and the letter would.
    if (depth == 0) {
        startFromMnemonic(letter);
        return;
    }
    Level& level = levels.back();
    std::vector<int> matches;
    for (size_t i = 0; i < level.menu->items.size(); ++i)
        if (mnemonicOf(level.menu->items[i].text) == letter)
            matches.push_back(static_cast<int>(i));
    // A letter that belongs to one item chooses it at once. When several share it, only the
    // selection moves, and Enter chooses.
    if (matches.size() == 1) {
        activate(depth, matches[0]);
    } else if (matches.size() > 1) {
        // Several items share the letter: it steps through them.
        auto next = std::upper_bound(matches.begin(), matches.end(), level.selected);
        // With matches 1 and 4, a selection of 1 goes to 4, a selection of 4 back to 1, and none
        // at all to 1.
        level.selected = next == matches.end() ? matches[0] : *next;
    }
}

bool MenuBar::input(const RawEvent& event) {
    if (!tracking)
        return false;
    const int x = event.x;
    const int y = event.y - menuBand();
    int depth = 0;
    int index = -1;
    switch (event.kind) {
    case RawEventKind::MouseMove:
        if (!hit(x, y, depth, index)) {
            // Off the menus the deepest one loses its selection; the path to it stays open.
            if (levels.size() > 1)
                levels.back().selected = -1;
            break;
        }
        // Moving along the bar drops the next menu only if one is dropped now. The same title is
        // left alone, so its open sub-menus stay.
        if (depth == 0) {
            if (index != levels[0].selected)
                selectBar(index, dropped, false);
        } else if (index >= 0) {
            // Closes menus deeper than the one under the pointer, then opens the sub-menu of the
            // new item, if it has one, without selecting anything in it.
            levels.resize(depth + 1);
            levels[depth].selected = index;
            if (levels[depth].menu->items[index].popup)
                openSubMenu(false);
        }
        break;
    case RawEventKind::ButtonDown:
        if (!hit(x, y, depth, index)) {
            end(0); // a press outside the menus closes them and is taken
        } else if (depth == 0) {
            // A press on the title of the dropped menu closes it; on any other title it drops that
            // one.
            if (dropped && index == levels[0].selected)
                end(0);
            else
                selectBar(index, true, false);
        }
        break;
    case RawEventKind::ButtonUp:
        // Choosing happens on release, so pressing on a title, dragging and letting go over an
        // item works as well as two clicks. Released over a title with a menu, the button leaves
        // that menu open; a title without one is a command of its own.
        if (hit(x, y, depth, index) && depth > 0 && index >= 0)
            activate(depth, index);
        else if (hit(x, y, depth, index) && depth == 0 && !root_.items[index].popup &&
                 !root_.items[index].isGreyed())
            end(root_.items[index].id);
        break;
    case RawEventKind::NavigationKey:
        switch (event.code) {
        case KEY_UP:
        case KEY_DOWN:
            if (levels.size() == 1)
                selectBar(levels[0].selected, true, true);
            else
                moveSelection(event.code == KEY_DOWN ? 1 : -1);
            break;
        case KEY_LEFT:
        case KEY_RIGHT: {
            const bool right = event.code == KEY_RIGHT;
            // More than two levels means that a sub-menu is open: Left closes just that one. From
            // a drop-down or the bar it goes on to the title before.
            if (!right && levels.size() > 2) {
                levels.pop_back();
                break;
            }
            // Right enters the sub-menu of the selected item when there is an enabled one;
            // otherwise it moves to the next title.
            if (right && levels.size() > 1) {
                const Level& last = levels.back();
                if (last.selected >= 0 && last.menu->items[last.selected].popup &&
                    !last.menu->items[last.selected].isGreyed()) {
                    openSubMenu(true);
                    break;
                }
            }
            const int count = static_cast<int>(root_.items.size());
            // Goes round at both ends: with 4 titles, Left from the first gives (0 - 1 + 4) % 4 =
            // 3. The next menu is dropped only if one was.
            selectBar((levels[0].selected + (right ? 1 : -1) + count) % count, dropped, true);
            break;
        }
        case KEY_F10:
            end(0);
            break;
        default:
            break;
        }
        break;
    case RawEventKind::Character:
        if (event.code == 27) {
            // Esc closes one level: from a drop-down back to the selected bar, then out.
            if (levels.size() > 2)
                levels.pop_back();
            else if (levels.size() == 2)
                selectBar(levels[0].selected, false, false);
            else
                end(0);
        } else if (event.code == 13) {
            // With just the bar selected, Enter drops the menu of the selected title. Inside a
            // menu it needs a selection, which a menu opened by the mouse may not have.
            if (levels.size() == 1)
                selectBar(levels[0].selected, true, true);
            else if (levels.back().selected >= 0)
                activate(static_cast<int>(levels.size()) - 1, levels.back().selected);
        } else if (event.code > 32 && event.code < 127) {
            mnemonicInMenu(static_cast<char>(event.code));
        }
        break;
    case RawEventKind::SystemKey:
        // An Alt letter during tracking switches to the title that has it; one that no title has
        // closes the menus.
        if (!startFromMnemonic(static_cast<char>(event.code)))
            end(0);
        break;
    default:
        break;
    }
    // Tells whether the menus are still in use, not whether the event did something: the event
    // that closes them answers false.
    return tracking;
}

void MenuBar::drawBar(Canvas& canvas) {
    layoutBar();
    UiFont& font = UiFont::regular();
    canvas.fill({0, 0, canvas.width(), HEIGHT}, chrome::FACE);
    canvas.horizontalLine(0, canvas.width(), HEIGHT - 1, chrome::SHADOW);
    const int textTop = (HEIGHT - font.lineHeight()) / 2;
    for (size_t i = 0; i < root_.items.size(); ++i) {
        const MenuNode& item = root_.items[i];
        // Back from client coordinates to frame pixels, where the bar is at the top of the canvas.
        const Rect r = barRects[i].movedBy(0, menuBand());
        const bool selected = tracking && !levels.empty() && levels[0].selected == static_cast<int>(i);
        if (selected) {
            // A dropped menu's title looks pressed, one selected by the keyboard raised.
            const Rect face = {r.left, r.top + 1, r.right, r.bottom - 2};
            canvas.horizontalLine(face.left, face.right, face.top, dropped ? chrome::SHADOW : chrome::LIGHT);
            canvas.verticalLine(face.left, face.top, face.bottom, dropped ? chrome::SHADOW : chrome::LIGHT);
            canvas.horizontalLine(face.left, face.right, face.bottom - 1,
                                  dropped ? chrome::LIGHT : chrome::SHADOW);
            canvas.verticalLine(face.right - 1, face.top, face.bottom,
                                dropped ? chrome::LIGHT : chrome::SHADOW);
        }
        // The text of a pressed title moves one pixel right and down along with its sunken edge.
        const int shift = selected && dropped ? 1 : 0;
        const int x = r.left + BAR_PADDING + shift;
        if (item.isGreyed()) {
            // The light copy goes first, one pixel lower and to the right, so that the grey text
            // on top of it looks engraved.
            font.draw(canvas, x + 1, textTop + 1 + shift, item.text, chrome::LIGHT, true);
            font.draw(canvas, x, textTop + shift, item.text, chrome::GREY_TEXT, true);
        } else {
            font.draw(canvas, x, textTop + shift, item.text, chrome::TEXT, true);
        }
    }
}

void MenuBar::drawOpenMenus(Canvas& canvas, int band) {
    UiFont& font = UiFont::regular();
    // Drawn from the drop-down inwards, so that each sub-menu covers the edge of its parent, in
    // the order in which hit looks for them.
    for (size_t depth = 1; depth < levels.size(); ++depth) {
        const Level& level = levels[depth];
        const Rect box = level.bounds.movedBy(0, band);
        canvas.fill(box, chrome::FACE);
        canvas.bevel(box, true);
        for (size_t i = 0; i < level.menu->items.size(); ++i) {
            const MenuNode& item = level.menu->items[i];
            const Rect r = itemRect(level, static_cast<int>(i)).movedBy(0, band);
            if (item.isSeparator()) {
                // A dark line with a light one below it, in the middle of the separator's 8
                // pixels, looks like a groove.
                const int y = r.top + SEPARATOR_HEIGHT / 2 - 1;
                canvas.horizontalLine(r.left + 1, r.right - 1, y, chrome::SHADOW);
                canvas.horizontalLine(r.left + 1, r.right - 1, y + 1, chrome::LIGHT);
                continue;
            }
            const bool selected = level.selected == static_cast<int>(i);
            if (selected)
                canvas.fill(r, chrome::HIGHLIGHT);
            uint32_t color = selected ? chrome::HIGHLIGHT_TEXT : chrome::TEXT;
            const int textTop = r.top + (ITEM_HEIGHT - font.lineHeight()) / 2;
            if (item.isGreyed()) {
                // The light copy is left out on the highlight, where the greyed text has only a
                // darker colour of its own.
                if (!selected)
                    font.draw(canvas, r.left + GUTTER + 1, textTop + 1, item.text, chrome::LIGHT, true);
                color = selected ? chrome::SHADOW : chrome::GREY_TEXT;
            }
            font.draw(canvas, r.left + GUTTER, textTop, item.text, color, true);
            const int middle = r.top + ITEM_HEIGHT / 2;
            if (item.flags & MENU_CHECKED) {
                // A tick: down from the left, then up to the right.
                const int x = r.left + 6;
                for (int k = 0; k < 3; ++k)
                    canvas.verticalLine(x + k, middle - 1 + k, middle + 2 + k, color);
                for (int k = 0; k < 4; ++k)
                    canvas.verticalLine(x + 3 + k, middle + 1 - k, middle + 4 - k, color);
            }
            if (item.popup) {
                // Four columns, 7, 5, 3 and 1 pixels high, make a triangle pointing right.
                const int x = r.right - 10;
                for (int k = 0; k < 4; ++k)
                    canvas.verticalLine(x + k, middle - 3 + k, middle + 4 - k, color);
            }
        }
    }
}

void menuDefaultAction(const Message& message) {
    MenuBar* menus = bar();
    // Keys open the menus only from the main window: a pop-up that holds the keys has no menu.
    if (!menus || menus->isTracking() || message.window != mainWindow())
        return;
    switch (message.kind) {
    case MessageKind::MenuBarButtonDown:
        menus->startFromClick(message.x, message.y);
        break;
    case MessageKind::SystemKey:
        if (!menus->startFromMnemonic(static_cast<char>(message.code)))
            return;
        break;
    case MessageKind::NavigationKey:
        if (message.code != KEY_F10)
            return;
        menus->startFromF10();
        break;
    default:
        return;
    }
    // A click beside the titles or an empty bar starts nothing. Otherwise this call returns only
    // when the menus have closed.
    if (menus->isTracking())
        runMenuLoop();
}

void addMenuResource(int resourceId, const MenuEntry* entries, int count) {
    // Replaces what was registered under the id before. A bar already made keeps its own items,
    // and a negative count registers an empty menu.
    state().menuResources[resourceId].assign(entries, entries + std::max(count, 0));
}

bool hasMenuResource(int resourceId) {
    return state().menuResources.count(resourceId) != 0;
}

void setClassMenu(int resourceId) {
    state().classMenu = resourceId;
}

bool setMenuBar(int resourceId) {
    PlatformState& s = state();
    auto found = s.menuResources.find(resourceId);
    if (found == s.menuResources.end() || !mainWindow())
        return false;
    const bool hadBar = s.menuBar != nullptr;
    // The new bar is built from the resource, so greying, checks and removals made on the old one
    // are gone, even when the id is the same.
    s.menuBar = std::make_unique<MenuBar>(resourceId, found->second);
    // Only the first bar changes the room left for the windows; replacing one leaves the layout as
    // it is.
    if (!hadBar)
        layoutScreen();
    presentScreen();
    return true;
}

int menuBarResource() {
    return bar() ? bar()->resourceId() : 0;
}

void removeMenuBar() {
    PlatformState& s = state();
    if (!s.menuBar)
        return;
    s.menuBar.reset();
    // The windows are laid out again, as the band the bar took is free now.
    layoutScreen();
}

bool enableMenuCommand(int command, bool enabled) {
    MenuNode* item = bar() ? bar()->find(command) : nullptr;
    if (!item)
        return false;
    // Changes just the grey bit, so a check mark stays. Nothing is drawn here; drawMenuBar shows
    // the result. The titles of menus are not commands and need enableMenuPosition.
    item->flags = enabled ? (item->flags & ~MENU_GREYED) : (item->flags | MENU_GREYED);
    return true;
}

bool checkMenuCommand(int command, bool checked) {
    MenuNode* item = bar() ? bar()->find(command) : nullptr;
    if (!item)
        return false;
    item->flags = checked ? (item->flags | MENU_CHECKED) : (item->flags & ~MENU_CHECKED);
    return true;
}

bool isMenuCommandEnabled(int command) {
    MenuNode* item = bar() ? bar()->find(command) : nullptr;
    // False both for a greyed command and for one that is not in the menus.
    return item && !item->isGreyed();
}

bool isMenuCommandChecked(int command) {
    MenuNode* item = bar() ? bar()->find(command) : nullptr;
    return item && (item->flags & MENU_CHECKED);
}

bool removeMenuCommand(int command) {
    MenuBar* menus = bar();
    // Not while the menus are open: the open levels point into the items.
    if (!menus || menus->isTracking())
        return false;
    return removeFrom(menus->root(), command);
}

// Works by position, so it can also remove what has no command to go by: a separator, or a
// sub-menu with all its items. The items after it move up by one, which matters when removing
// several in a row.
bool removeMenuItemAt(int menuPosition, int itemPosition) {
    MenuBar* menus = bar();
    if (!menus || menus->isTracking() || menuPosition < 0 ||
        menuPosition >= static_cast<int>(menus->root().items.size()))
        return false;
    std::vector<MenuNode>& items = menus->root().items[size_t(menuPosition)].items;
    if (itemPosition < 0 || itemPosition >= static_cast<int>(items.size()))
        return false;
    items.erase(items.begin() + itemPosition);
    return true;
}

// The position counts titles on the bar from 0. Greying one keeps its menu from being dropped but
// leaves the flags of the items inside as they are.
bool enableMenuPosition(int position, bool enabled) {
    if (!bar() || position < 0 || position >= static_cast<int>(bar()->root().items.size()))
        return false;
    MenuNode& item = bar()->root().items[position];
    item.flags = enabled ? (item.flags & ~MENU_GREYED) : (item.flags | MENU_GREYED);
    return true;
}

bool isMenuPositionEnabled(int position) {
    if (!bar() || position < 0 || position >= static_cast<int>(bar()->root().items.size()))
        return false;
    return !bar()->root().items[position].isGreyed();
}

void drawMenuBar() {
    presentScreen();
}

Rect menuBarItemRect(int position) {
    return bar() ? bar()->barItemRect(position) : Rect{};
}

Rect openMenuItemRect(int command) {
    return bar() ? bar()->openItemRect(command) : Rect{};
}

Rect openMenuItemRectAt(int depth, int position) {
    return bar() ? bar()->openItemRectAt(depth, position) : Rect{};
}

// The first number is the position on the bar, each further one the position in the menu below it.
// Empty when the command is not found.
std::vector<int> menuItemPath(int command) {
    std::vector<int> path;
    if (bar())
        pathTo(bar()->root(), command, path);
    return path;
}

bool isMenuOpen() {
    return bar() && bar()->isTracking();
}

} // namespace platform
