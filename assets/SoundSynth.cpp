// The game's sounds, synthesized: struck modes for chips, bells and wood, filtered noise for
// cards and hands, simple oscillators for the novelty sounds. Every sound starts and ends on
// silence, has no DC offset and peaks a little below full scale.
#include "assets/SoundSynth.h"

#include "assets/Biquad.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace assets {

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RATE = SOUND_RATE;

int samplesOf(double seconds) {
    return int(seconds * RATE + 0.5);
}

// Deterministic white noise in [-1, 1] (xorshift32).
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483647.5 - 1.0;
    }
    double between(double low, double high) { return low + (high - low) * (next() + 1) / 2; }

private:
    uint32_t state;
};

// A mono sound being built: samples in [-1, 1] at the sound rate.
class Signal {
public:
    explicit Signal(double seconds) : samples(size_t(samplesOf(seconds)), 0.0) {}

    int size() const { return int(samples.size()); }
    double& operator[](int i) { return samples[size_t(i)]; }

    void add(int at, double value) {
        if (at >= 0 && at < size())
            samples[size_t(at)] += value;
    }

    // A struck object: damped sine modes {frequency, decay time, amplitude} from a start time.
    struct Mode {
        double frequency, decay, amplitude;
    };
    void strike(double start, const std::vector<Mode>& modes, double gain, Noise& noise) {
        const int from = samplesOf(start);
        for (const Mode& m : modes) {
            const double phase = noise.between(0, 2 * PI);
            const int length = std::min(size() - from, samplesOf(m.decay * 7));
            for (int i = 0; i < length; ++i) {
                const double t = i / RATE;
                add(from + i,
                    gain * m.amplitude * std::exp(-t / m.decay) * std::sin(2 * PI * m.frequency * t + phase));
            }
        }
    }

    // A burst of band-passed noise with a fast attack and an exponential decay.
    void burst(double start, double attack, double decay, double centre, double q, double gain,
               Noise& noise) {
        Biquad filter = Biquad::bandPass(centre, q);
        const int from = samplesOf(start), length = std::min(size() - from, samplesOf(attack + decay * 7));
        for (int i = 0; i < length; ++i) {
            const double t = i / RATE;
            const double envelope = t < attack ? t / attack : std::exp(-(t - attack) / decay);
            add(from + i, gain * envelope * filter.process(noise.next()));
        }
    }

    // Ends every sound the same way: DC removed, peak set, and faded in and out so that the first
    // and last samples are silence (no click when the device starts or stops).
    std::vector<int16_t> finish(double peak, double fadeIn = 0.002, double fadeOut = 0.012) {
        Biquad dcBlock = Biquad::highPass(25, 0.707);
        for (double& s : samples)
            s = dcBlock.process(s);
        const int in = std::max(2, samplesOf(fadeIn)), out = std::max(2, samplesOf(fadeOut));
        for (int i = 0; i < size(); ++i) {
            double gain = 1;
            if (i < in)
                gain = 0.5 - 0.5 * std::cos(PI * i / in);
            if (size() - 1 - i < out)
                gain *= 0.5 - 0.5 * std::cos(PI * (size() - 1 - i) / out);
            samples[size_t(i)] *= gain;
        }
        double mean = 0;
        for (double s : samples)
            mean += s;
        mean /= std::max(1, size());
        double most = 1e-9;
        for (int i = 0; i < size(); ++i) {
            // The mean is taken out under the same fade, so the ends stay exactly at zero.
            const double gain =
                (i < in ? 0.5 - 0.5 * std::cos(PI * i / in) : 1) *
                (size() - 1 - i < out ? 0.5 - 0.5 * std::cos(PI * (size() - 1 - i) / out) : 1);
            samples[size_t(i)] -= mean * gain;
            most = std::max(most, std::fabs(samples[size_t(i)]));
        }
        std::vector<int16_t> pcm(samples.size());
        for (size_t i = 0; i < samples.size(); ++i)
            pcm[i] = int16_t(std::lround(std::clamp(samples[i] / most * peak, -1.0, 1.0) * 32767));
        return pcm;
    }

private:
    std::vector<double> samples;
};

void putU32(std::vector<uint8_t>& bytes, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(v >> (8 * i)));
}
void putU16(std::vector<uint8_t>& bytes, uint16_t v) {
    bytes.push_back(uint8_t(v));
    bytes.push_back(uint8_t(v >> 8));
}
void putTag(std::vector<uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(tag[i]));
}

