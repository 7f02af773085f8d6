/*
 * Builds a complete AVI file in memory from 8-bit frames, a palette and optional PCM sound. Chunks
 * are opened with an empty size and patched when closed, so nested ones must be closed from the
 * inside out. The headers come first; then each frame is followed by its share of the sound, and
 * every chunk's position is noted for the index written at the end.
 */
#include "assets/AviWriter.h"

#include "assets/ByteWriter.h"

#include <cstring>

namespace assets {

namespace {

// Opens a chunk or a list and answers where its size goes.
size_t openChunk(ByteWriter& out, const char* tag) {
    out.putText(tag);
    out.put32(0);
    return out.size() - 4;
}

void closeChunk(ByteWriter& out, size_t sizeAt) {
    // The size leaves out the tag and the size field: with the field at 4 and a body of 5 bytes,
    // the end is 13 and 13 - 4 - 4 = 5. The padding byte comes after the patch, so it counts only
    // in the enclosing chunk.
    out.patch32(sizeAt, uint32_t(out.size() - sizeAt - 4));
    if (out.size() & 1)
        out.put8(0);
}

size_t openList(ByteWriter& out, const char* type) {
    const size_t at = openChunk(out, "LIST");
    out.putText(type);
    return at;
}

// Rate divided by scale is the number of units per second. For video that is the frame rate; for
// sound both carry the factor blockAlign, which leaves the sample rate.
void streamHeader(ByteWriter& out, const char* type, const char* handler, uint32_t scale, uint32_t rate,
                  uint32_t length, uint32_t bufferSize, uint32_t sampleSize, int width, int height) {
    const size_t at = openChunk(out, "strh");
    out.putText(type);
    if (handler)
        out.putText(handler);
    else
        out.put32(0);
    out.put32(0); // flags
    out.put16(0); // priority
    out.put16(0); // language
    out.put32(0); // initial frames
    out.put32(scale);
    out.put32(rate);
    out.put32(0); // start
    out.put32(length);
    out.put32(bufferSize);
    out.put32(0xFFFFFFFFu); // default quality
    out.put32(sampleSize);
    out.put16(0);
    out.put16(0);
    out.put16(width);
    out.put16(height);
    closeChunk(out, at);
}

} // namespace

std::vector<uint8_t> writeAvi(const AviContent& content) {
    // Bitmap rows are padded to a multiple of four bytes, so a width of 321 gives a stride of 324.
    const int stride = (content.width + 3) & ~3;
    const uint32_t frameBytes = uint32_t(stride) * uint32_t(content.height);
    const uint32_t frameCount = uint32_t(content.frames.size());
    const bool withSound = !content.sound.empty();
    const int blockAlign = content.soundChannels * content.soundBits / 8;
    // Without sound the division is skipped, as blockAlign may then be 0. Bytes that do not fill a
    // whole sample frame are dropped.
    const uint32_t soundFrames = withSound ? uint32_t(content.sound.size() / size_t(blockAlign)) : 0;

    ByteWriter out;
    const size_t riff = openChunk(out, "RIFF");
    out.putText("AVI ");

    const size_t headers = openList(out, "hdrl");
    const size_t main = openChunk(out, "avih");
    // Microseconds per frame, for example 66666 at 15 frames per second. The 64-bit constant keeps
    // the product from overflowing, and rate must not be 0.
    out.put32(uint32_t(1000000ull * content.scale / content.rate));
    out.put32(frameBytes * content.rate / content.scale + uint32_t(content.soundRate * blockAlign));
    out.put32(0);            // padding granularity
    out.put32(0x10 | 0x100); // has an index, interleaved
    out.put32(frameCount);
    out.put32(0);
    out.put32(withSound ? 2 : 1);
    out.put32(frameBytes);
    out.put32(uint32_t(content.width));
    out.put32(uint32_t(content.height));
    for (int i = 0; i < 4; ++i)
        out.put32(0);
    closeChunk(out, main);

    const size_t video = openList(out, "strl");
    streamHeader(out, "vids", "DIB ", content.scale, content.rate, frameCount, frameBytes, 0, content.width,
                 content.height);
    const size_t pictureFormat = openChunk(out, "strf");
    out.put32(40);
    out.put32(uint32_t(content.width));
    out.put32(uint32_t(content.height)); // rows bottom-up
    out.put16(1);
    out.put16(8);
    out.put32(0); // uncompressed
    out.put32(frameBytes);
    out.put32(0);
    out.put32(0);
    out.put32(256);
    out.put32(0);
    for (const Rgb& colour : content.palette) {
        out.put8(colour.b);
        out.put8(colour.g);
        out.put8(colour.r);
        out.put8(0);
    }
    closeChunk(out, pictureFormat);
    closeChunk(out, video);

    if (withSound) {
        const size_t audio = openList(out, "strl");
        streamHeader(out, "auds", nullptr, uint32_t(blockAlign), uint32_t(content.soundRate * blockAlign),
                     soundFrames, uint32_t(content.soundRate * blockAlign), uint32_t(blockAlign), 0, 0);
        const size_t soundFormat = openChunk(out, "strf");
        out.put16(1); // PCM
        out.put16(content.soundChannels);
        out.put32(uint32_t(content.soundRate));
        out.put32(uint32_t(content.soundRate * blockAlign));
        out.put16(blockAlign);
        out.put16(content.soundBits);
        out.put16(0);
        closeChunk(out, soundFormat);
        closeChunk(out, audio);
    }
    closeChunk(out, headers);

    struct IndexEntry {
        const char* tag;
        uint32_t offset;
        uint32_t size;
    };
    std::vector<IndexEntry> index;
    const size_t movi = openList(out, "movi");
    // This is the position of the word "movi", so the first chunk gets the offset 4.
    const size_t moviData = out.size() - 4; // index offsets count from the list's type
    // One buffer serves all frames. Only the first width bytes of a row are overwritten, so the
    // padding stays zero.
    std::vector<uint8_t> rows(frameBytes, 0);
    for (uint32_t f = 0; f < frameCount; ++f) {
        const Image8& frame = content.frames[f];
        // Copies the top row to the end of the buffer, as the format stores rows bottom-up. A
        // frame must hold width * height pixels without padding.
        for (int y = 0; y < content.height; ++y)
            std::memcpy(&rows[size_t(content.height - 1 - y) * size_t(stride)],
                        &frame.pixels[size_t(y) * size_t(content.width)], size_t(content.width));
        // Noted before the chunk is opened, so that the offset points at its tag.
        index.push_back({"00db", uint32_t(out.size() - moviData), frameBytes});
        const size_t chunk = openChunk(out, "00db");
        out.putBytes(rows);
        closeChunk(out, chunk);
        if (withSound) {
            // This frame's share of the sound, in whole sample frames.
            const size_t from = size_t(uint64_t(soundFrames) * f / frameCount) * size_t(blockAlign);
            // Each share ends where the next begins, so rounding loses nothing: 100 sample frames
            // over 3 pictures split into 33, 33 and 34. With fewer sample frames than pictures
            // some shares are empty and get no chunk.
            const size_t to = size_t(uint64_t(soundFrames) * (f + 1) / frameCount) * size_t(blockAlign);
            if (to > from) {
                index.push_back({"01wb", uint32_t(out.size() - moviData), uint32_t(to - from)});
                const size_t part = openChunk(out, "01wb");
                out.bytes.insert(out.bytes.end(), content.sound.begin() + long(from),
                                 content.sound.begin() + long(to));
                closeChunk(out, part);
            }
        }
    }
    closeChunk(out, movi);

    const size_t idx = openChunk(out, "idx1");
    for (const IndexEntry& entry : index) {
        out.putText(entry.tag);
        out.put32(std::strcmp(entry.tag, "00db") == 0 ? 0x10 : 0); // every frame is a key frame
        out.put32(entry.offset);
        out.put32(entry.size);
    }
    closeChunk(out, idx);
    closeChunk(out, riff);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // file would be copied.
    return std::move(out.bytes);
}

} // namespace assets
