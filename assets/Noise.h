#pragma once

#include <cstdint>

namespace assets {

// Seeded, position-based noise: the same seed and point always give the same value on every machine,
// so the drawn pictures are the same bytes on every build.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // A value in [-1, 1] for one lattice point.
    float grain(int x, int y) const;
    // Smooth value noise in [-1, 1], one lattice cell per unit.
    float smooth(float x, float y) const;
    // Octaves of smooth noise, each twice as fine and half as strong, in about [-1, 1].
    float fractal(float x, float y, int octaves) const;

private:
    uint32_t seed_;
};

} // namespace assets
