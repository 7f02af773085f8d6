/*
 * Passes a cue's number and loop count to the application's sound player and gives the resulting
 * ticks to a script to wait.
 */
#include "engine/SoundCue.h"

#include "engine/PokerApp.h"
#include "engine/ResourceHooks.h"
#include "engine/Script.h"
#include "engine/Startup.h"
#include "engine/WaveSound.h"

SoundCue::SoundCue(ResourceLibrary* library) : library(library ? library : defaultResourceLibrary()) {}

int SoundCue::play(int number, int, Script* script) {
    if (number != -1)
        soundNumber = number;
    int ticks = 0;
    if ((gameSoundsOn || force) && theApp && theApp->soundPlayer)
        ticks = theApp->soundPlayer->play(soundNumber, library, loops);
    if (script)
        script->waitTicks(ticks);
    // Cleared even when nothing played, so a loop count never carries over to a later sound.
    loops = 0;
    return ticks;
}
