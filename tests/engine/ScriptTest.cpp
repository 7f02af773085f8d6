/*
 * Steps scripts by hand, one frame at a time, and compares a shared log of names and states with
 * the order expected. The fixture's game holds the clock that wakes are measured against; frame()
 * moves it on and then updates the outermost script, which passes the update down to its deepest
 * sub-script. A script runs when its wake tick is due, and a wake tick of 0 means it sleeps.
 * Recorders in a chain write to the same log, so one list shows which of them ran and when.
 */
#include "support/EngineTest.h"

#include "engine/Script.h"

#include <functional>

#include <string>
#include <vector>

namespace {

// Records the states it runs; a handler for a state can be given.
class Recorder : public Script {
public:
    Recorder(std::string name, std::vector<std::string>& log, Script* notify = nullptr)
        : Script(notify), name(std::move(name)), log(log) {}
    void run(int newState) override {
        Script::run(newState);
        log.push_back(name + std::to_string(newState));
        // The handler comes last because it can make the parent drop this very script, as the
        // nested test does. No member may be used after it returns.
        if (onState)
            onState(*this, newState);
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void(Recorder&, int)> onState;
};

class ScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game = new Game;
        theGame = game;
        // Starting at 1000 keeps a wake in the past, such as 952, apart from 0, which stands for
        // no wake at all.
        game->frameTick = 1000;
    }
    void TearDown() override {
        theGame = nullptr;
        delete game;
        EngineTest::TearDown();
    }
    // One frame: the clock moves on and the owner updates the script.
    void frame(Script& script, int ticks = 1) {
        game->frameTick += ticks;
        script.update();
    }
    Game* game = nullptr;
    std::vector<std::string> log;
};

TEST_F(ScriptTest, WakingForTheNextUpdateWaitsAFrameAndAPastWakeRunsOnce) {
    Recorder script("s", log);
    script.onState = [](Recorder& self, int state) {
        if (state == 0)
            self.waitTicks(0);
    };
    script.attach(nullptr);
    script.update(); // state 0 in the frame it was attached
    EXPECT_EQ(log, (std::vector<std::string>{"s0"}));
    EXPECT_EQ(log.size(), 1u) << "the handler's own wake does not run it again at once";
    frame(script);
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1"}));
    frame(script);
    EXPECT_EQ(log.size(), 2u) << "state 1 set no wake: the script sleeps";

    script.wakeTick = game->frameTick - 50; // a wake tick in the past
    frame(script);
    frame(script);
    EXPECT_EQ(log, (std::vector<std::string>{"s0", "s1", "s2"}));

    // The clock stands at 1004 here, so one second sets the wake to 1064: 59 ticks reach 1063 and
    // nothing runs, one more runs state 3.
    script.waitSeconds(1);
    frame(script, 59);
    EXPECT_EQ(log.size(), 3u);
    frame(script, 1);
    EXPECT_EQ(log.back(), "s3");
}

TEST_F(ScriptTest, OnlyTheDeepestSubScriptRunsAndItsEndWakesOnlyItsParent) {
    auto* outer = new Recorder("outer", log);
    auto* middle = new Recorder("middle", log, outer);
    auto* inner = new Recorder("inner", log, middle);
    inner->onState = [](Recorder& self, int state) {
        // A sub-script's client is its parent, so the cast gives the script whose setSubScript
        // deletes this one.
        if (state == 1)
            static_cast<Script*>(self.client)->setSubScript(nullptr); // ends itself: returns at once
        else
            self.waitTicks(1);
    };
    outer->attach(nullptr);
    outer->setSubScript(middle);
    middle->setSubScript(inner);
    // Attaching made both due at once. Clearing their wakes leaves the end of a sub-script as the
    // one thing that can wake them below.
    outer->wakeTick = middle->wakeTick = 0;

    frame(*outer);
    EXPECT_EQ(log, (std::vector<std::string>{"inner0"}));
    frame(*outer);
    EXPECT_EQ(log, (std::vector<std::string>{"inner0", "inner1"}));
    EXPECT_EQ(middle->subScript, nullptr);
    EXPECT_EQ(middle->notifiedBy, nullptr);
    frame(*outer);
    EXPECT_EQ(log.back(), "middle0") << "the parent wakes at its next update";
    frame(*outer);
    frame(*outer);
    EXPECT_EQ(log.back(), "middle0") << "the outer script stays asleep";

    outer->setSubScript(nullptr); // deleting the middle one wakes the outer one
    frame(*outer);
    EXPECT_EQ(log.back(), "outer0");
    outer->setSubScript(nullptr); // without a sub-script: nothing changes
    delete outer;
}

TEST_F(ScriptTest, StepNowRunsASleepingScriptAtOnceButNothingRunsOnceQuitting) {
    Recorder script("s", log);
    script.attach(nullptr);
    script.wakeTick = 0;
    script.stepNow();
    EXPECT_EQ(log, (std::vector<std::string>{"s0"}));

    script.setNextState(7);
    script.stepNow();
    EXPECT_EQ(log.back(), "s7");

    game->requestQuit(1);
    script.stepNow();
    // The wake is set although the game is quitting. The next update clears it without running a
    // state, so the log stays at two entries.
    script.waitTicks(0);
    frame(script);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(script.wakeTick, 0) << "a due wake is still cleared";
}

TEST_F(ScriptTest, DeletionUnlinksBothWays) {
    auto* waiting = new Recorder("w", log);
    auto* notifier = new Recorder("n", log, waiting);
    EXPECT_EQ(waiting->notifiedBy, notifier);
    delete waiting; // the notifier must not wake it later
    EXPECT_EQ(notifier->notifyOnEnd, nullptr);
    delete notifier;

    Recorder parent("p", log);
    // Cleared so that the wake found at the end must come from the sub-script's end and not from
    // before.
    parent.wakeTick = 0;
    auto* child = new Recorder("c", log, &parent);
    parent.setSubScript(child);
    EXPECT_EQ(child->client, &parent);
    EXPECT_EQ(child->wakeTick, game->frameTick);
    parent.setSubScript(nullptr);
    EXPECT_EQ(parent.wakeTick, game->frameTick) << "the ended sub-script woke its parent";
}

} // namespace