// A RIFF WAVE file: the "fmt " chunk of 16-bit mono PCM, then the "data" chunk.
std::vector<uint8_t> waveFile(const std::vector<int16_t>& pcm) {
    const uint32_t dataSize = uint32_t(pcm.size() * 2);
    std::vector<uint8_t> bytes;
    putTag(bytes, "RIFF");
    putU32(bytes, 4 + 8 + 16 + 8 + dataSize);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putU32(bytes, 16);
    putU16(bytes, 1); // PCM
    putU16(bytes, 1); // mono
    putU32(bytes, SOUND_RATE);
    putU32(bytes, SOUND_RATE * 2);
    putU16(bytes, 2);
    putU16(bytes, 16);
    putTag(bytes, "data");
    putU32(bytes, dataSize);
    for (int16_t s : pcm)
        putU16(bytes, uint16_t(s));
    return bytes;
}

// One clay chip striking another: a short click and a few bright, quickly damped modes.
void chipClack(Signal& s, double at, double gain, Noise& noise) {
    const double tone = noise.between(0.94, 1.06);
    s.burst(at, 0.0004, 0.0025, 4500 * tone, 1.2, gain * 1.4, noise);
    s.strike(at,
             {{2650 * tone, 0.012, 0.6},
              {3900 * tone, 0.009, 0.45},
              {5650 * tone, 0.006, 0.35},
              {7400 * tone, 0.004, 0.2}},
             gain, noise);
}

// A sound of one kind of hit repeated: each at its own time and loudness, in order.
struct Hit {
    double at, gain;
};
using HitMaker = void (*)(Signal&, double at, double gain, Noise&);

std::vector<int16_t> repeatedHits(uint32_t seed, double length, HitMaker hit, std::initializer_list<Hit> hits,
                                  double peak) {
    Noise noise(seed);
    Signal s(length);
    for (const Hit& h : hits)
        hit(s, h.at, h.gain, noise);
    return s.finish(peak);
}

std::vector<int16_t> chips() {
    return repeatedHits(900, 0.22, chipClack, {{0.004, 1.0}, {0.041, 0.7}, {0.068, 0.45}, {0.102, 0.25}},
                        0.6);
}

// A card flicked off the deck: a rising swish of air, then the light slap of it landing.
std::vector<int16_t> cardDealt() {
    Noise noise(903);
    Signal s(0.17);
    Biquad swish = Biquad::bandPass(1500, 0.9);
    const int swishLength = samplesOf(0.07);
    for (int i = 0; i < swishLength; ++i) {
        const double t = double(i) / swishLength;
        if (i % 16 == 0)
            swish.tune(1500 + 4500 * t, 0.9);
        s[i] += 0.5 * std::sin(PI * t) * std::sin(PI * t) * swish.process(noise.next());
    }
    s.burst(0.068, 0.0008, 0.006, 2400, 0.8, 1.2, noise);
    s.strike(0.068, {{240, 0.012, 0.35}, {610, 0.008, 0.2}}, 1.0, noise);
    return s.finish(0.55);
}

// A riffle: the two halves' corners flicking past each other, fast and loud at first, then the
// cards settling; front-loaded because the first card dealt usually cuts it short.
std::vector<int16_t> shuffle() {
    Noise noise(913);
    Signal s(0.62);
    double t = 0.004;
    int flick = 0;
    while (t < 0.42) {
        const double loudness = std::exp(-t / 0.22) * noise.between(0.6, 1.0);
        s.burst(t, 0.0003, 0.0018, noise.between(2500, 5200), 1.4, loudness, noise);
        t += 0.0075 + 0.00003 * flick + noise.between(0, 0.002);
        ++flick;
    }
    // The squared-up deck: a soft, low tap.
    s.burst(0.47, 0.001, 0.01, 700, 0.7, 0.35, noise);
    s.strike(0.47, {{190, 0.02, 0.25}, {420, 0.012, 0.12}}, 1.0, noise);
    return s.finish(0.55);
}

// Alt+0: a desk bell.
std::vector<int16_t> deskBell() {
    Noise noise(9202);
    Signal s(1.3);
    s.burst(0.003, 0.0005, 0.002, 5000, 1, 0.4, noise);
    s.strike(0.003,
             {{2093, 0.42, 0.6}, {2093 * 2.76, 0.16, 0.25}, {2093 * 5.4, 0.06, 0.12}, {2101, 0.4, 0.35}}, 1,
             noise);
    return s.finish(0.6);
}

