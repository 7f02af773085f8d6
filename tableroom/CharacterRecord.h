#pragma once

#include <cstdint>

// The "POPL" record of an animated character (resource type 11, numbered by the character id): the
// pictures and cel sequences of its figure and its name. Little-endian u16 fields, then a length
// byte and the name without a terminator.
struct CharacterRecord {
    static constexpr int FIXED_SIZE = 27;

    uint16_t basePicture = 0;
    uint16_t clipPicture = 0;
    uint16_t clipBase = 0;
    uint16_t clipStride = 0;
    uint16_t leftClipX = 0;
    uint16_t leftClipY = 0;
    uint16_t rightClipX = 0;
    uint16_t rightClipY = 0;
    uint16_t idlePoseBase = 0;
    uint16_t idlePoseCount = 0;
    uint16_t idleClip = 0;
    char name[256] = {};

    // False, leaving the record as it was, when the bytes are too few for the fixed part. A name
    // cut short by the end of the bytes keeps what is there.
    bool read(const uint8_t* bytes, int size);
};
