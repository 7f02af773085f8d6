// Writes sound inputs for each fuzz target into FOLDER/<target>/, to start the fuzzers from.
#include "assets/ArchiveWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/SymbolTable.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void save(const std::filesystem::path& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    assets::Palette256 palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = assets::Rgb{uint8_t(i), uint8_t(i / 2), uint8_t(255 - i)};
    assets::Image8 image(11, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 11; ++x)
            image.at(x, y) = uint8_t(x < 3 ? 0 : x < 7 ? 9 : x * y);
    assets::TextureCelImage blended{image, std::vector<uint8_t>(66, 128)};

    save(root / "Bmp", "plain.bmp", assets::encodeBmp(image, palette));
    save(root / "Bmp", "rle8.bmp", assets::encodeBmpRle8(image, palette, 16));
    save(root / "Texture", "one.tex", assets::encodeTexture(image, palette));
    save(root / "Texture", "loops.tex",
         assets::encodeTexture({{{image, {}}}, {blended, {image, {}}}}, palette));
    save(root / "Palette", "full.pal", assets::encodePalette(palette));
    save(root / "Palette", "small.pal", assets::encodePalette(palette, 3));
    save(root / "Wave", "mono8.wav", assets::encodeWave({128, 200, 50, 128}, 22050, 8, 1));
    save(root / "Wave", "stereo16.wav", assets::encodeWave({0, 0x80, 0xFF, 0x7F, 1, 2, 3, 4}, 44100, 16, 2));

    assets::ArchiveWriter writer;
    writer.add("BTMP", 1, {1, 2, 3});
    writer.add("CW", 2, {1, 2, 3, 4, 5, 6, 7, 8});
    writer.add("SYNC", 3, {2, 0, 1, 0, 2, 0, 3, 0, 4, 0});
    writer.addLayout(assets::SymbolLayout::codeList("PAIR", {CODE_16, CODE_16}));
    writer.addLayout(assets::SymbolLayout::codeList("CW  ", {CODE_16, CODE_32, CODE_COUNT_8, CODE_BYTE}));
    writer.addLayout(assets::SymbolLayout::codeList("SYNC", {CODE_COUNT_16, 0}));
    save(root / "ArchiveDirectory", "little.prf", writer.bytes());
    save(root / "ArchiveDirectory", "big.prf", writer.bytes(assets::ByteOrder::Big));
    writer.setNames(true);
    save(root / "ArchiveDirectory", "named.prf", writer.bytes());
    save(root / "ArchiveDirectory", "named-big.prf", writer.bytes(assets::ByteOrder::Big));
    return 0;
}
