/*
 * Decodes a character record from raw bytes, checking the size before it reads the fields at fixed
 * offsets and then the name.
 */
#include "tableroom/CharacterRecord.h"

#include "engine/LittleEndian.h"
#include "engine/Trace.h"

#include <cstring>

bool CharacterRecord::read(const uint8_t* bytes, int size) {
    if (!bytes || size < FIXED_SIZE)
        return false;
    basePicture = readLittle16(bytes);
    clipPicture = readLittle16(bytes + 2);
    clipBase = readLittle16(bytes + 4);
    clipStride = readLittle16(bytes + 6);
    leftClipX = readLittle16(bytes + 8);
    leftClipY = readLittle16(bytes + 10);
    rightClipX = readLittle16(bytes + 12);
    rightClipY = readLittle16(bytes + 14);
    idlePoseBase = readLittle16(bytes + 16);
    idlePoseCount = readLittle16(bytes + 18);
    idleClip = readLittle16(bytes + 24);
    int length = bytes[26];
    // With 30 bytes, 3 remain for the name, so a stated length of 10 is cut to 3. A length byte is
    // at most 255, which leaves room for the terminator.
    if (length > size - FIXED_SIZE) {
        trace("Character record: the name runs %d bytes past the record.\n", length - (size - FIXED_SIZE));
        length = size - FIXED_SIZE;
    }
    std::memcpy(name, bytes + FIXED_SIZE, size_t(length));
    name[length] = '\0';
    return true;
}
