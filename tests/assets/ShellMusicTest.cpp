// The credits music loops without a seam, the movie's soundtrack starts and ends in silence, and
// neither clips.

#include "assets/ShellMusic.h"
#include "assets/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace assets;

int largestStep(const std::vector<int16_t>& pcm) {
    int most = 0;
    for (size_t i = 1; i < pcm.size(); ++i)
        most = std::max(most, std::abs(pcm[i] - pcm[i - 1]));
    return most;
}

int peak(const std::vector<int16_t>& pcm) {
    int most = 0;
    for (int16_t s : pcm)
        most = std::max(most, std::abs(int(s)));
    return most;
}

TEST(ShellMusicTest, TheCreditsMusicRunsOnFromItsLastSampleIntoItsFirst) {
    const std::vector<int16_t> music = creditsMusic();
    const double seconds = double(music.size()) / SOUND_RATE;
    EXPECT_GT(seconds, 15.0);
    EXPECT_LT(seconds, 40.0);
    EXPECT_GT(peak(music), 32768 / 2);
    EXPECT_LT(peak(music), 32767) << "headroom";
    // The step across the loop is no larger than the music's own steps.
    EXPECT_LE(std::abs(music.front() - music.back()), largestStep(music));
    // Its ends are not silence: the music goes on across the loop.
    int loudAtEnds = 0;
    for (size_t i = 0; i < 2205; ++i)
        loudAtEnds =
            std::max({loudAtEnds, std::abs(int(music[i])), std::abs(int(music[music.size() - 1 - i]))});
    EXPECT_GT(loudAtEnds, 32768 / 50);
    EXPECT_EQ(creditsMusic(), music) << "the same every time";
}

TEST(ShellMusicTest, TheMovieSoundtrackHasItsLengthAndEndsInSilence) {
    const std::vector<int16_t> track = movieSoundtrack(6.0, {1.0, 2.0}, {3.0});
    EXPECT_EQ(track.size(), size_t(6 * SOUND_RATE));
    EXPECT_EQ(track.back(), 0);
    EXPECT_LT(std::abs(int(track.front())), 32768 / 100);
    EXPECT_GT(peak(track), 32768 / 2);
    EXPECT_LT(peak(track), 32767);
}

} // namespace
