// A "SYNC" resource from the fuzzer's bytes, played by a sequence cycler on a view of four cels: every
// play is checked against a reading of the bytes made here, the ring after every update, and the
// cycler must end once every queued frame and sound has had its time.
#include "FuzzSupport.h"

#include "assets/ArchiveWriter.h"
#include "engine/Game.h"
#include "engine/LittleEndian.h"
#include "engine/PokerApp.h"
#include "engine/RandomPool.h"
#include "engine/Script.h"
#include "engine/SequenceCycler.h"
#include "engine/SoundCue.h"
#include "engine/View.h"
#include "engine/WaveSound.h"
#include "platform/Paths.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/ResourceFixtures.h"

#include <climits>
#include <cstring>
#include <stdlib.h>
#include <unistd.h>

namespace {

using namespace fuzz::sync;
using fuzz::require;

constexpr long MOST_TICKS = 50'000'000;

// What every run shares, made once: the headless clock and voice, an application with its sound player
// and a game object whose live clock the cycler reads.
struct Surroundings {
    Surroundings() {
        // Settings are only read, from a folder that is gone by the first run (libFuzzer ends without
        // running exit handlers): every setting is its default.
        char folder[] = "/tmp/yarlo-fuzz-sync-XXXXXX";
        require(mkdtemp(folder) != nullptr, "a scratch folder for the settings");
        platform::setProgramFolder(std::string(folder) + "/");
        session.backend.busyWaitLimit = INT_MAX;
        session.backend.timeLimit = 0;
        app = new PokerApp(nullptr);
        theApp = app;
        app->soundPlayer = new WaveSound;
        theGame = new Game;
        const assets::Palette256 colours = fuzz::spreadColours();
        std::vector<assets::TextureCelImage> cels;
        for (int c = 0; c < CEL_COUNT; ++c)
            cels.push_back({fuzz::patterned(6, 6, 30 + c, 1), {}});
        assets::ArchiveWriter writer;
        writer.add("TEX ", CELS, assets::encodeTexture({cels}, colours));
        writer.add("WAVE", SOUND, assets::encodeWave(std::vector<uint8_t>(2205, 0x80), 22050, 8, 1));
        archive = writer.bytes();
        rmdir(folder);
    }
    platform::headless::HeadlessSession session;
    PokerApp* app = nullptr;
    std::vector<uint8_t> archive;
};

Surroundings& surroundings() {
    static Surroundings* kept = new Surroundings;
    return *kept;
}

int16_t scriptedDraw(int16_t bound, void* context) {
    return int16_t(*static_cast<const uint16_t*>(context) % uint16_t(bound));
}

// The sequence a play with that draw must queue, read here from the bytes; empty when none.
std::vector<uint16_t> chosenSequence(const uint8_t* bytes, long size, uint16_t draw) {
    if (size < 2)
        return {};
    const int count = readLittle16(bytes);
    if (count == 0 || count > INT16_MAX)
        return {};
    const int chosen = draw % count;
    long at = 2;
    for (int i = 0;; ++i) {
        if (at + 6 > size)
            return {};
        const long frames = readLittle16(bytes + at + 4);
        if (at + 6 + 4 * frames > size)
            return {};
        if (i == chosen) {
            std::vector<uint16_t> words;
            for (long w = 0; w < 3 + 2 * frames; ++w)
                words.push_back(readLittle16(bytes + at + 2 * w));
            if (frames == 0)
                words.insert(words.end(), {0, 0});
            return words;
        }
        at += 6 + 4 * frames;
    }
}

// The longest a queued sequence can take: its frames and the sound it may wait for.
long ticksOf(const std::vector<uint16_t>& sequence) {
    long ticks = 2 + SOUND_TICKS;
    for (size_t frame = 3; frame + 1 < sequence.size(); frame += 2)
        ticks += sequence[frame + 1] + 1;
    return ticks;
}

void requireRingInOrder(const SequenceCycler& cycler, const View& view) {
    require(cycler.queued >= 0 && cycler.queued <= SequenceCycler::RING_SIZE, "at most ten are queued");
    require(cycler.readIndex >= 0 && cycler.readIndex < SequenceCycler::RING_SIZE && cycler.writeIndex >= 0 &&
                cycler.writeIndex < SequenceCycler::RING_SIZE,
            "the ring positions lie in the ring");
    require((cycler.readIndex + cycler.queued) % SequenceCycler::RING_SIZE == cycler.writeIndex,
            "the queued sequences run from the read position to the write position");
    for (int i = 0; i < SequenceCycler::RING_SIZE; ++i) {
        const int age = (i - cycler.readIndex + SequenceCycler::RING_SIZE) % SequenceCycler::RING_SIZE;
        require((cycler.ring[i] != nullptr) == (age < cycler.queued), "exactly the queued slots hold copies");
    }
    require(!cycler.current || cycler.current == cycler.ring[cycler.readIndex],
            "the one playing is the oldest");
    require((cycler.sequenceStart > 0) == (cycler.current != nullptr),
            "a sequence plays exactly while current");
    if (cycler.current) {
        const int frames = cycler.current[2];
        require(cycler.frameIndex >= 0 && cycler.frameIndex < (frames > 0 ? frames : 1),
                "the frame shown is one of the sequence's");
    }
    const int shown = cycler.currentCel < 0                ? 0
                      : cycler.currentCel > view.lastCel() ? view.lastCel()
                                                           : cycler.currentCel;
    require(view.cel() == shown, "the view shows the cel the cycler gave it, within its cels");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < CONTROL_BYTES || size > 64 * 1024)
        return 0;
    Surroundings& kept = surroundings();
    kept.session.backend.now = platform::headless::HeadlessBackend::START_MILLISECONDS;
    kept.session.backend.clockReadsSinceSleep = 0;
    theGame->frameTick = theGame->clockNow();
    const uint8_t* sync = data + CONTROL_BYTES;
    const long syncSize = long(size) - CONTROL_BYTES;

