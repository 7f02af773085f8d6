/*
 * These tests check the wave files that synthesizePokerSounds builds by parsing their bytes
 * afresh. read() walks a file's chunks with the little-endian helpers and fills a Wave, whose
 * fields the tests compare with the expected header, length and sample levels. On malformed input
 * read() returns a Wave whose valid flag is still false instead of reporting a failure, so a test
 * has to look at that flag, or at the sample count, before it relies on the rest. A last test
 * synthesizes twice and compares bytes.
 */
#include "assets/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

using namespace assets;

namespace {

// Builds the value by shifts, so the host's byte order and alignment do not matter: 22 56 00 00
// (hex) gives 0x5622, which is 22050. The caller must make sure that four bytes exist from at
// onwards.
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
// The result is 0 to 65535; a sample gets its sign only from the int16_t cast in read(), where
// 0xFFFF becomes -1.
int u16(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

struct Wave {
    bool valid = false;
    int format = 0, channels = 0, bits = 0, align = 0;
    uint32_t rate = 0, bytesPerSecond = 0;
    std::vector<int16_t> samples;
    // Counts one sample per moment, so it is right for mono only, and it needs a nonzero rate.
    double seconds() const { return double(samples.size()) / rate; }
};

// Reads the file the way a RIFF reader walks it: the form, then its chunks by tag and size.
Wave read(const std::vector<uint8_t>& b) {
    Wave w;
    // The size test comes first so that the comparisons after it stay inside the buffer. The size
    // field leaves out the tag and itself, hence the 8 bytes less.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0 ||
        u32(b, 4) != b.size() - 8)
        return w;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = u32(b, at + 4);
        if (at + 8 + size > b.size())
            return w;
        // The fields read here reach 16 bytes into the chunk, so a shorter one must not be parsed.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            w.format = u16(b, at + 8);
            w.channels = u16(b, at + 10);
            w.rate = u32(b, at + 12);
            w.bytesPerSecond = u32(b, at + 16);
            w.align = u16(b, at + 20);
            w.bits = u16(b, at + 22);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            // The bound i + 1 < size drops an odd last byte instead of reading past the chunk.
            for (uint32_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(int16_t(u16(b, at + 8 + i)));
            haveData = true;
        }
        // Chunks are padded to an even length and the size leaves the pad byte out: a size of 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    w.valid = haveFormat && haveData;
    return w;
}

} // namespace

TEST(SoundSynthTest, EverySoundIsA22kHz16BitMonoWaveOfItsLength) {
    const struct {
        int number;
        double shortest, longest; // seconds
    } expected[] = {
        {900, 0.1, 0.25}, // chips of antes 15 ticks apart
        {903, 0.1, 0.3},  // cut by the next card
        {913, 0.3, 0.8},  // cut by the first card or ante
        {920, 0.05, 0.2}, {922, 0.05, 0.2}, {923, 0.1, 0.3},  {924, 0.05, 0.2}, {925, 0.1, 0.3}, // ATM keys
        {9202, 0.5, 2.0}, {9203, 0.5, 2.0}, {9204, 0.5, 2.0}, {9205, 0.5, 2.0}, {9206, 0.5, 2.0},
        {9207, 0.5, 2.0}, {9208, 0.5, 2.0}, {9209, 0.5, 2.0}, {9210, 0.5, 2.0}, {9211, 0.5, 2.0},
    };
    const std::vector<SoundResource> sounds = synthesizePokerSounds();
    // This has to stop the test on a mismatch, because the loop indexes expected by the position
    // of the sound; the order of the sounds therefore matters too.
    ASSERT_EQ(sounds.size(), std::size(expected));
    for (size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE("sound " + std::to_string(sounds[i].number));
        EXPECT_EQ(sounds[i].number, expected[i].number);
        const Wave w = read(sounds[i].bytes);
        ASSERT_TRUE(w.valid);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.rate, 22050u);
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.align, 2);
        EXPECT_EQ(w.bytesPerSecond, 44100u);
        EXPECT_GE(w.seconds(), expected[i].shortest);
        EXPECT_LE(w.seconds(), expected[i].longest);
    }
}

TEST(SoundSynthTest, SoundsStartAndEndInSilenceWithoutOffsetOrClipping) {
    for (const SoundResource& sound : synthesizePokerSounds()) {
        SCOPED_TRACE("sound " + std::to_string(sound.number));
        const Wave w = read(sound.bytes);
        // Guards front(), back() and the three samples read from each end below.
        ASSERT_GT(w.samples.size(), 100u);
        const size_t n = w.samples.size();
        EXPECT_EQ(w.samples.front(), 0);
        EXPECT_EQ(w.samples.back(), 0);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_LT(std::abs(w.samples[i]), 32768 / 50) << "start " << i;
            EXPECT_LT(std::abs(w.samples[n - 1 - i]), 32768 / 50) << "end " << i;
        }
        double sum = 0;
        int peak = 0;
        for (int16_t s : w.samples) {
            sum += s;
            peak = std::max(peak, std::abs(int(s)));
        }
        // The mean must stay within about 65 steps of zero, which rules out a constant offset.
        EXPECT_LT(std::fabs(sum / double(n)), 32768 * 0.002);
        EXPECT_GT(peak, 32768 * 0.3);
        EXPECT_LT(peak, 32767); // headroom: never at full scale
    }
}

TEST(SoundSynthTest, SynthesizingAgainGivesTheSameBytes) {
    const std::vector<SoundResource> a = synthesizePokerSounds(), b = synthesizePokerSounds();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].bytes, b[i].bytes) << a[i].number;
}
