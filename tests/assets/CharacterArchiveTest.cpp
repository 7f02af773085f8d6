/*
 * Checks the built character archive the way the game reads it, and checks that drawing a
 * character again gives the same bytes. A character's record is the way in: its numbers lead to
 * textures and SYNC resources, and the sound numbers in those lead on to the voices. One archive
 * is opened for the suite and shared by its tests, which only read from it. Records and sequences
 * are decoded by small readers here, while texture cels go through the engine's own parser. The
 * last test stands apart and opens the archive by name from a changed working folder.
 */
#include "assets/CharacterArchive.h"
#include "assets/Art.h"
#include "assets/CharacterClips.h"
#include "assets/CharacterPainter.h"
#include "assets/MasterPalette.h"
#include "assets/ResourceEncoders.h"
#include "assets/SoundSynth.h"
#include "engine/CelBitmap.h"
#include "engine/Resource.h"
#include "engine/ResourceLibrary.h"

#include "support/GeneratedArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace assets;

namespace {

// Joins two bytes low first, whatever the byte order of the machine and without needing an aligned
// pointer: D2 04 gives 0x04D2, which is 1234. The caller must have checked that both bytes exist.
uint16_t u16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t u32(const uint8_t* p) {
    return uint32_t(u16(p)) | uint32_t(u16(p + 2)) << 16;
}

struct Sequence {
    int sound = 0, endCel = 0;
    std::vector<Frame> frames;
    int ticks() const {
        int total = 0;
        for (const Frame& f : frames)
            total += f.ticks;
        return total;
    }
};

// A SYNC resource read as the sequence player reads it; false unless its bytes are exactly that.
bool parseSync(const Resource* r, std::vector<Sequence>& out) {
    // The size is checked before each read, so a cut-off resource returns false instead of being
    // read past its end. On failure out may already hold the sequences read so far.
    if (!r->bytes || r->size < 2)
        return false;
    const int count = u16(r->bytes);
    int at = 2;
    for (int n = 0; n < count; ++n) {
        if (at + 6 > r->size)
            return false;
        Sequence s{u16(r->bytes + at), u16(r->bytes + at + 2), {}};
        // Six header bytes and then four bytes a frame: a resource with one sequence of two frames
        // takes 2 + 6 + 8 = 16 bytes in all.
        const int k = u16(r->bytes + at + 4);
        at += 6;
        if (at + 4 * k > r->size)
            return false;
        for (int f = 0; f < k; ++f, at += 4)
            s.frames.push_back(Frame{u16(r->bytes + at), u16(r->bytes + at + 2)});
        out.push_back(s);
    }
    // Bytes left over count as an error too. A two-byte resource with a count of zero passes with
    // out still empty, so a caller that needs a sequence has to check for that itself.
    return at == r->size;
}

// Left and right give the face window's corner for the two facings. Pictures come in pairs, the
// left one at the stored number and the right one at the next, so pose k uses poseBase + 2 * k and
// the number after it.
struct Record {
    int basePicture, clipPicture, clipBase, clipStride, leftX, leftY, rightX, rightY, poseBase, poseCount,
        idleClip;
    std::string name;
};

struct Who {
    int id;
    const char* name;
};
// Kept apart from characterCast(), so a name or number changed there makes the record tests fail
// until this list follows.
const Who CAST[] = {{1, "Rosalind"}, {2, "Thaddeus"}, {3, "Mrs. Bramble"}, {4, "Sully"}, {5, "Felix"},
                    {6, "Dunk"},     {7, "Isla"},     {8, "Moira"},        {9, "Ozzie"}, {10, "Lugnut"}};

class CharacterArchiveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { archive_ = new GeneratedArchive(YARLO_CHARACTER_ARCHIVE); }
    static void TearDownTestSuite() {
        delete archive_;
        archive_ = nullptr;
    }

    // Callers read bytes and size without testing the pointer, so a number that isn't in the
    // archive has to come back as a resource with null bytes. Tests tell present from absent by
    // those bytes.
    static Resource* get(int type, int id) { return archive_->app.library->get(type, id); }
    static CelBitmap* texture(int id) { return dynamic_cast<CelBitmap*>(archive_->picture(id)); }

