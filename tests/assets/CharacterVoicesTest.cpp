/*
 * Tests the path from a spoken line to a clip's bytes: cleaning raw speech, keeping it in a cache
 * folder, fitting mouth frames to it and encoding the result. The cleaning and mouth tests use
 * made-up tones, so their expected lengths and levels can be worked out by hand. The cache test
 * has lines synthesized and tells hits from misses by the counters; its steps depend on their
 * order, as a later CharacterVoices object finds what earlier ones left in the folder.
 */
#include "assets/CharacterVoices.h"
#include "assets/CharacterClips.h"
#include "assets/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace assets;

namespace {

constexpr int LIBRARY_RATE = 16000;

// A stand-in for the library's output: silence, a tone burst riding on an offset, silence.
std::vector<int16_t> burst(double silence, double speech, double amplitude, int offset) {
    // Samples are at 16000 a second, so 0.2 s of silence is 3200 of them on each side. An
    // amplitude of 1.6 would reach about 52400 and is cut at 32767, which gives the flat tops of
    // clipped speech; without the clamp, 16 bits couldn't hold the value.
    std::vector<int16_t> s;
    const int quiet = int(silence * LIBRARY_RATE), loud = int(speech * LIBRARY_RATE);
    for (int i = 0; i < quiet; ++i)
        s.push_back(int16_t(offset));
    for (int i = 0; i < loud; ++i)
        s.push_back(int16_t(std::clamp(
            offset + amplitude * 32767 * std::sin(2 * M_PI * 220 * i / LIBRARY_RATE), -32768.0, 32767.0)));
    for (int i = 0; i < quiet; ++i)
        s.push_back(int16_t(offset));
    return s;
}

TEST(CharacterVoicesTest, CleanUpTrimsLevelsAndSilencesTheEnds) {
    const VoiceSpec voice{VoiceSpec::Base::Rms, 0, 0, 1, VoiceSpec::Colour::Plain, 0.7};
    const int edge = SOUND_RATE * VOICE_EDGE_MS / 1000;
    struct Case {
        const char* what;
        double silence, speech, amplitude;
        int offset;
    };
    // The inputs start on both sides of the target level. A sine of amplitude 0.05 has an RMS near
    // -29 dB and must be raised, one of 0.5 is near -9 dB and must come down, and both have to end
    // between -18.5 and -16.5 dB.
    for (const Case& c : {Case{"quiet, with a DC offset", 0.4, 0.6, 0.05, 900},
                          Case{"clipping loud", 0.2, 0.5, 1.6, 0}, Case{"plain", 0.0, 0.8, 0.5, 0}}) {
        SCOPED_TRACE(c.what);
        const std::vector<int16_t> out =
            cleanVoice(burst(c.silence, c.speech, c.amplitude, c.offset), LIBRARY_RATE, voice);
        // The leading and trailing silence goes, a short margin stays, and the rate is the game's.
        const double seconds = double(out.size()) / SOUND_RATE;
        EXPECT_GT(seconds, c.speech);
        EXPECT_LT(seconds, c.speech + 0.15);
        double peak = 0, sum = 0, squares = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (i < size_t(edge) || i >= out.size() - size_t(edge)) {
                ASSERT_EQ(out[i], 0) << i;
            }
            peak = std::max(peak, std::fabs(out[i] / 32768.0));
            sum += out[i] / 32768.0;
            squares += (out[i] / 32768.0) * (out[i] / 32768.0);
        }
        // Every line about equally loud, never past the voice's peak.
        const double rmsDb = 10 * std::log10(squares / double(out.size()));
        EXPECT_LE(peak, 0.701);
        EXPECT_GT(rmsDb, -18.5);
        EXPECT_LT(rmsDb, -16.5);
        EXPECT_LT(std::fabs(sum / double(out.size())), 0.002);
    }
    // Nothing but silence, or nothing at all, gives no voice.
    EXPECT_TRUE(cleanVoice(std::vector<int16_t>(8000, 0), LIBRARY_RATE, voice).empty());
    EXPECT_TRUE(cleanVoice({}, LIBRARY_RATE, voice).empty());
}

