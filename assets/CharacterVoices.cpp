// The characters' voices: Flite's statistical voices (the clearest of the speech libraries we have:
// pocketsphinx understood about 85 % of their words against about 20 % for the formant synthesizer),
// given each character's pitch and pace, coloured a little, and cleaned up for the game's sound player.
#include "assets/CharacterVoices.h"

#include "assets/ArchiveWriter.h"
#include "assets/Biquad.h"
#include "assets/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <numeric>

extern "C" {
#include <flite/flite.h>
cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
}

namespace assets {

namespace {

// Raise whenever the clean-up changes, so cached lines are spoken again.
constexpr int VOICE_VERSION = 4;

cst_voice* voiceOf(VoiceSpec::Base base) {
    static std::once_flag started;
    static cst_voice* voices[3] = {};
    std::call_once(started, [] {
        flite_init();
        voices[0] = register_cmu_us_slt(nullptr);
        voices[1] = register_cmu_us_rms(nullptr);
        voices[2] = register_cmu_us_awb(nullptr);
    });
    return voices[int(base)];
}

// Windowed-sinc resampling to the sound rate (the library speaks at 16 kHz). The output positions fall
// on a fixed set of phases between input samples, so each phase's taps are worked out once.
std::vector<double> resample(const std::vector<int16_t>& in, int rate) {
    constexpr int taps = 16;
    const int divisor = std::gcd(rate, SOUND_RATE), phases = SOUND_RATE / divisor, stride = rate / divisor;
    const double cutoff = std::min(1.0, double(SOUND_RATE) / rate) * 0.95;
    std::vector<double> kernel(size_t(phases) * 2 * taps);
    for (int p = 0; p < phases; ++p) {
        const double fraction = double(p) / phases;
        for (int j = 0; j < 2 * taps; ++j) {
            const double d = fraction + taps - 1 - j; // distance from the output point to its tap
            const double x = M_PI * d * cutoff;
            const double sinc = std::fabs(x) < 1e-9 ? 1.0 : std::sin(x) / x;
            const double window =
                0.42 + 0.5 * std::cos(M_PI * d / taps) + 0.08 * std::cos(2 * M_PI * d / taps);
            kernel[size_t(p) * 2 * taps + size_t(j)] = sinc * cutoff * window / 32768.0;
        }
    }
    const size_t count = in.empty() ? 0 : size_t(double(in.size()) * SOUND_RATE / rate);
    std::vector<double> out(count);
    for (size_t n = 0; n < count; ++n) {
        const long position = long(n) * stride; // in units of 1/phases input samples
        const long centre = position / phases;
        const double* k = &kernel[size_t(position % phases) * 2 * taps];
        double sum = 0;
        // Past either end the end sample carries on, so an offset does not turn into a step.
        for (int j = 0; j < 2 * taps; ++j) {
            const long at = std::clamp(centre - taps + 1 + j, 0L, long(in.size()) - 1);
            sum += in[size_t(at)] * k[j];
        }
        out[n] = sum;
    }
    return out;
}

void colour(std::vector<double>& s, VoiceSpec::Colour kind) {
    switch (kind) {
    case VoiceSpec::Colour::Plain:
        break;
    case VoiceSpec::Colour::Nasal: {
        // Thin lows and a honk round 1.2 kHz.
        Biquad lows = Biquad::highPass(320, 0.7), honk = Biquad::bandPass(1250, 2.2);
        for (double& v : s) {
            const double x = lows.process(v);
            v = x + 1.6 * honk.process(x);
        }
        break;
    }
    case VoiceSpec::Colour::Gravel: {
        // A rasp: a slow flutter of the level and a little saturation.
        double phase = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            phase += 2 * M_PI * (31 + 6 * std::sin(2 * M_PI * 2.3 * double(i) / SOUND_RATE)) / SOUND_RATE;
            const double flutter = 1 - 0.12 * (0.5 + 0.5 * std::sin(phase));
            s[i] = std::tanh(1.6 * s[i] * flutter) / std::tanh(1.6);
        }
        Biquad warm = Biquad::lowPass(4200, 0.7);
        for (double& v : s)
            v = warm.process(v);
        break;
    }
    case VoiceSpec::Colour::Bright: {
        Biquad air = Biquad::highPass(2600, 0.7);
        for (double& v : s)
            v += 0.45 * air.process(v);
        break;
    }
    }
}

uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

std::string cacheKey(const VoiceSpec& v, const std::string& text) {
    char head[160];
    std::snprintf(head, sizeof head, "%d|%d|%.3f|%.3f|%.3f|%d|%.3f|", VOICE_VERSION, int(v.base), v.pitch,
                  v.pitchRange, v.pace, int(v.colour), v.level);
    return head + text;
}

constexpr char CACHE_MAGIC[4] = {'Y', 'V', 'C', '1'};

} // namespace