    // The record as the character reads it: little-endian u16 fields, a length byte, the name.
    static bool record(int id, Record& r) {
        Resource* popl = get(RESOURCE_CHARACTER, id);
        if (!popl->bytes || popl->size < chars::POPL_HEADER)
            return false;
        const uint8_t* b = popl->bytes;
        r = Record{u16(b),      u16(b + 2),  u16(b + 4),  u16(b + 6),  u16(b + 8),  u16(b + 10),
                   u16(b + 12), u16(b + 14), u16(b + 16), u16(b + 18), u16(b + 24), {}};
        const int length = b[26];
        // The size must be exactly the fixed part plus the name, so the name is copied by its
        // length and nothing may follow it. The fields at 20 and 22 have no place in Record and
        // have to be zero.
        if (popl->size != chars::POPL_HEADER + length || u16(b + 20) != 0 || u16(b + 22) != 0)
            return false;
        r.name.assign(reinterpret_cast<const char*>(b + 27), size_t(length));
        return true;
    }

    static GeneratedArchive* archive_;
};

GeneratedArchive* CharacterArchiveTest::archive_ = nullptr;

// A texture's cels decoded by the engine's own reader (index 0 where transparent).
std::vector<Image8> decodeCels(const Resource* r) {
    std::vector<Image8> cels;
    int16_t loopCount = 0;
    TextureLoop* loops = nullptr;
    // A missing or unreadable texture gives an empty vector, so callers assert on the number of
    // cels before indexing it.
    if (!r->bytes || parsePicture(r->bytes, r->size, loopCount, loops) != 0)
        return cels;
    static const uint8_t noEntries[256][4] = {};
    for (int c = 0; loopCount > 0 && c < loops[0].celCount; ++c) {
        const TextureCel& cel = loops[0].cels[c];
        Image8 image(cel.width, cel.height, 0);
        for (int y = 0; y < cel.height; ++y)
            decodePictureLine(&image.pixels[size_t(y) * size_t(cel.width)], cel.lines[y], 0, cel.width,
                              noEntries, 0, nullptr);
        cels.push_back(std::move(image));
    }
    freePictureTables(loopCount, loops);
    return cels;
}

TEST_F(CharacterArchiveTest, EveryRecordNamesItsPicturesAndClipsAtTheirSizes) {
    for (const Who& who : CAST) {
        SCOPED_TRACE(who.name);
        Record r;
        ASSERT_TRUE(record(who.id, r));
        EXPECT_EQ(r.name, who.name);
        // Base and pose pictures fit the seat (80 wide up to the card fan, 84 high down to the name
        // plate); the face window lies inside the figure on both facings.
        std::vector<int> figures = {r.basePicture, r.basePicture + 1};
        // Bounds the count before it drives the loop: with five poses the figures are the two base
        // pictures and poseBase to poseBase + 9, twelve in all.
        ASSERT_GE(r.poseCount, 1);
        ASSERT_LE(r.poseCount, 5);
        for (int k = 0; k < r.poseCount; ++k) {
            figures.push_back(r.poseBase + 2 * k);
            figures.push_back(r.poseBase + 2 * k + 1);
            std::vector<Sequence> pose;
            EXPECT_TRUE(parseSync(get(RESOURCE_SYNC, r.poseBase + 2 * k), pose)) << "pose " << k;
        }
        for (int id : figures) {
            CelBitmap* t = texture(id);
            ASSERT_NE(t, nullptr) << id;
            ASSERT_NE(t->data(), nullptr) << id;
            EXPECT_EQ(t->width(), figure::WIDTH) << id;
            EXPECT_EQ(t->height(), figure::HEIGHT) << id;
            EXPECT_EQ(t->loopCount(), 1) << id;
            // Both sides are truth values, so this works in two directions: a base picture must
            // have exactly one cel, and a pose picture must not, since a pose with a single cel
            // would have nothing to move to.
            EXPECT_EQ(t->celCount() == 1, id == r.basePicture || id == r.basePicture + 1) << id;
        }
        ASSERT_NE(r.clipPicture, 0);
        for (int id : {r.clipPicture, r.clipPicture + 1}) {
            CelBitmap* face = texture(id);
            ASSERT_NE(face, nullptr) << id;
            ASSERT_NE(face->data(), nullptr) << id;
            EXPECT_EQ(face->celCount(), FACE_CEL_COUNT) << id;
            EXPECT_LE(r.leftX + face->width(), figure::WIDTH);
            EXPECT_LE(r.rightX + face->width(), figure::WIDTH);
            EXPECT_LE(r.leftY + face->height(), figure::HEIGHT);
            EXPECT_LE(r.rightY + face->height(), figure::HEIGHT);
        }
        std::vector<Sequence> idle;
        EXPECT_TRUE(parseSync(get(RESOURCE_SYNC, r.idleClip), idle));
        // Clips 0-10, 12-58 and 60; nothing at 11 and 59.
        ASSERT_NE(r.clipBase, 0);
        for (int clip = 0; clip <= 60; ++clip) {
            std::vector<Sequence> sequences;
            // Absence is tested as strictly as presence: of the 61 numbers tried, 59 must have
            // bytes and the two gaps must not. The clip number is multiplied by the record's
            // stride, so clip 12 is at clipBase + 12 * clipStride.
            const bool present = get(RESOURCE_SYNC, r.clipBase + clip * r.clipStride)->bytes != nullptr;
            EXPECT_EQ(present, clip != 11 && clip != 59) << "clip " << clip;
            if (present) {
                EXPECT_TRUE(parseSync(get(RESOURCE_SYNC, r.clipBase + clip * r.clipStride), sequences))
                    << "clip " << clip;
            }
        }
    }
    // Ids past the ten have no record: those seats build an empty character.
    EXPECT_EQ(get(RESOURCE_CHARACTER, 11)->bytes, nullptr);
}

