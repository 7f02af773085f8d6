/*
 * Checks where a library finds its archives and how its cache shares, counts and drops resources.
 * The default library gathers the .prf files of its search folders and lets the last found answer
 * first; a named one stops at the first folder that has its file. After that, get adds a
 * reference, release gives one back, and purge and remove drop entries. The tests follow a
 * resource by its serial, since that number can still be compared once the object is gone.
 */
#include "engine/ResourceLibrary.h"
#include "assets/ArchiveWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/CelBitmap.h"
#include "engine/DibBitmap.h"
#include "engine/Memory.h"
#include "engine/Resource.h"
#include "engine/ResourceCacheEntry.h"
#include "support/ResourceFixtures.h"
#include "support/SerialOf.h"

#include <gtest/gtest.h>

#include <string>

using assets::ArchiveWriter;
using fixtures::MemoryArchives;
using fixtures::ScratchFolder;
using fixtures::TestApplication;
using fixtures::TraceCapture;

namespace {

// An archive holding one "SYNC" 1 whose single byte names the archive.
std::vector<uint8_t> markedArchive(uint8_t mark, int id = 1) {
    ArchiveWriter writer;
    writer.add("SYNC", id, {mark});
    return writer.bytes();
}

// Gives the mark of the archive that answered, or -1 when no data was found. The release undoes
// the reference taken by get, so repeated calls do not pile up counts.
int markOf(ResourceLibrary& library, int id = 1) {
    Resource* resource = library.get(RESOURCE_SYNC, id);
    const int mark = resource && resource->data() ? resource->bytes[0] : -1;
    library.release(resource);
    return mark;
}

// The reference count of the cached resource of that serial, or -1 when the cache no longer holds it.
int countOf(ResourceLibrary& library, int32_t serial) {
    // Walks the cache directly, because a get would itself raise the count or load the resource
    // again.
    for (int i = 0; i < library.cache.count; ++i) {
        auto* entry = static_cast<ResourceCacheEntry*>(library.cache.items[i]);
        if (entry->resource->serial == serial)
            return entry->count;
    }
    return -1;
}

TEST(ResourceLibraryTest, DefaultLibrarySearchesFoldersSoTheLastFoundAnswersFirst) {
    ScratchFolder folder;
    TestApplication app;
    // Each folder holds a different set of ids; where they overlap, the later folder wins.
    folder.write("a.prf", markedArchive(1));
    folder.write("b.PRF", markedArchive(2));
    folder.write("resource/z.prf", markedArchive(3, 2));
    folder.write("../resource/x.prf", markedArchive(4, 3));
    folder.write("../y.prf", markedArchive(5, 4));
    folder.write("../resource/late.prf", markedArchive(6, 4));
    folder.write("notes.txt", markedArchive(9));
    ResourceLibrary library(nullptr);
    // Six of the seven files: the extension matches in either case and notes.txt is passed over.
    EXPECT_EQ(library.archives.count, 6);
    EXPECT_EQ(markOf(library, 1), 2); // names are sorted: "b.PRF" after "a.prf"
    EXPECT_EQ(markOf(library, 2), 3);
    EXPECT_EQ(markOf(library, 3), 4);
    // Id 4 is in both "../resource/late.prf" with mark 6 and "../y.prf" with mark 5; the folder
    // searched later wins.
    EXPECT_EQ(markOf(library, 4), 5); // ".." after "..\resource"
}

TEST(ResourceLibraryTest, DefaultLibraryAsksTheCdFirst) {
    ScratchFolder folder;
    TestApplication app;
    app.cdDrive = 'q';
    // The CD's root is reached through the drive's path; here a folder named after it.
    folder.write("poker.prf", markedArchive(1));
    folder.write("q:/poker.prf", markedArchive(7));
    ResourceLibrary library(nullptr);
    EXPECT_EQ(markOf(library), 7);
}

TEST(ResourceLibraryTest, NamedLibraryTakesTheFirstFolderThatHasIt) {
    ScratchFolder folder;
    TestApplication app;
    folder.write("RESOURCE/Chars/PokrChar.prf", markedArchive(3));
    folder.write("../chars/pokrchar.prf", markedArchive(4));
    folder.write("../resource/chars/pokrchar.prf", markedArchive(5));
    // The name has a backslash and no extension, and its case differs from the file's; it is still
    // found under RESOURCE. The two other copies are not opened, so the count is 1.
    ResourceLibrary library("chars\\pokrchar");
    EXPECT_EQ(library.archives.count, 1);
    EXPECT_EQ(markOf(library), 3);

    ResourceLibrary none("chars\\nothing");
    EXPECT_EQ(none.archives.count, 0);
    // A library without archives still answers requests, with resources that have no data.
    EXPECT_EQ(markOf(none), -1);
}

TEST(ResourceLibraryTest, ArchiveThatDoesNotOpenStaysClosed) {
    ScratchFolder folder;
    TestApplication app;
    TraceCapture traces;
    folder.write("broken.prf", {1, 0, 2});
    folder.write("good.prf", markedArchive(8));
    ResourceLibrary library(nullptr);
    // The damaged archive keeps its place in the list, and lookups still get their answer from
    // good.prf.
    EXPECT_EQ(library.archives.count, 2);
    EXPECT_EQ(markOf(library), 8);
    EXPECT_TRUE(traces.contains("damaged"));
}

TEST(ResourceLibraryTest, LibrariesReportTheirLifeToTheApplication) {
    // Static, because the hooks below capture nothing and could not reach a local. It is cleared
    // first in case the test runs more than once in a process.
    static std::vector<std::pair<char, int32_t>> events;
    events.clear();
    resourceHooks.libraryCreated = [](ResourceLibrary* l) { events.push_back({'+', l->serial}); };
    resourceHooks.libraryDeleted = [](ResourceLibrary* l) { events.push_back({'-', l->serial}); };
    auto* library = new ResourceLibrary("nothing here");
    // Copied before the delete, as the object cannot be asked afterwards.
    const int32_t serial = library->serial;
    delete library;
    // Reset ahead of the assertions, so that a failing one, which returns early, does not leave
    // these hooks to later tests.
    resourceHooks = ResourceHooks{};
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::make_pair('+', serial));
    EXPECT_EQ(events[1], std::make_pair('-', serial));
}

