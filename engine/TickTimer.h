#pragma once

#include "engine/Clock.h"

#include <cstdint>

// The 60 Hz game clock: 3 ticks every 50 ms of the platform's millisecond clock.
class TickTimer : public Clock {
public:
    ~TickTimer() override = default;
    int now() override;

    // Worked out in 64 bits: milliseconds x 3 in 32 bits would overflow after 8.3 days and turn the
    // ticks negative; as an int the tick now lasts 414 days of running. The platform clock starts
    // above zero, so tick 0 (read by scripts as "no wake") never comes.
    static int tickOf(uint64_t milliseconds) { return static_cast<int>(milliseconds * 3 / 50); }
    // The first millisecond that belongs to a tick.
    static uint64_t startOfTick(int tick) { return (static_cast<uint64_t>(tick) * 50 + 2) / 3; }
};
