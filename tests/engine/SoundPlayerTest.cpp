/*
 * Plays silent sounds of known length on a headless voice and checks the ticks promised, the
 * events on the device and the references held in the resource cache. A sound holds one reference
 * from its start until it is stopped or the idle step finds it over, and the device is opened and
 * closed around each sound. The player is tested by itself, then through cues, which add the
 * game's switch, a loop count and a waiting script. The last test runs the whole program, where a
 * room drives the sounds frame by frame and a record keeps what happened for the checks
 * afterwards.
 */
#include "engine/WaveSound.h"
#include "support/EngineTest.h"

#include "assets/ArchiveWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/IniFile.h"
#include "engine/ResourceCacheEntry.h"
#include "engine/RoomBase.h"
#include "engine/Script.h"
#include "engine/SoundCue.h"
#include "engine/TickTimer.h"
#include "engine/WaveResource.h"
#include "support/ResourceFixtures.h"

#include <string>
#include <vector>

using assets::ArchiveWriter;
using fixtures::MemoryArchives;
using fixtures::TestApplication;
using fixtures::TraceCapture;
using platform::headless::SoundEvent;
using Kind = platform::headless::SoundEvent::Kind;

namespace {

constexpr int HALF_SECOND = 1; // 22050 Hz 8-bit mono, 11025 frames: 45 ticks a pass
constexpr int STEREO = 2;      // 44100 Hz 16-bit stereo, 4410 frames: 21 ticks a pass
constexpr int UNPLAYABLE = 3;  // 24-bit
constexpr int NO_SAMPLES = 4;  // an empty data chunk

std::vector<uint8_t> soundArchive() {
    ArchiveWriter writer;
    writer.add("WAVE", HALF_SECOND, assets::encodeWave(std::vector<uint8_t>(11025, 0x80), 22050, 8, 1));
    // 4410 frames of 2 channels with 2 bytes each give 17640 bytes. Silence is 0 in 16-bit
    // samples, but 0x80 in 8-bit ones.
    writer.add("WAVE", STEREO, assets::encodeWave(std::vector<uint8_t>(4410 * 4, 0), 44100, 16, 2));
    writer.add("WAVE", UNPLAYABLE, assets::encodeWave(std::vector<uint8_t>(300, 0), 22050, 24, 1));
    writer.add("WAVE", NO_SAMPLES, assets::encodeWave({}, 22050, 8, 1));
    return writer.bytes();
}

// Drops times and formats so that the order of device calls can be compared as a plain list.
std::vector<Kind> kinds(const std::vector<SoundEvent>& events) {
    std::vector<Kind> result;
    for (const SoundEvent& event : events)
        result.push_back(event.kind);
    return result;
}

class SoundPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        theApp = new PokerApp(nullptr);
        app.library = memory.library({soundArchive()});
        // The player reads the Sound setting when it is built, so the application with its
        // settings has to exist first.
        theApp->soundPlayer = new WaveSound;
    }
    void TearDown() override {
        // A test may end with a sound still playing. The player goes first, while the library
        // whose cache entry it holds is still there.
        delete theApp->soundPlayer;
        theApp->soundPlayer = nullptr;
        delete app.library;
        app.library = nullptr;
        delete theApp;
        theApp = nullptr;
        gameSoundsOn = 1;
        EngineTest::TearDown();
    }

    WaveSound& player() { return *theApp->soundPlayer; }
    platform::headless::HeadlessSound& voice() { return backend().sound; }
    // Sets the clock to the first moment of the tick, so that checks just before and at a sound's
    // end are exact.
    void toTick(int tick) { backend().now = TickTimer::startOfTick(tick); }
    // Gives the number of holders of a cached resource. 0 means it is in the cache but nobody
    // holds it, -1 that it has no entry.
    int references(int id) {
        for (int i = 0; i < app.library->cache.count; ++i) {
            auto* entry = static_cast<ResourceCacheEntry*>(app.library->cache.items[i]);
            if (entry->resource->id == id)
                return entry->count;
        }
        return -1;
    }

    TestApplication app;
    MemoryArchives memory;
};