// A sine voice gliding through (time, frequency) points, with a gentle vibrato.
void glide(Signal& s, double start, double length, const std::vector<std::pair<double, double>>& points,
           double gain, double vibrato) {
    double phase = 0;
    const int from = samplesOf(start), count = samplesOf(length);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / count;
        size_t k = 0;
        while (k + 2 < points.size() && points[k + 1].first < t)
            ++k;
        const double u =
            std::clamp((t - points[k].first) / (points[k + 1].first - points[k].first), 0.0, 1.0);
        const double f =
            points[k].second + (points[k + 1].second - points[k].second) * (0.5 - 0.5 * std::cos(PI * u));
        phase += 2 * PI * f * (1 + vibrato * std::sin(2 * PI * 6 * i / RATE)) / RATE;
        const double envelope = std::sin(PI * t);
        s.add(from + i, gain * std::sqrt(envelope) * envelope * std::sin(phase));
    }
}

// Alt+1: a wolf whistle.
std::vector<int16_t> wolfWhistle() {
    Signal s(1.15);
    glide(s, 0.01, 0.33, {{0, 1100}, {1, 2700}}, 0.8, 0.004);
    glide(s, 0.42, 0.7, {{0, 1000}, {0.35, 2900}, {1, 900}}, 0.8, 0.006);
    return s.finish(0.35); // a pure tone sounds loud: kept below the noisy sounds' peak
}

// A band-limited-ish sawtooth voice (a few harmonics), for the brassy sounds.
void brassNote(Signal& s, double start, double length, double frequency, double gain, double bend = 0) {
    const int from = samplesOf(start), count = samplesOf(length);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / RATE;
        const double f = frequency * (1 + bend * t / length);
        phase += 2 * PI * f / RATE;
        double v = 0;
        for (int h = 1; h <= 8; ++h)
            v += std::sin(h * phase) / h * (h <= 3 ? 1.0 : 0.6);
        const double attack = std::min(1.0, t / 0.03), release = std::min(1.0, (length - t) / 0.06);
        s.add(from + i,
              gain * v * attack * std::max(0.0, release) * (0.85 + 0.15 * std::sin(2 * PI * 5.5 * t)));
    }
}

// Alt+2: a game-show buzzer ("bust").
std::vector<int16_t> buzzer() {
    Signal s(0.8);
    Signal raw(0.8);
    brassNote(raw, 0.0, 0.75, 110, 0.5);
    brassNote(raw, 0.0, 0.75, 116.5, 0.5);
    Biquad tone = Biquad::lowPass(1400, 0.8);
    for (int i = 0; i < s.size(); ++i)
        s[i] = tone.process(raw[i]);
    return s.finish(0.4);
}

// Alt+3: a little fanfare, up a major arpeggio.
std::vector<int16_t> fanfare() {
    Signal s(1.35);
    const double notes[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i)
        brassNote(s, 0.01 + 0.14 * i, 0.13, notes[i], 0.35);
    brassNote(s, 0.45, 0.85, 1046.5, 0.35);
    brassNote(s, 0.45, 0.85, 659.25, 0.2);
    return s.finish(0.45);
}

// A knuckle on the wooden table.
void knock(Signal& s, double at, double gain, Noise& noise) {
    s.burst(at, 0.0005, 0.004, 1800, 0.9, gain * 0.6, noise);
    s.strike(at, {{165, 0.035, 0.7}, {410, 0.02, 0.4}, {980, 0.008, 0.2}}, gain, noise);
}

// Alt+4: knock, knock.
std::vector<int16_t> knockKnock() {
    return repeatedHits(9206, 1.0, knock, {{0.01, 1.0}, {0.19, 0.9}, {0.55, 1.0}, {0.73, 0.9}}, 0.6);
}

// Alt+5: a cash register: the drawer's clunk and its bell.
std::vector<int16_t> cashRegister() {
    Noise noise(9207);
    Signal s(1.25);
    s.burst(0.005, 0.001, 0.012, 900, 0.7, 0.7, noise);
    s.strike(0.005, {{130, 0.05, 0.4}, {330, 0.03, 0.3}}, 1, noise);
    s.burst(0.11, 0.001, 0.02, 2500, 1.0, 0.4, noise);
    s.strike(0.16, {{2637, 0.35, 0.5}, {2637 * 2.7, 0.12, 0.2}, {3520, 0.3, 0.35}, {3520 * 2.7, 0.1, 0.12}},
             1, noise);
    return s.finish(0.6);
}

