#pragma once

#include "assets/CharacterCast.h"

#include <cstdint>
#include <vector>

namespace assets {

// One sequence of a "SYNC" resource: the sound it plays and waits for (0: none), the cel left when it
// ends, and its frames.
struct SyncSequence {
    uint16_t sound = 0;
    uint16_t endCel = 0;
    std::vector<Frame> frames;

    int ticks() const;
};

// A "SYNC" resource: the count of alternative sequences, then each sequence (sound, end cel, frame
// count, then cel and ticks per frame), 16-bit little-endian.
std::vector<uint8_t> encodeSync(const std::vector<SyncSequence>& alternatives);

// The reaction clips every character has: 0-10, 12-58 and 60.
const std::vector<int>& reactionClipNumbers();

// What a clip is about, and which of the mood's lines it speaks (-1: every line of the mood).
struct ClipMood {
    Mood mood;
    int line;
};
ClipMood clipMood(int clip);
// Clips that usually pass unplayed (rare and occasional ones) or play whatever the attitude is.
bool clipIsSeldom(int clip);

// The still face cel a character shows for a mood.
int moodCel(const CharacterSpec& character, Mood mood);

// A spoken line: the mouth opens and shuts with the voice's loudness, then the face holds, blinks and
// comes back to rest.
SyncSequence spokenSequence(const CharacterSpec& character, Mood mood, uint16_t sound,
                            const std::vector<int16_t>& voice);
// The same feeling without words.
SyncSequence silentSequence(const CharacterSpec& character, Mood mood);

// The face idles: blinks and glances.
std::vector<SyncSequence> faceIdleSequences(const CharacterSpec& character);
// A body idle over its pose picture's cels.
SyncSequence poseSequence(const IdlePose& pose);

// Ticks a voice lasts (rounded up).
int voiceTicks(const std::vector<int16_t>& voice);

} // namespace assets
