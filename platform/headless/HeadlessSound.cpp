/*
 * Stands in for a sound device by logging events stamped from a clock it only reads. Playing needs
 * a successful open first; whether something sounds at a given time is then calculated from the
 * latest play, its length and its loops.
 */
#include "platform/headless/HeadlessSound.h"

namespace platform::headless {

double SoundEvent::passMilliseconds() const {
    const int frameBytes = format.frameBytes();
    if (frameBytes <= 0 || format.rate <= 0)
        return 0;
    // The integer division drops an incomplete last frame. At 22050 frames a second and 2 bytes a
    // frame, 44100 bytes last 1000 ms.
    return static_cast<double>(bytes / static_cast<size_t>(frameBytes)) * 1000.0 / format.rate;
}

SoundEvent& HeadlessSound::record(SoundEvent::Kind kind, const SoundFormat& eventFormat) {
    SoundEvent event;
    event.kind = kind;
    event.at = *clock;
    event.format = eventFormat;
    events.push_back(event);
    // The reference holds only until the next event is recorded, as the vector may move its
    // contents.
    return events.back();
}

bool HeadlessSound::open(const SoundFormat& newFormat) {
    record(SoundEvent::Kind::Open, newFormat);
    // A refused open is still logged, but leaves the previous format and open state as they were.
    if (refuseOpen || !newFormat.isPlayable())
        return false;
    format = newFormat;
    isOpen = true;
    current = -1;
    return true;
}

bool HeadlessSound::play(const uint8_t* samples, size_t bytes, int loops) {
    if (refusePlay || !isOpen || !samples || bytes == 0)
        return false;
    SoundEvent& event = record(SoundEvent::Kind::Play, format);
    event.bytes = bytes;
    event.checksum = 2166136261u;
    for (size_t i = 0; i < bytes; ++i)
        event.checksum = (event.checksum ^ samples[i]) * 16777619u;
    event.loops = loops;
    lastSamples.assign(samples, samples + bytes);
    // An index rather than a pointer, so it survives growth of the event list.
    current = static_cast<int>(events.size()) - 1;
    return true;
}

void HeadlessSound::stop() {
    record(SoundEvent::Kind::Stop, format);
    current = -1;
}

void HeadlessSound::close() {
    record(SoundEvent::Kind::Close, format);
    current = -1;
    isOpen = false;
}

const SoundEvent* HeadlessSound::soundingAt(uint64_t milliseconds) const {
    if (current < 0)
        return nullptr;
    const SoundEvent& play = events[static_cast<size_t>(current)];
    if (milliseconds < play.at)
        return nullptr;
    if (play.loops < 0)
        return &play;
    // Loops count the repeats after the first pass: a 1000 ms sound started at 500 with 1 loop
    // ends at 2500, and at 2500 itself it is silent.
    const double end = static_cast<double>(play.at) + play.passMilliseconds() * (play.loops + 1.0);
    return static_cast<double>(milliseconds) < end ? &play : nullptr;
}

std::vector<const SoundEvent*> HeadlessSound::plays() const {
    std::vector<const SoundEvent*> result;
    for (const SoundEvent& event : events)
        if (event.kind == SoundEvent::Kind::Play)
            result.push_back(&event);
    return result;
}

int HeadlessSound::count(SoundEvent::Kind kind) const {
    int n = 0;
    for (const SoundEvent& event : events)
        n += event.kind == kind;
    return n;
}

} // namespace platform::headless
