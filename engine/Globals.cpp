/*
 * Defines the engine's shared state and puts it back to its starting values on request. Each value
 * stands twice, in its definition and in resetGlobals, and the two must agree, or a reset program
 * would differ from a fresh one. Libraries add their own resets through registerGlobalsReset.
 */
#include "engine/Globals.h"

#include "engine/Application.h"
#include "engine/DibBitmap.h"
#include "engine/ObjectList.h"
#include "engine/RandomPool.h"
#include "engine/ResourceHooks.h"
#include "engine/Trace.h"

#include <cstring>
#include <vector>

PokerApp* theApp = nullptr;
Game* theGame = nullptr;

char helpFilePath[16] = "poker.hlp";
int noLocalHelpFile = 1;
int isWin32s = 0;
uint8_t waveOutputBits = 0;
int lowMemory = 0;
char cdDriveLetter = 0;
int netPokerLaunch = 0;
char patchVersion[32] = "0.0.0.0";
int32_t cachePurgeLimit = 8 * 1024 * 1024;

uint64_t frameStartTime = 0;
int playerNotChosen = 0;
ObjectList pendingObjects;

int gameSoundsOn = 1;
double gammaValue = 1.1;
int estimateAlpha = 1;
int paletteNeedsRestore = 0;
int freeWithdrawalFlag = 0;

DibHeader dibHeader;
uint8_t pictureColours[256][4];

ResourceHooks resourceHooks;

int32_t memoryInUse = 0;
int32_t memoryPeak = 0;
int32_t liveObjectCount = 0;
int32_t objectSerialCounter = 0;

namespace {

// Built on first use: the libraries register while the program is being loaded, in no set order.
std::vector<GlobalsReset>& registeredResets() {
    static std::vector<GlobalsReset> resets;
    return resets;
}

} // namespace

// The constant result lets a library register from the initialiser of a static variable, before
// main runs.
bool registerGlobalsReset(GlobalsReset reset) {
    registeredResets().push_back(reset);
    return true;
}

void resetGlobals() {
    theApp = nullptr;
    theGame = nullptr;

    // The name takes 10 of the 16 bytes, closing zero included.
    std::strcpy(helpFilePath, "poker.hlp");
    noLocalHelpFile = 1;
    isWin32s = 0;
    waveOutputBits = 0;
    lowMemory = 0;
    cdDriveLetter = 0;
    netPokerLaunch = 0;
    std::strcpy(patchVersion, "0.0.0.0");
    cachePurgeLimit = 8 * 1024 * 1024;

    frameStartTime = 0;
    playerNotChosen = 0;
    pendingObjects.removeAll();

    gameSoundsOn = 1;
    gammaValue = 1.1;
    estimateAlpha = 1;
    paletteNeedsRestore = 0;
    freeWithdrawalFlag = 0;

    // This also wipes the 2835 in xPelsPerMeter that marks the header as set up.
    dibHeader = DibHeader{};
    std::memset(pictureColours, 0, sizeof pictureColours);

    resourceHooks = ResourceHooks{};
    resetRandomPools();
    setCachePurgeHook(nullptr, nullptr);
    setTraceSink(nullptr, nullptr);

    // The libraries' resets run last, in the order they registered, and stay registered for the
    // next call.
    for (GlobalsReset reset : registeredResets())
        reset();
}
