/*
 * Plays cel sequences, given as lists of 16-bit words, on a real view and checks which cel shows
 * at each tick. The fixture adds sequences and silent sounds to the archives in memory and gives
 * the view a cycler that wakes a waiting script when it ends. Tests queue words directly with
 * enqueue() or draw them from a resource with play(), then run() moves the clock and records the
 * cels. Frame clock and live clock move together, because frames are timed by the one and sounds
 * by the other. Once the last sequence is over the view drops its cycler, so a test that goes on
 * needs a new one.
 */
#include "support/ScreenFixture.h"

#include "engine/RandomPool.h"
#include "engine/SequenceCycler.h"
#include "engine/SoundCue.h"
#include "engine/View.h"
#include "engine/WaveSound.h"

#include <gtest/gtest.h>

namespace {

using namespace screen;

constexpr int CLIP = 600;      // two sequences
constexpr int TRUNCATED = 601; // counts three, holds two and a half
constexpr int NO_SEQUENCES = 602;
constexpr int TOO_SHORT = 603; // one byte
constexpr int MISSING = 604;
// Sounds: a short one and a long one (22050 Hz, 8 bits, mono).
constexpr int SHORT_SOUND = 7;
constexpr int LONG_SOUND = 9;

using Words = std::vector<uint16_t>;

std::vector<uint8_t> bytesOf(const Words& words, size_t cut = 0) {
    std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(words.data()),
                               reinterpret_cast<const uint8_t*>(words.data() + words.size()));
    // Dropping bytes from the end makes a resource that stops inside a word; cut may not exceed
    // the size. One word with a cut of 1 leaves a single byte.
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// Sound, end cel, frames, then the frames' (cel, ticks).
const Words FIRST = {0xFFFF, 0, 2, 1, 3, 2, 2};
// No sound, end cel 2, and one frame that shows cel 1 for 4 ticks. FIRST shows cel 1 for 3 ticks
// and cel 2 for 2, then leaves cel 0.
const Words SECOND = {0xFFFF, 2, 1, 1, 4};

std::vector<uint8_t> syncArchive() {
    assets::ArchiveWriter writer;
    // The count comes first and the sequences follow without offsets. A sequence takes 3 words
    // plus 2 for each frame, so FIRST is 7 long and SECOND 5.
    Words clip = {2};
    clip.insert(clip.end(), FIRST.begin(), FIRST.end());
    clip.insert(clip.end(), SECOND.begin(), SECOND.end());
    writer.add("SYNC", CLIP, bytesOf(clip));
    Words truncated = clip;
    truncated[0] = 3;
    // The third sequence announces three frames, which would take 9 words, but holds the words of
    // one.
    truncated.insert(truncated.end(), {0xFFFF, 0, 3, 1, 1});
    writer.add("SYNC", TRUNCATED, bytesOf(truncated));
    writer.add("SYNC", NO_SEQUENCES, bytesOf(Words{0}));
    writer.add("SYNC", TOO_SHORT, bytesOf(Words{1}, 1));
    // 0x80 is silence in 8-bit samples. 2205 of them last a tenth of a second, and the 22050 below
    // a full second; the differing sizes also let soundingBytes() tell the two apart.
    writer.add("WAVE", SHORT_SOUND, assets::encodeWave(std::vector<uint8_t>(2205, 0x80), 22050, 8, 1));
    writer.add("WAVE", LONG_SOUND, assets::encodeWave(std::vector<uint8_t>(22050, 0x80), 22050, 8, 1));
    return writer.bytes();
}

// The hook returns this whatever bound it is given, so a test can also force a draw past the last
// sequence.
int16_t chosenDraw = 0;

class SequenceCyclerTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The library of the base fixture is replaced before open(), so that pictures and
        // sequences are both found.
        delete hooks.library;
        hooks.library = memory.library({archive(), syncArchive()});
        app->soundPlayer = new WaveSound;
        setRandomBelowHook([](int16_t, void*) { return chosenDraw; }, nullptr);
        open();
        view = new View;
        view->setPicture(THREE_CELS);
        view->init();
        // Never attached, so a wake tick other than 0 can come only from the cycler's end; ended()
        // relies on this.
        waiting = new Script;
        cycler = new SequenceCycler(waiting);
        view->setCycler(cycler);
        tick(1000);
    }
    // The view goes before the script, since a cycler still in it points to that script. The
    // random hook and the sounds switch are global and are put back for the tests that follow.
    void TearDown() override {
        delete view;
        delete waiting;
        delete app->soundPlayer;
        app->soundPlayer = nullptr;
        gameSoundsOn = 1;
        setRandomBelowHook(nullptr, nullptr);
        ScreenTest::TearDown();
    }
    // The live clock and the frame both at tick t.
    void tick(int t) {
        // A tick is 50/3 milliseconds. Rounding up lands inside the tick and not just before it:
        // tick 1000 begins at 16666.67 and gives 16667.
        backend().now = (uint64_t(t) * 50 + 2) / 3;
        ASSERT_EQ(theGame->clockNow(), t);
        at(t);
    }
    // The view's cel after the update of each tick from..to; -1 once the cycler is gone.
    std::vector<int> run(int from, int to) {
        std::vector<int> cels;
        for (int t = from; t <= to; ++t) {
            tick(t);
            if (!view->cycler) {
                cels.push_back(-1);
                continue;
            }
            view->doit();
            cels.push_back(view->cel());
        }
        return cels;
    }
    bool ended() const { return view->cycler == nullptr && waiting->wakeTick != 0; }
    bool playing() const { return app->soundPlayer->isPlaying(); }
    // Updates from tick `from` while the sound plays, each showing the held cel; answers the first
    // tick at which it has ended.
    int playingUntil(int from) {
        // The loop stops before updating the view at the tick where the sound is over, so the
        // caller can check that update by itself. The bound of 200 ticks keeps a sound that never
        // ends from hanging the test.
        const int held = view->cel();
        int t = from;
        for (; t < from + 200; ++t) {
            tick(t);
            if (!playing())
                break;
            view->doit();
            EXPECT_EQ(view->cel(), held) << "tick " << t;
            EXPECT_NE(view->cycler, nullptr) << "tick " << t;
        }
        return t;
    }
    // The bytes of the sound the voice plays now, 0 when none.
    size_t soundingBytes() {
        const platform::headless::SoundEvent* sounding = backend().sound.sounding();
        return sounding ? sounding->bytes : 0;
    }

    View* view = nullptr;
    Script* waiting = nullptr;
    SequenceCycler* cycler = nullptr;
};

