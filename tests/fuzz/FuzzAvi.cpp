// A movie file from the fuzzer's bytes: read, every frame decoded, the clock walked over it.
#include "platform/AviReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::AviMovie movie;
    std::string error, warning;
    if (!platform::readAvi(std::vector<uint8_t>(data, data + size), movie, error, &warning)) {
        // A refusal always says why, and leaves nothing behind.
        if (error.empty() || !movie.frames.empty() || !movie.bytes.empty())
            std::abort();
        return 0;
    }
    if (movie.frames.empty() || movie.width <= 0 || movie.height <= 0)
        std::abort();
    if (movie.hasSound && (!movie.soundFormat.isPlayable() || movie.sound.empty() ||
                           movie.sound.size() % size_t(movie.soundFormat.frameBytes()) != 0))
        std::abort();
    std::vector<uint8_t> pixels(size_t(movie.width) * size_t(movie.height));
    for (int f = 0; f < int(movie.frames.size()); ++f)
        movie.decodeFrame(f, pixels.data(), movie.width);
    const uint64_t length = movie.lengthMilliseconds();
    for (uint64_t ms : {uint64_t{0}, length / 2, length, length + 1, ~uint64_t{0}}) {
        const int frame = movie.frameAt(ms);
        if (frame < 0 || frame >= int(movie.frames.size()))
            std::abort();
    }
    return 0;
}
