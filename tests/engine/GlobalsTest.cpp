/*
 * Checks that resetGlobals puts the engine's global state back to what it was when the program was
 * loaded. One test compares two text snapshots, taken at program start and after every listed
 * value has been changed and reset. The other covers state the snapshot does not print: the
 * pending list, the trace, random and purge hooks and the random pools. A global added to the
 * engine needs an entry in the snapshot and a changed value in the first test to be covered.
 */
#include "support/EngineTest.h"

#include "engine/DibBitmap.h"
#include "engine/Globals.h"
#include "engine/RandomPool.h"
#include "engine/ResourceHooks.h"
#include "engine/Trace.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

// Every engine global with a value of its own, written out so that a difference shows by name.
std::string engineGlobals() {
    // Values that may have a character type are cast to int, so they print as numbers and a zero
    // does not put a null byte in the text.
    std::ostringstream out;
    out << "theApp " << theApp << "\ntheGame " << theGame << "\nhelpFilePath " << helpFilePath
        << "\nnoLocalHelpFile " << noLocalHelpFile << "\nisWin32s " << isWin32s << "\nwaveOutputBits "
        << int(waveOutputBits) << "\nlowMemory " << lowMemory << "\ncdDriveLetter " << int(cdDriveLetter)
        << "\nnetPokerLaunch " << netPokerLaunch << "\npatchVersion " << patchVersion << "\ncachePurgeLimit "
        << cachePurgeLimit << "\nframeStartTime " << frameStartTime << "\nplayerNotChosen " << playerNotChosen
        << "\ngameSoundsOn " << gameSoundsOn << "\ngammaValue " << gammaValue << "\nestimateAlpha "
        << estimateAlpha << "\npaletteNeedsRestore " << paletteNeedsRestore << "\nfreeWithdrawalFlag "
        << freeWithdrawalFlag;
    // The header and the colour table are each reduced to the sum of their bytes, enough to show
    // that a single field or channel has changed.
    const auto* header = reinterpret_cast<const unsigned char*>(&dibHeader);
    int headerSum = 0;
    for (size_t i = 0; i < sizeof dibHeader; ++i)
        headerSum += header[i];
    int colourSum = 0;
    for (const auto& colour : pictureColours)
        for (uint8_t channel : colour)
            colourSum += channel;
    out << "\ndibHeader bytes " << headerSum << "\npictureColours " << colourSum;
    // Hooks are reduced to set or not set, one digit each in this order, so a failure reads as a
    // row of ones and zeros and not as addresses.
    const ResourceHooks& h = resourceHooks;
    out << "\nhooks " << (h.defaultLibrary != nullptr) << (h.currentPalette != nullptr)
        << (h.setCurrentPalette != nullptr) << (h.libraryCreated != nullptr) << (h.libraryDeleted != nullptr)
        << (h.cdDriveLetter != nullptr) << (h.showError != nullptr) << (h.realizePalette != nullptr);
    return out.str();
}

// Taken as the program is loaded, before any test has run.
const std::string AT_PROGRAM_START = engineGlobals();

// The counters are globals because the hooks are plain function pointers, and a lambda that
// captures cannot be converted to one.
int tracesSeen = 0;
int purgesSeen = 0;

class GlobalsTest : public EngineTest {};

// Each value is set to something other than its start value; one left equal would pass without
// being tested. theApp and theGame point to locals here, and the reset has to clear them before
// those locals are destroyed.
TEST_F(GlobalsTest, EveryEngineGlobalGoesBackToItsValueAtProgramStart) {
    PokerApp app(nullptr);
    theApp = &app;
    Game game;
    theGame = &game;
    std::strcpy(helpFilePath, "..\\poker.hlp");
    noLocalHelpFile = 0;
    isWin32s = 1;
    waveOutputBits = 16;
    lowMemory = 1;
    cdDriveLetter = 'd';
    netPokerLaunch = 1;
    std::strcpy(patchVersion, "1.0.3.7");
    cachePurgeLimit = 0;
    frameStartTime = 1234;
    playerNotChosen = 1;
    gameSoundsOn = 0;
    gammaValue = 1.6;
    estimateAlpha = 0;
    paletteNeedsRestore = 40;
    freeWithdrawalFlag = 1;
    DibBitmap first(4, 4); // the first blank picture sets up the header
    pictureColours[7][1] = 99;
    resourceHooks.defaultLibrary = [] { return static_cast<ResourceLibrary*>(nullptr); };
    resourceHooks.libraryCreated = [](ResourceLibrary*) {};
    resourceHooks.realizePalette = [](Palette*) { return 0; };
    // Guards the final comparison: if the snapshot did not notice the changes, matching it after
    // the reset would prove nothing.
    ASSERT_NE(engineGlobals(), AT_PROGRAM_START);

    resetGlobals();
    EXPECT_EQ(engineGlobals(), AT_PROGRAM_START);
}

TEST_F(GlobalsTest, TheResetForgetsPendingObjectsHooksAndTheRandomPoolsState) {
    BaseObject waiting;
    // The object is on the stack, so the list must let go of it before the test ends.
    pendingObjects.addTail(&waiting);
    setTraceSink([](const char*, void*) { ++tracesSeen; }, nullptr);
    setRandomBelowHook([](int16_t, void*) -> int16_t { return 7; }, nullptr);
    // Seeds the engine's own pool while the accessor still returns it; after the installation
    // below it would return the other one.
    applicationRandomPool().reseed(99);
    RandomPool installed;
    installed.reseed(5);
    setApplicationRandomPool(&installed);
    setCachePurgeHook([](int32_t, void*) { ++purgesSeen; }, nullptr);

    resetGlobals();
    EXPECT_EQ(pendingObjects.count(), 0);
    // Cleared after the reset, so the count reflects the next trace call alone.
    tracesSeen = 0;
    trace("nobody hears this\n");
    EXPECT_EQ(tracesSeen, 0);
    // No hook, no installed pool, and the stand-in all zero again: every draw answers 0.
    EXPECT_NE(&applicationRandomPool(), &installed);
    // The hook would have answered 7, so a 0 also shows that it is gone.
    EXPECT_EQ(randomBelow(1000), 0);
    EXPECT_EQ(randomBelow(1000), 0);
    // The purge hook is gone: a purge over budget finds nothing to call.
    PokerApp app(nullptr);
    purgesSeen = 0;
    app.purgeCache(0);
    EXPECT_EQ(purgesSeen, 0);
    // Constructing a PokerApp does not register it in theApp, so the pointer is still as the reset
    // left it.
    EXPECT_EQ(theApp, nullptr);
}

} // namespace
