#pragma once

// The engine's state outside its objects, all of it, and the one reset back to what a freshly
// started program has. The libraries above the engine keep their own in headers of the same kind
// (cards/CardGlobals.h, table/TableGlobals.h, opponents/decisions/DecisionGlobals.h) and register their
// resets here, so that resetGlobals() resets every library the program links: the program calls it
// as it starts, and every test fixture before its test.

#include <cstdint>

class Game;
class ObjectList;
class PokerApp;
struct DibHeader;
struct ResourceHooks;

// The one application object and the game object it drives; null outside their lives.
extern PokerApp* theApp;
extern Game* theGame;

// Set once at start-up by the checks of the machine (patchVersion by the application's
// constructor), read everywhere.
extern char helpFilePath[16];
extern int noLocalHelpFile;
extern int isWin32s;
extern uint8_t waveOutputBits;
extern int lowMemory;
extern char cdDriveLetter;
extern int netPokerLaunch;
extern char patchVersion[32];
// The allocator's budget: while memoryInUse is above it, each allocation first purges the caches.
// Set by the start-up checks; 8 MiB until then.
extern int32_t cachePurgeLimit;

// The platform clock in milliseconds at the start of the current frame.
extern uint64_t frameStartTime;
// Set until the player selection has chosen a player.
extern int playerNotChosen;
// Display objects built and not yet placed on a plane; a room change deletes them. Not owned.
extern ObjectList pendingObjects;

// The user's game-sounds switch: 1 on, 0 off. The game object sets it from the "Sounds" setting.
extern int gameSoundsOn;
// Display gamma (from the "Gamma" setting); entries 10 to 245 are corrected by it.
extern double gammaValue;
// 1: blended texture pixels go through the colour cube; 0: exact nearest-colour search.
extern int estimateAlpha;
// How many entries the last realisation changed; the window code realises again when set.
extern int paletteNeedsRestore;
// Set by the ATM's Enter key released with Shift, Ctrl and Alt held: the ATM pays the next
// withdrawal without asking the bank, and clears it.
extern int freeWithdrawalFlag;

// Set up by the first blank picture (the main window's back buffer); 2835 in xPelsPerMeter marks it.
extern DibHeader dibHeader;
// The colour table of the picture loaded last: blue, green, red, 0.
extern uint8_t pictureColours[256][4];

// What the resource, picture and palette code needs of the application (engine/ResourceHooks.h):
// the application installs it for the life of its run.
extern ResourceHooks resourceHooks;

// Reset as well, through the setters beside their code: the application's random pool and the
// scripted draws of randomBelow (engine/RandomPool.h; the pool that serves without an application
// goes back to all zero), the cache purge hook (engine/Application.h) and the trace sink
// (engine/Trace.h).

// Never reset: they count what is alive, so a reset would break the accounting of the memory and
// objects that outlive it, and serial numbers must stay unique (walks compare them).
// Bytes currently handed out by memAlloc (requested sizes, headers not counted).
extern int32_t memoryInUse;
// Highest memoryInUse since it was last reset (every room construction resets it).
extern int32_t memoryPeak;
// Objects alive and objects built so far (diagnostics only).
extern int32_t liveObjectCount;
extern int32_t objectSerialCounter;

// Every global above (but the counts) and those of every registered library back to its value at
// program start. Nothing is deleted: what the pointers and lists named is forgotten.
void resetGlobals();

// A library above the engine hands over the reset of its own globals, once, as it is loaded.
using GlobalsReset = void (*)();
bool registerGlobalsReset(GlobalsReset reset);