TEST(ResourceLibraryTest, ReferenceCountsReleasesAndPurges) {
    TraceCapture traces;
    MemoryArchives memory;
    ArchiveWriter writer;
    writer.add("SYNC", 1, std::vector<uint8_t>(100, 1));
    writer.add("SYNC", 2, std::vector<uint8_t>(100, 2));
    ResourceLibrary* library = memory.library({writer.bytes()});

    Resource* one = library->get(RESOURCE_SYNC, 1);
    const int32_t oneSerial = serialOf(one);
    // The second get returns the cached object and raises its count to 2, so two releases are
    // needed further down.
    EXPECT_EQ(serialOf(library->get(RESOURCE_SYNC, 1)), oneSerial);
    EXPECT_EQ(countOf(*library, oneSerial), 2);
    Resource* missing = library->get(RESOURCE_SYNC, 99);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->data(), nullptr);
    // A resource that was not found is cached and counted like any other.
    EXPECT_EQ(countOf(*library, missing->serial), 1);
    // Loads the resource without taking a reference: the get that follows brings the count to 1,
    // not 2.
    library->touch(RESOURCE_SYNC, 2);
    Resource* two = library->get(RESOURCE_SYNC, 2);
    const int32_t twoSerial = serialOf(two);
    EXPECT_EQ(countOf(*library, twoSerial), 1);

    library->release(missing);
    library->release(missing); // already 0: nothing, no trace
    EXPECT_EQ(countOf(*library, missing->serial), 0);
    EXPECT_TRUE(traces.lines.empty());
    // Has the type and id of a cached resource, yet is refused: release goes by the object itself.
    Resource stranger(RESOURCE_SYNC, 1, library);
    library->release(&stranger);
    EXPECT_EQ(traces.count("Freeing an invalid resource!\n"), 1);

    library->purge(memoryInUse + 1); // nothing over the limit: nothing goes
    EXPECT_EQ(library->cache.count, 3);
    library->release(one);
    library->release(one);
    // Resources one and missing are at 0 and go; two still has a reference and stays, even with a
    // limit of 0.
    library->purge(0); // every unreferenced resource, silently
    EXPECT_EQ(library->cache.count, 1);
    EXPECT_EQ(countOf(*library, twoSerial), 1);
    EXPECT_EQ(traces.count("Purging a resource.\n"), 0);

    library->release(two);
    library->get(RESOURCE_SYNC, 1);
    // The cache now holds, from oldest to newest, two at 0, one at 1 and the absent 3 at 0.
    library->release(library->get(RESOURCE_SYNC, 3));
    // The limit is one byte below current use, so dropping two, with its 100 bytes, is enough and
    // the unreferenced 3 survives.
    library->purge(memoryInUse - 1); // oldest unreferenced first, and only while over the limit
    EXPECT_EQ(library->cache.count, 2);
    EXPECT_EQ(traces.count("Purging a resource.\n"), 1);

    Resource* held = library->get(RESOURCE_SYNC, 1);
    const int32_t heldSerial = serialOf(held);
    // Takes the resource out even though references to it remain, which is why its serial was read
    // beforehand.
    library->remove(held);
    EXPECT_EQ(countOf(*library, heldSerial), -1);
    library->remove(&stranger); // not held: ignored
    delete library;
}

