#pragma once

#include "engine/BaseObject.h"

// One element of an ObjectList; the list allocates and frees its nodes.
class ObjectListNode : public BaseObject {
public:
    ObjectListNode* next = nullptr;
    ObjectListNode* prev = nullptr;
    void* item = nullptr;
};

// A doubly linked list of object pointers that never owns its items.
class ObjectList : public BaseObject {
public:
    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList() override;

    void addHead(void* item);
    void addTail(void* item);
    // A new node right after the first node holding existing; nothing when existing is absent.
    void insertAfter(void* existing, void* item);
    // Unlinks the first node holding item; nothing when absent.
    void remove(void* item);
    int count() const { return count_; }
    int contains(void* item) const;
    void removeAll();
    // Walks index nodes from the head; null past the end or for a negative index.
    void* getAt(int index) const;
    // Grows the list with null items up to index, then stores item there.
    void setAt(int index, void* item);

    template <typename T> T* at(int index) const { return static_cast<T*>(getAt(index)); }

    ObjectListNode* head = nullptr;
    ObjectListNode* tail = nullptr;

private:
    ObjectListNode* find(void* item) const;
    ObjectListNode* nodeAt(int index) const;
    int count_ = 0;
};
