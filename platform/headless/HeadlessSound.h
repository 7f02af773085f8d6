#pragma once

#include "platform/Sound.h"

#include <cstdint>
#include <vector>

namespace platform::headless {

// One request the voice received, at the virtual clock's time.
struct SoundEvent {
    enum class Kind { Open, Play, Stop, Close };
    Kind kind = Kind::Open;
    uint64_t at = 0;       // milliseconds
    SoundFormat format;    // the voice's format then
    size_t bytes = 0;      // Play: the buffer's size
    uint32_t checksum = 0; // Play: FNV-1a of the buffer, to tell sounds apart
    int loops = 0;         // Play: 0 once, n more passes, -1 endlessly

    // One pass of a played buffer.
    double passMilliseconds() const;
};

// The tests' voice: records what was played and when, and knows what would be heard at any time of
// the virtual clock. A test can make the device refuse to open or to play.
class HeadlessSound : public SoundVoice {
public:
    explicit HeadlessSound(const uint64_t* clock) : clock(clock) {}

    bool open(const SoundFormat& format) override;
    bool play(const uint8_t* samples, size_t bytes, int loops) override;
    void stop() override;
    void close() override;

    // The play being heard at that time, or null: not stopped or closed since, passes not yet over.
    const SoundEvent* soundingAt(uint64_t milliseconds) const;
    const SoundEvent* sounding() const { return soundingAt(*clock); }
    // The Play events, in order.
    std::vector<const SoundEvent*> plays() const;
    int count(SoundEvent::Kind kind) const;

    std::vector<SoundEvent> events;
    // The samples of the last play only: a long run plays thousands of sounds.
    std::vector<uint8_t> lastSamples;
    bool isOpen = false;
    bool refuseOpen = false;
    bool refusePlay = false;

private:
    SoundEvent& record(SoundEvent::Kind kind, const SoundFormat& eventFormat);

    const uint64_t* clock;
    SoundFormat format;
    int current = -1; // index of the play being heard
};

} // namespace platform::headless
