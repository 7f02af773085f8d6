#include "support/CharacterFixture.h"
#include "support/ScriptedDraws.h"
#include "support/SerialOf.h"

#include "engine/Globals.h"
#include "engine/SequenceCycler.h"
#include "tableroom/CharacterClipScript.h"
#include "tableroom/CharacterIdleScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace characters;

// Idles draw random numbers of their own; these tests look at clips only.
class PokerCharacterTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        useSmallArchive();
        casino.attitudeSetting = 9;
        noLocalHelpFile = 1;
    }
};

bool isIdle(const Script* script) {
    return dynamic_cast<const CharacterIdleScript*>(script) != nullptr;
}

bool isClip(const Script* script) {
    return dynamic_cast<const CharacterClipScript*>(script) != nullptr;
}

// A record present is copied whole; an id without one, or with one too short for its fixed part,
// gives an empty figure that shows nothing and wakes a waiting script at once; a name cut short by
// the record's end keeps what is there.
TEST_F(PokerCharacterTest, RecordsPresentAbsentAndDamaged) {
    struct Case {
        int id;
        const char* name;
        bool empty;
    };
    const Case cases[] = {
        {WHOLE, "Tester", false}, {ABSENT, "", true}, {DAMAGED, "", true}, {CUT_NAME, "Cu", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PokerCharacter& character = make(2, c.id);
        EXPECT_STREQ(character.name(), c.name);
        character.start();
        if (c.empty) {
            EXPECT_EQ(character.record.clipBase, 0);
            EXPECT_EQ(character.baseView->picture, nullptr);
            EXPECT_EQ(character.clipView->picture, nullptr);
            EXPECT_EQ(character.anchorX(), 0);
            WatchedScript waiting;
            character.react(&waiting, SHORT_CLIP);
            EXPECT_EQ(waiting.wakeTick, now) << "woken at once";
            EXPECT_FALSE(clipPlays(character));
        } else {
            EXPECT_EQ(character.record.clipBase, CLIPS);
            EXPECT_EQ(character.record.clipStride, STRIDE);
            EXPECT_EQ(character.baseView->pictureId(), BASE + 1);
            ASSERT_NE(character.baseView->picture, nullptr);
            EXPECT_TRUE(character.baseView->isVisible());
            EXPECT_TRUE(character.clipView->isVisible());
        }
    }
}

// Seats 0, 1, 6 and 7 take the plain pictures and the left offsets, seats 2 to 5 the + 1 pictures
// and the right offsets; the figure stands at its seat's anchor, 84 pixels above the name plate.
TEST_F(PokerCharacterTest, EachSeatHasItsPicturesFacingAndAnchor) {
    struct Case {
        int seat;
        int x, y;
        bool left;
    };
    const Case cases[] = {{0, 20, 11, true},    {1, 224, 11, true},   {2, 536, 11, false},
                          {3, 545, 151, false}, {4, 536, 291, false}, {5, 327, 291, false},
                          {6, 20, 291, true},   {7, 8, 151, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        PokerCharacter& character = make(c.seat, WHOLE);
        character.start();
        EXPECT_EQ(character.anchorX(), c.x);
        EXPECT_EQ(character.anchorY(), c.y);
        EXPECT_EQ(character.poseFlag, c.left ? 1 : 0);
        const CharacterView& base = *character.baseView;
        const CharacterView& face = *character.clipView;
        EXPECT_EQ(base.pictureId(), c.left ? BASE : BASE + 1);
        EXPECT_EQ(face.pictureId(), c.left ? FACE : FACE + 1);
        EXPECT_EQ(base.x(), c.x);
        EXPECT_EQ(base.y(), c.y);
        EXPECT_EQ(base.width(), 20);
        EXPECT_EQ(base.height(), 30);
        EXPECT_EQ(face.x(), c.x + (c.left ? LEFT_X : RIGHT_X));
        EXPECT_EQ(face.y(), c.y + (c.left ? LEFT_Y : RIGHT_Y));
        EXPECT_EQ(base.priority(), CharacterBase::BASE_PRIORITY);
        EXPECT_EQ(face.priority(), CharacterBase::CLIP_PRIORITY);
    }
}

// Clip n is SYNC n x stride + base, within the archive's 16-bit ids; outside them, and without
// clips, there is no clip.
TEST_F(PokerCharacterTest, ClipNumberToSync) {
    struct Case {
        int id;
        int clip;
        int sync;
    };
    const Case cases[] = {{WHOLE, 0, 200},       {WHOLE, 3, 206},   {WHOLE, 60, 320},
                          {WHOLE, -1, 0},        {NO_CLIPS, 0, 0},  {NO_CLIPS, 60, 0},
                          {FAR_CLIPS, 0, 32700}, {FAR_CLIPS, 1, 0}, {FAR_CLIPS, 60, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " clip " << c.clip);
        EXPECT_EQ(make(0, c.id).clipSync(c.clip), c.sync);
    }
    // A clip past the ids would have read another resource; it plays nothing and wakes at once.
    PokerCharacter& far = make(0, FAR_CLIPS);
    far.start();
    WatchedScript waiting;
    far.react(&waiting, 1);
    EXPECT_EQ(waiting.wakeTick, now);
    EXPECT_FALSE(clipPlays(far));
}

// A clip takes the base view from the idle script, plays on the face and ends on the resting face;
// only then is the waiting script woken, and a fresh idle script has the base view.
TEST_F(PokerCharacterTest, AClipPlaysToItsEndThenWakesTheScriptAndIdlesAgain) {
    PokerCharacter& character = make(1, WHOLE);
    character.start();
    runTo(now + 2);
    const int32_t idleBefore = serialOf(character.baseView->script);
    ASSERT_TRUE(isIdle(character.baseView->script));

    ScriptedDraws draws({0});
    WatchedScript waiting;
    const int start = now;
    character.react(&waiting, SHORT_CLIP);
    EXPECT_TRUE(isClip(character.baseView->script));
    EXPECT_FALSE(waiting.cued());
    std::vector<int> cels;
    while (now < start + 100) {
        runTo(now + 1);
        if (!clipPlays(character))
            break;
        cels.push_back(character.clipView->cel());
        EXPECT_FALSE(waiting.cued()) << "woken at " << now << " while the clip plays";
    }
    ASSERT_FALSE(cels.empty());
    EXPECT_EQ(cels.front(), 1);
    EXPECT_NE(std::find(cels.begin(), cels.end(), 2), cels.end());
    EXPECT_EQ(character.clipView->cel(), REST);
    const int woken = runUntilCued(waiting);
    EXPECT_GT(woken - start, SHORT_CLIP_TICKS);
    EXPECT_LE(woken - start, SHORT_CLIP_TICKS + 2);
    EXPECT_TRUE(isIdle(character.baseView->script));
    EXPECT_NE(serialOf(character.baseView->script), idleBefore);
    EXPECT_EQ(character.clipView->cel(), REST);
    EXPECT_EQ(character.baseView->pictureId(), BASE);
    EXPECT_TRUE(character.clipView->isVisible());
    EXPECT_EQ(draws.bounds, std::vector<int16_t>{1}) << "the clip's one sequence was chosen";
}

// A clip that the archive lacks, like one asked of a character without clips, wakes the script at
// once and leaves the character idling.
TEST_F(PokerCharacterTest, AMissingClipWakesTheScriptAtOnce) {
    for (int id : {WHOLE, NO_CLIPS}) {
        SCOPED_TRACE(id);
        PokerCharacter& character = make(4, id);
        character.start();
        WatchedScript waiting;
        character.react(&waiting, MISSING_CLIP);
        EXPECT_EQ(waiting.wakeTick, now);
        EXPECT_FALSE(clipPlays(character));
        EXPECT_TRUE(isIdle(character.baseView->script));
    }
}

// The voice plays through the character's own cue even with the game's sounds off, and the last
// frame waits for it; with no wave device the clip still plays, silently, at its frames' pace.
TEST_F(PokerCharacterTest, VoicedClipsWithAndWithoutAWaveDevice) {
    gameSoundsOn = 0;
    for (bool device : {true, false}) {
        SCOPED_TRACE(device);
        backend().sound.refuseOpen = !device;
        waveOutputBits = device ? 16 : 0;
        PokerCharacter& character = make(6, WHOLE);
        character.start();
        const int plays = int(backend().sound.plays().size());
        WatchedScript waiting;
        ScriptedDraws draws({0});
        const int start = now;
        character.react(&waiting, VOICED_CLIP);
        runTo(now + 1);
        EXPECT_EQ(character.clipView->cel(), 3);
        const int woken = runUntilCued(waiting);
        ASSERT_GT(woken, 0);
        EXPECT_EQ(int(backend().sound.plays().size()) - plays, device ? 1 : 0);
        if (device) {
            EXPECT_GE(woken - start, 60) << "the second of voice";
        } else {
            EXPECT_LE(woken - start, VOICED_CLIP_TICKS + 3);
        }
        EXPECT_EQ(character.clipView->cel(), REST);
    }
}

// A click cuts the clip short: the voice stops, the face rests, and the waiting script goes on in
// the next frame. A character that plays nothing has nothing to cut short.
TEST_F(PokerCharacterTest, CutShortEndsTheClipAndItsVoice) {
    PokerCharacter& character = make(3, WHOLE);
    character.start();
    WatchedScript waiting;
    ScriptedDraws draws({0});
    character.react(&waiting, VOICED_CLIP);
    runTo(now + 10);
    ASSERT_NE(backend().sound.sounding(), nullptr);
    ASSERT_TRUE(clipPlays(character));
    character.cutShort();
    EXPECT_EQ(backend().sound.sounding(), nullptr);
    EXPECT_EQ(character.clipView->cel(), REST);
    EXPECT_FALSE(clipPlays(character));
    const int cut = now;
    EXPECT_EQ(runUntilCued(waiting), cut + 1);
    EXPECT_TRUE(isIdle(character.baseView->script));

    PokerCharacter& stopped = make(5, WHOLE);
    stopped.start();
    stopped.stop();
    PokerCharacter& empty = make(0, ABSENT);
    empty.start();
    for (PokerCharacter* c : {&stopped, &empty, &character}) {
        c->cutShort();
        EXPECT_FALSE(clipPlays(*c));
    }
}

// Whatever ends a clip early wakes its script: the seat hidden, a second clip asked for, the
// character deleted. Nothing is left that would wake a script that is gone.
TEST_F(PokerCharacterTest, AClipEndedEarlyStillWakesItsScript) {
    enum Ending { STOP, SECOND_CLIP, DELETED };
    for (Ending ending : {STOP, SECOND_CLIP, DELETED}) {
        SCOPED_TRACE(ending);
        PokerCharacter& character = make(7, WHOLE);
        character.start();
        ScriptedDraws draws;
        draws.answerAll(false);
        WatchedScript first;
        character.react(&first, VOICED_CLIP);
        runTo(now + 3);
        ASSERT_FALSE(first.cued());
        WatchedScript second;
        const int endedAt = now;
        if (ending == STOP) {
            character.stop();
            EXPECT_FALSE(character.baseView->isVisible());
            EXPECT_FALSE(character.clipView->isVisible());
            EXPECT_EQ(character.baseView->script, nullptr);
            EXPECT_FALSE(clipPlays(character));
            // Shown again, it idles from the start.
            character.start();
            EXPECT_TRUE(isIdle(character.baseView->script));
            EXPECT_EQ(character.clipView->cel(), REST);
        } else if (ending == SECOND_CLIP) {
            character.react(&second, SHORT_CLIP);
            EXPECT_TRUE(isClip(character.baseView->script));
            runTo(now + 1);
            EXPECT_EQ(character.clipView->cel(), 1);
        } else {
            made.pop_back();
            EXPECT_EQ(backend().sound.sounding(), nullptr) << "its voice went with it";
        }
        EXPECT_EQ(first.wakeTick, endedAt);
        runTo(now + 60);
        if (ending == SECOND_CLIP) {
            EXPECT_TRUE(second.cued());
        }
    }
}

// Attitude 0 plays nothing: every request leaves a pause of CardSpeed x 20 ticks instead.
TEST_F(PokerCharacterTest, AReactionLeftOutLeavesAPause) {
    casino.attitudeSetting = 0;
    PokerCharacter& character = make(2, WHOLE);
    character.start();
    for (int speed : {0, 3, 9}) {
        SCOPED_TRACE(speed);
        casino.speed = speed;
        ScriptedDraws draws;
        WatchedScript waiting;
        character.reactClip(&waiting, 47);
        EXPECT_EQ(waiting.wakeTick, now + 20 * speed);
        EXPECT_FALSE(clipPlays(character));
        EXPECT_TRUE(isIdle(character.baseView->script));
        EXPECT_TRUE(draws.bounds.empty());
        // Nobody waits: nothing is woken.
        character.reactClip(nullptr, 47);
        EXPECT_FALSE(clipPlays(character));
    }
}

// Requests by clip number: the category decides, clips 6 and 7 are one request that plays either,
// a clip without use never plays, and one asked with no script plays and wakes nobody.
TEST_F(PokerCharacterTest, RequestsByClipNumber) {
    casino.speed = 2;
    struct Case {
        int attitude;
        int clip;
        std::vector<int16_t> draws; // the 6-or-7 draw, the category's, the sequence's
        int firstCel;               // -1: nothing plays
    };
    const std::vector<Case> cases = {
        {9, 6, {0, 0}, 1},
        {9, 7, {1, 0}, 2},
        {1, 6, {1, 0, 0}, 2},
        {1, 6, {0, 1}, -1},
        {1, TWO_WAY_CLIP, {0, 1}, 3},
        {9, 11, {}, -1},
        {9, 59, {}, -1},
        {1, SHORT_CLIP, {0, 0}, 1},
        {9, SHORT_CLIP, {9}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "attitude " << c.attitude << " clip " << c.clip);
        casino.attitudeSetting = c.attitude;
        PokerCharacter& character = make(0, WHOLE);
        character.start();
        ScriptedDraws draws(c.draws);
        WatchedScript waiting;
        character.reactClip(&waiting, c.clip);
        EXPECT_EQ(draws.drawsLeft(), 0u);
        if (c.firstCel < 0) {
            EXPECT_EQ(waiting.wakeTick, now + 40);
            EXPECT_FALSE(clipPlays(character));
            continue;
        }
        runTo(now + 1);
        EXPECT_EQ(character.clipView->cel(), c.firstCel);
        EXPECT_GT(runUntilCued(waiting), 0);
    }
    PokerCharacter& character = make(1, WHOLE);
    character.start();
    ScriptedDraws draws({0, 0});
    character.reactClip(nullptr, SHORT_CLIP);
    ASSERT_TRUE(clipPlays(character));
    runTo(now + 40);
    EXPECT_FALSE(clipPlays(character));
    EXPECT_TRUE(isIdle(character.baseView->script));
}

// The seat's character as the play scripts reach it, and the room's factory.
TEST_F(PokerCharacterTest, TheFactoryMakesTheSeatsCharacter) {
    std::unique_ptr<SeatCharacter> seatCharacter(makePokerCharacter(3, WHOLE, casino));
    ASSERT_NE(seatCharacter, nullptr);
    EXPECT_STREQ(seatCharacter->name(), "Tester");
    auto* character = dynamic_cast<PokerCharacter*>(seatCharacter.get());
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->seat, 3);
    EXPECT_FALSE(character->baseView->isVisible()) << "hidden until the seat is shown";
    EXPECT_EQ(PokerCharacter::ofSeat(nullptr), nullptr);
}

} // namespace
