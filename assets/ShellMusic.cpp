// Small additive instruments on a beat grid. Notes are MIDI numbers; beats count from 0.
#include "assets/ShellMusic.h"

#include "assets/ResourceEncoders.h"
#include "assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assets {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RATE = SOUND_RATE;

double frequencyOf(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Mixes into a buffer; with wrap set, what runs past the end comes in again at the start.
class Mix {
public:
    Mix(double seconds, bool wrap) : samples(size_t(seconds * RATE + 0.5), 0.0), wrap(wrap) {}

    void add(long at, double value) {
        const long n = long(samples.size());
        if (wrap)
            at = ((at % n) + n) % n;
        if (at >= 0 && at < n)
            samples[size_t(at)] += value;
    }

    // A bell-like electric piano: a few harmonics with their own decays and a soft attack.
    void piano(double start, int note, double length, double gain) {
        const double f = frequencyOf(note);
        const struct {
            double ratio, amplitude, decay;
        } partials[] = {{1, 1.0, 1.6}, {2, 0.35, 0.7}, {3, 0.12, 0.35}, {4.02, 0.06, 0.2}};
        const long from = long(start * RATE);
        const long count = long((length + 1.2) * RATE);
        for (long i = 0; i < count; ++i) {
            const double t = double(i) / RATE;
            const double attack = std::min(1.0, t / 0.006);
            const double release = t < length ? 1.0 : std::exp(-(t - length) / 0.25);
            double value = 0;
            for (const auto& p : partials)
                value += p.amplitude * std::exp(-t / p.decay) * std::sin(2 * PI * f * p.ratio * t);
            add(from + i, gain * attack * release * value);
        }
    }

    // A round bass: a sine with a little second harmonic, plucked.
    void bass(double start, int note, double length, double gain) {
        const double f = frequencyOf(note);
        const long from = long(start * RATE);
        const long count = long((length + 0.3) * RATE);
        for (long i = 0; i < count; ++i) {
            const double t = double(i) / RATE;
            const double envelope = std::min(1.0, t / 0.01) * std::exp(-t / 1.2) *
                                    (t < length ? 1.0 : std::exp(-(t - length) / 0.08));
            add(from + i, gain * envelope * (std::sin(2 * PI * f * t) + 0.2 * std::sin(4 * PI * f * t)));
        }
    }

    // A soft pad: detuned sines swelling in and out over the chord's length.
    void pad(double start, const std::vector<int>& notes, double length, double gain) {
        const long from = long(start * RATE);
        const long count = long(length * RATE);
        for (long i = 0; i < count; ++i) {
            const double t = double(i) / RATE;
            const double envelope = std::sin(PI * t / length);
            double value = 0;
            for (int note : notes) {
                const double f = frequencyOf(note);
                value += std::sin(2 * PI * f * 0.997 * t) + std::sin(2 * PI * f * 1.003 * t);
            }
            add(from + i, gain * envelope * envelope * value / double(notes.size()));
        }
    }

    // Another sound laid in at a time (its samples at the same rate).
    void lay(double start, const std::vector<int16_t>& pcm, double gain) {
        const long from = long(start * RATE);
        for (size_t i = 0; i < pcm.size(); ++i)
            add(from + long(i), gain * pcm[i] / 32767.0);
    }

    std::vector<int16_t> finish(double peak, double fadeOut) {
        double most = 1e-9;
        for (double s : samples)
            most = std::max(most, std::fabs(s));
        const size_t out = size_t(fadeOut * RATE);
        std::vector<int16_t> pcm(samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            double gain = peak / most;
            if (out > 0 && samples.size() - 1 - i < out)
                gain *= double(samples.size() - 1 - i) / double(out);
            pcm[i] = int16_t(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767));
        }
        return pcm;
    }

private:
    std::vector<double> samples;
    bool wrap;
};

// The PCM of a synthesized game sound, by number.
std::vector<int16_t> gameSound(int number) {
    for (const SoundResource& sound : synthesizePokerSounds()) {
        if (sound.number != number || sound.bytes.size() < 44)
            continue;
        std::vector<int16_t> pcm((sound.bytes.size() - 44) / 2);
        std::memcpy(pcm.data(), sound.bytes.data() + 44, pcm.size() * 2);
        return pcm;
    }
    return {};
}

struct Chord {
    int root;               // bass note
    std::vector<int> tones; // the piano's and the pad's
};

} // namespace

