// Writes movies of our own writer as seeds for the movie reader: FOLDER/Avi/.
#include "assets/AviWriter.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Pixel and palette bytes wrap at 256: palette entry 100 is (100, 44, 155), and pixel 40 of frame
// 1 is 281, kept as 25. Adding the frame number makes each frame differ from the one before in
// every pixel.
assets::AviContent movie(int width, int height, int frames, int soundBits, int channels, int soundBytes) {
    assets::AviContent content;
    content.width = width;
    content.height = height;
    for (int i = 0; i < 256; ++i)
        content.palette[size_t(i)] = {uint8_t(i), uint8_t(i * 3), uint8_t(255 - i)};
    for (int f = 0; f < frames; ++f) {
        assets::Image8 frame(width, height);
        for (size_t i = 0; i < frame.pixels.size(); ++i)
            frame.pixels[i] = uint8_t(i * 7 + size_t(f));
        content.frames.push_back(frame);
    }
    content.soundRate = 11025;
    content.soundBits = soundBits;
    content.soundChannels = channels;
    // The length is in bytes, not samples: 400 bytes of 16-bit stereo are 100 sample frames, and 0
    // leaves the sound empty. 0x80 is the silent midpoint only for 8-bit sound; as 16-bit samples
    // it reads 0x8080.
    content.sound.assign(size_t(soundBytes), 0x80);
    return content;
}

void save(const std::filesystem::path& folder, const std::string& name, const assets::AviContent& content) {
    std::filesystem::create_directories(folder);
    const std::vector<uint8_t> bytes = assets::writeAvi(content);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Avi";
    save(folder, "sound-8-bit.avi", movie(5, 3, 3, 8, 1, 300));
    save(folder, "sound-16-bit-stereo.avi", movie(8, 2, 2, 16, 2, 400));
    save(folder, "silent.avi", movie(3, 4, 4, 8, 1, 0));
    return 0;
}
