/*
 * Pins how memAlloc counts its blocks, calls the cache purge hook when over budget, and gives up
 * on a request it cannot meet. The tests hand the hook a Cache whose blocks come from memAlloc
 * itself, so a purge lowers memoryInUse and leaves its limit in purges. The hook, cachePurgeLimit
 * and theApp are globals that must be set up before the allocation under test, and the hook stays
 * quiet while theApp is null.
 */
#include "support/EngineTest.h"

#include <vector>

namespace {

class MemoryTest : public EngineTest {
protected:
    // Stands in for the resource caches: a purge frees the cached blocks and notes the limit it had.
    struct Cache {
        std::vector<void*> blocks;
        std::vector<int32_t> purges;
    };

    static void purge(int32_t limit, void* context) {
        auto* cache = static_cast<Cache*>(context);
        cache->purges.push_back(limit);
        // Frees from the back and stops once memoryInUse is down to the limit; a limit of 0 goes
        // on while anything is in use.
        while (!cache->blocks.empty() && memoryInUse > limit) {
            memFree(cache->blocks.back());
            cache->blocks.pop_back();
        }
    }

    void withApplication() { theApp = new PokerApp(nullptr); }
    void withoutApplication() {
        PokerApp* app = theApp;
        // Cleared before the delete, so code run by the destructor already sees no application.
        theApp = nullptr;
        delete app;
    }
};

TEST_F(MemoryTest, BlocksAreCountedAlignedAndDistinct) {
    const int32_t before = memoryInUse;
    void* empty = memAlloc(0);
    void* other = memAlloc(0);
    void* odd = memAlloc(13);
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty, other);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(odd) % alignof(std::max_align_t), 0u);
    EXPECT_EQ(memoryInUse, before + 13);
    EXPECT_GE(memoryPeak, memoryInUse);
    memFree(odd);
    memFree(other);
    memFree(empty);
    memFree(nullptr);
    EXPECT_EQ(memoryInUse, before);
}

TEST_F(MemoryTest, OverBudgetEachAllocationFirstPurgesTheCaches) {
    Cache cache;
    setCachePurgeHook(purge, &cache);
    withApplication();
    // Taken once the application exists. The third block is requested at 800 over the start, still
    // within 1000, so the first purge comes with the next request, at 1200: one block goes, 800
    // remain and two blocks are left.
    cachePurgeLimit = memoryInUse + 1000;
    for (int i = 0; i < 3; ++i)
        cache.blocks.push_back(memAlloc(400));
    EXPECT_TRUE(cache.purges.empty()); // 1200 over the start only after the third

    void* block = memAlloc(10);
    EXPECT_EQ(cache.purges, std::vector<int32_t>{cachePurgeLimit});
    EXPECT_LE(memoryInUse - 10, cachePurgeLimit);
    EXPECT_EQ(cache.blocks.size(), 2u);

    memFree(block);
    for (void* b : cache.blocks)
        memFree(b);
    withoutApplication();
}

TEST_F(MemoryTest, AFailedAllocationPurgesEverythingRetriesAndTellsTheUser) {
    Cache cache;
    setCachePurgeHook(purge, &cache);
    withApplication();
    cache.blocks.push_back(memAlloc(100));
    const int32_t before = memoryInUse;
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);

    // More than the 32-bit header can hold: refused like a heap that has nothing left.
    EXPECT_EQ(memAlloc(size_t{1} << 40), nullptr);

    EXPECT_EQ(cache.purges, std::vector<int32_t>{0});
    EXPECT_TRUE(cache.blocks.empty());
    EXPECT_EQ(memoryInUse, before - 100);
    ASSERT_EQ(platform::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::shownMessageBoxes()[0].text, "Out Of Memory!");
    EXPECT_EQ(platform::shownMessageBoxes()[0].caption, "Casino Error");
    withoutApplication();
}

TEST_F(MemoryTest, BeforeTheApplicationThereIsNoPurge) {
    Cache cache;
    setCachePurgeHook(purge, &cache);
    // With a limit of 0, the 10 bytes of block already put the second request over budget, so it
    // is the absent application that keeps the hook from running.
    cachePurgeLimit = 0;
    void* block = memAlloc(10);
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
    EXPECT_EQ(memAlloc(size_t{1} << 40), nullptr);
    EXPECT_TRUE(cache.purges.empty());
    memFree(block);
}

} // namespace