TEST_F(CharacterArchiveTest, SequencesShowOnlyTheirPicturesCelsAndEndAtRest) {
    for (const Who& who : CAST) {
        SCOPED_TRACE(who.name);
        Record r;
        ASSERT_TRUE(record(who.id, r));
        const int faceCels = texture(r.clipPicture)->celCount();
        struct Played {
            int sync;
            int cels;
            bool idle;
        };
        // Puts idles and reactions into one list with the number of cels each may show. The face
        // idle and the reactions run on the face picture, whereas a pose's sequence shares its
        // number with the left pose picture and runs on that picture's cels.
        std::vector<Played> all = {{r.idleClip, faceCels, true}};
        for (int k = 0; k < r.poseCount; ++k)
            all.push_back({r.poseBase + 2 * k, texture(r.poseBase + 2 * k)->celCount(), true});
        for (int clip : reactionClipNumbers())
            all.push_back({r.clipBase + clip * r.clipStride, faceCels, false});
        for (const Played& p : all) {
            SCOPED_TRACE(p.sync);
            std::vector<Sequence> sequences;
            ASSERT_TRUE(parseSync(get(RESOURCE_SYNC, p.sync), sequences));
            ASSERT_FALSE(sequences.empty());
            // Common clips have a choice; the two seldom-played ones at least a wordless one too.
            if (!p.idle) {
                EXPECT_GE(sequences.size(), 2u);
            }
            for (const Sequence& s : sequences) {
                ASSERT_FALSE(s.frames.empty());
                for (const Frame& f : s.frames) {
                    EXPECT_LT(f.cel, p.cels);
                    EXPECT_GT(f.ticks, 0);
                }
                EXPECT_EQ(s.endCel, REST);
                EXPECT_EQ(s.frames.back().cel, REST);
                if (p.idle) {
                    // Idles play no sound (it would come from the other archive) and stay under 5 s.
                    EXPECT_EQ(s.sound, 0);
                    EXPECT_LE(s.ticks(), 5 * 60);
                    continue;
                }
                // Reactions last about one to three seconds; a voice is of this archive, and the frames
                // outlast it so the face never freezes while it speaks.
                EXPECT_GE(s.ticks(), 60);
                EXPECT_LE(s.ticks(), 190);
                if (s.sound == 0)
                    continue;
                EXPECT_GT(s.sound, 1);
                EXPECT_LT(s.sound, 32768);
                const Resource voice(RESOURCE_WAVE, s.sound, archive_->app.library);
                ASSERT_NE(voice.bytes, nullptr) << "sound " << s.sound;
                ASSERT_GE(voice.size, 44);
                // Offset 40 holds the length of the sample data in bytes; two bytes make a sample,
                // so half a second of sound comes to 30 ticks. The division rounds down, which
                // lets a voice run on for less than one tick past the frames.
                const int seconds60 = int(u32(voice.bytes + 40) / 2 * 60 / SOUND_RATE);
                EXPECT_GE(s.ticks(), seconds60) << "sound " << s.sound;
            }
        }
    }
}

