#pragma once

#include <cstdint>

// Changes to the table's menu items, in the order they are to be made. The table model works out
// which items to enable, grey, check or uncheck; whoever owns the menu bar carries them out.
enum MenuMarkKind : int32_t {
    MENU_MARK_ENABLE = 0,
    MENU_MARK_GREY = 1,
    MENU_MARK_CHECK = 2,
    MENU_MARK_UNCHECK = 3,
};

struct MenuMark {
    int32_t item = 0;
    MenuMarkKind kind = MENU_MARK_ENABLE;
};

class MenuMarks {
public:
    static constexpr int CAPACITY = 96;

    void add(int32_t item, MenuMarkKind kind);
    int count() const { return count_; }
    const MenuMark& at(int index) const { return marks_[index]; }

private:
    MenuMark marks_[CAPACITY];
    int count_ = 0;
};
