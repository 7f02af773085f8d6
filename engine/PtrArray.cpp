/*
 * Keeps the pointers packed in slots 0 to count - 1 of a block that gains 10 slots whenever it is
 * full. append and prepend call grow first and leave the array unchanged when it fails. first and
 * next share one position and cursor, so an array supports one walk at a time.
 */
#include "engine/PtrArray.h"

#include "engine/Memory.h"

#include <cstring>

namespace {
constexpr int growthStep = 10;
}

PtrArray::PtrArray() {
    items = static_cast<CountedObject**>(memAlloc(growthStep * sizeof(CountedObject*)));
    if (items) {
        std::memset(items, 0, growthStep * sizeof(CountedObject*));
        capacity = growthStep;
    }
}

PtrArray::~PtrArray() {
    for (int i = count - 1; i >= 0; --i)
        delete items[i];
    memFree(items);
}

bool PtrArray::grow() {
    if (count < capacity)
        return true;
    const int larger = capacity + growthStep;
    auto* slots = static_cast<CountedObject**>(memAlloc(larger * sizeof(CountedObject*)));
    // The old block is still in place here, so a failed allocation loses no items.
    if (!slots)
        return false;
    std::memset(slots, 0, larger * sizeof(CountedObject*));
    if (count)
        std::memcpy(slots, items, count * sizeof(CountedObject*));
    memFree(items);
    items = slots;
    capacity = larger;
    return true;
}

void PtrArray::append(CountedObject* item) {
    if (!grow())
        return;
    items[count++] = item;
}

void PtrArray::prepend(CountedObject* item) {
    if (!grow())
        return;
    std::memmove(items + 1, items, count * sizeof(CountedObject*));
    items[0] = item;
    ++count;
}

// The item is not deleted; the array merely stops owning it.
void PtrArray::remove(CountedObject* item) {
    for (int i = 0; i < count; ++i) {
        if (items[i] != item)
            continue;
        std::memmove(items + i, items + i + 1, (count - i - 1) * sizeof(CountedObject*));
        items[--count] = nullptr;
        position = 0;
        cursor = -1;
        return;
    }
}

CountedObject* PtrArray::first() {
    position = 1;
    if (count == 0) {
        cursor = -1;
        return nullptr;
    }
    cursor = 0;
    return items[0];
}

CountedObject* PtrArray::next() {
    // position runs one ahead of cursor: with two items, first sets it to 1, next returns items[1]
    // and sets it to 2, and the following call returns null.
    if (position < count && cursor >= 0) {
        ++position;
        ++cursor;
        return items[cursor];
    }
    return nullptr;
}
