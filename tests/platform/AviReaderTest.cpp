// The movie reader over movies our own writer makes, whole and spoiled in the ways a file on disk
// can be: cut short, with sizes that lie, or not the kind of movie the device plays.

#include "platform/AviReader.h"
#include "assets/AviWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Five pixels wide, so that every row is padded to eight bytes in the file.
constexpr int W = 5;
constexpr int H = 3;
constexpr int FRAMES = 4;

// Builds the movie that the tests write and spoil. A pixel is f * 50 + y * 10 + x, at most 3 * 50
// + 20 + 4 = 174, so it fits a byte, and no two pixels of the movie are equal: a flipped row or a
// swapped frame shows in the comparison.
assets::AviContent smallMovie(int soundRate = 11025, int soundBits = 8) {
    assets::AviContent movie;
    movie.width = W;
    movie.height = H;
    movie.rate = 15;
    movie.scale = 1;
    // The three channels follow different formulas, so a reader that swaps red and blue is caught.
    // Entry 40 is (40, 255 - 40, 40 / 2) = (40, 215, 20).
    for (int i = 0; i < 256; ++i)
        movie.palette[size_t(i)] = {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    for (int f = 0; f < FRAMES; ++f) {
        assets::Image8 frame(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                frame.at(x, y) = uint8_t(f * 50 + y * 10 + x);
        movie.frames.push_back(frame);
    }
    movie.soundRate = soundRate;
    movie.soundChannels = 1;
    movie.soundBits = soundBits;
    for (int i = 0; i < 1001; ++i) // not a multiple of the frames: the shares differ
        movie.sound.push_back(uint8_t(i * 7));
    return movie;
}

// Gives the offset of the first match at or after from. Adding 4 to i, rather than taking 4 from
// the size, keeps the bound right for a vector shorter than a tag. A missing tag marks the test
// failed but does not stop it: the caller goes on with offset 0.
size_t find(const std::vector<uint8_t>& bytes, const char* tag, size_t from = 0) {
    for (size_t i = from; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], tag, 4) == 0)
            return i;
    ADD_FAILURE() << "no " << tag;
    return 0;
}

// Writes the lowest byte first, as RIFF files keep their numbers: 0x10000000 becomes 00 00 00 10.
// The caller sees to it that four bytes exist at the offset.
void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

TEST(AviReaderTest, AMovieOfOurWriterReadsBackFrameForFrameWithItsSound) {
    const assets::AviContent written = smallMovie();
    platform::AviMovie movie;
    std::string error, warning;
    ASSERT_TRUE(platform::readAvi(assets::writeAvi(written), movie, error, &warning)) << error;
    EXPECT_EQ(warning, "");
    EXPECT_EQ(movie.width, W);
    EXPECT_EQ(movie.height, H);
    ASSERT_EQ(movie.frames.size(), size_t(FRAMES));
    EXPECT_EQ(movie.paletteEntries, 256);
    EXPECT_EQ(movie.palette[40].red, 40);
    EXPECT_EQ(movie.palette[40].green, 215);
    EXPECT_EQ(movie.palette[40].blue, 20);
    for (int f = 0; f < FRAMES; ++f) {
        std::vector<uint8_t> pixels(W * H);
        // The row step handed over is W, not the padded eight bytes of the file, so the output can
        // be compared directly with the pixels given to the writer.
        ASSERT_TRUE(movie.decodeFrame(f, pixels.data(), W));
        EXPECT_EQ(pixels, written.frames[size_t(f)].pixels) << "frame " << f << " comes out top row first";
    }
    ASSERT_TRUE(movie.hasSound);
    EXPECT_EQ(movie.soundFormat.rate, 11025);
    EXPECT_EQ(movie.soundFormat.bitsPerSample, 8);
    EXPECT_EQ(movie.soundFormat.channels, 1);
    EXPECT_EQ(movie.sound, written.sound);
    // Four frames at 15 a second last 266.67 ms, and the fraction is dropped.
    EXPECT_EQ(movie.lengthMilliseconds(), 266u);
}