    fixtures::TestApplication hooks;
    fixtures::MemoryArchives memory;
    assets::ArchiveWriter fuzzed;
    fuzzed.add("SYNC", SEQUENCES, std::vector<uint8_t>(sync, sync + syncSize));
    hooks.library = memory.library({kept.archive, fuzzed.bytes()});
    {
        SoundCue cue(hooks.library);
        Script waiting;
        View* view = new View;
        view->setPicture(CELS);
        view->init();
        auto* cycler = new SequenceCycler(&waiting);
        cycler->setSoundCue(&cue);
        view->setCycler(cycler);
        require(view->lastCel() == CEL_COUNT - 1, "the view holds the picture's cels");

        uint16_t draw = 0;
        setRandomBelowHook(scriptedDraw, &draw);
        long longest = 0;
        const int plays = data[PLAYS] % 12 + 1;
        for (int i = 0; i < plays; ++i) {
            const int d = DRAWS + 2 * (i % DRAW_COUNT);
            draw = uint16_t(data[d] | data[d + 1] << 8);
            const std::vector<uint16_t> expected = chosenSequence(sync, syncSize, draw);
            const int before = cycler->queued;
            const int slot = cycler->writeIndex;
            cycler->play(SEQUENCES);
            const bool fits = !expected.empty() && before < SequenceCycler::RING_SIZE;
            require(cycler->queued == before + (fits ? 1 : 0),
                    "a play queues the chosen sequence when it is whole");
            if (fits) {
                require(std::memcmp(cycler->ring[slot], expected.data(), expected.size() * 2) == 0,
                        "the queued copy is the chosen sequence");
                longest += ticksOf(expected);
            }
            requireRingInOrder(*cycler, *view);
        }
        setRandomBelowHook(nullptr, nullptr);

        // Updates one step apart, then steps long enough for whatever is left. Each of those ends at
        // least one sequence; sequences too long for the tick clock to pass twenty times are not waited for.
        const int step = data[STEP] % 8 + 1;
        const long longStep = longest + 1 < MOST_TICKS ? longest + 1 : MOST_TICKS;
        bool ended = false;
        for (int update = 1; update <= 64 + 2 * SequenceCycler::RING_SIZE && !ended; ++update) {
            const long ticks = update <= 64 ? step : longStep;
            kept.session.backend.advance(uint64_t(ticks) * 50 / 3 + 1);
            if (update == data[FLUSH_AT] && cycler->hasWorkLeft()) {
                cycler->flush();
                require(view->cycler == nullptr, "a flush ends a cycler with work left");
                ended = true;
                break;
            }
            cycler->update();
            ended = view->cycler == nullptr;
            if (!ended)
                requireRingInOrder(*cycler, *view);
        }
        require(ended || longest >= MOST_TICKS,
                "the cycler ends once every frame and sound has had its time");
        require(view->cel() >= 0 && view->cel() <= view->lastCel(), "the end cel is one of the view's");
        delete view;
    }
    stopAllSounds();
    delete hooks.library;
    return 0;
}