// Alt+6: the sad trombone, four falling notes with a wah mute.
std::vector<int16_t> sadTrombone() {
    Signal raw(1.9);
    const double notes[] = {293.66, 277.18, 261.63};
    for (int i = 0; i < 3; ++i)
        brassNote(raw, 0.01 + 0.32 * i, 0.3, notes[i] / 2, 0.4);
    brassNote(raw, 0.97, 0.9, 246.94 / 2, 0.4, -0.03);
    Signal s(1.9);
    Biquad wah = Biquad::lowPass(350, 2.5);
    for (int i = 0; i < s.size(); ++i) {
        const double t = i / RATE;
        // Each short note opens the mute once ("wah"); the long last one wavers open and shut.
        double open = 0;
        if (t < 0.97)
            open = std::sin(PI * std::clamp(std::fmod(t - 0.01, 0.32) / 0.3, 0.0, 1.0));
        else
            open = 0.5 - 0.5 * std::cos(2 * PI * 4 * (t - 0.97));
        if (i % 16 == 0)
            wah.tune(350 + 900 * open, 2.5);
        s[i] = wah.process(raw[i]);
    }
    return s.finish(0.55);
}

// A drum head: a falling pitch and a little noise.
void tom(Signal& s, double at, double from, double to, double gain, Noise& noise) {
    const int start = samplesOf(at), count = samplesOf(0.3);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / RATE;
        phase += 2 * PI * (to + (from - to) * std::exp(-t / 0.04)) / RATE;
        s.add(start + i, gain * std::exp(-t / 0.09) * std::sin(phase));
    }
    s.burst(at, 0.0005, 0.01, 1500, 0.7, gain * 0.4, noise);
}

// Alt+7: the rimshot after a bad joke (ba-dum-tss).
std::vector<int16_t> rimshot() {
    Noise noise(9209);
    Signal s(1.4);
    tom(s, 0.01, 240, 150, 0.8, noise);
    tom(s, 0.17, 190, 110, 0.9, noise);
    // The cymbal: bright noise with a long tail.
    Biquad bright = Biquad::highPass(6000, 0.7);
    const int from = samplesOf(0.36);
    for (int i = from; i < s.size(); ++i) {
        const double t = (i - from) / RATE;
        s[i] += 0.5 * std::exp(-t / 0.28) * bright.process(noise.next());
    }
    return s.finish(0.55);
}

// Alt+8: chips riffled in one hand, a stack split and merged over and over.
std::vector<int16_t> chipRiffle() {
    Noise noise(9210);
    Signal s(1.05);
    double t = 0.005;
    while (t < 0.95) {
        const double swell = 0.55 + 0.45 * std::sin(PI * t / 0.95);
        chipClack(s, t, swell * noise.between(0.3, 0.7), noise);
        t += noise.between(0.012, 0.03);
    }
    return s.finish(0.55);
}

// Alt+9: a round of applause from the rail.
std::vector<int16_t> applause() {
    Noise noise(9211);
    Signal s(1.75);
    for (int hands = 0; hands < 14; ++hands) {
        double t = noise.between(0.0, 0.08);
        const double pace = noise.between(0.11, 0.16);
        const double pitch = noise.between(900, 1900);
        while (t < 1.6) {
            const double swell = std::min(1.0, t / 0.15) * std::exp(-std::max(0.0, t - 0.8) / 0.3);
            s.burst(t, 0.0006, 0.006, pitch * noise.between(0.9, 1.1), 1.1, swell * noise.between(0.4, 0.7),
                    noise);
            t += pace * noise.between(0.85, 1.15);
        }
    }
    return s.finish(0.55, 0.002, 0.05);
}

} // namespace

std::vector<SoundResource> synthesizePokerSounds() {
    // Every sound of the archive: its number, name and synthesizer.
    const struct {
        int number;
        const char* name;
        std::vector<int16_t> (*make)();
    } sounds[] = {
        {900, "Chips", chips},
        {903, "Card dealt", cardDealt},
        {913, "Shuffle", shuffle},
        {9202, "Desk bell", deskBell},
        {9203, "Wolf whistle", wolfWhistle},
        {9204, "Buzzer", buzzer},
        {9205, "Fanfare", fanfare},
        {9206, "Knock knock", knockKnock},
        {9207, "Cash register", cashRegister},
        {9208, "Sad trombone", sadTrombone},
        {9209, "Rimshot", rimshot},
        {9210, "Chip riffle", chipRiffle},
        {9211, "Applause", applause},
    };
    std::vector<SoundResource> resources;
    for (const auto& sound : sounds)
        resources.push_back({sound.number, sound.name, waveFile(sound.make())});
    return resources;
}

} // namespace assets
