/*
 * Filters a sound one sample at a time. The factories work out coefficients once through a shared
 * maker, and each processed sample then reads and updates four remembered values, so one object
 * serves one continuous signal and samples must arrive in order.
 */
#pragma once

#include "assets/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace assets {

// A second-order filter section (the usual audio "cookbook" forms).
class Biquad {
public:
    static Biquad bandPass(double frequency, double q) { return make(frequency, q, Kind::BandPass); }
    static Biquad lowPass(double frequency, double q) { return make(frequency, q, Kind::LowPass); }
    static Biquad highPass(double frequency, double q) { return make(frequency, q, Kind::HighPass); }

    // Retunes without losing the state, for sweeping filters.
    void tune(double frequency, double q) { *this = withState(make(frequency, q, kind)); }

    // Both histories shift oldest first; copying x into x1 before x2 has taken the old x1 would
    // lose a sample.
    double process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    enum class Kind { BandPass, LowPass, HighPass };

    // The frequency is capped at 0.45 of the sample rate, keeping w below pi. q must not be zero,
    // as alpha divides by it.
    static Biquad make(double frequency, double q, Kind kind) {
        const double w = 2 * M_PI * std::min(frequency, SOUND_RATE * 0.45) / SOUND_RATE;
        const double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
        Biquad f;
        f.kind = kind;
        switch (kind) {
        case Kind::BandPass:
            f.b0 = alpha / a0, f.b1 = 0, f.b2 = -alpha / a0;
            break;
        case Kind::LowPass:
            f.b0 = (1 - c) / 2 / a0, f.b1 = (1 - c) / a0, f.b2 = (1 - c) / 2 / a0;
            break;
        case Kind::HighPass:
            f.b0 = (1 + c) / 2 / a0, f.b1 = -(1 + c) / a0, f.b2 = (1 + c) / 2 / a0;
            break;
        }
        f.a1 = -2 * c / a0, f.a2 = (1 - alpha) / a0;
        return f;
    }
    // Takes the coefficients from f and the history from this object.
    Biquad withState(Biquad f) const {
        f.x1 = x1, f.x2 = x2, f.y1 = y1, f.y2 = y2;
        return f;
    }

    Kind kind = Kind::BandPass;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace assets
