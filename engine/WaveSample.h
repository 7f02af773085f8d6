#pragma once

#include "engine/WaveResource.h"

// A "WAVE" resource decoded from its RIFF WAVE bytes into a block of PCM samples.
class WaveSample : public WaveResource {
public:
    // Reads and decodes "WAVE" id; a missing, damaged or unplayable sound has format code 0 and no
    // samples. The file bytes are freed: the sound keeps only its samples.
    WaveSample(int id, ResourceLibrary* library);
    ~WaveSample() override = default;

    // Takes the format and the samples from RIFF WAVE bytes, replacing what the sound had.
    void decodeWave(const uint8_t* riff, int riffSize);

private:
    void convertTo8Bit();
};
