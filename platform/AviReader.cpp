/*
 * Reads an AVI movie held in memory into an AviMovie: 8-bit uncompressed pictures with a palette,
 * and PCM sound if the voice can play it. loadAvi reads the file and passes its bytes to readAvi,
 * whose Reader walks the nested lists with a ChunkWalker for each. The stream headers must come
 * before the frames, since they decide which chunk tags count and how large a picture is. Frames
 * are kept as offsets into the movie's own bytes and copied out by decodeFrame, while the sound is
 * gathered into one buffer. A failure goes up as false with a text in error; sound that cannot be
 * played is only a warning.
 */
#include "platform/AviReader.h"

#include "platform/Paths.h"

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// The low byte comes first, whatever the machine's own order: 38 00 00 00 in hex reads as 56.
// Going byte by byte also means p needs no alignment.
uint32_t word32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t word16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// The caller makes sure that four bytes can be read at p.
bool isTag(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// For error texts: a byte outside printable ASCII becomes a question mark, so a damaged tag cannot
// garble the message.
std::string tagText(const uint8_t* p) {
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += (p[i] >= 32 && p[i] < 127) ? char(p[i]) : '?';
    return text;
}

// One chunk inside a list: its tag, where its data starts and how long it is.
struct Chunk {
    // Points into the file's bytes, so it holds only as long as that vector is left alone.
    const uint8_t* tag = nullptr;
    size_t data = 0;
    size_t size = 0;
};

// Walks the chunks of [begin, end) of the file; every size is checked against what its list holds.
class ChunkWalker {
public:
    // The range must lie within bytes; the walker checks chunks against end, not against the size
    // of the vector.
    ChunkWalker(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
        : bytes(bytes), pos(begin), end(end) {}

    // False at the end of the list, or with error set when a chunk does not fit.
    bool next(Chunk& chunk, std::string& error) {
        if (pos >= end)
            return false;
        // pos is below end here, so the subtraction cannot wrap around.
        if (end - pos < 8) {
            error = "a chunk header is cut off at byte " + std::to_string(pos);
            return false;
        }
        chunk.tag = &bytes[pos];
        chunk.size = word32(&bytes[pos + 4]);
        chunk.data = pos + 8;
        // Compared with what is left instead of adding size to data, so a huge claimed size cannot
        // overflow the sum.
        if (chunk.size > end - chunk.data) {
            error = "chunk \"" + tagText(chunk.tag) + "\" at byte " + std::to_string(pos) + " claims " +
                    std::to_string(chunk.size) + " bytes, " + std::to_string(end - chunk.data) + " are left";
            return false;
        }
        // Chunks start on even bytes; the last one of a list may end without its pad byte.
        const size_t padded = chunk.size + (chunk.size & 1);
        // A chunk of 5 bytes with data at 108 puts the next header at 114. If the list ends at 113
        // the pad byte is absent, and pos stops at the end.
        pos = padded <= end - chunk.data ? chunk.data + padded : end;
        return true;
    }

private:
    const std::vector<uint8_t>& bytes;
    size_t pos;
    size_t end;
};

// Whether the stream list being read is the one chosen for pictures or for sound. Both stay false
// for a stream that is passed over, and its format is then ignored.
struct Stream {
    bool video = false;
    bool audio = false;
};

class Reader {
public:
    // bytes refers to the movie's own vector, which must be filled before read and not changed
    // during it.
    Reader(AviMovie& movie, std::string& error, std::string* warning)
        : movie(movie), bytes(movie.bytes), error(error), warning(warning) {}

    bool read();

private:
    bool readHeaderList(size_t begin, size_t end);
    bool readStreamList(size_t begin, size_t end);
    bool readVideoFormat(const Chunk& chunk);
    bool readSoundFormat(const Chunk& chunk);
    bool readMovieList(size_t begin, size_t end, int depth);
    bool fail(const std::string& text) {
        error = text;
        return false;
    }

    AviMovie& movie;
    const std::vector<uint8_t>& bytes;
    std::string& error;
    std::string* warning;

    bool haveMainHeader = false;
    bool haveMovieList = false;
    int streamCount = 0;
    // Stream numbers as the chunk tags use them, -1 while none is chosen.
    int videoStream = -1;
    int soundStream = -1;
    size_t frameBytes = 0; // a frame's rows as stored
};

// Walks the top level of the file. Unknown chunks and lists are skipped, and the checks after the
// loop make sure that the needed parts were all met.
bool Reader::read() {
    if (bytes.size() < 12 || !isTag(&bytes[0], "RIFF") || !isTag(&bytes[8], "AVI "))
        return fail("not an AVI file (no RIFF \"AVI \" header)");
    const size_t riffSize = word32(&bytes[4]);
    // The size in the header leaves out the first 8 bytes, so a file of 1000 bytes may claim at
    // most 992. Bytes after the claimed end are not read.
    if (riffSize < 4 || riffSize > bytes.size() - 8)
        return fail("the file is truncated: its header claims " + std::to_string(riffSize + 8) +
                    " bytes, it has " + std::to_string(bytes.size()));
    ChunkWalker walker(bytes, 12, riffSize + 8);
    Chunk chunk;
    while (walker.next(chunk, error)) {
        if (isTag(chunk.tag, "LIST")) {
            if (chunk.size < 4)
                return fail("a list without a type");
            const uint8_t* type = &bytes[chunk.data];
            if (isTag(type, "hdrl") && !readHeaderList(chunk.data + 4, chunk.data + chunk.size))
                return false;
            if (isTag(type, "movi")) {
                // readMovieList needs the stream number for its tags and frameBytes for its size
                // check, and both come from the header list.
                if (!haveMainHeader || videoStream < 0)
                    return fail("the frames come before the stream headers");
                if (haveMovieList)
                    return fail("a second \"movi\" list");
                haveMovieList = true;
                if (!readMovieList(chunk.data + 4, chunk.data + chunk.size, 0))
                    return false;
            }
        }
    }
    // The walker returns false both at the end and on damage; only error tells the two apart. The
    // list readers below end with the same test.
    if (!error.empty())
        return false;
    if (!haveMainHeader)
        return fail("no main header (\"avih\")");
    if (videoStream < 0)
        return fail("no video stream");
    if (!haveMovieList)
        return fail("no frames (\"movi\" list)");
    if (movie.frames.empty())
        return fail("the movie has no frames");
    if (movie.hasSound) {
        // Drops a cut-off last sample frame: with 4 bytes a frame, 1002 bytes become 1000. If
        // nothing whole is left, the movie counts as silent.
        const size_t whole = movie.sound.size() - movie.sound.size() % size_t(movie.soundFormat.frameBytes());
        movie.sound.resize(whole);
        movie.hasSound = whole > 0;
    }
    return true;
}

bool Reader::readHeaderList(size_t begin, size_t end) {
    ChunkWalker walker(bytes, begin, end);
    Chunk chunk;
    while (walker.next(chunk, error)) {
        // Only the presence and size of the main header matter here; the frame rate and picture
        // size are taken from the video stream's own headers.
        if (isTag(chunk.tag, "avih")) {
            if (chunk.size < 56)
                return fail("the main header is " + std::to_string(chunk.size) + " bytes, not 56");
            haveMainHeader = true;
        } else if (isTag(chunk.tag, "LIST") && chunk.size >= 4 && isTag(&bytes[chunk.data], "strl")) {
            if (!haveMainHeader)
                return fail("a stream header before the main header");
            if (!readStreamList(chunk.data + 4, chunk.data + chunk.size))
                return false;
        }
    }
    return error.empty();
}

bool Reader::readStreamList(size_t begin, size_t end) {
    // Every stream list takes a number, used or not, because the chunk tags count streams by their
    // position. The tags have two digits for it, hence the limit.
    const int index = streamCount++;
    if (streamCount > 99)
        return fail("more than 99 streams");
    ChunkWalker walker(bytes, begin, end);
    Chunk chunk;
    Stream stream;
    bool haveHeader = false;
    while (walker.next(chunk, error)) {
        if (isTag(chunk.tag, "strh")) {
            if (chunk.size < 48)
                return fail("a stream header of " + std::to_string(chunk.size) + " bytes");
            const uint8_t* h = &bytes[chunk.data];
            haveHeader = true;
            // The first video stream wins, and later ones are passed over.
            if (isTag(h, "vids") && videoStream < 0) {
                stream.video = true;
                movie.scale = word32(h + 20);
                movie.rate = word32(h + 24);
                // The zero test must come before the division. The rate has to be at least one
                // frame a second, and its whole part at most 120: 30000/1001 counts as 29 and
                // passes.
                if (movie.scale == 0 || movie.rate == 0 || movie.rate / movie.scale > 120 ||
                    movie.rate < movie.scale)
                    return fail("a frame rate of " + std::to_string(movie.rate) + "/" +
                                std::to_string(movie.scale) + " a second");
                videoStream = index;
            } else if (isTag(h, "auds") && soundStream < 0) {
                stream.audio = true;
            }
        } else if (isTag(chunk.tag, "strf")) {
            if (!haveHeader)
                return fail("a stream format before its stream header");
            if (stream.video && !readVideoFormat(chunk))
                return false;
            if (stream.audio && !readSoundFormat(chunk))
                return false;
            // Set only once the format is accepted. After a refused format it stays -1, so a later
            // sound stream in the file still gets its chance.
            if (stream.audio)
                soundStream = movie.hasSound ? index : -1;
        }
    }
    if (!error.empty())
        return false;
    // Width stays 0 until a picture format has been accepted.
    if (stream.video && movie.width == 0)
        return fail("the video stream has no format");
    return true;
}

// Checks the format before storing any of it, then takes over the size, row order and palette and
// works out frameBytes for the frame checks.
bool Reader::readVideoFormat(const Chunk& chunk) {
    if (chunk.size < 40)
        return fail("the picture format is " + std::to_string(chunk.size) + " bytes, not 40");
    const uint8_t* f = &bytes[chunk.data];
    const uint32_t headerSize = word32(f);
    const int32_t width = int32_t(word32(f + 4));
    const int32_t height = int32_t(word32(f + 8));
    const int bits = word16(f + 14);
    const uint32_t compression = word32(f + 16);
    uint32_t colours = word32(f + 32);
    if (headerSize < 40 || headerSize > chunk.size)
        return fail("a picture format header of " + std::to_string(headerSize) + " bytes");
    if (bits != 8)
        return fail("the pictures are not 8-bit (" + std::to_string(bits) + " bits a pixel)");
    if (compression != 0)
        return fail("the pictures are compressed (\"" + tagText(f + 16) + "\")");
    // These bounds also keep the negation of height and the size product below within range. A
    // negative height is valid: it marks rows stored from the top down.
    if (width <= 0 || width > AVI_MAX_SIDE || height == 0 || height < -AVI_MAX_SIDE || height > AVI_MAX_SIDE)
        return fail("a picture size of " + std::to_string(width) + " x " + std::to_string(height));
    // Zero stands for the full palette of an 8-bit picture.
    if (colours == 0)
        colours = 256;
    // The palette follows the header at 4 bytes an entry: a chunk of 1064 bytes with a 40-byte
    // header has room for exactly 256.
    if (colours > 256 || (chunk.size - headerSize) / 4 < colours)
        return fail("a palette of " + std::to_string(colours) + " colours in " +
                    std::to_string(chunk.size - headerSize) + " bytes");
    movie.width = width;
    movie.height = height < 0 ? -height : height;
    movie.topDown = height < 0;
    movie.paletteEntries = int(colours);
    for (uint32_t i = 0; i < colours; ++i) {
        const uint8_t* quad = f + headerSize + 4 * i;
        // The file stores blue, green, red and a spare byte, so the order is turned round.
        movie.palette[i] = {quad[2], quad[1], quad[0]};
    }
    // Stored rows are padded to a multiple of four bytes: a width of 318 takes 320, and 200 such
    // rows make 64000 bytes.
    frameBytes = size_t((movie.width + 3) & ~3) * size_t(movie.height);
    return true;
}

bool Reader::readSoundFormat(const Chunk& chunk) {
    if (chunk.size < 16)
        return fail("the sound format is " + std::to_string(chunk.size) + " bytes, not 16");
    const uint8_t* f = &bytes[chunk.data];
    SoundFormat format;
    const int tag = word16(f);
    format.channels = word16(f + 2);
    // Without its top bit the rate cannot turn negative as an int.
    format.rate = int(word32(f + 4) & 0x7FFFFFFF);
    format.bitsPerSample = word16(f + 14);
    if (tag != 1 || !format.isPlayable()) {
        // Not damage: the pictures still play, without their sound.
        if (warning)
            *warning = "the sound is not PCM the voice plays (format " + std::to_string(tag) + ", " +
                       std::to_string(format.rate) + " Hz, " + std::to_string(format.channels) +
                       " channels, " + std::to_string(format.bitsPerSample) +
                       " bits): the movie plays silent";
        return true;
    }
    movie.hasSound = true;
    movie.soundFormat = format;
    return true;
}

// "NNdb" and "NNdc" hold frames of stream NN, "NNwb" its sound; a "rec " list groups them.
bool Reader::readMovieList(size_t begin, size_t end, int depth) {
    ChunkWalker walker(bytes, begin, end);
    Chunk chunk;
    // Stream 1 gives the digits 01. With no sound stream the sound digits are meaningless, so the
    // test below asks for soundStream >= 0 first.
    const char videoDigits[2] = {char('0' + videoStream / 10), char('0' + videoStream % 10)};
    const char soundDigits[2] = {char('0' + soundStream / 10), char('0' + soundStream % 10)};
    while (walker.next(chunk, error)) {
        const uint8_t* tag = chunk.tag;
        if (isTag(tag, "LIST")) {
            // Groups are followed one level deep only, which bounds the recursion however the file
            // nests its lists. Other lists are skipped.
            if (depth == 0 && chunk.size >= 4 && isTag(&bytes[chunk.data], "rec ") &&
                !readMovieList(chunk.data + 4, chunk.data + chunk.size, 1))
                return false;
            continue;
        }
        if (std::memcmp(tag, videoDigits, 2) == 0 &&
            (std::memcmp(tag + 2, "db", 2) == 0 || std::memcmp(tag + 2, "dc", 2) == 0)) {
            // An empty chunk is a frame that repeats the one before it, so it is kept to hold its
            // place in time. Any other chunk must hold a full picture, because decodeFrame copies
            // rows without checking the size again.
            if (chunk.size != 0 && chunk.size < frameBytes)
                return fail("frame " + std::to_string(movie.frames.size()) + " has " +
                            std::to_string(chunk.size) + " bytes, a picture needs " +
                            std::to_string(frameBytes));
            if (movie.frames.size() >= size_t(AVI_MAX_FRAMES))
                return fail("more than " + std::to_string(AVI_MAX_FRAMES) + " frames");
            movie.frames.push_back({chunk.data, chunk.size});
        } else if (soundStream >= 0 && std::memcmp(tag, soundDigits, 2) == 0 &&
                   std::memcmp(tag + 2, "wb", 2) == 0) {
            // Sound pieces lie between the frames, so they are joined in file order into one run.
            movie.sound.insert(movie.sound.end(), bytes.begin() + long(chunk.data),
                               bytes.begin() + long(chunk.data + chunk.size));
        }
    }
    return error.empty();
}

} // namespace

// Each frame lasts scale / rate seconds. Multiplying first keeps the precision: 300 frames at
// 30000/1001 give 10010 ms.
uint64_t AviMovie::lengthMilliseconds() const {
    if (rate == 0)
        return 0;
    return uint64_t(frames.size()) * scale * 1000 / rate;
}

int AviMovie::frameAt(uint64_t milliseconds) const {
    if (frames.empty())
        return 0;
    // A time at or past the end stays on the last frame. A zero rate or scale makes the length 0
    // and leaves here too, before the division below.
    if (milliseconds >= lengthMilliseconds())
        return int(frames.size()) - 1;
    // At 15 frames a second, 200 ms gives 200 * 15 / 1000 = frame 3.
    const uint64_t frame = milliseconds * rate / (uint64_t(scale) * 1000);
    return frame < frames.size() ? int(frame) : int(frames.size()) - 1;
}

// Writes one palette index a pixel, top row first. The buffer must take height rows set pitch
// bytes apart; only width bytes of each row are written, so the padding is left as it was.
bool AviMovie::decodeFrame(int index, uint8_t* pixels, int pitch) const {
    if (index < 0 || size_t(index) >= frames.size())
        return false;
    // Goes back over empty frames to the last stored picture. If the movie opens with empty frames
    // there is none, and the buffer is not touched.
    while (index >= 0 && frames[size_t(index)].size == 0)
        --index;
    if (index < 0)
        return false;
    const size_t stride = size_t((width + 3) & ~3);
    const uint8_t* data = &bytes[frames[size_t(index)].offset];
    for (int row = 0; row < height; ++row) {
        // In a bottom-up picture of 200 rows, row 0 on the screen is stored row 199.
        const int from = topDown ? row : height - 1 - row;
        std::memcpy(pixels + size_t(row) * size_t(pitch), data + size_t(from) * stride, size_t(width));
    }
    return true;
}

// On failure the movie is left empty, never half filled. Clearing error first matters, since the
// Reader takes any text in it as a failure.
bool readAvi(std::vector<uint8_t> bytes, AviMovie& movie, std::string& error, std::string* warning) {
    movie = AviMovie{};
    error.clear();
    movie.bytes = std::move(bytes);
    Reader reader(movie, error, warning);
    if (reader.read())
        return true;
    movie = AviMovie{};
    return false;
}

// When the file cannot be opened or read, or is too large, movie keeps its old contents; only
// readAvi resets it.
bool loadAvi(const std::string& path, AviMovie& movie, std::string& error, std::string* warning) {
    std::FILE* file = openFile(path, "rb");
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
        // Tested before appending, so the buffer never grows past the limit; a file of exactly
        // that size is accepted.
        if (bytes.size() + got > AVI_MAX_FILE_BYTES) {
            std::fclose(file);
            error = path + " is larger than " + std::to_string(AVI_MAX_FILE_BYTES) + " bytes";
            return false;
        }
        bytes.insert(bytes.end(), block, block + got);
    }
    // fread gives 0 at the end and on an error alike, and the stream can only be asked which it
    // was before it is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot read " + path;
        return false;
    }
    if (!readAvi(std::move(bytes), movie, error, warning)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace platform