std::vector<int16_t> creditsMusic() {
    // Eight bars of four beats at 84 beats a minute: Fmaj7, Em7, Dm7, G7sus, then again to C.
    const double beat = 60.0 / 84;
    const Chord chords[8] = {
        {41, {57, 60, 64, 65}}, {40, {55, 59, 62, 64}}, {38, {53, 57, 60, 64}}, {43, {53, 55, 60, 62}},
        {41, {57, 60, 64, 69}}, {40, {55, 59, 62, 67}}, {38, {53, 57, 60, 65}}, {36, {55, 60, 64, 67}},
    };
    // The tune: {beat, note, beats}.
    const struct {
        double at;
        int note;
        double length;
    } tune[] = {
        {0, 72, 1.5},  {1.5, 74, 0.5},  {2, 76, 2},  {4, 74, 1},  {5, 71, 1},  {6, 67, 2},
        {8, 69, 1.5},  {9.5, 72, 0.5},  {10, 74, 1}, {11, 72, 1}, {12, 74, 3}, {15, 67, 1},
        {16, 72, 1.5}, {17.5, 74, 0.5}, {18, 76, 1}, {19, 79, 1}, {20, 78, 1}, {21, 74, 1},
        {22, 71, 2},   {24, 72, 1},     {25, 69, 1}, {26, 72, 1}, {27, 77, 1}, {28, 76, 4},
    };
    Mix mix(32 * beat, true);
    for (int bar = 0; bar < 8; ++bar) {
        const double start = bar * 4 * beat;
        const Chord& chord = chords[bar];
        mix.pad(start, chord.tones, 4 * beat, 0.05);
        mix.bass(start, chord.root, 1.5 * beat, 0.22);
        mix.bass(start + 2 * beat, chord.root + 7, 1.5 * beat, 0.16);
        // Soft comping on the off-beats.
        for (int b : {1, 3})
            for (size_t i = 1; i < chord.tones.size(); ++i)
                mix.piano(start + b * beat + 0.5 * beat, chord.tones[i], 0.4 * beat, 0.05);
    }
    for (const auto& note : tune)
        mix.piano(note.at * beat, note.note, note.length * beat, 0.16);
    return mix.finish(0.7, 0);
}

std::vector<uint8_t> creditsMusicWave() {
    return encodeWave(pcmBytes(creditsMusic()), SOUND_RATE, 16, 1);
}

std::vector<uint8_t> pcmBytes(const std::vector<int16_t>& pcm) {
    std::vector<uint8_t> bytes(pcm.size() * 2);
    for (size_t i = 0; i < pcm.size(); ++i) {
        bytes[2 * i] = uint8_t(uint16_t(pcm[i]) & 0xFF);
        bytes[2 * i + 1] = uint8_t(uint16_t(pcm[i]) >> 8);
    }
    return bytes;
}

std::vector<int16_t> movieSoundtrack(double seconds, const std::vector<double>& cardTimes,
                                     const std::vector<double>& chipTimes) {
    Mix mix(seconds, false);
    // The title: a rising C major arpeggio over a held chord.
    const int rising[] = {60, 64, 67, 72, 76, 79};
    for (int i = 0; i < 6; ++i)
        mix.piano(0.6 + 0.22 * i, rising[i], 0.4, 0.14);
    mix.pad(0.4, {48, 55, 60, 64}, 3.4, 0.06);
    mix.bass(0.6, 36, 2.5, 0.2);
    // Under the deal: a quiet walking bass.
    const int walk[] = {36, 40, 43, 45, 43, 40, 38, 41, 45, 47, 43, 38};
    for (int i = 0; i < 12; ++i)
        mix.bass(3.8 + 0.58 * i, walk[i], 0.5, 0.14);
    mix.pad(3.8, {52, 55, 60}, 3.5, 0.035);
    mix.pad(7.3, {53, 57, 62}, 3.5, 0.035);
    const std::vector<int16_t> card = gameSound(903);
    const std::vector<int16_t> chip = gameSound(900);
    for (double at : cardTimes)
        mix.lay(at, card, 0.5);
    for (double at : chipTimes)
        mix.lay(at, chip, 0.4);
    // The closing chord under the title again.
    mix.pad(seconds - 3.4, {48, 55, 60, 64, 67}, 3.3, 0.07);
    for (int note : {60, 64, 67, 72})
        mix.piano(seconds - 3.2, note, 2.0, 0.1);
    mix.bass(seconds - 3.2, 36, 2.2, 0.2);
    return mix.finish(0.75, 0.6);
}

} // namespace assets