TEST_F(CharacterArchiveTest, VoicesAreCleanLevelledAndSilentAtTheEnds) {
    const int edge = SOUND_RATE * VOICE_EDGE_MS / 1000;
    std::set<int> spoken;
    for (const Who& who : CAST) {
        Record r;
        ASSERT_TRUE(record(who.id, r));
        for (int clip : reactionClipNumbers()) {
            std::vector<Sequence> sequences;
            parseSync(get(RESOURCE_SYNC, r.clipBase + clip), sequences);
            for (const Sequence& s : sequences)
                if (s.sound)
                    spoken.insert(s.sound);
        }
    }
    int voices = 0;
    for (const Who& who : CAST)
        for (int id = chars::voice(who.id, 0); id < chars::voice(who.id, 300); ++id) {
            // Read straight from the archive: the library's sound resources keep their bytes elsewhere.
            const Resource raw(RESOURCE_WAVE, id, archive_->app.library);
            const Resource* wave = &raw;
            if (!wave->bytes)
                continue;
            SCOPED_TRACE(id);
            ++voices;
            EXPECT_TRUE(spoken.count(id)) << "a voice no clip plays";
            const uint8_t* b = wave->bytes;
            ASSERT_GE(wave->size, 44);
            ASSERT_EQ(std::memcmp(b, "RIFF", 4), 0);
            ASSERT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0);
            EXPECT_EQ(u16(b + 20), 1); // PCM
            EXPECT_EQ(u16(b + 22), 1); // mono
            EXPECT_EQ(u32(b + 24), uint32_t(SOUND_RATE));
            EXPECT_EQ(u16(b + 34), 16); // bits
            ASSERT_EQ(std::memcmp(b + 36, "data", 4), 0);
            const int count = int(u32(b + 40) / 2);
            // The header is 44 bytes, and the data length has to account for all the rest. This
            // also keeps the sample loop below within the buffer.
            ASSERT_EQ(44 + 2 * count, wave->size);
            const double seconds = double(count) / SOUND_RATE;
            EXPECT_GE(seconds, 0.25);
            EXPECT_LE(seconds, 2.4);
            double peak = 0, sum = 0, squares = 0;
            for (int i = 0; i < count; ++i) {
                const double v = int16_t(u16(b + 44 + 2 * i)) / 32768.0;
                if (i < edge || i >= count - edge) {
                    ASSERT_EQ(v, 0.0) << "sample " << i << " of " << count;
                }
                peak = std::max(peak, std::fabs(v));
                sum += v;
                squares += v * v;
            }
            // The level relative to full scale: an RMS of 0.1 is -20 dB, and the limits of -30 and
            // -14 dB stand for about 0.03 and 0.2.
            const double rmsDb = 20 * std::log10(std::sqrt(squares / count));
            EXPECT_GE(peak, 0.25);
            EXPECT_LE(peak, 0.85); // well short of clipping
            // The mean shows a constant offset; 0.002 of full scale is about 65 sample steps.
            EXPECT_LT(std::fabs(sum / count), 0.002);
            EXPECT_GE(rmsDb, -30.0);
            EXPECT_LE(rmsDb, -14.0);
        }
    EXPECT_GE(voices, 10 * 40);
}

TEST_F(CharacterArchiveTest, RightSeatsShowTheLeftPicturesMirrored) {
    for (const Who& who : {CAST[0], CAST[8]}) {
        SCOPED_TRACE(who.name);
        Record r;
        ASSERT_TRUE(record(who.id, r));
        struct Pair {
            int left, cel, width, height;
        };
        // One sample from each kind of picture: the base's only cel, a face cel, and a pose cel
        // past the first, which would just repeat the figure at rest.
        for (const Pair& p : {Pair{r.basePicture, 0, figure::WIDTH, figure::HEIGHT},
                              Pair{r.clipPicture, SURPRISED, figure::FACE_WIDTH, figure::FACE_HEIGHT},
                              Pair{r.poseBase, 1, figure::WIDTH, figure::HEIGHT}}) {
            const std::vector<Image8> left = decodeCels(get(RESOURCE_TEXTURE, p.left));
            const std::vector<Image8> right = decodeCels(get(RESOURCE_TEXTURE, p.left + 1));
            ASSERT_GT(left.size(), size_t(p.cel));
            ASSERT_EQ(left.size(), right.size());
            int differing = 0, opaque = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    // Column 0 on the left is compared with the last column on the right. The
                    // opaque pixels must exceed a fifth of the area, because two empty images
                    // would also count as mirrored.
                    const int l = left[size_t(p.cel)].at(x, y);
                    differing += l != right[size_t(p.cel)].at(p.width - 1 - x, y);
                    opaque += l != 0;
                }
            EXPECT_EQ(differing, 0) << p.left;
            EXPECT_GT(opaque, p.width * p.height / 5) << p.left;
        }
    }
}