TEST(AviReaderTest, TheFrameShownFollowsTheClockAndStaysOnTheLast) {
    platform::AviMovie movie;
    std::string error;
    ASSERT_TRUE(platform::readAvi(assets::writeAvi(smallMovie()), movie, error)) << error;
    // A frame lasts 66.67 ms, so the cases sit on both sides of each change: 66 * 15 / 1000 = 0.99
    // is still frame 0, 67 gives 1.005 and so frame 1. At 100000 ms the sum gives 1500, which is
    // held at the last frame, 3.
    const struct {
        uint64_t ms;
        int frame;
    } cases[] = {{0, 0}, {66, 0}, {67, 1}, {133, 1}, {134, 2}, {200, 3}, {266, 3}, {100000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(movie.frameAt(c.ms), c.frame) << c.ms << " ms";
}

TEST(AviReaderTest, EveryCutOfTheFileIsRefusedWithAReason) {
    const std::vector<uint8_t> whole = assets::writeAvi(smallMovie());
    // Every length short of the whole file: inside the headers, the stream lists, a frame, the
    // sound, the index.
    for (size_t length = 0; length < whole.size(); ++length) {
        platform::AviMovie movie;
        std::string error;
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(length));
        EXPECT_FALSE(platform::readAvi(cut, movie, error)) << length << " bytes";
        EXPECT_FALSE(error.empty()) << length << " bytes";
        // A refusal hands over no frames, even when the cut lies behind them, in the index.
        EXPECT_TRUE(movie.frames.empty());
    }
}

TEST(AviReaderTest, DamagedOrUnplayableMoviesAreRefusedWithWhatIsWrong) {
    const std::vector<uint8_t> whole = assets::writeAvi(smallMovie());
    // Adding 8 steps over the tag and the size of a chunk to its data. The offsets in the table
    // below count from there, while frame stays on the tag itself, so that frame + 4 is the
    // chunk's size.
    const size_t format = find(whole, "strf") + 8; // the picture format of the first stream
    const size_t header = find(whole, "strh") + 8;
    const size_t frame = find(whole, "00db");
    // One field is spoiled per case. The bit count is a 16-bit field, and a four-byte write would
    // run on into the compression field at 16. A frame needs 3 rows of 8 bytes, 24 in all, so a
    // chunk of 3 is too small. Adding 1 to the RIFF tag changes its lowest byte, which is the
    // first in the file, from R to S.
    const struct {
        const char* name;
        size_t at;
        uint32_t value;
        bool asWord16;
        const char* says;
    } cases[] = {
        {"24 bits a pixel", format + 14, 24, true, "not 8-bit (24 bits"},
        {"4 bits a pixel", format + 14, 4, true, "not 8-bit (4 bits"},
        {"run-length packed", format + 16, 1, false, "compressed"},
        {"no width", format + 4, 0, false, "picture size"},
        {"a huge height", format + 8, 5000, false, "picture size"},
        {"too many colours", format + 32, 257, false, "palette of 257"},
        {"no frame rate", header + 24, 0, false, "frame rate"},
        {"a frame chunk too small", frame + 4, 3, false, "frame 0 has 3 bytes"},
        {"a frame chunk past its list", frame + 4, 0x7FFFFFF0, false, "claims"},
        {"a header list past the file", find(whole, "LIST") + 4, 0x10000000, false, "claims"},
        {"not RIFF", 0, 0x46464952 + 1, false, "not an AVI"},
        {"a RIFF size past the file", 4, 0x10000000, false, "truncated"},
        {"the main header too short", find(whole, "avih") + 4, 8, false, "main header"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that the damage of one does not hide that of the next.
        std::vector<uint8_t> bytes = whole;
        if (c.asWord16) {
            bytes[c.at] = uint8_t(c.value);
            bytes[c.at + 1] = uint8_t(c.value >> 8);
        } else {
            put32(bytes, c.at, c.value);
        }
        platform::AviMovie movie;
        std::string error;
        EXPECT_FALSE(platform::readAvi(bytes, movie, error)) << c.name;
        // The reason is checked as well as the refusal, or a movie refused on some other ground
        // would pass for the case meant.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AviReaderTest, SoundTheVoiceCannotPlayIsDroppedAndThePicturesStillPlay) {
    platform::AviMovie movie;
    std::string error, warning;
    // The call succeeds, so what is wrong with the sound comes back through the warning and not
    // through the error.
    ASSERT_TRUE(platform::readAvi(assets::writeAvi(smallMovie(8000)), movie, error, &warning)) << error;
    EXPECT_FALSE(movie.hasSound);
    EXPECT_TRUE(movie.sound.empty());
    EXPECT_NE(warning.find("8000 Hz"), std::string::npos) << warning;
    EXPECT_EQ(movie.frames.size(), size_t(FRAMES));
}

TEST(AviReaderTest, AMovieWithoutFramesIsRefused) {
    assets::AviContent empty = smallMovie();
    empty.frames.clear();
    empty.sound.clear();
    platform::AviMovie movie;
    std::string error;
    EXPECT_FALSE(platform::readAvi(assets::writeAvi(empty), movie, error));
    // The writer's headers are still well formed here: the refusal has to name the missing frames.
    EXPECT_NE(error.find("no frames"), std::string::npos) << error;
}

TEST(AviReaderTest, AMissingFileIsRefusedByName) {
    platform::AviMovie movie;
    std::string error;
    EXPECT_FALSE(platform::loadAvi("/nonexistent/poker.avi", movie, error));
    EXPECT_NE(error.find("poker.avi"), std::string::npos) << error;
}

} // namespace