TEST_F(SoundPlayerTest, LengthsAndLoopsCountOnTheClock) {
    struct Case {
        int sound, loops, ticks;
        platform::SoundFormat format;
        size_t bytes;
    };
    // The loop count is the number of repeats after the first pass: 2 loops of 45 ticks make 3 x
    // 45 = 135. A pass counts 15 ticks more than its samples last, as 11025 frames at 22050 Hz
    // take 30 ticks and are counted as 45.
    const Case cases[] = {
        {HALF_SECOND, 0, 45, {22050, 1, 8}, 11025},
        {HALF_SECOND, 2, 135, {22050, 1, 8}, 11025},
        {STEREO, 0, 21, {44100, 2, 16}, 4410 * 4},
        {STEREO, 1, 42, {44100, 2, 16}, 4410 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sound) + " with loops " + std::to_string(c.loops));
        const int start = soundClockNow();
        EXPECT_EQ(player().play(c.sound, nullptr, c.loops), c.ticks);
        const SoundEvent* played = voice().sounding();
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->format.rate, c.format.rate);
        EXPECT_EQ(played->format.channels, c.format.channels);
        EXPECT_EQ(played->format.bitsPerSample, c.format.bitsPerSample);
        EXPECT_EQ(played->bytes, c.bytes);
        EXPECT_EQ(played->loops, c.loops);
        EXPECT_EQ(references(c.sound), 1);

        // One tick before the end the player still counts the sound as playing, though the samples
        // ran out earlier: in the first case at tick 30 of 45.
        toTick(start + c.ticks - 1);
        EXPECT_TRUE(player().isPlaying());
        // What the voice plays ends within the margin the clock allows.
        EXPECT_EQ(voice().sounding(), nullptr);
        toTick(start + c.ticks);
        EXPECT_FALSE(player().isPlaying());
        // Reaching the end does not release the resource by itself; stop() or the idle step does.
        player().stop();
        EXPECT_EQ(references(c.sound), 0);
    }
}

TEST_F(SoundPlayerTest, AnEndlessSoundPlaysUntilStoppedAndHasNoLengthToWaitFor) {
    // The 0 means there is no length to wait for. Failed plays return 0 as well, so a caller
    // cannot tell from it whether anything sounds.
    EXPECT_EQ(player().play(HALF_SECOND, nullptr, -1), 0);
    ASSERT_NE(voice().sounding(), nullptr);
    EXPECT_EQ(voice().sounding()->loops, -1);
    backend().advance(3600 * 1000);
    EXPECT_TRUE(player().isPlaying());
    EXPECT_NE(voice().sounding(), nullptr);
    // The qualified name runs Application's own idle step, where ended sounds are closed. An
    // endless one must be left alone there, even after an hour.
    theApp->Application::idle();
    EXPECT_EQ(voice().count(Kind::Stop), 0);

    stopAllSounds();
    EXPECT_FALSE(player().isPlaying());
    EXPECT_EQ(voice().sounding(), nullptr);
    // Stop has to come before Close, as the buffer is still playing.
    EXPECT_EQ(kinds(voice().events), (std::vector<Kind>{Kind::Open, Kind::Play, Kind::Stop, Kind::Close}));
    EXPECT_EQ(references(HALF_SECOND), 0);
}

TEST_F(SoundPlayerTest, ASecondSoundStopsTheFirstAtOnce) {
    player().play(HALF_SECOND, nullptr, 0);
    backend().advance(100);
    EXPECT_EQ(player().play(STEREO, nullptr, 0), 21);
    // The device is closed and opened again, since the second sound has another rate, width and
    // channel count.
    EXPECT_EQ(kinds(voice().events),
              (std::vector<Kind>{Kind::Open, Kind::Play, Kind::Stop, Kind::Close, Kind::Open, Kind::Play}));
    // The stop of the first and the opening for the second carry the same time: the player does
    // not wait for the first to run out.
    EXPECT_EQ(voice().events[2].at, voice().events[4].at);
    EXPECT_EQ(references(HALF_SECOND), 0);
    EXPECT_EQ(references(STEREO), 1);
    EXPECT_EQ(voice().sounding()->format.channels, 2);
}

TEST_F(SoundPlayerTest, TheIdleStepClosesTheDeviceOnceTheSoundHasEnded) {
    theApp->Application::idle(); // nothing plays: harmless
    EXPECT_TRUE(voice().events.empty());
    const int start = soundClockNow();
    player().play(HALF_SECOND, nullptr, 0);
    // The samples ended at tick 30, but the player's count runs to 45, so the idle step at 44 must
    // leave the device open and the resource held.
    toTick(start + 44);
    theApp->Application::idle();
    EXPECT_TRUE(voice().isOpen);
    EXPECT_EQ(references(HALF_SECOND), 1);
    toTick(start + 45);
    theApp->Application::idle();
    EXPECT_FALSE(voice().isOpen);
    EXPECT_EQ(player().currentSound, nullptr);
    EXPECT_EQ(references(HALF_SECOND), 0);
    // A further idle step finds nothing to close and must not touch the device again.
    const size_t events = voice().events.size();
    theApp->Application::idle();
    EXPECT_EQ(voice().events.size(), events);
}

