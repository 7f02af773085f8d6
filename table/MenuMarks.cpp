/*
 * Appends menu changes in call order; a full list takes no more.
 */
#include "table/MenuMarks.h"

#include <cassert>

void MenuMarks::add(int32_t item, MenuMarkKind kind) {
    assert(count_ < CAPACITY);
    if (count_ >= CAPACITY)
        return;
    marks_[count_].item = item;
    marks_[count_].kind = kind;
    ++count_;
}
