#pragma once

#include "engine/Globals.h"

#include <cstdint>

class Game;
class PokerApp;

// The program's names.
extern const char* const productName;
extern const char* const productTitle;

// The checks of the machine before anything is built: 1 to go on, 0 to stop.
int checkEnvironment();

// The exit status of a program that could not start: a fatal start-up error, no window.
constexpr int EXIT_START_FAILED = 1;

// The allocator's budget for the given physical memory (see cachePurgeLimit).
int32_t purgeLimitForMemory(uint64_t physicalMemory);

using GameFactory = Game* (*)();

// The program after the back end is up: checks the machine, builds the application around the game
// object that makeGame builds, runs it and answers the exit code. commandLine is what followed the
// program's name.
int WinMain(const char* commandLine, GameFactory makeGame);