TEST(CharacterVoicesTest, TheCacheKeepsLinesAndIgnoresDamagedEntries) {
    const std::string folder = std::string(YARLO_TEST_OUTPUT_DIR) + "/voice-cache-test";
    // Entries left by an earlier run would count as hits and upset the counters, so the test
    // starts from an empty folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const VoiceSpec voice{VoiceSpec::Base::Slt, 200, 20, 1.0, VoiceSpec::Colour::Bright, 0.7};

    CharacterVoices first(folder);
    const std::vector<int16_t> spoken = first.speak(voice, "Check.");
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(first.synthesized(), 1);

    CharacterVoices second(folder);
    EXPECT_EQ(second.speak(voice, "Check."), spoken);
    EXPECT_EQ(second.cached(), 1);
    EXPECT_EQ(second.synthesized(), 0);
    // Another pitch is another line.
    VoiceSpec higher = voice;
    higher.pitch = 240;
    EXPECT_FALSE(second.speak(higher, "Check.").empty());
    EXPECT_EQ(second.synthesized(), 1);

    // A cut-short or foreign file in the cache is spoken afresh, not played.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The names stay and only the contents are cut to 11 bytes, so the entry itself has to be
        // judged unusable. The line spoken afresh must still equal the first one, so synthesis has
        // to be repeatable.
        std::filesystem::resize_file(entry.path(), 11);
    }
    CharacterVoices third(folder);
    EXPECT_EQ(third.speak(voice, "Check."), spoken);
    EXPECT_EQ(third.synthesized(), 1);
    EXPECT_EQ(third.cached(), 0);
    std::filesystem::remove_all(folder);
}

TEST(CharacterClipsTest, SyncBytesFollowTheSequencePlayersLayout) {
    SyncSequence a{1234, 0, {{5, 10}, {0, 3}}};
    SyncSequence b{0, 0, {{2, 7}}};
    // 1234 is 0x04D2 and is stored low byte first. The whole comes to 2 + 14 + 10 = 26 bytes.
    const std::vector<uint8_t> expected = {2,    0,                                         // count
                                           0xD2, 0x04, 0, 0, 2, 0, 5, 0, 10, 0, 0, 0, 3, 0, // first
                                           0,    0,    0, 0, 1, 0, 2, 0, 7,  0};            // second
    EXPECT_EQ(encodeSync({a, b}), expected);
}

TEST(CharacterClipsTest, TheMouthFollowsTheVoiceAndTheFaceComesBackToRest) {
    const CharacterSpec& felix = characterCast()[4];
    // Loud for a fifth of a second, quiet for a fifth, loud again.
    std::vector<int16_t> voice;
    for (int part = 0; part < 3; ++part)
        for (int i = 0; i < SOUND_RATE / 5; ++i)
            voice.push_back(part == 1 ? 0 : int16_t(12000 * std::sin(2 * M_PI * 180 * i / SOUND_RATE)));
    // A fifth of a second is 12 ticks, so the mouth opens for 12, closes for 12 and opens again.
    // The voice lasts 36 ticks, and the sequence must go on for at least 30 more.
    const SyncSequence s = spokenSequence(felix, Mood::WIN, 1234, voice);
    const int still = moodCel(felix, Mood::WIN), talk = talkingCel(still);
    ASSERT_GE(s.frames.size(), 5u);
    EXPECT_EQ(s.sound, 1234);
    EXPECT_EQ(s.frames[0].cel, talk);
    EXPECT_EQ(s.frames[0].ticks, 12);
    EXPECT_EQ(s.frames[1].cel, still);
    EXPECT_EQ(s.frames[1].ticks, 12);
    EXPECT_EQ(s.frames[2].cel, talk);
    EXPECT_EQ(s.frames.back().cel, REST);
    EXPECT_EQ(s.endCel, REST);
    EXPECT_GE(s.ticks(), voiceTicks(voice) + 30);

    // A single short word still makes a clip of over a second.
    const std::vector<int16_t> word(voice.begin(), voice.begin() + SOUND_RATE / 5);
    EXPECT_GE(spokenSequence(felix, Mood::CHECK, 1, word).ticks(), 60);
    EXPECT_GE(silentSequence(felix, Mood::FOLD).ticks(), 60);
}

TEST(CharacterClipsTest, EveryClipHasALineOfEveryCharacter) {
    for (const CharacterSpec& c : characterCast()) {
        SCOPED_TRACE(c.name);
        for (int clip : reactionClipNumbers()) {
            const ClipMood use = clipMood(clip);
            int lines = 0;
            for (const Line& line : c.lines)
                lines += line.mood == use.mood;
            EXPECT_GE(lines, std::max(1, use.line + 1)) << "clip " << clip;
        }
    }
}

} // namespace
