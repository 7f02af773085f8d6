#pragma once

#include "platform/Backend.h"
#include "platform/Sound.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An uncompressed 8-bit AVI read whole into memory: the frames stay where they are in the file's
// bytes, the sound is gathered into one buffer the voice can play.
struct AviMovie {
    int width = 0;
    int height = 0;
    bool topDown = false; // rows stored from the top (a negative height in the file)
    // Frames per second as the stream gives it: rate / scale.
    uint32_t rate = 0;
    uint32_t scale = 0;
    Color palette[256] = {};
    int paletteEntries = 0;

    struct Frame {
        size_t offset = 0; // of the frame's data in bytes
        size_t size = 0;   // 0: the frame before it is shown again
    };
    std::vector<Frame> frames;

    bool hasSound = false;
    SoundFormat soundFormat;
    std::vector<uint8_t> sound;

    std::vector<uint8_t> bytes;

    // Milliseconds of the whole picture track.
    uint64_t lengthMilliseconds() const;
    // The frame shown at that time after the start (the last one once the track is over).
    int frameAt(uint64_t milliseconds) const;
    // Rows of the frame top-down into pixels (width x height bytes, pitch apart). A frame that
    // repeats an earlier one goes back to the nearest frame with data; false when there is none.
    bool decodeFrame(int index, uint8_t* pixels, int pitch) const;
};

// The limits beyond which a file is not one of ours.
constexpr size_t AVI_MAX_FILE_BYTES = 256u * 1024 * 1024;
constexpr int AVI_MAX_SIDE = 1024;
constexpr int AVI_MAX_FRAMES = 100000;

// Checks every chunk of the file against the bytes it has and its parent's; false, with a line that
// says what is wrong, for a damaged or truncated file, or one that is not uncompressed 8-bit video.
// Sound in a format the voice does not play is dropped (the movie plays silent), with a note in
// warning.
bool readAvi(std::vector<uint8_t> bytes, AviMovie& movie, std::string& error, std::string* warning = nullptr);
bool loadAvi(const std::string& path, AviMovie& movie, std::string& error, std::string* warning = nullptr);

} // namespace platform
