/*
 * Pins down the engine's basic parts: a linked list and a growing array of objects, a generator of
 * index subsets, a byte pool for random numbers, and the serials and live count of objects. The
 * list, array and subset tests build their own objects and share nothing. Some random tests work
 * on the application's shared pool or its hook, so they reseed the one or clear the other
 * themselves.
 */
#include "engine/BaseObject.h"
#include "engine/Combination.h"
#include "engine/ObjectList.h"
#include "engine/PtrArray.h"
#include "engine/RandomPool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads the list through count and getAt rather than its links, so each comparison checks index
// access too; holes come back as null.
std::vector<void*> itemsOf(const ObjectList& list) {
    std::vector<void*> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(list.getAt(i));
    return items;
}

TEST(ObjectListTest, AddInsertRemoveKeepOrderAndEnds) {
    int a, b, c, d;
    ObjectList list;
    list.addTail(&b);
    list.addHead(&a);
    list.addTail(&c);
    list.insertAfter(&c, &d); // after the tail: becomes the tail
    EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &b, &c, &d}));
    EXPECT_EQ(list.tail->item, &d);
    list.insertAfter(&b, &b); // held twice now
    list.remove(&b);          // removes only the first
    EXPECT_EQ(itemsOf(list), (std::vector<void*>{&a, &b, &c, &d}));
    list.insertAfter(nullptr, &a); // absent: nothing
    list.remove(&c);
    EXPECT_EQ(list.contains(&c), 0);
    EXPECT_EQ(list.contains(&d), 1);
    // Three items are left (a, b, d), so index 3 is the first one past the end.
    EXPECT_EQ(list.getAt(3), nullptr);
    EXPECT_EQ(list.getAt(-1), nullptr);
    list.removeAll();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
}

TEST(ObjectListTest, SetAtGrowsWithNulls) {
    int x;
    ObjectList list;
    // On an empty list this first fills 0 to 2 with null, which makes four items; setting index 1
    // later replaces a null and adds none.
    list.setAt(3, &x);
    EXPECT_EQ(itemsOf(list), (std::vector<void*>{nullptr, nullptr, nullptr, &x}));
    list.setAt(1, &x);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.getAt(1), &x);
}

// Writes its id to the log when destroyed, which makes the order of deletion visible. The log is
// held by reference and must outlive the object.
struct Tracked : BaseObject {
    explicit Tracked(std::vector<int>& log, int id) : log(log), id(id) {}
    ~Tracked() override { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

TEST(PtrArrayTest, GrowsByTenIteratesAndDeletesLastToFirst) {
    std::vector<int> deleted;
    {
        PtrArray array;
        EXPECT_EQ(array.capacity, 10);
        // Ten items just fill the first capacity; the eleventh, put in front, forces the step to
        // 20.
        for (int i = 0; i < 10; ++i)
            array.append(new Tracked(deleted, i));
        array.prepend(new Tracked(deleted, 10));
        EXPECT_EQ(array.capacity, 20);
        EXPECT_EQ(array.count, 11);

        std::vector<int> seen;
        for (auto* item = array.first(); item; item = array.next())
            seen.push_back(static_cast<Tracked*>(item)->id);
        EXPECT_EQ(seen, (std::vector<int>{10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

        // Index 1 holds id 0, behind the prepended 10. remove only takes the item out and closes
        // the gap, so the test has to delete it.
        CountedObject* removed = array.items[1];
        array.remove(removed);
        delete removed;
        EXPECT_EQ(array.count, 10);
        EXPECT_EQ(static_cast<Tracked*>(array.items[1])->id, 1);
        // Drops the 0 logged by that delete, leaving only what the array's destructor adds.
        deleted.clear();
    }
    EXPECT_EQ(deleted, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 10}));
}

TEST(PtrArrayTest, EmptyIteration) {
    PtrArray array;
    EXPECT_EQ(array.first(), nullptr);
    EXPECT_EQ(array.next(), nullptr);
}

std::vector<std::vector<int>> allSubsets(int n, int k) {
    std::vector<std::vector<int>> subsets;
    Combination c(n, k);
    // next also steps to the first subset, so it must run before at is used.
    while (c.next()) {
        std::vector<int> s;
        for (int i = 0; i < k; ++i)
            s.push_back(c.at(i));
        subsets.push_back(s);
    }
    return subsets;
}

TEST(CombinationTest, LexicographicSubsets) {
    EXPECT_EQ(allSubsets(4, 2),
              (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(allSubsets(5, 5), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}}));
    Combination hands(52, 5);
    int count = 0;
    while (hands.next())
        ++count;
    EXPECT_EQ(count, 2598960);
}

TEST(RandomPoolTest, ReproducesTheClassicGenerator) {
    RandomPool pool;
    pool.reseed(0);
    // Draws of the generator from seed 0 are 38, 7719, 21238, 2437, 8855: the pool keeps their low bytes.
    const uint8_t expected[] = {38, 7719 & 0xFF, 21238 & 0xFF, 2437 & 0xFF, 8855 & 0xFF};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool.pool[i], expected[i]) << i;
    // The first byte is the most significant: 38 * 2^24 + 39 * 2^16 + 246 * 2^8 + 133 =
    // 640,153,221.
    EXPECT_EQ(pool.next(1000), 221u); // 640,153,221 modulo 1000
    EXPECT_EQ(pool.position, 4u);
}

TEST(RandomPoolTest, WrapsAfterTheWholePool) {
    RandomPool pool;
    pool.reseed(12345);
    const uint32_t first = pool.next(0xFFFFFFFFu);
    // With the draw above this makes 1024 draws of 4 bytes, 4096 in all, which brings the position
    // back to 0.
    for (int i = 1; i < 1024; ++i)
        pool.next(7);
    EXPECT_EQ(pool.position, 0u);
    EXPECT_EQ(pool.next(0xFFFFFFFFu), first);
}

TEST(RandomPoolTest, RandomBelowConsumesFourBytesUnlessZero) {
    RandomPool& pool = applicationRandomPool();
    pool.reseed(99);
    EXPECT_EQ(randomBelow(0), 0);
    EXPECT_EQ(pool.position, 0u);
    EXPECT_EQ(randomBelow(1), 0);
    EXPECT_EQ(pool.position, 4u);
    for (int i = 0; i < 200; ++i) {
        const int v = randomBelow(52);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 52);
    }
}

TEST(RandomPoolTest, HookScriptsTheDraws) {
    struct Script {
        std::vector<int16_t> values;
        size_t next = 0;
    } script{{3, 1, 4}};
    // The lambda captures nothing, so its state travels through the context pointer. That points
    // to a local, so the hook must be cleared before the test returns.
    setRandomBelowHook(
        [](int16_t, void* ctx) -> int16_t {
            auto* s = static_cast<Script*>(ctx);
            return s->values[s->next++];
        },
        &script);
    EXPECT_EQ(randomBelow(10), 3);
    EXPECT_EQ(randomBelow(10), 1);
    EXPECT_EQ(randomBelow(10), 4);
    setRandomBelowHook(nullptr, nullptr);
}

TEST(CountedObjectTest, SerialsAndLiveCount) {
    // Counts from the present value, since objects made elsewhere may still be alive.
    const int live = liveObjectCount;
    auto* a = new BaseObject;
    auto* b = new BaseObject;
    EXPECT_EQ(b->serial, a->serial + 1);
    EXPECT_EQ(liveObjectCount, live + 2);
    delete a;
    delete b;
    EXPECT_EQ(liveObjectCount, live);
}

} // namespace
