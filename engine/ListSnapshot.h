#pragma once

#include "engine/CountedObject.h"
#include "engine/Memory.h"
#include "engine/ObjectList.h"

#include <cstdint>

// The items of a list as they are now, for a walk whose steps may add, remove or delete items:
// each item is visited only while it is still in the list and still the same object (its serial
// number), so a deleted item is never touched and none of the others is skipped.
template <typename T> class ListSnapshot {
public:
    explicit ListSnapshot(const ObjectList& list) : list_(list) {
        const int count = list.count();
        entries =
            count > 0 ? static_cast<Entry*>(memAlloc(sizeof(Entry) * static_cast<size_t>(count))) : nullptr;
        if (!entries)
            return;
        for (ObjectListNode* node = list.head; node && size < count; node = node->next) {
            auto* item = static_cast<T*>(node->item);
            if (item)
                entries[size++] = {item, item->serial};
        }
    }
    ListSnapshot(const ListSnapshot&) = delete;
    ListSnapshot& operator=(const ListSnapshot&) = delete;
    ~ListSnapshot() { memFree(entries); }

    int count() const { return size; }
    // The index-th item when it is still there, else null.
    T* live(int index) const {
        const Entry& entry = entries[index];
        return list_.contains(entry.item) && entry.item->serial == entry.serial ? entry.item : nullptr;
    }

private:
    struct Entry {
        T* item;
        int32_t serial;
    };
    const ObjectList& list_;
    Entry* entries = nullptr;
    int size = 0;
};
