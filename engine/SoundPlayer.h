#pragma once

#include "engine/CountedObject.h"

class ResourceLibrary;
class WaveResource;

// Plays one sound at a time and knows, by the clock, when it ends.
class SoundPlayer : public CountedObject {
public:
    // Enabled when the "Sound" setting (default "On") is "On", whatever its case.
    SoundPlayer();
    ~SoundPlayer() override = default;

    // Silences the current sound and gives it back; nothing without one.
    virtual void stop() = 0;
    // Starts the current sound with its loop count.
    virtual void start() = 0;

    // Plays "WAVE" soundNumber of the library (null: the default library) with loops extra passes
    // (-1 endlessly), stopping the sound before it. Answers the ticks until it ends: 0 when nothing
    // plays, and 0 for an endless sound, which has no end to wait for.
    int play(int soundNumber, ResourceLibrary* library, int loops);
    // A sound is current and its end has not yet come (an endless one never ends).
    int isPlaying() const;

    WaveResource* currentSound = nullptr;
    int holdsReference = 0; // the player holds the library reference to the current sound
    int enabled = 0;
};

// Stops the application's sound player, when there is one.
void stopAllSounds();

// The live tick, as the game object's clockNow reads it (the platform's clock before there is one).
int soundClockNow();
