#include "engine/WaveSample.h"

#include "engine/LittleEndian.h"
#include "engine/MovableBlock.h"
#include "engine/Startup.h"
#include "engine/Trace.h"

#include <cstring>

namespace {

// A walk over the chunks of one RIFF level. A chunk that claims more bytes than its parent holds
// is cut to what is there, so no size in the file can lead a read outside it.
class ChunkReader {
public:
    ChunkReader(const uint8_t* begin, const uint8_t* end) : at(begin), end(end) {}

    // Finds the next chunk with that tag from the current position on, and steps past it.
    bool find(const char* tag, const uint8_t*& data, uint32_t& size) {
        while (end - at >= 8) {
            const uint8_t* header = at;
            const uint8_t* body = header + 8;
            const uint32_t claimed = readLittle32(header + 4);
            const uint32_t present = static_cast<uint32_t>(end - body);
            const uint32_t length = claimed < present ? claimed : present;
            // Chunks start on even offsets: an odd chunk is followed by a pad byte.
            const uint32_t step = length + (length & 1);
            at = step < present ? body + step : end;
            if (std::memcmp(header, tag, 4) == 0) {
                data = body;
                size = length;
                return true;
            }
        }
        return false;
    }

private:
    const uint8_t* at;
    const uint8_t* end;
};

struct WaveFormat {
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// The "fmt " and "data" chunks of the "WAVE" form, or false when the bytes hold no such sound.
bool findWave(const uint8_t* bytes, int size, WaveFormat& format, const uint8_t*& samples,
              uint32_t& sampleBytes) {
    ChunkReader file(bytes, bytes + size);
    const uint8_t* form = nullptr;
    uint32_t formSize = 0;
    for (;;) {
        if (!file.find("RIFF", form, formSize))
            return false;
        if (formSize >= 4 && std::memcmp(form, "WAVE", 4) == 0)
            break;
    }
    ChunkReader wave(form + 4, form + formSize);
    const uint8_t* fmt = nullptr;
    uint32_t fmtSize = 0;
    if (!wave.find("fmt ", fmt, fmtSize) || fmtSize < 16)
        return false;
    format.channels = readLittle16(fmt + 2);
    format.samplesPerSecond = readLittle32(fmt + 4);
    format.blockAlign = readLittle16(fmt + 12);
    format.bitsPerSample = readLittle16(fmt + 14);
    // Like the descent into a chunk, the search for the samples goes on after the format.
    return wave.find("data", samples, sampleBytes);
}

uint16_t snappedRate(uint32_t samplesPerSecond) {
    const uint16_t rate = static_cast<uint16_t>(samplesPerSecond & 0xFFFF);
    if (rate < 22050)
        return 11025;
    if (rate < 44100)
        return 22050;
    return 44100;
}

} // namespace

WaveSample::WaveSample(int id, ResourceLibrary* library) : WaveResource(id, library) {
    decodeWave(bytes, size);
    freeBytes();
}

void WaveSample::decodeWave(const uint8_t* riff, int riffSize) {
    formatCode = SOUND_FORMAT_NONE;
    frames = 0;
    delete samples;
    samples = nullptr;
    if (!riff)
        return;
    WaveFormat format;
    const uint8_t* data = nullptr;
    uint32_t dataBytes = 0;
    if (!findWave(riff, riffSize, format, data, dataBytes)) {
        trace("Sound %d is damaged and is not played.\n", id);
        return;
    }

    if (format.channels == 1 && format.blockAlign == 1)
        formatCode = SOUND_8BIT_MONO;
    else if (format.channels == 1 && format.blockAlign == 2)
        formatCode = SOUND_16BIT_MONO;
    else if (format.channels == 2 && format.blockAlign == 2)
        formatCode = SOUND_8BIT_STEREO;
    else if (format.channels == 2 && format.blockAlign == 4)
        formatCode = SOUND_16BIT_STEREO;
    rate = snappedRate(format.samplesPerSecond);

    samples = new MovableBlock(dataBytes);
    if (samples) {
        if (void* target = samples->lock()) {
            std::memcpy(target, data, dataBytes);
            samples->unlock();
        }
    }

    frames = dataBytes;
    if (format.bitsPerSample == 8 && format.channels == 1) {
        formatCode = SOUND_8BIT_MONO;
    } else if (format.bitsPerSample == 8 && format.channels == 2) {
        formatCode = SOUND_8BIT_STEREO;
        frames = dataBytes / 2;
    } else if (format.bitsPerSample == 16 && format.channels == 1) {
        formatCode = SOUND_16BIT_MONO;
        frames = dataBytes / 2;
    } else if (format.bitsPerSample == 16 && format.channels == 2) {
        formatCode = SOUND_16BIT_STEREO;
        frames = dataBytes / 4;
    }

    if (waveOutputBits == 8 && (formatCode == SOUND_16BIT_MONO || formatCode == SOUND_16BIT_STEREO))
        convertTo8Bit();
}

void WaveSample::convertTo8Bit() {
    trace("Converting 16bit sound to 8bit.\n");
    const uint32_t count = formatCode == SOUND_16BIT_MONO ? frames : 2 * frames;
    auto* converted = new MovableBlock(count);
    if (converted && samples) {
        auto* to = static_cast<uint8_t*>(converted->lock());
        const auto* from = static_cast<const uint8_t*>(samples->lock());
        if (to && from) {
            // Only the samples the block really holds (a damaged format may claim more); the rest
            // is silence.
            const uint32_t present = samples->size / 2;
            const uint32_t n = count < present ? count : present;
            for (uint32_t i = 0; i < n; ++i)
                to[i] = static_cast<uint8_t>(from[2 * i + 1] + 128);
            std::memset(to + n, 128, count - n);
        }
        if (from)
            samples->unlock();
        if (to)
            converted->unlock();
    }
    delete samples;
    samples = converted;
    formatCode = formatCode == SOUND_16BIT_MONO ? SOUND_8BIT_MONO : SOUND_8BIT_STEREO;
}
