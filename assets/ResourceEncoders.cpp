/*
 * Turns pictures, sounds, palettes and layouts into finished byte buffers in the forms the game
 * loads. Each public function fills a ByteWriter from front to back and returns its bytes, sharing
 * no state between calls. Both BMP encoders get their headers from one helper, which must know the
 * pixel byte count beforehand, so the compressed one packs its rows first. Sounds and palettes are
 * built as chunks and wrapped by the RIFF writer, while textures are packed one line at a time.
 */
#include "assets/ResourceEncoders.h"

#include "assets/ByteWriter.h"

#include <algorithm>

namespace assets {

namespace {

// The 14-byte file header plus the 40-byte info header.
constexpr int bmpHeaderSize = 54;

// BMP rows are padded to a multiple of four bytes: width 5 gives 8 / 4 * 4 = 8, and width 8 gives
// 11 / 4 * 4, still 8.
int strideOf(int width) {
    return (width + 3) / 4 * 4;
}

// The two headers and the colour table; the pixel data follows.
ByteWriter bmpHeaders(const Image8& image, const Palette256& palette, int colours, int compression,
                      size_t pixelBytes) {
    // The clamped count sets both the pixel offset and the table length, so the two always agree:
    // 256 colours put the pixels at 54 + 1024 = 1078.
    colours = std::clamp(colours, 1, 256);
    const uint32_t pixelOffset = uint32_t(bmpHeaderSize + 4 * colours);
    ByteWriter out;
    out.putText("BM");
    out.put32(uint32_t(pixelOffset + pixelBytes));
    out.put32(0);
    out.put32(pixelOffset);
    out.put32(40);
    out.put32(uint32_t(image.width));
    out.put32(uint32_t(image.height));
    out.put16(1);
    out.put16(8);
    out.put32(uint32_t(compression));
    out.put32(uint32_t(pixelBytes));
    out.put32(2835);
    out.put32(2835);
    out.put32(uint32_t(colours));
    out.put32(0);
    for (int i = 0; i < colours; ++i) {
        // BMP colour entries go blue, green, red, zero, the reverse of the red-first order in
        // encodePalette and encodeTexture.
        out.put8(palette[i].b);
        out.put8(palette[i].g);
        out.put8(palette[i].r);
        out.put8(0);
    }
    return out;
}

// Texture run kinds.
constexpr int runTransparent = 1;
constexpr int runLiteral = 2;
constexpr int runBlend = 4;
constexpr int runFill = 8;
// Run lengths are stored in 16 bits, so a longer span is split into several runs.
constexpr int maxRun = 32767;
// Repeats at least this long become fill runs.
constexpr int minFill = 4;

void putRunHeader(ByteWriter& out, int kind, int length) {
    out.put8(kind);
    out.put16(length);
}

// Splits row y into spans of one kind, then writes each span as one or more runs. Without alpha,
// the row 0 0 5 5 5 5 6 7 becomes a transparent run of 2, a fill of 4 with index 5, and a literal
// of 2 holding 6 and 7.
std::vector<uint8_t> encodeLine(const TextureCelImage& cel, int y) {
    const Image8& image = cel.image;
    const bool hasAlpha = !cel.alpha.empty();
    auto alphaAt = [&](int x) -> int {
        if (hasAlpha)
            return cel.alpha[size_t(y) * size_t(image.width) + size_t(x)];
        return image.at(x, y) == 0 ? 0 : 255;
    };
    auto classOf = [&](int x) {
        return alphaAt(x) == 0 ? runTransparent : alphaAt(x) == 255 ? runLiteral : runBlend;
    };
    ByteWriter out;
    int x = 0;
    while (x < image.width) {
        const int kind = classOf(x);
        int end = x + 1;
        while (end < image.width && end - x < maxRun && classOf(end) == kind)
            ++end;
        if (kind == runTransparent) {
            putRunHeader(out, runTransparent, end - x);
        } else if (kind == runBlend) {
            putRunHeader(out, runBlend, end - x);
            // Blend pixels are stored as pairs of index and alpha, two bytes each.
            for (int i = x; i < end; ++i) {
                out.put8(image.at(i, y));
                out.put8(alphaAt(i));
            }
        } else {
            // Opaque: repeats become fills, the rest literals.
            int at = x;
            while (at < end) {
                int repeat = at + 1;
                while (repeat < end && image.at(repeat, y) == image.at(at, y))
                    ++repeat;
                if (repeat - at >= minFill) {
                    putRunHeader(out, runFill, repeat - at);
                    out.put8(image.at(at, y));
                    at = repeat;
                    continue;
                }
                int literalEnd = at;
                while (literalEnd < end) {
                    int same = literalEnd + 1;
                    while (same < end && image.at(same, y) == image.at(literalEnd, y))
                        ++same;
                    // A fill costs four bytes, so a shorter repeat is cheaper left inside the
                    // literal. The first repeat tested here is already known to be too short, so
                    // the literal takes at least one pixel and the outer loop moves on.
                    if (same - literalEnd >= minFill)
                        break;
                    literalEnd = same;
                }
                putRunHeader(out, runLiteral, literalEnd - at);
                for (int i = at; i < literalEnd; ++i)
                    out.put8(image.at(i, y));
                at = literalEnd;
            }
        }
        x = end;
    }
    return out.bytes;
}

} // namespace

std::vector<uint8_t> encodeBmp(const Image8& image, const Palette256& palette, int colours) {
    const int stride = strideOf(image.width);
    ByteWriter out = bmpHeaders(image, palette, colours, 0, size_t(stride) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < stride; ++x)
            out.put8(x < image.width ? image.at(x, y) : 0);
    }
    return out.bytes;
}

