#include "support/CharacterFixture.h"
#include "support/ScriptedDraws.h"

#include "engine/Globals.h"
#include "tableroom/CharacterIdleScript.h"

#include <gtest/gtest.h>

namespace {

using namespace characters;

class CharacterIdleScriptTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        useSmallArchive();
        // The help file is where the game looks for it.
        noLocalHelpFile = 0;
    }

    // What the character shows: the base picture and whether the face view is up and playing.
    struct Look {
        int basePicture;
        bool faceShown;
        bool facePlays;
        bool bodyPlays;
        bool operator==(const Look&) const = default;
    };
    static Look lookOf(const PokerCharacter& c) {
        return {c.baseView->pictureId(), c.clipView->isVisible() != 0, c.clipView->cycler != nullptr,
                c.baseView->cycler != nullptr};
    }
};

// The idle cycle on the virtual clock: a face idle on the first frame after start, the next step
// 5 + randomBelow(5) seconds later; one draw in five of randomBelow(5) gives a body pose instead,
// whose picture replaces the figure (the face view hidden) until the next step puts it back.
TEST_F(CharacterIdleScriptTest, TheIdleCycleOnTheVirtualClock) {
    PokerCharacter& character = make(6, WHOLE);
    ScriptedDraws draws({
        0, 0, 2, // face idle: its sequence, then a pose next, after 5 + 2 seconds
        1, 0, 0, // body pose 1 with its sequence, for 5 seconds
        0, 3, 4, // face idle again, another face idle next, after 9 seconds
        0,       // that face idle's sequence
    });
    draws.answerAll(false);
    const int started = now;
    character.start();
    const Look atRest{BASE, true, false, false};
    EXPECT_EQ(lookOf(character), atRest);

    struct Step {
        int tick; // after start
        Look look;
    };
    const int face = 1, pose = 1 + 7 * 60, back = pose + 5 * 60, faceAgain = back + 1,
              next = faceAgain + 9 * 60;
    const Step steps[] = {
        {face - 1, atRest},
        {face, {BASE, true, true, false}},
        {face + 30, atRest}, // the face idle's eight ticks are over
        {pose - 1, atRest},
        {pose, {POSES + 2, false, false, true}},
        {pose + 40, {POSES + 2, false, false, false}}, // the pose's sequence is over, the pose stays
        {back - 1, {POSES + 2, false, false, false}},
        {back, atRest},
        {faceAgain, {BASE, true, true, false}},
        {next - 1, atRest},
        {next, {BASE, true, true, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tick);
        runTo(started + step.tick);
        EXPECT_EQ(lookOf(character), step.look);
    }
    const std::vector<int16_t> bounds = {1, 5, 5, 2, 1, 5, 1, 5, 5, 1};
    ASSERT_GE(draws.bounds.size(), bounds.size());
    EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 10), bounds);
}

// Low-memory machines follow every face idle with another.
TEST_F(CharacterIdleScriptTest, LowMemoryMachinesPlayFaceIdlesOnly) {
    lowMemory = 1;
    PokerCharacter& character = make(1, WHOLE);
    ScriptedDraws draws;
    draws.answerAll(false); // randomBelow(5) answers 0: a pose, but for the low memory
    character.start();
    const int end = now + 60 * 60;
    for (int t = now; t < end; t += 30) {
        runTo(t);
        EXPECT_EQ(character.baseView->pictureId(), BASE) << t;
    }
}

// No idles in a network game, without the help file, or at Attitude 0: the character stands still
// and draws nothing, but a reaction still plays.
TEST_F(CharacterIdleScriptTest, NoIdlesOnlineWithoutHelpOrAtAttitudeZero) {
    enum Reason { NETWORK, NO_HELP, ATTITUDE_ZERO };
    for (Reason reason : {NETWORK, NO_HELP, ATTITUDE_ZERO}) {
        SCOPED_TRACE(reason);
        casino.net = reason == NETWORK;
        noLocalHelpFile = reason == NO_HELP;
        casino.attitudeSetting = reason == ATTITUDE_ZERO ? 0 : 4;
        PokerCharacter& character = make(4, WHOLE);
        ScriptedDraws draws;
        character.start();
        runTo(now + 30 * 60);
        EXPECT_TRUE(draws.bounds.empty());
        EXPECT_FALSE(clipPlays(character));
        EXPECT_EQ(character.baseView->pictureId(), BASE + 1);
        draws.script({0});
        WatchedScript waiting;
        character.react(&waiting, SHORT_CLIP);
        runTo(now + 1);
        EXPECT_TRUE(clipPlays(character));
        EXPECT_GT(runUntilCued(waiting), 0);
        character.stop();
    }
}

} // namespace
