/*
 * Drives a ViewMover through a MovableView on a clock that the tests set by hand. A mover gets its
 * target, is handed to the view with setMover, and then run sets each tick and calls the view's
 * doit, which moves the view when a step is due. On arrival the mover goes idle and wakes the
 * script it was built with through wakeTick, so the tests look at both the position and that
 * script.
 */
#include "support/ScreenFixture.h"

#include "engine/MovableView.h"
#include "engine/ViewMover.h"

#include <gtest/gtest.h>

namespace {

using namespace screen;

class ViewMoverTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        open();
        view = new MovableView;
        view->setPicture(RED);
        view->moveTo(100, 100);
        view->init();
        waiting = new Script;
    }
    void TearDown() override {
        delete view;
        delete waiting;
        ScreenTest::TearDown();
    }
    // The view's position after the step of every frame from..to.
    std::vector<std::pair<int, int>> run(int from, int to) {
        std::vector<std::pair<int, int>> path;
        for (int t = from; t <= to; ++t) {
            at(t);
            view->doit();
            path.push_back({view->x(), view->y()});
        }
        return path;
    }
    MovableView* view = nullptr;
    Script* waiting = nullptr;
};

using Path = std::vector<std::pair<int, int>>;

// The stepped paths fit one step per whole 25 pixels of the longer axis: 49 gives 1, 60 gives 2,
// 75 gives 3. With interval 4 from tick 100 the steps fall on ticks 104 and 108, the fourth and
// eighth entries.
TEST_F(ViewMoverTest, StepsEveryStepIntervalTicksAndLandsOnTheTarget) {
    struct Case {
        int targetX, targetY, interval;
        Path path; // at ticks 101..109
    } cases[] = {
        // 60 pixels left and 30 up: two steps of (-30, -15), one each 4 ticks.
        {40,
         70,
         4,
         {{100, 100}, {100, 100}, {100, 100}, {70, 85}, {70, 85}, {70, 85}, {70, 85}, {40, 70}, {40, 70}}},
        // 75 pixels down: three steps, every second tick.
        {100,
         175,
         2,
         {{100, 100},
          {100, 125},
          {100, 125},
          {100, 150},
          {100, 150},
          {100, 175},
          {100, 175},
          {100, 175},
          {100, 175}}},
        // No interval: straight to the target at the first step, however far.
        {500,
         400,
         0,
         {{500, 400},
          {500, 400},
          {500, 400},
          {500, 400},
          {500, 400},
          {500, 400},
          {500, 400},
          {500, 400},
          {500, 400}}},
        // 49 pixels is still one step.
        {149,
         100,
         4,
         {{100, 100},
          {100, 100},
          {100, 100},
          {149, 100},
          {149, 100},
          {149, 100},
          {149, 100},
          {149, 100},
          {149, 100}}},
    };
    for (const Case& c : cases) {
        view->moveTo(100, 100);
        view->stepInterval = c.interval;
        // The cases share this script, so without the reset the wake from the case before would
        // pass for this one's.
        waiting->wakeTick = 0;
        // The case before leaves the clock at 109; it goes back so that the interval counts from
        // 100.
        at(100);
        auto* mover = new ViewMover(waiting);
        mover->setTarget(c.targetX, c.targetY);
        view->setMover(mover);
        EXPECT_EQ(run(101, 109), c.path) << c.targetX << "," << c.targetY;
        EXPECT_EQ(mover->active, 0);
        EXPECT_NE(waiting->wakeTick, 0) << "arrival wakes the script";
    }
}

TEST_F(ViewMoverTest, ThirdsThatNeverAddUpStillEndExactlyOnTheTarget) {
    // 100 pixels in 4 steps of 25 is exact; 101 by 77 pixels in 4 steps is not.
    at(100);
    auto* mover = new ViewMover(waiting);
    // Four whole steps of (25, 19) cover only (100, 76) of the (101, 77) to go, so the missing
    // pixel on each axis has to be made up by the end.
    mover->setTarget(201, 177);
    view->stepInterval = 1;
    view->setMover(mover);
    const Path path = run(101, 104);
    EXPECT_EQ(path.back(), (std::pair<int, int>{201, 177}));
    EXPECT_EQ(waiting->wakeTick, 104);
}

TEST_F(ViewMoverTest, FinishEndsTheMoveAtOnceOnTheTarget) {
    at(100);
    auto* mover = new ViewMover(waiting);
    mover->setTarget(400, 300);
    view->setMover(mover);
    run(101, 104);
    // The check of finish() means something only while the move is still under way.
    ASSERT_NE(view->x(), 400);
    mover->finish();
    EXPECT_EQ(view->x(), 400);
    EXPECT_EQ(view->y(), 300);
    EXPECT_EQ(waiting->wakeTick, 104);
    // Idle now: further frames move nothing.
    view->moveTo(0, 0);
    run(105, 110);
    EXPECT_EQ(view->x(), 0);
}

} // namespace