TEST_F(SequenceCyclerTest, EachFrameShowsForItsTicksThenTheEndCelStaysAndTheScriptWakes) {
    cycler->enqueue(FIRST.data());
    // Cel 1 covers 1000 to 1002 and cel 2 covers 1003 and 1004. The update at 1005 sets end cel 0
    // and ends the cycler, so -1 follows at 1006.
    EXPECT_EQ(run(1000, 1006), (std::vector<int>{1, 1, 1, 2, 2, 0, -1}));
    EXPECT_TRUE(ended());
    EXPECT_EQ(waiting->wakeTick, 1005);
}

TEST_F(SequenceCyclerTest, ALateUpdatePassesSeveralFramesAtOnce) {
    cycler->enqueue(FIRST.data());
    EXPECT_EQ(run(1000, 1000), std::vector<int>{1});
    // The first frame was over at 1003, so 1004 falls in the second, which lasts until 1005. By
    // 1009 that is over too and the end cel shows.
    EXPECT_EQ(run(1004, 1004), std::vector<int>{2});
    EXPECT_EQ(run(1009, 1009), std::vector<int>{0});
    EXPECT_TRUE(ended());
}

TEST_F(SequenceCyclerTest, TheNextSequenceStartsInTheUpdateThatEndsOneAndKeepsItsEndCel) {
    const Words keeps = {0xFFFF, 0xFFFF, 1, 0xFFFF, 2}; // shows and keeps the end cel before it
    cycler->enqueue(SECOND.data());
    cycler->enqueue(keeps.data());
    EXPECT_EQ(cycler->queued, 2);
    // SECOND: cel 1 for 4 ticks, end cel 2; then the keeping one shows end cel 2 for 2 ticks.
    EXPECT_EQ(run(1000, 1007), (std::vector<int>{1, 1, 1, 1, 2, 2, 2, -1}));
    EXPECT_TRUE(ended());
}

TEST_F(SequenceCyclerTest, TheLastFrameIsHeldWhileTheSequencesSoundPlaysThroughTheGamesCue) {
    // Cel 2 for one tick, then end cel 0. The frame is over at 1001, so what keeps cel 2 after
    // that is the sound.
    const Words withSound = {LONG_SOUND, 0, 1, 2, 1};
    cycler->enqueue(withSound.data());
    run(1000, 1000);
    EXPECT_EQ(soundingBytes(), 22050u);
    const int end = playingUntil(1001);
    EXPECT_GT(end, 1050) << "a second of sound";
    // The update of the tick the sound has ended leaves the end cel and ends the cycler.
    EXPECT_EQ(run(end, end), std::vector<int>{0});
    EXPECT_TRUE(ended());
}

TEST_F(SequenceCyclerTest, WithoutFramesCelZeroShowsWhileItsOwnCuePlaysThenTheEndCel) {
    SoundCue cue(nullptr);
    cycler->setSoundCue(&cue);
    // Zero frames: there is no cel to hold, so cel 0 stands in until the sound has ended, and then
    // end cel 2.
    const Words onlySound = {SHORT_SOUND, 2, 0};
    cycler->enqueue(onlySound.data());
    EXPECT_EQ(run(1000, 1003), (std::vector<int>{0, 0, 0, 0}));
    // Read at tick 1003, inside the six ticks that 2205 samples last.
    EXPECT_EQ(soundingBytes(), 2205u);
    EXPECT_EQ(cue.soundNumber, SHORT_SOUND);
    const int end = playingUntil(1004);
    EXPECT_EQ(run(end, end), std::vector<int>{2});
    EXPECT_TRUE(ended());
}

