/*
 * Keeps untyped pointers in a doubly linked list, with head, tail and count_ updated together by
 * each insertion and removal. Items are found by comparing addresses and reached by index through
 * a walk from the head, so both cost time in proportion to the length. Freeing nodes leaves the
 * items alone.
 */
#include "engine/ObjectList.h"

#include <cassert>

ObjectList::~ObjectList() {
    removeAll();
}

void ObjectList::addHead(void* item) {
    auto* node = new ObjectListNode;
    if (!node)
        return;
    node->item = item;
    node->next = head;
    if (head)
        head->prev = node;
    else
        tail = node;
    head = node;
    ++count_;
}

void ObjectList::addTail(void* item) {
    auto* node = new ObjectListNode;
    if (!node)
        return;
    node->item = item;
    node->prev = tail;
    if (tail)
        tail->next = node;
    else
        head = node;
    tail = node;
    ++count_;
}

void ObjectList::insertAfter(void* existing, void* item) {
    ObjectListNode* at = find(existing);
    if (!at)
        return;
    auto* node = new ObjectListNode;
    if (!node)
        return;
    node->item = item;
    node->prev = at;
    // Both links of the new node are taken from its neighbours before at->next is overwritten
    // below.
    node->next = at->next;
    if (at->next)
        at->next->prev = node;
    else
        tail = node;
    at->next = node;
    ++count_;
}

void ObjectList::remove(void* item) {
    ObjectListNode* node = find(item);
    if (!node)
        return;
    if (node->prev)
        node->prev->next = node->next;
    else
        head = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        tail = node->prev;
    delete node;
    --count_;
}

int ObjectList::contains(void* item) const {
    return find(item) ? 1 : 0;
}

void ObjectList::removeAll() {
    while (head) {
        // Read before the delete, since the node is gone afterwards.
        ObjectListNode* next = head->next;
        delete head;
        head = next;
    }
    tail = nullptr;
    count_ = 0;
}

void* ObjectList::getAt(int index) const {
    ObjectListNode* node = nodeAt(index);
    return node ? node->item : nullptr;
}

void ObjectList::setAt(int index, void* item) {
    assert(index >= 0);
    if (index < 0)
        return;
    // With two items, setAt(4, x) appends three nulls, making the count 5, and then stores x in
    // the last node.
    while (count_ <= index) {
        const int before = count_;
        addTail(nullptr);
        if (count_ == before)
            return; // out of memory
    }
    nodeAt(index)->item = item;
}

// Null is compared like any other pointer, so searching for it finds the first empty slot that
// setAt left.
ObjectListNode* ObjectList::find(void* item) const {
    for (ObjectListNode* node = head; node; node = node->next)
        if (node->item == item)
            return node;
    return nullptr;
}

ObjectListNode* ObjectList::nodeAt(int index) const {
    if (index < 0)
        return nullptr;
    ObjectListNode* node = head;
    while (node && index-- > 0)
        node = node->next;
    return node;
}
