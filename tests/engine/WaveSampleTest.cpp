/*
 * Checks how WAVE resources become playable samples: format code, frame count, playing rate,
 * length in ticks and conversion to 8 bits, and how damaged input ends with no format and no data.
 * The tests build RIFF bytes, and Decoded puts them into an archive in memory and asks a library
 * for the sound. The output width is the global waveOutputBits, which Decoded sets before the
 * request and puts back to 0 when it is destroyed. Some tests also compare memoryInUse before and
 * after, to show that sample blocks are given back.
 */
#include "engine/WaveSample.h"
#include "assets/ArchiveWriter.h"
#include "assets/ByteWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/Memory.h"
#include "engine/MovableBlock.h"
#include "engine/Startup.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

#include <string>

using assets::ArchiveWriter;
using assets::ByteWriter;
using assets::RiffChunk;
using fixtures::MemoryArchives;
using fixtures::TraceCapture;

namespace {

// Gives 16 bytes. The bytes per second are worked out from rate and align, but align and bits are
// written as passed, so a test can make the two disagree.
std::vector<uint8_t> formatChunk(int channels, uint32_t rate, int align, int bits, int tag = 1) {
    ByteWriter fmt;
    fmt.put16(tag);
    fmt.put16(channels);
    fmt.put32(rate);
    fmt.put32(rate * uint32_t(align));
    fmt.put16(align);
    fmt.put16(bits);
    return fmt.bytes;
}

std::vector<uint8_t> wave(int channels, uint32_t rate, int align, int bits, std::vector<uint8_t> samples) {
    return assets::encodeRiff("WAVE",
                              {{"fmt ", formatChunk(channels, rate, align, bits)}, {"data", samples}});
}

// Decodes bytes as "WAVE" 1 the way the library does for every sound it is asked for.
class Decoded {
public:
    explicit Decoded(const std::vector<uint8_t>& bytes, uint8_t outputBits = 16) {
        // Must be set before the library is asked, because the result of the decode depends on it.
        // It is global, so a second Decoded changes it for the first as well.
        waveOutputBits = outputBits;
        ArchiveWriter writer;
        writer.add("WAVE", 1, bytes);
        library = memory.library({writer.bytes()});
        sound = static_cast<WaveSample*>(library->get(RESOURCE_WAVE, 1));
    }
    ~Decoded() {
        // The sound goes with its library. The member memory is destroyed only after this body has
        // run, so the archives outlast the library that reads them.
        delete library;
        waveOutputBits = 0;
    }
    std::vector<uint8_t> samples() const {
        if (!sound->samples)
            return {};
        // A block of size 0 gives null from lock; the copy is then empty and no unlock is due.
        // Otherwise the bytes are copied before the unlock, as the pointer is good only while the
        // lock is held.
        const auto* p = static_cast<const uint8_t*>(sound->samples->lock());
        std::vector<uint8_t> copy(p, p + (p ? sound->samples->size : 0));
        if (p)
            sound->samples->unlock();
        return copy;
    }