std::vector<int16_t> cleanVoice(const std::vector<int16_t>& raw, int rate, const VoiceSpec& voice) {
    std::vector<double> s = resample(raw, rate);
    // An offset first, so the filters below do not ring on it.
    double offset = 0;
    for (double v : s)
        offset += v;
    offset /= double(std::max<size_t>(1, s.size()));
    for (double& v : s)
        v -= offset;
    colour(s, voice.colour);
    Biquad rumble = Biquad::highPass(70, 0.7);
    for (double& v : s)
        v = rumble.process(v);

    // The speech lies between the first and last stretch above a floor 40 dB under the peak.
    double peak = 1e-9;
    for (double v : s)
        peak = std::max(peak, std::fabs(v));
    const double floor = peak * 0.01;
    const int window = SOUND_RATE / 100;
    auto loud = [&](size_t at) {
        double sum = 0;
        const size_t end = std::min(s.size(), at + size_t(window));
        for (size_t i = at; i < end; ++i)
            sum += s[i] * s[i];
        return std::sqrt(sum / std::max<size_t>(1, end - at)) > floor;
    };
    size_t first = 0, last = s.size();
    while (first < s.size() && !loud(first))
        first += size_t(window);
    while (last > first && !loud(last >= size_t(window) ? last - size_t(window) : 0))
        last = last >= size_t(window) ? last - size_t(window) : 0;
    if (first >= last)
        return {};
    // Keep a little before and after: soft onsets and trailing breaths.
    const size_t lead = size_t(SOUND_RATE * 15 / 1000), tail = size_t(SOUND_RATE * 40 / 1000);
    first = first > lead ? first - lead : 0;
    last = std::min(s.size(), last + tail);
    std::vector<double> speech(s.begin() + long(first), s.begin() + long(last));

    // Fades, then the mean out under the same fades, so both ends are exactly silent.
    const int in = SOUND_RATE * 8 / 1000, out = SOUND_RATE * 30 / 1000;
    const int n = int(speech.size());
    auto fade = [&](int i) {
        double g = 1;
        if (i < in)
            g = 0.5 - 0.5 * std::cos(M_PI * i / in);
        if (n - 1 - i < out)
            g *= 0.5 - 0.5 * std::cos(M_PI * (n - 1 - i) / out);
        return g;
    };
    double mean = 0;
    for (int i = 0; i < n; ++i) {
        speech[size_t(i)] *= fade(i);
        mean += speech[size_t(i)];
    }
    mean /= std::max(1, n);
    double rms = 0;
    peak = 1e-9;
    for (int i = 0; i < n; ++i) {
        speech[size_t(i)] -= mean * fade(i);
        peak = std::max(peak, std::fabs(speech[size_t(i)]));
        rms += speech[size_t(i)] * speech[size_t(i)];
    }
    rms = std::sqrt(rms / std::max(1, n));
    // Every voice about as loud as the others (an RMS of -17 dBFS), never above its peak.
    const double gain = std::min(voice.level / peak, 0.141 / std::max(rms, 1e-9));

    const int edge = SOUND_RATE * VOICE_EDGE_MS / 1000;
    std::vector<int16_t> pcm(size_t(n + 2 * edge), 0);
    for (int i = 0; i < n; ++i)
        pcm[size_t(edge + i)] = int16_t(std::lround(std::clamp(speech[size_t(i)] * gain, -1.0, 1.0) * 32767));
    return pcm;
}

