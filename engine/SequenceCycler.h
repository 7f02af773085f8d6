#pragma once

#include "engine/Cycler.h"

#include <cstdint>

class SoundCue;

// Plays cel sequences of "SYNC" resources on its view, one after the other from a ring of ten:
// each frame shows for its own ticks of the live clock, the last one is held while the sequence's
// sound plays, and the end cel stays. With nothing left it ends itself, waking its script.
class SequenceCycler : public Cycler {
public:
    static constexpr int RING_SIZE = 10;
    // A sound number that plays nothing.
    static constexpr uint16_t NO_SOUND = 0xFFFF;
    // An end cel that keeps the one before; a frame cel that shows the end cel.
    static constexpr uint16_t KEEP_CEL = 0xFFFF;

    explicit SequenceCycler(Script* cue = nullptr);
    // Frees every queued copy.
    ~SequenceCycler() override;

    void update() override;

    // Null: the game object's cue.
    void setSoundCue(SoundCue* cue) { soundCue = cue; }
    // Queues one sequence, chosen at random, of "SYNC" resource n of the client's library.
    void play(int n);
    // Queues a copy of one sequence: sound, end cel, frame count k, then k (cel, ticks) pairs.
    // With ten already queued it is dropped: the ring never overwrites the one playing.
    void enqueue(const uint16_t* sequence);
    // Stops the sound and every sequence, leaves the end cel and ends the cycler.
    void flush();
    int hasWorkLeft() const;

    int currentCel = 0;
    int sequenceStart = 0;
    int frameTick = 0;
    uint16_t* ring[RING_SIZE] = {};
    uint16_t* current = nullptr;
    int readIndex = 0;
    int writeIndex = 0;
    int queued = 0;
    int soundPending = 0;
    int endCel = 0;
    int frameIndex = 0;
    SoundCue* soundCue = nullptr;

private:
    void startNext();
    // Frees the oldest sequence and leaves the end cel on the client.
    void dropOldest();
    int frameCount() const;
    int durationOf(int frame) const;
    int celOf(int frame) const;
    void showCel(int cel);
};