TEST(ResourceLibraryTest, PictureRequestsTryTheTextureFirst) {
    TestApplication app;
    MemoryArchives memory;
    // The sizes differ, so a width of 3 means the texture answered and a width of 5 the bitmap.
    assets::Image8 small(3, 2, 7), large(5, 4, 9);
    ArchiveWriter writer;
    writer.add("TEX ", 10, assets::encodeTexture(small, {}));
    writer.add("BTMP", 10, assets::encodeBmp(large, {}));
    writer.add("BTMP", 11, assets::encodeBmp(large, {}));
    ResourceLibrary* library = memory.library({writer.bytes()});

    Resource* both = library->get(RESOURCE_BITMAP, 10);
    ASSERT_NE(dynamic_cast<CelBitmap*>(both), nullptr);
    // The type stays the one asked for, although the data came from a "TEX " entry; the next
    // request for a bitmap then finds the same object in the cache.
    EXPECT_EQ(both->type, RESOURCE_BITMAP);
    EXPECT_EQ(static_cast<Bitmap*>(both)->width(), 3);
    const int32_t bothSerial = both->serial;
    EXPECT_EQ(serialOf(library->get(RESOURCE_BITMAP, 10)), bothSerial);

    Resource* bmpOnly = library->get(RESOURCE_BITMAP, 11);
    EXPECT_EQ(dynamic_cast<CelBitmap*>(bmpOnly), nullptr);
    ASSERT_NE(dynamic_cast<DibBitmap*>(bmpOnly), nullptr);
    EXPECT_EQ(static_cast<Bitmap*>(bmpOnly)->width(), 5);
    const int32_t bmpOnlySerial = bmpOnly->serial;
    EXPECT_EQ(serialOf(library->get(RESOURCE_BITMAP, 11)), bmpOnlySerial);
    // Four requests, two entries: the repeated ones were answered from the cache.
    EXPECT_EQ(library->cache.count, 2);

    Resource* none = library->get(RESOURCE_BITMAP, 12);
    EXPECT_EQ(none->data(), nullptr);
    delete library;
}

} // namespace