TEST_F(SoundPlayerTest, NothingPlaysForMissingUnplayableOrEmptySounds) {
    TraceCapture traces;
    EXPECT_EQ(player().play(UNPLAYABLE, nullptr, 0), 0);
    EXPECT_EQ(references(UNPLAYABLE), 0);
    EXPECT_EQ(player().play(99, nullptr, 0), 0);
    // A missing resource still gets a cache entry, so the answer is 0 and not -1: the entry is
    // there and has been released.
    EXPECT_EQ(references(99), 0);
    const int cached = app.library->cache.count;
    EXPECT_EQ(player().play(0, nullptr, 0), 0);
    // Number 0 is turned away before any lookup, so the cache does not grow.
    EXPECT_EQ(app.library->cache.count, cached);
    EXPECT_TRUE(voice().events.empty());

    // This sound is found and has a playable format but no data. It is refused with a trace before
    // the device is opened.
    EXPECT_EQ(player().play(NO_SAMPLES, nullptr, 0), 0);
    EXPECT_EQ(traces.count("No Samples.\n"), 1);
    EXPECT_EQ(references(NO_SAMPLES), 0);
    EXPECT_EQ(player().currentSound, nullptr);
    EXPECT_TRUE(voice().events.empty());
}

TEST_F(SoundPlayerTest, DeviceErrorsStopTheSoundAtOnce) {
    struct Case {
        bool refuseOpen, refusePlay;
        const char* trace;
        std::vector<Kind> events;
    };
    // A refused opening is still recorded as Open, but there is nothing to close after it. When
    // the write is refused the device is already open, so it is stopped and closed.
    const Case cases[] = {
        {true, false, "waveOutOpen error.\n", {Kind::Open}},
        {false, true, "waveOutWrite error.\n", {Kind::Open, Kind::Stop, Kind::Close}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        TraceCapture traces;
        voice().events.clear();
        // Both flags are set in each case, which also clears the one left from the case before.
        voice().refuseOpen = c.refuseOpen;
        voice().refusePlay = c.refusePlay;
        EXPECT_EQ(player().play(HALF_SECOND, nullptr, 0), 0);
        EXPECT_EQ(traces.count(c.trace), 1);
        EXPECT_EQ(kinds(voice().events), c.events);
        EXPECT_EQ(player().currentSound, nullptr);
        EXPECT_EQ(references(HALF_SECOND), 0);
        EXPECT_FALSE(player().isPlaying());
    }
}

TEST_F(SoundPlayerTest, TheSoundSettingSwitchesThePlayerOnOrOff) {
    struct Case {
        const char* value;
        int enabled;
    };
    for (const Case& c :
         {Case{"On", 1}, Case{"on", 1}, Case{"ON", 1}, Case{"Off", 0}, Case{"No", 0}, Case{"Onion", 0}}) {
        SCOPED_TRACE(c.value);
        // The setting is written before the player is built, since a player reads it only then.
        // Case does not matter, but the whole word does: Onion leaves the sound off.
        theApp->settings->writeString("Sound", c.value);
        WaveSound sound;
        EXPECT_EQ(sound.enabled, c.enabled);
        EXPECT_EQ(sound.play(HALF_SECOND, nullptr, 0), c.enabled ? 45 : 0);
        EXPECT_EQ(voice().count(Kind::Open), c.enabled);
        // The voice is shared by all cases, so its events are cleared for the next one to count
        // its own openings.
        voice().events.clear();
    }
}

TEST_F(SoundPlayerTest, CuesObeyTheGameSoundsSwitchUnlessForced) {
    SoundCue cue(nullptr);
    SoundCue forced(nullptr);
    forced.force = 1;
    // A cue built without a library uses the application's.
    EXPECT_EQ(cue.library, app.library);

    gameSoundsOn = 0;
    EXPECT_EQ(cue.play(HALF_SECOND, 0, nullptr), 0);
    // The number is stored even when the switch keeps the cue silent, which lets a later play with
    // -1 use it.
    EXPECT_EQ(cue.soundNumber, HALF_SECOND);
    EXPECT_TRUE(voice().events.empty());
    EXPECT_EQ(forced.play(STEREO, 0, nullptr), 21);

    gameSoundsOn = 1;
    cue.setLoops(2);
    // Two loops make three passes of 45 ticks. The count is then reset, so the same call further
    // down gives 45.
    EXPECT_EQ(cue.play(-1, 0, nullptr), 135); // its own number, with the loops of this play only
    EXPECT_EQ(cue.loops, 0);
    EXPECT_EQ(cue.play(-1, 0, nullptr), 45);
    cue.setLoops(2);
    gameSoundsOn = 0;
    cue.play(-1, 0, nullptr); // not played, but the loops are spent all the same
    EXPECT_EQ(cue.loops, 0);
}

TEST_F(SoundPlayerTest, AScriptGivenToACueWaitsUntilTheSoundEnds) {
    Game game;
    // A script's wake is counted from the game's frame time, so the cue needs a current game here.
    theGame = &game;
    const int frame = game.frameTime();
    ASSERT_GT(frame, 0);
    SoundCue cue(nullptr);
    Script waiting;
    EXPECT_EQ(cue.play(HALF_SECOND, 0, &waiting), 45);
    // The script sleeps for the length that play() returns: 45 ticks from this frame.
    EXPECT_EQ(waiting.wakeTick, frame + 45);
    gameSoundsOn = 0;
    EXPECT_EQ(cue.play(STEREO, 0, &waiting), 0);
    EXPECT_EQ(waiting.wakeTick, frame); // nothing plays: it wakes at the next update
    cue.setLoops(-1);
    // Forced, because the switch is still off and would keep the endless sound from starting.
    cue.force = 1;
    EXPECT_EQ(cue.play(HALF_SECOND, 0, &waiting), 0); // endless: nothing to wait for
    // An endless sound must not leave the script asleep for good, so its wake is due at once.
    EXPECT_EQ(waiting.wakeTick, frame);
    theGame = nullptr;
}

// The whole program: the application's player, the game's cue, the idle close and the room change.
struct ProgramRecord {
    int frame = 0;
    platform::headless::HeadlessBackend* backend = nullptr;
    std::vector<int> ticks;
};
// WinMain builds the game through a plain function that takes no arguments, so the room reaches
// the test's record through this pointer.
ProgramRecord* program = nullptr;

class SoundRoom : public RoomBase {
public:
    void update() override {
        // The count lives in the record and not in the room: the room change builds a new room,
        // and the numbering has to go on from 66.
        const int frame = program->frame++;
        program->ticks.push_back(theGame->frameTime());
        if (frame == 0)
            theGame->soundCue->play(HALF_SECOND, -1, nullptr);
        // By now the first sound's 45 ticks are over, so it has ended on its own before the key
        // starts the second one.
        if (frame == 60) {
            platform::RawEvent key;
            key.kind = platform::RawEventKind::SystemKey;
            key.code = '3';
            program->backend->scheduleInput(program->backend->now, key);
        }
        // Five frames after the key the second sound, 75 ticks long, is still playing when the
        // room change comes.
        if (frame == 65)
            theGame->setNextRoom(ROOM_POKER);
        if (frame == 70)
            theGame->requestQuit(1);
    }
};

class SoundGame : public Game {
public:
    void changeRoom(int number) override {
        // The base class does its part of the change before the new room is put in place.
        Game::changeRoom(number);
        currentRoom = new SoundRoom;
        currentRoom->init();
    }
    static Game* make() { return new SoundGame; }
};

class SoundProgramTest : public EngineTest {};

TEST_F(SoundProgramTest, ClosesTheDeviceWhenASoundEndsAndStopsItOnARoomChange) {
    ArchiveWriter writer;
    writer.add("WAVE", HALF_SECOND, assets::encodeWave(std::vector<uint8_t>(11025, 0x80), 22050, 8, 1));
    writer.add("WAVE", 9205, assets::encodeWave(std::vector<uint8_t>(22050, 0x80), 22050, 8, 1));
    // Written to disk and not kept in memory, because WinMain opens the archive itself.
    ASSERT_TRUE(writer.write(path("poker.prf")));

    ProgramRecord record;
    record.backend = &backend();
    program = &record;
    EXPECT_EQ(WinMain("", SoundGame::make), 0);
    program = nullptr;

    platform::headless::HeadlessSound& voice = backend().sound;
    const std::vector<const SoundEvent*> plays = voice.plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0]->bytes, 11025u);
    EXPECT_EQ(plays[1]->bytes, 22050u); // Alt+3
    const int started = record.ticks[0];
    std::vector<std::pair<Kind, int>> stops;
    for (const SoundEvent& event : voice.events)
        if (event.kind == Kind::Close)
            stops.emplace_back(event.kind, TickTimer::tickOf(event.at));
    ASSERT_EQ(stops.size(), 2u);
    // The first ends on its own, 45 ticks on; the second is cut short by the room change.
    EXPECT_EQ(stops[0].second, started + 45);
    // The room asked for in frame 65 is in place by frame 66, and the device closes in that same
    // tick.
    EXPECT_EQ(stops[1].second, record.ticks[66]);
    // Left alone, the second sound would have counted 60 + 15 = 75 ticks.
    EXPECT_LT(stops[1].second - record.ticks[60], 75);
}

} // namespace