CharacterVoices::CharacterVoices(std::string cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

std::vector<int16_t> CharacterVoices::synthesize(const VoiceSpec& voice, const std::string& text) const {
    cst_voice* v = voiceOf(voice.base);
    if (!v)
        return {};
    if (voice.pitch > 0)
        feat_set_float(v->features, "int_f0_target_mean", float(voice.pitch));
    else
        feat_remove(v->features, "int_f0_target_mean");
    if (voice.pitchRange > 0)
        feat_set_float(v->features, "int_f0_target_stddev", float(voice.pitchRange));
    else
        feat_remove(v->features, "int_f0_target_stddev");
    feat_set_float(v->features, "duration_stretch", float(voice.pace));
    // The library draws its breath noise from the C library's generator: seeded per line, the same
    // line always comes out the same.
    std::srand(unsigned(fnv1a(text)));
    cst_wave* wave = flite_text_to_wave(text.c_str(), v);
    if (!wave)
        return {};
    std::vector<int16_t> raw(wave->samples, wave->samples + wave->num_samples);
    const int rate = wave->sample_rate;
    delete_wave(wave);
    return cleanVoice(raw, rate, voice);
}

std::vector<int16_t> CharacterVoices::speak(const VoiceSpec& voice, const std::string& text) {
    const std::string key = cacheKey(voice, text);
    std::string path;
    if (!cacheFolder_.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "/%016llx.voice", static_cast<unsigned long long>(fnv1a(key)));
        path = cacheFolder_ + name;
        // A cached line: magic, its key's length and key (so a hash collision is seen), the samples.
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        std::vector<uint8_t> bytes(file ? size_t(std::max<std::streamoff>(0, file.tellg())) : 0);
        file.seekg(0);
        if (!file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size())))
            bytes.clear();
        if (bytes.size() >= 8 && std::equal(CACHE_MAGIC, CACHE_MAGIC + 4, bytes.begin())) {
            const size_t keyLength =
                bytes[4] | size_t(bytes[5]) << 8 | size_t(bytes[6]) << 16 | size_t(bytes[7]) << 24;
            if (bytes.size() >= 8 + keyLength && (bytes.size() - 8 - keyLength) % 2 == 0 &&
                std::equal(key.begin(), key.end(), bytes.begin() + 8) && keyLength == key.size()) {
                std::vector<int16_t> pcm((bytes.size() - 8 - keyLength) / 2);
                const uint8_t* at = bytes.data() + 8 + keyLength;
                for (size_t i = 0; i < pcm.size(); ++i, at += 2)
                    pcm[i] = int16_t(at[0] | at[1] << 8);
                ++cached_;
                return pcm;
            }
        }
    }
    std::vector<int16_t> pcm = synthesize(voice, text);
    ++synthesized_;
    if (!path.empty() && !pcm.empty()) {
        std::vector<uint8_t> bytes(CACHE_MAGIC, CACHE_MAGIC + 4);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(key.size() >> (8 * i)));
        bytes.insert(bytes.end(), key.begin(), key.end());
        for (int16_t v : pcm) {
            bytes.push_back(uint8_t(v & 0xFF));
            bytes.push_back(uint8_t((uint16_t(v) >> 8) & 0xFF));
        }
        writeFileAtomically(path, bytes); // a cache that cannot be written only costs time
    }
    return pcm;
}

} // namespace assets
