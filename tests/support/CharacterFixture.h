#pragma once

// Animated characters on the headless screen: the felt room of the generated poker archive, a
// character archive in the test's own folder (chars/pokrchar.prf, where the game looks for it), the
// wave player, and a clock whose live ticks and frame ticks move together.

#include "support/PokerScreenTest.h"
#include "support/TableFakes.h"

#include "assets/ArchiveWriter.h"
#include "assets/CharacterClips.h"
#include "assets/ResourceEncoders.h"
#include "engine/WaveSound.h"
#include "tableroom/CharacterView.h"
#include "tableroom/PokerCharacter.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace characters {

// The small character archive built here. Character WHOLE has everything: a 20x30 figure (left
// 100, right 101), a 8x8 face of four cels (102, 103), two idle poses of two cels (110-113 with
// SYNC 110 and 112), a face idle (SYNC 130) and clips at SYNC 200 + 2n.
constexpr int WHOLE = 1;
constexpr int DAMAGED = 2;   // a record shorter than its fixed part
constexpr int CUT_NAME = 3;  // its name runs past the record's end
constexpr int NO_CLIPS = 4;  // clipBase 0, nothing idle
constexpr int FAR_CLIPS = 5; // clips from SYNC 32700 in steps of 100: clip 1 is past the ids
constexpr int ABSENT = 9;

constexpr int BASE = 100;
constexpr int FACE = 102;
constexpr int POSES = 110;
constexpr int FACE_IDLE = 130;
constexpr int CLIPS = 200;
constexpr int STRIDE = 2;
constexpr int LEFT_X = 10, LEFT_Y = 4, RIGHT_X = 6, RIGHT_Y = 5;
// The clips in the archive: 0 (cels 1, 2), 3 (cel 3 with the voice), 6 (cel 1), 7 (cel 2),
// 12 (two alternatives: cel 1 or cel 3). Clip 10 is missing.
constexpr int SHORT_CLIP = 0;
constexpr int SHORT_CLIP_TICKS = 20;
constexpr int VOICED_CLIP = 3;
constexpr int VOICED_CLIP_TICKS = 6;
constexpr int TWO_WAY_CLIP = 12;
constexpr int MISSING_CLIP = 10;
constexpr int VOICE = 7;
// The face's cels; every clip ends on cel 0, the resting face.
constexpr int REST = 0;

