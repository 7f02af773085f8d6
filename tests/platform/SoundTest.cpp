/*
 * Checks which sample formats count as playable, then drives the free sound functions twice: with
 * no audio device, where valid calls succeed in silence, and with a headless voice that logs its
 * events. The headless voice works out what is heard from a virtual clock, so lengths and loops
 * are checked to the millisecond without waiting.
 */
#include "support/HeadlessTest.h"

#include "platform/Sound.h"

namespace {

using platform::SoundFormat;
using Kind = platform::headless::SoundEvent::Kind;

TEST(SoundTest, TheVoicePlaysTheThreeRatesInEightOrSixteenBitsMonoOrStereo) {
    struct Case {
        SoundFormat format;
        bool playable;
    };
    // Each refused row breaks one limit only: the rate, the channel count or the sample size.
    const Case cases[] = {
        {{11025, 1, 8}, true},   {{22050, 2, 8}, true},   {{44100, 1, 16}, true}, {{44100, 2, 16}, true},
        {{8000, 1, 8}, false},   {{48000, 2, 16}, false}, {{22050, 3, 8}, false}, {{22050, 0, 8}, false},
        {{22050, 1, 24}, false}, {{22050, 1, 4}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format.isPlayable(), c.playable)
            << c.format.rate << " " << c.format.channels << " " << c.format.bitsPerSample;
}

TEST(SoundTest, WithoutAVoiceSoundsAreSilentButAccepted) {
    platform::stop(); // the fallback back end has no audio device
    const uint8_t samples[4] = {128, 128, 128, 128};
    EXPECT_TRUE(platform::openSound({22050, 1, 8}));
    EXPECT_TRUE(platform::playSound(samples, sizeof samples, -1));
    platform::stopSound();
    platform::closeSound();
    // The format is checked even when there is no device to play it.
    EXPECT_FALSE(platform::openSound({8000, 1, 8}));
    EXPECT_FALSE(platform::playSound(nullptr, 0, 0));
}

TEST(SoundTest, TheHeadlessVoiceKnowsWhatIsHeardOnTheVirtualClock) {
    platform::headless::HeadlessSession session;
    platform::headless::HeadlessSound& voice = session.backend.sound;
    const std::vector<uint8_t> tenth(2205 * 2, 0);                    // 0.1 s of 16-bit mono at 22050 Hz
    EXPECT_FALSE(platform::playSound(tenth.data(), tenth.size(), 0)); // not open
    ASSERT_TRUE(platform::openSound({22050, 1, 16}));
    const uint64_t start = session.backend.now;
    // Two repeats follow the first playing: 3 x 100 ms, so the sound is heard at 299 ms and over
    // at 300.
    ASSERT_TRUE(platform::playSound(tenth.data(), tenth.size(), 2));
    EXPECT_NE(voice.soundingAt(start + 299), nullptr);
    EXPECT_EQ(voice.soundingAt(start + 300), nullptr);
    session.backend.advance(50);
    platform::stopSound();
    EXPECT_EQ(voice.sounding(), nullptr);
    EXPECT_EQ(voice.events.back().at, start + 50);
    // A repeat count of -1 loops until the sound is stopped or closed.
    EXPECT_TRUE(platform::playSound(tenth.data(), tenth.size(), -1));
    EXPECT_NE(voice.soundingAt(start + 1000000), nullptr);
    platform::closeSound();
    EXPECT_EQ(voice.sounding(), nullptr);
    // Three plays were asked for, but the one made before opening was refused and is not logged.
    EXPECT_EQ(voice.count(Kind::Play), 2);
    EXPECT_FALSE(voice.isOpen);
}

} // namespace