TEST_F(SequenceCyclerTest, SoundsOffOrNumbersOfOneAndNoSoundDoNotHoldTheFrames) {
    gameSoundsOn = 0;
    const Words silenced = {LONG_SOUND, 0, 1, 2, 1};
    cycler->enqueue(silenced.data());
    EXPECT_EQ(run(1000, 1002), (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(soundingBytes(), 0u);

    gameSoundsOn = 1;
    // The first cycler ended in the run above and the view has dropped it, so the rest needs a new
    // one.
    cycler = new SequenceCycler(waiting);
    view->setCycler(cycler);
    // Something else plays: not the cycler's to wait for.
    app->soundPlayer->play(LONG_SOUND, nullptr, 0);
    for (uint16_t number : {uint16_t(0), uint16_t(1), uint16_t(0xFFFF)}) {
        const Words quiet = {number, 0, 1, 2, 1};
        // The words are gone at the end of each pass, long before run() plays them, so the queue
        // must hold a copy of its own.
        cycler->enqueue(quiet.data());
    }
    EXPECT_EQ(run(1003, 1007), (std::vector<int>{2, 2, 2, 0, -1}));
    EXPECT_EQ(soundingBytes(), 22050u);
}

TEST_F(SequenceCyclerTest, AnEleventhSequenceIsDroppedAndThePlayingOneIsKept) {
    const Words one = {0xFFFF, 0, 1, 1, 1};
    const Words other = {0xFFFF, 0, 1, 2, 1};
    cycler->enqueue(other.data());
    run(1000, 1000);
    ASSERT_EQ(view->cel(), 2);
    // The playing sequence still counts in the ring. Nine of these fill it up to ten, and the
    // tenth, the eleventh in all, is dropped.
    for (int i = 0; i < 10; ++i)
        cycler->enqueue(one.data());
    EXPECT_EQ(cycler->queued, SequenceCycler::RING_SIZE);
    // Word 3 is the cel of the first frame, after the sound, the end cel and the frame count.
    EXPECT_EQ(cycler->current[3], 2) << "the one playing was not overwritten";
    // Ten sequences of one tick each, each ending into the next: cels 1, then the end.
    std::vector<int> cels = run(1001, 1011);
    EXPECT_EQ(cels, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, -1}));
}

TEST_F(SequenceCyclerTest, PlayQueuesTheSequenceDrawnFromTheResource) {
    // Draws count from 0, so 1 picks SECOND: cel 1 for 4 ticks, then end cel 2.
    chosenDraw = 1;
    cycler->play(CLIP);
    ASSERT_EQ(cycler->queued, 1);
    EXPECT_EQ(run(1000, 1005), (std::vector<int>{1, 1, 1, 1, 2, -1}));
}

TEST_F(SequenceCyclerTest, DamagedOrEmptyResourcesQueueNothingAndTheCyclerEnds) {
    fixtures::TraceCapture traces;
    struct Case {
        int number;
        int16_t draw;
    } cases[] = {{TRUNCATED, 2}, {TRUNCATED, 3}, {NO_SEQUENCES, 0}, {TOO_SHORT, 0}, {MISSING, 0}};
    for (const Case& c : cases) {
        chosenDraw = c.draw;
        cycler->play(c.number);
        EXPECT_EQ(cycler->queued, 0) << c.number << " drawn " << c.draw;
    }
    EXPECT_TRUE(traces.contains("lies outside the resource"));
    // A sequence inside a damaged resource still plays.
    chosenDraw = 0;
    cycler->play(TRUNCATED);
    EXPECT_EQ(cycler->queued, 1);
    // flush() ends the cycler at once, without waiting for an update of the view.
    cycler->flush();
    EXPECT_TRUE(ended());
}

TEST_F(SequenceCyclerTest, AnEmptyCyclerEndsAtItsFirstUpdate) {
    EXPECT_EQ(run(1000, 1001), (std::vector<int>{0, -1}));
    EXPECT_TRUE(ended());
}

TEST_F(SequenceCyclerTest, FlushStopsTheSoundLeavesTheEndCelAndEnds) {
    const Words withSound = {LONG_SOUND, 2, 2, 1, 10, 0, 10};
    cycler->enqueue(withSound.data());
    cycler->enqueue(FIRST.data());
    run(1000, 1001);
    ASSERT_EQ(view->cel(), 1);
    ASSERT_TRUE(playing());
    cycler->flush();
    EXPECT_FALSE(playing());
    EXPECT_EQ(soundingBytes(), 0u);
    // End cel 2 belongs to the sequence that was playing. The queued FIRST is thrown away unseen,
    // or its end cel 0 would show.
    EXPECT_EQ(view->cel(), 2);
    EXPECT_TRUE(ended());
}

} // namespace