    MemoryArchives memory;
    ResourceLibrary* library;
    WaveSample* sound;
};

std::vector<uint8_t> bytes(size_t n, uint8_t value = 0x80) {
    return std::vector<uint8_t>(n, value);
}

// Only whole frames count: 103 bytes at 4 a frame give 25, though all 103 bytes are kept. The rate
// drops to the nearest of 11025, 22050 and 44100 that is not above it, and never below 11025, so
// 44099 plays at 22050. Taken whole, 0x10000 + 11025 = 76561 would play at 44100; its low 16 bits
// give 11025.
TEST(WaveSampleTest, FormatCodeFramesAndRateFromTheFormatChunk) {
    struct Case {
        const char* what;
        int channels, align, bits;
        uint32_t rate;
        size_t size;
        int code;
        uint32_t frames;
        int playedRate;
    };
    const Case cases[] = {
        {"8-bit mono", 1, 1, 8, 22050, 11025, SOUND_8BIT_MONO, 11025, 22050},
        {"8-bit stereo", 2, 2, 8, 11025, 100, SOUND_8BIT_STEREO, 50, 11025},
        {"16-bit mono", 1, 2, 16, 44100, 100, SOUND_16BIT_MONO, 50, 44100},
        {"16-bit stereo", 2, 4, 16, 22050, 100, SOUND_16BIT_STEREO, 25, 22050},
        {"odd stereo byte", 2, 4, 16, 22050, 103, SOUND_16BIT_STEREO, 25, 22050},
        {"24-bit mono", 1, 3, 24, 22050, 90, SOUND_FORMAT_NONE, 90, 22050},
        {"three channels", 3, 3, 8, 22050, 90, SOUND_FORMAT_NONE, 90, 22050},
        // The sample width decides over a block alignment that disagrees with it.
        {"8-bit mono, alignment 2", 1, 2, 8, 22050, 90, SOUND_8BIT_MONO, 90, 22050},
        // An odd width keeps the code the alignment gave and counts a frame a byte.
        {"12-bit mono, alignment 2", 1, 2, 12, 22050, 90, SOUND_16BIT_MONO, 90, 22050},
        {"8000 Hz", 1, 1, 8, 8000, 10, SOUND_8BIT_MONO, 10, 11025},
        {"22049 Hz", 1, 1, 8, 22049, 10, SOUND_8BIT_MONO, 10, 11025},
        {"44099 Hz", 1, 1, 8, 44099, 10, SOUND_8BIT_MONO, 10, 22050},
        {"48000 Hz", 1, 1, 8, 48000, 10, SOUND_8BIT_MONO, 10, 44100},
        {"only the low 16 bits of the rate", 1, 1, 8, 0x10000 + 11025, 10, SOUND_8BIT_MONO, 10, 11025},
        {"0 Hz", 1, 1, 8, 0, 10, SOUND_8BIT_MONO, 10, 11025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded decoded(wave(c.channels, c.rate, c.align, c.bits, bytes(c.size)));
        EXPECT_EQ(decoded.sound->formatCode, c.code);
        EXPECT_EQ(decoded.sound->frames, c.frames);
        EXPECT_EQ(decoded.sound->rate, c.playedRate);
        EXPECT_EQ(decoded.samples().size(), c.size);
        // The sound keeps its samples only.
        EXPECT_EQ(decoded.sound->bytes, nullptr);
        EXPECT_EQ(decoded.sound->data(), decoded.sound->samples);
    }
}

// A second has 60 ticks, and the fraction is dropped before the margin of 15 is added: 11024
// frames at 22050 Hz last about 29.997 ticks, which gives 29 + 15 = 44.
TEST(WaveSampleTest, LengthInTicksIsTheWholePartOfTheRealLengthPlusAMargin) {
    struct Case {
        int rate;
        size_t size;
        int ticks;
    };
    // 11025 frames at 22050 Hz: 0.5 s = 30 ticks, + 15.
    for (const Case& c : {Case{22050, 11025, 45}, Case{22050, 11024, 44}, Case{11025, 11025, 75},
                          Case{44100, 100, 15}, Case{44100, 735, 16}, Case{22050, 0, 15}}) {
        SCOPED_TRACE(c.size);
        Decoded decoded(wave(1, uint32_t(c.rate), 1, 8, bytes(c.size)));
        EXPECT_EQ(decoded.sound->passTicks(), c.ticks);
    }
}

TEST(WaveSampleTest, DamagedOrMissingSoundsHaveNothingToPlay) {
    const std::vector<uint8_t> good = wave(1, 22050, 1, 8, bytes(10));
    std::vector<uint8_t> shortFormat = assets::encodeRiff("WAVE", {{"fmt ", bytes(14)}, {"data", bytes(10)}});
    // In the good file the format's content takes bytes 20 to 35 and the data chunk starts at 36.
    // A cut at 30 therefore falls inside the format, while one at 36 leaves the format whole with
    // nothing after it.
    std::vector<uint8_t> truncatedHeader(good.begin(), good.begin() + 30);
    std::vector<uint8_t> cutBeforeData(good.begin(), good.begin() + 36);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"a tag alone", {'R', 'I', 'F', 'F'}},
        {"another form",
         assets::encodeRiff("AVI ", {{"fmt ", formatChunk(1, 22050, 1, 8)}, {"data", bytes(4)}})},
        {"no format", assets::encodeRiff("WAVE", {{"data", bytes(10)}})},
        {"a short format", shortFormat},
        {"no samples", assets::encodeRiff("WAVE", {{"fmt ", formatChunk(1, 22050, 1, 8)}})},
        {"samples before the format",
         assets::encodeRiff("WAVE", {{"data", bytes(10)}, {"fmt ", formatChunk(1, 22050, 1, 8)}})},
        {"cut in the format", truncatedHeader},
        {"cut before the samples", cutBeforeData},
        {"not RIFF at all", std::vector<uint8_t>(64, 0xFF)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TraceCapture traces;
        const int32_t before = memoryInUse;
        {
            // The inner block destroys the sound before memoryInUse is compared, so memory held
            // back by a failed decode would show.
            Decoded decoded(c.bytes);
            EXPECT_EQ(decoded.sound->formatCode, SOUND_FORMAT_NONE);
            EXPECT_EQ(decoded.sound->data(), nullptr);
        }
        EXPECT_EQ(memoryInUse, before);
        if (!c.bytes.empty()) {
            EXPECT_TRUE(traces.contains("is damaged"));
        }
    }
    Decoded missing(good);
    // A number that the archive lacks still yields a resource object, one without format or data.
    Resource* none = missing.library->get(RESOURCE_WAVE, 2);
    EXPECT_EQ(static_cast<WaveResource*>(none)->formatCode, SOUND_FORMAT_NONE);
    EXPECT_EQ(none->data(), nullptr);
}

TEST(WaveSampleTest, SizesThatClaimMoreThanIsThereAreCutToWhatIsThere) {
    std::vector<uint8_t> samples = {1, 2, 3, 4, 5, 6};
    std::vector<uint8_t> file = wave(1, 22050, 1, 8, samples);
    // The form and the data chunk both claim far more than the file holds.
    file[4] = file[5] = file[6] = file[7] = 0xFF;
    // The size field is the 4 bytes just before the samples, here at 50 - 6 - 4 = 40. It is set to
    // 0x7FFFFFFF, and the form's own size above to 0xFFFFFFFF.
    const size_t dataSize = file.size() - samples.size() - 4;
    file[dataSize] = file[dataSize + 1] = file[dataSize + 2] = 0xFF;
    file[dataSize + 3] = 0x7F;
    Decoded decoded(file);
    EXPECT_EQ(decoded.sound->formatCode, SOUND_8BIT_MONO);
    EXPECT_EQ(decoded.sound->frames, 6u);
    EXPECT_EQ(decoded.samples(), samples);

    // A format chunk that claims the whole file leaves no room for samples after it.
    std::vector<uint8_t> greedy = wave(1, 22050, 1, 8, samples);
    // The format chunk's size field starts at byte 16; these three bytes make it 0x00FFFFFF, far
    // more than the 50 bytes of the file.
    greedy[16] = greedy[17] = greedy[18] = 0xFF;
    EXPECT_EQ(Decoded(greedy).sound->formatCode, SOUND_FORMAT_NONE);
}

TEST(WaveSampleTest, SixteenBitSoundsBecomeEightBitOnAnEightBitDevice) {
    // Two stereo frames: left and right of each converted from its high byte.
    const std::vector<uint8_t> stereo = {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x34, 0x12};
    TraceCapture traces;
    const int32_t before = memoryInUse;
    {
        Decoded decoded(wave(2, 22050, 4, 16, stereo), 8);
        EXPECT_EQ(decoded.sound->formatCode, SOUND_8BIT_STEREO);
        EXPECT_EQ(decoded.sound->frames, 2u);
        // 16-bit samples are signed, while 8-bit ones are centred on 0x80, so 0x80 is added to the
        // high byte: 0x1234 gives 0x12 + 0x80 = 0x92, and the lowest value, 0x8000, gives 0x00.
        EXPECT_EQ(decoded.samples(), (std::vector<uint8_t>{0x80, 0xFF, 0x00, 0x92}));
        EXPECT_EQ(traces.count("Converting 16bit sound to 8bit.\n"), 1);
        EXPECT_EQ(decoded.sound->samples->size, 4u);
    }
    EXPECT_EQ(memoryInUse, before);

    Decoded mono(wave(1, 22050, 2, 16, {0x00, 0xC0, 0xFF, 0x3F}), 8);
    EXPECT_EQ(mono.sound->formatCode, SOUND_8BIT_MONO);
    EXPECT_EQ(mono.samples(), (std::vector<uint8_t>{0x40, 0xBF}));
    // A 16-bit device, or none measured, keeps the samples as they are.
    Decoded kept(wave(1, 22050, 2, 16, {0x00, 0xC0}), 16);
    EXPECT_EQ(kept.sound->formatCode, SOUND_16BIT_MONO);
    // A width that only claims 16-bit frames converts what the block holds and pads with silence.
    Decoded odd(wave(1, 22050, 2, 12, {0x00, 0xC0, 0x00, 0x10}), 8);
    EXPECT_EQ(odd.sound->formatCode, SOUND_8BIT_MONO);
    // At 12 bits each byte counts as a frame, so 4 bytes claim 4 frames but hold two 16-bit
    // samples. 0xC000 becomes 0x40, 0x1000 becomes 0x90, and the two frames left over get 0x80.
    EXPECT_EQ(odd.samples(), (std::vector<uint8_t>{0x40, 0x90, 0x80, 0x80}));
}

// Locks are counted: a second lock returns the same pointer, and lockedPointer is cleared only by
// the unlock that brings the count to 0. memoryInUse follows the block's size through resize and
// drops back when the block is destroyed.
TEST(WaveSampleTest, SampleBlocksCountInMemoryInUseAndLockInNests) {
    const int32_t before = memoryInUse;
    {
        MovableBlock block(1000);
        EXPECT_EQ(memoryInUse - before, 1000);
        auto* p = static_cast<uint8_t*>(block.lock());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p[0] | p[999], 0); // zero-filled
        EXPECT_EQ(block.lock(), p);
        block.unlock();
        EXPECT_EQ(block.lockedPointer, p);
        block.unlock();
        EXPECT_EQ(block.lockedPointer, nullptr);
        block.unlock(); // never below 0
        EXPECT_EQ(block.lockCount, 0);
        block.resize(10);
        EXPECT_EQ(memoryInUse - before, 10);
    }
    EXPECT_EQ(memoryInUse, before);
    MovableBlock empty(0);
    EXPECT_EQ(empty.lock(), nullptr);
    EXPECT_EQ(memoryInUse, before);
}

} // namespace
