// A "WAVE" sound from the fuzzer's bytes, decoded for a 16-bit and for an 8-bit device.
#include "engine/MovableBlock.h"
#include "engine/Startup.h"
#include "engine/WaveSample.h"

#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (uint8_t bits : {16, 8}) {
        waveOutputBits = bits;
        WaveSample sound(0, nullptr);
        sound.decodeWave(data, int(size));
        if (sound.samples && sound.samples->lock()) {
            // Everything the player would hand to the voice lies inside the block.
            const uint64_t length =
                uint64_t{sound.frames} * uint64_t(WaveResource::frameBytesOf(sound.formatCode));
            volatile uint8_t sum = 0;
            const auto* p = static_cast<const uint8_t*>(sound.samples->lockedPointer);
            for (uint64_t i = 0; i < length && i < sound.samples->size; ++i)
                sum = uint8_t(sum + p[i]);
            sound.samples->unlock();
        }
        (void)sound.passTicks();
    }
    waveOutputBits = 0;
    return 0;
}
