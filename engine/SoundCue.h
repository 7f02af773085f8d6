#pragma once

#include "engine/BaseObject.h"
#include "engine/Globals.h"

class ResourceLibrary;
class Script;

// A sound that game code plays for a script: it obeys the game-sounds switch unless forced, and can
// make the script wait until the sound ends.
class SoundCue : public BaseObject {
public:
    // Over the library, or the application's default library when null.
    explicit SoundCue(ResourceLibrary* library);
    ~SoundCue() override = default;

    // Plays soundNumber (-1: the cue's current one) on the application's sound player; the second
    // argument has no effect. A given script waits the answer in ticks (it wakes on the next frame
    // when nothing plays). Answers the ticks until the sound ends; the loop count goes back to 0.
    int play(int soundNumber, int unused, Script* script);
    // The loop count of the next play only: extra passes, -1 endlessly.
    void setLoops(int count) { loops = count; }

    int soundNumber = -1;
    int force = 0;
    ResourceLibrary* library;
    int loops = 0;
};
