#pragma once

#include "engine/CountedObject.h"

// A growable array of object pointers that owns its items.
class PtrArray : public CountedObject {
public:
    PtrArray();
    PtrArray(const PtrArray&) = delete;
    PtrArray& operator=(const PtrArray&) = delete;
    // Deletes every item still held, from the last to the first.
    ~PtrArray() override;

    void append(CountedObject* item);
    void prepend(CountedObject* item);
    // Removes the first slot holding item; ends any iteration in progress.
    void remove(CountedObject* item);
    CountedObject* first();
    CountedObject* next();

    int count = 0;
    CountedObject** items = nullptr;
    int capacity = 0;
    int position = 0;
    int cursor = -1;

private:
    bool grow();
};
