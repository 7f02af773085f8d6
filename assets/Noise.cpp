/*
 * Turns a seed and lattice coordinates into repeatable values by hashing, blends the four corners
 * of a cell into smooth noise, and sums ever finer layers of it.
 */
#include "assets/Noise.h"

#include <cmath>

namespace assets {

namespace {

uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

float fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float Noise::grain(int x, int y) const {
    uint32_t h = mix(uint32_t(x) * 0x9E3779B1U ^ mix(uint32_t(y) * 0x85EBCA77U ^ seed_));
    // The top 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2, so 1
    // itself is not reached.
    return float(h >> 8) / float(1 << 23) - 1.0f;
}

float Noise::smooth(float x, float y) const {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = fade(x - fx), ty = fade(y - fy);
    float a = grain(ix, iy), b = grain(ix + 1, iy);
    float c = grain(ix, iy + 1), d = grain(ix + 1, iy + 1);
    float top = a + (b - a) * tx;
    float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fractal(float x, float y, int octaves) const {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // A seed of its own keeps each octave from repeating the same lattice values at half the
        // size.
        Noise octave(seed_ + 0x6a09e667U * uint32_t(i + 1));
        sum += octave.smooth(x, y) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    return sum / total;
}

} // namespace assets