inline std::vector<uint8_t> record(int base, int face, int clipBase, int stride, int poseBase, int poses,
                                   int faceIdle, const std::string& name) {
    const int fields[13] = {base,    face,     clipBase, stride, LEFT_X, LEFT_Y,  RIGHT_X,
                            RIGHT_Y, poseBase, poses,    0,      0,      faceIdle};
    std::vector<uint8_t> bytes;
    for (int field : fields) {
        bytes.push_back(uint8_t(field & 0xFF));
        bytes.push_back(uint8_t(field >> 8));
    }
    bytes.push_back(uint8_t(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

inline std::vector<uint8_t> cels(int width, int height, std::initializer_list<uint8_t> colours) {
    std::vector<assets::TextureCelImage> loop;
    for (uint8_t colour : colours)
        loop.push_back({assets::Image8(width, height, colour), {}});
    return assets::encodeTexture({loop}, assets::masterPalette());
}

inline std::vector<uint8_t> sync(std::vector<assets::SyncSequence> alternatives) {
    return assets::encodeSync(alternatives);
}

inline std::vector<uint8_t> smallArchive() {
    using assets::Frame;
    using assets::SyncSequence;
    assets::ArchiveWriter writer;
    writer.add("POPL", WHOLE, record(BASE, FACE, CLIPS, STRIDE, POSES, 2, FACE_IDLE, "Tester"));
    std::vector<uint8_t> damaged = record(BASE, FACE, CLIPS, STRIDE, POSES, 2, FACE_IDLE, "");
    damaged.resize(20);
    writer.add("POPL", DAMAGED, damaged);
    std::vector<uint8_t> cut = record(BASE, FACE, CLIPS, STRIDE, 0, 0, 0, "Cutoff");
    cut.resize(cut.size() - 4);
    writer.add("POPL", CUT_NAME, cut);
    writer.add("POPL", NO_CLIPS, record(BASE, FACE, 0, 0, 0, 0, 0, "Still"));
    writer.add("POPL", FAR_CLIPS, record(BASE, FACE, 32700, 100, 0, 0, 0, "Far"));
    writer.add("TEX ", BASE, cels(20, 30, {40}));
    writer.add("TEX ", BASE + 1, cels(20, 30, {41}));
    writer.add("TEX ", FACE, cels(8, 8, {50, 51, 52, 53}));
    writer.add("TEX ", FACE + 1, cels(8, 8, {60, 61, 62, 63}));
    for (int k = 0; k < 2; ++k) {
        writer.add("TEX ", POSES + 2 * k, cels(20, 30, {uint8_t(70 + k), uint8_t(72 + k)}));
        writer.add("TEX ", POSES + 2 * k + 1, cels(20, 30, {uint8_t(74 + k), uint8_t(76 + k)}));
        writer.add("SYNC", POSES + 2 * k, sync({SyncSequence{0, 0, {Frame{1, 30}}}}));
    }
    writer.add("SYNC", FACE_IDLE, sync({SyncSequence{0, 0, {Frame{1, 4}, Frame{2, 4}}}}));
    writer.add("SYNC", CLIPS + STRIDE * SHORT_CLIP, sync({SyncSequence{0, 0, {Frame{1, 10}, Frame{2, 10}}}}));
    writer.add("SYNC", CLIPS + STRIDE * VOICED_CLIP,
               sync({SyncSequence{VOICE, 0, {Frame{3, VOICED_CLIP_TICKS}}}}));
    writer.add("SYNC", CLIPS + STRIDE * 6, sync({SyncSequence{0, 0, {Frame{1, 10}}}}));
    writer.add("SYNC", CLIPS + STRIDE * 7, sync({SyncSequence{0, 0, {Frame{2, 10}}}}));
    writer.add("SYNC", CLIPS + STRIDE * TWO_WAY_CLIP,
               sync({SyncSequence{0, 0, {Frame{1, 10}}}, SyncSequence{0, 0, {Frame{3, 10}}}}));
    writer.add("SYNC", 32700, sync({SyncSequence{0, 0, {Frame{1, 10}}}}));
    // A second of silence, 8-bit mono.
    writer.add("WAVE", VOICE, assets::encodeWave(std::vector<uint8_t>(22050, 0x80), 22050, 8, 1));
    return writer.bytes();
}

class CharacterTest : public pokerscreen::PokerScreenTest {
protected:
    void SetUp() override {
        PokerScreenTest::SetUp();
        app->soundPlayer = new WaveSound;
        room = openTable();
        tick(1000);
    }

    void TearDown() override {
        // The characters' views are on the room's plane, and their voices in the sound player.
        made.clear();
        delete app->soundPlayer;
        app->soundPlayer = nullptr;
        PokerScreenTest::TearDown();
    }

    void useSmallArchive() {
        const std::vector<uint8_t> bytes = smallArchive();
        writeFile("chars/pokrchar.prf", std::string(bytes.begin(), bytes.end()));
    }

    // The archive the build generated, where the game would find it.
    void useGeneratedArchive() {
        std::filesystem::create_directories(path("chars"));
        std::filesystem::create_symlink(YARLO_CHARACTER_ARCHIVE, path("chars/pokrchar.prf"));
    }

    // A character the fixture deletes before the room.
    PokerCharacter& make(int seat, int id) {
        made.emplace_back(new PokerCharacter(seat, id, casino));
        return *made.back();
    }

    // The live clock and the frame both at tick t.
    void tick(int t) {
        backend().now = (uint64_t(t) * 50 + 2) / 3;
        at(t);
        now = t;
    }

    // The frames after the current one up to tick t: the room's scripts, then every animated view.
    void runTo(int t) {
        while (now < t) {
            tick(now + 1);
            theGame->currentRoom->update();
        }
    }

    // Frames until the script is woken (at most a minute of them); answers the tick it was woken at.
    int runUntilCued(const WatchedScript& script) {
        const int limit = now + 3600;
        while (!script.cued() && now < limit)
            runTo(now + 1);
        return script.cued() ? script.wakeTick : -1;
    }

    static bool clipPlays(const PokerCharacter& c) { return c.clipView && c.clipView->cycler != nullptr; }

    FakeCasino casino;
    pokerscreen::FeltRoom* room = nullptr;
    std::vector<std::unique_ptr<PokerCharacter>> made;
    int now = 0;
};

} // namespace characters
