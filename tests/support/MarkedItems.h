#pragma once

#include "table/MenuMarks.h"

#include <set>

// The items that a list of menu changes marks in one way.
inline std::set<int32_t> itemsMarked(const MenuMarks& marks, MenuMarkKind kind) {
    std::set<int32_t> items;
    for (int i = 0; i < marks.count(); ++i)
        if (marks.at(i).kind == kind)
            items.insert(marks.at(i).item);
    return items;
}