// Packs each row separately, so no run crosses a row end. The row 5 5 7 7 7 becomes 0 3 5 5 7 0 (a
// literal of three and its padding), then 2 7 (a run of two), then the row's end mark.
std::vector<uint8_t> encodeBmpRle8(const Image8& image, const Palette256& palette, int colours) {
    ByteWriter data;
    for (int y = 0; y < image.height; ++y) {
        int x = 0;
        while (x < image.width) {
            int repeat = x + 1;
            while (repeat < image.width && repeat - x < 255 && image.at(repeat, y) == image.at(x, y))
                ++repeat;
            // After a zero byte, RLE8 reads counts 0 to 2 as control codes, so a literal needs at
            // least three pixels. When fewer remain in the row they go out as runs instead: a tail
            // of 4 9 is written 1 4 1 9.
            if (repeat - x >= 3 || image.width - x < 3) {
                data.put8(repeat - x);
                data.put8(image.at(x, y));
                x = repeat;
                continue;
            }
            // A literal of at least three bytes, up to the next repeat.
            int end = x;
            while (end < image.width && end - x < 255) {
                if (end + 2 < image.width && image.at(end, y) == image.at(end + 1, y) &&
                    image.at(end, y) == image.at(end + 2, y))
                    break;
                ++end;
            }
            // A repeat may start one or two pixels in; the literal then takes the first pixels of
            // that repeat to reach three. At least three pixels remain here, so it stays within
            // the row.
            if (end - x < 3)
                end = std::min(image.width, x + 3);
            data.put8(0);
            data.put8(end - x);
            for (int i = x; i < end; ++i)
                data.put8(image.at(i, y));
            // Literals must end on a 16-bit boundary; the padding byte is not in the count.
            if ((end - x) & 1)
                data.put8(0);
            x = end;
        }
        data.put8(0);
        // Zero then 0 ends a row; zero then 1 ends the whole picture and replaces the last row's
        // mark.
        data.put8(y + 1 < image.height ? 0 : 1);
    }
    ByteWriter out = bmpHeaders(image, palette, colours, 1, data.size());
    out.putBytes(data.bytes);
    return out.bytes;
}

std::vector<uint8_t> encodeRiff(const std::string& formType, const std::vector<RiffChunk>& chunks) {
    ByteWriter out;
    out.putText("RIFF");
    out.put32(0);
    out.putText(formType);
    for (const RiffChunk& chunk : chunks) {
        out.putText(chunk.tag);
        out.put32(uint32_t(chunk.bytes.size()));
        out.putBytes(chunk.bytes);
        // The padding byte keeps the next chunk on an even offset. It is left out of the chunk's
        // own size but counted in the form's.
        if (chunk.bytes.size() & 1)
            out.put8(0);
    }
    // The form size is known only now, and it excludes the tag and the size field itself. A WAVE
    // with three bytes of samples is 12 + 24 + 12 = 48 bytes long, so 40 is stored.
    out.patch32(4, uint32_t(out.size() - 8));
    return out.bytes;
}

std::vector<uint8_t> encodeWave(const std::vector<uint8_t>& samples, int sampleRate, int bitsPerSample,
                                int channels) {
    // Bytes for one sample across all channels: 16-bit stereo gives 2 * 16 / 8 = 4.
    const int blockAlign = channels * bitsPerSample / 8;
    ByteWriter format;
    format.put16(1); // PCM
    format.put16(channels);
    format.put32(uint32_t(sampleRate));
    format.put32(uint32_t(sampleRate * blockAlign));
    format.put16(blockAlign);
    format.put16(bitsPerSample);
    return encodeRiff("WAVE", {{"fmt ", format.bytes}, {"data", samples}});
}

std::vector<uint8_t> encodePalette(const Palette256& palette, int count) {
    count = std::clamp(count, 0, 256);
    ByteWriter data;
    data.put16(0x300);
    data.put16(count);
    for (int i = 0; i < count; ++i) {
        data.put8(palette[i].r);
        data.put8(palette[i].g);
        data.put8(palette[i].b);
        data.put8(0);
    }
    return encodeRiff("PAL ", {{"data", data.bytes}});
}

std::vector<uint8_t> encodeTexture(const std::vector<std::vector<TextureCelImage>>& loops,
                                   const Palette256& palette) {
    ByteWriter out;
    out.putText("YTEX");
    out.put32(0);
    for (const Rgb& colour : palette) {
        out.put8(colour.r);
        out.put8(colour.g);
        out.put8(colour.b);
    }
    out.put16(int(loops.size()));
    for (const auto& loop : loops) {
        out.put16(int(loop.size()));
        for (const TextureCelImage& cel : loop) {
            out.put16(cel.image.width);
            out.put16(cel.image.height);
            for (int i = 0; i < 4; ++i)
                out.put16(0);
            for (int y = 0; y < cel.image.height; ++y) {
                const std::vector<uint8_t> line = encodeLine(cel, y);
                // The length prefix lets a reader find the next line without decoding this one. At
                // worst, single blend and opaque pixels alternate at 5 + 4 bytes a pair, so 8000
                // pixels take 36000 bytes and still fit.
                out.put16(int(line.size()));
                out.putBytes(line);
            }
        }
    }
    return out.bytes;
}

std::vector<uint8_t> encodeTexture(const Image8& image, const Palette256& palette) {
    // The empty alpha makes index 0 the transparent one.
    return encodeTexture({{TextureCelImage{image, {}}}}, palette);
}

std::vector<uint8_t> encodeLayout(int x, int y, int width, int height, int picture) {
    ByteWriter out;
    for (int value : {x, y, width, height, picture})
        out.put16(value);
    return out.bytes;
}

} // namespace assets
