/*
 * Plays queued cel animations, each with an optional sound, on a view. play() picks a random
 * sequence from a SYNC resource and enqueue() puts a private copy in a ring. update() starts the
 * copy at readIndex, steps its frames by the live clock and frees it through dropOldest() before
 * starting the next. A sequenceStart of 0 means that none is running. Once nothing is left to do
 * the cycler ends itself.
 */
#include "engine/SequenceCycler.h"

#include "engine/Application.h"
#include "engine/Game.h"
#include "engine/Memory.h"
#include "engine/PokerApp.h"
#include "engine/RandomPool.h"
#include "engine/Resource.h"
#include "engine/ResourceLibrary.h"
#include "engine/SoundCue.h"
#include "engine/Trace.h"
#include "engine/View.h"
#include "engine/WaveSound.h"

#include <cstring>

namespace {

// A sequence: sound, end cel, frame count, then the frames of cel and ticks.
constexpr int HEADER_WORDS = 3;
constexpr int FRAME_WORDS = 2;
// A sequence of 2 frames takes 3 + 2 * 2 = 7 words, or 6 + 4 * 2 = 14 bytes.
constexpr int HEADER_BYTES = 2 * HEADER_WORDS;
constexpr int FRAME_BYTES = 2 * FRAME_WORDS;
constexpr int SOUND_WORD = 0;
constexpr int END_CEL_WORD = 1;
constexpr int COUNT_WORD = 2;

int liveTick() {
    return theGame ? theGame->clockNow() : 0;
}

// Asks about the player as a whole, not about the sound this sequence started.
int soundPlaying() {
    return theApp && theApp->soundPlayer && theApp->soundPlayer->isPlaying();
}

uint16_t wordAt(const uint8_t* bytes, long offset) {
    uint16_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

} // namespace

SequenceCycler::SequenceCycler(Script* cue) : Cycler(cue) {}

SequenceCycler::~SequenceCycler() {
    // Frees the running sequence too, since current only points into the ring.
    for (uint16_t*& copy : ring) {
        memFree(copy);
        copy = nullptr;
    }
    current = nullptr;
}

int SequenceCycler::hasWorkLeft() const {
    return queued > 0 || (soundPending && soundPlaying());
}

int SequenceCycler::frameCount() const {
    return current ? current[COUNT_WORD] : 0;
}

// Without frames the answer is 1, not the 0 ticks stored in the copy.
int SequenceCycler::durationOf(int frame) const {
    if (frameCount() == 0)
        return 1;
    return current[HEADER_WORDS + FRAME_WORDS * frame + 1];
}

int SequenceCycler::celOf(int frame) const {
    // A sequence without frames keeps one frame of cel 0 in its copy.
    const uint16_t cel = current[HEADER_WORDS + FRAME_WORDS * frame];
    return cel == KEEP_CEL ? endCel : cel;
}

void SequenceCycler::showCel(int cel) {
    currentCel = cel;
    if (client)
        client->setCel(cel);
}

void SequenceCycler::play(int n) {
    ResourceLibrary* library = client ? client->library : nullptr;
    if (!library)
        return;
    Resource* resource = library->get(RESOURCE_SYNC, n);
    if (!resource)
        return;
    const auto* bytes = static_cast<const uint8_t*>(resource->data());
    const long size = resource->size;
    if (bytes && size >= 2) {
        const int count = wordAt(bytes, 0);
        // A count above INT16_MAX would not fit the argument of randomBelow(), so -1 makes the
        // test below reject it.
        const int chosen = count <= INT16_MAX ? randomBelow(static_cast<int16_t>(count)) : -1;
        if (chosen >= 0 && chosen < count) {
            // Every sequence up to the chosen one must lie inside the resource.
            long offset = 2;
            bool inside = true;
            // Sequences vary in length, so the start of the chosen one is found by walking: if
            // sequence 0 has 2 frames it fills 14 bytes from offset 2, and sequence 1 starts at
            // 16. The header must fit before its count word is read.
            for (int i = 0; inside && i <= chosen; ++i) {
                inside = offset + HEADER_BYTES <= size;
                if (!inside)
                    break;
                const long length = HEADER_BYTES + FRAME_BYTES * long(wordAt(bytes, offset + 2 * COUNT_WORD));
                inside = offset + length <= size;
                if (inside && i < chosen)
                    offset += length;
            }
            if (inside) {
                // A copy on aligned words.
                const long length = HEADER_BYTES + FRAME_BYTES * long(wordAt(bytes, offset + 2 * COUNT_WORD));
                auto* words = static_cast<uint16_t*>(memAlloc(size_t(length)));
                if (words) {
                    std::memcpy(words, bytes + offset, size_t(length));
                    enqueue(words);
                    memFree(words);
                }
            } else {
                trace("SYNC %d: sequence %d lies outside the resource.\n", n, chosen);
            }
        }
    }
    // Reached on every path after a successful get(), so the count is given back; the queue holds
    // copies and no longer needs the resource.
    library->release(resource);
}

void SequenceCycler::enqueue(const uint16_t* sequence) {
    if (!sequence)
        return;
    // When the ring is full the new sequence is dropped and those already waiting are kept.
    if (queued >= RING_SIZE) {
        trace("Sequence dropped: %d are queued.\n", queued);
        return;
    }
    const int frames = sequence[COUNT_WORD];
    // Without frames the copy still holds one frame of cel 0 for no ticks.
    const int words = HEADER_WORDS + FRAME_WORDS * (frames > 0 ? frames : 1);
    auto* copy = static_cast<uint16_t*>(memAlloc(sizeof(uint16_t) * size_t(words)));
    if (!copy)
        return;
    if (frames > 0) {
        std::memcpy(copy, sequence, sizeof(uint16_t) * size_t(words));
    } else {
        std::memcpy(copy, sequence, HEADER_BYTES);
        copy[HEADER_WORDS] = 0;
        copy[HEADER_WORDS + 1] = 0;
    }
    ++queued;
    ring[writeIndex] = copy;
    writeIndex = (writeIndex + 1) % RING_SIZE;
}

// Leaves readIndex and queued alone: the sequence keeps its slot while it plays, until
// dropOldest() frees it.
void SequenceCycler::startNext() {
    current = ring[readIndex];
    if (!current)
        return;
    // Must come before celOf(0), which falls back on endCel. With KEEP_CEL here, the end cel of an
    // earlier sequence stays in force.
    if (current[END_CEL_WORD] != KEEP_CEL)
        endCel = current[END_CEL_WORD];
    const uint16_t sound = current[SOUND_WORD];
    if (sound > 1 && sound != NO_SOUND) {
        SoundCue* cue = soundCue ? soundCue : theGame ? theGame->soundCue : nullptr;
        if (cue)
            cue->play(sound, 0, nullptr);
        soundPending = 1;
    }
    const int now = liveTick();
    sequenceStart = now;
    frameIndex = 0;
    // The one tick taken off offsets the strict comparison in update(): started at 100 with 5
    // ticks, the frame passes when now > 99 + 5, which is at 105.
    frameTick = now - 1;
    showCel(celOf(0));
}

// Shows the end cel and clears sequenceStart, which lets update() start the next sequence.
// soundPending is left to the caller.
void SequenceCycler::dropOldest() {
    showCel(endCel);
    memFree(ring[readIndex]);
    ring[readIndex] = nullptr;
    --queued;
    readIndex = (readIndex + 1) % RING_SIZE;
    sequenceStart = 0;
    current = nullptr;
}

void SequenceCycler::update() {
    if (!client)
        return;
    if (sequenceStart == 0 && queued > 0)
        startNext();
    if (sequenceStart > 0 && current) {
        const int now = liveTick();
        int duration = durationOf(frameIndex);
        bool changed = false;
        // Several frames may pass in one update when the loop runs late.
        while (now > frameTick + duration) {
            ++frameIndex;
            changed = true;
            const int frames = frameCount();
            if (frameIndex < frames) {
                // Advances by the planned duration, not to now, so a late update does not push
                // back later frames.
                frameTick += duration;
                duration = durationOf(frameIndex);
                continue;
            }
            if (soundPending && soundPlaying()) {
                // The last frame waits for the sound.
                frameIndex = frames > 0 ? frames - 1 : 0;
                // Lasting 1 tick at a time, the wait checks the sound again on each tick and still
                // catches up with now.
                frameTick += duration;
                duration = 1;
                continue;
            }
            dropOldest();
            // Cleared before startNext(), which may set it again for the next sequence's sound.
            soundPending = 0;
            if (queued > 0)
                startNext();
            break;
        }
        // After the last sequence is dropped current is null, and celOf() must not be called.
        if (changed && current)
            showCel(celOf(frameIndex));
    }
    // The last act: this deletes the cycler.
    if (!hasWorkLeft())
        end();
}

void SequenceCycler::flush() {
    if (!hasWorkLeft())
        return;
    if (soundPending) {
        stopAllSounds();
        soundPending = 0;
    }
    // Sequences that never started are dropped without their end cels, because only startNext()
    // updates endCel.
    while (queued > 0)
        dropOldest();
    end();
}