TEST_F(CharacterArchiveTest, PosesStartFromTheFigureAtRest) {
    // Cel 0 of every pose is the base with the resting face behind it, so a body idle starts and ends
    // without a jump; the base leaves the face window's head clear.
    for (const Who& who : CAST) {
        SCOPED_TRACE(who.name);
        Record r;
        ASSERT_TRUE(record(who.id, r));
        const std::vector<Image8> base = decodeCels(get(RESOURCE_TEXTURE, r.basePicture));
        const std::vector<Image8> faces = decodeCels(get(RESOURCE_TEXTURE, r.clipPicture));
        ASSERT_EQ(base.size(), 1u);
        ASSERT_FALSE(faces.empty());
        const Image8& face = faces[REST];
        Image8 rest = base[0];
        int faceShowing = 0;
        for (int y = 0; y < figure::HEIGHT; ++y)
            for (int x = 0; x < figure::WIDTH; ++x) {
                const int fx = x - r.leftX, fy = y - r.leftY;
                // The face fills only pixels the base leaves transparent, so the base stays in
                // front. With leftX at 20, column 25 of the figure takes column 5 of the face;
                // pixels outside the face picture stay as they were.
                if (rest.at(x, y) == 0 && fx >= 0 && fy >= 0 && fx < face.width && fy < face.height) {
                    rest.at(x, y) = face.at(fx, fy);
                    faceShowing += face.at(fx, fy) != 0;
                }
            }
        EXPECT_GT(faceShowing, 400); // a head of about 30 x 34 pixels shows through
        for (int k = 0; k < r.poseCount; ++k) {
            const std::vector<Image8> pose = decodeCels(get(RESOURCE_TEXTURE, r.poseBase + 2 * k));
            ASSERT_GE(pose.size(), 2u) << "pose " << k;
            EXPECT_EQ(pose[0].pixels, rest.pixels) << "pose " << k;
        }
    }
}

TEST_F(CharacterArchiveTest, DrawingAgainGivesTheSameBytes) {
    const std::vector<CharacterSpec>& cast = characterCast();
    for (size_t i : {size_t(0), cast.size() - 1}) {
        const CharacterSpec& c = cast[i];
        SCOPED_TRACE(c.name);
        const CharacterArt first = drawCharacter(c), second = drawCharacter(c);
        EXPECT_EQ(first.base.pixels, second.base.pixels);
        ASSERT_EQ(first.faces.size(), second.faces.size());
        for (size_t f = 0; f < first.faces.size(); ++f)
            EXPECT_EQ(first.faces[f].pixels, second.faces[f].pixels) << "face " << f;
        ASSERT_EQ(first.poses.size(), second.poses.size());
        for (size_t k = 0; k < first.poses.size(); ++k)
            for (size_t n = 0; n < first.poses[k].size(); ++n)
                EXPECT_EQ(first.poses[k][n].pixels, second.poses[k][n].pixels)
                    << "pose " << k << " cel " << n;
        // And the archive the build made holds exactly these.
        Resource* popl = get(RESOURCE_CHARACTER, c.id);
        // Ties the archive to the code: if a character's data is changed and the archive isn't
        // rebuilt, the record or the base picture differs here.
        EXPECT_EQ(std::vector<uint8_t>(popl->bytes, popl->bytes + popl->size), characterRecord(c));
        Resource* base = get(RESOURCE_TEXTURE, chars::basePicture(c.id));
        EXPECT_EQ(std::vector<uint8_t>(base->bytes, base->bytes + base->size),
                  encodeTexture({{TextureCelImage{first.base, {}}}}, masterPalette()));
    }
}

} // namespace

namespace {

// The game opens the archive by name, as a library of its own searched from the working folder.
TEST(CharacterArchiveSearchTest, TheCharactersLibraryFindsItUnderChars) {
    fixtures::TestApplication app;
    const std::filesystem::path before = std::filesystem::current_path();
    // The library name is relative, so the working folder decides whether it's found. Going up two
    // levels from the archive file, as from out/chars/file to out, leaves chars directly below.
    std::filesystem::current_path(std::filesystem::path(YARLO_CHARACTER_ARCHIVE).parent_path().parent_path());
    {
        ResourceLibrary characters("chars\\pokrchar");
        ASSERT_EQ(characters.archives.count, 1);
        Resource* record = characters.get(RESOURCE_CHARACTER, 3);
        ASSERT_NE(record->bytes, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record->bytes) + 27, record->bytes[26]),
                  "Mrs. Bramble");
        characters.release(record);
    }
    std::filesystem::current_path(before);
}

} // namespace
